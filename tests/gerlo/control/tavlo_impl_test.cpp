/*
 * Exercises TavloImpl as a COM object. It covers the interface table, calls through the vtable set
 * against the same calls through IDispatch::Invoke, and the form, menu and fonts the object
 * creates and how SetLanguage changes them. It also covers connection point events, object safety
 * and the condition-text helpers. Objects come from make_object and are held by TavloPtr, which
 * releases them rather than deleting them; interface pointers taken with QueryInterface are
 * released by hand. Events reach a test EventSink advised through IConnectionPointContainer, whose
 * calls list records each DISPID it hears.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gerlo/common/language.h"
#include "gerlo/control/condition_text.h"
#include "gerlo/control/gerlo_ids.h"
#include "gerlo/control/gerlo_library.h"
#include "gerlo/control/tavlo_impl.h"
#include "platform/com/bstr.h"
#include "platform/com/slot_order.h"
#include "platform/com/variant.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/input_simulator.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/panel.h"
#include "platform/ui/popup_menu.h"
#include "tests/platform/com/test_server_client.h"

using namespace tavlo::gerlo;

namespace {

struct Released {
    // The deleter drops the COM reference, so the object goes away when its count reaches zero,
    // not merely when the pointer does.
    void operator()(TavloImpl* object) const { object->Release(); }
};
using TavloPtr = std::unique_ptr<TavloImpl, Released>;

TavloPtr make_tavlo()
{
    return TavloPtr(tavlo::com::make_object<TavloImpl>());
}

// Collects the menu captions in item order, separators included as "-", so a whole menu can be
// compared at once.
std::vector<std::string> captions(tavlo::ui::PopupMenu& menu)
{
    std::vector<std::string> out;
    for (const auto& item : menu.items())
        out.push_back(item->caption());
    return out;
}

// A late-bound call as a script host makes it: the name looked up, the
// arguments in reverse order.
HRESULT invoke(IDispatch* object, const char16_t* name, std::vector<tavlo::com::Variant> args,
    tavlo::com::Variant& result)
{
    DISPID id = 0;
    auto* names = const_cast<LPOLESTR>(name);
    // Looks up one name with no named arguments, the way a script host does before each call; a
    // failed lookup is returned unchanged.
    if (const HRESULT hr = object->GetIDsOfNames(IID_NULL, &names, 1, 0, &id); hr != S_OK)
        return hr;
    // DISPPARAMS wants the last argument first, so args is walked backwards; args stays in scope
    // until Invoke returns.
    std::vector<VARIANT> reversed;
    for (auto it = args.rbegin(); it != args.rend(); ++it)
        reversed.push_back(it->value());
    DISPPARAMS params { reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0 };
    // Both DISPATCH_METHOD and DISPATCH_PROPERTYGET are set, so one helper reaches methods such as
    // GetValue and properties such as RecordCount.
    return object->Invoke(
        id, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &params, result.put(), nullptr, nullptr);
}

tavlo::com::Variant call(IDispatch* object, const char16_t* name, std::vector<tavlo::com::Variant> args = {})
{
    tavlo::com::Variant result;
    // The member's name is streamed into the failure message, so a bad call names itself.
    EXPECT_EQ(invoke(object, name, std::move(args), result), S_OK) << tavlo::com::Variant(name).to_utf8();
    return result;
}

} // namespace

TEST(TavloTable, MembersSitInTheirSlots)
{
    // slot_order_problems lists each member found out of its place in the table; an empty list
    // means every slot matches.
    EXPECT_EQ(tavlo::com::slot_order_problems(tavlo_table()), std::vector<std::string> {});
}

TEST(TavloTable, MembersCalledBySlot)
{
    TavloPtr tavlo = make_tavlo();
    ITavlo* by_interface = nullptr;
    ASSERT_EQ(tavlo->QueryInterface(IID_ITavlo, reinterpret_cast<void**>(&by_interface)), S_OK);

    LONG color = 0;
    // The expected 65792 is 1×256 + 1×65536, so a red of 256 adds nothing to the colour.
    EXPECT_EQ(by_interface->RgbColor(256, 1, 1, &color), S_OK);
    EXPECT_EQ(color, 65792);

    BSTR version = nullptr;
    ASSERT_EQ(by_interface->get_Version(&version), S_OK);
    EXPECT_EQ(tavlo::com::bstr_to_utf8(version), "1,0,0,53");
    SysFreeString(version);

    // Starts at 7 so the check proves that get_RecordCount wrote 0 for a fresh grid instead of
    // leaving the value alone.
    LONG count = 7;
    EXPECT_EQ(by_interface->get_RecordCount(&count), S_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(by_interface->put_CellHeight(23), S_OK);
    LONG height = 0;
    EXPECT_EQ(by_interface->get_CellHeight(&height), S_OK);
    EXPECT_EQ(height, 23);
    // Balances the QueryInterface; tavlo still holds its own reference.
    by_interface->Release();
}

// The same grid read through the function table and through Invoke.
TEST(TavloTable, SlotAndLateBindingAgree)
{
    using tavlo::com::Variant;
    TavloPtr tavlo = make_tavlo();
    ITavlo* slots = nullptr;
    ASSERT_EQ(tavlo->QueryInterface(IID_ITavlo, reinterpret_cast<void**>(&slots)), S_OK);
    // Three columns of text, currency and date; the second is given a third argument, "right".
    call(slots, u"AddColumnHeader", { Variant(u"Text"), Variant(u"이름") });
    call(slots, u"AddColumnHeader", { Variant(u"Currency"), Variant(u"금액"), Variant(u"right") });
    call(slots, u"AddColumnHeader", { Variant(u"Date"), Variant(u"일자") });
    // Records are split by U+0002 and fields by U+0001, giving two records of three fields each.
    call(
        slots, u"AddRecords", { Variant(u"홍길동\u00011234.5\u00012024-03-01\u0002Kim\u0001-7\u000145000") });

    LONG count = 0;
    ASSERT_EQ(slots->get_RecordCount(&count), S_OK);
    EXPECT_EQ(count, call(slots, u"RecordCount").to_int());
    ASSERT_EQ(count, 2);
    LONG items = 0;
    ASSERT_EQ(slots->get_ItemCount(&items), S_OK);
    EXPECT_EQ(items, call(slots, u"ItemCount").to_int());
    // Every cell is read both ways, comparing the variant's type as well as its text, and GetText
    // is compared the same way.
    for (LONG record = 0; record < count; ++record) {
        for (LONG item = 0; item < items; ++item) {
            Variant by_slot;
            ASSERT_EQ(slots->GetValue(record, item, by_slot.put()), S_OK);
            const Variant late = call(slots, u"GetValue", { Variant(record), Variant(item) });
            EXPECT_EQ(by_slot.type(), late.type()) << record << "," << item;
            EXPECT_EQ(by_slot.to_utf8(), late.to_utf8()) << record << "," << item;
            BSTR text = nullptr;
            ASSERT_EQ(slots->GetText(record, item, &text), S_OK);
            EXPECT_EQ(tavlo::com::bstr_to_utf8(text),
                call(slots, u"GetText", { Variant(record), Variant(item) }).to_utf8());
            SysFreeString(text);
        }
    }
    LONG colour = 0;
    ASSERT_EQ(slots->RgbColor(12, 34, 56, &colour), S_OK);
    EXPECT_EQ(colour, call(slots, u"RgbColor", { Variant(12), Variant(34), Variant(56) }).to_int());

    // A failure is the same failure both ways.
    Variant bad;
    // count is one past the last record, so GetValue must fail, and Invoke must report the very
    // same HRESULT.
    const HRESULT by_slot = slots->GetValue(count, 0, bad.put());
    EXPECT_NE(by_slot, S_OK);
    EXPECT_EQ(by_slot, invoke(slots, u"GetValue", { Variant(count), Variant(0) }, bad));
    slots->Release();
}

TEST(TavloStartUp, FormMenuAndPanelAsCreated)
{
    TavloPtr tavlo = make_tavlo();
    tavlo::ui::Form& form = *tavlo->native_form();
    // Client size, borderless style and charset 129 are checked as the form is created, before any
    // SetLanguage.
    EXPECT_EQ(form.client_width(), 598);
    EXPECT_EQ(form.client_height(), 383);
    EXPECT_EQ(form.border_style(), tavlo::ui::BorderStyle::none);
    EXPECT_EQ(form.font().charset(), 129);
    EXPECT_EQ(tavlo->window().wait_panel().name(), "FWaitPanel");
    EXPECT_FALSE(tavlo->window().wait_panel().visible());

    // Korean is the default: eight items with two separators, and accelerators U to Z in order.
    const std::vector<std::string> korean { "검색 (&U)", "검색취소 (&V)", "-", "숨기기 (&W)",
        "숨기기취소 (&X)", "-", "보기저장 (&Y)", "초기설정복구 (&Z)" };
    EXPECT_EQ(captions(tavlo->window().popup_menu()), korean);
    EXPECT_EQ(tavlo->window().popup_menu().item(7).name(), "NRestoreShowConfig");
    // english_flag is a free function, read apart from the object.
    EXPECT_FALSE(english_flag());
}

TEST(TavloStartUp, LanguageSwitchesCaptionsAndFlag)
{
    TavloPtr tavlo = make_tavlo();
    const std::vector<std::string> english { "Search (&U)", "Cancel Search (&V)", "-", "Hide (&W)",
        "Cancel Hide (&X)", "-", "Save View (&Y)", "Restore (&Z)" };
    struct Case {
        const char16_t* language;
        bool english;
    };
    // Only "kor", in either case, keeps Korean; "korean", the empty string and every spelling of
    // English switch to English.
    for (const Case& c : { Case { u"Eng", true }, Case { u"en", true }, Case { u"", true },
             Case { u"kor", false }, Case { u"ENG", true }, Case { u"korean", true } }) {
        tavlo::com::Bstr language { std::u16string_view(c.language) };
        EXPECT_EQ(tavlo->SetLanguage(language.get()), S_OK);
        EXPECT_EQ(english_flag(), c.english) << tavlo::com::bstr_to_utf8(language.get());
        // Captions are checked only after a switch to English; a switch to Korean here checks just
        // the flag.
        if (c.english) {
            EXPECT_EQ(captions(tavlo->window().popup_menu()), english);
        }
    }
    // Leaves the shared flag back in Korean for the tests that follow.
    tavlo::com::Bstr korean { std::u16string_view(u"KOR") };
    tavlo->SetLanguage(korean.get());
    EXPECT_FALSE(english_flag());
}

TEST(TavloStartUp, LanguageGivesTheFormAndTheGridItsFonts)
{
    TavloPtr tavlo = make_tavlo();
    tavlo::ui::Form& form = *tavlo->native_form();
    const tavlo::ui::Control* grid = form.find("FGrid");
    ASSERT_NE(grid, nullptr);
    // The form and the grid are checked alike, since the language sets both fonts.
    const std::vector<const tavlo::ui::Control*> controls { &form, grid };
    for (const tavlo::ui::Control* control : controls) {
        // Korean gives 굴림 at 9 with charset 129; English gives Verdana at 8 with charset 1, as the
        // second loop checks.
        EXPECT_EQ(control->font().name(), "굴림");
        EXPECT_EQ(control->font().size(), 9);
        EXPECT_EQ(control->font().charset(), 129);
    }
    tavlo::com::Bstr english { std::u16string_view(u"eng") };
    tavlo->SetLanguage(english.get());
    for (const tavlo::ui::Control* control : controls) {
        EXPECT_EQ(control->font().name(), "Verdana");
        EXPECT_EQ(control->font().size(), 8);
        EXPECT_EQ(control->font().charset(), 1);
    }
    tavlo::com::Bstr korean { std::u16string_view(u"kor") };
    tavlo->SetLanguage(korean.get());
    // Switching back restores the Korean font on the grid too, not only on the form.
    EXPECT_EQ(grid->font().name(), "굴림");
}

// A host's sink hears OnDestroy as the control goes, after which nothing is
// raised to it; script hosts keep connected objects alive, so only a direct
// client can see this.
TEST(TavloEvents, OnDestroyIsTheLastEventOfAReleasedControl)
{
    // The scope below ends made, so the pointer from QueryInterface holds the last reference and
    // the Release at the end must return 0.
    ITavlo* tavlo = nullptr;
    {
        TavloPtr made = make_tavlo();
        ASSERT_EQ(made->QueryInterface(IID_ITavlo, reinterpret_cast<void**>(&tavlo)), S_OK);
    }
    auto sink = tavlo::com::ComPtr<tavlo::test::EventSink>::adopt(
        tavlo::com::make_object<tavlo::test::EventSink>());
    tavlo::com::ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(tavlo->QueryInterface(IID_IConnectionPointContainer, container.put_void()), S_OK);
    tavlo::com::ComPtr<IConnectionPoint> point;
    ASSERT_EQ(container->FindConnectionPoint(DIID_ITavloEvents, point.put()), S_OK);
    DWORD cookie = 0;
    // Once the sink is advised, it has heard only ON_LOAD_FINISH.
    ASSERT_EQ(point->Advise(sink.get(), &cookie), S_OK);
    // Both helper pointers are dropped before the final Release, which is expected to bring the
    // count to 0.
    point.reset();
    container.reset();
    EXPECT_EQ(sink->calls, std::vector<DISPID> { ON_LOAD_FINISH_ID });
    // Releasing the last reference destroys the control, and ON_DESTROY is the only call the sink
    // hears after that.
    EXPECT_EQ(tavlo->Release(), 0u);
    EXPECT_EQ(sink->calls, (std::vector<DISPID> { ON_LOAD_FINISH_ID, ON_DESTROY_ID }));
}

TEST(TavloStartUp, ObjectSafetyAcceptsAnythingAndLeavesTheWords)
{
    TavloPtr tavlo = make_tavlo();
    // 0xFF sets every bit in both masks and is still accepted.
    EXPECT_EQ(tavlo->SetInterfaceSafetyOptions(IID_ITavlo, 0xFF, 0xFF), S_OK);
    // Marker values: the Get succeeds yet must leave both out-words as they were.
    DWORD supported = 0x1234, enabled = 0x5678;
    EXPECT_EQ(tavlo->GetInterfaceSafetyOptions(IID_ITavlo, &supported, &enabled), S_OK);
    EXPECT_EQ(supported, 0x1234u);
    EXPECT_EQ(enabled, 0x5678u);
}

TEST(ConditionText, BoldTagsAsTheReportWantsThem)
{
    struct Case {
        const char* text;
        const char* search_condition;
        const char* condition2;
    };
    // CleanSearchCondition drops empty bold pairs, along with a carriage return inside one, and
    // keeps other tags as written. CleanConditionText also puts two spaces before each closing tag
    // and writes it as </B>. Empty text stays empty.
    for (const Case& c : {
             Case { "a<b></b>b", "ab", "ab" },
             Case { "a<B>\r</b>b", "ab", "ab" },
             Case { "<b>금액</b>", "<b>금액</b>", "<b>금액  </B>" },
             Case { "<b>x</B>", "<b>x</B>", "<b>x  </B>" },
             Case { "", "", "" },
         }) {
        EXPECT_EQ(CleanSearchCondition(c.text), c.search_condition) << c.text;
        EXPECT_EQ(CleanConditionText(c.text), c.condition2) << c.text;
    }
}

// An OnClick handler of the host that fails: the failure reaches the
// application's error handler, which shows its description; the click
// changes no record.
TEST(TavloEvents, AFailingSinkGoesToTheErrorHandler)
{
    TavloPtr tavlo = make_tavlo();
    using tavlo::com::Bstr;
    LONG item = -1;
    const Bstr type { std::u16string_view(u"Text") }, caption { std::u16string_view(u"Name") },
        left { std::u16string_view(u"left") }, top { std::u16string_view(u"top") };
    // A single Text column; item receives the new column's index.
    ASSERT_EQ(tavlo->AddColumnHeader(type.get(), caption.get(), left.get(), top.get(), left.get(), top.get(),
                  VARIANT_TRUE, VARIANT_TRUE, VARIANT_TRUE, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE,
                  VARIANT_FALSE, 100, -1, -1, 1, 0, VARIANT_TRUE, &item),
        S_OK);
    // Two records, a and b; the literal is split so that \x02 and the b after it are not read as
    // one hex escape.
    const Bstr records { std::u16string_view(u"a\x02"
                                             u"b") };
    ASSERT_EQ(tavlo->AddRecords(records.get()), S_OK);
    tavlo->put_AutoWidth(VARIANT_FALSE);
    tavlo->put_columHeaderView(VARIANT_FALSE);

    auto sink = tavlo::com::ComPtr<tavlo::test::EventSink>::adopt(
        tavlo::com::make_object<tavlo::test::EventSink>());
    // The sink fails only OnClick, filling EXCEPINFO with a description and returning
    // DISP_E_EXCEPTION; every other event returns S_OK.
    sink->handler = [](DISPID id, DISPPARAMS*, EXCEPINFO* excep) -> HRESULT {
        if (id != ON_CLICK_ID)
            return S_OK;
        excep->scode = E_FAIL;
        excep->bstrDescription = SysAllocString(u"the host's handler broke");
        return DISP_E_EXCEPTION;
    };
    tavlo::com::ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(tavlo->QueryInterface(IID_IConnectionPointContainer, container.put_void()), S_OK);
    tavlo::com::ComPtr<IConnectionPoint> point;
    ASSERT_EQ(container->FindConnectionPoint(DIID_ITavloEvents, point.put()), S_OK);
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(sink.get(), &cookie), S_OK);

    tavlo::ui::Application& app = tavlo::ui::Application::instance();
    // The log is cleared so the single entry counted below belongs to this click.
    app.clear_modal_log();
    tavlo::ui::Form& form = *tavlo->native_form();
    // The form is shown so the simulated click reaches the grid.
    form.show();
    tavlo::ui::Control* grid = form.find("FGrid");
    ASSERT_NE(grid, nullptr);
    tavlo::ui::InputSimulator::click_at(*grid, tavlo::ui::Point { 50, 3 });
    EXPECT_NE(std::find(sink->calls.begin(), sink->calls.end(), ON_CLICK_ID), sink->calls.end());
    // Exactly one message box appears, and its text carries the host's description.
    ASSERT_EQ(app.modal_log().size(), 1u);
    EXPECT_EQ(app.modal_log()[0].kind, "message_box");
    EXPECT_NE(app.modal_log()[0].text.find("the host's handler broke"), std::string::npos)
        << app.modal_log()[0].text;
    LONG count = 0;
    EXPECT_EQ(tavlo->get_RecordCount(&count), S_OK);
    // Both records are still there after the failed handler.
    EXPECT_EQ(count, 2);
    form.hide();
    // Unadvising and clearing the log keep this test's state out of later tests sharing the
    // Application instance.
    point->Unadvise(cookie);
    app.clear_modal_log();
}
