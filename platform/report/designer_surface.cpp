/*
 * The design surface. It keeps a DesignerLayout of the current page, a lazily rendered image of
 * it, the selection (objects or one band caption) and an undo stack of whole serialized templates.
 * Mouse and key handlers turn into inserts, selection changes, moves, resizes, nudges, deletes and
 * undo. Each model change pushes an undo step first, then goes through changed, which rebuilds the
 * layout, drops the image and calls on_changed. Page units map to control pixels one to one,
 * offset by page_gap and the scroll position.
 */
#include "platform/report/designer_surface.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>

#include "platform/report/band.h"
#include "platform/report/cross_tab.h"
#include "platform/report/designer_renderer.h"
#include "platform/report/line.h"
#include "platform/report/memo.h"
#include "platform/report/page_painter.h"
#include "platform/report/picture.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/report_units.h"
#include "platform/report/shape.h"
#include "platform/report/template_reader.h"
#include "platform/report/template_writer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/key.h"

namespace tavlo::report {

namespace {

// Undo keeps this many steps; each is a whole template.
constexpr std::size_t max_undo = 50;

constexpr ui::Colour desk_colour = 0x9C8C80; // behind the paper
constexpr ui::Colour caption_colour = 0xF0E4D8;
constexpr ui::Colour caption_line = 0xB09880;
constexpr ui::Colour margin_colour = 0xD8D0C8;
constexpr ui::Colour selection_colour = 0xD07020;

// Only memo, shape, line and picture can be built; any other kind yields null, and insert_at then
// adds nothing.
std::unique_ptr<ReportObject> make_object(ComponentKind kind)
{
    switch (kind) {
    case ComponentKind::memo:
        return std::make_unique<Memo>();
    case ComponentKind::shape:
        return std::make_unique<Shape>();
    case ComponentKind::line:
        return std::make_unique<Line>();
    case ComponentKind::picture:
        return std::make_unique<Picture>();
    default:
        return nullptr;
    }
}

// insert_at calls this only after make_object succeeded, so only a picture reaches the default
// branch.
std::string_view name_prefix(ComponentKind kind)
{
    switch (kind) {
    case ComponentKind::memo:
        return "Memo";
    case ComponentKind::shape:
        return "Shape";
    case ComponentKind::line:
        return "Line";
    default:
        return "Picture";
    }
}

} // namespace

DesignerSurface::DesignerSurface(Report& report)
    : m_report(report)
{
    set_color(desk_colour);
    // Builds the first layout; relayout adds a page when the report has none.
    relayout();
}

DesignerSurface::~DesignerSurface() = default;

ReportPage& DesignerSurface::page() const
{
    return m_report.page(m_page);
}

void DesignerSurface::set_page_index(std::size_t index)
{
    // The index is clamped to the last page. Scroll and selection are reset because both belong to
    // the old page.
    m_page = m_report.page_count() == 0 ? 0 : std::min(index, m_report.page_count() - 1);
    m_scroll_x = 0;
    m_scroll_y = 0;
    m_selection.clear();
    m_band = nullptr;
    relayout();
    selection_changed();
}

void DesignerSurface::relayout()
{
    // The surface always has a page to show, so an empty report gets one here.
    if (m_report.page_count() == 0)
        m_report.add_page();
    m_page = std::min(m_page, m_report.page_count() - 1);
    m_layout = DesignerLayout(page());
    // The rendered image is dropped and is built again on the next paint.
    m_image.reset();
    update_bars();
    invalidate();
}

void DesignerSurface::bounds_changed()
{
    update_bars();
}

ui::ScrollBars::Metrics DesignerSurface::bar_metrics() const
{
    // The page with the room around it and its shadow.
    const ui::Size content { static_cast<int>(std::ceil(m_layout.page_width())) + 2 * page_gap + 3,
        static_cast<int>(std::ceil(m_layout.page_height())) + 2 * page_gap + 3 };
    // The content is the page plus page_gap on both sides plus 3 for the shadow that paint offsets
    // by 3.
    return { { width(), height() }, content, { m_scroll_x, m_scroll_y } };
}

void DesignerSurface::update_bars()
{
    // A bar takes room from the other direction: settle in two rounds.
    m_bars.show(false, false);
    // Each round starts from the bars of the previous one and shows a bar only where the content
    // exceeds the view those bars leave. A horizontal bar can narrow the height enough to need a
    // vertical one, which the second round catches.
    for (int round = 0; round < 2; ++round) {
        const ui::ScrollBars::Metrics metrics = bar_metrics();
        const ui::Rect view = m_bars.view(metrics.control);
        m_bars.show(metrics.content.height > view.height(), metrics.content.width > view.width());
    }
    // Clamps the scroll offsets to the new maximum after a resize or relayout.
    scroll_to(m_scroll_x, m_scroll_y);
}

ReportComponent& DesignerSurface::focus_component() const
{
    // This is the inspector's subject: the single selected object, else the selected band, else
    // the page. A multiple selection falls back to the band or page.
    if (m_selection.size() == 1)
        return *m_selection.front();
    if (m_band != nullptr)
        return *m_band;
    return page();
}

void DesignerSurface::select(ReportObject* object, bool add)
{
    m_band = nullptr;
    if (!add)
        m_selection.clear();
    if (object != nullptr) {
        // When adding, an object already selected is taken out (a toggle). A plain select clears
        // first, so it leaves just this object.
        auto at = std::find(m_selection.begin(), m_selection.end(), object);
        if (at == m_selection.end())
            m_selection.push_back(object);
        else if (add)
            m_selection.erase(at);
    }
    selection_changed();
}

void DesignerSurface::select_band(Band* band)
{
    m_selection.clear();
    m_band = band;
    selection_changed();
}

void DesignerSurface::clear_selection()
{
    m_selection.clear();
    m_band = nullptr;
    selection_changed();
}

void DesignerSurface::selection_changed()
{
    invalidate();
    if (on_selection_changed)
        on_selection_changed(*this);
}

void DesignerSurface::remember()
{
    // Each step is a full template; beyond max_undo the oldest is dropped.
    m_undo.push_back(TemplateWriter::write(m_report));
    if (m_undo.size() > max_undo)
        m_undo.erase(m_undo.begin());
}

void DesignerSurface::model_changed()
{
    changed();
}

void DesignerSurface::changed()
{
    relayout();
    if (on_changed)
        on_changed(*this);
}

void DesignerSurface::undo()
{
    if (m_undo.empty())
        return;
    // The whole report is restored from the last snapshot. The state being left is not kept, so
    // there is no redo.
    const std::string before = std::move(m_undo.back());
    m_undo.pop_back();
    // The pages are replaced: nothing selected survives.
    m_selection.clear();
    m_band = nullptr;
    TemplateReader::load(m_report, before);
    changed();
    selection_changed();
}

ReportObject* DesignerSurface::insert_at(ComponentKind kind, double x, double y)
{
    // The section is picked by y alone; a point above the first section inserts nothing.
    const DesignerSection* section = m_layout.section_at(x, y);
    if (section == nullptr || section->container == nullptr)
        return nullptr;
    auto object = make_object(kind);
    if (!object)
        return nullptr;
    // The position is relative to the container's body, kept non-negative and snapped, and the top
    // stays at least 4 above the body's bottom. Example with snapping on: a click 13 right and 50
    // below the origin of a 40-high body gives left 12 and top 36.
    const double left = grid(std::max(0.0, x - section->body.x));
    const double top = grid(std::clamp(y - section->body.y, 0.0, std::max(0.0, section->body.height - 4)));
    switch (kind) {
    case ComponentKind::memo:
        object->set_bounds(left, top, 96, 20);
        break;
    case ComponentKind::line:
        object->set_bounds(left, top, 96, 0);
        break;
    default:
        object->set_bounds(left, top, 64, 32);
        break;
    }
    object->set_name(m_report.unique_name(name_prefix(kind)));
    // The snapshot is taken before the object is added, so undo removes it again.
    remember();
    auto& added = section->container->add(std::move(object));
    m_selection.assign(1, &added);
    m_band = nullptr;
    changed();
    selection_changed();
    return &added;
}

void DesignerSurface::delete_selection()
{
    if (m_selection.empty())
        return;
    remember();
    // Each object is removed through its own parent, so one delete can span several sections.
    for (ReportObject* object : m_selection)
        if (object->parent() != nullptr)
            object->parent()->remove_child(*object);
    m_selection.clear();
    changed();
    selection_changed();
}

double DesignerSurface::grid(double value) const
{
    // Without snapping, values still round to whole units.
    return m_snap ? DesignerLayout::snap(value) : std::round(value);
}

ui::Point DesignerSurface::to_surface(double x, double y) const
{
    // floor maps every fractional unit onto one pixel: page x 10.7 lands at 10 + page_gap -
    // scroll.
    return { static_cast<int>(std::floor(x)) + page_gap - m_scroll_x,
        static_cast<int>(std::floor(y)) + page_gap - m_scroll_y };
}

double DesignerSurface::page_x(int surface_x) const
{
    return surface_x - page_gap + m_scroll_x;
}

double DesignerSurface::page_y(int surface_y) const
{
    return surface_y - page_gap + m_scroll_y;
}

void DesignerSurface::scroll_to(int x, int y)
{
    // Offsets are clamped to 0 up to the bars' maximum; an unchanged offset causes no repaint.
    const ui::Point most = m_bars.max_scroll(bar_metrics());
    x = std::clamp(x, 0, most.x);
    y = std::clamp(y, 0, most.y);
    if (x == m_scroll_x && y == m_scroll_y)
        return;
    m_scroll_x = x;
    m_scroll_y = y;
    invalidate();
}

ReportObject* DesignerSurface::object_at(double x, double y) const
{
    // Topmost first: later children draw over earlier ones.
    for (auto section = m_layout.sections().rbegin(); section != m_layout.sections().rend(); ++section) {
        // Bands among the page's children are skipped here, since they are searched through their
        // own sections.
        const auto& children = section->container->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if ((*child)->kind() == ComponentKind::band)
                continue;
            auto& object = static_cast<ReportObject&>(**child);
            DesignerBox box = m_layout.object_box(object);
            // Lines and thin objects are caught within a few units.
            if (box.width < 6) {
                box.x -= 3;
                box.width += 6;
            }
            if (box.height < 6) {
                // Example: a horizontal line of height 0 at y 100 is caught for y from 97 up to,
                // but not including, 103.
                box.y -= 3;
                box.height += 6;
            }
            if (box.contains(x, y))
                return &object;
        }
    }
    return nullptr;
}

