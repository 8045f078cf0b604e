/*
 * Binds a named record store to an engine dataset so the engine's record count follows the store's
 * after each clear, append or record-string load. Records arrive either as a vector of variants or
 * as one UTF-16 string split into records and fields, each field kept as text. Reads and writes of
 * single values go straight to the store and leave the count alone.
 */
#include "karvo/datasets/user_data_set_entry.h"

#include "karvo/datasets/tzl_user_data_set.h"
#include "platform/report/user_dataset.h"
#include "platform/text/ascii_case.h"
#include "platform/text/split.h"

namespace tavlo::karvo {

namespace {

constexpr char16_t record_separator = u'\x02';
constexpr char16_t field_separator = u'\x01';

} // namespace

UserDataSetEntry::UserDataSetEntry(std::string name, std::vector<std::string> field_names,
    TzlUserDataSet& store, std::shared_ptr<report::UserDataset> dataset)
    : m_name(std::move(name))
    , m_field_names(std::move(field_names))
    , m_store(store)
    , m_dataset(std::move(dataset))
{
    // The engine dataset starts in step with whatever records the store already holds.
    sync_count();
}

UserDataSetEntry::~UserDataSetEntry() = default;

int UserDataSetEntry::field_position(std::string_view field_name) const
{
    for (std::size_t i = 0; i < m_field_names.size(); ++i)
        if (text::same_text_ignoring_case(m_field_names[i], field_name))
            return static_cast<int>(i);
    return -1;
}

std::int64_t UserDataSetEntry::record_count() const
{
    return m_dataset->record_count();
}

std::int32_t UserDataSetEntry::field_count() const
{
    return m_store.field_count();
}

void UserDataSetEntry::sync_count()
{
    m_dataset->set_record_count(static_cast<std::int64_t>(m_store.record_count()));
}

void UserDataSetEntry::clear()
{
    m_store.item().clear();
    sync_count();
}

void UserDataSetEntry::append(const std::vector<com::Variant>& values)
{
    TzlUserItem& item = m_store.item().add();
    // A field count of zero or less stores nothing. With field count 3 and five values, only
    // values 0 to 2 are copied.
    const std::size_t fields = item.field_count() > 0 ? static_cast<std::size_t>(item.field_count()) : 0;
    for (std::size_t k = 0; k < values.size() && k < fields; ++k)
        item.set_value(k, values[k]);
    sync_count();
}

void UserDataSetEntry::add_records(std::u16string_view records)
{
    std::vector<std::u16string_view> field_texts;
    std::vector<com::Variant> values;
    // field_texts and values are reused across records, and values is emptied before each record's
    // fields are converted.
    text::for_each_record_piece(records, record_separator, [&](std::u16string_view record) {
        text::split_record_string(record, field_separator, field_texts);
        values.clear();
        for (const std::u16string_view field : field_texts)
            values.emplace_back(field);
        append(values);
    });
}

const com::Variant& UserDataSetEntry::value(std::size_t record, std::size_t field) const
{
    return m_store.item().item(record).value(field);
}

// This changes a value in place, so the record count is untouched and no sync is needed.
void UserDataSetEntry::set_value(std::size_t record, std::size_t field, com::Variant value)
{
    m_store.item().item(record).set_value(field, std::move(value));
}

} // namespace tavlo::karvo
