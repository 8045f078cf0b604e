#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavlo::grid {

// The value type of an item: decides how its values are stored, converted,
// compared and totalled.
enum class ValueType : std::uint8_t {
    String,
    Boolean,
    Currency,
    DateTime,
    Float,
    Integer,
    Smallint,
    Word,
    LargeInt,
    WideString,
    FMTBcd,
    SQLTimeStamp,
    Object,
    Variant,
};

// The name as the system spells it ("String", "FMTBcd", "SQLTimeStamp", ...).
std::string_view value_type_name(ValueType type);

// The value type of a name, matched ignoring ASCII case; nothing for an
// unknown name.
std::optional<ValueType> value_type_from_name(std::string_view name);

} // namespace tavlo::grid