bool DesignerSurface::wants_key(std::uint16_t key, ui::ShiftState) const
{
    return key == ui::vk::left || key == ui::vk::right || key == ui::vk::up || key == ui::vk::down
        || key == ui::vk::del;
}

void DesignerSurface::mouse_down(ui::MouseButton button, ui::ShiftState shift, ui::Point p)
{
    // Any button press takes the keyboard focus, so arrows and Delete then act on this surface.
    set_focus();
    if (button != ui::MouseButton::left)
        return;
    // A press on a scroll bar is consumed there and never reaches the page.
    if (const auto scroll = m_bars.press(p, bar_metrics())) {
        scroll_to(scroll->x, scroll->y);
        return;
    }
    const double x = page_x(p.x);
    const double y = page_y(p.y);
    // An armed tool inserts at the click and is disarmed whether or not the insert succeeds.
    if (m_tool_armed) {
        m_tool_armed = false;
        insert_at(m_tool, x, y);
        return;
    }
    // A double click only opens text editing, and only on a memo when a handler is set; otherwise
    // it does nothing.
    if (shift & ui::ssDouble) {
        auto* memo = dynamic_cast<Memo*>(object_at(x, y));
        if (memo != nullptr && on_edit_text) {
            select(memo);
            on_edit_text(*this, *memo);
        }
        return;
    }
    if (m_selection.size() == 1) {
        // Handles are tested before objects because they stick out of the box, and only with one
        // selected object, the only case that draws them.
        const int handle = DesignerLayout::handle_at(m_layout.object_box(*m_selection.front()), x, y);
        if (handle >= 0) {
            begin_drag(Drag::resize, handle, p);
            return;
        }
    }
    if (ReportObject* object = object_at(x, y)) {
        const bool selected = std::find(m_selection.begin(), m_selection.end(), object) != m_selection.end();
        // Shift toggles the object. A plain click on an already selected object keeps the whole
        // selection, so a group can be dragged.
        if (shift & ui::ssShift)
            select(object, true);
        else if (!selected)
            select(object);
        // The drag starts only if the object is still selected, so a shift-click that deselected
        // it moves nothing.
        if (std::find(m_selection.begin(), m_selection.end(), object) != m_selection.end())
            begin_drag(Drag::move, -1, p);
        return;
    }
    const DesignerSection* section = m_layout.section_at(x, y);
    // An empty click on a band's caption selects the band; anywhere else clears the selection.
    if (section != nullptr && section->band != nullptr && section->caption_box.contains(x, y))
        select_band(section->band);
    else
        clear_selection();
}

