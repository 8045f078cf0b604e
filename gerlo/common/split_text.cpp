/*
 * Splits UTF-8 text at one delimiter code point, into owned strings or into views, through one
 * shared template. An ASCII delimiter goes to the byte splitter. Any other delimiter is UTF-8
 * encoded and matched as a byte sequence.
 */
#include "gerlo/common/split_text.h"

#include "platform/text/split.h"
#include "platform/text/utf8.h"

namespace tavlo::gerlo {

namespace {

template <class Field> void split_into(std::vector<Field>& list, std::string_view text, char32_t delimiter)
{
    // The common case (codes 1 and 2, a comma): one byte.
    if (delimiter < 0x80) {
        // The delimiter is below 0x80 here, so narrowing it to one char keeps its value.
        text::split_record_string(text, static_cast<char>(delimiter), list);
        return;
    }
    list.clear();
    // A surrogate or out-of-range value has no UTF-8 form and so cannot be searched for. A
    // non-empty text therefore becomes one whole field, and an empty one becomes none.
    if (!text::is_scalar_value(delimiter)) {
        if (!text.empty())
            list.emplace_back(text);
        return;
    }
    text::for_each_record_piece(
        text, text::utf8_encode(delimiter), [&](std::string_view field) { list.emplace_back(field); });
}

} // namespace

void SplitText(std::vector<std::string>* list, std::string_view text, char32_t delimiter)
{
    if (list != nullptr)
        split_into(*list, text, delimiter);
}

void split_text_views(std::vector<std::string_view>& fields, std::string_view text, char32_t delimiter)
{
    split_into(fields, text, delimiter);
}

} // namespace tavlo::gerlo
