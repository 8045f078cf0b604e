/*
 * Tests three steps of report text: finding bracketed expressions, resolving a name to printed
 * text, and turning values into text. ExpressionSplit runs each SplitCase through
 * ExpressionDelimiters::parse and ExpressionText::expand. Its callback wraps every recognised name
 * in braces, so the output shows exactly what was found. The Resolution fixture builds a Report
 * with a two-record MemoryDataset positioned on its first record. Its text helper asks a
 * ValueResolver for one name within a PrintContext of the fixture band, an optional dataset and a
 * line number. ValueText prints each Value under Korean format settings.
 */
#include <gtest/gtest.h>

#include "platform/base/format_settings_scope.h"
#include "platform/report/band.h"
#include "platform/report/expression_text.h"
#include "platform/report/memory_dataset.h"
#include "platform/report/page_markers.h"
#include "platform/report/report.h"
#include "platform/report/value_resolver.h"
#include "tests/support/named_rows.h"

namespace tavlo::report {
namespace {

// One row of the split table: name labels the generated test, delimiters holds the open and close
// parts separated by a comma, and text is the input to expand.
struct SplitCase {
    const char* name;
    const char* delimiters;
    const char* text;
    const char* expected; // expressions shown as {name}
};

class ExpressionSplit : public testing::TestWithParam<SplitCase> { };

TEST_P(ExpressionSplit, FindsExpressions)
{
    const SplitCase& c = GetParam();
    auto delimiters = ExpressionDelimiters::parse(c.delimiters);
    ASSERT_TRUE(delimiters);
    ExpressionText text(c.text, *delimiters);
    std::string shown;
    // The callback appends to the same string that expand fills with the literal parts, so
    // literals and braced names stay in order; the Trimmed case shows the name arrives without
    // surrounding blanks.
    text.expand([](std::string_view name, std::string& out) { out += "{" + std::string(name) + "}"; }, shown);
    EXPECT_EQ(shown, c.expected);
}

// An unclosed open, an empty or blank-only pair and a close before any open all stay literal; with
// <% %> as delimiters, square brackets are plain text.
const SplitCase k_split_cases[] = {
    { "Plain", "[,]", "no expressions", "no expressions" },
    { "Whole", "[,]", "[CompanyName]", "{CompanyName}" },
    { "Several", "[,]", "Page [Page] of [TotalPages]", "Page {Page} of {TotalPages}" },
    { "Trimmed", "[,]", "[ name ]", "{name}" },
    { "Unclosed", "[,]", "a [b", "a [b" },
    { "EmptyStaysLiteral", "[,]", "a [] [ ] b", "a [] [ ] b" },
    { "LongDelimiters", "<%,%>", "x<%v%>y[z]", "x{v}y[z]" },
    { "CloseBeforeOpen", "[,]", "] [a]", "] {a}" },
    { "Korean", "[,]", "합계: [금액]원", "합계: {금액}원" },
    { "Adjacent", "[,]", "[a][b]", "{a}{b}" },
};

INSTANTIATE_TEST_SUITE_P(Cases, ExpressionSplit, testing::ValuesIn(k_split_cases), tavlo::test::RowName());

TEST(ExpressionDelimiters, NeedBothParts)
{
    EXPECT_FALSE(ExpressionDelimiters::parse(""));
    EXPECT_FALSE(ExpressionDelimiters::parse("["));
    EXPECT_FALSE(ExpressionDelimiters::parse(",]"));
    EXPECT_FALSE(ExpressionDelimiters::parse("[,"));
    // Parse splits at the first comma, so in "<,>," the open part is "<" and everything after it,
    // ">,", is the close part; input with no comma, or with either part empty, is refused.
    auto parsed = ExpressionDelimiters::parse("<,>,");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->open, "<");
    EXPECT_EQ(parsed->close, ">,");
}

class Resolution : public testing::Test {
protected:
    // The dataset is registered with the report so qualified names such as People.Name can find
    // it; first() puts it on the first record, which every lookup reads until a test calls next().
    Resolution()
    {
        people = std::make_shared<MemoryDataset>("People", std::vector<std::string> { "Name", "Age" });
        people->add_record({ Value("Kim"), Value(30) });
        people->add_record({ Value("Lee"), Value(41) });
        report.add_dataset(people);
        people->first();
    }

