/*
 * Holds a table column by column. Each item has its own typed ItemStorage and a fresh id, and
 * every storage holds exactly m_record_count values, so record changes touch all items and undo
 * partial work on failure. Values are converted to an item's type on the way in, and indexes are
 * checked with GridError first. Every successful change bumps the revision and tells the
 * listeners, which begin_update and end_update bracket. The append methods stage a whole record
 * before storing it, so a bad field leaves the table unchanged.
 */
#include "platform/grid/data_controller.h"

#include <cassert>
#include <limits>

#include "platform/grid/grid_error.h"
#include "platform/grid/value_converter.h"
#include "platform/grid/value_text.h"

namespace tavlo::grid {

namespace {

// Inserts and appends refuse once the record count reaches this cap.
constexpr int k_max_records = std::numeric_limits<std::int32_t>::max() - 1;

} // namespace

DataController::DataController() = default;

DataController::~DataController() = default;

void DataController::check_record(int record_index) const
{
    if (record_index < 0 || record_index >= m_record_count)
        throw GridError("RecordIndex out of range");
}

void DataController::check_item(int item_index) const
{
    if (item_index < 0 || item_index >= item_count())
        throw GridError("ItemIndex out of range");
}

int DataController::add_item(ValueType type)
{
    insert_item(item_count(), type);
    return item_count() - 1;
}

void DataController::insert_item(int item_index, ValueType type)
{
    if (item_index < 0 || item_index > item_count())
        throw GridError("ItemIndex out of range");
    auto storage = std::make_unique<ItemStorage>(type);
    // A new item is filled with one null per existing record, so all storages keep the same
    // length.
    storage->reserve(static_cast<std::size_t>(m_record_count));
    for (int r = 0; r < m_record_count; ++r)
        storage->push_back(ValueView::null());
    // Ids come from a counter that only grows and are not reused, so item_index_of finds an item
    // by id across index shifts until it is deleted.
    m_items.insert(m_items.begin() + item_index, Item { m_next_id++, std::move(storage) });
    changed();
}

void DataController::delete_item(int item_index)
{
    check_item(item_index);
    m_items.erase(m_items.begin() + item_index);
    changed();
}

void DataController::clear_items()
{
    // Clearing no items sends no notice. The record count is kept, so items added later get that
    // many nulls.
    if (m_items.empty())
        return;
    m_items.clear();
    changed();
}

void DataController::copy_from(const DataController& source, bool with_records)
{
    if (&source == this)
        return;
    std::vector<Item> items;
    items.reserve(source.m_items.size());
    // The copies get new ids, not the source's. Without records, each storage is empty but keeps
    // its type.
    for (const Item& item : source.m_items) {
        auto storage = with_records ? std::make_unique<ItemStorage>(*item.storage)
                                    : std::make_unique<ItemStorage>(item.storage->value_type());
        items.push_back({ m_next_id++, std::move(storage) });
    }
    // The new list is built aside and moved in only at the end, so a failed allocation leaves this
    // controller's items as they were.
    m_items = std::move(items);
    m_record_count = with_records ? source.m_record_count : 0;
    changed();
}

ValueType DataController::value_type(int item_index) const
{
    check_item(item_index);
    return m_items[static_cast<std::size_t>(item_index)].storage->value_type();
}

void DataController::set_value_type(int item_index, ValueType type)
{
    check_item(item_index);
    Item& item = m_items[static_cast<std::size_t>(item_index)];
    if (item.storage->value_type() == type)
        return;
    // All records convert into a new storage first, and the old one is replaced only when every
    // record succeeded, so a failed conversion leaves the item as it was. The error names the
    // record, as in "... in record 5".
    auto converted = std::make_unique<ItemStorage>(type);
    converted->reserve(static_cast<std::size_t>(m_record_count));
    for (int r = 0; r < m_record_count; ++r) {
        try {
            converted->push_back(
                ValueConverter::convert(item.storage->get(static_cast<std::size_t>(r)), type, m_scratch));
        } catch (const GridError& e) {
            throw GridError(std::string(e.what()) + " in record " + std::to_string(r));
        }
    }
    item.storage = std::move(converted);
    changed();
}

ItemId DataController::item_id(int item_index) const
{
    check_item(item_index);
    return m_items[static_cast<std::size_t>(item_index)].id;
}

int DataController::item_index_of(ItemId id) const
{
    // Linear search; gives -1 when no item has the id, such as after delete_item.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

int DataController::append_record()
{
    insert_record(m_record_count);
    return m_record_count - 1;
}

void DataController::insert_record(int record_index)
{
    if (record_index < 0 || record_index > m_record_count)
        throw GridError("RecordIndex out of range");
    if (m_record_count >= k_max_records)
        throw GridError("Too many records");
    auto at = static_cast<std::size_t>(record_index);
    std::size_t done = 0;
    try {
        for (; done < m_items.size(); ++done)
            m_items[done].storage->insert(at, ValueView::null());
    } catch (...) {
        for (std::size_t i = 0; i < done; ++i)
            m_items[i].storage->erase(at);
        throw;
    }
    ++m_record_count;
    changed();
}

void DataController::delete_record(int record_index)
{
    check_record(record_index);
    for (auto& item : m_items)
        item.storage->erase(static_cast<std::size_t>(record_index));
    --m_record_count;
    changed();
}

void DataController::clear()
{
    for (auto& item : m_items)
        item.storage->clear();
    // Items stay and only their values go; listeners hear of it only if there were records.
    bool had_records = m_record_count > 0;
    m_record_count = 0;
    if (had_records)
        changed();
}

ValueView DataController::value_view(int record_index, int item_index) const
{
    check_record(record_index);
    check_item(item_index);
    return m_items[static_cast<std::size_t>(item_index)].storage->get(static_cast<std::size_t>(record_index));
}

Value DataController::value(int record_index, int item_index) const
{
    return Value(value_view(record_index, item_index));
}

bool DataController::is_null(int record_index, int item_index) const
{
    check_record(record_index);
    check_item(item_index);
    return m_items[static_cast<std::size_t>(item_index)].storage->is_null(
        static_cast<std::size_t>(record_index));
}

std::string DataController::text(int record_index, int item_index) const
{
    std::string out;
    append_value_text(value_view(record_index, item_index), out);
    return out;
}

void DataController::set_value(int record_index, int item_index, const ValueView& value)
{
    check_record(record_index);
    check_item(item_index);
    ItemStorage& storage = *m_items[static_cast<std::size_t>(item_index)].storage;
    // The scratch text of a number going into a text item must not be the
    // caller's own text; a local buffer keeps the two apart.
    std::string scratch;
    ValueView stored = ValueConverter::convert(value, storage.value_type(), scratch);
    storage.set(static_cast<std::size_t>(record_index), stored);
    // Listeners are told even when the stored value did not change.
    changed();
}

void DataController::set_value(int record_index, int item_index, const Value& value)
{
    set_value(record_index, item_index, value.view());
}

void DataController::reserve(int records, std::size_t text_bytes_per_record)
{
    if (records <= 0)
        return;
    // Room is for the existing records plus the new ones: with 100 records, reserve(50, 16) asks
    // each item for 150 values and 2400 text bytes.
    auto total = static_cast<std::size_t>(m_record_count) + static_cast<std::size_t>(records);
    for (auto& item : m_items)
        item.storage->reserve(total, total * text_bytes_per_record);
}

int DataController::append_texts(std::span<const std::string_view> fields)
{
    if (m_record_count >= k_max_records)
        throw GridError("Too many records");
    std::size_t items = m_items.size();
    // m_staged is a member reused across calls. Fields past the item count are ignored, and
    // missing ones become null.
    m_staged.resize(items);
    for (std::size_t i = 0; i < items; ++i) {
        if (i >= fields.size()) {
            m_staged[i] = ValueView::null();
            continue;
        }
        try {
            m_staged[i] = ValueConverter::from_text(fields[i], m_items[i].storage->value_type());
        } catch (const GridError& e) {
            // Nothing is stored yet, so a bad field leaves the table unchanged; the error names
            // the item index.
            throw GridError(std::string(e.what()) + " in item " + std::to_string(i));
        }
    }
    return push_staged();
}

int DataController::append_values(std::span<const ValueView> values)
{
    if (m_record_count >= k_max_records)
        throw GridError("Too many records");
    std::size_t items = m_items.size();
    m_staged.resize(items);
    // There is one scratch string per item, so a text converted for one item is not overwritten
    // while converting the next, before push_staged stores them.
    if (m_staged_texts.size() < items)
        m_staged_texts.resize(items);
    for (std::size_t i = 0; i < items; ++i) {
        if (i >= values.size()) {
            m_staged[i] = ValueView::null();
            continue;
        }
        try {
            m_staged[i]
                = ValueConverter::convert(values[i], m_items[i].storage->value_type(), m_staged_texts[i]);
        } catch (const GridError& e) {
            throw GridError(std::string(e.what()) + " in item " + std::to_string(i));
        }
    }
    return push_staged();
}

int DataController::push_staged()
{
    const std::size_t items = m_items.size();
    std::size_t done = 0;
    try {
        for (; done < items; ++done)
            m_items[done].storage->push_back(m_staged[done]);
    } catch (...) {
        // Pops what was already pushed, so all items keep the same length.
        for (std::size_t i = 0; i < done; ++i)
            m_items[i].storage->pop_back();
        throw;
    }
    ++m_record_count;
    changed();
    return m_record_count - 1;
}

void DataController::begin_update()
{
    m_listeners.begin_update();
}

void DataController::end_update()
{
    m_listeners.end_update();
}

void DataController::add_listener(DataControllerListener& listener)
{
    m_listeners.add(listener);
}

void DataController::remove_listener(DataControllerListener& listener)
{
    m_listeners.remove(listener);
}

const ItemStorage& DataController::storage(int item_index) const
{
    check_item(item_index);
    return *m_items[static_cast<std::size_t>(item_index)].storage;
}

std::size_t DataController::memory_bytes() const
{
    // Counts reserved capacity, not just used slots, plus each storage object and what it reports.
    std::size_t bytes = m_items.capacity() * sizeof(Item);
    for (const auto& item : m_items)
        bytes += sizeof(ItemStorage) + item.storage->memory_bytes();
    return bytes;
}

void DataController::changed()
{
    // The revision rises on every change, even inside an update bracket.
    ++m_revision;
    m_listeners.changed();
}

} // namespace tavlo::grid
