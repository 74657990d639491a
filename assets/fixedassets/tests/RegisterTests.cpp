// The register: the first load and its display values, the bar, the rights, the
// selection handed to the labels, the editor, detail and search forms it opens with
// their results merged, and the assets an import or a paste returns.
#include "assets/fixedassets/tests/FixedAssetsFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/ToolBar.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace fatest {
namespace {


class RegisterTest : public FixedAssetsFixture {};

QStringList ids(TClientDataSet* rows)
{
    QStringList out;
    for (rows->First(); !rows->Eof(); rows->Next())
        out << rows->FieldByName(QStringLiteral("ActivoId"))->AsString();
    return out;
}

TEST_F(RegisterTest, TheFirstLoadSendsNoParametersAndMarksFilesAndDisposedAssets)
{
    CatalogListForm* list = openList();
    ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(list->Caption(), QStringLiteral("Activos Fijos"));
    const auto sent = calls(QStringLiteral("TActivoFijo.getActivosFijos"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().param(QStringLiteral("Params")),
              QStringLiteral(R"({"table":[["CodigoAct",1,50],["Depreciable",1,1],["FechaIni",11,0],["FechaFin",11,0],)"
                             R"(["ProveedorId",3,0],["ResponsableId",3,0],["GrupoActId",3,0],["Estado",1,2],)"
                             R"(["CarpetaId",3,0],["Registros",3,0]],"data":[]})"));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("CodigoAct")),
              (QStringList{"AF-001", "AF-002", "AF-003", "AF-004"}));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("IndAnexo")), (QStringList{"0", "0", "1", "0"}));

    // A disposed asset is drawn apart; the others as usual.
    CellStyle* suspendido = dm->getStyle(QStringLiteral("StateSU"));
    ASSERT_NE(suspendido, nullptr);
    GridColumn* nombre = list->tvDatos->columnByField(QStringLiteral("NombreAct"));
    for (int id : {10, 11, 12, 13}) {
        const GridRecord record(list->tvDatos, rowOf(list, id));
        EXPECT_EQ(list->spec().style(*list, record, nombre), id == 12 ? suspendido : nullptr) << id;
    }
    // The mark of an asset with files takes the hand.
    GridColumn* marca = list->tvDatos->columnByField(QStringLiteral("IndAnexo"));
    EXPECT_EQ(list->tvDatos->OnGetCellCursor(GridRecord(list->tvDatos, rowOf(list, 10)), marca), Qt::PointingHandCursor);
    EXPECT_EQ(list->tvDatos->OnGetCellCursor(GridRecord(list->tvDatos, rowOf(list, 11)), marca), Qt::ArrowCursor);
}

