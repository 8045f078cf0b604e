#pragma once
// Save filters: a column's filter letters choose the character classes its
// exported values keep ("a" ASCII letters, "h" Hangul, "n" numbers; other
// letters select nothing). An empty filter keeps the text as it is.

#include <string>
#include <string_view>

namespace tavlo::gerlo {

struct CharacterClasses {
    bool ascii_letters = false;
    bool hangul = false;
    bool numbers = false;
};

// The classes a filter selects, its letters compared ignoring ASCII case.
CharacterClasses filter_classes(std::string_view filter);

// The text reduced to the classes, walked in UTF-16 units:
// - numbers: every digit 0-9; the text's first "." only, preceded by "0" when
//   nothing has been kept yet; the text's first "-" only, and only when
//   nothing has been kept yet;
// - ASCII letters: A-Z and a-z;
// - Hangul: U+3131 to U+327F and U+AC00 to U+D7A3.
// Everything else is dropped: "-1,234.50" with numbers is "-1234.50", ".5"
// is "0.5", "1-2-3" is "123", "1.2.3" is "1.23".
std::string FilterText(std::string_view text, CharacterClasses classes);

// The save filter applied: the text unchanged for an empty filter, else
// FilterText with the filter's classes.
std::string apply_save_filter(std::string_view text, std::string_view filter);

} // namespace tavlo::gerlo
