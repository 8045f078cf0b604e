/*
 * Turns a report's design into prepared pages. Each design page starts a new output page, prints
 * its report titles and page headers, then its body sections in order of their top, then its
 * summaries. Every band, data row or cross tab is laid out into a block of draw commands, placed
 * against the Paginator (whole, on the next page, or split), and copied by emit() onto the current
 * page. Opening a page finishes the previous one with its page footers, then repeats page headers
 * and registered reprint headers. Page-count markers are filled in after the last page.
 */
#include "platform/report/report_preparer.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/report/band.h"
#include "platform/report/band_layout.h"
#include "platform/report/band_slicer.h"
#include "platform/report/cross_tab.h"
#include "platform/report/cross_tab_printer.h"
#include "platform/report/dataset.h"
#include "platform/report/page_markers.h"
#include "platform/report/paginator.h"
#include "platform/report/preparation_error.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "platform/report/report_units.h"
#include "platform/report/value_resolver.h"

namespace tavlo::report {

namespace {

// Thrown from begin_page when the progress callback returns false, and caught only in run(), so
// stopping unwinds out of any depth of layout.
struct Stopped { };

// What runs in one place of a design page's order.
struct Section {
    // A section has one of three shapes, as built by sections(): a free object alone, a master
    // data band with its headers and footers, or headers or footers with no data band.
    std::vector<const Band*> headers;
    const Band* data = nullptr;
    std::vector<const Band*> footers;
    const ReportObject* object = nullptr;
};

// A band or object of a design page's body, in the order of its top.
struct BodyItem {
    double top;
    const ReportComponent* component;
};

std::string display_name(const ReportComponent& component)
{
    if (!component.name().empty())
        return component.name();
    if (component.kind() == ComponentKind::band)
        return std::string(Band::kind_name(static_cast<const Band&>(component).band_kind()));
    return std::string(component.class_name());
}

class Run {
public:
    // m_layout keeps references to m_resolver and m_result; both are declared before it, so they
    // are constructed first.
    Run(Report& report, TextMeasurer& measurer, std::size_t max_pages,
        const std::function<bool(std::size_t)>& progress)
        : m_report(report)
        , m_measurer(measurer)
        , m_max_pages(max_pages)
        , m_progress(progress)
        , m_resolver(report)
        , m_layout(report, measurer, m_resolver, m_result)
    { }

    PreparedReport run()
    {
        try {
            for (ReportPage* page : m_report.pages())
                run_page(*page);
            // Only the last page still lacks its footers; every earlier one was finished when the
            // next began.
            if (!m_result.pages.empty())
                finish_page();
        } catch (const Stopped&) {
            // A stopped run keeps the pages made so far, and their page-count markers are still
            // patched below.
            m_result.complete = false;
        }
        patch_total_pages();
        return std::move(m_result);
    }

private:
    using Reprint = std::function<void(BandBlock&)>;

    // ---- design pages -------------------------------------------------

