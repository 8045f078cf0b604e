#pragma once
// A component in the manner of the classic TComponent: it may have an owner,
// which destroys it; it has a name, unique among the components of its owner;
// it hears when components it is linked to are inserted or destroyed.
//
// Ownership is in the types: an owner holds its components by unique_ptr and
// destroys them, last first, when it is destroyed. A component is destroyed
// only by its owner (destroy_component, or the owner's own destruction) or,
// without an owner, by whoever holds its unique_ptr.
//
// Destruction order: the C++ parts of a class are gone before its Component
// part destroys the owned components. A class whose components use its
// members while they die calls destroy_components() in its own destructor.
// Likewise, a notification about a component being destroyed may use only
// its identity, name and owner, as the rest of it is already gone.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/persistent.h"

namespace tavlo::base {

enum class Operation { insert, remove };

class Component : public Persistent {
public:
    Component() = default;
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    std::string_view class_name() const override;

    Component* owner() const { return m_owner; }
    const std::string& name() const { return m_name; }
    // An identifier (an ASCII letter or '_', then letters, digits and '_')
    // or empty; unique among the owner's components, ignoring case. Throws
    // std::invalid_argument ("'1x' is not a valid component name", "A
    // component named X already exists") and keeps the old name.
    void set_name(std::string_view name);
    std::intptr_t tag() const { return m_tag; }
    void set_tag(std::intptr_t tag) { m_tag = tag; }

    // Takes ownership of a component. On a name clash it throws and the
    // caller keeps the component.
    template <typename T> T& insert_component(std::unique_ptr<T>&& component)
    {
        T& inserted = *component;
        adopt(component.get());
        component.release();
        return inserted;
    }
    // Makes a component owned by this one.
    template <typename T, typename... Args> T& create_component(Args&&... args)
    {
        return insert_component(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // Gives up ownership of an owned component, after notifying.
    std::unique_ptr<Component> remove_component(Component& component);
    // Destroys an owned component now, after notifying.
    void destroy_component(Component& component);
    // Destroys every owned component, last first.
    void destroy_components();

    std::size_t component_count() const { return m_components.size(); }
    Component& component(std::size_t index) const { return *m_components.at(index); }
    // The position among the owner's components; -1 without an owner.
    int component_index() const;
    // An owned component by name, ignoring case; nullptr when none.
    Component* find_component(std::string_view name) const;

    // Links two components both ways: whichever is destroyed first is
    // reported to the other through notification(dying, Operation::remove).
    void free_notification(Component& other);
    void remove_free_notification(Component& other);

    bool destroying() const { return m_destroying; }

protected:
    // Hears about components inserted into or removed from this one or its
    // owner, and about linked components being destroyed. The base version
    // forwards to every owned component; overrides call it.
    virtual void notification(Component& component, Operation operation);

private:
    void adopt(Component* component);
    void unlink(Component& component);
    std::unique_ptr<Component> release_owned(Component& component);

    Component* m_owner = nullptr;
    std::string m_name;
    std::intptr_t m_tag = 0;
    std::vector<std::unique_ptr<Component>> m_components;
    std::unordered_map<std::string, Component*> m_names; // folded name -> owned component
    std::vector<Component*> m_free_notifies;
    bool m_destroying = false;
};

} // namespace tavlo::base
