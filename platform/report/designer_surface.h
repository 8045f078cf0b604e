#pragma once
// The design surface: one page of a report as it will print, with band
// captions and boundaries, and the editing by mouse and keyboard: click to
// select (Shift adds), drag to move, drag one of the eight handles to resize,
// arrows nudge (Shift resizes), Delete deletes, Ctrl+Z undoes, a double
// click on a memo asks for its text, and with an insertion tool chosen a
// click adds an object into the band under the cursor.
//
// The surface draws one pixel per report unit, with scroll bars where the
// page does not fit (the wheel scrolls down, Shift and the wheel across). It
// edits the report it was given; every change is announced through on_changed after the model was
// changed, and can be undone (the template before it is kept).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/component_kind.h"
#include "platform/report/designer_layout.h"
#include "platform/ui/control.h"
#include "platform/ui/scroll_bars.h"

namespace tavlo::report {

class Band;
class Memo;
class Report;
class ReportComponent;
class ReportObject;
class ReportPage;
struct PreparedReport;

class DesignerSurface : public ui::Control {
public:
    // Room around the page.
    static constexpr int page_gap = 12;

    explicit DesignerSurface(Report& report);
    ~DesignerSurface() override;

    Report& report() const { return m_report; }
    std::size_t page_index() const { return m_page; }
    ReportPage& page() const;
    // Shows another page (clamped) and clears the selection.
    void set_page_index(std::size_t index);
    const DesignerLayout& layout() const { return m_layout; }

    const std::vector<ReportObject*>& selection() const { return m_selection; }
    // What the inspector shows: the one selected object, else the selected
    // band, else the page.
    ReportComponent& focus_component() const;
    void select(ReportObject* object, bool add = false);
    void select_band(Band* band);
    void clear_selection();

    // The kind the next click inserts (memo, shape, line, picture), or none.
    void set_insert_tool(ComponentKind kind)
    {
        m_tool = kind;
        m_tool_armed = true;
    }
    void clear_insert_tool() { m_tool_armed = false; }
    bool insert_tool_armed() const { return m_tool_armed; }
    // Adds an object of that kind at a point of the page into the section
    // under it; returns null where there is no section.
    ReportObject* insert_at(ComponentKind kind, double page_x, double page_y);

    bool snap_to_grid() const { return m_snap; }
    void set_snap_to_grid(bool snap) { m_snap = snap; }

    void delete_selection();
    bool can_undo() const { return !m_undo.empty(); }
    void undo();
    // Keeps the template as it is now for undo: call before changing the
    // model from outside (the inspector, the text editor).
    void remember();
    // The model was changed from outside: redraw, announce.
    void model_changed();

    // Surface point of a page point, and back (with the scroll offset).
    ui::Point to_surface(double page_x, double page_y) const;
    double page_x(int surface_x) const;
    double page_y(int surface_y) const;
    int scroll_x() const { return m_scroll_x; }
    int scroll_y() const { return m_scroll_y; }
    // Positions beyond the page's reach are clamped.
    void scroll_to(int x, int y);
    bool has_vertical_bar() const { return m_bars.vertical(); }
    bool has_horizontal_bar() const { return m_bars.horizontal(); }

    std::function<void(DesignerSurface&)> on_changed;
    std::function<void(DesignerSurface&)> on_selection_changed;
    std::function<void(DesignerSurface&, Memo&)> on_edit_text;

    bool can_focus() const override { return true; }
    bool wants_key(std::uint16_t key, ui::ShiftState shift) const override;
    void paint(ui::Canvas& canvas) override;
    void mouse_down(ui::MouseButton button, ui::ShiftState shift, ui::Point p) override;
    void mouse_move(ui::ShiftState shift, ui::Point p) override;
    void mouse_up(ui::MouseButton button, ui::ShiftState shift, ui::Point p) override;
    bool mouse_wheel(ui::ShiftState shift, int delta, ui::Point p) override;
    void key_down(std::uint16_t& key, ui::ShiftState shift) override;

protected:
    void bounds_changed() override;

private:
    enum class Drag { none, move, resize };
    struct Start {
        ReportObject* object;
        double left, top, width, height;
    };

    void relayout();
    // Which bars show, for the page's size and the surface's.
    void update_bars();
    ui::ScrollBars::Metrics bar_metrics() const;
    void selection_changed();
    void changed();
    ReportObject* object_at(double x, double y) const;
    void begin_drag(Drag drag, int handle, ui::Point p);
    void drag_to(ui::Point p);
    void nudge(double dx, double dy, bool resize);
    double grid(double value) const;
    void paint_overlays(ui::Canvas& canvas);

    Report& m_report;
    std::size_t m_page = 0;
    DesignerLayout m_layout;
    std::unique_ptr<PreparedReport> m_image;
    std::vector<ReportObject*> m_selection;
    Band* m_band = nullptr;
    ComponentKind m_tool = ComponentKind::memo;
    bool m_tool_armed = false;
    bool m_snap = true;
    int m_scroll_x = 0;
    int m_scroll_y = 0;
    ui::ScrollBars m_bars;
    Drag m_drag = Drag::none;
    int m_handle = -1;
    ui::Point m_drag_origin;
    std::vector<Start> m_starts;
    std::string m_before_drag;
    bool m_drag_moved = false;
    std::vector<std::string> m_undo;
};

} // namespace tavlo::report
