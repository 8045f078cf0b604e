/*
 * A fixed table of per-profile search dialog looks, searched by exact profile name; the first
 * match wins and an unknown name gives null.
 */
#include "gerlo/dialogs/search_profile_look.h"

namespace tavlo::gerlo {

namespace {

// Only the placed row uses its rectangle; the others leave it empty.
const SearchProfileLook looks[] = {
    { "한빛은행", TitlePlacement::banner, {}, true, ui::rgb_colour(0, 70, 140) },
    { "새솔증권", TitlePlacement::natural, {}, false, ui::rgb_colour(40, 40, 40) },
    { "누리캐피탈", TitlePlacement::placed, ui::Rect { 12, 4, 312, 36 }, true, ui::rgb_colour(120, 60, 0) },
};

} // namespace

const SearchProfileLook* FindSearchProfileLook(std::string_view profile)
{
    for (const SearchProfileLook& look : looks)
        if (look.profile == profile)
            return &look;
    return nullptr;
}

} // namespace tavlo::gerlo
