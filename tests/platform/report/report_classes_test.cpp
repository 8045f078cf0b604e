/*
 * Checks that report classes can be driven through the class registry. Properties are looked up by
 * name and assigned from text, numbers, booleans or bracketed set notation, and must land in the
 * typed accessors. Bad values throw std::invalid_argument, and class names registered for report
 * types create objects with the expected base.
 */
#include <gtest/gtest.h>

#include "platform/base/class_registry.h"
#include "platform/report/band.h"
#include "platform/report/memo.h"
#include "platform/report/report.h"
#include "platform/report/report_classes.h"
#include "platform/report/report_page.h"

namespace tavlo::report {
namespace {

// Finds the property on the object's registered class. A missing class records a failure and
// carries on, while a missing property throws, so the test stops at that step instead of
// dereferencing null.
const base::PropertyInfo& property(const base::Persistent& object, std::string_view name)
{
    const base::ClassInfo* info = base::ClassRegistry::instance().find_for(object);
    EXPECT_NE(info, nullptr) << object.class_name();
    const base::PropertyInfo* found = info ? info->find_property(name) : nullptr;
    if (!found)
        throw std::runtime_error("no property " + std::string(name));
    return *found;
}

TEST(ReportClasses, PropertiesSetByName)
{
    register_report_classes(); // a second call changes nothing
    Memo memo;
    property(memo, "visible").assign(memo, base::PropertyValue(false));
    EXPECT_FALSE(memo.visible());
    // Width accepts text and converts it, so the string "696" reads back as the number 696.
    property(memo, "Width").assign(memo, base::PropertyValue("696"));
    EXPECT_EQ(memo.width(), 696);
    // Set-valued properties take flag names in brackets, separated by commas, and the names are
    // OR-ed into one value.
    property(memo, "FontStyle").assign(memo, base::PropertyValue("[bold,underline]"));
    EXPECT_EQ(memo.font().style, font_bold | font_underline);
    property(memo, "HAlign").assign(memo, base::PropertyValue("center"));
    EXPECT_EQ(memo.horizontal_alignment(), HorizontalAlignment::center);
    property(memo, "Frame").assign(memo, base::PropertyValue("[left,bottom]"));
    EXPECT_EQ(memo.frame().sides, frame_left | frame_bottom);
    property(memo, "FillColour").assign(memo, base::PropertyValue(std::int64_t { 0x00FF00 }));
    EXPECT_EQ(memo.fill(), Colour { 0x00FF00 });
    // Assigning false to Filled empties the fill set just above, so fill() then tests false.
    property(memo, "Filled").assign(memo, base::PropertyValue(false));
    EXPECT_FALSE(memo.fill());
    property(memo, "Tag").assign(memo, base::PropertyValue("AcctLineBox"));
    EXPECT_EQ(memo.tag(), "AcctLineBox");
    EXPECT_EQ(property(memo, "Text").read(memo).to_text(), "");
    // A zero font size is refused with std::invalid_argument instead of being stored.
    EXPECT_THROW(property(memo, "FontSize").assign(memo, base::PropertyValue(0.0)), std::invalid_argument);
}

TEST(ReportClasses, PageAndBandProperties)
{
    ReportPage page;
    property(page, "Orientation").assign(page, base::PropertyValue("landscape"));
    EXPECT_EQ(page.paper_width_mm(), 297);
    property(page, "LeftMargin").assign(page, base::PropertyValue(15.0));
    EXPECT_EQ(page.left_margin_mm(), 15);
    // The top margin keeps its value of 10, so assigning LeftMargin changes only the left side.
    EXPECT_EQ(page.top_margin_mm(), 10);
    EXPECT_THROW(property(page, "PaperWidth").assign(page, base::PropertyValue(-1.0)), std::invalid_argument);
    Band band;
    property(band, "BandKind").assign(band, base::PropertyValue("page_header"));
    EXPECT_EQ(band.band_kind(), BandKind::page_header);
}

TEST(ReportClasses, ClassesCreateByName)
{
    // Class lookup ignores case: "reportmemo" finds the class, and create() returns an object that
    // casts to Memo.
    auto made = base::ClassRegistry::instance().find("reportmemo")->create();
    EXPECT_NE(dynamic_cast<Memo*>(made.get()), nullptr);
    EXPECT_TRUE(base::ClassRegistry::instance().find("ReportMemo")->inherits_from("ReportObject"));
}

} // namespace
} // namespace tavlo::report
