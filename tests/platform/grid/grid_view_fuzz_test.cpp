// Feeds damaged layouts and random edit texts to the banded view's readers.
// None may crash or hang; a layout is either refused with the view left as
// it was, or read (the sanitizer build catches bad memory access).

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/base/mem_ini_file.h"
#include "platform/grid/banded_table_view.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/layout_storage.h"
#include "platform/grid/mask_edit_properties.h"
#include "tests/support/data_view_contract.h"

namespace tavlo::grid {
namespace {

// Builds the same view for the writer and for every reader: band 1 is a child of band 0; the
// String and Currency columns go to band 1 and the DateTime column to band 2, because
// column_count() reaches 3 only after the third add. It then adds a Sum footer, grouping, a
// descending sort and a between filter, so the stored layout has sections of each kind.
void define(BandedTableView& view)
{
    view.add_band();
    view.add_band().set_parent_index(0);
    view.add_band();
    for (ValueType type : { ValueType::String, ValueType::Currency, ValueType::DateTime }) {
        BandedColumn& column = view.add_column(type);
        column.set_band_index(view.column_count() == 3 ? 2 : 1);
    }
    view.column(1).set_footer_summary(SummaryKind::Sum, ",0");
    view.column(0).set_group_index(0);
    view.column(2).set_sort_order(SortOrder::Descending);
    view.data_view().add_between_condition(1, Value::from_text("1"), Value::from_text("9"), "1;9");
}

// Keys, values and section parts that the reader knows, to make damage that
// gets past the INI syntax.
constexpr const char* pieces[] = { "[G/", "Bands/Band", ": TcxGridBand]", ": TcxGridBandedColumn]",
    "[G: TcxGridBandedTableView]", "Parent=", "Position=", "Band=", "Row=", "Col=", "Width=", "LineCount=",
    "GroupIndex=", "SortIndex=", "SortOrder=Ascending",
    "FilterCount=", "Filter0.Item=", "Filter0.Operator=Between", "Filter0.Value=T:", "Filter0.Upper=C:", "-1",
    "0", "1", "2", "7", "1024", "4096", "\r\n", "\\", "=", "가" };

TEST(GridViewFuzz, DamagedLayoutsAreReadOrRefusedCleanly)
{
    // Fixed seed: every run damages the text the same way, so a failing round can be replayed by
    // its number.
    std::mt19937 random(20240611);
    BandedTableView source;
    define(source);
    base::MemIniFile good;
    // Stores the intact layout once; each round damages a copy of this text.
    LayoutStorage::store(source, good, "G");
    const std::string text = good.text();
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        std::string damaged = text;
        // Bounded by the original length; the modulo below keeps each position valid as inserts
        // grow the text.
        std::uniform_int_distribution<std::size_t> position(0, damaged.size());
        // One to six edits per round, cycling with round % 6.
        for (int n = 1 + round % 6; n > 0; --n) {
            const std::size_t at = position(random) % (damaged.size() + 1);
            // Every third round an edit overwrites up to three characters (fewer near the end,
            // none when at equals the size) instead of only inserting.
            const std::size_t cut = round % 3 == 0 ? std::min<std::size_t>(3, damaged.size() - at) : 0;
            damaged.replace(at, cut, pieces[piece(random)]);
        }
        base::MemIniFile ini;
        ini.set_text(damaged);
        BandedTableView view;
        define(view);
        LayoutOptions options;
        // The two restore options vary independently across rounds, so the delete and create paths
        // both meet damaged input.
        options.delete_children = round % 2 == 0;
        options.create_children = round % 4 != 1;
        // Only GridError counts as a refusal; any other exception escapes the loop and fails the
        // test.
        try {
            LayoutStorage::restore(view, ini, "G", options);
        } catch (const GridError&) {
            ++refused;
        }
        // Whatever happened, the view stays consistent.
        ASSERT_EQ(view.data().item_count(), view.column_count());
        // Checked whether or not the restore succeeded: one data item per column, and every
        // visible column sits in a bottom band.
        for (const BandedColumn* column : view.visible_columns())
            ASSERT_TRUE(column->band() != nullptr && column->band()->is_bottom());
        // A damaged parent chain must not produce a level deeper than the number of bands.
        for (int i = 0; i < view.band_count(); ++i)
            ASSERT_LE(view.band(i).level(), view.band_count());
        ASSERT_TRUE(tavlo::test::keeps_data_view_contract(view.data_view())) << "round " << round;
    }
    // At least one of the 400 rounds must be refused, showing the damage reaches the reader's own
    // checks.
    EXPECT_GT(refused, 0);
}

TEST(GridViewFuzz, RandomTextsAgainstMasks)
{
    std::mt19937 random(7);
    // Characters are picked by byte, so the non-ASCII character can be split into partial byte
    // sequences in masks and texts.
    const std::string alphabet = "09aZ-_;\\<>!LlAaCc#:/ 가";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // Lengths run from 0 to 24, so empty masks and texts occur too.
    std::uniform_int_distribution<int> length(0, 24);
    auto random_text = [&] {
        std::string t;
        for (int n = length(random); n > 0; --n)
            t += alphabet[pick(random)];
        return t;
    };
    for (int round = 0; round < 2000; ++round) {
        MaskEditProperties editor;
        try {
            editor.set_mask_kind(
                round % 2 ? MaskEditProperties::MaskKind::Standard : MaskEditProperties::MaskKind::RegExpr);
            editor.set_edit_mask(random_text());
        } catch (const GridError&) {
            // A mask refused with GridError skips the round, since there is nothing to parse
            // against.
            continue;
        }
        const std::string typed = random_text();
        try {
            // Parsing and re-displaying may refuse with GridError; only a crash, a hang or another
            // exception fails the test.
            Value value = editor.parse_edit_text(typed);
            editor.display_text(value);
        } catch (const GridError&) { }
    }
}

} // namespace
} // namespace tavlo::grid
