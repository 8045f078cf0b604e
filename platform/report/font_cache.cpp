/*
 * Keeps one process-wide Pango context with unhinted metrics and, for each combination of font
 * name, size and bold/italic, an entry with its metrics, its description text and its glyphs.
 * font() finds or creates the entry, glyph() looks each character up once and caches it, and
 * text_width and family_of build on those two. Each looked-up glyph records which Pango font face
 * drew it, and the entry holds a reference to every such face until it is destroyed.
 */
#include "platform/report/font_cache.h"

#include <pango/pangocairo.h>

#include <stdexcept>

#include "platform/report/report_units.h"
#include "platform/text/utf8.h"
#include "platform/ui/font.h"
#include "platform/ui/font_map.h"

namespace tavlo::report {

namespace {

PangoFontDescription* describe(const ReportFont& font)
{
    PangoFontDescription* description = pango_font_description_new();
    // An empty font name falls back to the generic sans-serif family; the size in points becomes
    // report units, scaled to Pango units.
    pango_font_description_set_family(description, font.name.empty() ? "sans-serif" : font.name.c_str());
    pango_font_description_set_absolute_size(description, points_to_units(font.size) * PANGO_SCALE);
    pango_font_description_set_weight(description, font.bold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, font.italic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

std::string key_of(const ReportFont& font)
{
    // Only the bold and italic style bits enter the key, so fonts that differ only in other style
    // bits share one entry.
    return font.name + '\x01' + std::to_string(font.size) + '\x01'
        + std::to_string(font.style & (font_bold | font_italic));
}

} // namespace

FontCache::Font::~Font()
{
    for (PangoFont* font : pango_fonts)
        g_object_unref(font);
}

FontCache& FontCache::instance()
{
    // Built on first use; constructing it throws when no context can be made.
    static FontCache cache;
    return cache;
}

FontCache::FontCache()
{
    // The kit's font map carries the project's font configuration; the
    // engine keeps its own context on it with unhinted metrics.
    PangoLayout* probe = ui::FontMap::instance().create_layout(nullptr, ui::Font());
    PangoFontMap* font_map = pango_context_get_font_map(pango_layout_get_context(probe));
    m_context = pango_font_map_create_context(font_map);
    // The probe layout only serves to reach the font map and is released at once.
    g_object_unref(probe);
    if (!m_context)
        throw std::runtime_error("pango cannot create a context for the report fonts");
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(m_context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(m_context, units_per_inch);
    // Glyph positions are not rounded, so advances keep their fractions.
    pango_context_set_round_glyph_positions(m_context, FALSE);
    pango_context_set_language(m_context, pango_language_from_string("ko"));
}

FontCache::~FontCache()
{
    // Entries release their Pango font references before the context they came from.
    m_fonts.clear();
    if (m_context)
        g_object_unref(m_context);
}

FontCache::Font& FontCache::font(const ReportFont& font)
{
    // Fast path: a repeated request for the font asked last compares its fields directly and skips
    // building the string key.
    if (m_last && m_last_key.name == font.name && m_last_key.size == font.size
        && (m_last_key.style & (font_bold | font_italic)) == (font.style & (font_bold | font_italic)))
        return *m_last;
    const std::string key = key_of(font);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        auto created = std::make_unique<Font>();
        PangoFontDescription* description = describe(font);
        PangoFontMetrics* metrics = pango_context_get_metrics(m_context, description, nullptr);
        created->ascent = static_cast<double>(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE;
        created->descent = static_cast<double>(pango_font_metrics_get_descent(metrics)) / PANGO_SCALE;
        // Pango gives the underline position as a distance above the baseline; negated, it is
        // measured downward. Thickness is held at 0.5 or more.
        created->underline_position
            = -static_cast<double>(pango_font_metrics_get_underline_position(metrics)) / PANGO_SCALE;
        created->underline_thickness = std::max(
            0.5, static_cast<double>(pango_font_metrics_get_underline_thickness(metrics)) / PANGO_SCALE);
        created->strikeout_position
            = static_cast<double>(pango_font_metrics_get_strikethrough_position(metrics)) / PANGO_SCALE;
        pango_font_metrics_unref(metrics);
        char* text = pango_font_description_to_string(description);
        // The description is kept as text so look_up can rebuild it for each new layout.
        created->description = text;
        g_free(text);
        pango_font_description_free(description);
        it = m_fonts.emplace(key, std::move(created)).first;
    }
    m_last_key = font;
    // Entries are held by unique_ptr, so the returned reference and m_last stay valid as more
    // entries are added.
    m_last = it->second.get();
    return *m_last;
}

FontCache::Glyph FontCache::look_up(Font& font, char32_t character)
{
    Glyph result;
    // Control characters other than tab return the default Glyph; a tab is then measured as a
    // space.
    if (character < 0x20 && character != '\t')
        return result; // control characters take no room
    if (character == '\t')
        character = ' ';
    const std::string text = text::utf8_encode(character);
    PangoLayout* layout = pango_layout_new(m_context);
    PangoFontDescription* description = pango_font_description_from_string(font.description.c_str());
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    double advance = 0;
    bool first = true;
    // The advance sums every glyph of the laid-out character, but only the first usable glyph sets
    // index and face. Unknown glyphs add width but never set them.
    for (GSList* run = line ? line->runs : nullptr; run; run = run->next) {
        auto* item = static_cast<PangoGlyphItem*>(run->data);
        for (int i = 0; i < item->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = item->glyphs->glyphs[i];
            advance += static_cast<double>(info.geometry.width) / PANGO_SCALE;
            if (!first || (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG))
                continue;
            PangoFont* pango_font = item->item->analysis.font;
            cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(pango_font));
            if (!scaled)
                continue;
            std::uint32_t index = info.glyph;
            if (info.glyph == PANGO_GLYPH_EMPTY) {
                // Pango draws blanks as nothing; PDF readers need the blank's
                // own glyph to see a space between words.
                cairo_glyph_t* glyphs = nullptr;
                int count = 0;
                // When cairo cannot map the character to exactly one non-zero glyph, this glyph is
                // skipped and `first` stays set, so a later glyph may still be used.
                if (cairo_scaled_font_text_to_glyphs(scaled, 0, 0, text.data(), static_cast<int>(text.size()),
                        &glyphs, &count, nullptr, nullptr, nullptr)
                        != CAIRO_STATUS_SUCCESS
                    || count != 1 || glyphs[0].index == 0) {
                    cairo_glyph_free(glyphs);
                    continue;
                }
                index = static_cast<std::uint32_t>(glyphs[0].index);
                cairo_glyph_free(glyphs);
            }
            first = false;
            std::size_t face = 0;
            // Faces are found by linear search. A new one is referenced and appended with its
            // scaled font, and its position becomes the glyph's face number.
            while (face < font.pango_fonts.size() && font.pango_fonts[face] != pango_font)
                ++face;
            if (face == font.pango_fonts.size()) {
                font.pango_fonts.push_back(PANGO_FONT(g_object_ref(pango_font)));
                font.faces.push_back(scaled);
            }
            result.index = index;
            result.face = static_cast<std::uint16_t>(face);
            result.drawn = true;
        }
    }
    result.advance = static_cast<float>(advance);
    g_object_unref(layout);
    return result;
}

const FontCache::Glyph& FontCache::glyph(Font& font, char32_t character)
{
    // Characters below 128 are cached in fixed arrays and others in a map; either way each
    // character is laid out only once per entry.
    if (character < 128) {
        if (!font.ascii_known[character]) {
            font.ascii[character] = look_up(font, character);
            font.ascii_known[character] = true;
        }
        return font.ascii[character];
    }
    auto it = font.others.find(character);
    if (it == font.others.end())
        it = font.others.emplace(character, look_up(font, character)).first;
    return it->second;
}

double FontCache::text_width(Font& font, std::string_view text)
{
    double width = 0;
    // Each character is measured alone, so widths do not include kerning or shaping between
    // neighbours.
    for (std::size_t position = 0; position < text.size();)
        width += glyph(font, text::next_scalar_value(text, position)).advance;
    return width;
}

std::string FontCache::family_of(const ReportFont& report_font)
{
    Font& entry = font(report_font);
    const Glyph& probe = glyph(entry, U'가');
    // The empty string means the probe character found no drawn glyph. Otherwise the family of the
    // face that drew it is returned, which may be a fallback rather than the requested font.
    if (!probe.drawn || probe.face >= entry.pango_fonts.size())
        return {};
    PangoFontDescription* description = pango_font_describe(entry.pango_fonts[probe.face]);
    std::string family = pango_font_description_get_family(description);
    pango_font_description_free(description);
    return family;
}

} // namespace tavlo::report
