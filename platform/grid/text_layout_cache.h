#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/ui/canvas.h"
#include "platform/ui/font.h"
#include "platform/ui/text_format.h"

typedef struct _PangoLayout PangoLayout;

namespace tavlo::grid {

// Shaped texts kept from one paint to the next. A grid repaints mostly the
// texts it showed before (after a focus move, a scroll by a row, a hover),
// and shaping is most of what a cell costs; a text met again is only drawn.
// The cache holds two generations of at most `capacity` texts each, so what
// is in view stays while what scrolled away goes.
//
// Draws exactly as ui::Canvas::text_rect does with a clear brush (without
// accelerator prefixes).
class TextLayoutCache {
public:
    explicit TextLayoutCache(std::size_t capacity = 4096)
        : m_capacity(capacity)
    { }
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    void draw(ui::Canvas& canvas, const ui::Rect& rect, std::string_view text, const ui::Font& font,
        ui::Colour color, const ui::TextFormat& format);
    void clear();
    std::size_t size() const { return m_current.size() + m_previous.size(); }

private:
    struct Entry {
        PangoLayout* layout = nullptr;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        // The logical extent in pango units, for placing a text that was
        // laid out without the width it is drawn in.
        int x_units = 0;
        int width_units = 0;
        bool fixed_width = false;
    };
    using Map = std::unordered_map<std::string, Entry>;

    const Entry& find_or_make(ui::Canvas& canvas, int width, std::string_view text, const ui::Font& font,
        const ui::TextFormat& format);
    static void release(Map& map);

    std::size_t m_capacity;
    Map m_current;
    Map m_previous;
    std::string m_key;
};

} // namespace tavlo::grid
