// The expense execution inquiry as a budget officer uses it: the month and branch
// choices and the balance each one asks, the company's credit columns, the branch
// chooser, the drill from a figure to its documents (the figure deciding the query and
// the first month) and from a document row to its own form.
#include "budget/common/BudgetExecutionInquiry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

using moduletest::Reply;
using moduletest::sentField;
namespace fd = formdriver;

const QStringList kBalance{"RubroId", "NombreRubro", "NivelRubro", "ValorPRE:C", "ValorREG:C", "TotalREG:C", "TotalCXP:C", "ValorCRE:C"};

class ExpenseExecutionQueryTest : public moduletest::ModuleFixture {
protected:
    ExpenseExecutionQueryTest() : ModuleFixture(QStringLiteral("EXPENSEEXECUTIONQUERY.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S"));
        workParam(QStringLiteral("VigenciaPr"), 2026);
        branches("S");
        balance();
        reply("TPresupto.getMovimientoRubro",
              Reply()
                  .table("result", {"Vigencia:I", "CodigoSuc", "ReservaId:I", "FechaDoc:D", "DisponId:I", "TipoRsvId", "ReservaOt:I",
                                    "Concepto", "NumeroNit", "NombreTerc", "ValorREG:C", "ValorAJS:C", "ValorPAG:C", "SaldoREG:C"},
                         {{2026, "01", 310, naive::dateTime(2026, 3, 2), 150, "N", 0, "NOMINA", "800", "ANA", 5000, 0, 0, 5000},
                          {2026, "01", 320, naive::dateTime(2026, 3, 9), 0, "A", 310, "AJUSTE", "800", "ANA", -500, 0, 0, -500}})
                  .json());
    }

    void balance()
    {
        reply("TPresupto.getBalancePeriodos",
              Reply()
                  .table("result", kBalance,
                         {{"2", "GASTOS", "T", 900000000, 0, 0, 0, 0},
                          {"2.1.01", "SUELDOS", "D", 500000000, 40000000, 120000000, 0, 0},
                          {"2.1.02", "HONORARIOS", "D", 400000000, 0, 80000000, 30000000, 0}})
                  .json());
    }

    void branches(const char* AIndTrasIni)
    {
        reply("TContable.getSucursalesPre",
              Reply()
                  .table("result", {"SucursalId:I", "CodigoSuc", "NombreSuc"}, {{12, "02", "SUR"}, {1, "01", "NORTE"}, {2, "03", "CENTRO"}})
                  .table("Empresa", {"EmpresaId:I", "IndTrasIni"}, {{1, AIndTrasIni}})
                  .json());
    }

    BudgetExecutionInquiryForm* inquiry()
    {
        auto* f = qobject_cast<BudgetExecutionInquiryForm*>(open(QStringLiteral("TfrmExpenseExecutionQueryView")));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }

    // Drills the figure of a row; the movement form it opened.
    TfrmBase* drill(BudgetExecutionInquiryForm* f, int row, const char* field)
    {
        focusCell(f->tvDatos, row, QStringLiteral("tvDatos") + QLatin1String(field));
        f->acMovimiento->update();
        if (!f->acMovimiento->isEnabled())
            return nullptr;
        run(f, QStringLiteral("acMovimiento"));
        const fd::TestShell::Request* r = request(QStringLiteral("TfrmExpenseExecutionQueryMovt"));
        return r ? r->form.data() : nullptr;
    }
};

TEST_F(ExpenseExecutionQueryTest, OpensOnTheCurrentMonthForTheWholeCompany)
{
    BudgetExecutionInquiryForm* f = inquiry();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Ejecución Presupuestal"));
    EXPECT_EQ(f->tbMenu->windowTitle(), QStringLiteral("Menú Principal"));
    // "Herramientas" shows its picture and holds "Copiar a Excel".
    ASSERT_TRUE(f->btHerramientas);
    QAction* tools = f->btHerramientas->defaultAction();
    ASSERT_TRUE(tools);
    EXPECT_EQ(tools->text(), QStringLiteral("Herramientas"));
    EXPECT_EQ(tools->property("imageName").toString(), QStringLiteral("tools"));
    ASSERT_TRUE(tools->menu());
    QStringList entries;
    for (QAction* a : tools->menu()->actions())
        entries << a->text();
    EXPECT_EQ(entries, QStringList{QStringLiteral("Copiar a Excel")});
    const int month = naive::today().date().month();
    EXPECT_EQ(f->cbPerIni->currentIndex(), month - 1);
    QStringList items;
    for (int i = 0; i < f->cbSucursalId->count(); ++i)
        items << f->cbSucursalId->itemText(i) + "=" + f->cbSucursalId->itemData(i).toString();
    EXPECT_EQ(items, (QStringList{"CONSOLIDADO EMPRESA=0", "NORTE=1", "SUR=12", "CENTRO=2", "PERSONALIZAR...=9999"}));
    const StandInRequest r = calls("TPresupto.getBalancePeriodos").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"Vigencia", "SucursalId", "Sucursales", "PeriodoIni", "PeriodoFin"}));
    EXPECT_EQ(r.param("Vigencia"), "2026");
    EXPECT_EQ(r.param("SucursalId"), "0");
    EXPECT_EQ(r.param("PeriodoIni"), QString::number(month));
    EXPECT_EQ(r.param("PeriodoFin"), QString::number(month));
    EXPECT_EQ(f->tvDatos->recordCount(), 3);
    EXPECT_EQ(f->FocusCtl(), f->tvDatos);
}

