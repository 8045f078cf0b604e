/*
 * Scans script source once, character by character, skipping comments and quoted strings. Every
 * identifier that follows a dot and is itself followed by an opening parenthesis goes into a set
 * in lower case. called then answers with a case-insensitive lookup in that set.
 */
#include "hosts/script/call_sites.h"

#include <cctype>

#include "platform/text/ascii_case.h"

namespace tavlo::script {

namespace {

bool identifier_char(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up count as identifier characters, so a name spelled in non-ASCII UTF-8 is
    // kept whole.
    return std::isalnum(byte) || c == '_' || c == '$' || byte >= 0x80;
}

} // namespace

CallSites::CallSites(std::string_view source)
{
    const std::size_t size = source.size();
    std::size_t i = 0;
    const auto skip_space = [&](std::size_t at) {
        while (at < size && std::isspace(static_cast<unsigned char>(source[at])))
            ++at;
        return at;
    };
    while (i < size) {
        const char c = source[i];
        if (c == '/' && i + 1 < size && source[i + 1] == '/') {
            while (i < size && source[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < size && source[i + 1] == '*') {
            const std::size_t end = source.find("*/", i + 2);
            // An unterminated block comment swallows the rest of the source.
            i = end == std::string_view::npos ? size : end + 2;
        } else if (c == '"' || c == '\'') {
            ++i;
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal; a newline also ends it.
            while (i < size && source[i] != c && source[i] != '\n')
                i += source[i] == '\\' ? 2 : 1;
            ++i;
        } else if (c == '.') {
            const std::size_t start = skip_space(i + 1);
            std::size_t end = start;
            while (end < size && identifier_char(source[end]))
                ++end;
            // Whitespace may sit on both sides of the name, so "obj . Item (1)" records "item"; a
            // name starting with a digit is skipped, which keeps the fraction part of a number
            // out.
            if (end > start && !std::isdigit(static_cast<unsigned char>(source[start]))) {
                const std::size_t next = skip_space(end);
                if (next < size && source[next] == '(')
                    m_names.insert(text::lower_ascii(source.substr(start, end - start)));
            }
            // Resuming at the end of the name lets a chain be read link by link: in "a.b.c(" the
            // dot before c is still seen, and only "c" is recorded.
            i = end > start ? end : i + 1;
        } else {
            ++i;
        }
    }
}

bool CallSites::called(std::string_view name) const
{
    return m_names.count(text::lower_ascii(name)) != 0;
}

} // namespace tavlo::script
