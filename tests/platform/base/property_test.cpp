/*
 * Checks the published-property layer. A test column class registers typed property descriptors
 * with the process-wide class registry. The tests then assign and read values through those
 * descriptors by name, checking conversion, clamping and failure. The same file covers colour
 * names, set text and the conversion rules of PropertyValue itself. The registry is shared by
 * every test, so test_column_class registers the column only on its first call, and PropertyTest
 * calls it in SetUp before any property lookup.
 */
#include "platform/base/class_registry.h"
#include "platform/base/colour.h"
#include "platform/base/component.h"
#include "platform/base/property_info.h"
#include "platform/base/set_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tavlo::base {
namespace {

// Ordinals 0, 1 and 2 follow the order of the three names given to the Align enumeration property,
// so taCenter reads back as 2.
enum class Align { left, right, center };

// A small published class in the manner of a grid column.
class TestColumn : public Component {
public:
    // Returns the same text the class is registered under; find_for(column) is expected to return
    // that registration.
    std::string_view class_name() const override { return "TTestColumn"; }

    int width() const { return m_width; }
    void set_width(int width) { m_width = width; }
    Colour colour() const { return m_colour; }
    void set_colour(Colour colour) { m_colour = colour; }
    Align align() const { return m_align; }
    void set_align(Align align) { m_align = align; }
    bool visible() const { return m_visible; }
    void set_visible(bool visible) { m_visible = visible; }
    double ratio() const { return m_ratio; }
    void set_ratio(double ratio) { m_ratio = ratio; }
    const std::string& caption() const { return m_caption; }
    void set_caption(std::string_view caption) { m_caption = caption; }
    std::uint32_t options() const { return m_options; }
    void set_options(std::uint32_t options) { m_options = options; }
    TestColumn* link() const { return m_link; }
    void set_link(TestColumn* link) { m_link = link; }
    // Total has a getter but no setter, so it is registered read-only and assigning it throws.
    std::int64_t total() const { return m_total; }

    // Public because the Any property is registered with lambdas rather than member accessors, and
    // those lambdas reach this field directly after casting the Persistent they are given.
    PropertyValue m_any;

private:
    // These defaults are what every fresh column holds; the failure test relies on Options
    // starting at 0, and an unknown enumeration name leaves Align at left (0).
    int m_width = 64;
    Colour m_colour = colours::clWindow;
    Align m_align = Align::left;
    bool m_visible = true;
    double m_ratio = 0;
    std::string m_caption;
    std::uint32_t m_options = 0;
    TestColumn* m_link = nullptr;
    std::int64_t m_total = 0;
};

// Registers on the first call and returns the registry's entry on every call; the function-local
// static reference keeps the registration to once per process although each test calls this from
// SetUp.
const ClassInfo& test_column_class()
{
    // Width is bounded to 0..10000, which the clamping rows rely on; the factory lambda at the end
    // is what lets create build a column.
    static const ClassInfo& info = ClassRegistry::instance().register_class(ClassInfo("TTestColumn",
        "TComponent",
        { PropertyInfo::integer("Width", &TestColumn::width, &TestColumn::set_width, 0, 10000),
            PropertyInfo::colour("Color", &TestColumn::colour, &TestColumn::set_colour),
            PropertyInfo::enumeration("Align", { "taLeftJustify", "taRightJustify", "taCenter" },
                &TestColumn::align, &TestColumn::set_align),
            PropertyInfo::boolean("Visible", &TestColumn::visible, &TestColumn::set_visible),
            PropertyInfo::floating("Ratio", &TestColumn::ratio, &TestColumn::set_ratio),
            PropertyInfo::text("Caption", &TestColumn::caption, &TestColumn::set_caption),
            PropertyInfo::set("Options", { "coEditing", "coMoving", "coSorting" }, &TestColumn::options,
                &TestColumn::set_options),
            PropertyInfo::object("Link", "TTestColumn", &TestColumn::link, &TestColumn::set_link),
            PropertyInfo::integer64("Total", &TestColumn::total),
            PropertyInfo::variant(
                "Any", [](const Persistent& object) { return static_cast<const TestColumn&>(object).m_any; },
                [](Persistent& object, const PropertyValue& value) {
                    // The value is stored as given, so even a null value survives the round trip
                    // checked by the VariantKeepsTheValue row.
                    static_cast<TestColumn&>(object).m_any = value;
                }) },
        [] { return std::make_unique<TestColumn>(); }));
    return info;
}

class PropertyTest : public testing::Test {
protected:
    void SetUp() override { test_column_class(); }

    // Throws rather than returning null, so a misspelt property name fails the test with a message
    // instead of dereferencing a null pointer.
    const PropertyInfo& property(std::string_view name)
    {
        const PropertyInfo* found = column.class_info()->find_property(name);
        if (found == nullptr)
            throw std::logic_error("no property " + std::string(name));
        return *found;
    }