TEST_F(ExpenseExecutionQueryTest, TheCreditColumnsShowOnlyWhenTheCompanyTransfersBudget)
{
    for (const auto& [flag, shown] : {std::pair{"S", true}, {"N", false}, {"", false}}) {
        branches(flag);
        BudgetExecutionInquiryForm* f = inquiry();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->tvDatos->columnByField(QStringLiteral("ValorCRE"))->Visible(), shown) << flag;
        EXPECT_EQ(f->tvDatos->columnByField(QStringLiteral("ValorCON"))->Visible(), shown) << flag;
        f->Close();
    }
}

TEST_F(ExpenseExecutionQueryTest, ABranchAndAMonthChosenAskTheirBalance)
{
    BudgetExecutionInquiryForm* f = inquiry();
    ASSERT_TRUE(f);
    f->cbSucursalId->setCurrentIndex(2);
    f->cbPerIni->setCurrentIndex(2);
    f->cbPerIniChange();
    const StandInRequest r = calls("TPresupto.getBalancePeriodos").last();
    EXPECT_EQ(r.param("SucursalId"), "12");
    EXPECT_EQ(r.param("Sucursales"), "");
    EXPECT_EQ(r.param("PeriodoIni"), "3");
}

TEST_F(ExpenseExecutionQueryTest, TheBranchChooserSendsTheTickedBranchesAndCancellingLoadsNothing)
{
    BudgetExecutionInquiryForm* f = inquiry();
    ASSERT_TRUE(f);
    f->FSucursales = QStringLiteral("12");
    QStringList checked;
    onModal(QStringLiteral("TfrmExpenseExecutionQuerySucs"), [&](TfrmBase& chooser) {
        auto* list = find<CheckListBox>(&chooser, QStringLiteral("cbSucursal"));
        for (int i = 0; i < list->count(); ++i)
            checked << list->item(i)->text() + (list->Checked(i) ? "+" : "-");
        list->setChecked(1, false);   // SUR
        list->setChecked(2, true);    // CENTRO
        fd::click(find<QPushButton>(&chooser, QStringLiteral("btAceptar")));
    });
    f->cbSucursalId->setCurrentIndex(f->cbSucursalId->count() - 1);
    const int before = calls("TPresupto.getBalancePeriodos").size();
    f->cbPerIniChange();
    EXPECT_EQ(checked, (QStringList{"NORTE-", "SUR+", "CENTRO-"}));
    ASSERT_EQ(calls("TPresupto.getBalancePeriodos").size(), before + 1);
    StandInRequest r = calls("TPresupto.getBalancePeriodos").last();
    EXPECT_EQ(r.param("SucursalId"), "0");
    EXPECT_EQ(r.param("Sucursales"), "2");

    // Nothing ticked: no branch list and the whole company's id.
    onModal(QStringLiteral("TfrmExpenseExecutionQuerySucs"), [&](TfrmBase& chooser) {
        auto* todos = find<QCheckBox>(&chooser, QStringLiteral("cbTodos"));
        todos->setChecked(true);
        fd::click(todos);   // ticks then clears every branch
        fd::click(find<QPushButton>(&chooser, QStringLiteral("btAceptar")));
    });
    f->cbPerIniChange();
    r = calls("TPresupto.getBalancePeriodos").last();
    EXPECT_EQ(r.param("SucursalId"), "0");
    EXPECT_EQ(r.param("Sucursales"), "");

    onModal(QStringLiteral("TfrmExpenseExecutionQuerySucs"),
            [&](TfrmBase& chooser) { fd::click(find<QPushButton>(&chooser, QStringLiteral("btCancelar"))); });
    const int counted = calls("TPresupto.getBalancePeriodos").size();
    f->cbPerIniChange();
    EXPECT_EQ(calls("TPresupto.getBalancePeriodos").size(), counted) << "cancelled: nothing asked";
    EXPECT_EQ(f->tvDatos->recordCount(), 3) << "the rows stay";
}

