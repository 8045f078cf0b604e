#pragma once
// Which column-properties object fits a column's editor settings, and the
// name GetPropTypeName gives that kind. Kinds without an object (radio
// group, combo boxes) and columns without editor settings get none.

#include <string_view>

#include "gerlo/columns/column_link.h"
#include "platform/com/com.h"
#include "platform/grid/edit_properties.h"

namespace tavlo::gerlo {

// A new object bound to the column's editor settings, owned by the caller
// (one reference); nullptr when no class fits.
IDispatch* create_column_properties(const ColumnLink& column, const grid::EditProperties* editor);

// "Currency", "Check", "Mask", "Date", "hyperlink", "text"; empty when no
// class fits.
std::string_view column_properties_type_name(const grid::EditProperties* editor);

} // namespace tavlo::gerlo
