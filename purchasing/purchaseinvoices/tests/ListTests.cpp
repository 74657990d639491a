// The purchase documents list: the scope a menu item chooses, the first load, what the
// rows show, the close / reopen button by scope and state, delete and revive, the
// support documents' steps with the tax authority, duplicate, new and the forms the
// actions open with their lines.
#include "purchasing/purchaseinvoices/tests/PurchaseFixture.h"

#include "platform/rtl/Guarded.h"

#include <QFile>
#include <QMenu>

namespace pitest {
namespace {

class PurchaseList : public PurchaseFixture {};

TEST_F(PurchaseList, TheMenuItemChoosesTheScopeItsPermissionKeyAndCaption)
{
    const struct {
        const char* origen;   // nullptr: no OrigenId line
        const char* alcance;
        const char* program;
        const char* caption;
        const char* total;
    } cases[] = {
        {nullptr, "FC", "PURCHASEINVOICES.BPL", "Factura de Compra", "Total Factura"},
        {"XYZ", "FC", "PURCHASEINVOICES.BPL", "Factura de Compra", "Total Factura"},
        {"remisionent", "RE", "PURCHASEINVOICESREN", "Remisión de Entrada", "Total Remisión"},
        {"DEVOLUCION", "DC", "PURCHASEINVOICESDEV", "Devolución en Compra", "Total Devolución"},
        {"DevRemisionEnt", "DE", "PURCHASEINVOICESDRE", "Devolución de Remisión de Entrada", "Total Devolución de Remisión"},
        {"ORDENCOMPRA", "OC", "PURCHASEINVOICESOC", "Orden de Compra", "Total Orden"},
    };
    replyList({doc()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origen ? c.origen : "(none)");
        const qsizetype before = calls(QStringLiteral("TInventar.getFacturasCompra")).size();
        TfrmBase* list = openList(c.origen ? QString::fromUtf8(c.origen) : QString());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(programsAsked().contains(QLatin1String(c.program))) << s(programsAsked().join(','));
        EXPECT_EQ(grid(list)->columnByName(QStringLiteral("tvDatosTotalFacMon"))->Caption(), QString::fromUtf8(c.total));
        const QList<StandInRequest> loads = calls(QStringLiteral("TInventar.getFacturasCompra"));
        ASSERT_EQ(loads.size(), before + 1);
        EXPECT_EQ(loads.last().paramNames(), (QStringList{"Alcance", "Params"}));
        EXPECT_EQ(loads.last().param(QStringLiteral("Alcance")), QLatin1String(c.alcance));
        EXPECT_EQ(loads.last().param(QStringLiteral("Params")),
                  R"({"table":[["FechaIni",9,0],["FechaFin",9,0],["TipoDocId",1,4],["TerceroId",3,0],["Estado",1,2],)"
                  R"(["Documento",3,0],["DocFinal",3,0],["Alcance",1,2],["AmbienteId",1,3],["Descripcion",1,250],)"
                  R"(["Descuento",7,0]],"data":[]})");
        list->close();
        fd::processEvents();
    }
}

TEST_F(PurchaseList, RowsGetTheirAttachmentMarkAndTaxTotalAndTheSupportEntriesNeedModule13)
{
    replyList({doc({{"AnexosId", 7}}), doc({{"Documento", 16}, {"AnexosId", 0}}), doc({{"Documento", 17}, {"AnexosId", -1}})});
    TfrmBase* list = openList();
    EXPECT_EQ(column(list, QStringLiteral("IndAnexo")), (QStringList{"1", "0", "0"}));
    EXPECT_EQ(docs(list)->FieldByName(QStringLiteral("TotalIvaCon"))->AsCurrency(), Currency::fromInt(270));
    EXPECT_FALSE(action(list, QStringLiteral("acImportarFE"))->isVisible());
    EXPECT_FALSE(fd::find<QMenu>(list, QStringLiteral("mnSoporte"))->menuAction()->isVisible());
    EXPECT_FALSE(grid(list)->columnByName(QStringLiteral("tvDatosResponse"))->Visible());
    // The state shows its name; open and closed documents carry the session's first picture.
    GridColumn* estado = grid(list)->columnByName(QStringLiteral("tvDatosEstado"));
    ASSERT_TRUE(estado);
    EXPECT_TRUE(estado->Images);
    EXPECT_EQ(grid(list)->cellText(0, estado), QStringLiteral("Abierta"));
    EXPECT_EQ(estado->ImageItems.imageOf(QStringLiteral("AC")), 0);
    EXPECT_EQ(estado->ImageItems.imageOf(QStringLiteral("CE")), 0);
    EXPECT_EQ(estado->ImageItems.imageOf(QStringLiteral("AN")), -1);
    EXPECT_EQ(estado->ImageItems.descriptionOf(QStringLiteral("AN")), QStringLiteral("Anulada"));

    withModule13();
    TfrmBase* second = openList();
    EXPECT_TRUE(action(second, QStringLiteral("acImportarFE"))->isVisible());
    EXPECT_TRUE(fd::find<QMenu>(second, QStringLiteral("mnSoporte"))->menuAction()->isVisible());
    EXPECT_TRUE(grid(second)->columnByName(QStringLiteral("tvDatosResponse"))->Visible());
}

TEST_F(PurchaseList, TheCloseButtonFollowsTheScopeAndTheRowsState)
{
    replyList({doc({{"TipoDocId", "RE1"}, {"Estado", "CE"}, {"Alcance", "RE"}}),
               doc({{"TipoDocId", "RE1"}, {"Documento", 16}, {"Alcance", "RE"}})});
    TfrmBase* remisiones = openList(QStringLiteral("REMISIONENT"));
    const auto toggle = [](TfrmBase* list) { return action(list, QStringLiteral("acContabilizar")); };
    select(remisiones, {1});
    EXPECT_EQ(toggle(remisiones)->text(), "Cerrar Remisión");
    EXPECT_EQ(toggle(remisiones)->shortcut().toString(), "F2");
    select(remisiones, {0});
    EXPECT_EQ(toggle(remisiones)->text(), "Abrir Remisión");
    EXPECT_EQ(toggle(remisiones)->shortcut().toString(), "F3");
    EXPECT_TRUE(toggle(remisiones)->isEnabled());
    reply(QStringLiteral("TInventar.AbrirRemEntrada"),
          Reply().table(QStringLiteral("result"), kDocsCols,
                        {doc({{"TipoDocId", "RE1"}, {"Alcance", "RE"}, {"Descripcion", "REABIERTA"}})}));
    ASSERT_TRUE(run(remisiones, QStringLiteral("acContabilizar")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.AbrirRemEntrada")), (QStringList{"TipoDocId=RE1", "Documento=15"}));
    EXPECT_EQ(column(remisiones, QStringLiteral("Estado")), (QStringList{"AC", "AC"}));
    EXPECT_EQ(column(remisiones, QStringLiteral("Descripcion")).value(0), "REABIERTA");
    EXPECT_EQ(toggle(remisiones)->text(), "Cerrar Remisión");

    // Invoices close through the payment form, with the key and "Operacion=1".
    replyList({doc(), doc({{"Documento", 16}, {"Estado", "CE"}})});
    TfrmBase* facturas = openList();
    select(facturas, {0});
    EXPECT_EQ(toggle(facturas)->text(), "Cerrar Factura");
    ASSERT_TRUE(run(facturas, QStringLiteral("acContabilizar")));
    EXPECT_EQ(params(QStringLiteral("TfrmPurchaseInvoicesPago")), (QStringList{"TipoDocId=FC1", "Documento=15", "Operacion=1"}));
    select(facturas, {1});
    EXPECT_EQ(toggle(facturas)->text(), "Abrir Factura");
}

TEST_F(PurchaseList, WithoutTheCloseOrReopenRightTheButtonStaysOffForThatState)
{
    // Each scope asks its own program's rights once: one scope per set of rights.
    const struct {
        const char* origen;
        const char* rights;
        bool onOpen, onClosed;
    } cases[] = {{"DEVOLUCION", "RUN=S,MOD=S,CON=S", true, false}, {"ORDENCOMPRA", "RUN=S,MOD=S,DES=S", false, true}};
    replyList({doc(), doc({{"Documento", 16}, {"Estado", "CE"}})});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origen);
        permisos(QLatin1String(c.rights));
        TfrmBase* list = openList(QLatin1String(c.origen));
        select(list, {0});
        EXPECT_EQ(action(list, QStringLiteral("acContabilizar"))->isEnabled(), c.onOpen);
        select(list, {1});
        EXPECT_EQ(action(list, QStringLiteral("acContabilizar"))->isEnabled(), c.onClosed);
    }
}

// "Duplicar Compra" creates a document: without the right to create one (Ctrl+Insert
// included) it stays off and nothing is sent.
TEST_F(PurchaseList, DuplicatingADocumentNeedsTheRightToCreateOne)
{
    permisos(QStringLiteral("RUN=S,MOD=N,CON=S,DES=S"));
    replyList({doc()});
    TfrmBase* list = openList();
    select(list, {0});
    EXPECT_FALSE(action(list, QStringLiteral("acCopiar"))->isEnabled());
    run(list, QStringLiteral("acCopiar"));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.DuplicarFacturaCompra")).isEmpty());
    EXPECT_EQ(column(list, QStringLiteral("Documento")), (QStringList{"15"}));
}

TEST_F(PurchaseList, DeleteAndTheSupportStepsFollowTheRowsStateAndAnswer)
{
    withModule13();
    replyList({doc(), doc({{"Estado", "AN"}}), doc({{"Estado", "CE"}, {"TipoFactId", 4}}),
               doc({{"Estado", "CE"}, {"TipoFactId", 4}, {"Response", "200"}}),
               doc({{"Estado", "CE"}, {"TipoFactId", 4}, {"Response", "150"}}),
               doc({{"Estado", "CE"}, {"TipoFactId", 4}, {"Response", "7200002"}})});
    TfrmBase* list = openList();
    const struct {
        int row;
        bool eliminar, presentar, verificar, desAnular;
    } cases[] = {{0, true, false, false, false}, {1, true, false, false, true}, {2, false, true, false, false},
                 {3, false, false, true, false}, {4, false, false, true, false}, {5, false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        select(list, {c.row});
        EXPECT_EQ(action(list, QStringLiteral("acEliminar"))->isEnabled(), c.eliminar);
        EXPECT_EQ(action(list, QStringLiteral("acPresentar"))->isEnabled(), c.presentar);
        EXPECT_EQ(action(list, QStringLiteral("acVerificarDIAN"))->isEnabled(), c.verificar);
        EXPECT_EQ(action(list, QStringLiteral("acDesAnular"))->isVisible(), c.desAnular);
    }
}

TEST_F(PurchaseList, SupportStepsSendTheSelectionAndApplyTheReplyByKey)
{
    withModule13();
    replyList({doc({{"TipoDocId", "DS1"}, {"Documento", 6}, {"Estado", "AC"}}),
               doc({{"TipoDocId", "DS1"}, {"Documento", 7}, {"Estado", "CE"}, {"TipoFactId", 4}}),
               doc({{"TipoDocId", "DS1"}, {"Documento", 8}, {"Estado", "CE"}, {"TipoFactId", 4}})});
    TfrmBase* list = openList();
    select(list, {1, 0});
    ASSERT_TRUE(run(list, QStringLiteral("acPresentar")));
    EXPECT_EQ(messages.lastText(), "Verifique que todos los documentos seleccionados tengan el mismo estado");
    EXPECT_TRUE(calls(QStringLiteral("TContable.PresentarDocumentosDIAN")).isEmpty());

    reply(QStringLiteral("TContable.PresentarDocumentosDIAN"),
          Reply()
              .table(QStringLiteral("result"), kDocsCols,
                     {doc({{"TipoDocId", "DS1"}, {"Documento", 8}, {"Estado", "CE"}, {"TipoFactId", 4}, {"Response", "200"}}),
                      doc({{"TipoDocId", "DS1"}, {"Documento", 7}, {"Estado", "CE"}, {"TipoFactId", 4}, {"Response", "100"}})})
              .value(QStringLiteral("Error"), "X"));
    select(list, {1, 2});
    ASSERT_TRUE(run(list, QStringLiteral("acPresentar")));
    EXPECT_EQ(calls(QStringLiteral("TContable.PresentarDocumentosDIAN")).value(0).param(QStringLiteral("Documentos")),
              R"({"table":[["TipoDocId",1,4],["Documento",3,0]],"data":[["DS1",7],["DS1",8]]})");
    EXPECT_EQ(column(list, QStringLiteral("Response")), (QStringList{"", "100", "200"}));
    EXPECT_EQ(text(list, QStringLiteral("tbFacturas"), QStringLiteral("Documento")), "7");
    EXPECT_EQ(messages.lastText(), "X");
}

TEST_F(PurchaseList, ReviveAndDeleteAskFirstDuplicateAppends)
{
    replyList({doc({{"Estado", "AN"}}), doc({{"Documento", 16}})});
    TfrmBase* list = openList();
    select(list, {0});
    const QString revive = "El documento FC1-15 será \"Revivido\". Confirma reversar la anulación del documento FC1-15?";
    const QString erase = "El documento FC1-15 será eliminado definitivamente. Confirma eliminar el documento FC1-15?";
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acDesAnular")));
    EXPECT_EQ(messages.lastText(), revive);
    EXPECT_EQ(messages.entries().back().defaultButton, mbNo);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acEliminar")));
    EXPECT_EQ(messages.lastText(), erase);
    EXPECT_EQ(messages.entries().back().defaultButton, mbNo);
    EXPECT_TRUE(calls(QStringLiteral("TInventar.DesAnularCompra")).isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TContable.EliminarDocumento")).isEmpty());

    reply(QStringLiteral("TInventar.DesAnularCompra"), Reply().table(QStringLiteral("result"), kDocsCols, {doc()}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acDesAnular")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.DesAnularCompra")), (QStringList{"TipoDocId=FC1", "Documento=15"}));
    EXPECT_EQ(column(list, QStringLiteral("Estado")), (QStringList{"AC", "AC"}));

    reply(QStringLiteral("TInventar.DuplicarFacturaCompra"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 40}})}));
    ASSERT_TRUE(run(list, QStringLiteral("acCopiar")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.DuplicarFacturaCompra")), (QStringList{"TipoDocId=FC1", "Documento=15"}));
    EXPECT_EQ(column(list, QStringLiteral("Documento")), (QStringList{"15", "16", "40"}));

    reply(QStringLiteral("TContable.EliminarDocumento"), Reply().value(QStringLiteral("result"), "OK"));
    select(list, {0});
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acEliminar")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.EliminarDocumento")), (QStringList{"TipoDocId=FC1", "Documento=15"}));
    EXPECT_EQ(column(list, QStringLiteral("Documento")), (QStringList{"16", "40"}));
}

