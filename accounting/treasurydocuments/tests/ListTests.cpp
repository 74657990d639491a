// The treasury document list: each scope's caption, columns and first request, the
// program its options are asked on, the actions by row and right, the forms it opens
// and what it does with their results, close and reopen, delete, search, the support
// file and the attachment, and the bank's dispersion file of a payment voucher.
#include "accounting/treasurydocuments/tests/TreasuryFixture.h"

#include "platform/widgets/Editors.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "shell/program/ModuleLoaderUnt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace tdtest {
namespace {

const QString kEmptyFilter =
    QStringLiteral(R"({"table":[["FechaIni",11,0],["FechaFin",11,0],["TipoDocId",1,4],["Documento",25,0],)"
                   R"(["DocFinal",25,0],["TerceroId",3,0],["Registros",3,0],["Estado",1,2]],"data":[]})");

class TreasuryList : public TreasuryFixture {
protected:
    void replyList(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TContable.getDocumentosTes"), Reply().table(QStringLiteral("result"), kDocsCols, rows));
    }
    GridView* grid(TfrmBase* list) { return fd::find<GridView>(list, QStringLiteral("tvDatos")); }
    TClientDataSet* docs(TfrmBase* list) { return dataset(list, QStringLiteral("tbDocumentos")); }
    GridColumn* col(TfrmBase* list, const char* name) { return grid(list)->columnByName(QLatin1String(name)); }
    bool enabled(TfrmBase* list, const char* name) { return action(list, QLatin1String(name))->isEnabled(); }
};

// A search whose reply leaves out the rows lists none of the search before.
TEST_F(TreasuryList, ASearchAnsweredWithoutRowsListsNoneOfTheSearchBefore)
{
    replyList({doc({{"Documento", 15}}), doc({{"Documento", 16}})});
    TfrmBase* list = openList(QStringLiteral("RC"));
    ASSERT_TRUE(list);
    ASSERT_EQ(docs(list)->RecordCount(), 2);
    reply(QStringLiteral("TContable.getDocumentosTes"), Reply().value(QStringLiteral("Total"), 0));
    StringList none;
    list->doUpdateForm(none);
    EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentosTes")).size(), 2);
    EXPECT_TRUE(!docs(list)->Active() || docs(list)->IsEmpty());
}

TEST_F(TreasuryList, EachScopeNamesTheListSetsItsColumnsAndAsksItsDocuments)
{
    struct Case {
        const char* alcance;   // "" = no line "ALCANCE"
        const char* caption;
        const char* neto;
        const char* netoField;
        const char* saldo;     // "" = hidden
        const char* saldoField;
        bool soporte, creadoPor;
    };
    const Case cases[] = {
        {"RC", "Recibos de Caja", "Valor Recibido", "TotalPagMon", "Valor Aplicado", "ValorDocMon", false, true},
        {"CE", "Comprobante de Pago", "Valor Pagado", "TotalDocMon", "", "SaldoDocMon", false, true},
        {"CC", "Documentos por Cobrar", "Valor Neto", "TotalDocMon", "Saldo Documento", "SaldoDocMon", true, false},
        {"CP", "Documentos por Pagar", "Valor Neto", "TotalDocMon", "Saldo Documento", "SaldoDocMon", true, false},
        {"", "Documentos", "Valor Neto", "TotalDocMon", "Saldo Documento", "SaldoDocMon", true, false},
    };
    replyList({doc({{"Documento", 15}, {"AnexosId", 3}}), doc({{"Documento", 16}})});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alcance);
        TfrmBase* list = openList(QLatin1String(c.alcance));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Caption(), QLatin1String(c.caption));
        EXPECT_EQ(col(list, "tvDatosTotalDocMon")->Caption(), QLatin1String(c.neto));
        EXPECT_EQ(col(list, "tvDatosTotalDocMon")->FieldName(), QLatin1String(c.netoField));
        EXPECT_EQ(col(list, "tvDatosSaldoDocMon")->Visible(), *c.saldo != 0);
        if (*c.saldo)
            EXPECT_EQ(col(list, "tvDatosSaldoDocMon")->Caption(), QLatin1String(c.saldo));
        EXPECT_EQ(col(list, "tvDatosSaldoDocMon")->FieldName(), QLatin1String(c.saldoField));
        EXPECT_EQ(col(list, "tvDatosSoporte")->Visible(), c.soporte);
        EXPECT_EQ(col(list, "tvDatosNombreUsr")->Visible(), c.creadoPor);
        EXPECT_EQ(col(list, "tvDatosNombreUsr")->Caption(), "Creado Por ");
        EXPECT_FALSE(col(list, "tvDatosCausaAnul")->Visible());
        const StandInRequest sent = calls(QStringLiteral("TContable.getDocumentosTes")).last();
        EXPECT_EQ(sent.paramNames(), (QStringList{"Alcance", "Params"}));
        EXPECT_EQ(sent.param(QStringLiteral("Alcance")), QLatin1String(c.alcance));
        EXPECT_EQ(sent.param(QStringLiteral("Params")), kEmptyFilter);
        EXPECT_EQ(docs(list)->RecordCount(), 2);
        list->Close();
        fd::processEvents();
    }
    // The rows' own columns: the printable number and the attachment mark.
    TfrmBase* list = openList(QStringLiteral("RC"));
    EXPECT_EQ(column(docs(list), QStringLiteral("NumeroDocCalc")), (QStringList{"RC-15", "RC-16"}));
    EXPECT_EQ(column(docs(list), QStringLiteral("IndAnexo")), (QStringList{"1", "0"}));
    EXPECT_EQ(grid(list)->cellText(0, col(list, "tvDatosTotalDocMon")), "1,000.00");
    EXPECT_EQ(grid(list)->cellText(0, col(list, "tvDatosEstado")), "Abierto");
    EXPECT_EQ(docs(list)->FieldByName(QStringLiteral("FechaDoc"))->DisplayText(), "01/03/2024");
}