TEST_F(ExpenseExecutionQueryTest, ABalanceNotLoadedKeepsTheBranchAndMonthTheRowsWereAskedFor)
{
    enum class Way { ChooserCancelled, ServerError, ShownAgainInAnotherYear };
    struct Case {
        const char* name;
        Way way;
    };
    for (const Case& c : {Case{"chooser cancelled", Way::ChooserCancelled}, Case{"server error", Way::ServerError},
                          Case{"shown again in another budget year", Way::ShownAgainInAnotherYear}}) {
        SCOPED_TRACE(c.name);
        balance();
        workParam(QStringLiteral("VigenciaPr"), 2026);
        BudgetExecutionInquiryForm* f = inquiry();
        ASSERT_TRUE(f);
        f->cbSucursalId->setCurrentIndex(2);   // SUR
        f->cbPerIni->setCurrentIndex(2);       // Marzo
        f->cbPerIniChange();
        // Another month and another choice of branches that bring no rows.
        f->cbPerIni->setCurrentIndex(4);
        if (c.way == Way::ChooserCancelled) {
            f->cbSucursalId->setCurrentIndex(f->cbSucursalId->count() - 1);
            onModal(QStringLiteral("TfrmExpenseExecutionQuerySucs"),
                    [&](TfrmBase& chooser) { fd::click(find<QPushButton>(&chooser, QStringLiteral("btCancelar"))); });
            f->cbPerIniChange();
        } else {
            f->cbSucursalId->setCurrentIndex(1);   // NORTE
            server.on(QStringLiteral("TPresupto.getBalancePeriodos"), StandInReply::exception(QStringLiteral("Periodo cerrado")));
            if (c.way == Way::ShownAgainInAnotherYear) {
                workParam(QStringLiteral("VigenciaPr"), 2027);
                StringList none;
                EXPECT_ANY_THROW(f->doUpdateForm(none));
            } else {
                EXPECT_ANY_THROW(f->cbPerIniChange());
            }
        }
        EXPECT_EQ(f->cbSucursalId->currentText(), QStringLiteral("SUR"));
        EXPECT_EQ(f->cbPerIni->currentIndex(), 2);
        EXPECT_EQ(f->tvDatos->recordCount(), 3) << "the rows stay";
        // The figures shown are SUR's in March, and so are the documents behind them.
        TfrmBase* m = drill(f, 1, "TotalREG");
        ASSERT_TRUE(m);
        const StandInRequest sent = calls("TPresupto.getMovimientoRubro").last();
        EXPECT_EQ(sentField(sent, "SucursalId").toInt(), 12);
        EXPECT_EQ(sentField(sent, "Sucursales").toString(), QString());
        EXPECT_EQ(sentField(sent, "PerFinId").toInt(), 3);
        EXPECT_EQ(sentField(sent, "Vigencia").toInt(), 2026);
        m->Close();
        f->Close();
        fd::processEvents();
    }
}

TEST_F(ExpenseExecutionQueryTest, ABranchListTooLongForTheDrillRequestIsRefusedNotCut)
{
    BudgetExecutionInquiryForm* f = inquiry();
    ASSERT_TRUE(f);
    // The request keeps 100 characters of the list: 34 ids of three digits take 135.
    QStringList ids;
    for (int id = 100; id < 134; ++id)
        ids << QString::number(id);
    f->FSucursales = ids.join(',');
    focusCell(f->tvDatos, 1, QStringLiteral("tvDatosTotalREG"));
    const int before = calls("TPresupto.getMovimientoRubro").size();
    const QStringList shown = shownBy(f, QStringLiteral("acMovimiento"));
    EXPECT_EQ(calls("TPresupto.getMovimientoRubro").size(), before) << "no movement asked for other branches";
    EXPECT_EQ(shown.join('\n'), QStringLiteral("Ha seleccionado demasiados elementos en Sucursal. "
                                                "Seleccione menos, o ninguno para incluirlos todos."));
    // A list that fits travels whole.
    f->FSucursales = ids.mid(0, 25).join(',');   // 99 characters
    ASSERT_TRUE(drill(f, 1, "TotalREG"));
    EXPECT_EQ(sentField(calls("TPresupto.getMovimientoRubro").last(), "Sucursales").toString(), f->FSucursales);
}

