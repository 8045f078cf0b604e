#pragma once
// The customer profiles a host chooses by name (the control's BankName): each
// selects a profile image archive, whose pictures dress the control's
// windows, and may name a layout folder under the system drive root.
//
//   profile       image archive          layout folder
//   "기본"        TavloImgDefault.res    -              (the default row)
//   "한빛은행"    TavloImgHanbit.res     Hanbit/Layout/
//   "새솔증권"    TavloImgSaesol.res     -
//   "누리캐피탈"  TavloImgNuri.res       Nuri/GridLayout/
//
// A name that is not in the table selects the default row for its pictures
// and leaves the layout folder alone.

#include <span>
#include <string>
#include <string_view>

namespace tavlo::gerlo {

struct CustomerProfile {
    // As the host passes it (UTF-8); compared exactly, case included.
    std::string_view name;
    // File name of the profile image archive, looked up like any resource
    // module (beside the server library, then TAVLO_RESOURCE_PATH).
    std::string_view image_module;
    // Relative to the system drive root, native separators, ending in one;
    // empty when the profile keeps the control's layout folder.
    std::string_view layout_folder;
};

// Every row, the default row first.
std::span<const CustomerProfile> CustomerProfiles();

const CustomerProfile& DefaultCustomerProfile();

// The row of that name, or null when the table has none.
const CustomerProfile* FindCustomerProfile(std::string_view name);

// The row of that name, or the default row.
const CustomerProfile& CustomerProfileOrDefault(std::string_view name);

// The system drive root (with its separator) + the profile's layout folder:
// what the control takes as its DefaultPath. Empty for a profile without a
// layout folder.
std::string CustomerProfileLayoutPath(const CustomerProfile& profile);

} // namespace tavlo::gerlo
