#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/class_info.h"

namespace tavlo::base {

// The process's classes by system name ("TcxGrid", "TcxGridBandedColumn"),
// looked up ignoring case. Libraries register their classes when they load
// and unregister them before they unload; a ClassInfo pointer stays valid
// until its class is unregistered. "TPersistent" and "TComponent" (which
// publishes Name and Tag) are always there, so every chain of parents can end
// in them.
class ClassRegistry {
public:
    static ClassRegistry& instance();

    // Adds a class and returns it; when a class of that name is already
    // registered, that one stays and is returned.
    const ClassInfo& register_class(ClassInfo info);
    void unregister_class(std::string_view name);

    const ClassInfo* find(std::string_view name) const;
    // The class of an object, by its class_name().
    const ClassInfo* find_for(const Persistent& object) const { return find(object.class_name()); }
    std::vector<std::string> class_names() const;

private:
    ClassRegistry();

    mutable std::mutex m_mutex;
    std::unordered_map<std::string, std::unique_ptr<ClassInfo>> m_classes; // folded name -> class
    std::vector<std::string> m_order;
};

} // namespace tavlo::base
