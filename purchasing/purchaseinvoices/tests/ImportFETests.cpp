// A purchase from a supplier's electronic invoice: what is sent of the file and what the
// header takes from the reply, the supplier found or not, "Aceptar" while lines lack a
// product, linking a line through the supplier-product editor, the type and warehouse
// checks, the purchase made and handed to the list, which opens it.
#include "purchasing/purchaseinvoices/tests/PurchaseFixture.h"

#include "framework/lookupcore/LookupBinder.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace pitest {
namespace {

const QStringList kHeadCols{"TipoDocId:S4", "Documento:I", "NumeroNit:S20", "NombreTerc:S120", "TerceroId:I", "Soporte:S30",
                            "SucursalId:I", "BodegaId:I",  "CodigoBod:S10", "NombreBod:S60",   "FechaDoc:D"};
const QStringList kLineFECols{"CodigoArt:S30", "NombreArt:S120", "Cantidad:F", "PrecioVta:C", "ProductoId:I", "CodigoProd:S20",
                              "NombreProd:S120"};

QVariantList lineFE(const QString& codigo, int producto)
{
    return {codigo, "ARTICULO " + codigo, 12.0, 2500.0, producto, producto ? "P" + QString::number(producto) : QString(),
            producto ? "PRODUCTO " + QString::number(producto) : QString()};
}

class ImportFE : public PurchaseFixture {
protected:
    void beforeDoubles() override { picklists::installDouble(QStringLiteral("TfrmProductsBySupplierEdit")); }
    void SetUp() override
    {
        PurchaseFixture::SetUp();
        xml = QByteArray("<?xml version=\"1.0\"?><Invoice><cbc:ID>FV1234</cbc:ID></Invoice>");
        path = folder.filePath(QStringLiteral("fv1234.xml"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
        f.close();
        replyXml({lineFE("A-1", 0), lineFE("A-2", 70), lineFE("A-3", 0)});
        replySupplier(true);
    }
    void replyXml(const QList<QVariantList>& lines)
    {
        StandInReply r = StandInReply::object(
              Reply()
                  .table(QStringLiteral("result"), kHeadCols,
                         {{"FV", 1234, "", "", 55, "", 0, 0, "", "", naive::dateTime(2024, 2, 27)}})
                  .table(QStringLiteral("Productos"), kLineFECols, lines)
                  .table(QStringLiteral("Empresa"), {"NumeroNit:S20", "NombreEmpr:S120"}, {{"800200300", "DROGUERIA CENTRAL S.A."}})
                  .table(QStringLiteral("Sucursal"), {"SucursalId:I"}, {{2}}));
        r.askUploads = QStringList{QStringLiteral("Factura")};
        server.on(QStringLiteral("TInventar.getFacturaFromXML"), r);
    }
    void replySupplier(bool found)
    {
        reply(QStringLiteral("TInventar.getTerceroXNitBod"),
              Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"},
                            found ? QList<QVariantList>{{88, "DROGUERIA CENTRAL"}} : QList<QVariantList>{}));
    }
    QStringList importar(std::function<void(TfrmBase&)> script, const QStringList& more = {})
    {
        QStringList lines{QStringLiteral("Archivo=") + path};
        lines << more;
        return runModal(QStringLiteral("TfrmPurchaseInvoicesImFE"), lines, std::move(script));
    }
    static TClientDataSet* header(TfrmBase& f) { return dataset(&f, QStringLiteral("tbFactura")); }
    static TClientDataSet* lines(TfrmBase& f) { return dataset(&f, QStringLiteral("tbDetalle")); }
    static bool aceptar(TfrmBase& f) { return fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->isEnabled(); }
    // A line linked by the supplier-product editor: the record it stored.
    static void linkTo(int producto)
    {
        picklists::scriptResults(QStringLiteral("TfrmProductsBySupplierEdit"),
                                 {picklists::ResultLine::table(QStringLiteral("Producto"),
                                                               {"TerceroId:I", "ProductoId:I", "CodigoProd:S20", "NombreProd",
                                                                "CodigoArt:S30", "NombreArt"},
                                                               {{88, producto, "P" + QString::number(producto),
                                                                 "PRODUCTO " + QString::number(producto), "A-X", "ARTICULO"}}),
                                  picklists::ResultLine::value(QStringLiteral("Operacion=0"))});
    }

    QByteArray xml;
    QString path;
};

TEST_F(ImportFE, TheFileGoesAsItIsAndTheHeaderTakesTheSupplierTheBranchAndItsReference)
{
    importar([&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral(" Improtar Factura Electrónica"));
        const StandInRequest sent = calls(QStringLiteral("TInventar.getFacturaFromXML")).value(0);
        EXPECT_EQ(sent.paramLines(), QStringList{"Alcance=FC"});
        ASSERT_EQ(sent.uploads.size(), 1);
        EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Factura"));
        EXPECT_EQ(sent.uploads.first().second, xml);
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getTerceroXNitBod")), QStringList{"NumeroNit=800200300"});
        TClientDataSet* h = header(f);
        EXPECT_EQ(h->State(), dsEdit);
        EXPECT_TRUE(h->FieldByName(QStringLiteral("TipoDocId"))->AsString().isEmpty());
        EXPECT_EQ(h->FieldByName(QStringLiteral("Documento"))->AsInteger(), 0);
        EXPECT_EQ(h->FieldByName(QStringLiteral("Soporte"))->AsString(), QStringLiteral("FV1234"));
        EXPECT_EQ(h->FieldByName(QStringLiteral("NumeroNit"))->AsString(), QStringLiteral("800200300"));
        EXPECT_EQ(h->FieldByName(QStringLiteral("NombreTerc"))->AsString(), QStringLiteral("DROGUERIA CENTRAL S.A."));
        EXPECT_EQ(h->FieldByName(QStringLiteral("SucursalId"))->AsInteger(), 2);
        EXPECT_EQ(h->FieldByName(QStringLiteral("TerceroId"))->AsInteger(), 88);
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTercero"))->text(), QStringLiteral("800200300 DROGUERIA CENTRAL"));
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbSoporte"))->text(), QStringLiteral("FV1234"));
        GridView* lines = fd::find<GridView>(&f, QStringLiteral("tvDatos"));
        EXPECT_EQ(lines->recordCount(), 3);
        // The lines fill the grid's width.
        fd::processEvents();
        ASSERT_GT(lines->viewport()->width(), 0);
        EXPECT_EQ(shownColumnsWidth(lines), lines->viewport()->width());
        f.Close(mrCancel);
    });

