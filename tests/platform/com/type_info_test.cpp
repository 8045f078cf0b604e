// Type information from the tables, walked the way a script host walks it to
// find an object's events.

#include <gtest/gtest.h>

#include "tests/platform/com/test_server/test_object_interface.h"
#include "tests/platform/com/test_server_client.h"

namespace tavlo::test {
namespace {

// Copies the member's name out before both strings are freed, because the view returned by
// bstr_view would point into freed memory afterwards. The documentation string is requested only
// so that it can be freed too.
std::u16string name_of(ITypeInfo* info, MEMBERID id)
{
    BSTR name = nullptr;
    BSTR doc = nullptr;
    EXPECT_EQ(info->GetDocumentation(id, &name, &doc, nullptr, nullptr), S_OK);
    std::u16string text(tavlo::com::bstr_view(name));
    SysFreeString(name);
    SysFreeString(doc);
    return text;
}

// Each test starts from a newly registered and created object. SetUp requires exactly one type
// information, index 0, which is the one every test reads through m_info.
class TypeInfoTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_object = create_test_object();
        ASSERT_TRUE(m_object);
        UINT count = 0;
        ASSERT_EQ(m_object->GetTypeInfoCount(&count), S_OK);
        ASSERT_EQ(count, 1u);
        ASSERT_EQ(m_object->GetTypeInfo(0, 0, m_info.put()), S_OK);
    }

    ComPtr<IDispatch> m_object;
    ComPtr<ITypeInfo> m_info;
};

// The dispatch view describes the table: 22 entries, each of kind FUNC_DISPATCH. Name is counted
// twice, so one name can own two entries. The late-bound-only members (test_hidden_id and
// test_gather_id) appear neither in the entries nor to the type information's own name lookup.
TEST_F(TypeInfoTest, DispatchViewListsTheTableWithoutLateBoundMembers)
{
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(m_info->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->guid, IID_ITestObject);
    EXPECT_EQ(attr->typekind, TKIND_DISPATCH);
    EXPECT_TRUE(attr->wTypeFlags & TYPEFLAG_FDUAL);
    // Copied before ReleaseTypeAttr, since attr must not be read after it is released.
    const WORD functions = attr->cFuncs;
    m_info->ReleaseTypeAttr(attr);
    EXPECT_EQ(functions, 22);

    std::vector<std::u16string> names;
    for (UINT i = 0; i < functions; ++i) {
        FUNCDESC* desc = nullptr;
        ASSERT_EQ(m_info->GetFuncDesc(i, &desc), S_OK);
        EXPECT_EQ(desc->funckind, FUNC_DISPATCH);
        names.push_back(name_of(m_info.get(), desc->memid));
        m_info->ReleaseFuncDesc(desc);
    }
    EXPECT_EQ(std::count(names.begin(), names.end(), u"Name"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), u"Hidden"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), u"Gather"), 0);

    MEMBERID id = 0;
    LPOLESTR hidden[] = { const_cast<LPOLESTR>(u"Hidden") };
    EXPECT_EQ(m_info->GetIDsOfNames(hidden, 1, &id), DISP_E_UNKNOWNNAME);
    FUNCDESC* desc = nullptr;
    // Indexes run from 0 to cFuncs - 1, so asking for index cFuncs must fail rather than read past
    // the table.
    EXPECT_EQ(m_info->GetFuncDesc(functions, &desc), TYPE_E_ELEMENTNOTFOUND);
}

