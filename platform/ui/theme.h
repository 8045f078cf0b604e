/*
 * Declares the shared painting calls and fixed border and menu colours that give the kit's
 * standard parts one look across controls. Every call takes the Canvas to paint on and the Rect to
 * cover, with the part's state passed as independent flags such as pressed, hot or enabled. The
 * colour constants are inline constexpr, so every file that includes this header shares one
 * definition and can use them in constant expressions.
 */
#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"

// Painting of the kit's standard parts in one look (Office 2003 on the
// classic desktop), shared by the controls.
namespace tavlo::ui::theme {

// Direction argument shared by draw_arrow and draw_scroll_button.
enum class Arrow { up, down, left, right };

inline constexpr Colour edit_border = rgb_colour(127, 157, 185);
inline constexpr Colour button_border = rgb_colour(0, 60, 116);
inline constexpr Colour disabled_border = rgb_colour(201, 199, 186);
inline constexpr Colour hot_border = rgb_colour(248, 179, 48);
inline constexpr Colour default_border = rgb_colour(105, 130, 238);
inline constexpr Colour menu_gutter_from = rgb_colour(227, 239, 255);
inline constexpr Colour menu_gutter_to = rgb_colour(135, 173, 228);
inline constexpr Colour menu_selection = rgb_colour(255, 238, 194);
inline constexpr Colour menu_selection_border = rgb_colour(0, 0, 128);
inline constexpr Colour menu_border = rgb_colour(0, 45, 150);
inline constexpr Colour menu_separator = rgb_colour(106, 140, 203);

void draw_button(Canvas& canvas, const Rect& rect, bool pressed, bool hot, bool is_default, bool enabled);
void draw_edit_frame(Canvas& canvas, const Rect& rect, bool enabled);
void draw_check_box(Canvas& canvas, const Rect& box, bool checked, bool hot, bool enabled);
void draw_radio_button(Canvas& canvas, const Rect& box, bool checked, bool hot, bool enabled);
void draw_focus_rect(Canvas& canvas, const Rect& rect);
void draw_bevel(Canvas& canvas, const Rect& rect, bool raised);
void draw_arrow(Canvas& canvas, const Rect& rect, Arrow direction, Colour color);
void draw_scroll_button(Canvas& canvas, const Rect& rect, Arrow direction, bool pressed, bool enabled);
void draw_scroll_thumb(Canvas& canvas, const Rect& rect);
void draw_scroll_track(Canvas& canvas, const Rect& rect);

} // namespace tavlo::ui::theme
