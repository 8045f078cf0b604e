#pragma once
// Names of variables, datasets and fields are matched ignoring the case of
// ASCII letters (the way the template's script language treats
// identifiers); other characters, Hangul among them, compare as written.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavlo::report {

std::string fold_name(std::string_view name);
bool names_equal(std::string_view a, std::string_view b);

// Hash and equality for containers keyed by names, usable with any string
// type for lookups without building a folded copy.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
};
struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return names_equal(a, b); }
};

} // namespace tavlo::report
