#pragma once

#include <stdexcept>
#include <string>

namespace tavlo::sys {

// The platform's resource-not-found error: "Resource <name> not found".
class ResourceNotFoundError : public std::runtime_error {
public:
    explicit ResourceNotFoundError(const std::string& name)
        : std::runtime_error("Resource " + name + " not found")
        , m_name(name)
    { }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

} // namespace tavlo::sys
