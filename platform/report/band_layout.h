#pragma once
// Lays out one printing of a band for the current record: lets the owner's
// before-print hook see a copy of each object, evaluates memo texts, breaks
// their lines, stretches memos and the band, moves objects below a
// stretching object down with it, and turns the objects into draw commands.
// The cost is that of the band's objects, whatever the record count.
//
// Stretching: a memo that stretches on a band that stretches grows (never
// shrinks) to show all its lines. An object that shifts moves down by the
// growth of the stretching objects above it that overlap it horizontally. A
// stretching band is as tall as its lowest object, at least its own height.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/report/band_block.h"
#include "platform/report/expression_text.h"
#include "platform/report/print_context.h"
#include "platform/report/text_layout.h"

namespace tavlo::report {

class Band;
class CrossTab;
class Memo;
class PictureData;
class Report;
class ReportObject;
class TextMeasurer;
class ValueResolver;
struct PreparedReport;

class BandLayout {
public:
    BandLayout(Report& report, TextMeasurer& measurer, ValueResolver& resolver, PreparedReport& prepared);
    ~BandLayout();

    // `left` is the x of the band's left edge on the page. Cross tabs on the
    // band are not drawn into the block: the copies that are to print (after
    // the hook) are appended to `cross_tabs`. `allow_stretch` off keeps the
    // band at its own height (page footers).
    void lay_out(const Band& band, const PrintContext& context, double left, bool allow_stretch,
        BandBlock& block, std::vector<std::unique_ptr<CrossTab>>& cross_tabs);

    // An object standing on a page, as a block as tall as the object (its top
    // only ordered it among the bands). False when it does not print.
    bool lay_out_object(
        const ReportObject& object, const PrintContext& context, double left, BandBlock& block);

    // The copy of an object that prints: the design itself without a hook.
    const ReportObject& working_copy(
        const ReportObject& object, const Band* band, std::unique_ptr<ReportObject>& owned);

private:
    struct Item;
    struct CompiledText;

    void add_item(const ReportObject& object, double x, double y);
    void evaluate_memo(
        const Memo& design, const Memo& memo, const PrintContext& context, Item& item, bool stretch);
    void shift_items();
    void emit(const Item& item, BandBlock& block);
    void emit_memo(const Item& item, const Memo& memo, BandBlock& block);
    std::uint32_t picture_index(const std::shared_ptr<const PictureData>& data);

    Report& m_report;
    TextMeasurer& m_measurer;
    ValueResolver& m_resolver;
    PreparedReport& m_prepared;
    TextLayout m_text_layout;
    std::vector<Item> m_items;
    std::size_t m_item_count = 0;
    std::unordered_map<const ReportObject*, CompiledText> m_compiled;
    std::unordered_map<const PictureData*, std::uint32_t> m_pictures;
};

} // namespace tavlo::report
