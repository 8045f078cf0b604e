// The print job against a report object that records what it is asked, in
// order: the member sequence, the condition lines, the hidden and widened
// memos, and what the user is told when something goes wrong.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "gerlo/common/language.h"
#include "gerlo/print/print_job.h"
#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "platform/com/com_error.h"
#include "platform/com/text_conversion.h"
#include "platform/ui/application.h"
#include "tests/support/grid_form.h"

namespace tavlo::gerlo {
namespace {

using com::ComPtr;

// Records "Name(arg, arg)" for every call (property puts as "Name=value");
// the member named `failing` fails with error information.
class RecordingReport final : public IDispatch {
public:
    // The constructor is private, so instances come only from here; `alive` counts them until
    // Release drops the reference count to zero.
    static ComPtr<RecordingReport> make() { return ComPtr<RecordingReport>(new RecordingReport()); }

    // One entry per Invoke, in call order: "Name(a, b)" for method calls and "Name=value" for
    // property puts.
    std::vector<std::string> calls;
    // Exact member name whose Invoke is still recorded but then answered with DISP_E_EXCEPTION and
    // the description "refused".
    std::string failing;
    // Shared by all instances and tests; it is raised in the constructor and lowered in the
    // destructor, so zero after a job means every reference the job took was released.
    static inline std::atomic<int> alive { 0 };

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        *out = nullptr;
        // Only IUnknown and IDispatch are answered; any other interface leaves *out null and
        // returns E_NOINTERFACE.
        if (iid != IID_IUnknown && iid != IID_IDispatch)
            return E_NOINTERFACE;
        *out = static_cast<IDispatch*>(this);
        // The pointer handed out is a new reference, balanced by the caller's later Release.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is read from the decrement itself, so nothing touches the object after `delete
        // this`.
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // Every lookup appends a new entry, even for a repeated name, and only names[0] is read.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override
    {
        m_names.push_back(com::utf16_to_utf8(names[0]));
        // The DISPID is the entry's one-based position: the first name looked up gets 1, the
        // second 2.
        ids[0] = static_cast<DISPID>(m_names.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Invoke(
        DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT*, EXCEPINFO* excep, UINT*) override
    {
        // Maps the DISPID back to its entry; at() throws for an id never handed out.
        const std::string& name = m_names.at(static_cast<std::size_t>(id - 1));
        std::string call = name + (flags == DISPATCH_PROPERTYPUT ? "=" : "(");
        // DISPPARAMS holds arguments last-first, so counting down from cArgs - 1 writes them in
        // source order; with cArgs 0 the loop does not run and the call is recorded as "Clear()".
        for (UINT i = params->cArgs; i-- > 0;) {
            VARIANT text;
            VariantInit(&text);
            // Object arguments show as "<object>"; any other value is converted to text, and one
            // that cannot be converted adds nothing, leaving only the separator.
            if (params->rgvarg[i].vt == VT_DISPATCH)
                call += "<object>";
            else if (SUCCEEDED(VariantChangeType(&text, &params->rgvarg[i], 0, VT_BSTR)))
                call += com::bstr_to_utf8(text.bstrVal);
            // Frees the BSTR made by the conversion.
            VariantClear(&text);
            if (i > 0)
                call += ", ";
        }
        // The call is recorded before the failure check, so a failing member is still the last
        // entry.
        calls.push_back(call + (flags == DISPATCH_PROPERTYPUT ? "" : ")"));
        if (name != failing)
            return S_OK;
        excep->bstrDescription = SysAllocString(u"refused");
        return DISP_E_EXCEPTION;
    }

private:
    RecordingReport() { ++alive; }
    ~RecordingReport() { --alive; }
    std::atomic<ULONG> m_references { 0 };
    std::vector<std::string> m_names;
};

class PrintJobTest : public tavlo::test::GridFormTest {
protected:
    // Language is set back to Korean here and again in TearDown, so a test that switches to
    // English cannot leak into the next.
    void SetUp() override
    {
        GridFormTest::SetUp();
        make();
        grid->create_view();
        set_english_flag(false);
        m_settings.page_title = "월별 실적";
        // The \x01 splits condition lines; the expected subtitle shows them joined by " \r\n".
        m_settings.condition = "기간: 2024\x01지점: 본점";
    }
    void TearDown() override
    {
        set_english_flag(false);
        GridFormTest::TearDown();
    }
    // Each run gets a fresh report carrying the current m_failing; the local pointer keeps it
    // readable after the job until this returns.
    std::vector<std::string> run(PrintTarget target = PrintTarget::printer)
    {
        ComPtr<RecordingReport> report = RecordingReport::make();
        report->failing = m_failing;
        run_print_job(*grid, m_settings, target, nullptr, [&] { return ComPtr<IDispatch>(report.get()); });
        return report->calls;
    }
    // Only message boxes, as "caption|text"; the expected entries start with "|", so their
    // captions are empty.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        // The log is application-wide and keeps growing until clear_modal_log is called.
        for (const ui::ModalEvent& event : ui::Application::instance().modal_log())
            if (event.kind == "message_box")
                texts.push_back(event.caption + "|" + event.text);
        return texts;
    }

    PrintJobSettings m_settings;
    std::string m_failing;
};

TEST_F(PrintJobTest, CallsTheReportInOrder)
{
    const std::vector<std::string> calls = run();
    // The template path depends on the machine, so only its prefix and the relative file path are
    // checked before it is reused in the expected list.
    const std::string template_call = calls.at(1);
    EXPECT_EQ(template_call.rfind("LoadFromFile(", 0), 0u);
    EXPECT_NE(template_call.find("Common Files/Tavlo Reports/TavloReport.fr3"), std::string::npos)
        << template_call;
    const std::vector<std::string> expected { "Clear()", template_call, "SetLanguage(KOR)",
        "SetVariable(subtitle, 기간: 2024 \r\n지점: 본점)", "SetMemoVisible(Memo1, False)",
        "SetMemoVisible(Memo6, False)", "SetMemoWidth(Memo2, 696)", "SetMemoWidth(MorvaGridMemo1, 696)",
        "SetMemoVisible(Memo4, False)", "SetVariable(pagetitle, 월별 실적)", "SetReportLogo(Picture1, )",
        "Orientation=1", "AddAccountLineBox(1, , , 0, 0, 47, 48, 17)", "PageHeaderVisible=False",
        "SetReportCompoProp(GridMemo1, visible, False)", "SetGrid(<object>, , , True, True, True)",
        "BaseSeq=0", "DateSeparator=/", "AddGridData(True, False, 9, 1, 9, 1, 9, 1, True, 0, False)",
        "Print()" };
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(messages().empty());
    // Checked after run returns, when the fixture's own pointer is gone.
    EXPECT_EQ(RecordingReport::alive, 0) << "the report object is released";
}

TEST_F(PrintJobTest, SettingsChooseTheCalls)
{
    // Blanks and a trailing separator are dropped: the variable is set to the bare word.
    m_settings.condition2 = " 담당\x01 ";
    m_settings.footer = "합계 기준";
    m_settings.font_size = "";
    // A count of 2 gives two AddAccountLineBox calls, numbered 1 and 2, with the same fields.
    m_settings.account_line = AccountLineInfo { 2, "담당|과장", "|", 12, 12, 34, 35, 17 };
    m_settings.cross_tab = true;
    m_settings.grid_header_colour = 255;
    const std::vector<std::string> calls = run(PrintTarget::preview);
    const auto has
        = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) != calls.end(); };
    EXPECT_TRUE(has("SetVariable(subtitle2, 담당)"));
    EXPECT_TRUE(has("SetVariable(FooterContents, 합계 기준)"));
    EXPECT_FALSE(has("SetMemoVisible(Memo1, False)"));
    EXPECT_TRUE(has("AddAccountLineBox(1, 담당|과장, |, 12, 12, 34, 35, 17)"));
    EXPECT_TRUE(has("AddAccountLineBox(2, 담당|과장, |, 12, 12, 34, 35, 17)"));
    EXPECT_TRUE(has("AddCrossTab(9, 9, True, 255, False)")) << "an empty size field prints with 9";
    // The preview target ends with ShowPreview where the printer target ends with Print.
    EXPECT_EQ(calls.back(), "ShowPreview()");
}

TEST_F(PrintJobTest, FailuresAreToldAndTheReportReleased)
{
    // The report library not registered: said, and nothing else happens.
    run_print_job(*grid, m_settings, PrintTarget::printer, nullptr, [] { return ComPtr<IDispatch>(); });
    // The same failure, now with English text; messages() lists the Korean one first, in call
    // order.
    set_english_flag(true);
    run_print_job(*grid, m_settings, PrintTarget::printer, nullptr, [] { return ComPtr<IDispatch>(); });
    EXPECT_EQ(messages(),
        (std::vector<std::string> { "|\"XQuarnRPT.Report\" 객체를 찾을 수 없습니다.",
            "|It cannot find a \"XQuarnRPT.Report\" Object." }));
    set_english_flag(false);
    // Cleared so the later check sees only the two messages below.
    ui::Application::instance().clear_modal_log();

    // A template that cannot be read is told, and the job goes on.
    m_failing = "LoadFromFile";
    // A LoadFromFile failure is reported, but the job still reaches Print().
    EXPECT_EQ(run().back(), "Print()");
    // Any other failure cancels the job.
    m_failing = "SetGrid";
    // A SetGrid failure ends the job: SetGrid is the last call recorded.
    EXPECT_EQ(run().back().rfind("SetGrid(", 0), 0u);
    EXPECT_EQ(messages(),
        (std::vector<std::string> { "|인쇄 설정 파일을 여는데 실패하였습니다.",
            "|인쇄중 알수 없는 오류가 발생하였습니다.\r인쇄가 취소 됩니다." }));
    // The report is released even after a cancelled job.
    EXPECT_EQ(RecordingReport::alive, 0);
}

} // namespace
} // namespace tavlo::gerlo
