// The voucher list: the first load, selections and the actions on several documents,
// the questions of delete and revive, new and edit through the header editor, the
// support-document entries, search, paste and the attachments panel.
#include "accounting/accountingvouchers/tests/VoucherFixture.h"

#include "platform/widgets/Editors.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/StringListHolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTemporaryFile>

namespace avtest {
namespace {

class VoucherList : public VoucherFixture {
protected:
    void replyList(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TContable.getDocumentos"), Reply().table(QStringLiteral("result"), kDocsCols, rows));
    }
    TfrmBase* openList() { return open(QStringLiteral("TfrmAccountingVouchersView")); }
    GridView* grid(TfrmBase* list) { return fd::find<GridView>(list, QStringLiteral("tvDatos")); }
    TClientDataSet* docs(TfrmBase* list) { return dataset(list, QStringLiteral("tbDocumentos")); }
    void select(TfrmBase* list, std::initializer_list<int> rows)
    {
        GridView* g = grid(list);
        focusCell(g, *rows.begin());
        for (int r : rows)
            g->selectionModel()->select(g->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QStringList states(TfrmBase* list)
    {
        QStringList out;
        TClientDataSet* d = docs(list);
        for (int r = 0; r < d->displayRowCount(); ++r)
            out << d->cellValue(r, d->FieldByName(QStringLiteral("Estado"))->Index()).toString();
        return out;
    }
    StringListHolder modules;
};

// A search whose reply leaves out the rows lists none of the search before.
TEST_F(VoucherList, ASearchAnsweredWithoutRowsListsNoneOfTheSearchBefore)
{
    replyList({doc({{"Documento", 1}}), doc({{"Documento", 2}})});
    TfrmBase* list = openList();
    ASSERT_TRUE(list);
    ASSERT_EQ(docs(list)->RecordCount(), 2);
    reply(QStringLiteral("TContable.getDocumentos"), Reply().value(QStringLiteral("Total"), 0));
    StringList none;
    list->doUpdateForm(none);
    EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentos")).size(), 2);
    EXPECT_TRUE(!docs(list)->Active() || docs(list)->IsEmpty());
}

TEST_F(VoucherList, TheFirstLoadSendsAnEmptyFilterAndTheSearchOneRow)
{
    replyList({doc({{"Documento", 1}}), doc({{"Documento", 2}})});
    TfrmBase* list = openList();
    ASSERT_EQ(calls(QStringLiteral("TContable.getDocumentos")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentos")).first().param(QStringLiteral("Params")),
              R"({"table":[["FechaIni",11,0],["FechaFin",11,0],["TipoDocId",1,4],["Documento",25,0],["DocFinal",25,0],)"
              R"(["TerceroId",3,0],["Registros",3,0],["Estado",1,2],["Descripcion",1,250]],"data":[]})");
    EXPECT_EQ(list->Caption(), "Documentos Contables");
    EXPECT_EQ(docs(list)->RecordCount(), 2);
    EXPECT_FALSE(grid(list)->columnByName(QStringLiteral("tvDatosCausaAnul"))->Visible());

    // Searching: the dialog's lines become the one filter row; the list keeps its document.
    focusCell(grid(list), 1);
    onModal(QStringLiteral("TfrmAccountingVouchersFind"), [](TfrmBase& f) {
        fd::find<SpinEdit>(&f, QStringLiteral("edRegistros"))->setValueByCode(50);
        fd::find<ImageComboBox>(&f, QStringLiteral("cbEstado"))->setItemIndex(3);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    replyList({doc({{"Documento", 9}}), doc({{"Documento", 2}, {"Estado", "AN"}})});
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    const QList<QVariantMap> filter =
        fd::tableRows(calls(QStringLiteral("TContable.getDocumentos")).last().param(QStringLiteral("Params")));
    ASSERT_EQ(filter.size(), 1);
    EXPECT_EQ(filter.first().value(QStringLiteral("Estado")).toString(), "AN");
    EXPECT_EQ(filter.first().value(QStringLiteral("Registros")).toInt(), 50);
    EXPECT_EQ(text(list, QStringLiteral("tbDocumentos"), QStringLiteral("Documento")), "2");
    EXPECT_TRUE(grid(list)->columnByName(QStringLiteral("tvDatosCausaAnul"))->Visible());
    // The list keeps its dialog: a second search shows what was chosen.
    fd::whenModal([](QWidget* modal) {
        auto* f = modal ? (qobject_cast<TfrmBase*>(modal) ? qobject_cast<TfrmBase*>(modal) : modal->findChild<TfrmBase*>())
                        : nullptr;
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(fd::find<SpinEdit>(f, QStringLiteral("edRegistros"))->Value(), 50);
        EXPECT_EQ(fd::find<ImageComboBox>(f, QStringLiteral("cbEstado"))->ItemIndex(), 3);
        f->Close(mrCancel);
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentos")).size(), 2) << "Cancel reloads nothing";
}

TEST_F(VoucherList, ClosingSeveralDocumentsSendsOneSelectionAndChangesOnlyTheReplyRows)
{
    replyList({doc({{"Documento", 1}}), doc({{"Documento", 2}}), doc({{"Documento", 3}}), doc({{"Documento", 4}})});
    TfrmBase* list = openList();
    select(list, {0, 1, 3});
    reply(QStringLiteral("TContable.AsentarDocumento"),
          Reply().table(QStringLiteral("result"), kDocsCols,
                        {doc({{"Documento", 1}, {"Estado", "CE"}}), doc({{"Documento", 4}, {"Estado", "CE"}})}));
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    ASSERT_EQ(calls(QStringLiteral("TContable.AsentarDocumento")).size(), 1);
    const QString sent = calls(QStringLiteral("TContable.AsentarDocumento")).first().param(QStringLiteral("Documentos"));
    EXPECT_TRUE(sent.startsWith(R"({"table":[["TipoDocId",1,4],["Documento",25,0]],"data":)")) << s(sent);
    const QList<QVariantMap> rows = fd::tableRows(sent);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].value(QStringLiteral("Documento")).toString(), "4");
    EXPECT_EQ(states(list), (QStringList{"CE", "AC", "AC", "CE"}));
    EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentos")).size(), 1);   // no reload
    EXPECT_EQ(grid(list)->selectedRecordCount(), 1);
}

TEST_F(VoucherList, SelectionsRefusedBeforeAnythingIsSent)
{
    replyList({doc({{"Documento", 1}}), doc({{"Documento", 2}, {"Estado", "CE"}}), doc({{"Documento", 3}, {"OrigenId", 5}})});
    TfrmBase* list = openList();
    select(list, {0, 1});
    ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    EXPECT_EQ(messages.lastText(), "Verifique que todos los documentos seleccionados tengan el mismo estado");
    EXPECT_EQ(request(QStringLiteral("TfrmAccountingVouchersIDcs")), nullptr);
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(messages.lastText(), "Verifique que todos los documentos seleccionados tengan el mismo estado");
    // The focused row is of origin 0: the others are checked all the same.
    select(list, {0, 2});
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(messages.lastText(), TfrmBase::refusedRunMessage());
    EXPECT_TRUE(calls(QStringLiteral("TContable.AsentarDocumento")).isEmpty());

    select(list, {0, 2});
    onModal(QStringLiteral("TfrmAccountingVouchersIDcs"), [](TfrmBase& f) { f.Close(mrCancel); });
    ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    EXPECT_EQ(request(QStringLiteral("TfrmAccountingVouchersIDcs"))->params, QStringList{"Documentos"});
    select(list, {1});
    reply(QStringLiteral("TContable.getDocumentoImpr"),
          Reply()
              .table(QStringLiteral("result"), kHeaderCols, {header()})
              .table(QStringLiteral("Detalle"), kLineCols, {line()})
              .table(QStringLiteral("Empresa"), {"NombreEmp:S120"}, {{"EMPRESA"}}));
    onModal(QStringLiteral("TfrmAccountingVouchersIDoc"), [](TfrmBase& f) { f.Close(mrCancel); });
    ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    EXPECT_EQ(request(QStringLiteral("TfrmAccountingVouchersIDoc"))->params, (QStringList{"TipoDocId=NC", "Documento=2"}));
}

TEST_F(VoucherList, ActionsFollowTheFocusedRowAndTheSelection)
{
    replyList({doc({{"Documento", 1}}), doc({{"Documento", 2}, {"Estado", "CE"}}), doc({{"Documento", 3}, {"Estado", "AN"}}),
               doc({{"Documento", 4}, {"Estado", "CE"}, {"OrigenId", 5}}), doc({{"Documento", 5}, {"Estado", "CE"}, {"OrigenId", 3}})});
    TfrmBase* list = openList();
    const struct {
        int row;
        const char* caption;
        const char* key;
        bool enabled, desAnular;
    } cases[] = {{0, "Cerrar Documento", "F2", true, false},
                 {1, "Abrir Documento", "F3", true, false},
                 {2, "Cerrar Documento", "F2", false, true},
                 {3, "Abrir Documento", "F3", false, false},
                 {4, "Abrir Documento", "F3", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        select(list, {c.row});
        Action* toggle = action(list, QStringLiteral("acContabilizar"));
        EXPECT_EQ(toggle->text(), QLatin1String(c.caption));
        EXPECT_EQ(toggle->shortcut().toString(), QLatin1String(c.key));
        EXPECT_EQ(toggle->isEnabled(), c.enabled);
        EXPECT_EQ(action(list, QStringLiteral("acDesAnular"))->isVisible(), c.desAnular);
    }
    select(list, {0, 1});   // two rows: only the actions on several documents stay
    for (const char* name : {"acEditar", "acAnular", "acEliminar", "acDetalle", "acCopiar", "acNumero", "AcTrazabilidad", "acAdjuntar"})
        EXPECT_FALSE(action(list, QLatin1String(name))->isEnabled()) << name;
    for (const char* name : {"acContabilizar", "acImprimir"})
        EXPECT_TRUE(action(list, QLatin1String(name))->isEnabled()) << name;
}

// Each option the user lacks takes its actions away on a row that would offer them; the
// revive also needs its own option to act.
TEST_F(VoucherList, EachRightTheUserLacksTakesItsActionsAway)
{
    replyList({doc({{"Documento", 1}}), doc({{"Documento", 2}, {"Estado", "CE"}}), doc({{"Documento", 3}, {"Estado", "AN"}})});
    const QString all = QStringLiteral("RUN=S,MOD=S,ANL=S,DNL=S,DEL=S,CON=S,DES=S,CRG=S,NRO=S,FLL=N");
    const struct {
        const char* lacking;
        int row;
        QStringList off;
    } cases[] = {{"", 0, {}},
                 {"MOD", 0, {"acNuevo", "acCopiar", "acAdjuntar"}},
                 {"ANL", 0, {"acAnular", "acAnularDoc"}},
                 {"ANL", 2, {"acDesAnular"}},
                 {"DEL", 0, {"acEliminar"}},
                 {"CON", 0, {"acContabilizar", "acAsentar"}},
                 {"DES", 1, {"acContabilizar", "acDesAsentar"}},
                 {"NRO", 0, {"acNumero"}}};
    const QStringList offered{"acNuevo", "acCopiar", "acAdjuntar", "acAnular", "acAnularDoc", "acEliminar", "acNumero"};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lacking << " row " << c.row);
        const QString lacking = QLatin1String(c.lacking);
        permisos(lacking.isEmpty() ? all : QString(all).replace(lacking + QStringLiteral("=S"), lacking + QStringLiteral("=N")));
        clock.advanceSecs(61);   // the session keeps the rights it was given for a minute
        TfrmBase* list = openList();
        ASSERT_TRUE(list);
        select(list, {c.row});
        // Granted, the row offers them all.
        for (const QString& name : c.row == 0 ? offered : QStringList{c.row == 1 ? "acContabilizar" : "acDesAnular"})
            EXPECT_EQ(action(list, name)->isEnabled(), !c.off.contains(name)) << name.toStdString();
        for (const QString& name : c.off)
            EXPECT_FALSE(run(list, name)) << name.toStdString();
        list->Close();
    }
    for (const char* method : {"AsentarDocumento", "DesAsentarDocumento", "EliminarDocumento", "DesAnularDocumento"})
        EXPECT_TRUE(calls(QStringLiteral("TContable.") + QLatin1String(method)).isEmpty()) << method;
    for (const char* form : {"TfrmAccountingVouchersEdit", "TfrmAccountingVouchersCopy", "TfrmAccountingVouchersCNum"})
        EXPECT_EQ(request(QLatin1String(form)), nullptr) << form;

    // With the void right but without "DNL" a voided row is not revived: nothing is asked or sent.
    permisos(QString(all).replace(QStringLiteral("DNL=S"), QStringLiteral("DNL=N")));
    clock.advanceSecs(61);
    TfrmBase* list = openList();
    select(list, {2});
    messages.clear();
    EXPECT_FALSE(run(list, QStringLiteral("acDesAnular")));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(calls(QStringLiteral("TContable.DesAnularDocumento")).isEmpty());
}

TEST_F(VoucherList, DeleteAndReviveAskFirst)
{
    replyList({doc({{"Documento", 5}, {"Estado", "AN"}}), doc({{"Documento", 6}})});
    TfrmBase* list = openList();
    select(list, {0});
    reply(QStringLiteral("TContable.DesAnularDocumento"), Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 5}})}));
    reply(QStringLiteral("TContable.EliminarDocumento"), Reply().value(QStringLiteral("result"), "OK"));
    const QString revive = "El documento NC-5 será \"Revivido\". Confirma reversar la anulación del documento NC-5?";
    const QString erase = "El documento NC-5 será ELIMINADO definitivamente. Confirma Eliminar el Documento NC-5?";
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acDesAnular")));
    EXPECT_EQ(messages.lastText(), revive);
    EXPECT_EQ(messages.entries().back().defaultButton, mbNo);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acEliminar")));
    EXPECT_EQ(messages.lastText(), erase);
    EXPECT_TRUE(calls(QStringLiteral("TContable.DesAnularDocumento")).isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TContable.EliminarDocumento")).isEmpty());

    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acDesAnular")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.DesAnularDocumento")), (QStringList{"TipoDocId=NC", "Documento=5"}));
    EXPECT_EQ(states(list), (QStringList{"AC", "AC"}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acEliminar")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.EliminarDocumento")), (QStringList{"TipoDocId=NC", "Documento=5"}));
    EXPECT_EQ(docs(list)->RecordCount(), 1);
    EXPECT_EQ(text(list, QStringLiteral("tbDocumentos"), QStringLiteral("Documento")), "6");
}

