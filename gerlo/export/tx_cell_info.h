#pragma once
// One header cell of an exported file: a visible column's caption and where
// its header sits in the column's band.

#include <cstdint>
#include <string>

namespace tavlo::gerlo {

// The kind of a header cell; only column headers are exported.
inline constexpr std::uint8_t HEADER_CELL_COLUMN = 1;

struct TxCellInfo {
    // The band row that holds the column (0 = the band's top row); made
    // relative to the band's topmost shown row by calculate_header_rows.
    std::int32_t Row = 0;
    // The column's place within that band row.
    std::int32_t Column = 0;
    std::int32_t Height = -1;
    // The header's width in pixels, times 1.4, rounded down.
    std::int32_t Width = 0;
    std::string Caption;
    // The band rows the column spans.
    std::int32_t RowSpan = 1;
    std::int32_t Reserved = -1;
    std::int32_t ItemIndex = -1;
    std::uint8_t Kind = HEADER_CELL_COLUMN;
    std::int32_t BandIndex = -1;
};

} // namespace tavlo::gerlo
