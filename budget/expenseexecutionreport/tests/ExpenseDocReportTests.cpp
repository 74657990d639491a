// The expense document listings and the accounting reconciliations against the
// stand-in: the design chosen by the item detail, the beneficiary's id, the item checked
// on the budget year, the document types sent quoted and the required account and item.
#include "budget/common/BudgetDocReport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"
#include "budget/common/tests/ExecutionReportFixture.h"

#include <QLabel>
#include <QTimeZone>

namespace {

using moduletest::Reply;
namespace fd = formdriver;
using K = report::RecordingReportUi::Kind;

const Reply kEmpresa = Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "E.S.E. DEMO"}});

class ExpenseDocReportTest : public budgettests::ExecutionReportFixture {
protected:
    ExpenseDocReportTest()
        : ExecutionReportFixture(QStringLiteral("EXPENSEEXECUTIONREPORT.BPL"), naive::dateTime(2026, 3, 15, 9, 0))
    {
    }
    void SetUp() override
    {
        ExecutionReportFixture::SetUp();
        for (const char* m : {"TPresupto.getReservaDetImpr", "TPresupto.getDefPagoDetImpr", "TPresupto.getDisponibilidadesDetImpr"})
            reply(QLatin1String(m), Reply(kEmpresa).table("result", {"FechaDoc:D", "ReservaId:I", "DefPagoId:I", "DisponId:I", "ValorPAG:C"},
                                                  {{naive::dateTime(2026, 3, 2), 4, 9, 1, 1500.0}}).json());
        for (const char* m : {"TPresupto.getContabilidadDefPago", "TPresupto.getContabilidadPresupuesto"})
            reply(QLatin1String(m), Reply(kEmpresa).table("result", {"TipoDocId", "Documento", "Credito:C", "Pago:C", "Recaudo:C", "Diferencia:C"},
                                                  {{"CE", "12", 100.0, 90.0, 90.0, 10.0}}).json());
        reply(QStringLiteral("TContable.getTiposDocumento"),
              Reply().table("result", {"TipoDocId", "NombreTDoc"}, {{"CE", "COMPROBANTE DE EGRESO"}, {"CP", "CUENTA POR PAGAR"}, {"NC", "NOTA"}}).json());
        reply(QStringLiteral("TContable.getTerceroXNit"),
              Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{55, "PROVEEDOR S.A."}}).json());
        reply(QStringLiteral("TContable.getCuentaContable"),
              Reply().table("result", {"CuentaId", "NombreCuenta"}, {{"240101", "PROVEEDORES"}}).json());
    }
    QVariantMap sent(const char* AMethod)
    {
        const QList<StandInRequest> runs = calls(QLatin1String(AMethod));
        if (runs.isEmpty())
            return {};
        return fd::tableRows(runs.last().param(QStringLiteral("Params"))).value(0);
    }
    // A date of the parameter row (seconds of the day's start).
    static QDate day(const QVariant& AValue)
    {
        return QDateTime::fromSecsSinceEpoch(AValue.toLongLong(), QTimeZone::utc()).date();
    }
    // A code typed and the box left.
    static QString typeCode(QWidget* AForm, const char* ABox, const QString& AText)
    {
        auto* box = fd::find<LookupComboBox>(AForm, QLatin1String(ABox));
        box->setEditValue(AText);
        box->setEditModified(true);
        QString error;
        box->validateEdit(&error);
        return error;
    }
};

TEST_F(ExpenseDocReportTest, TheItemDetailChoosesTheDesignAndSendsTheItem)
{
    struct Case {
        const char* form;
        const char* method;
        bool detail;
        const char* design;
    };
    const Case cases[] = {
        {"TfrmExpenseExecutionReportDefV", "TPresupto.getDefPagoDetImpr", true, "EXPENSEEXECUTIONREPORTDDF"},
        {"TfrmExpenseExecutionReportDefV", "TPresupto.getDefPagoDetImpr", false, "EXPENSEEXECUTIONREPORTDEF"},
        {"TfrmExpenseExecutionReportRegV", "TPresupto.getReservaDetImpr", true, "EXPENSEEXECUTIONREPORTDET"},
        {"TfrmExpenseExecutionReportRegV", "TPresupto.getReservaDetImpr", false, "EXPENSEEXECUTIONREPORTREG"},
    };
    for (const Case& c : cases) {
        BudgetDocReportForm* form = docLauncher(c.form);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->lbVigencia->text(), QStringLiteral("2026"));
        auto* rubro = fd::find<LookupComboBox>(form, "edRubro");
        EXPECT_FALSE(rubro->isEnabled()) << c.form;
        auto* detail = fd::find<CheckBox>(form, "chRubros");
        detail->setChecked(true);
        EXPECT_TRUE(rubro->isEnabled());
        rubro->setEditValue(QStringLiteral("2101"));
        // Unticked, the item goes with it.
        detail->setChecked(c.detail);
        ui.entries.clear();
        ASSERT_EQ(runAction(form, "acImprimir"), QStringList()) << c.form;
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.design)) << c.form;
        const QVariantMap p = sent(c.method);
        EXPECT_EQ(p.value("Vigencia").toInt(), 2026);
        EXPECT_EQ(p.value("Rubros").toString(), QLatin1String(c.detail ? "S" : "N")) << c.form;
        EXPECT_EQ(p.value("RubroId").toString(), QLatin1String(c.detail ? "2101" : "")) << c.form;
        // The whole current month.
        EXPECT_EQ(day(p.value("FechaIni")), QDate(2026, 3, 1));
        EXPECT_EQ(day(p.value("FechaFin")), QDate(2026, 3, 31));
        form->Close();
        fd::processEvents();
    }
}

