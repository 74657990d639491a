// Product classifications: the trees the company named in the selector, the tree shown
// by "CodClasif", the trees of third parties, a company without named trees, the
// editor, the pick list, and the codes loaded into the tree shown.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ToolBar.h"

#include <QComboBox>
#include <QFile>

namespace inv {
namespace {

QByteArray clasificaciones(const QVariantList& names, const QList<QVariantList>& codes = {})
{
    return Reply().table("result", kClasCols, codes).table("Empresa", kEmpresaCols, {names});
}

class Classifications : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        ClipboardService::setInstance(&clipboard);
        DesktopService::setInstance(&desktop);
        // The company named trees 2 ("LINEA") and 4 ("MARCA").
        reply("TInventar.getClasificacionesProd", clasificaciones({"", "LINEA", "", "MARCA", ""}));
        server.on("TInventar.getClasificacionesProd", {{"CodClasif", "2"}},
                  StandInReply::object(clasificaciones({"", "LINEA", "", "MARCA", ""},
                                                       {clas(2, "7", "MED", "MEDICAMENTOS"), clas(2, "8", "ASE", "ASEO")})));
        server.on("TInventar.getClasificacionesProd", {{"CodClasif", "4"}},
                  StandInReply::object(clasificaciones({"", "LINEA", "", "MARCA", ""}, {clas(4, "9", "GEN", "GENERICOS")})));
    }
    void TearDown() override
    {
        InventorySettingsFixture::TearDown();
        ClipboardService::setInstance(nullptr);
        DesktopService::setInstance(nullptr);
    }
    CatalogListForm* openList(const QStringList& lines = {})
    {
        return catalog->openList(QStringLiteral("TfrmInventorySettingsClas"), lines);
    }
    static QComboBox* selector(CatalogListForm& list) { return fd::find<QComboBox>(&list, QStringLiteral("cbClasifica")); }
    static QStringList entries(CatalogListForm& list)
    {
        QStringList out;
        for (int i = 0; i < selector(list)->count(); ++i)
            out << selector(list)->itemText(i);
        return out;
    }

    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
};

