// The register: the first load and its display values, the bar, the rights, the
// selection handed to the labels, the editor, detail and search forms it opens with
// their results merged, and the assets an import or a paste returns.
#include "assets/fixedassets/tests/FixedAssetsFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/ToolBar.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace fatest {
namespace {

std::string s(const QString& q) { return q.toStdString(); }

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
    ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    const auto* pedido = request(QStringLiteral("TfrmFixedAssetsIBar"));
    ASSERT_NE(pedido, nullptr);
    EXPECT_EQ(pedido->library, QStringLiteral("FIXEDASSETS.BPL"));
    EXPECT_EQ(pedido->kind, fd::TestShell::Request::Created);
    const auto activos = picklists::openingObjects(QStringLiteral("TfrmFixedAssetsIBar")).value(0).value("Activos");
    ASSERT_TRUE(activos);
    // In the order the list shows them (by code).
    EXPECT_EQ(ids(activos.get()), (QStringList{"11", "10", "13"}));
    // The rows as the list has them.
    ASSERT_TRUE(activos->Locate(QStringLiteral("ActivoId"), 10));
    EXPECT_EQ(activos->FieldByName(QStringLiteral("NombreAct"))->AsString(), QStringLiteral("ACTIVO 10"));
    EXPECT_EQ(activos->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
    // The list is as it was: by code, on the same asset.
    EXPECT_EQ(list->tbDatos()->IndexFieldNames(), QStringLiteral("CodigoAct"));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("ActivoId"))->AsInteger(), 11);

    // One asset focused prints that one.
    focus(list, 12);
    ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    EXPECT_EQ(ids(picklists::openingObjects(QStringLiteral("TfrmFixedAssetsIBar")).value(1).value("Activos").get()),
              QStringList{"12"});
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
    const auto editado = [](int id, const char* codigo, const char* nombre, int op) {
        QVariantList fila = filaActivo(id, QLatin1String(codigo));
        fila[2] = QLatin1String(nombre);
        return QList<picklists::ResultLine>{picklists::ResultLine::table("Param", kListaCols, {fila}),
                                           picklists::ResultLine::value(QStringLiteral("Operacion=%1").arg(op))};
    };
    const struct {
        const char* action;
        int focusId;
        QString operacion;
        QList<picklists::ResultLine> result;
        QStringList codes;
        QString name11;
    } cases[] = {
        {"acEditar", 11, "1", editado(11, "AF-001", "PORTATIL", 1), {"AF-001", "AF-002", "AF-003", "AF-004"}, "PORTATIL"},
        {"acCopiar", 11, "7", editado(20, "AF-005", "COPIA", 0), {"AF-001", "AF-002", "AF-003", "AF-004", "AF-005"}, "PORTATIL"},
        {"acNuevo", 11, "0", {}, {"AF-001", "AF-002", "AF-003", "AF-004", "AF-005"}, "PORTATIL"},
        {"acEliminar", 13, "2", editado(13, "AF-004", "", 2), {"AF-001", "AF-002", "AF-003", "AF-005"}, "PORTATIL"},
    };
    for (const auto& c : cases) {
        picklists::scriptResults(QStringLiteral("TfrmFixedAssetsEdit"), c.result);
        focus(list, c.focusId);
        ASSERT_TRUE(run(list, QLatin1String(c.action))) << c.action;
        EXPECT_EQ(params(QStringLiteral("TfrmFixedAssetsEdit")),
                  (QStringList{"Operacion=" + c.operacion, QStringLiteral("ActivoId=%1").arg(c.focusId)}))
            << c.action;
        EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("CodigoAct")), c.codes) << c.action;
        EXPECT_EQ(value(list, 11, QStringLiteral("NombreAct")), c.name11) << c.action;
    }

    // The detail opens in a tab and its returned row is merged the same way.
    picklists::scriptResults(QStringLiteral("TfrmFixedAssetsDAct"), editado(10, "AF-003", "SERVIDOR", 1));
    focus(list, 10);
    ASSERT_TRUE(run(list, QStringLiteral("acDetalle")));
    const auto* detalle = request(QStringLiteral("TfrmFixedAssetsDAct"));
    ASSERT_NE(detalle, nullptr);
    EXPECT_EQ(detalle->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(detalle->params, QStringList{"ActivoId=10"});
    EXPECT_EQ(value(list, 10, QStringLiteral("NombreAct")), QStringLiteral("SERVIDOR"));
}

TEST_F(RegisterTest, TheSearchIsKeptAndItsValuesReloadTheList)
{
    CatalogListForm* list = openList();
    picklists::script(QStringLiteral("TfrmFixedAssetsFind"), {"CodigoAct=AF", "Estado=AC", "Registros=100"});
    reply(QStringLiteral("TActivoFijo.getActivosFijos"),
          Reply().table("result", kListaCols, {filaActivo(11, "AF-001"), filaActivo(13, "AF-004")}));
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    const QString sent = lastParams(QStringLiteral("TActivoFijo.getActivosFijos")).value(0);
    EXPECT_TRUE(sent.contains(QStringLiteral(R"("data":[["AF",null,null,null,null,null,null,"AC",null,100]])")))
        << s(sent);
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("CodigoAct")), (QStringList{"AF-001", "AF-004"}));
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmFixedAssetsFind")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.getActivosFijos")).size(), 3);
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
        CatalogListForm* list = openList();
        picklists::scriptResults(QStringLiteral("TfrmFixedAssetsCarg"),
                                 {picklists::ResultLine::table("Activos", kListaCols, c.rows)});
        ASSERT_TRUE(run(list, QStringLiteral("acImportarAF"))) << c.name;
        EXPECT_EQ(request(QStringLiteral("TfrmFixedAssetsCarg"))->kind, fd::TestShell::Request::Opened) << c.name;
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
