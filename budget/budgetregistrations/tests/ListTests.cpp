// The registration list: the first query, the balance, the link column and where a double
// click on it leads in either list, the paste of registrations, the search dialog with its
// two third parties, and the actions this member has and has not.
#include "budget/budgetregistrations/tests/RegistrationFixture.h"

#include "budget/common/BudgetDocListForm.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>

namespace budgetregistrations {
namespace {

class RegistrationListTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        picklists::installDouble(QStringLiteral("TfrmBudgetAvailabilityDocm"));
        picklists::reset();
        // The certificate a link opens (the availability module's form, or the double standing for it).
        reply("TPresupto.getDetalleDisponibilidad",
              Reply().table("result", {"RegistroId:I"}, {}).table("Documento", {"DisponId:I", "Estado:S2"}, {{5, "CE"}}));
        reply("TPresupto.getReservas", Reply().table("result", kDocCols, {doc(21, 5, "CE"), doc(20, 1, "AC")}));
        server.on("TPresupto.getReservas", {{"TipoRsvId", "A"}},
                  Reply().table("result", kDocCols, {doc(30, 2, "AC", -50, 0, 0, 21)}));
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
        server.on("TContable.getTerceroXNit", {{"NumeroNit", "900123"}},
                  Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{77, "PROVEEDOR SAS"}}));
        server.on("TContable.getTerceroXNit", {{"NumeroNit", "800100"}},
                  Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{55, "GERENCIA"}}));
    }

    BudgetDocListForm* openList(const QStringList& lines = {})
    {
        return dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetRegistrationsView", lines));
    }
};

TEST_F(RegistrationListTest, TheListAsksTheRegistrationsOfTheYearAndShowsWhatIsLeftOfEach)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Registro Presupuestal"));
    ASSERT_EQ(calls("TPresupto.getReservas").size(), 1);
    const StandInRequest first = calls("TPresupto.getReservas").first();
    EXPECT_EQ(first.paramNames(), (QStringList{"Vigencia", "TipoRsvId", "Params"}));
    EXPECT_EQ(first.param("TipoRsvId"), QStringLiteral("R"));
    EXPECT_EQ(first.param("Params"),
              QStringLiteral(R"({"table":[["FechaIni",11,0],["FechaFin",11,0],["TipoDocId",1,4],["Documento",3,0],)"
                             R"(["DocFinal",3,0],["SolicitaId",3,0],["TerceroId",3,0],["Registros",3,0],)"
                             R"(["Estado",1,2]],"data":[]})"));
    focusCell(list->tvDatos, 0);
    EXPECT_EQ(list->documentos()->FieldByName("ReservaId")->AsInteger(), 20);   // by date
    EXPECT_EQ(list->documentos()->FieldByName("SaldoREG")->AsCurrency(), Currency::fromInt(600));   // 1000 - 300 - 100
    GridColumn* link = list->tvDatos->columnByName("tvDatosDisponId");
    EXPECT_EQ(link->Caption(), QStringLiteral("Disponib."));
    EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, 0), link), dm->getStyle("LinkStyle"));
    EXPECT_EQ(list->tvDatos->OnGetCellCursor(GridRecord(list->tvDatos, 0), link), Qt::PointingHandCursor);
    EXPECT_EQ(list->tvDatos->OnGetCellCursor(GridRecord(list->tvDatos, 0), list->tvDatos->columnByName("tvDatosConcepto")),
              Qt::ArrowCursor);
    // No duplicate in this member.
    list->acManager->updateNow();
    EXPECT_FALSE(list->acCopiar->isVisible());

    // The certificate cell opens the source certificate in this tab; any other cell the registration.
    focusCell(list->tvDatos, 0, "tvDatosDisponId");
    list->tvDatos->OnDblClick();
    const auto* r = request("TfrmBudgetAvailabilityDocm");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->library, QStringLiteral("BUDGETAVAILABILITY.BPL"));
    EXPECT_EQ(r->params, (QStringList{"Vigencia=2024", "DisponId=5"}));
    EXPECT_TRUE(r->sameForm);
    EXPECT_EQ(request("TfrmBudgetRegistrationsDocm"), nullptr);

    reply("TPresupto.getDetalleReserva", Reply()
                                             .table("result", kLineCols, {line(1, 1000)})
                                             .table("Documento", kDocCols, {doc(20, 1, "AC")})
                                             .table("DefsPago", {"DefPagoId:I"}, {}));
    focusCell(list->tvDatos, 0, "tvDatosConcepto");
    list->tvDatos->OnDblClick();
    ASSERT_TRUE(request("TfrmBudgetRegistrationsDocm"));
    EXPECT_EQ(request("TfrmBudgetRegistrationsDocm")->params, (QStringList{"Vigencia=2024", "ReservaId=20"}));
}

