// The module's data module: the admission's computed fields (ages against the discharge
// or the current time, the stay kept to the ten-thousandth of a day, the triage reason,
// the attended flag, the invoice), each block only when the row has its fields.
#include "health/specialtyrecordforms/dmSpecialtyRecordFormsUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace {

using naive::dateTime;

void addFields(TClientDataSet* ds, const TClientDataSet* tmpl)
{
    const TFieldDefs& defs = tmpl->FieldDefs();
    for (int i = 0; i < defs.Count(); ++i)
        ds->FieldDefs().Add(defs[i].Name(), defs[i].DataType(), defs[i].Size());
}

void define(TClientDataSet* ds, const TClientDataSet* tmpl, bool withStay)
{
    auto& d = ds->FieldDefs();
    d.Add(QStringLiteral("FechaNac"), ftDateTime);
    d.Add(QStringLiteral("FechaEnt"), ftDateTime);
    d.Add(QStringLiteral("FechaSal"), ftDateTime);
    d.Add(QStringLiteral("Estado"), ftString, 2);
    d.Add(QStringLiteral("SexoMF"), ftString, 1);
    d.Add(QStringLiteral("HoraEnt"), ftDateTime);
    if (withStay) {
        d.Add(QStringLiteral("HoraSal"), ftDateTime);
        d.Add(QStringLiteral("Horas"), ftInteger);
    }
    d.Add(QStringLiteral("Motivo"), ftMemo);
    d.Add(QStringLiteral("MotivoTrge"), ftMemo);
    d.Add(QStringLiteral("Atendido"), ftString, 1);
    d.Add(QStringLiteral("ConsultaId"), ftInteger);
    d.Add(QStringLiteral("TipoDocId"), ftString, 5);
    d.Add(QStringLiteral("Documento"), ftInteger);
    addFields(ds, tmpl);
    ds->CreateDataSet();
}

TEST(SpecialtyData, AdmissionRowsComputeTheirFiveBlocks)
{
    ManualClock clock(dateTime(2024, 3, 10, 12, 0));
    ScopedClock scoped(clock);
    TdmSpecialtyRecordForms dm;
    TClientDataSet* ing = dm.tbIngreso;
    define(ing, dm.tbIngresoFld, true);

    const QVariant null;
    auto d = [](const QDateTime& v) { return QVariant(v); };
    const struct Case {
        const char* name;
        QVariantList row;   // FechaNac, FechaEnt, FechaSal, Estado, SexoMF, HoraEnt, HoraSal, Horas, Motivo,
                            // MotivoTrge, Atendido, ConsultaId, TipoDocId, Documento
        QList<std::pair<const char*, QVariant>> expected;
    } cases[] = {
        {"cerrado sin salida: la edad al ingreso",
         {d(dateTime(2020, 5, 20)), d(dateTime(2024, 3, 10)), null, "CE", "M", null, null, null, "CONTROL", "", null,
          null, "FV", 77},
         {{"Edad", QStringLiteral("3 Años 9 Meses 19 Dias")},
          {"EdadMin", "3A 10M"},
          {"EdadAA", 3},
          {"SexoCalc", "Masculino"},
          {"MotivoCalc", "CONTROL"},
          {"Atendido", "N"},
          {"Factura", "FV-77"}}},
        {"un año justo al ingreso",
         {d(dateTime(2022, 3, 1)), d(dateTime(2023, 3, 1)), null, "CE", "F", null, null, null, "", "", null, 0, "", 0},
         {{"EdadAA", 1}, {"SexoCalc", "Femenino"}, {"Atendido", "N"}, {"Factura", null}}},
        {"activo con salida: la edad a hoy, los años al ingreso",
         {d(dateTime(2020, 3, 10)), d(dateTime(2023, 3, 1)), d(dateTime(2023, 6, 1)), "AC", "X", null, null, null, "",
          "", null, 5, "", 0},
         {{"Edad", QStringLiteral("4 Años 0 Meses 0 Dias")}, {"EdadAA", 2}, {"SexoCalc", ""}, {"Atendido", "S"}}},
        {"cerrado con salida: la edad a la salida",
         {d(dateTime(2020, 3, 10)), d(dateTime(2023, 3, 1)), d(dateTime(2023, 6, 1)), "CE", "", null, null, null, "", "",
          null, null, "", 0},
         {{"Edad", QStringLiteral("3 Años 2 Meses 22 Dias")}, {"EdadMin", "3A 3M"}, {"EdadAA", 2}}},
        {"nacido después de la referencia",
         {d(dateTime(2024, 4, 1)), d(dateTime(2024, 3, 1)), null, "CE", "F", null, null, null, "", "", null, null, "", 0},
         {{"Edad", ""}, {"EdadMin", ""}}},
        {"estancia cerrada y motivo con triage",
         {null, null, null, "CE", "M", d(dateTime(2024, 3, 1, 8, 0)), d(dateTime(2024, 3, 2, 10, 30)), 99,
          "CAIDA DE ALTURA", "DOLOR", null, null, "", 0},
         {{"Tiempo", "1d  2h  30m"},
          {"Horas", 0},
          {"MotivoCalc", QStringLiteral("TRIAGE: DOLOR\rREGISTRO: CAIDA DE ALTURA")}}},
        {"estancia abierta: las horas hasta ahora",
         {null, null, null, "AC", "M", d(dateTime(2024, 3, 10, 3, 30)), null, null, "", "", null, null, "", 0},
         {{"Tiempo", "0d  8h  30m"}, {"Horas", 8}}},
        {"estancia de 0.99995 días: un día",
         {null, null, null, "CE", "M", d(dateTime(2024, 3, 1, 0, 0)), d(dateTime(2024, 3, 1, 23, 59, 56)), null, "", "",
          null, null, "", 0},
         {{"Tiempo", "1d  0h  0m"}}},
        {"estancia de 0.99988 días: aún no",
         {null, null, null, "CE", "M", d(dateTime(2024, 3, 1, 0, 0)), d(dateTime(2024, 3, 1, 23, 59, 50)), null, "", "",
          null, null, "", 0},
         {{"Tiempo", "0d  23h  59m"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ing->AppendRecord(c.row);
        for (const auto& [field, value] : c.expected) {
            TField* f = ing->FieldByName(QString::fromLatin1(field));
            if (value.isNull())
                EXPECT_TRUE(f->IsNull()) << field << " = " << f->AsString().toStdString();
            else
                EXPECT_EQ(f->AsString(), value.toString()) << field;
        }
    }

    // Without HoraSal the stay is not computed at all.
    TdmSpecialtyRecordForms other;
    define(other.tbIngreso, other.tbIngresoFld, false);
    other.tbIngreso->AppendRecord({null, null, null, "AC", "M", d(dateTime(2024, 3, 10, 3, 30)), "", "", null, null, "", 0});
    EXPECT_TRUE(other.tbIngreso->FieldByName(QStringLiteral("Tiempo"))->IsNull());
}

TEST(SpecialtyData, InstancesShareNothing)
{
    TdmSpecialtyRecordForms a;
    TdmSpecialtyRecordForms b;
    EXPECT_NE(a.tbIngreso, b.tbIngreso);
    EXPECT_EQ(a.dataset(QStringLiteral("tbvariable")), a.tbVariable);
    EXPECT_EQ(a.tbIngreso->parent(), &a);
}

} // namespace
