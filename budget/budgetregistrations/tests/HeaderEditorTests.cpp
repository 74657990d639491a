// The header editor: the source certificate's and the adjusted registration's checks and
// what they bring, the six requirements of Accept in order, the contract look-up, the
// beneficiary picked with Ctrl+B, and what an adjustment or a change locks.
#include "budget/budgetregistrations/tests/RegistrationFixture.h"

#include "budget/common/BudgetDocListForm.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>

namespace budgetregistrations {
namespace {

const QStringList kDspCols{"Vigencia:I", "DisponId:I", "TipoDspId:S1", "Estado:S2", "SolicitaId:I", "NitSolicita:S20",
                           "NombreSolc", "Concepto", "Descripcion"};
QVariantList certificate(int id, const char* tipo, const char* estado)
{
    return {2024, id, tipo, estado, 55, "800100", "GERENCIA", "COMPRA DE INSUMOS", "INSUMOS DEL PRIMER TRIMESTRE"};
}

class RegistrationEditorTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        reply("TPresupto.getReservas", Reply().table("result", kDocCols, {doc(20, 1, "AC"), doc(21, 1, "CE")}));
        server.on("TPresupto.getReservas", {{"TipoRsvId", "A"}},
                  Reply().table("result", kDocCols, {doc(30, 2, "AC", -50, 0, 0, 21)}));
        // The server's row for number 0: the structure of a header.
        reply("TPresupto.getReserva", Reply().table("result", kDocCols, {}));
        server.on("TPresupto.getReserva", {{"ReservaId", "0"}}, Reply().table("result", kDocCols, {doc(0, 1, "AC", 0, 0, 0)}));
        server.on("TPresupto.getReserva", {{"ReservaId", "20"}}, Reply().table("result", kDocCols, {doc(20, 1, "AC")}));
        server.on("TPresupto.getReserva", {{"ReservaId", "21"}}, Reply().table("result", kDocCols, {doc(21, 1, "CE")}));
        server.on("TPresupto.getReserva", {{"ReservaId", "30"}},
                  Reply().table("result", kDocCols, {doc(30, 2, "AC", -50, 0, 0, 21)}));
        reply("TPresupto.getDisponibilidad", Reply().table("result", kDspCols, {}));
        server.on("TPresupto.getDisponibilidad", {{"DisponId", "5"}}, Reply().table("result", kDspCols, {certificate(5, "D", "CE")}));
        server.on("TPresupto.getDisponibilidad", {{"DisponId", "6"}}, Reply().table("result", kDspCols, {certificate(6, "D", "AC")}));
        server.on("TPresupto.getDisponibilidad", {{"DisponId", "7"}}, Reply().table("result", kDspCols, {certificate(7, "A", "CE")}));
        server.on("TPresupto.getDisponibilidad", {{"DisponId", "8"}},
                  Reply().table("result", kDspCols, {{2024, 8, "D", "CE", 0, "", "", "", ""}}));
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
        server.on("TContable.getTerceroXNit", {{"NumeroNit", "900123"}},
                  Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{77, "PROVEEDOR SAS"}}));
        server.on("TContable.getTerceroXNit", {{"NumeroNit", "800100"}},
                  Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{55, "GERENCIA"}}));
        const QStringList contratoCols{"ContratoNro:S30", "Titulo", "Objeto"};
        reply("TContratacion.getContratoXCod", Reply().table("result", contratoCols, {}));
        server.on("TContratacion.getContratoXCod", {{"ContratoNro", "C-12"}},
                  Reply().table("result", contratoCols, {{"C-12", "SUMINISTRO DE INSUMOS", "ENTREGA MENSUAL DE INSUMOS"}}));
        server.on("TContratacion.getContratoXCod", {{"ContratoNro", "C-13"}},
                  Reply().table("result", contratoCols, {{"C-13", "", "SIN TITULO"}}));
    }

    BudgetDocListForm* openList(const QStringList& lines = {})
    {
        return dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetRegistrationsView", lines));
    }

    static QString field(TfrmBase& f, const char* name)
    {
        return find<TClientDataSet>(&f, "tbDocumento")->FieldByName(QLatin1String(name))->AsString();
    }
};

