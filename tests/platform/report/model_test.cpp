/*
 * Tests the report's component tree, its page paper settings and its datasets. A Report owns
 * pages, pages own bands and loose objects such as shapes, and bands own memos. Every component
 * name is checked against one index held by the report, so adding, renaming, removing and cloning
 * components must all keep that index in step. The page tests trace paper numbers to millimetre
 * sizes and margins. The dataset tests walk a MemoryDataset and a UserDataset through first, next
 * and eof.
 */
#include <gtest/gtest.h>

#include "platform/report/band.h"
#include "platform/report/memo.h"
#include "platform/report/memory_dataset.h"
#include "platform/report/page_setup.h"
#include "platform/report/paper_size.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/report_units.h"
#include "platform/report/shape.h"
#include "platform/report/user_dataset.h"

namespace tavlo::report {
namespace {

// Builds a detached memo with a given name; the duplicate check happens when the memo is added to
// a band inside a report.
std::unique_ptr<Memo> memo_named(const std::string& name)
{
    auto memo = std::make_unique<Memo>();
    memo->set_name(name);
    return memo;
}

TEST(Components, NamesAreUniqueInAReportAndFoundAnywhere)
{
    Report report;
    ReportPage& page = report.add_page();
    // A new page gets a generated name, Page1 for the first one.
    EXPECT_EQ(page.name(), "Page1");
    Band& band = page.add(std::make_unique<Band>(BandKind::page_header));
    band.set_name("PageHeader1");
    Memo& memo = band.add(memo_named("Memo1"));
    EXPECT_EQ(report.find("Memo1"), &memo);
    EXPECT_EQ(report.find("memo1"), nullptr); // names are exact
    // A duplicate name throws whether it arrives by adding or by renaming, even across kinds, so a
    // memo cannot take a page's name; names also may not start with a digit or contain a dash.
    EXPECT_THROW(band.add(memo_named("Memo1")), std::invalid_argument);
    EXPECT_THROW(memo.set_name("Page1"), std::invalid_argument);
    EXPECT_THROW(memo.set_name("1abc"), std::invalid_argument);
    EXPECT_THROW(memo.set_name("a-b"), std::invalid_argument);
    // Non-ASCII letters are accepted, and renaming moves the index entry from the old name to the
    // new one.
    memo.set_name("메모");
    EXPECT_EQ(report.find("메모"), &memo);
    EXPECT_EQ(report.find("Memo1"), nullptr);
    // unique_name appends the first number not yet taken: Memo1 is free again after the rename,
    // while Page1 is still in use, which gives Page2.
    EXPECT_EQ(report.unique_name("Memo"), "Memo1");
    EXPECT_EQ(report.unique_name("Page"), "Page2");
}

TEST(Components, RemovedComponentsLeaveTheIndex)
{
    Report report;
    ReportPage& page = report.add_page();
    Band& band = page.add(std::make_unique<Band>());
    band.add(memo_named("Memo1"));
    // remove_child hands the band back to the caller and drops it and its children from the
    // report's index, while the removed subtree keeps its own parent links.
    auto taken = page.remove_child(band);
    ASSERT_TRUE(taken);
    EXPECT_EQ(report.find("Memo1"), nullptr);
    EXPECT_EQ(taken->find("Memo1")->parent(), taken.get());
    // clear removes every page and empties the name index.
    report.clear();
    EXPECT_EQ(report.page_count(), 0u);
    EXPECT_EQ(report.find("Page1"), nullptr);
}

TEST(Components, OnlyFittingChildrenAreAccepted)
{
    Report report;
    ReportPage& page = report.add_page();
    Band& band = page.add(std::make_unique<Band>());
    // Each parent accepts only certain kinds of children: a band takes no band and no page, a
    // report takes no band, and a page takes a shape; a null child throws the same exception.
    EXPECT_THROW(band.add(std::make_unique<Band>()), std::invalid_argument);
    EXPECT_THROW(report.add(std::make_unique<Band>()), std::invalid_argument);
    EXPECT_THROW(band.add(std::make_unique<ReportPage>()), std::invalid_argument);
    EXPECT_NO_THROW(page.add(std::make_unique<Shape>()));
    EXPECT_THROW(band.add_child(nullptr), std::invalid_argument);
}

TEST(Components, CloneIsDeepAndDetached)
{
    Report report;
    ReportPage& page = report.add_page();
    Band& band = page.add(std::make_unique<Band>(BandKind::header));
    band.set_height(12);
    Memo& memo = band.add(memo_named("Memo1"));
    memo.set_text("x");
    // The clone has no parent and holds new copies of its children, each pointing at the cloned
    // band, with fields such as height and text copied.
    auto copy = band.clone();
    EXPECT_EQ(copy->parent(), nullptr);
    auto* copied = dynamic_cast<Memo*>(copy->find("Memo1"));
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &memo);
    EXPECT_EQ(copied->text(), "x");
    EXPECT_EQ(copied->parent(), copy.get());
    EXPECT_EQ(static_cast<Band&>(*copy).height(), 12);

