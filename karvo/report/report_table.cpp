/*
 * Builds the dual dispatch interface table of the report object, which gives each IReport member
 * its dispatch id, name and argument list, and the coclass description that refers to it. Each
 * entry binds a member pointer; opt entries supply the default used when a caller leaves that
 * argument out, and the ones marked VT_BOOL are passed as Booleans. Both the table and the class
 * description are function-local statics, built on first use and returned by reference after that.
 */
#include "karvo/report/report_table.h"

#include "karvo/report/t_report.h"
#include "platform/com/table_builder.h"

namespace tavlo::karvo {

using namespace tavlo::com;

const InterfaceTable& report_table()
{
    // The names and defaults here are what dispatch callers see, so they must stay as spelled.
    // AutoWidthByBand is the only variadic entry: it binds TReport's member directly, receives the
    // raw DISPPARAMS, and its name is matched case-sensitively.
    static const InterfaceTable table("IReport", IID_IReport, "Dispatch interface for Report Object",
        InterfaceKind::Dual,
        {
            method<&IReport::SetVariable>(201, "SetVariable", { arg("AKey"), arg("AValue") }),
            method<&IReport::LoadFromFile>(202, "LoadFromFile", { arg("APath") }),
            method<&IReport::SetHandle>(203, "SetHandle", { arg("AHandle") }),
            method<&IReport::SetLS>(204, "SetLS", { arg("AHost"), arg("APort"), arg("AAppName") }),
            method<&IReport::AddSQL>(205, "AddSQL", { arg("AQueryName"), arg("ADatasetName"), arg("ASQL") }),
            method<&IReport::ShowDesigner>(206, "ShowDesigner"),
            method<&IReport::ShowPreview>(207, "ShowPreview"),
            method<&IReport::GetVariable>(208, "GetVariable", { arg("AKey") }),
            method<&IReport::Clear>(209, "Clear"),
            method<&IReport::SetGrid>(210, "SetGrid",
                { arg("AGrid"), opt("AVariableName", u""), opt("AColumneNames", u""),
                    opt("AVisibleOnly", true, VT_BOOL), opt("ASortedRowIndex", true, VT_BOOL),
                    opt("ANativeObj", false, VT_BOOL) }),
            method<&IReport::AddGridData>(211, "AddGridData",
                { opt("ASuportImage", true, VT_BOOL), opt("AWordWrap", true, VT_BOOL),
                    opt("AHeaderFontSize", 9u), opt("AHeaderLines", 1u), opt("ADataFontSize", 9u),
                    opt("ADataLines", 1u), opt("AFooterFontSize", 9u), opt("AFooterLines", 1u),
                    opt("AIndicator", true, VT_BOOL), opt("AHeaderColor", 0),
                    opt("AGridHeaderReprintOnNewPage", false, VT_BOOL) }),
            method<&IReport::CreateUserDataSet>(
                212, "CreateUserDataSet", { arg("ADatasetName"), arg("AFieldCount"), arg("AFieldNames") }),
            prop<&IReport::get_BaseSeq, &IReport::put_BaseSeq>(213, "BaseSeq"),
            method<&IReport::AddAccountLineBox>(214, "AddAccountLineBox",
                { arg("ATitle"), arg("ACaptions"), opt("ASeparator", u"'|'"), opt("ATop", 12.0),
                    opt("ARightGap", 12.0), opt("AWidth", 34.0), opt("AHeight", 35.0),
                    opt("ASeparatorHeight", 17.0) }),
            prop<&IReport::get_PageHeaderVisible, &IReport::put_PageHeaderVisible>(
                215, "PageHeaderVisible", VT_BOOL),
            prop_put<&IReport::put_Orientation>(216, "Orientation"),
            prop<&IReport::get_DateSeparator, &IReport::put_DateSeparator>(217, "DateSeparator"),
            method<&IReport::SetReportCompoProp>(
                218, "SetReportCompoProp", { arg("ACompName"), arg("APropName"), arg("AValue") }),
            method<&IReport::SetLanguage>(219, "SetLanguage", { arg("ALang") }),
            prop<&IReport::get_DefaultFontName, &IReport::put_DefaultFontName>(220, "DefaultFontName"),
            method<&IReport::Print>(221, "Print"),
            method<&IReport::AddCrossTab>(222, "AddCrossTab",
                { opt("AHeaderFontSize", 9), opt("ADataFontSize", 9), opt("AIndicator", true, VT_BOOL),
                    opt("AHeaderColor", 0), opt("AGridHeaderReprintOnNewPage", false, VT_BOOL) }),
            method<&IReport::SetReportLogo>(223, "SetReportLogo", { arg("AKey"), arg("ABankName") }),
            method<&IReport::SetMemoVisible>(224, "SetMemoVisible", { arg("AMemoName"), flag("AVisible") }),
            method<&IReport::SetMemoWidth>(225, "SetMemoWidth", { arg("AMemoName"), arg("AWidth") }),
            variadic<&TReport::AutoWidthByBand>(auto_width_by_band_id, "AutoWidthByBand").case_sensitive(),
        });
    return table;
}

const CoclassInfo& report_class()
{
    // The coclass takes its interface table from report_table(), so both statics share one table
    // instance.
    static const CoclassInfo coclass("Report", CLSID_Report, "Report Object", report_table());
    return coclass;
}

} // namespace tavlo::karvo
