#pragma once
// What every fuzz target shares: the reader of the fuzzer's bytes and the
// check that stops the fuzzer on a broken property.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace tavlo::fuzz {

// Aborts, so the fuzzer keeps the input, when a property does not hold.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Takes fixed-size values and texts off the front of the fuzzer's input.
class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size)
        : m_rest(reinterpret_cast<const char*>(data), size)
    { }

    template <typename T> T take()
    {
        T value {};
        const std::size_t n = m_rest.size() < sizeof(T) ? m_rest.size() : sizeof(T);
        std::memcpy(&value, m_rest.data(), n);
        m_rest.remove_prefix(n);
        return value;
    }

    // The text up to the next `separator` (or the rest); the separator is dropped.
    std::string_view take_until(char separator)
    {
        const std::size_t at = m_rest.find(separator);
        const std::string_view piece = m_rest.substr(0, at);
        m_rest.remove_prefix(at == std::string_view::npos ? m_rest.size() : at + 1);
        return piece;
    }

    std::string_view rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

} // namespace tavlo::fuzz
