#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/persistent.h"
#include "platform/base/property_info.h"

namespace tavlo::base {

// A registered class: its system name, its parent's name, the properties it
// publishes itself, and a factory when objects of it can be made by name.
class ClassInfo {
public:
    using Factory = std::function<std::unique_ptr<Persistent>()>;

    ClassInfo(std::string name, std::string parent_name, std::vector<PropertyInfo> properties,
        Factory factory = nullptr);

    const std::string& name() const { return m_name; }
    const std::string& parent_name() const { return m_parent_name; }
    // The registered parent, or nullptr at the root or when it is not registered.
    const ClassInfo* parent() const;
    // Whether this class is `class_name` or descends from it (ignoring case).
    bool inherits_from(std::string_view class_name) const;

    // Own properties, in publishing order.
    const std::vector<PropertyInfo>& properties() const { return m_properties; }
    // Own and inherited properties, the root class's first.
    std::vector<const PropertyInfo*> all_properties() const;
    // Own, then inherited, ignoring case; nullptr when none.
    const PropertyInfo* find_property(std::string_view name) const;

    bool creatable() const { return static_cast<bool>(m_factory); }
    // A new object; throws std::logic_error when the class has no factory.
    std::unique_ptr<Persistent> create() const;

private:
    std::string m_name;
    std::string m_parent_name;
    std::vector<PropertyInfo> m_properties;
    Factory m_factory;
};

} // namespace tavlo::base
