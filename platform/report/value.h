#pragma once
// A variant-like value: what script variables, dataset fields and the
// get-value hook hand to memo expressions. Empty and null are distinct, as in
// automation variants: empty is "never set", null is "no value".

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tavlo::report {

class Value {
public:
    enum class Kind : std::uint8_t { empty, null, boolean, integer, real, currency, date, text };

    Value() = default;
    Value(bool value);
    Value(int value);
    Value(long value);
    Value(long long value);
    Value(double value);
    Value(std::string value);
    Value(std::string_view value);
    Value(const char* value);

    static Value null();
    // Currency is a 64-bit count of 1/10,000 units.
    static Value currency(std::int64_t scaled);
    // A date serial: days since 30 December 1899, the fraction the time.
    static Value date(double serial);

    Kind kind() const { return m_kind; }
    bool is_empty() const { return m_kind == Kind::empty; }
    bool is_null() const { return m_kind == Kind::null; }

    // Raw accessors; each requires the matching kind.
    bool boolean() const;
    std::int64_t integer() const; // integer and currency (scaled)
    double real() const; // real and date
    const std::string& text() const;

    // The value as a number (booleans -1/0, currency unscaled, dates as
    // serials); empty, null and texts that are not numbers give nothing.
    bool try_number(double& out) const;

    // The value as a report prints it: empty and null print as nothing,
    // booleans as "True"/"False", numbers in the shortest form with the
    // process's decimal separator, dates in the short date format (with the
    // time when it is not midnight).
    std::string to_text() const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    Kind m_kind = Kind::empty;
    std::variant<std::monostate, bool, std::int64_t, double, std::string> m_data;
};

} // namespace tavlo::report
