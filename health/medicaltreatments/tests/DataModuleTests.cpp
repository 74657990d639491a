// The data module's row rules on their own: the end date and finishing professional a
// list row keeps by its state, and the age and sex names a report row gets.
#include "health/medicaltreatments/dmMedicalTreatmentsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(TreatmentRowsTest, OnlyAFinishedTreatmentKeepsAnEndDateAndWhoFinishedIt)
{
    struct Case {
        const char* estado;
        QDateTime fin;          // expected FechaFin
        const char* nombreFin;  // expected NombreFin
    };
    const QDateTime mod = naive::dateTime(2024, 3, 28, 16, 5);
    const Case cases[] = {
        {"CE", mod, "DR. PAEZ"},
        {"AC", QDateTime(), ""},
        {"AN", QDateTime(), ""},
        {"", QDateTime(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.estado);
        TdmMedicalTreatments dm;
        TClientDataSet& rows = *dm.tbDatos;
        rows.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
        rows.FieldDefs().Add(QStringLiteral("FechaFin"), ftDateTime);
        rows.FieldDefs().Add(QStringLiteral("FechaMod"), ftDateTime);
        rows.FieldDefs().Add(QStringLiteral("NombreFin"), ftString, 40);
        rows.CreateDataSet();
        rows.Append();
        rows.FieldByName("Estado")->SetAsString(QLatin1String(c.estado));
        rows.FieldByName("FechaFin")->SetAsDateTime(naive::dateTime(2024, 3, 20));
        rows.FieldByName("FechaMod")->SetAsDateTime(mod);
        rows.FieldByName("NombreFin")->SetAsString(QStringLiteral("DR. PAEZ"));
        rows.Post();
        EXPECT_EQ(rows.FieldByName("FechaFin")->IsNull(), !c.fin.isValid());
        if (c.fin.isValid()) {
            EXPECT_EQ(rows.FieldByName("FechaFin")->AsDateTime(), c.fin);
        }
        EXPECT_EQ(rows.FieldByName("NombreFin")->AsString(), QString::fromUtf8(c.nombreFin));
    }
}

TEST(TreatmentRowsTest, AReportRowGetsItsAgeFromTheBirthDateAndItsSexName)
{
    ManualClock clock{naive::dateTime(2024, 3, 31, 9, 40)};
    ScopedClock scoped{clock};
    struct Case {
        QVariant nacimiento;
        const char* sexo;
        QVariant anos;        // expected EdadAA (null: none)
        const char* edad;
        const char* sexoCalc;
    };
    const Case cases[] = {
        // The day before the anniversary is still the year before.
        {naive::dateTime(2000, 4, 1), "F", 23, "23 Años 11 Meses 30 Dias", "Femenino"},
        {naive::dateTime(2000, 3, 31), "M", 24, "24 Años 0 Meses 0 Dias", "Masculino"},
        // No birth date, or day zero: the sex, but no age.
        {QVariant(), "M", QVariant(), "", "Masculino"},
        {naive::fromSerial(0), "X", QVariant(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edad);
        TdmMedicalTreatments dm;
        TClientDataSet& rows = *dm.tbInforme;
        rows.FieldDefs().Add(QStringLiteral("FechaNac"), ftDateTime);
        rows.FieldDefs().Add(QStringLiteral("SexoMF"), ftString, 1);
        const TFieldDefs& added = dm.tbInformeFld->FieldDefs();
        for (int i = 0; i < added.Count(); ++i)
            rows.FieldDefs().Add(added[i].Name(), added[i].DataType(), added[i].Size());
        rows.CreateDataSet();
        rows.BeforePost = [&dm](TClientDataSet& ds) { dm.tbInformeBeforePost(ds); };
        rows.Append();
        if (c.nacimiento.isValid())
            rows.FieldByName("FechaNac")->SetAsDateTime(c.nacimiento.toDateTime());
        rows.FieldByName("SexoMF")->SetAsString(QLatin1String(c.sexo));
        rows.Post();
        EXPECT_EQ(rows.FieldByName("EdadAA")->IsNull(), c.anos.isNull());
        if (!c.anos.isNull()) {
            EXPECT_EQ(rows.FieldByName("EdadAA")->AsInteger(), c.anos.toInt());
        }
        EXPECT_EQ(rows.FieldByName("Edad")->AsString(), QString::fromUtf8(c.edad));
        EXPECT_EQ(rows.FieldByName("SexoCalc")->AsString(), QString::fromUtf8(c.sexoCalc));
        EXPECT_TRUE(rows.FieldByName("EdadMin")->AsString().isEmpty());
    }
}

TEST(TreatmentRowsTest, ARowWithoutAnAgeColumnIsLeftAlone)
{
    TdmMedicalTreatments dm;
    TClientDataSet& rows = *dm.tbInforme;
    rows.FieldDefs().Add(QStringLiteral("SexoMF"), ftString, 1);
    rows.FieldDefs().Add(QStringLiteral("SexoCalc"), ftString, 20);
    rows.CreateDataSet();
    rows.Append();
    rows.FieldByName("SexoMF")->SetAsString(QStringLiteral("F"));
    dm.tbInformeBeforePost(rows);
    EXPECT_TRUE(rows.FieldByName("SexoCalc")->AsString().isEmpty());
    EXPECT_EQ(dm.getNombreEdad(naive::dateTime(2024, 4, 1), naive::dateTime(2024, 3, 31)), QString());
}

} // namespace
