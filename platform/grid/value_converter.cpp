/*
 * Turns a value of any kind into the stored form of a target ValueType and throws GridError when
 * it cannot. convert() passes null through unchanged. Variant and Object keep the value after
 * checking its float or date. For the text types it renders anything as text. Otherwise it maps
 * empty text to null and dispatches on stored_kind to one to_* helper per target kind. Each helper
 * switches on the source kind, hands text to the value_text parsers and turns their status into
 * one of the two error messages.
 */
#include "platform/grid/value_converter.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/base/date_time.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/value_text.h"

namespace tavlo::grid {

namespace {

constexpr std::size_t k_max_quoted_bytes = 64;

// Renders the value for error messages: at most 64 bytes, cut back to a UTF-8 lead byte, followed
// by "...", and wrapped in single quotes.
std::string quoted(const ValueView& value)
{
    std::string text;
    append_value_text(value, text);
    if (text.size() > k_max_quoted_bytes) {
        std::size_t cut = k_max_quoted_bytes;
        // Never cut a UTF-8 sequence in half.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text.resize(cut);
        text += "...";
    }
    // Control characters (a NUL would end the message early) show as '?'.
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    }
    return "'" + text + "'";
}

[[noreturn]] void fail_convert(const ValueView& value, ValueType type)
{
    throw GridError("Cannot convert " + quoted(value) + " to " + std::string(value_type_name(type)));
}

[[noreturn]] void fail_range(const ValueView& value, ValueType type)
{
    throw GridError(quoted(value) + " is out of range for " + std::string(value_type_name(type)));
}

// Ok returns quietly; Invalid and OutOfRange each throw their own message.
void check_status(ParseStatus status, const ValueView& value, ValueType type)
{
    if (status == ParseStatus::Invalid)
        fail_convert(value, type);
    if (status == ParseStatus::OutOfRange)
        fail_range(value, type);
}

bool is_text_type(ValueType type)
{
    return type == ValueType::String || type == ValueType::WideString;
}

bool is_any_type(ValueType type)
{
    return type == ValueType::Variant || type == ValueType::Object;
}

// Any type other than the three narrow ones gets the full int64 range, so LargeInt can only fail
// earlier, while parsing or rounding.
void integer_limits(ValueType type, std::int64_t& low, std::int64_t& high)
{
    switch (type) {
    case ValueType::Smallint:
        low = std::numeric_limits<std::int16_t>::min();
        high = std::numeric_limits<std::int16_t>::max();
        break;
    case ValueType::Word:
        low = 0;
        high = std::numeric_limits<std::uint16_t>::max();
        break;
    case ValueType::Integer:
        low = std::numeric_limits<std::int32_t>::min();
        high = std::numeric_limits<std::int32_t>::max();
        break;
    default:
        low = std::numeric_limits<std::int64_t>::min();
        high = std::numeric_limits<std::int64_t>::max();
        break;
    }
}

// x rounded half to even, when it fits in 64 bits.
bool round_to_int64(double x, std::int64_t& out)
{
    if (!std::isfinite(x))
        return false;
    // nearbyint follows the current rounding mode, which by default is half to even: 2.5 becomes 2
    // and 3.5 becomes 4. The upper bound is exclusive because 2^63 itself does not fit.
    double r = std::nearbyint(x);
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        return false;
    out = static_cast<std::int64_t>(r);
    return true;
}

// a / b rounded half to even (b > 0).
std::int64_t divide_rounded(std::int64_t a, std::int64_t b)
{
    // Division truncates toward zero, so the remainder has a's sign and rounding away moves q
    // further from zero. Example: a = 25000 and b = 10000 give q 2 and r 5000; twice equals b and
    // q is even, so the result stays 2. For 35000, q is 3, which is odd, so the result becomes 4.
    std::int64_t q = a / b;
    std::int64_t r = a % b;
    if (r == 0)
        return q;
    std::int64_t twice = (r < 0 ? -r : r) * 2;
    bool away = twice > b || (twice == b && (q % 2 != 0));
    if (away)
        q += a < 0 ? -1 : 1;
    return q;
}

ValueView to_whole(const ValueView& v, ValueType type)
{
    std::int64_t result = 0;
    switch (v.kind) {
    case ValueKind::Boolean:
        // A true Boolean becomes -1, not 1.
        result = v.integer != 0 ? -1 : 0;
        break;
    case ValueKind::Integer:
        result = v.integer;
        break;
    case ValueKind::Currency:
        // Currency 12.5 (125000) becomes 12, and 13.5 (135000) becomes 14.
        result = divide_rounded(v.integer, 10000);
        break;
    case ValueKind::Float:
    case ValueKind::Date:
        if (!std::isfinite(v.real))
            fail_convert(v, type);
        // A finite value beyond 64 bits is a range error rather than a conversion error.
        if (!round_to_int64(v.real, result))
            fail_range(v, type);
        break;
    case ValueKind::Text:
        check_status(parse_integer_text(v.text, result), v, type);
        break;
    case ValueKind::Null:
        return v;
    }
    // Every source kind is range-checked after conversion, so Integer 70000 into Smallint throws
    // out of range.
    std::int64_t low = 0, high = 0;
    integer_limits(type, low, high);
    if (result < low || result > high)
        fail_range(v, type);
    return ValueView::whole(result);
}

ValueView to_currency(const ValueView& v, ValueType type)
{
    constexpr std::int64_t k_scale = 10000;
    std::int64_t scaled = 0;
    switch (v.kind) {
    case ValueKind::Boolean:
        scaled = v.integer != 0 ? -k_scale : 0;
        break;
    case ValueKind::Integer:
        // Integers above about 9.2e14 in magnitude overflow when scaled by 10,000. The builtin
        // reports this instead of letting the value wrap.
        if (__builtin_mul_overflow(v.integer, k_scale, &scaled))
            fail_range(v, type);
        break;
    case ValueKind::Currency:
        scaled = v.integer;
        break;
    case ValueKind::Float:
    case ValueKind::Date:
        if (!std::isfinite(v.real))
            fail_convert(v, type);
        // The scaling is done in double and then rounded. For example, Float 1.23456 becomes about
        // 12345.6, which rounds to 12346.
        if (!round_to_int64(v.real * double(k_scale), scaled))
            fail_range(v, type);
        break;
    case ValueKind::Text:
        check_status(parse_currency_text(v.text, scaled), v, type);
        break;
    case ValueKind::Null:
        return v;
    }
    return ValueView::currency(scaled);
}

ValueView to_float(const ValueView& v, ValueType type)
{
    double d = 0.0;
    switch (v.kind) {
    case ValueKind::Boolean:
        d = v.integer != 0 ? -1.0 : 0.0;
        break;
    case ValueKind::Integer:
        d = static_cast<double>(v.integer);
        break;
    case ValueKind::Currency:
        d = static_cast<double>(v.integer) / 10000.0;
        break;
    case ValueKind::Float:
    case ValueKind::Date:
        if (!std::isfinite(v.real))
            fail_convert(v, type);
        d = v.real;
        break;
    case ValueKind::Text:
        check_status(parse_float_text(v.text, d), v, type);
        break;
    case ValueKind::Null:
        return v;
    }
    // Negative zero is normalised, so -0.0 is stored and printed as 0.
    return ValueView::floating(d == 0.0 ? 0.0 : d);
}

ValueView to_date(const ValueView& v, ValueType type)
{
    double serial = 0.0;
    switch (v.kind) {
    case ValueKind::Boolean:
        // Booleans never become dates. fail_convert does not return, so control never falls into
        // the Integer case.
        fail_convert(v, type);
    case ValueKind::Integer:
        serial = static_cast<double>(v.integer);
        break;
    case ValueKind::Currency:
        serial = static_cast<double>(v.integer) / 10000.0;
        break;
    case ValueKind::Float:
    case ValueKind::Date:
        if (!std::isfinite(v.real))
            fail_convert(v, type);
        serial = v.real;
        break;
    case ValueKind::Text:
        check_status(parse_date_text(v.text, serial), v, type);
        break;
    case ValueKind::Null:
        return v;
    }
    // Every source kind, parsed text included, must land in the valid serial range or the call
    // fails as out of range.
    if (!base::is_valid_date_serial(serial))
        fail_range(v, type);
    return ValueView::date(serial == 0.0 ? 0.0 : serial);
}

ValueView to_boolean(const ValueView& v, ValueType type)
{
    switch (v.kind) {
    case ValueKind::Boolean:
        return v;
    case ValueKind::Integer:
    case ValueKind::Currency:
        // Currency tests its scaled integer, so any nonzero amount, even 0.0001, is true.
        return ValueView::boolean(v.integer != 0);
    case ValueKind::Float:
    case ValueKind::Date:
        // NaN has no truth value and is refused. Infinities are nonzero and read as true.
        if (std::isnan(v.real))
            fail_convert(v, type);
        return ValueView::boolean(v.real != 0.0);
    case ValueKind::Text: {
        bool b = false;
        check_status(parse_boolean_text(v.text, b), v, type);
        return ValueView::boolean(b);
    }
    case ValueKind::Null:
        break;
    }
    return v;
}

} // namespace

