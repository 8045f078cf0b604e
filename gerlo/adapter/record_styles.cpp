/*
 * Stores per-record colours as a table m_slot_of_record that maps each record to 1 + a slot in
 * m_entries, with 0 meaning no entry, so an uncoloured record costs one integer. Freed entry slots
 * and freed override lists are recycled through m_free_slots and m_free_override_lists rather than
 * erased, so the indexes other records hold stay valid. Setters go through ensure(), which creates
 * or reuses an entry and widens it. Readers go through find(), which never creates one. cell()
 * combines the runs from column 0 with the per-cell overrides, which win for the text colour.
 */
#include "gerlo/adapter/record_styles.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tavlo::gerlo {

namespace {

// Raised by the cell setters for an item outside the entry's length; [[noreturn]] lets callers
// omit a return after it.
[[noreturn]] void list_index_error(int index)
{
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace

void RecordStyles::record_inserted(int record_index)
{
    // An index at or beyond the table's end is ignored, because records past the end already count
    // as empty. Example: with 3 slots, inserting at 1 moves slots 1..2 to 2..3 and the new record
    // 1 gets 0 (no entry).
    const auto at = static_cast<std::size_t>(record_index);
    if (record_index >= 0 && at < m_slot_of_record.size())
        m_slot_of_record.insert(m_slot_of_record.begin() + record_index, 0);
}

void RecordStyles::record_deleted(int record_index)
{
    const auto at = static_cast<std::size_t>(record_index);
    if (record_index < 0 || at >= m_slot_of_record.size())
        return;
    // A nonzero slot is 1 + the entry's index: the entry's override list and the entry are
    // released, and the index is queued for reuse before the record's slot is erased.
    if (const std::uint32_t slot = m_slot_of_record[at]) {
        drop_overrides(m_entries[slot - 1]);
        m_entries[slot - 1] = Entry {};
        m_free_slots.push_back(slot - 1);
    }
    m_slot_of_record.erase(m_slot_of_record.begin() + record_index);
}

void RecordStyles::clear()
{
    // Assigning empty vectors also gives up their capacity, which memory_bytes reports.
    m_slot_of_record = {};
    m_entries = {};
    m_free_slots = {};
    m_override_lists = {};
    m_free_override_lists = {};
}

RecordStyles::Entry& RecordStyles::ensure(int record_index, int columns)
{
    const auto at = static_cast<std::size_t>(record_index);
    // Grows the table with zeros, so records between the old end and this one stay without an
    // entry; a negative index is not checked here and must be ruled out by the caller.
    if (at >= m_slot_of_record.size())
        m_slot_of_record.resize(at + 1, 0);
    std::uint32_t& slot = m_slot_of_record[at];
    if (slot == 0) {
        if (!m_free_slots.empty()) {
            // Reuses the most recently freed slot first; m_free_slots holds raw indexes, hence the
            // + 1 when stored.
            slot = m_free_slots.back() + 1;
            m_free_slots.pop_back();
        } else {
            m_entries.emplace_back();
            slot = static_cast<std::uint32_t>(m_entries.size());
        }
    }
    Entry& entry = m_entries[slot - 1];
    // Length only grows: colouring with fewer columns keeps the wider entry. Example: length 5 and
    // columns 3 leave 5.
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

std::vector<RecordStyles::CellOverride>& RecordStyles::overrides_of(Entry& entry)
{
    // Same 1-based encoding and free-list reuse as ensure uses for entries.
    if (entry.overrides == 0) {
        if (!m_free_override_lists.empty()) {
            entry.overrides = m_free_override_lists.back() + 1;
            m_free_override_lists.pop_back();
        } else {
            m_override_lists.emplace_back();
            entry.overrides = static_cast<std::uint32_t>(m_override_lists.size());
        }
    }
    return m_override_lists[entry.overrides - 1];
}

void RecordStyles::drop_overrides(Entry& entry)
{
    if (entry.overrides == 0)
        return;
    // The list is emptied rather than erased, so other entries' list indexes stay valid, and its
    // slot goes to the free list.
    m_override_lists[entry.overrides - 1] = {};
    m_free_override_lists.push_back(entry.overrides - 1);
    entry.overrides = 0;
}

void RecordStyles::set_override(Entry& entry, const CellOverride& cell)
{
    std::vector<CellOverride>& list = overrides_of(entry);
    // One override per item: a later setting for the same cell replaces the earlier one instead of
    // appending.
    for (CellOverride& existing : list) {
        if (existing.item == cell.item) {
            existing = cell;
            return;
        }
    }
    list.push_back(cell);
}

void RecordStyles::set_color(int record_index, int columns, ui::Colour color)
{
    Entry& entry = ensure(record_index, columns);
    entry.color = color;
    // The background now covers every column the entry has, including any this call's ensure
    // added.
    entry.color_length = entry.length;
}

void RecordStyles::reset_color(int record_index, int columns)
{
    // Only the run is zeroed; the stored colour stays until the next set_color overwrites it.
    ensure(record_index, columns).color_length = 0;
}

void RecordStyles::set_text_color(int record_index, int columns, ui::Colour color)
{
    Entry& entry = ensure(record_index, columns);
    entry.text_color = color;
    // A whole-record text colour supersedes all per-cell text colours, so the overrides are
    // released.
    entry.text_length = entry.length;
    drop_overrides(entry);
}

void RecordStyles::set_cell_text_color(int record_index, int columns, int item_index, ui::Colour color)
{
    Entry& entry = ensure(record_index, columns);
    // Checked after ensure has widened the entry, so any column below `columns` or below an
    // earlier wider length is accepted.
    if (item_index < 0 || item_index >= entry.length)
        list_index_error(item_index);
    set_override(entry, CellOverride { item_index, true, color });
}

void RecordStyles::reset_cell_text_color(int record_index, int columns, int item_index)
{
    Entry& entry = ensure(record_index, columns);
    if (item_index < 0 || item_index >= entry.length)
        list_index_error(item_index);
    // An override with has_text_color false makes cell() report no text colour for this cell even
    // inside the text run.
    set_override(entry, CellOverride { item_index, false, 0 });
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
    // Example: length 5, color_length 3, text_length 5: item 1 gets both colours, item 4 only the
    // text colour.
    if (item_index < entry->color_length) {
        colours.has_color = true;
        colours.color = entry->color;
    }
    if (item_index < entry->text_length) {
        colours.has_text_color = true;
        colours.text_color = entry->text_color;
    }
    if (entry->overrides == 0)
        return colours;
    // Overrides are applied last and replace both the flag and the colour, so a reset override
    // hides the record's text colour.
    for (const CellOverride& cell : m_override_lists[entry->overrides - 1]) {
        if (cell.item == item_index) {
            colours.has_text_color = cell.has_text_color;
            colours.text_color = cell.text_color;
        }
    }
    return colours;
}

std::size_t RecordStyles::memory_bytes() const
{
    // Counts capacity, not size, of each vector, plus each override list's own buffer.
    std::size_t bytes = m_slot_of_record.capacity() * sizeof(std::uint32_t)
        + m_entries.capacity() * sizeof(Entry) + m_free_slots.capacity() * sizeof(std::uint32_t);
    bytes += m_override_lists.capacity() * sizeof(std::vector<CellOverride>)
        + m_free_override_lists.capacity() * sizeof(std::uint32_t);
    for (const std::vector<CellOverride>& list : m_override_lists)
        bytes += list.capacity() * sizeof(CellOverride);
    return bytes;
}

} // namespace tavlo::gerlo
