#pragma once
// A published property: name, kind, range or element names, and the getter
// and setter that reach the object. Getters and setters are either member
// functions of the publishing class or functions on Persistent.
//
// Canonical values by kind: integer, integer64, colour and enumeration an
// integer (enumerations by ordinal); boolean a Boolean; floating a double;
// text a text; set an integer of element bits; object a Persistent pointer;
// variant any value.

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/persistent.h"
#include "platform/base/property_value.h"

namespace tavlo::base {

enum class PropertyKind {
    integer,
    integer64,
    enumeration,
    boolean,
    floating,
    text,
    set,
    object,
    variant,
    colour
};

class PropertyInfo {
public:
    using Getter = std::function<PropertyValue(const Persistent&)>;
    using Setter = std::function<void(Persistent&, const PropertyValue&)>;

    template <typename G, typename S = std::nullptr_t>
    static PropertyInfo integer(std::string name, G getter, S setter = nullptr,
        std::int64_t min = std::numeric_limits<std::int32_t>::min(),
        std::int64_t max = std::numeric_limits<std::int32_t>::max())
    {
        PropertyInfo info(std::move(name), PropertyKind::integer, make_getter(getter), make_setter(setter));
        info.m_min = min;
        info.m_max = max;
        return info;
    }
    template <typename G, typename S = std::nullptr_t>
    static PropertyInfo integer64(std::string name, G getter, S setter = nullptr)
    {
        PropertyInfo info(std::move(name), PropertyKind::integer64, make_getter(getter), make_setter(setter));
        info.m_min = std::numeric_limits<std::int64_t>::min();
        info.m_max = std::numeric_limits<std::int64_t>::max();
        return info;
    }
    template <typename G, typename S = std::nullptr_t>
    static PropertyInfo colour(std::string name, G getter, S setter = nullptr)
    {
        return PropertyInfo(std::move(name), PropertyKind::colour, make_getter(getter), make_setter(setter));
    }
    template <typename G, typename S = std::nullptr_t>
    static PropertyInfo enumeration(
        std::string name, std::vector<std::string> names, G getter, S setter = nullptr)
    {
        if (names.empty())
            throw std::logic_error("enumeration property " + name + " has no member names");
        PropertyInfo info(
            std::move(name), PropertyKind::enumeration, make_getter(getter), make_setter(setter));
        info.m_min = 0;
        info.m_max = static_cast<std::int64_t>(names.size()) - 1;
        info.m_names = std::move(names);
        return info;
    }
    template <typename G, typename S = std::nullptr_t>
    static PropertyInfo boolean(std::string name, G getter, S setter = nullptr)
    {
        PropertyInfo info(std::move(name), PropertyKind::boolean, make_getter(getter), make_setter(setter));
        info.m_min = 0;
        info.m_max = 1;
        info.m_names = { "False", "True" };
        return info;
    }
    template <typename G, typename S = std::nullptr_t>
    static PropertyInfo floating(std::string name, G getter, S setter = nullptr)
    {
        return PropertyInfo(
            std::move(name), PropertyKind::floating, make_getter(getter), make_setter(setter));
    }
    template <typename G, typename S = std::nullptr_t>
    static PropertyInfo text(std::string name, G getter, S setter = nullptr)
    {
        return PropertyInfo(std::move(name), PropertyKind::text, make_getter(getter), make_setter(setter));
    }
    template <typename G, typename S = std::nullptr_t>
    static PropertyInfo set(
        std::string name, std::vector<std::string> element_names, G getter, S setter = nullptr)
    {
        PropertyInfo info(std::move(name), PropertyKind::set, make_getter(getter), make_setter(setter));
        info.m_names = std::move(element_names);
        return info;
    }
    // `class_name` names the class the referenced objects belong to (for
    // callers that describe the property); it is not enforced here.
    template <typename G, typename S = std::nullptr_t>
    static PropertyInfo object(std::string name, std::string class_name, G getter, S setter = nullptr)
    {
        PropertyInfo info(std::move(name), PropertyKind::object, make_getter(getter), make_setter(setter));
        info.m_object_class = std::move(class_name);
        return info;
    }
    template <typename G, typename S = std::nullptr_t>
    static PropertyInfo variant(std::string name, G getter, S setter = nullptr)
    {
        return PropertyInfo(std::move(name), PropertyKind::variant, make_getter(getter), make_setter(setter));
    }

