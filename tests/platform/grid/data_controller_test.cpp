/*
 * Exercises DataController, the typed record store, through its public calls only: items are
 * added, inserted, deleted and retyped, records are inserted, appended and deleted, and each test
 * reads back values, null state, revision counters and listener notices. Errors are compared by
 * their exact GridError text through error_of, and several tests take revision() first so a failed
 * call can be shown to change nothing. Currency is checked as a scaled integer with four decimals
 * (text "12.5" reads as 125000) and dates as day serials. A closing randomized test mirrors 20000
 * edits in a plain vector of rows and compares every cell.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/data_controller.h"
#include "platform/grid/data_controller_listener.h"
#include "platform/grid/grid_error.h"
#include "tests/support/named_rows.h"

namespace tavlo::grid {
namespace {

// Counts data_changed calls so a test can assert how many notices one change or one update bracket
// produces.
class CountingListener : public DataControllerListener {
public:
    void data_changed(DataController&) override { ++notices; }
    int notices = 0;
};

// Runs action and returns the GridError message, or "no error" when it returns normally; any other
// exception type escapes and fails the test.
std::string error_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const GridError& e) {
        return e.what();
    }
    return "no error";
}

// Items: name (String), amount (Currency), day (DateTime), flag (Boolean).
class DataControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        data.add_item(ValueType::String);
        data.add_item(ValueType::Currency);
        data.add_item(ValueType::DateTime);
        data.add_item(ValueType::Boolean);
    }

    // Appends one record from text fields, converted per item, and returns its record index.
    int append(std::vector<std::string_view> fields) { return data.append_texts(fields); }

    DataController data;
};

TEST_F(DataControllerTest, RecordsKeepStorageOrderThroughInsertAndDelete)
{
    append({ "a" });
    append({ "b" });
    // With two records, inserting at 1 puts the new record between "a" and "b".
    data.insert_record(1);
    data.set_value(1, 0, Value::from_text("inserted"));
    // Inserting at 3, equal to the record count, appends a record whose cells are all null.
    data.insert_record(3);
    ASSERT_EQ(data.record_count(), 4);
    EXPECT_EQ(data.text(0, 0), "a");
    EXPECT_EQ(data.text(1, 0), "inserted");
    EXPECT_EQ(data.text(2, 0), "b");
    EXPECT_TRUE(data.is_null(3, 0));
    // Deleting record 0 shifts every later record down by one.
    data.delete_record(0);
    EXPECT_EQ(data.text(0, 0), "inserted");
    EXPECT_EQ(data.text(1, 0), "b");
    // clear drops the records but keeps all four items.
    data.clear();
    EXPECT_EQ(data.record_count(), 0);
    EXPECT_EQ(data.item_count(), 4);
}

TEST_F(DataControllerTest, NullAndEmptyTextAreDifferent)
{
    // A fresh record starts with every cell null.
    int r = data.append_record();
    EXPECT_TRUE(data.is_null(r, 0));
    data.set_value(r, 0, Value::from_text(""));
    EXPECT_FALSE(data.is_null(r, 0));
    EXPECT_EQ(data.value(r, 0), Value::from_text(""));
    // A default Value is null, so setting it turns the cell back to null.
    data.set_value(r, 0, Value());
    EXPECT_TRUE(data.is_null(r, 0));
    // Empty text into a currency item is null, not zero.
    data.set_value(r, 1, Value::from_text(""));
    EXPECT_TRUE(data.is_null(r, 1));
}

TEST_F(DataControllerTest, FailedConversionLeavesTheRecordUnchanged)
{
    // "12.5" reads as currency 125000 and "2024-01-15" as day serial 45306.0; the assertions below
    // expect these values to survive.
    int r = append({ "x", "12.5", "2024-01-15", "True" });
    // Revision is taken before the failing sets so they can be shown to leave it unchanged.
    std::uint64_t revision = data.revision();
    EXPECT_EQ(error_of([&] { data.set_value(r, 1, Value::from_text("lots")); }),
        "Cannot convert 'lots' to Currency");
    // Month 13 does not convert, so the date cell keeps its earlier value.
    EXPECT_EQ(error_of([&] { data.set_value(r, 2, Value::from_text("2024-13-01")); }),
        "Cannot convert '2024-13-01' to DateTime");
    EXPECT_EQ(data.value(r, 1), Value::from_currency(125000));
    EXPECT_EQ(data.value(r, 2), Value::from_date(45306.0));
    EXPECT_EQ(data.revision(), revision);
}

// One row of the index-error table: a name for test output, an action run on the prepared
// controller, and the exact message it must raise.
struct IndexErrorCase {
    const char* name;
    std::function<void(DataController&)> action;
    const char* error;
};

// Lets gtest print a case by its name rather than its raw bytes.
void PrintTo(const IndexErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class IndexErrorTest : public testing::TestWithParam<IndexErrorCase> { };

// Two items, two records.
TEST_P(IndexErrorTest, RaisesAndChangesNothing)
{
    // Each case gets a fresh controller: record 0 holds "abc" in item 0, record 1 holds 7 in item
    // 1, other cells stay null.
    DataController data;
    data.add_item(ValueType::String);
    data.add_item(ValueType::Integer);
    data.append_record();
    data.append_record();
    data.set_value(0, 0, Value::from_text("abc"));
    data.set_value(1, 1, Value::from_integer(7));
    std::uint64_t revision = data.revision();
    // After the failing action, revision, counts, a value from each record and item 0's type must
    // all be as before.
    EXPECT_EQ(error_of([&] { GetParam().action(data); }), GetParam().error);
    EXPECT_EQ(data.revision(), revision);
    EXPECT_EQ(data.record_count(), 2);
    EXPECT_EQ(data.item_count(), 2);
    EXPECT_EQ(data.value(1, 1), Value::from_integer(7));
    EXPECT_EQ(data.value_type(0), ValueType::String);
    EXPECT_EQ(data.value(0, 0), Value::from_text("abc"));
}

// With two records and two items, index 2 is allowed for insertion (it appends) but not for
// reading or deleting, so insert_record(3), delete_record(2), insert_item(3) and delete_item(2)
// mark the edges. Retyping item 0 to Integer fails on "abc" and names the record.
INSTANTIATE_TEST_SUITE_P(Table, IndexErrorTest,
    testing::Values(IndexErrorCase { "GetRecordPastEnd", [](DataController& d) { d.value(2, 0); },
                        "RecordIndex out of range" },
        IndexErrorCase {
            "GetRecordNegative", [](DataController& d) { d.value(-1, 0); }, "RecordIndex out of range" },
        IndexErrorCase {
            "GetItemPastEnd", [](DataController& d) { d.value(0, 2); }, "ItemIndex out of range" },
        IndexErrorCase { "SetRecordPastEnd", [](DataController& d) { d.set_value(2, 0, Value()); },
            "RecordIndex out of range" },
        IndexErrorCase { "SetItemNegative", [](DataController& d) { d.set_value(0, -1, Value()); },
            "ItemIndex out of range" },
        IndexErrorCase {
            "InsertPastEnd", [](DataController& d) { d.insert_record(3); }, "RecordIndex out of range" },
        IndexErrorCase {
            "DeleteAtCount", [](DataController& d) { d.delete_record(2); }, "RecordIndex out of range" },
        IndexErrorCase {
            "InsertItemPastEnd", [](DataController& d) { d.insert_item(3); }, "ItemIndex out of range" },
        IndexErrorCase {
            "DeleteItemPastEnd", [](DataController& d) { d.delete_item(2); }, "ItemIndex out of range" },
        IndexErrorCase {
            "TypeOfMissingItem", [](DataController& d) { d.value_type(5); }, "ItemIndex out of range" },
        IndexErrorCase { "RetypeUnconvertible",
            [](DataController& d) { d.set_value_type(0, ValueType::Integer); },
            "Cannot convert 'abc' to Integer in record 0" }),
    tavlo::test::RowName());

TEST_F(DataControllerTest, AppendTextsIsAllOrNothing)
{
    // Only name and amount are given; the other two cells stay null.
    append({ "first", "1" });
    int before = data.record_count();
    EXPECT_EQ(error_of([&] {
        // The first three fields convert, but "maybe" fails in item 3, so the whole record is
        // refused.
        append({ "bad", "1,000", "2024-01-15", "maybe" });
    }),
        "Cannot convert 'maybe' to Boolean in item 3");
    EXPECT_EQ(data.record_count(), before);
    // Every item still has exactly one cell per record.
    int r = append({ "next", "2" });
    // The next record takes the index the failed one would have had, showing no partial record was
    // left behind.
    EXPECT_EQ(r, before);
    EXPECT_EQ(data.text(r, 0), "next");
    // Text "2" reads as currency 20000.
    EXPECT_EQ(data.value(r, 1), Value::from_currency(20000));
}

TEST_F(DataControllerTest, AppendTextsDropsExtraFieldsAndLeavesMissingOnesNull)
{
    // Fields past the fourth item are dropped; "0" reads as false.
    int r = append({ "a", "1", "2024-01-15", "0", "extra", "more" });
    EXPECT_EQ(data.value(r, 3), Value::from_bool(false));
    r = append({ "only" });
    EXPECT_EQ(data.text(r, 0), "only");
    for (int item = 1; item < 4; ++item)
        EXPECT_TRUE(data.is_null(r, item));
    // An empty field list still appends a record, with every cell null.
    r = append({});
    EXPECT_TRUE(data.is_null(r, 0));
}

TEST_F(DataControllerTest, AppendValuesConvertsAsSetValueAndIsAllOrNothing)
{
    // One value per item: a whole number into text, a float into currency, a date serial into
    // DateTime, text into Boolean, plus a fifth value that is dropped.
    const std::vector<ValueView> values { ValueView::whole(12), ValueView::floating(2.5),
        ValueView::date(45306.5), ValueView::string("true"), ValueView::string("extra") };
    int r = data.append_values(values);
    // A second record is filled cell by cell with set_value; the loop below checks both paths
    // store equal values.
    data.append_record();
    for (int item = 0; item < 4; ++item)
        data.set_value(r + 1, item, Value(values[static_cast<std::size_t>(item)]));
    for (int item = 0; item < 4; ++item)
        EXPECT_EQ(data.value(r, item), data.value(r + 1, item)) << item;

    const int before = data.record_count();
    EXPECT_EQ(error_of([&] {
        // Fails at item 2 because date serial -1e9 is out of range; the message prints it as a
        // whole number, and no record is added.
        data.append_values(std::vector<ValueView> {
            ValueView::string("bad"), ValueView::currency(1), ValueView::date(-1e9) });
    }),
        "'-1000000000' is out of range for DateTime in item 2");
    EXPECT_EQ(data.record_count(), before);
    // A one-value list leaves the later items null.
    r = data.append_values(std::vector<ValueView> { ValueView::string("only") });
    EXPECT_EQ(data.text(r, 0), "only");
    EXPECT_TRUE(data.is_null(r, 1));
}

TEST(DataControllerValues, NumbersForTwoTextItemsKeepTheirOwnTexts)
{
    DataController data;
    data.add_item(ValueType::String);
    data.add_item(ValueType::String);
    // Each text item holds the text of its own number, "1" and "22".
    const int r = data.append_values(std::vector<ValueView> { ValueView::whole(1), ValueView::whole(22) });
    EXPECT_EQ(data.text(r, 0), "1");
    EXPECT_EQ(data.text(r, 1), "22");
}

TEST_F(DataControllerTest, NoticesOncePerChangeOrOncePerBracket)
{
    CountingListener listener;
    data.add_listener(listener);
    // append_record and set_value notify once each, giving two notices.
    data.append_record();
    data.set_value(0, 0, Value::from_text("a"));
    EXPECT_EQ(listener.notices, 2);

    // Nested brackets: only the outermost end_update notifies, once for every change made inside.
    data.begin_update();
    data.begin_update();
    data.append_record();
    data.set_value(1, 1, Value::from_integer(3));
    data.end_update();
    EXPECT_EQ(listener.notices, 2) << "the inner end must not notify";
    data.end_update();
    EXPECT_EQ(listener.notices, 3);

    data.begin_update();
    data.end_update();
    EXPECT_EQ(listener.notices, 3) << "a bracket without changes is silent";

    data.end_update(); // unbalanced: ignored
    // update_count stays at zero instead of going negative, so the next change notifies at once.
    EXPECT_EQ(data.update_count(), 0);
    data.set_value(0, 0, Value::from_text("b"));
    EXPECT_EQ(listener.notices, 4);

    // A failed change is no change.
    EXPECT_THROW(data.set_value(0, 1, Value::from_text("x")), GridError);
    EXPECT_EQ(listener.notices, 4);

    // After removal the listener is not called again.
    data.remove_listener(listener);
    data.append_record();
    EXPECT_EQ(listener.notices, 4);
}

TEST_F(DataControllerTest, ListenerMayRemoveItselfWhileNotified)
{
    // Removes itself during its first notice; after still hears both appends, so removal inside a
    // notice does not make the next listener miss one.
    struct OneShot : DataControllerListener {
        void data_changed(DataController& d) override
        {
            ++notices;
            d.remove_listener(*this);
        }
        int notices = 0;
    } one_shot;
    CountingListener after;
    data.add_listener(one_shot);
    data.add_listener(after);
    data.append_record();
    data.append_record();
    EXPECT_EQ(one_shot.notices, 1);
    EXPECT_EQ(after.notices, 2);
}

TEST_F(DataControllerTest, ItemsCarryTheirDataAndIdentity)
{
    append({ "a", "1" });
    append({ "b", "2" });
    // The ItemId stays with the amount item while its index changes.
    ItemId amount = data.item_id(1);
    // Inserting at 1 moves amount from index 1 to 2; the new Integer item is null in existing
    // records.
    data.insert_item(1, ValueType::Integer);
    EXPECT_EQ(data.item_index_of(amount), 2);
    EXPECT_TRUE(data.is_null(0, 1));
    EXPECT_EQ(data.value(1, 2), Value::from_currency(20000));
    // Text "42" converts to Integer 42 in the new item.
    data.set_value(1, 1, Value::from_text("42"));
    data.delete_item(0);
    EXPECT_EQ(data.value(1, 0), Value::from_integer(42));
    EXPECT_EQ(data.item_index_of(amount), 1);
    data.delete_item(1);
    // Once its item is deleted, the id resolves to -1.
    EXPECT_EQ(data.item_index_of(amount), -1);
}

TEST_F(DataControllerTest, ChangingTheValueTypeConvertsEveryValue)
{
    // A fifth, String item at index 4, so the converted cells can start as text.
    data.add_item(ValueType::String);
    append({ "", "", "", "", "1,5" });
    append({ "", "", "", "", "" });
    append({ "", "", "", "", "2.25" });
    // Text "1,5" reads as fifteen with its thousands separator.
    data.set_value_type(4, ValueType::Currency);
    EXPECT_EQ(data.value(0, 4), Value::from_currency(150000));
    EXPECT_TRUE(data.is_null(1, 4)) << "empty text becomes null";
    // "2.25" reads as 22500, and converting back to String below yields "2.25" again.
    EXPECT_EQ(data.value(2, 4), Value::from_currency(22500));
    data.set_value_type(4, ValueType::String);
    EXPECT_EQ(data.value(2, 4), Value::from_text("2.25"));
}

TEST_F(DataControllerTest, SettingACellFromItsOwnStorageIsSafe)
{
    append({ "a short text" });
    append({ "a much longer text that will move the arena" });
    // The view points into the arena that the store grows.
    data.set_value(0, 0, data.value_view(1, 0));
    EXPECT_EQ(data.text(0, 0), "a much longer text that will move the arena");
    // The reverse direction: the now long text in record 0 is copied back into record 1.
    data.set_value(1, 0, data.value_view(0, 0));
    EXPECT_EQ(data.text(1, 0), data.text(0, 0));
}

// Random edits against a plain model: catches arena compaction and bitmap
// shifts across word boundaries.
TEST(DataControllerModel, RandomEditsMatchAPlainModel)
{
    // Three items: string, boolean and variant, matching the three cells of each model row.
    DataController data;
    data.add_item(ValueType::String);
    data.add_item(ValueType::Boolean);
    data.add_item(ValueType::Variant);
    using Row = std::vector<Value>;
    std::vector<Row> model;
    std::mt19937 random(12345);
    // One pick in five gives null; item 0 gets up to 199 copies of one letter, item 1 a boolean,
    // item 2 text, float or currency depending on pick.
    auto random_value = [&](int item) -> Value {
        int pick = static_cast<int>(random() % 5);
        if (pick == 0)
            return {};
        switch (item) {
        case 0:
            return Value::from_text(std::string(random() % 200, static_cast<char>('a' + random() % 26)));
        case 1:
            return Value::from_bool(random() % 2);
        default:
            return pick == 1 ? Value::from_text("v" + std::to_string(random() % 100))
                : pick == 2  ? Value::from_float(random() % 1000 / 8.0)
                             : Value::from_currency(static_cast<std::int64_t>(random() % 100000));
        }
    };
    // Ops 0-2 insert (and always when empty), 3-4 delete, 5-9 set, so the count tends to grow; the
    // ASSERT_GT below checks it passed 100 records.
    for (int step = 0; step < 20000; ++step) {
        int op = static_cast<int>(random() % 10);
        int count = static_cast<int>(model.size());
        if (op < 3 || count == 0) {
            // count + 1 choices let an insert land after the last record.
            int at = static_cast<int>(random() % (count + 1));
            data.insert_record(at);
            // The model's new row is three nulls, matching what insert_record stores.
            model.insert(model.begin() + at, Row(3));
        } else if (op < 5) {
            int at = static_cast<int>(random() % count);
            data.delete_record(at);
            model.erase(model.begin() + at);
        } else {
            int at = static_cast<int>(random() % count);
            int item = static_cast<int>(random() % 3);
            Value v = random_value(item);
            data.set_value(at, item, v);
            model[static_cast<std::size_t>(at)][static_cast<std::size_t>(item)] = v;
        }
    }
    ASSERT_EQ(data.record_count(), static_cast<int>(model.size()));
    ASSERT_GT(model.size(), 100u);
    for (int r = 0; r < data.record_count(); ++r) {
        for (int item = 0; item < 3; ++item)
            ASSERT_EQ(data.value(r, item), model[static_cast<std::size_t>(r)][static_cast<std::size_t>(item)])
                << "record " << r << " item " << item;
    }
}

} // namespace
} // namespace tavlo::grid
