// The contract editor: a new contract's defaults and its required values in order, the
// look-ups of the client, seller, template and payment method, the document a credit
// method ties (typed, chosen from the client's open documents, dropped on saving under a
// method that takes none), the pick lists and the read-only editor without "MOD".
#include "sales/serviceorders/tests/ServiceOrdersFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace so {
namespace {

class EditorTest : public ServiceOrdersFixture {
protected:
    CatalogEditorForm* openNew()
    {
        reply("TInventar.getContrato", contratos({}));
        return openEditor({"Operacion=0", "ContratoId=0"});
    }
    static TClientDataSet* rec(CatalogEditorForm* editor) { return editor->tbRegistro(); }
    // The document editor's ellipsis button pressed: the message it showed ("" = none).
    QString pressDocumento(CatalogEditorForm* editor)
    {
        const int before = int(messages.texts().size());
        editor->findChild<QAction*>(QStringLiteral("btDocumento"))->trigger();
        fd::processEvents();
        return int(messages.texts().size()) > before ? messages.texts().last() : QString();
    }
};

TEST_F(EditorTest, ANewContractBillsMonthlyAndAsksItsRequiredValuesInOrder)
{
    CatalogEditorForm* editor = openNew();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Caption(), QStringLiteral("Contrato"));
    EXPECT_EQ(lastParams("TInventar.getContrato"), QStringList{"ContratoId=0"});
    EXPECT_EQ(text(rec(editor), "Frecuencia"), QStringLiteral("1"));
    EXPECT_EQ(items(editor, "dbFrecuencia"),
              (QStringList{"Día", "Semana", "Quincena", "Mes", "2 Meses", "3 Meses", "4 Meses", "6 Meses"}));
    EXPECT_EQ(at<ImageComboBox>(editor, "dbFrecuencia")->currentText(), QStringLiteral("Mes"));
    EXPECT_TRUE(editor->control(QStringLiteral("edDocumento"))->isHidden());

    EXPECT_EQ(accept(editor), QString::fromUtf8("No se ha especificado un número de contrato Contrato"));
    typeInto(editor, "dbContratoNro", "c-1");
    EXPECT_EQ(text(rec(editor), "ContratoNro"), QStringLiteral("C-1"));
    EXPECT_EQ(accept(editor), QStringLiteral("No se ha especificado un Cliente para el Contrato"));
    EXPECT_EQ(typeInto(editor, "dbTerceroId", "900100"), QString());
    EXPECT_EQ(accept(editor), QStringLiteral("No se ha especificado una Fecha de Inicio del Contrato"));
    typeInto(editor, "dbFechaIni", naive::dateTime(2024, 3, 1));
    at<ImageComboBox>(editor, "dbFrecuencia")->setItemIndex(-1);
    rec(editor)->Edit();
    rec(editor)->FieldByName(QStringLiteral("Frecuencia"))->Clear();
    rec(editor)->Post();
    EXPECT_EQ(accept(editor), QString::fromUtf8("No se ha especificado la frecuencia de Facturación"));
    EXPECT_TRUE(calls("TInventar.ActualizarContrato").isEmpty());
}