    // An unknown supplier: the server's id stays and the name says so.
    replySupplier(false);
    importar([&](TfrmBase& f) {
        EXPECT_EQ(header(f)->FieldByName(QStringLiteral("TerceroId"))->AsInteger(), 55);
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTercero"))->text(), QStringLiteral("800200300 -- no encontrado --"));
        f.Close(mrCancel);
    }, {QStringLiteral("Alcance=")});
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaFromXML")), QStringList{"Alcance=FC"});

    // The scope goes to the types' look-up as data: quoted, a quote inside it doubled.
    for (const auto& [alcance, sent] : {std::pair{"FC", "'FC'"}, std::pair{"F'C", "'F''C'"}})
        importar([&](TfrmBase& f) {
            auto* binder = f.findChild<LookupBinder*>();
            ASSERT_NE(binder, nullptr);
            EXPECT_EQ(binder->params(fd::find<LookupComboBox>(&f, QStringLiteral("dbTipoDocId")))->values(QStringLiteral("Alcance")),
                      QLatin1String(sent));
            f.Close(mrCancel);
        }, {QStringLiteral("Alcance=") + QLatin1String(alcance)});
}

TEST_F(ImportFE, AFileThatCannotBeReadOrAServerRefusalShowsNoDialog)
{
    const struct {
        bool readable;
        const char* shown;
    } cases[] = {{false, "El archivo no existe"}, {true, "Server Error: El archivo no es una factura electrónica"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const QString archivo = c.readable ? path : folder.filePath(QStringLiteral("no-existe.xml"));
        if (c.readable) {
            // The server takes the file, then refuses it.
            StandInReply refused;
            refused.askUploads = QStringList{QStringLiteral("Factura")};
            refused.afterUploads = StandInReply::exception(QStringLiteral("El archivo no es una factura electrónica")).json;
            server.on(QStringLiteral("TInventar.getFacturaFromXML"), refused);
        }
        const qsizetype before = calls(QStringLiteral("TInventar.getFacturaFromXML")).size();
        auto* opener = new TfrmBase();
        shell->adopt(opener);
        StringList params({QStringLiteral("Archivo=") + archivo});
        QString shown;
        try {
            opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmPurchaseInvoicesImFE"), &params, nullptr);
        } catch (const AppError& e) {
            shown = e.message();
        }
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.shown))) << s(shown);
        EXPECT_EQ(opener->findChild<TfrmBase*>(QStringLiteral("frmPurchaseInvoicesImFE")), nullptr);
        EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturaFromXML")).size(), before + (c.readable ? 1 : 0));
        delete opener;
    }
}

