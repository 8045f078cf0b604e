/*
 * Builds Values from each C++ type and converts them to numbers and to report text. Each factory
 * sets the kind tag next to the variant payload. The raw accessors assert the tag and read the
 * payload, and try_number and to_text switch on the tag and go through those accessors. An object
 * hands both conversions to the value its source returns at that moment.
 */
#include "platform/report/value.h"

#include <cassert>
#include <stdexcept>

#include "platform/base/date_format.h"
#include "platform/base/date_time.h"
#include "platform/base/number_format.h"

namespace tavlo::report {

Value::Value(bool value)
    : m_kind(Kind::boolean)
    , m_data(value)
{ }

// int and long are widened to long long, so every integral type lands in the same 64-bit integer
// kind.
Value::Value(int value)
    : Value(static_cast<long long>(value))
{ }

Value::Value(long value)
    : Value(static_cast<long long>(value))
{ }

Value::Value(long long value)
    : m_kind(Kind::integer)
    , m_data(static_cast<std::int64_t>(value))
{ }

Value::Value(double value)
    : m_kind(Kind::real)
    , m_data(value)
{ }

Value::Value(std::string value)
    : m_kind(Kind::text)
    , m_data(std::move(value))
{ }

Value::Value(std::string_view value)
    : Value(std::string(value))
{ }

// A null pointer becomes empty text, whose kind is text rather than empty.
Value::Value(const char* value)
    : Value(std::string(value ? value : ""))
{ }

Value Value::null()
{
    Value value;
    // The default constructor already leaves the payload as monostate, so null differs from empty
    // only in its tag.
    value.m_kind = Kind::null;
    return value;
}

Value Value::currency(std::int64_t scaled)
{
    Value value;
    // The amount is stored already scaled; for example, 12.34 units is passed in as 123400.
    value.m_kind = Kind::currency;
    value.m_data = scaled;
    return value;
}

Value Value::date(double serial)
{
    Value value;
    value.m_kind = Kind::date;
    value.m_data = serial;
    return value;
}

Value Value::array(std::vector<Value> elements)
{
    Value value;
    value.m_kind = Kind::array;
    // The vector is held behind a shared pointer to const, so copies of the Value share one vector
    // that none of them can change.
    value.m_data = std::make_shared<const std::vector<Value>>(std::move(elements));
    return value;
}

Value Value::object(std::shared_ptr<const ValueSource> source)
{
    Value value;
    // A null source returns the default, empty value rather than an object with nothing behind it.
    if (!source)
        return value;
    value.m_kind = Kind::object;
    value.m_data = std::move(source);
    return value;
}

bool Value::boolean() const
{
    assert(m_kind == Kind::boolean);
    return std::get<bool>(m_data);
}

std::int64_t Value::integer() const
{
    // Currency shares the int64 payload, so for currency this returns the scaled count, such as
    // 123400, not 12.34.
    assert(m_kind == Kind::integer || m_kind == Kind::currency);
    return std::get<std::int64_t>(m_data);
}

double Value::real() const
{
    assert(m_kind == Kind::real || m_kind == Kind::date);
    return std::get<double>(m_data);
}

const std::string& Value::text() const
{
    assert(m_kind == Kind::text);
    return std::get<std::string>(m_data);
}

const std::vector<Value>& Value::elements() const
{
    assert(m_kind == Kind::array);
    return *std::get<Elements>(m_data);
}

const ValueSource& Value::source() const
{
    assert(m_kind == Kind::object);
    return *std::get<Source>(m_data);
}

bool operator==(const Value& a, const Value& b)
{
    if (a.m_kind != b.m_kind)
        return false;
    // Kinds must match first, so integer 1 and real 1.0 are unequal. Arrays are compared element
    // by element, not by their shared pointer.
    if (a.m_kind == Value::Kind::array)
        return a.elements() == b.elements();
    // For objects this compares the shared_ptr targets, so two sources with equal values still
    // differ.
    return a.m_data == b.m_data;
}

bool Value::try_number(double& out) const
{
    // Every path that returns false leaves out unchanged, except an object's, which depends on its
    // value's kind.
    switch (m_kind) {
    case Kind::empty:
    case Kind::null:
        return false;
    case Kind::boolean:
        out = boolean() ? -1.0 : 0.0;
        return true;
    case Kind::integer:
        out = static_cast<double>(integer());
        return true;
    case Kind::currency:
        // Removes the scale; for example, 123400 gives 12.34.
        out = static_cast<double>(integer()) / 10000.0;
        return true;
    case Kind::real:
    case Kind::date:
        out = real();
        return true;
    case Kind::text:
        if (auto number = base::try_str_to_float(text())) {
            out = *number;
            return true;
        }
        return false;
    case Kind::array:
        return false;
    case Kind::object:
        // A source's value is never an object, so this recursion stops after one step.
        return source().value().try_number(out);
    }
    return false;
}

std::string Value::to_text() const
{
    switch (m_kind) {
    case Kind::empty:
    case Kind::null:
        return {};
    case Kind::boolean:
        return boolean() ? "True" : "False";
    case Kind::integer:
        return base::int_to_str(integer());
    case Kind::currency:
        return base::float_to_str(static_cast<double>(integer()) / 10000.0);
    case Kind::real:
        return base::float_to_str(real());
    case Kind::date:
        // A serial outside the calendar cannot be a date; print the number
        // rather than fail the whole report over one value.
        if (!base::is_valid_date_serial(real()))
            return base::float_to_str(real());
        return base::date_time_to_str(real());
    case Kind::text:
        return text();
    case Kind::array: {
        std::string joined;
        for (const Value& element : elements()) {
            // The separator is written before every element but the first, which is found by
            // address. For example, [1, "a", true] gives "1, a, True".
            if (&element != &elements().front())
                joined += ", ";
            joined += element.to_text();
        }
        return joined;
    }
    case Kind::object:
        return source().value().to_text();
    }
    // Reached only for a tag outside the enumerators.
    return {};
}

} // namespace tavlo::report
