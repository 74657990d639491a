// The health documents list: the layout and rights of each kind, the first load, the
// tax authority's steps on the selected rows, the confirmations before irreversible
// calls, a new document opened at once, and the rows a mailing hands back.
#include "health/healthinvoices/tests/lists/ListFixture.h"

#include "platform/widgets/ActionList.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace healthinv {
namespace {

class HealthList : public ListFixture {};

TEST_F(HealthList, CapitatedListLayoutFirstLoadAndConversion)
{
    replyList({listRow(12, "AC"), listRow(13, "CE")});
    TfrmBase* list = openList(QStringLiteral("c"));
    EXPECT_EQ(list->Caption(), "Facturas Capitadas");
    const QList<StandInRequest> loads = calls(QStringLiteral("THospital.getFacturasVentaHsp"));
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0].paramNames(), QStringList{"Params"});
    EXPECT_TRUE(loads[0].param(QStringLiteral("Params")).endsWith(R"("data":[]})")) << s(loads[0].param("Params"));
    EXPECT_EQ(fd::tableFields(loads[0].param(QStringLiteral("Params"))),
              (QStringList{"FechaIni", "FechaFin", "TipoDocId", "TipoFactura", "EntidadId", "ContratoId", "HistoriaId",
                           "Documento", "DocFinal", "Alcance", "CreadoPor", "Registros", "Estado", "CoPago", "CuotaMod"}));

    GridView* g = grid(list);
    for (const char* hidden : {"NumeroNit", "NombreBen", "ValorAsg"})
        EXPECT_FALSE(g->columnByField(QLatin1String(hidden)) && g->columnByField(QLatin1String(hidden))->Visible()) << hidden;
    GridColumn* total = g->columnByField(QStringLiteral("ValorTOT"));
    bool valorTotal = false;
    for (GridColumn* c : g->visibleColumns())
        if (c->Caption() == QLatin1String("Valor Total"))
            valorTotal = c->FieldName() == QLatin1String("ValorTOT") && c != total;
    EXPECT_TRUE(valorTotal);
    // Without the electronic-invoice module of the company, none of its steps or state.
    EXPECT_FALSE(list->findChild<QMenu*>(QStringLiteral("mnFacturaE"))->menuAction()->isVisible());
    EXPECT_FALSE(g->columnByField(QStringLiteral("Response"))->Visible());

    Action* convertir = action(list, QStringLiteral("acConvertir"));
    EXPECT_EQ(convertir->text(), "Convertir a Evento");
    focusCell(g, 0);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acConvertir")));
    EXPECT_EQ(messages.lastText(), "Confirma convertir la factura de venta FV-12 a EVENTO?");
    EXPECT_TRUE(calls(QStringLiteral("THospital.ConvertirFacturaA")).isEmpty());
    reply(QStringLiteral("THospital.ConvertirFacturaA"), "{}");
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acConvertir")));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.ConvertirFacturaA")),
              (QStringList{"TipoDocId=FV", "Documento=12", "TipoFactura=C"}));
    EXPECT_EQ(rows(list)->RecordCount(), 1);
}

