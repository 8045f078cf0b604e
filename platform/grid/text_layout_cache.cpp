/*
 * Draws cell text with pango on a cairo canvas and keeps the layouts in a two-generation cache
 * keyed by font, format, width and text. find_or_make measures a text unwrapped and sets a width
 * only when wrapping or ellipsis is asked for and the text does not fit. draw places the cached
 * layout in the cell rect, matching pango's own placement for texts laid out without a width, and
 * clips only when the ink leaves the rect. Layouts are unreferenced when their generation is
 * dropped and when the cache is cleared or destroyed.
 */
#include "platform/grid/text_layout_cache.h"

#include <pango/pangocairo.h>

#include "platform/ui/font_map.h"

namespace tavlo::grid {

TextLayoutCache::~TextLayoutCache()
{
    clear();
}

void TextLayoutCache::release(Map& map)
{
    for (auto& [key, entry] : map)
        g_object_unref(entry.layout);
    map.clear();
}

void TextLayoutCache::clear()
{
    release(m_current);
    release(m_previous);
}

const TextLayoutCache::Entry& TextLayoutCache::find_or_make(
    ui::Canvas& canvas, int width, std::string_view text, const ui::Font& font, const ui::TextFormat& format)
{
    // The width joins the key only when it can change the layout; other layouts are shared by
    // every cell width.
    const bool fixed = (format.word_break || format.end_ellipsis) && width > 0;
    m_key.clear();
    m_key += font.name();
    m_key += '\x01';
    m_key += std::to_string(font.height());
    m_key += '\x01';
    // Only the low four style bits and whether the charset is Hangeul enter the key, one character
    // each.
    m_key += static_cast<char>('0' + (font.style() & 15));
    m_key += static_cast<char>('0' + static_cast<int>(font.charset() == ui::HANGEUL_CHARSET_ID));
    m_key += static_cast<char>('0' + static_cast<int>(format.h_align));
    m_key += static_cast<char>('0' + (format.word_break ? 1 : 0) + (format.end_ellipsis ? 2 : 0));
    m_key += '\x01';
    if (fixed)
        m_key += std::to_string(width);
    m_key += '\x01';
    m_key += text;

    if (auto it = m_current.find(m_key); it != m_current.end())
        return it->second;
    // A hit in the older generation moves the node into the current one, so texts in use survive
    // the next rotation.
    if (auto it = m_previous.find(m_key); it != m_previous.end()) {
        auto node = m_previous.extract(it);
        return m_current.insert(std::move(node)).position->second;
    }
    // When the current generation is full, the older one is released and the current one takes its
    // place, so at most twice m_capacity layouts are held.
    if (m_current.size() >= m_capacity) {
        release(m_previous);
        m_previous.swap(m_current);
    }

    PangoLayout* layout = ui::FontMap::instance().create_layout(canvas.cairo(), font);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    PangoRectangle logical {};
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    // Most cell texts fit; only one that does not needs the width set, which
    // lays it out a second time.
    const bool single_line = text.find('\n') == std::string_view::npos;
    // A text with a newline is never treated as fitting, so with wrapping or ellipsis asked for it
    // always gets the width.
    const bool fits = single_line && logical.width <= width;
    if (format.word_break && width > 0 && !fits) {
        pango_layout_set_width(layout, width * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        if (format.end_ellipsis)
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    } else if (format.end_ellipsis && width > 0 && !fits) {
        pango_layout_set_width(layout, width * PANGO_SCALE);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    // pango reports a negative width while none is set; alignment only acts inside a set width,
    // and the extents are measured again after it.
    if (pango_layout_get_width(layout) >= 0) {
        switch (format.h_align) {
        case ui::HAlign::left:
            pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
            break;
        case ui::HAlign::center:
            pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
            break;
        case ui::HAlign::right:
            pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
            break;
        }
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
    }
    PangoRectangle units {};
    // Extents are also kept in pango units, so draw can place unwrapped text at sub-pixel
    // precision.
    pango_layout_get_extents(layout, nullptr, &units);
    Entry entry;
    entry.x_units = units.x;
    entry.width_units = units.width;
    entry.layout = layout;
    entry.x = logical.x;
    entry.y = logical.y;
    entry.width = logical.width;
    entry.height = logical.height;
    entry.fixed_width = pango_layout_get_width(layout) >= 0;
    return m_current.emplace(m_key, entry).first->second;
}

void TextLayoutCache::draw(ui::Canvas& canvas, const ui::Rect& rect, std::string_view text,
    const ui::Font& font, ui::Colour color, const ui::TextFormat& format)
{
    if (text.empty() || rect.empty())
        return;
    const Entry& e = find_or_make(canvas, rect.width(), text, font, format);
    // Same test as the one that puts the width into the key in find_or_make.
    const bool width_set = (format.word_break || format.end_ellipsis) && rect.width() > 0;
    double x = rect.left;
    if (!e.fixed_width && width_set) {
        // Laid out without the width because it fits: place it where pango
        // places a line inside that width, so the pixels match.
        const int layout_width = rect.width() * PANGO_SCALE;
        int offset = 0;
        if (format.h_align == ui::HAlign::right) {
            offset = layout_width - e.width_units;
        } else if (format.h_align == ui::HAlign::center) {
            // Example: a 100 px rect is 102400 units and a 40 px text is 40960, so the offset is
            // 30720, that is 30 px; whole-pixel values are rounded as pango rounds them.
            offset = (layout_width - e.width_units) / 2;
            if (((layout_width | e.width_units) & (PANGO_SCALE - 1)) == 0)
                offset = PANGO_UNITS_ROUND(offset);
        }
        x = rect.left + static_cast<double>(offset - e.x_units) / PANGO_SCALE;
    } else if (!e.fixed_width) {
        // Without a set width the text is aligned in whole pixels from its logical width.
        int left = rect.left;
        if (format.h_align == ui::HAlign::center)
            left = rect.left + (rect.width() - e.width) / 2;
        else if (format.h_align == ui::HAlign::right)
            left = rect.right - e.width;
        x = left - e.x;
    }
    int y = rect.top;
    // Vertical placement uses the logical height in every case; a layout with a set width is
    // placed at rect.left, since pango aligns it within that width.
    if (format.v_align == ui::VAlign::center)
        y = rect.top + (rect.height() - e.height) / 2;
    else if (format.v_align == ui::VAlign::bottom)
        y = rect.bottom - e.height;

    cairo_t* cr = canvas.cairo();
    // Clipping costs more than the drawing; only a text that overflows needs it.
    const double ink_left = e.fixed_width ? x + e.x : x + e.x_units / static_cast<double>(PANGO_SCALE);
    const bool overflows = ink_left < rect.left || ink_left + e.width > rect.right || y < rect.top
        || y + e.height > rect.bottom;
    const bool clip = format.clip && overflows;
    if (clip) {
        cairo_save(cr);
        cairo_rectangle(cr, rect.left, rect.top, rect.width(), rect.height());
        cairo_clip(cr);
    }
    const ui::Colour c = ui::resolve_color(color);
    // The colour is resolved first, then split into 0 to 255 components and scaled to cairo's 0 to
    // 1 range.
    cairo_set_source_rgb(cr, ui::red_of(c) / 255.0, ui::green_of(c) / 255.0, ui::blue_of(c) / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, e.layout);
    if (clip)
        cairo_restore(cr);
}

} // namespace tavlo::grid
