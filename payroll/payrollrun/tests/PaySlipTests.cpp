// The pay slips and the sheet print against the stand-in: the sheet's employees and the
// formats offered, the design of the liquidation type (or the general one), a format of
// the company's own, and the mailing of each employee's own slip with its log of what
// was not sent; the sheet printed grouped by the key chosen.
#include "payroll/payrollrun/tests/SheetFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace payrollrun_tests {
namespace {

const QStringList kEmplCols{"TerceroId:I", "ContratoId:I", "NumeroNit:S20", "NombreTerc:S120", "NetoPagar:C"};
const QStringList kLineCols{"ContratoId:I", "CodigoConc:S10", "NombreConc:S60", "Devengado:C", "Descuento:C"};

// Each employee's name, then every concept line the report reads, one band a page.
QByteArray slipDesign()
{
    return QByteArrayLiteral("<report name=\"DESP\" height=\"5\" margins=\"0,0,0,0\">"
                             "<band type=\"MasterData\" height=\"5\" dataset=\"Empleado\">"
                             "<memo x=\"0\" y=\"0\" w=\"80\" h=\"5\">SLIP [Empleado.\"NombreTerc\"]</memo></band>"
                             "<band type=\"MasterData\" height=\"5\" dataset=\"Liquidacion\">"
                             "<memo x=\"0\" y=\"0\" w=\"80\" h=\"5\">LINE [Liquidacion.\"NombreConc\"]</memo></band>"
                             "</report>");
}

class PaySlipTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,DSG=S,FRM=S"));
        report::ReportUi::setInstance(&ui);
        TdmPrint::setDesignFetcher([this](TTCPClient*, int, const QString& code) {
            asked << code;
            return designs.value(code);
        });
        slips({{31, 7, "1007", "ANA RUIZ", 1296000.0}, {32, 8, "1008", "LUIS PEREZ", 970000.0}, {33, 9, "1009", "EVA GOMEZ", 953000.5}},
              {{"MIS DESPRENDIBLES", "PAYROLLRUNIP3"}});
    }
    void TearDown() override
    {
        TdmPrint::setDesignFetcher({});
        report::ReportUi::setInstance(nullptr);
        SheetFixture::TearDown();
    }
    void slips(const QList<QVariantList>& empleados, const QList<QVariantList>& formatos)
    {
        reply(QStringLiteral("TNomina.getLiquidacionPeriodoImpr"),
              Reply()
                  .table("result", kEmplCols, empleados)
                  .table("Detalle", kLineCols,
                         {{9, "61", "SALUD EVA", 0.0, 36000.0}, {7, "11", "SUELDO ANA", 1300000.0, 0.0},
                          {8, "11", "SUELDO LUIS", 1000000.0, 0.0}, {7, "61", "SALUD ANA", 0.0, 52000.0},
                          {9, "11", "SUELDO EVA", 900000.0, 0.0}})
                  .table("Periodo", {"PeriodoId:I", "NombrePer:S60", "NombreTLiq:S60", "TipoLiqId:I"},
                         {{202403, "Marzo 2024", "Nomina Quincenal", 2}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SANTA LUCIA"}})
                  .table("Formatos", {"NombreParm:S60", "Codigo:S30"}, formatos));
    }
    TfrmBase* openSlips(const QString& contrato = QStringLiteral("0"))
    {
        return open(QStringLiteral("TfrmPayrollRunIDsp"), {"PeriodoId=202403", "PlanillaId=7", "ContratoId=" + contrato});
    }
    static int pdfPages(const QByteArray& pdf)
    {
        return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    }

    report::RecordingReportUi ui;
    QStringList asked;
    QMap<QString, QByteArray> designs;
};

TEST_F(PaySlipTest, OpeningShowsTheSheetAndOffersTheBasicDesignFirst)
{
    ManualClock clock(naive::dateTime(2024, 3, 20, 8, 0));
    ScopedClock scoped(clock);
    TfrmBase* f = openSlips();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    EXPECT_EQ(f->Caption(), QStringLiteral("Imprimir Desprendible"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getLiquidacionPeriodoImpr")),
              (QStringList{"PeriodoId=202403", "PlanillaId=7", "ContratoId=0"}));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbPeriodo"))->text(), QStringLiteral("202403-Marzo 2024"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbPlanilla"))->text(), QStringLiteral("Nomina Quincenal"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbEmpleados"))->text(), QStringLiteral("3 Empleados"));
    auto* formato = find<ImageComboBox>(f, QStringLiteral("cbFormato"));
    ASSERT_EQ(formato->count(), 2);
    EXPECT_EQ(formato->itemText(0), QStringLiteral("Desprendible de Pago Básica"));
    EXPECT_EQ(formato->Items()[0].Value, QStringLiteral("PAYROLLRUNDP2"));
    EXPECT_EQ(formato->Items()[1].Value, QStringLiteral("PAYROLLRUNIP3"));
    EXPECT_EQ(formato->currentIndex(), 0);
    EXPECT_EQ(f->findChild<TClientDataSet*>(QStringLiteral("tbLiquida"))->IndexFieldNames(), QStringLiteral("NombreTerc"));
    QStringList menu;
    for (QAction* a : find<QMenu>(f, QStringLiteral("mnImprimir"))->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu, (QStringList{"Imprimir Desprendibles", "Presentación Preliminar", "Enviar x Correo Electrónico", "-",
                                 "Modificar Diseño"}));
    EXPECT_TRUE(find<QToolButton>(f, QStringLiteral("btAdicionar"))->isEnabled());
    EXPECT_EQ(find<QPushButton>(f, QStringLiteral("btCancelar"))->text(), QStringLiteral("Cerrar"));

    // One employee: his document and name; no format of the company, only the basic design.
    slips({{32, 8, "1008", "LUIS PEREZ", 970000.0}}, {});
    clock.advanceMs(61 * 1000);
    permisos(QStringLiteral("RUN=S,MOD=S"));
    TfrmBase* one = openSlips(QStringLiteral("8"));
    ASSERT_NE(one, nullptr) << s(messages.texts());
    EXPECT_EQ(find<QLabel>(one, QStringLiteral("lbEmpleados"))->text(), QStringLiteral("1008 - LUIS PEREZ"));
    EXPECT_EQ(find<ImageComboBox>(one, QStringLiteral("cbFormato"))->count(), 1);
    EXPECT_FALSE(find<QToolButton>(one, QStringLiteral("btAdicionar"))->isEnabled());
}

TEST_F(PaySlipTest, TheButtonPreviewsTheLiquidationTypesDesignOrTheGeneralOne)
{
    designs[QStringLiteral("PAYROLLRUNDP2")] = slipDesign();
    TfrmBase* f = openSlips();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts());
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Empleado", "Liquidacion", "Periodo", "Empresa"}));
    EXPECT_EQ(asked, QStringList{"PAYROLLRUNDP2"});

    // A type without a design of its own takes the general pay slip; a format chosen is
    // loaded by its own code.
    designs.clear();
    asked.clear();
    ASSERT_TRUE(run(f, QStringLiteral("acPreliminar")));
    ASSERT_GE(asked.size(), 2);
    EXPECT_EQ(asked[0], QStringLiteral("PAYROLLRUNDP2"));
    EXPECT_TRUE(asked[1].startsWith(QStringLiteral("PAYROLLRUNDESP="))) << asked[1].toStdString();
    asked.clear();
    find<ImageComboBox>(f, QStringLiteral("cbFormato"))->setItemIndex(1);
    ASSERT_TRUE(run(f, QStringLiteral("acPreliminar")));
    EXPECT_EQ(asked.value(0), QStringLiteral("PAYROLLRUNIP3"));
}

