/*
 * Holds the fixed profile table and looks rows up by exact name. An unknown name falls back to the
 * first row. A layout path is built from the system drive root only for rows that name a layout
 * folder.
 */
#include "gerlo/common/customer_profile.h"

#include "platform/system/path_names.h"
#include "platform/system/virtual_root.h"

namespace tavlo::gerlo {

namespace {

// The archives are built from resources/pictures/schemes.txt; a row here
// needs its archive there.
constexpr CustomerProfile k_profiles[] = {
    { "기본", "TavloImgDefault.res", "" },
    { "한빛은행", "TavloImgHanbit.res", "Hanbit/Layout/" },
    { "새솔증권", "TavloImgSaesol.res", "" },
    { "누리캐피탈", "TavloImgNuri.res", "Nuri/GridLayout/" },
};

} // namespace

std::span<const CustomerProfile> CustomerProfiles()
{
    return k_profiles;
}

const CustomerProfile& DefaultCustomerProfile()
{
    // The default is whichever row comes first, so reordering the table changes the default.
    return k_profiles[0];
}

const CustomerProfile* FindCustomerProfile(std::string_view name)
{
    // A linear search that returns the first row whose name matches byte for byte.
    for (const CustomerProfile& profile : k_profiles)
        if (profile.name == name)
            return &profile;
    return nullptr;
}

const CustomerProfile& CustomerProfileOrDefault(std::string_view name)
{
    const CustomerProfile* found = FindCustomerProfile(name);
    return found ? *found : DefaultCustomerProfile();
}

std::string CustomerProfileLayoutPath(const CustomerProfile& profile)
{
    // An empty path tells the caller to keep its own layout folder, not to use the bare drive
    // root.
    if (profile.layout_folder.empty())
        return {};
    return sys::with_trailing_separator(sys::system_drive_root().string())
        + std::string(profile.layout_folder);
}

} // namespace tavlo::gerlo