TEST_F(EditorTest, TheLookUpsFillTheContractOrRefuseTheCode)
{
    CatalogEditorForm* editor = openNew();
    ASSERT_TRUE(editor);
    EXPECT_EQ(typeInto(editor, "dbTerceroId", "900100"), QString());
    EXPECT_EQ(lastParams("TContable.getTerceroXNit"), QStringList{"NumeroNit=900100"});
    EXPECT_EQ(text(rec(editor), "TerceroId"), QStringLiteral("777"));
    EXPECT_EQ(at<Label>(editor, "dbNombreTerc")->text(), QStringLiteral("NUEVO CLIENTE"));
    // A seller the server answers nothing for is refused, not taken for the client found before.
    server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("555")}},
              StandInReply::object(Reply()));
    EXPECT_EQ(typeInto(editor, "dbAgenteId", "555"), QString::fromUtf8("El Número de Identificación especificado no es válido"));
    EXPECT_NE(text(rec(editor), "AgenteId"), QStringLiteral("777"));
    EXPECT_EQ(typeInto(editor, "dbAgenteId", "900100"), QString());
    EXPECT_EQ(text(rec(editor), "AgenteId"), QStringLiteral("777"));
    EXPECT_EQ(text(rec(editor), "NombreAgente"), QStringLiteral("NUEVO CLIENTE"));
    EXPECT_EQ(typeInto(editor, "edPlantillaId", "soporte"), QString());
    EXPECT_EQ(lastParams("TInventar.getPlantillaXCodigo"), QStringList{"CodigoPlan=SOPORTE"});
    EXPECT_EQ(text(rec(editor), "PlantillaId"), QStringLiteral("2"));
    EXPECT_EQ(typeInto(editor, "dbFormaPagId", "cre"), QString());
    EXPECT_EQ(text(rec(editor), "FormaPagId"), QStringLiteral("21"));
    EXPECT_EQ(text(rec(editor), "NombrePago"), QStringLiteral("CREDITO"));

    noRow("TContable.getTerceroXNit", {"TerceroId:I", "NombreTerc"});
    noRow("TInventar.getPlantillaXCodigo", {"PlantillaId:I", "NombrePlan"});
    noRow("TInventar.getFormaPagoXCod", {"FormaPagId:I", "NombrePago"});
    EXPECT_EQ(typeInto(editor, "dbTerceroId", "1"), QString::fromUtf8("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(text(rec(editor), "TerceroId"), QStringLiteral("777"));
    EXPECT_EQ(typeInto(editor, "dbAgenteId", "1"), QString::fromUtf8("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(typeInto(editor, "edPlantillaId", "X"),
              QString::fromUtf8("El código de Plantilla de Facturación especificado no es válido"));
    EXPECT_EQ(text(rec(editor), "PlantillaId"), QStringLiteral("2"));
    // A method not found leaves no method.
    EXPECT_EQ(typeInto(editor, "dbFormaPagId", "X"),
              QStringLiteral("La forma de pago especificada no es una forma de pago válida"));
    EXPECT_EQ(text(rec(editor), "FormaPagId"), QStringLiteral("0"));
}

TEST_F(EditorTest, ACreditMethodTiesADocumentOfTheClientAndACashMethodDropsItOnSaving)
{
    reply("TInventar.getContrato",
          contratos({contrato(1, "C-001", "AC", 0, 1, {{"TipoDocAf", "CC"}, {"DocumentoAf", 345}, {"CodigoPago", "CRE"}})}));
    CatalogEditorForm* editor = openEditor({"Operacion=1", "ContratoId=1"});
    ASSERT_TRUE(editor);
    // A contract tied to a document shows it.
    auto* documento = at<TextEdit>(editor, "edDocumento");
    EXPECT_FALSE(documento->isHidden());
    EXPECT_EQ(documento->text(), QStringLiteral("CC-345"));
    // The method's row has not been fetched yet.
    EXPECT_EQ(pressDocumento(editor), QString::fromUtf8("El código de Forma de pago especificado no es válido"));
    EXPECT_TRUE(picklists::openings("TfrmAccountingVouchersCart").isEmpty());

    EXPECT_EQ(typeInto(editor, "dbFormaPagId", "CRE"), QString());
    picklists::script("TfrmAccountingVouchersCart", {"TipoDocId=FV", "Documento=0001518", "Saldo=100"});
    EXPECT_EQ(pressDocumento(editor), QString());
    EXPECT_EQ(picklists::openings("TfrmAccountingVouchersCart").last(), (QStringList{"CuentaId=130505", "TerceroId=501"}));
    EXPECT_EQ(documento->text(), QStringLiteral("FV-1518"));
    EXPECT_EQ(text(rec(editor), "TipoDocAf"), QStringLiteral("FV"));
    EXPECT_EQ(text(rec(editor), "DocumentoAf"), QStringLiteral("1518"));

    // Typed: the type before the first "-", the number after it; no "-" is all number.
    EXPECT_EQ(typeInto(editor, "edDocumento", "RC-77"), QString());
    EXPECT_EQ(text(rec(editor), "TipoDocAf"), QStringLiteral("RC"));
    EXPECT_EQ(text(rec(editor), "DocumentoAf"), QStringLiteral("77"));
    EXPECT_EQ(typeInto(editor, "edDocumento", "345"), QString());
    EXPECT_EQ(text(rec(editor), "TipoDocAf"), QString());
    EXPECT_EQ(text(rec(editor), "DocumentoAf"), QStringLiteral("345"));

    // A cash method hides the document, and saving drops the tie.
    pagoCredito(false);
    EXPECT_EQ(typeInto(editor, "dbFormaPagId", "EFE"), QString());
    EXPECT_TRUE(documento->isHidden());
    reply("TInventar.ActualizarContrato", contratos({contrato(1, "C-001", "AC")}));
    EXPECT_EQ(accept(editor), QString());
    const QVariantMap saved = savedRecord("TInventar.ActualizarContrato");
    EXPECT_EQ(saved.value("DocumentoAf").toInt(), 0);
    EXPECT_EQ(saved.value("TipoDocAf").toString(), QString());
    EXPECT_EQ(lastParams("TInventar.ActualizarContrato").value(1), QStringLiteral("Operacion=1"));
    EXPECT_EQ(results("TfrmServiceOrdersEdit").value(1), QStringLiteral("Operacion=1"));
}

TEST_F(EditorTest, ATypedDocumentNumberThatIsNoNumberIsRefusedAndKeepsTheTie)
{
    reply("TInventar.getContrato",
          contratos({contrato(1, "C-001", "AC", 0, 1, {{"TipoDocAf", "CC"}, {"DocumentoAf", 345}, {"CodigoPago", "CRE"}})}));
    CatalogEditorForm* editor = openEditor({"Operacion=1", "ContratoId=1"});
    ASSERT_TRUE(editor);
    EXPECT_EQ(typeInto(editor, "edDocumento", "CC-345"), QString());
    const QString refused = QStringLiteral("El número de documento especificado no es válido");
    struct Case {
        const char* typed;
        const char* error;   // nullptr: taken
        const char* tipo;
        const char* numero;
    };
    // A refused text leaves the tie the contract had; an empty number is no document.
    const Case cases[] = {
        {"RC-77", nullptr, "RC", "77"},
        {"FV-12X", "x", "RC", "77"},
        {"ABC", "x", "RC", "77"},
        {"FV--5", "x", "RC", "77"},
        {"FV-", nullptr, "FV", "0"},
        {"", nullptr, "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(typeInto(editor, "edDocumento", QString::fromLatin1(c.typed)), c.error ? refused : QString());
        EXPECT_EQ(text(rec(editor), "TipoDocAf"), QString::fromLatin1(c.tipo));
        EXPECT_EQ(text(rec(editor), "DocumentoAf"), QString::fromLatin1(c.numero));
    }
    // Nor is the contract saved while the box holds it.
    EXPECT_EQ(typeInto(editor, "edDocumento", "FV-1X"), refused);
    EXPECT_EQ(accept(editor), refused);
    EXPECT_TRUE(calls("TInventar.ActualizarContrato").isEmpty());
}

// The document a method ties belongs to the method the box now holds: a code refused
// offers none of the method found before, and a box emptied drops the tie on saving.
TEST_F(EditorTest, ARefusedOrEmptiedMethodOffersNoDocumentAndSavingDropsTheTie)
{
    reply("TInventar.getContrato",
          contratos({contrato(1, "C-001", "AC", 0, 1, {{"TipoDocAf", "CC"}, {"DocumentoAf", 345}, {"CodigoPago", "CRE"}})}));
    CatalogEditorForm* editor = openEditor({"Operacion=1", "ContratoId=1"});
    ASSERT_TRUE(editor);
    auto* documento = at<TextEdit>(editor, "edDocumento");
    EXPECT_EQ(typeInto(editor, "dbFormaPagId", "CRE"), QString());
    EXPECT_FALSE(documento->isHidden());

    noRow("TInventar.getFormaPagoXCod", {"FormaPagId:I", "NombrePago"});
    EXPECT_EQ(typeInto(editor, "dbFormaPagId", "X"),
              QStringLiteral("La forma de pago especificada no es una forma de pago válida"));
    EXPECT_EQ(pressDocumento(editor), QString::fromUtf8("El código de Forma de pago especificado no es válido"));
    EXPECT_TRUE(picklists::openings("TfrmAccountingVouchersCart").isEmpty());

    EXPECT_EQ(typeAndLeave(editor, "dbFormaPagId", ""), QString());
    EXPECT_TRUE(documento->isHidden());
    reply("TInventar.ActualizarContrato", contratos({contrato(1, "C-001", "AC")}));
    EXPECT_EQ(accept(editor), QString());
    const QVariantMap saved = savedRecord("TInventar.ActualizarContrato");
    EXPECT_EQ(saved.value("FormaPagId").toInt(), 0);
    EXPECT_EQ(saved.value("DocumentoAf").toInt(), 0);
    EXPECT_EQ(saved.value("TipoDocAf").toString(), QString());
}

TEST_F(EditorTest, TheDocumentButtonAsksForAPaymentMethodFirst)
{
    CatalogEditorForm* editor = openNew();
    ASSERT_TRUE(editor);
    EXPECT_EQ(pressDocumento(editor), QStringLiteral("No se ha especificado la forma de pago"));
    EXPECT_TRUE(picklists::openings("TfrmAccountingVouchersCart").isEmpty());
    // A choice closed without a document changes nothing.
    EXPECT_EQ(typeInto(editor, "dbFormaPagId", "CRE"), QString());
    EXPECT_EQ(pressDocumento(editor), QString());
    EXPECT_EQ(picklists::openings("TfrmAccountingVouchersCart").size(), 1);
    EXPECT_EQ(text(rec(editor), "DocumentoAf"), QString());
}

TEST_F(EditorTest, TheClientsPickListWritesItsChoiceAndTheTemplateHasNone)
{
    CatalogEditorForm* editor = openNew();
    ASSERT_TRUE(editor);
    picklists::script("TfrmThirdPartyRegistryView", {"result=900100"});
    EXPECT_EQ(editor->pickLists()->acBuscar()->text(), QString::fromUtf8("Búsqueda ..."));
    ASSERT_TRUE(editor->pickLists()->open(at<QWidget>(editor, "dbTerceroId")));
    fd::processEvents();
    EXPECT_EQ(picklists::openings("TfrmThirdPartyRegistryView").last(), QStringList{"RETURN=SI"});
    EXPECT_EQ(at<LookupComboBox>(editor, "dbTerceroId")->text(), QStringLiteral("900100"));
    picklists::script("TfrmInventorySettingsFpag", {"result=CRE"});
    ASSERT_TRUE(editor->pickLists()->open(at<QWidget>(editor, "dbFormaPagId")));
    fd::processEvents();
    EXPECT_EQ(picklists::openings("TfrmInventorySettingsFpag").last(), QStringList{"RETURN=SI"});
    EXPECT_EQ(at<LookupComboBox>(editor, "dbFormaPagId")->text(), QStringLiteral("CRE"));
    editor->pickLists()->open(at<QWidget>(editor, "edPlantillaId"));
    fd::processEvents();
    EXPECT_EQ(picklists::openings("TfrmThirdPartyRegistryView").size(), 1);
    EXPECT_EQ(picklists::openings("TfrmInventorySettingsFpag").size(), 1);
}

TEST_F(EditorTest, WithoutModTheContractIsOnlyShown)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogEditorForm* editor = openEditor({"Operacion=1", "ContratoId=1"});
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->btAceptar()->isEnabled());
    EXPECT_FALSE(editor->tsCaptura()->isEnabled());
    EXPECT_EQ(at<TextEdit>(editor, "dbContratoNro")->text(), QStringLiteral("C-001"));
}

} // namespace
} // namespace so
