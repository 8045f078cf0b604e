#pragma once
// Resolves the names written in memo expressions, in this order:
//   1. script variables (the owner's, then the template's initial values),
//      then the report variable list;
//   2. dataset fields: "Dataset.Field" (either part may be in double quotes,
//      the whole may be in angle brackets) in any dataset of the report, or a
//      plain field name in the dataset of the band being printed;
//   3. the engine's own names:
//        Page        the number of the page the text prints on (from 1, over
//                    the whole prepared report)
//        TotalPages  the number of prepared pages
//        Line        the row number within the master data band (from 1)
//        Date, Time  the date and the time the preparation started;
//   4. the report's get-value hook (the owner answers what the engine cannot);
//   5. otherwise the empty value, which prints as nothing.
// Names match ignoring ASCII case.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/report/name_folding.h"
#include "platform/report/print_context.h"
#include "platform/report/value.h"

namespace tavlo::report {

class Dataset;
class Report;

class ValueResolver {
public:
    explicit ValueResolver(Report& report);

    Value resolve(std::string_view name, const PrintContext& context);
    // Appends the value's text (page numbers as markers, see page_markers.h).
    void append_text(std::string_view name, const PrintContext& context, std::string& out);

    // The field of a memo's data binding; empty when either is missing.
    Value field_value(std::string_view dataset_name, std::string_view field_name);

private:
    struct FieldRef {
        Dataset* dataset = nullptr;
        int field = -1;
    };

    const FieldRef& qualified_field(std::string_view name);
    int plain_field(Dataset& dataset, std::string_view name);
    bool builtin(std::string_view name, const PrintContext& context, Value& value) const;

    Report& m_report;
    double m_started;
    std::unordered_map<std::string, FieldRef, NameHash, NameEqual> m_qualified;
    std::unordered_map<const Dataset*, std::unordered_map<std::string, int, NameHash, NameEqual>> m_plain;
};

} // namespace tavlo::report