TEST_F(TreasuryList, OptionsAndTheWindowFollowTheServersGeneration)
{
    const struct {
        const char* version;
        const char* program;
    } cases[] = {{"3.0", "TreasuryDocuments.BPL"}, {"4.0", "TreasuryDocumentsRC"}, {"4.1", "TreasuryDocumentsRC"},
                 {"10.0", "TreasuryDocumentsRC"}};
    replyList({doc()});
    replyDocument(header(), {line()}, QList<QVariantList>{pago()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
        clock.advanceSecs(120);
        const int before = calls(QStringLiteral("TConsole.getPermisosPrg")).size();
        TfrmBase* list = openList(QStringLiteral("RC"));
        const QList<StandInRequest> asked = calls(QStringLiteral("TConsole.getPermisosPrg")).mid(before);
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_EQ(asked.last().paramLines(), QStringList{QStringLiteral("CodigoProg=") + QLatin1String(c.program)});
        focusCell(grid(list), 0);
        ASSERT_TRUE(run(list, QStringLiteral("acDetalle")));
        const auto* window = request(QStringLiteral("TfrmTreasuryDocumentsDocm"));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->library, QLatin1String(c.program));
        EXPECT_EQ(window->params, (QStringList{"TipoDocId=RC", "Documento=15"}));
        EXPECT_TRUE(window->sameForm);
        list->Close();
        fd::processEvents();
    }
    // A scope's program loads this module.
    EXPECT_EQ(ModuleLoader::moduleFileName(QStringLiteral("TreasuryDocumentsRC"),
                                           {QStringLiteral("AccountingVouchers.bpl"), QStringLiteral("TreasuryDocuments.bpl")}),
              "TreasuryDocuments.bpl");

    // Without "RUN" on the program the window is refused.
    permisos(QStringLiteral("RUN=N"));
    clock.advanceSecs(120);
    TfrmBase* list = openList(QStringLiteral("RC"));
    focusCell(grid(list), 0);
    const int windows = shell->requests().size();
    ASSERT_TRUE(run(list, QStringLiteral("acDetalle")));
    EXPECT_EQ(messages.lastText(), TfrmBase::refusedRunMessage());
    EXPECT_EQ(shell->requests().size(), windows);
}

