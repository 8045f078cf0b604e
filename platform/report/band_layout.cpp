/*
 * Turns one printing of a band, or one object standing alone on a page, into a BandBlock of draw
 * commands and joined texts. Both entry points follow the same path: working_copy gives the
 * before-print hook its own copy of each object, add_item records the object in a reused slot of
 * m_items, evaluate_memo fills in memo text, line breaks and growth, shift_items pushes shifting
 * objects below grown ones, and emit turns each item into commands. Only the first m_item_count
 * slots of m_items are live, so their storage carries over between calls while the owned copies
 * are freed at the end of each call. Compiled memo texts are cached per design object, and
 * pictures are interned into the prepared report once per data pointer.
 */
#include "platform/report/band_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/report/band.h"
#include "platform/report/cross_tab.h"
#include "platform/report/line.h"
#include "platform/report/memo.h"
#include "platform/report/page_markers.h"
#include "platform/report/picture.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report.h"
#include "platform/report/shape.h"
#include "platform/report/text_measurer.h"
#include "platform/report/value_resolver.h"

namespace tavlo::report {

namespace {

// Slack for comparing layout doubles, so rounding alone never makes a memo grow, an object shift
// or a text or picture clip.
constexpr double k_tolerance = 1e-4;

} // namespace

// One object of the current printing. Slots are reused across calls, so add_item resets every
// field before use.
struct BandLayout::Item {
    const ReportObject* object = nullptr; // what prints (the design or the owned copy)
    // Holds the hook's copy while the band is laid out. It is freed once the block is emitted,
    // after which object must not be used.
    std::unique_ptr<ReportObject> owned;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    // How far a stretching memo grew past its design height; shift_items reads it to push the
    // objects below.
    double grow = 0;
    // Downward move caused by grown objects above; emit adds it to y.
    double shift = 0;
    // Memos only.
    std::string text;
    // Line breaks as ranges into text; pitch is the distance between line tops.
    std::vector<TextLine> lines;
    double pitch = 0;
    double text_height = 0;
    // Widest line, used both for auto width and to decide whether the text must be clipped.
    double max_line_width = 0;
};

// Cached expression parse for one design memo. source and delimiters let evaluate_memo tell when
// the working copy's text no longer matches what was compiled.
struct BandLayout::CompiledText {
    // False until the first compile, so an entry that the map's operator[] has just created is
    // always compiled before use.
    bool valid = false;
    std::string source;
    std::string delimiters;
    ExpressionText text;
};

// Keeps references only, so the report, measurer, resolver and prepared report must outlive the
// layout.
BandLayout::BandLayout(
    Report& report, TextMeasurer& measurer, ValueResolver& resolver, PreparedReport& prepared)
    : m_report(report)
    , m_measurer(measurer)
    , m_resolver(resolver)
    , m_prepared(prepared)
    , m_text_layout(measurer)
{ }

// Defined here, where Item and CompiledText are complete types, so the vector and map holding them
// can be destroyed.
BandLayout::~BandLayout() = default;

const ReportObject& BandLayout::working_copy(
    const ReportObject& object, const Band* band, std::unique_ptr<ReportObject>& owned)
{
    // With no hook the design object itself prints and owned stays empty.
    const auto& hook = m_report.before_print_hook();
    if (!hook)
        return object;
    // The hook may change the object, so it gets a clone. Ownership moves into owned, and the
    // returned reference is valid only as long as owned holds it.
    auto copy = object.clone();
    owned.reset(static_cast<ReportObject*>(copy.release()));
    hook(*owned, band);
    return *owned;
}

void BandLayout::lay_out(const Band& band, const PrintContext& context, double left, bool allow_stretch,
    BandBlock& block, std::vector<std::unique_ptr<CrossTab>>& cross_tabs)
{
    block.clear();
    // Resetting the count rather than clearing the vector keeps earlier slots for reuse.
    m_item_count = 0;
    // Memos can grow only when this is true; when the caller disallows stretching, the band keeps
    // its design height.
    const bool stretch = allow_stretch && band.stretch();
    for (const auto& child : band.children()) {
        const auto& design = static_cast<const ReportObject&>(*child);
        std::unique_ptr<ReportObject> owned;
        const ReportObject& object = working_copy(design, &band, owned);
        // Objects hidden after the hook has run leave neither an item nor a command.
        if (!object.visible())
            continue;
        // Cross tabs go to the caller instead of being drawn. The hook's copy is moved out if
        // there is one, otherwise a fresh clone is made, so the caller owns every cross tab it
        // receives.
        if (object.kind() == ComponentKind::cross_tab) {
            if (owned)
                cross_tabs.emplace_back(static_cast<CrossTab*>(owned.release()));
            else
                cross_tabs.emplace_back(static_cast<CrossTab*>(object.clone().release()));
            continue;
        }
        // Item x is on the page (band left plus object left), while y stays relative to the band's
        // top.
        add_item(object, left + object.left(), object.top());
        Item& item = m_items[m_item_count - 1];
        item.owned = std::move(owned);
        // Moving the unique_ptr keeps its pointee, so object ends up as the hook's copy when there
        // is one, else the design.
        item.object = item.owned ? item.owned.get() : &design;
        // The design object keys the compiled-text cache; the working copy supplies the text and
        // the settings.
        if (item.object->kind() == ComponentKind::memo)
            evaluate_memo(static_cast<const Memo&>(design), static_cast<const Memo&>(*item.object), context,
                item, stretch);
    }
    // Shifts must be settled before the band height, because a pushed object's bottom can set that
    // height.
    shift_items();
    double height = band.height();
    // A stretching band reaches the lowest item bottom, shifts included, but never drops below its
    // design height: a band of 20 with a memo at y 10 grown to a height of 18 becomes 28.
    if (stretch) {
        for (std::size_t i = 0; i < m_item_count; ++i)
            height = std::max(height, m_items[i].y + m_items[i].shift + m_items[i].height);
    }
    block.height = height;
    // Commands are written in the order of the band's children.
    for (std::size_t i = 0; i < m_item_count; ++i)
        emit(m_items[i], block);
    // Frees the hook copies; the slots themselves stay for the next call.
    for (std::size_t i = 0; i < m_item_count; ++i)
        m_items[i].owned.reset();
}

bool BandLayout::lay_out_object(
    const ReportObject& design, const PrintContext& context, double left, BandBlock& block)
{
    block.clear();
    m_item_count = 0;
    std::unique_ptr<ReportObject> owned;
    // A lone object belongs to no band, so the hook receives a null band.
    const ReportObject& object = working_copy(design, nullptr, owned);
    if (!object.visible())
        return false;
    // y is 0, so the block starts at the object's own top, whatever its position on the page.
    add_item(object, left + object.left(), 0);
    Item& item = m_items[0];
    item.owned = std::move(owned);
    item.object = item.owned ? item.owned.get() : &design;
    if (item.object->kind() == ComponentKind::memo)
        evaluate_memo(
            static_cast<const Memo&>(design), static_cast<const Memo&>(*item.object), context, item, false);
    block.height = item.height;
    emit(item, block);
    item.owned.reset();
    return true;
}

void BandLayout::add_item(const ReportObject& object, double x, double y)
{
    // The vector grows only when every slot is in use; otherwise the next slot is reused and all
    // of its fields are reset, since it may still hold values from an earlier printing.
    if (m_item_count == m_items.size())
        m_items.emplace_back();
    Item& item = m_items[m_item_count++];
    item.object = &object;
    item.x = x;
    item.y = y;
    item.width = object.width();
    item.height = object.height();
    item.grow = 0;
    item.shift = 0;
    item.text.clear();
    item.lines.clear();
    item.pitch = 0;
    item.text_height = 0;
    item.max_line_width = 0;
}

void BandLayout::evaluate_memo(
    const Memo& design, const Memo& memo, const PrintContext& context, Item& item, bool stretch)
{
    // A data-bound memo takes the field's text and never looks at expressions.
    if (memo.has_dataset()) {
        item.text = m_resolver.field_value(memo.dataset_name(), memo.data_field()).to_text();
    } else if (memo.allow_expressions()) {
        // A working copy is a new object each time, so texts are compiled
        // under the design object and compared before the cache is used.
        CompiledText& compiled = m_compiled[&design];
        if (!compiled.valid || compiled.source != memo.text()
            || compiled.delimiters != memo.expression_delimiters()) {
            compiled.source = memo.text();
            compiled.delimiters = memo.expression_delimiters();
            compiled.valid = true;
            // If the delimiters do not parse, an empty ExpressionText is cached for this source.
            if (auto delimiters = ExpressionDelimiters::parse(memo.expression_delimiters()))
                compiled.text = ExpressionText(memo.text(), *delimiters);
            else
                compiled.text = ExpressionText();
        }
        if (compiled.text.has_expressions()) {
            // The resolver supplies each named value in the current context, and the expanded
            // result is written into item.text.
            compiled.text.expand(
                [&](std::string_view name, std::string& out) { m_resolver.append_text(name, context, out); },
                item.text);
        } else {
            item.text = memo.text();
        }
    } else {
        item.text = memo.text();
    }

    const ReportFont& font = memo.font();
    // Width left for text once the horizontal gap is taken off both sides.
    const double inner_width = memo.width() - 2 * memo.gap_x();
    // Auto-width memos never wrap, because their width follows the longest line instead.
    const bool wrap = memo.word_wrap() && !memo.auto_width();
    m_text_layout.break_lines(item.text, font, inner_width, wrap, item.lines);
    // With no lines the line height is 0, so an empty memo has a text height of 0.
    const double line_height = item.lines.empty() ? 0 : m_measurer.line_height(font);
    item.pitch = line_height + memo.line_spacing();
    // If the line spacing makes the pitch zero or less, the bare line height is used: a line
    // height of 12 with spacing -14 gives a pitch of 12, not -2.
    if (item.pitch <= 0)
        item.pitch = line_height;
    // For example, 3 lines at a pitch of 14 give a text height of 42.
    item.text_height = static_cast<double>(item.lines.size()) * item.pitch;
    for (const TextLine& line : item.lines)
        item.max_line_width = std::max(item.max_line_width, line.width);
    if (memo.auto_width())
        item.width = item.max_line_width + 2 * memo.gap_x();
    // Memos only grow. With a text height of 42, a vertical gap of 3 and a height of 40, needed is
    // 48, so grow becomes 8 and the height 48; a memo already tall enough keeps its height and a
    // grow of 0.
    if (stretch && memo.stretch()) {
        const double needed = item.text_height + 2 * memo.gap_y();
        if (needed > item.height + k_tolerance) {
            item.grow = needed - item.height;
            item.height = needed;
        }
    }
}

void BandLayout::shift_items()
{
    bool any_growth = false;
    for (std::size_t i = 0; i < m_item_count; ++i)
        any_growth = any_growth || m_items[i].grow > 0;
    // When nothing grew no item can shift, so the sort is skipped.
    if (!any_growth)
        return;
    // In order from the top, so an object's own shift is known before the
    // objects below it look at it.
    std::vector<std::size_t> order(m_item_count);
    for (std::size_t i = 0; i < m_item_count; ++i)
        order[i] = i;
    // stable_sort keeps child order among items that share a top.
    std::stable_sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return m_items[a].y < m_items[b].y; });
    for (std::size_t n = 0; n < order.size(); ++n) {
        Item& item = m_items[order[n]];
        // Items not set to shift stay where they are, yet they can still push later items if they
        // grew themselves.
        if (!item.object->shift_when_stretched())
            continue;
        // Only items placed earlier in the sorted order, whose tops are the same or higher, can
        // push this one.
        for (std::size_t m = 0; m < n; ++m) {
            const Item& above = m_items[order[m]];
            // How far the item above has moved its bottom: its own growth plus its own shift,
            // which is already final because it came earlier.
            const double pushed = above.grow + above.shift;
            if (pushed <= 0)
                continue;
            // Compares against the design bottom (height minus grow), so an item that lay below
            // the original bottom is pushed even when the growth now covers it.
            const double above_bottom = above.y + (above.height - above.grow);
            // Strict comparison, so items whose edges only touch do not push each other.
            const bool overlaps = above.x < item.x + item.width && item.x < above.x + above.width;
            // The largest push wins rather than the sum: two overlapping items above that moved 5
            // and 8 shift this one by 8.
            if (above_bottom <= item.y + k_tolerance && overlaps)
                item.shift = std::max(item.shift, pushed);
        }
    }
}