    // A cloned report finds a memo of the same name, but that memo is a different object.
    auto report_copy = report.clone();
    EXPECT_NE(report_copy->find("Memo1"), nullptr);
    EXPECT_NE(report_copy->find("Memo1"), &memo);
}

TEST(Pages, PaperNumbersSizesAndOrientation)
{
    ReportPage page;
    // A new page starts at paper number 9, 210 mm wide in portrait; switching to landscape swaps
    // the width and height.
    EXPECT_EQ(page.paper_size(), 9);
    EXPECT_EQ(page.paper_width_mm(), 210);
    page.set_orientation(Orientation::landscape);
    EXPECT_EQ(page.paper_width_mm(), 297);
    EXPECT_EQ(page.paper_height_mm(), 210);
    page.set_paper_size(12); // B4 in landscape
    EXPECT_EQ(page.paper_width_mm(), 364);
    page.set_paper_size(256); // custom keeps the size
    page.set_paper_width_mm(100);
    // update_dimensions recomputes the size from the paper number; under the custom number it
    // keeps the width that was set by hand.
    page.update_dimensions();
    EXPECT_EQ(page.paper_width_mm(), 100);
    // A zero width, an oversized height and a negative margin each throw.
    EXPECT_THROW(page.set_paper_width_mm(0), std::invalid_argument);
    EXPECT_THROW(page.set_paper_height_mm(6000), std::invalid_argument);
    EXPECT_THROW(page.set_margins_mm(-1, 0, 0, 0), std::invalid_argument);

    ReportPage a4;
    a4.set_margins_mm(10, 10, 15, 10);
    // The first and third margins, 10 and 15, come off the 210 mm width, leaving 185 mm, which is
    // then converted with units_per_mm.
    EXPECT_DOUBLE_EQ(a4.printable_width(), (210 - 25) * units_per_mm);
    EXPECT_EQ(PaperSize::find(1)->name, "Letter");
    EXPECT_EQ(PaperSize::find("a3")->number, 8);
    // match finds a paper by its millimetre size in either orientation and returns nothing for a
    // size with no entry.
    EXPECT_EQ(PaperSize::match(297, 210)->number, 9);
    EXPECT_FALSE(PaperSize::match(100, 100));
}

TEST(Pages, PageSetupCopiesAllOrNothing)
{
    ReportPage source;
    source.set_orientation(Orientation::landscape);
    source.set_paper_size(8);
    source.set_margins_mm(15, 5, 15, 5);
    ReportPage target;
    // PageSetup::of captures orientation, paper and margins, and apply_to writes them to another
    // page.
    PageSetup::of(source).apply_to(target);
    EXPECT_EQ(PageSetup::of(target), PageSetup::of(source));

    PageSetup bad = PageSetup::of(source);
    bad.orientation = Orientation::portrait;
    bad.left_mm = -3;
    // A setup with a bad margin throws without changing anything: the target keeps its landscape
    // setup even though the bad setup also changed the orientation.
    EXPECT_THROW(bad.apply_to(target), std::invalid_argument);
    EXPECT_EQ(PageSetup::of(target), PageSetup::of(source));
}

TEST(Datasets, NavigateAndReadFields)
{
    MemoryDataset people("People", { "Name", "Age" });
    // Values beyond the field list are dropped and missing values read as empty; field_index
    // ignores case and returns -1 for an unknown field.
    people.add_record({ Value("Kim"), Value(30), Value("dropped") });
    people.add_record({ Value("Lee") });
    EXPECT_EQ(people.record_count(), 2);
    people.first();
    EXPECT_EQ(people.field_value(people.field_index("name")), Value("Kim"));
    people.next();
    EXPECT_EQ(people.record_index(), 1);
    EXPECT_TRUE(people.field_value(people.field_index("AGE")).is_empty());
    people.next();
    EXPECT_TRUE(people.eof());
    // Calling next past the end leaves the index at the record count, where reads return empty.
    people.next();
    EXPECT_EQ(people.record_index(), 2);
    EXPECT_TRUE(people.field_value(0).is_empty());
    EXPECT_EQ(people.field_index("Nope"), -1);

    // A negative record count is taken as zero, and a UserDataset has no named fields.
    UserDataset fixed("Grid", -5);
    EXPECT_EQ(fixed.record_count(), 0);
    fixed.set_record_count(2);
    fixed.first();
    EXPECT_FALSE(fixed.eof());
    fixed.next();
    fixed.next();
    EXPECT_TRUE(fixed.eof());
    EXPECT_EQ(fixed.field_index("x"), -1);
}

TEST(Datasets, ReportFindsThemIgnoringCase)
{
    Report report;
    auto people = std::make_shared<MemoryDataset>("People", std::vector<std::string> { "Name" });
    report.add_dataset(people);
    // Adding the same dataset twice keeps a single entry; lookup by name ignores case.
    report.add_dataset(people);
    EXPECT_EQ(report.datasets().size(), 1u);
    EXPECT_EQ(report.find_dataset("PEOPLE"), people.get());
    EXPECT_TRUE(report.remove_dataset(*people));
    EXPECT_EQ(report.find_dataset("People"), nullptr);
}

} // namespace
} // namespace tavlo::report