void DesignerSurface::begin_drag(Drag drag, int handle, ui::Point p)
{
    m_drag = drag;
    m_handle = handle;
    m_drag_origin = p;
    m_drag_moved = false;
    m_starts.clear();
    for (ReportObject* object : m_selection)
        m_starts.push_back({ object, object->left(), object->top(), object->width(), object->height() });
    // This snapshot becomes an undo step only if the mouse actually moves.
    m_before_drag = TemplateWriter::write(m_report);
}

void DesignerSurface::mouse_move(ui::ShiftState, ui::Point p)
{
    // A scroll bar drag in progress takes precedence over an object drag.
    if (const auto scroll = m_bars.drag(p, bar_metrics()))
        scroll_to(scroll->x, scroll->y);
    else if (m_drag != Drag::none)
        drag_to(p);
}

void DesignerSurface::drag_to(ui::Point p)
{
    const double dx = p.x - m_drag_origin.x;
    const double dy = p.y - m_drag_origin.y;
    // Nothing is touched until the mouse leaves the press point, so a plain click changes nothing.
    if (!m_drag_moved && dx == 0 && dy == 0)
        return;
    m_drag_moved = true;
    if (m_drag == Drag::move) {
        // The first object snaps; the others keep their distance to it.
        const Start& lead = m_starts.front();
        // Example: lead left 10, dx 7, snapping on: grid(17) is 16, so every selected object moves
        // 6.
        const double move_x = grid(lead.left + dx) - lead.left;
        const double move_y = grid(lead.top + dy) - lead.top;
        for (const Start& start : m_starts) {
            start.object->set_left(start.left + move_x);
            start.object->set_top(start.top + move_y);
        }
    } else {
        const Start& s = m_starts.front();
        double left = s.left;
        double top = s.top;
        double right = s.left + s.width;
        double bottom = s.top + s.height;
        const int h = m_handle;
        // Handles run clockwise from the top left. 0, 6 and 7 move the left edge; 2, 3 and 4 the
        // right; 0, 1 and 2 the top; 4, 5 and 6 the bottom. Each edge is clamped against the
        // opposite one, so the box can shrink to zero but never inverts.
        if (h == 0 || h == 6 || h == 7)
            left = std::min(grid(s.left + dx), right);
        if (h == 2 || h == 3 || h == 4)
            right = std::max(grid(right + dx), left);
        if (h == 0 || h == 1 || h == 2)
            top = std::min(grid(s.top + dy), bottom);
        if (h == 4 || h == 5 || h == 6)
            bottom = std::max(grid(bottom + dy), top);
        // Only the lead object is resized; resize drags start only with exactly one object
        // selected.
        s.object->set_bounds(left, top, right - left, bottom - top);
    }
    // While dragging, the model changes directly and only the image is dropped. The layout is
    // rebuilt once, in changed at mouse_up.
    m_image.reset();
    invalidate();
    if (on_selection_changed)
        on_selection_changed(*this);
}

