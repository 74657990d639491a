// Bulk loads of the product data module: products pasted from the list or imported
// through the import pop-up (the summary, the refused rows' file, the stored rows merged
// by ProductoId, the clipboard kept until the server stored the load, the template), the
// loads of bar codes, components and variables with their texts, and the handlers that
// derive a product's unit factors and a component's costs.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>

namespace pc {
namespace {

class Loads : public ProductCatalogFixture {
protected:
    void SetUp() override
    {
        ProductCatalogFixture::SetUp();
        ClipboardService::setInstance(&clipboard);
        DesktopService::setInstance(&desktop);
    }
    void TearDown() override
    {
        DesktopService::setInstance(nullptr);
        ClipboardService::setInstance(nullptr);
        ProductCatalogFixture::TearDown();
    }
    // A load's reply: the stored rows, then the refused ones under "Errados".
    static StandInReply loadReply(const QStringList& storedCols, const QList<QVariantList>& stored,
                                  const QStringList& refusedCols, const QList<QVariantList>& refused)
    {
        StandInReply r = StandInReply::object(
            Reply().table("result", storedCols, stored).table("Errados", refusedCols, refused));
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        return r;
    }
    static StandInReply productsLoaded(const QList<QVariantList>& stored, const QList<QVariantList>& refused)
    {
        return loadReply(kProductoCols, stored, {"CodigoProd:S15", "NombreProd", "msgError"}, refused);
    }
    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
};

TEST_F(Loads, APasteSendsTheClipboardsLinesAndMergesTheStoredProductsByTheirId)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    list->updateActions();
    EXPECT_FALSE(action(*list, "acPegar")->isEnabled());
    clipboard.setText(QString::fromUtf8("P1\tX\nP2\tÑ"));
    server.on("TInventar.cargarProductos",
              productsLoaded({producto(57, "P57", "JABON NUEVO"), producto(70, "P70", "GASA"), producto(71, "P71", "ALCOHOL")},
                             {{"P2", "ÑAME", "Grupo no existe"}, {"P9", "SIN NOMBRE", "Unidad no existe"}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(enabled(*list, "acPegar"));
    ASSERT_TRUE(action(*list, "acPegar")->execute());

    const StandInRequest sent = calls("TInventar.cargarProductos").value(0);
    EXPECT_TRUE(sent.paramNames().isEmpty());
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.uploads.first().second, QByteArray("P1\tX\r\nP2\t\xD1\r\n"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Se cargaron 3 productos correctamente y se intento cargar 2 producto(s) que "
                                         "presenta(n) error(es) al cargue. Desea ver el detalle de los productos que "
                                         "no fueron cargados?")});
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first(), GetTempDirectory() + QStringLiteral("Cargue_Productos_1.txt"));
    EXPECT_EQ(fileBytes(desktop.opened.first()),
              QByteArray("P2 - \xD1" "AME  => Grupo no existe\r\nP9 - SIN NOMBRE  => Unidad no existe\r\n"));
    EXPECT_EQ(column(*list, "CodigoProd"), (QStringList{"P55", "P57", "P58", "P70", "P71"}));
    EXPECT_EQ(column(*list, "NombreProd").value(1), QStringLiteral("JABON NUEVO"));
    EXPECT_FALSE(clipboard.hasText());
    EXPECT_FALSE(enabled(*list, "acPegar"));
}

TEST_F(Loads, AFailedPasteKeepsTheClipboardAndALoadOfRefusedRowsOnlyMergesNothing)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    clipboard.setText(QStringLiteral("P1\tX"));
    server.on("TInventar.cargarProductos", StandInReply::exception(QStringLiteral("Archivo sin columnas")));
    EXPECT_THROW(action(*list, "acPegar")->execute(), AppError);
    EXPECT_EQ(clipboard.text(), QStringLiteral("P1\tX"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);

    server.on("TInventar.cargarProductos", productsLoaded({}, {{"P1", "X", "Duplicado"}}));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(action(*list, "acPegar")->execute());
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("No se cargo ningún producto y se intento cargar 1 producto(s) que presenta(n) error(es) "
                             "al cargue. Desea ver el detalle de los productos que no fueron cargados?"));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
}

