// The header editor: a new certificate's record and the order of its required fields,
// the dependency looked up even when emptied, the save appended to the list and opened,
// and voiding with its cause, whose reply goes back to its own row wherever the list's
// focus went meanwhile.
#include "budget/budgetavailability/tests/BudgetFixture.h"

#include "budget/common/BudgetDocListForm.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

namespace budgetavailability {
namespace {

class HeaderEditorTest : public BudgetFixture {
protected:
    void SetUp() override
    {
        BudgetFixture::SetUp();
        reply("TPresupto.getDisponibilidades", Reply().table("result", kDocCols, {doc(12, 1, "AC"), doc(9, 1, "CE")}));
        // The server's row for number 0: the structure of a header.
        reply("TPresupto.getDisponibilidad", Reply().table("result", kDocCols, {doc(0, 1, "AC", 0, 0, 0)}));
        server.on("TPresupto.getDisponibilidad", {{"DisponId", "12"}}, Reply().table("result", kDocCols, {doc(12, 1, "AC")}));
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
        server.on("TContable.getTerceroXNit", {{"NumeroNit", "900123"}},
                  Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{55, "PROVEEDOR SAS"}}));
        reply("TConsole.getCarpetaXCod", Reply().table("result", {"CarpetaId:I", "NombreCar"}, {}));
        server.on("TConsole.getCarpetaXCod", {{"CodigoCar", "0102"}},
                  Reply().table("result", {"CarpetaId:I", "NombreCar"}, {{3, "GERENCIA"}}));
    }

    BudgetDocListForm* openList()
    {
        return dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetAvailabilityView"));
    }

    static void focusDoc(BudgetDocListForm* list, int disponId)
    {
        for (int row = 0; row < list->tvDatos->recordCount(); ++row) {
            focusCell(list->tvDatos, row);
            if (list->documentos()->FieldByName("DisponId")->AsInteger() == disponId) {
                list->acManager->updateNow();
                return;
            }
        }
        ADD_FAILURE() << "no row for certificate " << disponId;
    }
};

TEST_F(HeaderEditorTest, ANewCertificateStopsAtEachMissingFieldInOrderThenIsSavedAppendedAndOpened)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.ActualizarDisponibilidad", Reply().table("result", kDocCols, {doc(15, 15, "AC", 0, 0, 0)}));
    onModal("TfrmBudgetAvailabilityEdit", [&](TfrmBase& f) {
        EXPECT_EQ(lastParams("TPresupto.getDisponibilidad"), (QStringList{"Vigencia=2024", "DisponId=0"}));
        TClientDataSet* docm = find<TClientDataSet>(&f, "tbDocumento");
        ASSERT_TRUE(docm);
        ASSERT_EQ(docm->RecordCount(), 1);
        EXPECT_EQ(docm->FieldByName("Vigencia")->AsInteger(), 2024);
        EXPECT_EQ(docm->FieldByName("FechaDoc")->AsDateTime().date(), QDate(2024, 3, 15));
        EXPECT_EQ(docm->FieldByName("TipoDspId")->AsString(), QStringLiteral("D"));
        EXPECT_EQ(docm->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
        EXPECT_TRUE(docm->FieldByName("NitSolicita")->AsString().isEmpty());
        EXPECT_TRUE(find<QWidget>(&f, "pnAnular")->isHidden());
        EXPECT_TRUE(find<QWidget>(&f, "dbDisponOt")->isHidden());

        struct Step {
            const char* control;
            const char* text;
            const char* message;   // what Accept says before the value is typed
        };
        const Step steps[] = {
            {"dbNitSolicita", "900123", "No se ha especificado la Identificación de la persona que solicita la Disponibilidad"},
            {"dbCodigoCar", "0102", "No se ha especificado el código de la Dependencia que solicita la Disponibilidad"},
            {"dbConcepto", "COMPRA DE INSUMOS", "No se ha especificado un concepto para la Disponibilidad"},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.control);
            messages.clear();
            fd::clickButton(&f, "btAceptar");
            EXPECT_EQ(messages.texts().value(0), QString::fromUtf8(s.message));
            EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(&f, s.control));
            EXPECT_TRUE(calls("TPresupto.ActualizarDisponibilidad").isEmpty());
            EXPECT_EQ(typeAndLeave(&f, s.control, QString::fromLatin1(s.text)), QString());
        }
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    ASSERT_EQ(calls("TPresupto.ActualizarDisponibilidad").size(), 1);
    EXPECT_EQ(calls("TPresupto.ActualizarDisponibilidad").first().paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("TPresupto.ActualizarDisponibilidad").first().param("Operacion"), QStringLiteral("0"));
    const QVariantMap saved = savedRecord("TPresupto.ActualizarDisponibilidad");
    EXPECT_EQ(saved.value("SolicitaId").toInt(), 55);
    EXPECT_EQ(saved.value("NombreSolc").toString(), QStringLiteral("PROVEEDOR SAS"));
    EXPECT_EQ(saved.value("DependenId").toInt(), 3);
    EXPECT_EQ(saved.value("NombreCar").toString(), QStringLiteral("GERENCIA"));
    EXPECT_EQ(saved.value("Concepto").toString(), QStringLiteral("COMPRA DE INSUMOS"));
    EXPECT_EQ(list->documentos()->RecordCount(), 3);
    // The new document opens at once in the list's tab.
    const auto* docm = request("TfrmBudgetAvailabilityDocm");
    ASSERT_TRUE(docm);
    EXPECT_TRUE(docm->params.contains("Vigencia=2024"));
    EXPECT_TRUE(docm->params.contains("DisponId=15"));
}