    // gtest builds a new fixture for each test, so each test starts from a default column and
    // assignments never carry over.
    TestColumn column;
};

// One assignment row: written is handed to the named property and read is what it must give back,
// in the property's read form, where integer-like kinds read as 64-bit integers and sets as
// unbracketed text.
struct AssignCase {
    const char* name;
    const char* property;
    PropertyValue written;
    PropertyValue read;
};

class PropertyAssign : public PropertyTest, public testing::WithParamInterface<AssignCase> { };

TEST_P(PropertyAssign, ConvertsClampsAndNamesByKind)
{
    const auto& c = GetParam();
    // assign returns true on success; every row is expected to succeed, including those that clamp
    // or leave the value unchanged.
    EXPECT_TRUE(property(c.property).assign(column, c.written));
    EXPECT_EQ(property(c.property).read(column), c.read);
}

// Worked rows: 999999 on Width clamps to 10000 and -5 to 0; 99.9 truncates to 99; clRed on the
// plain integer Width becomes 255; -1 on Visible clamps to false; 7 on Align clamps to 2; set
// input reads back in declaration order without brackets, so coSorting,coEditing becomes
// coEditing,coSorting.
INSTANTIATE_TEST_SUITE_P(Cases, PropertyAssign,
    testing::Values(AssignCase { "IntegerFromNumber", "Width", 120, std::int64_t(120) },
        AssignCase { "IntegerClampsHigh", "Width", 999999, std::int64_t(10000) },
        AssignCase { "IntegerClampsLow", "Width", -5, std::int64_t(0) },
        AssignCase { "IntegerTruncatesReals", "Width", 99.9, std::int64_t(99) },
        AssignCase { "IntegerFromNumericText", "Width", "250", std::int64_t(250) },
        AssignCase { "IntegerFromColourName", "Width", "clRed", std::int64_t(255) },
        AssignCase { "ColourName", "Color", "clRed", std::int64_t(colours::clRed) },
        AssignCase { "ColourNameIgnoresCase", "Color", "CLBTNFACE", std::int64_t(colours::clBtnFace) },
        AssignCase { "ColourNumber", "Color", std::int64_t(0x00FF00), std::int64_t(0x00FF00) },
        AssignCase { "ColourSystemValueAsUnsigned", "Color", std::int64_t(0xFF00000F),
            std::int64_t(colours::clBtnFace) },
        AssignCase { "EnumerationByName", "Align", "taCenter", std::int64_t(2) },
        AssignCase { "EnumerationByNameIgnoringCase", "Align", "TARIGHTJUSTIFY", std::int64_t(1) },
        AssignCase { "EnumerationUnknownNameIgnored", "Align", "taNowhere", std::int64_t(0) },
        AssignCase { "EnumerationClamped", "Align", 7, std::int64_t(2) },
        AssignCase { "EnumerationFromBoolean", "Align", true, std::int64_t(1) },
        AssignCase { "BooleanFromBoolean", "Visible", false, false },
        AssignCase { "BooleanFromName", "Visible", "false", false },
        AssignCase { "BooleanMinusOneClampsToFalse", "Visible", -1, false },
        AssignCase { "FloatFromText", "Ratio", "0.25", 0.25 },
        AssignCase { "TextFromNumber", "Caption", 12, "12" },
        AssignCase { "TextFromBoolean", "Caption", true, "True" },
        AssignCase { "SetFromText", "Options", "coSorting,coEditing", "coEditing,coSorting" },
        AssignCase { "SetFromBracketedText", "Options", "[coMoving]", "coMoving" },
        AssignCase { "SetIgnoresOtherValues", "Options", 5, "" },
        AssignCase { "VariantKeepsTheValue", "Any", PropertyValue::null(), PropertyValue::null() }),
    [](const auto& info) { return info.param.name; });

TEST_F(PropertyTest, BadValuesFailClearlyAndChangeNothing)
{
    // Width is set to 100 first, so the later check shows that none of the rejected values changed
    // it.
    property("Width").assign(column, 100);
    try {
        property("Width").assign(column, "wide");
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Could not convert variant of type (String) into type (Double)");
    }
    // Null and NaN are rejected too, rather than turned into some integer.
    EXPECT_THROW(property("Width").assign(column, PropertyValue::null()), std::invalid_argument);
    EXPECT_THROW(property("Width").assign(column, std::nan("")), std::invalid_argument);
    EXPECT_EQ(column.width(), 100);
    try {
        // One unknown element rejects the whole set, so the valid coEditing is not applied either
        // and Options stays 0.
        property("Options").assign(column, "[coEditing,coFlying]");
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid property element: coFlying");
    }
    EXPECT_EQ(column.options(), 0u);
    // Writing a read-only property throws logic_error, a different type from the invalid_argument
    // thrown for bad values.
    EXPECT_THROW(property("Total").assign(column, 5), std::logic_error);
    EXPECT_TRUE(property("Total").read_only());
}

TEST_F(PropertyTest, ObjectPropertiesTakeOnlyObjectsOfTheirClass)
{
    TestColumn other;
    EXPECT_TRUE(property("Link").assign(column, static_cast<Persistent*>(&other)));
    EXPECT_EQ(column.link(), &other);
    EXPECT_EQ(property("Link").read(column), PropertyValue(static_cast<Persistent*>(&other)));
    // Values that are not objects make assign return false and keep the link, whereas an object of
    // the wrong class throws instead.
    EXPECT_FALSE(property("Link").assign(column, "not an object"));
    EXPECT_FALSE(property("Link").assign(column, PropertyValue::null()));
    EXPECT_EQ(column.link(), &other);
    // A plain Component is a Persistent but not a TTestColumn, the class named when Link was
    // registered.
    Component stranger;
    EXPECT_THROW(property("Link").assign(column, static_cast<Persistent*>(&stranger)), std::invalid_argument);
    EXPECT_EQ(column.link(), &other);
}

TEST_F(PropertyTest, RegistryFindsClassesAndInheritedPropertiesIgnoringCase)
{
    // Class names are matched without regard to case.
    const ClassInfo* info = ClassRegistry::instance().find("ttestcolumn");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info, &test_column_class());
    EXPECT_EQ(ClassRegistry::instance().find_for(column), info);
    EXPECT_TRUE(info->inherits_from("TComponent"));
    // inherits_from reaches past the direct parent TComponent, so TPersistent counts as well.
    EXPECT_TRUE(info->inherits_from("tpersistent"));
    EXPECT_FALSE(info->inherits_from("TcxGrid"));
    ASSERT_NE(info->find_property("NAME"), nullptr);
    EXPECT_EQ(info->find_property("width")->kind(), PropertyKind::integer);
    EXPECT_EQ(info->find_property("Height"), nullptr);
    const auto all = info->all_properties();
    ASSERT_GE(all.size(), 2u);
    // Name, inherited from the component base, comes first in all_properties.
    EXPECT_EQ(all[0]->name(), "Name");

