#include "framework/clientruntime/StrUtilsUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

TEST(MontoEscrito, AmountsInSpanishAndEnglishWords)
{
    struct Case { double amount; const char* es; const char* en; };
    const Case cases[] = {
        {0, "CERO", "ZERO"},
        {1, "UNO", "ONE"},
        {11, "ONCE", "ELEVEN"},
        {21, "VEINTIUNO", "TWENTY-ONE"},
        {31, "TREINTA Y UNO", "THIRTY-ONE"},
        {100, "CIEN", "ONE HUNDRED"},
        {101, "CIENTO UNO", "ONE HUNDRED ONE"},
        {1000, "MIL", "ONE THOUSAND"},
        {21000, "VEINTIUN MIL", "TWENTY-ONE THOUSAND"},
        {1000000, "UN MILLON", "ONE MILLION"},
        {2500000, "DOS MILLONES QUINIENTOS MIL", "TWO MILLIONS FIVE HUNDRED THOUSAND"},
        {1000000000, "MIL MILLONES", "ONE THOUSAND MILLIONS"},
        {1234.56, "MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA Y SEIS",
         "ONE THOUSAND TWO HUNDRED THIRTY-FOUR WITH FIFTY-SIX"},
        {0.01, "CERO CON UNO", "ZERO WITH ONE"},
        {-1, "- o -", "- o -"},
        {1000000000000.0, "- o -", "- o -"},
        // Rounded to cents first.
        {10.995, "ONCE", "ELEVEN"},
        {0.994, "CERO CON NOVENTA Y NUEVE", "ZERO WITH NINETY-NINE"},
        {999999999999.99, "NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS "
                          "NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE CON NOVENTA Y NUEVE",
         "NINE HUNDRED NINETY-NINE THOUSAND NINE HUNDRED NINETY-NINE MILLIONS NINE HUNDRED NINETY-NINE "
         "THOUSAND NINE HUNDRED NINETY-NINE WITH NINETY-NINE"},
        {999999999999.995, "- o -", "- o -"},
        {1000001, "UN MILLON UNO", "ONE MILLION ONE"},
        {1001000, "UN MILLON MIL", "ONE MILLION ONE THOUSAND"},
        {115, "CIENTO QUINCE", "ONE HUNDRED FIFTEEN"},
        {220, "DOSCIENTOS VEINTE", "TWO HUNDRED TWENTY"},
        {5000000, "CINCO MILLONES", "FIVE MILLIONS"},
        {1000000005, "MIL MILLONES CINCO", "ONE THOUSAND MILLIONS FIVE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MontoEscrito(c.amount), QString::fromUtf8(c.es)) << c.amount;
        EXPECT_EQ(MontoEscritoEN(Currency::fromDouble(c.amount)), QString::fromUtf8(c.en)) << c.amount;
    }
}

TEST(StrZero, PadsAndCuts)
{
    EXPECT_EQ(StrZero("123456", 4, '0', false), "3456");
    EXPECT_EQ(StrZero("123456", 4, '0', true), "1234");
    EXPECT_EQ(StrZero("12", 5), "00012");
    EXPECT_EQ(StrZero("ab", 4, ' ', true), "ab  ");
    EXPECT_EQ(StrZero("ab", 0), "");
    EXPECT_EQ(StrZero(-5, 4, '0'), "00-5");
    EXPECT_EQ(StrZero(42, 6), "000042");
}

TEST(Valor, TolerantParsers)
{
    const Currency def = Currency::fromInt(-99);
    EXPECT_EQ(ValorCurrComa("1.234,50", def), Currency::fromDouble(1234.5));
    EXPECT_EQ(ValorCurrComa("12,3,4", def), def);
    EXPECT_EQ(ValorCurrency("$ 1,234.50", def), Currency::fromDouble(1234.5));
    EXPECT_EQ(ValorCurrency("-7", def), Currency::fromInt(-7));
    EXPECT_EQ(ValorCurrency("", def), def);
    EXPECT_EQ(ValorCurrency("1-2", def), def);
    EXPECT_DOUBLE_EQ(ValorDouble("US$ 3.25", 0), 3.25);
    EXPECT_DOUBLE_EQ(ValorDouble("abc", 1.5), 1.5);
    EXPECT_EQ(ValorInteger("-12", 0), 12);
    EXPECT_EQ(ValorInteger("", 8), 8);
    EXPECT_EQ(ValorInteger("99999999999", 3), 3);

    EXPECT_EQ(ValorFecha("", "dd/mm/yyyy"), naive::dateTime(1899, 12, 30));
    EXPECT_EQ(ValorFecha("2024-03-01", "yyyy-mm-dd"), naive::dateTime(2024, 3, 1));
    EXPECT_EQ(ValorFecha("01/03/2024", "dd/mm/yyyy"), naive::dateTime(2024, 3, 1));
    EXPECT_THROW(ValorFecha("31/02/2024", "dd/mm/yyyy"), ConversionError);
    EXPECT_EQ(ValorHora("  "), naive::dateTime(1899, 12, 30));
    EXPECT_EQ(ValorHora("14:30"), naive::timeOnly(QTime(14, 30)));
    EXPECT_THROW(ValorHora("25:00"), ConversionError);
}

TEST(TextRoutines, AccentsZerosAndCounts)
{
    EXPECT_EQ(ReplaceSChar("Camión"), "Camion");
    EXPECT_EQ(ReplaceSChar("niño ÑANDÚ"), "niño ÑANDU");
    EXPECT_EQ(ReplaceSChar("PINGÜINO"), "PING INO");
    EXPECT_EQ(ReplaceSChar("a-Z 09"), "a-Z 09");
    EXPECT_EQ(LeadingZero("000120"), "120");
    EXPECT_EQ(LeadingZero("000"), "");
    EXPECT_EQ(CountCharInString("a;b;;c", ';'), 3);
}