void DesignerSurface::mouse_up(ui::MouseButton, ui::ShiftState, ui::Point p)
{
    // Releasing always ends any scroll bar drag.
    m_bars.release();
    if (m_drag == Drag::none)
        return;
    drag_to(p);
    m_drag = Drag::none;
    if (!m_drag_moved)
        return;
    // The snapshot from begin_drag becomes the undo step, under the same max_undo limit as
    // remember.
    m_undo.push_back(std::move(m_before_drag));
    if (m_undo.size() > max_undo)
        m_undo.erase(m_undo.begin());
    changed();
}

bool DesignerSurface::mouse_wheel(ui::ShiftState shift, int delta, ui::Point)
{
    // A notch of 120 scrolls 48; integer division makes a smaller delta scroll nothing. Shift
    // scrolls sideways, and a positive delta scrolls up or left.
    const int step = delta / 120 * 48;
    if (shift & ui::ssShift)
        scroll_to(m_scroll_x - step, m_scroll_y);
    else
        scroll_to(m_scroll_x, m_scroll_y - step);
    return true;
}

void DesignerSurface::nudge(double dx, double dy, bool resize)
{
    if (m_selection.empty())
        return;
    // One undo step covers the whole nudge of every selected object.
    remember();
    for (ReportObject* object : m_selection) {
        if (resize) {
            object->set_width(object->width() + dx);
            object->set_height(object->height() + dy);
        } else {
            object->set_left(object->left() + dx);
            object->set_top(object->top() + dy);
        }
    }
    changed();
    if (on_selection_changed)
        on_selection_changed(*this);
}

