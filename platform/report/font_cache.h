#pragma once
// The fonts the report engine measures and draws with: the kit's font
// configuration (so "굴림" is Nanum Gothic on every machine), unhinted, at
// 96 units per inch, so that widths are the same at every zoom and in PDF.
// Each character's glyph, face and advance are looked up once per font and
// kept; measuring and drawing then add up the same advances, which keeps
// every page identical in preview, PNG, PDF and print.
// User-interface thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/report/report_font.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoFont PangoFont;
typedef struct _cairo_scaled_font cairo_scaled_font_t;

namespace tavlo::report {

class FontCache {
public:
    struct Glyph {
        std::uint32_t index = 0;
        std::uint16_t face = 0; // into Font::faces
        bool drawn = false; // false: takes room (or none) but has no glyph
        float advance = 0;
    };

    class Font {
    public:
        ~Font();
        double ascent = 0;
        double descent = 0;
        double underline_position = 0; // below the baseline
        double underline_thickness = 1;
        double strikeout_position = 0; // above the baseline
        std::vector<cairo_scaled_font_t*> faces;

        double line_height() const { return ascent + descent; }

    private:
        friend class FontCache;
        std::string description;
        std::vector<PangoFont*> pango_fonts;
        std::array<Glyph, 128> ascii {};
        std::array<bool, 128> ascii_known {};
        std::unordered_map<char32_t, Glyph> others;
    };

    static FontCache& instance();

    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    Font& font(const ReportFont& font);
    const Glyph& glyph(Font& font, char32_t character);
    double text_width(Font& font, std::string_view text);

    // The face the configuration picks for a font name ("NanumGothic").
    std::string family_of(const ReportFont& font);

private:
    FontCache();
    Glyph look_up(Font& font, char32_t character);

    PangoContext* m_context = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Font>> m_fonts;
    ReportFont m_last_key;
    Font* m_last = nullptr;
};

} // namespace tavlo::report
