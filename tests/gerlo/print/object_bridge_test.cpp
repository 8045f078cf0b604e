/*
 * Checks the bridge that lets IDispatch callers such as script hosts and the report library reach
 * native components. A wrapper comes from dispatch_for_object or TavloImpl::GridObject, and
 * WrapperRegistry keeps one wrapper per live object. Each wrapper answers GetIDsOfNames and Invoke
 * from the properties the class registry publishes, from owned components, and from invoker
 * methods such as get, GetInstance, self and script. BridgeThing registers one property of each
 * kind, so each write can be checked by kind. The helpers build DISPPARAMS the way a script host
 * does. Other tests cover what a wrapper does after its object dies, how InvokerRegistry picks a
 * class, and an object that answers IDispatch itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gerlo/control/tavlo_impl.h"
#include "gerlo/print/invoker_registry.h"
#include "gerlo/print/object_bridge.h"
#include "gerlo/print/system_beep.h"
#include "gerlo/print/trw_invoke.h"
#include "gerlo/print/trw_vcl2_dispatch.h"
#include "gerlo/print/wrapper_registry.h"
#include "platform/base/class_registry.h"
#include "platform/base/colour.h"
#include "platform/base/component.h"
#include "platform/com/api.h"
#include "platform/com/bstr.h"
#include "platform/com/rw_dispatch_options.h"
#include "platform/com/rw_native_object.h"
#include "platform/com/variant.h"
#include "platform/grid/grid_control.h"
#include "tests/support/named_rows.h"

using namespace tavlo;
using namespace tavlo::gerlo;
using base::Persistent;
using base::PropertyInfo;
using base::PropertyValue;
using com::ComPtr;
using com::Variant;

namespace {

// A component publishing one property of each kind.
class BridgeThing : public base::Component {
public:
    // alive counts live instances, so tests can see whether an object made through a wrapper gets
    // deleted.
    BridgeThing() { ++alive; }
    ~BridgeThing() override { --alive; }
    std::string_view class_name() const override { return "TBridgeThing"; }

    static inline int alive = 0;

    std::int64_t count = 7;
    std::int64_t colour = 0;
    std::int64_t percent = 50;
    std::int64_t mode = 0;
    bool flag = false;
    double ratio = 0.5;
    std::string caption = "thing";
    std::int64_t bits = 0;
    // The object the Link property points to; the tests do not give it ownership of that object.
    Persistent* link = nullptr;
    PropertyValue any;
    std::int64_t big = 0;
};

// Makes a getter for one field by pointer-to-member: it casts the Persistent to BridgeThing and
// wraps the field in a PropertyValue.
template <auto Field> PropertyInfo::Getter getter()
{
    return [](const Persistent& object) {
        return PropertyValue(static_cast<const BridgeThing&>(object).*Field);
    };
}

// Makes a setter that picks its conversion at compile time from the field's type. The std::int64_t
// fields fall through to to_integer.
template <auto Field> PropertyInfo::Setter setter()
{
    return [](Persistent& object, const PropertyValue& value) {
        auto& field = static_cast<BridgeThing&>(object).*Field;
        using T = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<T, bool>)
            field = value.to_bool();
        else if constexpr (std::is_same_v<T, double>)
            field = value.to_double();
        else if constexpr (std::is_same_v<T, std::string>)
            field = value.to_text();
        else if constexpr (std::is_same_v<T, Persistent*>)
            field = value.to_object();
        else if constexpr (std::is_same_v<T, PropertyValue>)
            field = value;
        else
            field = value.to_integer();
    };
}

// Runs during static initialization, before any test, and registers TBridgeThing under TComponent.
// Percent is bounded to 0..100. Fixed has only a getter, so writes to it are refused as read-only.
// The factory lambda is what get and GetInstance use to create new instances.
const bool registered = [] {
    base::ClassRegistry::instance().register_class(base::ClassInfo("TBridgeThing", "TComponent",
        {
            PropertyInfo::integer("Count", getter<&BridgeThing::count>(), setter<&BridgeThing::count>()),
            PropertyInfo::colour("Colour", getter<&BridgeThing::colour>(), setter<&BridgeThing::colour>()),
            PropertyInfo::integer(
                "Percent", getter<&BridgeThing::percent>(), setter<&BridgeThing::percent>(), 0, 100),
            PropertyInfo::enumeration("Mode", { "bmOff", "bmOn", "bmAuto" }, getter<&BridgeThing::mode>(),
                setter<&BridgeThing::mode>()),
            PropertyInfo::boolean("Flag", getter<&BridgeThing::flag>(), setter<&BridgeThing::flag>()),
            PropertyInfo::floating("Ratio", getter<&BridgeThing::ratio>(), setter<&BridgeThing::ratio>()),
            PropertyInfo::text("Caption", getter<&BridgeThing::caption>(), setter<&BridgeThing::caption>()),
            PropertyInfo::set(
                "Bits", { "bA", "bB", "bC" }, getter<&BridgeThing::bits>(), setter<&BridgeThing::bits>()),
            PropertyInfo::object(
                "Link", "TPersistent", getter<&BridgeThing::link>(), setter<&BridgeThing::link>()),
            PropertyInfo::variant("Any", getter<&BridgeThing::any>(), setter<&BridgeThing::any>()),
            PropertyInfo::integer64("Big", getter<&BridgeThing::big>(), setter<&BridgeThing::big>()),
            PropertyInfo::integer("Fixed", getter<&BridgeThing::count>()),
        },
        [] { return std::make_unique<BridgeThing>(); }));
    return true;
}();

std::u16string utf16(std::string_view text)
{
    return Variant::from_utf8(text).to_u16string();
}

// Looks up a single name. buffer must stay alive for the call, because names points into it.
HRESULT find_id(IDispatch* object, std::string_view name, DISPID* id)
{
    std::u16string buffer = utf16(name);
    LPOLESTR names[] = { buffer.data() };
    return object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, id);
}

// Records a test failure when the name is not found and still returns whatever id was written,
// starting from DISPID_UNKNOWN.
DISPID id_of(IDispatch* object, std::string_view name)
{
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(find_id(object, name, &id), S_OK) << name;
    return id;
}

struct Outcome {
    HRESULT code = S_OK;
    Variant value;
    std::string description;
};

// Calls a member as a script host does; arguments in their natural order.
Outcome invoke(IDispatch* object, std::string_view name, WORD flags, std::vector<Variant> arguments = {})
{
    Outcome outcome;
    DISPID id = DISPID_UNKNOWN;
    outcome.code = find_id(object, name, &id);
    if (FAILED(outcome.code))
        return outcome;
    std::vector<VARIANT> items;
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it)
        items.push_back(it->value());
    DISPID put_id = DISPID_PROPERTYPUT;
    const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    DISPPARAMS params { items.empty() ? nullptr : items.data(), put ? &put_id : nullptr,
        static_cast<UINT>(items.size()), put ? 1u : 0u };
    EXCEPINFO excep;
    std::memset(&excep, 0, sizeof excep);
    UINT arg_err = 0;
    outcome.code = object->Invoke(
        id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, outcome.value.put(), &excep, &arg_err);
    outcome.description = com::bstr_to_utf8(excep.bstrDescription);
    SysFreeString(excep.bstrSource);
    SysFreeString(excep.bstrDescription);
    SysFreeString(excep.bstrHelpFile);
    return outcome;
}

Variant get(IDispatch* object, std::string_view name)
{
    Outcome outcome = invoke(object, name, DISPATCH_PROPERTYGET);
    EXPECT_EQ(outcome.code, S_OK) << name << ": " << outcome.description;
    return outcome.value;
}

HRESULT put(IDispatch* object, std::string_view name, Variant value)
{
    return invoke(object, name, DISPATCH_PROPERTYPUT, { std::move(value) }).code;
}

// Sends method and property-get together, as script hosts do, so one call either reads a property
// or runs a method.
Outcome call(IDispatch* object, std::string_view name, std::vector<Variant> arguments = {})
{
    return invoke(object, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, std::move(arguments));
}

// Reaches the raw object behind a wrapper through IrwNativeObject; the lifetime tests expect null
// once that object is gone.
void* native_of(IUnknown* object)
{
    ComPtr<IrwNativeObject> native;
    EXPECT_EQ(object->QueryInterface(IID_IrwNativeObject, native.put_void()), S_OK);
    return native ? native->GetNativeObject() : nullptr;
}

Variant text(std::string_view value)
{
    return Variant::from_utf8(value);
}

// TavloImpl is a COM object, so the unique_ptr releases its reference instead of deleting it.
struct Released {
    void operator()(TavloImpl* object) const { object->Release(); }
};

} // namespace

TEST(GridObject, TheGridWrappedOnceWhileReferenced)
{
    std::unique_ptr<TavloImpl, Released> tavlo(com::make_object<TavloImpl>());
    const std::size_t before = WrapperRegistry::instance().size();

    IDispatch* first = nullptr;
    IDispatch* second = nullptr;
    ASSERT_EQ(tavlo->GridObject(&first), S_OK);
    ASSERT_EQ(tavlo->GridObject(&second), S_OK);
    // While the first pointer is still held, the second request returns the same wrapper and adds
    // one registry entry, not two.
    EXPECT_EQ(first, second);
    EXPECT_EQ(WrapperRegistry::instance().size(), before + 1);

    auto* native = static_cast<Persistent*>(native_of(first));
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->class_name(), "TcxGrid");
    auto* grid = dynamic_cast<grid::GridControl*>(native);
    ASSERT_NE(grid, nullptr);

    EXPECT_EQ(get(first, "Width").to_int(), grid->width());
    // Names are matched without regard to case, so "name" finds the Name property.
    EXPECT_EQ(get(first, "name").to_utf8(), "FGrid");
    EXPECT_EQ(put(first, "Color", text("clRed")), S_OK);
    EXPECT_EQ(grid->color(), static_cast<ui::Colour>(base::colours::clRed));
    EXPECT_EQ(put(first, "BorderStyle", text("cxcbsNone")), S_OK);
    EXPECT_FALSE(grid->border());

    first->Release();
    second->Release();
    // Releasing both references drops the wrapper from the registry.
    EXPECT_EQ(WrapperRegistry::instance().size(), before);

    // After the last release a request makes a new wrapper, whose names start afresh.
    IDispatch* third = nullptr;
    ASSERT_EQ(tavlo->GridObject(&third), S_OK);
    auto& wrapper = static_cast<TrwVCL2Dispatch&>(*third);
    // names() holds the names looked up through this wrapper; the new wrapper has none.
    EXPECT_TRUE(wrapper.names().empty());
    EXPECT_EQ(wrapper.object(), static_cast<Persistent*>(grid));
    third->Release();
}

TEST(GridObject, WrapperOutlivingTheControlReadsNull)
{
    std::unique_ptr<TavloImpl, Released> tavlo(com::make_object<TavloImpl>());
    IDispatch* grid = nullptr;
    ASSERT_EQ(tavlo->GridObject(&grid), S_OK);
    // Both ids are looked up while the control is alive; only names already known stay answerable
    // after it dies.
    const DISPID width = id_of(grid, "Width");
    id_of(grid, "get");
    tavlo.reset();

    EXPECT_EQ(native_of(grid), nullptr);
    EXPECT_EQ(get(grid, "Width").type(), VT_NULL);
    // Properties read VT_NULL and invoker methods return E_NOTIMPL once the object is gone. A
    // known name still returns its old id in any case, but a new name such as "Height" is refused.
    EXPECT_EQ(call(grid, "get", { text("TComponent") }).code, E_NOTIMPL);
    EXPECT_EQ(id_of(grid, "width"), width);
    DISPID id = 0;
    EXPECT_EQ(find_id(grid, "Height", &id), DISP_E_UNKNOWNNAME);
    // 0 shows the test held the last reference.
    EXPECT_EQ(grid->Release(), 0u);
}

TEST(GridObject, SubRangeClampsToTheTypesBounds)
{
    grid::GridControl grid;
    ComPtr<IDispatch> wrapper = dispatch_for_object(&grid);
    // Out-of-range values are clamped to TabOrder's bounds: 999999 becomes 32767 and -999999
    // becomes -1.
    EXPECT_EQ(put(wrapper.get(), "TabOrder", Variant(999999)), S_OK);
    EXPECT_EQ(grid.tab_order(), 32767);
    EXPECT_EQ(put(wrapper.get(), "TabOrder", Variant(-999999)), S_OK);
    EXPECT_EQ(grid.tab_order(), -1);
    // Detaches the wrapper before the stack grid goes out of scope.
    bridged_object_destroying(grid);
}

// One write through the wrapper and what the property then reads.
struct WriteCase {
    const char* name;
    const char* property;
    Variant written;
    VARTYPE read_type;
    const char* read_text;
};

class PropertyWrite : public testing::TestWithParam<WriteCase> { };

TEST_P(PropertyWrite, StoresByKind)
{
    const WriteCase& c = GetParam();
    BridgeThing thing;
    ComPtr<IDispatch> wrapper = dispatch_for_object(&thing);
    EXPECT_EQ(put(wrapper.get(), c.property, c.written), S_OK);
    const Variant read = get(wrapper.get(), c.property);
    EXPECT_EQ(read.type(), c.read_type);
    EXPECT_EQ(read.to_utf8(), c.read_text);
}

// Worked cases: 3.9 truncates to 3; a colour name is accepted even by a plain integer property
// (clRed → 255); system colours read negative; enumeration names ignore case; an unknown name
// leaves 0; true maps to 1; 77 clamps to the last index, 2; set text is read back in declared
// order; a number written to a set is ignored. A 1e30 write to Big reads back as the largest
// 64-bit integer, as a double.
INSTANTIATE_TEST_SUITE_P(Kinds, PropertyWrite,
    testing::Values(WriteCase { "Integer", "Count", Variant(42), VT_I4, "42" },
        WriteCase { "IntegerFromRealTruncated", "Count", Variant(3.9), VT_I4, "3" },
        WriteCase { "IntegerFromText", "Count", text("12"), VT_I4, "12" },
        WriteCase { "IntegerFromColourName", "Count", text("clRed"), VT_I4, "255" },
        WriteCase { "ColourName", "Colour", text("clRed"), VT_I4, "255" },
        WriteCase { "SystemColourReadsNegative", "Colour", text("clBtnFace"), VT_I4, "-16777201" },
        WriteCase { "SubRangeAboveStoresMaximum", "Percent", Variant(999999), VT_I4, "100" },
        WriteCase { "SubRangeBelowStoresMinimum", "Percent", Variant(-3), VT_I4, "0" },
        WriteCase { "EnumerationByName", "Mode", text("bmauto"), VT_I4, "2" },
        WriteCase { "EnumerationUnknownNameIgnored", "Mode", text("bmNever"), VT_I4, "0" },
        WriteCase { "EnumerationFromBoolean", "Mode", Variant(true), VT_I4, "1" },
        WriteCase { "EnumerationClamped", "Mode", Variant(77), VT_I4, "2" },
        WriteCase { "Boolean", "Flag", Variant(true), VT_BOOL, "True" },
        WriteCase { "BooleanByName", "Flag", text("True"), VT_BOOL, "True" },
        WriteCase { "Real", "Ratio", text("2.5"), VT_R8, "2.5" },
        WriteCase { "Text", "Caption", text("주문 목록"), VT_BSTR, "주문 목록" },
        WriteCase { "SetFromText", "Bits", text("bC,bA"), VT_BSTR, "bA,bC" },
        WriteCase { "SetFromNumberIgnored", "Bits", Variant(3), VT_BSTR, "" },
        WriteCase { "VariantAsItIs", "Any", text("x"), VT_BSTR, "x" },
        WriteCase { "Integer64ReadsAsReal", "Big", Variant(1e30), VT_R8, "9.22337203685478E+18" }),
    tavlo::test::RowName());

TEST(PropertyWrite, BadValuesFailWithTheirMessageAndChangeNothing)
{
    BridgeThing thing;
    ComPtr<IDispatch> wrapper = dispatch_for_object(&thing);

    // A failed conversion returns DISP_E_EXCEPTION with the message in the description, and count
    // keeps its 7.
    Outcome outcome = invoke(wrapper.get(), "Count", DISPATCH_PROPERTYPUT, { text("many") });
    EXPECT_EQ(outcome.code, DISP_E_EXCEPTION);
    EXPECT_NE(outcome.description.find("Could not convert"), std::string::npos) << outcome.description;
    EXPECT_EQ(thing.count, 7);

    outcome = invoke(wrapper.get(), "Fixed", DISPATCH_PROPERTYPUT, { Variant(1) });
    EXPECT_EQ(outcome.code, DISP_E_EXCEPTION);
    EXPECT_EQ(outcome.description, "Property Fixed is read-only");

    // An unbridged object or a number is no object reference: a beep, nothing stored.
    BridgeThing other;
    thing.link = &other;
    std::unique_ptr<TavloImpl, Released> tavlo(com::make_object<TavloImpl>());
    const long beeps = system_beep_count();
    // A TavloImpl dispatch is not a bridge wrapper. Neither it nor 5 is stored: each put still
    // returns S_OK but beeps once, 2 beeps in all.
    EXPECT_EQ(put(wrapper.get(), "Link", Variant(static_cast<IDispatch*>(tavlo.get()))), S_OK);
    EXPECT_EQ(put(wrapper.get(), "Link", Variant(5)), S_OK);
    EXPECT_EQ(system_beep_count(), beeps + 2);
    EXPECT_EQ(thing.link, &other);
}

TEST(PropertyRead, ObjectReferencesAreWrapped)
{
    BridgeThing thing;
    BridgeThing other;
    ComPtr<IDispatch> wrapper = dispatch_for_object(&thing);
    EXPECT_EQ(get(wrapper.get(), "Link").type(), VT_NULL);

    ComPtr<IDispatch> other_wrapper = dispatch_for_object(&other);
    // Writing another object's wrapper stores the native object. Reading it back returns that same
    // registered wrapper, not a new one.
    EXPECT_EQ(put(wrapper.get(), "Link", Variant(other_wrapper.get())), S_OK);
    EXPECT_EQ(thing.link, &other);
    const Variant link = get(wrapper.get(), "Link");
    ASSERT_EQ(link.type(), VT_DISPATCH);
    EXPECT_EQ(link.value().pdispVal, other_wrapper.get());
}

TEST(Names, IdsFollowTheListAndIgnoreCase)
{
    BridgeThing thing;
    ComPtr<IDispatch> wrapper = dispatch_for_object(&thing);
    // Ids are handed out per wrapper in the order names are first looked up, starting at first_id.
    // Lookup ignores case, and invoker methods such as GetInstance take the next free id.
    EXPECT_EQ(id_of(wrapper.get(), "Count"), TrwVCL2Dispatch::first_id);
    EXPECT_EQ(id_of(wrapper.get(), "Caption"), TrwVCL2Dispatch::first_id + 1);
    EXPECT_EQ(id_of(wrapper.get(), "COUNT"), TrwVCL2Dispatch::first_id);
    EXPECT_EQ(id_of(wrapper.get(), "GetInstance"), TrwVCL2Dispatch::first_id + 2);

    DISPID id = 0;
    EXPECT_EQ(find_id(wrapper.get(), "NoSuchThing", &id), DISP_E_UNKNOWNNAME);
    // A failed lookup also sets the id to DISPID_UNKNOWN.
    EXPECT_EQ(id, DISPID_UNKNOWN);

    Variant ignored;
    DISPPARAMS none {};
    // first_id + 9 was never assigned to a name, so Invoke rejects it with DISP_E_BADINDEX.
    EXPECT_EQ(wrapper->Invoke(TrwVCL2Dispatch::first_id + 9, IID_NULL, 0, DISPATCH_PROPERTYGET, &none,
                  ignored.put(), nullptr, nullptr),
        DISP_E_BADINDEX);
    UINT count = 7;
    EXPECT_EQ(wrapper->GetTypeInfoCount(&count), E_NOTIMPL);
}

TEST(Names, HiddenPropertiesAreNotLookedUp)
{
    BridgeThing thing;
    ComPtr<IDispatch> wrapper = dispatch_for_object(&thing);
    ComPtr<IrwDispatchOptions> options;
    ASSERT_EQ(wrapper->QueryInterface(IID_IrwDispatchOptions, options.put_void()), S_OK);
    EXPECT_FALSE(options->GetPropertiesHidden());
    // Hiding properties refuses property names but leaves invoker methods such as get reachable.
    options->SetPropertiesHidden(TRUE);
    DISPID id = 0;
    EXPECT_EQ(find_id(wrapper.get(), "Count", &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(find_id(wrapper.get(), "get", &id), S_OK);
}

TEST(Names, CombinedFlagsReadPropertiesAndCallMethods)
{
    BridgeThing thing;
    ComPtr<IDispatch> wrapper = dispatch_for_object(&thing);
    Outcome count = call(wrapper.get(), "Count");
    EXPECT_EQ(count.code, S_OK);
    EXPECT_EQ(count.value.to_int(), 7);
    Outcome made = call(wrapper.get(), "get", { text("TComponent") });
    EXPECT_EQ(made.code, S_OK);
    EXPECT_EQ(made.value.type(), VT_DISPATCH);
    // A method read as a plain property reads null.
    EXPECT_EQ(get(wrapper.get(), "self").type(), VT_NULL);
}

TEST(OwnedComponents, CompPrefixReachesTheirWrappers)
{
    BridgeThing owner;
    auto& kid = owner.create_component<BridgeThing>();
    kid.set_name("Kid");
    ComPtr<IDispatch> wrapper = dispatch_for_object(&owner);

    // An owned component is reached by "comp_" plus its name, with prefix and name in any case, or
    // by its bare name. Each of these reads returns the component's wrapper.
    for (const char* name : { "comp_Kid", "COMP_kid", "Kid" }) {
        const Variant read = get(wrapper.get(), name);
        ASSERT_EQ(read.type(), VT_DISPATCH) << name;
        EXPECT_EQ(native_of(read.value().pdispVal), static_cast<Persistent*>(&kid)) << name;
        EXPECT_EQ(get(read.value().pdispVal, "Count").to_int(), 7);
    }
    DISPID id = 0;
    EXPECT_EQ(find_id(wrapper.get(), "comp_Nobody", &id), DISP_E_UNKNOWNNAME);
    // Owned components are read-only through the wrapper, so a put fails with DISP_E_EXCEPTION.
    EXPECT_EQ(invoke(wrapper.get(), "comp_Kid", DISPATCH_PROPERTYPUT, { Variant(1) }).code, DISP_E_EXCEPTION);
}

TEST(Lifetime, DestroyedComponentLeavesAnEmptyWrapper)
{
    auto owner = std::make_unique<BridgeThing>();
    auto& kid = owner->create_component<BridgeThing>();
    ComPtr<IDispatch> wrapper = dispatch_for_object(&kid);
    // The ids are looked up before destruction so they can be compared after it.
    const DISPID count = id_of(wrapper.get(), "Count");
    id_of(wrapper.get(), "get");
    const std::size_t before = WrapperRegistry::instance().size();

    owner->destroy_component(kid);
    // Destroying the component removes its registry entry; the wrapper, still held here, remains.
    EXPECT_EQ(WrapperRegistry::instance().size(), before - 1);
    EXPECT_EQ(native_of(wrapper.get()), nullptr);
    EXPECT_EQ(id_of(wrapper.get(), "count"), count);
    EXPECT_EQ(get(wrapper.get(), "Count").type(), VT_NULL);
    EXPECT_EQ(call(wrapper.get(), "get", { text("TComponent") }).code, E_NOTIMPL);
    // After the object is gone, a known id still resolves, reads give VT_NULL, methods return
    // E_NOTIMPL, puts fail, and new names are refused.
    EXPECT_EQ(invoke(wrapper.get(), "Count", DISPATCH_PROPERTYPUT, { Variant(1) }).code, DISP_E_EXCEPTION);
    DISPID id = 0;
    EXPECT_EQ(find_id(wrapper.get(), "Caption", &id), DISP_E_UNKNOWNNAME);
}

TEST(Lifetime, RegistryRefusesAPairItDoesNotHold)
{
    BridgeThing thing;
    BridgeThing stranger;
    ComPtr<IDispatch> wrapper = dispatch_for_object(&thing);
    auto& dispatch = static_cast<TrwVCL2Dispatch&>(*wrapper.get());
    try {
        // remove needs the exact object and wrapper pair the registry holds. A mismatch throws a
        // logic_error naming the object's class and leaves the real pair registered.
        WrapperRegistry::instance().remove(stranger, dispatch);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "WRAPPER DOESN'T EXIST TBridgeThing");
    }
    EXPECT_EQ(WrapperRegistry::instance().find(thing), &dispatch);
}

TEST(Invoker, GetMakesObjectsByClassName)
{
    BridgeThing owner;
    ComPtr<IDispatch> wrapper = dispatch_for_object(&owner);

    Outcome missing = call(wrapper.get(), "get", { text("Nope") });
    EXPECT_EQ(missing.code, DISP_E_EXCEPTION);
    // An unregistered class name fails with a description that names it.
    EXPECT_EQ(missing.description, "Class not created Nope");

    // "BridgeThing" is found as "TBridgeThing"; a component gets the wrapped component as owner.
    Outcome made = call(wrapper.get(), "GetInstance", { text("BridgeThing") });
    ASSERT_EQ(made.code, S_OK);
    auto* created = static_cast<Persistent*>(native_of(made.value.value().pdispVal));
    auto* component = dynamic_cast<BridgeThing*>(created);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->owner(), &owner);
    EXPECT_FALSE(static_cast<TrwVCL2Dispatch&>(*made.value.value().pdispVal).owns_object());
}

TEST(Invoker, WrapperOwnsWhatHasNoOwner)
{
    const int alive = BridgeThing::alive;
    {
        grid::GridControl grid;
        ComPtr<IDispatch> wrapper = dispatch_for_object(&grid);
        BridgeThing context;
        ComPtr<IDispatch> context_wrapper = dispatch_for_object(&context);
        // "script" sets the context that wrappers made later through this grid wrapper carry as
        // invoker_context.
        EXPECT_EQ(call(wrapper.get(), "script", { Variant(context_wrapper.get()) }).code, S_OK);

        Outcome made = call(wrapper.get(), "get", { text("TBridgeThing") });
        ASSERT_EQ(made.code, S_OK);
        auto& made_wrapper = static_cast<TrwVCL2Dispatch&>(*made.value.value().pdispVal);
        EXPECT_TRUE(made_wrapper.owns_object());
        EXPECT_EQ(made_wrapper.invoker_context(), static_cast<Persistent*>(&context));
        // The two extra live instances are context and the object just made. Clearing the only
        // reference to the made wrapper deletes the object that wrapper owns.
        EXPECT_EQ(BridgeThing::alive, alive + 2);
        made.value.clear();
        EXPECT_EQ(BridgeThing::alive, alive + 1);
        bridged_object_destroying(grid);
    }
    // context is destroyed at the end of the scope, which brings the count back to where it
    // started.
    EXPECT_EQ(BridgeThing::alive, alive);
}

TEST(Invoker, SelfGivesTheObjectAndKeepsTheWrapper)
{
    BridgeThing thing;
    ComPtr<IDispatch> wrapper = dispatch_for_object(&thing);
    Outcome self = call(wrapper.get(), "self");
    ASSERT_EQ(self.code, S_OK);
    // self returns the wrapper itself as VT_UNKNOWN, and that reference keeps the wrapper
    // registered after the test's own pointer is reset.
    ASSERT_EQ(self.value.type(), VT_UNKNOWN);
    EXPECT_EQ(native_of(self.value.value().punkVal), static_cast<Persistent*>(&thing));
    wrapper.reset();
    // The wrapper lives on while "self" is held.
    EXPECT_NE(WrapperRegistry::instance().find(thing), nullptr);
    self.value.clear();
    EXPECT_EQ(WrapperRegistry::instance().find(thing), nullptr);
}

namespace {

// Adds a "Ping" method that returns count plus the first argument. It registers the base methods
// first so that get and the others stay available.
class PingInvoke : public TrwInvoke {
public:
    using TrwInvoke::TrwInvoke;

protected:
    void register_methods() override
    {
        TrwInvoke::register_methods();
        add_method("Ping", [](TrwInvoke& invoker, const Arguments& arguments) {
            const auto& thing = static_cast<const BridgeThing&>(*invoker.object());
            return Variant(static_cast<std::int32_t>(thing.count + arguments.at(0).to_int()));
        });
    }
};

} // namespace

TEST(InvokerRegistry, MostSpecificClassFirst)
{
    // The registry is a process-wide singleton; the test removes what it adds, so later tests see
    // only TPersistent again.
    InvokerRegistry& registry = InvokerRegistry::instance();
    EXPECT_EQ(registry.class_names(), std::vector<std::string> { "TPersistent" });
    registry.add(
        base::ClassInfo("TBridgeThing", "TComponent", {}), [](Persistent& object, TrwVCL2Dispatch& wrapper) {
            return std::make_unique<PingInvoke>(object, wrapper);
        });
    registry.add(base::ClassInfo("TComponent", "TPersistent", {}), nullptr);
    // Adding TBridgeThing a second time still lists it once, and Ping still works afterwards. The
    // list runs from the most specific class to the most general.
    registry.add(base::ClassInfo("TBridgeThing", "TComponent", {}), nullptr);
    EXPECT_EQ(
        registry.class_names(), (std::vector<std::string> { "TBridgeThing", "TComponent", "TPersistent" }));
    registry.remove("TComponent");

    BridgeThing thing;
    base::Component plain;
    ComPtr<IDispatch> thing_wrapper = dispatch_for_object(&thing);
    ComPtr<IDispatch> plain_wrapper = dispatch_for_object(&plain);
    // Wrappers made after the change pick the most specific invoker. " ping " is found despite the
    // spaces and case, and 7 + 5 gives 12.
    Outcome ping = call(thing_wrapper.get(), " ping ", { Variant(5) });
    EXPECT_EQ(ping.code, S_OK);
    EXPECT_EQ(ping.value.to_int(), 12);
    DISPID id = 0;
    // A plain Component matches only TPersistent's invoker, so it has no Ping.
    EXPECT_EQ(find_id(plain_wrapper.get(), "Ping", &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(call(thing_wrapper.get(), "get", { text("TComponent") }).code, S_OK);

    registry.remove("TBridgeThing");
    EXPECT_EQ(registry.class_names(), std::vector<std::string> { "TPersistent" });
}

namespace {

// An object with its own dispatch interface, which the wrapper asks first.
class SelfDispatching : public base::Component, public IDispatch {
public:
    // AddRef and Release return a constant and count nothing, because the object lives on the
    // stack.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // Knows only "Answer", which it maps to id 5; Invoke returns 42 for that id.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override
    {
        if (std::u16string_view(names[0]) != u"Answer")
            return DISP_E_UNKNOWNNAME;
        ids[0] = 5;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Invoke(
        DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override
    {
        if (id != 5)
            return DISP_E_MEMBERNOTFOUND;
        *result = Variant(42).detach();
        return S_OK;
    }
};

} // namespace

TEST(Delegation, TheObjectsOwnDispatchAnswersFirst)
{
    SelfDispatching object;
    ComPtr<IDispatch> wrapper = dispatch_for_object(&object);
    // The object's own GetIDsOfNames and Invoke are tried first.
    EXPECT_EQ(id_of(wrapper.get(), "Answer"), 5);
    EXPECT_EQ(get(wrapper.get(), "Answer").to_int(), 42);
    // A name the object does not know falls back to the wrapper's own ids; this is the first such
    // lookup, so it gets first_id.
    EXPECT_EQ(id_of(wrapper.get(), "Name"), TrwVCL2Dispatch::first_id);
    UINT count = 7;
    // GetTypeInfoCount is also answered by the object, giving S_OK with 0 instead of the wrapper's
    // E_NOTIMPL.
    EXPECT_EQ(wrapper->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
}