TEST_F(RegistrationListTest, InTheAdjustmentListTheLinkColumnIsTheAdjustedRegistrationAndOpensIt)
{
    BudgetDocListForm* list = openList({"TipoRsvId=A"});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Ajustes a Registros Presupuestales"));
    EXPECT_EQ(calls("TPresupto.getReservas").last().param("TipoRsvId"), QStringLiteral("A"));
    GridColumn* link = list->tvDatos->columnByName("tvDatosDisponId");
    EXPECT_EQ(link->Caption(), QStringLiteral("Registro Af"));
    EXPECT_EQ(GridRecord(list->tvDatos, 0).Values(link->FieldName()).toInt(), 21);
    for (const char* c : {"tvDatosValorPAG", "tvDatosValorAJS", "tvDatosSaldoREG"})
        EXPECT_FALSE(list->tvDatos->columnByName(c)->Visible()) << c;

    reply("TPresupto.getDetalleReserva", Reply()
                                             .table("result", kLineCols, {line(1, 1000)})
                                             .table("Documento", kDocCols, {doc(21, 5, "CE")})
                                             .table("DefsPago", {"DefPagoId:I"}, {}));
    focusCell(list->tvDatos, 0, "tvDatosDisponId");
    list->tvDatos->OnDblClick();
    const auto* r = request("TfrmBudgetRegistrationsDocm");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->params, (QStringList{"Vigencia=2024", "ReservaId=21"}));
    EXPECT_EQ(request("TfrmBudgetAvailabilityDocm"), nullptr);
}

