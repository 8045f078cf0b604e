#pragma once
// A template that cannot be read: the message names the place (line and
// column from 1; 0 when the file could not be read at all) and the fault.

#include <stdexcept>
#include <string>

namespace tavlo::report {

class TemplateError : public std::runtime_error {
public:
    TemplateError(int line, int column, const std::string& message);

    int line() const { return m_line; }
    int column() const { return m_column; }
    // The fault without the place.
    const std::string& reason() const { return m_reason; }

private:
    int m_line;
    int m_column;
    std::string m_reason;
};

} // namespace tavlo::report
