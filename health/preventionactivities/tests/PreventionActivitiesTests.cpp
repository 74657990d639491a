// The prevention activities against the stand-in, as the promotion-and-prevention
// coordinator runs them: the activities form opening on the session's site, the filters
// sent, the company total and the order of its lines, the insurer and contract refusals,
// the activities view with the invoices behind a line, and the goals of a contract with
// their fulfilment and the months of the period in the production column.
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/preventionactivities/PreventionGoals.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ReportFixture.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

QString sent(const StandInRequest& r, const QStringList& names)
{
    QStringList out;
    for (const QString& n : names)
        out << n + QLatin1Char('=') + moduletest::sentField(r, n).toString();
    return out.join(QLatin1Char(' '));
}

const QStringList kActivityColumns{"SedeId:I",   "CodigoSede:S10", "NombreSede",   "EntidadId:I", "CodigoFdo:S10",
                                   "NombreFdo",  "ContratoId:I",   "ContratoNro",  "ProgPypId:I", "CodigoPyp:S20",
                                   "NombrePyp",  "ProductoId:I",   "CodigoProd:S20", "NombreProd", "Cantidad:I",
                                   "ValorEPS:C", "ValorToT:C"};
// The company total's lines carry no site.
const QStringList kTotalColumns = kActivityColumns.mid(3);

class PreventionActivitiesTest : public moduletest::ReportFixture {
protected:
    PreventionActivitiesTest() : ReportFixture(QStringLiteral("PREVENTIONACTIVITIES.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        const QStringList entidad{"FondoId:I", "CodigoFdo", "NombreFdo", "Estado:S2"};
        reply("THospital.getEntidadXCodigo", Reply().table("result", entidad, {}).json());
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS1")}},
                  StandInReply::object(Reply().table("result", entidad, {{3, "EPS1", "SALUD TOTAL", "AC"}}).json()));
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS9")}},
                  StandInReply::object(Reply().table("result", entidad, {{9, "EPS9", "CERRADA EPS", "IN"}}).json()));
        const QStringList contrato{"ContratoId:I", "ContratoNro", "EntidadId:I", "Objeto"};
        reply("THospital.getContratoXNumero", Reply().table("result", contrato, {}).json());
        server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), QStringLiteral("C-09")}},
                  StandInReply::object(Reply().table("result", contrato, {{77, "C-09", 3, "PYP 2024"}}).json()));
        server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), QStringLiteral("C-55")}},
                  StandInReply::object(Reply().table("result", contrato, {{55, "C-55", 5, "OTRA EPS"}}).json()));
        activities(kActivityColumns,
                   {{2, "S02", "SUR", 3, "EPS1", "SALUD TOTAL", 77, "C-09", 4, "PF", "PLANIFICACION", 502, "890205",
                     "CONSULTA ENFERMERIA", 9, "162000.50", "171000.50"},
                    {1, "S01", "NORTE", 3, "EPS1", "SALUD TOTAL", 77, "C-09", 2, "CYD", "CRECIMIENTO", 501, "890201",
                     "CONSULTA MEDICINA", 14, "420000.25", "448000.00"}});
        reply("THospitalInf.getInformePypDet",
              Reply()
                  .table("result",
                         {"SedeId:I", "CodigoSede", "NombreSede", "CodigoFdo", "NombreFdo", "ContratoNro", "ProgPypId:I",
                          "NombrePyp", "CodigoProd", "NombreProd", "FechaDoc:D", "TipoDocId", "Documento:I", "TipoDoc",
                          "NumeroNit", "NombreBen", "ValorEPS:C", "ValorToT:C"},
                         {{1, "S01", "NORTE", "EPS1", "SALUD TOTAL", "C-09", 2, "CRECIMIENTO", "890201", "CONSULTA MEDICINA",
                           QDateTime(QDate(2024, 6, 3), QTime()), "FV", 10244, "TI", "100987", "PEÑA TOMAS", "120000.10",
                           "128000.00"},
                          {1, "S01", "NORTE", "EPS1", "SALUD TOTAL", "C-09", 2, "CRECIMIENTO", "890201", "CONSULTA MEDICINA",
                           QDateTime(QDate(2024, 6, 1), QTime()), "FV", 10231, "RC", "103245", "MORA SOFIA", "210000.15",
                           "224000.00"}})
                  .json());
        goals({{"EPS1", "C-09", "PF", "890205", 15, 20, 36, 144}, {"EPS1", "C-09", "CCU", "892901", 21, 0, 130, 0},
               {"EPS1", "C-09", "AGJ", "890301", 3, -1, 5, 10}},
              "1");
    }
    void activities(const QStringList& columns, const QList<QVariantList>& rows)
    {
        reply("THospitalInf.GetInformePyp", Reply()
                                                .table("result", columns, rows)
                                                .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                                                .json());
    }

    void goals(const QList<QVariantList>& rows, const char* meses)
    {
        reply("THospitalInf.GetInformeMetasPyp",
              Reply()
                  .table("result", {"CodigoFdo", "ContratoNro", "CodigoPyp", "CodigoProd", "Cantidad:I", "Meta:I", "CatVig:I", "Metatot:I"},
                         rows)
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .value("Meses", QString::fromLatin1(meses))
                  .json());
    }

    ReportResultGridForm* view(const char* className)
    {
        const fd::TestShell::Request* opened = request(QString::fromLatin1(className));
        EXPECT_TRUE(opened) << className;
        if (!opened)
            return nullptr;
        EXPECT_EQ(opened->library, QStringLiteral("PREVENTIONACTIVITIES.BPL"));
        EXPECT_TRUE(opened->sameForm);
        return qobject_cast<ReportResultGridForm*>(opened->form.data());
    }

    // The user deletes the box's text and leaves it: the message it is refused with.
    static QString empty(QObject* form, const char* box)
    {
        auto* combo = fd::find<LookupComboBox>(form, box);
        fd::focus(combo);
        combo->clear();
        DataEditor* ed = DataEditor::of(combo);
        ed->setEditModified(true);
        QString error;
        return ed->validateEdit(&error) ? QString() : error;
    }

};