ValueKind ValueConverter::stored_kind(ValueType type)
{
    switch (type) {
    case ValueType::String:
    case ValueType::WideString:
        return ValueKind::Text;
    case ValueType::Boolean:
        return ValueKind::Boolean;
    case ValueType::Currency:
        return ValueKind::Currency;
    case ValueType::DateTime:
    case ValueType::SQLTimeStamp:
        return ValueKind::Date;
    case ValueType::Float:
    case ValueType::FMTBcd:
        return ValueKind::Float;
    case ValueType::Integer:
    case ValueType::Smallint:
    case ValueType::Word:
    case ValueType::LargeInt:
        return ValueKind::Integer;
    case ValueType::Object:
    case ValueType::Variant:
        return ValueKind::Null;
    }
    return ValueKind::Null;
}

ValueView ValueConverter::convert(const ValueView& value, ValueType type, std::string& scratch)
{
    // Null passes every target type without any range or kind test.
    if (value.is_null())
        return value;
    if (is_any_type(type)) {
        // Variant and Object keep the value's own kind but still refuse non-finite floats and
        // dates, and date serials outside the valid range.
        if ((value.kind == ValueKind::Float || value.kind == ValueKind::Date) && !std::isfinite(value.real))
            fail_convert(value, type);
        if (value.kind == ValueKind::Date && !base::is_valid_date_serial(value.real))
            fail_range(value, type);
        return value;
    }
    if (is_text_type(type)) {
        if (value.kind == ValueKind::Text)
            return value;
        // The rendered text lives in scratch, so the returned view is only valid until scratch
        // changes or is destroyed.
        scratch.clear();
        append_value_text(value, scratch);
        return ValueView::string(scratch);
    }
    // Empty text becomes null for every non-text type, so an empty Integer field is stored as null
    // instead of failing to parse. Text made only of blanks is not empty here, so it is left to
    // the parsers.
    if (value.kind == ValueKind::Text && value.text.empty())
        return ValueView::null();
    switch (stored_kind(type)) {
    case ValueKind::Boolean:
        return to_boolean(value, type);
    case ValueKind::Integer:
        return to_whole(value, type);
    case ValueKind::Currency:
        return to_currency(value, type);
    case ValueKind::Float:
        return to_float(value, type);
    case ValueKind::Date:
        return to_date(value, type);
    default:
        break;
    }
    // Reached only when stored_kind answers Null for a type the any-type check did not catch,
    // meaning a value outside the listed enumerators.
    return value;
}

ValueView ValueConverter::from_text(std::string_view text, ValueType type)
{
    // Text and any types return the field's text as it is, so a loaded Variant stays text rather
    // than being read as a number or date.
    if (is_text_type(type) || is_any_type(type))
        return ValueView::string(text);
    // Non-text targets never render into scratch, so a local buffer is enough and the result can
    // only point into text.
    std::string unused;
    return convert(ValueView::string(text), type, unused);
}

} // namespace tavlo::grid