// The listings' run button previews, as the report family's does; "Imprimir Informe"
// prints.
TEST_F(ExpenseDocReportTest, TheListingsButtonPreviewsAndTheirFirstItemPrints)
{
    struct Case {
        const char* form;
        const char* action;
        K kind;
    };
    const Case cases[] = {
        {"TfrmExpenseExecutionReportDspV", "acImprime", K::Preview},
        {"TfrmExpenseExecutionReportRegV", "acImprime", K::Preview},
        {"TfrmExpenseExecutionReportDefV", "acImprime", K::Preview},
        {"TfrmExpenseExecutionReportDefV", "acImprimir", K::Print},
    };
    for (const Case& c : cases) {
        BudgetDocReportForm* form = docLauncher(c.form);
        ASSERT_TRUE(form) << c.form;
        ui.entries.clear();
        ASSERT_EQ(runAction(form, c.action), QStringList()) << c.form << " " << c.action;
        ASSERT_EQ(ui.entries.size(), 1u) << c.form << " " << c.action;
        EXPECT_EQ(ui.entries.back().kind, c.kind) << c.form << " " << c.action;
        form->Close();
        fd::processEvents();
    }
}

TEST_F(ExpenseDocReportTest, EachPanelHasItsEditorsInItsOrderUnderTheBudgetYear)
{
    struct Case {
        const char* form;
        QStringList top;   // from the first row down
    };
    const QStringList listing{"lbVigencia", "edRubro", "edFechaIni", "chRubros", "edTercero"};
    const QStringList accounting{"lbVigencia", "edFechaIni", "edRubro", "cbTipoDoc", "edCuenta"};
    const Case cases[] = {
        {"TfrmExpenseExecutionReportDspV", {"lbVigencia", "edFechaIni", "edRubroIni", "edRubroFin"}},
        {"TfrmExpenseExecutionReportRegV", listing},
        {"TfrmExpenseExecutionReportDefV", listing},
        {"TfrmExpenseExecutionReportCndV", accounting},
        {"TfrmExpenseExecutionReportCnpV", accounting},
    };
    for (const Case& c : cases) {
        BudgetDocReportForm* form = docLauncher(c.form);
        ASSERT_TRUE(form) << c.form;
        QList<int> rows;
        for (const QString& name : c.top)
            rows << panelRow(form, form->findChild<QWidget*>(name));
        QList<int> expected;
        for (int i = 0; i < c.top.size(); ++i)
            expected << i;
        EXPECT_EQ(rows, expected) << c.form;
        // The final date stands beside the first.
        EXPECT_EQ(panelRow(form, form->findChild<QWidget*>(QStringLiteral("edFechaFin"))),
                  panelRow(form, form->findChild<QWidget*>(QStringLiteral("edFechaIni"))))
            << c.form;
        form->Close();
        fd::processEvents();
    }
}

