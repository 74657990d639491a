// The module's data module: the patient header's ages against the clock and its sex,
// the report parameters' row, and the module's registrar.
#include "health/clinicalrecordviewer/dmClinicalRecordViewerUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "health/clinicalrecordviewer/tests/ViewerFixture.h"

#include <gtest/gtest.h>

namespace {

using naive::dateTime;

void openHeader(TdmClinicalRecordViewer& dm, bool withAgeFields = true)
{
    TClientDataSet* ds = dm.tbIngreso;
    ds->FieldDefs().Add(QStringLiteral("FechaNac"), ftDateTime);
    ds->FieldDefs().Add(QStringLiteral("SexoMF"), ftString, 1);
    if (withAgeFields)
        for (int i = 0; i < dm.tbIngresoFld->FieldDefs().Count(); ++i) {
            const TFieldDef& f = dm.tbIngresoFld->FieldDefs()[i];
            ds->FieldDefs().Add(f.Name(), f.DataType(), f.Size());
        }
    else
        ds->FieldDefs().Add(QStringLiteral("SexoCalc"), ftString, 20);
    ds->CreateDataSet();
}

TEST(DataModule, TheHeaderAgesAgainstTheClockAndSpellsTheSex)
{
    ManualClock clock(dateTime(2020, 3, 1));
    Clock::setInstance(&clock);
    TdmClinicalRecordViewer dm;
    openHeader(dm);
    const struct {
        const char* name;
        QVariant nacido;
        const char* sexo;
        const char* edad;
        const char* edadMin;
        const char* sexoCalc;
    } cases[] = {
        {"un mes y un día, dos meses empezados", dateTime(2020, 1, 31), "M", "0 Años 1 Meses 1 Dias", "0A 2M", "Masculino"},
        {"nacido ese día", dateTime(2020, 3, 1), "F", "0 Años 0 Meses 0 Dias", "0A 0M", "Femenino"},
        {"nacido después", dateTime(2020, 3, 2), "X", "", "", ""},
        {"sin fecha de nacimiento", QVariant(), "F", "", "", "Femenino"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dm.tbIngreso->AppendRecord({c.nacido, c.sexo});
        EXPECT_EQ(dm.tbIngreso->FieldByName(QStringLiteral("Edad"))->AsString(), QString::fromUtf8(c.edad));
        EXPECT_EQ(dm.tbIngreso->FieldByName(QStringLiteral("EdadMin"))->AsString(), QString::fromLatin1(c.edadMin));
        EXPECT_EQ(dm.tbIngreso->FieldByName(QStringLiteral("SexoCalc"))->AsString(), QString::fromLatin1(c.sexoCalc));
    }
    Clock::setInstance(nullptr);
}

TEST(DataModule, ARowWithoutAnAgeFieldIsStoredAsItCame)
{
    TdmClinicalRecordViewer dm;
    openHeader(dm, false);
    dm.tbIngreso->AppendRecord({dateTime(2000, 1, 1), "M"});
    EXPECT_EQ(dm.tbIngreso->FieldByName(QStringLiteral("SexoCalc"))->AsString(), QString());
}

TEST(DataModule, TheReportParametersHaveOneRowFromTheStart)
{
    TdmClinicalRecordViewer dm;
    ASSERT_TRUE(dm.tbParams->Active());
    EXPECT_EQ(dm.tbParams->RecordCount(), 1);
    EXPECT_EQ(dm.tbParams->FieldByName(QStringLiteral("TipoDoc"))->Size(), 2);
}

class Registro : public viewer::ViewerFixture {};

TEST_F(Registro, LoadingTheModuleRegistersItsFormsInTheirOrder)
{
    open(QStringLiteral("TfrmClinicalRecordViewerView"));
    const QStringList names = FormRegistry::classNames();
    const auto at = [&](const char* n) { return names.indexOf(QString::fromLatin1(n)); };
    ASSERT_GE(at("TfrmClinicalRecordViewerHPyP"), 0);
    EXPECT_LT(at("TfrmClinicalRecordViewerHPyP"), at("TfrmClinicalRecordViewerView"));
    EXPECT_LT(at("TfrmClinicalRecordViewerView"), at("TfrmClinicalRecordViewerImpr"));
    for (const char* n : {"TfrmClinicalRecordViewerHPyP", "TfrmClinicalRecordViewerView", "TfrmClinicalRecordViewerImpr"})
        EXPECT_FALSE(FormRegistry::isEventForm(QString::fromLatin1(n))) << n;
}

} // namespace
