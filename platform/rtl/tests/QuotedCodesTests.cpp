// Code lists for a server parameter: each shape, quotes doubled inside values, the
// empty list, and the field's limit refusing a list whole instead of cutting it.
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/QuotedCodes.h"

#include <gtest/gtest.h>

namespace {

TEST(QuotedCodes, EachShape)
{
    const struct {
        QStringList values;
        CodeListShape shape;
        const char* expected;
    } cases[] = {
        {{"FV", "DV"}, CodeListShape::Quoted, "'FV','DV'"},
        {{"3", "12"}, CodeListShape::Plain, "3,12"},
        {{"C", "S"}, CodeListShape::InParentheses, "('C','S')"},
        {{"A"}, CodeListShape::InParentheses, "('A')"},
        // A quote inside a value is doubled: the server reads "R'X" as one value.
        {{"FV", "R'X"}, CodeListShape::Quoted, "'FV','R''X'"},
        {{"O'X", "''"}, CodeListShape::InParentheses, "('O''X','''''')"},
        {{"a b", ""}, CodeListShape::Quoted, "'a b',''"},
        // No item chosen: no filter, in every shape (never "()" nor "''").
        {{}, CodeListShape::Quoted, ""},
        {{}, CodeListShape::Plain, ""},
        {{}, CodeListShape::InParentheses, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quotedCodes(c.values, c.shape), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(QuotedCodes, ListsPastTheFieldAreRefusedWhole)
{
    // "'FV','R''X'" is 11 characters.
    const QStringList types{"FV", "R'X"};
    EXPECT_EQ(quotedCodes(types, CodeListShape::Quoted, 11, "Tipos de Documento"), QStringLiteral("'FV','R''X'"));
    EXPECT_EQ(quotedCodes(types, CodeListShape::Quoted, 0, "Tipos de Documento"), QStringLiteral("'FV','R''X'"));
    try {
        quotedCodes(types, CodeListShape::Quoted, 10, "Tipos de Documento");
        FAIL() << "a list one character too long was accepted";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ha seleccionado demasiados elementos en Tipos de Documento. Seleccione "
                                              "menos, o ninguno para incluirlos todos."));
    }
    // The doubled quotes count: the value as sent is what must fit.
    EXPECT_THROW(quotedCodes({"''''"}, CodeListShape::Quoted, 9, "X"), AppError);
    EXPECT_NO_THROW(quotedCodes({"''''"}, CodeListShape::Quoted, 10, "X"));
    EXPECT_EQ(quotedCodes({}, CodeListShape::InParentheses, 1, "X"), QString());
}

} // namespace
