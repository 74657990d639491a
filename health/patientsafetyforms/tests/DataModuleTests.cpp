// The module's data module: the admission's computed fields counted to its entry date,
// attachment rows named with their size, vital-sign readings left alone, and the
// education levels.
#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace {

using naive::dateTime;

QVariant dt(const QDateTime& d) { return d; }
QString text(TClientDataSet* ds, const char* field) { return ds->FieldByName(QString::fromLatin1(field))->AsString(); }

// Adds the definitions of a field template to a result's own.
void addFields(TClientDataSet* ds, const TClientDataSet* tmpl)
{
    const TFieldDefs& defs = tmpl->FieldDefs();
    for (int i = 0; i < defs.Count(); ++i)
        ds->FieldDefs().Add(defs[i].Name(), defs[i].DataType(), defs[i].Size());
}

TEST(PatientSafetyData, AdmissionAgesCountToTheEntryDate)
{
    // An open admission would age with the clock: this module's texts stop at FechaEnt.
    ManualClock clock(dateTime(2025, 6, 1, 12, 0));
    ScopedClock scoped(clock);
    TdmPatientSafetyForms dm;
    TClientDataSet* ing = dm.tbIngreso;
    ing->FieldDefs().Add(QStringLiteral("FechaNac"), ftDateTime);
    ing->FieldDefs().Add(QStringLiteral("FechaEnt"), ftDateTime);
    ing->FieldDefs().Add(QStringLiteral("SexoMF"), ftString, 1);
    ing->FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
    addFields(ing, dm.tbIngresoFld);
    ing->CreateDataSet();

    const struct {
        QDateTime nac, ent;
        const char* sexo;
        const char* estado;
        const char* edad;
        int edadAA;
        const char* edadMin;
        const char* sexoCalc;
    } cases[] = {
        {dateTime(2020, 5, 20), dateTime(2024, 3, 10), "M", "AC", "3 Años 9 Meses 19 Dias", 3, "3a 10m", "Masculino"},
        {dateTime(2006, 3, 10), dateTime(2024, 3, 10), "F", "AC", "18 Años 0 Meses 0 Dias", 18, "18a 0m", "Femenino"},
        {dateTime(2022, 3, 1), dateTime(2023, 3, 1), "X", "AL", "1 Años 0 Meses 0 Dias", 1, "1a 0m", ""},
        // Born after the entry: no age texts; an empty sex: no sex text.
        {dateTime(2024, 4, 1), dateTime(2024, 3, 10), "", "AC", "", 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ent.toString().toStdString() + " " + c.edad);
        ing->AppendRecord({dt(c.nac), dt(c.ent), c.sexo, c.estado});
        EXPECT_EQ(text(ing, "Edad"), QString::fromUtf8(c.edad));
        EXPECT_EQ(text(ing, "EdadMin"), QString::fromUtf8(c.edadMin));
        EXPECT_EQ(text(ing, "SexoCalc"), QString::fromUtf8(c.sexoCalc));
        if (*c.edad) {
            EXPECT_EQ(ing->FieldByName(QStringLiteral("EdadAA"))->AsInteger(), c.edadAA);
        }
    }
}

TEST(PatientSafetyData, AttachmentsShowTheirSizeAfterTheName)
{
    TdmPatientSafetyForms dm;
    TClientDataSet* arc = dm.tbArchivos;
    arc->FieldDefs().Add(QStringLiteral("NombreArc"), ftString, 120);
    arc->FieldDefs().Add(QStringLiteral("Tamano"), ftInteger);
    addFields(arc, dm.tbArchivosFld);
    arc->CreateDataSet();
    const struct {
        const char* name;
        int size;
        const char* ext;
        const char* calc;
    } cases[] = {
        {"epicrisis.pdf", 1199999, "pdf", "epicrisis.pdf (1172 KB)"},
        {"rx.jpeg", 1200000, "jpeg", "rx.jpeg (1 MB)"},
        {"LEEME", 512, "def", "LEEME (0 KB)"},
    };
    for (const auto& c : cases) {
        arc->AppendRecord({c.name, c.size});
        EXPECT_EQ(text(arc, "Extension"), QString::fromLatin1(c.ext)) << c.name;
        EXPECT_EQ(text(arc, "NombreCalc"), QString::fromLatin1(c.calc)) << c.name;
    }
}

TEST(PatientSafetyData, VitalSignReadingsWithoutAFileAreLeftAlone)
{
    TdmPatientSafetyForms dm;
    TClientDataSet* sv = dm.tbSignoVital;
    sv->FieldDefs().Add(QStringLiteral("SignoId"), ftInteger);
    sv->FieldDefs().Add(QStringLiteral("NombreCalc"), ftString, 250);
    sv->FieldDefs().Add(QStringLiteral("Extension"), ftString, 20);
    sv->CreateDataSet();
    ASSERT_NO_THROW(sv->AppendRecord({7, "Tensión arterial", ""}));
    EXPECT_EQ(text(sv, "NombreCalc"), QStringLiteral("Tensión arterial"));
    EXPECT_EQ(text(sv, "Extension"), QString());
}

TEST(PatientSafetyData, EducationLevelsFromPreschoolToDoctorate)
{
    TdmPatientSafetyForms dm;
    TClientDataSet* niv = dm.tbNivelEduc;
    ASSERT_EQ(niv->RecordCount(), 12);
    niv->First();
    EXPECT_EQ(niv->FieldByName(QStringLiteral("NivelId"))->AsInteger(), 1);
    EXPECT_EQ(text(niv, "NombreNiv"), QStringLiteral("Preescolar"));
    niv->Last();
    EXPECT_EQ(niv->FieldByName(QStringLiteral("NivelId"))->AsInteger(), 12);
    EXPECT_EQ(text(niv, "NombreNiv"), QStringLiteral("Doctorado"));
}

TEST(PatientSafetyData, InstancesShareNothing)
{
    TdmPatientSafetyForms a;
    TdmPatientSafetyForms b;
    EXPECT_NE(a.tbIngreso, b.tbIngreso);
    EXPECT_EQ(a.dataset(QStringLiteral("tbsignovital")), a.tbSignoVital);
    EXPECT_EQ(a.tbIngreso->parent(), &a);
}

} // namespace
