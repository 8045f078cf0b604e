/*
 * Builds the process-wide text machinery once. It sets up a private fontconfig configuration, a
 * pango cairo font map bound to it, one context with fixed rendering options at 96 DPI, and a
 * 1-by-1 image surface for measuring without a target. create_layout combines a cached font
 * description, keyed by name, pixel size, bold and italic, with per-layout attributes for
 * underline, strike-out and Korean language. text_extent, line_height and resolved_family measure
 * through such layouts and release them, and line heights are cached under the same key as
 * descriptions. Cached entries live until the singleton is destroyed.
 */
#include "platform/ui/font_map.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace tavlo::ui {

extern const char* const k_builtin_fonts_conf;

namespace {

// Finds the folder of the binary containing this code by asking dladdr about FontMap::instance and
// resolving links with canonical; any failure yields an empty path.
std::filesystem::path library_folder()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&FontMap::instance), &info) == 0 || info.dli_fname == nullptr)
        return {};
    std::error_code ec;
    auto path = std::filesystem::canonical(info.dli_fname, ec);
    return ec ? std::filesystem::path() : path.parent_path();
}

std::string description_key(const Font& font)
{
    // Fields are joined with a control-character separator. Underline and strike-out are left out
    // because create_layout applies them as attributes, so fonts differing only in those share one
    // description.
    return font.name() + '\x01' + std::to_string(font.pixel_size()) + '\x01'
        + std::to_string(font.style() & (fsBold | fsItalic));
}

} // namespace

FontMap& FontMap::instance()
{
    // Built on the first call; if the constructor throws, the next call tries again.
    static FontMap map;
    return map;
}

FontMap::FontMap()
{
    m_config = FcConfigCreate();
    if (!m_config)
        throw std::runtime_error("fontconfig cannot create a configuration");
    const std::filesystem::path file = library_folder() / "fonts" / "fonts.conf";
    std::error_code ec;
    bool loaded = false;
    // A regular file beside the library wins. FcFalse keeps fontconfig quiet if that file fails to
    // parse, and the built-in copy is then used instead.
    if (!file.empty() && std::filesystem::is_regular_file(file, ec)) {
        loaded = FcConfigParseAndLoad(m_config, reinterpret_cast<const FcChar8*>(file.c_str()), FcFalse)
            == FcTrue;
        if (loaded)
            m_config_source = file.string();
    }
    if (!loaded) {
        // The built-in configuration is parsed with complaints on, and a failure here is fatal.
        if (FcConfigParseAndLoadFromMemory(
                m_config, reinterpret_cast<const FcChar8*>(k_builtin_fonts_conf), FcTrue)
            != FcTrue)
            throw std::runtime_error("the built-in font configuration does not parse");
        m_config_source = "built-in";
    }
    // Builds the font set before pango is handed the configuration.
    FcConfigBuildFonts(m_config);

    m_font_map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    // Only a fontconfig-backed map can take the configuration, so any other backend is refused.
    if (!m_font_map || !PANGO_IS_FC_FONT_MAP(m_font_map))
        throw std::runtime_error("pango has no fontconfig font map");
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m_font_map), m_config);
    // 96 DPI matches Font's conversion, so absolute pixel sizes render as Font computes them.
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(m_font_map), 96.0);

    m_context = pango_font_map_create_context(m_font_map);
    cairo_font_options_t* options = cairo_font_options_create();
    // Greyscale antialiasing with slight hinting applies to every layout made from this context.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    // Whole-pixel advances keep caret positions and measured widths stable.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(m_context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(m_context, 96.0);

    // The tiny surface only gives measuring layouts a cairo context; nothing is drawn on it.
    m_measure_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    m_measure_cr = cairo_create(m_measure_surface);
}

FontMap::~FontMap()
{
    // The cache owns the descriptions and frees them here, so pointers returned by description
    // stay valid until then.
    for (auto& [key, desc] : m_descriptions)
        pango_font_description_free(desc);
    if (m_measure_cr)
        cairo_destroy(m_measure_cr);
    if (m_measure_surface)
        cairo_surface_destroy(m_measure_surface);
    if (m_context)
        g_object_unref(m_context);
    if (m_font_map)
        g_object_unref(m_font_map);
    if (m_config)
        FcConfigDestroy(m_config);
}

// Cached per key; the returned pointer belongs to the map and must not be freed by callers.
const PangoFontDescription* FontMap::description(const Font& font)
{
    const std::string key = description_key(font);
    auto it = m_descriptions.find(key);
    if (it != m_descriptions.end())
        return it->second;
    PangoFontDescription* desc = pango_font_description_new();
    // An empty name falls back to the generic sans-serif family.
    pango_font_description_set_family(desc, font.name().empty() ? "sans-serif" : font.name().c_str());
    // Size is absolute in pango units, so 12 pixels becomes 12 * PANGO_SCALE.
    pango_font_description_set_absolute_size(desc, font.pixel_size() * PANGO_SCALE);
    pango_font_description_set_weight(desc, font.bold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, font.italic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    m_descriptions.emplace(key, desc);
    return desc;
}

PangoLayout* FontMap::create_layout(cairo_t* cr, const Font& font)
{
    // Updating the context from the target, or from the measuring surface, makes font options and
    // transform match where the layout will be used.
    pango_cairo_update_context(cr ? cr : m_measure_cr, m_context);
    PangoLayout* layout = pango_layout_new(m_context);
    pango_layout_set_font_description(layout, description(font));
    PangoAttrList* attrs = pango_attr_list_new();
    if (font.underline())
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.strike_out())
        pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    if (font.charset() == HANGEUL_CHARSET_ID)
        pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string("ko")));
    // The layout holds its own reference to the list, so the local one is released.
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    return layout;
}

Size FontMap::text_extent(const Font& font, std::string_view text)
{
    PangoLayout* layout = create_layout(nullptr, font);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    int w = 0;
    int h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    // Empty text reports zero width whatever pango gives; the height stays as pango reports it.
    if (text.empty())
        w = 0;
    return Size { w, h };
}

int FontMap::line_height(const Font& font)
{
    const std::string key = description_key(font);
    auto it = m_line_heights.find(key);
    if (it != m_line_heights.end())
        return it->second;
    // Measured once per key on a fixed sample of Latin and Hangul, so the height covers both
    // scripts.
    const int h = text_extent(font, "Ag가").height;
    m_line_heights.emplace(key, h);
    return h;
}

std::string FontMap::resolved_family(const Font& font, std::string_view sample)
{
    PangoLayout* layout = create_layout(nullptr, font);
    pango_layout_set_text(layout, sample.data(), static_cast<int>(sample.size()));
    std::string family;
    // Returns the family of the face pango picked for the first run of the first line, which may
    // differ from the requested name after fallback; it is empty when there is no run, as for an
    // empty sample.
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    if (line && line->runs) {
        auto* run = static_cast<PangoGlyphItem*>(line->runs->data);
        PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
        if (const char* f = pango_font_description_get_family(d))
            family = f;
        pango_font_description_free(d);
    }
    g_object_unref(layout);
    return family;
}

} // namespace tavlo::ui