    void run_page(const ReportPage& page)
    {
        // Each design page after the first starts a new output page, so the current one gets its
        // footers first.
        if (!m_result.pages.empty())
            finish_page();
        m_page = &page;
        m_left = mm_to_units(page.left_margin_mm());
        m_top = mm_to_units(page.top_margin_mm());
        // The y where the bottom margin begins; page footers sit just above it.
        m_page_bottom = page.page_height() - mm_to_units(page.bottom_margin_mm());
        // Example: a 297 mm page with top and bottom margins of 150 mm each leaves no height
        // between m_top and m_page_bottom, so preparation fails here.
        if (page.printable_width() <= 0 || m_page_bottom - m_top <= 0)
            throw PreparationError("the margins of page '" + display_name(page) + "' leave no room to print");

        m_page_headers.clear();
        m_page_footers.clear();
        std::vector<const Band*> titles;
        std::vector<const Band*> summaries;
        std::vector<BodyItem> body;
        for (const auto& child : page.children()) {
            if (child->kind() != ComponentKind::band) {
                // Non-band children are free objects and take part in the body at their top.
                body.push_back({ static_cast<const ReportObject&>(*child).top(), child.get() });
                continue;
            }
            const auto& band = static_cast<const Band&>(*child);
            // Hidden body bands still take their place, so that a hidden
            // master data band takes its header and footer with it.
            if (!band.visible() && band.band_kind() != BandKind::header
                && band.band_kind() != BandKind::master_data && band.band_kind() != BandKind::footer)
                continue;
            switch (band.band_kind()) {
            case BandKind::report_title:
                titles.push_back(&band);
                break;
            case BandKind::page_header:
                m_page_headers.push_back(&band);
                break;
            case BandKind::page_footer:
                m_page_footers.push_back(&band);
                break;
            case BandKind::report_summary:
                summaries.push_back(&band);
                break;
            case BandKind::header:
            case BandKind::master_data:
            case BandKind::footer:
                body.push_back({ band.top(), &band });
                break;
            }
        }
        // stable_sort keeps the children's order for equal tops, so two items at the same height
        // print in the order they were added.
        std::stable_sort(
            body.begin(), body.end(), [](const BodyItem& a, const BodyItem& b) { return a.top < b.top; });
        auto by_top = [](const Band* a, const Band* b) { return a->top() < b->top(); };
        std::stable_sort(titles.begin(), titles.end(), by_top);
        std::stable_sort(summaries.begin(), summaries.end(), by_top);
        std::stable_sort(m_page_headers.begin(), m_page_headers.end(), by_top);
        std::stable_sort(m_page_footers.begin(), m_page_footers.end(), by_top);

        // Room kept at the foot of every page for the page footers. Example: footers 20 and 30
        // high with 40 of printable height give min(50, 40) = 40.
        m_footer_room = 0;
        for (const Band* footer : m_page_footers)
            m_footer_room += footer->height();
        m_footer_room = std::min(m_footer_room, m_page_bottom - m_top);

        // The first page opens without page headers, so that report titles print above them.
        begin_page(false);
        // Counted after begin_page, so it includes the page just begun; any growth means the
        // titles started another page.
        const std::size_t first_page = m_result.pages.size();
        for (const Band* title : titles)
            print_band(*title, PrintContext { title, nullptr, 0 });
        // Titles that ran onto further pages brought the page headers there.
        if (m_result.pages.size() == first_page)
            print_page_headers();

        for (const Section& section : sections(body))
            run_section(section);
        for (const Band* summary : summaries)
            print_band(*summary, PrintContext { summary, nullptr, 0 });
    }

    // Headers wait in pending until a master data band takes them; footers join the latest data
    // band while no header or object has come in between. Example: header H1, data D, footer F1,
    // header H2, object O give {H1, D, F1}, {H2} alone and {O}.
    static std::vector<Section> sections(const std::vector<BodyItem>& body)
    {
        std::vector<Section> result;
        std::vector<const Band*> pending;
        // True while footers may still join the last data section.
        bool open = false;
        auto flush_pending = [&]() {
            if (pending.empty())
                return;
            Section orphan;
            orphan.headers = std::move(pending);
            pending.clear();
            result.push_back(std::move(orphan));
        };
        for (const auto& item : body) {
            if (item.component->kind() != ComponentKind::band) {
                open = false;
                flush_pending();
                Section section;
                section.object = static_cast<const ReportObject*>(item.component);
                result.push_back(std::move(section));
                continue;
            }
            const auto* band = static_cast<const Band*>(item.component);
            switch (band->band_kind()) {
            case BandKind::header:
                // A header closes the open section, so a footer after it cannot join the earlier
                // data band.
                open = false;
                pending.push_back(band);
                break;
            case BandKind::master_data: {
                Section section;
                section.headers = std::move(pending);
                pending.clear();
                section.data = band;
                result.push_back(std::move(section));
                open = true;
                break;
            }
            case BandKind::footer:
                if (open) {
                    result.back().footers.push_back(band);
                } else {
                    flush_pending();
                    Section orphan;
                    orphan.footers.push_back(band);
                    result.push_back(std::move(orphan));
                }
                break;
            // run_page puts only header, master data and footer bands into the body.
            default:
                break;
            }
        }
        // Headers with no data band after them print as a section of their own.
        flush_pending();
        return result;
    }

