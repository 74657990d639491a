// The line editor of an expense budget document: the plan proposed from the document's
// month (the months before it read only and 0) when an amount is left changed, months
// moved into December or November, the words and the plan by the document's type, the
// refusals of each amount and of Accept, the item and branch checks, and the save.
#include "budget/common/tests/InitialBudgetFixture.h"

#include "budget/common/BudgetPlanLineEditor.h"
#include "platform/rtl/Currency.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace initialexpensebudget {
namespace {

using namespace initialbudgettest;

class ExpenseLineTest : public InitialBudgetFixture {
protected:
    ExpenseLineTest() : InitialBudgetFixture("INITIALEXPENSEBUDGET.BPL", "", "TfrmInitialExpenseBudget") {}

    BudgetPlanLineEditor* openEditor(const QVariantList& header, int operacion = 0, const QVariantList& current = {})
    {
        return dynamic_cast<BudgetPlanLineEditor*>(openLineEditor(header, operacion, current));
    }
    static Currency money(const char* text) { return Currency::fromText(text); }
};

struct MonthCase {
    int mes;              // the document's month
    const char* share;    // each month from it to November
    const char* december;
};

class ExpensePlanByMonth : public ExpenseLineTest, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(ExpensePlanByMonth, LeavingTheAdditionProposesThePlanFromTheDocumentsMonth)
{
    const MonthCase& c = GetParam();
    BudgetPlanLineEditor* e = openEditor(doc(5, "MD", "AC", c.mes, 10));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Caption(), QStringLiteral("Registro Presupuesto Egresos"));
    // A new line starts on the session's branch with both amounts open.
    EXPECT_EQ(linea(e)->FieldByName("CodigoSuc")->AsString(), QStringLiteral("001"));
    EXPECT_TRUE(e->dbDebito->isEnabled());
    EXPECT_TRUE(e->dbCredito->isEnabled());
    typeAndExit(e, "dbDebito", "1000000");
    EXPECT_EQ(linea(e)->FieldByName("ValorPAC")->AsCurrency(), money("1000000"));
    for (int m = 1; m <= 11; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(month(e, m), m < c.mes ? Currency() : money(c.share));
        EXPECT_EQ(e->dbMeses[size_t(m - 1)]->editorReadOnly(), m < c.mes);
    }
    EXPECT_EQ(month(e, 12), money(c.december));
    // Once an addition is entered, nothing can be reduced.
    EXPECT_FALSE(e->dbCredito->isEnabled());
    // The focus moves on to January (the reduction is closed).
    fd::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), e->dbMeses[0]);
}

INSTANTIATE_TEST_SUITE_P(Months, ExpensePlanByMonth,
                         ::testing::Values(MonthCase{1, "83333", "83337"}, MonthCase{4, "111111", "111112"},
                                           MonthCase{10, "333333", "333334"}, MonthCase{12, "0", "1000000"}));

TEST_F(ExpenseLineTest, AChangedMonthComesOutOfDecemberAndDecembersOutOfNovember)
{
    BudgetPlanLineEditor* e = openEditor(doc(5, "MD", "AC", 1, 10));
    ASSERT_TRUE(e);
    typeAndExit(e, "dbDebito", "1200");
    EXPECT_EQ(month(e, 3), money("100"));
    typeAndExit(e, "dbValorPAC3", "200", "dbValorPAC4");
    EXPECT_EQ(month(e, 3), money("200"));
    EXPECT_EQ(month(e, 12), money("0"));
    typeAndExit(e, "dbValorPAC12", "100", "dbValorPAC1");
    EXPECT_EQ(month(e, 12), money("100"));
    EXPECT_EQ(month(e, 11), money("0"));
    EXPECT_EQ(linea(e)->FieldByName("ValorPAC")->AsCurrency(), money("1200"));
    // A month left unchanged moves nothing.
    fd::focus(e->dbMeses[4]);
    fd::focus(e->dbMeses[5]);
    EXPECT_EQ(month(e, 12), money("100"));
}

