/*
 * Builds and runs the report designer window: toolbar, page tabs, design surface, inspector on the
 * right and status bar, all wired up in the constructor. The surface's change and selection
 * callbacks refresh the inspector, tabs and status. The inspector and the memo text dialog call
 * the surface's remember() before an edit and model_changed() after it. m_modified tracks unsaved
 * edits and save() clears it. Closing goes through confirm_close(); m_confirmed lets the close
 * query pass once the Close button has already asked.
 */
#include "platform/report/designer_form.h"

#include <cstdio>

#include "platform/report/designer_inspector.h"
#include "platform/report/designer_question.h"
#include "platform/report/designer_surface.h"
#include "platform/report/designer_text_dialog.h"
#include "platform/report/memo.h"
#include "platform/report/report.h"
#include "platform/report/report_classes.h"
#include "platform/report/report_object.h"
#include "platform/report/report_page.h"
#include "platform/report/report_units.h"
#include "platform/report/template_writer.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/save_dialog.h"
#include "platform/ui/status_bar.h"

namespace tavlo::report {

namespace {

constexpr int inspector_width = 250;
constexpr int toolbar_height = 34;
constexpr int tabs_height = 26;
constexpr int status_height = 22;

// Formats design units as millimetres with one decimal, so 12.345 mm shows as "12.3".
std::string mm_text(double units)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", units_to_mm(units));
    return buffer;
}

} // namespace

DesignerForm::DesignerForm(Report& report, std::filesystem::path file_name)
    : m_report(report)
    , m_file_name(std::move(file_name))
{
    register_report_classes();
    set_caption("Report Designer");
    set_border_style(ui::BorderStyle::sizeable);
    set_position(ui::FormPosition::screen_center);
    set_client_size(1000, 680);
    set_key_preview(false);

    m_toolbar = &add<ui::Panel>();
    m_toolbar->set_caption({});
    m_toolbar->set_align(ui::Align::top);
    m_toolbar->set_height(toolbar_height);
    // x runs left to right across the toolbar; add_tool advances it by each button's width plus 4,
    // and the extra 10s leave gaps between groups.
    int x = 6;
    add_tool("Memo", x).on_click = [this](ui::Control&) { m_surface->set_insert_tool(ComponentKind::memo); };
    add_tool("Shape", x).on_click
        = [this](ui::Control&) { m_surface->set_insert_tool(ComponentKind::shape); };
    add_tool("Line", x).on_click = [this](ui::Control&) { m_surface->set_insert_tool(ComponentKind::line); };
    add_tool("Picture", x).on_click
        = [this](ui::Control&) { m_surface->set_insert_tool(ComponentKind::picture); };
    x += 10;
    add_tool("Delete", x).on_click = [this](ui::Control&) { m_surface->delete_selection(); };
    add_tool("Undo", x).on_click = [this](ui::Control&) { m_surface->undo(); };
    x += 10;
    m_snap = &m_toolbar->add<ui::CheckBox>();
    m_snap->set_name("SnapToGrid");
    m_snap->set_caption("Snap to grid");
    m_snap->set_checked(true);
    m_snap->set_bounds(x, 8, 100, 18);
    m_snap->on_click = [this](ui::Control&) {
        m_surface->set_snap_to_grid(m_snap->checked());
        // Keys go on nudging the selection.
        m_surface->set_focus();
    };
    // Leaves room for the 100-wide check box plus a gap.
    x += 110;
    add_tool("Save", x).on_click = [this](ui::Control&) { save(); };
    add_tool("Close", x).on_click = [this](ui::Control&) { close_designer(); };

    // Panels as update_status fills them: 0 position, 1 size, 2 selection or focus component, 3
    // the modified flag.
    m_status = &add<ui::StatusBar>();
    m_status->set_align(ui::Align::bottom);
    m_status->set_height(status_height);
    m_status->add_panel(170);
    m_status->add_panel(170);
    m_status->add_panel(200);
    m_status->add_panel(100);

    m_inspector = &add<DesignerInspector>();
    m_inspector->set_align(ui::Align::right);
    m_inspector->set_width(inspector_width);

    m_tabs = &add<ui::Panel>();
    m_tabs->set_caption({});
    m_tabs->set_bevel_outer(ui::Bevel::none);
    m_tabs->set_align(ui::Align::top);
    m_tabs->set_height(tabs_height);

    m_surface = &add<DesignerSurface>(report);
    m_surface->set_name("Surface");
    m_surface->set_align(ui::Align::client);

    m_surface->on_changed = [this](DesignerSurface&) { changed(); };
    // A new selection retargets the inspector to the surface's focus component.
    m_surface->on_selection_changed = [this](DesignerSurface& s) {
        m_inspector->set_component(&s.focus_component());
        update_status();
    };
    m_surface->on_edit_text = [this](DesignerSurface&, Memo& memo) { edit_text(memo); };
    // Property edits are bracketed the same way edit_text() brackets a text change: remember()
    // first, model_changed() after.
    m_inspector->on_before_change = [this] { m_surface->remember(); };
    m_inspector->on_changed = [this] { m_surface->model_changed(); };

    // Every close asks confirm_close() unless close_designer() already did and set m_confirmed.
    on_close_query = [this](ui::Form&, bool& can_close) { can_close = m_confirmed || confirm_close(); };

    build_tabs();
    m_inspector->set_component(&m_surface->focus_component());
    update_status();
    set_active_control(m_surface);
}

