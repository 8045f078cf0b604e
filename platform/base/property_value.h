#pragma once
// A value on its way to or from a published property: empty, null, Boolean,
// 64-bit integer, double, text (UTF-8) or an object. Conversions follow the
// classic variant rules: empty reads as 0, false or "", a Boolean true as
// the integer -1, a number from text by the process's decimal separator; a
// conversion that cannot be made throws std::invalid_argument
// ("Could not convert variant of type (String) into type (Double)").

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tavlo::base {

class Persistent;

class PropertyValue {
public:
    enum class Type { empty, null, boolean, integer, floating, text, object };

    PropertyValue() = default;
    PropertyValue(bool value)
        : m_value(value)
    { }
    PropertyValue(int value)
        : m_value(static_cast<std::int64_t>(value))
    { }
    PropertyValue(std::int64_t value)
        : m_value(value)
    { }
    PropertyValue(double value)
        : m_value(value)
    { }
    PropertyValue(std::string value)
        : m_value(std::move(value))
    { }
    PropertyValue(std::string_view value)
        : m_value(std::string(value))
    { }
    PropertyValue(const char* value)
        : m_value(std::string(value))
    { }
    PropertyValue(Persistent* value)
        : m_value(value)
    { }
    static PropertyValue null();

    Type type() const { return static_cast<Type>(m_value.index()); }
    bool is_empty() const { return type() == Type::empty; }
    bool is_null() const { return type() == Type::null; }
    bool is_text() const { return type() == Type::text; }

    // The stored text, without conversion; only for Type::text.
    const std::string& text() const { return std::get<std::string>(m_value); }

    bool to_bool() const;
    std::int64_t to_integer() const; // doubles are truncated and clamped to the 64-bit range
    double to_double() const;
    std::string to_text() const; // Booleans read "True" / "False"
    Persistent* to_object() const; // empty and null give nullptr

    friend bool operator==(const PropertyValue& a, const PropertyValue& b) { return a.m_value == b.m_value; }

    static std::string_view type_name(Type type);

private:
    struct Null {
        friend bool operator==(Null, Null) { return true; }
    };
    struct Empty {
        friend bool operator==(Empty, Empty) { return true; }
    };
    [[noreturn]] void fail(std::string_view target) const;

    std::variant<Empty, Null, bool, std::int64_t, double, std::string, Persistent*> m_value;
};

} // namespace tavlo::base
