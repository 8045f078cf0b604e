#include "gerlo/adapter/record_styles.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tavlo::gerlo {

namespace {

[[noreturn]] void list_index_error(int index)
{
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace

void RecordStyles::record_inserted(int record_index)
{
    const auto at = static_cast<std::size_t>(record_index);
    if (record_index >= 0 && at < m_slot_of_record.size())
        m_slot_of_record.insert(m_slot_of_record.begin() + record_index, 0);
}

void RecordStyles::record_deleted(int record_index)
{
    const auto at = static_cast<std::size_t>(record_index);
    if (record_index < 0 || at >= m_slot_of_record.size())
        return;
    if (const std::uint32_t slot = m_slot_of_record[at]) {
        m_entries[slot - 1] = Entry {};
        m_free_slots.push_back(slot - 1);
    }
    m_slot_of_record.erase(m_slot_of_record.begin() + record_index);
}

void RecordStyles::clear()
{
    m_slot_of_record = {};
    m_entries = {};
    m_free_slots = {};
}

RecordStyles::Entry& RecordStyles::ensure(int record_index, int columns)
{
    const auto at = static_cast<std::size_t>(record_index);
    if (at >= m_slot_of_record.size())
        m_slot_of_record.resize(at + 1, 0);
    std::uint32_t& slot = m_slot_of_record[at];
    if (slot == 0) {
        if (!m_free_slots.empty()) {
            slot = m_free_slots.back() + 1;
            m_free_slots.pop_back();
        } else {
            m_entries.emplace_back();
            slot = static_cast<std::uint32_t>(m_entries.size());
        }
    }
    Entry& entry = m_entries[slot - 1];
    entry.length = std::max(entry.length, columns);
    return entry;
}

const RecordStyles::Entry* RecordStyles::find(int record_index) const
{
    const auto at = static_cast<std::size_t>(record_index);
    if (record_index < 0 || at >= m_slot_of_record.size() || m_slot_of_record[at] == 0)
        return nullptr;
    return &m_entries[m_slot_of_record[at] - 1];
}

RecordStyles::CellOverride* RecordStyles::find_override(Entry& entry, int item_index)
{
    for (CellOverride& cell : entry.overrides)
        if (cell.item == item_index)
            return &cell;
    return nullptr;
}

void RecordStyles::set_color(int record_index, int columns, ui::Color color)
{
    Entry& entry = ensure(record_index, columns);
    entry.color = color;
    entry.color_length = entry.length;
}

void RecordStyles::reset_color(int record_index, int columns)
{
    ensure(record_index, columns).color_length = 0;
}

void RecordStyles::set_text_color(int record_index, int columns, ui::Color color)
{
    Entry& entry = ensure(record_index, columns);
    entry.text_color = color;
    entry.text_length = entry.length;
    entry.overrides.clear();
    entry.overrides.shrink_to_fit();
}

void RecordStyles::set_cell_text_color(int record_index, int columns, int item_index, ui::Color color)
{
    Entry& entry = ensure(record_index, columns);
    if (item_index < 0 || item_index >= entry.length)
        list_index_error(item_index);
    if (CellOverride* cell = find_override(entry, item_index))
        *cell = CellOverride { item_index, true, color };
    else
        entry.overrides.push_back(CellOverride { item_index, true, color });
}

void RecordStyles::reset_cell_text_color(int record_index, int columns, int item_index)
{
    Entry& entry = ensure(record_index, columns);
    if (item_index < 0 || item_index >= entry.length)
        list_index_error(item_index);
    if (CellOverride* cell = find_override(entry, item_index))
        *cell = CellOverride { item_index, false, 0 };
    else if (item_index < entry.text_length)
        entry.overrides.push_back(CellOverride { item_index, false, 0 });
}

int RecordStyles::length(int record_index) const
{
    const Entry* entry = find(record_index);
    return entry ? entry->length : 0;
}

CellColours RecordStyles::cell(int record_index, int item_index) const
{
    CellColours colours;
    const Entry* entry = find(record_index);
    if (!entry || item_index < 0 || item_index >= entry->length)
        return colours;
    if (item_index < entry->color_length) {
        colours.has_color = true;
        colours.color = entry->color;
    }
    if (item_index < entry->text_length) {
        colours.has_text_color = true;
        colours.text_color = entry->text_color;
    }
    for (const CellOverride& cell : entry->overrides) {
        if (cell.item == item_index) {
            colours.has_text_color = cell.has_text_color;
            colours.text_color = cell.text_color;
        }
    }
    return colours;
}

std::size_t RecordStyles::memory_bytes() const
{
    std::size_t bytes = m_slot_of_record.capacity() * sizeof(std::uint32_t)
        + m_entries.capacity() * sizeof(Entry) + m_free_slots.capacity() * sizeof(std::uint32_t);
    for (const Entry& entry : m_entries)
        bytes += entry.overrides.capacity() * sizeof(CellOverride);
    return bytes;
}

} // namespace tavlo::gerlo
