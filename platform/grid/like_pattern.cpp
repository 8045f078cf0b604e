/*
 * Matches text against a pattern cut at every '%' into lower-cased parts, comparing through a byte
 * table that lower-cases ASCII letters only. The constructor folds and cuts the pattern once.
 * matches pins the first part to the start of the text and the last part to its end, then looks
 * for each middle part left to right in the gap between them. Taking the earliest place for each
 * middle part leaves the most room for the parts after it, so no backtracking is needed.
 */
#include "platform/grid/like_pattern.h"

#include <array>
#include <cstring>

#include "platform/text/ascii_case.h"

namespace tavlo::grid {

namespace {

// Maps each of the 256 byte values to text::lower_ascii of it at compile time, so fold is a single
// lookup.
constexpr std::array<unsigned char, 256> make_fold_table()
{
    std::array<unsigned char, 256> table {};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)]
            = static_cast<unsigned char>(text::lower_ascii(static_cast<char>(c)));
    return table;
}

constexpr auto k_fold = make_fold_table();

unsigned char fold(char c)
{
    return k_fold[static_cast<unsigned char>(c)];
}

// `part` is already folded.
bool equal_folded(const char* text, std::string_view part)
{
    // Reads part.size() bytes of text with no bounds check, so callers must first make sure that
    // many bytes exist.
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (fold(text[i]) != static_cast<unsigned char>(part[i]))
            return false;
    }
    return true;
}

// The first position in [from, to) where `part` starts; npos when none.
std::size_t find_folded(std::string_view text, std::size_t from, std::size_t to, std::string_view part)
{
    // An empty middle part, as from "a%%b", matches at once where the search starts.
    if (part.empty())
        return from;
    if (to < from || to - from < part.size())
        return std::string_view::npos;
    std::size_t last = to - part.size();
    unsigned char first = static_cast<unsigned char>(part[0]);
    // The part is already folded, so its first byte is lower case, but the text may hold either
    // case of a letter, so both must be searched.
    bool letter = first >= 'a' && first <= 'z';
    std::string_view rest = part.substr(1);
    const char* data = text.data();
    std::size_t i = from;
    while (i <= last) {
        // memchr skips fast to the candidates; a letter has two of them.
        const void* hit = nullptr;
        if (!letter) {
            hit = std::memchr(data + i, first, last - i + 1);
        } else {
            const void* lower = std::memchr(data + i, first, last - i + 1);
            // The upper-case search stops at the first lower-case hit, so the earlier of the two
            // is taken; for 'a' in "xAya" from 0 the lower hit is 3 and the upper search over
            // [0,3) finds 1.
            std::size_t limit
                = lower ? static_cast<std::size_t>(static_cast<const char*>(lower) - data) : last + 1;
            const void* upper = limit > i ? std::memchr(data + i, first - 'a' + 'A', limit - i) : nullptr;
            hit = upper ? upper : lower;
        }
        if (!hit)
            return std::string_view::npos;
        i = static_cast<std::size_t>(static_cast<const char*>(hit) - data);
        // The first byte already matched through memchr, so only the rest of the part is compared.
        if (equal_folded(data + i + 1, rest))
            return i;
        // Moves on by one, so candidates that overlap a failed one are still tried.
        ++i;
    }
    return std::string_view::npos;
}

} // namespace

// "a%%b" gives the parts "a", "" and "b"; a pattern with no '%' gives one part, and "%" alone
// gives two empty parts, which match any text.
LikePattern::LikePattern(std::string_view pattern)
{
    std::string part;
    for (char c : pattern) {
        if (c == '%') {
            m_parts.push_back(std::move(part));
            part.clear();
        } else {
            part.push_back(static_cast<char>(fold(c)));
        }
    }
    m_parts.push_back(std::move(part));
}

bool LikePattern::matches(std::string_view text) const
{
    const std::string& head = m_parts.front();
    // With no '%' the whole text must equal the one part.
    if (m_parts.size() == 1)
        return text.size() == head.size() && equal_folded(text.data(), head);
    const std::string& tail = m_parts.back();
    // Head and tail must not overlap: "ab%ba" against "aba" needs 4 bytes but has 3, so it fails.
    if (text.size() < head.size() + tail.size())
        return false;
    if (!equal_folded(text.data(), head))
        return false;
    std::size_t end = text.size() - tail.size();
    if (!equal_folded(text.data() + end, tail))
        return false;
    std::size_t pos = head.size();
    for (std::size_t p = 1; p + 1 < m_parts.size(); ++p) {
        std::size_t at = find_folded(text, pos, end, m_parts[p]);
        if (at == std::string_view::npos)
            return false;
        pos = at + m_parts[p].size();
    }
    return true;
}

} // namespace tavlo::grid