TEST_F(ExpenseLineTest, LoweringDecemberOfADecemberDocumentPutsTheDifferenceIntoAReadOnlyNovember)
{
    BudgetPlanLineEditor* e = openEditor(doc(5, "MD", "AC", 12, 1));
    ASSERT_TRUE(e);
    typeAndExit(e, "dbDebito", "5000");
    EXPECT_EQ(month(e, 12), money("5000"));
    typeAndExit(e, "dbValorPAC12", "4000", "dbDebito");
    EXPECT_EQ(month(e, 11), money("1000"));
    EXPECT_TRUE(e->dbMeses[10]->editorReadOnly());
}

struct TypeCase {
    const char* tipo;
    const char* debit;    // the addition's label
    const char* credit;   // the reduction's label
    bool reduces;         // the reduction can be typed into
    bool planShown;
};

class ExpenseLineTypes : public ExpenseLineTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ExpenseLineTypes, TheDocumentsTypeNamesTheAmountsAndMayHideThePlan)
{
    const TypeCase& c = GetParam();
    BudgetPlanLineEditor* e = openEditor(doc(5, c.tipo, "AC", 4, 1));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->lbDebito->text(), QString::fromUtf8(c.debit));
    EXPECT_EQ(e->lbCredito->text(), QString::fromUtf8(c.credit));
    EXPECT_EQ(e->dbCredito->isEnabled(), c.reduces);
    EXPECT_EQ(e->pnMeses->isVisible(), c.planShown);
    EXPECT_EQ(e->dbValorPAC->isVisible(), c.planShown);
    EXPECT_EQ(e->lbValorPAC->isVisible(), c.planShown);
}

INSTANTIATE_TEST_SUITE_P(Types, ExpenseLineTypes,
                         ::testing::Values(TypeCase{"IN", "Presupuesto :", "&Reducción :", false, true},
                                           TypeCase{"TR", "Crédito :", "Contra-Crédito :", true, true},
                                           TypeCase{"MD", "&Incorporación :", "&Reducción :", true, true},
                                           TypeCase{"PG", "&Incorporación :", "&Reducción :", true, false},
                                           TypeCase{"DS", "&Incorporación :", "&Reducción :", true, false}));

TEST_F(ExpenseLineTest, AHiddenPlanIsStillWorkedOutAndSaved)
{
    BudgetPlanLineEditor* e = openEditor(doc(5, "PG", "AC", 4, 1));
    ASSERT_TRUE(e);
    reply("TPresupto.getRubroEgreso", Reply().table("result", kRubroCols, {{"2101", "SUELDOS", "D"}}));
    EXPECT_EQ(typeAndLeave(e, "dbRubroId", "2101"), QString());
    typeAndExit(e, "dbCredito", "900", "dbRubroId");
    EXPECT_EQ(linea(e)->FieldByName("ValorPAC")->AsCurrency(), money("-900"));
    EXPECT_EQ(month(e, 4), money("-100"));
    EXPECT_FALSE(e->dbDebito->isEnabled());
    reply("TPresupto.ActualizarRegistro", Reply().table("result", lineCols(), {line(3, "2101", 0, 900)})
                                              .table("Documento", kDocCols, {doc(5, "PG", "AC", 4, 1)}));
    fd::clickButton(e, "btAceptar");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(savedRecord("TPresupto.ActualizarRegistro").value("ValorPAC12").toDouble(), -100);
}