TEST_F(ExpenseExecutionQueryTest, AFigureOpensItsDocumentsFromJanuaryOrFromTheMonth)
{
    BudgetExecutionInquiryForm* f = inquiry();
    ASSERT_TRUE(f);
    f->cbPerIni->setCurrentIndex(2);   // Marzo
    f->cbPerIniChange();
    EXPECT_FALSE(drill(f, 0, "TotalREG")) << "a summary item cannot be drilled";
    struct Case {
        const char* field;
        const char* consulta;
        int perIni;
        const char* caption;
        const char* period;
    };
    const Case cases[] = {
        {"TotalREG", "R", 1, "Registros Presupuestales", "Enero DE 2026  A  Marzo DE 2026"},
        {"ValorREG", "R", 3, "Registros Presupuestales", "Marzo DE 2026"},
        {"ValorPRE", "I", 1, "Movimiento Presupuesto Inicial", "Enero DE 2026  A  Marzo DE 2026"},
    };
    for (const Case& c : cases) {
        TfrmBase* m = drill(f, 1, c.field);
        ASSERT_TRUE(m) << c.field;
        const fd::TestShell::Request* r = request(QStringLiteral("TfrmExpenseExecutionQueryMovt"));
        EXPECT_FALSE(r->sameForm);
        const StandInRequest sent = calls("TPresupto.getMovimientoRubro").last();
        EXPECT_EQ(sentField(sent, "ConsultaId").toString(), QLatin1String(c.consulta)) << c.field;
        EXPECT_EQ(sentField(sent, "PerIniId").toInt(), c.perIni) << c.field;
        EXPECT_EQ(sentField(sent, "PerFinId").toInt(), 3) << c.field;
        EXPECT_EQ(sentField(sent, "RubroId").toString(), QStringLiteral("2.1.01"));
        EXPECT_EQ(sentField(sent, "Vigencia").toInt(), 2026);
        EXPECT_EQ(m->Caption(), QString::fromUtf8(c.caption)) << c.field;
        EXPECT_EQ(find<QLabel>(m, QStringLiteral("lbPeriodo"))->text(), QLatin1String(c.period)) << c.field;
        EXPECT_EQ(find<QLabel>(m, QStringLiteral("lbRubro"))->text(), QStringLiteral("2.1.01"));
        m->Close();
    }
    // A column without documents opens nothing.
    const int before = calls("TPresupto.getMovimientoRubro").size();
    focusCell(f->tvDatos, 1, QStringLiteral("tvDatosNombreRubro"));
    run(f, QStringLiteral("acMovimiento"));
    EXPECT_EQ(calls("TPresupto.getMovimientoRubro").size(), before);
}

TEST_F(ExpenseExecutionQueryTest, AMovementTabRefreshedLaterAsksAgainForItsOwnFigure)
{
    BudgetExecutionInquiryForm* f = inquiry();
    ASSERT_TRUE(f);
    QPointer<TfrmBase> registros = drill(f, 1, "TotalREG");
    ASSERT_TRUE(registros);
    const auto refreshAsksItsFigure = [&](const char* AWhen) {
        StringList none;
        registros->doUpdateForm(none);
        const StandInRequest sent = calls("TPresupto.getMovimientoRubro").last();
        EXPECT_EQ(sentField(sent, "ConsultaId").toString(), QStringLiteral("R")) << AWhen;
        EXPECT_EQ(sentField(sent, "RubroId").toString(), QStringLiteral("2.1.01")) << AWhen;
        EXPECT_EQ(sentField(sent, "PerIniId").toInt(), 1) << AWhen;
    };
    // Another figure drilled from the inquiry, and then the inquiry closed, leave this
    // tab's request as it was.
    ASSERT_TRUE(drill(f, 2, "ValorPRE"));
    refreshAsksItsFigure("after another figure was drilled");
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    refreshAsksItsFigure("after the inquiry was closed");
}

TEST_F(ExpenseExecutionQueryTest, ARegistrationRowOpensItsAvailabilityOrTheRegistrationItAdjusts)
{
    BudgetExecutionInquiryForm* f = inquiry();
    ASSERT_TRUE(f);
    TfrmBase* m = drill(f, 1, "TotalREG");
    ASSERT_TRUE(m);
    auto* grid = find<GridView>(m, QStringLiteral("tvRegistro"));
    ASSERT_EQ(grid->recordCount(), 2);
    dblClickCell(grid, 0, QStringLiteral("tvRegistroDisponId"));
    const fd::TestShell::Request* a = request(QStringLiteral("TfrmBudgetAvailabilityDocm"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->library, QStringLiteral("BUDGETAVAILABILITY.BPL"));
    EXPECT_EQ(a->params, (QStringList{"Vigencia=2026", "DisponId=150"}));
    dblClickCell(grid, 1, QStringLiteral("tvRegistroDisponId"));
    const fd::TestShell::Request* r = request(QStringLiteral("TfrmBudgetRegistrationsDocm"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->params, (QStringList{"Vigencia=2026", "ReservaId=310"}));
}

} // namespace
