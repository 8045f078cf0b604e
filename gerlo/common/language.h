#pragma once
// The user interface's language: one flag for the whole process, shared by
// every control instance (off = Korean, the start-up state), and the font set
// that goes with each language.
//
// User-interface thread only; the flag is not locked.

#include <string_view>

namespace tavlo::ui {
class Font;
}

namespace tavlo::gerlo {

// The codes naming the two font sets.
inline constexpr std::string_view KOREAN_FONT_CODE = "KOR";
inline constexpr std::string_view ENGLISH_FONT_CODE = "ENG";

// Picture resource names begin with these (Korean "K_", English "E_").
inline constexpr std::string_view KOREAN_PICTURE_PREFIX = "K_";
inline constexpr std::string_view ENGLISH_PICTURE_PREFIX = "E_";

// Only the control's language switch writes the flag. Windows read it when
// they are created and picture buttons when they are pressed, so a change
// reaches windows opened afterwards, by any control of the process.
bool english_flag();
void set_english_flag(bool english);

// "K_" or "E_" by the flag at this moment.
std::string_view language_picture_prefix();

// Gives `font` the set of `code`, compared without regard to ASCII case:
// "KOR" is 굴림 9 pt with the Korean character set (129), "ENG" Verdana 8 pt
// with the default set (1). Character set, name and size are set in that
// order. Any other code, and a null font, change nothing.
void ApplyLanguageFont(ui::Font* font, std::string_view code);

} // namespace tavlo::gerlo
