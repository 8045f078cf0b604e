/*
 * Declares the report object's interface as pure virtual members on top of IDispatch. Callers that
 * go through IDispatch reach a member by name, and compiled callers reach it by its slot. Every
 * member returns an HRESULT, and results come back through the trailing pointer parameter. Each
 * get_/put_ pair is the read and write accessor of one property, the usual COM form for
 * properties.
 */
#pragma once
// The dual interface of the report object. Members sit in the order of the
// interface table (report_table.cpp), so that a caller reaching a member by
// its function-table slot lands on the right one.

#include "karvo/datasets/i_user_data_set.h"
#include "karvo/report/karvo_ids.h"
#include "platform/com/com.h"

struct IReport : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE SetVariable(BSTR key, VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE LoadFromFile(BSTR path) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetHandle(LONG handle) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLS(BSTR host, LONG port, BSTR app_name) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddSQL(BSTR query_name, BSTR dataset_name, BSTR sql) = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowDesigner() = 0;
    virtual HRESULT STDMETHODCALLTYPE ShowPreview() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVariable(BSTR key, BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE Clear() = 0;
    // The grid arrives as a VARIANT, so an automation caller can pass its object as it holds it.
    // The VARIANT_BOOL flags follow the automation rule: VARIANT_TRUE is -1 and VARIANT_FALSE is
    // 0.
    virtual HRESULT STDMETHODCALLTYPE SetGrid(VARIANT grid, BSTR variable_name, BSTR column_names,
        VARIANT_BOOL visible_only, VARIANT_BOOL sorted_row_index, VARIANT_BOOL native_obj)
        = 0;
    // The parameters run in the same order as the fields of GridDataOptions, from support_image to
    // header_reprint_on_new_page.
    virtual HRESULT STDMETHODCALLTYPE AddGridData(VARIANT_BOOL support_image, VARIANT_BOOL word_wrap,
        ULONG header_font_size, ULONG header_lines, ULONG data_font_size, ULONG data_lines,
        ULONG footer_font_size, ULONG footer_lines, VARIANT_BOOL indicator, LONG header_color,
        VARIANT_BOOL header_reprint_on_new_page)
        = 0;
    // The new dataset comes back through `result` as an interface pointer. Under the usual COM
    // rule the caller releases it when done.
    virtual HRESULT STDMETHODCALLTYPE CreateUserDataSet(
        BSTR dataset_name, LONG field_count, BSTR field_names, IUserDataSet** result)
        = 0;
    // The read and write halves of the BaseSeq property.
    virtual HRESULT STDMETHODCALLTYPE get_BaseSeq(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_BaseSeq(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddAccountLineBox(LONG title, BSTR captions, BSTR separator, double top,
        double right_gap, double width, double height, double separator_height)
        = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PageHeaderVisible(VARIANT_BOOL* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_PageHeaderVisible(VARIANT_BOOL value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Orientation(LONG value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DateSeparator(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DateSeparator(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetReportCompoProp(BSTR comp_name, BSTR prop_name, VARIANT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetLanguage(BSTR lang) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_DefaultFontName(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_DefaultFontName(BSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE Print() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddCrossTab(LONG header_font_size, LONG data_font_size,
        VARIANT_BOOL indicator, LONG header_color, VARIANT_BOOL header_reprint_on_new_page)
        = 0;
    virtual HRESULT STDMETHODCALLTYPE SetReportLogo(BSTR key, BSTR bank_name) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetMemoVisible(BSTR memo_name, VARIANT_BOOL visible) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetMemoWidth(BSTR memo_name, VARIANT width) = 0;

protected:
    // The destructor is protected and non-virtual, so nobody deletes the object through an IReport
    // pointer. Its lifetime runs through the reference counting inherited from IUnknown.
    ~IReport() = default;
};
