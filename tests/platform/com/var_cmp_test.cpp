/*
 * Checks VarCmp against a table of cases, each a pair of variants, comparison flags and the
 * expected ordering or error. The rows are grouped into numeric comparisons across types, text
 * comparisons with and without case folding, text against numbers, and Null and types that cannot
 * be compared. Two plain tests cover by-reference operands, null arguments, undefined types and
 * arrays. The value builders and describe come from the included helpers, and RowName gives each
 * row the name in its first field.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/com/api.h"
#include "tests/platform/com/fake_dispatch.h"
#include "tests/platform/com/variant_values.h"
#include "tests/support/named_rows.h"

using namespace tavlo::test;

namespace {

// One row of the table. Flags are passed to VarCmp unchanged, and expected is either a VARCMP_*
// ordering or an HRESULT error.
struct ComparisonCase {
    const char* name;
    Variant left;
    Variant right;
    ULONG flags;
    HRESULT expected;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const ComparisonCase& c, std::ostream* out)
{
    *out << c.name;
}

class Compare : public testing::TestWithParam<ComparisonCase> { };

TEST_P(Compare, OrdersTheTwoValues)
{
    // A copy, so the Variants can be handed to VarCmp as non-const pointers.
    ComparisonCase c = GetParam();
    EXPECT_EQ(VarCmp(c.left.get(), c.right.get(), LOCALE_USER_DEFAULT, c.flags), c.expected)
        << describe(c.left.value()) << " vs " << describe(c.right.value());
}

// Numbers of different types are compared by their values. Currency is counted in ten-thousandths,
// so cy(1000) is 0.1. The decimal row dec(false, 1, 0, 1) is 1 with scale 1, also 0.1. True counts
// as -1, so it is below False. Empty counts as 0.
INSTANTIATE_TEST_SUITE_P(Numbers, Compare,
    testing::Values(ComparisonCase { "IntegerEqualsReal", i4(1), r8(1.0), 0, VARCMP_EQ },
        ComparisonCase { "IntegerAboveReal", i4(2), r8(1.5), 0, VARCMP_GT },
        ComparisonCase { "RealBelowInteger", r8(-2.5), i2(-2), 0, VARCMP_LT },
        ComparisonCase { "UnsignedMaxAboveNegative", ui8(~0ull), i8(-1), 0, VARCMP_GT },
        ComparisonCase {
            "UnsignedAboveSignedMax", ui8(9223372036854775808ull), i8(9223372036854775807LL), 0, VARCMP_GT },
        // 2^53 + 1 has no double of its own; the comparison still sees it.
        ComparisonCase { "LargeIntegerBeyondDoublePrecision", i8(9007199254740993LL), r8(9007199254740992.0),
            0, VARCMP_GT },
        ComparisonCase { "CurrencyEqualsItsReal", cy(1000), r8(0.1), 0, VARCMP_EQ },
        ComparisonCase { "DecimalEqualsCurrency", dec(false, 1, 0, 1), cy(1000), 0, VARCMP_EQ },
        ComparisonCase { "DecimalSignMatters", dec(true, 0, 0, 5), i4(-4), 0, VARCMP_LT },
        ComparisonCase { "CurrencyFractionsAreExact", cy(1), cy(2), 0, VARCMP_LT },
        ComparisonCase { "TrueIsMinusOne", boolean(true), i4(-1), 0, VARCMP_EQ },
        ComparisonCase { "FalseIsZero", boolean(false), r8(0), 0, VARCMP_EQ },
        ComparisonCase { "TrueBelowFalse", boolean(true), boolean(false), 0, VARCMP_LT },
        ComparisonCase { "DateAsSerial", date(45296), i4(45296), 0, VARCMP_EQ },
        ComparisonCase { "EmptyIsZero", Variant(), i4(0), 0, VARCMP_EQ },
        ComparisonCase { "EmptyBelowPositive", Variant(), r8(0.5), 0, VARCMP_LT },
        ComparisonCase { "EmptyEqualsEmpty", Variant(), Variant(), 0, VARCMP_EQ },
        ComparisonCase { "SingleWidensToDouble", r4(0.5f), r8(0.5), 0, VARCMP_EQ },
        ComparisonCase { "InfinityAboveEverything", r8(std::numeric_limits<double>::infinity()), ui8(~0ull),
            0, VARCMP_GT }),
    tavlo::test::RowName());

// Without flags, texts are ordered by UTF-16 code units. 'a' is 0x61 and 'A' is 0x41, so lower
// case sorts above upper case, and "10" is below "9". NORM_IGNORECASE folds case for Latin-1
// letters as well, but still orders the texts.
INSTANTIATE_TEST_SUITE_P(Texts, Compare,
    testing::Values(ComparisonCase { "CodeUnitOrder", text(u"abc"), text(u"abd"), 0, VARCMP_LT },
        ComparisonCase { "LowerCaseAboveUpper", text(u"abc"), text(u"ABC"), 0, VARCMP_GT },
        ComparisonCase { "IgnoringCase", text(u"abc"), text(u"ABC"), NORM_IGNORECASE, VARCMP_EQ },
        ComparisonCase { "IgnoringCaseLatin1", text(u"ÄÖ"), text(u"äö"), NORM_IGNORECASE, VARCMP_EQ },
        ComparisonCase {
            "IgnoringCaseStillOrders", text(u"Apple"), text(u"banana"), NORM_IGNORECASE, VARCMP_LT },
        ComparisonCase { "PrefixIsSmaller", text(u"ab"), text(u"abc"), 0, VARCMP_LT },
        ComparisonCase { "Hangul", text(u"가"), text(u"나"), 0, VARCMP_LT },
        ComparisonCase { "EqualTexts", text(u"같다"), text(u"같다"), 0, VARCMP_EQ },
        ComparisonCase { "NumericTextsStillCompareAsText", text(u"10"), text(u"9"), 0, VARCMP_LT },
        ComparisonCase { "EmptyEqualsEmptyText", Variant(), text(u""), 0, VARCMP_EQ },
        ComparisonCase { "EmptyBelowText", Variant(), text(u"a"), 0, VARCMP_LT },
        ComparisonCase { "TextAboveEmpty", text(u"0"), Variant(), 0, VARCMP_GT }),
    tavlo::test::RowName());

// Text that parses as a number is compared by value, in either operand order, using the same
// parsing as conversion: grouping separators, spaces and &H prefixes are accepted. Text that does
// not parse is above every number, and the empty text counts as non-numeric, so 0 is below "".
INSTANTIATE_TEST_SUITE_P(TextAgainstNumber, Compare,
    testing::Values(ComparisonCase { "NumericTextByValue", text(u"10"), i4(9), 0, VARCMP_GT },
        ComparisonCase { "NumberFirst", i4(10), text(u"9.5"), 0, VARCMP_GT },
        ComparisonCase { "SeparatorsAndSpaces", text(u" 1,000 "), r8(1000), 0, VARCMP_EQ },
        ComparisonCase { "HexText", text(u"&H10"), i4(16), 0, VARCMP_EQ },
        ComparisonCase { "ExactDecimalText", text(u"0.1"), cy(1000), 0, VARCMP_EQ },
        ComparisonCase { "WordsAboveNumbers", text(u"abc"), i4(1000000), 0, VARCMP_GT },
        ComparisonCase { "NumbersBelowWords", r8(-1), text(u"abc"), 0, VARCMP_LT },
        ComparisonCase { "EmptyTextIsNotNumeric", i4(0), text(u""), 0, VARCMP_LT },
        ComparisonCase { "BooleanAgainstNumericText", boolean(true), text(u"-1"), 0, VARCMP_EQ }),
    tavlo::test::RowName());

// Null on either side gives VARCMP_NULL, even against Empty or another Null. An error code or a
// null object pointer cannot be compared and gives DISP_E_TYPEMISMATCH.
INSTANTIATE_TEST_SUITE_P(NullAndUncomparable, Compare,
    testing::Values(ComparisonCase { "NullLeft", Variant::null(), i4(1), 0, VARCMP_NULL },
        ComparisonCase { "NullRight", text(u"a"), Variant::null(), 0, VARCMP_NULL },
        ComparisonCase { "NullBoth", Variant::null(), Variant::null(), 0, VARCMP_NULL },
        ComparisonCase { "NullAgainstEmpty", Variant(), Variant::null(), 0, VARCMP_NULL },
        ComparisonCase { "ErrorCode", error_code(DISP_E_PARAMNOTFOUND), i4(1), 0, DISP_E_TYPEMISMATCH },
        ComparisonCase {
            "Nothing", Variant(static_cast<IDispatch*>(nullptr)), i4(0), 0, DISP_E_TYPEMISMATCH }),
    tavlo::test::RowName());

// A by-reference I4 is compared through its pointer. A null VARIANT pointer and a by-reference
// VARIANT whose pointer is null are both invalid arguments.
TEST(CompareSpecial, ReadsThroughReferencesAndRejectsNull)
{
    LONG number = 3;
    Variant reference = make_variant(VT_BYREF | VT_I4, [&](VARIANT& r) { r.plVal = &number; });
    Variant three = r8(3);
    EXPECT_EQ(VarCmp(reference.get(), three.get(), LOCALE_USER_DEFAULT, 0), VARCMP_EQ);
    EXPECT_EQ(VarCmp(nullptr, three.get(), LOCALE_USER_DEFAULT, 0), E_INVALIDARG);
    Variant dangling = make_variant(VT_BYREF | VT_I4, [](VARIANT& r) { r.plVal = nullptr; });
    EXPECT_EQ(VarCmp(dangling.get(), three.get(), LOCALE_USER_DEFAULT, 0), E_INVALIDARG);
}

TEST(CompareSpecial, UnknownTypesAndArraysAreRejected)
{
    VARIANT bogus;
    VariantInit(&bogus);
    // An undefined type code, so the check is on the type rather than on the value.
    bogus.vt = 0x0FFF;
    Variant one = i4(1);
    EXPECT_EQ(VarCmp(&bogus, one.get(), LOCALE_USER_DEFAULT, 0), DISP_E_BADVARTYPE);

    // An array is a known type but cannot be ordered, so it gives a mismatch rather than a
    // bad-type error.
    Variant array
        = make_variant(VT_ARRAY | VT_I4, [](VARIANT& r) { r.parray = SafeArrayCreateVector(VT_I4, 0, 1); });
    EXPECT_EQ(VarCmp(array.get(), one.get(), LOCALE_USER_DEFAULT, 0), DISP_E_TYPEMISMATCH);
}

} // namespace
