#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/grid/value_kind.h"
#include "platform/grid/value_view.h"

namespace tavlo::grid {

// A small tagged value for reading and writing cells: null, Boolean, 64-bit
// integer, float, currency (scaled by 10,000), date (serial) or UTF-8 text.
// Null and the empty text are different values.
class Value {
public:
    Value() = default;
    explicit Value(ValueView view);

    static Value from_bool(bool b);
    static Value from_integer(std::int64_t i);
    static Value from_float(double d);
    // scaled: the amount times 10,000 (12.5 is 125000).
    static Value from_currency(std::int64_t scaled);
    static Value from_date(double serial);
    static Value from_text(std::string text);

    ValueKind kind() const { return m_kind; }
    bool is_null() const { return m_kind == ValueKind::Null; }

    // Each accessor expects the matching kind.
    bool as_bool() const;
    std::int64_t as_integer() const;
    double as_float() const;
    std::int64_t currency_scaled() const;
    double date_serial() const;
    const std::string& as_text() const;

    // The view refers to this value's text and lives no longer than it.
    ValueView view() const;

    // The text form: "True"/"False", numbers in their shortest form, dates in
    // the short date format, the empty text for null.
    std::string to_text() const;

    // Same kind and same content (no conversion between kinds).
    bool operator==(const Value& other) const;

private:
    ValueKind m_kind = ValueKind::Null;
    std::int64_t m_integer = 0;
    double m_real = 0.0;
    std::string m_text;
};

} // namespace tavlo::grid
