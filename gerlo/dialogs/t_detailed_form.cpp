/*
 * Registers the form's margin and colour properties under "TdetailedForm" and builds a read-only
 * two-column table from header and content pairs. The constructor runs FormCreate for defaults,
 * AddItem collects pairs, and BuildLayout turns each pair into two bordered shapes with a label on
 * each. Every cell control and its unscrolled top go into two parallel lists. The table is sized
 * to its widest texts, the window is capped at the screen, and scroll_to moves every recorded cell
 * from its stored top. Arrow, page, Home and End keys and the mouse wheel all scroll through
 * scroll_to.
 */
#include "gerlo/dialogs/t_detailed_form.h"

#include <algorithm>
#include <exception>

#include "gerlo/common/language.h"
#include "gerlo/dialogs/detail_columns.h"
#include "platform/base/class_info.h"
#include "platform/base/class_registry.h"
#include "platform/base/property_info.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_map.h"
#include "platform/ui/key.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_format.h"

namespace tavlo::gerlo {

namespace {

using base::PropertyInfo;

constexpr const char* class_name_text = "TdetailedForm";

// Publishes one integer margin through its member getter and setter pair.
PropertyInfo margin(
    const char* name, int (TdetailedForm::*getter)() const, void (TdetailedForm::*setter)(int))
{
    return PropertyInfo::integer(name, getter, setter);
}

PropertyInfo colour(
    const char* name, ui::Colour (TdetailedForm::*getter)() const, void (TdetailedForm::*setter)(ui::Colour))
{
    // Colours travel as integers; a negative value of a host keeps its bits.
    return PropertyInfo::colour(name, PropertyInfo::make_getter(getter),
        PropertyInfo::Setter([setter](base::Persistent& object, const base::PropertyValue& value) {
            (dynamic_cast<TdetailedForm&>(object).*setter)(static_cast<ui::Colour>(value.to_integer()));
        }));
}

// Returns early when the class is already registered, so the static registration object and each
// constructor can all call it and only the first call adds the class.
void register_detailed_form_class()
{
    base::ClassRegistry& registry = base::ClassRegistry::instance();
    if (registry.find(class_name_text))
        return;
    registry.register_class(base::ClassInfo(class_name_text, "TPersistent",
        { margin("LeftMargin", &TdetailedForm::left_margin, &TdetailedForm::set_left_margin),
            margin("RightMargin", &TdetailedForm::right_margin, &TdetailedForm::set_right_margin),
            margin("TopMargin", &TdetailedForm::top_margin, &TdetailedForm::set_top_margin),
            margin("BottomMargin", &TdetailedForm::bottom_margin, &TdetailedForm::set_bottom_margin),
            margin(
                "LabelLeftMargin", &TdetailedForm::label_left_margin, &TdetailedForm::set_label_left_margin),
            margin("LabelRightMargin", &TdetailedForm::label_right_margin,
                &TdetailedForm::set_label_right_margin),
            margin("LabelTopMargin", &TdetailedForm::label_top_margin, &TdetailedForm::set_label_top_margin),
            margin("LabelBottomMargin", &TdetailedForm::label_bottom_margin,
                &TdetailedForm::set_label_bottom_margin),
            colour("FrameColor", &TdetailedForm::frame_color, &TdetailedForm::set_frame_color),
            colour("HeaderColor", &TdetailedForm::header_color, &TdetailedForm::set_header_color),
            colour("ContentColor", &TdetailedForm::content_color, &TdetailedForm::set_content_color),
            colour("LineColor", &TdetailedForm::line_color, &TdetailedForm::set_line_color),
            margin("CellHeight", &TdetailedForm::cell_height, &TdetailedForm::set_cell_height) }));
}

// The published getters and setters live in this library: the class leaves
// the registry before the library unloads.
struct Registration {
    Registration() { register_detailed_form_class(); }
    ~Registration() { base::ClassRegistry::instance().unregister_class(class_name_text); }
};

// Built during static initialisation, so the class is registered before any form exists; its
// destructor takes the class out of the registry again.
const Registration registration;

// Returns 0 for an empty list, and a text that cannot be measured counts as 0 wide, so the column
// still gets its label margins.
int widest(const std::vector<std::string>& texts, const ui::Font& font)
{
    int width = 0;
    for (const std::string& text : texts)
        width = std::max(width, measure_detail_text(font, text).width);
    return width;
}

} // namespace

// Any exception from the font map becomes 0 × 0, so the layout treats an unmeasurable text as
// empty instead of failing.
ui::Size measure_detail_text(const ui::Font& font, std::string_view text)
{
    try {
        return ui::FontMap::instance().text_extent(font, text);
    } catch (const std::exception&) {
        return ui::Size { 0, 0 };
    }
}

ui::Size measure_detail_text(const ui::Font& font, std::string_view text, int width)
{
    try {
        // A 1 × 1 picture only supplies a canvas to measure on; word_break makes measure_text wrap
        // at `width` and report the wrapped height.
        ui::Picture scratch(1, 1);
        ui::Canvas canvas(scratch);
        canvas.set_font(font);
        ui::TextFormat format;
        format.word_break = true;
        return canvas.measure_text(width, text, format);
    } catch (const std::exception&) {
        return ui::Size { 0, 0 };
    }
}

TdetailedForm::TdetailedForm(ui::Form* owner)
{
    // A no-op when the static object has already registered the class.
    register_detailed_form_class();
    set_name("detailedForm");
    set_owner(owner);
    set_border_style(ui::BorderStyle::tool_window);
    set_position(ui::FormPosition::desktop_center);
    font().set_name("굴림");
    font().set_charset(ui::HANGEUL_CHARSET_ID);
    font().set_height(-12);
    // Runs last, so its ApplyLanguageFont calls can override the font name, charset and height set
    // just above.
    FormCreate();
}

TdetailedForm::~TdetailedForm() = default;

// Resets every layout value, both fonts and both lists, so a later call discards pairs already
// added. The language flag then chooses the caption and the font code for the form font and both
// table fonts.
void TdetailedForm::FormCreate()
{
    m_left_margin = 16;
    m_right_margin = 17;
    m_top_margin = 17;
    m_bottom_margin = 15;
    m_label_left_margin = 20;
    m_label_right_margin = 33;
    m_label_top_margin = 5;
    m_label_bottom_margin = 4;
    // Goes through set_frame_color because the frame colour is the form's own colour and has no
    // field of its own.
    set_frame_color(ui::clWhite);
    m_header_color = ui::rgb_colour(242, 237, 232);
    m_content_color = ui::clWhite;
    m_line_color = ui::rgb_colour(211, 211, 211);
    m_cell_height = 21;
    m_header_font = ui::Font();
    m_header_font.set_color(ui::rgb_colour(68, 68, 68));
    m_content_font = ui::Font();
    m_content_font.set_color(ui::rgb_colour(68, 68, 68));
    m_headers.clear();
    m_contents.clear();

    const bool english = english_flag();
    set_caption(english ? "Details" : "상세보기");
    const std::string_view code = english ? ENGLISH_FONT_CODE : KOREAN_FONT_CODE;
    ApplyLanguageFont(&font(), code);
    ApplyLanguageFont(&m_header_font, code);
    ApplyLanguageFont(&m_content_font, code);
}

// Pushes onto both lists together, so each header stays at the same index as its content.
void TdetailedForm::AddItem(const std::string& header, const std::string& content)
{
    m_headers.push_back(header);
    m_contents.push_back(content);
}

int TdetailedForm::item_count() const
{
    // The longer list sets the row count; BuildLayout fills the shorter side's missing rows with
    // an empty text.
    return static_cast<int>(std::max(m_headers.size(), m_contents.size()));
}

int TdetailedForm::HeaderWidth() const
{
    // For example, label margins of 20 and 33 and a widest header of 80 pixels give 133.
    return m_label_left_margin + m_label_right_margin + widest(m_headers, m_header_font);
}

int TdetailedForm::ContentWidth() const
{
    return m_label_left_margin + m_label_right_margin + widest(m_contents, m_content_font);
}

void TdetailedForm::BuildLayout()
{
    // Releases the cells of an earlier call first, so building twice does not stack a second table
    // on the first.
    clear_cells();
    const int h = m_cell_height;
    const int n = item_count();
    // Never larger than the screen: a window of a very long value could not
    // be shown or moved, and its surface would not fit in memory.
    const ui::Size screen = ui::Application::instance().screen_size();
    const int text_margins = m_label_left_margin + m_label_right_margin;
    // Passes the width left after the outer margins and a minimum of text_margins + 1, which is
    // one pixel more than the label margins.
    const DetailColumns columns = fit_detail_columns(
        HeaderWidth(), ContentWidth(), screen.width - m_left_margin - m_right_margin, text_margins + 1);
    const int hw = columns.header;
    const int cw = columns.content;

    // Static so the references taken for missing headers or contents stay valid after each loop
    // pass.
    static const std::string none;
    int y = m_top_margin;
    // Starts from both outer margins. Each row then adds its full height while y advances one
    // pixel less, so neighbouring rows share a border line.
    m_table_height = m_top_margin + m_bottom_margin;
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string& header = at < m_headers.size() ? m_headers[at] : none;
        const std::string& content = at < m_contents.size() ? m_contents[at] : none;
        const std::string row = std::to_string(i);
        ui::Shape& header_cell = add_cell(m_left_margin, y, hw, m_header_color, "HeaderCell" + row);
        const ui::Label& header_text = add_text(m_left_margin + m_label_left_margin, y + m_label_top_margin,
            hw - text_margins, header, m_header_font, m_header_color, "HeaderLabel" + row);
        // Starts one pixel left of the header cell's right edge, so the two cells of a row share
        // their vertical border.
        ui::Shape& content_cell
            = add_cell(m_left_margin + hw - 1, y, cw, m_content_color, "ContentCell" + row);
        const ui::Label& content_text
            = add_text(m_left_margin + m_label_left_margin + hw - 1, y + m_label_top_margin,
                cw - text_margins, content, m_content_font, m_content_color, "ContentLabel" + row);
        // A wrapped text makes its row taller by the lines it adds.
        const int extra
            = std::max({ 0, header_text.height() - measure_detail_text(m_header_font, header).height,
                content_text.height() - measure_detail_text(m_content_font, content).height });
        // add_cell made both cells m_cell_height tall; they are raised here once the row's wrapped
        // height is known.
        header_cell.set_height(h + extra);
        content_cell.set_height(h + extra);
        y += h + extra - 1;
        m_table_height += h + extra;
    }
    // With both outer margins, hw 133 and cw 300, the client is 466 wide unless the screen is
    // narrower.
    set_client_size(std::min(hw + m_left_margin + cw + m_right_margin, screen.width),
        std::min(m_table_height, screen.height));
    // The cells were just placed at their unscrolled tops.
    m_scroll = 0;
}