TEST_F(HealthList, KindProgramAndTheRightsItAsks)
{
    permisos(QStringLiteral("RUN=S,CON=S,DES=S,NRO=S,DNL=S"));
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    replyList({listRow(12, "AC", "", "M"), listRow(14, "AN", "", "M")});
    TfrmBase* list = openList(QStringLiteral("M"));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("HEALTHINVOICESFM")));
    focusCell(grid(list), 0);
    for (const char* off : {"acAnular", "acAnularDoc", "acEliminar", "acNuevo", "acConvertir", "acNuevoArc"})
        EXPECT_FALSE(action(list, QLatin1String(off))->isEnabled()) << off;
    EXPECT_TRUE(action(list, QStringLiteral("acEditar"))->isEnabled());
    // Reviving shows only on a voided row.
    EXPECT_FALSE(action(list, QStringLiteral("acDesAnular"))->isVisible());
    focusCell(grid(list), 1);
    Action* revive = action(list, QStringLiteral("acDesAnular"));
    EXPECT_TRUE(revive->isEnabled());
    EXPECT_TRUE(revive->isVisible());
    reply(QStringLiteral("TInventar.DesAnularVenta"), Reply().table("result", kListCols, {listRow(14, "AC", "", "M")}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acDesAnular")));
    EXPECT_EQ(messages.texts().last(), "El documento FV-14 será \"Revivido\". Confirma reversar la anulación del documento FV-14?");
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.DesAnularVenta")), (QStringList{"TipoDocId=FV", "Documento=14"}));
    EXPECT_EQ(rows(list)->FieldByName(QStringLiteral("Estado"))->AsString(), "AC");
}

TEST_F(HealthList, TaxAuthorityStepsOnTheSelectedRowsInSelectionOrder)
{
    withElectronicInvoices();
    replyList({listRow(1, "CE", "", "", 501), listRow(2, "CE"), listRow(3, "CE", "", "", 503), listRow(4, "CE")});
    TfrmBase* list = openList();
    EXPECT_TRUE(list->findChild<QMenu*>(QStringLiteral("mnFacturaE"))->menuAction()->isVisible());
    select(list, {2, 0, 1});
    QVariantList signed1 = listRow(1, "CE", "100");
    QVariantList signed3 = listRow(3, "CE", "100");
    server.on(QStringLiteral("TInventar.FirmarFacturasDIAN"),
              Reply().table("result", kListCols, {signed3, signed1}).value("Error", "E1").json());
    ASSERT_TRUE(run(list, QStringLiteral("acFirmar")));
    const QList<QVariantMap> sent = fd::tableRows(calls(QStringLiteral("TInventar.FirmarFacturasDIAN")).value(0).param("Documentos"));
    ASSERT_EQ(sent.size(), 3);
    const QList<std::tuple<QString, int, int>> expected{{"FV", 3, 503}, {"FV", 1, 501}, {"FV", 2, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sent[i].value("TipoDocId").toString(), std::get<0>(expected[i]));
        EXPECT_EQ(sent[i].value("Documento").toInt(), std::get<1>(expected[i]));
        EXPECT_EQ(sent[i].value("IngresoId").toInt(), std::get<2>(expected[i]));
    }
    TClientDataSet* d = rows(list);
    EXPECT_EQ(d->RecordCount(), 4);
    EXPECT_EQ(messages.lastText(), "E1");
    EXPECT_EQ(d->RecNo(), 3);
    QStringList responses;
    for (d->First(); !d->Eof(); d->Next())
        responses << d->FieldByName(QStringLiteral("Response"))->AsString();
    EXPECT_EQ(responses, (QStringList{"100", "", "100", ""}));

    // Signed rows are presented; an answer of the tax authority is verified.
    focusCell(grid(list), 0);
    EXPECT_FALSE(action(list, QStringLiteral("acFirmar"))->isEnabled());
    EXPECT_TRUE(action(list, QStringLiteral("acPresentar"))->isEnabled());
    EXPECT_FALSE(action(list, QStringLiteral("acVerificar"))->isEnabled());
    EXPECT_FALSE(action(list, QStringLiteral("acDescargar"))->isEnabled());
}

TEST_F(HealthList, DeleteAndNewDocument)
{
    replyList({listRow(12, "AC"), listRow(13, "AC")});
    TfrmBase* list = openList();
    focusCell(grid(list), 0);
    const QString question = "La factura de venta FV-12 será ELIMINADA definitivamente. "
                             "Confirma Eliminar la Factura de venta FV-12?";
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acEliminar")));
    EXPECT_EQ(messages.lastText(), question);
    EXPECT_TRUE(calls(QStringLiteral("TContable.EliminarDocumento")).isEmpty());
    reply(QStringLiteral("TContable.EliminarDocumento"), "{}");
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acEliminar")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.EliminarDocumento")), (QStringList{"TipoDocId=FV", "Documento=12"}));
    EXPECT_EQ(calls(QStringLiteral("TContable.EliminarDocumento"))[0].json.contains(R"("Documento":"12")"), true);
    EXPECT_EQ(rows(list)->RecordCount(), 1);
}

