/*
 * Describes one published property and moves values between it and an object through a stored
 * getter and an optional setter. value and set_value give raw access. read turns a set's bits into
 * the text of its names. assign converts loose input such as names, colour names, booleans or
 * numbers into the kind's form, clamped to the property's bounds, before calling the setter. It
 * returns false only when an object property gets a non-object value or the kind matches no case.
 */
#include "platform/base/property_info.h"

#include <algorithm>

#include "platform/base/colour.h"
#include "platform/base/set_text.h"
#include "platform/text/ascii_case.h"

namespace tavlo::base {

PropertyInfo::PropertyInfo(std::string name, PropertyKind kind, Getter getter, Setter setter)
    : m_name(std::move(name))
    , m_kind(kind)
    , m_getter(std::move(getter))
    , m_setter(std::move(setter))
{
    // Every property must be readable, so value never calls an empty getter.
    if (!m_getter)
        throw std::logic_error("property " + m_name + " has no getter");
}

PropertyValue PropertyInfo::value(const Persistent& object) const
{
    return m_getter(object);
}

void PropertyInfo::set_value(Persistent& object, const PropertyValue& value) const
{
    if (!m_setter)
        throw std::logic_error("Property " + m_name + " is read-only");
    m_setter(object, value);
}

PropertyValue PropertyInfo::read(const Persistent& object) const
{
    PropertyValue canonical = value(object);
    if (m_kind == PropertyKind::set)
        return set_to_text(static_cast<std::uint64_t>(canonical.to_integer()), m_names, false);
    return canonical;
}

bool PropertyInfo::assign(Persistent& object, const PropertyValue& value) const
{
    // This is checked before any conversion, so a read-only property throws even for input that
    // would otherwise be ignored.
    if (!m_setter)
        throw std::logic_error("Property " + m_name + " is read-only");
    auto clamped = [&](const PropertyValue& number) {
        return PropertyValue(std::clamp(number.to_integer(), m_min, m_max));
    };
    switch (m_kind) {
    case PropertyKind::integer:
    case PropertyKind::integer64:
        // A recognised colour name is stored as its number; any other text falls through to the
        // clamped numeric conversion.
        if (value.is_text()) {
            if (const auto colour = colour_from_name(value.text())) {
                set_value(object, static_cast<std::int64_t>(*colour));
                return true;
            }
        }
        set_value(object, clamped(value));
        return true;
    case PropertyKind::colour:
        if (value.is_text()) {
            if (const auto colour = colour_from_name(value.text())) {
                set_value(object, static_cast<std::int64_t>(*colour));
                return true;
            }
        }
        set_value(object,
            static_cast<std::int64_t>(static_cast<Colour>(std::clamp<std::int64_t>(value.to_integer(),
                std::numeric_limits<Colour>::min(), std::numeric_limits<std::uint32_t>::max()))));
        return true;
    case PropertyKind::enumeration:
    case PropertyKind::boolean: {
        std::int64_t ordinal = 0;
        if (value.is_text()) {
            // Names match ignoring case, and the ordinal is the name's position, so with names
            // "left" and "right" the text "RIGHT" gives 1.
            const auto found = std::find_if(m_names.begin(), m_names.end(),
                [&](const std::string& name) { return text::same_text_ignoring_case(name, value.text()); });
            // An unknown name leaves the property unchanged yet still reports success.
            if (found == m_names.end())
                return true;
            ordinal = found - m_names.begin();
        } else if (value.type() == PropertyValue::Type::boolean) {
            ordinal = value.to_bool() ? 1 : 0;
        } else {
            ordinal = std::clamp(value.to_integer(), m_min, m_max);
        }
        ordinal = std::clamp(ordinal, m_min, m_max);
        // A boolean stores whether the clamped ordinal is non-zero.
        if (m_kind == PropertyKind::boolean)
            set_value(object, ordinal != 0);
        else
            set_value(object, ordinal);
        return true;
    }
    case PropertyKind::floating:
        set_value(object, value.to_double());
        return true;
    case PropertyKind::text:
        set_value(object, value.to_text());
        return true;
    case PropertyKind::set:
        // Only text is accepted for a set; any other value is ignored.
        if (value.is_text())
            set_value(object, static_cast<std::int64_t>(text_to_set(value.text(), m_names)));
        return true;
    case PropertyKind::object:
        if (value.type() != PropertyValue::Type::object)
            return false;
        set_value(object, value);
        return true;
    case PropertyKind::variant:
        set_value(object, value);
        return true;
    }
    return false;
}

} // namespace tavlo::base
