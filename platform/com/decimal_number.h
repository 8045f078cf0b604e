#pragma once
// An exact decimal value: the common ground for converting and comparing
// currency, DECIMAL, integers and numeric text without binary rounding.
// Internal to the runtime.

#include <string>
#include <string_view>

namespace tavlo::com {

using uint128 = unsigned __int128;

struct DecimalNumber {
    bool negative = false;
    // Significant digits, with neither leading nor trailing zeros; empty for zero.
    std::string digits;
    // value = digits × 10^exponent
    long long exponent = 0;

    bool is_zero() const { return digits.empty(); }

    // magnitude / 10^scale; the result is normalised.
    static DecimalNumber from_scaled(bool negative, uint128 magnitude, int scale);
    // Plain decimal text as std::to_chars writes it: "-12.5", "1e+20", "0.001".
    static bool from_chars_text(std::string_view text, DecimalNumber* number);
    // The shortest text that reads back as value; value must be finite.
    static DecimalNumber from_double(double value);
    static DecimalNumber from_float(float value);

    // The magnitude of value × 10^scale rounded half to even, or false when
    // it does not fit 38 digits.
    bool round_scaled(int scale, uint128* magnitude) const;

    // Correctly rounded binary values; false on overflow (underflow gives 0).
    bool to_double(double* value) const;
    bool to_float(float* value) const;

    // Positional text without exponent: "1234.5678", "-0.5", "0".
    std::string to_text() const;

    // -1, 0 or 1.
    static int compare(const DecimalNumber& a, const DecimalNumber& b);

    void normalize();
};

} // namespace tavlo::com