TEST_F(Loads, TheImportPopUpOpensInTheListsTabAndItsStoredProductsAreMerged)
{
    CatalogListForm* list =
        dynamic_cast<CatalogListForm*>(shell->openForm(kLibrary, "TfrmProductCatalogView", false, nullptr, {}));
    ASSERT_TRUE(list);
    ASSERT_TRUE(enabled(*list, "acImportar"));
    ASSERT_TRUE(action(*list, "acImportar")->execute());
    const auto* r = request("TfrmProductCatalogCarg");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(r->sameForm);
    EXPECT_TRUE(r->hasFinish);
    EXPECT_TRUE(r->params.isEmpty());
    auto* carg = dynamic_cast<CatalogImportForm*>(r->form.data());
    ASSERT_TRUE(carg);
    EXPECT_EQ(carg->Caption(), QStringLiteral("Importar Productos"));
    // The file's box is titled as the clipboard's is, its file name box labelled with what it holds.
    auto* archivo = carg->findChild<QGroupBox*>(QStringLiteral("gbArchivo"));
    ASSERT_TRUE(archivo);
    EXPECT_EQ(archivo->title(), QStringLiteral("Archivo Plano :"));
    QStringList etiquetas;
    for (const QLabel* l : archivo->findChildren<QLabel*>())
        etiquetas << l->text();
    EXPECT_TRUE(etiquetas.contains(QString::fromUtf8("Archivo plano con relación de Productos :")))
        << etiquetas.join(QLatin1Char('|')).toStdString();

    // The template, saved under the client's own name.
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK-xlsx";
    server.on("TConsole.getFormatoFile", plantilla);
    EXPECT_EQ(carg->lbPlanoClick(), GetTempDirectory() + QStringLiteral("PlanProductos_1.xlsx"));
    EXPECT_EQ(lastParams("TConsole.getFormatoFile"), QStringList{"FileName=ProductCatalogCarg.xlsx"});

    const QString name = folder.filePath(QStringLiteral("productos.csv"));
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("P58;GUANTES NITRILO\r\n");
    f.close();
    server.on("TInventar.cargarProductos", productsLoaded({producto(58, "P58", "GUANTES NITRILO", "SU")}, {}));
    carg->edOrigen->setText(name);
    carg->acCargarExecute();
    EXPECT_EQ(calls("TInventar.cargarProductos").value(0).uploads.value(0).second, QByteArray("P58;GUANTES NITRILO\r\n"));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(column(*list, "NombreProd"), (QStringList{"ACETAMINOFEN", "JABON", "GUANTES NITRILO"}));
}

TEST_F(Loads, BarCodeComponentAndVariableLoadsCarryTheProductAndTheirOwnTexts)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    ModuleData* dmLocal = list->dmLocal;
    struct Case {
        const char* method;      // the data module's
        const char* call;        // the server's
        bool paste;
        QStringList refusedCols;
        QVariantList refused;
        QString question;
        QString file;
        QByteArray line;
    };
    const QString codigos = QString::fromUtf8(
        "se intento cargar 1 Codigo(s) que presenta(n) error(es) al cargue. Desea ver el detalle de los Códigos que "
        "no fueron cargados?");
    const Case cases[] = {
        {"CargarCodbarras", "TInventar.cargarCodBarras", false, {"CodigoAlt:S20", "msgError"}, {"7701", "Repetido"},
         QString::fromUtf8("No se cargo ningún Código de Barra y ") + codigos, "Cargue_CodBarras_1.txt",
         "7701  => Repetido\r\n"},
        {"PegarCodBarrasClipBoard", "TInventar.cargarCodBarras", true, {"CodigoAlt:S20", "msgError"},
         {"7702", "Largo"}, QString::fromUtf8("No se cargo ningún Código de Barra y ") + codigos,
         "Cargue_CodBarras_1.txt", "7702  => Largo\r\n"},
        {"CargarComponentes", "TInventar.cargarComponentes", false, {"CodigoProd:S15", "NombreProd", "msgError"},
         {"C1", "TAPA", "No existe"},
         QString::fromUtf8("No se cargo ningún Componenete y se intento cargar 1 Componente(s) que presenta(n) "
                           "error(es) al cargue. Desea ver el detalle de los Componentes que no fueron cargados?"),
         "Cargue_Productos_1.txt", "C1 - TAPA  => No existe\r\n"},
        {"PegarvariablesClipBoard", "TInventar.cargarVariables", true, {"CodigoProd:S15", "NombreProd", "msgError"},
         {"V1", "PESO", "Sin valor"},
         QString::fromUtf8("No se cargo ninguna variable y se intento cargar 1 variable(s) que presenta(n) error(es) "
                           "al cargue. Desea ver el detalle de las variables que no fueron cargadas?"),
         "Cargue_Productos_1.txt", "V1 - PESO  => Sin valor\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        messages.clear();
        desktop.opened.clear();
        QFile::remove(GetTempDirectory() + c.file);
        server.on(QString::fromLatin1(c.call), loadReply({"Id:I"}, {}, c.refusedCols, {c.refused}));
        messages.answerDialog(mrYes);
        bool invoked = false;
        if (c.paste) {
            clipboard.setText(QStringLiteral("A\tB"));
            invoked = QMetaObject::invokeMethod(dmLocal, c.method, Qt::DirectConnection, Q_ARG(qint64, 57));
        } else {
            invoked = QMetaObject::invokeMethod(dmLocal, c.method, Qt::DirectConnection,
                                                Q_ARG(QByteArray, QByteArray("A;B\r\n")), Q_ARG(qint64, 57));
        }
        ASSERT_TRUE(invoked);
        const StandInRequest sent = server.requests(QString::fromLatin1(c.call)).last();
        EXPECT_EQ(sent.paramLines(), QStringList{"ProductoId=57"});
        EXPECT_EQ(sent.uploads.value(0).second, c.paste ? QByteArray("A\tB\r\n") : QByteArray("A;B\r\n"));
        EXPECT_EQ(messages.texts(), QStringList{c.question});
        ASSERT_EQ(desktop.opened.size(), 1);
        EXPECT_EQ(QFileInfo(desktop.opened.first()).fileName(), c.file);
        EXPECT_EQ(fileBytes(desktop.opened.first()), c.line);
    }
}

