#pragma once
// East Asian wide characters (Hangul, CJK ideographs, full-width forms): the
// ones a fixed-pitch measure counts twice.

namespace tavlo::report {

bool is_wide_character(char32_t c);

} // namespace tavlo::report
