/*
 * Keeps the process-wide table of classes: a map from the lower-cased name to an owned ClassInfo,
 * plus the original names in registration order. Both are changed and read only under one mutex.
 * The constructor seeds the two built-in classes, and instance creates the single registry on
 * first use.
 */
#include "platform/base/class_registry.h"

#include <algorithm>

#include "platform/base/component.h"
#include "platform/text/ascii_case.h"

namespace tavlo::base {

ClassRegistry::ClassRegistry()
{
    register_class(ClassInfo("TPersistent", "", {}));
    register_class(ClassInfo("TComponent", "TPersistent",
        { PropertyInfo::text("Name", &Component::name, &Component::set_name),
            PropertyInfo::integer64("Tag", &Component::tag, &Component::set_tag) },
        [] { return std::make_unique<Component>(); }));
}

ClassRegistry& ClassRegistry::instance()
{
    static ClassRegistry registry;
    return registry;
}

const ClassInfo& ClassRegistry::register_class(ClassInfo info)
{
    std::lock_guard lock(m_mutex);
    // Keys are lower-cased, so "tcomponent" and "TComponent" collide. On a duplicate the first
    // stays and the new info is discarded.
    std::string key = text::lower_ascii(info.name());
    const auto found = m_classes.find(key);
    if (found != m_classes.end())
        return *found->second;
    m_order.push_back(info.name());
    auto& stored = m_classes[std::move(key)];
    // Held through unique_ptr, so a ClassInfo keeps its address when the map rehashes.
    stored = std::make_unique<ClassInfo>(std::move(info));
    return *stored;
}

void ClassRegistry::unregister_class(std::string_view name)
{
    std::lock_guard lock(m_mutex);
    const std::string key = text::lower_ascii(name);
    // An unknown name changes nothing. Otherwise every order entry whose folded name matches is
    // dropped.
    if (m_classes.erase(key) == 0)
        return;
    m_order.erase(std::remove_if(m_order.begin(), m_order.end(),
                      [&](const std::string& registered) { return text::lower_ascii(registered) == key; }),
        m_order.end());
}

const ClassInfo* ClassRegistry::find(std::string_view name) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_classes.find(text::lower_ascii(name));
    return found == m_classes.end() ? nullptr : found->second.get();
}

std::vector<std::string> ClassRegistry::class_names() const
{
    std::lock_guard lock(m_mutex);
    // Returns a copy of the list, so callers can use it after the lock is released.
    return m_order;
}

} // namespace tavlo::base