    const std::string& name() const { return m_name; }
    PropertyKind kind() const { return m_kind; }
    // The range of integer and enumeration kinds (enumerations 0 to count - 1).
    std::int64_t min() const { return m_min; }
    std::int64_t max() const { return m_max; }
    // Enumeration names by ordinal, or set element names by bit.
    const std::vector<std::string>& element_names() const { return m_names; }
    const std::string& object_class() const { return m_object_class; }
    bool read_only() const { return !m_setter; }

    // The canonical value.
    PropertyValue value(const Persistent& object) const;
    // Sets a canonical value as it is (no conversion, no clamping); throws
    // std::logic_error for a read-only property.
    void set_value(Persistent& object, const PropertyValue& value) const;

    // The value as a late-bound caller reads it: a set as its element names
    // joined by ',' without brackets; any other kind canonical.
    PropertyValue read(const Persistent& object) const;

    // Stores a value as a late-bound caller writes it:
    // - integer kinds: a text naming a colour constant ("clRed") sets that
    //   colour; any other value is read as a number, truncated and clamped
    //   to the range;
    // - enumeration and boolean: a text sets the member of that name (an
    //   unknown name is ignored), a Boolean sets 1 or 0, other values are
    //   clamped as integers;
    // - floating and text: converted; set: a text read as "[...]" (other
    //   values ignored); variant: as it is;
    // - object: the value must be an object, otherwise nothing is stored and
    //   the result is false, which callers signal to the user.
    // Conversion errors throw std::invalid_argument; a read-only property
    // throws std::logic_error.
    bool assign(Persistent& object, const PropertyValue& value) const;

    // Member-function adapters, public for callers that build their own.
    template <typename C, typename R> static Getter make_getter(R (C::*getter)() const)
    {
        return [getter](
                   const Persistent& object) { return to_property_value((cast<const C>(object).*getter)()); };
    }
    template <typename C, typename R> static Getter make_getter(R (C::*getter)() const noexcept)
    {
        return [getter](
                   const Persistent& object) { return to_property_value((cast<const C>(object).*getter)()); };
    }
    static Getter make_getter(Getter getter) { return getter; }
    template <typename C, typename A> static Setter make_setter(void (C::*setter)(A))
    {
        return [setter](Persistent& object, const PropertyValue& value) {
            if constexpr (std::is_same_v<std::remove_cvref_t<A>, std::string_view>) {
                // The view must not outlive the converted text.
                const std::string text = value.to_text();
                (cast<C>(object).*setter)(text);
            } else {
                (cast<C>(object).*setter)(from_property_value<std::remove_cvref_t<A>>(value));
            }
        };
    }
    static Setter make_setter(Setter setter) { return setter; }
    static Setter make_setter(std::nullptr_t) { return {}; }

private:
    PropertyInfo(std::string name, PropertyKind kind, Getter getter, Setter setter);

    template <typename C>
    static C& cast(std::conditional_t<std::is_const_v<C>, const Persistent&, Persistent&> object)
    {
        auto* typed = dynamic_cast<C*>(&object);
        if (typed == nullptr)
            throw std::logic_error("a property was used on an object of class "
                + std::string(object.class_name()) + ", which does not publish it");
        return *typed;
    }

    template <typename T> static PropertyValue to_property_value(const T& value)
    {
        if constexpr (std::is_same_v<T, PropertyValue>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return PropertyValue(value);
        else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
            return PropertyValue(static_cast<std::int64_t>(value));
        else if constexpr (std::is_floating_point_v<T>)
            return PropertyValue(static_cast<double>(value));
        else if constexpr (std::is_pointer_v<T>)
            return PropertyValue(
                static_cast<Persistent*>(const_cast<std::remove_const_t<std::remove_pointer_t<T>>*>(value)));
        else
            return PropertyValue(std::string(std::string_view(value)));
    }

    template <typename T> static T from_property_value(const PropertyValue& value)
    {
        if constexpr (std::is_same_v<T, PropertyValue>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return value.to_bool();
        else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
            return static_cast<T>(value.to_integer());
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(value.to_double());
        else if constexpr (std::is_pointer_v<T>) {
            Persistent* object = value.to_object();
            if (object == nullptr)
                return nullptr;
            auto* typed = dynamic_cast<T>(object);
            if (typed == nullptr)
                throw std::invalid_argument("Invalid property value: an object of class "
                    + std::string(object->class_name()) + " does not fit");
            return typed;
        } else
            return T(value.to_text());
    }

    std::string m_name;
    PropertyKind m_kind;
    std::int64_t m_min = std::numeric_limits<std::int32_t>::min();
    std::int64_t m_max = std::numeric_limits<std::int32_t>::max();
    std::vector<std::string> m_names;
    std::string m_object_class;
    Getter m_getter;
    Setter m_setter;
};

} // namespace tavlo::base