TEST_F(ExpenseLineTest, AcceptRefusesWhatIsMissingOrDoesNotAddUpAndSendsTheLine)
{
    BudgetPlanLineEditor* e = openEditor(doc(5, "MD", "AC", 1, 1));
    ASSERT_TRUE(e);
    // A negative addition goes back to the addition.
    typeAndExit(e, "dbDebito", "-5");
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("El valor especificado no es un valor válido para el campo Incorporaciones"));
    fd::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), e->dbDebito);
    messages.clear();

    fd::clickButton(e, "btAceptar");
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado el Rubro Presupuestal"));
    messages.clear();
    // The item: unknown, a totalling one, then a detail one whose name the line takes.
    reply("TPresupto.getRubroEgreso", Reply().table("result", kRubroCols, {}));
    EXPECT_EQ(typeAndLeave(e, "dbRubroId", "99"), QStringLiteral("El Rubro especificado no es un Rubro válido"));
    EXPECT_EQ(lastParams("TPresupto.getRubroEgreso"), (QStringList{"Vigencia=2024", "RubroId=99"}));
    reply("TPresupto.getRubroEgreso", Reply().table("result", kRubroCols, {{"21", "GASTOS DE PERSONAL", "G"}}));
    EXPECT_EQ(typeAndLeave(e, "dbRubroId", "21"),
              QStringLiteral("El Rubro especificado no permite el registro de Modificaciones al presupuesto. Verifique que "
                             "el rubro este configurado como rubro de Detalle"));
    reply("TPresupto.getRubroEgreso", Reply().table("result", kRubroCols, {{"2101", "SUELDOS", "D"}}));
    EXPECT_EQ(typeAndLeave(e, "dbRubroId", "2101"), QString());
    EXPECT_EQ(linea(e)->FieldByName("NombreRubro")->AsString(), QStringLiteral("SUELDOS"));

    typeAndExit(e, "dbDebito", "0");
    fd::clickButton(e, "btAceptar");
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("No se ha especificado el valor la modificación (Incorporación o reducción)"));
    messages.clear();
    typeAndExit(e, "dbDebito", "1200", "dbRubroId");
    // A plan that no longer adds up (edited without the editor's rebalance).
    linea(e)->Edit();
    linea(e)->FieldByName("ValorPAC5")->SetAsCurrency(money("1"));
    linea(e)->Post();
    fd::clickButton(e, "btAceptar");
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("El Valor PAC distribuido para cada mas no concuerda con el Valor PAC especificado para el Rubro"));
    EXPECT_EQ(QApplication::focusWidget(), e->dbMeses[0]);
    EXPECT_TRUE(calls("TPresupto.ActualizarRegistro").isEmpty());
    messages.clear();
    typeAndExit(e, "dbValorPAC5", "100", "dbValorPAC6");

    reply("TPresupto.ActualizarRegistro", Reply().table("result", lineCols(), {line(3, "2101", 1200)})
                                              .table("Documento", kDocCols, {doc(5, "MD", "AC", 1, 1, 0, 2200)}));
    fd::clickButton(e, "btAceptar");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParamNames("TPresupto.ActualizarRegistro"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("TPresupto.ActualizarRegistro").last().param("Operacion"), QStringLiteral("0"));
    const QVariantMap saved = savedRecord("TPresupto.ActualizarRegistro");
    EXPECT_EQ(saved.value("RubroId").toString(), QStringLiteral("2101"));
    EXPECT_EQ(saved.value("Debito").toDouble(), 1200);
    EXPECT_EQ(saved.value("ValorPAC12").toDouble(), 100);
    EXPECT_EQ(saved.value("Documento").toInt(), 5);
    EXPECT_TRUE(results("TfrmInitialExpenseBudgetMovt").contains(QStringLiteral("Operacion=0")))
        << results("TfrmInitialExpenseBudgetMovt").join(QLatin1Char(' ')).toStdString();
}

