#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavlo::grid {

// A "like" pattern in which "%" stands for any run of characters (the empty
// run included); every other character stands for itself. Matching ignores
// the case of ASCII letters only; other bytes (Hangul, ...) compare exactly.
class LikePattern {
public:
    explicit LikePattern(std::string_view pattern);

    bool matches(std::string_view text) const;

private:
    // The pattern cut at every "%", each part lower-cased.
    std::vector<std::string> m_parts;
};

} // namespace tavlo::grid
