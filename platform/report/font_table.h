#pragma once
// The distinct fonts of a prepared report; draw commands refer to them by
// index, which keeps each command small.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/report/report_font.h"

namespace tavlo::report {

class FontTable {
public:
    // Throws std::length_error past 65,535 distinct fonts.
    std::uint16_t intern(const ReportFont& font);
    const ReportFont& at(std::uint16_t index) const { return m_fonts.at(index); }
    std::size_t size() const { return m_fonts.size(); }

private:
    std::vector<ReportFont> m_fonts;
    std::unordered_map<std::string, std::uint16_t> m_index;
};

} // namespace tavlo::report
