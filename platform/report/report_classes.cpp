/*
 * Describes the report classes to the process's class registry: each entry gives a class name, its
 * parent's name, the properties the designer and callers reach by name, and, for classes that can
 * be created, a factory. Each property pairs a getter and a setter that take the object as
 * base::Persistent and downcast it. Font, frame and fill groups are built by templates shared
 * between classes. A file-scope object registers everything when the library loads and unregisters
 * the same names when it unloads, and register_report_classes does nothing once "ReportComponent"
 * is present.
 */
#include "platform/report/report_classes.h"

#include <string>
#include <vector>

#include "platform/base/class_registry.h"
#include "platform/report/band.h"
#include "platform/report/cross_tab.h"
#include "platform/report/line.h"
#include "platform/report/memo.h"
#include "platform/report/picture.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/shape.h"

namespace tavlo::report {

namespace {

using base::PropertyInfo;
using base::PropertyValue;
using Getter = PropertyInfo::Getter;
using Setter = PropertyInfo::Setter;

// Property accessors receive a base::Persistent; the reference dynamic_cast throws std::bad_cast
// when the object is not a C.
template <class C> const C& as(const base::Persistent& object)
{
    return dynamic_cast<const C&>(object);
}

template <class C> C& as(base::Persistent& object)
{
    return dynamic_cast<C&>(object);
}

// Four style names, one for each of the four bits the FontStyle setter keeps with its mask of 15.
const std::vector<std::string> k_font_styles { "bold", "italic", "underline", "strikeout" };
// Side names for the Frame set property; the setter masks the stored value with frame_all.
const std::vector<std::string> k_sides { "left", "top", "right", "bottom" };

// Font and frame properties of a class that has font() and frame().
template <class C> void add_font(std::vector<PropertyInfo>& properties)
{
    properties.push_back(PropertyInfo::text("FontName",
        Getter([](const base::Persistent& o) { return PropertyValue(as<C>(o).font().name); }),
        Setter([](base::Persistent& o, const PropertyValue& v) { as<C>(o).font().name = v.to_text(); })));
    properties.push_back(PropertyInfo::floating("FontSize",
        Getter([](const base::Persistent& o) { return PropertyValue(as<C>(o).font().size); }),
        Setter([](base::Persistent& o, const PropertyValue& v) {
            const double size = v.to_double();
            // Written as a negated range so NaN fails too: 0 and NaN are rejected, 1000 is
            // accepted.
            if (!(size > 0 && size <= 1000))
                throw std::invalid_argument("a font size must be above 0 and at most 1000 points");
            as<C>(o).font().size = size;
        })));
    properties.push_back(PropertyInfo::set("FontStyle", k_font_styles, Getter([](const base::Persistent& o) {
        return PropertyValue(static_cast<std::int64_t>(as<C>(o).font().style));
    }),
        Setter([](base::Persistent& o, const PropertyValue& v) {
            // Only the low four bits are kept, so 17 is stored as 1 (bold only) and higher bits
            // are dropped without an error.
            as<C>(o).font().style = static_cast<std::uint8_t>(v.to_integer() & 15);
        })));
    properties.push_back(PropertyInfo::colour("FontColour", Getter([](const base::Persistent& o) {
        return PropertyValue(static_cast<std::int64_t>(as<C>(o).font().colour));
    }),
        Setter([](base::Persistent& o, const PropertyValue& v) {
            // Colours are stored as given, with no range check.
            as<C>(o).font().colour = static_cast<Colour>(v.to_integer());
        })));
}

template <class C> void add_frame(std::vector<PropertyInfo>& properties)
{
    properties.push_back(PropertyInfo::set("Frame", k_sides, Getter([](const base::Persistent& o) {
        return PropertyValue(static_cast<std::int64_t>(as<C>(o).frame().sides));
    }),
        Setter([](base::Persistent& o, const PropertyValue& v) {
            as<C>(o).frame().sides = static_cast<std::uint8_t>(v.to_integer() & frame_all);
        })));
    properties.push_back(PropertyInfo::floating("FrameWidth",
        Getter([](const base::Persistent& o) { return PropertyValue(as<C>(o).frame().width); }),
        Setter([](base::Persistent& o, const PropertyValue& v) {
            const double width = v.to_double();
            // A negative width is stored as 0, so -2 becomes 0.
            as<C>(o).frame().width = width < 0 ? 0 : width;
        })));
    properties.push_back(PropertyInfo::colour("FrameColour", Getter([](const base::Persistent& o) {
        return PropertyValue(static_cast<std::int64_t>(as<C>(o).frame().colour));
    }),
        Setter([](base::Persistent& o, const PropertyValue& v) {
            as<C>(o).frame().colour = static_cast<Colour>(v.to_integer());
        })));
}

// "Filled" and "FillColour" of a class with an optional fill.
template <class C> void add_fill(std::vector<PropertyInfo>& properties)
{
    properties.push_back(PropertyInfo::boolean("Filled",
        Getter([](const base::Persistent& o) { return PropertyValue(as<C>(o).fill().has_value()); }),
        Setter([](base::Persistent& o, const PropertyValue& v) {
            C& object = as<C>(o);
            // Turning the fill on keeps a colour already set, or white when there was none;
            // turning it off removes the fill.
            object.set_fill(
                v.to_bool() ? std::optional<Colour>(object.fill().value_or(white)) : std::nullopt);
        })));
    properties.push_back(PropertyInfo::colour("FillColour", Getter([](const base::Persistent& o) {
        // With no fill this reads as white, the colour Filled would turn on.
        return PropertyValue(static_cast<std::int64_t>(as<C>(o).fill().value_or(white)));
    }),
        Setter([](base::Persistent& o, const PropertyValue& v) {
            // Setting a colour always gives the object a fill, so whether fill ends up on depends
            // on which of Filled and FillColour is applied last.
            as<C>(o).set_fill(static_cast<Colour>(v.to_integer()));
        })));
}

// Memo properties: the explicit ones first, then font, frame and fill. DataSet and DataField write
// one binding, so each setter passes the other half as it stands.
std::vector<PropertyInfo> memo_properties()
{
    std::vector<PropertyInfo> properties {
        PropertyInfo::text("Text", &Memo::text, &Memo::set_text),
        PropertyInfo::enumeration("HAlign", { "left", "right", "center", "justify" },
            &Memo::horizontal_alignment, &Memo::set_horizontal_alignment),
        PropertyInfo::enumeration("VAlign", { "top", "bottom", "center" }, &Memo::vertical_alignment,
            &Memo::set_vertical_alignment),
        PropertyInfo::boolean("WordWrap", &Memo::word_wrap, &Memo::set_word_wrap),
        PropertyInfo::boolean("AutoWidth", &Memo::auto_width, &Memo::set_auto_width),
        PropertyInfo::boolean("AllowExpressions", &Memo::allow_expressions, &Memo::set_allow_expressions),
        PropertyInfo::text(
            "ExpressionDelimiters", &Memo::expression_delimiters, &Memo::set_expression_delimiters),
        PropertyInfo::boolean("Stretch", &Memo::stretch, &Memo::set_stretch),
        PropertyInfo::floating("GapX", &Memo::gap_x, &Memo::set_gap_x),
        PropertyInfo::floating("GapY", &Memo::gap_y, &Memo::set_gap_y),
        PropertyInfo::floating("LineSpacing", &Memo::line_spacing, &Memo::set_line_spacing),
        PropertyInfo::text(
            "DataSet", &Memo::dataset_name, Setter([](base::Persistent& o, const PropertyValue& v) {
                Memo& memo = as<Memo>(o);
                // Keeps the current field when only the dataset changes.
                memo.set_data_binding(v.to_text(), memo.data_field());
            })),
        PropertyInfo::text(
            "DataField", &Memo::data_field, Setter([](base::Persistent& o, const PropertyValue& v) {
                Memo& memo = as<Memo>(o);
                // Keeps the current dataset when only the field changes.
                memo.set_data_binding(memo.dataset_name(), v.to_text());
            })),
    };
    add_font<Memo>(properties);
    add_frame<Memo>(properties);
    add_fill<Memo>(properties);
    return properties;
}

// Shapes carry pen and fill properties but no font or frame group.
std::vector<PropertyInfo> shape_properties()
{
    std::vector<PropertyInfo> properties {
        PropertyInfo::enumeration("Shape",
            { "rectangle", "rounded_rectangle", "ellipse", "triangle", "diagonal_down", "diagonal_up" },
            &Shape::shape, &Shape::set_shape),
        PropertyInfo::floating("PenWidth", &Shape::pen_width, &Shape::set_pen_width),
        PropertyInfo::colour("PenColour", &Shape::pen_colour, &Shape::set_pen_colour),
    };
    add_fill<Shape>(properties);
    return properties;
}

// Pictures carry their sizing and a frame, but no fill.
std::vector<PropertyInfo> picture_properties()
{
    std::vector<PropertyInfo> properties {
        PropertyInfo::enumeration("Sizing", { "stretch", "keep_aspect", "center", "top_left" },
            &Picture::sizing, &Picture::set_sizing),
    };
    add_frame<Picture>(properties);
    return properties;
}

// The page sets all four margins at once, so the current four are read, the one at `which` is
// replaced and all four are written back. The index order is left 0, top 1, right 2, bottom 3:
// which 2 with 15 changes only the right margin to 15 mm.
void set_margin(ReportPage& page, int which, double mm)
{
    double margins[4]
        = { page.left_margin_mm(), page.top_margin_mm(), page.right_margin_mm(), page.bottom_margin_mm() };
    margins[which] = mm;
    page.set_margins_mm(margins[0], margins[1], margins[2], margins[3]);
}

// Builds a margin property that reads through the page's own getter and writes through set_margin
// with the captured index.
PropertyInfo margin(const char* name, int which, double (ReportPage::*getter)() const)
{
    return PropertyInfo::floating(name, getter, Setter([which](base::Persistent& o, const PropertyValue& v) {
        set_margin(as<ReportPage>(o), which, v.to_double());
    }));
}

// The names the unloader removes; these ten match the classes registered below, so a new class
// needs its name here as well.
const char* const k_class_names[] = { "ReportComponent", "ReportObject", "ReportDocument", "ReportPage",
    "ReportBand", "ReportMemo", "ReportShape", "ReportLine", "ReportPicture", "ReportCrossTab" };

// Registers on load, removes on unload.
struct Registration {
    Registration() { register_report_classes(); }
    ~Registration()
    {
        for (const char* name : k_class_names)
            base::ClassRegistry::instance().unregister_class(name);
    }
};

// Constructed when this file's statics are initialised. k_font_styles and k_sides are defined
// above it, so they already exist when the property lists use them.
const Registration k_registration;

} // namespace

void register_report_classes()
{
    base::ClassRegistry& registry = base::ClassRegistry::instance();
    // The first class registered serves as the marker that the whole set is already present.
    if (registry.find("ReportComponent"))
        return;
    // Registered first because every other report class names ReportComponent or ReportObject as
    // its parent. Name and Tag are published to all of them.
    registry.register_class(base::ClassInfo("ReportComponent", "TPersistent",
        { PropertyInfo::text("Name", &ReportComponent::name, &ReportComponent::set_name),
            PropertyInfo::text("Tag", &ReportComponent::tag, &ReportComponent::set_tag) }));
    // No factory is passed for ReportComponent or ReportObject, so the registry only describes
    // them; the concrete classes below carry the factories.
    registry.register_class(base::ClassInfo("ReportObject", "ReportComponent",
        { PropertyInfo::floating("Left", &ReportObject::left, &ReportObject::set_left),
            PropertyInfo::floating("Top", &ReportObject::top, &ReportObject::set_top),
            PropertyInfo::floating("Width", &ReportObject::width, &ReportObject::set_width),
            PropertyInfo::floating("Height", &ReportObject::height, &ReportObject::set_height),
            PropertyInfo::boolean("Visible", &ReportObject::visible, &ReportObject::set_visible),
            PropertyInfo::boolean("ShiftWhenStretched", &ReportObject::shift_when_stretched,
                &ReportObject::set_shift_when_stretched) }));
    // The document has no properties of its own beyond Name and Tag.
    registry.register_class(
        base::ClassInfo("ReportDocument", "ReportComponent", {}, [] { return std::make_unique<Report>(); }));
    registry.register_class(base::ClassInfo("ReportPage", "ReportComponent",
        { PropertyInfo::integer("PaperSize", &ReportPage::paper_size, &ReportPage::set_paper_size, 1, 100000),
            PropertyInfo::floating(
                "PaperWidth", &ReportPage::paper_width_mm, &ReportPage::set_paper_width_mm),
            PropertyInfo::floating(
                "PaperHeight", &ReportPage::paper_height_mm, &ReportPage::set_paper_height_mm),
            PropertyInfo::enumeration("Orientation", { "portrait", "landscape" }, &ReportPage::orientation,
                &ReportPage::set_orientation),
            margin("LeftMargin", 0, &ReportPage::left_margin_mm),
            margin("TopMargin", 1, &ReportPage::top_margin_mm),
            margin("RightMargin", 2, &ReportPage::right_margin_mm),
            margin("BottomMargin", 3, &ReportPage::bottom_margin_mm) },
        [] { return std::make_unique<ReportPage>(); }));
    // A band publishes its layout, the dataset it runs over, a row count and whether it prints
    // when there are no rows.
    registry.register_class(base::ClassInfo("ReportBand", "ReportComponent",
        { PropertyInfo::enumeration("BandKind",
              { "report_title", "page_header", "header", "master_data", "footer", "page_footer",
                  "report_summary" },
              &Band::band_kind, &Band::set_band_kind),
            PropertyInfo::floating("Top", &Band::top, &Band::set_top),
            PropertyInfo::floating("Height", &Band::height, &Band::set_height),
            PropertyInfo::boolean("Visible", &Band::visible, &Band::set_visible),
            PropertyInfo::boolean("Stretch", &Band::stretch, &Band::set_stretch),
            PropertyInfo::boolean(
                "ReprintOnNewPage", &Band::reprint_on_new_page, &Band::set_reprint_on_new_page),
            PropertyInfo::text("DataSet", &Band::dataset_name, &Band::set_dataset_name),
            PropertyInfo::integer64("RowCount", &Band::row_count, &Band::set_row_count),
            PropertyInfo::boolean("PrintIfEmpty", &Band::print_if_empty, &Band::set_print_if_empty) },
        [] { return std::make_unique<Band>(); }));
    registry.register_class(base::ClassInfo(
        "ReportMemo", "ReportObject", memo_properties(), [] { return std::make_unique<Memo>(); }));
    registry.register_class(base::ClassInfo(
        "ReportShape", "ReportObject", shape_properties(), [] { return std::make_unique<Shape>(); }));
    registry.register_class(base::ClassInfo("ReportLine", "ReportObject",
        { PropertyInfo::floating("PenWidth", &Line::pen_width, &Line::set_pen_width),
            PropertyInfo::colour("PenColour", &Line::pen_colour, &Line::set_pen_colour) },
        [] { return std::make_unique<Line>(); }));
    registry.register_class(base::ClassInfo(
        "ReportPicture", "ReportObject", picture_properties(), [] { return std::make_unique<Picture>(); }));
    // Cross tab properties cover its headers, totals, aggregate and grid colour.
    registry.register_class(base::ClassInfo("ReportCrossTab", "ReportObject",
        { PropertyInfo::boolean("ShowRowHeader", &CrossTab::show_row_header, &CrossTab::set_show_row_header),
            PropertyInfo::boolean(
                "ShowColumnHeader", &CrossTab::show_column_header, &CrossTab::set_show_column_header),
            PropertyInfo::boolean(
                "ShowRowTotals", &CrossTab::show_row_totals, &CrossTab::set_show_row_totals),
            PropertyInfo::boolean(
                "ShowColumnTotals", &CrossTab::show_column_totals, &CrossTab::set_show_column_totals),
            PropertyInfo::enumeration("Aggregate", { "none", "sum", "count", "min", "max", "average" },
                &CrossTab::aggregate, &CrossTab::set_aggregate),
            PropertyInfo::colour("GridColour", &CrossTab::grid_colour, &CrossTab::set_grid_colour) },
        [] { return std::make_unique<CrossTab>(); }));
}

} // namespace tavlo::report
