#pragma once

#include <string>
#include <string_view>

#include "platform/grid/value_kind.h"
#include "platform/grid/value_type.h"
#include "platform/grid/value_view.h"

namespace tavlo::grid {

// Converts values into the stored form of a value type. Every failure throws
// GridError naming the value and the type ("Cannot convert 'abc' to Currency",
// "'70000' is out of range for Smallint"); nothing is stored by a failed call.
//
// Stored kinds: Boolean; Integer for Integer, Smallint, Word and LargeInt
// (each range-checked); Currency; Float for Float and FMTBcd; Date for
// DateTime and SQLTimeStamp; Text for String and WideString; Variant and
// Object keep the kind they were given. Empty text is null for every type but
// the text types and Variant/Object. Numbers going into whole-number types
// round half to even; Booleans are -1 and 0 as numbers; non-finite floats and
// dates outside 0001-01-01 .. 9999-12-31 are refused.
class ValueConverter {
public:
    // Text results may point into `scratch` or into `value`'s own text.
    static ValueView convert(const ValueView& value, ValueType type, std::string& scratch);

    // A loaded field's text; the result may point into `text`, never elsewhere.
    static ValueView from_text(std::string_view text, ValueType type);

    // The kind a type stores (Variant and Object answer Null: any kind).
    static ValueKind stored_kind(ValueType type);
};

} // namespace tavlo::grid
