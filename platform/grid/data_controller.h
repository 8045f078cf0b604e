#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/data_controller_listener.h"
#include "platform/grid/item_storage.h"
#include "platform/grid/listener_list.h"
#include "platform/grid/value.h"
#include "platform/grid/value_type.h"
#include "platform/grid/value_view.h"

namespace tavlo::grid {

// A stable identity of an item: it survives inserting and deleting other
// items, so settings that name an item (sorting, grouping, filters) follow it.
using ItemId = std::uint64_t;

// The grid's in-memory table: records x items, stored column by column, one
// typed array per item (ItemStorage). Record indexes are positions in storage
// in the order of appending and inserting; item indexes are positions in the
// order the items were added.
//
// Errors: a record index out of range raises "RecordIndex out of range", an
// item index out of range "ItemIndex out of range", a value that does not
// convert to the item's value type the converter's message. A failing call
// changes nothing.
//
// Notices: every change bumps revision() and notifies the listeners at once,
// or once at the end of the outermost update bracket.
class DataController {
public:
    DataController();
    ~DataController();
    DataController(const DataController&) = delete;
    DataController& operator=(const DataController&) = delete;

    // Items. A new item is null in every existing record.
    int item_count() const { return static_cast<int>(m_items.size()); }
    int add_item(ValueType type = ValueType::String);
    void insert_item(int item_index, ValueType type = ValueType::String);
    void delete_item(int item_index);
    void clear_items();
    ValueType value_type(int item_index) const;
    // Converts every stored value; when one does not convert, the error names
    // it and the item keeps its type and values.
    void set_value_type(int item_index, ValueType type);
    ItemId item_id(int item_index) const;
    // -1 once the item is deleted.
    int item_index_of(ItemId id) const;

    // Replaces every item by a copy of the source's items (same value types,
    // new identities) and, with records, its records too; without, no
    // record is left.
    void copy_from(const DataController& source, bool with_records);

    // Records. A new record is null in every item.
    int record_count() const { return m_record_count; }
    int append_record();
    void insert_record(int record_index);
    void delete_record(int record_index);
    void clear();

    Value value(int record_index, int item_index) const;
    // No copy; the view's text lives until the next change.
    ValueView value_view(int record_index, int item_index) const;
    bool is_null(int record_index, int item_index) const;
    // The value's text form (value_text.h); the empty text for null.
    std::string text(int record_index, int item_index) const;
    void set_value(int record_index, int item_index, const ValueView& value);
    void set_value(int record_index, int item_index, const Value& value);

    // Bulk loading. reserve() sizes every item for `records` more records.
    void reserve(int records, std::size_t text_bytes_per_record = 0);
    // Appends one record from already-split field texts: field i goes to item
    // i, fields beyond the last item are dropped, items beyond the last field
    // stay null. All fields convert or the record is not appended; then the
    // error names the value, the type and the field. Returns the record index.
    int append_texts(std::span<const std::string_view> fields);
    // The same for values of any kind, each converted to its item's type as
    // set_value() converts it. Text results may point into the values.
    int append_values(std::span<const ValueView> values);

    // Update bracket: nested; listeners hear once at the end of the outermost
    // bracket, if anything changed. An end without a begin is ignored.
    void begin_update();
    void end_update();
    int update_count() const { return m_listeners.update_count(); }

    // Listeners are borrowed: remove one before it dies.
    void add_listener(DataControllerListener& listener);
    void remove_listener(DataControllerListener& listener);

    // Changes with every change of records, values or items.
    std::uint64_t revision() const { return m_revision; }

    // Typed read access for the data view.
    const ItemStorage& storage(int item_index) const;

    // Heap bytes held by the stored data.
    std::size_t memory_bytes() const;

    // Throw the grid's index errors ("RecordIndex out of range", ...).
    void check_record(int record_index) const;
    void check_item(int item_index) const;

private:
    struct Item {
        ItemId id;
        std::unique_ptr<ItemStorage> storage;
    };

    void changed();
    // Pushes m_staged as one new record: all items or none.
    int push_staged();

    std::vector<Item> m_items;
    int m_record_count = 0;
    ItemId m_next_id = 1;
    std::uint64_t m_revision = 1;
    ListenerList<DataControllerListener, DataController> m_listeners { *this,
        &DataControllerListener::data_changed };
    std::vector<ValueView> m_staged;
    // One per item: a staged number's text must outlive the other items'.
    std::vector<std::string> m_staged_texts;
    std::string m_scratch;
};

} // namespace tavlo::grid
