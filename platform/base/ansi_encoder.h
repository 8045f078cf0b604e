#pragma once
// UTF-8 to the ANSI code page for writers that convert millions of short
// texts (exported files): the same bytes as utf8_to_ansi, through a table of
// the Basic Multilingual Plane that is built once per code page and process
// (about 200 KB, a few tens of milliseconds) and shared by every encoder.
// Characters beyond that plane, and code pages whose characters take more
// than two bytes, go through utf8_to_ansi.
//
// An encoder serves the process's code page as it was when the encoder was
// made; it is immutable and may be used from any thread.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tavlo::base {

class AnsiEncoder {
public:
    AnsiEncoder();

    int code_page() const { return m_code_page; }

    // Appends the text's bytes in the code page; characters it cannot hold
    // become '?'.
    void append(std::string_view utf8, std::string& out) const;
    std::string encode(std::string_view utf8) const;
    // The byte length of encode(utf8), without making it.
    std::size_t length(std::string_view utf8) const;

    struct Table;

private:
    int m_code_page;
    std::shared_ptr<const Table> m_table;
};

} // namespace tavlo::base