    void run_section(const Section& section)
    {
        if (section.object) {
            print_page_object(*section.object);
            return;
        }
        // A section without a data band prints its headers and footers once, without any row.
        if (!section.data) {
            for (const Band* band : section.headers)
                print_band(*band, PrintContext { band, nullptr, 0 });
            for (const Band* band : section.footers)
                print_band(*band, PrintContext { band, nullptr, 0 });
            return;
        }
        const Band& data = *section.data;
        // A hidden data band also hides its headers and footers; this is why run_page keeps hidden
        // body bands.
        if (!data.visible())
            return;
        Dataset* dataset = nullptr;
        // Without a dataset name the band prints row_count rows; with one, the dataset's record
        // count, or 0 when it is missing or disabled.
        std::int64_t count = data.row_count();
        if (!data.dataset_name().empty()) {
            dataset = m_report.find_dataset(data.dataset_name());
            count = dataset && dataset->enabled() ? dataset->record_count() : 0;
        }
        // With print_if_empty, an empty section still prints its headers and footers.
        if (count <= 0 && !data.print_if_empty())
            return;
        // Rewinds, so the first row laid out below is the first record.
        if (dataset && count > 0)
            dataset->first();
        // A dataset already at its end after first() gives no row even when count is positive.
        const bool has_row = count > 0 && !(dataset && dataset->eof());

        // Headers and the first row are laid out before either lands, so
        // that they can start a new page together.
        std::vector<BandBlock> header_blocks(section.headers.size());
        std::vector<std::vector<std::unique_ptr<CrossTab>>> header_cross_tabs(section.headers.size());
        double together = 0;
        for (std::size_t i = 0; i < section.headers.size(); ++i) {
            const Band& header = *section.headers[i];
            if (!header.visible())
                continue;
            m_layout.lay_out(header, PrintContext { &header, nullptr, 0 }, m_left, true, header_blocks[i],
                header_cross_tabs[i]);
            header_blocks[i].name = name_of(header);
            together += header_blocks[i].height;
        }
        BandBlock row;
        std::vector<std::unique_ptr<CrossTab>> row_cross_tabs;
        if (has_row) {
            m_layout.lay_out(data, PrintContext { &data, dataset, 1 }, m_left, true, row, row_cross_tabs);
            row.name = name_of(data);
            together += row.height;
        }
        // Example: 80 of header and 30 of first row with 90 left start a new page with 110
        // pending, unless the page is fresh. A lone data band is left to place().
        if (!section.headers.empty() && !m_paginator.fits(together) && !m_paginator.fresh())
            new_page(together);

        // Reprints added for this section's headers are dropped after its last row, so its footers
        // and later sections do not repeat them.
        const std::size_t reprints = m_reprints.size();
        for (std::size_t i = 0; i < section.headers.size(); ++i) {
            const Band* header = section.headers[i];
            if (!header->visible())
                continue;
            place(header_blocks[i]);
            print_cross_tabs(header_cross_tabs[i]);
            if (header->reprint_on_new_page()) {
                // On each new page the header is laid out again from the design band, without
                // data.
                m_reprints.push_back([this, header](BandBlock& block) {
                    lay_out(*header, PrintContext { header, nullptr, 0 }, block);
                });
            }
        }
        if (has_row) {
            place(row);
            print_cross_tabs(row_cross_tabs);
            // Line numbers count from 1 and the first row was placed above; a dataset that ends
            // before count stops the loop early.
            for (std::int64_t line = 2; line <= count; ++line) {
                if (dataset) {
                    dataset->next();
                    if (dataset->eof())
                        break;
                }
                // Cleared so that only this row's cross tabs are printed after it.
                row_cross_tabs.clear();
                m_layout.lay_out(
                    data, PrintContext { &data, dataset, line }, m_left, true, row, row_cross_tabs);
                row.name = name_of(data);
                place(row);
                print_cross_tabs(row_cross_tabs);
            }
        }
        m_reprints.resize(reprints);
        for (const Band* band : section.footers)
            print_band(*band, PrintContext { band, nullptr, 0 });
    }

    // Bands that print as one block: cross tabs on them are not printed.
    void lay_out(const Band& band, const PrintContext& context, BandBlock& block)
    {
        // Clearing first drops the cross tabs kept from the previous call.
        m_cross_tab_scratch.clear();
        m_layout.lay_out(
            band, context, m_left, band.band_kind() != BandKind::page_footer, block, m_cross_tab_scratch);
        block.name = name_of(band);
    }

    void print_band(const Band& band, const PrintContext& context)
    {
        if (!band.visible())
            return;
        BandBlock block;
        std::vector<std::unique_ptr<CrossTab>> cross_tabs;
        m_layout.lay_out(band, context, m_left, true, block, cross_tabs);
        block.name = name_of(band);
        place(block);
        print_cross_tabs(cross_tabs);
    }