TEST_F(RegistrationEditorTest, TheSourceCertificateMustBeAClosedCertificateAndBringsItsApplicantConceptAndObject)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    bool shown = false;
    onModal("TfrmBudgetRegistrationsEdit", [&](TfrmBase& f) {
        shown = true;
        EXPECT_EQ(f.Caption(), QStringLiteral("Registro Presupuestal"));
        EXPECT_EQ(find<TabSheet>(&f, "pnPagina")->Caption(), QStringLiteral("Registro Presupuestal"));
        EXPECT_TRUE(find<QWidget>(&f, "dbReservaOt")->isHidden());
        EXPECT_EQ(field(f, "TipoRsvId"), QStringLiteral("R"));
        struct Case {
            const char* number;
            const char* message;
        };
        const Case cases[] = {
            {"4", "El número de Disponibilidad Presupuestal especificado no es válido"},
            {"6", "El número de Disponibilidad Presupuestal especificado no esta disponible en este momento"},
            {"7", "El número especificado no corresponde a una Disponibilidad Presupuestal. Verifique que no sea un ajuste a "
                  "una Disponibilidad"},
            {"5", ""},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.number);
            EXPECT_EQ(typeAndLeave(&f, "dbDisponId", QLatin1String(c.number)), QString::fromUtf8(c.message));
            EXPECT_EQ(lastParams("TPresupto.getDisponibilidad"), (QStringList{"Vigencia=2024", QStringLiteral("DisponId=") + c.number}));
            if (*c.message) {
                // A refused number left in its box is checked again by Accept: nothing is sent.
                messages.clear();
                fd::clickButton(&f, "btAceptar");
                EXPECT_EQ(messages.texts().value(0), QString::fromUtf8(c.message));
                EXPECT_TRUE(calls("TPresupto.ActualizarReserva").isEmpty());
            }
        }
        EXPECT_EQ(field(f, "SolicitaId"), QStringLiteral("55"));
        EXPECT_EQ(field(f, "NitSolicita"), QStringLiteral("800100"));
        EXPECT_EQ(field(f, "NombreSolc"), QStringLiteral("GERENCIA"));
        EXPECT_EQ(field(f, "Concepto"), QStringLiteral("COMPRA DE INSUMOS"));
        EXPECT_EQ(field(f, "Descripcion"), QStringLiteral("INSUMOS DEL PRIMER TRIMESTRE"));
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_TRUE(shown);
}

TEST_F(RegistrationEditorTest, AcceptStopsAtEachMissingValueInOrderThenSavesTheRegistration)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.ActualizarReserva", Reply().table("result", kDocCols, {doc(22, 15, "AC", 0, 0, 0)}));
    reply("TPresupto.getDetalleReserva", Reply()
                                             .table("result", kLineCols, {})
                                             .table("Documento", kDocCols, {doc(22, 15, "AC", 0, 0, 0)})
                                             .table("DefsPago", {"DefPagoId:I"}, {}));
    onModal("TfrmBudgetRegistrationsEdit", [&](TfrmBase& f) {
        struct Step {
            const char* control;
            const char* text;
            const char* message;   // what Accept says before the value is typed
        };
        const Step steps[] = {
            // Certificate 8 names neither applicant nor concept.
            {"dbDisponId", "8", "No se ha especificado el número de Disponibilidad Presupuestal"},
            {"dbNitSolicita", "800100", "No se ha especificado la Identificación de la persona que solicita el Registro Presupuestal"},
            {"dbNumeroNit", "900123", "No se ha especificado la Identificación del beneficiario del Registro Presupuestal"},
            {"dbConcepto", "SUMINISTRO", "No se ha especificado un concepto para la Disponibilidad"},
            {"dbContrato", "C-99", "No se ha especificado el número de Contrato"},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.control);
            messages.clear();
            fd::clickButton(&f, "btAceptar");
            EXPECT_EQ(messages.texts().value(0), QString::fromUtf8(s.message));
            EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(&f, s.control));
            EXPECT_TRUE(calls("TPresupto.ActualizarReserva").isEmpty());
            EXPECT_EQ(typeAndLeave(&f, s.control, QString::fromLatin1(s.text)), QString());
        }
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    ASSERT_EQ(calls("TPresupto.ActualizarReserva").size(), 1);
    EXPECT_EQ(calls("TPresupto.ActualizarReserva").first().paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("TPresupto.ActualizarReserva").first().param("Operacion"), QStringLiteral("0"));
    const QVariantMap saved = savedRecord("TPresupto.ActualizarReserva");
    EXPECT_EQ(saved.value("DisponId").toInt(), 8);
    EXPECT_EQ(saved.value("SolicitaId").toInt(), 55);
    EXPECT_EQ(saved.value("TerceroId").toInt(), 77);
    EXPECT_EQ(saved.value("NombreTerc").toString(), QStringLiteral("PROVEEDOR SAS"));
    // An unknown contract number stays as typed, without a message.
    EXPECT_EQ(saved.value("Contrato").toString(), QStringLiteral("C-99"));
    EXPECT_EQ(saved.value("Concepto").toString(), QStringLiteral("SUMINISTRO"));
    EXPECT_EQ(list->documentos()->RecordCount(), 3);
}