TEST_F(PreventionActivitiesTest, TheActivitiesFormOpensOnTheSessionSiteAndToday)
{
    ReportLauncherForm* form = launcher("TfrmPreventionActivitiesView");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Actividades de P y P"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral("Actividades de Promoción y Prevención "));
    EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{"CodigoProg=PREVENTIONACTIVITIES.BPL"});
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Tag(), 4);
    EXPECT_EQ(fd::find<QLabel>(form, "lbSedeId")->text(), QStringLiteral("NORTE"));
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), today);
    EXPECT_EQ(form->edFechaFin->Date().date(), today);
    auto* alcance = fd::find<ImageComboBox>(form, "cbAlcance");
    EXPECT_EQ(alcance->currentText(), QStringLiteral("Promoción y Prevención"));
    EXPECT_EQ(alcance->Items().Count(), 4);
    auto* total = fd::find<CheckBox>(form, "cbTotal");
    EXPECT_EQ(total->text(), QStringLiteral("Generar el informe detallado por Sede ?"));
    EXPECT_FALSE(total->isChecked());
    EXPECT_EQ(form->acImprime->text(), QStringLiteral("&Imprimir"));
    EXPECT_EQ(form->acImprime->Tag(), 0);
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
}

TEST_F(PreventionActivitiesTest, TheRunSendsTheFiltersAndTheCompanyTotalStandsForEverySite)
{
    ReportLauncherForm* form = launcher("TfrmPreventionActivitiesView");
    ASSERT_TRUE(form);
    ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS1"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbEntidadId")->text(), QStringLiteral("SALUD TOTAL"));
    ASSERT_EQ(typeAndLeave(form, "dbContratoId", "C-09"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbContratoId")->text(), QStringLiteral("PYP 2024"));

    struct Case {
        bool bySite;
        int alcance;
        const char* sentValues;
        const char* order;
        QStringList sites;
    };
    const Case cases[] = {
        {false, 0, "TotalEmpr=S Alcance=P", "CodigoFdo;ContratoNro;ProgPypId;CodigoProd", {"-o-|EMPRESA|CYD", "-o-|EMPRESA|PF"}},
        {true, 3, "TotalEmpr=N Alcance=R", "SedeId;CodigoFdo;ContratoNro;ProgPypId;CodigoProd", {"S01|NORTE|CYD", "S02|SUR|PF"}},
        {true, 1, "TotalEmpr=N Alcance=M", "SedeId;CodigoFdo;ContratoNro;ProgPypId;CodigoProd", {"S01|NORTE|CYD", "S02|SUR|PF"}},
        {false, 2, "TotalEmpr=S Alcance=A", "CodigoFdo;ContratoNro;ProgPypId;CodigoProd", {"-o-|EMPRESA|CYD", "-o-|EMPRESA|PF"}},
    };
    for (const Case& c : cases) {
        fd::find<CheckBox>(form, "cbTotal")->setChecked(c.bySite);
        fd::find<ImageComboBox>(form, "cbAlcance")->setItemIndex(c.alcance);
        ASSERT_EQ(runReport(form, "acImprime"), QStringList()) << c.sentValues;
        const StandInRequest r = calls("THospitalInf.GetInformePyp").last();
        EXPECT_EQ(r.paramNames(), QStringList{"Params"});
        EXPECT_EQ(sent(r, {"TotalEmpr", "Alcance"}), QString::fromLatin1(c.sentValues));
        EXPECT_EQ(sent(r, {"SedeId", "EntidadId", "ContratoId", "ProgPypId", "ProductoId"}),
                  QStringLiteral("SedeId=4 EntidadId=3 ContratoId=77 ProgPypId= ProductoId="));
        EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QString::fromLatin1(c.order)) << c.sentValues;
        EXPECT_EQ(moduletest::rowsOf(*form->tbInforme(), {"CodigoSede", "NombreSede", "CodigoPyp"}), c.sites) << c.sentValues;
    }
    EXPECT_EQ(form->reportCode(), QStringLiteral("PREVENTIONACTIVITIESPYP"));
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
}

