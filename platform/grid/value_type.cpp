/*
 * Converts between value types and their names through one table of pairs that both lookups scan
 * front to back, so the table alone ties each type to its spelling.
 */
#include "platform/grid/value_type.h"

#include <array>
#include <utility>

#include "platform/text/ascii_case.h"

namespace tavlo::grid {

namespace {

constexpr std::array<std::pair<ValueType, std::string_view>, 14> k_names { {
    { ValueType::String, "String" },
    { ValueType::Boolean, "Boolean" },
    { ValueType::Currency, "Currency" },
    { ValueType::DateTime, "DateTime" },
    { ValueType::Float, "Float" },
    { ValueType::Integer, "Integer" },
    { ValueType::Smallint, "Smallint" },
    { ValueType::Word, "Word" },
    { ValueType::LargeInt, "LargeInt" },
    { ValueType::WideString, "WideString" },
    { ValueType::FMTBcd, "FMTBcd" },
    { ValueType::SQLTimeStamp, "SQLTimeStamp" },
    { ValueType::Object, "Object" },
    { ValueType::Variant, "Variant" },
} };

} // namespace

std::string_view value_type_name(ValueType type)
{
    for (const auto& [t, name] : k_names) {
        if (t == type)
            return name;
    }
    // A type missing from the table gives an empty name.
    return {};
}

std::optional<ValueType> value_type_from_name(std::string_view name)
{
    for (const auto& [t, type_name] : k_names) {
        // Case is ignored, so "string" and "STRING" both give String; the first matching entry
        // wins.
        if (text::same_text_ignoring_case(type_name, name))
            return t;
    }
    return std::nullopt;
}

} // namespace tavlo::grid