TEST_F(PaySlipTest, EachSlipShowsItsOwnEmployeesLinesOnADesignWithoutKeys)
{
    // A detail band that names no master-detail keys: the lines follow the employee the
    // report is on, as the design's author expects, never every employee's pay.
    designs[QStringLiteral("PAYROLLRUNDP2")] = QByteArrayLiteral(
        "<report name=\"DESP\" mode=\"text\" width=\"30\">"
        "<band type=\"MasterData\" height=\"1\" dataset=\"Empleado\">"
        "<memo x=\"0\" y=\"0\" w=\"30\" h=\"1\">[Empleado.\"NombreTerc\"]</memo></band>"
        "<band type=\"DetailData\" height=\"1\" dataset=\"Liquidacion\">"
        "<memo x=\"2\" y=\"0\" w=\"28\" h=\"1\">[Liquidacion.\"NombreConc\"]</memo></band>"
        "</report>");
    TfrmBase* f = openSlips();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    ASSERT_TRUE(run(f, QStringLiteral("acPreliminar")));
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts());
    auto* print = f->findChild<TdmPrint*>();
    ASSERT_NE(print, nullptr);
    QByteArray text;
    QBuffer out(&text);
    print->frInforme->exportText(out);
    EXPECT_EQ(QString::fromUtf8(text).trimmed().toStdString(),
              "ANA RUIZ\n  SUELDO ANA\n  SALUD ANA\nEVA GOMEZ\n  SUELDO EVA\n  SALUD EVA\nLUIS PEREZ\n  SUELDO LUIS");
}