TEST_F(ImportFE, AcceptWaitsForEveryLineToHaveAProductAndTheEditorLinksTheFocusedOne)
{
    importar([&](TfrmBase& f) {
        EXPECT_FALSE(aceptar(f));
        GridView* g = fd::find<GridView>(&f, QStringLiteral("tvDatos"));
        linkTo(71);
        dblClickCell(g, 2, QStringLiteral("tvDatosNombreArt"));
        const QList<QStringList> opened = picklists::openings(QStringLiteral("TfrmProductsBySupplierEdit"));
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.first(), (QStringList{"Operacion=0", "TerceroId=88", "ProductoId=0", "Proveedor=800200300",
                                               "NombreProv=DROGUERIA CENTRAL S.A.", "CodigoArt=A-3", "NombreArt=ARTICULO A-3"}));
        EXPECT_EQ(lines(f)->FieldByName(QStringLiteral("ProductoId"))->AsInteger(), 71);
        EXPECT_EQ(lines(f)->FieldByName(QStringLiteral("NombreProd"))->AsString(), QStringLiteral("PRODUCTO 71"));
        // The first line still lacks one.
        EXPECT_FALSE(aceptar(f));
        // A line with a product opens its link to be changed.
        dblClickCell(g, 1, QStringLiteral("tvDatosCodigoArt"));
        EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmProductsBySupplierEdit")).last().startsWith(QStringLiteral("Operacion=1")));
        EXPECT_FALSE(aceptar(f));
        linkTo(72);
        dblClickCell(g, 0, QStringLiteral("tvDatosCodigoArt"));
        EXPECT_TRUE(aceptar(f));
        // Cancelled, the editor changes nothing.
        picklists::script(QStringLiteral("TfrmProductsBySupplierEdit"), {});
        dblClickCell(g, 0, QStringLiteral("tvDatosCodigoArt"));
        EXPECT_EQ(lines(f)->FieldByName(QStringLiteral("ProductoId"))->AsInteger(), 72);
        f.Close(mrCancel);
    });
}

// A purchase made from an electronic invoice is never offered to be made again: an opener
// that fails to take it has its error shown, and the import closes all the same.
TEST_F(ImportFE, APurchaseMadeClosesTheImportWhenItsOpenerFailsToTakeIt)
{
    replyXml({lineFE("A-1", 70), lineFE("A-2", 71)});
    reply(QStringLiteral("TInventar.GenerarCompraDesdeFE"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 77}, {"Soporte", "FV1234"}})}));
    bool open = true;
    importar([&](TfrmBase& f) {
        replyTipo(QStringLiteral("FC1"), QStringLiteral("FC"), {{"BodegaId", 3}, {"CodigoBod", "B01"}, {"NombreBod", "BODEGA PRINCIPAL"}});
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("fc1")), QString());
        f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
        EXPECT_EQ(accept(f), QStringLiteral("Server Error: sin conexión"));
        open = f.isVisible();
        if (open)
            f.Close(mrCancel);
    });
    EXPECT_FALSE(open) << "the import of a purchase made stayed open";
    EXPECT_EQ(calls(QStringLiteral("TInventar.GenerarCompraDesdeFE")).size(), 1);
}

TEST_F(ImportFE, TheTypeAndWarehouseAreCheckedAndThePurchaseIsMadeFromTheHeaderAndAllLines)
{
    replyXml({lineFE("A-1", 70), lineFE("A-2", 71)});
    const QStringList got = importar([&](TfrmBase& f) {
        EXPECT_TRUE(aceptar(f));
        reply(QStringLiteral("TContable.getTipoDocumento"), Reply().table(QStringLiteral("result"), {"TipoDocId:S4"}, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("XX")),
                  QStringLiteral("El tipo de documento especificado no es válido"));
        replyTipo(QStringLiteral("RE1"), QStringLiteral("RE"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("RE1")),
                  QStringLiteral("El tipo de documento especificado no corresponde a Factura de Compra"));
        replyTipo(QStringLiteral("FC1"), QStringLiteral("FC"), {{"BodegaId", 3}, {"CodigoBod", "B01"}, {"NombreBod", "BODEGA PRINCIPAL"}});
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("fc1")), QString());
        EXPECT_EQ(header(f)->FieldByName(QStringLiteral("BodegaId"))->AsInteger(), 3);
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbBodegaId"))->text(), QStringLiteral("BODEGA PRINCIPAL"));
        reply(QStringLiteral("TInventar.getBodegaXCod"), Reply().table(QStringLiteral("result"), {"BodegaId:I", "NombreBod"}, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbBodegaId"), QStringLiteral("B99")),
                  QStringLiteral("La bodega especificada no es una bodega válida"));
        reply(QStringLiteral("TInventar.getBodegaXCod"),
              Reply().table(QStringLiteral("result"), {"BodegaId:I", "NombreBod"}, {{4, "FARMACIA"}}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbBodegaId"), QStringLiteral("b02")), QString());

        // A refusal of the server keeps everything as it was, to be corrected and sent again.
        server.on(QStringLiteral("TInventar.GenerarCompraDesdeFE"), StandInReply::exception(QStringLiteral("Periodo cerrado")));
        EXPECT_EQ(accept(f), QStringLiteral("Server Error: Periodo cerrado"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(header(f)->State(), dsEdit);
        reply(QStringLiteral("TInventar.GenerarCompraDesdeFE"),
              Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 77}, {"Soporte", "FV1234"}})}));
        EXPECT_EQ(accept(f), QString());
    });
    const StandInRequest sent = calls(QStringLiteral("TInventar.GenerarCompraDesdeFE")).last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"Factura", "Registros"}));
    const QList<QVariantMap> head = fd::tableRows(sent.param(QStringLiteral("Factura")));
    ASSERT_EQ(head.size(), 1);
    EXPECT_EQ(head.first().value(QStringLiteral("TipoDocId")).toString(), QStringLiteral("FC1"));
    EXPECT_EQ(head.first().value(QStringLiteral("Documento")).toInt(), 0);
    EXPECT_EQ(head.first().value(QStringLiteral("Soporte")).toString(), QStringLiteral("FV1234"));
    EXPECT_EQ(head.first().value(QStringLiteral("BodegaId")).toInt(), 4);
    EXPECT_EQ(head.first().value(QStringLiteral("CodigoBod")).toString(), QStringLiteral("B02"));
    EXPECT_EQ(fd::tableRows(sent.param(QStringLiteral("Registros"))).size(), 2);
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=0"}));
    EXPECT_EQ(returned.value(QStringLiteral("Factura")).value(QStringLiteral("Documento")).toInt(), 77);
}