TEST_F(VoucherList, NewOpensTheWindowOnTheAppendedRowAndVoidReplacesTheFocusedOne)
{
    replyList({doc({{"Documento", 1}})});
    TfrmBase* list = openList();
    reply(QStringLiteral("TContable.getDocumentoParams"),
          Reply()
              .table(QStringLiteral("result"), kHeaderCols, {})
              .table(QStringLiteral("Empresa"), {"MonedaId:S3"}, {{"COP"}})
              .table(QStringLiteral("Sucursal"), {"SucursalId:I", "NombreSuc"}, {{1, "NORTE"}})
              .table(QStringLiteral("Monedas"), {"MonedaId:S3", "NombreMon"}, {{"COP", "PESOS"}}));
    reply(QStringLiteral("TContable.getTipoDocumento"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "NombreTDoc", "Numeracion:S1", "Consecutivo:L", "MonedaId:S3"},
                        {{"NC", "NOTA", "A", 1, ""}}));
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {{7, "ACME S.A."}}));
    reply(QStringLiteral("TContable.ActualizarDocumento"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 77}})}));
    replyVoucher({header({{"Documento", 77}})}, {});
    onModal(QStringLiteral("TfrmAccountingVouchersEdit"), [&](TfrmBase& f) {
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbTipoDocId")), "NC"), "");
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbTerceroId")), "900123456"), "");
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbDescripcion")), "NUEVO"), "");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmAccountingVouchersEdit")), (QStringList{"Operacion=0", "TipoDocId=NC", "Documento=1"}));
    EXPECT_EQ(docs(list)->RecordCount(), 2);
    const auto* window = request(QStringLiteral("TfrmAccountingVouchersDocm"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->params, (QStringList{"TipoDocId=NC", "Documento=77"}));
    EXPECT_TRUE(window->sameForm);

    // A void from the list: the editor's row replaces the row it was opened for.
    select(list, {0});
    reply(QStringLiteral("TContable.getDocumentoParams"),
          Reply()
              .table(QStringLiteral("result"), kHeaderCols, {header({{"Documento", 1}})})
              .table(QStringLiteral("Empresa"), {"MonedaId:S3"}, {{"COP"}})
              .table(QStringLiteral("Sucursal"), {"SucursalId:I", "NombreSuc"}, {{1, "NORTE"}})
              .table(QStringLiteral("Monedas"), {"MonedaId:S3", "NombreMon"}, {{"COP", "PESOS"}}));
    reply(QStringLiteral("TContable.AnularDocumento"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 1}, {"Estado", "AN"}, {"CausaAnul", "ERROR"}})}));
    onModal(QStringLiteral("TfrmAccountingVouchersEdit"), [&](TfrmBase& f) {
        docs(list)->SetRecNo(2);   // the list moves meanwhile
        EXPECT_EQ(enter(fd::find<QWidget>(&f, QStringLiteral("dbCausaAnul")), "ERROR"), "");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acAnular")));
    EXPECT_EQ(params(QStringLiteral("TfrmAccountingVouchersEdit")).value(0), "Operacion=3");
    EXPECT_EQ(states(list), (QStringList{"AN", "AC"}));
}

TEST_F(VoucherList, SupportDocumentEntriesNeedTheCompanysModule)
{
    replyList({doc({{"Estado", "CE"}, {"Alcance", "DC"}, {"TipoFactId", 4}})});
    TfrmBase* list = openList();
    EXPECT_FALSE(fd::find<QMenu>(list, QStringLiteral("mnSoporte"))->menuAction()->isVisible());
    EXPECT_FALSE(grid(list)->columnByName(QStringLiteral("tvDatosResponse"))->Visible());

    modules.list.add(QStringLiteral("13=AC"));
    dm->svrParams().addObject(QStringLiteral("Modulos"), &modules);
    TfrmBase* second = openList();
    EXPECT_TRUE(fd::find<QMenu>(second, QStringLiteral("mnSoporte"))->menuAction()->isVisible());
    EXPECT_TRUE(grid(second)->columnByName(QStringLiteral("tvDatosResponse"))->Visible());
    select(second, {0});
    EXPECT_TRUE(action(second, QStringLiteral("acPresentar"))->isEnabled());
    EXPECT_FALSE(action(second, QStringLiteral("acVerificarDIAN"))->isEnabled());
    reply(QStringLiteral("TContable.PresentarDocumentosDIAN"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Estado", "CE"}, {"Response", "200"}})})
              .value(QStringLiteral("Error"), "NC-1: rechazado por la DIAN"));
    ASSERT_TRUE(run(second, QStringLiteral("acPresentar")));
    EXPECT_EQ(messages.lastText(), "NC-1: rechazado por la DIAN");
    EXPECT_EQ(text(second, QStringLiteral("tbDocumentos"), QStringLiteral("Response")), "200");
    EXPECT_TRUE(action(second, QStringLiteral("acVerificarDIAN"))->isEnabled());
    dm->svrParams().removeAt(dm->svrParams().indexOf(QStringLiteral("Modulos")));
}

TEST_F(VoucherList, AttachmentsAreListedOpenedAddedAndRemoved)
{
    replyList({doc({{"Documento", 1}, {"AnexosId", 0}}), doc({{"Documento", 2}, {"AnexosId", 31}})});
    TfrmBase* list = openList();
    GridView* g = grid(list);
    EXPECT_EQ(text(list, QStringLiteral("tbDocumentos"), QStringLiteral("IndAnexo")), "0");
    EXPECT_EQ(g->OnGetCellCursor(GridRecord(g, 1), g->columnByName(QStringLiteral("tvDatosIndAnexo"))), Qt::PointingHandCursor);
    const QStringList fileCols{"ArchivoId:I", "ItemId:I", "NombreArc", "Descripcion", "ClasificaId:S10", "NombreUsr",
                               "FechaIng:D", "Tamano:I"};
    reply(QStringLiteral("TConsole.getArchivosAdjuntos"), Reply().table(QStringLiteral("result"), fileCols, {}));
    dblClickCell(g, 0, QStringLiteral("tvDatosIndAnexo"));   // no attachments: asked all the same
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=0"});
    auto* panel = fd::find<QWidget>(list, QStringLiteral("pnArchivos"));
    EXPECT_TRUE(panel->isVisibleTo(list));

    reply(QStringLiteral("TConsole.getArchivosAdjuntos"),
          Reply().table(QStringLiteral("result"), fileCols,
                        {{31, 1, "..\\x\\evil.sh", "SCRIPT", "OTRO", "ANA", naive::dateTime(2024, 3, 1), 10},
                         {31, 2, "acta.pdf", "ACTA", "ACTA", "ANA", naive::dateTime(2024, 3, 1), 20}}));
    dblClickCell(g, 1, QStringLiteral("tvDatosIndAnexo"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=31"});
    GridView* files = fd::find<GridView>(list, QStringLiteral("tvArchivos"));
    StandInReply r = StandInReply::object(R"({"result":"ok","files":1})");
    r.files[QStringLiteral("Archivo")] = "echo";
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), r);
    focusCell(files, 0);
    files->OnDblClick();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), (QStringList{"ArchivoId=31", "ItemId=1"}));
    EXPECT_TRUE(QFile::exists(GetTempDirectory() + QStringLiteral("evil.sh")));
    EXPECT_EQ(desktop.revealed, QStringList{GetTempDirectory() + QStringLiteral("evil.sh")});
    EXPECT_TRUE(desktop.opened.isEmpty());

    // Removing asks first; the row goes only after the server removed it.
    reply(QStringLiteral("TConsole.EliminarArchivo"), Reply().value(QStringLiteral("result"), "OK"));
    focusCell(files, 1);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acEliminarArc")));
    EXPECT_EQ(messages.lastText(), "Retirar el archivo seleccionado de los Adjuntos del documento Contable?");
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.EliminarArchivo")), (QStringList{"ArchivoId=31", "ItemId=2"}));
    EXPECT_EQ(dataset(list, QStringLiteral("tbArchivo"))->RecordCount(), 1);

    // Adding: the file goes with its name; the reply row replaces the document's.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/soporteXXXXXX.pdf"));
    ASSERT_TRUE(file.open());
    file.write("%PDF");
    file.flush();
    StandInReply soporte = StandInReply::object(
        Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 1}, {"AnexosId", 40}})}));
    soporte.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TContable.ActualizarSoporteDocumento"), soporte);
    focusCell(g, 0);
    messages.answerFile(file.fileName());
    ASSERT_TRUE(run(list, QStringLiteral("acAdjuntar")));
    const StandInRequest sent = calls(QStringLiteral("TContable.ActualizarSoporteDocumento")).value(0);
    EXPECT_EQ(sent.paramLines(), (QStringList{"TipoDocId=NC", "Documento=1", "NombreArch=" + QFileInfo(file.fileName()).fileName()}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().second, QByteArray("%PDF"));
    EXPECT_EQ(text(list, QStringLiteral("tbDocumentos"), QStringLiteral("IndAnexo")), "1");

    // The panel goes one second after the first move to another document.
    focusCell(g, 1);
    clock.advanceMs(1000);
    EXPECT_FALSE(panel->isVisibleTo(list));
}

