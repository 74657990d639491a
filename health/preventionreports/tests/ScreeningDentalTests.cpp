// The screening and dental reports against the stand-in: the cervical-cancer and the
// family-planning variants with their method, captions, columns and spreadsheet, the age
// and sex worked out on each row; the dental reports keeping an emptied date of the run
// before, and the procedures' columns made from the reply and captioned as it names them.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QFileInfo>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

QDateTime day(int y, int m, int d, int hh = 0)
{
    return naive::dateTime(y, m, d, hh);
}

QVariant sentValue(const StandInRequest& r, const QString& name)
{
    const QList<QVariantMap> rows = fd::tableRows(r.param(QStringLiteral("Params")));
    return rows.size() == 1 ? rows.first().value(name) : QVariant(QStringLiteral("<absent>"));
}

class ScreeningDentalTest : public moduletest::ModuleFixture {
protected:
    ScreeningDentalTest() : ModuleFixture(QStringLiteral("PREVENTIONREPORTS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        workParam(QStringLiteral("SedeId"), 4);
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S01"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("SEDE NORTE"));
        report::ReportUi::setInstance(&ui);
        const QStringList mujeres{"NombreBen", "SexoMF:S1", "FechaNac:D", "FechaAtn:D", "Resultado", "MetodoPlanif"};
        const QList<QVariantList> filas{{"ZOE RUIZ", "I", QVariant(), day(2024, 3, 2), "NEGATIVO", "ORAL"},
                                        {"ANA PEREZ", "F", day(2020, 3, 1), day(2021, 5, 4), "NEGATIVO", "DIU"}};
        for (const char* m : {"THospitalInf.getInformeCancerCervix", "THospitalInf.getInformePlanificacionFamiliar"})
            reply(QLatin1String(m), Reply()
                                        .table("result", mujeres, filas)
                                        .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                                        .json());
        reply("THospitalInf.getInformeCOPSVariables",
              Reply().table("result", {"ItemId:I", "DientesSanos:I"}, {{1, 20}, {2, 18}}).json());
        reply("THospitalInf.getInformeCEODOdontologia",
              Reply()
                  .table("result", {"edad:I", "SexoMF:S1", "total:I"}, {{5, "F", 3}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
        reply("THospitalInf.getInformeProcOdontologia",
              Reply()
                  .table("result", {"Procedimiento", "Prim", "Seg", "Ter", "Cuar"}, {{"PROFILAXIS", 1, 2, 3, 4}})
                  .table("Columnas", {"Procedimiento", "Prim", "Seg", "Ter"}, {{"Procedimiento Realizado", "Enero", "Febrero", ""}})
                  .json());
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    ReportLauncherForm* launcher(const QString& cls, const QStringList& lines = {})
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(cls, lines));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }

    QStringList runAction(ReportLauncherForm* form)
    {
        messages.clear();
        fd::trigger(form, QStringLiteral("acDatos"));
        return messages.texts();
    }

    report::RecordingReportUi ui;
};

TEST_F(ScreeningDentalTest, BothScreeningVariantsWithTheirMethodColumnsAndSpreadsheet)
{
    struct Case {
        const char* line;
        const char* caption;
        const char* method;
        const char* sheet;
        bool sexShown;
        const char* resultCaption;
        const char* resultField;
    };
    const Case cases[] = {
        {nullptr, "Cáncer de Cérvix", "THospitalInf.getInformeCancerCervix", "CancerCervix_1.xlsx", false, "Resultado",
         "Resultado"},
        {"INFORME=PF", "Planificación Familiar", "THospitalInf.getInformePlanificacionFamiliar", "PlanificacionFamiliar_1.xlsx",
         true, "Método de Planificación", "MetodoPlanif"},
    };
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher(QStringLiteral("TfrmPreventionReportsCanV"),
                                            c.line ? QStringList{QLatin1String(c.line)} : QStringList());
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Caption(), QString::fromUtf8(c.caption));
        const int before = int(server.requests().size());
        ASSERT_EQ(runAction(form), QStringList()) << messages.texts().join('\n').toStdString();
        EXPECT_TRUE(sentMethods(before).contains(QLatin1String(c.method))) << c.caption;
        EXPECT_TRUE(ui.entries.empty());   // it only shows data
        // Rows by name; an unknown sex shows none, a missing birth date no age.
        TClientDataSet* t = form->tbInforme();
        t->First();
        EXPECT_EQ(t->FieldByName("NombreBen")->AsString(), QStringLiteral("ANA PEREZ"));
        EXPECT_EQ(t->FieldByName("EdadCal")->AsString(), QStringLiteral("1 Años 2 Meses 3 Dias"));
        EXPECT_EQ(t->FieldByName("SexoCalc")->AsString(), QStringLiteral("Femenino"));
        t->Next();
        EXPECT_EQ(t->FieldByName("SexoCalc")->AsString(), QString());
        EXPECT_EQ(t->FieldByName("EdadCal")->AsString(), QString());

        const fd::TestShell::Request* opened = request(QStringLiteral("TfrmPreventionReportsCanD"));
        ASSERT_TRUE(opened);
        auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(v->column("tvDatosSexoCalc")->Visible(), c.sexShown);
        EXPECT_EQ(v->column("tvDatosGestaciones")->Visible(), c.sexShown);
        EXPECT_EQ(v->column("tvDatosFechaCitolog")->Visible(), !c.sexShown);
        EXPECT_EQ(v->column("tvDatosResultado")->Caption(), QString::fromUtf8(c.resultCaption));
        EXPECT_EQ(v->column("tvDatosResultado")->FieldName(), QLatin1String(c.resultField));
        RecordingDesktopService desktop;
        ScopedDesktopService scoped(desktop);
        EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QLatin1String(c.sheet));
        form->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(ScreeningDentalTest, AnEmptiedDentalDateKeepsTheOneOfTheRunBefore)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmPreventionReportsCopV"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->edFechaIni->Date().date(), naive::today().date().addDays(-7));
    form->edFechaIni->setDate(day(2024, 3, 1));
    ASSERT_EQ(runAction(form), QStringList());
    form->edFechaIni->clear();
    ASSERT_EQ(runAction(form), QStringList());
    const StandInRequest r = calls("THospitalInf.getInformeCOPSVariables").last();
    EXPECT_EQ(sentValue(r, "FechaIni").toLongLong(), naive::toUnixSeconds(day(2024, 3, 1)));
    auto* v = qobject_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmPreventionReportsCopD"))->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->footerText(v->column("tvDatosDientesSanos")), QStringLiteral("38.00"));
    // Its captions wrap in a header 12 pixels higher than the standard 25.
    EXPECT_TRUE(v->tvDatos->HeaderWordWrap());
    EXPECT_EQ(v->tvDatos->HeaderHeight(), 37);
}

TEST_F(ScreeningDentalTest, TheProceduresShowAColumnPerFieldCaptionedByTheReply)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmPreventionReportsOdnV"));
    ASSERT_TRUE(form);
    ASSERT_EQ(runAction(form), QStringList());
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmPreventionReportsOdnD"));
    ASSERT_TRUE(opened);
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    GridView* g = v->tvDatos;
    ASSERT_EQ(g->ColumnCount(), 5);
    const char* const captions[] = {"Procedimiento Realizado", "Enero", "Febrero", "", "Cuar"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(g->Columns(i)->Caption(), QString::fromUtf8(captions[i])) << i;
    EXPECT_EQ(g->Columns(0)->Width(), 350);
    EXPECT_EQ(g->Columns(1)->Width(), 200);

    // The CEO-D table reads the company too.
    ReportLauncherForm* ceo = launcher(QStringLiteral("TfrmPreventionReportsCeoV"));
    ASSERT_TRUE(ceo);
    ASSERT_EQ(runAction(ceo), QStringList());
    EXPECT_EQ(ceo->tbEmpresa()->FieldByName("NombreEmp")->AsString(), QStringLiteral("CLINICA NORTE"));
    const fd::TestShell::Request* ceoView = request(QStringLiteral("TfrmPreventionReportsCeoD"));
    ASSERT_TRUE(ceoView);
    // The index table scrolls sideways only.
    auto* ceoData = qobject_cast<ReportResultGridForm*>(ceoView->form.data());
    ASSERT_TRUE(ceoData);
    EXPECT_EQ(ceoData->tvDatos->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(ceoData->tvDatos->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// A reply without captions leaves every column captioned with its field's name, never with
// the values of a site code checked meanwhile.
TEST_F(ScreeningDentalTest, TheProceduresWithoutCaptionsShowTheFieldNames)
{
    const QStringList sede{"SedeId:I", "CodigoSede", "NombreSede"};
    reply("THospital.getSedeXCodigo", Reply().table("result", sede, {{5, "S02", "SEDE SUR"}}).json());
    reply("THospitalInf.getInformeProcOdontologia",
          Reply().table("result", {"NombreSede", "Prim"}, {{"SEDE SUR", 1}}).json());
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmPreventionReportsOdnV"));
    ASSERT_TRUE(form);
    ASSERT_EQ(typeAndLeave(form, "dbSedeId", "S02"), QString());
    ASSERT_EQ(runAction(form), QStringList());
    auto* v = qobject_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmPreventionReportsOdnD"))->form.data());
    ASSERT_TRUE(v);
    ASSERT_EQ(v->tvDatos->ColumnCount(), 2);
    EXPECT_EQ(v->tvDatos->Columns(0)->Caption(), QStringLiteral("NombreSede"));
    EXPECT_EQ(v->tvDatos->Columns(1)->Caption(), QStringLiteral("Prim"));
}

} // namespace
