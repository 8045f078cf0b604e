#include "gerlo/columns/member_access.h"

#include "platform/com/bstr.h"

namespace tavlo::gerlo::member_access {

void require(const void* result)
{
    if (!result)
        throw com::ComError(E_POINTER, "A result pointer is missing");
}

void clear_text(BSTR* result)
{
    if (result)
        *result = nullptr;
}

BSTR new_text(const std::string& text)
{
    return com::Bstr::from_utf8(text).detach();
}

std::string text_of(BSTR text)
{
    return com::bstr_to_utf8(text);
}

grid::EditProperties& editor_of(grid::BandedColumn& column, grid::EditorKind kind)
{
    grid::EditProperties* properties = column.properties();
    if (!properties || properties->kind() != kind)
        throw com::ComError(E_UNEXPECTED, "The editor settings of this column have been replaced");
    return *properties;
}

} // namespace tavlo::gerlo::member_access
