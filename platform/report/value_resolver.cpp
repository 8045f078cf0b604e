/*
 * Turns names from memo expressions into Values by trying each source in a fixed order and
 * stopping at the first that answers. Field lookups are cached, misses included: qualified names
 * in one map, and plain names in a separate map for each dataset. So each name is searched for in
 * a dataset only once. The start time is taken at construction, so Date and Time stay fixed for
 * the resolver's whole life.
 */
#include "platform/report/value_resolver.h"

#include "platform/base/date_time.h"
#include "platform/report/dataset.h"
#include "platform/report/name_folding.h"
#include "platform/report/page_markers.h"
#include "platform/report/report.h"

namespace tavlo::report {

namespace {

std::string_view unquoted(std::string_view text)
{
    // Strips exactly one pair of surrounding double quotes, so "Orders" in quotes gives Orders. A
    // lone quote character of length 1 is kept.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

} // namespace

ValueResolver::ValueResolver(Report& report)
    : m_report(report)
    , m_started(base::now())
{ }

const ValueResolver::FieldRef& ValueResolver::qualified_field(std::string_view name)
{
    // A miss is cached as a FieldRef with a null dataset, so a name that is no field is split and
    // searched only once.
    if (auto it = m_qualified.find(name); it != m_qualified.end())
        return it->second;
    FieldRef ref;
    std::string_view text = name;
    if (text.size() >= 2 && text.front() == '<' && text.back() == '>')
        text = text.substr(1, text.size() - 2);
    // Splits at the first dot. For example, <"My Data".Amount> gives dataset My Data and field
    // Amount. A name with no dot is never a qualified field.
    const auto dot = text.find('.');
    if (dot != std::string_view::npos) {
        if (Dataset* dataset = m_report.find_dataset(unquoted(text.substr(0, dot)))) {
            const int field = dataset->field_index(unquoted(text.substr(dot + 1)));
            if (field >= 0)
                ref = { dataset, field };
        }
    }
    // The key is the name as written, brackets and quotes included, so <A.B> and A.B get separate
    // cache entries.
    return m_qualified.emplace(std::string(name), ref).first->second;
}

int ValueResolver::plain_field(Dataset& dataset, std::string_view name)
{
    // operator[] creates the dataset's name cache on first use, keyed by the dataset's address.
    auto& fields = m_plain[&dataset];
    if (auto it = fields.find(name); it != fields.end())
        return it->second;
    const int field = dataset.field_index(name);
    fields.emplace(std::string(name), field);
    return field;
}

bool ValueResolver::builtin(std::string_view name, const PrintContext& context, Value& value) const
{
    // Page and TotalPages give the marker constants rather than page numbers.
    if (names_equal(name, "Page"))
        value = Value(page_number_marker);
    else if (names_equal(name, "TotalPages"))
        value = Value(total_pages_marker);
    else if (names_equal(name, "Line"))
        value = Value(static_cast<long long>(context.line));
    else if (names_equal(name, "Date"))
        value = Value::date(base::date_of(m_started));
    else if (names_equal(name, "Time"))
        value = Value::date(base::time_of(m_started));
    else
        return false;
    return true;
}

Value ValueResolver::resolve(std::string_view name, const PrintContext& context)
{
    if (const Value* value = m_report.find_script_variable(name))
        return *value;
    if (const Value* value = m_report.variables().find(name))
        return *value;
    // A qualified name wins over a plain field of the band's dataset of the same spelling.
    if (const FieldRef& ref = qualified_field(name); ref.dataset)
        return ref.dataset->field_value(ref.field);
    if (context.dataset) {
        const int field = plain_field(*context.dataset, name);
        if (field >= 0)
            return context.dataset->field_value(field);
    }
    Value value;
    if (builtin(name, context, value))
        return value;
    if (const auto& hook = m_report.get_value_hook()) {
        // The hook starts from null. Whether it leaves the value untouched or sets null itself,
        // the result is turned into empty below, so callers never see null from the hook.
        value = Value::null();
        hook(ValueRequest { name, context.band, context.dataset }, value);
        if (value.is_null())
            value = Value();
    }
    return value;
}

void ValueResolver::append_text(std::string_view name, const PrintContext& context, std::string& out)
{
    const Value value = resolve(name, context);
    // Text is appended directly, which avoids the copy that to_text would return.
    if (value.kind() == Value::Kind::text)
        out += value.text();
    else
        out += value.to_text();
}

Value ValueResolver::field_value(std::string_view dataset_name, std::string_view field_name)
{
    Dataset* dataset = m_report.find_dataset(dataset_name);
    if (!dataset)
        return {};
    const int field = plain_field(*dataset, field_name);
    // An unknown field name gives the empty value, just like an unknown dataset.
    return field >= 0 ? dataset->field_value(field) : Value();
}

} // namespace tavlo::report