    // Inherited Name goes through the component's own validation.
    EXPECT_TRUE(info->find_property("Name")->assign(column, "colAmount"));
    EXPECT_EQ(column.name(), "colAmount");
    EXPECT_THROW(info->find_property("Name")->assign(column, "bad name"), std::invalid_argument);

    // Registering the same name again keeps the first class.
    const ClassInfo& again
        = ClassRegistry::instance().register_class(ClassInfo("TTESTCOLUMN", "TComponent", {}));
    EXPECT_EQ(&again, info);
    // create runs the factory given at registration and yields a new TTestColumn.
    std::unique_ptr<Persistent> made = info->create();
    EXPECT_EQ(made->class_name(), "TTestColumn");
    // TPersistent reports itself not creatable, and create throws logic_error for it instead of
    // returning null.
    EXPECT_FALSE(ClassRegistry::instance().find("TPersistent")->creatable());
    EXPECT_THROW(ClassRegistry::instance().find("TPersistent")->create(), std::logic_error);
}

TEST(ClassRegistry, UnregisteredClassesAreGone)
{
    ClassRegistry::instance().register_class(ClassInfo("TPassing", "TComponent", {}));
    ASSERT_NE(ClassRegistry::instance().find("TPassing"), nullptr);
    // The lowercase name still removes TPassing, since lookup ignores case.
    ClassRegistry::instance().unregister_class("tpassing");
    EXPECT_EQ(ClassRegistry::instance().find("TPassing"), nullptr);
}

// text is both the expected output of colour_to_string and the input of string_to_colour, so every
// row must round-trip.
struct ColourNameCase {
    const char* name;
    Colour colour;
    const char* text;
};

class ColourNames : public testing::TestWithParam<ColourNameCase> { };

TEST_P(ColourNames, ConvertBothWays)
{
    EXPECT_EQ(colour_to_string(GetParam().colour), GetParam().text);
    EXPECT_EQ(string_to_colour(GetParam().text), GetParam().colour);
}

// Unnamed colours print as $ followed by eight hex digits, so 0x123456 gives $00123456; clSilver
// is the name printed for 0xC0C0C0.
INSTANTIATE_TEST_SUITE_P(Cases, ColourNames,
    testing::Values(ColourNameCase { "Red", 0x0000FF, "clRed" }, ColourNameCase { "Black", 0, "clBlack" },
        ColourNameCase { "White", 0xFFFFFF, "clWhite" },
        ColourNameCase { "BtnFace", static_cast<Colour>(0xFF00000F), "clBtnFace" },
        ColourNameCase { "Window", static_cast<Colour>(0xFF000005), "clWindow" },
        ColourNameCase { "SilverNotLtGray", 0xC0C0C0, "clSilver" },
        ColourNameCase { "None", 0x1FFFFFFF, "clNone" }, ColourNameCase { "Unnamed", 0x123456, "$00123456" }),
    [](const auto& info) { return info.param.name; });

