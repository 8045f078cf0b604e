/*
 * Keeps the ordered list that decides which invoker factory serves an object, in one process-wide
 * instance built on first use. add registers the class with the class registry and puts its pair
 * ahead of its first listed ancestor. create scans from the front, so it meets the most specific
 * fitting class first. The constructor puts in the root pair and remove refuses to drop it.
 */
#include "gerlo/print/invoker_registry.h"

#include <algorithm>

#include "gerlo/print/trw_invoke.h"
#include "platform/base/class_registry.h"
#include "platform/text/ascii_case.h"

namespace tavlo::gerlo {

namespace {

constexpr std::string_view root_class = "TPersistent";

} // namespace

InvokerRegistry::InvokerRegistry()
{
    m_entries.push_back({ std::string(root_class), [](base::Persistent& object, TrwVCL2Dispatch& wrapper) {
                             return std::make_unique<TrwInvoke>(object, wrapper);
                         } });
}

InvokerRegistry& InvokerRegistry::instance()
{
    static InvokerRegistry registry;
    return registry;
}

void InvokerRegistry::add(base::ClassInfo object_class, Factory factory)
{
    // The class is registered even when its pair is already listed, and the name stored comes from
    // the registered class.
    const base::ClassInfo& registered
        = base::ClassRegistry::instance().register_class(std::move(object_class));
    const auto present = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return text::same_text_ignoring_case(entry.class_name, registered.name());
    });
    if (present != m_entries.end())
        return;
    // Inserting before the first ancestor keeps descendants in front. With [TPersistent], adding
    // TComponent, which inherits from it, gives [TComponent, TPersistent]; adding TControl under
    // TComponent then gives [TControl, TComponent, TPersistent]. A class that inherits from none
    // of the listed names goes to the end.
    const auto ancestor = std::find_if(m_entries.begin(), m_entries.end(),
        [&](const Entry& entry) { return registered.inherits_from(entry.class_name); });
    m_entries.insert(ancestor, { registered.name(), std::move(factory) });
}

void InvokerRegistry::remove(std::string_view class_name)
{
    // The basic invoker stays: every object must find one.
    if (text::same_text_ignoring_case(class_name, root_class))
        return;
    std::erase_if(m_entries,
        [&](const Entry& entry) { return text::same_text_ignoring_case(entry.class_name, class_name); });
}

std::unique_ptr<TrwInvoke> InvokerRegistry::create(base::Persistent& object, TrwVCL2Dispatch& wrapper) const
{
    const base::ClassInfo* info = base::ClassRegistry::instance().find_for(object);
    for (const Entry& entry : m_entries) {
        // Every object is persistent, registered class or not.
        const bool fits = text::same_text_ignoring_case(entry.class_name, root_class)
            || (info && info->inherits_from(entry.class_name));
        if (fits)
            return entry.factory(object, wrapper);
    }
    return nullptr;
}

std::vector<std::string> InvokerRegistry::class_names() const
{
    std::vector<std::string> names;
    for (const Entry& entry : m_entries)
        names.push_back(entry.class_name);
    return names;
}

} // namespace tavlo::gerlo
