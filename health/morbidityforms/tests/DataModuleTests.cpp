// The module's data module: the admission row's ages and sex, the attachments' texts,
// the education levels, and two forms' instances kept apart.
#include "health/morbidityforms/dmMorbidityFormsUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace {

using naive::dateTime;

// A template's client-side fields appended to a result, as getDataSet does.
void addFieldsOf(const TClientDataSet& tmpl, TClientDataSet& ds)
{
    for (int i = 0; i < tmpl.FieldDefs().Count(); ++i) {
        const TFieldDef& f = tmpl.FieldDefs()[i];
        ds.FieldDefs().Add(f.Name(), f.DataType(), f.Size());
    }
}

// The admission result as a form reads it: the server's fields and the template's.
void openAdmission(TdmMorbidityForms& dm, bool withAgeFields = true)
{
    TClientDataSet* ds = dm.tbIngreso;
    ds->FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("FechaNac"), ftDateTime);
    ds->FieldDefs().Add(QStringLiteral("FechaEnt"), ftDateTime);
    ds->FieldDefs().Add(QStringLiteral("SexoMF"), ftString, 1);
    ds->FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
    if (withAgeFields)
        addFieldsOf(*dm.tbIngresoFld, *ds);
    else
        ds->FieldDefs().Add(QStringLiteral("SexoCalc"), ftString, 20);
    ds->CreateDataSet();
}

TEST(DataModule, TheAdmissionRowGetsWholeYearsTheShortAgeAndTheSex)
{
    TdmMorbidityForms dm;
    openAdmission(dm);
    const struct {
        const char* name;
        QVariant nacido, entrada;
        const char* sexo;
        int edadAA;
        const char* edadMin;
        const char* sexoCalc;
    } cases[] = {
        {"nacido un 29 de febrero", dateTime(2000, 2, 29), dateTime(2021, 2, 28, 8, 0), "M", 21, "21a 0m", "Masculino"},
        {"cumpleaños aún por venir", dateTime(2000, 3, 15), dateTime(2021, 3, 10), "F", 20, "20a 12m", "Femenino"},
        {"el día del cumpleaños", dateTime(1980, 6, 1), dateTime(2024, 6, 1, 23, 0), "X", 44, "44a 0m", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dm.tbIngreso->AppendRecord({1, c.nacido, c.entrada, c.sexo, "AC"});
        EXPECT_EQ(dm.tbIngreso->FieldByName(QStringLiteral("EdadAA"))->AsInteger(), c.edadAA);
        EXPECT_EQ(dm.tbIngreso->FieldByName(QStringLiteral("EdadMin"))->AsString(), QString::fromLatin1(c.edadMin));
        EXPECT_EQ(dm.tbIngreso->FieldByName(QStringLiteral("SexoCalc"))->AsString(), QString::fromLatin1(c.sexoCalc));
    }
    // No birth date: only the sex.
    dm.tbIngreso->AppendRecord({2, QVariant(), dateTime(2021, 3, 10), "F", "AC"});
    EXPECT_TRUE(dm.tbIngreso->FieldByName(QStringLiteral("EdadAA"))->IsNull());
    EXPECT_EQ(dm.tbIngreso->FieldByName(QStringLiteral("EdadMin"))->AsString(), QString());
    EXPECT_EQ(dm.tbIngreso->FieldByName(QStringLiteral("SexoCalc"))->AsString(), QStringLiteral("Femenino"));
}

TEST(DataModule, ARowWithoutAgeFieldsPostsUnchanged)
{
    TdmMorbidityForms dm;
    openAdmission(dm, false);
    EXPECT_NO_THROW(dm.tbIngreso->AppendRecord({3, dateTime(2000, 1, 1), dateTime(2021, 1, 1), "M", "AC"}));
    EXPECT_EQ(dm.tbIngreso->FieldByName(QStringLiteral("IngresoId"))->AsInteger(), 3);
}

TEST(DataModule, AttachmentsAreNamedWithTheirSizeAndExtension)
{
    TdmMorbidityForms dm;
    TClientDataSet* ds = dm.tbArchivos;
    ds->FieldDefs().Add(QStringLiteral("NombreArc"), ftString, 120);
    ds->FieldDefs().Add(QStringLiteral("Tamano"), ftInteger);
    addFieldsOf(*dm.tbArchivosFld, *ds);
    ds->CreateDataSet();
    const struct {
        const char* name;
        int size;
        const char* ext;
        const char* text;
    } cases[] = {
        {"x.pdf", 1200000, "pdf", "x.pdf (1 MB)"},
        {"x.pdf", 1199999, "pdf", "x.pdf (1172 KB)"},
        {"informe", 2048, "def", "informe (2 KB)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ds->AppendRecord({QString::fromLatin1(c.name), c.size});
        EXPECT_EQ(ds->FieldByName(QStringLiteral("Extension"))->AsString(), QString::fromLatin1(c.ext));
        EXPECT_EQ(ds->FieldByName(QStringLiteral("NombreCalc"))->AsString(), QString::fromLatin1(c.text));
    }
}

TEST(DataModule, EachFormHoldsItsOwnInstanceWithTheEducationLevels)
{
    TdmMorbidityForms a, b;
    openAdmission(a);
    a.tbIngreso->AppendRecord({1, dateTime(2000, 1, 1), dateTime(2021, 1, 1), "M", "AC"});
    EXPECT_EQ(a.tbIngreso->RecordCount(), 1);
    EXPECT_FALSE(b.tbIngreso->Active());
    EXPECT_EQ(a.tbNivelEduc->RecordCount(), 12);
    EXPECT_EQ(a.tbNivelEduc->FieldByName(QStringLiteral("NombreNiv"))->AsString(), QStringLiteral("Preescolar"));
}

} // namespace
