// Interface tables themselves: the C++ interface's slot order against the
// table, and the mistakes a table writer can make.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/com/slot_order.h"
#include "platform/com/table_builder.h"
#include "tests/platform/com/test_server/test_object_interface.h"
#include "tests/platform/com/test_server/test_server.h"
#include "tests/support/named_rows.h"

namespace tavlo::test {
namespace {

using namespace tavlo::com;

// slot_order_problems compares each C++ member's vtable slot with the slot the table's order gives
// it and returns one message per mismatch, so an empty vector means the two agree.
TEST(SlotOrder, TestObjectInterfaceMatchesItsTable)
{
    EXPECT_EQ(slot_order_problems(test_object_table()), std::vector<std::string> {});
    // The late-bound members are in the table but not in the interface.
    EXPECT_EQ(test_object_table().members().size(), 25u);
}

constexpr IID IID_IProbe = { 0x1, 0x2, 0x3, { 0, 0, 0, 0, 0, 0, 0, 4 } };

struct IProbe : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE First(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE Second(SHORT value, VARIANT_BOOL* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Third(BSTR text, LONG* result) = 0;

protected:
    // A protected destructor stops code from deleting an object through an IProbe pointer; the
    // tables below only take member pointers from it.
    ~IProbe() = default;
};

// IUnknown's three slots and IDispatch's four come first, so First is slot 7, Second 8 and Third
// 9. Listing Third before Second makes the table place Third at 8 and Second at 9, which gives
// exactly two messages.
TEST(SlotOrder, ReportsMembersListedOutOfOrder)
{
    const InterfaceTable swapped("IProbe", IID_IProbe, "", InterfaceKind::Dual,
        {
            method<&IProbe::First>(1, "First", { arg("Value") }),
            method<&IProbe::Third>(3, "Third", { arg("Text") }),
            method<&IProbe::Second>(2, "Second", { arg("Value", VT_I2) }).returns(VT_BOOL),
        });
    EXPECT_EQ(slot_order_problems(swapped),
        (std::vector<std::string> { "IProbe::Third (method) is in slot 9, the table puts it in slot 8",
            "IProbe::Second (method) is in slot 8, the table puts it in slot 9" }));
}

TEST(InterfaceTable, ResolvesTypesFromTheCxxMembers)
{
    // Types come from the C++ signatures: LONG gives VT_I4, BSTR gives VT_BSTR, and a trailing
    // pointer such as Third's LONG* becomes the result rather than a parameter. The bool default
    // is what types Second's SHORT as VT_BOOL.
    const InterfaceTable table("IProbe", IID_IProbe, "", InterfaceKind::Dual,
        {
            method<&IProbe::First>(1, "First", { opt("Value", u"12") }),
            method<&IProbe::Second>(2, "Second", { opt("Value", true) }).returns(VT_BOOL),
            method<&IProbe::Third>(3, "Third", { arg("Text") }),
        });
    const auto& members = table.members();
    EXPECT_EQ(members[0].params[0].vt, VT_I4);
    // Defaults are converted to the parameter's type once, here.
    EXPECT_EQ(members[0].params[0].default_value->vt, VT_I4);
    EXPECT_EQ(members[0].params[0].default_value->lVal, 12);
    // First has no trailing pointer, so it has no result.
    EXPECT_EQ(members[0].result_vt, VT_EMPTY);
    EXPECT_EQ(members[1].params[0].vt, VT_BOOL);
    EXPECT_EQ(members[1].result_vt, VT_BOOL);
    EXPECT_EQ(members[2].params[0].vt, VT_BSTR);
    EXPECT_EQ(members[2].result_vt, VT_I4);
    // Text is declared with arg rather than opt, so it is the one required parameter.
    EXPECT_EQ(members[2].required, 1u);
}

struct BadTable {
    std::string name;
    std::function<void()> build;
    std::string message;
};

class BadTableTest : public testing::TestWithParam<BadTable> { };

// Only std::logic_error is caught, so any other exception escapes and fails the test. The message
// is matched as a substring, so a row needs only its distinctive part.
TEST_P(BadTableTest, IsRefusedWhenBuilt)
{
    try {
        GetParam().build();
        FAIL() << "accepted";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// The table is built and dropped at once: every check runs in the InterfaceTable constructor,
// which must throw.
void build(std::initializer_list<MemberRows> rows)
{
    const InterfaceTable table("IProbe", IID_IProbe, "", InterfaceKind::Dual, rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadTableTest,
    testing::Values(
        BadTable { "sixteen_bit_parameter_without_type",
            [] { build({ method<&IProbe::Second>(2, "Second", { arg("Value") }).returns(VT_BOOL) }); },
            "member Second: parameter Value is a 16-bit integer: declare it VT_BOOL or VT_I2" },
        BadTable { "sixteen_bit_result_without_type",
            [] { build({ method<&IProbe::Second>(2, "Second", { arg("Value", VT_I2) }) }); },
            "the result is a 16-bit integer" },
        BadTable { "too_many_names",
            [] {
                // First takes one LONG, so a second name has no C++ parameter behind it.
                build({ method<&IProbe::First>(1, "First", { arg("A"), arg("B") }) });
            },
            "names 2 parameters but the C++ member has 1" },
        BadTable { "type_the_member_cannot_hold",
            [] { build({ method<&IProbe::Third>(3, "Third", { arg("Text", VT_I4) }) }); },
            "parameter Text is declared as a type the C++ parameter cannot hold" },
        BadTable { "default_that_does_not_convert",
            [] { build({ method<&IProbe::First>(1, "First", { opt("Value", u"many") }) }); },
            "the default of parameter Value does not convert to its type" },
        BadTable { "dispatch_id_used_twice",
            [] {
                // Both rows claim dispatch id 1.
                build({ method<&IProbe::First>(1, "First", { arg("Value") }),
                    method<&IProbe::Third>(1, "Third", { arg("Text") }) });
            },
            "dispatch id 1 is used by First and Third" },
        BadTable { "name_used_twice",
            [] {
                // Names are compared without letter case, so FIRST clashes with First; the message
                // gives the name in lower case.
                build({ method<&IProbe::First>(1, "First", { arg("Value") }),
                    method<&IProbe::Third>(3, "FIRST", { arg("Text") }) });
            },
            "two dispatch ids share the name first" },
        BadTable { "property_get_without_result", [] { build({ prop_get<&IProbe::First>(1, "First") }); },
            "the C++ member's last parameter must be a pointer to receive the result" },
        BadTable { "event_in_a_dual_interface", [] { build({ event(5, "OnX") }); },
            "a member of a dual interface must be bound to a C++ member" },
        BadTable { "event_parameter_without_type",
            [] {
                // The event row binds no C++ member, so an untyped argument has no C++ parameter
                // to take its type from.
                const InterfaceTable events(
                    "IEvents", IID_IProbe, "", InterfaceKind::Dispatch, { event(1, "OnX", { arg("A") }) });
            },
            "parameter A needs a supported type" }),
    tavlo::test::RowName());

} // namespace
} // namespace tavlo::test
