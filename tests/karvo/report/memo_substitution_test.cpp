/*
 * Checks substitute_memo, which either rewrites a memo's text from the report's script variables
 * and template defaults and turns its expressions off, or leaves the memo untouched. Each case
 * sets the memo's delimiters and text against one fixed set of variables. The cases substitute
 * only when the text opens with the opening delimiter and every bracketed name before any unclosed
 * bracket is a known, non-null script variable. Names such as subtitle or PageTitle are left for
 * the engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "karvo/report/memo_substitution.h"
#include "platform/report/memo.h"
#include "platform/report/report.h"

namespace tavlo::karvo {
namespace {

// One row holds the test name, the delimiter pair written as "open,close", the memo text and the
// text it should print.
struct SubstitutionCase {
    const char* name;
    std::string delimiters;
    std::string text;
    // Empty: the memo keeps its text and its expressions.
    std::string printed;
};

class MemoSubstitution : public testing::TestWithParam<SubstitutionCase> { };

TEST_P(MemoSubstitution, Applies)
{
    const SubstitutionCase& c = GetParam();
    report::Report report;
    report::VariableStore& variables = report.script_variables();
    variables.set("CompanyName", report::Value("Tavlo & Co"));
    variables.set("Amount", report::Value(1250.5));
    variables.set("subtitle", report::Value("부제"));
    variables.set("PageTitle", report::Value("제목"));
    variables.set("Nothing", report::Value::null());
    variables.set("Blank", report::Value());
    variables.set("고객명", report::Value("홍길동"));
    // Holder's value itself holds a bracketed name. ValueWithBracketsStaysText expects
    // "[CompanyName] 1250.5", so a substituted value is not read again.
    variables.set("Holder", report::Value("[CompanyName]"));
    // The template's own values count as well.
    report.script_defaults().set("date", report::Value("2024-05-31"));
    report::Memo memo;
    memo.set_expression_delimiters(c.delimiters);
    memo.set_text(c.text);
    substitute_memo(memo, report);
    // An empty expected text marks a case where nothing may change, so the text must equal the
    // input exactly and expressions stay on.
    if (c.printed.empty()) {
        EXPECT_EQ(memo.text(), c.text);
        EXPECT_TRUE(memo.allow_expressions());
    } else {
        EXPECT_EQ(memo.text(), c.printed);
        EXPECT_FALSE(memo.allow_expressions());
    }
}

// "[," has no closing delimiter and "[]" has no comma, and both keep the memo as written; "<,>"
// works like "[,]". UnclosedLaterBracket replaces the first name and prints the trailing "[Amount"
// literally.
INSTANTIATE_TEST_SUITE_P(Cases, MemoSubstitution,
    testing::Values(SubstitutionCase { "WholeName", "[,]", "[CompanyName]", "Tavlo & Co" },
        SubstitutionCase { "NameIgnoresCase", "[,]", "[companyname]", "Tavlo & Co" },
        SubstitutionCase { "Number", "[,]", "[Amount]", "1250.5" },
        SubstitutionCase { "Subtitle", "[,]", "[subtitle]", "" },
        SubstitutionCase { "PageTitleAnyCase", "[,]", "[PageTitle]", "" },
        SubstitutionCase { "TextBeforeTheBracket", "[,]", "Name: [CompanyName]", "" },
        SubstitutionCase { "TextAfterTheBracket", "[,]", "[CompanyName] Ltd", "Tavlo & Co Ltd" },
        SubstitutionCase { "KoreanNameAndText", "[,]", "[고객명] 귀하", "홍길동 귀하" },
        SubstitutionCase { "TemplateValue", "[,]", "[date] 기준", "2024-05-31 기준" },
        SubstitutionCase {
            "EveryNameInTurn", "[,]", "[CompanyName] [Amount]원 ([고객명])", "Tavlo & Co 1250.5원 (홍길동)" },
        SubstitutionCase { "ValueWithBracketsStaysText", "[,]", "[Holder] [Amount]", "[CompanyName] 1250.5" },
        SubstitutionCase { "LaterNameForTheEngine", "[,]", "[CompanyName] [Page]", "" },
        SubstitutionCase { "LaterTitleForTheEngine", "[,]", "[CompanyName] [subtitle]", "" },
        SubstitutionCase { "UnclosedLaterBracket", "[,]", "[CompanyName] [Amount", "Tavlo & Co [Amount" },
        SubstitutionCase { "UnknownName", "[,]", "[Unknown]", "" },
        SubstitutionCase { "NullVariable", "[,]", "[Nothing]", "" },
        SubstitutionCase { "EmptyBrackets", "[,]", "[]", "" },
        SubstitutionCase { "NoBrackets", "[,]", "CompanyName", "" },
        SubstitutionCase { "OtherDelimiters", "<,>", "<CompanyName>", "Tavlo & Co" },
        SubstitutionCase { "NoCloseDelimiter", "[,", "[CompanyName]", "" },
        SubstitutionCase { "NoComma", "[]", "[CompanyName]", "" },
        SubstitutionCase { "NoDelimiters", "", "[CompanyName]", "" }),
    [](const testing::TestParamInfo<SubstitutionCase>& info) { return std::string(info.param.name); });

// This case is kept out of the table because an empty expected text there means "unchanged". Here
// Blank's empty value prints as nothing and expressions go off, using the memo's default
// delimiters.
TEST(MemoSubstitutionEmpty, AnEmptyVariablePrintsNothing)
{
    report::Report report;
    report.script_variables().set("Blank", report::Value());
    report::Memo memo;
    memo.set_text("[Blank]");
    substitute_memo(memo, report);
    EXPECT_EQ(memo.text(), "");
    EXPECT_FALSE(memo.allow_expressions());
}

} // namespace
} // namespace tavlo::karvo