DesignerForm::~DesignerForm() = default;

// Buttons take no tab stop and give focus back to the surface on mouse up, so keys keep reaching
// the surface. Each button is kept in m_tools so tool() can find it by caption.
ui::Button& DesignerForm::add_tool(const std::string& caption, int& x, int width)
{
    auto& button = m_toolbar->add<ui::Button>();
    button.set_name(caption);
    button.set_caption(caption);
    button.set_bounds(x, 5, width, 24);
    button.set_tab_stop(false);
    button.on_mouse_up
        = [this](ui::Control&, ui::MouseButton, ui::ShiftState, int, int) { m_surface->set_focus(); };
    x += width + 4;
    m_tools.push_back(&button);
    return button;
}

// Linear search by caption; the first match wins, and nullptr means no tool has that caption.
ui::Button* DesignerForm::tool(std::string_view caption) const
{
    for (ui::Button* button : m_tools)
        if (button->caption() == caption)
            return button;
    return nullptr;
}

ui::Button* DesignerForm::page_tab(std::size_t page) const
{
    return page < m_page_tabs.size() ? m_page_tabs[page] : nullptr;
}

// Rebuilds every tab from scratch: old buttons are released first, then one 90-wide button per
// page is placed 94 apart. Unnamed pages show as Page1, Page2, and so on, and the current page is
// bold.
void DesignerForm::build_tabs()
{
    for (ui::Button* tab : m_page_tabs)
        m_tabs->release(*tab);
    m_page_tabs.clear();
    int x = 6;
    for (std::size_t i = 0; i < m_report.page_count(); ++i) {
        auto& tab = m_tabs->add<ui::Button>();
        const std::string name
            = m_report.page(i).name().empty() ? "Page" + std::to_string(i + 1) : m_report.page(i).name();
        tab.set_caption(name);
        tab.set_bounds(x, 2, 90, 22);
        tab.set_tab_stop(false);
        tab.set_font(
            ui::Font("Verdana", 8, i == m_surface->page_index() ? static_cast<unsigned>(ui::fsBold) : 0u));
        // Switching pages rebuilds the tabs so the bold marker moves; i is captured by value, so
        // each tab keeps its own page.
        tab.on_click = [this, i](ui::Control&) {
            m_surface->set_page_index(i);
            build_tabs();
        };
        x += 94;
        m_page_tabs.push_back(&tab);
    }
}

