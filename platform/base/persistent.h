#pragma once

#include <string_view>

namespace tavlo::base {

class ClassInfo;

// An object that can publish properties. Each class reports the system's
// class name (such as "TcxGridBandedColumn"), which may differ from its C++
// name; the class registry finds its published properties by that name.
class Persistent {
public:
    virtual ~Persistent() = default;

    // A literal with static storage.
    virtual std::string_view class_name() const;

    // The registered class of this object's class name, or nullptr.
    const ClassInfo* class_info() const;

protected:
    Persistent() = default;
    Persistent(const Persistent&) = default;
    Persistent& operator=(const Persistent&) = default;
};

} // namespace tavlo::base