TEST_F(TreasuryList, ActionsFollowTheFocusedRowAndTheRights)
{
    replyList({doc({{"Documento", 1}}), doc({{"Documento", 2}, {"Estado", "CE"}}), doc({{"Documento", 3}, {"Estado", "AN"}}),
               doc({{"Documento", 4}, {"OrigenId", 2}}), doc({{"Documento", 5}, {"Estado", "CE"}, {"OrigenId", 2}})});
    TfrmBase* list = openList(QStringLiteral("CE"));
    struct Case {
        int row;
        const char* toggle;
        bool toggleEnabled, anular, eliminar, imprimir, dispersion;
    };
    const Case cases[] = {
        {0, "Cerrar Documento", true, true, true, false, true},
        {1, "Abrir Documento", true, false, false, true, true},
        {2, "Cerrar Documento", false, false, true, true, false},
        {3, "Cerrar Documento", false, true, true, false, true},
        {4, "Abrir Documento", false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        focusCell(grid(list), c.row);
        Action* toggle = action(list, QStringLiteral("acContabilizar"));
        EXPECT_EQ(toggle->text(), QLatin1String(c.toggle));
        EXPECT_EQ(toggle->shortcut().toString(), c.toggle[0] == 'C' ? "F2" : "F3");
        EXPECT_EQ(toggle->isEnabled(), c.toggleEnabled);
        EXPECT_EQ(enabled(list, "acAnular"), c.anular);
        EXPECT_EQ(enabled(list, "acAnularDoc"), c.anular);
        EXPECT_EQ(enabled(list, "acEliminar"), c.eliminar);
        EXPECT_EQ(enabled(list, "acImprimir"), c.imprimir);
        EXPECT_EQ(enabled(list, "acDispersion"), c.dispersion);
        for (const char* always : {"acBuscar", "acNuevo", "acEditar", "acDetalle", "acExcel", "acNumero", "acAdjuntar"})
            EXPECT_TRUE(enabled(list, always)) << always;
    }
    // The bank file is a payment voucher's only.
    for (const char* alcance : {"RC", "CC", "CP"}) {
        TfrmBase* other = openList(QLatin1String(alcance));
        focusCell(grid(other), 0);
        EXPECT_FALSE(enabled(other, "acDispersion")) << alcance;
    }

    // Refused options take their actions away for the list's life.
    permisos(QStringLiteral("RUN=S"));
    clock.advanceSecs(120);
    TfrmBase* bare = openList(QStringLiteral("CE"));
    focusCell(grid(bare), 0);
    for (const char* name : {"acNuevo", "acAnular", "acAnularDoc", "acEliminar", "acContabilizar", "acNumero"})
        EXPECT_FALSE(enabled(bare, name)) << name;
    for (const char* name : {"acBuscar", "acEditar", "acDetalle", "acExcel", "acDispersion", "acAdjuntar"})
        EXPECT_TRUE(enabled(bare, name)) << name;
    focusCell(grid(bare), 1);
    EXPECT_FALSE(enabled(bare, "acContabilizar"));
    EXPECT_TRUE(enabled(bare, "acImprimir"));

    // An empty list: only what needs no row.
    permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,DEL=S,CON=S,DES=S,NRO=S"));
    clock.advanceSecs(120);
    replyList({});
    TfrmBase* empty = openList(QStringLiteral("CE"));
    for (const char* name : {"acEditar", "acDetalle", "acContabilizar", "acImprimir", "acDispersion", "acAdjuntar"})
        EXPECT_FALSE(enabled(empty, name)) << name;
    EXPECT_TRUE(enabled(empty, "acNuevo"));
}

TEST_F(TreasuryList, ClosingAndReopeningReplaceTheFocusedRowOnly)
{
    replyList({doc({{"Documento", 14}}), doc({{"Documento", 15}}), doc({{"Documento", 16}, {"Estado", "CE"}})});
    TfrmBase* list = openList(QStringLiteral("RC"));
    focusCell(grid(list), 1);
    reply(QStringLiteral("TContable.AsentarDocumentoTes"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 15}, {"Estado", "CE"}, {"AnexosId", 8}})}));
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    const StandInRequest sent = calls(QStringLiteral("TContable.AsentarDocumentoTes")).value(0);
    EXPECT_EQ(sent.paramLines(), (QStringList{"TipoDocId=RC", "Documento=15"}));
    EXPECT_EQ(column(docs(list), QStringLiteral("Estado")), (QStringList{"AC", "CE", "CE"}));
    EXPECT_EQ(column(docs(list), QStringLiteral("IndAnexo")), (QStringList{"0", "1", "0"}));
    EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentosTes")).size(), 1);   // no reload

    focusCell(grid(list), 2);
    reply(QStringLiteral("TContable.DesAsentarDocumentoTes"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 16}, {"Estado", "AC"}})}));
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.DesAsentarDocumentoTes")), (QStringList{"TipoDocId=RC", "Documento=16"}));
    EXPECT_EQ(column(docs(list), QStringLiteral("Estado")), (QStringList{"AC", "CE", "AC"}));

    // A refusal changes nothing.
    server.on(QStringLiteral("TContable.AsentarDocumentoTes"), StandInReply::exception(QStringLiteral("Periodo cerrado")));
    focusCell(grid(list), 0);
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(messages.lastText(), "Server Error: Periodo cerrado");
    EXPECT_EQ(column(docs(list), QStringLiteral("Estado")), (QStringList{"AC", "CE", "AC"}));
}

