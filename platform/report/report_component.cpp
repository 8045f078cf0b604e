/*
 * Keeps report components in a tree in which each node owns its children and points back to its
 * parent. A root that has a name registry indexes every name in its tree, and adding, removing,
 * clearing and renaming keep that index in step. Names are checked for form, and for uniqueness
 * across the whole tree, before anything changes. find asks the registry at such a root and
 * otherwise searches depth first, and clone copies a tree and fills a fresh index.
 */
#include "platform/report/report_component.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/report/name_registry.h"
#include "platform/text/ascii_case.h"

namespace tavlo::report {

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Pre-order walk: the node itself, then each child's subtree in order.
template <class F> void for_each_in_tree(const ReportComponent& top, F&& f)
{
    f(top);
    for (const auto& child : top.children())
        for_each_in_tree(*child, f);
}

} // namespace

ReportComponent::ReportComponent(const ReportComponent& other)
    : base::Persistent(other)
    , m_name(other.m_name)
    , m_tag(other.m_tag)
{ }

ReportComponent::~ReportComponent() = default;

// An empty name means unnamed and is always allowed. Otherwise it has at most 255 bytes, no
// leading digit, and only ASCII letters, digits, underscores or bytes of 0x80 and above, so UTF-8
// letters pass: "_a1" is valid, "1a" and "a-b" are not.
bool ReportComponent::is_valid_name(std::string_view name)
{
    if (name.empty())
        return true;
    if (name.size() > 255 || is_digit(name.front()))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return text::is_ascii_letter(c) || is_digit(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
    });
}

void ReportComponent::set_name(std::string name)
{
    // Returning early on the same name stops the uniqueness check from finding this component
    // itself.
    if (name == m_name)
        return;
    if (!is_valid_name(name))
        throw std::invalid_argument("'" + name + "' is not a valid component name");
    ReportComponent& top = root();
    // Uniqueness is checked from the root, across the whole tree; empty names are never compared.
    if (!name.empty() && top.find(name))
        throw std::invalid_argument("a component named '" + name + "' already exists");
    if (NameRegistry* registry = top.name_registry()) {
        // The old entry goes before the new one is added, so the index never holds this component
        // under two names.
        registry->remove(m_name, *this);
        registry->add(name, *this);
    }
    m_name = std::move(name);
}

ReportComponent& ReportComponent::root()
{
    ReportComponent* top = this;
    while (top->m_parent)
        top = top->m_parent;
    return *top;
}

const ReportComponent& ReportComponent::root() const
{
    const ReportComponent* top = this;
    while (top->m_parent)
        top = top->m_parent;
    return *top;
}

bool ReportComponent::can_hold(ComponentKind) const
{
    return false;
}

// Every name in the incoming subtree is checked before it is attached, so a clash throws while
// both trees are still unchanged.
void ReportComponent::check_names_free(const ReportComponent& subtree) const
{
    const ReportComponent& top = root();
    for_each_in_tree(subtree, [&](const ReportComponent& c) {
        if (!c.name().empty() && top.find(c.name()))
            throw std::invalid_argument("a component named '" + c.name() + "' already exists");
    });
}

// Does nothing when the tree's root keeps no registry. The const_cast undoes the const that the
// walker adds.
void ReportComponent::register_names(ReportComponent& subtree)
{
    NameRegistry* registry = root().name_registry();
    if (!registry)
        return;
    for_each_in_tree(
        subtree, [&](const ReportComponent& c) { registry->add(c.name(), const_cast<ReportComponent&>(c)); });
}

void ReportComponent::unregister_names(ReportComponent& subtree)
{
    NameRegistry* registry = root().name_registry();
    if (!registry)
        return;
    for_each_in_tree(subtree, [&](const ReportComponent& c) { registry->remove(c.name(), c); });
}

ReportComponent& ReportComponent::add_child(std::unique_ptr<ReportComponent> child)
{
    if (!child)
        throw std::invalid_argument("no component to add");
    if (!can_hold(child->kind())) {
        throw std::invalid_argument(
            "a " + std::string(class_name()) + " cannot hold a " + std::string(child->class_name()));
    }
    // All checks come before the parent link is set, so a failure leaves this component untouched.
    check_names_free(*child);
    child->m_parent = this;
    m_children.push_back(std::move(child));
    ReportComponent& added = *m_children.back();
    register_names(added);
    return added;
}

std::unique_ptr<ReportComponent> ReportComponent::remove_child(const ReportComponent& child)
{
    auto it = std::find_if(
        m_children.begin(), m_children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == m_children.end())
        return nullptr;
    // Names are unregistered while the child is still in place; a component that is not a direct
    // child gives null.
    unregister_names(**it);
    std::unique_ptr<ReportComponent> taken = std::move(*it);
    m_children.erase(it);
    taken->m_parent = nullptr;
    return taken;
}

void ReportComponent::clear_children()
{
    // Names are removed from the index before the children are destroyed, so the index never
    // refers to a destroyed component.
    for (auto& child : m_children)
        unregister_names(*child);
    m_children.clear();
}

ReportComponent* ReportComponent::find(std::string_view name)
{
    return const_cast<ReportComponent*>(std::as_const(*this).find(name));
}

const ReportComponent* ReportComponent::find(std::string_view name) const
{
    // An empty name never matches, so unnamed components cannot be found.
    if (name.empty())
        return nullptr;
    // The report's index answers for its whole tree at once.
    if (!m_parent) {
        if (NameRegistry* registry = const_cast<ReportComponent*>(this)->name_registry())
            return registry->find(name);
    }
    if (m_name == name)
        return this;
    for (const auto& child : m_children) {
        if (const ReportComponent* found = child->find(name))
            return found;
    }
    return nullptr;
}

// clone_self copies one node; the children are cloned recursively and linked in directly. A copy
// with its own registry then indexes its whole tree once, after every child is in place.
std::unique_ptr<ReportComponent> ReportComponent::clone() const
{
    std::unique_ptr<ReportComponent> copy = clone_self();
    for (const auto& child : m_children) {
        std::unique_ptr<ReportComponent> child_copy = child->clone();
        child_copy->m_parent = copy.get();
        copy->m_children.push_back(std::move(child_copy));
    }
    if (copy->name_registry())
        copy->register_names(*copy);
    return copy;
}

} // namespace tavlo::report