// A reopening whose reply names no record leaves the focused row as it was: never a
// copy of the document the revival put back before it.
TEST_F(PurchaseList, AReplyWithoutItsRecordLeavesTheRowAsItWas)
{
    replyList({doc({{"Estado", "AN"}}), doc({{"Documento", 16}, {"Estado", "CE"}})});
    const QString path = folder.filePath(QStringLiteral("soporte.pdf"));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF");
    pdf.close();
    StandInReply none = StandInReply::object(Reply());
    none.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TContable.ActualizarSoporteDocumento"), none);
    reply(QStringLiteral("TInventar.AbrirRemEntrada"), Reply());
    const struct {
        const char* action;
        const char* method;
    } cases[]
        = {{"acContabilizar", "TInventar.AbrirRemEntrada"}, {"acAdjuntar", "TContable.ActualizarSoporteDocumento"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        TfrmBase* list = openList(QStringLiteral("REMISIONENT"));
        select(list, {0});
        reply(QStringLiteral("TInventar.DesAnularCompra"), Reply().table(QStringLiteral("result"), kDocsCols, {doc()}));
        messages.answerDialog(mrYes);
        ASSERT_TRUE(run(list, QStringLiteral("acDesAnular")));
        select(list, {1});
        messages.answerFile(path);
        const qsizetype before = calls(QLatin1String(c.method)).size();
        ASSERT_TRUE(run(list, QLatin1String(c.action)));
        ASSERT_EQ(calls(QLatin1String(c.method)).size(), before + 1);
        EXPECT_EQ(calls(QLatin1String(c.method)).last().param(QStringLiteral("Documento")), QStringLiteral("16"));
        EXPECT_EQ(column(list, QStringLiteral("Documento")), (QStringList{"15", "16"}));
        EXPECT_EQ(column(list, QStringLiteral("Estado")), (QStringList{"AC", "CE"}));
    }
}

// A duplicate the server names no document for adds no row: never a second copy of the
// document whose row the revival put back just before.
TEST_F(PurchaseList, ADuplicateTheServerNamesNoneOfAddsNoRow)
{
    replyList({doc({{"Estado", "AN"}})});
    TfrmBase* list = openList();
    select(list, {0});
    reply(QStringLiteral("TInventar.DesAnularCompra"), Reply().table(QStringLiteral("result"), kDocsCols, {doc()}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acDesAnular")));
    reply(QStringLiteral("TInventar.DuplicarFacturaCompra"), Reply());
    ASSERT_TRUE(run(list, QStringLiteral("acCopiar")));
    EXPECT_EQ(calls(QStringLiteral("TInventar.DuplicarFacturaCompra")).size(), 1);
    EXPECT_EQ(column(list, QStringLiteral("Documento")), QStringList{"15"});
}

TEST_F(PurchaseList, ANewHeaderOpensItsDocumentAndEveryActionOpensItsFormWithItsLines)
{
    replyList({doc({{"Estado", "CE"}})});
    TfrmBase* list = openList();
    select(list, {0});
    replyParams({});
    reply(QStringLiteral("TInventar.getTerceroXNitBod"),
          Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc", "BodegaId:I", "CodigoBod:S10", "NombreBod"},
                        {{9, "LABORATORIOS ANDINOS", 4, "B04", "BODEGA FARMACIA"}}));
    reply(QStringLiteral("TInventar.ActualizarCompra"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 77}})}));
    replyDocument({{"Documento", 77}});
    onModal(QStringLiteral("TfrmPurchaseInvoicesEdit"), [&](TfrmBase& f) {
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbNumeroNit")), "900100200"), "");
        EXPECT_EQ(accept(f), "");
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmPurchaseInvoicesEdit")),
              (QStringList{"Alcance=FC", "Operacion=0", "TipoDocId=FC1", "Documento=15"}));
    EXPECT_EQ(column(list, QStringLiteral("Documento")), (QStringList{"15", "77"}));
    const auto* window = request(QStringLiteral("TfrmPurchaseInvoicesFact"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->params, (QStringList{"OrigenId=", "TipoDocId=FC1", "Documento=77"}));
    EXPECT_TRUE(window->sameForm);
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaCompraDet")), (QStringList{"TipoDocId=FC1", "Documento=77"}));

    // The forms of later work, with their lines.
    replyParams({header({{"Estado", "CE"}})});
    onModal(QStringLiteral("TfrmPurchaseInvoicesEdit"),
            [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btCancelar")); });
    select(list, {0});
    const struct {
        const char* action;
        const char* form;
        QStringList lines;
    } cases[] = {
        {"acEditar", "TfrmPurchaseInvoicesEdit", {"Alcance=FC", "Operacion=1", "TipoDocId=FC1", "Documento=15"}},
        {"acPago", "TfrmPurchaseInvoicesPago", {"TipoDocId=FC1", "Documento=15"}},
        {"acImprimir", "TfrmPurchaseInvoicesIFac", {"TipoDocId=FC1", "Documento=15", "Alcance=FC"}},
        {"acRecepcion", "TfrmPurchaseInvoicesIFac", {"TipoDocId=FC1", "Documento=15", "Alcance=FC", "AlcanceImp=RT"}},
        {"acEtiqueta", "TfrmPurchaseInvoicesIBar", {"TipoDocId=FC1", "Documento=15"}},
        {"acNumero", "TfrmAccountingVouchersCNum", {"TipoDocId=FC1", "Documento=15"}},
        {"acConsumo", "TfrmStockMovementsEdit", {"TipoDocId=FC1", "Documento=15", "Operacion=0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_TRUE(run(list, QLatin1String(c.action)));
        EXPECT_EQ(params(QLatin1String(c.form)), c.lines);
    }
}

TEST_F(PurchaseList, TheDiscountNeedsItsRightAndRenumberingQueriesAgain)
{
    replyList({doc()});
    permisos(QStringLiteral("RUN=S,MOD=S,NRO=S"));
    TfrmBase* list = openList();
    select(list, {0});
    ASSERT_TRUE(run(list, QStringLiteral("acDescuento")));
    EXPECT_EQ(request(QStringLiteral("TfrmPurchaseInvoicesDPrc")), nullptr);

    // The renumbering form hands back no filter value: one blank filter row.
    picklists::script(QStringLiteral("TfrmAccountingVouchersCNum"), {"Operacion=1"});
    ASSERT_TRUE(run(list, QStringLiteral("acNumero")));
    fd::processEvents();
    const QList<StandInRequest> loads = calls(QStringLiteral("TInventar.getFacturasCompra"));
    ASSERT_EQ(loads.size(), 2);
    const QList<QVariantMap> filter = fd::tableRows(loads.last().param(QStringLiteral("Params")));
    ASSERT_EQ(filter.size(), 1);
    EXPECT_TRUE(filter.first().value(QStringLiteral("TipoDocId")).toString().isEmpty());
}

// A document renumbered is never left to be renumbered twice: the list is read again once
// the renumbering form is gone, and a reading that fails is shown.
TEST_F(PurchaseList, ARenumberedDocumentClosesItsFormWhenTheListCannotBeReadAgain)
{
    replyList({doc()});
    TfrmBase* list = openList();
    select(list, {0});
    server.on(QStringLiteral("TInventar.getFacturasCompra"), StandInReply::exception(QStringLiteral("Sin conexión")));
    const QString cnum = QStringLiteral("TfrmAccountingVouchersCNum");
    picklists::script(cnum, {"Operacion=1"});
    picklists::stayOpen(cnum);
    bool open = true;
    onModal(cnum, [&open](TfrmBase& d) {
        // As its Aceptar does once the number is changed: errors shown, not thrown.
        guarded([&d] { picklists::answerNow(&d); });
        open = d.isVisible();
    });
    messages.clear();
    ASSERT_TRUE(run(list, QStringLiteral("acNumero")));
    fd::processEvents();
    picklists::stayOpen(cnum, false);
    EXPECT_FALSE(open) << "the form of a document renumbered stayed open";
    EXPECT_EQ(messages.texts().filter(QStringLiteral("Sin conexión")).size(), 1) << messages.texts().join('\n').toStdString();
}

} // namespace
} // namespace pitest