    void print_page_object(const ReportObject& design)
    {
        // Cross tabs are laid out from a working copy (owned holds it when one is made), and
        // visibility is checked on that copy.
        if (design.kind() == ComponentKind::cross_tab) {
            std::unique_ptr<ReportObject> owned;
            const ReportObject& object = m_layout.working_copy(design, nullptr, owned);
            if (object.visible())
                print_cross_tab(static_cast<const CrossTab&>(object), name_of(design));
            return;
        }
        BandBlock block;
        // A false return means the object has nothing to print.
        if (!m_layout.lay_out_object(design, PrintContext {}, m_left, block))
            return;
        block.name = name_of(design);
        place(block);
    }

    void print_cross_tabs(const std::vector<std::unique_ptr<CrossTab>>& cross_tabs)
    {
        for (const auto& cross_tab : cross_tabs)
            print_cross_tab(*cross_tab, name_of(display_name(*cross_tab)));
    }

    void print_cross_tab(const CrossTab& cross_tab, std::uint32_t name)
    {
        // Width from the cross tab's left to the printable right edge; e.g. printable width 1800
        // with left 300 leaves 1500.
        const double available = m_page->printable_width() - cross_tab.left();
        CrossTabPrinter printer(cross_tab, m_measurer, m_result.fonts, m_left + cross_tab.left(), available);
        if (printer.empty())
            return;
        BandBlock header;
        BandBlock row;
        for (std::size_t chunk = 0; chunk < printer.chunk_count(); ++chunk) {
            // Down, then across: the next columns start on a page of their own.
            if (chunk > 0)
                new_page();
            // Reprints registered for this chunk are dropped at its end, so the next chunk's pages
            // do not repeat an old header.
            const std::size_t reprints = m_reprints.size();
            if (printer.has_header()) {
                printer.header(chunk, header);
                header.name = name;
                double together = header.height;
                if (printer.row_count() > 0) {
                    printer.row(chunk, 0, row);
                    together += row.height;
                }
                // The header and first row start a new page together rather than leaving the
                // header alone at a page's foot.
                if (!m_paginator.fits(together) && !m_paginator.fresh())
                    new_page(together);
                place(header);
                // The closure refers to the local printer, so it must be gone before printer
                // leaves scope; the resize below removes it at the end of each chunk.
                m_reprints.push_back([&printer, chunk, name](BandBlock& block) {
                    printer.header(chunk, block);
                    block.name = name;
                });
            }
            for (std::size_t r = 0; r < printer.row_count(); ++r) {
                printer.row(chunk, r, row);
                row.name = name;
                place(row);
            }
            m_reprints.resize(reprints);
        }
    }

    // ---- pages --------------------------------------------------------

    // `pending` is the height of the block that needs the new page.
    void begin_page(bool with_headers, double pending = 0)
    {
        // Example: with m_max_pages 100, asking for page 101 throws, ending with an error rather
        // than an incomplete result.
        if (m_result.pages.size() >= m_max_pages)
            throw PreparationError("the report needs more than " + std::to_string(m_max_pages) + " pages");
        PreparedPage& page = m_result.pages.emplace_back();
        page.setup = PageSetup::of(*m_page);
        page.width = m_page->page_width();
        page.height = m_page->page_height();
        if (m_result.pages.size() > 1) {
            const PreparedPage& previous = m_result.pages[m_result.pages.size() - 2];
            // Sizes the new page after the previous one; 1600 commands there reserve 1700 here.
            page.commands.reserve(previous.commands.size() + previous.commands.size() / 16);
            page.text.reserve(previous.text.size() + previous.text.size() / 16);
        }
        // The body ends above the footer room.
        m_paginator.start_page(m_top, m_page_bottom - m_footer_room);
        // The callback gets the 1-based count of pages made, the new one included.
        if (m_progress && !m_progress(m_result.pages.size()))
            throw Stopped {};
        // with_headers is false only for the first page of a design page.
        if (with_headers) {
            print_page_headers();
            print_reprints(pending);
        }
    }

    void finish_page()
    {
        // Footers stack downward from the top of the footer room, each advancing by its design
        // height.
        double y = m_page_bottom - m_footer_room;
        BandBlock block;
        for (const Band* footer : m_page_footers) {
            lay_out(*footer, PrintContext { footer, nullptr, 0 }, block);
            emit(block, y, block.height);
            y += footer->height();
        }
        // Pages are sized after the previous one, so most need no trimming;
        // copying every page again would cost more than the slack it saves.
        PreparedPage& page = m_result.pages.back();
        // Example: 800 commands with capacity 1100 exceed 800 + 200 and are trimmed; capacity 950
        // is kept.
        if (page.commands.capacity() > page.commands.size() + page.commands.size() / 4)
            page.commands.shrink_to_fit();
        if (page.text.capacity() > page.text.size() + page.text.size() / 4)
            page.text.shrink_to_fit();
    }

