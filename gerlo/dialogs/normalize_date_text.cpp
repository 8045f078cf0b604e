/*
 * Maps '/', '\' and '-' to the separator and splits a bare eight-character text; with '.', the
 * text "12345678" becomes "1234.56.78".
 */
#include "gerlo/dialogs/normalize_date_text.h"

namespace tavlo::gerlo {

std::string NormalizeDateText(std::string_view text, char separator)
{
    std::string result(text);
    for (char& c : result)
        if (c == '/' || c == '\\' || c == '-')
            c = separator;
    if (result.size() == 8 && result.find(separator) == std::string::npos)
        result = result.substr(0, 4) + separator + result.substr(4, 2) + separator + result.substr(6);
    return result;
}

} // namespace tavlo::gerlo