TEST_F(RegistrationEditorTest, AKnownContractBringsItsTitleWhenItHasOneAndItsObject)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 0);
    list->acManager->updateNow();
    onModal("TfrmBudgetRegistrationsEdit", [&](TfrmBase& f) {
        // A registration's number is not changed once made.
        EXPECT_FALSE(find<QWidget>(&f, "dbDisponId")->isEnabled());
        EXPECT_EQ(typeAndLeave(&f, "dbContrato", "C-13"), QString());
        EXPECT_EQ(lastParams("TContratacion.getContratoXCod"), QStringList{"ContratoNro=C-13"});
        EXPECT_EQ(field(f, "Concepto"), QStringLiteral("SUMINISTRO DE INSUMOS"));   // no title: kept
        EXPECT_EQ(field(f, "Descripcion"), QStringLiteral("SIN TITULO"));
        EXPECT_EQ(typeAndLeave(&f, "dbContrato", "C-12"), QString());
        EXPECT_EQ(field(f, "Concepto"), QStringLiteral("SUMINISTRO DE INSUMOS"));
        EXPECT_EQ(field(f, "Descripcion"), QStringLiteral("ENTREGA MENSUAL DE INSUMOS"));
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(run(list, "acEditar"));
}

TEST_F(RegistrationEditorTest, CtrlBOnTheBeneficiaryPicksAThirdPartyAndItIsChecked)
{
    picklists::script(QStringLiteral("TfrmThirdPartyRegistryView"), {"result=900123"});
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    bool shown = false;
    onModal("TfrmBudgetRegistrationsEdit", [&](TfrmBase& f) {
        shown = true;
        // Elsewhere the shortcut opens nothing.
        auto* concepto = find<QWidget>(&f, "dbConcepto");
        fd::focus(concepto);
        fd::pressKey(concepto, Qt::Key_B, Qt::ControlModifier);
        fd::processEvents();
        EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmThirdPartyRegistryView")).isEmpty());

        auto* tercero = find<LookupComboBox>(&f, "dbNumeroNit");
        fd::focus(tercero);
        fd::pressKey(tercero, Qt::Key_B, Qt::ControlModifier);
        fd::processEvents();
        fd::focus(concepto);
        fd::processEvents();
        EXPECT_EQ(picklists::openings(QStringLiteral("TfrmThirdPartyRegistryView")).value(0), QStringList{"RETURN=SI"});
        EXPECT_EQ(field(f, "NumeroNit"), QStringLiteral("900123"));
        EXPECT_EQ(lastParams("TContable.getTerceroXNit"), QStringList{"NumeroNit=900123"});
        EXPECT_EQ(field(f, "TerceroId"), QStringLiteral("77"));
        EXPECT_EQ(field(f, "NombreTerc"), QStringLiteral("PROVEEDOR SAS"));
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_TRUE(shown);
}

TEST_F(RegistrationEditorTest, AnAdjustmentTakesAClosedRegistrationAndItsBeneficiary)
{
    BudgetDocListForm* list = openList({"TipoRsvId=A"});
    ASSERT_TRUE(list);
    reply("TPresupto.ActualizarReserva", Reply().table("result", kDocCols, {doc(31, 15, "AC", 0, 0, 0, 21)}));
    reply("TPresupto.getDetalleReserva", Reply()
                                             .table("result", kLineCols, {})
                                             .table("Documento", kDocCols, {doc(31, 15, "AC", 0, 0, 0, 21)})
                                             .table("DefsPago", {"DefPagoId:I"}, {}));
    onModal("TfrmBudgetRegistrationsEdit", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Ajuste a Registro Presupuestal"));
        EXPECT_EQ(find<TabSheet>(&f, "pnPagina")->Caption(), QStringLiteral("Ajuste a Registro Presupuestal"));
        EXPECT_TRUE(find<QWidget>(&f, "dbDisponId")->isHidden());
        EXPECT_FALSE(find<QWidget>(&f, "dbReservaOt")->isHidden());
        EXPECT_FALSE(find<QWidget>(&f, "dbNumeroNit")->isEnabled());
        messages.clear();
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado el número de Registro Presupuestal"));
        EXPECT_EQ(typeAndLeave(&f, "dbReservaOt", "99"), QStringLiteral("El número de Registro Presupuestal especificado no es válido"));
        EXPECT_EQ(typeAndLeave(&f, "dbReservaOt", "20"),
                  QStringLiteral("El número de Registro Presupuestal especificado no esta disponible en este momento"));
        EXPECT_EQ(typeAndLeave(&f, "dbReservaOt", "21"), QString());
        EXPECT_EQ(lastParams("TPresupto.getReserva"), (QStringList{"Vigencia=2024", "ReservaId=21"}));
        EXPECT_EQ(field(f, "TerceroId"), QStringLiteral("77"));
        EXPECT_EQ(field(f, "NumeroNit"), QStringLiteral("900123"));
        EXPECT_EQ(field(f, "Contrato"), QStringLiteral("C-12"));
        EXPECT_EQ(field(f, "TipoRsvId"), QStringLiteral("A"));
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_EQ(savedRecord("TPresupto.ActualizarReserva").value("ReservaOt").toInt(), 21);
}

} // namespace
} // namespace budgetregistrations