// A copy, an attachment or a search answered without its rows brings back none of the call
// before: no second copy of the document duplicated before, no other document's row over
// the one the file went to, no rows of the search before.
TEST_F(HealthList, ACallAnsweredWithoutItsRowsBringsBackNoneOfTheCallBefore)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("x.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    const QByteArray bare = Reply().value(QStringLiteral("Total"), 0);
    replyList({listRow(12, "AC"), listRow(13, "AC")});
    TfrmBase* list = openList();
    TClientDataSet* docs = rows(list);

    reply(QStringLiteral("THospital.DuplicarFacturaVentaHSP"), Reply().table(QStringLiteral("result"), kListCols, {listRow(20, "AC")}));
    focusCell(grid(list), 0);
    ASSERT_TRUE(run(list, QStringLiteral("acDuplicar")));
    ASSERT_EQ(docs->RecordCount(), 3);
    reply(QStringLiteral("THospital.DuplicarFacturaVentaHSP"), bare);
    focusCell(grid(list), 1);
    ASSERT_TRUE(run(list, QStringLiteral("acDuplicar")));
    EXPECT_EQ(calls(QStringLiteral("THospital.DuplicarFacturaVentaHSP")).size(), 2);
    EXPECT_EQ(docs->RecordCount(), 3);

    StandInReply bareFile = StandInReply::object(bare);
    bareFile.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TContable.ActualizarSoporteDocumento"), bareFile);
    ASSERT_TRUE(docs->Locate(QStringLiteral("Documento"), 13));
    focusCell(grid(list), docs->displayRowForRecNo(docs->RecNo()));
    messages.answerFile(path);
    ASSERT_TRUE(run(list, QStringLiteral("acAdjuntar")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarSoporteDocumento")).mid(0, 2),
              (QStringList{"TipoDocId=FV", "Documento=13"}));
    EXPECT_EQ(docs->RecordCount(), 3);
    for (int n : {12, 13, 20})
        EXPECT_TRUE(docs->Locate(QStringLiteral("Documento"), n)) << n;

    reply(QStringLiteral("THospital.getFacturasVentaHsp"), bare);
    StringList none;
    list->doUpdateForm(none);
    EXPECT_TRUE(!docs->Active() || docs->IsEmpty());
}

// The patient's activities answered without rows open as new ones, instead of for editing
// on the rows of the look-up before.
TEST_F(HealthList, ActivitiesAnsweredWithoutRowsOpenAsNewOnes)
{
    replyList({listRow(12, "AC"), listRow(13, "AC")});
    TfrmBase* list = openList();
    reply(QStringLiteral("THospital.getActividad4505r"),
          Reply().table(QStringLiteral("result"), {"HistoriaId:L", "PeriodoId:I"}, {{9001, 202403}}));
    focusCell(grid(list), 0);
    ASSERT_TRUE(run(list, QStringLiteral("acPEDT")));
    ASSERT_TRUE(request(QStringLiteral("TfrmPreventionActivityFilesRias")));
    EXPECT_TRUE(request(QStringLiteral("TfrmPreventionActivityFilesRias"))->params.contains(QStringLiteral("Operacion=1")));
    reply(QStringLiteral("THospital.getActividad4505r"), Reply().value(QStringLiteral("Total"), 0));
    focusCell(grid(list), 1);
    ASSERT_TRUE(run(list, QStringLiteral("acPEDT")));
    EXPECT_EQ(calls(QStringLiteral("THospital.getActividad4505r")).size(), 2);
    EXPECT_TRUE(request(QStringLiteral("TfrmPreventionActivityFilesRias"))->params.contains(QStringLiteral("Operacion=0")));
}

TEST_F(HealthList, NewCreditNoteOpensAtOnceInTheInvoiceWindow)
{
    replyList({listRow(5, "CE", "", "D")});
    TfrmBase* list = openList(QStringLiteral("D"));
    EXPECT_EQ(list->Caption(), "Notas Crédito");
    EXPECT_EQ(action(list, QStringLiteral("acDetalle"))->text(), "Detalle Nota");
    picklists::scriptResults(QStringLiteral("TfrmHealthInvoicesDevl"),
                             {picklists::ResultLine::value("Operacion=0"),
                              picklists::ResultLine::table("Factura", kListCols, {listRow(6, "AC", "", "D")})});
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    const QList<QStringList> opened = picklists::openings(QStringLiteral("TfrmHealthInvoicesDevl"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], (QStringList{"Operacion=0", "TipoDocId=FV", "Documento=5", "TipoFactura=D"}));
    EXPECT_EQ(rows(list)->RecordCount(), 2);
    const QList<QStringList> windows = picklists::openings(QStringLiteral("TfrmHealthInvoicesFact"));
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0], (QStringList{"TipoDocId=FV", "Documento=6", "TipoFactura=D"}));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("HEALTHINVOICES.BPL")));
}

