#pragma once
// What the engine reads of a dataset. A master data band bound to a dataset
// prints once per record: the engine reads record_count() once when the band
// starts, calls first(), and then next() after each record, never more often
// than that count (and stops early at eof()). The count must not change
// while a report prepares. Field values come by field index, looked up once
// by name.
//
// A dataset without fields (a fixed number of records) leaves its values to
// the report's get-value hook, which learns the dataset and its current
// record with each name it is asked.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/report/value.h"

namespace tavlo::report {

class Dataset {
public:
    virtual ~Dataset();

    // The name bands and expressions use (matched ignoring ASCII case).
    const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }

    // A disabled dataset prints no records.
    bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled) { m_enabled = enabled; }

    virtual std::int64_t record_count() const = 0;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // Zero-based position of the current record.
    virtual std::int64_t record_index() const = 0;

    // -1 when the dataset has no such field (names match ignoring case).
    virtual int field_index(std::string_view field) const;
    // The field of the current record; empty when out of range.
    virtual Value field_value(int field) const;

protected:
    Dataset() = default;
    explicit Dataset(std::string name)
        : m_name(std::move(name))
    { }

private:
    std::string m_name;
    bool m_enabled = true;
};

} // namespace tavlo::report