void DesignerSurface::key_down(std::uint16_t& key, ui::ShiftState shift)
{
    // One grid step with snapping on, else one unit. Nudges add the step to the current values and
    // do not snap them.
    const double step = m_snap ? DesignerLayout::grid_step : 1;
    const bool resize = (shift & ui::ssShift) != 0;
    switch (key) {
    case ui::vk::left:
        nudge(-step, 0, resize);
        break;
    case ui::vk::right:
        nudge(step, 0, resize);
        break;
    case ui::vk::up:
        nudge(0, -step, resize);
        break;
    case ui::vk::down:
        nudge(0, step, resize);
        break;
    case ui::vk::del:
        delete_selection();
        break;
    // Only Ctrl+Z undoes; Z alone is left unhandled.
    case 'Z':
        if (!(shift & ui::ssCtrl))
            return;
        undo();
        break;
    default:
        return;
    }
    // A handled key is zeroed so nothing after this handler acts on it.
    key = 0;
}

void DesignerSurface::paint(ui::Canvas& canvas)
{
    canvas.fill_rect(ui::Rect::from_size(0, 0, width(), height()), desk_colour);
    // The page goes under the bars, never over them.
    canvas.save();
    canvas.clip(m_bars.view({ width(), height() }));
    // The image is built on demand after relayout or a drag step has dropped it.
    if (!m_image)
        m_image = DesignerRenderer::render(page(), m_layout);
    const ui::Point origin = to_surface(0, 0);
    const int page_w = static_cast<int>(std::ceil(m_layout.page_width()));
    const int page_h = static_cast<int>(std::ceil(m_layout.page_height()));
    // The shadow sits 3 right and down and is drawn before the paper, so only its right and bottom
    // strips show.
    canvas.fill_rect(ui::Rect::from_size(origin.x + 3, origin.y + 3, page_w, page_h), 0x605048);
    canvas.fill_rect(ui::Rect::from_size(origin.x, origin.y, page_w, page_h), ui::clWhite);

    const ReportPage& pg = page();
    const ui::Point print_tl = to_surface(mm_to_units(pg.left_margin_mm()), mm_to_units(pg.top_margin_mm()));
    const ui::Point print_br = to_surface(m_layout.page_width() - mm_to_units(pg.right_margin_mm()),
        m_layout.page_height() - mm_to_units(pg.bottom_margin_mm()));
    // Frames the printable area inside the margins.
    canvas.frame_rect(ui::Rect { print_tl.x, print_tl.y, print_br.x + 1, print_br.y + 1 }, margin_colour);

    canvas.save();
    canvas.font() = ui::Font("Verdana", 7, 0, 0x503820);
    canvas.brush().style = ui::BrushStyle::clear;
    for (const auto& section : m_layout.sections()) {
        const ui::Point c = to_surface(section.caption_box.x, section.caption_box.y);
        const auto w = static_cast<int>(std::ceil(section.caption_box.width));
        const auto ch = static_cast<int>(section.caption_box.height);
        const ui::Rect strip = ui::Rect::from_size(c.x, c.y, w, ch);
        canvas.gradient(strip, 0xFAF2EA, caption_colour);
        canvas.frame_rect(strip, caption_line);
        // A selected band gets a second frame just inside its caption strip.
        const bool selected = section.band != nullptr && section.band == m_band;
        if (selected)
            canvas.frame_rect(ui::Rect { strip.left + 1, strip.top + 1, strip.right - 1, strip.bottom - 1 },
                selection_colour);
        canvas.text_out(c.x + 4, c.y + 3, section.caption);
        // The band's bottom edge, where its next printing starts.
        const ui::Point b = to_surface(section.body.x, section.body.y + section.body.height);
        canvas.line(b.x, b.y, b.x + w, b.y, caption_line);
        // Side lines mark the body's extent from the caption's foot to the bottom edge.
        canvas.line(b.x, c.y + ch, b.x, b.y, margin_colour);
        canvas.line(b.x + w - 1, c.y + ch, b.x + w - 1, b.y, margin_colour);
    }
    canvas.restore();

    cairo_t* cr = canvas.cairo();
    cairo_save(cr);
    // The prepared page uses page units with its origin at the paper's corner, so it is painted
    // translated to the paper's origin on the surface.
    cairo_translate(cr, origin.x, origin.y);
    PagePainter::paint(cr, *m_image, m_image->pages.front());
    cairo_restore(cr);

    // Overlays come after the image so placeholders and selection marks sit on top, still inside
    // the clip that spares the bars.
    paint_overlays(canvas);
    canvas.restore();
    // The bars are painted after the clip is lifted.
    m_bars.paint(canvas, bar_metrics());
}