TEST_F(Classifications, OnlyNamedTreesAreOfferedAndCodClasifFixesTheTree)
{
    struct Case {
        QStringList lines;
        bool selectorShown;
        const char* tree;       // CodClasif of the second call
        const char* caption;
        QStringList codes;
    } cases[] = {
        {{}, true, "2", "LINEA", {"ASE", "MED"}},
        // An unnamed tree falls back to the first named one, and the list stays on it.
        {{"CodClasif=3"}, false, "2", "LINEA", {"ASE", "MED"}},
        {{"CodClasif=4"}, false, "4", "MARCA", {"GEN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(' ').toStdString());
        const int before = int(calls("TInventar.getClasificacionesProd").size());
        CatalogListForm* list = openList(c.lines);
        ASSERT_TRUE(list);
        const auto sent = calls("TInventar.getClasificacionesProd").mid(before);
        ASSERT_EQ(sent.size(), 2);
        // Tree 0 brings the company's names; then the tree shown.
        EXPECT_EQ(sent.at(0).param("CodClasif"), QStringLiteral("0"));
        EXPECT_EQ(sent.at(1).param("CodClasif"), QLatin1String(c.tree));
        EXPECT_EQ(entries(*list), (QStringList{"LINEA", "MARCA"}));
        EXPECT_EQ(selector(*list)->isVisibleTo(list), c.selectorShown);
        EXPECT_EQ(list->Caption(), QLatin1String(c.caption));
        EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoAlt"), c.codes);
        EXPECT_EQ(shownCaptions(*list), (QStringList{"Código", "Nombre", "Descripción"}));
        EXPECT_EQ(list->acCerrar->hint(), QStringLiteral("Cerrar la Ventana"));
        catalog->close(list);
    }

    // Another tree chosen in the selector is loaded and names the list.
    CatalogListForm* list = openList();
    selector(*list)->setCurrentIndex(1);
    fd::processEvents();
    EXPECT_EQ(lastParams("TInventar.getClasificacionesProd"), QStringList{"CodClasif=4"});
    EXPECT_EQ(list->Caption(), QStringLiteral("MARCA"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoAlt"), QStringList{"GEN"});
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

// The right is "CLA" on the module's library below server "4.0" and "MOD" on its own
// program from "4.0": without it nothing is created, changed or deleted, pasted or imported.
TEST_F(Classifications, WithoutTheirRightNothingIsCreatedChangedOrDeleted)
{
    struct Case {
        const char* version;
        const char* grants;
        const char* program;
        bool allowed;
    } cases[] = {
        {"3.0", "RUN=S,CLA=S,MOD=N", "INVENTORYSETTINGS.BPL", true},
        {"3.0", "RUN=S,CLA=N,MOD=S", "INVENTORYSETTINGS.BPL", false},
        {"4.0", "RUN=S,MOD=S,CLA=N", "INVENTORYSETTINGSCLA", true},
        {"4.0", "RUN=S,MOD=N,CLA=S", "INVENTORYSETTINGSCLA", false},
    };
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    ScopedClock scoped(clock);
    clipboard.setText(QStringLiteral("GEN;GENERICOS"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.grants);
        QStringList asked;
        CatalogListForm* list
            = openWithRights(clock, c.version, c.grants, QStringLiteral("TfrmInventorySettingsClas"), {}, asked);
        ASSERT_TRUE(list);
        EXPECT_EQ(asked, QStringList{QString::fromLatin1(c.program)});
        ASSERT_GT(list->tbDatos()->RecordCount(), 0);
        list->tvDatos->focusRecNo(1);
        for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acPegar", "acImportar"})
            EXPECT_EQ(catalog->enabled(*list, a), c.allowed) << a;
        catalog->close(list);
    }
}

TEST_F(Classifications, ATreeThatFailsToLoadLeavesTheListOnTheTreeItShows)
{
    server.on("TInventar.getClasificacionesProd", {{"CodClasif", "4"}},
              StandInReply::exception(QStringLiteral("Tiempo de espera agotado")));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    selector(*list)->setCurrentIndex(1);
    fd::processEvents();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("Tiempo de espera agotado")));
    // Still tree 2: its rows, its name, and the selector on it.
    QStringList codes = catalog->column(list->tbDatos(), "CodigoAlt");
    codes.sort();
    EXPECT_EQ(codes, (QStringList{"ASE", "MED"}));
    EXPECT_EQ(list->Caption(), QStringLiteral("LINEA"));
    EXPECT_EQ(selector(*list)->currentText(), QStringLiteral("LINEA"));

    // A row of tree 2 is opened, and new codes go, under tree 2.
    reply("TInventar.getClasificaProd", Reply().table("result", kClasCols, {clas(2, "8", "ASE", "ASEO")}));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("CodigoAlt"), QStringLiteral("ASE")));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    catalog->onEditor("TfrmInventorySettingsClaE", [](CatalogEditorForm&) {});
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_EQ(lastParams("TInventar.getClasificaProd"), (QStringList{"CodClasif=2", "CodigoClas=8"}));
    catalog->onEditor("TfrmInventorySettingsClaE", [](CatalogEditorForm&) {});
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmInventorySettingsClaE"), (QStringList{"Operacion=0", "CodClasif=2", "CodigoClas=8"}));

    // Once the tree answers it is shown.
    server.on("TInventar.getClasificacionesProd", {{"CodClasif", "4"}},
              StandInReply::object(clasificaciones({"", "LINEA", "", "MARCA", ""}, {clas(4, "9", "GEN", "GENERICOS")})));
    selector(*list)->setCurrentIndex(1);
    fd::processEvents();
    EXPECT_EQ(list->Caption(), QStringLiteral("MARCA"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoAlt"), QStringList{"GEN"});
}

TEST_F(Classifications, TreesOfThirdPartiesAreAskedOfAccountingAndSavedAsProductCodes)
{
    reply("TContable.getClasificacionesTerc", clasificaciones({"ZONA", "SECTOR", "", "", ""}));
    server.on("TContable.getClasificacionesTerc", {{"CodClasif", "12"}},
              StandInReply::object(clasificaciones({"ZONA", "SECTOR", "", "", ""}, {clas(12, "3", "SAL", "SALUD")})));
    CatalogListForm* list = openList({"MODULO=Contable", "CodClasif=12"});
    ASSERT_TRUE(list);
    EXPECT_TRUE(calls("TInventar.getClasificacionesProd").isEmpty());
    EXPECT_EQ(lastParams("TContable.getClasificacionesTerc"), QStringList{"CodClasif=12"});
    EXPECT_EQ(list->Caption(), QStringLiteral("SECTOR"));

    reply("TInventar.getClasificaProd", Reply().table("result", kClasCols, {clas(12, "3", "SAL", "SALUD")}));
    reply("TInventar.ActualizarCodClasifProd", Reply().table("result", kClasCols, {clas(12, "3", "SAL", "SALUD Y VIDA")}));
    catalog->onEditor("TfrmInventorySettingsClaE", [&](CatalogEditorForm& ed) {
        catalog->type(ed, "dbNombreClas", "salud y vida");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_EQ(params("TfrmInventorySettingsClaE"), (QStringList{"Operacion=1", "CodClasif=12", "CodigoClas=3"}));
    EXPECT_EQ(lastParams("TInventar.getClasificaProd"), (QStringList{"CodClasif=12", "CodigoClas=3"}));
    EXPECT_EQ(savedRecord("TInventar.ActualizarCodClasifProd").value("NombreClas").toString(), QStringLiteral("SALUD Y VIDA"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "NombreClas"), QStringList{"SALUD Y VIDA"});
}

TEST_F(Classifications, ACompanyWithoutNamedTreesShowsAnEmptyListToWhichNothingIsAdded)
{
    reply("TInventar.getClasificacionesProd",
          clasificaciones({"", "", "", "", ""}, {clas(0, "1", "XX", "SIN ARBOL")}));
    clipboard.setText(QStringLiteral("A;B"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(calls("TInventar.getClasificacionesProd").size(), 1);
    EXPECT_TRUE(entries(*list).isEmpty());
    EXPECT_EQ(list->tbDatos()->RecordCount(), 0);
    EXPECT_EQ(list->Caption(), QString::fromUtf8("Clasificación de Productos"));
    EXPECT_FALSE(catalog->enabled(*list, "acNuevo"));
    EXPECT_FALSE(catalog->enabled(*list, "acPegar"));
    EXPECT_FALSE(catalog->enabled(*list, "acImportar"));
}

TEST_F(Classifications, ANewCodeBelongsToTheTreeShownAndNeedsCodeAndName)
{
    reply("TInventar.getClasificaProd", Reply().table("result", kClasCols, {}));
    reply("TInventar.ActualizarCodClasifProd", Reply().table("result", kClasCols, {clas(4, "20", "IMP", "IMPORTADOS")}));
    CatalogListForm* list = openList({"CodClasif=4"});
    ASSERT_TRUE(list);
    QStringList refusals;
    catalog->onEditor("TfrmInventorySettingsClaE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QString::fromUtf8("Clasificación Producto"));
        EXPECT_EQ(ed.tbRegistro()->FieldByName("CodClasif")->AsInteger(), 4);
        refusals << catalog->accept(ed);
        catalog->type(ed, "dbCodigoAlt", "imp");
        refusals << catalog->accept(ed);
        catalog->type(ed, "dbNombreClas", "importados");
        refusals << catalog->accept(ed);
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmInventorySettingsClaE"), (QStringList{"Operacion=0", "CodClasif=4", "CodigoClas=9"}));
    EXPECT_EQ(refusals, (QStringList{QString::fromUtf8("No se ha especificado el Código para la Clasificación de un Producto"),
                                     QString::fromUtf8("No se ha especificado el Nombre para la Clasificación de un Producto"),
                                     QString()}));
    EXPECT_EQ(lastParamNames("TInventar.ActualizarCodClasifProd"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(savedRecord("TInventar.ActualizarCodClasifProd").value("CodigoAlt").toString(), QStringLiteral("IMP"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoAlt"), (QStringList{"GEN", "IMP"}));
}

TEST_F(Classifications, AsAPickListReturnsTheCodeTheUserSees)
{
    bool finished = false;
    QStringList results;
    EXPECT_EQ(pick(QStringLiteral("TfrmInventorySettingsClas"), {"CodClasif=2"},
                   [&](CatalogListForm& list) {
                       ASSERT_TRUE(list.tbDatos()->Locate(QStringLiteral("CodigoAlt"), QStringLiteral("MED")));
                       list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
                       ASSERT_TRUE(catalog->run(list, "acAceptar"));
                   },
                   finished, results),
              mrOk);
    EXPECT_TRUE(finished);
    EXPECT_EQ(results, QStringList{"result=MED"});
}

// The load's reply: the codes stored and the rows refused; the server asks for the upload.
StandInReply cargueClasificaciones(const QList<QVariantList>& stored, const QList<QVariantList>& refused = {})
{
    StandInReply r = StandInReply::object(Reply()
                                              .table("result", kClasCols, stored)
                                              .table("Errados", {"CodigoClas:S20", "NombreClas", "msgError"}, refused));
    r.askUploads = QStringList{QStringLiteral("Archivo")};
    return r;
}

TEST_F(Classifications, CodesAreLoadedIntoTheTreeShownFromTheClipboardOrTheImport)
{
    CatalogListForm* list = openList({"CodClasif=4"});
    ASSERT_TRUE(list);
    server.on("TInventar.CargarClasifProductos",
              cargueClasificaciones({clas(4, "9", "GEN", "GENERICOS DE MARCA"), clas(4, "21", "OTC", "VENTA LIBRE")}));
    clipboard.setText(QStringLiteral("GEN;GENERICOS DE MARCA\nOTC;VENTA LIBRE"));
    ASSERT_TRUE(catalog->run(*list, "acPegar"));
    EXPECT_EQ(lastParamNames("TInventar.CargarClasifProductos"), QStringList{"CodClasif"});
    EXPECT_EQ(calls("TInventar.CargarClasifProductos").last().uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(calls("TInventar.CargarClasifProductos").last().param("CodClasif"), QStringLiteral("4"));
    EXPECT_EQ(calls("TInventar.CargarClasifProductos").last().uploads.first().second,
              QByteArray("GEN;GENERICOS DE MARCA\r\nOTC;VENTA LIBRE\r\n"));
    EXPECT_FALSE(clipboard.hasText());
    // The code already listed takes the stored row; the other is added.
    EXPECT_EQ(catalog->column(list->tbDatos(), "NombreClas"), (QStringList{"GENERICOS DE MARCA", "VENTA LIBRE"}));
    EXPECT_TRUE(messages.texts().isEmpty());

    // The import opens under the classifications' program with the tree shown.
    ASSERT_TRUE(catalog->run(*list, "acImportar"));
    const auto* r = request(QStringLiteral("TfrmInventorySettingsCCla"));
    ASSERT_TRUE(r && r->form);
    EXPECT_EQ(r->library, QStringLiteral("INVENTORYSETTINGSCLA"));
    EXPECT_EQ(r->params, QStringList{"CodClasif=4"});
    EXPECT_TRUE(r->sameForm);
    EXPECT_EQ(r->form->Caption(), QString::fromUtf8("Importar Clasificación de Productos"));
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    fd::click(fd::find<QWidget>(r->form, QStringLiteral("lbPlano")));
    fd::processEvents();
    EXPECT_EQ(lastParams("TConsole.getFormatoFile"), QStringList{"FileName=InventorySettingsCCla.xlsx"});
    EXPECT_EQ(desktop.opened, QStringList{GetTempDirectory() + QString::fromUtf8("ClasificaciónProductos_1.xlsx")});

    server.on("TInventar.CargarClasifProductos", cargueClasificaciones({clas(4, "22", "NAT", "NATURALES")}, {{"X1", "MAL", "Nombre vacío"}}));
    messages.answerDialog(mrYes);
    clipboard.setText(QStringLiteral("NAT;NATURALES\nX1;MAL"));
    fd::clickButton(r->form, QStringLiteral("btPegar"));
    fd::processEvents();
    EXPECT_EQ(calls("TInventar.CargarClasifProductos").last().param("CodClasif"), QStringLiteral("4"));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().first(),
              QString::fromUtf8("Se cargaron 1 Clasificaciones correctamente y se intento cargar 1 Clasificacion(es) que "
                                "presenta(n) error(es) al cargue. Desea ver el detalle de las Clasificaciones que no fueron "
                                "cargadas?"));
    QFile log(GetTempDirectory() + QString::fromUtf8("Cargue_Clasificación Productos_1.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("X1 - MAL  => Nombre vac\xEDo\r\n"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoAlt"), (QStringList{"GEN", "NAT", "OTC"}));
}

} // namespace
} // namespace inv