TEST_F(PreventionActivitiesTest, AnInsurerMustBeActiveAndTheContractItsOwn)
{
    ReportLauncherForm* form = launcher("TfrmPreventionActivitiesView");
    ASSERT_TRUE(form);
    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"dbEntidadId", "ZZ", "El código de Aseguradora especificado no fue encontrado"},
        {"dbEntidadId", "EPS9", "La entidad Aseguradora especificada no se encuentra Activa"},
        {"dbContratoId", "ZZ", "El contrato especificado no fue encontrado"},
        {"dbContratoId", "C-55", "El Contrato no pertenece a la Entidad Seleccionada"},
        {"dbSedeId", "ZZ", "El código de sede especificado no fue encontrado"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS1"), QString());
        EXPECT_EQ(typeAndLeave(form, c.box, c.text), QString::fromUtf8(c.message)) << c.box << c.text;
        // A contract of another insurer keeps its id (the run refuses it again).
        if (QByteArray(c.box) != "dbContratoId") {
            EXPECT_EQ(fd::find<LookupComboBox>(form, c.box)->Tag(), 0) << c.box;
        }
        // Refused, the run sends nothing.
        const auto before = calls("THospitalInf.GetInformePyp").size();
        EXPECT_EQ(runReport(form, "acImprime"), QStringList{QString::fromUtf8(c.message)}) << c.box << c.text;
        EXPECT_EQ(calls("THospitalInf.GetInformePyp").size(), before);
        EXPECT_EQ(empty(form, c.box), QString()) << c.box;
    }
}

