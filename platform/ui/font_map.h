#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/font.h"
#include "platform/ui/size.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _FcConfig FcConfig;

namespace tavlo::ui {

// The process's one font set-up: our own fontconfig configuration (the file
// fonts/fonts.conf beside the kit's library when there is one, else the copy
// compiled in), a pango font map over it, and text layouts at 96 DPI. The
// system's font names ("굴림", "굴림체", "Verdana", ...) resolve through that
// configuration alone, never through the machine's or the environment's.
// User-interface thread only.
class FontMap {
public:
    static FontMap& instance();

    ~FontMap();
    FontMap(const FontMap&) = delete;
    FontMap& operator=(const FontMap&) = delete;

    // A new layout for drawing on `cr` (or for measuring when null) with the
    // font set; the caller unrefs it.
    PangoLayout* create_layout(cairo_t* cr, const Font& font);

    // The extent of a single line of text: advance width and line height.
    Size text_extent(const Font& font, std::string_view text);

    // The face family the font name resolves to ("NanumGothic" for "굴림").
    std::string resolved_family(const Font& font, std::string_view sample = "가A");

    // Where the configuration came from: a file path, or "built-in".
    const std::string& config_source() const { return m_config_source; }

    // Line height of a font in pixels.
    int line_height(const Font& font);

private:
    FontMap();
    const PangoFontDescription* description(const Font& font);

    FcConfig* m_config = nullptr;
    PangoFontMap* m_font_map = nullptr;
    PangoContext* m_context = nullptr;
    cairo_surface_t* m_measure_surface = nullptr;
    cairo_t* m_measure_cr = nullptr;
    std::string m_config_source;
    std::map<std::string, PangoFontDescription*> m_descriptions;
    std::map<std::string, int> m_line_heights;
};

} // namespace tavlo::ui