    // The dataset defaults to none and the line to 0, so unqualified field names resolve only when
    // a test passes a dataset.
    std::string text(std::string_view name, Dataset* dataset = nullptr, std::int64_t line = 0)
    {
        std::string out;
        resolver.append_text(name, PrintContext { &band, dataset, line }, out);
        return out;
    }

    Report report;
    Band band;
    std::shared_ptr<MemoryDataset> people;
    // resolver is declared after report, so report is already constructed when the resolver is
    // given it.
    ValueResolver resolver { report };
};

TEST_F(Resolution, ScriptVariablesComeFirstThenReportVariablesThenFields)
{
    report.variables().set("Name", Value("report variable"));
    EXPECT_EQ(text("Name", people.get()), "report variable");
    // Lookup ignores case: "name" answers "NAME", a script variable wins over a report variable of
    // the same name, and a report variable wins over the current record's field.
    report.script_variables().set("name", Value("script variable"));
    EXPECT_EQ(text("NAME", people.get()), "script variable");
}

TEST_F(Resolution, DatasetFields)
{
    EXPECT_EQ(text("People.Name"), "Kim");
    // Dataset and field names ignore case, a field name may be quoted, and the whole name may be
    // wrapped in angle brackets.
    EXPECT_EQ(text("people.\"age\""), "30");
    EXPECT_EQ(text("<People.Name>"), "Kim");
    EXPECT_EQ(text("Name", people.get()), "Kim");
    EXPECT_EQ(text("Name"), ""); // a plain name needs the band's dataset
    people->next();
    EXPECT_EQ(text("People.Age"), "41");
}

TEST_F(Resolution, EngineNames)
{
    EXPECT_EQ(text("Line", nullptr, 7), "7");
    // Page and TotalPages resolve to the marker strings from page_markers.h rather than to
    // numbers.
    EXPECT_EQ(text("Page"), std::string(page_number_marker));
    EXPECT_EQ(text("totalpages"), std::string(total_pages_marker));
    EXPECT_FALSE(text("Date").empty());
}

TEST_F(Resolution, HookAnswersWhatNothingElseKnows)
{
    std::vector<std::string> asked;
    // The hook is asked only for names that script variables, report variables and fields did not
    // answer; it receives a null value plus the context's band and dataset, and the text stays
    // empty if it assigns nothing.
    report.set_get_value_hook([&](const ValueRequest& request, Value& value) {
        asked.emplace_back(request.name);
        EXPECT_TRUE(value.is_null());
        EXPECT_EQ(request.band, &band);
        EXPECT_EQ(request.dataset, people.get());
        if (request.name == "column3")
            value = Value(12.5);
    });
    report.script_variables().set("Known", Value("k"));
    EXPECT_EQ(text("column3", people.get()), "12.5");
    EXPECT_EQ(text("Known", people.get()), "k");
    EXPECT_EQ(text("Name", people.get()), "Kim");
    EXPECT_EQ(text("unknown", people.get()), "");
    // Known and Name were answered before the hook, so only the two unmatched names reached it.
    EXPECT_EQ(asked, (std::vector<std::string> { "column3", "unknown" }));
}

TEST_F(Resolution, WithoutHookUnknownNamesPrintNothing)
{
    EXPECT_EQ(text("whatever"), "");
}

struct ValueTextCase {
    const char* name;
    Value value;
    const char* expected;
};

class ValueText : public testing::TestWithParam<ValueTextCase> { };

TEST_P(ValueText, PrintsAsTheReportShowsIt)
{
    // The expected texts assume the Korean format settings applied by this scope.
    base::FormatSettingsScope korean(base::FormatSettings::korean());
    EXPECT_EQ(GetParam().value.to_text(), GetParam().expected);
}

// Empty and null both print nothing, and 0.1 + 0.2 prints as 0.3 rather than with its full binary
// digits; a currency value carries four implied decimals, so 12345678 prints as 1234.5678.
const ValueTextCase k_value_texts[] = {
    { "Empty", Value(), "" },
    { "Null", Value::null(), "" },
    { "True", Value(true), "True" },
    { "Integer", Value(-42), "-42" },
    { "Real", Value(0.1 + 0.2), "0.3" },
    { "Currency", Value::currency(12345678), "1234.5678" },
    { "Date", Value::date(45292.0), "2024-01-01" },
    { "Text", Value("글자"), "글자" },
};

INSTANTIATE_TEST_SUITE_P(Cases, ValueText, testing::ValuesIn(k_value_texts), tavlo::test::RowName());

} // namespace
} // namespace tavlo::report