TEST_F(VoucherList, AnAttachmentsDescriptionIsEditedInTheHelpDesksDialog)
{
    // The dialog is the help desk's own, loaded from its module as the program does.
    const QString built = moduletest::builtModule(QStringLiteral("SUPPORTREQUESTS.BPL"));
    ASSERT_FALSE(built.isEmpty());
    ASSERT_TRUE(QFile::copy(built, QDir(folder.filePath(QStringLiteral("Modules"))).filePath(QFileInfo(built).fileName())));
    replyList({doc({{"Documento", 2}, {"AnexosId", 31}})});
    TfrmBase* list = openList();
    const QStringList fileCols{"ArchivoId:I", "ItemId:I", "NombreArc", "Descripcion", "ClasificaId:S10", "NombreUsr",
                               "FechaIng:D", "Tamano:I"};
    reply(QStringLiteral("TConsole.getArchivosAdjuntos"),
          Reply().table(QStringLiteral("result"), fileCols,
                        {{31, 1, "arqueo.txt", "ARQUEO", "SOPORTE", "ANA", naive::dateTime(2024, 3, 1), 10},
                         {31, 2, "acta.pdf", "ACTA", "ACTA", "ANA", naive::dateTime(2024, 3, 1), 20}}));
    dblClickCell(grid(list), 0, QStringLiteral("tvDatosIndAnexo"));
    reply(QStringLiteral("TConsole.getArchivo"),
          Reply()
              .table(QStringLiteral("result"), fileCols, {{31, 2, "acta.pdf", "ACTA", "ACTA", "ANA", naive::dateTime(2024, 3, 1), 20}})
              .table(QStringLiteral("Clasifica"), {"NombreParm"}, {{"ACTA"}, {"SOPORTE"}}));
    reply(QStringLiteral("TConsole.ActualizarArchivo"),
          Reply().table(QStringLiteral("result"), fileCols,
                        {{31, 2, "acta-comite.pdf", "ACTA DEL COMITE", "ACTA", "ANA", naive::dateTime(2024, 3, 1), 20}}));
    focusCell(fd::find<GridView>(list, QStringLiteral("tvArchivos")), 1);
    bool shown = false;
    onModal(QStringLiteral("TfrmSupportRequestsArch"), [&](TfrmBase& dialog) {
        shown = true;
        auto* editor = dynamic_cast<CatalogEditorForm*>(&dialog);
        ASSERT_NE(editor, nullptr);
        catalog->type(*editor, QStringLiteral("dbNombreArc"), QStringLiteral("acta-comite.pdf"));
        EXPECT_EQ(catalog->accept(*editor), QString());
    });
    ASSERT_TRUE(run(list, QStringLiteral("acEditarArc")));
    EXPECT_TRUE(shown);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivo")), (QStringList{"ArchivoId=31", "ItemId=2"}));
    TClientDataSet* files = dataset(list, QStringLiteral("tbArchivo"));
    ASSERT_TRUE(files->Locate(QStringLiteral("ItemId"), 2));
    EXPECT_EQ(files->FieldByName(QStringLiteral("NombreArc"))->AsString(), "acta-comite.pdf");
    EXPECT_EQ(files->FieldByName(QStringLiteral("Descripcion"))->AsString(), "ACTA DEL COMITE");
    ASSERT_TRUE(files->Locate(QStringLiteral("ItemId"), 1));
    EXPECT_EQ(files->FieldByName(QStringLiteral("NombreArc"))->AsString(), "arqueo.txt");
}