TEST(Colour, ComponentsAndSystemColours)
{
    // Red is the low byte: rgb_colour(1, 2, 3) is 0x030201.
    EXPECT_EQ(rgb_colour(1, 2, 3), 0x030201);
    // System colours are negative Colour values and resolve to concrete RGB through colour_to_rgb,
    // while ordinary colours come back unchanged.
    EXPECT_LT(colours::clBtnFace, 0);
    EXPECT_TRUE(is_system_colour(colours::clBtnFace));
    EXPECT_FALSE(is_system_colour(colours::clWhite));
    EXPECT_EQ(colour_to_rgb(colours::clBtnFace), rgb_colour(236, 233, 216));
    EXPECT_EQ(colour_to_rgb(colours::clWindow), colours::clWhite);
    EXPECT_EQ(colour_to_rgb(colours::clRed), colours::clRed);
    // Name lookup ignores case and accepts the alias clLtGray but needs the cl prefix;
    // string_to_colour also takes decimal numbers.
    EXPECT_EQ(colour_from_name("clltgray"), colours::clSilver);
    EXPECT_EQ(colour_from_name("red"), std::nullopt);
    EXPECT_EQ(string_to_colour("255"), 255);
    EXPECT_EQ(string_to_colour("reddish"), std::nullopt);
}

TEST(SetText, RoundTripsAndRejectsStrangers)
{
    // Bit i of a set stands for names[i], so 0b0101 is fsBold and fsUnderline.
    const std::vector<std::string> names { "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut" };
    EXPECT_EQ(set_to_text(0b0101, names), "[fsBold,fsUnderline]");
    EXPECT_EQ(set_to_text(0, names), "[]");
    // Passing false as the third argument leaves out the brackets.
    EXPECT_EQ(set_to_text(0b0011, names, false), "fsBold,fsItalic");
    // Parsing accepts text with or without brackets, spaces and any letter case; a spaced empty
    // bracket pair gives 0.
    EXPECT_EQ(text_to_set("[fsBold, FSUNDERLINE]", names), 0b0101u);
    EXPECT_EQ(text_to_set("fsItalic", names), 0b0010u);
    EXPECT_EQ(text_to_set(" [ ] ", names), 0u);
    // An unclosed bracket and an unknown name both throw instead of producing a partial set.
    EXPECT_THROW(text_to_set("[fsBold", names), std::invalid_argument);
    EXPECT_THROW(text_to_set("[fsHeavy]", names), std::invalid_argument);
}

// An empty optional means the matching conversion must throw invalid_argument.
struct ValueConversionCase {
    const char* name;
    PropertyValue value;
    std::optional<std::int64_t> integer;
    std::optional<std::string> text;
};

class PropertyValueConversion : public testing::TestWithParam<ValueConversionCase> { };

TEST_P(PropertyValueConversion, FollowsVariantRules)
{
    const auto& c = GetParam();
    if (c.integer)
        EXPECT_EQ(c.value.to_integer(), *c.integer);
    else
        EXPECT_THROW(c.value.to_integer(), std::invalid_argument);
    if (c.text)
        EXPECT_EQ(c.value.to_text(), *c.text);
    else
        EXPECT_THROW(c.value.to_text(), std::invalid_argument);
}

// Empty converts to 0 and empty text while null refuses both; true is -1; reals truncate toward
// zero; 1e300 clamps to the largest int64; 9007199254740993 is one above 2 to the 53rd, which a
// double cannot hold, so that row needs an exact integer parse.
INSTANTIATE_TEST_SUITE_P(Cases, PropertyValueConversion,
    testing::Values(ValueConversionCase { "Empty", PropertyValue(), 0, "" },
        ValueConversionCase { "Null", PropertyValue::null(), std::nullopt, std::nullopt },
        ValueConversionCase { "True", true, -1, "True" }, ValueConversionCase { "Real", 2.75, 2, "2.75" },
        ValueConversionCase { "NegativeReal", -2.75, -2, "-2.75" },
        ValueConversionCase { "HugeRealClamps", 1e300, std::numeric_limits<std::int64_t>::max(), "1E300" },
        ValueConversionCase { "BigIntegerText", "9007199254740993", 9007199254740993LL, "9007199254740993" },
        ValueConversionCase { "RealText", "3.5", 3, "3.5" },
        ValueConversionCase { "Word", "abc", std::nullopt, "abc" }),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tavlo::base