void TdetailedForm::scroll_to(int offset)
{
    // The offset stays between 0 and how far the table overhangs the client area: a 500-pixel
    // table in a 300-pixel client scrolls from 0 to 200. A table that fits gets a range of 0.
    offset = std::clamp(offset, 0, std::max(0, m_table_height - client_height()));
    if (offset == m_scroll)
        return;
    m_scroll = offset;
    // Each cell is placed from its stored unscrolled top, so repeated scrolls do not add up
    // errors.
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i]->set_top(m_cell_tops[i] - m_scroll);
}

bool TdetailedForm::mouse_wheel(ui::ShiftState shift, int delta, ui::Point p)
{
    // The base form gets the wheel first; only when it does not handle it does the table scroll.
    if (Form::mouse_wheel(shift, delta, p))
        return true;
    // Three rows a notch, as lists scroll.
    scroll_to(m_scroll - delta / 120 * 3 * m_cell_height);
    return true;
}

void TdetailedForm::key_down(std::uint16_t& key, ui::ShiftState shift)
{
    // Escape closes the window only without modifier keys; clearing the key stops it from reaching
    // other handlers.
    if (key == ui::vk::escape && shift == 0) {
        key = 0;
        close();
        return;
    }
    // A page is the client height less one row, but at least one row: a 300-pixel client with
    // 21-pixel rows pages by 279, a 15-pixel client by 21.
    const int page = std::max(m_cell_height, client_height() - m_cell_height);
    switch (key) {
    case ui::vk::up:
        scroll_to(m_scroll - m_cell_height);
        break;
    case ui::vk::down:
        scroll_to(m_scroll + m_cell_height);
        break;
    case ui::vk::prior:
        scroll_to(m_scroll - page);
        break;
    case ui::vk::next:
        scroll_to(m_scroll + page);
        break;
    case ui::vk::home:
        scroll_to(0);
        break;
    case ui::vk::end:
        // Passes the whole table height and lets scroll_to clamp it to the last reachable offset.
        scroll_to(m_table_height);
        break;
    default:
        // Keys not handled here go to the base form unchanged; only the scroll keys are cleared
        // below.
        Form::key_down(key, shift);
        return;
    }
    key = 0;
}