TEST_F(TreasuryList, DeletingAsksFirst)
{
    replyList({doc({{"Documento", 15}}), doc({{"Documento", 16}})});
    TfrmBase* list = openList(QStringLiteral("RC"));
    focusCell(grid(list), 0);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acEliminar")));
    EXPECT_EQ(messages.lastText(), "El documento RC-15 será ELIMINADO definitivamente. Confirma Eliminar el Documento RC-15?");
    EXPECT_TRUE(calls(QStringLiteral("TContable.EliminarDocumento")).isEmpty());
    EXPECT_EQ(docs(list)->RecordCount(), 2);

    reply(QStringLiteral("TContable.EliminarDocumento"), Reply().value(QStringLiteral("result"), QStringLiteral("ok")));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acEliminar")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.EliminarDocumento")), (QStringList{"TipoDocId=RC", "Documento=15"}));
    EXPECT_EQ(column(docs(list), QStringLiteral("Documento")), QStringList{"16"});
}

TEST_F(TreasuryList, EditorsOfTheScopeAndWhatTheyReturn)
{
    replyList({doc({{"Documento", 15}}), doc({{"Documento", 16}})});
    replyDocument(header({{"Documento", 17}}), {}, QList<QVariantList>{});
    TfrmBase* list = openList(QStringLiteral("RC"));
    focusCell(grid(list), 1);
    replyPaymentEditors();
    reply(QStringLiteral("TContable.ActualizarDocumentoTes"),
          Reply()
              .table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 17}})})
              .table(QStringLiteral("Pagos"), kPagoCols, {pago()}));
    onModal(QStringLiteral("TfrmTreasuryDocumentsPago"), [](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTerceroId"), QStringLiteral("900123456")), "");
        fd::find<Memo>(&f, QStringLiteral("dbDescripcion"))->setPlainText(QStringLiteral("ABONO"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmTreasuryDocumentsPago")),
              (QStringList{"Operacion=0", "Alcance=RC", "TipoDocId=RC", "Documento=16"}));
    EXPECT_EQ(request(QStringLiteral("TfrmTreasuryDocumentsPago"))->library, "TreasuryDocuments.BPL");
    EXPECT_EQ(column(docs(list), QStringLiteral("Documento")), (QStringList{"15", "16", "17"}));
    // The new document opens in its window.
    const auto* window = request(QStringLiteral("TfrmTreasuryDocumentsDocm"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->params, (QStringList{"TipoDocId=RC", "Documento=17"}));

    // Void: the editor's record over the row it was opened for.
    focusCell(grid(list), 0);
    replyPagoParams({pagoHeader()});
    reply(QStringLiteral("TContable.AnularDocumento"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 15}, {"Estado", "AN"}})}));
    onModal(QStringLiteral("TfrmTreasuryDocumentsPago"), [](TfrmBase& f) {
        fd::find<Memo>(&f, QStringLiteral("dbCausaAnul"))->setPlainText(QStringLiteral("ERROR"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acAnularDoc")));
    EXPECT_EQ(params(QStringLiteral("TfrmTreasuryDocumentsPago")).value(0), "Operacion=3");
    EXPECT_EQ(column(docs(list), QStringLiteral("Estado")), (QStringList{"AN", "AC", "AC"}));

    // Receivables have their own editor; a cancelled one changes nothing.
    TfrmBase* cc = openList(QStringLiteral("CC"));
    focusCell(grid(cc), 0);
    onModal(QStringLiteral("TfrmTreasuryDocumentsEdit"), [](TfrmBase& f) { f.Close(mrCancel); });
    ASSERT_TRUE(run(cc, QStringLiteral("acEditar")));
    EXPECT_EQ(params(QStringLiteral("TfrmTreasuryDocumentsEdit")),
              (QStringList{"Operacion=1", "Alcance=CC", "TipoDocId=RC", "Documento=15"}));
    EXPECT_EQ(column(docs(cc), QStringLiteral("Estado")), (QStringList{"AC", "AC"}));

    // Another scope has no editor at all.
    TfrmBase* none = openList(QString());
    const int requests = shell->requests().size();
    ASSERT_TRUE(run(none, QStringLiteral("acNuevo")));
    EXPECT_EQ(shell->requests().size(), requests);

    // Print and renumber.
    focusCell(grid(list), 0);
    reply(QStringLiteral("TContable.getDocumentoTesImpr"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "Alcance:S2"}, {{"RC", 15, "RC"}}));
    onModal(QStringLiteral("TfrmTreasuryDocumentsIDoc"), [](TfrmBase& f) { f.Close(mrCancel); });
    ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    EXPECT_EQ(params(QStringLiteral("TfrmTreasuryDocumentsIDoc")), (QStringList{"TipoDocId=RC", "Documento=15", "Alcance=RC"}));
    EXPECT_EQ(request(QStringLiteral("TfrmTreasuryDocumentsIDoc"))->library, "TreasuryDocuments.BPL");
    picklists::scriptResults(QStringLiteral("TfrmAccountingVouchersCNum"),
                             {picklists::ResultLine::table(QStringLiteral("Documento"), kDocsCols,
                                                           {doc({{"Documento", 150}, {"Estado", "AN"}})}),
                              picklists::ResultLine::value(QStringLiteral("Operacion=1"))});
    ASSERT_TRUE(run(list, QStringLiteral("acNumero")));
    EXPECT_EQ(request(QStringLiteral("TfrmAccountingVouchersCNum"))->library, "AccountingVouchers.BPL");
    EXPECT_EQ(params(QStringLiteral("TfrmAccountingVouchersCNum")), (QStringList{"TipoDocId=RC", "Documento=15"}));
    EXPECT_EQ(column(docs(list), QStringLiteral("Documento")), (QStringList{"150", "16", "17"}));
}

TEST_F(TreasuryList, TheSearchDialogIsKeptAndItsCriteriaFilterTheList)
{
    replyList({doc({{"Documento", 15}})});
    TfrmBase* list = openList(QStringLiteral("RC"));
    onModal(QStringLiteral("TfrmTreasuryDocumentsFind"), [](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), "Buscar Documentos");
        EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("edDescripcion")), nullptr) << "no description here";
        fd::find<SpinEdit>(&f, QStringLiteral("edRegistros"))->setValueByCode(50);
        fd::find<ImageComboBox>(&f, QStringLiteral("cbEstado"))->setItemIndex(3);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    replyList({doc({{"Documento", 9}, {"Estado", "AN"}, {"CausaAnul", "ERROR"}})});
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(results(QStringLiteral("TfrmTreasuryDocumentsFind")).filter(QStringLiteral("DESCRIPCION")), QStringList{});
    const StandInRequest sent = calls(QStringLiteral("TContable.getDocumentosTes")).last();
    EXPECT_EQ(sent.param(QStringLiteral("Alcance")), "RC");
    const QList<QVariantMap> filter = fd::tableRows(sent.param(QStringLiteral("Params")));
    ASSERT_EQ(filter.size(), 1);
    EXPECT_EQ(filter.first().value(QStringLiteral("Estado")).toString(), "AN");
    EXPECT_EQ(filter.first().value(QStringLiteral("Registros")).toInt(), 50);
    EXPECT_TRUE(col(list, "tvDatosCausaAnul")->Visible());
    EXPECT_EQ(column(docs(list), QStringLiteral("Documento")), QStringList{"9"});
    // The same dialog again, as it was left (the list shows its kept instance itself).
    fd::whenModal([](QWidget* modal) {
        auto* f = modal ? (qobject_cast<TfrmBase*>(modal) ? qobject_cast<TfrmBase*>(modal) : modal->findChild<TfrmBase*>())
                        : nullptr;
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(fd::find<SpinEdit>(f, QStringLiteral("edRegistros"))->Value(), 50);
        EXPECT_EQ(fd::find<ImageComboBox>(f, QStringLiteral("cbEstado"))->ItemIndex(), 3);
        f->Close(mrCancel);
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentosTes")).size(), 2) << "Cancel reloads nothing";
    EXPECT_EQ(request(QStringLiteral("TfrmTreasuryDocumentsFind"))->library, "TreasuryDocuments.BPL");
}

TEST_F(TreasuryList, SupportFilesAreAttachedAndOpened)
{
    replyList({doc({{"Documento", 15}, {"AnexosId", 0}}), doc({{"Documento", 16}, {"AnexosId", 5}})});
    TfrmBase* list = openList(QStringLiteral("RC"));
    GridView* g = grid(list);
    GridColumn* mark = col(list, "tvDatosIndAnexo");
    EXPECT_EQ(g->OnGetCellCursor(GridRecord(g, 1), mark), Qt::PointingHandCursor);
    EXPECT_EQ(g->OnGetCellCursor(GridRecord(g, 0), mark), Qt::ArrowCursor);

    dblClickCell(g, 0, QStringLiteral("tvDatosIndAnexo"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getArchivoAdjunto")).isEmpty());
    EXPECT_EQ(request(QStringLiteral("TfrmTreasuryDocumentsDocm")), nullptr);

    StandInReply r = StandInReply::object(R"({"Nombre":"..\\..\\soportes/pago.sh","files":1})");
    r.files[QStringLiteral("Archivo")] = "#!/bin/sh\n";
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), r);
    dblClickCell(g, 1, QStringLiteral("tvDatosIndAnexo"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), QStringList{"ArchivoId=5"});
    const QString written = GetTempDirectory() + QStringLiteral("pago.sh");
    EXPECT_TRUE(QFile::exists(written)) << s(messages.texts().join('\n'));
    // Not a document: shown in the file manager, never run.
    EXPECT_EQ(desktop.revealed, QStringList{written});
    EXPECT_TRUE(desktop.opened.isEmpty());

    // Attaching uploads the file and the reply row shows the mark.
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("%PDF");
    file.close();
    StandInReply soporte = StandInReply::object(
        Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 15}, {"AnexosId", 12}})}));
    soporte.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TContable.ActualizarSoporteDocumento"), soporte);
    focusCell(g, 0);
    messages.answerFile(file.fileName());
    ASSERT_TRUE(run(list, QStringLiteral("acAdjuntar")));
    const StandInRequest sent = calls(QStringLiteral("TContable.ActualizarSoporteDocumento")).value(0);
    EXPECT_EQ(sent.paramLines(),
              (QStringList{"TipoDocId=RC", "Documento=15", "NombreArch=" + QFileInfo(file.fileName()).fileName()}));
    EXPECT_EQ(sent.uploads.value(0).second, QByteArray("%PDF"));
    EXPECT_EQ(column(docs(list), QStringLiteral("IndAnexo")), (QStringList{"1", "1"}));

    // A cancelled file dialog sends nothing.
    messages.answerFile(QString());
    ASSERT_TRUE(run(list, QStringLiteral("acAdjuntar")));
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarSoporteDocumento")).size(), 1);
}

