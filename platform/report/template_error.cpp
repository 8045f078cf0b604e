/*
 * Builds a template error whose message leads with the line and column, which are also kept apart
 * with the bare reason.
 */
#include "platform/report/template_error.h"

namespace tavlo::report {

namespace {

std::string with_place(int line, int column, const std::string& message)
{
    // A line of 0 or less gives the message alone.
    if (line <= 0)
        return message;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

} // namespace

TemplateError::TemplateError(int line, int column, const std::string& message)
    : std::runtime_error(with_place(line, column, message))
    , m_line(line)
    , m_column(column)
    , m_reason(message)
{ }

} // namespace tavlo::report
