#pragma once
// A variant-like value: what script variables, dataset fields and the
// get-value hook hand to memo expressions. Empty and null are distinct, as in
// automation variants: empty is "never set", null is "no value". An owner's
// value may also be a list of values or an object of its own (see
// ValueSource), which print as text.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavlo::report {

class ValueSource;

class Value {
public:
    enum class Kind : std::uint8_t {
        empty,
        null,
        boolean,
        integer,
        real,
        currency,
        date,
        text,
        array,
        object
    };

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
    // The elements are shared between copies; they never change.
    static Value array(std::vector<Value> elements);
    // Null `source` gives the empty value.
    static Value object(std::shared_ptr<const ValueSource> source);

    Kind kind() const { return m_kind; }
    bool is_empty() const { return m_kind == Kind::empty; }
    bool is_null() const { return m_kind == Kind::null; }

    // Raw accessors; each requires the matching kind.
    bool boolean() const;
    std::int64_t integer() const; // integer and currency (scaled)
    double real() const; // real and date
    const std::string& text() const;
    const std::vector<Value>& elements() const;
    const ValueSource& source() const;

    // The value as a number (booleans -1/0, currency unscaled, dates as
    // serials, an object's value); empty, null, arrays and texts that are not
    // numbers give nothing.
    bool try_number(double& out) const;

    // The value as a report prints it: empty and null print as nothing,
    // booleans as "True"/"False", numbers in the shortest form with the
    // process's decimal separator, dates in the short date format (with the
    // time when it is not midnight), an array as its elements' texts joined
    // by ", ", an object as the text of its value.
    std::string to_text() const;

    // Arrays compare by their elements, objects by identity.
    friend bool operator==(const Value& a, const Value& b);

private:
    using Elements = std::shared_ptr<const std::vector<Value>>;
    using Source = std::shared_ptr<const ValueSource>;

    Kind m_kind = Kind::empty;
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Elements, Source> m_data;
};

// An object of the owner's whose value is read each time it prints (an
// automation object's default value).
class ValueSource {
public:
    virtual ~ValueSource() = default;
    // The value now; the empty value when there is none. Never an object,
    // so reading it cannot go round in circles; never throws.
    virtual Value value() const = 0;
};

} // namespace tavlo::report
