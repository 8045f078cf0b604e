// User datasets through IUserDataSet: records added value by value and as a
// delimited record string, indexes checked, and what happens when the host
// keeps a dataset longer than its report object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "karvo/datasets/t_user_data_set.h"
#include "karvo/report/report_core.h"
#include "karvo/report/t_report.h"
#include "platform/com/com_ptr.h"
#include "platform/com/variant.h"
#include "platform/report/dataset.h"
#include "platform/report/report.h"
#include "platform/ui/application.h"
#include "tests/karvo/karvo_test_helpers.h"

namespace tavlo::karvo {
namespace {

using com::Bstr;
using com::ComPtr;
using com::Variant;
using test::call;
using test::error_description;

class UserDataSet : public testing::Test {
protected:
    // Expects S_OK and prints the error description on failure. In that case the returned pointer
    // is null.
    ComPtr<IUserDataSet> create(const char16_t* name, LONG fields, const char16_t* field_names)
    {
        ComPtr<IUserDataSet> dataset;
        EXPECT_EQ(
            m_report->CreateUserDataSet(Bstr(name).get(), fields, Bstr(field_names).get(), dataset.put()),
            S_OK)
            << error_description();
        return dataset;
    }
    // Starts at -1 so a call that writes nothing does not pass for an empty dataset.
    static LONG record_count(IUserDataSet& dataset)
    {
        LONG count = -1;
        EXPECT_EQ(dataset.RecordCount(&count), S_OK);
        return count;
    }
    static Variant value(IUserDataSet& dataset, ULONG record, ULONG field)
    {
        Variant result;
        EXPECT_EQ(dataset.GetValue(record, field, result.put()), S_OK) << error_description();
        return result;
    }
    // AddValues is reached by name through IDispatch, the way a host script calls it.
    static HRESULT add_values(IUserDataSet& dataset, const std::vector<Variant>& values)
    {
        return call(dataset, u"AddValues", values);
    }
    // Looks the dataset up in the report engine itself. The lookup of "users" for "Users" shows
    // that names match regardless of case.
    report::Dataset* engine_dataset(std::string_view name)
    {
        return m_report->core().report().find_dataset(name);
    }

