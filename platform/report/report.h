#pragma once
// A report: its design pages, the report variable list and the initial
// values of script variables (both part of the template and saved with it),
// the script variables the owner sets at run time (the owner's own: never
// saved, and kept when the template changes), the datasets bands run over,
// and the two hooks through which the owner takes part in printing.
//
// Datasets are shared with their owner: the report keeps each one alive while
// it is in the list. The hooks may change the object they are handed and the
// variables, but not the report's pages, bands or datasets while it prepares.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/name_registry.h"
#include "platform/report/report_component.h"
#include "platform/report/value.h"
#include "platform/report/value_request.h"
#include "platform/report/variable_store.h"

namespace tavlo::report {

class Dataset;
class ReportObject;
class ReportPage;

class Report : public ReportComponent {
public:
    // Asked for every name the engine cannot resolve; `value` arrives null
    // and prints as nothing if the hook leaves it so.
    using GetValueHook = std::function<void(const ValueRequest& request, Value& value)>;
    // Called before each object prints, with the copy that will print: the
    // hook may change its text, visibility or size (or fill a cross tab)
    // without touching the design. `band` is null for objects on a page.
    using BeforePrintHook = std::function<void(ReportObject& object, const Band* band)>;

    Report();
    ~Report() override;

    ComponentKind kind() const override { return ComponentKind::report; }
    std::string_view class_name() const override { return "ReportDocument"; }
    bool can_hold(ComponentKind kind) const override { return kind == ComponentKind::page; }

    std::vector<ReportPage*> pages() const;
    std::size_t page_count() const { return child_count(); }
    ReportPage& page(std::size_t index) const;
    // A new page at the end, named "Page<n>" (the first free n).
    ReportPage& add_page();

    // "<prefix><n>" with the smallest n from 1 that no component carries.
    std::string unique_name(std::string_view prefix) const;

    // The engine's report variable list (part of the template).
    VariableStore& variables() { return m_variables; }
    const VariableStore& variables() const { return m_variables; }
    // The script variables the owner set. They may hold what the owner's
    // users must not see in a form handed on (account numbers, names), so
    // no template file ever holds them.
    VariableStore& script_variables() { return m_script_variables; }
    const VariableStore& script_variables() const { return m_script_variables; }
    // The values the template gives script variables the owner has not set.
    VariableStore& script_defaults() { return m_script_defaults; }
    const VariableStore& script_defaults() const { return m_script_defaults; }
    // A script variable's value: the owner's, else the template's; null when
    // neither has one of that name.
    const Value* find_script_variable(std::string_view name) const;

    void add_dataset(std::shared_ptr<Dataset> dataset);
    bool remove_dataset(const Dataset& dataset);
    // Matched ignoring ASCII case; the first one added wins.
    Dataset* find_dataset(std::string_view name) const;
    const std::vector<std::shared_ptr<Dataset>>& datasets() const { return m_datasets; }

    const GetValueHook& get_value_hook() const { return m_get_value; }
    void set_get_value_hook(GetValueHook hook) { m_get_value = std::move(hook); }
    const BeforePrintHook& before_print_hook() const { return m_before_print; }
    void set_before_print_hook(BeforePrintHook hook) { m_before_print = std::move(hook); }

    // Removes the template: the pages (with their bands and objects), the
    // report variable list and the script defaults. The owner's script
    // variables, the datasets and the hooks stay.
    void clear();

    // Takes over another report's template: its pages, variable list and
    // script defaults replace this report's, so nothing of the template
    // before stays. The owner's script variables, datasets and hooks stay.
    void adopt_template(Report& other);

protected:
    Report(const Report& other);
    std::unique_ptr<ReportComponent> clone_self() const override;
    NameRegistry* name_registry() override { return &m_registry; }

private:
    NameRegistry m_registry;
    VariableStore m_variables;
    VariableStore m_script_variables;
    VariableStore m_script_defaults;
    std::vector<std::shared_ptr<Dataset>> m_datasets;
    GetValueHook m_get_value;
    BeforePrintHook m_before_print;
};

} // namespace tavlo::report