TEST_F(RegisterTest, TheBarHoldsTheRegistersActionsInOrder)
{
    CatalogListForm* list = openList();
    QStringList buttons;
    for (QAction* a : list->tbMenu->actions())
        if (!a->isSeparator() && a->isVisible())
            buttons << a->text();
    EXPECT_EQ(buttons, (QStringList{"Buscar", "Nuevo", "Editar", "Eliminar", "Imprimir", "Detalle", "Herramientas"}));
    auto* nuevo = find<QToolButton>(list, QStringLiteral("btNuevo"));
    ASSERT_NE(nuevo->menu(), nullptr);
    ASSERT_EQ(nuevo->menu()->actions().size(), 1);
    Action* copiar = action(list, QStringLiteral("acCopiar"));
    EXPECT_EQ(nuevo->menu()->actions().first(), copiar);
    EXPECT_EQ(copiar->text(), QStringLiteral("Copiar Como..."));
    EXPECT_EQ(copiar->Tag(), 7);
    EXPECT_EQ(copiar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    EXPECT_EQ(action(list, QStringLiteral("acImprimir"))->hint(), QStringLiteral("Imprimir Etiqueta(s)"));
    EXPECT_EQ(action(list, QStringLiteral("acDetalle"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(action(list, QStringLiteral("acPegarAF"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    QStringList herramientas;
    for (QAction* a : find<QMenu>(list, QStringLiteral("mnHerramientas"))->actions())
        if (!a->isSeparator())
            herramientas << a->text();
    EXPECT_EQ(herramientas,
              (QStringList{"Copiar a Excel", "Adjuntar Soporte", "Pegar Activos Fijos", "Importar Activos Fijos"}));

    ASSERT_TRUE(run(list, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/Temp/Activos_Fijos_1.xlsx")))
        << s(QDir(folder.path() + QStringLiteral("/Temp")).entryList().join(','));
}

TEST_F(RegisterTest, SeveralSelectedAssetsOnlyPrintAndTheLabelsGetExactlyThem)
{
    CatalogListForm* list = openList();
    select(list, {13, 10, 11});
    for (const char* a : {"acEditar", "acEliminar", "acCopiar", "acDetalle", "acNuevoArc", "acSoporte"})
        EXPECT_FALSE(enabled(list, QLatin1String(a))) << a;
    EXPECT_TRUE(enabled(list, QStringLiteral("acImprimir")));
    // What the label form received, read while it is open (the rows are the list's).
    QStringList recibidos;
    QString nombre;
    int anexo = -1;
    const auto leer = [&](TfrmBase& labels) {
        fd::trigger(&labels, QStringLiteral("acPreliminar"));
        auto* print = labels.findChild<TdmPrint*>();
        TClientDataSet* activos = print ? print->dbDatos1->dataSet() : nullptr;
        if (!activos)
            return;
        recibidos = ids(activos);
        if (activos->Locate(QStringLiteral("ActivoId"), 10)) {
            nombre = activos->FieldByName(QStringLiteral("NombreAct"))->AsString();
            anexo = activos->FieldByName(QStringLiteral("IndAnexo"))->AsInteger();
        }
    };
    onModal(QStringLiteral("TfrmFixedAssetsIBar"), leer);
    ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    const auto* pedido = request(QStringLiteral("TfrmFixedAssetsIBar"));
    ASSERT_NE(pedido, nullptr);
    EXPECT_EQ(pedido->library, QStringLiteral("FIXEDASSETS.BPL"));
    EXPECT_EQ(pedido->kind, fd::TestShell::Request::Created);
    EXPECT_EQ(pedido->params, QStringList{"Activos"});
    // In the order the list shows them (by code), as the list has them.
    EXPECT_EQ(recibidos, (QStringList{"11", "10", "13"})) << s(messages.texts().join('\n'));
    EXPECT_EQ(nombre, QStringLiteral("ACTIVO 10"));
    EXPECT_EQ(anexo, 1);
    // The list is as it was: by code, on the same asset.
    EXPECT_EQ(list->tbDatos()->IndexFieldNames(), QStringLiteral("CodigoAct"));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("ActivoId"))->AsInteger(), 11);

    // One asset focused prints that one.
    focus(list, 12);
    onModal(QStringLiteral("TfrmFixedAssetsIBar"), leer);
    ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    EXPECT_EQ(recibidos, QStringList{"12"});
}

TEST_F(RegisterTest, WithoutModOnlySearchExportLabelsImportsAndFilesRemain)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* list = openList();
    focus(list, 11);
    const struct {
        const char* action;
        bool on;
    } cases[] = {{"acNuevo", false},   {"acEditar", false},     {"acEliminar", false}, {"acDetalle", false},
                 {"acCopiar", false},  {"acBuscar", true},      {"acExcel", true},     {"acImprimir", true},
                 {"acPegarAF", true},  {"acImportarAF", true},  {"acSoporte", true},   {"acNuevoArc", true}};
    for (const auto& c : cases)
        EXPECT_EQ(enabled(list, QLatin1String(c.action)), c.on) << c.action;
    // A double click opens no editor.
    dblClickCell(list->tvDatos, rowOf(list, 11), QStringLiteral("tvDatosNombreAct"));
    EXPECT_EQ(request(QStringLiteral("TfrmFixedAssetsEdit")), nullptr);
}

TEST_F(RegisterTest, TheEditorAndTheDetailGetTheirLinesAndTheirRowIsMerged)
{
    CatalogListForm* list = openList();
    reply(QStringLiteral("TActivoFijo.getActivoFijo"),
          Reply().table("result", kActivoCols, {fd::rowOf(kActivoCols, activo5())}).table("TipoAdq", {"TipoAdq"}, {}));
    const auto guardado = [](int id, const char* codigo, const char* nombre) {
        QVariantList fila = filaActivo(id, QLatin1String(codigo));
        fila[2] = QLatin1String(nombre);
        return Reply().table("result", kListaCols, {fila});
    };
    const struct {
        const char* action;
        int focusId;
        QString operacion;
        QByteArray saved;   // empty: the editor is cancelled
        QStringList codes;
        QString name11;
    } cases[] = {
        {"acEditar", 11, "1", guardado(11, "AF-001", "PORTATIL"), {"AF-001", "AF-002", "AF-003", "AF-004"}, "PORTATIL"},
        {"acCopiar", 11, "7", guardado(20, "AF-005", "COPIA"), {"AF-001", "AF-002", "AF-003", "AF-004", "AF-005"}, "PORTATIL"},
        {"acNuevo", 11, "0", {}, {"AF-001", "AF-002", "AF-003", "AF-004", "AF-005"}, "PORTATIL"},
        {"acEliminar", 13, "2", guardado(13, "AF-004", ""), {"AF-001", "AF-002", "AF-003", "AF-005"}, "PORTATIL"},
    };
    for (const auto& c : cases) {
        if (c.saved.isEmpty()) {
            onModal(QStringLiteral("TfrmFixedAssetsEdit"), [](TfrmBase&) {});
        } else {
            reply(QStringLiteral("TActivoFijo.ActualizarActivoFijo"), c.saved);
            onModal(QStringLiteral("TfrmFixedAssetsEdit"), [](TfrmBase& f) {
                // A copy needs a code of its own.
                auto* rec = dynamic_cast<CatalogEditorForm&>(f).tbRegistro();
                if (rec->FieldByName(QStringLiteral("CodigoAct"))->AsString().isEmpty()) {
                    rec->Edit();
                    rec->FieldByName(QStringLiteral("CodigoAct"))->SetAsString(QStringLiteral("AF-005"));
                    rec->Post();
                }
                fd::clickButton(&f, QStringLiteral("btAceptar"));
            });
        }
        focus(list, c.focusId);
        ASSERT_TRUE(run(list, QLatin1String(c.action))) << c.action;
        EXPECT_EQ(params(QStringLiteral("TfrmFixedAssetsEdit")),
                  (QStringList{"Operacion=" + c.operacion, QStringLiteral("ActivoId=%1").arg(c.focusId)}))
            << c.action;
        EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("CodigoAct")), c.codes) << c.action;
        EXPECT_EQ(value(list, 11, QStringLiteral("NombreAct")), c.name11) << c.action;
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));

    // The detail opens in a tab on the focused asset.
    reply(QStringLiteral("TActivoFijo.getDetallesActivoPol"),
          Reply().table("result", {"ItemId:I"}, {}).table("Activo", kActivoCols, {fd::rowOf(kActivoCols, activo5())}));
    focus(list, 10);
    ASSERT_TRUE(run(list, QStringLiteral("acDetalle")));
    const auto* detalle = request(QStringLiteral("TfrmFixedAssetsDAct"));
    ASSERT_NE(detalle, nullptr);
    EXPECT_EQ(detalle->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(detalle->params, QStringList{"ActivoId=10"});
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getDetallesActivoPol")), QStringList{"ActivoId=10"});
}

TEST_F(RegisterTest, TheSearchIsKeptAndItsValuesReloadTheList)
{
    CatalogListForm* list = openList();
    // Untouched: the ids and the records at 0, no state.
    onModal(QStringLiteral("TfrmFixedAssetsFind"), [](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Activos Fijos"));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(request(QStringLiteral("TfrmFixedAssetsFind"))->results,
              (QStringList{"CODIGOACT=", "NOMBREACT=", "GRUPOACTID=0", "RESPONSABLEID=0", "REGISTROS=0", "CARPETAID=0"}));

    const struct {
        int estado;
        QString sent;
    } cases[] = {
        {0, R"("data":[["AF",null,null,null,null,0,0,null,0,100]])"},   // "Todos los Productos": no state
        {1, R"("data":[["AF",null,null,null,null,0,0,"AC",0,100]])"},
        {2, R"("data":[["AF",null,null,null,null,0,0,"CE",0,100]])"},
    };
    // The list keeps its one dialog: each search shows it again.
    QPointer<TfrmBase> dialogo = request(QStringLiteral("TfrmFixedAssetsFind"))->form;
    ASSERT_TRUE(dialogo);
    const auto alMostrar = [&](std::function<void(TfrmBase&)> fn) {
        QTimer::singleShot(0, dialogo.data(), [dialogo, fn] {
            if (dialogo)
                fn(*dialogo);
        });
    };
    for (const auto& c : cases) {
        alMostrar([&](TfrmBase& f) {
            find<TextEdit>(&f, QStringLiteral("edCodigoAct"))->setText(QStringLiteral(" af "));
            find<ImageComboBox>(&f, QStringLiteral("cbEstado"))->setItemIndex(c.estado);
            find<SpinEdit>(&f, QStringLiteral("edRegistros"))->setValue(100);
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
        ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
        const QString sent = lastParams(QStringLiteral("TActivoFijo.getActivosFijos")).value(0);
        EXPECT_TRUE(sent.contains(c.sent)) << c.estado << " " << s(sent);
    }
    // The same form again, with what was typed; Cancel reloads nothing.
    const int loads = int(calls(QStringLiteral("TActivoFijo.getActivosFijos")).size());
    QString kept;
    alMostrar([&](TfrmBase& f) {
        kept = find<TextEdit>(&f, QStringLiteral("edCodigoAct"))->text().trimmed();
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(kept, QStringLiteral("AF"));
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.getActivosFijos")).size(), loads);
    int created = 0;
    for (const auto& r : shell->requests())
        created += r.className == QLatin1String("TfrmFixedAssetsFind") && !r.reused ? 1 : 0;
    EXPECT_EQ(created, 1);
}

TEST_F(RegisterTest, TheSearchLooksUpItsCodesAndForgetsAnEmptiedOne)
{
    reply(QStringLiteral("TActivoFijo.getGrupoXCodigo"),
          Reply().table("result", {"GrupoActId:I", "NombreGrp"}, {{7, "MUEBLES"}}));
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{40, "ANA"}}));
    reply(QStringLiteral("TConsole.getCarpetaXCod"), Reply().table("result", {"CarpetaId:I", "NombreCar"}, {}));
    CatalogListForm* list = openList();
    onModal(QStringLiteral("TfrmFixedAssetsFind"), [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edCodigoGrp"), QStringLiteral("G1")), QString());
        EXPECT_EQ(find<QLabel>(&f, QStringLiteral("lbNombreGrp"))->text(), QStringLiteral("MUEBLES"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edResponsable"), QStringLiteral("52100")), QString());
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=52100"});
        // An emptied group asks nothing and stands for none.
        const auto grupos = calls(QStringLiteral("TActivoFijo.getGrupoXCodigo")).size();
        auto* grupo = find<LookupComboBox>(&f, QStringLiteral("edCodigoGrp"));
        fd::focus(grupo);
        grupo->clear();
        grupo->setEditModified(true);   // as the user's deleting leaves it
        EXPECT_TRUE(grupo->validateEdit());
        EXPECT_EQ(calls(QStringLiteral("TActivoFijo.getGrupoXCodigo")).size(), grupos);
        EXPECT_EQ(find<QLabel>(&f, QStringLiteral("lbNombreGrp"))->text(), QString());
        // A dependency refused keeps the focus; emptied it is still asked, and refused.
        for (const QString& codigo : {QStringLiteral("ZZ"), QString()}) {
            EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edCodigoCar"), codigo),
                      QStringLiteral("El código de Dependencia especificado no es válido"));
            EXPECT_EQ(lastParams(QStringLiteral("TConsole.getCarpetaXCod")),
                      (QStringList{"ArbolId=3", "CodigoCar=" + codigo}));
        }
        find<LookupComboBox>(&f, QStringLiteral("edCodigoCar"))->setEditModified(false);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    const QStringList results = request(QStringLiteral("TfrmFixedAssetsFind"))->results;
    EXPECT_TRUE(results.contains(QStringLiteral("GRUPOACTID=0"))) << s(results.join(','));
    EXPECT_TRUE(results.contains(QStringLiteral("RESPONSABLEID=40"))) << s(results.join(','));
}

TEST_F(RegisterTest, ImportedAssetsOverwriteTheirRowOrAreAppended)
{
    const struct {
        const char* name;
        QList<QVariantList> rows;
        QStringList codes;
        QString name10;
    } cases[] = {
        {"nada", {}, {"AF-001", "AF-002", "AF-003", "AF-004"}, "ACTIVO 10"},
        {"existente y nuevo",
         {[] { QVariantList f = filaActivo(10, "AF-003", "AC", 0); f[2] = "SERVIDOR"; return f; }(), filaActivo(30, "AF-000")},
         {"AF-000", "AF-001", "AF-002", "AF-003", "AF-004"},
         "SERVIDOR"},
    };
    for (const auto& c : cases) {
        StandInReply cargue = StandInReply::object(
            Reply().table("result", kListaCols, c.rows).table("Errados", {"CodigoAct", "NombreAct", "msgError"}, {}));
        cargue.askUploads = QStringList{"Archivo"};
        server.on(QStringLiteral("TActivoFijo.CargarActivos"), cargue);
        CatalogListForm* list = openList();
        ASSERT_TRUE(run(list, QStringLiteral("acImportarAF"))) << c.name;
        const auto* carg = request(QStringLiteral("TfrmFixedAssetsCarg"));
        ASSERT_NE(carg, nullptr) << c.name;
        EXPECT_EQ(carg->kind, fd::TestShell::Request::Opened) << c.name;
        ASSERT_TRUE(carg->form) << c.name;
        clipboard.setText(QStringLiteral("AF-003\tSERVIDOR"));
        ASSERT_TRUE(run(carg->form, QStringLiteral("acPegar"))) << c.name;
        list->tbDatos()->First();
        QStringList codes;
        for (TClientDataSet* d = list->tbDatos(); !d->Eof(); d->Next())
            codes << d->FieldByName(QStringLiteral("CodigoAct"))->AsString();
        codes.sort();
        EXPECT_EQ(codes, c.codes) << c.name;
        EXPECT_EQ(value(list, 10, QStringLiteral("NombreAct")), c.name10) << c.name;
        // The mark follows the row that came back.
        EXPECT_EQ(value(list, 10, QStringLiteral("IndAnexo")), c.rows.isEmpty() ? "1" : "0") << c.name;
        catalog->close(list);
    }
}

TEST_F(RegisterTest, APasteSendsTheClipboardAndMergesWhatWasStored)
{
    clipboard.setText(QStringLiteral("AF-009\tESCRITORIO\nAF-001\tPORTATIL"));
    StandInReply cargue = StandInReply::object(
        Reply()
            .table("result", kListaCols,
                   {[] { QVariantList f = filaActivo(11, "AF-001"); f[2] = "PORTATIL"; return f; }(), filaActivo(40, "AF-009")})
            .table("Errados", {"CodigoAct", "NombreAct", "msgError"}, {}));
    cargue.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TActivoFijo.CargarActivos"), cargue);
    CatalogListForm* list = openList();
    ASSERT_TRUE(run(list, QStringLiteral("acPegarAF")));
    const auto sent = calls(QStringLiteral("TActivoFijo.CargarActivos"));
    ASSERT_EQ(sent.size(), 1);
    ASSERT_EQ(sent.first().uploads.size(), 1);
    EXPECT_EQ(sent.first().uploads.first().second, QByteArray("AF-009\tESCRITORIO\r\nAF-001\tPORTATIL\r\n"));
    EXPECT_FALSE(clipboard.hasText());
    EXPECT_EQ(list->tbDatos()->RecordCount(), 5);
    EXPECT_EQ(value(list, 11, QStringLiteral("NombreAct")), QStringLiteral("PORTATIL"));
    EXPECT_EQ(value(list, 40, QStringLiteral("CodigoAct")), QStringLiteral("AF-009"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace fatest