TEST_F(HeaderEditorTest, AnEmptiedOrUnknownDependencyIsLookedUpAndRefused)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    focusDoc(list, 12);
    onModal("TfrmBudgetAvailabilityEdit", [&](TfrmBase& f) {
        EXPECT_EQ(lastParams("TPresupto.getDisponibilidad"), (QStringList{"Vigencia=2024", "DisponId=12"}));
        EXPECT_EQ(typeAndLeave(&f, "dbNitSolicita", "111"), QStringLiteral("El número de Identificación especificado no es válido"));
        EXPECT_EQ(lastParams("TContable.getTerceroXNit"), QStringList{"NumeroNit=111"});
        EXPECT_EQ(typeAndLeave(&f, "dbNitSolicita", "900123"), QString());
        for (const char* code : {"XX", ""}) {
            SCOPED_TRACE(code);
            auto* box = find<LookupComboBox>(&f, "dbCodigoCar");
            fd::focus(box);
            box->clear();
            fd::typeText(box, QString::fromLatin1(code));
            box->setEditModified(true);   // an emptied box counts as changed
            QString error;
            EXPECT_FALSE(box->validateEdit(&error));
            EXPECT_EQ(error, QStringLiteral("El código de Dependencia especificado no es válido"));
            EXPECT_EQ(lastParams("TConsole.getCarpetaXCod"), (QStringList{"ArbolId=3", QStringLiteral("CodigoCar=") + code}));
        }
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(run(list, "acEditar"));
    EXPECT_TRUE(calls("TPresupto.ActualizarDisponibilidad").isEmpty());
}

TEST_F(HeaderEditorTest, VoidingAsksACauseAndItsReplyGoesBackToItsOwnRow)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    QVariantList voided = doc(12, 1, "AN");
    voided[15] = "ERROR EN EL VALOR";
    reply("TPresupto.AnularDisponibilidad", Reply().table("result", kDocCols, {voided}));
    focusDoc(list, 12);
    onModal("TfrmBudgetAvailabilityEdit", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Anular Disponibilidad?"));
        EXPECT_FALSE(find<QWidget>(&f, "pnAnular")->isHidden());
        EXPECT_FALSE(find<QWidget>(&f, "dbConcepto")->isEnabled());
        messages.clear();
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado la Causa de la Anulación"));
        EXPECT_TRUE(calls("TPresupto.AnularDisponibilidad").isEmpty());
        // A cause longer than the stored one is refused as typed, not cut.
        const QString larga = QString(251, QLatin1Char('X'));
        find<Memo>(&f, "edCausaAnul")->setText(larga);
        messages.clear();
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(messages.texts().value(0),
                  QStringLiteral("La Causa de la Anulación no puede tener más de 250 caracteres (tiene 251)"));
        EXPECT_TRUE(calls("TPresupto.AnularDisponibilidad").isEmpty());
        EXPECT_EQ(find<Memo>(&f, "edCausaAnul")->Text(), larga);
        find<Memo>(&f, "edCausaAnul")->setText("ERROR EN EL VALOR");
        // The list's focus moves before the editor returns.
        focusDoc(list, 9);
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acAnular"));
    EXPECT_EQ(lastParams("TPresupto.AnularDisponibilidad"),
              (QStringList{"Vigencia=2024", "DisponId=12", "CausaAnul=ERROR EN EL VALOR"}));
    focusDoc(list, 12);
    EXPECT_EQ(list->documentos()->FieldByName("Estado")->AsString(), QStringLiteral("AN"));
    focusDoc(list, 9);
    EXPECT_EQ(list->documentos()->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
}

// The void is stored when the list cannot take its answer (the row comes without its
// key): the editor still closes with the error shown, instead of staying open for a second
// Aceptar to void the certificate again.
TEST_F(HeaderEditorTest, AVoidTheListCannotTakeClosesTheEditorOnce)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.AnularDisponibilidad", Reply().table("result", {"Estado:S2"}, {{"AN"}}));
    focusDoc(list, 12);
    bool open = true;
    onModal("TfrmBudgetAvailabilityEdit", [&](TfrmBase& f) {
        find<Memo>(&f, "edCausaAnul")->setText("ERROR EN EL VALOR");
        fd::clickButton(&f, "btAceptar");
        open = f.isVisible();
    });
    messages.clear();
    run(list, "acAnular");
    fd::processEvents();
    EXPECT_FALSE(open);
    EXPECT_EQ(calls("TPresupto.AnularDisponibilidad").size(), 1);
    EXPECT_FALSE(messages.texts().isEmpty());
}

} // namespace
} // namespace budgetavailability
