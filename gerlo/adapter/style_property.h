#pragma once
// The generic style properties hosts set and read by number (TxStyleProperty)
// on a view or column style. An unknown property sets nothing and reads as
// empty. Values convert as the automation runtime converts them: to an
// integer, or to text for the font name; a value that does not convert
// fails with the runtime's error and changes nothing.

#include "platform/com/variant.h"

namespace tavlo::grid {
class Style;
}

namespace tavlo::gerlo {

enum TxStyleProperty : int {
    spColor = 0,
    spFontColor = 1,
    spFontHeight = 2,
    spFontName = 3,
    spFontSize = 4,
    spFontStyle = 5,
    spTag = 6,
    spTextColor = 7,
};

bool is_style_property(int property);
void set_style_property(grid::Style& style, int property, const com::Variant& value);
com::Variant style_property(const grid::Style& style, int property);

} // namespace tavlo::gerlo
