// A clinical form's stored layout: the lines read (and refused when they could not come
// from a real form), and the one-row table filled from the record's name/value rows.
#include "health/formengine/StoredLayout.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using naive::dateTime;

QString refusal(const QByteArray& text)
{
    try {
        StoredLayout::parse(text);
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

TEST(StoredLayout, LinesAreReadByCommasOnly)
{
    const QList<StoredLayout::Column> cols =
        StoredLayout::parse("\xEF\xBB\xBFMotivo,1,250\r\nPeso,6,0\n\n\"Fecha\",11,0\nNotas,16,0,extra\n");
    ASSERT_EQ(cols.size(), 4);
    EXPECT_EQ(cols[0].name, QStringLiteral("Motivo"));
    EXPECT_EQ(cols[0].size, 250);
    EXPECT_EQ(cols[1].type, 6);
    EXPECT_EQ(cols[2].name, QStringLiteral("Fecha"));
    EXPECT_EQ(cols[3].type, 16);
}

TEST(StoredLayout, LinesThatNoFormWritesAreRefused)
{
    const struct { const char* name; QByteArray text; } cases[] = {
        {"dos partes", "Motivo,1"},
        {"tipo no numérico", "Motivo,x,1"},
        {"tipo desconocido", "Motivo,99,1"},
        {"tamaño negativo", "Motivo,1,-1"},
        {"tamaño enorme", "Motivo,1,70000"},
        {"nombre con ruta", "../x,1,10"},
        {"nombre con espacio", "Mot ivo,1,10"},
        {"campo repetido", "A,1,1\na,1,1"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(refusal(c.text).isEmpty()) << c.name;
    QByteArray many;
    for (int i = 0; i <= StoredLayout::kMaxLines; ++i)
        many += "C" + QByteArray::number(i) + ",1,10\n";
    EXPECT_FALSE(refusal(many).isEmpty());
}

TClientDataSet& datos(TClientDataSet& ds, const QList<QVariantList>& rows)
{
    ds.FieldDefs().Add(QStringLiteral("NombreVar"), ftString, 60);
    ds.FieldDefs().Add(QStringLiteral("ValorStr"), ftMemo);
    ds.FieldDefs().Add(QStringLiteral("ValorNum"), ftFloat);
    ds.CreateDataSet();
    for (const QVariantList& r : rows)
        ds.AppendRecord(r);
    return ds;
}

TEST(StoredLayout, TheRowTakesEachVariableByItsColumnsType)
{
    const QList<StoredLayout::Column> cols = StoredLayout::parse(
        "Motivo,1,250\nPeso,6,0\nValor,7,0\nFechaA,9,0\nFechaB,11,0\nFechaC,9,0\nNotas,16,0\nSinDato,1,10");
    TClientDataSet source, target;
    datos(source, {{"motivo", "DOLOR", 0.0},
                   {"Peso", "", 70.123456},
                   {"Valor", "", 10.5},
                   {"FechaA", "05/03/2024", 0.0},
                   {"FechaB", "", 0.0},
                   {"FechaC", "x", 0.0},
                   {"Notas", "Línea 1\nLínea 2", 0.0},
                   {"Otra", "no está en la tabla", 0.0}});
    StoredLayout::fill(source, target, cols);
    ASSERT_EQ(target.RecordCount(), 1);
    EXPECT_EQ(target.FieldByName(QStringLiteral("Motivo"))->AsString(), QStringLiteral("DOLOR"));
    EXPECT_DOUBLE_EQ(target.FieldByName(QStringLiteral("Peso"))->AsFloat(), 70.1235);
    EXPECT_DOUBLE_EQ(target.FieldByName(QStringLiteral("Valor"))->AsFloat(), 10.5);
    EXPECT_EQ(target.FieldByName(QStringLiteral("FechaA"))->AsDateTime().date(), QDate(2024, 3, 5));
    EXPECT_TRUE(target.FieldByName(QStringLiteral("FechaB"))->IsNull());
    EXPECT_EQ(target.FieldByName(QStringLiteral("FechaC"))->AsDateTime().date(), QDate(1899, 12, 30));
    EXPECT_EQ(target.FieldByName(QStringLiteral("Notas"))->AsString(), QStringLiteral("Línea 1\nLínea 2"));
    EXPECT_TRUE(target.FieldByName(QStringLiteral("SinDato"))->IsNull());
}

TEST(StoredLayout, AColumnOfAnotherTypeFilledByARowIsRefusedAndAnEmptySourceGivesNulls)
{
    const QList<StoredLayout::Column> cols = StoredLayout::parse("Edad,3,0\nMotivo,1,20");
    TClientDataSet vacio, target;
    datos(vacio, {});
    StoredLayout::fill(vacio, target, cols);
    EXPECT_EQ(target.RecordCount(), 1);
    EXPECT_TRUE(target.FieldByName(QStringLiteral("Edad"))->IsNull());

    TClientDataSet source;
    datos(source, {{"Edad", "3", 3.0}});
    try {
        StoredLayout::fill(source, target, cols);
        ADD_FAILURE() << "an integer column was filled";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tipo de dato no soportado 3"));
    }
}

} // namespace