TEST_F(HealthList, MailedRowsShowTheirNewStateInTheList)
{
    replyList({listRow(1, "CE", "7200002"), listRow(2, "CE", "7200002")});
    TfrmBase* list = openList();
    select(list, {0, 1});
    reply(QStringLiteral("TInventar.getDatosEmpresa"), Reply().table("result", kEmpresaCols, {{"900", "900-1", "A", "B"}}));
    StandInReply attach = StandInReply::object(R"({"NombreArch":"","files":1})");
    attach.files[QStringLiteral("result")] = "<xml/>";
    server.on(QStringLiteral("TInventar.getAttachDocumento"), attach);
    reply(QStringLiteral("THospital.getFacturaVentaImprQx"), imprReply(imprRow("FV", 1)));
    QVariantList mailed = listRow(1, "CE", "7200002");
    mailed[kListCols.indexOf("Presentada:S1")] = "E";
    StandInReply notified = StandInReply::object(Reply().table("result", kListCols, {mailed}));
    notified.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), notified);
    onModal(QStringLiteral("TfrmHealthInvoicesIFcs"), [](TfrmBase& f) { run(&f, QStringLiteral("acImprimir")); });
    ASSERT_TRUE(run(list, QStringLiteral("acCorreo")));
    EXPECT_EQ(calls(QStringLiteral("TConsole.NotificarXCorreo")).size(), 2);
    TClientDataSet* d = rows(list);
    d->First();
    EXPECT_EQ(d->FieldByName(QStringLiteral("Presentada"))->AsString(), "E");
    EXPECT_EQ(d->RecordCount(), 2);
}

// A mail sent is not sent again when the list then cannot take the document's new state
// (a reply without the key): the error is shown, the next documents are still mailed, and
// the dialog closes instead of waiting for a second run that would mail them twice.
TEST_F(HealthList, AMailSentIsNotSentAgainWhenTheListCannotTakeItsState)
{
    replyList({listRow(1, "CE", "7200002"), listRow(2, "CE", "7200002")});
    TfrmBase* list = openList();
    select(list, {0, 1});
    reply(QStringLiteral("TInventar.getDatosEmpresa"), Reply().table("result", kEmpresaCols, {{"900", "900-1", "A", "B"}}));
    StandInReply attach = StandInReply::object(R"({"NombreArch":"","files":1})");
    attach.files[QStringLiteral("result")] = "<xml/>";
    server.on(QStringLiteral("TInventar.getAttachDocumento"), attach);
    reply(QStringLiteral("THospital.getFacturaVentaImprQx"), imprReply(imprRow("FV", 1)));
    QStringList sinClave = kListCols;
    QVariantList mailed = listRow(1, "CE", "7200002");
    mailed.removeAt(sinClave.indexOf("Documento:L"));
    sinClave.removeAll("Documento:L");
    StandInReply notified = StandInReply::object(Reply().table("result", sinClave, {mailed}));
    notified.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), notified);
    bool open = true;
    onModal(QStringLiteral("TfrmHealthInvoicesIFcs"), [&](TfrmBase& f) {
        run(&f, QStringLiteral("acImprimir"));
        open = f.isVisible();
    });
    ASSERT_TRUE(run(list, QStringLiteral("acCorreo")));
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("TConsole.NotificarXCorreo")).size(), 2);
    EXPECT_FALSE(open) << "the mail dialog stayed open for its documents to be mailed again";
    EXPECT_FALSE(messages.texts().filter(QStringLiteral("Documento")).isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(HealthList, AttachmentsAndTheTaxAuthoritysComments)
{
    withElectronicInvoices();
    QVariantList withFile = listRow(13, "CE", "7200004");
    withFile[kListCols.indexOf("AnexosId:L")] = 8101;
    withFile[kListCols.indexOf("Presentada:S1")] = "S";
    withFile[kListCols.indexOf("Comments")] = "Regla FAD06";
    replyList({listRow(12, "AC"), withFile});
    reply(QStringLiteral("TConsole.getArchivosAdjuntos"),
          Reply().table("result", {"ArchivoId:L", "ItemId:I", "NombreArc:S120", "Descripcion"}, {{8101, 1, "aut.pdf", "EPS"}}));
    TfrmBase* list = openList();
    GridView* g = grid(list);
    // A document without attachments asks for none.
    dblClickCell(g, 0, QStringLiteral("tvDatosIndAnexo"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getArchivosAdjuntos")).isEmpty());
    dblClickCell(g, 1, QStringLiteral("tvDatosIndAnexo"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=8101"});
    EXPECT_TRUE(find<QWidget>(list, QStringLiteral("pnArchivos"))->isVisible());
    EXPECT_EQ(table(list, "tbArchivo")->RecordCount(), 1);
    // The tax authority's answer shows its comments once presented.
    dblClickCell(g, 1, QStringLiteral("tvDatosResponse"));
    EXPECT_EQ(messages.lastText(), "Regla FAD06");
    // Without the session's pictures the mail state shows in words.
    EXPECT_EQ(g->columnByField(QStringLiteral("Presentada"))->ImageItems.descriptionOf(QStringLiteral("E")),
              "Enviado por Correo");
    EXPECT_EQ(g->columnByField(QStringLiteral("Response"))->Visible(), true);
}

} // namespace
} // namespace healthinv
