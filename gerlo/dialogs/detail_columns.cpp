/*
 * Splits the available width between a caption column and a value column, letting the narrower one
 * keep its width when that fits in half.
 */
#include "gerlo/dialogs/detail_columns.h"

#include <algorithm>

namespace tavlo::gerlo {

DetailColumns fit_detail_columns(int header_width, int content_width, int available, int least)
{
    if (header_width + content_width <= available)
        return { header_width, content_width };
    const int half = available / 2;
    // Example: widths 400 and 100 in 300 pixels give half 150; the header exceeds it and the
    // content fits, so the result is 200 and 100.
    DetailColumns columns { half, available - half };
    if (header_width <= half)
        columns = { header_width, available - header_width };
    else if (content_width <= half)
        columns = { available - content_width, content_width };
    return { std::max(columns.header, least), std::max(columns.content, least) };
}

} // namespace tavlo::gerlo