// Interns picture data by pointer. The first time a pointer is seen, the data is appended to the
// prepared pictures under the next index; later uses return the same index, so an image shared by
// many printings is stored once.
std::uint32_t BandLayout::picture_index(const std::shared_ptr<const PictureData>& data)
{
    auto [it, added] = m_pictures.emplace(data.get(), static_cast<std::uint32_t>(m_prepared.pictures.size()));
    if (added)
        m_prepared.pictures.push_back(data);
    return it->second;
}

void BandLayout::emit(const Item& item, BandBlock& block)
{
    const ReportObject& object = *item.object;
    // Commands carry floats; y includes the shift and stays relative to the band's top.
    const auto x = static_cast<float>(item.x);
    const auto y = static_cast<float>(item.y + item.shift);
    const auto width = static_cast<float>(item.width);
    const auto height = static_cast<float>(item.height);
    switch (object.kind()) {
    case ComponentKind::memo:
        emit_memo(item, static_cast<const Memo&>(object), block);
        break;
    case ComponentKind::shape: {
        const auto& shape = static_cast<const Shape&>(object);
        DrawCommand command;
        command.x = x;
        command.y = y;
        command.width = width;
        command.height = height;
        command.pen = static_cast<float>(shape.pen_width());
        command.line_colour = shape.pen_colour();
        if (shape.fill()) {
            command.flags |= draw_fill;
            command.fill = *shape.fill();
        }
        switch (shape.shape()) {
        case ShapeKind::rectangle:
            command.kind = DrawKind::rectangle;
            // A rectangle gets all frame sides only when its pen is positive.
            command.sides = shape.pen_width() > 0 ? frame_all : 0;
            break;
        case ShapeKind::rounded_rectangle:
            command.kind = DrawKind::rounded_rectangle;
            break;
        case ShapeKind::ellipse:
            command.kind = DrawKind::ellipse;
            break;
        case ShapeKind::triangle:
            command.kind = DrawKind::triangle;
            break;
        // Diagonals become corner-to-corner lines; clearing the flags drops any fill set above.
        case ShapeKind::diagonal_down:
            command.kind = DrawKind::line;
            command.flags = 0;
            break;
        case ShapeKind::diagonal_up:
            command.kind = DrawKind::line;
            command.flags = 0;
            // Runs from bottom-left upward as a negative height: y 10 with height 20 becomes y 30
            // with height -20.
            command.y = y + height;
            command.height = -height;
            break;
        }
        // A diagonal with no pen draws nothing and is dropped, while other shapes are kept for
        // their fill.
        if (command.kind == DrawKind::line && shape.pen_width() <= 0)
            break;
        block.commands.push_back(command);
        break;
    }
    case ComponentKind::line: {
        const auto& line = static_cast<const Line&>(object);
        if (line.pen_width() <= 0)
            break;
        DrawCommand command;
        command.kind = DrawKind::line;
        command.x = x;
        command.y = y;
        command.width = width;
        command.height = height;
        command.pen = static_cast<float>(line.pen_width());
        command.line_colour = line.pen_colour();
        block.commands.push_back(command);
        break;
    }
    case ComponentKind::picture: {
        const auto& picture = static_cast<const Picture&>(object);
        // A picture with no data or a zero pixel size draws only its frame.
        if (const auto& data = picture.data(); data && data->pixel_width() > 0 && data->pixel_height() > 0) {
            // Pixels count as report units (both are 1/96 inch).
            double w = data->pixel_width();
            double h = data->pixel_height();
            double px = item.x;
            double py = item.y + item.shift;
            switch (picture.sizing()) {
            case PictureSizing::stretch:
                w = item.width;
                h = item.height;
                break;
            case PictureSizing::keep_aspect: {
                // Scales by the smaller ratio and centres: 200x100 pixels in a 100x100 item scale
                // by 0.5 to 100x50, placed 25 lower.
                const double scale = std::min(item.width / w, item.height / h);
                w *= scale;
                h *= scale;
                px += (item.width - w) / 2;
                py += (item.height - h) / 2;
                break;
            }
            case PictureSizing::center:
                // Natural size, centred; an image larger than the item gets negative offsets.
                px += (item.width - w) / 2;
                py += (item.height - h) / 2;
                break;
            case PictureSizing::top_left:
                break;
            }
            // The image is wrapped in clip and end_clip at the item's box only when it is drawn
            // larger than the item. Stretch and keep_aspect stay within the box; center and
            // top_left may not.
            const bool clip = w > item.width + k_tolerance || h > item.height + k_tolerance;
            if (clip) {
                DrawCommand command;
                command.kind = DrawKind::clip;
                command.x = x;
                command.y = y;
                command.width = width;
                command.height = height;
                block.commands.push_back(command);
            }
            DrawCommand command;
            command.kind = DrawKind::picture;
            command.x = static_cast<float>(px);
            command.y = static_cast<float>(py);
            command.width = static_cast<float>(w);
            command.height = static_cast<float>(h);
            command.data = picture_index(data);
            block.commands.push_back(command);
            if (clip) {
                DrawCommand end;
                end.kind = DrawKind::end_clip;
                block.commands.push_back(end);
            }
        }
        if (picture.frame().sides != 0 && picture.frame().width > 0) {
            DrawCommand command;
            command.kind = DrawKind::rectangle;
            command.x = x;
            command.y = y;
            command.width = width;
            command.height = height;
            command.sides = picture.frame().sides;
            command.pen = static_cast<float>(picture.frame().width);
            command.line_colour = picture.frame().colour;
            block.commands.push_back(command);
        }
        break;
    }
    // These kinds give no commands here; lay_out has already handed cross tabs to the caller.
    case ComponentKind::cross_tab:
    case ComponentKind::report:
    case ComponentKind::page:
    case ComponentKind::band:
        break;
    }
}

