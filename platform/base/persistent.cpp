/*
 * Supplies the base class name and finds an object's registered class by the name its class
 * reports.
 */
#include "platform/base/persistent.h"

#include "platform/base/class_registry.h"

namespace tavlo::base {

std::string_view Persistent::class_name() const
{
    return "TPersistent";
}

const ClassInfo* Persistent::class_info() const
{
    return ClassRegistry::instance().find(class_name());
}

} // namespace tavlo::base