void DesignerSurface::paint_overlays(ui::Canvas& canvas)
{
    canvas.save();
    canvas.font() = ui::Font("Verdana", 7, 0, 0x404040);
    canvas.brush().style = ui::BrushStyle::clear;
    // Cross tabs only take shape when their values arrive: show their place.
    for (const auto& section : m_layout.sections()) {
        for (const auto& child : section.container->children()) {
            if (child->kind() != ComponentKind::cross_tab)
                continue;
            const auto& object = static_cast<const ReportObject&>(*child);
            const DesignerBox box = m_layout.object_box(object);
            const ui::Point tl = to_surface(box.x, box.y);
            // A cross tab gets at least a 1 by 1 rectangle, so a zero-sized one still shows.
            const ui::Rect r = ui::Rect::from_size(tl.x, tl.y, std::max(1, static_cast<int>(box.width)),
                std::max(1, static_cast<int>(box.height)));
            canvas.fill_rect(r, 0xF4F4F4);
            canvas.frame_rect(r, ui::clGray);
            canvas.text_out(r.left + 3, r.top + 3, "CrossTab: " + object.name());
        }
    }
    canvas.restore();

    for (ReportObject* object : m_selection) {
        const DesignerBox box = m_layout.object_box(*object);
        const ui::Point tl = to_surface(box.x, box.y);
        const ui::Point br = to_surface(box.x + box.width, box.y + box.height);
        // The frame lies one pixel outside the object on every side.
        canvas.frame_rect(ui::Rect { tl.x - 1, tl.y - 1, br.x + 2, br.y + 2 }, selection_colour);
        // Handles are drawn only for a single selection, matching mouse_down, which tests handles
        // only then.
        if (m_selection.size() != 1)
            continue;
        for (const DesignerBox& handle : DesignerLayout::handles(box)) {
            const ui::Point h = to_surface(handle.x, handle.y);
            const auto size = static_cast<int>(handle.width);
            canvas.fill_rect(ui::Rect::from_size(h.x, h.y, size, size), selection_colour);
            canvas.frame_rect(ui::Rect::from_size(h.x, h.y, size, size), ui::clWhite);
        }
    }
}

} // namespace tavlo::report
