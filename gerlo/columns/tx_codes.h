#pragma once
// The numbers of the type library's enumerations that the column objects
// read and write, and how they map to the grid's settings. Two write rules
// exist on purpose: the column object ignores a number outside the
// enumeration, the column-properties objects take it as the first value.

#include <optional>

#include "platform/com/types.h"
#include "platform/grid/align_horz.h"
#include "platform/grid/align_vert.h"
#include "platform/grid/check_box_properties.h"
#include "platform/grid/summary_kind.h"

namespace tavlo::gerlo {

enum TxAlignHorz : LONG { ahLeft = 0, ahRight = 1, ahCenter = 2 };
enum TxAlignVert : LONG { avTop = 0, avBottom = 1, avCenter = 2 };
enum TxFooterKind : LONG { fkAverage = 0, fkCount = 1, fkMax = 2, fkMin = 3, fkNone = 4, fkSum = 5 };
enum TxNullStyle : LONG { nsUnchecked = 0, nsInactive = 1, nsGrayedChecked = 2 };

LONG align_code(grid::AlignHorz alignment);
LONG align_code(grid::AlignVert alignment);
LONG footer_kind_code(grid::SummaryKind kind);
LONG null_style_code(grid::CheckBoxProperties::NullStyle style);

// Column object: nothing for a number outside the enumeration.
std::optional<grid::AlignHorz> align_horz_of(LONG code);
std::optional<grid::AlignVert> align_vert_of(LONG code);
std::optional<grid::SummaryKind> footer_kind_of(LONG code);
std::optional<grid::CheckBoxProperties::NullStyle> null_style_of(LONG code);

// Column-properties objects: 1 and 2 are right (bottom) and centre, any
// other number left (top).
grid::AlignHorz editor_align_horz_of(LONG code);
grid::AlignVert editor_align_vert_of(LONG code);

} // namespace tavlo::gerlo
