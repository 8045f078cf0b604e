/*
 * Keeps the numbers that script objects use for controls, and owns the forms a script created.
 * id_of hands out numbers from a counter that only grows and records them in both directions, and
 * find maps a number back to its control. forget drops every number of one form, and release then
 * hands that form back to the caller.
 */
#include "hosts/script/ui_object_registry.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/form.h"

namespace tavlo::script {

UiObjectRegistry::UiObjectRegistry() = default;

UiObjectRegistry::~UiObjectRegistry()
{
    // Forms leave in reverse order of creation, so a form shown over another
    // goes first.
    m_entries.clear();
    m_ids.clear();
    // The maps are emptied first, so no entry is left pointing into a form while that form is
    // destroyed.
    while (!m_forms.empty())
        m_forms.pop_back();
}

ui::Form& UiObjectRegistry::adopt(std::unique_ptr<ui::Form> form)
{
    m_forms.push_back(std::move(form));
    return *m_forms.back();
}

bool UiObjectRegistry::owns(const ui::Form& form) const
{
    return std::any_of(
        m_forms.begin(), m_forms.end(), [&](const auto& owned) { return owned.get() == &form; });
}

std::vector<ui::Form*> UiObjectRegistry::forms() const
{
    std::vector<ui::Form*> out;
    out.reserve(m_forms.size());
    for (const auto& form : m_forms)
        out.push_back(form.get());
    return out;
}

UiObjectRegistry::Id UiObjectRegistry::id_of(ui::Control& control)
{
    if (const auto found = m_ids.find(&control); found != m_ids.end())
        return found->second;
    const ui::Form* form = control.form();
    if (form == nullptr)
        throw std::logic_error("a control without a form cannot be named");
    // m_next starts at 1 and only grows, so 0 and negative numbers are never given, and a number
    // dropped by forget() is never handed out again.
    const Id id = m_next++;
    m_entries.emplace(id, Entry { &control, form });
    m_ids.emplace(&control, id);
    return id;
}

ui::Control* UiObjectRegistry::find(Id id) const
{
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? nullptr : found->second.control;
}

std::vector<UiObjectRegistry::Id> UiObjectRegistry::forget(const ui::Form& form)
{
    std::vector<Id> gone;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.form == &form) {
            gone.push_back(it->first);
            // Both maps lose the control together, so a later id_of() on the same control gives it
            // a new number.
            m_ids.erase(it->second.control);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    return gone;
}

std::unique_ptr<ui::Form> UiObjectRegistry::release(const ui::Form& form)
{
    const auto found = std::find_if(
        m_forms.begin(), m_forms.end(), [&](const auto& owned) { return owned.get() == &form; });
    // A form that is not owned here returns null and stays where it is.
    if (found == m_forms.end())
        return nullptr;
    std::unique_ptr<ui::Form> out = std::move(*found);
    m_forms.erase(found);
    return out;
}

} // namespace tavlo::script