TEST_F(VoucherList, PastedDocumentsJoinTheList)
{
    replyList({doc({{"Documento", 1}})});
    permisos(QStringLiteral("RUN=S,MOD=S"));
    TfrmBase* list = openList();
    clipboard.setText(QStringLiteral("NC\t2\t01/03/2024"));
    EXPECT_FALSE(action(list, QStringLiteral("acPegar"))->isEnabled());   // no "CRG"
    permisos(QStringLiteral("RUN=S,MOD=S,CRG=S"));
    clock.advanceSecs(120);
    TfrmBase* second = openList();
    ASSERT_TRUE(action(second, QStringLiteral("acPegar"))->isEnabled());
    StandInReply load = StandInReply::object(
        Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 2}})})
            .table(QStringLiteral("Errados"), {"TipoDocId:S4", "Documento:L", "msgError"}, {}));
    load.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TContable.cargarDocumentosContables"), load);
    ASSERT_TRUE(run(second, QStringLiteral("acPegar")));
    const StandInRequest sent = calls(QStringLiteral("TContable.cargarDocumentosContables")).value(0);
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().second, QByteArray("NC\t2\t01/03/2024\r\n"));
    EXPECT_EQ(docs(second)->RecordCount(), 2);
    EXPECT_TRUE(clipboard.text().isEmpty());
}

} // namespace
} // namespace avtest

