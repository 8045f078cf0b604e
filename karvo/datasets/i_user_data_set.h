#pragma once
// The dual interface of a user dataset. Members sit in the order of the
// interface table (user_data_set_table.cpp), so that a caller reaching a
// member by its function-table slot lands on the right one.

#include "karvo/report/karvo_ids.h"
#include "platform/com/com.h"

struct IUserDataSet : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Clear() = 0;
    virtual HRESULT STDMETHODCALLTYPE RecordCount(LONG* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetValues(ULONG record_index, VARIANT* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetValue(ULONG record_index, ULONG field_index, VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetValue(ULONG record_index, ULONG field_index, VARIANT* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddDataSetData() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_FieldCount(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddRecords(BSTR records) = 0;

protected:
    ~IUserDataSet() = default;
};
