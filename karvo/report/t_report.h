/*
 * Declares the automation report class. TReport joins com::DispatchImpl over IReport and
 * report_table, com::SupportErrorInfoImpl and com::ProvideClassInfoImpl over report_class into one
 * com::Object. Each IReport method is an override that works on the one ReportCore this object
 * owns alone. core() gives other code direct access to that engine. Properties follow the
 * get_/put_ pattern.
 */
#pragma once
// The report object ("XQuarnRPT.Report"): IReport over a ReportCore. Every
// member converts its arguments, forwards to the core and turns any error
// into a failing HRESULT with the message as error information.

#include <memory>

#include "karvo/report/i_report.h"
#include "karvo/report/report_table.h"
#include "platform/com/dispatch_impl.h"
#include "platform/com/object.h"
#include "platform/com/provide_class_info_impl.h"
#include "platform/com/support_error_info_impl.h"

namespace tavlo::karvo {

// Only declared here, so the header does not pull in the engine. Any file that destroys or uses
// the core must see its full definition.
class ReportCore;

class TReport final : public com::Object<com::DispatchImpl<IReport, &report_table>, com::SupportErrorInfoImpl,
                          com::ProvideClassInfoImpl<&report_class>> {
public:
    // Defined out of line because m_core's pointee type is incomplete in this header.
    TReport();

    // Dereferences m_core without a check, so it must not be called while the pointer is empty.
    // The reference lives only as long as this object.
    ReportCore& core() { return *m_core; }

    HRESULT STDMETHODCALLTYPE SetVariable(BSTR key, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE LoadFromFile(BSTR path) override;
    HRESULT STDMETHODCALLTYPE SetHandle(LONG handle) override;
    HRESULT STDMETHODCALLTYPE SetLS(BSTR host, LONG port, BSTR app_name) override;
    HRESULT STDMETHODCALLTYPE AddSQL(BSTR query_name, BSTR dataset_name, BSTR sql) override;
    HRESULT STDMETHODCALLTYPE ShowDesigner() override;
    HRESULT STDMETHODCALLTYPE ShowPreview() override;
    HRESULT STDMETHODCALLTYPE GetVariable(BSTR key, BSTR* result) override;
    HRESULT STDMETHODCALLTYPE Clear() override;
    HRESULT STDMETHODCALLTYPE SetGrid(VARIANT grid, BSTR variable_name, BSTR column_names,
        VARIANT_BOOL visible_only, VARIANT_BOOL sorted_row_index, VARIANT_BOOL native_obj) override;
    HRESULT STDMETHODCALLTYPE AddGridData(VARIANT_BOOL support_image, VARIANT_BOOL word_wrap,
        ULONG header_font_size, ULONG header_lines, ULONG data_font_size, ULONG data_lines,
        ULONG footer_font_size, ULONG footer_lines, VARIANT_BOOL indicator, LONG header_color,
        VARIANT_BOOL header_reprint_on_new_page) override;
    HRESULT STDMETHODCALLTYPE CreateUserDataSet(
        BSTR dataset_name, LONG field_count, BSTR field_names, IUserDataSet** result) override;
    // BaseSeq is read-write: get_ fills *value and put_ takes the new one.
    HRESULT STDMETHODCALLTYPE get_BaseSeq(LONG* value) override;
    HRESULT STDMETHODCALLTYPE put_BaseSeq(LONG value) override;
    HRESULT STDMETHODCALLTYPE AddAccountLineBox(LONG title, BSTR captions, BSTR separator, double top,
        double right_gap, double width, double height, double separator_height) override;
    HRESULT STDMETHODCALLTYPE get_PageHeaderVisible(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_PageHeaderVisible(VARIANT_BOOL value) override;
    // Orientation can only be set; this class has no get_Orientation.
    HRESULT STDMETHODCALLTYPE put_Orientation(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_DateSeparator(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_DateSeparator(BSTR value) override;
    HRESULT STDMETHODCALLTYPE SetReportCompoProp(BSTR comp_name, BSTR prop_name, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE SetLanguage(BSTR lang) override;
    HRESULT STDMETHODCALLTYPE get_DefaultFontName(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_DefaultFontName(BSTR value) override;
    HRESULT STDMETHODCALLTYPE Print() override;
    HRESULT STDMETHODCALLTYPE AddCrossTab(LONG header_font_size, LONG data_font_size, VARIANT_BOOL indicator,
        LONG header_color, VARIANT_BOOL header_reprint_on_new_page) override;
    HRESULT STDMETHODCALLTYPE SetReportLogo(BSTR key, BSTR bank_name) override;
    HRESULT STDMETHODCALLTYPE SetMemoVisible(BSTR memo_name, VARIANT_BOOL visible) override;
    HRESULT STDMETHODCALLTYPE SetMemoWidth(BSTR memo_name, VARIANT width) override;

    // Late-bound: (band name, percentage, ...), in the order written.
    HRESULT AutoWidthByBand(DISPPARAMS* params, VARIANT* result);

protected:
    // Protected, so code outside the class cannot delete the object directly. It is defined out of
    // line, where ReportCore is complete, because destroying a unique_ptr needs the full type.
    ~TReport() override;

private:
    // The only owner of the engine that core() exposes; it is released when the object is
    // destroyed.
    std::unique_ptr<ReportCore> m_core;
};

} // namespace tavlo::karvo
