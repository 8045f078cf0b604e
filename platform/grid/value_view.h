#pragma once

#include <cstdint>
#include <string_view>

#include "platform/grid/value_kind.h"

namespace tavlo::grid {

// A value that does not own its text: what storage hands out and takes in
// without allocating. A text view stays valid only until the storage it came
// from changes.
struct ValueView {
    ValueKind kind = ValueKind::Null;
    // Boolean (0 or 1), Integer and Currency (scaled by 10,000).
    std::int64_t integer = 0;
    // Float and Date (serial).
    double real = 0.0;
    std::string_view text;

    static ValueView null() { return {}; }
    static ValueView boolean(bool b) { return { ValueKind::Boolean, b ? 1 : 0, 0.0, {} }; }
    static ValueView whole(std::int64_t i) { return { ValueKind::Integer, i, 0.0, {} }; }
    static ValueView floating(double d) { return { ValueKind::Float, 0, d, {} }; }
    static ValueView currency(std::int64_t scaled) { return { ValueKind::Currency, scaled, 0.0, {} }; }
    static ValueView date(double serial) { return { ValueKind::Date, 0, serial, {} }; }
    static ValueView string(std::string_view t) { return { ValueKind::Text, 0, 0.0, t }; }

    bool is_null() const { return kind == ValueKind::Null; }
};

} // namespace tavlo::grid
