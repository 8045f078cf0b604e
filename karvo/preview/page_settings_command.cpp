/*
 * Carries page settings from the dialog into every design page and then prepares the preview
 * again. Printable widths are noted before the dialog, and the settings are applied to all pages
 * or none. Each page's objects are then rescaled from its old printable width to its new one,
 * except that account line boxes are shifted so they keep their distance from the right edge.
 */
#include "karvo/preview/page_settings_command.h"

#include <memory>

#include "karvo/preview/t_preview_form.h"
#include "karvo/preview/t_print_settings_form.h"
#include "karvo/report/preview_client.h"
#include "platform/report/band.h"
#include "platform/report/prepared_report.h"
#include "platform/report/preview_control.h"
#include "platform/report/report.h"
#include "platform/report/report_object.h"
#include "platform/report/report_page.h"

namespace tavlo::karvo {

namespace {

constexpr std::string_view account_line_box_tag = "AcctLineBox";

void rescale(report::ReportPage& page, double old_width)
{
    const double new_width = page.printable_width();
    // With no positive old width there is no ratio to scale by, so the page's objects stay as they
    // are.
    if (old_width <= 0)
        return;
    const double ratio = new_width / old_width;
    for (report::Band* band : page.bands()) {
        for (const auto& child : band->children()) {
            auto* object = dynamic_cast<report::ReportObject*>(child.get());
            if (!object)
                continue;
            if (object->tag() == account_line_box_tag) {
                // The box moves by the change in width. From an old width of 18 to a new one of
                // 16, the box moves 2 to the left.
                object->set_left(object->left() - (old_width - new_width));
            } else {
                // Other objects scale both position and width by the ratio. From 18 to 16, a left
                // of 9 becomes 8.
                object->set_left(object->left() * ratio);
                object->set_width(object->width() * ratio);
            }
        }
    }
}

} // namespace

std::vector<double> printable_widths(const report::Report& report)
{
    std::vector<double> widths;
    for (const report::ReportPage* page : report.pages())
        widths.push_back(page->printable_width());
    return widths;
}

void apply_page_setup(
    report::Report& report, const report::PageSetup& setup, const std::vector<double>& old_widths)
{
    const std::vector<report::ReportPage*> pages = report.pages();
    std::vector<report::PageSetup> before;
    for (const report::ReportPage* page : pages)
        before.push_back(report::PageSetup::of(*page));
    // All pages or none: a page that refuses the settings puts the others
    // back as they were.
    std::size_t done = 0;
    try {
        for (; done < pages.size(); ++done)
            setup.apply_to(*pages[done]);
    } catch (...) {
        // Only the pages that had already taken the new settings are restored.
        for (std::size_t i = 0; i < done; ++i)
            before[i].apply_to(*pages[i]);
        throw;
    }
    // Rescaling runs only after every page has taken the settings, and pages beyond the noted
    // widths are skipped.
    for (std::size_t i = 0; i < pages.size() && i < old_widths.size(); ++i)
        rescale(*pages[i], old_widths[i]);
}

bool run_page_settings(PreviewClient& client, TPreviewForm& window)
{
    report::Report& report = client.report();
    // The widths are noted before the dialog because applying new settings changes them.
    const std::vector<double> widths = printable_widths(report);

    report::PageSetup setup;
    report::PreviewControl& preview = window.preview();
    // The dialog starts from the prepared page being shown (page_no counts from 1). Without one,
    // it starts from the first design page, and with no pages it starts from default settings.
    if (const report::PreparedReport* shown = preview.report(); shown && preview.page_no() > 0)
        setup = shown->pages[static_cast<std::size_t>(preview.page_no() - 1)].setup;
    else if (report.page_count() > 0)
        setup = report::PageSetup::of(report.page(0));

    TPrintSettingsForm dialog(setup);
    dialog.set_owner(&window);
    if (!dialog.execute())
        return false;

    apply_page_setup(report, setup, widths);
    // The old prepared pages are dropped before the report is prepared again under the new
    // settings.
    preview.clear();
    preview.set_report(std::make_shared<report::PreparedReport>(client.prepare_report()));
    return true;
}

} // namespace tavlo::karvo
