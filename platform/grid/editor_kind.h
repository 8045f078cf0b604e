#pragma once

#include <cstdint>

namespace tavlo::grid {

// The kind of a column's editor settings; each kind is exactly one class.
enum class EditorKind : std::uint8_t {
    Text,
    Currency,
    CheckBox,
    Mask,
    Date,
    HyperLink,
    RadioGroup,
    ComboBox,
    ImageComboBox,
};

} // namespace tavlo::grid