namespace avtest {
namespace {

// The list's dialogs on the focused voucher: a copy joins the list, a renumbered one
// replaces its row, and the traceability opens in the list's tab on its key.
TEST_F(VoucherList, CopiesRenumberingAndTraceActOnTheFocusedVoucher)
{
    replyList({doc({{"Documento", 5}, {"Descripcion", "ORIGINAL"}}), doc({{"Documento", 6}})});
    TfrmBase* list = openList();
    select(list, {0});
    const QStringList tipo{"TipoDocId:S4", "NombreTDoc:S60", "Numeracion:S1", "Consecutivo:L", "IndSoporte:S1"};
    reply(QStringLiteral("TContable.getTipoDocumento"), Reply().table(QStringLiteral("result"), tipo, {{"NC", "NOTA", "A", 0, "N"}}));
    reply(QStringLiteral("TContable.DuplicarDocumento"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 7}, {"Descripcion", "ORIGINAL"}})}));
    onModal(QStringLiteral("TfrmAccountingVouchersCopy"), [&](TfrmBase& f) {
        EXPECT_EQ(DataEditor::of(fd::find<QWidget>(&f, QStringLiteral("dbDescripcion")))->editValue().toString(), "ORIGINAL");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acCopiar")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmAccountingVouchersCopy")),
              (QStringList{"TipoDocId=NC", "Documento=5", "Descripcion=ORIGINAL"}));
    EXPECT_EQ(moduletest::rowsOf(*docs(list), {"Documento"}), (QStringList{"5", "6", "7"}));

    select(list, {1});
    reply(QStringLiteral("TContable.CambiarNumeroDocumento"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"TipoDocId", "CA"}, {"Documento", 60}})}));
    onModal(QStringLiteral("TfrmAccountingVouchersCNum"), [&](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(list, QStringLiteral("acNumero")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmAccountingVouchersCNum")), (QStringList{"TipoDocId=NC", "Documento=6"}));
    EXPECT_EQ(moduletest::rowsOf(*docs(list), {"TipoDocId", "Documento"}), (QStringList{"NC|5", "CA|60", "NC|7"}));

    select(list, {0});
    reply(QStringLiteral("TContable.getDetalleDocmTraza"),
          Reply().table(QStringLiteral("result"), kHeaderCols, {header()}).table(QStringLiteral("Registros"), kLineCols, {}));
    ASSERT_TRUE(run(list, QStringLiteral("AcTrazabilidad")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmAccountingVouchersTraz")), (QStringList{"TipoDocId=NC", "Documento=5"}));
    ASSERT_NE(request(QStringLiteral("TfrmAccountingVouchersTraz")), nullptr);
    EXPECT_FALSE(request(QStringLiteral("TfrmAccountingVouchersTraz"))->form.isNull());
}

} // namespace
} // namespace avtest
