#include <gtest/gtest.h>

#include <string>

#include "karvo/report/memo_substitution.h"
#include "platform/report/memo.h"
#include "platform/report/variable_store.h"
#include "tests/support/named_rows.h"

namespace tavlo::karvo {
namespace {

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
    report::VariableStore variables;
    variables.set("CompanyName", report::Value("Tavlo & Co"));
    variables.set("Amount", report::Value(1250.5));
    variables.set("subtitle", report::Value("부제"));
    variables.set("PageTitle", report::Value("제목"));
    variables.set("Nothing", report::Value::null());
    variables.set("Blank", report::Value());
    report::Memo memo;
    memo.set_expression_delimiters(c.delimiters);
    memo.set_text(c.text);
    substitute_memo(memo, variables);
    if (c.printed.empty()) {
        EXPECT_EQ(memo.text(), c.text);
        EXPECT_TRUE(memo.allow_expressions());
    } else {
        EXPECT_EQ(memo.text(), c.printed);
        EXPECT_FALSE(memo.allow_expressions());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MemoSubstitution,
    testing::Values(SubstitutionCase { "WholeName", "[,]", "[CompanyName]", "Tavlo & Co" },
        SubstitutionCase { "NameIgnoresCase", "[,]", "[companyname]", "Tavlo & Co" },
        SubstitutionCase { "Number", "[,]", "[Amount]", "1250.5" },
        SubstitutionCase { "Subtitle", "[,]", "[subtitle]", "" },
        SubstitutionCase { "PageTitleAnyCase", "[,]", "[PageTitle]", "" },
        SubstitutionCase { "TextBeforeTheBracket", "[,]", "Name: [CompanyName]", "" },
        SubstitutionCase { "TextAfterTheBracket", "[,]", "[CompanyName] Ltd", "Tavlo & Co" },
        SubstitutionCase { "UnknownName", "[,]", "[Unknown]", "" },
        SubstitutionCase { "NullVariable", "[,]", "[Nothing]", "" },
        SubstitutionCase { "EmptyBrackets", "[,]", "[]", "" },
        SubstitutionCase { "NoBrackets", "[,]", "CompanyName", "" },
        SubstitutionCase { "OtherDelimiters", "<,>", "<CompanyName>", "Tavlo & Co" },
        SubstitutionCase { "NoCloseDelimiter", "[,", "[CompanyName]", "" },
        SubstitutionCase { "NoComma", "[]", "[CompanyName]", "" },
        SubstitutionCase { "NoDelimiters", "", "[CompanyName]", "" }),
    tavlo::test::RowName());

TEST(MemoSubstitutionEmpty, AnEmptyVariablePrintsNothing)
{
    report::VariableStore variables;
    variables.set("Blank", report::Value());
    report::Memo memo;
    memo.set_text("[Blank]");
    substitute_memo(memo, variables);
    EXPECT_EQ(memo.text(), "");
    EXPECT_FALSE(memo.allow_expressions());
}

} // namespace
} // namespace tavlo::karvo