class BankFile : public TreasuryList {
protected:
    // Temp of the test's program folder, known once the fixture is set up.
    static QString planosBanco() { return GetTempDirectory() + QStringLiteral("PlanosBanco/"); }
    const QByteArray bytes{"1110.05\tPROV\r\nACME S.A.\t\x81" "1000\r\n"};

    void replyDetail()
    {
        reply(QStringLiteral("TContable.getDetallePagoPlano"),
              Reply()
                  .table(QStringLiteral("result"), {"NumeroNit:S20", "NombreTerc:S120", "Valor:C", "CuentaBanco:S30"},
                         {{"900123456", "ACME S.A.", 1000.0, "001-22"}, {"800", "OTRO", 250.0, "009-1"}})
                  .value(QStringLiteral("CuentaId"), QStringLiteral("1110.05")));
    }
    void replyFile(const QString& banco)
    {
        StandInReply r = StandInReply::object(Reply().value(QStringLiteral("NombreBanco"), banco).value(QStringLiteral("files"), 1));
        r.files[QStringLiteral("Archivo")] = bytes;
        server.on(QStringLiteral("TContable.GenerarArchivoPlanoBanco"), r);
    }
    TfrmBase* payments()
    {
        replyList({doc({{"TipoDocId", "CE"}, {"Documento", 125}, {"Descripcion", "PAGO PROVEEDORES MARZO"}})});
        TfrmBase* list = openList(QStringLiteral("CE"));
        focusCell(grid(list), 0);
        return list;
    }
    QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
};

