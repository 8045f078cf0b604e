/*
 * Holds the two out-of-line helpers of MemberAccess: emptying a text out-parameter before a
 * guarded call, and checking that a column's editor settings still have the bound kind.
 */
#include "gerlo/columns/member_access.h"

namespace tavlo::gerlo::member_access {

void clear_text(BSTR* result)
{
    if (result)
        *result = nullptr;
}

grid::EditProperties& editor_of(grid::BandedColumn& column, grid::EditorKind kind)
{
    grid::EditProperties* properties = column.properties();
    if (!properties || properties->kind() != kind)
        throw com::ComError(E_UNEXPECTED, "The editor settings of this column have been replaced");
    return *properties;
}

} // namespace tavlo::gerlo::member_access
