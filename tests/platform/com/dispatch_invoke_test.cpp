// IDispatch served from an interface table, exercised on the test server's
// object created through the registry, the way a script host calls it.

#include <gtest/gtest.h>

#include "tests/platform/com/test_server_client.h"
#include "tests/support/named_rows.h"

namespace tavlo::test {
namespace {

// Dispatch ids of the test object's members. Combine is 3, as GetIDsOfNames confirms below. 50 and
// 301 are members found only by name at run time.
constexpr DISPID name_id = 1;
constexpr DISPID count_id = 2;
constexpr DISPID combine_id = 3;
constexpr DISPID twice_id = 4;
constexpr DISPID fail_id = 5;
constexpr DISPID data_id = 7;
constexpr DISPID mix_id = 8;
constexpr DISPID self_id = 9;
constexpr DISPID note_id = 10;
constexpr DISPID hidden_id = 50;
constexpr DISPID gather_id = 301;
constexpr WORD method = DISPATCH_METHOD;
constexpr WORD get = DISPATCH_PROPERTYGET;
constexpr WORD put = DISPATCH_PROPERTYPUT;

// One Invoke row. Positional arguments are listed in parameter order. Named arguments pair a
// parameter id (or DISPID_PROPERTYPUT) with its value.
struct InvokeCase {
    std::string name;
    DISPID id;
    WORD flags;
    std::vector<Variant> positional;
    std::vector<std::pair<DISPID, Variant>> named = {};
    HRESULT expected = S_OK;
    // The result as text when the call succeeds.
    std::string result = {};
    // The argument *puArgErr names, in rgvarg order; -1 when not reported.
    int arg_err = -1;
    // Pass every positional argument as a reference to a variant, as
    // VBScript passes variables.
    bool by_reference = false;
};

class InvokeTest : public testing::TestWithParam<InvokeCase> {
protected:
    // Created for each test through the registry. It may be null, which the test checks before
    // using it.
    ComPtr<IDispatch> m_object = create_test_object();
};

TEST_P(InvokeTest, AnswersAsDeclared)
{
    const InvokeCase& c = GetParam();
    ASSERT_TRUE(m_object);
    // A non-const copy, because by-reference rows need writable pointers into it. The vector is
    // not resized afterwards, so those pointers stay valid during the call.
    std::vector<Variant> storage = c.positional;
    std::vector<VARIANT> positional;
    for (Variant& value : storage) {
        if (c.by_reference) {
            VARIANT reference {};
            reference.vt = VT_BYREF | VT_VARIANT;
            reference.pvarVal = value.get();
            positional.push_back(reference);
        } else {
            positional.push_back(value.value());
        }
    }
    std::vector<std::pair<DISPID, VARIANT>> named;
    for (const auto& [id, value] : c.named)
        named.emplace_back(id, value.value());

    // call takes positional arguments in parameter order, while arg_err counts in rgvarg order,
    // which is the reverse.
    CallResult result = call(m_object.get(), c.id, c.flags, positional, named);
    EXPECT_EQ(result.hr, c.expected);
    // A failing call must leave the result VT_EMPTY rather than partly filled.
    if (SUCCEEDED(c.expected)) {
        EXPECT_EQ(result.value.to_utf8(), c.result);
    } else {
        EXPECT_EQ(result.value.type(), VT_EMPTY);
    }
    // Rows that leave arg_err at -1 do not check which argument was blamed.
    if (c.arg_err >= 0) {
        EXPECT_EQ(result.arg_err, static_cast<UINT>(c.arg_err));
    }
}

// Stands for an omitted positional argument, which the member replaces with its default. When the
// parameter has no default, the call fails with DISP_E_PARAMNOTOPTIONAL.
const Variant missing = Variant::missing();

// Worked Combine rows: ("ab") gives "ab-ab", so the defaults are count 2, separator "-" and no
// upper-casing. ("ab",3,"+",true) gives "AB+AB+AB". Named id 2 is the separator and id 3
// upper-casing. arg_err is an rgvarg index: in ("ab","x","-") the bad count is parameter 1 of 3,
// so index 3-1-1=1. In the Mix overflow row, 70000 cannot fit a short and is parameter 3 of 6,
// giving 2. Currency 3 reads 30000 in ten-thousandths, true reads -1, and any=8 is VT_BSTR.
INSTANTIATE_TEST_SUITE_P(Cases, InvokeTest,
    testing::Values(InvokeCase { "property_get", name_id, get, {}, {}, S_OK, "" },
        InvokeCase { "defaults_fill_missing_arguments", combine_id, method, { u"ab" }, {}, S_OK, "ab-ab" },
        InvokeCase {
            "method_and_get_flags_together", combine_id, method | get, { u"ab" }, {}, S_OK, "ab-ab" },
        InvokeCase {
            "all_arguments_given", combine_id, method, { u"ab", 3, u"+", true }, {}, S_OK, "AB+AB+AB" },
        InvokeCase {
            "missing_marker_takes_default", combine_id, method, { u"ab", missing, u"+" }, {}, S_OK, "ab+ab" },
        InvokeCase {
            "named_argument", combine_id, method, { u"ab" }, { { 2, Variant(u":") } }, S_OK, "ab:ab" },
        InvokeCase { "named_arguments_in_any_order", combine_id, method, { u"x" },
            { { 3, Variant(true) }, { 1, Variant(1) } }, S_OK, "X" },
        InvokeCase { "arguments_are_coerced", combine_id, method, { 12, u"3" }, {}, S_OK, "12-12-12" },
        InvokeCase { "by_reference_variants_are_read_through", combine_id, method, { u"ab", 3 }, {}, S_OK,
            "ab-ab-ab", -1, true },
        InvokeCase { "mismatch_names_last_argument", combine_id, method, { u"ab", u"many" }, {},
            DISP_E_TYPEMISMATCH, "", 0 },
        InvokeCase { "mismatch_names_middle_argument", combine_id, method, { u"ab", u"x", u"-" }, {},
            DISP_E_TYPEMISMATCH, "", 1 },
        InvokeCase {
            "too_many_arguments", combine_id, method, { u"a", 1, u"-", true, 5 }, {}, DISP_E_BADPARAMCOUNT },
        InvokeCase { "too_few_arguments", combine_id, method, {}, {}, DISP_E_BADPARAMCOUNT },
        InvokeCase { "required_argument_marked_missing", combine_id, method, { missing }, {},
            DISP_E_PARAMNOTOPTIONAL, "", 0 },
        InvokeCase { "required_argument_skipped_by_names", combine_id, method, {}, { { 1, Variant(2) } },
            DISP_E_PARAMNOTOPTIONAL },
        InvokeCase { "unknown_named_argument", combine_id, method, { u"ab" }, { { 9, Variant(1) } },
            DISP_E_PARAMNOTFOUND, "", 0 },
        InvokeCase { "unknown_dispatch_id", 999, method, {}, {}, DISP_E_MEMBERNOTFOUND },
        InvokeCase { "put_on_a_method", combine_id, put, {}, { { DISPID_PROPERTYPUT, Variant(u"x") } },
            DISP_E_MEMBERNOTFOUND },
        InvokeCase { "put_on_a_read_only_property", self_id, put, {}, { { DISPID_PROPERTYPUT, Variant(1) } },
            DISP_E_MEMBERNOTFOUND },
        InvokeCase { "method_call_on_a_property", name_id, method, {}, {}, DISP_E_MEMBERNOTFOUND },
        InvokeCase { "put_coerces_its_value", count_id, put, {}, { { DISPID_PROPERTYPUT, Variant(u"42") } },
            S_OK, "" },
        InvokeCase { "put_value_mismatch", count_id, put, {}, { { DISPID_PROPERTYPUT, Variant(u"many") } },
            DISP_E_TYPEMISMATCH, "", 0 },
        InvokeCase { "reference_put_takes_a_plain_put", data_id, DISPATCH_PROPERTYPUTREF, {},
            { { DISPID_PROPERTYPUT, Variant(1) } }, S_OK, "" },
        InvokeCase { "put_without_a_value", count_id, put, {}, {}, DISP_E_BADPARAMCOUNT },
        InvokeCase { "every_scalar_type_coerced", mix_id, method, { u"1.5", 2.0, 3, 4, 5, u"x" }, {}, S_OK,
            "real=1.500000 date=2.000000 money=30000 small=4 flag=-1 any=8" },
        InvokeCase { "overflow_is_a_mismatch", mix_id, method, { 1.5, 2.0, 3, 70000, true, 0 }, {},
            DISP_E_TYPEMISMATCH, "", 2 },
        InvokeCase { "optional_variant_without_default_is_marked_missing", note_id, method, { u"a" }, {},
            S_OK, "a|missing" },
        InvokeCase { "optional_variant_given", note_id, method, { u"a", 5 }, {}, S_OK, "a|5" },
        InvokeCase { "late_bound_property", hidden_id, get, {}, {}, S_OK, "0" },
        InvokeCase { "variadic_member_gets_arguments_in_order", gather_id, method, { u"a", 2, 3.5 }, {}, S_OK,
            "a,2,3.5" },
        InvokeCase { "variadic_member_answers_property_reads", gather_id, get, { u"z" }, {}, S_OK, "z" },
        InvokeCase { "variadic_member_rejects_puts", gather_id, put, {},
            { { DISPID_PROPERTYPUT, Variant(1) } }, DISP_E_MEMBERNOTFOUND }),
    tavlo::test::RowName());

// A plain fixture for tests that make several calls on one object.
class DispatchTest : public testing::Test {
protected:
    ComPtr<IDispatch> m_object = create_test_object();
};

TEST_F(DispatchTest, PropertiesKeepWhatIsPut)
{
    // Non-ASCII text with quotes must come back unchanged through put and then get.
    Variant name(u"가나다 \"x\"");
    EXPECT_EQ(call(m_object.get(), name_id, put, {}, { { DISPID_PROPERTYPUT, name.value() } }).hr, S_OK);
    EXPECT_EQ(call(m_object.get(), name_id, method | get).value.to_u16string(), u"가나다 \"x\"");

    EXPECT_EQ(call(m_object.get(), count_id, put, {}, { { DISPID_PROPERTYPUT, i4(-7) } }).hr, S_OK);
    CallResult count = call(m_object.get(), count_id, get);
    // A put given a VT_I4 keeps that type for later reads.
    EXPECT_EQ(count.value.type(), VT_I4);
    EXPECT_EQ(count.value.to_int(), -7);

    // The member found only at run time stores a put value like a declared property.
    EXPECT_EQ(call(m_object.get(), hidden_id, put, {}, { { DISPID_PROPERTYPUT, i4(9) } }).hr, S_OK);
    EXPECT_EQ(call(m_object.get(), hidden_id, get).value.to_int(), 9);
}

TEST_F(DispatchTest, VariantPropertyStoresTheValueBehindAReference)
{
    Variant text(u"held");
    VARIANT reference {};
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = text.get();
    // A put through a by-reference variant stores a copy of the referenced value, not the
    // reference. Reassigning text afterwards leaves the property "held", typed VT_BSTR.
    EXPECT_EQ(call(m_object.get(), data_id, put, {}, { { DISPID_PROPERTYPUT, reference } }).hr, S_OK);
    text = Variant(u"changed later");
    CallResult data = call(m_object.get(), data_id, get);
    EXPECT_EQ(data.value.type(), VT_BSTR);
    EXPECT_EQ(data.value.to_u16string(), u"held");
}

TEST_F(DispatchTest, InterfaceResultIsTheObjectItself)
{
    CallResult self = call(m_object.get(), self_id, get);
    ASSERT_EQ(self.hr, S_OK);
    ASSERT_EQ(self.value.type(), VT_DISPATCH);
    ComPtr<IUnknown> mine;
    ComPtr<IUnknown> theirs;
    // COM object identity is compared through IUnknown, since IDispatch pointers from one object
    // need not be equal.
    ASSERT_EQ(m_object->QueryInterface(IID_IUnknown, mine.put_void()), S_OK);
    ASSERT_EQ(self.value.value().pdispVal->QueryInterface(IID_IUnknown, theirs.put_void()), S_OK);
    EXPECT_EQ(mine.get(), theirs.get());
}

// Twice doubles its by-reference number and repeats its by-reference text;
// how the result reaches the caller depends on how the caller passed them.
TEST_F(DispatchTest, ByReferenceArgumentsWriteBack)
{
    {
        LONG number = 21;
        BSTR text = SysAllocString(u"ab");
        VARIANT args[2] {};
        args[0].vt = VT_BYREF | VT_I4;
        args[0].plVal = &number;
        args[1].vt = VT_BYREF | VT_BSTR;
        args[1].pbstrVal = &text;
        // Typed references are written in place: 21 becomes 42 and "ab" becomes "abab". The test
        // then frees whatever BSTR text holds.
        EXPECT_EQ(call(m_object.get(), twice_id, method, { args[0], args[1] }).hr, S_OK);
        EXPECT_EQ(number, 42);
        EXPECT_EQ(tavlo::com::bstr_view(text), u"abab");
        SysFreeString(text);
    }
    {
        // Script variables: references to variants, even of another type.
        Variant number(u"21");
        Variant text(u"xy");
        VARIANT args[2] {};
        args[0].vt = VT_BYREF | VT_VARIANT;
        args[0].pvarVal = number.get();
        args[1].vt = VT_BYREF | VT_VARIANT;
        args[1].pvarVal = text.get();
        EXPECT_EQ(call(m_object.get(), twice_id, method, { args[0], args[1] }).hr, S_OK);
        // The variant held text "21". It is coerced for the call and written back retyped as VT_I4
        // 42.
        EXPECT_EQ(number.type(), VT_I4);
        EXPECT_EQ(number.to_int(), 42);
        EXPECT_EQ(text.to_u16string(), u"xyxy");
    }
    {
        // Another numeric type by reference: converted there and back.
        SHORT small = 100;
        BSTR text = nullptr;
        VARIANT args[2] {};
        args[0].vt = VT_BYREF | VT_I2;
        args[0].piVal = &small;
        args[1].vt = VT_BYREF | VT_BSTR;
        args[1].pbstrVal = &text;
        EXPECT_EQ(call(m_object.get(), twice_id, method, { args[0], args[1] }).hr, S_OK);
        // 100 is read as a short, doubled and converted back: 200.
        EXPECT_EQ(small, 200);
        // A value the caller's type cannot hold is reported, not cut.
        small = 20000;
        // 20000 doubled is 40000, past the 32767 a short holds, so the call fails. arg_err 1 is
        // the number's rgvarg index, and small keeps its old value.
        CallResult overflow = call(m_object.get(), twice_id, method, { args[0], args[1] });
        EXPECT_EQ(overflow.hr, DISP_E_TYPEMISMATCH);
        EXPECT_EQ(overflow.arg_err, 1u);
        EXPECT_EQ(small, 20000);
        SysFreeString(text);
    }
    {
        // By value (as JScript passes): the call works, nothing comes back.
        Variant text(u"cd");
        EXPECT_EQ(call(m_object.get(), twice_id, method, { i4(5), text.value() }).hr, S_OK);
        // Without a reference there is nowhere to write, so the caller's text stays "cd".
        EXPECT_EQ(text.to_u16string(), u"cd");
    }
}

TEST_F(DispatchTest, FailureBecomesAnExceptionWhenTheCallerAsksForOne)
{
    Variant message(u"bad input 입력");
    // Built directly in rgvarg order: the message, the last parameter, comes first, and the code
    // second. The call helper later takes them code first.
    std::vector<VARIANT> reversed { message.value(), i4(static_cast<LONG>(E_INVALIDARG)) };
    // Fields are rgvarg, named ids, argument count and named count.
    DISPPARAMS params { reversed.data(), nullptr, 2, 0 };
    EXCEPINFO excep {};
    EXPECT_EQ(
        m_object->Invoke(fail_id, IID_NULL, 0, method, &params, nullptr, &excep, nullptr), DISP_E_EXCEPTION);
    EXPECT_EQ(excep.scode, E_INVALIDARG);
    EXPECT_EQ(tavlo::com::bstr_to_utf8(excep.bstrDescription), "bad input 입력");
    EXPECT_EQ(tavlo::com::bstr_to_utf8(excep.bstrSource), "Tavlo.TestObject");
    // The caller owns all three BSTRs in EXCEPINFO; freeing a null one does nothing.
    SysFreeString(excep.bstrSource);
    SysFreeString(excep.bstrDescription);
    SysFreeString(excep.bstrHelpFile);

    // Without EXCEPINFO the member's own code comes back, the message stays
    // with the thread.
    CallResult plain
        = call(m_object.get(), fail_id, method, { i4(static_cast<LONG>(E_ACCESSDENIED)), message.value() });
    EXPECT_EQ(plain.hr, E_ACCESSDENIED);
    EXPECT_EQ(error_description(), "bad input 입력");

    // Anything but a ComError reports the generic failure.
    EXPECT_EQ(call(m_object.get(), fail_id, method, { i4(0), message.value() }).hr, E_FAIL);
    // Even the generic E_FAIL path leaves the message as thread error information.
    EXPECT_EQ(error_description(), "bad input 입력");
}

TEST_F(DispatchTest, SuccessLeavesNoStaleErrorInformation)
{
    Variant message(u"first");
    EXPECT_EQ(
        call(m_object.get(), fail_id, method, { i4(static_cast<LONG>(E_FAIL)), message.value() }).hr, E_FAIL);
    // A successful call clears the earlier failure's error information, so the description reads
    // empty.
    EXPECT_EQ(call(m_object.get(), count_id, get).hr, S_OK);
    EXPECT_EQ(error_description(), "");
}

TEST_F(DispatchTest, MalformedCallsAreRejected)
{
    VARIANT argument = i4(1);
    DISPID named = 0;
    // Two named ids with only one argument is malformed.
    DISPPARAMS too_many_names { &argument, &named, 1, 2 };
    EXPECT_EQ(m_object->Invoke(combine_id, IID_NULL, 0, method, &too_many_names, nullptr, nullptr, nullptr),
        E_INVALIDARG);
    // A nonzero count with a null argument array is also rejected.
    DISPPARAMS no_arguments { nullptr, nullptr, 1, 0 };
    EXPECT_EQ(m_object->Invoke(combine_id, IID_NULL, 0, method, &no_arguments, nullptr, nullptr, nullptr),
        E_INVALIDARG);
    // Invoke accepts only IID_NULL as its interface id.
    EXPECT_EQ(m_object->Invoke(count_id, IID_IDispatch, 0, get, nullptr, nullptr, nullptr, nullptr),
        DISP_E_UNKNOWNINTERFACE);
    // No DISPPARAMS at all is a call without arguments.
    Variant result;
    EXPECT_EQ(m_object->Invoke(count_id, IID_NULL, 0, get, nullptr, result.put(), nullptr, nullptr), S_OK);
    EXPECT_EQ(result.type(), VT_I4);
}

struct NamesCase {
    std::string name;
    std::vector<std::u16string> names;
    HRESULT expected;
    std::vector<DISPID> ids;
};

class NamesTest : public testing::TestWithParam<NamesCase> {
protected:
    ComPtr<IDispatch> m_object = create_test_object();
};

TEST_P(NamesTest, MapsNamesToIds)
{
    const NamesCase& c = GetParam();
    std::vector<LPOLESTR> names;
    for (const std::u16string& name : c.names)
        names.push_back(const_cast<LPOLESTR>(name.c_str()));
    // Prefilled with 12345 so the test shows that every slot is written, including DISPID_UNKNOWN
    // for names not found.
    std::vector<DISPID> ids(names.size(), 12345);
    EXPECT_EQ(m_object->GetIDsOfNames(IID_NULL, names.data(), static_cast<UINT>(names.size()), 0, ids.data()),
        c.expected);
    EXPECT_EQ(ids, c.ids);
}

// The first name is the member. Later names are its parameters, mapped to their positions, for
// example AText 0, ACount 1 and aupper 3. An unknown parameter spoils only its own slot, but an
// unknown member leaves every slot DISPID_UNKNOWN. Declared names match in any letter case, Gather
// only exactly, and an empty name never matches.
INSTANTIATE_TEST_SUITE_P(Cases, NamesTest,
    testing::Values(NamesCase { "member", { u"Combine" }, S_OK, { combine_id } },
        NamesCase { "letter_case_ignored", { u"cOMBINE" }, S_OK, { combine_id } },
        NamesCase { "parameters", { u"combine", u"aupper", u"AText" }, S_OK, { combine_id, 3, 0 } },
        NamesCase { "unknown_parameter", { u"Combine", u"ACount", u"Nope" }, DISP_E_UNKNOWNNAME,
            { combine_id, 1, DISPID_UNKNOWN } },
        NamesCase {
            "unknown_member", { u"Nope", u"AText" }, DISP_E_UNKNOWNNAME, { DISPID_UNKNOWN, DISPID_UNKNOWN } },
        NamesCase { "late_bound_member", { u"HIDDEN" }, S_OK, { hidden_id } },
        NamesCase { "case_sensitive_late_bound_member", { u"Gather" }, S_OK, { gather_id } },
        NamesCase {
            "case_sensitive_name_in_other_case", { u"gather" }, DISP_E_UNKNOWNNAME, { DISPID_UNKNOWN } },
        NamesCase { "empty_name", { u"" }, DISP_E_UNKNOWNNAME, { DISPID_UNKNOWN } }),
    tavlo::test::RowName());

TEST_F(DispatchTest, NamesNeedTheNullInterfaceId)
{
    LPOLESTR names[] = { const_cast<LPOLESTR>(u"Combine") };
    DISPID id = 0;
    // As with Invoke, a non-null interface id is refused.
    EXPECT_EQ(m_object->GetIDsOfNames(IID_IDispatch, names, 1, 0, &id), DISP_E_UNKNOWNINTERFACE);
}

} // namespace
} // namespace tavlo::test
