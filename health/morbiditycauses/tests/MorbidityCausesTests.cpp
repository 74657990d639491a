// The causes of morbidity against the stand-in, as an epidemiologist runs them: the form
// opening (site, service types, defaults, rights), the procedures a service type brings
// and needs, the parameter record sent, the rows counted by age group and sex with the
// company's limits or the default ones, the printed report's datasets, and the data
// view ranked by total and copied to a spreadsheet.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ReportFixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMap>

namespace {

using moduletest::Reply;
using moduletest::rowsOf;
using moduletest::sentField;
namespace fd = formdriver;

class MorbidityCausesTest : public moduletest::ReportFixture {
protected:
    MorbidityCausesTest() : ReportFixture(QStringLiteral("MORBIDITYCAUSES.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        reply("THospital.getTipoServicio", Reply()
                                               .table("result", {"Codigo:S2", "ValorCar:M"},
                                                      {{"EG", "890201,890301"}, {"UG", "890701"}, {"HS", ""}})
                                               .json());
        const QStringList entidad{"FondoId:I", "CodigoFdo", "NombreFdo", "Estado:S2"};
        reply("THospital.getEntidadXCodigo", Reply().table("result", entidad, {}).json());
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS1")}},
                  StandInReply::object(Reply().table("result", entidad, {{9, "EPS1", "SALUD TOTAL", "IN"}}).json()));
        const QStringList contrato{"ContratoId:I", "ContratoNro", "EntidadId:I", "Objeto"};
        reply("THospital.getContratoXNumero", Reply().table("result", contrato, {}).json());
        server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), QStringLiteral("C-77")}},
                  StandInReply::object(Reply().table("result", contrato, {{77, "C-77", 3, "OTRA EPS"}}).json()));
        const QStringList especialidad{"EspecialId:I", "CodigoEsp", "NombreEsp"};
        reply("TConsole.getEspecialidadXCod", Reply().table("result", especialidad, {}).json());
        server.on(QStringLiteral("TConsole.getEspecialidadXCod"), {{QStringLiteral("CodigoEsp"), QStringLiteral("MGR")}},
                  StandInReply::object(Reply().table("result", especialidad, {{12, "MGR", "MEDICINA GENERAL"}}).json()));
        causas({{"J00", "RINOFARINGITIS", 3, "F", 2}, {"J00", "RINOFARINGITIS", 60, "M", 1},
                {"J00", "RINOFARINGITIS", 75, "M", 4}, {"I10", "HIPERTENSION", 40, "F", 12}});
    }

    // The reply of the run: DiagnosticoSal, NombreDiag, GrupoEdad, SexoMF, Cantidad; the
    // company's age groups when given.
    void causas(const QList<QVariantList>& rows, const QVariant& grupoEdad = QVariant())
    {
        Reply r;
        r.table("result", {"DiagnosticoSal:S10", "NombreDiag", "GrupoEdad:I", "SexoMF:S1", "Cantidad:I"}, rows);
        if (grupoEdad.isValid())
            r.table("Empresa", {"EmpresaId:I", "NombreEmp", "GrupoEdad"}, {{1, "CLINICA NORTE", grupoEdad}});
        else
            r.table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}});
        reply("THospitalInf.getCausaConsultaImpr", r.json());
    }

    static void chooseService(ReportLauncherForm* form, const QString& value)
    {
        auto* box = fd::find<ImageComboBox>(form, "edTipoSerId");
        box->setItemIndex(box->Items().indexOfValue(value));
    }
};

TEST_F(MorbidityCausesTest, OpensOnTheSessionSiteWithItsDefaultsAndTheServiceTypes)
{
    const int before = int(server.requests().size());
    ReportLauncherForm* form = launcher("TfrmMorbidityCausesView");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Causas de Morbilidad"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral("Consolidado Causas de Consulta (Morbilidad) "));
    EXPECT_TRUE(sentMethods(before).contains(QStringLiteral("THospital.getTipoServicio")));
    EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{"CodigoProg=MORBIDITYCAUSES.BPL"});
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Tag(), 4);
    EXPECT_EQ(fd::find<QLabel>(form, "lbSedeId")->text(), QStringLiteral("NORTE"));
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), today.addDays(-7));
    EXPECT_EQ(form->edFechaFin->Date().date(), today);
    auto* service = fd::find<ImageComboBox>(form, "edTipoSerId");
    EXPECT_EQ(service->currentText(), QStringLiteral("Todos los Servicios"));
    EXPECT_EQ(service->Items().Count(), 10);
    EXPECT_EQ(fd::find<ImageComboBox>(form, "edIncluirPyP")->currentText(), QStringLiteral("Morbilidad"));
    EXPECT_TRUE(fd::find<Memo>(form, "dbCUPS")->Text().isEmpty());
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
}