TEST_F(PaySlipTest, ANewFormatIsNamedByTheUserAndChosenAtOnce)
{
    reply(QStringLiteral("TConsole.ActualizarFormato"), Reply().table("result", {"Codigo:S30"}, {{"PAYROLLRUNIP9"}}));
    TfrmBase* f = openSlips();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    auto* formato = find<ImageComboBox>(f, QStringLiteral("cbFormato"));
    messages.cancelInput();
    find<QToolButton>(f, QStringLiteral("btAdicionar"))->click();
    messages.answerInput(QString());
    find<QToolButton>(f, QStringLiteral("btAdicionar"))->click();
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarFormato")).isEmpty());
    messages.answerInput(QStringLiteral("DESPRENDIBLE SEDE NORTE"));
    find<QToolButton>(f, QStringLiteral("btAdicionar"))->click();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarFormato")),
              (QStringList{"Tabla=PAYROLLRUNIP", "NombreInf=DESPRENDIBLE SEDE NORTE"}));
    ASSERT_EQ(formato->count(), 3);
    EXPECT_EQ(formato->currentIndex(), 2);
    EXPECT_EQ(formato->itemText(2), QStringLiteral("DESPRENDIBLE SEDE NORTE"));
    EXPECT_EQ(formato->Items()[2].Value, QStringLiteral("PAYROLLRUNIP9"));
}

TEST_F(PaySlipTest, ANewFormatWithoutACodeFromTheServerTakesNoOtherFormatsCode)
{
    // The reply names no stored format: the code must not be that of a format listed at opening.
    reply(QStringLiteral("TConsole.ActualizarFormato"), Reply().value("Mensaje", QString()));
    TfrmBase* f = openSlips();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    auto* formato = find<ImageComboBox>(f, QStringLiteral("cbFormato"));
    ASSERT_EQ(formato->count(), 2);
    messages.answerInput(QStringLiteral("DESPRENDIBLE SEDE NORTE"));
    find<QToolButton>(f, QStringLiteral("btAdicionar"))->click();
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarFormato")).size(), 1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("El servidor no asignó un código al formato \"DESPRENDIBLE SEDE NORTE\"."));
    EXPECT_EQ(formato->count(), 2) << "the new name would draw over format PAYROLLRUNIP3";
    EXPECT_EQ(formato->currentIndex(), 0);
}

TEST_F(PaySlipTest, EachEmployeeIsMailedHisOwnSlipAndTheRefusedAreListed)
{
    designs[QStringLiteral("PAYROLLRUNDP2")] = slipDesign();
    StandInReply mail;
    mail.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), mail);
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), {{QStringLiteral("TerceroId"), QStringLiteral("32")}},
              StandInReply::exception(QStringLiteral("El empleado no tiene correo electrónico registrado")));
    TfrmBase* f = openSlips();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acEMail")));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.NotificarXCorreo")).isEmpty());

    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acEMail")));
    const QList<StandInRequest> sent = calls(QStringLiteral("TConsole.NotificarXCorreo"));
    ASSERT_EQ(sent.size(), 3) << s(messages.texts());
    EXPECT_EQ(sent[0].paramNames(), (QStringList{"TerceroId", "Plantilla", "Archivos", "ProcesoId", "Asunto", "Documento", "Params"}));
    EXPECT_EQ(sent[0].param(QStringLiteral("TerceroId")), QStringLiteral("31"));
    EXPECT_EQ(sent[0].param(QStringLiteral("Plantilla")), QStringLiteral("DESP_PAGO"));
    EXPECT_EQ(sent[0].param(QStringLiteral("Archivos")), QStringLiteral("1"));
    EXPECT_EQ(sent[0].param(QStringLiteral("ProcesoId")), QStringLiteral("4"));
    EXPECT_EQ(sent[0].param(QStringLiteral("Asunto")), QStringLiteral("Desprendible de Pago"));
    ASSERT_EQ(sent[0].uploads.size(), 1);
    EXPECT_TRUE(sent[0].uploads[0].second.startsWith("%PDF"));
    // In name order, each mail with its employee's row alone and the period.
    const auto doc = formdriver::tableRows(sent[2].param(QStringLiteral("Documento")));
    ASSERT_EQ(doc.size(), 1);
    EXPECT_EQ(doc[0].value(QStringLiteral("NombreTerc")).toString(), QStringLiteral("LUIS PEREZ"));
    const auto periodo = formdriver::tableRows(sent[2].param(QStringLiteral("Params")));
    ASSERT_EQ(periodo.size(), 1);
    EXPECT_EQ(periodo[0].value(QStringLiteral("PeriodoId")).toInt(), 202403);
    // Each PDF holds its employee's page and one page per concept line of his: ANA RUIZ
    // and EVA GOMEZ have two lines each, of the sheet's five.
    for (int i : {0, 1}) {
        ASSERT_EQ(sent[i].uploads.size(), 1);
        EXPECT_EQ(pdfPages(sent[i].uploads[0].second), 3) << i;
    }
    // After the run every line is back for printing.
    EXPECT_EQ(f->findChild<TClientDataSet*>(QStringLiteral("tbDetalle"))->RecordCount(), 5);

    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(QFileInfo(desktop.opened[0]).fileName(), QStringLiteral("Desprendibles_Pago_1.txt"));
    EXPECT_EQ(QFileInfo(desktop.opened[0]).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    const QString log = QString::fromLatin1(contents(desktop.opened[0]));
    EXPECT_TRUE(log.startsWith(QStringLiteral("Desprendibles de pago procesados: 3"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral(
        "DESPRENDIBLES DE PAGO NO ENVIADOS:\\s*\\nLUIS PEREZ --> .*El empleado no tiene correo"))))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("ANA RUIZ"))) << "sent slips are not listed";
}

