/*
 * Passes the message to std::runtime_error for what() and stores the path beside it.
 */
#include "platform/base/stream_error.h"

#include <utility>

namespace tavlo::base {

StreamError::StreamError(const std::string& message, std::filesystem::path path)
    : std::runtime_error(message)
    , m_path(std::move(path))
{ }

} // namespace tavlo::base