TEST_F(RegistrationListTest, PastedRegistrationsGoToTheServerWithoutAMessageAndTheListReloads)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->acPegar->text(), QStringLiteral("Pegar Registros Presupuestales"));
    clipboard.setText(QString::fromUtf8("5\t900123\tñ\n6\t900124\t2"));
    list->acManager->updateNow();
    EXPECT_TRUE(list->acPegar->isEnabled());
    // Refused rows are an answer too: still no message, and the clipboard is emptied.
    StandInReply load = StandInReply::object(Reply()
                                                 .table("result", kDocCols, {doc(22, 15, "AC")})
                                                 .table("Errados", {"Linea:I", "msgError"}, {{2, "Disponibilidad no existe"}}));
    load.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TPresupto.CargarReservas"), load);
    ASSERT_TRUE(run(list, "acPegar"));
    const StandInRequest sent = calls("TPresupto.CargarReservas").value(0);
    EXPECT_EQ(sent.paramLines(), (QStringList{"Vigencia=2024"}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.uploads.first().second, QByteArray("5\t900123\t\xF1\r\n6\t900124\t2\r\n"));
    EXPECT_EQ(calls("TPresupto.getReservas").size(), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(clipboard.text().isEmpty());

    // A server error keeps the text and the list.
    clipboard.setText(QStringLiteral("7\t900125"));
    server.on(QStringLiteral("TPresupto.CargarReservas"), StandInReply::exception("Vigencia cerrada"));
    run(list, "acPegar");
    EXPECT_EQ(clipboard.text(), QStringLiteral("7\t900125"));
    EXPECT_EQ(calls("TPresupto.getReservas").size(), 2);

    // Stored, then the list cannot be read again: told as stored, never as a failed paste
    // to be made again.
    server.on(QStringLiteral("TPresupto.CargarReservas"), load);
    server.on(QStringLiteral("TPresupto.getReservas"), StandInReply::exception("sin conexión"));
    messages.clear();
    ASSERT_TRUE(run(list, "acPegar"));
    EXPECT_TRUE(clipboard.text().isEmpty());
    EXPECT_EQ(messages.lastText(), QStringLiteral("1 registro(s) pegado(s) quedaron cargados, pero no fue posible leer de "
                                                  "nuevo la lista: Server Error: sin conexión"));
}

TEST_F(RegistrationListTest, WithoutModNeitherNewNorPasteIsOffered)
{
    permisos(QStringLiteral("RUN=S"));
    clipboard.setText(QStringLiteral("5\t900123"));
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    list->acManager->updateNow();
    EXPECT_FALSE(list->acPegar->isEnabled());
    EXPECT_FALSE(list->acNuevo->isEnabled());
}

TEST_F(RegistrationListTest, TheSearchSendsBothThirdPartiesCheckedAndNoConcept)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    onModal("TfrmBudgetRegistrationsFind", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Registros"));
        EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("edConcepto")), nullptr);
        EXPECT_EQ(find<ImageComboBox>(&f, "cbEstado")->Items().Count(), 4);
        EXPECT_EQ(typeAndLeave(&f, "edSolicitaId", "800100"), QString());
        EXPECT_EQ(find<QLabel>(&f, "lbSolicitaId")->text(), QStringLiteral("GERENCIA"));
        // A typed beneficiary not yet checked is checked on Accept: its id goes, never 0.
        auto* tercero = find<LookupComboBox>(&f, "edTerceroId");
        fd::focus(tercero);
        fd::typeText(tercero, QStringLiteral("900123"));
        find<SpinEdit>(&f, "edDocumento")->setValue(20);
        find<ImageComboBox>(&f, "cbEstado")->setItemIndex(1);
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(f.Results().toStringList(), (QStringList{"FECHAINI=14/03/2024", "FECHAFIN=15/03/2024", "DOCUMENTO=20",
                                                           "TERCEROID=77", "SOLICITAID=55", "ESTADO=AC"}));
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    const QList<QVariantMap> rows = fd::tableRows(calls("TPresupto.getReservas").last().param("Params"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("TerceroId").toInt(), 77);
    EXPECT_EQ(rows.first().value("SolicitaId").toInt(), 55);

    // An unknown beneficiary typed and accepted at once shows its error and sends nothing.
    const int lists = int(calls("TPresupto.getReservas").size());
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* f = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(f);
        auto* tercero = find<LookupComboBox>(f, "edTerceroId");
        fd::focus(tercero);
        tercero->setText(QString());
        fd::typeText(tercero, QStringLiteral("111"));
        fd::clickButton(f, "btAceptar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("El Número de Identificación especificado no es válido"));
        fd::clickButton(f, "btCancelar");
    });
    run(list, "acBuscar");
    EXPECT_EQ(calls("TPresupto.getReservas").size(), lists);
}

TEST_F(RegistrationListTest, DeleteAsksTheMembersQuestionAndVerificationSendsRSV)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.EliminarReserva", Reply().value("result", "OK"));
    focusCell(list->tvDatos, 0);
    list->acManager->updateNow();
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acEliminar"));
    EXPECT_EQ(messages.entries().back().text, QStringLiteral("El Registro Presupuestal 20 será ELIMINADO definitivamente. "
                                                             "Confirma Eliminar el Registro Presupuestal 20?"));
    EXPECT_EQ(lastParams("TPresupto.EliminarReserva"), (QStringList{"Vigencia=2024", "ReservaId=20"}));
    EXPECT_EQ(list->documentos()->RecordCount(), 1);

    reply("TPresupto.VerificarPresuptoEgr", Reply());
    ASSERT_TRUE(run(list, "acVerificar"));
    EXPECT_EQ(list->acVerificar->text(), QStringLiteral("Verificar Reservas"));
    EXPECT_EQ(lastParams("TPresupto.VerificarPresuptoEgr"), (QStringList{"Vigencia=2024", "Documentos=RSV"}));
}

} // namespace
} // namespace budgetregistrations
