/*
 * Implements the report document on top of the component tree: its children are its pages, and its
 * names are indexed in its own registry, which the component code keeps in step as pages are
 * added, removed or moved. Datasets sit in a list of shared pointers with no pointer listed twice,
 * and are found by name in the order they were added. A script variable is looked up in the
 * owner's store first and then in the template's defaults. Clearing and adopting a template
 * replace only the pages, the variable list and the script defaults.
 */
#include "platform/report/report.h"

#include <algorithm>
#include <stdexcept>

#include "platform/report/dataset.h"
#include "platform/report/name_folding.h"
#include "platform/report/report_page.h"

namespace tavlo::report {

Report::Report() = default;
Report::~Report() = default;

// A copy is a design copy: it shares the datasets but not the hooks, which
// capture their owner.
Report::Report(const Report& other)
    : ReportComponent(other)
    , m_variables(other.m_variables)
    , m_script_variables(other.m_script_variables)
    , m_script_defaults(other.m_script_defaults)
    , m_datasets(other.m_datasets)
{ }

// The copy constructor leaves the registry and both hooks empty; clone() then attaches the copied
// pages and fills the new registry from them.
std::unique_ptr<ReportComponent> Report::clone_self() const
{
    return std::unique_ptr<ReportComponent>(new Report(*this));
}

std::vector<ReportPage*> Report::pages() const
{
    // The static cast holds because can_hold admits only pages, so every child of a report is a
    // ReportPage.
    std::vector<ReportPage*> result;
    result.reserve(child_count());
    for (const auto& child : children())
        result.push_back(static_cast<ReportPage*>(child.get()));
    return result;
}

ReportPage& Report::page(std::size_t index) const
{
    return static_cast<ReportPage&>(child(index));
}

ReportPage& Report::add_page()
{
    auto page = std::make_unique<ReportPage>();
    page->set_name(unique_name("Page"));
    return add(std::move(page));
}

// Names are tried from 1 upward until find misses, so with Page1 and Page3 taken this returns
// Page2.
std::string Report::unique_name(std::string_view prefix) const
{
    for (unsigned long n = 1;; ++n) {
        std::string name = std::string(prefix) + std::to_string(n);
        if (!find(name))
            return name;
    }
}

void Report::add_dataset(std::shared_ptr<Dataset> dataset)
{
    if (!dataset)
        throw std::invalid_argument("no dataset to add");
    // Duplicates are compared by pointer, so adding the same dataset twice keeps one entry.
    if (std::find(m_datasets.begin(), m_datasets.end(), dataset) == m_datasets.end())
        m_datasets.push_back(std::move(dataset));
}

bool Report::remove_dataset(const Dataset& dataset)
{
    // Matched by address, not by name; erasing drops the report's share of the dataset, and an
    // unknown dataset gives false.
    auto it = std::find_if(
        m_datasets.begin(), m_datasets.end(), [&](const auto& d) { return d.get() == &dataset; });
    if (it == m_datasets.end())
        return false;
    m_datasets.erase(it);
    return true;
}

Dataset* Report::find_dataset(std::string_view name) const
{
    for (const auto& dataset : m_datasets) {
        if (names_equal(dataset->name(), name))
            return dataset.get();
    }
    return nullptr;
}

const Value* Report::find_script_variable(std::string_view name) const
{
    if (const Value* value = m_script_variables.find(name))
        return value;
    return m_script_defaults.find(name);
}

void Report::clear()
{
    clear_children();
    m_variables.clear();
    m_script_defaults.clear();
}

void Report::adopt_template(Report& other)
{
    clear();
    // The old name is dropped first so it cannot clash with the name of an incoming page.
    set_name({});
    // Moving the pages one by one keeps the name index right on both sides.
    while (other.child_count() > 0) {
        // Removing from the other report unregisters the page there before add_child registers it
        // here.
        auto page = other.remove_child(other.child(0));
        add_child(std::move(page));
    }
    set_name(other.name());
    m_variables = std::move(other.m_variables);
    // Moved-from stores are cleared so the other report is left with empty lists rather than
    // unspecified contents.
    other.m_variables.clear();
    m_script_defaults = std::move(other.m_script_defaults);
    other.m_script_defaults.clear();
}

} // namespace tavlo::report
