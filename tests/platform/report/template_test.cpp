/*
 * Tests the XML template format end to end. rich_report builds a two-page report with non-default
 * values on every kind of object, and writing, reading and writing again must give identical
 * bytes, both in memory and through a file. A table of broken inputs pins the line, column and
 * reason of each TemplateError. Further tests check four things: a failed load leaves the report
 * untouched, owner script variables survive loads but are never written, random damage yields only
 * a report or a TemplateError, and the component limit is enforced.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/report/band.h"
#include "platform/report/cross_tab.h"
#include "platform/report/line.h"
#include "platform/report/memo.h"
#include "platform/report/picture.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/shape.h"
#include "platform/report/template_error.h"
#include "platform/report/template_reader.h"
#include "platform/report/template_writer.h"
#include "platform/ui/picture.h"
#include "tests/support/named_rows.h"
#include "tests/support/temp_root.h"

namespace tavlo::report {
namespace {

// A real 3 by 2 PNG, so the picture element carries image bytes that the reader can decode and
// whose pixel width can be checked after loading.
std::shared_ptr<const PictureData> small_png()
{
    ui::Picture picture(3, 2, ui::rgb_colour(200, 10, 10));
    return PictureData::from_bytes(picture.save_png());
}

// A template that sets every property away from its default.
std::unique_ptr<Report> rich_report()
{
    auto report = std::make_unique<Report>();
    report->set_name("Rich");
    report->variables().set("Company", Value("Tavlo 주식회사"));
    // 0.1 + 0.2 has no short decimal form, so comparing it again after loading shows that the
    // writer keeps every bit of the double.
    report->variables().set("Rate", Value(0.1 + 0.2));
    // Non-ASCII text together with a CR LF pair must survive writing and reading unchanged.
    report->script_defaults().set("pagetitle", Value("월간 보고서\r\n2 줄"));
    report->script_defaults().set("Count", Value(42));
    report->script_defaults().set("Flag", Value(true));
    report->script_defaults().set("Money", Value::currency(-123456789));
    report->script_defaults().set("When", Value::date(45292.75));
    // A null Value and a default-constructed Value are kept as separate entries so that both
    // states are put through the round trip.
    report->script_defaults().set("Nothing", Value::null());
    report->script_defaults().set("Unset", Value());

    ReportPage& page = report->add_page();
    page.set_orientation(Orientation::landscape);
    page.set_paper_size(8);
    page.set_margins_mm(12.5, 7, 0, 25.4);

    auto title = std::make_unique<Band>(BandKind::report_title);
    title->set_name("ReportTitle1");
    title->set_height(60.25);
    title->set_tag("AcctLineBox");
    auto memo = std::make_unique<Memo>();
    memo->set_name("Memo1");
    memo->set_tag("title");
    // A negative top and a fractional width check that geometry keeps its sign and its fraction.
    memo->set_bounds(1.5, -2, 300.125, 40);
    // Mixes XML-special characters, both kinds of quote, a newline, a tab and a control character.
    // The literal is split because a hex escape would otherwise swallow the hex digit 'e' of
    // "end".
    memo->set_text("[pagetitle] <&> \"quoted\" 'single'\n\ttab\x01"
                   "end");
    memo->set_font({ "굴림체", 14.5, font_bold | font_italic | font_underline | font_strike_out, 0x0000FF });
    memo->set_frame({ frame_left | frame_bottom, 0.5, 0x00FF00 });
    memo->set_fill(0xEEEEEE);
    memo->set_horizontal_alignment(HorizontalAlignment::center);
    memo->set_vertical_alignment(VerticalAlignment::bottom);
    memo->set_word_wrap(false);
    memo->set_auto_width(true);
    memo->set_allow_expressions(false);
    memo->set_expression_delimiters("<%,%>");
    memo->set_stretch(true);
    memo->set_gap_x(0);
    memo->set_gap_y(3);
    memo->set_line_spacing(-1);
    memo->set_data_binding("People", "Name");
    memo->set_visible(false);
    memo->set_shift_when_stretched(false);
    title->add(std::move(memo));
    auto shape = std::make_unique<Shape>();
    shape->set_name("Shape1");
    shape->set_bounds(10, 10, 34, 35);
    shape->set_shape(ShapeKind::ellipse);
    shape->set_pen_width(2);
    shape->set_pen_colour(0x123456);
    shape->set_fill(0);
    title->add(std::move(shape));
    auto line = std::make_unique<Line>();
    // A line of zero height sitting at the bottom of the 60.25-high band; zero height is valid for
    // a line.
    line->set_bounds(0, 59, 700, 0);
    line->set_pen_width(0.75);
    line->set_pen_colour(0xFFFFFFFF);
    title->add(std::move(line));
    auto picture = std::make_unique<Picture>();
    picture->set_name("Picture1");
    picture->set_bounds(600, 0, 90, 30);
    picture->set_sizing(PictureSizing::top_left);
    picture->set_frame({ frame_all, 1, 0 });
    picture->set_data(small_png());
    title->add(std::move(picture));
    page.add(std::move(title));

    auto header = std::make_unique<Band>(BandKind::header);
    header->set_name("Header1");
    header->set_top(70);
    header->set_height(20);
    header->set_reprint_on_new_page(true);
    header->set_stretch(true);
    page.add(std::move(header));
    auto data = std::make_unique<Band>(BandKind::master_data);
    data->set_name("MasterData1");
    data->set_top(95);
    data->set_height(18);
    data->set_dataset_name("People");
    data->set_row_count(0);
    data->set_print_if_empty(true);
    data->set_visible(false);
    page.add(std::move(data));

    // Turns every show flag off and changes the nested header and cell styles, so the cross-tab's
    // sub-styles also have to round-trip.
    auto cross_tab = std::make_unique<CrossTab>();
    cross_tab->set_name("GridRptCrossTabView");
    cross_tab->set_bounds(1, 120, 120, 20);
    cross_tab->set_show_row_header(false);
    cross_tab->set_show_column_header(false);
    cross_tab->set_show_row_totals(false);
    cross_tab->set_show_column_totals(false);
    cross_tab->set_aggregate(CrossTabAggregate::none);
    cross_tab->set_grid_colour(0x808080);
    cross_tab->column_header_style().font.style = font_bold;
    cross_tab->column_header_style().fill = 0xC0C0C0;
    cross_tab->column_header_style().sort = false;
    cross_tab->row_header_style().sort = false;
    cross_tab->cell_style().font.size = 8;
    page.add(std::move(cross_tab));

    ReportPage& second = report->add_page();
    second.set_paper_size(256);
    // A fractional size on a second page, checked later with an exact comparison of the double.
    second.set_paper_width_mm(123.4);
    second.set_paper_height_mm(56.7);
    auto footer = std::make_unique<Band>(BandKind::page_footer);
    footer->set_height(15);
    auto number = std::make_unique<Memo>();
    number->set_bounds(0, 0, 100, 15);
    number->set_text("Page [Page] of [TotalPages]");
    footer->add(std::move(number));
    second.add(std::move(footer));
    return report;
}

TEST(Template, SaveLoadSaveGivesTheSameBytes)
{
    auto report = rich_report();
    // Writing the loaded copy must reproduce the first output byte for byte, so any attribute the
    // reader drops or the writer orders differently fails here.
    const std::string first = TemplateWriter::write(*report);
    auto loaded = TemplateReader::read(first);
    const std::string second = TemplateWriter::write(*loaded);
    EXPECT_EQ(first, second);

    // Spot checks that the values really came back, not just the bytes.
    auto* memo = dynamic_cast<Memo*>(loaded->find("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->text(),
        "[pagetitle] <&> \"quoted\" 'single'\n\ttab\x01"
        "end");
    EXPECT_EQ(memo->font().name, "굴림체");
    EXPECT_EQ(memo->font().size, 14.5);
    EXPECT_EQ(memo->expression_delimiters(), "<%,%>");
    EXPECT_EQ(*loaded->variables().find("Rate"), Value(0.1 + 0.2));
    EXPECT_EQ(*loaded->script_defaults().find("Money"), Value::currency(-123456789));
    EXPECT_TRUE(loaded->script_defaults().find("Nothing")->is_null());
    const auto& page = loaded->page(0);
    EXPECT_EQ(page.orientation(), Orientation::landscape);
    // Paper size 8 in landscape must come back as 420 by 297 mm, so size and orientation are both
    // restored.
    EXPECT_EQ(page.paper_width_mm(), 420);
    EXPECT_EQ(page.paper_height_mm(), 297);
    auto* picture = dynamic_cast<Picture*>(loaded->find("Picture1"));
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->data());
    EXPECT_EQ(picture->data()->pixel_width(), 3);
    EXPECT_EQ(loaded->page(1).paper_width_mm(), 123.4);
}

TEST(Template, FileRoundTrip)
{
    test::TempDir dir;
    const auto path = dir.path() / "report.xml";
    auto report = rich_report();
    // Compared with the in-memory output of the original, so going through a file must add or
    // change nothing.
    TemplateWriter::write_file(*report, path);
    auto loaded = TemplateReader::read_file(path);
    EXPECT_EQ(TemplateWriter::write(*loaded), TemplateWriter::write(*report));
}

TEST(Template, MissingFileIsAClearError)
{
    test::TempDir dir;
    try {
        TemplateReader::read_file(dir.path() / "none.xml");
        FAIL();
    } catch (const TemplateError& error) {
        EXPECT_EQ(error.line(), 0);
        EXPECT_NE(std::string(error.what()).find("none.xml"), std::string::npos);
    }
}

// One malformed input, the 1-based line and column where the reader must report the fault, and a
// fragment that the reason must contain.
struct BadTemplate {
    const char* name;
    const char* xml;
    int line;
    // Columns count characters, not bytes. In ColumnsCountCharacters, "<variables>" (11),
    // "<variable name=\"" (16), two Hangul (2) and "\" type=\"text\"/>" (15) make 44, so <bad/>
    // starts at column 45; a byte count would give 49.
    int column;
    const char* message_part;
};

class BadTemplates : public testing::TestWithParam<BadTemplate> { };

TEST_P(BadTemplates, GiveAnErrorWithItsPlace)
{
    const BadTemplate& c = GetParam();
    try {
        // Only TemplateError is caught; any other exception escapes and gtest fails the case.
        TemplateReader::read(c.xml);
        FAIL() << "read without error";
    } catch (const TemplateError& error) {
        EXPECT_EQ(error.line(), c.line) << error.what();
        EXPECT_EQ(error.column(), c.column) << error.what();
        // The reason is matched by substring, so its wording can grow without breaking the cases.
        EXPECT_NE(error.reason().find(c.message_part), std::string::npos) << error.what();
    }
}

#define ROOT "<tavlo-report format-version=\"1\">"
#define PAGE "<page paper-width=\"210\" paper-height=\"297\">"
#define END "</page></tavlo-report>"
#define BAND "<header top=\"0\" height=\"1\">"
#define OBJECT "left=\"0\" top=\"0\" width=\"1\" height=\"1\""

// The faulty element starts line 2 unless the case says otherwise.
const BadTemplate k_bad_templates[] = {
    { "Empty", "", 1, 1, "malformed XML" },
    { "NotXml", "hello", 1, 6, "malformed XML" },
    { "Unclosed", ROOT "\n" PAGE "\n</tavlo-report>", 3, 3, "malformed XML" },
    { "WrongRoot", "<report/>", 1, 1, "root element" },
    { "NoVersion", "<tavlo-report/>", 1, 1, "format-version" },
    { "NewerVersion", "<tavlo-report format-version=\"2\"/>", 1, 1, "newer" },
    { "UnknownElement", ROOT "\n<pages/></tavlo-report>", 2, 1, "unknown element <pages>" },
    { "UnknownAttribute", ROOT PAGE "\n<master-data top=\"0\" height=\"1\" colour=\"1\"/>" END, 2, 1,
        "unknown attribute 'colour'" },
    { "MissingHeight", ROOT PAGE "\n<header top=\"0\"/>" END, 2, 1, "lacks the attribute 'height'" },
    { "MissingGeometry", ROOT PAGE BAND "\n<memo left=\"1\" top=\"1\" width=\"1\"/></header>" END, 2, 1,
        "lacks the attribute 'height'" },
    { "NegativeHeight", ROOT PAGE "\n<header top=\"0\" height=\"-5\"/>" END, 2, 1, "out of range" },
    { "HugeWidth", ROOT PAGE BAND "\n<line left=\"0\" top=\"0\" width=\"1e300\" height=\"0\"/></header>" END,
        2, 1, "out of range" },
    { "NotANumber", ROOT "\n<page paper-width=\"abc\" paper-height=\"297\"/></tavlo-report>", 2, 1,
        "not a number" },
    { "NanIsNotANumber", ROOT "\n<page paper-width=\"nan\" paper-height=\"297\"/></tavlo-report>", 2, 1,
        "not a number" },
    { "AbsurdRowCount", ROOT PAGE "\n<master-data top=\"0\" height=\"1\" row-count=\"99999999999\"/>" END, 2,
        1, "out of range" },
    { "BadBoolean", ROOT PAGE "\n<header top=\"0\" height=\"1\" stretch=\"yes\"/>" END, 2, 1,
        "true or false" },
    { "BadEnum", ROOT PAGE BAND "\n<shape " OBJECT " shape=\"star\"/></header>" END, 2, 1, "must be one of" },
    { "DuplicateNames",
        ROOT PAGE
        "<header name=\"A\" top=\"0\" height=\"1\"/>\n<footer name=\"A\" top=\"0\" height=\"1\"/>" END,
        2, 1, "already exists" },
    { "InvalidName", ROOT PAGE "\n<header name=\"a b\" top=\"0\" height=\"1\"/>" END, 2, 1,
        "not a valid component name" },
    { "BandInBand", ROOT PAGE BAND "\n<footer top=\"0\" height=\"1\"/></header>" END, 2, 1,
        "unknown element <footer>" },
    { "TextInPage", ROOT PAGE "\nhello" END, 2, 1, "unexpected text" },
    { "BadBase64", ROOT PAGE BAND "\n<picture " OBJECT ">@@@@</picture></header>" END, 2, 1, "not base64" },
    { "DamagedPicture", ROOT PAGE BAND "\n<picture " OBJECT ">aGVsbG8=</picture></header>" END, 2, 1,
        "damaged" },
    { "InvalidUtf8", ROOT "\n<page name=\"\xC3\x28\"/>", 2, 13, "UTF-8" },
    { "DuplicateVariable",
        ROOT "<variables><variable name=\"a\" type=\"text\"/>\n<variable name=\"A\" "
             "type=\"text\"/></variables></tavlo-report>",
        2, 1, "given twice" },
    { "VariableWithoutValue",
        ROOT "<variables>\n<variable name=\"a\" type=\"integer\"/></variables></tavlo-report>", 2, 1,
        "lacks the attribute 'value'" },
    { "FontSizeZero", ROOT PAGE BAND "\n<memo " OBJECT " font-size=\"0\"/></header>" END, 2, 1,
        "out of range" },
    { "ColumnsCountCharacters",
        ROOT "\n<variables><variable name=\"가나\" type=\"text\"/><bad/></variables></tavlo-report>", 2, 45,
        "unknown element <bad>" },
};

// In InvalidUtf8, "<page name=\"" takes 12 columns, so the bad byte is expected at column 13.
// DuplicateVariable shows that "a" and "A" clash, and BandInBand shows that a band nested in a
// band is reported as an unknown element.
INSTANTIATE_TEST_SUITE_P(Cases, BadTemplates, testing::ValuesIn(k_bad_templates), tavlo::test::RowName());

TEST(Template, FailedLoadLeavesTheReportAsItWas)
{
    auto report = rich_report();
    const std::string before = TemplateWriter::write(*report);
    // The height "x" fails partway through the load. The report must then write the same bytes and
    // still hold Memo1, so nothing is replaced before the whole template has been read.
    EXPECT_THROW(
        TemplateReader::load(*report, ROOT PAGE "<header top=\"0\" height=\"x\"/></page></tavlo-report>"),
        TemplateError);
    EXPECT_EQ(TemplateWriter::write(*report), before);
    EXPECT_NE(report->find("Memo1"), nullptr);
}

TEST(Template, ScriptVariablesAreTheOwnersAndNeverReachTheFile)
{
    Report report;
    // Owner script variables are kept apart from the template's script defaults, and this one is
    // set before any template is loaded.
    report.script_variables().set("AccountNo", Value("110-234-567890"));
    bool hooked = false;
    report.set_get_value_hook([&](const ValueRequest&, Value&) { hooked = true; });
    TemplateReader::load(report, TemplateWriter::write(*rich_report()));
    // Loading a template keeps the hook that the owner installed.
    EXPECT_TRUE(report.get_value_hook());
    EXPECT_EQ(report.page_count(), 2u);
    EXPECT_NE(report.find("Memo1"), nullptr);
    // Count comes only from the template's script defaults but is found through the same lookup as
    // the owner's values.
    EXPECT_EQ(*report.find_script_variable("Count"), Value(42));

    // The owner's values go before the template's and stay out of the file.
    report.script_variables().set("pagetitle", Value("지점 계좌 목록"));
    EXPECT_EQ(*report.find_script_variable("pagetitle"), Value("지점 계좌 목록"));
    const std::string saved = TemplateWriter::write(report);
    EXPECT_EQ(saved.find("110-234-567890"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("지점 계좌 목록"), std::string::npos) << saved;
    // The template's own pagetitle is still the value written out.
    EXPECT_NE(saved.find("월간 보고서"), std::string::npos) << saved;

    // The next template brings its own values; nothing of the one before.
    TemplateReader::load(report,
        ROOT "<script-variables><variable name=\"Other\" type=\"integer\" value=\"7\"/></script-variables>"
             "</tavlo-report>");
    // Count came only from the first template's defaults, so it is gone after the second load.
    EXPECT_EQ(report.find_script_variable("Count"), nullptr);
    EXPECT_EQ(*report.find_script_variable("Other"), Value(7));
    EXPECT_EQ(*report.find_script_variable("AccountNo"), Value("110-234-567890"));
    EXPECT_EQ(*report.find_script_variable("pagetitle"), Value("지점 계좌 목록"));
    // clear() drops the template's script defaults but keeps the owner's variables.
    report.clear();
    EXPECT_EQ(report.find_script_variable("Other"), nullptr);
    EXPECT_EQ(*report.find_script_variable("AccountNo"), Value("110-234-567890"));
}

// Damaged copies of a good template either read or fail with a TemplateError;
// nothing else escapes and nothing crashes.
TEST(Template, DamagedTemplatesNeverCrash)
{
    const std::string good = TemplateWriter::write(*rich_report());
    // A fixed seed produces the same 3000 damaged inputs on every run, so a failure can be
    // reproduced.
    std::mt19937 random(20240601);
    // Fragments that break XML syntax or add an entity, a double past its range, a very large
    // integer, stray elements, a 0xFF byte that is never valid UTF-8, and whitespace.
    const std::string pieces[] = { "<", ">", "\"", "&", "&#0;", "-1e309", "999999999999", "<memo/>",
        "</page>", "\xFF", "<page paper-width=\"1\" paper-height=\"1\">", "=", " ", "\n" };
    int read = 0;
    int rejected = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = good;
        // Each round makes 1 to 4 edits; each edit erases 1 to 20 characters, inserts a fragment,
        // overwrites one byte with a random value, or truncates the text.
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            // at may equal size(), so an insert can append, an erase there removes nothing, and
            // resize(at) can keep the whole string.
            const std::size_t at = random() % (damaged.size() + 1);
            switch (random() % 4) {
            case 0:
                damaged.erase(at, 1 + random() % 20);
                break;
            case 1:
                damaged.insert(at, pieces[random() % std::size(pieces)]);
                break;
            case 2:
                // An overwrite needs an existing character, so it is skipped when at is at the
                // end.
                if (at < damaged.size())
                    damaged[at] = static_cast<char>(random() % 256);
                break;
            default:
                damaged.resize(at);
                break;
            }
        }
        try {
            auto report = TemplateReader::read(damaged);
            ASSERT_NE(report, nullptr);
            ++read;
        } catch (const TemplateError& error) {
            // Errors from damaged text must carry a real line of at least 1, unlike the
            // missing-file case.
            EXPECT_GE(error.line(), 1);
            ++rejected;
        }
    }
    // More than a third of the rounds must be rejected, so a reader that quietly accepts garbage
    // fails here.
    EXPECT_GT(rejected, 1000);
}

TEST(Template, TooManyComponentsIsAnError)
{
    std::string xml = ROOT PAGE BAND;
    // 100001 elements is one past the 100000 components the reader allows, and the message must
    // name that limit.
    for (int i = 0; i < 100001; ++i)
        xml += "<line left=\"0\" top=\"0\" width=\"1\" height=\"0\"/>";
    xml += "</header></page></tavlo-report>";
    try {
        TemplateReader::read(xml);
        FAIL();
    } catch (const TemplateError& error) {
        EXPECT_NE(error.reason().find("more than 100000"), std::string::npos);
    }
}

} // namespace
} // namespace tavlo::report
