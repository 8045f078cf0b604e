#pragma once
// The numeric value of a variant or a numeric text, kept in the narrowest
// exact form available so that conversions and comparisons lose nothing
// before the target type asks them to. Internal to the runtime.

#include <cstdint>
#include <string_view>

#include "platform/com/decimal_number.h"
#include "platform/com/types.h"

namespace tavlo::com {

struct VariantNumber {
    enum class Kind { Signed, Unsigned, Real, Exact };
    Kind kind = Kind::Signed;
    std::int64_t signed_value = 0;
    std::uint64_t unsigned_value = 0;
    double real = 0;
    // The real came from VT_R4: it prints with 7 significant digits.
    bool single = false;
    // Written as "&H..": the bits may fill a signed type ("&HFFFF" is -1 as VT_I2).
    bool radix_literal = false;
    // A Boolean: true (-1) fills an unsigned type with ones as well.
    bool boolean = false;
    DecimalNumber exact;

    bool is_zero() const;
    // The exact value; a real becomes its shortest decimal form and must be finite.
    DecimalNumber to_decimal() const;
};

// EMPTY (0), the integer types, reals, currency, DATE, BOOL (-1/0) and DECIMAL
// of a by-value variant; DISP_E_TYPEMISMATCH for any other type.
HRESULT read_number(const VARIANT& value, VariantNumber* number);

// DISP_E_TYPEMISMATCH when the text is not a number.
HRESULT read_number_text(std::u16string_view text, VariantNumber* number);

} // namespace tavlo::com
