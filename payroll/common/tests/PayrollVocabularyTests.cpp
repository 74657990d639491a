// The payroll vocabulary: natures, frequency names and units, the display texts built
// from them and the NIT check digit.
#include "payroll/common/PayrollVocabulary.h"

#include <gtest/gtest.h>

namespace {

using namespace Payroll;

TEST(PayrollVocabulary, NaturesFollowTheTabOrderAndSkipCodesWithoutEntry)
{
    ASSERT_EQ(natureCount(), 6);
    const char* codes[] = {"1", "2", "6", "7", "8", "9"};
    const char* names[] = {"Devengado Fijo", "Devengado Ocasional", "Descuento Fijo", "Descuento Ocasional",
                           "Parafiscal", "Provisión"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(natureCode(i), QLatin1String(codes[i]));
        EXPECT_EQ(natureName(i), QString::fromUtf8(names[i]));
        EXPECT_EQ(naturePosition(natureCode(i).toInt()), i);
    }
    for (int code : {0, 3, 4, 5, 10})
        EXPECT_EQ(naturePosition(code), -1) << code;
    EXPECT_EQ(natureCode(6), QString());
    EXPECT_EQ(natureName(-1), QString());
}

TEST(PayrollVocabulary, FrequencyNamesAndUnits)
{
    struct Case {
        int code;
        const char* name;
        const char* unit;
        const char* units;
    } const cases[] = {
        {3, "Quincenal", "Quincena", "Quincenas"},       {4, "Mensual", "Mes", "Meses"},
        {5, "Cada 2 Meses", "No Definido", "No Definido"}, {9, "Cada Año", "No Definido", "No Definido"},
        {0, "No Definido", "No Definido", "No Definido"},  {10, "No Definido", "No Definido", "No Definido"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getNombreFrecuencia(c.code), QString::fromUtf8(c.name)) << c.code;
        EXPECT_EQ(getNombreFrecuenciaII(c.code, false), QString::fromUtf8(c.unit)) << c.code;
        EXPECT_EQ(getNombreFrecuenciaII(c.code, true), QString::fromUtf8(c.units)) << c.code;
    }
    EXPECT_EQ(nombreTipoNomina(QStringLiteral("NOMINA ADMINISTRATIVA"), 4),
              QStringLiteral("NOMINA ADMINISTRATIVA - (Mensual)"));
}

TEST(PayrollVocabulary, DisplayTextsOfAConcept)
{
    struct Grace {
        int perGracia;
        int frecuencia;
        const char* text;
    } const graces[] = {
        {0, 3, "Este(a) Quincena"},        {1, 3, "Dentro de 1 Quincena"}, {3, 3, "Dentro de 3 Quincenas"},
        {2, 5, "Dentro de 2 No Definido"}, {1, 4, "Dentro de 1 Mes"},      {0, 4, "Este(a) Mes"},
    };
    for (const Grace& g : graces)
        EXPECT_EQ(perGraciaNombre(g.perGracia, g.frecuencia), QString::fromUtf8(g.text)) << g.perGracia << " " << g.frecuencia;

    struct Account {
        int naturaleza;
        const char* field;
    } const accounts[] = {{1, "CuentaIdA"}, {2, "CuentaIdA"}, {6, "CuentaCXP"}, {7, "CuentaCXP"},
                          {8, "CuentaIdEA"}, {9, ""},        {3, ""},          {0, ""}};
    for (const Account& a : accounts)
        EXPECT_EQ(cuentaVisibleField(a.naturaleza), QLatin1String(a.field)) << a.naturaleza;
}

// The concept editor offers the type's frequency and the longer ones, and 13 grace
// periods in the type's unit.
TEST(PayrollVocabulary, FrequenciesAndGracePeriodsOfAConcept)
{
    EXPECT_EQ(conceptFrequencies(3), (QList<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(conceptFrequencies(4), (QList<int>{4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(conceptFrequencies(10).isEmpty());
    const QStringList mensual = gracePeriodNames(4);
    ASSERT_EQ(mensual.size(), 13);
    EXPECT_EQ(mensual.mid(0, 3), (QStringList{"Este(a) Mes", "Dentro de 1 Mes", "Dentro de 2 Meses"}));
    EXPECT_EQ(mensual.last(), QStringLiteral("Dentro de 12 Meses"));
    EXPECT_EQ(gracePeriodNames(3).at(1), QStringLiteral("Dentro de 1 Quincena"));
}

// An event's "Liquidar" text names the pay period after "Próximo(a)" where a concept's
// says "Dentro de 1"; its frequencies read "Cada ...".
TEST(PayrollVocabulary, DisplayTextsOfAnEvent)
{
    struct Grace {
        int perGracia;
        int frecuenciaTN;
        const char* text;
    } const graces[] = {
        {0, 4, "Este(a) Mes"},     {1, 4, "Próximo(a) Mes"},        {2, 4, "Dentro de 2 Meses"},
        {12, 3, "Dentro de 12 Quincenas"}, {1, 3, "Próximo(a) Quincena"}, {0, 7, "Este(a) No Definido"},
        {-1, 3, "Este(a) Quincena"},
    };
    for (const Grace& g : graces)
        EXPECT_EQ(perGraciaNovedad(g.perGracia, g.frecuenciaTN), QString::fromUtf8(g.text)) << g.perGracia;
    const char* names[] = {"No Definido", "Cada Quincena", "Cada Mes", "Cada 2 Meses", "Cada 3 Meses",
                           "Cada 4 Meses", "Cada 6 Meses", "Cada Año", "No Definido"};
    for (int code = 2; code <= 10; ++code)
        EXPECT_EQ(nombreFrecuenciaNovedad(code), QString::fromUtf8(names[code - 2])) << code;
}

TEST(PayrollVocabulary, CheckDigitOfDigitsByTheModulo11Rule)
{
    struct Case {
        const char* nit;
        const char* digit;
    } const cases[] = {
        {"12345678", "8"},          // sum 476, remainder 3
        {"800197268", "4"},         {"890900608", "9"}, {"860034313", "7"},
        {"9000000012345678", "8"},  // 16 digits: the last 15 count
        {"", "0"},
        {"000000000000000", "0"},   // remainder 0 stays 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcularDigitoChequeo(QLatin1String(c.nit)), QLatin1String(c.digit)) << c.nit;
}

} // namespace