TEST_F(ExpenseLineTest, AnAmountTypedAndAcceptedWithoutLeavingItIsPlannedOrRefusedFirst)
{
    struct Case {
        const char* name;
        const char* typed;     // typed into the addition after a plan of 1000, focus kept there
        bool leftBefore;       // left once before accepting (a negative one comes back refused)
        const char* message;   // "" = saved
    };
    const Case cases[] = {
        {"a new amount", "2000", false, ""},
        {"a negative amount refused on leaving", "-5", true,
         "El valor especificado no es un valor válido para el campo Incorporaciones"},
        {"a negative amount accepted at once", "-5", false,
         "El valor especificado no es un valor válido para el campo Incorporaciones"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BudgetPlanLineEditor* e = openEditor(doc(5, "MD", "AC", 1, 1));
        ASSERT_TRUE(e);
        reply("TPresupto.getRubroEgreso", Reply().table("result", kRubroCols, {{"2101", "SUELDOS", "D"}}));
        EXPECT_EQ(typeAndLeave(e, "dbRubroId", "2101"), QString());
        typeAndExit(e, "dbDebito", "1000");
        if (c.leftBefore) {
            typeAndExit(e, "dbDebito", c.typed);
            fd::processEvents();   // the refusal takes the focus back to the addition
            ASSERT_EQ(QApplication::focusWidget(), e->dbDebito);
        } else {
            fd::focus(e->dbDebito);
            e->dbDebito->clear();
            fd::typeText(e->dbDebito, QLatin1String(c.typed));
        }
        messages.clear();
        const int before = calls("TPresupto.ActualizarRegistro").size();
        reply("TPresupto.ActualizarRegistro", Reply().table("result", lineCols(), {line(3, "2101", 2000)})
                                                  .table("Documento", kDocCols, {doc(5, "MD", "AC", 1, 1)}));
        e->btAceptar->click();   // its mnemonic: the focus stays in the amount
        if (*c.message) {
            EXPECT_EQ(messages.texts().value(0), QString::fromUtf8(c.message));
            EXPECT_EQ(calls("TPresupto.ActualizarRegistro").size(), before) << "nothing sent";
            e->Close();
            continue;
        }
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
        const QVariantMap saved = savedRecord("TPresupto.ActualizarRegistro");
        EXPECT_EQ(saved.value("Debito").toDouble(), 2000);
        EXPECT_EQ(saved.value("ValorPAC").toDouble(), 2000);
        EXPECT_EQ(saved.value("ValorPAC1").toDouble(), 166);
        EXPECT_EQ(saved.value("ValorPAC12").toDouble(), 174);
    }
}

TEST_F(ExpenseLineTest, ALineOfNothingCannotBeDeletedEither)
{
    // Kept as the server's design has it: the checks of Accept run for a deletion too.
    BudgetPlanLineEditor* e = openEditor(doc(5, "MD", "AC", 1, 1), 2, line(1, "2101", 0));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Caption(), QStringLiteral("Eliminar Registro Presupuesto Egresos?"));
    EXPECT_FALSE(e->dbDebito->isEnabled());
    fd::clickButton(e, "btAceptar");
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("No se ha especificado el valor la modificación (Incorporación o reducción)"));
    EXPECT_TRUE(calls("TPresupto.ActualizarRegistro").isEmpty());
}

struct LineReadOnlyCase {
    const char* estado;
    const char* rights;
};

class ExpenseLineReadOnly : public ExpenseLineTest, public ::testing::WithParamInterface<LineReadOnlyCase> {};

TEST_P(ExpenseLineReadOnly, ADocumentNotOpenOrAUserWithoutMODOnlySeesTheLine)
{
    permisos(QString::fromLatin1(GetParam().rights));
    BudgetPlanLineEditor* e = openEditor(doc(5, "MD", GetParam().estado, 1, 1), 1, line(1, "2101", 1200));
    ASSERT_TRUE(e);
    EXPECT_FALSE(find<QPushButton>(e, "btAceptar")->isEnabled());
    EXPECT_FALSE(e->dbDebito->isEnabled());
    EXPECT_FALSE(e->dbMeses[5]->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(States, ExpenseLineReadOnly,
                         ::testing::Values(LineReadOnlyCase{"CE", "RUN=S,MOD=S"}, LineReadOnlyCase{"AN", "RUN=S,MOD=S"},
                                           LineReadOnlyCase{"AC", "RUN=S"}));

TEST_F(ExpenseLineTest, TheBranchIsKeptWithoutABudgetByBranchAndAChangedOneTakesTheItemAway)
{
    budgettest::budgetSession(*dm, "N");
    BudgetPlanLineEditor* e = openEditor(doc(5, "MD", "AC", 1, 1));
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->dbCodigoSuc->isEnabled());
    e->Close();

    budgettest::budgetSession(*dm, "S");
    e = openEditor(doc(5, "MD", "AC", 1, 1));
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->dbCodigoSuc->isEnabled());
    reply("TPresupto.getRubroEgreso", Reply().table("result", kRubroCols, {{"2101", "SUELDOS", "D"}}));
    typeAndLeave(e, "dbRubroId", "2101");
    reply("TContable.getSucursalXCod", Reply().table("result", {"SucursalId:I", "NombreSuc"}, {}));
    EXPECT_EQ(typeAndLeave(e, "dbCodigoSuc", "009"), QStringLiteral("El código de sucursal especificado no fue encontrado"));
    reply("TContable.getSucursalXCod", Reply().table("result", {"SucursalId:I", "NombreSuc"}, {{2, "NORTE"}}));
    EXPECT_EQ(typeAndLeave(e, "dbCodigoSuc", "002"), QString());
    EXPECT_EQ(linea(e)->FieldByName("SucursalId")->AsInteger(), 2);
    EXPECT_TRUE(linea(e)->FieldByName("RubroId")->AsString().isEmpty());
}

} // namespace
} // namespace initialexpensebudget