TEST_F(ExpenseDocReportTest, ABeneficiaryTypedAndClearedSendsNoId)
{
    BudgetDocReportForm* form = docLauncher("TfrmExpenseExecutionReportRegV");
    ASSERT_TRUE(form);
    EXPECT_EQ(typeCode(form, "edTercero", QStringLiteral("900123")), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbTercero")->text(), QStringLiteral("PROVEEDOR S.A."));
    ASSERT_EQ(runAction(form, "acImprimir"), QStringList());
    EXPECT_EQ(sent("TPresupto.getReservaDetImpr").value("TerceroId").toInt(), 55);
    EXPECT_EQ(typeCode(form, "edTercero", QString()), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbTercero")->text(), QString());
    ASSERT_EQ(runAction(form, "acImprimir"), QStringList());
    EXPECT_EQ(sent("TPresupto.getReservaDetImpr").value("TerceroId").toInt(), 0);
}

TEST_F(ExpenseDocReportTest, AnItemIsCheckedOnTheBudgetYearByEachFormsOwnCall)
{
    struct Case {
        const char* form;
        const char* method;
    };
    const Case cases[] = {{"TfrmExpenseExecutionReportDefV", "TPresupto.getRubroXRubroId"},
                          {"TfrmExpenseExecutionReportCndV", "TPresupto.getRubroEgreso"},
                          {"TfrmExpenseExecutionReportCnpV", "TPresupto.getRubroIngreso"}};
    for (const Case& c : cases) {
        BudgetDocReportForm* form = docLauncher(c.form);
        ASSERT_TRUE(form);
        fd::find<LookupComboBox>(form, "edRubro")->setEnabled(true);
        reply(QLatin1String(c.method), Reply().table("result", {"RubroId", "NombreRubro"}, {}).json());
        EXPECT_EQ(typeCode(form, "edRubro", QStringLiteral("99")), QStringLiteral("El Rubro especificado no es válido para la Vigencia 2026"))
            << c.form;
        ASSERT_FALSE(calls(QLatin1String(c.method)).isEmpty()) << c.form;
        EXPECT_EQ(calls(QLatin1String(c.method)).last().param(QStringLiteral("Vigencia")), QStringLiteral("2026"));
        reply(QLatin1String(c.method), Reply().table("result", {"RubroId", "NombreRubro"}, {{"2101", "NOMINA"}}).json());
        EXPECT_EQ(typeCode(form, "edRubro", QStringLiteral("2101")), QString());
        EXPECT_EQ(fd::find<QLabel>(form, "lbRubro")->text(), QStringLiteral("NOMINA"));
        form->Close();
        fd::processEvents();
    }
}

TEST_F(ExpenseDocReportTest, TheAccountingReportsNeedTheAccountThenTheItemAndSendTheTypesQuoted)
{
    BudgetDocReportForm* form = docLauncher("TfrmExpenseExecutionReportCndV");
    ASSERT_TRUE(form);
    const QList<StandInRequest> types = calls(QStringLiteral("TContable.getTiposDocumento"));
    ASSERT_EQ(types.size(), 1);
    EXPECT_EQ(types.last().param(QStringLiteral("TipoDocId")), QStringLiteral("Todos los Tipos de Documento"));
    EXPECT_FALSE(types.last().hasParam(QStringLiteral("Alcance")));
    auto* list = fd::find<CheckComboBox>(form, "cbTipoDoc");
    ASSERT_EQ(list->count(), 3);

    EXPECT_EQ(runAction(form, "acDatos"), QStringList{"No se ha especificado la Cuenta"});
    fd::find<LookupComboBox>(form, "edCuenta")->setEditValue(QStringLiteral("240101"));
    EXPECT_EQ(runAction(form, "acDatos"), QStringList{"No se ha especificado el Rubro"});
    // An item the parameter's 30 characters cannot hold is refused, not cut.
    fd::find<LookupComboBox>(form, "edRubro")->setEditValue(QString(31, QLatin1Char('2')));
    EXPECT_EQ(runAction(form, "acDatos"), QStringList{"El código de Rubro no puede tener más de 30 caracteres"});
    EXPECT_TRUE(calls(QStringLiteral("TPresupto.getContabilidadDefPago")).isEmpty());

    fd::find<LookupComboBox>(form, "edRubro")->setEditValue(QStringLiteral("2101"));
    list->setChecked(0, true);
    list->setChecked(1, true);
    ui.entries.clear();
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    const QVariantMap p = sent("TPresupto.getContabilidadDefPago");
    EXPECT_EQ(p.value("TipoDocId").toString(), QStringLiteral("'CE','CP'"));
    EXPECT_EQ(p.value("CuentaId").toString(), QStringLiteral("240101"));
    EXPECT_EQ(p.value("RubroId").toString(), QStringLiteral("2101"));
    EXPECT_EQ(day(p.value("FechaIni")), QDate(2026, 3, 15));
    ReportResultGridForm* v = view("TfrmExpenseExecutionReportCndD");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->recordCount(), 1);
    EXPECT_EQ(v->column("Pago")->Caption(), QStringLiteral("Valor Definitiva"));

    // The budget's report asks the types of its scope.
    BudgetDocReportForm* budget = docLauncher("TfrmExpenseExecutionReportCnpV");
    ASSERT_TRUE(budget);
    EXPECT_EQ(calls(QStringLiteral("TContable.getTiposDocumento")).last().param(QStringLiteral("Alcance")), QStringLiteral("RC"));
}

TEST_F(ExpenseDocReportTest, TheListingViewsShowTheItemColumnsOnlyWithTheDetail)
{
    BudgetDocReportForm* form = docLauncher("TfrmExpenseExecutionReportDefV");
    ASSERT_TRUE(form);
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmExpenseExecutionReportDefD");
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->column("NombreRubro")->Visible());
    EXPECT_EQ(v->column("ValorPAG")->Caption(), QStringLiteral("Valor Definitiva"));

    reply(QStringLiteral("TPresupto.getDefPagoDetImpr"),
          Reply(kEmpresa).table("result", {"FechaDoc:D", "DefPagoId:I", "RubroId", "NombreRubro"}, {{naive::dateTime(2026, 3, 2), 9, "2101", "NOMINA"}}).json());
    fd::find<CheckBox>(form, "chRubros")->setChecked(true);
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    v = view("TfrmExpenseExecutionReportDefD");
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->column("NombreRubro")->Visible());
    EXPECT_TRUE(v->column("RubroId")->Visible());
}