TEST_F(MorbidityCausesTest, TheDesignerNeedsTheModulesDesignRight)
{
    ManualClock clock(QDateTime(QDate(2024, 6, 10), QTime(9, 0), Qt::UTC));
    ScopedClock scoped(clock);
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted ? "DSG" : "no DSG");
        clock.advanceSecs(120);   // past the rights cache
        permisos(granted ? QStringLiteral("RUN=S,DSG=S") : QStringLiteral("RUN=S,MOD=S"));
        ReportLauncherForm* form = launcher("TfrmMorbidityCausesView");
        ASSERT_TRUE(form);
        EXPECT_EQ(action(form, QStringLiteral("acDiseno"))->isEnabled(), granted);
        form->Close();
    }
}

TEST_F(MorbidityCausesTest, AServiceTypeBringsItsProceduresAndASpecificOneNeedsThem)
{
    ReportLauncherForm* form = launcher("TfrmMorbidityCausesView");
    ASSERT_TRUE(form);
    auto* memo = fd::find<Memo>(form, "dbCUPS");
    chooseService(form, QStringLiteral("EG"));
    EXPECT_EQ(memo->Text(), QStringLiteral("890201,890301"));
    chooseService(form, QStringLiteral("EE"));   // none of its own: the memo is emptied
    EXPECT_TRUE(memo->Text().isEmpty());

    struct Case {
        const char* service;
        const char* refused;
    };
    const Case cases[] = {
        {"EE", "Debe Especificar al menos un CUPS para el Tipo de Servicio Consulta Externa Medicina Especializada"},
        {"EO", "Debe Especificar al menos un CUPS para el Tipo de Servicio Consulta Externa Odontologica"},
        {"HS", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        chooseService(form, QString::fromLatin1(c.service));
        memo->clear();
        const int before = int(calls("THospitalInf.getCausaConsultaImpr").size());
        const QStringList shown = runReport(form, "acImprime");
        if (*c.refused) {
            EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.refused)}) << c.service;
            EXPECT_EQ(calls("THospitalInf.getCausaConsultaImpr").size(), before) << c.service;
            EXPECT_EQ(QApplication::focusWidget(), memo) << c.service;
        } else {
            EXPECT_EQ(shown, QStringList()) << c.service;
            EXPECT_EQ(calls("THospitalInf.getCausaConsultaImpr").size(), before + 1) << c.service;
        }
    }
}