void TdetailedForm::clear_cells()
{
    // Releases each control the last layout made; the tops are cleared with them so the two lists
    // keep matching indexes.
    for (ui::Control* cell : m_cells)
        release(*cell);
    m_cells.clear();
    m_cell_tops.clear();
}

ui::Shape& TdetailedForm::add_cell(int left, int top, int width, ui::Colour fill, const std::string& name)
{
    // The one-pixel pen in the line colour draws the border that neighbouring cells share. The
    // cell starts one row tall, and BuildLayout raises it for wrapped text.
    ui::Shape& cell = add<ui::Shape>();
    cell.set_name(name);
    cell.set_pen(ui::Pen { m_line_color, 1, ui::PenStyle::solid });
    cell.set_brush(ui::Brush { fill, ui::BrushStyle::solid });
    cell.set_bounds(left, top, width, m_cell_height);
    m_cells.push_back(&cell);
    m_cell_tops.push_back(top);
    return cell;
}

ui::Label& TdetailedForm::add_text(int left, int top, int width, const std::string& text,
    const ui::Font& font, ui::Colour background, const std::string& name)
{
    // Auto size is turned off so the label keeps the bounds computed below.
    ui::Label& label = add<ui::Label>();
    label.set_name(name);
    label.set_auto_size(false);
    // Values are shown as they are: an "&" in a caption or value is text,
    // not an accelerator mark.
    label.set_show_accel_char(false);
    // The label's background is set to the same colour as the cell under it, so the text area does
    // not show as a separate patch.
    label.set_parent_color(false);
    label.set_color(background);
    label.set_font(font);
    label.set_caption(text);
    ui::Size extent = measure_detail_text(font, text);
    // Only a text wider than its column wraps, and it then takes the full column width and the
    // wrapped height. A text that cannot be measured gets a zero-sized label.
    if (extent.width > width) {
        label.set_word_wrap(true);
        extent = ui::Size { width, measure_detail_text(font, text, width).height };
    }
    label.set_bounds(left, top, extent.width, extent.height);
    m_cells.push_back(&label);
    m_cell_tops.push_back(top);
    return label;
}

} // namespace tavlo::gerlo