TEST_F(ExpenseDocReportTest, TheTaxAuxiliaryNeedsAnAccountAndOrderedDatesAndShowsTheMovements)
{
    reply(QStringLiteral("TContable.getCuentasImpuesto"),
          Reply().table("result", {"CuentaId", "NombreCuenta"}, {{"24360501", "RETENCION SERVICIOS"}, {"24360801", "RETENCION COMPRAS"}}).json());
    reply(QStringLiteral("TPresupto.getMovimientoTributario"),
          Reply().table("result", {"TipoDocId", "Documento", "FechaDoc:D", "ValorBase:C", "Credito:C"},
                        {{"CE", "12", naive::dateTime(2026, 3, 2), 1000000.0, 40000.0}, {"CE", "13", naive::dateTime(2026, 3, 3), 500000.0, 20000.0}}).json());
    auto* form = qobject_cast<ReportLauncherForm*>(open(QStringLiteral("TfrmExpenseExecutionReportIatV")));
    ASSERT_TRUE(form) << messages.texts().join('\n').toStdString();
    auto* account = fd::find<LookupComboBox>(form, "edCuentaIni");
    EXPECT_EQ(form->FocusCtl(), account);
    EXPECT_EQ(account->Properties().ListColumns.size(), 2);
    EXPECT_EQ(form->edFechaIni->Date().date(), QDate(2026, 3, 1));
    EXPECT_EQ(form->edFechaFin->Date().date(), QDate(2026, 3, 15));

    struct Case {
        const char* account;
        QDate from, to;
        QString refusal;
    };
    const Case cases[] = {
        {"", QDate(2026, 3, 1), QDate(2026, 3, 15), QStringLiteral("No se ha especificado una cuenta")},
        {"24360501", QDate(2026, 3, 10), QDate(2026, 3, 9), QStringLiteral("La Fecha de inicio no puede ser mayor a la Fecha de Fin")},
        {"24360501", QDate(2026, 3, 10), QDate(2026, 3, 10), QString()},
    };
    for (const Case& c : cases) {
        account->setEditValue(QLatin1String(c.account));
        form->edFechaIni->setDate(QDateTime(c.from, QTime(0, 0)));
        form->edFechaFin->setDate(QDateTime(c.to, QTime(0, 0)));
        const int before = calls(QStringLiteral("TPresupto.getMovimientoTributario")).size();
        EXPECT_EQ(runAction(form, "acDatos"), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal}) << c.account;
        EXPECT_EQ(calls(QStringLiteral("TPresupto.getMovimientoTributario")).size(), before + (c.refusal.isEmpty() ? 1 : 0));
    }
    const StandInRequest sentCall = calls(QStringLiteral("TPresupto.getMovimientoTributario")).last();
    EXPECT_EQ(sentCall.param(QStringLiteral("CuentaId")), QStringLiteral("24360501"));
    EXPECT_FALSE(sentCall.hasParam(QStringLiteral("Params")));
    ReportResultGridForm* v = view("TfrmExpenseExecutionReportIatD");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->recordCount(), 2);
    EXPECT_EQ(v->column("Credito")->Caption(), QStringLiteral("Valor Retenido"));

    // The next run's reply names no movements: the view and the print show none of the run before.
    reply(QStringLiteral("TPresupto.getMovimientoTributario"), Reply().value("result", "OK").json());
    account->setEditValue(QStringLiteral("24360801"));
    EXPECT_EQ(runAction(form, "acDatos"), QStringList());
    EXPECT_EQ(calls(QStringLiteral("TPresupto.getMovimientoTributario")).last().param(QStringLiteral("CuentaId")),
              QStringLiteral("24360801"));
    TClientDataSet* rows = form->tbInforme();
    EXPECT_TRUE(!rows->Active() || rows->IsEmpty());
}

} // namespace