TEST_F(TypeInfoTest, FunctionDescriptionsCarryParametersAndDefaults)
{
    FUNCDESC* combine = nullptr;
    // The index in the table and the dispatch id differ: entry 4 carries memid 3, so lookups by
    // index and by id must not be mixed up.
    ASSERT_EQ(m_info->GetFuncDesc(4, &combine), S_OK);
    ASSERT_EQ(combine->memid, 3);
    EXPECT_EQ(combine->invkind, INVOKE_FUNC);
    ASSERT_EQ(combine->cParams, 4);
    // In the dispatch view the result is the BSTR itself, not an HRESULT with an out parameter as
    // in the vtable view.
    EXPECT_EQ(combine->elemdescFunc.tdesc.vt, VT_BSTR);
    const ELEMDESC* params = combine->lprgelemdescParam;
    EXPECT_EQ(params[0].tdesc.vt, VT_BSTR);
    EXPECT_EQ(params[0].paramdesc.wParamFlags, PARAMFLAG_FIN);
    // The optional parameters carry their defaults in pparamdescex: ACount defaults to the I4 2,
    // ASeparator to "-", AUpper to VARIANT_FALSE.
    EXPECT_EQ(params[1].paramdesc.wParamFlags, PARAMFLAG_FIN | PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT);
    EXPECT_EQ(params[1].paramdesc.pparamdescex->varDefaultValue.vt, VT_I4);
    EXPECT_EQ(params[1].paramdesc.pparamdescex->varDefaultValue.lVal, 2);
    EXPECT_EQ(tavlo::com::bstr_view(params[2].paramdesc.pparamdescex->varDefaultValue.bstrVal), u"-");
    EXPECT_EQ(params[3].tdesc.vt, VT_BOOL);
    EXPECT_EQ(params[3].paramdesc.pparamdescex->varDefaultValue.boolVal, VARIANT_FALSE);

    BSTR names[8] = {};
    UINT count = 0;
    // GetNames is keyed by memid, not by index, and returns the function's name first and then one
    // name per parameter, five in all. The buffer of 8 leaves room to spare.
    ASSERT_EQ(m_info->GetNames(3, names, 8, &count), S_OK);
    std::vector<std::u16string> texts;
    for (UINT i = 0; i < count; ++i) {
        texts.emplace_back(tavlo::com::bstr_view(names[i]));
        SysFreeString(names[i]);
    }
    EXPECT_EQ(
        texts, (std::vector<std::u16string> { u"Combine", u"AText", u"ACount", u"ASeparator", u"AUpper" }));

    BSTR name = nullptr;
    BSTR doc = nullptr;
    ASSERT_EQ(m_info->GetDocumentation(3, &name, &doc, nullptr, nullptr), S_OK);
    EXPECT_EQ(tavlo::com::bstr_view(doc), u"Repeats a text");
    SysFreeString(name);
    SysFreeString(doc);
    // Member id -1 names the interface itself rather than one of its members.
    ASSERT_EQ(m_info->GetDocumentation(-1, &name, &doc, nullptr, nullptr), S_OK);
    EXPECT_EQ(tavlo::com::bstr_view(name), u"ITestObject");
    EXPECT_EQ(tavlo::com::bstr_view(doc), u"Dispatch interface for TestObject Object");
    SysFreeString(name);
    SysFreeString(doc);

    // By-reference parameters are pointers; an optional VARIANT without a
    // default counts as an optional parameter.
    FUNCDESC* twice = nullptr;
    // Entry 5 takes its first parameter by reference: a VT_PTR whose pointee is VT_I4, flagged
    // both in and out.
    ASSERT_EQ(m_info->GetFuncDesc(5, &twice), S_OK);
    EXPECT_EQ(twice->lprgelemdescParam[0].tdesc.vt, VT_PTR);
    EXPECT_EQ(twice->lprgelemdescParam[0].tdesc.lptdesc->vt, VT_I4);
    EXPECT_EQ(twice->lprgelemdescParam[0].paramdesc.wParamFlags, PARAMFLAG_FIN | PARAMFLAG_FOUT);
    FUNCDESC* note = nullptr;
    // Entry 12 has memid 10, another case where index and id differ.
    ASSERT_EQ(m_info->GetFuncDesc(12, &note), S_OK);
    EXPECT_EQ(note->memid, 10);
    EXPECT_EQ(note->cParamsOpt, 1);
}

