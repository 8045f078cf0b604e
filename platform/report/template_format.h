#pragma once
// The template file format shared by the reader and the writer (internal).
//
// An XML document, UTF-8:
//   <tavlo-report format-version="1" name="...">
//     <variables> <variable name type value/> ... </variables>
//     <script-variables> <variable name type value/> ... </script-variables>
//         (the template's own initial values; never the owner's run-time
//         values, see Report::script_variables)
//     <page name paper-size paper-width paper-height orientation margin-*>
//       <report-title|page-header|header|master-data|footer|page-footer|report-summary
//           name top height visible stretch reprint-on-new-page dataset row-count print-if-empty>
//         <memo|shape|line|picture|cross-tab name tag left top width height visible shift .../>
//       </...>
//       <cross-tab .../>  (objects may also stand on the page itself)
//     </page>
//   </tavlo-report>
// Attributes equal to the default of a new object are left out; every
// object states its rectangle. Numbers are written in their shortest exact
// form, so saving what was loaded gives the same bytes.

#include <array>
#include <optional>
#include <string_view>

#include "platform/report/alignment.h"
#include "platform/report/band.h"
#include "platform/report/cross_tab_data.h"
#include "platform/report/picture.h"
#include "platform/report/report_page.h"
#include "platform/report/shape.h"
#include "platform/report/value.h"

namespace tavlo::report::template_format {

inline constexpr int version = 1;
inline constexpr std::string_view root_element = "tavlo-report";

template <class E> struct Name {
    E value;
    std::string_view text;
};

inline constexpr std::array<Name<BandKind>, 7> band_elements { {
    { BandKind::report_title, "report-title" },
    { BandKind::page_header, "page-header" },
    { BandKind::header, "header" },
    { BandKind::master_data, "master-data" },
    { BandKind::footer, "footer" },
    { BandKind::page_footer, "page-footer" },
    { BandKind::report_summary, "report-summary" },
} };

inline constexpr std::array<Name<HorizontalAlignment>, 4> horizontal_alignments { {
    { HorizontalAlignment::left, "left" },
    { HorizontalAlignment::right, "right" },
    { HorizontalAlignment::center, "center" },
    { HorizontalAlignment::justify, "justify" },
} };

inline constexpr std::array<Name<VerticalAlignment>, 3> vertical_alignments { {
    { VerticalAlignment::top, "top" },
    { VerticalAlignment::bottom, "bottom" },
    { VerticalAlignment::center, "center" },
} };

inline constexpr std::array<Name<ShapeKind>, 6> shape_kinds { {
    { ShapeKind::rectangle, "rectangle" },
    { ShapeKind::rounded_rectangle, "rounded-rectangle" },
    { ShapeKind::ellipse, "ellipse" },
    { ShapeKind::triangle, "triangle" },
    { ShapeKind::diagonal_down, "diagonal-down" },
    { ShapeKind::diagonal_up, "diagonal-up" },
} };

inline constexpr std::array<Name<PictureSizing>, 4> picture_sizings { {
    { PictureSizing::stretch, "stretch" },
    { PictureSizing::keep_aspect, "keep-aspect" },
    { PictureSizing::center, "center" },
    { PictureSizing::top_left, "top-left" },
} };

inline constexpr std::array<Name<CrossTabAggregate>, 6> aggregates { {
    { CrossTabAggregate::none, "none" },
    { CrossTabAggregate::sum, "sum" },
    { CrossTabAggregate::count, "count" },
    { CrossTabAggregate::min, "min" },
    { CrossTabAggregate::max, "max" },
    { CrossTabAggregate::average, "average" },
} };

inline constexpr std::array<Name<Orientation>, 2> orientations { {
    { Orientation::portrait, "portrait" },
    { Orientation::landscape, "landscape" },
} };

inline constexpr std::array<Name<Value::Kind>, 8> value_kinds { {
    { Value::Kind::empty, "empty" },
    { Value::Kind::null, "null" },
    { Value::Kind::boolean, "boolean" },
    { Value::Kind::integer, "integer" },
    { Value::Kind::real, "real" },
    { Value::Kind::currency, "currency" },
    { Value::Kind::date, "date" },
    { Value::Kind::text, "text" },
} };

template <class E, std::size_t N>
constexpr std::string_view name_of(const std::array<Name<E>, N>& table, E value)
{
    for (const auto& entry : table) {
        if (entry.value == value)
            return entry.text;
    }
    return {};
}

template <class E, std::size_t N>
constexpr std::optional<E> value_of(const std::array<Name<E>, N>& table, std::string_view text)
{
    for (const auto& entry : table) {
        if (entry.text == text)
            return entry.value;
    }
    return std::nullopt;
}

// Limits that keep a hostile file from exhausting the machine.
inline constexpr std::size_t max_file_bytes = 64u << 20;
inline constexpr std::size_t max_components = 100000;
inline constexpr double max_coordinate = 1.0e6; // report units, about 260 m
inline constexpr double max_font_size = 1000.0;
inline constexpr double max_line_width = 100.0;
inline constexpr long long max_row_count = 10000000;

} // namespace tavlo::report::template_format
