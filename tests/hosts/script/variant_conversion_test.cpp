/*
 * Exercises VariantConversion in both directions inside a live ScriptHost. push turns a VARIANT
 * into a script value, checked by storing it as the global v and evaluating its typeof and JSON
 * text. read evaluates an expression and turns the top stack value into a com::Variant, whose type
 * and contents are checked. Together the tests cover numeric widths, by-reference values, arrays
 * of any rank, date serials and the AutomationError thrown for values with no counterpart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "hosts/script/active_x_object.h"
#include "hosts/script/automation_error.h"
#include "hosts/script/js_text.h"
#include "hosts/script/script_host.h"
#include "hosts/script/variant_conversion.h"
#include "platform/com/com.h"
#include "platform/com/variant.h"

namespace tavlo::script {
namespace {

class VariantConversionTest : public testing::Test {
protected:
    // Each test gets a fresh host with ActiveXObject installed in its context.
    VariantConversionTest() { ActiveXObject::install(m_host.context()); }

    duk_context* ctx() { return m_host.context(); }

    // The pushed value as JSON text, with its script type in front.
    std::string pushed(const VARIANT& value)
    {
        // push leaves the value on top of the stack, and duk_put_global_string pops it into v, so
        // each call leaves the stack as it found it.
        VariantConversion::push(ctx(), value);
        duk_put_global_string(ctx(), "v");
        // The typeof prefix tells apart values whose JSON text alone could look alike, e.g.
        // "object null" and "undefined undefined".
        EXPECT_EQ(duk_peval_string(ctx(), "(typeof v) + ' ' + JSON.stringify(v)"), 0);
        // Copied before duk_pop, because the engine's string lives only while the value is on the
        // stack.
        std::string text = duk_safe_to_string(ctx(), -1);
        duk_pop(ctx());
        return text;
    }

    com::Variant read(const char* expression)
    {
        // On an evaluation error, the message left on top is added to the failure.
        EXPECT_EQ(duk_peval_string(ctx(), expression), 0) << duk_safe_to_string(ctx(), -1);
        com::Variant value = VariantConversion::read(ctx(), -1);
        duk_pop(ctx());
        return value;
    }

    ScriptHost m_host;
};

// Sets vt and lets fill write the matching member; the caller must keep the two in step.
VARIANT make(VARTYPE type, const std::function<void(VARIANT&)>& fill)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = type;
    fill(value);
    return value;
}

TEST_F(VariantConversionTest, NumbersOfEveryWidthBecomeNumbers)
{
    // Currency is fixed-point with four decimals: 12345678 / 10000 = 1234.5678.
    EXPECT_EQ(pushed(make(VT_CY, [](VARIANT& v) { v.cyVal.int64 = 12345678; })), "number 1234.5678");
    EXPECT_EQ(
        pushed(make(VT_I8, [](VARIANT& v) { v.llVal = std::int64_t(1) << 40; })), "number 1099511627776");
    EXPECT_EQ(pushed(make(VT_UI1, [](VARIANT& v) { v.bVal = 200; })), "number 200");
    EXPECT_EQ(pushed(make(VT_I1, [](VARIANT& v) { v.cVal = -5; })), "number -5");
    // Above the signed 32-bit range, yet it stays positive, so the value is read as unsigned.
    EXPECT_EQ(pushed(make(VT_UI4, [](VARIANT& v) { v.ulVal = 4000000000u; })), "number 4000000000");
    EXPECT_EQ(pushed(make(VT_R4, [](VARIANT& v) { v.fltVal = 1.5f; })), "number 1.5");
    // A date is pushed as its raw serial number, not as a Date object.
    EXPECT_EQ(pushed(make(VT_DATE, [](VARIANT& v) { v.date = 43832.5; })), "number 43832.5");
    com::Variant decimal;
    const VARIANT real = make(VT_R8, [](VARIANT& v) { v.dblVal = 2.5; });
    // The decimal is made by converting a double, since DECIMAL has no simple field to fill.
    ASSERT_EQ(VariantChangeType(decimal.put(), &real, 0, VT_DECIMAL), S_OK);
    EXPECT_EQ(pushed(decimal.value()), "number 2.5");
}

TEST_F(VariantConversionTest, OtherScalars)
{
    EXPECT_EQ(pushed(make(VT_BOOL, [](VARIANT& v) { v.boolVal = VARIANT_TRUE; })), "boolean true");
    // A null BSTR becomes the empty string.
    EXPECT_EQ(pushed(make(VT_BSTR, [](VARIANT& v) { v.bstrVal = nullptr; })), "string \"\"");
    EXPECT_EQ(pushed(make(VT_EMPTY, [](VARIANT&) {})), "undefined undefined");
    EXPECT_EQ(pushed(make(VT_NULL, [](VARIANT&) {})), "object null");
    // A missing-argument error reads as undefined, like VT_EMPTY.
    EXPECT_EQ(
        pushed(make(VT_ERROR, [](VARIANT& v) { v.scode = DISP_E_PARAMNOTFOUND; })), "undefined undefined");
    EXPECT_EQ(pushed(make(VT_DISPATCH, [](VARIANT& v) { v.pdispVal = nullptr; })), "object null");
    LONG number = 7;
    // By-reference values are followed to the pointed value.
    EXPECT_EQ(pushed(make(VT_I4 | VT_BYREF, [&](VARIANT& v) { v.plVal = &number; })), "number 7");
}

TEST_F(VariantConversionTest, ArraysOfAnyElementTypeBecomeArrays)
{
    com::Variant integers;
    integers.get()->vt = VT_ARRAY | VT_I4;
    integers.get()->parray = SafeArrayCreateVector(VT_I4, 0, 3);
    for (LONG i = 0; i < 3; ++i) {
        LONG value = (i + 1) * 10;
        SafeArrayPutElement(integers.get()->parray, &i, &value);
    }
    EXPECT_EQ(pushed(integers.value()), "object [10,20,30]");

    com::Variant texts;
    texts.get()->vt = VT_ARRAY | VT_BSTR;
    texts.get()->parray = SafeArrayCreateVector(VT_BSTR, 0, 2);
    const char16_t* words[] = { u"가", u"b" };
    for (LONG i = 0; i < 2; ++i) {
        BSTR word = SysAllocString(words[i]);
        SafeArrayPutElement(texts.get()->parray, &i, word);
        // SafeArrayPutElement stores its own copy of a BSTR, so the local one is freed at once.
        SysFreeString(word);
    }
    // pushed() returns engine text, so it is converted to UTF-8 before comparing.
    EXPECT_EQ(js_to_utf8(pushed(texts.value())), "object [\"가\",\"b\"]");

    // A zero-filled 2×2 array comes out as one flat array of four, not nested rows.
    SAFEARRAYBOUND bounds[2] = { { 2, 0 }, { 2, 0 } };
    com::Variant grid;
    grid.get()->vt = VT_ARRAY | VT_I4;
    grid.get()->parray = SafeArrayCreate(VT_I4, 2, bounds);
    EXPECT_EQ(pushed(grid.value()), "object [0,0,0,0]");
}

TEST_F(VariantConversionTest, UnsupportedTypeIsAClearError)
{
    try {
        VariantConversion::push(ctx(), make(VT_RECORD, [](VARIANT&) {}));
        FAIL() << "a record has no script form";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.code(), DISP_E_BADVARTYPE);
    }
}

TEST_F(VariantConversionTest, NumbersChooseTheirVariantType)
{
    struct Case {
        const char* expression;
        VARTYPE type;
    };
    // Integers in the signed 32-bit range read as VT_I4: -2147483648 fits, 2147483648 is one past
    // it and becomes VT_R8. -0, fractions and NaN also become VT_R8, since VT_I4 would lose the
    // sign or the value.
    const Case cases[] = { { "42", VT_I4 }, { "-2147483648", VT_I4 }, { "2147483648", VT_R8 },
        { "-0", VT_R8 }, { "0.5", VT_R8 }, { "NaN", VT_R8 }, { "true", VT_BOOL }, { "null", VT_NULL },
        { "undefined", VT_EMPTY }, { "new Date(0)", VT_DATE } };
    for (const Case& c : cases)
        EXPECT_EQ(read(c.expression).type(), c.type) << c.expression;
}

TEST_F(VariantConversionTest, TextKeepsItsCodeUnits)
{
    // The escapes form a surrogate pair in script text; the BSTR keeps both units, so the UTF-16
    // result is one character beyond the plane.
    const com::Variant text = read("'가\\uD834\\uDD1E'");
    ASSERT_EQ(text.type(), VT_BSTR);
    EXPECT_EQ(text.to_u16string(), std::u16string(u"가\U0001D11E"));
}

TEST_F(VariantConversionTest, NestedArraysNestAndCyclesFail)
{
    // Each array level becomes VT_ARRAY | VT_VARIANT; element 1 is the inner array.
    const com::Variant nested = read("[1, [2, 'x']]");
    ASSERT_EQ(nested.type(), VT_ARRAY | VT_VARIANT);
    LONG index = 1;
    com::Variant inner;
    ASSERT_EQ(SafeArrayGetElement(nested.value().parray, &index, inner.put()), S_OK);
    EXPECT_EQ(inner.type(), VT_ARRAY | VT_VARIANT);

    // A self-containing array, a function and a plain object each throw.
    EXPECT_THROW(read("var a = []; a.push(a); a"), AutomationError);
    EXPECT_THROW(read("(function () {})"), AutomationError);
    EXPECT_THROW(read("({ plain: 1 })"), AutomationError);
}

TEST_F(VariantConversionTest, DatesAreLocalDaySerials)
{
    // Old dates carry local mean time offsets in most zones; UTC keeps the
    // engine and the C library in step for the whole range.
    setenv("TZ", "UTC", 1);
    tzset();
    const com::Variant date = read("new Date(2020, 0, 2, 18, 0, 0)");
    ASSERT_EQ(date.type(), VT_DATE);
    // 18:00 is 0.75 of a day, hence the .75.
    EXPECT_DOUBLE_EQ(date.value().date, 43832.75);
    // 30 December 1899 is serial 0, so only the time of day remains.
    EXPECT_DOUBLE_EQ(read("new Date(1899, 11, 30, 18, 0, 0)").value().date, 0.75);
    // Before the serials' epoch the time of day still counts away from zero.
    EXPECT_DOUBLE_EQ(read("new Date(1899, 11, 29, 6, 0, 0)").value().date, -1.25);
}

} // namespace
} // namespace tavlo::script
