#include "platform/com/guid_string.h"

#include "platform/com/api.h"

namespace tavlo::com {

std::string guid_string(const GUID& guid)
{
    OLECHAR wide[39];
    const INT length = StringFromGUID2(guid, wide, 39);
    // The text is ASCII; a length of 0 would mean a too-small buffer.
    std::string text;
    for (INT i = 0; i + 1 < length; ++i)
        text += static_cast<char>(wide[i]);
    return text;
}

} // namespace tavlo::com
