/*
 * Folds only the ASCII letters A to Z to lower case, leaving every other byte, and so every
 * multibyte UTF-8 sequence, as it is; equality and hashing share this fold.
 */
#include "platform/report/name_folding.h"

namespace tavlo::report {

namespace {

char fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string fold_name(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded)
        c = fold(c);
    return folded;
}

bool names_equal(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

std::size_t NameHash::operator()(std::string_view name) const
{
    // Hashes the folded bytes, so names equal under names_equal hash alike.
    std::size_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(fold(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace tavlo::report