TEST_F(TypeInfoTest, DualInterfaceViewHasResultsAndSlots)
{
    HREFTYPE ref = 0;
    // Index -1 on a dual dispatch interface leads to its vtable interface, the view a compiled
    // caller binds to.
    ASSERT_EQ(m_info->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref), S_OK);
    ComPtr<ITypeInfo> vtable;
    ASSERT_EQ(m_info->GetRefTypeInfo(ref, vtable.put()), S_OK);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(vtable->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->typekind, TKIND_INTERFACE);
    // Seven slots come before the first method: the three of IUnknown and the four of IDispatch.
    // With 22 methods and 8-byte pointers, that is (7 + 22) * 8 = 232 bytes.
    EXPECT_EQ(attr->cbSizeVft, (7 + 22) * 8);
    vtable->ReleaseTypeAttr(attr);

    FUNCDESC* combine = nullptr;
    ASSERT_EQ(vtable->GetFuncDesc(4, &combine), S_OK);
    EXPECT_EQ(combine->funckind, FUNC_PUREVIRTUAL);
    // Combine is entry 4, so its slot is 7 + 4 = 11, at byte offset 88.
    EXPECT_EQ(combine->oVft, 11 * 8);
    EXPECT_EQ(combine->elemdescFunc.tdesc.vt, VT_HRESULT);
    // The vtable view has one more parameter than the dispatch view's 4: the trailing out/retval
    // pointer that receives the BSTR, while the function itself returns an HRESULT.
    ASSERT_EQ(combine->cParams, 5);
    EXPECT_EQ(combine->lprgelemdescParam[4].paramdesc.wParamFlags, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL);

    // The type information calls the object through the table too.
    ComPtr<ITestObject> typed;
    ASSERT_EQ(m_object->QueryInterface(IID_ITestObject, typed.put_void()), S_OK);
    Variant text(u"q");
    VARIANT arg = text.value();
    DISPPARAMS params { &arg, nullptr, 1, 0 };
    Variant result;
    // Only AText is passed, so Invoke fills in the defaults from the description: count 2 and
    // separator "-", giving "q" + "-" + "q" = "q-q".
    EXPECT_EQ(vtable->Invoke(typed.get(), 3, DISPATCH_METHOD, &params, result.put(), nullptr, nullptr), S_OK);
    EXPECT_EQ(result.to_u16string(), u"q-q");
}

// Follows the path a script host takes to find events: from IProvideClassInfo to the coclass, then
// to the implemented type flagged as both default and source.
TEST_F(TypeInfoTest, ClassInfoLeadsToTheEventNames)
{
    ComPtr<IProvideClassInfo> provider;
    ASSERT_EQ(m_object->QueryInterface(IID_IProvideClassInfo, provider.put_void()), S_OK);
    ComPtr<ITypeInfo> coclass;
    ASSERT_EQ(provider->GetClassInfo(coclass.put()), S_OK);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(coclass->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->typekind, TKIND_COCLASS);
    EXPECT_EQ(attr->guid, CLSID_TestObject);
    const WORD implemented = attr->cImplTypes;
    coclass->ReleaseTypeAttr(attr);
    EXPECT_EQ(name_of(coclass.get(), -1), u"TestObject");

    ComPtr<ITypeInfo> events;
    for (UINT i = 0; i < implemented; ++i) {
        INT flags = 0;
        ASSERT_EQ(coclass->GetImplTypeFlags(i, &flags), S_OK);
        // The flags must equal default|source exactly. The default incoming interface, or a source
        // that is not the default, is skipped.
        if (flags == (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE)) {
            HREFTYPE ref = 0;
            ASSERT_EQ(coclass->GetRefTypeOfImplType(i, &ref), S_OK);
            ASSERT_EQ(coclass->GetRefTypeInfo(ref, events.put()), S_OK);
        }
    }
    ASSERT_TRUE(events);
    ASSERT_EQ(events->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->guid, IID_ITestObjectEvents);
    EXPECT_EQ(attr->typekind, TKIND_DISPATCH);
    // Unlike ITestObject, the events interface is a plain dispatch interface with no vtable view.
    EXPECT_FALSE(attr->wTypeFlags & TYPEFLAG_FDUAL);
    ASSERT_EQ(attr->cFuncs, 2);
    events->ReleaseTypeAttr(attr);

    FUNCDESC* changed = nullptr;
    ASSERT_EQ(events->GetFuncDesc(0, &changed), S_OK);
    EXPECT_EQ(name_of(events.get(), changed->memid), u"OnChanged");
    ASSERT_EQ(changed->cParams, 2);
    // OnChanged's second parameter is passed by reference, as a pointer to an I4.
    EXPECT_EQ(changed->lprgelemdescParam[1].tdesc.vt, VT_PTR);
    EXPECT_EQ(changed->lprgelemdescParam[1].tdesc.lptdesc->vt, VT_I4);
    FUNCDESC* ping = nullptr;
    ASSERT_EQ(events->GetFuncDesc(1, &ping), S_OK);
    EXPECT_EQ(name_of(events.get(), ping->memid), u"OnPing");
    // A null out pointer is rejected with E_INVALIDARG even though the index is also out of range,
    // so the argument check comes before the index check.
    EXPECT_EQ(coclass->GetRefTypeOfImplType(implemented, nullptr), E_INVALIDARG);
    HREFTYPE ref = 0;
    EXPECT_EQ(coclass->GetRefTypeOfImplType(implemented, &ref), TYPE_E_ELEMENTNOTFOUND);
}

} // namespace
} // namespace tavlo::test
