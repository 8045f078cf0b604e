/*
 * Declares the scriptable test class: one Object combines dual dispatch over ITestObject, error
 * info, class info, the events connection point and object safety. Plain fields hold the state
 * behind the properties.
 */
#pragma once

#include "platform/com/bstr.h"
#include "platform/com/connection_point_container_impl.h"
#include "platform/com/dispatch_impl.h"
#include "platform/com/object.h"
#include "platform/com/object_safety_impl.h"
#include "platform/com/provide_class_info_impl.h"
#include "platform/com/support_error_info_impl.h"
#include "platform/com/variant.h"
#include "tests/platform/com/test_server/test_object_interface.h"
#include "tests/platform/com/test_server/test_server.h"

// "Tavlo.TestObject": implements ITestObject, raises ITestObjectEvents (and
// OnPing to every sink as it connects), answers IObjectSafety.
class TestObject final
    : public tavlo::com::Object<tavlo::com::DispatchImpl<ITestObject, &test_object_table>,
          tavlo::com::SupportErrorInfoImpl, tavlo::com::ProvideClassInfoImpl<&test_object_class>,
          tavlo::com::ConnectionPointContainerImpl, tavlo::com::ObjectSafetyImpl> {
public:
    // Registers the events connection point and marks both interfaces safe for untrusted callers
    // and data.
    TestObject();

    HRESULT STDMETHODCALLTYPE get_Name(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_Name(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_Count(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_Count(LONG value) override;
    HRESULT STDMETHODCALLTYPE Combine(
        BSTR text, LONG count, BSTR separator, VARIANT_BOOL upper, BSTR* result) override;
    HRESULT STDMETHODCALLTYPE Twice(LONG* value, BSTR* text) override;
    HRESULT STDMETHODCALLTYPE Fail(LONG code, BSTR message) override;
    HRESULT STDMETHODCALLTYPE Raise(BSTR text, LONG value, LONG* result) override;
    HRESULT STDMETHODCALLTYPE get_Data(VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE put_Data(VARIANT value) override;
    HRESULT STDMETHODCALLTYPE Mix(
        double real, DATE date, CY money, SHORT small, VARIANT_BOOL flag, VARIANT any, BSTR* result) override;
    HRESULT STDMETHODCALLTYPE get_Self(ITestObject** value) override;
    HRESULT STDMETHODCALLTYPE Note(BSTR text, VARIANT extra, BSTR* result) override;
    HRESULT STDMETHODCALLTYPE get_When(DATE* value) override;
    HRESULT STDMETHODCALLTYPE put_When(DATE value) override;
    HRESULT STDMETHODCALLTYPE get_Price(CY* value) override;
    HRESULT STDMETHODCALLTYPE put_Price(CY value) override;
    HRESULT STDMETHODCALLTYPE get_Active(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_Active(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE Split(BSTR text, BSTR separator, VARIANT* result) override;
    HRESULT STDMETHODCALLTYPE Range(LONG count, LONG start, VARIANT* result) override;
    HRESULT STDMETHODCALLTYPE Join(VARIANT values, BSTR separator, BSTR* result) override;

    // Late-bound only.
    HRESULT get_Hidden(LONG* value);
    HRESULT put_Hidden(LONG value);
    // All arguments as text, in the order the caller wrote them, joined by ",".
    HRESULT Gather(DISPPARAMS* params, VARIANT* result);

private:
    // Starts empty; get_Name hands out a copy each time.
    tavlo::com::Bstr m_name;
    LONG m_count = 0;
    // An owned copy of the last value put.
    tavlo::com::Variant m_data;
    LONG m_hidden = 0;
    DATE m_when = 0;
    CY m_price {};
    // Holds only VARIANT_TRUE or VARIANT_FALSE, because put_Active normalises its input.
    VARIANT_BOOL m_active = VARIANT_FALSE;
    // Not owned; it points at the connection point that the constructor registers and is set
    // before any method runs.
    tavlo::com::ConnectionPoint* m_events;
};
