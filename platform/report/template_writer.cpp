/*
 * Turns a Report into XML text with pugixml, or saves that text to a file. write makes the root
 * element, which holds the format version, the name and the two variable lists, then writes each
 * page. A page writes its bands and objects, a band writes its child objects, and every object
 * kind first gets the common geometry attributes and then its own writer. Most optional attributes
 * are written only when they differ from a default-constructed object of the same type, so an
 * absent attribute stands for that type's default. write_file renders the whole text first and
 * then saves it through a temporary file beside the target.
 */
#include "platform/report/template_writer.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <pugixml.hpp>
#include <stdexcept>
#include <system_error>

#include "platform/report/band.h"
#include "platform/report/base64.h"
#include "platform/report/cross_tab.h"
#include "platform/report/line.h"
#include "platform/report/memo.h"
#include "platform/report/picture.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/shape.h"
#include "platform/report/template_format.h"

namespace tavlo::report {

namespace tf = template_format;

namespace {

// std::to_chars gives the shortest text that reads back to the same double, and it ignores the
// locale, so 12.5 is always "12.5". The 32-byte buffer holds any such form; if the conversion
// still fails, "0" is written.
std::string number_text(double value)
{
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The text is copied into a std::string because a string_view need not end in a null, while
// pugixml takes a C string and keeps its own copy.
void put(pugi::xml_node node, const char* name, std::string_view text)
{
    node.append_attribute(name).set_value(std::string(text).c_str());
}

void put_number(pugi::xml_node node, const char* name, double value)
{
    put(node, name, number_text(value));
}

void put_integer(pugi::xml_node node, const char* name, long long value)
{
    put(node, name, std::to_string(value));
}

// Templates keep colours unsigned (a system colour is 4278190095, not
// negative), as files written before colours became signed do.
void put_colour(pugi::xml_node node, const char* name, Colour colour)
{
    put_integer(node, name, static_cast<std::uint32_t>(colour));
}

void put_bool(pugi::xml_node node, const char* name, bool value)
{
    put(node, name, value ? "true" : "false");
}

// Joins the words for the set bits in a fixed order, separated by single spaces: bold plus
// underline gives "bold underline". With no bits set the result is empty, and put_font still
// writes that empty text when the default font has some style bits.
std::string style_text(std::uint8_t style)
{
    std::string text;
    auto add = [&](std::uint8_t bit, const char* word) {
        if (style & bit) {
            if (!text.empty())
                text += ' ';
            text += word;
        }
    };
    add(font_bold, "bold");
    add(font_italic, "italic");
    add(font_underline, "underline");
    add(font_strike_out, "strikeout");
    return text;
}

// Same scheme as style_text, in the order left, top, right, bottom: top plus bottom gives "top
// bottom".
std::string sides_text(std::uint8_t sides)
{
    std::string text;
    auto add = [&](std::uint8_t bit, const char* word) {
        if (sides & bit) {
            if (!text.empty())
                text += ' ';
            text += word;
        }
    };
    add(frame_left, "left");
    add(frame_top, "top");
    add(frame_right, "right");
    add(frame_bottom, "bottom");
    return text;
}

// Each font field is compared with a default ReportFont, and only the fields that differ are
// written.
void put_font(pugi::xml_node node, const ReportFont& font)
{
    const ReportFont defaults;
    if (font.name != defaults.name)
        put(node, "font-name", font.name);
    if (font.size != defaults.size)
        put_number(node, "font-size", font.size);
    if (font.style != defaults.style)
        put(node, "font-style", style_text(font.style));
    if (font.colour != defaults.colour)
        put_colour(node, "font-colour", font.colour);
}

void put_frame(pugi::xml_node node, const Frame& frame)
{
    const Frame defaults;
    if (frame.sides != defaults.sides)
        put(node, "frame", sides_text(frame.sides));
    if (frame.width != defaults.width)
        put_number(node, "frame-width", frame.width);
    if (frame.colour != defaults.colour)
        put_colour(node, "frame-colour", frame.colour);
}

void put_fill(pugi::xml_node node, const std::optional<Colour>& fill)
{
    if (fill)
        put_colour(node, "fill", *fill);
}

// The type name comes from tf::value_kinds. Integer and currency both go through integer(), and
// real and date both go through real(). Empty and null have no value attribute. The array and
// object cases are listed only so the switch covers every kind.
void put_value(pugi::xml_node node, const Value& value)
{
    // An owner's list or object is not part of any template; what it
    // prints is kept should one stand in a template's variables.
    if (value.kind() == Value::Kind::array || value.kind() == Value::Kind::object) {
        put_value(node, Value(value.to_text()));
        return;
    }
    put(node, "type", tf::name_of(tf::value_kinds, value.kind()));
    switch (value.kind()) {
    case Value::Kind::empty:
    case Value::Kind::null:
        break;
    case Value::Kind::boolean:
        put_bool(node, "value", value.boolean());
        break;
    case Value::Kind::integer:
    case Value::Kind::currency:
        put_integer(node, "value", value.integer());
        break;
    case Value::Kind::real:
    case Value::Kind::date:
        put_number(node, "value", value.real());
        break;
    case Value::Kind::text:
        put(node, "value", value.text());
        break;
    case Value::Kind::array:
    case Value::Kind::object:
        break;
    }
}

// An empty store writes no element at all. Otherwise one variable element is written per entry, in
// the order of entries(), each with a name attribute plus the type and value attributes from
// put_value.
void write_variables(pugi::xml_node parent, const char* element, const VariableStore& store)
{
    if (store.empty())
        return;
    pugi::xml_node list = parent.append_child(element);
    for (const auto& entry : store.entries()) {
        pugi::xml_node variable = list.append_child("variable");
        put(variable, "name", entry.name);
        put_value(variable, entry.value);
    }
}

// The name and the tag are each left out when empty.
void put_component(pugi::xml_node node, const ReportComponent& component)
{
    if (!component.name().empty())
        put(node, "name", component.name());
    if (!component.tag().empty())
        put(node, "tag", component.tag());
}

// Position and size are always written. visible and shift appear only when false.
void put_object(pugi::xml_node node, const ReportObject& object)
{
    put_component(node, object);
    put_number(node, "left", object.left());
    put_number(node, "top", object.top());
    put_number(node, "width", object.width());
    put_number(node, "height", object.height());
    if (!object.visible())
        put_bool(node, "visible", false);
    if (!object.shift_when_stretched())
        put_bool(node, "shift", false);
}

// The font, frame and fill go through their own helpers. Every other setting is compared with a
// default-constructed Memo, and the text, dataset and field are left out when empty.
void write_memo(pugi::xml_node node, const Memo& memo)
{
    const Memo defaults;
    if (!memo.text().empty())
        put(node, "text", memo.text());
    put_font(node, memo.font());
    put_frame(node, memo.frame());
    put_fill(node, memo.fill());
    if (memo.horizontal_alignment() != defaults.horizontal_alignment())
        put(node, "halign", tf::name_of(tf::horizontal_alignments, memo.horizontal_alignment()));
    if (memo.vertical_alignment() != defaults.vertical_alignment())
        put(node, "valign", tf::name_of(tf::vertical_alignments, memo.vertical_alignment()));
    if (memo.word_wrap() != defaults.word_wrap())
        put_bool(node, "word-wrap", memo.word_wrap());
    if (memo.auto_width() != defaults.auto_width())
        put_bool(node, "auto-width", memo.auto_width());
    if (memo.allow_expressions() != defaults.allow_expressions())
        put_bool(node, "allow-expressions", memo.allow_expressions());
    if (memo.expression_delimiters() != defaults.expression_delimiters())
        put(node, "delimiters", memo.expression_delimiters());
    if (memo.stretch() != defaults.stretch())
        put_bool(node, "stretch", memo.stretch());
    if (memo.gap_x() != defaults.gap_x())
        put_number(node, "gap-x", memo.gap_x());
    if (memo.gap_y() != defaults.gap_y())
        put_number(node, "gap-y", memo.gap_y());
    if (memo.line_spacing() != defaults.line_spacing())
        put_number(node, "line-spacing", memo.line_spacing());
    if (!memo.dataset_name().empty())
        put(node, "dataset", memo.dataset_name());
    if (!memo.data_field().empty())
        put(node, "field", memo.data_field());
}

void write_shape(pugi::xml_node node, const Shape& shape)
{
    const Shape defaults;
    if (shape.shape() != defaults.shape())
        put(node, "shape", tf::name_of(tf::shape_kinds, shape.shape()));
    if (shape.pen_width() != defaults.pen_width())
        put_number(node, "pen-width", shape.pen_width());
    if (shape.pen_colour() != defaults.pen_colour())
        put_colour(node, "pen-colour", shape.pen_colour());
    put_fill(node, shape.fill());
}

void write_line(pugi::xml_node node, const Line& line)
{
    const Line defaults;
    if (line.pen_width() != defaults.pen_width())
        put_number(node, "pen-width", line.pen_width());
    if (line.pen_colour() != defaults.pen_colour())
        put_colour(node, "pen-colour", line.pen_colour());
}

// When data() is non-null, the picture's bytes are stored as base64 in the element's text content,
// not as an attribute. Without data the element has no content.
void write_picture(pugi::xml_node node, const Picture& picture)
{
    const Picture defaults;
    if (picture.sizing() != defaults.sizing())
        put(node, "sizing", tf::name_of(tf::picture_sizings, picture.sizing()));
    put_frame(node, picture.frame());
    if (picture.data())
        node.append_child(pugi::node_pcdata).set_value(base64_encode(picture.data()->bytes()).c_str());
}

// A style equal to the default CrossTabStyle writes no element at all, so the row-header,
// column-header and cell style elements are each optional.
void write_style(pugi::xml_node parent, const char* element, const CrossTabStyle& style)
{
    const CrossTabStyle defaults;
    if (style == defaults)
        return;
    pugi::xml_node node = parent.append_child(element);
    put_font(node, style.font);
    put_fill(node, style.fill);
    if (style.sort != defaults.sort)
        put_bool(node, "sort", style.sort);
}

// Only the layout and look of the cross tab are written; its values are not part of a template.
void write_cross_tab(pugi::xml_node node, const CrossTab& cross_tab)
{
    const CrossTab defaults;
    if (cross_tab.show_row_header() != defaults.show_row_header())
        put_bool(node, "row-header", cross_tab.show_row_header());
    if (cross_tab.show_column_header() != defaults.show_column_header())
        put_bool(node, "column-header", cross_tab.show_column_header());
    if (cross_tab.show_row_totals() != defaults.show_row_totals())
        put_bool(node, "row-totals", cross_tab.show_row_totals());
    if (cross_tab.show_column_totals() != defaults.show_column_totals())
        put_bool(node, "column-totals", cross_tab.show_column_totals());
    if (cross_tab.aggregate() != defaults.aggregate())
        put(node, "aggregate", tf::name_of(tf::aggregates, cross_tab.aggregate()));
    if (cross_tab.grid_colour() != defaults.grid_colour())
        put_colour(node, "grid-colour", cross_tab.grid_colour());
    write_style(node, "row-header-style", cross_tab.row_header_style());
    write_style(node, "column-header-style", cross_tab.column_header_style());
    write_style(node, "cell-style", cross_tab.cell_style());
}

// Switches on kind() and casts to the concrete class matching that kind. Report, page and band
// kinds produce no element here, because pages and bands are written by write_page and write_band.
void write_object(pugi::xml_node parent, const ReportComponent& component)
{
    switch (component.kind()) {
    case ComponentKind::memo: {
        pugi::xml_node node = parent.append_child("memo");
        put_object(node, static_cast<const Memo&>(component));
        write_memo(node, static_cast<const Memo&>(component));
        break;
    }
    case ComponentKind::shape: {
        pugi::xml_node node = parent.append_child("shape");
        put_object(node, static_cast<const Shape&>(component));
        write_shape(node, static_cast<const Shape&>(component));
        break;
    }
    case ComponentKind::line: {
        pugi::xml_node node = parent.append_child("line");
        put_object(node, static_cast<const Line&>(component));
        write_line(node, static_cast<const Line&>(component));
        break;
    }
    case ComponentKind::picture: {
        pugi::xml_node node = parent.append_child("picture");
        put_object(node, static_cast<const Picture&>(component));
        write_picture(node, static_cast<const Picture&>(component));
        break;
    }
    case ComponentKind::cross_tab: {
        pugi::xml_node node = parent.append_child("cross-tab");
        put_object(node, static_cast<const CrossTab&>(component));
        write_cross_tab(node, static_cast<const CrossTab&>(component));
        break;
    }
    case ComponentKind::report:
    case ComponentKind::page:
    case ComponentKind::band:
        break;
    }
}

// The element name comes from the band's kind through tf::band_elements. top and height are always
// written. Each flag is written only when it differs from its default value, and row-count only
// when it differs from a default Band.
void write_band(pugi::xml_node parent, const Band& band)
{
    const Band defaults;
    pugi::xml_node node
        = parent.append_child(std::string(tf::name_of(tf::band_elements, band.band_kind())).c_str());
    put_component(node, band);
    put_number(node, "top", band.top());
    put_number(node, "height", band.height());
    if (!band.visible())
        put_bool(node, "visible", false);
    if (band.stretch())
        put_bool(node, "stretch", true);
    if (band.reprint_on_new_page())
        put_bool(node, "reprint-on-new-page", true);
    if (!band.dataset_name().empty())
        put(node, "dataset", band.dataset_name());
    if (band.row_count() != defaults.row_count())
        put_integer(node, "row-count", band.row_count());
    if (band.print_if_empty())
        put_bool(node, "print-if-empty", true);
    for (const auto& child : band.children())
        write_object(node, *child);
}

// Paper size, paper dimensions, orientation and all four margins (in millimetres) are always
// written. Children keep their order, and each goes to write_band or write_object depending on its
// kind.
void write_page(pugi::xml_node parent, const ReportPage& page)
{
    pugi::xml_node node = parent.append_child("page");
    put_component(node, page);
    put_integer(node, "paper-size", page.paper_size());
    put_number(node, "paper-width", page.paper_width_mm());
    put_number(node, "paper-height", page.paper_height_mm());
    put(node, "orientation", tf::name_of(tf::orientations, page.orientation()));
    put_number(node, "margin-left", page.left_margin_mm());
    put_number(node, "margin-top", page.top_margin_mm());
    put_number(node, "margin-right", page.right_margin_mm());
    put_number(node, "margin-bottom", page.bottom_margin_mm());
    for (const auto& child : page.children()) {
        if (child->kind() == ComponentKind::band)
            write_band(node, static_cast<const Band&>(*child));
        else
            write_object(node, *child);
    }
}

// Collects the chunks that pugixml's save hands over into one string.
class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

} // namespace

std::string TemplateWriter::write(const Report& report)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    // The root element's name comes from tf::root_element, and its format-version attribute comes
    // from tf::version.
    pugi::xml_node root = document.append_child(std::string(tf::root_element).c_str());
    put_integer(root, "format-version", tf::version);
    if (!report.name().empty())
        put(root, "name", report.name());
    write_variables(root, "variables", report.variables());
    write_variables(root, "script-variables", report.script_defaults());
    for (const ReportPage* page : report.pages())
        write_page(root, *page);
    StringWriter writer;
    // Saves as UTF-8, indenting each nesting level by two spaces.
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(writer.text);
}

void TemplateWriter::write_file(const Report& report, const std::filesystem::path& path)
{
    // Rendering happens before any file is opened, so an exception from write leaves the disk
    // untouched.
    const std::string text = write(report);
    std::filesystem::path temporary = path;
    // The suffix is added to the whole file name, so "a.xml" is saved first as "a.xml.saving" in
    // the same directory.
    temporary += ".saving";
    {
        // trunc discards anything left by an earlier save that failed partway.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing before the check makes a failed final flush show up in the stream state.
        out.close();
        if (!out) {
            std::error_code ignored;
            // The error_code overload of remove does not throw, so the message thrown next is the
            // one the caller sees.
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write the template file '" + path.string() + "'");
        }
    }
    std::error_code ec;
    // std::filesystem::rename replaces an existing file at path, so the old template stays whole
    // until this step succeeds.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("cannot write the template file '" + path.string() + "': " + ec.message());
    }
}

} // namespace tavlo::report