TEST_F(PaySlipTest, ASheetWithoutEmployeesMailsNothingAndLogsZero)
{
    slips({}, {});
    TfrmBase* f = openSlips();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbEmpleados"))->text(), QStringLiteral("0 Empleados"));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acEMail")));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.NotificarXCorreo")).isEmpty());
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(QString::fromLatin1(contents(desktop.opened[0])).trimmed(), QStringLiteral("Desprendibles de pago procesados: 0"));
}

TEST_F(PaySlipTest, TheSheetPrintGroupsByPayrollTypeThenTheKeyChosen)
{
    reply(QStringLiteral("TNomina.getDetallePlanillaLiqImpr"),
          Reply()
              .table("result", {"NombreTNom:S60", "NombreTerc:S120", "CodigoProy:S10", "CodigoDep:S10"},
                     {{"ADMIN", "LUIS PEREZ", "P2", "D1"}, {"ADMIN", "ANA RUIZ", "P1", "D2"}})
              .table("Conceptos", kConcCols, {{11, "Sueldo", 1, 1}})
              .table("Planilla", {"PeriodoId:I", "NombrePer:S60", "NombreTLiq:S60"}, {{202403, "Marzo 2024", "Nomina Quincenal"}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SANTA LUCIA"}}));
    TfrmBase* f = open(QStringLiteral("TfrmPayrollRunIPln"), {"PeriodoId=202403", "PlanillaId=7", "ContratoId=0"});
    ASSERT_NE(f, nullptr) << s(messages.texts());
    EXPECT_EQ(f->Caption(), QStringLiteral("Imprimir Planilla"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getDetallePlanillaLiqImpr")), (QStringList{"PeriodoId=202403", "PlanillaId=7"}));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbPeriodo"))->text(), QStringLiteral("202403-Marzo 2024"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbEmpleados"))->text(), QStringLiteral("2 Empleado(s)s"));
    auto* orden = find<ImageComboBox>(f, QStringLiteral("cbOrden"));
    EXPECT_EQ(orden->editValue().toString(), QStringLiteral("NombreTerc"));
    orden->setItemIndex(1);
    ASSERT_TRUE(run(f, QStringLiteral("acPreliminar")));
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts());
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Planilla", "Empleado", "Empresa"}));
    EXPECT_EQ(asked.value(0), QStringLiteral("PAYROLLRUNPLAN"));
    auto* liquida = f->findChild<TClientDataSet*>(QStringLiteral("tbLiquida"));
    EXPECT_EQ(liquida->IndexFieldNames(), QStringLiteral("NombreTNom;CodigoProy;NombreTerc"));
    liquida->First();
    EXPECT_EQ(liquida->FieldByName(QStringLiteral("NombreTerc"))->AsString(), QStringLiteral("ANA RUIZ"));
    auto* planilla = f->findChild<TClientDataSet*>(QStringLiteral("tbPlanilla"));
    EXPECT_EQ(planilla->FieldByName(QStringLiteral("OrdenFld"))->AsString(), QStringLiteral("CodigoProy"));
}

} // namespace
} // namespace payrollrun_tests