TEST_F(Loads, ProductAndComponentRowsDeriveTheirFactorsAndCostsAsTheyArePosted)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    ModuleData* data = list->dmLocal;
    TClientDataSet* producto = data->dataset(QStringLiteral("tbProducto"));
    TClientDataSet* componentes = data->dataset(QStringLiteral("tbComponentes"));
    server.on("TInventar.getProducto",
              Reply().table("result", {"ProductoId:I", "UnidadInv:S5", "UnidadAlt1:S5", "UnidadAlt2:S5", "PrecioCpra:C",
                                       "CostoProm:C"},
                            {{57, "UND", "CAJ", "", 1234.5, 99.0}}));
    {
        TTCPClientCall call(*data->svrCont, QStringLiteral("getProducto"), QStringLiteral("TInventar"));
        call->getDataSet(producto, data->dataset(QStringLiteral("tbProductoFld")));
    }
    EXPECT_EQ(producto->FieldByName("UndFactor1")->AsString(), QStringLiteral("UNDs x CAJ"));
    EXPECT_TRUE(producto->FieldByName("UndFactor2")->IsNull());
    EXPECT_EQ(producto->FieldByName("PrecioCpra")->DisplayFormat(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(producto->FieldByName("CostoProm")->DisplayFormat(), QStringLiteral("#,##0.00"));

    struct Row {
        const char* codigo;
        double std, prom, cantidad;
        const char* unit;
        const char* total;
    };
    const Row rows[] = {
        {"C1", 0, 1500, 0, "1500", "1500"},       // average cost, quantity 1
        {"C2", 200, 150, 3, "200", "600"},        // the standard cost first
        {"C3", 0, 0, 5, "0", "0"},                // no cost
        {"C4", 2.5, 0, 1.0001, "2.5", "2.5002"},  // 2.50025: the half goes to the even neighbour
        {"C5", 2.5, 0, 1.0003, "2.5", "2.5008"},  // 2.50075
    };
    QList<QVariantList> reply;
    for (const Row& r : rows)
        reply << QVariantList{r.codigo, QStringLiteral("PIEZA ") + r.codigo, r.std, r.prom, r.cantidad};
    server.on("TInventar.getComponentes",
              Reply().table("result", {"CodigoCmp:S15", "NombreCmp", "CostoStd:C", "CostoProm:C", "Cantidad:C"}, reply));
    {
        TTCPClientCall call(*data->svrCont, QStringLiteral("getComponentes"), QStringLiteral("TInventar"));
        call->getDataSet(componentes, data->dataset(QStringLiteral("tbCmpFld")));
    }
    ASSERT_EQ(componentes->RecordCount(), 5);
    int i = 0;
    for (componentes->First(); !componentes->Eof(); componentes->Next(), ++i) {
        SCOPED_TRACE(rows[i].codigo);
        EXPECT_EQ(componentes->FieldByName("NombreAct")->AsString(),
                  QString::fromLatin1(rows[i].codigo) + " - PIEZA " + rows[i].codigo);
        EXPECT_EQ(componentes->FieldByName("CostoUnt")->AsCurrency().toString(), QString::fromLatin1(rows[i].unit));
        EXPECT_EQ(componentes->FieldByName("CostoTotal")->AsCurrency().toString(), QString::fromLatin1(rows[i].total));
    }
    EXPECT_EQ(componentes->FieldByName("CostoTotal")->DisplayFormat(), QStringLiteral("#,##0.00"));
}

// The products are stored when the list cannot take the answer (its rows come without
// their key): the import still closes with the error shown, instead of staying open on a
// load a second Aceptar would store twice.
TEST_F(Loads, ALoadTheListCannotTakeClosesTheImportOnce)
{
    CatalogListForm* list
        = dynamic_cast<CatalogListForm*>(shell->openForm(kLibrary, "TfrmProductCatalogView", false, nullptr, {}));
    ASSERT_TRUE(list);
    ASSERT_TRUE(action(*list, "acImportar")->execute());
    const auto* r = request("TfrmProductCatalogCarg");
    ASSERT_NE(r, nullptr);
    QPointer<CatalogImportForm> carg = dynamic_cast<CatalogImportForm*>(r->form.data());
    ASSERT_TRUE(carg);
    const QString name = folder.filePath(QStringLiteral("productos.csv"));
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("P58;GUANTES NITRILO\r\n");
    f.close();
    server.on("TInventar.cargarProductos",
        loadReply({"CodigoProd:S15", "NombreProd"}, {{"P58", "GUANTES NITRILO"}},
            {"CodigoProd:S15", "NombreProd", "msgError"}, {}));
    carg->edOrigen->setText(name);
    try {
        carg->acCargarExecute();
    } catch (const std::exception&) { }
    fd::processEvents();
    EXPECT_EQ(calls("TInventar.cargarProductos").size(), 1);
    EXPECT_TRUE(carg.isNull());
    EXPECT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
}

} // namespace
} // namespace pc