// Position and size come from the first selected object only. With several selected, panel 2 shows
// their count instead of the focus component's name and class.
void DesignerForm::update_status()
{
    const auto& selection = m_surface->selection();
    if (selection.empty()) {
        m_status->set_panel_text(0, {});
        m_status->set_panel_text(1, {});
    } else {
        const ReportObject& object = *selection.front();
        m_status->set_panel_text(
            0, "Left " + mm_text(object.left()) + "  Top " + mm_text(object.top()) + " mm");
        m_status->set_panel_text(
            1, "Width " + mm_text(object.width()) + "  Height " + mm_text(object.height()) + " mm");
    }
    const ReportComponent& focus = m_surface->focus_component();
    m_status->set_panel_text(2,
        selection.size() > 1 ? std::to_string(selection.size()) + " objects"
                             : focus.name() + " (" + std::string(focus.class_name()) + ")");
    m_status->set_panel_text(3, m_modified ? "Modified" : "");
}

// Any surface change marks the form modified; the tabs are rebuilt only when their number no
// longer matches the page count.
void DesignerForm::changed()
{
    m_modified = true;
    if (m_page_tabs.size() != m_report.page_count())
        build_tabs();
    m_inspector->set_component(&m_surface->focus_component());
    update_status();
}

// Without a file name it asks for one, and cancelling returns false. A write failure shows the
// exception's message and returns false, leaving the name and flags as they were. Success adopts
// the target as the file name and sets m_saved, which later chooses the modal result.
bool DesignerForm::save()
{
    std::filesystem::path target = m_file_name;
    if (target.empty()) {
        ui::SaveDialog dialog;
        dialog.title = "Save report template";
        dialog.filter = "Report templates (*.xml)|*.xml|All files (*.*)|*.*";
        dialog.default_ext = "xml";
        dialog.overwrite_prompt = true;
        if (!dialog.execute(this))
            return false;
        target = dialog.file_name;
    }
    try {
        TemplateWriter::write_file(m_report, target);
    } catch (const std::exception& error) {
        ui::message_box(error.what(), "Report Designer", ui::MessageButtons::ok, this);
        return false;
    }
    m_file_name = target;
    m_modified = false;
    m_saved = true;
    update_status();
    return true;
}

// True when nothing is modified or the answer is No. Yes returns whether the save succeeded. Any
// other answer keeps the designer open.
bool DesignerForm::confirm_close()
{
    if (!m_modified)
        return true;
    switch (DesignerQuestion::ask("Save changes to the report template?", "Report Designer", this)) {
    case ui::mrYes:
        return save();
    case ui::mrNo:
        return true;
    default:
        return false;
    }
}

// The result is mrOk when any save succeeded during this session, otherwise mrCancel; a designer
// not shown modally is hidden instead.
void DesignerForm::close_designer()
{
    if (!confirm_close())
        return;
    m_confirmed = true;
    set_modal_result(m_saved ? ui::mrOk : ui::mrCancel);
    if (!modal())
        hide();
}

// Cancelling or leaving the text unchanged records nothing; otherwise remember() runs before
// set_text and model_changed() after.
void DesignerForm::edit_text(Memo& memo)
{
    DesignerTextDialog dialog(memo.text());
    dialog.set_owner(this);
    if (dialog.show_modal() != ui::mrOk)
        return;
    const std::string text = dialog.text();
    if (text == memo.text())
        return;
    m_surface->remember();
    memo.set_text(text);
    m_surface->model_changed();
}

// Runs a new designer modally, owned by the given form, and returns its modal result.
ui::ModalResult show_designer(Report& report, ui::Form* owner, std::filesystem::path file_name)
{
    DesignerForm designer(report, std::move(file_name));
    designer.set_owner(owner);
    return designer.show_modal();
}

} // namespace tavlo::report
