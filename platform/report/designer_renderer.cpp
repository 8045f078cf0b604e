/*
 * Renders a design page by cloning it into a throwaway report, rewriting the clone to show as
 * designed, and running the normal band layout once per section of a DesignerLayout. A band
 * section lays out its whole band at the body's x. The page's own section lays out its loose
 * objects one at a time. Each resulting block is copied into a single prepared page, shifted down
 * to where the designer places it.
 */
#include "platform/report/designer_renderer.h"

#include <vector>

#include "platform/report/band.h"
#include "platform/report/band_block.h"
#include "platform/report/band_layout.h"
#include "platform/report/cairo_text_measurer.h"
#include "platform/report/cross_tab.h"
#include "platform/report/designer_layout.h"
#include "platform/report/memo.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/value_resolver.h"

namespace tavlo::report {

namespace {

void show_as_designed(ReportComponent& component)
{
    // Every object in the clone is made visible, recursively through all children. Memos lose
    // expressions, stretching and auto width. A data-bound memo gets its binding in brackets as
    // its text, and the binding is cleared, so layout prints that text.
    if (auto* object = dynamic_cast<ReportObject*>(&component)) {
        object->set_visible(true);
        if (auto* memo = dynamic_cast<Memo*>(object)) {
            memo->set_allow_expressions(false);
            memo->set_stretch(false);
            memo->set_auto_width(false);
            if (memo->has_dataset()) {
                memo->set_text("[" + memo->dataset_name() + "." + memo->data_field() + "]");
                memo->set_data_binding({}, {});
            }
        }
    }
    for (const auto& child : component.children())
        show_as_designed(*child);
}

void append(PreparedPage& page, const BandBlock& block, double dy)
{
    // Text commands point into the page's shared text by offset, so each is moved past the text
    // already there: with 120 characters on the page, offset 5 in the block becomes 125.
    const auto base = static_cast<std::uint32_t>(page.text.size());
    page.text += block.text;
    for (DrawCommand command : block.commands) {
        command.y += static_cast<float>(dy);
        if (command.kind == DrawKind::text)
            command.data += base;
        page.commands.push_back(command);
    }
}

} // namespace

std::unique_ptr<PreparedReport> DesignerRenderer::render(const ReportPage& page, const DesignerLayout& layout)
{
    auto prepared = std::make_unique<PreparedReport>();
    PreparedPage& out = prepared->pages.emplace_back();
    out.width = layout.page_width();
    out.height = layout.page_height();

    // A private report holds the copy, so that names resolve and the design
    // itself is never touched.
    Report copy;
    auto cloned = page.clone();
    show_as_designed(*cloned);
    auto& design = static_cast<ReportPage&>(copy.add_child(std::move(cloned)));

    CairoTextMeasurer measurer;
    ValueResolver resolver(copy);
    BandLayout band_layout(copy, measurer, resolver, *prepared);
    BandBlock block;
    std::vector<std::unique_ptr<CrossTab>> cross_tabs;
    for (const auto& section : layout.sections()) {
        if (section.band != nullptr) {
            // The band is found in the clone by the child index the layout recorded for the design
            // page.
            const auto& band = static_cast<const Band&>(design.child(section.child_index));
            band_layout.lay_out(
                band, PrintContext { &band, nullptr, 0 }, section.body.x, false, block, cross_tabs);
            // A band's block is placed at its body's top.
            append(out, block, section.body.y);
            continue;
        }
        for (const auto& child : design.children()) {
            // Bands and cross tabs at page level are skipped; the surface draws cross tabs as
            // placeholders.
            if (child->kind() == ComponentKind::band || child->kind() == ComponentKind::cross_tab)
                continue;
            const auto& object = static_cast<const ReportObject&>(*child);
            // The block is shifted by the body's top plus the object's own top; an object the
            // layout declines adds nothing.
            if (band_layout.lay_out_object(object, PrintContext {}, section.body.x, block))
                append(out, block, section.body.y + object.top());
        }
    }
    return prepared;
}

} // namespace tavlo::report
