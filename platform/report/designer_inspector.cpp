/*
 * Lists one report component's published properties as "name = value" rows, leaving out
 * object-valued ones, and lets the user edit the chosen property in a text box. Each row carries
 * its PropertyInfo. The choice is remembered by name, so refresh, which rebuilds every row, can
 * reselect it, even for a different component. Apply compares the edited text with the current
 * value text. When they differ it runs on_before_change, assigns through the property, runs
 * on_changed and refreshes, so the list shows values read back from the component.
 */
#include "platform/report/designer_inspector.h"

#include "platform/base/class_info.h"
#include "platform/base/persistent.h"
#include "platform/base/property_info.h"
#include "platform/base/property_value.h"
#include "platform/report/report_component.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"

namespace tavlo::report {

namespace {

// Enumerations by member name, as they are typed back.
std::string value_text(const base::PropertyInfo& property, const base::Persistent& object)
{
    const base::PropertyValue value = property.read(object);
    // An enumeration's ordinal is shown as its member name, so the text goes back through assign
    // unchanged. An ordinal outside the name list falls back to the value's own text.
    if (property.kind() == base::PropertyKind::enumeration) {
        const std::int64_t ordinal = value.to_integer();
        if (ordinal >= 0 && ordinal < static_cast<std::int64_t>(property.element_names().size()))
            return property.element_names()[static_cast<std::size_t>(ordinal)];
    }
    return value.to_text();
}

} // namespace

DesignerInspector::DesignerInspector()
{
    set_bevel_outer(ui::Bevel::none);
    set_caption({});
    m_title = &add<ui::Label>();
    m_title->set_auto_size(false);
    m_title->set_show_accel_char(false);
    m_title->set_font(ui::Font("Verdana", 8, ui::fsBold));
    m_list = &add<ui::ListBox>();
    m_list->set_name("Properties");
    // A click chooses the clicked row; choose ignores any index outside the list.
    m_list->on_click = [this](ui::Control&) { choose(m_list->item_index()); };
    m_label = &add<ui::Label>();
    m_label->set_auto_size(false);
    m_label->set_show_accel_char(false);
    m_value = &add<ui::Edit>();
    m_value->set_name("Value");
    m_apply = &add<ui::Button>();
    m_apply->set_name("Apply");
    m_apply->set_caption("Apply");
    m_apply->set_default(true);
    m_apply->on_click = [this](ui::Control&) { apply(); };
    // Lays the children out once now; later resizes arrive through bounds_changed.
    bounds_changed();
}

void DesignerInspector::bounds_changed()
{
    // Resizes arriving before the constructor has created the list are skipped; the constructor
    // calls this again once every child exists.
    if (m_list == nullptr)
        return;
    const int w = width();
    const int h = height();
    m_title->set_bounds(6, 6, w - 12, 16);
    // The list takes what the title above and the label, edit and button below leave, but never
    // less than 40: a 300-high panel gives it 300 - 26 - 72 = 202.
    m_list->set_bounds(6, 26, w - 12, std::max(40, h - 26 - 72));
    m_label->set_bounds(6, h - 68, w - 12, 16);
    m_value->set_bounds(6, h - 50, w - 12, 22);
    m_apply->set_bounds(w - 82, h - 26, 76, 22);
}

void DesignerInspector::set_component(ReportComponent* component)
{
    m_component = component;
    refresh();
}

void DesignerInspector::refresh()
{
    m_list->clear();
    m_title->set_caption(m_component == nullptr
            ? std::string()
            : m_component->name() + " (" + std::string(m_component->class_name()) + ")");
    const base::ClassInfo* info = m_component != nullptr ? m_component->class_info() : nullptr;
    if (info != nullptr) {
        for (const base::PropertyInfo* property : info->all_properties()) {
            if (property->kind() == base::PropertyKind::object)
                continue;
            std::string value;
            // A property whose read throws is still listed, with "?" as its value, so one failing
            // read does not empty the list.
            try {
                value = value_text(*property, *m_component);
            } catch (const std::exception&) {
                value = "?";
            }
            // The PropertyInfo rides on the row as its item object; row_of, chosen and choose cast
            // it back.
            m_list->add_item(property->name() + " = " + value, const_cast<base::PropertyInfo*>(property));
        }
    }
    // The chosen name survives a component change. When the new list has a row of that name, it is
    // reselected and its value shown. Otherwise the editor is cleared, while m_chosen stays for a
    // later component.
    const int row = row_of(m_chosen);
    if (row >= 0) {
        m_list->set_item_index(row);
        choose(row);
    } else {
        m_label->set_caption({});
        m_value->set_text({});
    }
}

int DesignerInspector::row_of(std::string_view property) const
{
    for (int i = 0; i < m_list->count(); ++i)
        if (static_cast<const base::PropertyInfo*>(m_list->item_object(i))->name() == property)
            return i;
    return -1;
}

const base::PropertyInfo* DesignerInspector::chosen() const
{
    const int row = row_of(m_chosen);
    return row < 0 ? nullptr : static_cast<const base::PropertyInfo*>(m_list->item_object(row));
}

void DesignerInspector::choose(int row)
{
    // Out-of-range rows, or no component, leave the current choice and editor as they were.
    if (row < 0 || row >= m_list->count() || m_component == nullptr)
        return;
    const auto* property = static_cast<const base::PropertyInfo*>(m_list->item_object(row));
    m_chosen = property->name();
    m_label->set_caption(property->name() + (property->read_only() ? " (read only)" : ""));
    m_value->set_text(value_text(*property, *m_component));
    // A read-only property is shown but can't be typed into, and apply refuses it as well.
    m_value->set_read_only(property->read_only());
}

void DesignerInspector::apply()
{
    const base::PropertyInfo* property = chosen();
    if (property == nullptr || m_component == nullptr || property->read_only())
        return;
    const std::string text = m_value->text();
    // Unchanged text is no change: nothing is assigned and no undo step is asked for. The
    // comparison is with the displayed text, so an enumeration typed by its member name matches.
    if (value_text(*property, *m_component) == text)
        return;
    if (on_before_change)
        on_before_change();
    // assign() converts first and stores only what converted, so a refused
    // value leaves the component as it was.
    property->assign(*m_component, base::PropertyValue(text));
    if (on_changed)
        on_changed();
    refresh();
}

} // namespace tavlo::report
