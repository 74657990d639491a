// The header editor of an expense budget document: the seven types, a new document's
// start, the concept it requires, the void with its cause, and a document that is not
// open or a user without "MOD" only seeing it.
#include "budget/common/tests/InitialBudgetFixture.h"

#include "budget/common/BudgetDocListForm.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QApplication>
#include <QPushButton>

namespace initialexpensebudget {
namespace {

using namespace initialbudgettest;

class ExpenseHeaderTest : public InitialBudgetFixture {
protected:
    ExpenseHeaderTest() : InitialBudgetFixture("INITIALEXPENSEBUDGET.BPL", "", "TfrmInitialExpenseBudget") {}
    void SetUp() override
    {
        InitialBudgetFixture::SetUp();
        reply("TPresupto.getDocumentos", Reply().table("result", kDocCols, {doc(5, "IN", "AC"), doc(7, "TR", "AN", 3, 1)}));
        reply("TPresupto.getDocumento", Reply().table("result", kDocCols, {doc(5, "IN", "AC")}));
    }
    BudgetDocListForm* openList() { return dynamic_cast<BudgetDocListForm*>(open("TfrmInitialExpenseBudgetView")); }
};

TEST_F(ExpenseHeaderTest, ANewDocumentIsAnOpenInitialBudgetOfTodayAndNeedsItsConcept)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.ActualizarDocumento", Reply().table("result", kDocCols, {doc(8, "MD", "AC", 3, 15)}));
    detail(doc(8, "MD", "AC", 3, 15), {});
    onModal("TfrmInitialExpenseBudgetEdit", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Modificación al Presupuesto de Egresos"));
        EXPECT_EQ(lastParams("TPresupto.getDocumento"), (QStringList{"Vigencia=2024", "Documento=0"}));
        TClientDataSet* header = find<TClientDataSet>(&f, "tbDocumento");
        ASSERT_EQ(header->RecordCount(), 1);
        EXPECT_EQ(header->FieldByName("Vigencia")->AsInteger(), 2024);
        EXPECT_EQ(header->FieldByName("FechaDoc")->AsDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
        EXPECT_EQ(header->FieldByName("TipoDocId")->AsString(), QStringLiteral("IN"));
        EXPECT_EQ(header->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
        EXPECT_TRUE(header->FieldByName("Descripcion")->AsString().isEmpty());
        EXPECT_TRUE(find<QWidget>(&f, "pnAnular")->isHidden());
        auto* tipo = find<ImageComboBox>(&f, "dbTipoDocId");
        QStringList offered;
        for (int i = 0; i < tipo->Items().Count(); ++i)
            offered << tipo->Items()[i].Value + QLatin1Char('=') + tipo->Items()[i].Description;
        EXPECT_EQ(offered, (QStringList{"IN=Presupuesto Inicial", "MD=Modificación al Presupuesto", "TR=Traslado entre Rubros",
                                        "PG=Ajuste a Pagos", "DP=Ajuste a Definitivas de Pago",
                                        "RP=Ajuste a Registros Presupuestales", "DS=Ajuste a Disponibilidades"}));
        EXPECT_EQ(tipo->currentText(), QStringLiteral("Presupuesto Inicial"));

        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado un concepto para el Documento"));
        EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(&f, "dbDescripcion"));
        EXPECT_TRUE(calls("TPresupto.ActualizarDocumento").isEmpty());
        fd::focus(tipo);
        tipo->setCurrentIndex(1);   // as the user chooses it
        typeAndLeave(&f, "dbDescripcion", "ADICION CONVENIO");
        typeAndLeave(&f, "dbResolucion", "acu-15");
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    ASSERT_EQ(calls("TPresupto.ActualizarDocumento").size(), 1);
    EXPECT_EQ(lastParamNames("TPresupto.ActualizarDocumento"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("TPresupto.ActualizarDocumento").last().param("Operacion"), QStringLiteral("0"));
    const QVariantMap saved = savedRecord("TPresupto.ActualizarDocumento");
    EXPECT_EQ(saved.value("TipoDocId").toString(), QStringLiteral("MD"));
    EXPECT_EQ(saved.value("Descripcion").toString(), QStringLiteral("ADICION CONVENIO"));
    EXPECT_EQ(saved.value("Resolucion").toString(), QStringLiteral("ACU-15"));
    EXPECT_EQ(list->documentos()->RecordCount(), 3);
}

TEST_F(ExpenseHeaderTest, VoidingSendsTheKeyAndTheCauseAndTheReplyReplacesTheRow)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    QVariantList voided = doc(5, "IN", "AN");
    voided[7] = "ERROR DE DIGITACION";
    reply("TPresupto.AnularDocumento", Reply().table("result", kDocCols, {voided}));
    focusCell(list->tvDatos, 0);
    onModal("TfrmInitialExpenseBudgetEdit", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Anular Modificación al Presupuesto de Egresos?"));
        EXPECT_FALSE(find<QWidget>(&f, "dbDescripcion")->isEnabled());
        EXPECT_FALSE(find<QWidget>(&f, "pnAnular")->isHidden());
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado la Causa de la Anulación"));
        EXPECT_TRUE(calls("TPresupto.AnularDocumento").isEmpty());
        fd::typeText(find<QWidget>(&f, "edCausaAnul"), QStringLiteral("ERROR DE DIGITACION"));
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(f.Results().values("Operacion"), QStringLiteral("1"));
    });
    ASSERT_TRUE(run(list, "acAnular"));
    EXPECT_EQ(lastParams("TPresupto.AnularDocumento"),
              (QStringList{"Vigencia=2024", "Documento=5", "CausaAnul=ERROR DE DIGITACION"}));
    EXPECT_EQ(list->documentos()->RecordCount(), 2);
    ASSERT_TRUE(list->documentos()->Locate("Documento", 5));
    EXPECT_EQ(list->documentos()->FieldByName("Estado")->AsString(), QStringLiteral("AN"));
}

struct ReadOnlyCase {
    const char* estado;
    const char* rights;
};

class ExpenseHeaderReadOnly : public ExpenseHeaderTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ExpenseHeaderReadOnly, ADocumentNotOpenOrAUserWithoutMODOnlySeesIt)
{
    permisos(QString::fromLatin1(GetParam().rights));
    reply("TPresupto.getDocumento", Reply().table("result", kDocCols, {doc(5, "IN", GetParam().estado)}));
    TfrmBase* f = open("TfrmInitialExpenseBudgetEdit", {"Operacion=1", "Vigencia=2024", "Documento=5"});
    ASSERT_TRUE(f);
    EXPECT_FALSE(find<QPushButton>(f, "btAceptar")->isEnabled());
    for (const char* name : {"dbFechaDoc", "dbTipoDocId", "dbDescripcion", "dbResolucion"})
        EXPECT_FALSE(find<QWidget>(f, name)->isEnabled()) << name;
}

INSTANTIATE_TEST_SUITE_P(States, ExpenseHeaderReadOnly,
                         ::testing::Values(ReadOnlyCase{"AN", "RUN=S,MOD=S,ANL=S"}, ReadOnlyCase{"CE", "RUN=S,MOD=S"},
                                           ReadOnlyCase{"AC", "RUN=S,ANL=S"}));

} // namespace
} // namespace initialexpensebudget