    void new_page(double pending = 0)
    {
        finish_page();
        begin_page(true, pending);
    }

    void print_page_headers()
    {
        BandBlock block;
        for (const Band* header : m_page_headers) {
            lay_out(*header, PrintContext { header, nullptr, 0 }, block);
            // A header taller than what is left is cut to the remaining room, and the page is then
            // full.
            if (block.height > m_paginator.remaining()) {
                // A page header taller than the page is cut at the page's foot.
                BandBlock slice;
                BandSlicer::slice(block, 0, m_paginator.remaining(), true, false, slice);
                emit(slice, m_paginator.y(), slice.height);
                m_paginator.place_repeat(m_paginator.remaining());
                continue;
            }
            emit(block, m_paginator.y(), block.height);
            m_paginator.place_repeat(block.height);
        }
    }

    // Headers that would leave no room for the block that is waiting (or,
    // for a block taller than a page, for anything) are not repeated.
    void print_reprints(double pending)
    {
        if (m_reprints.empty())
            return;
        // Each reprint lays its header out again, since values on it may have changed since it was
        // first placed.
        std::vector<BandBlock> blocks(m_reprints.size());
        double height = 0;
        for (std::size_t i = 0; i < m_reprints.size(); ++i) {
            m_reprints[i](blocks[i]);
            height += blocks[i].height;
        }
        const double room = m_paginator.remaining();
        // Example with 500 left: headers of 60 print with 400 pending; with 470 pending they are
        // skipped; with 900 pending, which must split anyway, they print.
        const bool all_fit = height + pending <= room + Paginator::tolerance;
        const bool split_anyway = pending > room + Paginator::tolerance;
        const bool leaves_room = height < room - Paginator::tolerance;
        if (!all_fit && !(split_anyway && leaves_room))
            return;
        for (const BandBlock& block : blocks) {
            emit(block, m_paginator.y(), block.height);
            m_paginator.place_repeat(block.height);
        }
    }

    void place(const BandBlock& block)
    {
        // next_page opens a page and tries the block again.
        switch (m_paginator.plan(block.height)) {
        case Paginator::Plan::here:
            emit(block, m_paginator.y(), block.height);
            m_paginator.place(block.height);
            return;
        case Paginator::Plan::next_page:
            new_page(block.height);
            place(block);
            return;
        case Paginator::Plan::split:
            place_split(block);
            return;
        }
    }

    // Cuts a block over as many pages as it needs, continuing from offset on each page.
    void place_split(const BandBlock& block)
    {
        double offset = 0;
        bool first = true;
        BandBlock slice;
        while (true) {
            const double room = m_paginator.remaining();
            // A page with no room left even when fresh can never take a piece, so preparation
            // fails rather than looping.
            if (room <= Paginator::tolerance) {
                if (m_paginator.fresh()) {
                    throw PreparationError("the page headers and footers of page '" + display_name(*m_page)
                        + "' leave no room to print");
                }
                new_page();
                continue;
            }
            // The rest fits within the tolerance, so it lands whole as the final slice.
            if (block.height - offset <= room + Paginator::tolerance) {
                BandSlicer::slice(block, offset, block.height, first, true, slice);
                emit(slice, m_paginator.y(), slice.height);
                m_paginator.place(slice.height);
                return;
            }
            // The cut position BandSlicer chooses within offset to offset + room; the paginator
            // advances by cut - offset. Example: height 250 with room 100 and a cut at 96 places
            // 96 and continues from 96 on the next page.
            const double cut = BandSlicer::cut(block, offset, offset + room);
            BandSlicer::slice(block, offset, cut, first, false, slice);
            emit(slice, m_paginator.y(), slice.height);
            m_paginator.place(cut - offset);
            new_page();
            offset = cut;
            first = false;
        }
    }

