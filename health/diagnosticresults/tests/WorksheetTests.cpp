// The laboratory worksheet: its required dates, the filter it sends, the variables of
// each row's procedure, and the designer behind the design right.
#include "health/diagnosticresults/tests/DiagnosticFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>

namespace diagnostic {
namespace {

class WorksheetTest : public DiagnosticFixture {
protected:
    void SetUp() override
    {
        DiagnosticFixture::SetUp();
        sessionUser(3);
        report::ReportUi::setInstance(&ui);
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        DiagnosticFixture::TearDown();
    }
    static void item(TfrmBase* form, const char* name)
    {
        fd::find<QMenu>(form, "pmImprimir")->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    }
    report::RecordingReportUi ui;
};

TEST_F(WorksheetTest, TheWorksheetOfThePeriodShowsEachRowsVariables)
{
    ManualClock clock(naive::dateTime(2024, 5, 10, 9, 0));
    ScopedClock scoped(clock);
    reply("THospitalInf.getHojaTrabajoLab",
          Reply()
              .table("result", {"IngresoId:I", "ProductoId:I", "SiglaProd:S10", "FechaEnt:D", "NombreProd", "NombreBen"},
                     {{1533, 910, "HEM", naive::dateTime(2024, 5, 10, 8), "HEMOGRAMA", "CARLOS PEREZ"},
                      {1520, 900, "QUI", naive::dateTime(2024, 5, 10, 7), "GLUCOSA", "ANA ROJAS"},
                      {1521, 900, "QUI", naive::dateTime(2024, 5, 10, 6), "GLUCOSA", "LUIS DIAZ"}})
              .table("Variables", {"ProductoId:I", "VariableId:I", "NombreVar"},
                     {{900, 1, "GLUCOSA"}, {910, 2, "HEMOGLOBINA"}, {910, 3, "HEMATOCRITO"}, {910, 4, "LEUCOCITOS"}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
    TfrmBase* form = open(QStringLiteral("TfrmDiagnosticResultsHTra"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Hoja de Trabajo"));
    fd::find<DateEdit>(form, "edFechaIni")->setDate(QDateTime());
    item(form, "acPreliminar");
    EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado la Fecha Inicial"));
    EXPECT_TRUE(calls("THospitalInf.getHojaTrabajoLab").isEmpty());

    fd::find<DateEdit>(form, "edFechaIni")->setDate(naive::dateTime(2024, 5, 1, 15, 30));
    fd::find<QLineEdit>(form, "edSiglaProd")->setText(QStringLiteral("qui"));
    fd::find<QCheckBox>(form, "cbMuestra")->setChecked(true);
    messages.clear();
    item(form, "acPreliminar");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const QString p = lastParams("THospitalInf.getHojaTrabajoLab").first();
    EXPECT_TRUE(p.endsWith(QStringLiteral(",\"data\":[[0,%1,%2,null,null,null,null,null,null,null,null,0,\"QUI\",\"S\"]]}")
                               .arg(naive::toUnixSeconds(naive::dateTime(2024, 5, 1)))
                               .arg(naive::toUnixSeconds(naive::dateTime(2024, 5, 10)))))
        << p.toStdString();
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Preview);
    auto* print = form->findChild<TdmPrint*>();
    ASSERT_TRUE(print);
    TClientDataSet* datos = print->dbDatos1->dataSet();
    TClientDataSet* variables = print->dbDatos7->dataSet();
    ASSERT_TRUE(datos && variables);
    EXPECT_EQ(print->dbDatos7->userName(), QStringLiteral("Variables"));
    EXPECT_EQ(print->dbDatos3->userName(), QStringLiteral("Params"));
    // Ordered by group, procedure, entry and admission; each row sees its procedure's variables.
    QStringList filas;
    for (datos->First(); !datos->Eof(); datos->Next())
        filas << QStringLiteral("%1:%2").arg(datos->FieldByName("IngresoId")->AsInteger()).arg(variables->RecordCount());
    EXPECT_EQ(filas, (QStringList{"1533:3", "1521:1", "1520:1"}));

    // A reply without variables shows none, never those of the worksheet before.
    reply("THospitalInf.getHojaTrabajoLab",
          Reply().table("result", {"IngresoId:I", "ProductoId:I", "SiglaProd:S10", "FechaEnt:D", "NombreProd", "NombreBen"},
                        {{1540, 900, "QUI", naive::dateTime(2024, 5, 10, 8), "GLUCOSA", "EVA RUIZ"}}));
    item(form, "acPreliminar");
    ASSERT_EQ(calls("THospitalInf.getHojaTrabajoLab").size(), 2);
    datos = print->dbDatos1->dataSet();
    variables = print->dbDatos7->dataSet();
    ASSERT_TRUE(datos && variables);
    filas.clear();
    for (datos->First(); !datos->Eof(); datos->Next())
        filas << QStringLiteral("%1:%2").arg(datos->FieldByName("IngresoId")->AsInteger())
                     .arg(variables->Active() ? variables->RecordCount() : 0);
    EXPECT_EQ(filas, QStringList{"1540:0"});

    // Nor does a reply without rows print the rows of the worksheet before.
    reply("THospitalInf.getHojaTrabajoLab",
        Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
    item(form, "acPreliminar");
    ASSERT_EQ(calls("THospitalInf.getHojaTrabajoLab").size(), 3);
    datos = print->dbDatos1->dataSet();
    EXPECT_TRUE(!datos || !datos->Active() || datos->IsEmpty());
}

// A procedure whose check failed stays in its box without its id: the worksheet checks it
// again instead of printing every procedure's rows.
TEST_F(WorksheetTest, AProcedureWhoseCheckFailedIsCheckedAgainBeforeTheWorksheet)
{
    reply("THospitalInf.getHojaTrabajoLab",
          Reply().table("result", {"IngresoId:I", "ProductoId:I", "SiglaProd:S10", "FechaEnt:D", "NombreProd", "NombreBen"},
                        {}));
    TfrmBase* form = open(QStringLiteral("TfrmDiagnosticResultsHTra"));
    ASSERT_TRUE(form);
    server.on("THospital.getProductoXCodigo", StandInReply::exception(QStringLiteral("caida")));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbProductoId"), QStringLiteral("902210")),
              QStringLiteral("Server Error: caida"));
    fd::focus(fd::find<QWidget>(form, "edFechaFin"));   // the user goes on to another box
    messages.clear();
    item(form, "acPreliminar");
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: caida"));
    EXPECT_TRUE(calls("THospitalInf.getHojaTrabajoLab").isEmpty());

    reply("THospital.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd"}, {{900, "GLUCOSA"}}));
    item(form, "acPreliminar");
    ASSERT_EQ(calls("THospitalInf.getHojaTrabajoLab").size(), 1);
    const QList<QVariantMap> sent = fd::tableRows(calls("THospitalInf.getHojaTrabajoLab").last().param("Params"));
    EXPECT_EQ(sent.value(0).value("ProductoId").toInt(), 900);
}

TEST_F(WorksheetTest, TheDesignerNeedsTheDesignRight)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* form = open(QStringLiteral("TfrmDiagnosticResultsHTra"));
    ASSERT_TRUE(form);
    QAction* diseno = form->findChild<QAction*>("acDiseno");
    EXPECT_FALSE(diseno->isEnabled());
    item(form, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_TRUE(calls("THospitalInf.getHojaTrabajoLab").isEmpty());
}

} // namespace
} // namespace diagnostic
