// A recognition's forms: the header editor with its accounting document and its one
// requirement, the document form's state label and its closing, and the line editor with
// the income item's balance and its sign rule.
#include "budget/revenuerecognition/tests/RecognitionFixture.h"

#include "budget/common/BudgetDocListForm.h"
#include "platform/rtl/Currency.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace revenuerecognition {
namespace {

const QStringList kDocumentoCols{"TipoDocId:S4", "Documento:I", "Concepto"};

class RecognitionHeaderTest : public RecognitionFixture {
protected:
    void SetUp() override
    {
        RecognitionFixture::SetUp();
        reply("TPresupto.getReconocimientos", Reply().table("result", kDocCols, {doc(3, 4, "AC"), doc(4, 11, "AC", "", 0)}));
        reply("TPresupto.getReconocimiento", Reply().table("result", kDocCols, {doc(0, 15, "AC", "", 0, 0)}));
        server.on("TPresupto.getReconocimiento", {{"ReconocId", "3"}}, Reply().table("result", kDocCols, {doc(3, 4, "AC")}));
        reply("TContable.getDocumentoContable", Reply().table("result", kDocumentoCols, {}));
        server.on("TContable.getDocumentoContable", {{"TipoDocId", "RC"}, {"Documento", "15"}},
                  Reply().table("result", kDocumentoCols, {{"RC", 15, "RECIBO"}}));
    }
    BudgetDocListForm* openList() { return dynamic_cast<BudgetDocListForm*>(open("TfrmRevenueRecognitionView")); }
    static QString field(TfrmBase& f, const char* name)
    {
        return find<TClientDataSet>(&f, "tbDocumento")->FieldByName(QLatin1String(name))->AsString();
    }
};

TEST_F(RecognitionHeaderTest, ANewRecognitionChecksItsAccountingDocumentAndNeedsOnlyAConcept)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.ActualizarReconocimiento", Reply().table("result", kDocCols, {doc(5, 15, "AC", "RC", 15, 0)}));
    reply("TPresupto.getDetalleReconocimiento",
          Reply().table("result", kLineCols, {}).table("Documento", kDocCols, {doc(5, 15, "AC", "RC", 15, 0)}));
    onModal("TfrmRevenueRecognitionEdit", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Reconocimiento"));
        EXPECT_EQ(lastParams("TPresupto.getReconocimiento"), (QStringList{"Vigencia=2024", "ReconocId=0"}));
        EXPECT_EQ(find<TextEdit>(&f, "dbNumeroDoc")->text(), QString());
        struct Case {
            const char* text;
            const char* sent;      // the call's lines ("" = none made)
            const char* message;
        };
        const Case cases[] = {
            {"RC-99", "TipoDocId=RC|Documento=99", "Tipo y número de documento especificado no válido"},
            {"15", "TipoDocId=|Documento=15", "Tipo y número de documento especificado no válido"},
            {"RC-X", "TipoDocId=RC|Documento=0", "Tipo y número de documento especificado no válido"},
            {"RC-15", "TipoDocId=RC|Documento=15", ""},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(typeAndLeave(&f, "dbNumeroDoc", QLatin1String(c.text)), QString::fromUtf8(c.message));
            EXPECT_EQ(lastParams("TContable.getDocumentoContable").join('|'), QLatin1String(c.sent));
        }
        EXPECT_EQ(field(f, "TipoDocId"), QStringLiteral("RC"));
        EXPECT_EQ(field(f, "Documento"), QStringLiteral("15"));
        messages.clear();
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado un concepto para la Disponibilidad"));
        EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(&f, "dbConcepto"));
        EXPECT_TRUE(calls("TPresupto.ActualizarReconocimiento").isEmpty());
        typeAndLeave(&f, "dbConcepto", "RECAUDO MARZO");
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    ASSERT_EQ(calls("TPresupto.ActualizarReconocimiento").size(), 1);
    EXPECT_EQ(lastParamNames("TPresupto.ActualizarReconocimiento"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("TPresupto.ActualizarReconocimiento").first().param("Operacion"), QStringLiteral("0"));
    const QVariantMap saved = savedRecord("TPresupto.ActualizarReconocimiento");
    EXPECT_EQ(saved.value("TipoDocId").toString(), QStringLiteral("RC"));
    EXPECT_EQ(saved.value("Documento").toInt(), 15);
    EXPECT_EQ(saved.value("Concepto").toString(), QStringLiteral("RECAUDO MARZO"));
    // Appended to the list with its document shown, and opened.
    ASSERT_TRUE(list->documentos()->Locate("ReconocId", 5));
    EXPECT_EQ(list->documentos()->FieldByName("NumeroDoc")->AsString(), QStringLiteral("RC-15"));
    EXPECT_TRUE(request("TfrmRevenueRecognitionDocm"));
}

TEST_F(RecognitionHeaderTest, AChangedRecognitionShowsItsDocumentAndAnEmptiedOneTakesItAway)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.ActualizarReconocimiento", Reply().table("result", kDocCols, {doc(3, 4, "AC", "", 0)}));
    focusCell(list->tvDatos, 0);
    list->acManager->updateNow();
    onModal("TfrmRevenueRecognitionEdit", [&](TfrmBase& f) {
        EXPECT_EQ(find<TextEdit>(&f, "dbNumeroDoc")->text(), QStringLiteral("RC-15"));
        // Emptied as a user does it: its text selected and deleted.
        auto* box = find<TextEdit>(&f, "dbNumeroDoc");
        fd::focus(box);
        box->selectAll();
        fd::pressKey(box, Qt::Key_Backspace);
        QString error;
        EXPECT_TRUE(DataEditor::of(box)->validateEdit(&error)) << error.toStdString();
        EXPECT_EQ(field(f, "Documento"), QStringLiteral("0"));
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acEditar"));
    EXPECT_EQ(savedRecord("TPresupto.ActualizarReconocimiento").value("Documento").toInt(), 0);
    EXPECT_EQ(calls("TPresupto.ActualizarReconocimiento").first().param("Operacion"), QStringLiteral("1"));
    // The row of its key loses its document.
    ASSERT_TRUE(list->documentos()->Locate("ReconocId", 3));
    EXPECT_EQ(list->documentos()->FieldByName("NumeroDoc")->AsString(), QString());
}

class RecognitionDocumentTest : public RecognitionFixture {};

TEST_F(RecognitionDocumentTest, TheStateLabelNamesTheStateAndThereIsNoFollowUpPage)
{
    struct Case {
        const char* estado;
        const char* label;
    };
    for (const Case& c : {Case{"AC", "ABIERTO"}, Case{"CE", "CERRADO"}, Case{"AN", "ANULADO"}, Case{"XX", ""}}) {
        SCOPED_TRACE(c.estado);
        detail(doc(3, 4, c.estado), {line(1, 4800)});
        TfrmBase* f = openDocument();
        ASSERT_TRUE(f);
        EXPECT_EQ(find<QLabel>(f, "dbEstado")->text(), QLatin1String(c.label));
        EXPECT_EQ(find<QLabel>(f, "dbNumeroDoc")->text(), QStringLiteral("RC-15"));
        EXPECT_FALSE(find<PageControl>(f, "pcDetalle")->findChild<TabSheet*>("tsRegistro")->TabVisible());
        f->close();
    }
}

TEST_F(RecognitionDocumentTest, ClosingNeedsALineSendsTheKeyAndClosesTheForm)
{
    detail(doc(3, 4, "AC"), {});
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TPresupto.getDetalleReconocimiento"), (QStringList{"Vigencia=2024", "ReconocId=3"}));
    EXPECT_FALSE(action(f, "acAsentar")->isEnabled());
    detail(doc(3, 4, "AC"), {line(1, 4800)});
    StringList none;
    f->doUpdateForm(none);
    EXPECT_TRUE(action(f, "acAsentar")->isEnabled());
    reply("TPresupto.AsentarReconocimiento", Reply().table("result", kDocCols, {doc(3, 4, "CE")}));
    QPointer<TfrmBase> guard(f);
    ASSERT_TRUE(run(f, "acContabilizar"));
    EXPECT_EQ(lastParams("TPresupto.AsentarReconocimiento"), (QStringList{"Vigencia=2024", "ReconocId=3"}));
    fd::processEvents();
    EXPECT_TRUE(guard.isNull() || guard->isHidden());
}

TEST_F(RecognitionDocumentTest, ALineTakesAnIncomeItemShowsItsBalanceAndMayBeNegativeButNotZero)
{
    detail(doc(3, 4, "AC"), {line(1, 4800)});
    reply("TPresupto.getRegistroReconocimiento", Reply()
                                                     .table("result", kLineCols, {line(1, 4800)})
                                                     .table("Documento", kDocCols, {doc(3, 4, "AC")})
                                                     .table("Balance", kBalanceCols, {{20000, 4800, 3000}}));
    reply("TPresupto.getRubroIngresoBalance",
          Reply().table("result", kRubroCols, {}).table("Balance", kBalanceCols, {}));
    server.on("TPresupto.getRubroIngresoBalance", {{"RubroId", "11"}},
              Reply().table("result", kRubroCols, {{"11", "INGRESOS CORRIENTES", "T"}}).table("Balance", kBalanceCols, {}));
    server.on("TPresupto.getRubroIngresoBalance", {{"RubroId", "1201"}},
              Reply()
                  .table("result", kRubroCols, {{"1201", "RENDIMIENTOS", "D"}})
                  .table("Balance", kBalanceCols, {{15000, 1250, 1000}}));
    QVariantList saved = line(2, -500);
    reply("TPresupto.ActualizarRegistroReconoc",
          Reply().table("result", kLineCols, {saved}).table("Documento", kDocCols, {doc(3, 4, "AC", "RC", 15, 4300)}));
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f);
    bool shown = false;
    onModal("TfrmRevenueRecognitionMovt", [&](TfrmBase& e) {
        shown = true;
        EXPECT_EQ(e.Caption(), QStringLiteral("Registro Reconocimiento"));
        EXPECT_EQ(find<TabSheet>(&e, "pnPagina")->Caption(), QStringLiteral(" Registro Reconocimiento "));
        EXPECT_EQ(lastParams("TPresupto.getRegistroReconocimiento"),
                  (QStringList{"Vigencia=2024", "ReconocId=3", "RegistroId=1"}));
        // A new line starts without a balance.
        EXPECT_EQ(find<QLabel>(&e, "lbValorDEF")->text(), QStringLiteral("0.00"));
        QStringList captions;
        for (const QLabel* l : e.findChildren<QLabel*>())
            captions << l->text();
        for (const char* c : {"Presupuesto Definitivo :", "Reconocimiento :", "Recaudo :"})
            EXPECT_TRUE(captions.contains(QLatin1String(c))) << c;
        EXPECT_EQ(typeAndLeave(&e, "dbRubroId", "9"), QStringLiteral("El Rubro especificado no es un Rubro válido"));
        EXPECT_EQ(typeAndLeave(&e, "dbRubroId", "11"),
                  QStringLiteral("El Rubro especificado no permite el registro de Disponibilidades al Presupuesto. Verifique "
                                 "que el rubro este configurado como rubro de Detalle"));
        EXPECT_EQ(typeAndLeave(&e, "dbRubroId", "1201"), QString());
        EXPECT_EQ(lastParams("TPresupto.getRubroIngresoBalance"), (QStringList{"Vigencia=2024", "SucursalId=1", "RubroId=1201"}));
        EXPECT_EQ(find<QLabel>(&e, "lbValorDEF")->text(), QStringLiteral("15,000.00"));
        EXPECT_EQ(find<QLabel>(&e, "lbValorDSP")->text(), QStringLiteral("1,250.00"));
        EXPECT_EQ(find<QLabel>(&e, "lbSaldo")->text(), QStringLiteral("1,000.00"));   // collected
        typeAndLeave(&e, "dbValorDsp", "0");
        messages.clear();
        fd::clickButton(&e, "btAceptar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado un valor válido para el rubro"));
        typeAndLeave(&e, "dbValorDsp", "-500");
        fd::clickButton(&e, "btAceptar");
    });
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(lastParamNames("TPresupto.ActualizarRegistroReconoc"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(savedRecord("TPresupto.ActualizarRegistroReconoc").value("ValorDSP").toDouble(), -500);
    EXPECT_EQ(find<TClientDataSet>(f, "tbDetalle")->RecordCount(), 2);
}

} // namespace
} // namespace revenuerecognition