TEST_F(PreventionActivitiesTest, TheActivitiesViewSumsTheAmountsAndOpensTheInvoicesBehindALine)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    ReportLauncherForm* form = launcher("TfrmPreventionActivitiesView");
    ASSERT_TRUE(form);
    fd::find<CheckBox>(form, "cbTotal")->setChecked(true);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmPreventionActivitiesData");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Actividades de P y P"));
    EXPECT_EQ(v->tbInforme(), form->tbInforme());
    EXPECT_EQ(v->object(QStringLiteral("Params")), form->tbParams());
    GridView* grid = v->gvDatos();
    ASSERT_EQ(grid->recordCount(), 2);
    EXPECT_EQ(grid->cellText(0, v->column("CodigoSede")), QStringLiteral("S01"));
    EXPECT_EQ(v->column("ValorEPS")->Caption(), QStringLiteral("Valor Aseguradora"));
    EXPECT_EQ(grid->footerText(v->column("ValorEPS")), QStringLiteral("582,000.75"));
    EXPECT_EQ(grid->footerText(v->column("ValorToT")), QStringLiteral("619,000.50"));
    EXPECT_EQ(grid->footerText(v->column("Cantidad")), QStringLiteral("23.00"));
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("Actividades_Pyp_1.xlsx"));

    // The second line (by site: S02) by a double click.
    dblClickCell(grid, 1, QStringLiteral("tvDatosNombreProd"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    ReportResultGridForm* deta = view("TfrmPreventionActivitiesDeta");
    ASSERT_TRUE(deta);
    const StandInRequest r = calls("THospitalInf.getInformePypDet").last();
    EXPECT_EQ(r.paramNames(), QStringList{"Params"});
    EXPECT_EQ(sent(r, {"SedeId", "EntidadId", "ContratoId", "ProgPypId", "ProductoId", "TotalEmpr"}),
              QStringLiteral("SedeId=2 EntidadId=3 ContratoId=77 ProgPypId=4 ProductoId=502 TotalEmpr=N"));
    // The activities form's own record carries the line's ids until its next run.
    EXPECT_EQ(form->tbParams()->FieldByName(QStringLiteral("ProductoId"))->AsInteger(), 502);

    EXPECT_EQ(deta->Caption(), QStringLiteral("Actividades de PyP"));
    EXPECT_EQ(deta->tbMenu->windowTitle(), QStringLiteral("Servicios"));
    GridView* invoices = deta->gvDatos();
    ASSERT_EQ(invoices->recordCount(), 2);
    // Same site, insurer, contract, programme and procedure: in the server's order.
    EXPECT_EQ(invoices->cellText(0, deta->column("Documento")), QStringLiteral("10244"));
    EXPECT_EQ(invoices->cellText(1, deta->column("FechaDoc")), QStringLiteral("01/06/2024"));
    EXPECT_EQ(invoices->footerText(deta->column("ValorEPS")), QStringLiteral("330,000.25"));
    EXPECT_EQ(fd::find<QLabel>(deta, "lbCodigoFdo")->text(), QStringLiteral("EPS1"));
    EXPECT_EQ(fd::find<QLabel>(deta, "lbContratoNro")->text(), QStringLiteral("C-09"));
    EXPECT_EQ(fd::find<QLabel>(deta, "lbNombrePyp")->text(), QStringLiteral("CRECIMIENTO"));
    EXPECT_EQ(fd::find<QLabel>(deta, "lbNombreProd")->text(), QStringLiteral("CONSULTA MEDICINA"));
    EXPECT_EQ(QFileInfo(deta->acExcelExecute()).fileName(), QStringLiteral("ActividadesPyP_1.xlsx"));

    // Shown anew, the invoices are asked again with the same line.
    const auto before = calls("THospitalInf.getInformePypDet").size();
    StringList none;
    deta->doUpdateForm(none);
    EXPECT_EQ(calls("THospitalInf.getInformePypDet").size(), before + 1);
    EXPECT_EQ(sent(calls("THospitalInf.getInformePypDet").last(), {"SedeId", "ProductoId"}), QStringLiteral("SedeId=2 ProductoId=502"));

    // A reply without invoices shows none, nor the line's names of the reply before.
    reply("THospitalInf.getInformePypDet", Reply().table("Otros", {"Dato:I"}, {{1}}).json());
    deta->doUpdateForm(none);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(invoices->recordCount(), 0);
    EXPECT_EQ(fd::find<QLabel>(deta, "lbCodigoFdo")->text(), QString());
    EXPECT_EQ(fd::find<QLabel>(deta, "lbNombreProd")->text(), QString());
}

TEST_F(PreventionActivitiesTest, ADrillDownFromTheCompanyTotalSendsNoSite)
{
    activities(kTotalColumns, {{3, "EPS1", "SALUD TOTAL", 77, "C-09", 2, "CYD", "CRECIMIENTO", 501, "890201", "CONSULTA MEDICINA",
                                14, "420000.25", "448000.00"}});
    ReportLauncherForm* form = launcher("TfrmPreventionActivitiesView");
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmPreventionActivitiesData");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->cellText(0, v->column("CodigoSede")), QString());   // no such field in the reply
    focusCell(v->gvDatos(), 0);
    ASSERT_TRUE(run(v, QStringLiteral("acDetalle")));
    EXPECT_EQ(sent(calls("THospitalInf.getInformePypDet").last(), {"SedeId", "EntidadId", "ProgPypId", "TotalEmpr"}),
              QStringLiteral("SedeId=0 EntidadId=3 ProgPypId=2 TotalEmpr=S"));
}

TEST_F(PreventionActivitiesTest, TheGoalsFormOpensOnTheCurrentMonthAndAsksItsRightByVersion)
{
    struct Case {
        const char* version;
        const char* program;
    };
    const Case cases[] = {{"", "PREVENTIONACTIVITIES.BPL"}, {"3.9", "PREVENTIONACTIVITIES.BPL"}, {"4.0", "PREVENTIONACTIVITIESMTA"},
                          {"4.1", "PREVENTIONACTIVITIESMTA"}};
    ReportLauncherForm* form = nullptr;
    for (const Case& c : cases) {
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        form = launcher("TfrmPreventionActivitiesVMta");
        ASSERT_TRUE(form);
        EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{QStringLiteral("CodigoProg=") + QLatin1String(c.program)})
            << c.version;
        EXPECT_EQ(form->FCodigoProg, QLatin1String(c.program));
    }
    EXPECT_EQ(form->Caption(), QStringLiteral("Metas de P y P por Contrato"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral("  Metas de P y P por Contrato  "));
    EXPECT_FALSE(form->control(QStringLiteral("dbSedeId")));
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(form->edFechaFin->Date().date(), today);
    EXPECT_EQ(form->acImprime->Tag(), 1);
    // Emptied, a box takes its name away.
    ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS1"), QString());
    ASSERT_EQ(typeAndLeave(form, "dbContratoId", "C-09"), QString());
    EXPECT_EQ(empty(form, "dbEntidadId"), QString());
    EXPECT_EQ(empty(form, "dbContratoId"), QString());
    EXPECT_TRUE(fd::find<QLabel>(form, "lbEntidadId")->text().isEmpty());
    EXPECT_TRUE(fd::find<QLabel>(form, "lbContratoId")->text().isEmpty());
}

// The designer of each form goes by "DSG": the activities' always on the module, the
// goals' on the module below "4.0" and on their own program from "4.0".
TEST_F(PreventionActivitiesTest, EachFormsDesignerFollowsItsDesignRight)
{
    ManualClock clock(QDateTime(QDate(2024, 6, 10), QTime(9, 0), Qt::UTC));
    ScopedClock scoped(clock);
    struct Case {
        const char* form;
        const char* version;
        const char* module;    // rights on "PREVENTIONACTIVITIES.BPL"
        const char* goals;     // on "PREVENTIONACTIVITIESMTA"
        bool design;
    };
    const Case cases[] = {
        {"TfrmPreventionActivitiesView", "4.0", "RUN=S,DSG=S", "RUN=S", true},
        {"TfrmPreventionActivitiesView", "4.0", "RUN=S", "RUN=S,DSG=S", false},
        {"TfrmPreventionActivitiesVMta", "3.0", "RUN=S,DSG=S", "RUN=S", true},
        {"TfrmPreventionActivitiesVMta", "3.0", "RUN=S", "RUN=S,DSG=S", false},
        {"TfrmPreventionActivitiesVMta", "4.0", "RUN=S", "RUN=S,DSG=S", true},
        {"TfrmPreventionActivitiesVMta", "4.0", "RUN=S,DSG=S", "RUN=S", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.version + " " + c.module + " / " + c.goals);
        clock.advanceSecs(120);   // past the rights cache
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("PREVENTIONACTIVITIES.BPL")}},
                  Reply().value(QStringLiteral("result"), QString::fromLatin1(c.module)).json());
        server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("PREVENTIONACTIVITIESMTA")}},
                  Reply().value(QStringLiteral("result"), QString::fromLatin1(c.goals)).json());
        ReportLauncherForm* form = launcher(c.form);
        ASSERT_TRUE(form);
        EXPECT_EQ(action(form, QStringLiteral("acDiseno"))->isEnabled(), c.design);
        form->Close();
    }
}

