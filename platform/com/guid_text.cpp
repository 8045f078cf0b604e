// GUIDs as registry text: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".

#include "platform/com/api.h"

namespace {

constexpr int guid_text_length = 38;

int hex_value(OLECHAR c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Reads digits hex digits at text; false on any other character.
bool read_hex(const OLECHAR*& text, int digits, std::uint64_t* value)
{
    std::uint64_t result = 0;
    for (int i = 0; i < digits; ++i) {
        // A terminating 0 is not a hex digit, so text that ends early fails here without reading
        // past the terminator.
        const int digit = hex_value(text[i]);
        if (digit < 0)
            return false;
        result = result << 4 | static_cast<std::uint64_t>(digit);
    }
    // text advances only on success; on failure it is left at the start of the digit run.
    text += digits;
    *value = result;
    return true;
}

bool expect(const OLECHAR*& text, OLECHAR c)
{
    if (*text != c)
        return false;
    ++text;
    return true;
}

bool parse_guid(const OLECHAR* text, GUID* guid)
{
    std::uint64_t part = 0;
    GUID result {};
    if (!expect(text, u'{') || !read_hex(text, 8, &part))
        return false;
    result.Data1 = static_cast<std::uint32_t>(part);
    if (!expect(text, u'-') || !read_hex(text, 4, &part))
        return false;
    result.Data2 = static_cast<std::uint16_t>(part);
    if (!expect(text, u'-') || !read_hex(text, 4, &part))
        return false;
    result.Data3 = static_cast<std::uint16_t>(part);
    if (!expect(text, u'-'))
        return false;
    // Data4 is eight byte pairs, with a dash after the second: "-XXXX-XXXXXXXXXXXX".
    for (int i = 0; i < 8; ++i) {
        if (i == 2 && !expect(text, u'-'))
            return false;
        if (!read_hex(text, 2, &part))
            return false;
        result.Data4[i] = static_cast<std::uint8_t>(part);
    }
    // *text != 0 rejects any characters after the closing brace.
    if (!expect(text, u'}') || *text != 0)
        return false;
    *guid = result;
    return true;
}

HRESULT guid_from_string(LPCOLESTR text, GUID* guid)
{
    if (!guid)
        return E_INVALIDARG;
    *guid = GUID {};
    return text && parse_guid(text, guid) ? S_OK : CO_E_CLASSSTRING;
}

} // namespace

STDAPI_(INT) StringFromGUID2(REFGUID guid, LPOLESTR buffer, INT size)
{
    // Needs 39 characters: 38 of text plus the terminator. A smaller buffer gives 0 and nothing is
    // written.
    if (!buffer || size < guid_text_length + 1)
        return 0;
    static constexpr char digits[] = "0123456789ABCDEF";
    OLECHAR* out = buffer;
    // put_hex writes count digits from the most significant nibble down, so Data2 0xAB gives
    // "00AB".
    auto put_hex = [&out](std::uint64_t value, int count) {
        for (int i = count - 1; i >= 0; --i)
            *out++ = static_cast<OLECHAR>(digits[(value >> (4 * i)) & 0xF]);
    };
    *out++ = u'{';
    put_hex(guid.Data1, 8);
    *out++ = u'-';
    put_hex(guid.Data2, 4);
    *out++ = u'-';
    put_hex(guid.Data3, 4);
    *out++ = u'-';
    for (int i = 0; i < 8; ++i) {
        if (i == 2)
            *out++ = u'-';
        put_hex(guid.Data4[i], 2);
    }
    *out++ = u'}';
    *out = 0;
    // The returned length counts the terminator, so 39 on success.
    return guid_text_length + 1;
}

STDAPI CLSIDFromString(LPCOLESTR text, CLSID* clsid)
{
    return guid_from_string(text, clsid);
}

STDAPI IIDFromString(LPCOLESTR text, IID* iid)
{
    return guid_from_string(text, iid);
}
