#pragma once
// Calling an automation object's members by name, as the print job drives
// the report object: arguments in the order written; a failing member
// throws com::ComError carrying its HRESULT and its error description.

#include <string_view>
#include <vector>

#include "platform/com/interfaces.h"
#include "platform/com/variant.h"

namespace tavlo::gerlo {

com::Variant call_member(
    IDispatch& object, std::u16string_view name, const std::vector<com::Variant>& arguments = {});
void put_member(IDispatch& object, std::u16string_view name, const com::Variant& value);

} // namespace tavlo::gerlo