void BandLayout::emit_memo(const Item& item, const Memo& memo, BandBlock& block)
{
    // Starts as the frame and fill rectangle. When there is text, the same command becomes a text
    // command and keeps that frame and fill.
    DrawCommand command;
    command.kind = DrawKind::rectangle;
    command.x = static_cast<float>(item.x);
    command.y = static_cast<float>(item.y + item.shift);
    command.width = static_cast<float>(item.width);
    command.height = static_cast<float>(item.height);
    const Frame& frame = memo.frame();
    const bool framed = frame.sides != 0 && frame.width > 0;
    if (framed) {
        command.sides = frame.sides;
        command.pen = static_cast<float>(frame.width);
        command.line_colour = frame.colour;
    }
    if (memo.fill()) {
        command.flags |= draw_fill;
        command.fill = *memo.fill();
    }
    bool visible_text = false;
    // Lines of zero length, such as blank lines, do not count as text.
    for (const TextLine& line : item.lines)
        visible_text = visible_text || line.length > 0;
    if (!visible_text) {
        // With no visible text, only a framed or filled memo leaves a rectangle; otherwise the
        // memo emits nothing.
        if (framed || memo.fill())
            block.commands.push_back(command);
        return;
    }

    command.kind = DrawKind::text;
    // The inset is capped at half the width so the two gaps never cross on a narrow memo.
    command.inset = static_cast<float>(std::min(memo.gap_x(), item.width / 2));
    command.halign = memo.horizontal_alignment();
    command.font = m_prepared.fonts.intern(memo.font());
    command.pitch = static_cast<float>(item.pitch);
    // Top alignment uses the gap, center ignores it and bottom subtracts it: with a height of 50,
    // a text height of 30 and a gap of 2, the text top is 2, 10 or 18.
    double text_top = memo.gap_y();
    switch (memo.vertical_alignment()) {
    case VerticalAlignment::top:
        break;
    case VerticalAlignment::center:
        text_top = (item.height - item.text_height) / 2;
        break;
    case VerticalAlignment::bottom:
        text_top = item.height - memo.gap_y() - item.text_height;
        break;
    }
    command.text_top = static_cast<float>(text_top);
    const double inner_width = item.width - 2 * memo.gap_x();
    // Text is clipped when a line is wider than the inner width or the text reaches above or below
    // the box.
    if (item.max_line_width > inner_width + k_tolerance || text_top < -k_tolerance
        || text_top + item.text_height > item.height + k_tolerance)
        command.flags |= draw_clip_text;
    // data and length locate this memo's lines in block.text, joined by newlines; BandSlicer
    // counts and splits lines by those newlines.
    command.data = static_cast<std::uint32_t>(block.text.size());
    for (std::size_t i = 0; i < item.lines.size(); ++i) {
        if (i > 0)
            block.text += '\n';
        block.text.append(item.text, item.lines[i].begin, item.lines[i].length);
    }
    command.length = static_cast<std::uint32_t>(block.text.size() - command.data);
    // The page-marker flag is set only when the memo's joined text contains markers.
    if (has_page_markers(std::string_view(block.text).substr(command.data, command.length)))
        command.flags |= draw_page_markers;
    block.commands.push_back(command);
}

} // namespace tavlo::report
