/*
 * Checks how fields turn the cells of a table into text and numbers, and the defaults of their
 * display properties. Number texts use the decimal separator of the system, so expected values are
 * written with # and converted by withSeparator. One table with a filled row, a blank row and a
 * row with leading blanks serves for the cell tests.
 */
#include "platform/data/TField.h"

#include "DataTest.h"
#include "platform/data/TFloatField.h"
#include "platform/data/TQuery.h"
#include "platform/data/TStringField.h"

#include <QLocale>
#include <cmath>

namespace {

// `text` with each '#' standing for the user's decimal separator.
ShortString withSeparator(const std::string& text) {
    const ShortString separator = ShortString::fromQString(QLocale::system().decimalPoint());
    ShortString result;
    for (const char c : text)
        result += c == '#' ? separator : ShortString::fromBytes(std::string(1, c));
    return result;
}

using FieldTexts = DataTest;

} // namespace

TEST(FloatField, FormatsInTheGeneralFormat) {
    // Numbers are rounded to 15 significant digits, which turns 0.1 + 0.2 into 0.3.
    // 123456789012345 just fits; with a sixteenth digit the exponent form is used. On the small
    // side 0.0001 stays plain and 0.00001 becomes 1E-5. The exponent has no plus sign or padding,
    // and negative zero loses its sign.
    const struct {
        double value;
        std::string text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {12, "12"},
        {-7, "-7"},
        {1.5, "1#5"},
        {12.50, "12#5"},
        {-2.25, "-2#25"},
        {0.1 + 0.2, "0#3"},
        {1.0 / 3, "0#333333333333333"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1#23456789012346E15"},
        {1e20, "1E20"},
        {0.0001, "0#0001"},
        {0.00001, "1E-5"},
        {-1.5e-7, "-1#5E-7"},
        {1.5e300, "1#5E300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFloatField::formatGeneral(c.value), withSeparator(c.text)) << c.value;
    EXPECT_EQ(TFloatField::formatGeneral(std::nan("")), ShortString("NAN"));
}

TEST_F(FieldTexts, ReadEachCellAsTheTableHoldsIt) {
    writeDbf("articles.dbf", {{"NOM", 'C', 20}, {"PRIX", 'N', 10, 2}, {"NUMERO", 'N', 8}},
             {{"Éléphant œuf", "12.50", "7"}, {"", "", ""}, {"  début", "0.10", "-3"}});
    TQuery* articles = query("Qarticles", "select * from 'articles.dbf'");
    // The fields are attached before Open, since an open query refuses new ones.
    auto* name = field<TStringField>(articles, "NOM", 20);
    auto* price = field<TFloatField>(articles, "PRIX", 0);
    auto* number = field<TFloatField>(articles, "NUMERO", 0);
    articles->Open();

    EXPECT_EQ(name->Text(), ShortString("Éléphant œuf")); // Windows-1252 letters, œ included
    // The table holds 12.50, but the text comes from the number, so the last zero is gone.
    EXPECT_EQ(price->Text(), withSeparator("12#5"));
    EXPECT_EQ(price->AsString(), withSeparator("12#5"));
    EXPECT_DOUBLE_EQ(price->AsFloat(), 12.5);
    EXPECT_EQ(number->Text(), ShortString("7"));

    articles->Next(); // blanks: an empty text, a NULL number
    EXPECT_EQ(name->Text(), ShortString());
    EXPECT_FALSE(name->IsNull());
    EXPECT_EQ(price->Text(), ShortString());
    EXPECT_TRUE(price->IsNull());
    // A NULL number reads as 0, so IsNull is needed to tell a blank cell from a real zero.
    EXPECT_EQ(price->AsFloat(), 0);

    // Any row reads without moving the current one.
    EXPECT_EQ(name->TextAt(2), ShortString("  début"));
    EXPECT_EQ(price->TextAt(2), withSeparator("0#1"));
    EXPECT_EQ(number->TextAt(2), ShortString("-3"));
    // Rows count from 0, so 3 is just past the end and -1 just before the start; both read as
    // empty or NULL instead of raising an error.
    EXPECT_EQ(number->TextAt(3), ShortString());
    EXPECT_TRUE(number->IsNullAt(-1));
    EXPECT_EQ(articles->RecNo(), 1);
}

TEST(TField, LabelWidthAndAlignmentDefaults) {
    // Without an owner the field lives on the stack and is destroyed at the end of the test.
    TStringField subject(nullptr);
    EXPECT_EQ(subject.Size(), 20);
    subject.setFieldName("SUJET");
    subject.setSize(50);
    // Until they are set, the label falls back on the field name and the width on the size, here
    // 50.
    EXPECT_EQ(subject.DisplayLabel(), ShortString("SUJET"));
    EXPECT_EQ(subject.DisplayWidth(), 50);
    EXPECT_EQ(subject.Alignment(), taLeftJustify);
    EXPECT_TRUE(subject.Visible());
    EXPECT_FALSE(subject.ReadOnly());
    subject.setDisplayLabel("Sujet du document");
    subject.setDisplayWidth(25);
    EXPECT_EQ(subject.DisplayLabel(), ShortString("Sujet du document"));
    EXPECT_EQ(subject.DisplayWidth(), 25);

    TFloatField number(nullptr);
    // The default width of a number field is a fixed 10, where the string field above takes its
    // size.
    EXPECT_EQ(number.DisplayWidth(), 10);
    EXPECT_EQ(number.Alignment(), taRightJustify);
    EXPECT_EQ(number.DataSet(), nullptr);
    EXPECT_EQ(number.Text(), ShortString());
}
