/*
 * Keeps the ownership, names and destruction links of components. An owner holds its components in
 * a vector of unique_ptr and in a map from lower-cased name to component. adopt, release_owned,
 * destroy_components and set_name each update both together, so find_component and the clash
 * checks agree with the vector. Free-notification links are stored on both sides as raw pointers.
 * A dying component removes itself from each peer's list and reports itself to that peer through
 * notification, which forwards to owned components from last to first.
 */
#include "platform/base/component.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/text/ascii_case.h"

namespace tavlo::base {

namespace {

bool is_identifier(std::string_view name)
{
    auto is_letter = [](char c) { return text::is_ascii_letter(c) || c == '_'; };
    // Empty is refused here, so set_name lets an empty name through before calling; digits count
    // only after the first character, so "x1" passes and "1x" fails.
    if (name.empty() || !is_letter(name.front()))
        return false;
    return std::all_of(
        name.begin(), name.end(), [&](char c) { return is_letter(c) || (c >= '0' && c <= '9'); });
}

void erase_pointer(std::vector<Component*>& list, Component* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

Component::~Component()
{
    // An owned component dies only through its owner, which unlinks it first.
    assert(m_owner == nullptr);
    // Set before any peer hears, so handlers can ask destroying(). Each peer is popped and loses
    // its pointer back to this before its handler runs, so the loop always shrinks and the handler
    // finds no stale link.
    m_destroying = true;
    while (!m_free_notifies.empty()) {
        Component* peer = m_free_notifies.back();
        m_free_notifies.pop_back();
        erase_pointer(peer->m_free_notifies, this);
        peer->notification(*this, Operation::remove);
    }
    destroy_components();
}

std::string_view Component::class_name() const
{
    return "TComponent";
}

void Component::set_name(std::string_view name)
{
    // An exact match returns early, but a change of case goes on. Renaming "Btn" to "btn" finds
    // itself as the clash, which is allowed; the old folded key is then erased before the new one
    // is stored, so the entry survives although both keys are equal.
    if (name == m_name)
        return;
    if (!name.empty() && !is_identifier(name))
        throw std::invalid_argument("'" + std::string(name) + "' is not a valid component name");
    if (m_owner != nullptr) {
        const std::string folded = text::lower_ascii(name);
        if (!name.empty()) {
            const auto clash = m_owner->m_names.find(folded);
            if (clash != m_owner->m_names.end() && clash->second != this)
                throw std::invalid_argument("A component named " + std::string(name) + " already exists");
        }
        if (!m_name.empty())
            m_owner->m_names.erase(text::lower_ascii(m_name));
        if (!name.empty())
            m_owner->m_names[folded] = this;
    }
    m_name = std::string(name);
}

void Component::adopt(Component* component)
{
    assert(component != nullptr && component->m_owner == nullptr && component != this);
    // The clash is checked before anything changes, so on a throw the component stays unowned and
    // insert_component has not yet released it.
    if (!component->m_name.empty() && m_names.contains(text::lower_ascii(component->m_name)))
        throw std::invalid_argument("A component named " + component->m_name + " already exists");
    m_components.emplace_back(component);
    if (!component->m_name.empty())
        m_names[text::lower_ascii(component->m_name)] = component;
    component->m_owner = this;
    // The component is already in the list, so the forwarding in notification reaches it too.
    notification(*component, Operation::insert);
}

std::unique_ptr<Component> Component::release_owned(Component& component)
{
    const auto found = std::find_if(m_components.begin(), m_components.end(),
        [&](const std::unique_ptr<Component>& owned) { return owned.get() == &component; });
    if (found == m_components.end())
        throw std::invalid_argument("the component is not owned by this component");
    std::unique_ptr<Component> released = std::move(*found);
    m_components.erase(found);
    if (!component.m_name.empty())
        m_names.erase(text::lower_ascii(component.m_name));
    component.m_owner = nullptr;
    return released;
}

std::unique_ptr<Component> Component::remove_component(Component& component)
{
    if (component.m_owner != this)
        throw std::invalid_argument("the component is not owned by this component");
    // Handlers hear while the component is still owned and can still be found by name.
    notification(component, Operation::remove);
    // A notification handler may already have destroyed or moved it.
    if (component.m_owner != this)
        return nullptr;
    return release_owned(component);
}

void Component::destroy_component(Component& component)
{
    // Destroys the released component; when a handler already took it, the nullptr makes this do
    // nothing.
    remove_component(component).reset();
}

void Component::destroy_components()
{
    while (!m_components.empty()) {
        // The child leaves the list and the name map and loses its owner before it is destroyed,
        // as its destructor asserts.
        std::unique_ptr<Component> last = std::move(m_components.back());
        m_components.pop_back();
        if (!last->m_name.empty())
            m_names.erase(text::lower_ascii(last->m_name));
        last->m_owner = nullptr;
        last.reset();
    }
}

int Component::component_index() const
{
    if (m_owner == nullptr)
        return -1;
    const auto& siblings = m_owner->m_components;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

Component* Component::find_component(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    const auto found = m_names.find(text::lower_ascii(name));
    return found == m_names.end() ? nullptr : found->second;
}

void Component::free_notification(Component& other)
{
    // Linking to itself is skipped, and each side is stored at most once however often the pair is
    // linked.
    if (&other == this)
        return;
    if (std::find(m_free_notifies.begin(), m_free_notifies.end(), &other) == m_free_notifies.end())
        m_free_notifies.push_back(&other);
    if (std::find(other.m_free_notifies.begin(), other.m_free_notifies.end(), this)
        == other.m_free_notifies.end())
        other.m_free_notifies.push_back(this);
}

void Component::remove_free_notification(Component& other)
{
    unlink(other);
}

void Component::unlink(Component& other)
{
    erase_pointer(m_free_notifies, &other);
    erase_pointer(other.m_free_notifies, this);
}

void Component::notification(Component& component, Operation operation)
{
    // Drops the link both ways, so no later report reaches the component being removed.
    if (operation == Operation::remove)
        unlink(component);
    // Handlers may destroy components, so the list is re-read at each step.
    for (std::size_t i = m_components.size(); i-- > 0;) {
        if (i < m_components.size())
            m_components[i]->notification(component, operation);
    }
}

} // namespace tavlo::base