TEST_F(PreventionActivitiesTest, TheGoalsRunWorksOutTheFulfilmentAndPreviews)
{
    ReportLauncherForm* form = launcher("TfrmPreventionActivitiesVMta");
    ASSERT_TRUE(form);
    ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS1"), QString());
    ASSERT_EQ(typeAndLeave(form, "dbContratoId", "C-09"), QString());
    ASSERT_EQ(runReport(form, "acImprime"), QStringList());
    const StandInRequest r = calls("THospitalInf.GetInformeMetasPyp").last();
    EXPECT_EQ(sent(r, {"EntidadId", "ContratoId", "SedeId", "TotalEmpr"}), QStringLiteral("EntidadId=3 ContratoId=77 SedeId= TotalEmpr="));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(form->reportCode(), QStringLiteral("PREVENTIONACTIVITIESMPYP"));
    // Ordered by insurer, contract, programme and procedure; no goal counts as met.
    EXPECT_EQ(moduletest::rowsOf(*form->tbInforme(), {"CodigoPyp", "PorcMeta", "PorcMetaTot"}),
              (QStringList{"AGJ|100|50", "CCU|100|100", "PF|75|25"}));
    EXPECT_EQ(form->replyValue(QStringLiteral("Meses")), QStringLiteral("1"));
}

