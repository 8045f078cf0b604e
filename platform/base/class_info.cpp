/*
 * Answers questions about one registered class by walking its parent chain through the
 * ClassRegistry singleton. Each parent is looked up by name at every step. Names are compared with
 * same_text_ignoring_case. Every walk stops after max_depth steps, so a loop in the registrations
 * cannot hang it.
 */
#include "platform/base/class_info.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/class_registry.h"
#include "platform/text/ascii_case.h"

namespace tavlo::base {

namespace {

// A parent chain longer than this is a registration loop.
constexpr int max_depth = 64;

} // namespace

ClassInfo::ClassInfo(
    std::string name, std::string parent_name, std::vector<PropertyInfo> properties, Factory factory)
    : m_name(std::move(name))
    , m_parent_name(std::move(parent_name))
    , m_properties(std::move(properties))
    , m_factory(std::move(factory))
{ }

const ClassInfo* ClassInfo::parent() const
{
    // An empty parent name marks a root. Otherwise the parent is looked up anew on each call, so
    // the result reflects the registry at that moment and is nullptr once the parent is
    // unregistered.
    if (m_parent_name.empty())
        return nullptr;
    return ClassRegistry::instance().find(m_parent_name);
}

bool ClassInfo::inherits_from(std::string_view class_name) const
{
    const ClassInfo* current = this;
    for (int depth = 0; current != nullptr && depth < max_depth; ++depth) {
        if (text::same_text_ignoring_case(current->m_name, class_name))
            return true;
        if (current->m_parent_name.empty())
            return false;
        // The parent's name is checked before it is looked up, so a match succeeds even when that
        // parent is not registered. A class whose parent name is "TComponent" inherits from it
        // either way.
        if (text::same_text_ignoring_case(current->m_parent_name, class_name))
            return true;
        current = current->parent();
    }
    return false;
}

std::vector<const PropertyInfo*> ClassInfo::all_properties() const
{
    std::vector<const ClassInfo*> chain;
    // Collected from this class up to the root, at most max_depth levels. The list is then read
    // backwards so the root's properties come first.
    for (const ClassInfo* current = this; current != nullptr && chain.size() < max_depth;
         current = current->parent())
        chain.push_back(current);
    std::vector<const PropertyInfo*> all;
    for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
        // Each property scans the list built so far, so the cost grows with the square of the
        // property count.
        for (const PropertyInfo& property : (*level)->m_properties) {
            // A redeclared property replaces the inherited one in place.
            const auto inherited = std::find_if(all.begin(), all.end(), [&](const PropertyInfo* known) {
                return text::same_text_ignoring_case(known->name(), property.name());
            });
            if (inherited != all.end())
                *inherited = &property;
            else
                all.push_back(&property);
        }
    }
    // The pointers point into the ClassInfo objects of the chain and stay valid while those
    // classes stay registered.
    return all;
}

const PropertyInfo* ClassInfo::find_property(std::string_view name) const
{
    const ClassInfo* current = this;
    for (int depth = 0; current != nullptr && depth < max_depth; ++depth) {
        // This class is searched before its parents, so a redeclared property is the one found.
        for (const PropertyInfo& property : current->m_properties)
            if (text::same_text_ignoring_case(property.name(), name))
                return &property;
        current = current->parent();
    }
    return nullptr;
}

std::unique_ptr<Persistent> ClassInfo::create() const
{
    // An empty std::function marks a class registered without a factory, such as TPersistent.
    if (!m_factory)
        throw std::logic_error("Class " + m_name + " cannot be created by name");
    return m_factory();
}

} // namespace tavlo::base
