// The production matrix built from the server's rows: service types into their column
// pairs, units without specialties folded into one row, amounts summed exactly, and the
// comparison texts a drill-down sends.
#include "health/monthlybillingreport/ProductionMatrix.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

#include <gtest/gtest.h>

namespace {

// {TipoSerId, GrupoSerId, NombreGrp, EspecialId, NombreEsp, IndEspecial, Cantidad, ValorTOT}
using Source = std::tuple<const char*, int, const char*, int, const char*, const char*, const char*, const char*>;

void fill(TClientDataSet& ARows, const std::vector<Source>& ASource)
{
    ARows.FieldDefs().Add(QStringLiteral("TipoSerId"), ftString, 2);
    ARows.FieldDefs().Add(QStringLiteral("GrupoSerId"), ftInteger);
    ARows.FieldDefs().Add(QStringLiteral("NombreGrp"), ftString, 120);
    ARows.FieldDefs().Add(QStringLiteral("EspecialId"), ftInteger);
    ARows.FieldDefs().Add(QStringLiteral("NombreEsp"), ftString, 120);
    ARows.FieldDefs().Add(QStringLiteral("IndEspecial"), ftString, 1);
    ARows.FieldDefs().Add(QStringLiteral("Cantidad"), ftCurrency);
    ARows.FieldDefs().Add(QStringLiteral("ValorTOT"), ftCurrency);
    ARows.CreateDataSet();
    for (const auto& [tipo, grupo, nombreGrp, especial, nombreEsp, ind, cantidad, valor] : ASource) {
        ARows.Append();
        ARows.FieldByName(QStringLiteral("TipoSerId"))->SetAsString(QLatin1String(tipo));
        ARows.FieldByName(QStringLiteral("GrupoSerId"))->SetAsInteger(grupo);
        ARows.FieldByName(QStringLiteral("NombreGrp"))->SetAsString(QLatin1String(nombreGrp));
        ARows.FieldByName(QStringLiteral("EspecialId"))->SetAsInteger(especial);
        ARows.FieldByName(QStringLiteral("NombreEsp"))->SetAsString(QLatin1String(nombreEsp));
        ARows.FieldByName(QStringLiteral("IndEspecial"))->SetAsString(QLatin1String(ind));
        if (*cantidad)
            ARows.FieldByName(QStringLiteral("Cantidad"))->SetAsCurrency(Currency::fromText(cantidad));
        if (*valor)
            ARows.FieldByName(QStringLiteral("ValorTOT"))->SetAsCurrency(Currency::fromText(valor));
        ARows.Post();
    }
}

// One matrix row as "unit/specialty/name: A q v | E q v | U q v | H q v | T q v" (empty
// amounts as "-").
QString describe(TClientDataSet& AMatrix)
{
    const auto amount = [&](const QString& AField) {
        TField* f = AMatrix.FieldByName(AField);
        return f->IsNull() ? QStringLiteral("-") : f->AsCurrency().toString();
    };
    QString s = QStringLiteral("%1/%2/%3:")
                    .arg(AMatrix.FieldByName(QStringLiteral("GrupoSerId"))->AsInteger())
                    .arg(AMatrix.FieldByName(QStringLiteral("EspecialId"))->AsInteger())
                    .arg(AMatrix.FieldByName(QStringLiteral("NombreEsp"))->AsString());
    for (const char* letter : {"A", "E", "U", "H", ""})
        s += QStringLiteral(" %1 %2 %3")
                 .arg(*letter ? QLatin1String(letter) : QLatin1String("T"), amount(QStringLiteral("Cantidad") + QLatin1String(letter)),
                      amount(QStringLiteral("ValorTOT") + QLatin1String(letter)));
    return s;
}

TEST(ProductionMatrix, RowsFoldIntoOneRowPerUnitAndSpecialty)
{
    struct Case {
        const char* what;
        std::vector<Source> rows;
        QStringList matrix;
    };
    const Case cases[] = {
        {"observation counts as emergencies",
         {{"O", 1, "URGENCIAS", 0, "", "N", "2", "1000.50"}, {"U", 1, "URGENCIAS", 0, "", "N", "3", "2000.25"}},
         {"1/0/: A - - E - - U 5 3000.75 H - - T 5 3000.75"}},
        {"a unit without specialties sums them into specialty 0, without a name",
         {{"E", 2, "CONSULTA", 3, "PEDIATRIA", "N", "1", "100"}, {"E", 2, "CONSULTA", 5, "GINECOLOGIA", "N", "4", "400"}},
         {"2/0/: A - - E 5 500 U - - H - - T 5 500"}},
        {"a unit by specialty keeps a row for each",
         {{"E", 2, "CONSULTA", 5, "GINECOLOGIA", "S", "4", "400"}, {"H", 2, "CONSULTA", 3, "PEDIATRIA", "S", "1", "100"},
          {"P", 2, "CONSULTA", 3, "PEDIATRIA", "S", "2", "0.1"}},
         {"2/5/GINECOLOGIA: A - - E 4 400 U - - H - - T 4 400", "2/3/PEDIATRIA: A - - E - - U - - H 3 100.1 T 3 100.1"}},
        {"a type without a column counts in the totals only; an empty figure counts 0",
         {{"A", 4, "LABORATORIO", 0, "", "N", "", "0.1"}, {"X", 4, "LABORATORIO", 0, "", "N", "7", "0.2"}},
         {"4/0/: A 0 0.1 E - - U - - H - - T 7 0.3"}},
    };
    for (const Case& c : cases) {
        TClientDataSet rows;
        fill(rows, c.rows);
        TClientDataSet matrix;
        ProductionMatrix::build(rows, matrix);
        QStringList got;
        for (matrix.First(); !matrix.Eof(); matrix.Next())
            got << describe(matrix);
        EXPECT_EQ(got, c.matrix) << c.what;
        EXPECT_EQ(matrix.IndexFieldNames(), QStringLiteral("NombreGrp;NombreEsp")) << c.what;
        EXPECT_EQ(matrix.FieldByName(QStringLiteral("ValorTOTA"))->DataType(), ftCurrency);
    }
}

TEST(ProductionMatrix, ARebuildReplacesTheEarlierRunAndOrdersByUnitAndSpecialty)
{
    TClientDataSet first;
    fill(first, {{"A", 9, "ZZ", 0, "", "N", "1", "1"}});
    TClientDataSet matrix;
    ProductionMatrix::build(first, matrix);
    TClientDataSet second;
    fill(second, {{"A", 2, "RAYOS X", 0, "", "N", "1", "5"}, {"E", 1, "CONSULTA", 8, "ORTOPEDIA", "S", "1", "5"},
                  {"E", 1, "CONSULTA", 4, "CARDIOLOGIA", "S", "1", "5"}});
    ProductionMatrix::build(second, matrix);
    QStringList order;
    for (matrix.First(); !matrix.Eof(); matrix.Next())
        order << matrix.FieldByName(QStringLiteral("NombreGrp"))->AsString() + QLatin1Char('/') +
                     matrix.FieldByName(QStringLiteral("NombreEsp"))->AsString();
    EXPECT_EQ(order, (QStringList{"CONSULTA/CARDIOLOGIA", "CONSULTA/ORTOPEDIA", "RAYOS X/"}));
}

TEST(ProductionMatrix, ColumnsThatDrillDownAndTheComparisonTheySend)
{
    const std::pair<const char*, const char*> cases[] = {
        {"CantidadH", " IN ('H', 'P') "}, {"ValorTOTH", " IN ('H', 'P') "}, {"CantidadU", " IN ('U', 'O') "},
        {"ValorTOTA", " = 'A'"},          {"CantidadE", " = 'E'"},          {"Cantidad", ""},
        {"ValorTOT", ""},                 {"NombreEsp", ""},                {"CantidadX", ""},
        {"GrupoSerId", ""}};
    for (const auto& [field, comparison] : cases) {
        const QString letter = ProductionMatrix::drillLetter(QLatin1String(field));
        EXPECT_EQ(letter.isEmpty() ? QString() : ProductionMatrix::typeComparison(letter), QLatin1String(comparison)) << field;
    }
}

} // namespace
