// The report object through IReport, as a host calls it: variables,
// templates, properties, and the members that are not there yet.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "karvo/report/report_core.h"
#include "karvo/report/t_report.h"
#include "platform/com/api.h"
#include "platform/com/com_ptr.h"
#include "platform/com/text_conversion.h"
#include "platform/report/band.h"
#include "platform/report/memo.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/system/locale_ids.h"
#include "tests/karvo/karvo_test_helpers.h"
#include "tests/platform/com/fake_dispatch.h"
#include "tests/support/temp_root.h"

namespace tavlo::karvo {
namespace {

using com::Bstr;
using com::ComPtr;
using com::Variant;
using test::call;
using test::error_description;

// Each test gets its own TReport; engine() reaches its underlying report.
class ReportObject : public testing::Test {
protected:
    ComPtr<TReport> m_report = ComPtr<TReport>::adopt(com::make_object<TReport>());
    report::Report& engine() { return m_report->core().report(); }

    // Reads a variable back through GetVariable as UTF-8 and fails the test if the call does not
    // succeed.
    std::string variable(const char16_t* key)
    {
        Bstr value;
        EXPECT_EQ(m_report->GetVariable(Bstr(key).get(), value.put()), S_OK);
        return value.to_utf8();
    }
    HRESULT load(const std::filesystem::path& path)
    {
        return m_report->LoadFromFile(Bstr::from_utf8(path.string()).get());
    }
};

struct VariableCase {
    const char* name;
    Variant value;
    std::string text;
};

// Each value type reads back as text: a Boolean as "True", and empty and null as nothing.
TEST_F(ReportObject, VariablesReadBackAsText)
{
    const VariableCase cases[] = {
        { "Integer", Variant(5), "5" },
        { "Real", Variant(2.5), "2.5" },
        { "Boolean", Variant(true), "True" },
        { "Text", Variant(u"지점 목록"), "지점 목록" },
        { "Empty", Variant(), "" },
        { "Null", Variant::null(), "" },
    };
    for (const VariableCase& c : cases) {
        const Bstr key = Bstr::from_utf8(c.name);
        ASSERT_EQ(m_report->SetVariable(key.get(), c.value.value()), S_OK) << c.name;
        Bstr text;
        ASSERT_EQ(m_report->GetVariable(key.get(), text.put()), S_OK);
        EXPECT_EQ(text.to_utf8(), c.text) << c.name;
    }
    // A name never set reads as empty text rather than failing.
    EXPECT_EQ(variable(u"NeverSet"), "");
    EXPECT_EQ(variable(u"integer"), "5") << "names ignore case";
    ASSERT_EQ(m_report->SetVariable(Bstr(u"Integer").get(), Variant(7).value()), S_OK);
    EXPECT_EQ(variable(u"Integer"), "7") << "setting again replaces";
}

// The variant points at number. SetVariable reads through the reference when it is called, so
// setting number to 0 afterwards still reads back 42.
TEST_F(ReportObject, VariableByReferenceIsReadThrough)
{
    LONG number = 42;
    VARIANT by_reference {};
    by_reference.vt = VT_I4 | VT_BYREF;
    by_reference.plVal = &number;
    ASSERT_EQ(m_report->SetVariable(Bstr(u"X").get(), by_reference), S_OK);
    number = 0;
    EXPECT_EQ(variable(u"X"), "42");
}

TEST_F(ReportObject, ArraysAndObjectsAreKeptAndReadAsText)
{
    SAFEARRAY* elements = SafeArrayCreateVector(VT_VARIANT, 0, 3);
    ASSERT_NE(elements, nullptr);
    VARIANT* slot = nullptr;
    ASSERT_EQ(SafeArrayAccessData(elements, reinterpret_cast<void**>(&slot)), S_OK);
    slot[0] = Variant(1).detach();
    slot[1] = Variant(u"둘").detach();
    slot[2] = Variant(2.5).detach();
    SafeArrayUnaccessData(elements);
    Variant array;
    array.put()->vt = VT_ARRAY | VT_VARIANT;
    array.get()->parray = elements;
    // An array of variants reads back as its elements joined by ", ".
    ASSERT_EQ(m_report->SetVariable(Bstr(u"List").get(), array.value()), S_OK) << error_description();
    EXPECT_EQ(variable(u"List"), "1, 둘, 2.5");

    // An object reads as its default value, whenever it is read.
    tavlo::test::FakeDispatch* fake = tavlo::test::FakeDispatch::create();
    const Variant object(static_cast<IDispatch*>(fake));
    fake->Release();
    ASSERT_EQ(m_report->SetVariable(Bstr(u"Object").get(), object.value()), S_OK) << error_description();
    EXPECT_EQ(variable(u"Object"), "") << "no default value";
    // The default value is set after SetVariable yet still appears, so the object is asked again
    // at each read.
    fake->default_value = Variant(u"기본값").detach();
    EXPECT_EQ(variable(u"Object"), "기본값");

    // A record variant is refused with a type mismatch and a message saying it cannot be printed.
    VARIANT record {};
    record.vt = VT_RECORD;
    EXPECT_EQ(m_report->SetVariable(Bstr(u"Record").get(), record), DISP_E_TYPEMISMATCH);
    EXPECT_NE(error_description().find("cannot be printed"), std::string::npos) << error_description();
}

TEST_F(ReportObject, PrintingAReportWithoutPagesSucceedsWithNothingToPrint)
{
    // Nothing may be handed to a printer: this machine need not have one.
    EXPECT_EQ(m_report->Print(), S_OK) << error_description();
}

// A missing file succeeds but drops the page added before, leaving the report empty; an empty path
// succeeds as well.
TEST_F(ReportObject, MissingTemplateLeavesAnEmptyReport)
{
    engine().add_page();
    EXPECT_EQ(load("/no/such/folder/TavloReport.fr3"), S_OK);
    EXPECT_EQ(engine().page_count(), 0u);
    EXPECT_EQ(load(""), S_OK);
}

TEST_F(ReportObject, LoadsTheSampleTemplate)
{
    ASSERT_EQ(load(tavlo::test::source_dir() / "resources/reports/UserDataSetList.fr3"), S_OK)
        << error_description();
    ASSERT_EQ(engine().page_count(), 1u);
    EXPECT_NE(engine().find("NameMemo"), nullptr);
    // pagetitle comes from the template's own values.
    EXPECT_EQ(variable(u"pagetitle"), "사용자 목록");
}

TEST_F(ReportObject, ABrokenTemplateFailsWithItsPlaceAndLeavesAnEmptyReport)
{
    tavlo::test::TempDir folder;
    const auto path = folder.path() / "broken.fr3";
    std::ofstream(path) << "<tavlo-report format-version=\"1\">\n<page>\n</tavlo-report>\n";
    engine().add_page().set_name("Kept");
    EXPECT_FALSE(SUCCEEDED(load(path)));
    const std::string message = error_description();
    EXPECT_NE(message.find("broken.fr3"), std::string::npos) << message;
    EXPECT_NE(message.find("line 3, column 3"), std::string::npos) << message;
    EXPECT_EQ(engine().page_count(), 0u) << "the template before must not print with new data";

    // A folder where a file was expected is refused too, never read as empty.
    ASSERT_EQ(load(tavlo::test::source_dir() / "resources/reports/UserDataSetList.fr3"), S_OK);
    // After a good load, loading a folder fails and drops both the pages and the pagetitle value
    // that the template brought.
    EXPECT_FALSE(SUCCEEDED(load(folder.path())));
    EXPECT_EQ(engine().page_count(), 0u);
    EXPECT_EQ(variable(u"pagetitle"), "") << "nor its values";
}

// Clear removes the pages and the engine's own variables; a variable set through SetVariable
// stays.
TEST_F(ReportObject, ClearKeepsScriptVariables)
{
    engine().add_page();
    engine().variables().set("ReportVariable", report::Value(1));
    ASSERT_EQ(m_report->SetVariable(Bstr(u"Kept").get(), Variant(u"yes").value()), S_OK);
    ASSERT_EQ(m_report->Clear(), S_OK);
    EXPECT_EQ(engine().page_count(), 0u);
    EXPECT_TRUE(engine().variables().empty());
    EXPECT_EQ(variable(u"Kept"), "yes");
}

// BaseSeq starts at 0, DateSeparator at "-" and DefaultFontName at its default name, and an empty
// font name is ignored. SetLanguage stores the language upper-cased.
TEST_F(ReportObject, PlainProperties)
{
    LONG seq = -1;
    ASSERT_EQ(m_report->get_BaseSeq(&seq), S_OK);
    EXPECT_EQ(seq, 0);
    ASSERT_EQ(m_report->put_BaseSeq(1), S_OK);
    ASSERT_EQ(m_report->get_BaseSeq(&seq), S_OK);
    EXPECT_EQ(seq, 1);

    Bstr text;
    ASSERT_EQ(m_report->get_DateSeparator(text.put()), S_OK);
    EXPECT_EQ(text.to_utf8(), "-");
    ASSERT_EQ(m_report->put_DateSeparator(Bstr(u"/").get()), S_OK);
    ASSERT_EQ(m_report->get_DateSeparator(text.put()), S_OK);
    EXPECT_EQ(text.to_utf8(), "/");

    ASSERT_EQ(m_report->get_DefaultFontName(text.put()), S_OK);
    EXPECT_EQ(text.to_utf8(), "굴림체");
    ASSERT_EQ(m_report->put_DefaultFontName(Bstr(u"").get()), S_OK);
    ASSERT_EQ(m_report->get_DefaultFontName(text.put()), S_OK);
    EXPECT_EQ(text.to_utf8(), "굴림체") << "empty text keeps the name";
    ASSERT_EQ(m_report->put_DefaultFontName(Bstr(u"Verdana").get()), S_OK);
    ASSERT_EQ(m_report->get_DefaultFontName(text.put()), S_OK);
    EXPECT_EQ(text.to_utf8(), "Verdana");

    ASSERT_EQ(m_report->SetLanguage(Bstr(u"eng").get()), S_OK);
    EXPECT_EQ(m_report->core().language(), "ENG");
}

// These members accept their arguments and succeed.
TEST_F(ReportObject, MembersWithoutEffectSucceed)
{
    EXPECT_EQ(m_report->SetHandle(1234), S_OK);
    EXPECT_EQ(m_report->SetLS(Bstr(u"host").get(), 8080, Bstr(u"app").get()), S_OK);
    EXPECT_EQ(m_report->AddSQL(Bstr(u"q").get(), Bstr(u"d").get(), Bstr(u"select 1").get()), S_OK);
}

TEST_F(ReportObject, OptionalArgumentsTakeTheirDefaults)
{
    // Every optional argument left out still reaches the member with its
    // default.
    EXPECT_EQ(call(*m_report, u"SetGrid", { Variant() }), S_OK);
    EXPECT_EQ(call(*m_report, u"AddGridData", {}), S_OK);
    EXPECT_EQ(call(*m_report, u"AddCrossTab", {}), S_OK);
    // Given only kind and captions, the box geometry takes its defaults: top 12, right gap 12,
    // width 34, height 35, separator height 17. A kind alone is too few arguments.
    ASSERT_EQ(call(*m_report, u"AddAccountLineBox", { Variant(2), Variant(u"A") }), S_OK);
    const AccountLineBoxGeometry& geometry = m_report->core().account_line_box();
    EXPECT_EQ((std::vector<double> { geometry.top, geometry.right_gap, geometry.width, geometry.height,
                  geometry.separator_height }),
        (std::vector<double> { 12, 12, 34, 35, 17 }));
    EXPECT_EQ(call(*m_report, u"AddAccountLineBox", { Variant(2) }), DISP_E_BADPARAMCOUNT);
}

TEST_F(ReportObject, ConstructionSwitchesTheThreadToKorean)
{
    // The thread is switched to US English first, so the Korean locale afterwards can only come
    // from constructing the second object.
    ASSERT_TRUE(sys::set_thread_locale(sys::lcid_english_us));
    auto second = ComPtr<TReport>::adopt(com::make_object<TReport>());
    EXPECT_EQ(sys::thread_locale(), sys::lcid_korean);
}

} // namespace
} // namespace tavlo::karvo
