/*
 * Gives each band kind its stored name and limits what a band may contain.
 */
#include "platform/report/band.h"

namespace tavlo::report {

std::string_view Band::kind_name(BandKind kind)
{
    switch (kind) {
    case BandKind::report_title:
        return "ReportTitle";
    case BandKind::page_header:
        return "PageHeader";
    case BandKind::header:
        return "Header";
    case BandKind::master_data:
        return "MasterData";
    case BandKind::footer:
        return "Footer";
    case BandKind::page_footer:
        return "PageFooter";
    case BandKind::report_summary:
        return "ReportSummary";
    }
    // Reached only for a value outside the enumerators, such as one cast from a byte.
    return "Band";
}

bool Band::can_hold(ComponentKind kind) const
{
    // A band holds any component except reports, pages and other bands.
    return kind != ComponentKind::report && kind != ComponentKind::page && kind != ComponentKind::band;
}

std::unique_ptr<ReportComponent> Band::clone_self() const
{
    return std::unique_ptr<ReportComponent>(new Band(*this));
}

} // namespace tavlo::report
