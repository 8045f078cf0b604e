#pragma once
// The base of everything in a report's tree: the report, its pages, bands and
// the objects on them. A component owns its children; names are unique within
// one report tree (empty names are allowed and not counted), and a report
// finds any of its components by name in constant time. Each class publishes
// its properties under its class name (report_classes.cpp), for the designer
// and for callers that set properties by name.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/persistent.h"
#include "platform/report/component_kind.h"

namespace tavlo::report {

class NameRegistry;

class ReportComponent : public base::Persistent {
public:
    ~ReportComponent() override;
    ReportComponent& operator=(const ReportComponent&) = delete;

    virtual ComponentKind kind() const = 0;
    // The name the class registry knows the class by ("ReportMemo").
    std::string_view class_name() const override = 0;

    const std::string& name() const { return m_name; }
    // Throws std::invalid_argument for a name that is not an identifier
    // (letters, digits, '_', any non-ASCII character; not starting with a
    // digit) or that another component of the same tree already carries.
    void set_name(std::string name);
    static bool is_valid_name(std::string_view name);

    const std::string& tag() const { return m_tag; }
    void set_tag(std::string tag) { m_tag = std::move(tag); }

    ReportComponent* parent() const { return m_parent; }
    ReportComponent& root();
    const ReportComponent& root() const;

    const std::vector<std::unique_ptr<ReportComponent>>& children() const { return m_children; }
    std::size_t child_count() const { return m_children.size(); }
    ReportComponent& child(std::size_t index) const { return *m_children.at(index); }

    // Appends a child. Throws std::invalid_argument when this component cannot
    // hold that kind, or when a name in the child's tree is already taken; the
    // child is then dropped and this tree stays as it was.
    ReportComponent& add_child(std::unique_ptr<ReportComponent> child);
    template <class T> T& add(std::unique_ptr<T> child)
    {
        return static_cast<T&>(add_child(std::move(child)));
    }
    // Detaches a child and hands it back; null when it is not a child here.
    std::unique_ptr<ReportComponent> remove_child(const ReportComponent& child);
    void clear_children();

    // This component or a descendant with exactly that name, depth first.
    ReportComponent* find(std::string_view name);
    const ReportComponent* find(std::string_view name) const;

    // A deep copy without a parent.
    std::unique_ptr<ReportComponent> clone() const;

    virtual bool can_hold(ComponentKind kind) const;

protected:
    ReportComponent() = default;
    // Copies the component's own properties (name, tag), never the tree.
    ReportComponent(const ReportComponent& other);

    virtual std::unique_ptr<ReportComponent> clone_self() const = 0;
    // The root of a report keeps an index of names; detached trees have none.
    virtual NameRegistry* name_registry() { return nullptr; }

private:
    void check_names_free(const ReportComponent& subtree) const;
    void register_names(ReportComponent& subtree);
    void unregister_names(ReportComponent& subtree);

    std::string m_name;
    std::string m_tag;
    ReportComponent* m_parent = nullptr;
    std::vector<std::unique_ptr<ReportComponent>> m_children;
};

} // namespace tavlo::report