// A type of another scope or an unknown warehouse typed over the chosen one is refused
// while the header already holds the typed code: accepting checks it again and stops,
// so no purchase is made of a type or warehouse that was refused.
TEST_F(ImportFE, ATypeOrWarehouseRefusedWhenTypedMakesNoPurchase)
{
    const struct {
        const char* box;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"dbTipoDocId", "RE1", "El tipo de documento especificado no corresponde a Factura de Compra"},
        {"dbBodegaId", "B99", "La bodega especificada no es una bodega válida"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        replyXml({lineFE("A-1", 70)});
        importar([&](TfrmBase& f) {
            replyTipo(QStringLiteral("FC1"), QStringLiteral("FC"), {{"BodegaId", 3}, {"CodigoBod", "B01"}, {"NombreBod", "BODEGA PRINCIPAL"}});
            ASSERT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("FC1")), QString());
            if (QLatin1String(c.box) == QLatin1String("dbTipoDocId"))
                replyTipo(QStringLiteral("RE1"), QStringLiteral("RE"));
            reply(QStringLiteral("TInventar.getBodegaXCod"), Reply().table(QStringLiteral("result"), {"BodegaId:I", "NombreBod"}, {}));
            reply(QStringLiteral("TInventar.GenerarCompraDesdeFE"),
                  Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 77}})}));
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(c.box), QLatin1String(c.typed)), QString::fromUtf8(c.refusal));
            EXPECT_EQ(accept(f), QString::fromUtf8(c.refusal));
            EXPECT_TRUE(calls(QStringLiteral("TInventar.GenerarCompraDesdeFE")).isEmpty());
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
    }
}

TEST_F(ImportFE, AnInvoiceWithoutLinesIsRefusedAndTheListOpensThePurchaseMade)
{
    replyXml({});
    importar([&](TfrmBase& f) {
        EXPECT_EQ(accept(f), QStringLiteral("No Existen productos en la Compra"));
        EXPECT_TRUE(calls(QStringLiteral("TInventar.GenerarCompraDesdeFE")).isEmpty());
        f.Close(mrCancel);
    });

    withModule13();
    replyXml({lineFE("A-1", 70)});
    replyList({doc()});
    reply(QStringLiteral("TInventar.GenerarCompraDesdeFE"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Documento", 77}, {"Soporte", "FV1234"}})}));
    replyDocument({{"Documento", 77}});
    TfrmBase* list = openList();
    onModal(QStringLiteral("TfrmPurchaseInvoicesImFE"), [&](TfrmBase& f) { accept(f); });
    messages.answerFile(path);
    ASSERT_TRUE(run(list, QStringLiteral("acImportarFE")));
    EXPECT_EQ(params(QStringLiteral("TfrmPurchaseInvoicesImFE")), QStringList{QStringLiteral("Archivo=") + path});
    EXPECT_EQ(column(list, QStringLiteral("Documento")), (QStringList{"15", "77"}));
    const auto* window = request(QStringLiteral("TfrmPurchaseInvoicesFact"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->params, (QStringList{"OrigenId=", "TipoDocId=FC1", "Documento=77"}));
}

} // namespace
} // namespace pitest