    void emit(const BandBlock& block, double y, double height)
    {
        PreparedPage& page = m_result.pages.back();
        // The 1-based number of the current page, used to replace page-number markers.
        const int page_number = static_cast<int>(m_result.pages.size());
        const auto dy = static_cast<float>(y);
        for (const DrawCommand& command : block.commands) {
            DrawCommand& copy = page.commands.emplace_back(command);
            // Block commands are relative to the block's top; y moves them onto the page.
            copy.y += dy;
            if (command.kind != DrawKind::text)
                continue;
            const std::string_view text(block.text.data() + command.data, command.length);
            // data becomes the offset in this page's text buffer where the copied text starts.
            copy.data = static_cast<std::uint32_t>(page.text.size());
            if (command.has(draw_page_markers)) {
                // Markers still present after this pass (the page count) are recorded for
                // patch_total_pages; otherwise the flag is cleared, so later passes can skip the
                // command.
                replace_page_markers(text, page_number, -1, page.text);
                if (!has_page_markers(std::string_view(page.text).substr(copy.data)))
                    copy.flags &= static_cast<std::uint8_t>(~draw_page_markers);
                else
                    m_total_markers.push_back({ static_cast<std::uint32_t>(page_number - 1),
                        static_cast<std::uint32_t>(page.commands.size() - 1) });
            } else {
                page.text.append(text);
            }
            copy.length = static_cast<std::uint32_t>(page.text.size() - copy.data);
        }
        // Records where each placed block lies, under its interned name.
        page.bands.push_back({ block.name, static_cast<float>(y), static_cast<float>(height) });
    }

    // Only the texts that still wait for the page count are visited: walking
    // every command of a long report again would cost a pass over all of
    // its pages, long out of the cache.
    void patch_total_pages()
    {
        // Pages made so far; after a stop this is the count of the incomplete result.
        const int total = static_cast<int>(m_result.pages.size());
        std::string patched;
        for (const TotalMarker& marker : m_total_markers) {
            PreparedPage& page = m_result.pages[marker.page];
            DrawCommand& command = page.commands[marker.command];
            patched.clear();
            replace_page_markers(page.text_of(command), 0, total, patched);
            // The patched text is appended; the previous text stays in the buffer, unreferenced.
            command.data = static_cast<std::uint32_t>(page.text.size());
            command.length = static_cast<std::uint32_t>(patched.size());
            page.text += patched;
            // Clearing the flag leaves no markers for a later pass to replace.
            command.flags &= static_cast<std::uint8_t>(~draw_page_markers);
        }
    }

    std::uint32_t name_of(const ReportComponent& component)
    {
        // Cached by address, so each design component is named once per run.
        auto it = m_names.find(&component);
        if (it == m_names.end())
            it = m_names.emplace(&component, name_of(display_name(component))).first;
        return it->second;
    }

    // Copies made for printing come and go (and their addresses with them),
    // so they are named by their text.
    std::uint32_t name_of(const std::string& name)
    {
        // Interns the text: its index in band_names is its name. Example: "Data1" first gets 0,
        // and every later "Data1" gets 0 again.
        auto [it, added] = m_name_texts.emplace(name, static_cast<std::uint32_t>(m_result.band_names.size()));
        if (added)
            m_result.band_names.push_back(name);
        return it->second;
    }

    Report& m_report;
    TextMeasurer& m_measurer;
    std::size_t m_max_pages;
    // Held by reference; it lives in the ReportPreparer, which outlives the run.
    const std::function<bool(std::size_t)>& m_progress;
    PreparedReport m_result;
    // Texts that name the page count, known only at the end.
    struct TotalMarker {
        std::uint32_t page;
        std::uint32_t command;
    };
    // Each entry points at one text command (page index, command index) that still shows the
    // page-count marker.
    std::vector<TotalMarker> m_total_markers;
    ValueResolver m_resolver;
    BandLayout m_layout;
    Paginator m_paginator;

    // These fields describe the design page being run and are reset in run_page.
    const ReportPage* m_page = nullptr;
    double m_left = 0;
    double m_top = 0;
    double m_page_bottom = 0;
    double m_footer_room = 0;
    std::vector<const Band*> m_page_headers;
    std::vector<const Band*> m_page_footers;
    // A stack: each section or cross-tab chunk pushes its headers and truncates back to its
    // earlier size when done.
    std::vector<Reprint> m_reprints;
    std::vector<std::unique_ptr<CrossTab>> m_cross_tab_scratch;
    std::unordered_map<const ReportComponent*, std::uint32_t> m_names;
    std::unordered_map<std::string, std::uint32_t> m_name_texts;
};

} // namespace

ReportPreparer::ReportPreparer(Report& report, TextMeasurer& measurer)
    : m_report(report)
    , m_measurer(measurer)
{ }

PreparedReport ReportPreparer::prepare()
{
    // A fresh Run per call, so nothing carries from one preparation to the next.
    Run run(m_report, m_measurer, m_max_pages, m_progress);
    return run.run();
}

} // namespace tavlo::report
