/*
 * Implements the conversions of PropertyValue. Each to_ method switches on the stored alternative,
 * whose variant index is the Type, and either returns a value or reaches fail, which throws
 * std::invalid_argument naming both types. to_integer hands every kind it does not read directly
 * to to_double, so empty, floating and numeric text share one truncation and clamping path.
 */
#include "platform/base/property_value.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/base/number_format.h"
#include "platform/text/ascii_case.h"

namespace tavlo::base {

// Built by assignment because no constructor takes Null; a default-constructed value holds Empty,
// the variant's first alternative.
PropertyValue PropertyValue::null()
{
    PropertyValue value;
    value.m_value = Null {};
    return value;
}

std::string_view PropertyValue::type_name(Type type)
{
    switch (type) {
    case Type::empty:
        return "Empty";
    case Type::null:
        return "Null";
    case Type::boolean:
        return "Boolean";
    case Type::integer:
        return "Int64";
    case Type::floating:
        return "Double";
    case Type::text:
        return "String";
    case Type::object:
        return "Object";
    }
    return "Unknown";
}

void PropertyValue::fail(std::string_view target) const
{
    throw std::invalid_argument("Could not convert variant of type (" + std::string(type_name(type()))
        + ") into type (" + std::string(target) + ")");
}

bool PropertyValue::to_bool() const
{
    switch (type()) {
    case Type::empty:
        return false;
    case Type::boolean:
        return std::get<bool>(m_value);
    case Type::integer:
        return std::get<std::int64_t>(m_value) != 0;
    case Type::floating:
        return std::get<double>(m_value) != 0;
    // Spaces are dropped and ASCII letters lowered only for the word match, so " True " and "tRUE"
    // give true. The number test reads the text unchanged, so "0" gives false and "2" gives true.
    case Type::text: {
        const std::string& value = text();
        std::string folded;
        for (char c : value)
            if (c != ' ')
                folded.push_back(text::lower_ascii(c));
        if (folded == "true")
            return true;
        if (folded == "false")
            return false;
        if (const auto number = try_str_to_float(value))
            return *number != 0;
        break;
    }
    case Type::null:
    case Type::object:
        break;
    }
    // Null, object and text that is neither word nor number end here.
    fail("Boolean");
}

std::int64_t PropertyValue::to_integer() const
{
    if (type() == Type::integer)
        return std::get<std::int64_t>(m_value);
    if (type() == Type::boolean)
        return std::get<bool>(m_value) ? -1 : 0;
    if (type() == Type::text) {
        // Integer text is tried first so large values keep every digit; "9007199254740993" would
        // round to its even neighbour if read through a double.
        if (const auto number = try_str_to_int64(text()))
            return *number;
    }
    // Empty gives 0, floating its value and other text its parsed number; null, object and
    // unparsable text throw from to_double.
    const double value = to_double();
    if (std::isnan(value))
        fail("Int64");
    // 2^63 is exact as a double; anything at or past it clamps.
    constexpr double limit = 9223372036854775808.0;
    // Example: 1e19 clamps to the maximum, -1e19 to the minimum, and -2.7 truncates toward zero to
    // -2.
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::trunc(value));
}

double PropertyValue::to_double() const
{
    switch (type()) {
    case Type::empty:
        return 0;
    case Type::boolean:
        return std::get<bool>(m_value) ? -1 : 0;
    case Type::integer:
        // Integers beyond 2^53 in magnitude may round to the nearest double.
        return static_cast<double>(std::get<std::int64_t>(m_value));
    case Type::floating:
        return std::get<double>(m_value);
    case Type::text:
        if (const auto number = try_str_to_float(text()))
            return *number;
        break;
    case Type::null:
    case Type::object:
        break;
    }
    fail("Double");
}

std::string PropertyValue::to_text() const
{
    switch (type()) {
    case Type::empty:
        return {};
    case Type::boolean:
        return std::get<bool>(m_value) ? "True" : "False";
    case Type::integer:
        return int_to_str(std::get<std::int64_t>(m_value));
    case Type::floating:
        return float_to_str(std::get<double>(m_value));
    case Type::text:
        return text();
    case Type::null:
    case Type::object:
        break;
    }
    fail("String");
}

Persistent* PropertyValue::to_object() const
{
    if (type() == Type::object)
        return std::get<Persistent*>(m_value);
    if (type() == Type::empty || type() == Type::null)
        return nullptr;
    fail("Object");
}

} // namespace tavlo::base
