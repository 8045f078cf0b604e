#pragma once
// The object inspector: the published properties of one component (through
// the class registry) with their values, and an edit box that sets the
// chosen one the way a late-bound caller does (numbers as text, enumeration
// and Boolean members by name, sets as "[a,b]"). A value the property
// refuses raises an error for the application's error handler to show; the
// component keeps its value.
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/panel.h"

namespace tavlo::base {
class PropertyInfo;
}
namespace tavlo::ui {
class Button;
class Edit;
class Label;
class ListBox;
}

namespace tavlo::report {

class ReportComponent;

class DesignerInspector : public ui::Panel {
public:
    DesignerInspector();

    ReportComponent* component() const { return m_component; }
    // Shows a component's properties (null: none); keeps the chosen
    // property when the new component has it.
    void set_component(ReportComponent* component);
    // Reads the values again.
    void refresh();

    ui::ListBox& list() const { return *m_list; }
    ui::Edit& value_edit() const { return *m_value; }
    ui::Button& apply_button() const { return *m_apply; }
    // The row of a property, or -1.
    int row_of(std::string_view property) const;
    // Sets the chosen property from the edit box.
    void apply();

    // Around a change of the component: before (to keep an undo step), after.
    std::function<void()> on_before_change;
    std::function<void()> on_changed;

protected:
    void bounds_changed() override;

private:
    void choose(int row);
    const base::PropertyInfo* chosen() const;

    ReportComponent* m_component = nullptr;
    ui::Label* m_title = nullptr;
    ui::ListBox* m_list = nullptr;
    ui::Label* m_label = nullptr;
    ui::Edit* m_value = nullptr;
    ui::Button* m_apply = nullptr;
    std::string m_chosen;
};

} // namespace tavlo::report
