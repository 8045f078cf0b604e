#pragma once
// A band: a horizontal strip of a page that prints as a whole. Its kind says
// when it prints; its top orders it among the page's bands (and places it in
// the designer); its width is the page's printable width.
//
// Headers belong to the next master data band below them and footers to the
// one above; a header or footer with no master data band prints once where it
// stands. A master data band prints once per record of its dataset, or a
// fixed number of times when it has none.

#include <cstdint>
#include <string>

#include "platform/report/report_component.h"

namespace tavlo::report {

enum class BandKind : std::uint8_t {
    report_title, // first on the first page of its page
    page_header, // top of every page
    header, // before its master data; again on new pages if asked
    master_data, // once per record
    footer, // after its master data
    page_footer, // bottom of every page (its space is kept free)
    report_summary, // after everything else of its page
};

class Band : public ReportComponent {
public:
    explicit Band(BandKind band_kind = BandKind::master_data)
        : m_band_kind(band_kind)
    { }

    ComponentKind kind() const override { return ComponentKind::band; }
    std::string_view class_name() const override { return "ReportBand"; }
    bool can_hold(ComponentKind kind) const override;

    BandKind band_kind() const { return m_band_kind; }
    void set_band_kind(BandKind kind) { m_band_kind = kind; }

    double top() const { return m_top; }
    void set_top(double top) { m_top = top; }
    double height() const { return m_height; }
    // Negative heights are taken as 0.
    void set_height(double height) { m_height = height < 0 ? 0 : height; }

    bool visible() const { return m_visible; }
    void set_visible(bool visible) { m_visible = visible; }

    // Grows to hold its stretching objects (page footers never stretch: their
    // space is reserved before the page fills).
    bool stretch() const { return m_stretch; }
    void set_stretch(bool stretch) { m_stretch = stretch; }

    // Headers: printed again at the top of every page their data continues on.
    bool reprint_on_new_page() const { return m_reprint; }
    void set_reprint_on_new_page(bool reprint) { m_reprint = reprint; }

    // Master data: the dataset it runs over, by name (matched ignoring case);
    // when empty the band prints row_count times.
    const std::string& dataset_name() const { return m_dataset; }
    void set_dataset_name(std::string name) { m_dataset = std::move(name); }
    std::int64_t row_count() const { return m_row_count; }
    // Negative counts are taken as 0.
    void set_row_count(std::int64_t count) { m_row_count = count < 0 ? 0 : count; }

    // Master data: print its header and footer even when it has no rows.
    bool print_if_empty() const { return m_print_if_empty; }
    void set_print_if_empty(bool print) { m_print_if_empty = print; }

    // "MasterData", "PageHeader", ...
    static std::string_view kind_name(BandKind kind);

protected:
    Band(const Band&) = default;
    std::unique_ptr<ReportComponent> clone_self() const override;

private:
    BandKind m_band_kind;
    double m_top = 0;
    double m_height = 0;
    bool m_visible = true;
    bool m_stretch = false;
    bool m_reprint = false;
    bool m_print_if_empty = false;
    std::string m_dataset;
    std::int64_t m_row_count = 1;
};

} // namespace tavlo::report