    ComPtr<TReport> m_report = ComPtr<TReport>::adopt(com::make_object<TReport>());
};

TEST_F(UserDataSet, ValuesAddedOneRecordAtATime)
{
    auto dataset = create(u"Users", 3, u"A|B|C");
    LONG fields = 0;
    ASSERT_EQ(dataset->get_FieldCount(&fields), S_OK);
    EXPECT_EQ(fields, 3);
    EXPECT_EQ(record_count(*dataset), 0);
    ASSERT_EQ(add_values(*dataset, { Variant(1), Variant(2), Variant(3) }), S_OK);
    ASSERT_EQ(add_values(*dataset, { Variant(1), Variant(2), Variant(3) }), S_OK);
    EXPECT_EQ(record_count(*dataset), 2);
    EXPECT_EQ(value(*dataset, 1, 2).to_int(), 3);
    ASSERT_NE(engine_dataset("users"), nullptr);
    // Records added through the interface show up in the engine's own dataset.
    EXPECT_EQ(engine_dataset("users")->record_count(), 2) << "the report sees what is stored";

    // More values than fields: the extra ones are dropped.
    ASSERT_EQ(add_values(*dataset, { Variant(u"a"), Variant(u"b"), Variant(u"c"), Variant(u"d") }), S_OK);
    EXPECT_EQ(record_count(*dataset), 3);
    EXPECT_EQ(value(*dataset, 2, 2).to_utf8(), "c");
    // Fewer: the rest stay empty.
    ASSERT_EQ(add_values(*dataset, { Variant(9) }), S_OK);
    EXPECT_TRUE(value(*dataset, 3, 1).is_empty());

    // SetValue overwrites a field of an existing record in place.
    ASSERT_EQ(dataset->SetValue(3, 1, Variant(u"set").value()), S_OK);
    EXPECT_EQ(value(*dataset, 3, 1).to_utf8(), "set");
}

// The argument holds a VT_BYREF pointer to `number`. Once `number` is zeroed, the stored values
// must still read 5 as plain VT_I4, so the value was read through the pointer when it was stored.
TEST_F(UserDataSet, ByReferenceValuesAreCopied)
{
    auto dataset = create(u"Users", 2, u"A|B");
    LONG number = 5;
    VARIANT by_reference {};
    by_reference.vt = VT_I4 | VT_BYREF;
    by_reference.plVal = &number;
    VARIANT arguments[] = { by_reference, by_reference };
    // Two positional arguments and no named ones.
    DISPPARAMS params { arguments, nullptr, 2, 0 };
    Variant result;
    // Calls AddValues on the class directly with raw DISPPARAMS, bypassing name lookup.
    ASSERT_EQ(static_cast<TUserDataSet*>(dataset.get())->AddValues(&params, result.put()), S_OK);
    ASSERT_EQ(dataset->SetValue(0, 1, by_reference), S_OK);
    number = 0;
    EXPECT_EQ(value(*dataset, 0, 0).type(), VT_I4);
    EXPECT_EQ(value(*dataset, 0, 0).to_int(), 5);
    EXPECT_EQ(value(*dataset, 0, 1).to_int(), 5);
}

struct IndexCase {
    ULONG record;
    ULONG field;
    const char* message;
};

TEST_F(UserDataSet, OutOfRangeIndexesFailAndChangeNothing)
{
    auto dataset = create(u"Users", 2, u"A|B");
    ASSERT_EQ(add_values(*dataset, { Variant(1), Variant(2) }), S_OK);
    // A bad record index puts the index in the message, and 4000000000 shows it printed unsigned.
    // A bad field index has a message of its own.
    const IndexCase cases[] = {
        { 1, 0, "List index out of bounds (1)" },
        { 4000000000u, 0, "List index out of bounds (4000000000)" },
        { 0, 2, "Variant or safe array index out of bounds" },
    };
    for (const IndexCase& c : cases) {
        Variant result;
        EXPECT_FALSE(SUCCEEDED(dataset->GetValue(c.record, c.field, result.put())));
        EXPECT_EQ(error_description(), c.message);
        EXPECT_FALSE(SUCCEEDED(dataset->SetValue(c.record, c.field, Variant(7).value())));
        EXPECT_EQ(error_description(), c.message);
    }
    // After all the refused calls, the single record and its value 2 are unchanged.
    EXPECT_EQ(record_count(*dataset), 1);
    EXPECT_EQ(value(*dataset, 0, 1).to_int(), 2);
}

TEST_F(UserDataSet, ClearEmptiesBoth)
{
    auto dataset = create(u"Users", 1, u"A");
    ASSERT_EQ(add_values(*dataset, { Variant(1) }), S_OK);
    ASSERT_EQ(dataset->Clear(), S_OK);
    EXPECT_EQ(record_count(*dataset), 0);
    // Clear empties the report's dataset as well as this one, and afterwards record 0 is out of
    // bounds.
    EXPECT_EQ(engine_dataset("Users")->record_count(), 0);
    Variant result;
    EXPECT_FALSE(SUCCEEDED(dataset->GetValue(0, 0, result.put())));
    EXPECT_EQ(error_description(), "List index out of bounds (0)");
}

// One AddRecords case: the record string and the text expected in each of the three fields of each
// record.
struct RecordsCase {
    const char* name;
    std::u16string records;
    // Null where the record string gave no field (the value stays empty).
    std::vector<std::vector<const char*>> stored;
};

TEST_F(UserDataSet, RecordStringsStoreOneRecordPerRecordText)
{
    // Records are separated by \x02 and fields by \x01.
    const RecordsCase cases[] = {
        { "Empty", u"", {} },
        { "TwoRecords",
            u"a\x01"
            u"b\x01"
            u"c\x02"
            u"d\x01"
            u"e\x01"
            u"f",
            { { "a", "b", "c" }, { "d", "e", "f" } } },
        { "ExtraFieldsDropped",
            u"a\x01"
            u"b\x01"
            u"c\x01"
            u"d",
            { { "a", "b", "c" } } },
        { "MissingFieldsEmpty", u"a", { { "a", nullptr, nullptr } } },
        { "EmptyFields", u"\x01", { { "", "", nullptr } } },
        { "TrailingSeparator", u"a\x02", { { "a", nullptr, nullptr }, { nullptr, nullptr, nullptr } } },
        { "Korean", u"김\x01이\x01박", { { "김", "이", "박" } } },
    };
    int round = 0;
    for (const RecordsCase& c : cases) {
        // Each case gets its own dataset name: RecordsA, RecordsB and so on.
        const std::u16string name = u"Records" + std::u16string(1, static_cast<char16_t>(u'A' + round++));
        auto dataset = create(name.c_str(), 3, u"A|B|C");
        ASSERT_EQ(dataset->AddRecords(Bstr(c.records).get()), S_OK) << c.name;
        ASSERT_EQ(record_count(*dataset), static_cast<LONG>(c.stored.size())) << c.name;
        for (std::size_t r = 0; r < c.stored.size(); ++r)
            for (std::size_t f = 0; f < 3; ++f) {
                const Variant stored = value(*dataset, static_cast<ULONG>(r), static_cast<ULONG>(f));
                if (!c.stored[r][f]) {
                    EXPECT_TRUE(stored.is_empty()) << c.name << " " << r << "," << f;
                    continue;
                }
                EXPECT_EQ(stored.type(), VT_BSTR) << "fields are stored as text";
                EXPECT_EQ(stored.to_utf8(), c.stored[r][f]) << c.name << " " << r << "," << f;
            }
    }
}

TEST_F(UserDataSet, AddValuesIsLateBoundOnly)
{
    auto dataset = create(u"Users", 1, u"A");
    // An empty argument list makes AddValues answer DISP_E_MEMBERNOTFOUND. Name lookup is
    // case-sensitive, so "addvalues" is unknown.
    EXPECT_EQ(add_values(*dataset, {}), DISP_E_MEMBERNOTFOUND) << "no values, no member";
    EXPECT_EQ(call(*dataset, u"addvalues", { Variant(1) }), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(record_count(*dataset), 0);
    // AddDataSetData only has to return S_OK; nothing else is checked.
    EXPECT_EQ(dataset->AddDataSetData(), S_OK);
}

TEST_F(UserDataSet, NamesMustBeIdentifiersAndUnique)
{
    auto first = create(u"Users", 1, u"A");
    struct Case {
        const char16_t* name;
        const char* message;
    };
    // "users" clashes with the existing "Users" because names compare without case. Names that
    // begin with a digit or contain a space are refused.
    const Case cases[] = {
        { u"users", "A component named users already exists" },
        { u"1st", "'1st' is not a valid component name" },
        { u"With space", "'With space' is not a valid component name" },
    };
    for (const Case& c : cases) {
        ComPtr<IUserDataSet> dataset;
        EXPECT_FALSE(
            SUCCEEDED(m_report->CreateUserDataSet(Bstr(c.name).get(), 1, Bstr(u"A").get(), dataset.put())));
        EXPECT_EQ(error_description(), c.message);
        EXPECT_EQ(dataset.get(), nullptr);
    }
    // A negative field count is refused, and the message names the AFieldCount parameter.
    ComPtr<IUserDataSet> negative;
    EXPECT_FALSE(
        SUCCEEDED(m_report->CreateUserDataSet(Bstr(u"Other").get(), -1, Bstr(u"A").get(), negative.put())));
    EXPECT_NE(error_description().find("AFieldCount"), std::string::npos);
    // Only the first dataset remains; none of the refused calls left anything behind.
    EXPECT_EQ(m_report->core().report().datasets().size(), 1u) << "nothing is left of a refused dataset";
}

TEST_F(UserDataSet, EmptyFieldNamesGiveOneEmptyName)
{
    // Zero fields with an empty name list: the field count reads 0, yet an added record still
    // counts.
    auto dataset = create(u"Users", 0, u"");
    LONG fields = -1;
    ASSERT_EQ(dataset->get_FieldCount(&fields), S_OK);
    EXPECT_EQ(fields, 0);
    ASSERT_EQ(add_values(*dataset, { Variant(1) }), S_OK);
    EXPECT_EQ(record_count(*dataset), 1) << "a record without fields still counts";
}

TEST_F(UserDataSet, ReleasingTheDatasetRemovesItFromTheReport)
{
    auto dataset = create(u"Users", 1, u"A");
    ASSERT_EQ(add_values(*dataset, { Variant(1) }), S_OK);
    ASSERT_NE(engine_dataset("Users"), nullptr);
    // Releasing the last reference removes the dataset from the report, so the same name can be
    // created again.
    dataset.reset();
    EXPECT_EQ(engine_dataset("Users"), nullptr);
    auto again = create(u"Users", 2, u"A|B");
    EXPECT_EQ(record_count(*again), 0) << "the name is free again";
}

TEST_F(UserDataSet, OutlivingTheReportFailsCleanly)
{
    auto dataset = create(u"Users", 2, u"A|B");
    ASSERT_EQ(add_values(*dataset, { Variant(1), Variant(2) }), S_OK);
    // The report object goes away while the host still holds the dataset.
    m_report.reset();

    const std::string released = "The report object of this user dataset has been released";
    LONG number = 0;
    Variant result;
    EXPECT_FALSE(SUCCEEDED(dataset->RecordCount(&number)));
    EXPECT_EQ(error_description(), released);
    EXPECT_FALSE(SUCCEEDED(dataset->get_FieldCount(&number)));
    EXPECT_FALSE(SUCCEEDED(dataset->GetValue(0, 0, result.put())));
    EXPECT_EQ(error_description(), released);
    EXPECT_FALSE(SUCCEEDED(dataset->SetValue(0, 0, Variant(1).value())));
    EXPECT_FALSE(SUCCEEDED(dataset->Clear()));
    EXPECT_FALSE(SUCCEEDED(dataset->AddRecords(Bstr(u"a").get())));
    EXPECT_FALSE(SUCCEEDED(add_values(*dataset, { Variant(1) })));
    EXPECT_EQ(error_description(), released);
    // AddDataSetData still returns S_OK after the report is gone.
    EXPECT_EQ(dataset->AddDataSetData(), S_OK);
    dataset.reset(); // and the last release touches nothing of the report
}

// A dataset made on its own answers reads with zeros and empty values, and AddValues still
// succeeds. Clear, AddRecords and SetValue fail.
TEST(StandaloneUserDataSet, BelongsToNoReport)
{
    auto dataset = ComPtr<TUserDataSet>::adopt(com::make_object<TUserDataSet>());
    LONG number = -1;
    ASSERT_EQ(dataset->RecordCount(&number), S_OK);
    EXPECT_EQ(number, 0);
    ASSERT_EQ(dataset->get_FieldCount(&number), S_OK);
    EXPECT_EQ(number, 0);
    // The result starts as 1 so the test can see GetValue overwrite it with an empty value.
    Variant result(1);
    ASSERT_EQ(dataset->GetValue(0, 0, result.put()), S_OK);
    EXPECT_TRUE(result.is_empty());
    EXPECT_EQ(call(*dataset, u"AddValues", { Variant(1) }), S_OK);
    EXPECT_FALSE(SUCCEEDED(dataset->Clear()));
    EXPECT_NE(error_description().find("Clear: this user dataset belongs to no report"), std::string::npos);
    EXPECT_FALSE(SUCCEEDED(dataset->AddRecords(Bstr(u"a").get())));
    EXPECT_FALSE(SUCCEEDED(dataset->SetValue(0, 0, Variant(1).value())));
}

TEST(UserDataSetGetValues, ShowsTheNotImplementedBoxAndReturnsEmpty)
{
    auto& application = ui::Application::instance();
    // The log is cleared first so the single entry counts only this call.
    application.clear_modal_log();
    auto dataset = ComPtr<TUserDataSet>::adopt(com::make_object<TUserDataSet>());
    Variant result(1);
    // GetValues returns S_OK with an empty result and logs exactly one message box, whose caption
    // and text are checked word for word.
    ASSERT_EQ(dataset->GetValues(0, result.put()), S_OK);
    EXPECT_TRUE(result.is_empty());
    ASSERT_EQ(application.modal_log().size(), 1u);
    const ui::ModalEvent& box = application.modal_log()[0];
    EXPECT_EQ(box.kind, "message_box");
    EXPECT_EQ(box.caption, "지원하지 않는 기능");
    EXPECT_EQ(box.text, "구현되지 않은 함수를 호출하였습니다. Quarn Framework Team에 문의 바랍니다.");
}

} // namespace
} // namespace tavlo::karvo