TEST_F(BankFile, TheServersFileIsSavedUnchangedInPlanosBancoAndTheFolderShown)
{
    replyDetail();
    replyFile(QStringLiteral("Banco S.A."));
    TfrmBase* list = payments();
    ASSERT_TRUE(run(list, QStringLiteral("acDispersion")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getDetallePagoPlano")), (QStringList{"TipoDocId=CE", "Documento=125"}));
    const StandInRequest sent = calls(QStringLiteral("TContable.GenerarArchivoPlanoBanco")).value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"CuentaId", "TipoPago", "DescPago", "Registros"}));
    EXPECT_EQ(sent.param(QStringLiteral("CuentaId")), "1110.05");
    EXPECT_EQ(sent.param(QStringLiteral("TipoPago")), "PROV");
    EXPECT_EQ(sent.param(QStringLiteral("DescPago")), "PAGO PROVEEDORES MARZO");
    const QList<QVariantMap> detail = fd::tableRows(sent.param(QStringLiteral("Registros")));
    ASSERT_EQ(detail.size(), 2);
    EXPECT_EQ(detail[1].value(QStringLiteral("CuentaBanco")).toString(), "009-1");

    const QString file = planosBanco() + QStringLiteral("Banco SA_CE125_1.txt");
    EXPECT_EQ(contents(file), bytes);
    EXPECT_EQ(QFile(file).permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser),
              QFileDevice::Permissions());
    ASSERT_EQ(desktop.folders.size(), 1);
    EXPECT_EQ(QDir(desktop.folders.first()), QDir(planosBanco()));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));

    // Again: the leftover is replaced, unless another program holds it.
    ASSERT_TRUE(run(list, QStringLiteral("acDispersion")));
    EXPECT_EQ(QDir(planosBanco()).entryList(QDir::Files), QStringList{"Banco SA_CE125_1.txt"});
    QFile lock(planosBanco() + QStringLiteral(".~lock.Banco SA_CE125_1.txt#"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    ASSERT_TRUE(run(list, QStringLiteral("acDispersion")));
    EXPECT_EQ(contents(planosBanco() + QStringLiteral("Banco SA_CE125_2.txt")), bytes);
}

// A detail reply that leaves out the payments makes no file: the rows the table held from
// the call before never go to the bank as this document's.
TEST_F(BankFile, ADetailWithoutThePaymentsMakesNoFile)
{
    replyDetail();
    replyFile(QStringLiteral("Banco S.A."));
    TfrmBase* list = payments();
    ASSERT_TRUE(run(list, QStringLiteral("acDispersion")));
    ASSERT_EQ(calls(QStringLiteral("TContable.GenerarArchivoPlanoBanco")).size(), 1);
    reply(QStringLiteral("TContable.getDetallePagoPlano"), Reply().value(QStringLiteral("CuentaId"), QStringLiteral("1110.05")));
    messages.clear();
    run(list, QStringLiteral("acDispersion"));
    EXPECT_EQ(calls(QStringLiteral("TContable.getDetallePagoPlano")).size(), 2);
    EXPECT_EQ(calls(QStringLiteral("TContable.GenerarArchivoPlanoBanco")).size(), 1);
    EXPECT_EQ(messages.lastText(), "El servidor no devolvió el detalle de pagos del documento.");
}

TEST_F(BankFile, TheBanksNameNeverTakesTheFileOutOfItsFolder)
{
    replyDetail();
    TfrmBase* list = payments();
    const struct {
        const char* banco;
        const char* file;
    } cases[] = {{"", "_CE125_1.txt"}, {"a/b", "a_b_CE125_1.txt"}, {"..\\..\\x$:", "__x_CE125_1.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banco);
        replyFile(QString::fromUtf8(c.banco));
        ASSERT_TRUE(run(list, QStringLiteral("acDispersion")));
        EXPECT_EQ(contents(planosBanco() + QLatin1String(c.file)), bytes);
    }
    EXPECT_EQ(QDir(planosBanco()).entryList(QDir::Files).size(), 3);
}

TEST_F(BankFile, AFailedCallWritesNoFile)
{
    TfrmBase* list = payments();
    server.on(QStringLiteral("TContable.getDetallePagoPlano"), StandInReply::exception(QStringLiteral("Sin cuenta")));
    ASSERT_TRUE(run(list, QStringLiteral("acDispersion")));
    EXPECT_EQ(messages.lastText(), "Server Error: Sin cuenta");
    EXPECT_TRUE(calls(QStringLiteral("TContable.GenerarArchivoPlanoBanco")).isEmpty());

    replyDetail();
    server.on(QStringLiteral("TContable.GenerarArchivoPlanoBanco"), StandInReply::exception(QStringLiteral("Banco sin formato")));
    ASSERT_TRUE(run(list, QStringLiteral("acDispersion")));
    EXPECT_EQ(messages.lastText(), "Server Error: Banco sin formato");
    EXPECT_TRUE(QDir(planosBanco()).exists());
    EXPECT_TRUE(QDir(planosBanco()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(desktop.folders.isEmpty());
    // The payment detail stays for a second try.
    EXPECT_EQ(dataset(list, QStringLiteral("tbTrabajo"))->RecordCount(), 2);
}

} // namespace
} // namespace tdtest
