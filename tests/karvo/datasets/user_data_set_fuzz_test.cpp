// Random record strings and host values: a dataset takes what it can, refuses
// the rest with an error, and the report always sees one stored record per
// counted record.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "karvo/datasets/t_user_data_set.h"
#include "karvo/report/report_core.h"
#include "karvo/report/t_report.h"
#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"
#include "platform/report/band.h"
#include "platform/report/memo.h"
#include "platform/report/prepared_report.h"
#include "platform/report/report.h"
#include "platform/report/report_page.h"
#include "tests/karvo/karvo_test_helpers.h"

namespace tavlo::karvo {
namespace {

using com::Bstr;
using com::ComPtr;
using com::Variant;

// Builds text of 0 to 40 characters. \x01 and \x02 are each listed twice, so field and record
// separators come up twice as often as other characters. NUL and lone surrogate halves are in the
// mix as well.
std::u16string random_records(std::mt19937& random)
{
    static const char16_t alphabet[] = { u'a', u'Z', u'7', u' ', u'\x01', u'\x02', u'\x01', u'\x02', u'\0',
        u'한', u'\xD800', u'\xDC00', u'|', u'[', u']' };
    std::uniform_int_distribution<std::size_t> length(0, 40);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1);
    std::u16string text(length(random), u' ');
    for (char16_t& c : text)
        c = alphabet[pick(random)];
    return text;
}

// Empty text adds no record, and otherwise one record per \x02 plus one. For example, "a\x02\x02"
// gives 3.
LONG expected_records(const std::u16string& text)
{
    return text.empty() ? 0 : static_cast<LONG>(std::count(text.begin(), text.end(), u'\x02') + 1);
}

TEST(UserDataSetFuzz, RecordStringsKeepTheCountInStep)
{
    // A fixed seed keeps every run's record strings the same.
    std::mt19937 random(20241215);
    auto report = ComPtr<TReport>::adopt(com::make_object<TReport>());
    report::ReportPage& page = report->core().report().add_page();
    auto band = std::make_unique<report::Band>(report::BandKind::master_data);
    band->set_name("Rows");
    band->set_dataset_name("Fuzz");
    band->set_height(12);
    report::Band& data = page.add(std::move(band));
    // Three memos print fields F0 to F2 of the Fuzz dataset, so every record the band walks
    // becomes a "Rows" band in the prepared report.
    for (int field = 0; field < 3; ++field) {
        auto memo = std::make_unique<report::Memo>();
        memo->set_text("[F" + std::to_string(field) + "]");
        memo->set_bounds(field * 100.0, 0, 100, 12);
        data.add(std::move(memo));
    }
    ComPtr<IUserDataSet> dataset;
    ASSERT_EQ(
        report->CreateUserDataSet(Bstr(u"Fuzz").get(), 3, Bstr(u"F0|F1|F2").get(), dataset.put()), S_OK);

    LONG total = 0;
    for (int round = 0; round < 300; ++round) {
        const std::u16string text = random_records(random);
        ASSERT_EQ(dataset->AddRecords(Bstr(text).get()), S_OK);
        total += expected_records(text);
        LONG count = -1;
        ASSERT_EQ(dataset->RecordCount(&count), S_OK);
        ASSERT_EQ(count, total);
        // Reading field 2 of the newest record must succeed even when its text gave fewer fields,
        // so every counted record is fully addressable.
        if (total > 0) {
            Variant last;
            ASSERT_EQ(dataset->GetValue(static_cast<ULONG>(total - 1), 2, last.put()), S_OK);
        }
    }
    // Every counted record prints a row.
    const report::PreparedReport prepared = report->core().prepare_report();
    std::size_t rows = 0;
    // Counts the placed bands whose name maps to "Rows". at() throws for a placed band missing
    // from band_names.
    for (const report::PreparedPage& prepared_page : prepared.pages)
        for (const report::PlacedBand& placed : prepared_page.bands)
            rows += prepared.band_names.at(placed.name) == "Rows" ? 1 : 0;
    EXPECT_EQ(rows, static_cast<std::size_t>(total));
}

TEST(UserDataSetFuzz, HostValuesOfAnyTypeAreStoredOrRefused)
{
    std::mt19937 random(7);
    auto report = ComPtr<TReport>::adopt(com::make_object<TReport>());
    ComPtr<IUserDataSet> dataset;
    ASSERT_EQ(report->CreateUserDataSet(Bstr(u"Values").get(), 2, Bstr(u"A|B").get(), dataset.put()), S_OK);
    // One record is created first, so SetValue(0, 1, ...) always addresses an existing record.
    ASSERT_EQ(test::call(*dataset, u"AddValues", { Variant(0) }), S_OK);
    std::uniform_int_distribution<int> type(0, 80);
    std::uniform_int_distribution<int> bits(0, 3);
    constexpr VARTYPE vector_flag = 0x1000; // never valid in a variant
    for (int round = 0; round < 2000; ++round) {
        VARIANT value {};
        // The types run from 0 to 80. Each is sometimes combined with VT_ARRAY or with the vector
        // bit; draws of 0 or 3 leave the type plain.
        value.vt = static_cast<VARTYPE>(type(random));
        const int extra = bits(random);
        if (extra == 1)
            value.vt |= VT_ARRAY;
        else if (extra == 2)
            value.vt |= vector_flag;
        // Types that carry a pointer get zero, so no store or copy follows a random address.
        if (value.vt == VT_BSTR || value.vt & (VT_ARRAY | vector_flag) || value.vt == VT_DISPATCH
            || value.vt == VT_UNKNOWN || value.vt == VT_RECORD || value.vt == VT_VARIANT)
            value.llVal = 0; // null pointers: nothing to free or copy
        else
            value.llVal = static_cast<LONGLONG>(random());
        const HRESULT stored = dataset->SetValue(0, 1, value);
        Variant back;
        // GetValue must work whether or not SetValue refused the value. Only a value that was
        // stored must come back with its exact type.
        ASSERT_EQ(dataset->GetValue(0, 1, back.put()), S_OK);
        if (SUCCEEDED(stored)) {
            EXPECT_EQ(back.type(), value.vt) << value.vt;
        }
        (void)report->SetVariable(Bstr(u"V").get(), value);
    }
    LONG count = 0;
    ASSERT_EQ(dataset->RecordCount(&count), S_OK);
    // SetValue never adds records, so the one record from the start is still the only one.
    EXPECT_EQ(count, 1);
}

} // namespace
} // namespace tavlo::karvo