TEST_F(MorbidityCausesTest, TheRunSendsTheFiltersAndCountsTheDiagnosesByAgeGroupAndSex)
{
    ReportLauncherForm* form = launcher("TfrmMorbidityCausesView");
    ASSERT_TRUE(form);
    ASSERT_EQ(typeAndLeave(form, "edEntidadId", "EPS1"), QString());   // an inactive insurer is taken
    ASSERT_EQ(typeAndLeave(form, "edContratoId", "C-77"), QString());   // of any insurer
    ASSERT_EQ(typeAndLeave(form, "dbEspecialId", "MGR"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbEspecialId")->text(), QStringLiteral("MEDICINA GENERAL"));
    chooseService(form, QStringLiteral("UG"));
    fd::find<ImageComboBox>(form, "edIncluirPyP")->setItemIndex(1);
    ASSERT_EQ(runReport(form, "acImprime"), QStringList());

    ASSERT_EQ(calls("THospitalInf.getCausaConsultaImpr").size(), 1);
    const StandInRequest r = calls("THospitalInf.getCausaConsultaImpr").first();
    EXPECT_EQ(r.paramNames(), QStringList{"Params"});
    const QStringList expected{"SedeId=4",      "CodigoSede=S01",      "NombreSede=NORTE",
                               "EntidadId=9",   "CodigoFdo=EPS1",      "NombreFdo=SALUD TOTAL",
                               "ContratoId=77", "ContratoNro=C-77",    "EspecialId=12",
                               "TipoServ=UG",   "Nombre=Urgencias Medicina General",
                               "IncluirPyP=R",  "Servicios=890701",    "UsuarioId="};
    for (const QString& e : expected) {
        const QString field = e.section(QLatin1Char('='), 0, 0);
        EXPECT_EQ(field + QLatin1Char('=') + sentField(r, field).toString(), e);
    }

    TClientDataSet* consulta = form->dataset(QStringLiteral("tbConsulta"));
    EXPECT_EQ(rowsOf(*consulta, {"Diagnostico", "Grupo0F", "Grupo4F", "Grupo5M", "GrupoE", "GrupoTotM", "GrupoTotF",
                                "GrupoTot"}),
              (QStringList{"I10||12||||12|12", "J00|2||5||5|2|7"}));
    EXPECT_EQ(rowsOf(*form->dataset(QStringLiteral("tbTitulos")), {"Titulo0", "Titulo1", "Titulo5", "Titulo6"}),
              QStringList{"Menor a 1|1 a 5|29 a 59|Mayor a 60"});
    EXPECT_EQ(form->reportCode(), QStringLiteral("MORBIDITYCAUSESMORB"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params", "Titulos"}));
}

TEST_F(MorbidityCausesTest, TheCompanyLimitsReplaceTheDefaultOnesOrStopTheRunBeforeCounting)
{
    ReportLauncherForm* form = launcher("TfrmMorbidityCausesView");
    ASSERT_TRUE(form);
    causas({{"J00", "RINOFARINGITIS", 45, "M", 3}, {"J00", "RINOFARINGITIS", 14, "F", 1}}, QStringLiteral("5,15,45"));
    ASSERT_EQ(runReport(form, "acImprime"), QStringList());
    EXPECT_EQ(rowsOf(*form->dataset(QStringLiteral("tbTitulos")), {"Titulo0", "Titulo1", "Titulo2", "Titulo3", "Titulo4"}),
              QStringList{"Menor a 5|5 a 14|15 a 44|Mayor a 45|"});
    EXPECT_EQ(rowsOf(*form->dataset(QStringLiteral("tbConsulta")), {"Grupo0F", "Grupo2M", "GrupoE", "GrupoTot"}),
              QStringList{"1|3||4"});

    struct Case {
        const char* limits;
        const char* message;
    };
    const Case cases[] = {
        {"1,6,12,18,29,60,75",
         "Los grupos de edad de la empresa (1,6,12,18,29,60,75) tienen 7 límites; el informe admite a lo sumo 6. "
         "Corrija los grupos de edad en los parámetros de la empresa."},
        {"5,quince", "'quince' no es un valor entero válido"},
    };
    for (const Case& c : cases) {
        causas({{"J00", "RINOFARINGITIS", 3, "F", 2}}, QString::fromLatin1(c.limits));
        ui.entries.clear();
        EXPECT_EQ(runReport(form, "acImprime"), QStringList{QString::fromUtf8(c.message)}) << c.limits;
        EXPECT_EQ(form->dataset(QStringLiteral("tbConsulta"))->RecordCount(), 0) << c.limits;
        EXPECT_EQ(form->dataset(QStringLiteral("tbTitulos"))->RecordCount(), 0) << c.limits;
        EXPECT_TRUE(ui.entries.empty()) << c.limits;
    }
}

TEST_F(MorbidityCausesTest, TypedCodesAreRefusedWithTheirOwnTexts)
{
    ReportLauncherForm* form = launcher("TfrmMorbidityCausesView");
    ASSERT_TRUE(form);
    struct Case {
        const char* box;
        const char* label;
        const char* message;
    };
    const Case cases[] = {
        {"edEntidadId", "lbEntidadId", "El Número de Entidad especificado no es válido"},
        {"edContratoId", "lbContrato", "El contrato especificado no fue encontrado"},
        {"dbEspecialId", "lbEspecialId", "La especialidad especificada no es un especialidad válida"},
        {"dbSedeId", "lbSedeId", "El código de sede especificado no fue encontrado"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeAndLeave(form, c.box, "ZZ"), QString::fromUtf8(c.message)) << c.box;
        EXPECT_EQ(fd::find<LookupComboBox>(form, c.box)->Tag(), 0) << c.box;
        EXPECT_TRUE(fd::find<QLabel>(form, c.label)->text().isEmpty()) << c.box;
        // Emptied, the box covers every row and lets the focus go.
        EXPECT_EQ(typeAndLeave(form, c.box, ""), QString()) << c.box;
    }
}

TEST_F(MorbidityCausesTest, TheDataViewRanksTheDiagnosesAndExportsUnderItsName)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    ReportLauncherForm* form = launcher("TfrmMorbidityCausesView");
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmMorbidityCausesData"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("MORBIDITYCAUSES.BPL"));
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->tbInforme(), form->dataset(QStringLiteral("tbConsulta")));
    GridView* grid = v->gvDatos();
    ASSERT_EQ(grid->recordCount(), 2);
    EXPECT_EQ(grid->cellText(0, v->column("Diagnostico")), QStringLiteral("I10"));   // 12 before 7
    EXPECT_EQ(grid->cellText(1, v->column("Grupo5M")), QStringLiteral("5"));
    EXPECT_EQ(grid->cellText(1, v->column("Grupo1M")), QString());   // none: blank
    EXPECT_EQ(grid->BandHeaderHeight(), 25);
    EXPECT_EQ(grid->Bands().at(1).Caption, QStringLiteral("Primera Inf. 0-5 Años"));
    EXPECT_FALSE(v->column("GrupoTot")->Options.Sorting);
    EXPECT_EQ(v->tbMenu->windowTitle(), QStringLiteral("Comunicaciones"));
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("Morbilidad_1.xlsx"));
}

} // namespace