TEST_F(PreventionActivitiesTest, TheGoalsViewCaptionsTheProductionByTheMonthsOfThePeriod)
{
    ReportLauncherForm* form = launcher("TfrmPreventionActivitiesVMta");
    ASSERT_TRUE(form);
    struct Case {
        const char* meses;
        const char* caption;
    };
    const Case cases[] = {{"1", "Producción Mes"}, {"3", "Producción 3 Meses"}, {"12", "Producción 12 Meses"}};
    for (const Case& c : cases) {
        goals({{"EPS1", "C-09", "PF", "890205", 15, 20, 64, 144}}, c.meses);
        ASSERT_EQ(runReport(form, "acDatos"), QStringList()) << c.meses;
        EXPECT_TRUE(ui.entries.empty());   // the data view loads no design
        ReportResultGridForm* v = view("TfrmPreventionActivitiesDMta");
        ASSERT_TRUE(v);
        EXPECT_EQ(v->line(QStringLiteral("Meses")), QLatin1String(c.meses));
        EXPECT_EQ(v->column("Cantidad")->Caption(), QString::fromUtf8(c.caption)) << c.meses;
        EXPECT_EQ(v->gvDatos()->cellText(0, v->column("PorcMeta")), QStringLiteral("75.00"));
        EXPECT_EQ(v->column("PorcMetaTot")->Caption(), QStringLiteral("% Ejec. Contrato"));
        EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName().section(QLatin1Char('_'), 0, 2), QStringLiteral("Cumplimiento_Metas_Pyp"));
    }
}

TEST(PreventionGoals, APercentOfAGoalOfNothingIsAlwaysMet)
{
    struct Case {
        int64_t produced, goal;
        double percent;
    };
    const Case cases[] = {{15, 20, 75.0}, {0, 0, 100.0}, {40, 0, 100.0}, {5, -3, 100.0}, {30, 20, 150.0}, {0, 8, 0.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PreventionGoals::percent(c.produced, c.goal), c.percent) << c.produced << "/" << c.goal;
}

} // namespace
