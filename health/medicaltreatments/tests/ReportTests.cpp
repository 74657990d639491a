// The finished-treatments report as the clinic's coordinator runs it: the panel opening
// on the last week and the session's site, the parameter row every run edits (an emptied
// date goes as none, not as the run before's), the rows aged as they load, the print at once from the
// button, the site refused, a server error printing nothing, and the data view exported.
#include "health/medicaltreatments/tests/TreatmentsFixture.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QFileInfo>
#include <QLabel>

namespace treatments {
namespace {

using moduletest::rowsOf;
using moduletest::sentField;

const QStringList kInformeCols{"FechaIni:D", "NumeroNit:S20", "NombreBen", "SexoMF:S1", "FechaNac:D", "CodigoFdo",
                               "NombreFdo",  "Telefono",      "CodigoSede", "NombreSede"};

class ReportTest : public TreatmentsFixture {
protected:
    void SetUp() override
    {
        TreatmentsFixture::SetUp();
        reply("THospitalInf.getTratamientosTerImpr",
              Reply()
                  .table("result", kInformeCols,
                         {{naive::dateTime(2024, 3, 4), "123", "ANA ROJAS", "F", naive::dateTime(2000, 4, 1), "EPS01",
                           "SALUD TOTAL", "3001234567", "S01", "NORTE"},
                          {naive::dateTime(2024, 3, 5), "456", "LUIS PAEZ", "M", QVariant(), "EPS02", "COMPENSAR", "",
                           "S01", "NORTE"}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
        server.on(QStringLiteral("THospital.getSedeXCodigo"), {{QStringLiteral("CodigoSede"), QStringLiteral("S02")}},
                  StandInReply::object(
                      Reply().table("result", {"SedeId:I", "CodigoSede", "NombreSede"}, {{5, "S02", "SUR"}}).json()));
    }
};

TEST_F(ReportTest, OpensOnTheLastWeekAndTheSessionsSite)
{
    ReportLauncherForm* form = launcher("TfrmMedicalTreatmentsITra");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Tratamientos Terminados"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral(" Informe Tratamientos Terminados "));
    EXPECT_EQ(form->edFechaIni->Date(), naive::dateTime(2024, 3, 24));
    EXPECT_EQ(form->edFechaFin->Date(), naive::dateTime(2024, 3, 31));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Tag(), 4);
    EXPECT_EQ(fd::find<QLabel>(form, "lbSedeId")->text(), QStringLiteral("NORTE"));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("MEDICALTREATMENTSTER")));
    EXPECT_TRUE(action(form, QStringLiteral("acDiseno"))->isEnabled());
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
}

TEST_F(ReportTest, WithoutTheDesignRightTheDesignerIsOff)
{
    permisos(QStringLiteral("RUN=S"));
    ReportLauncherForm* form = launcher("TfrmMedicalTreatmentsITra");
    ASSERT_TRUE(form);
    EXPECT_FALSE(action(form, QStringLiteral("acDiseno"))->isEnabled());
}

TEST_F(ReportTest, TheButtonPrintsAtOnceWithTheRowsAgedAndTheSiteChosen)
{
    ReportLauncherForm* form = launcher("TfrmMedicalTreatmentsITra");
    ASSERT_TRUE(form);
    ASSERT_EQ(typeAndLeave(form, "dbSedeId", "S02"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbSedeId")->text(), QStringLiteral("SUR"));
    ASSERT_EQ(runReport(form, "acImprime"), QStringList());
    StandInRequest r = calls("THospitalInf.getTratamientosTerImpr").last();
    EXPECT_EQ(r.paramNames(), QStringList{"Params"});
    EXPECT_EQ(sentField(r, "SedeId").toInt(), 5);
    EXPECT_EQ(sentField(r, "FechaIni").toLongLong(), naive::toUnixSeconds(naive::dateTime(2024, 3, 24)));
    EXPECT_EQ(sentField(r, "FechaFin").toLongLong(), naive::toUnixSeconds(naive::dateTime(2024, 3, 31)));
    EXPECT_EQ(rowsOf(*form->tbInforme(), {"NombreBen", "SexoCalc", "EdadAA", "Edad"}),
              (QStringList{"ANA ROJAS|Femenino|23|23 Años 11 Meses 30 Dias", "LUIS PAEZ|Masculino||"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("MEDICALTREATMENTSTER"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Informe", "Empresa", "Params"}));
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);

    // Preview from the menu; emptied dates go as none, not as the run before's, and no
    // site sends 0.
    form->edFechaIni->clear();
    form->edFechaFin->clear();
    ASSERT_EQ(eraseAndLeave(form, "dbSedeId"), QString());
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Tag(), 0);
    ASSERT_EQ(runReport(form, "acPreliminar"), QStringList());
    r = calls("THospitalInf.getTratamientosTerImpr").last();
    EXPECT_EQ(sentField(r, "SedeId").toInt(), 0);
    EXPECT_TRUE(sentField(r, "FechaIni").isNull()) << sentField(r, "FechaIni").toString().toStdString();
    EXPECT_TRUE(sentField(r, "FechaFin").isNull()) << sentField(r, "FechaFin").toString().toStdString();
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries[1].kind, report::RecordingReportUi::Kind::Preview);
}

TEST_F(ReportTest, AnUnknownSiteIsRefusedAndAServerErrorPrintsNothing)
{
    ReportLauncherForm* form = launcher("TfrmMedicalTreatmentsITra");
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, "dbSedeId", "ZZ"), QStringLiteral("El código de sede especificado no fue encontrado"));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Tag(), 0);
    EXPECT_TRUE(fd::find<QLabel>(form, "lbSedeId")->text().isEmpty());
    EXPECT_EQ(typeAndLeave(form, "dbSedeId", ""), QString());

    reply("THospitalInf.getTratamientosTerImpr", Reply().value("exception", QStringLiteral("Consulta no disponible")).json());
    const QStringList shown = runReport(form, "acImprime");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Consulta no disponible")));
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(ReportTest, AReplyWithoutRowsShowsNoneOfTheRunBefore)
{
    ReportLauncherForm* form = launcher("TfrmMedicalTreatmentsITra");
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acPreliminar"), QStringList());
    ASSERT_EQ(form->tbInforme()->RecordCount(), 2);
    reply("THospitalInf.getTratamientosTerImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}).json());
    ASSERT_EQ(runReport(form, "acPreliminar"), QStringList());
    EXPECT_TRUE(!form->tbInforme()->Active() || form->tbInforme()->IsEmpty());
}

TEST_F(ReportTest, TheDataViewOpensInATabAndExportsUnderItsName)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    ReportLauncherForm* form = launcher("TfrmMedicalTreatmentsITra");
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmMedicalTreatmentsData"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QString::fromLatin1(kLibrary));
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Informe Tratamientos Terminados"));
    EXPECT_EQ(v->tbMenu->windowTitle(), QStringLiteral("Comunicaciones"));
    GridView* g = v->gvDatos();
    ASSERT_EQ(g->recordCount(), 2);
    EXPECT_EQ(g->columnAt(0)->Caption(), QStringLiteral("Fecha"));
    EXPECT_EQ(g->cellText(0, v->column("FechaNac")), QStringLiteral("01/04/2000"));
    EXPECT_EQ(g->cellText(0, v->column("SexoCalc")), QStringLiteral("Femenino"));
    EXPECT_EQ(g->cellText(0, v->column("EdadAA")), QStringLiteral("23"));
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("Informe Tratamientos Terminados_1.xlsx"));
}

} // namespace
} // namespace treatments
