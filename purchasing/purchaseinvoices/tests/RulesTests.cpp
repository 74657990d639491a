// The data module's rules without a form: the display format of a number, the derived
// columns of list rows and headers, the display formats of a reply, the scopes, and the
// load of pasted purchase lines (what goes to the server, the question about refused
// rows and their file, the clipboard after a failure).
// (Compiled after the demo test: the demo loads the module before any test installs
// doubles under the module's class names.)
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "platform/rtl/AnsiText.h"
#include "platform/system/SystemInfo.h"
#include "purchasing/purchaseinvoices/tests/PurchaseFixture.h"

#include <QFile>

namespace pitest {
namespace {

// Fields from "Name:type" specs (S string, I integer, F float, C currency).
void define(TClientDataSet& ds, const QStringList& columns)
{
    ds.Close();
    ds.FieldDefs().Clear();
    for (const QString& c : columns) {
        const QString name = c.section(QLatin1Char(':'), 0, 0);
        const QString spec = c.section(QLatin1Char(':'), 1, 1);
        const QChar kind = spec.isEmpty() ? QLatin1Char('S') : spec.at(0);
        const TFieldType type = kind == QLatin1Char('I') ? ftInteger
                                : kind == QLatin1Char('F') ? ftFloat
                                : kind == QLatin1Char('C') ? ftCurrency
                                                           : ftString;
        ds.FieldDefs().Add(name, type, type == ftString ? 20 : 0);
    }
    ds.CreateDataSet();
}

TEST(PurchaseRules, TheDisplayFormatOfANumberShowsItsDecimals)
{
    TClientDataSet ds(QStringLiteral("ds"));
    define(ds, {"Valor:F", "Otro:F"});
    EXPECT_EQ(TdmPurchaseInvoices::getDecimalFormat(nullptr), "#,##0.00");
    EXPECT_EQ(TdmPurchaseInvoices::getDecimalFormat(ds.FieldByName(QStringLiteral("Valor"))), "#,##0.00");   // empty
    const struct {
        QVariant value;
        const char* format;
    } cases[] = {{QVariant(), "#,##0.00"}, {12.0, "#,##0"}, {12.5, "#,##0.0"}, {0.125, "#,##0.000"}, {-3.0, "#,##0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        ds.EmptyDataSet();
        ds.AppendRecord({c.value, 1.0});
        EXPECT_EQ(TdmPurchaseInvoices::getDecimalFormat(ds.FieldByName(QStringLiteral("Valor"))), QLatin1String(c.format));
    }
}

TEST(PurchaseRules, ListRowsGetTheAttachmentMarkTheTaxTotalAndTheEventMarks)
{
    TClientDataSet rows(QStringLiteral("tbFacturas"));
    define(rows, {"AnexosId:I", "TotalIvaMon:C", "TotalConMon:C", "IndAnexo:I", "TotalIvaCon:C"});
    rows.BeforePost = TdmPurchaseInvoices::tbFacturasBeforePost;
    rows.AppendRecord({7, 190.0, 80.0, QVariant(), QVariant()});
    EXPECT_EQ(rows.FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("TotalIvaCon"))->AsCurrency(), Currency::fromInt(270));
    rows.AppendRecord({-1, 10.0, 0.0, 1, QVariant()});
    EXPECT_EQ(rows.FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 0);

    // A header without the consumption tax.
    TClientDataSet header(QStringLiteral("tbFactura"));
    define(header, {"TotalIvaMon:C", "TotalIvaCon:C"});
    header.BeforePost = TdmPurchaseInvoices::tbFacturaBeforePost;
    header.AppendRecord({190.0, QVariant()});
    EXPECT_EQ(header.FieldByName(QStringLiteral("TotalIvaCon"))->AsCurrency(), Currency::fromInt(190));

    // Received invoices: an acceptance overrides a rejection.
    TClientDataSet received(QStringLiteral("tbFacturas"));
    define(received, {"AnexosId:I", "Response030", "Response031", "Response032", "Response033", "IndAnexo030:I",
                      "IndAnexo031:I", "IndAnexo032:I"});
    received.BeforePost = TdmPurchaseInvoices::tbFacturasBeforePost;
    const struct {
        const char *r030, *r031, *r032, *r033;
        int i030, i031, i032;
    } cases[] = {{"", "", "", "", 0, 0, 0}, {"OK", "X", "", "", 1, 2, 0}, {"", "X", "OK", "OK", 0, 1, 1}};
    for (const auto& c : cases) {
        received.AppendRecord({0, c.r030, c.r031, c.r032, c.r033, QVariant(), QVariant(), QVariant()});
        EXPECT_EQ(received.FieldByName(QStringLiteral("IndAnexo030"))->AsInteger(), c.i030);
        EXPECT_EQ(received.FieldByName(QStringLiteral("IndAnexo031"))->AsInteger(), c.i031);
        EXPECT_EQ(received.FieldByName(QStringLiteral("IndAnexo032"))->AsInteger(), c.i032);
    }
}

TEST(PurchaseRules, DisplayFormatsGoToTheFieldsAReplyHas)
{
    TClientDataSet ds(QStringLiteral("tbFactura"));
    define(ds, {"SubTotalMon:C", "TotalRetMon:C", "Cantidad:F"});   // no TotalPagMon, no VlrRetRtaMon
    TdmPurchaseInvoices::tbFacturasAfterOpen(ds);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("SubTotalMon"))->DisplayFormat(), "#,##0.00");
    EXPECT_EQ(ds.FieldByName(QStringLiteral("TotalRetMon"))->DisplayFormat(), "#,##0.00");
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Cantidad"))->DisplayFormat(), "#,##0");

    TClientDataSet bare(QStringLiteral("tbFactura"));
    define(bare, {"Nombre"});
    EXPECT_NO_THROW(TdmPurchaseInvoices::tbFacturasAfterOpen(bare));
}

TEST(PurchaseRules, ScopesByOrigenAndTheDocumentKey)
{
    EXPECT_EQ(purchase::scopeOf(QStringLiteral("ordencompra")).alcance, "OC");
    EXPECT_EQ(purchase::scopeOf(QString()).program, "PURCHASEINVOICES.BPL");
    EXPECT_EQ(purchase::scopeOfAlcance(QStringLiteral("DE")).program, "PURCHASEINVOICESDRE");
    EXPECT_EQ(purchase::documentKey(QStringLiteral("FC1"), 15), "FC1-15");
}

class PurchasePaste : public PurchaseFixture {
protected:
    void SetUp() override
    {
        PurchaseFixture::SetUp();
        data = new TdmPurchaseInvoices(dm.get());
        data->setConexion(*dm);
    }
    TdmPurchaseInvoices* data = nullptr;
};

TEST_F(PurchasePaste, PastedLinesGoUpWholeAndRefusedOnesAreListedOnRequest)
{
    QFile::remove(GetTempDirectory() + QStringLiteral("Cargue_MovCompra_1.txt"));
    clipboard.setText(QStringLiteral("P01\t3\nP09\t1"));
    StandInReply loaded = StandInReply::object(
        Reply()
            .table(QStringLiteral("result"), {"CodigoProd:S20", "Cantidad:F"}, {{"P01", 3.0}})
            .table(QStringLiteral("Errados"), {"CodigoProd:S20", "msgError:S120"}, {{"P09", "No existe"}}));
    loaded.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TInventar.cargarMovimientoCompra"), loaded);
    messages.answerDialog(mrYes);
    const ImportResult r = data->PegarMovimientoClipBoard(QStringLiteral("FC1"), 15);
    const StandInRequest sent = calls(QStringLiteral("TInventar.cargarMovimientoCompra")).value(0);
    EXPECT_EQ(sent.paramLines(), (QStringList{"TipoDocId=FC1", "Documento=15"}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, "Archivo");
    EXPECT_EQ(sent.uploads.first().second, QByteArray("P01\t3\r\nP09\t1\r\n"));
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(data->tbCargue->RecordCount(), 1);
    EXPECT_EQ(messages.lastText(), "No se cargo registro a la Compra y se intento cargar 1 registro(s) que presenta(n) error(es) "
                                   "al cargue. Desea ver el detalle de los registros que no fueron cargados?");
    const QString file = GetTempDirectory() + QStringLiteral("Cargue_MovCompra_1.txt");
    EXPECT_EQ(r.errorFile, file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("P09  => No existe\r\n"));
    EXPECT_EQ(desktop.opened, QStringList{file});
    EXPECT_FALSE(clipboard.hasText());
}

TEST_F(PurchasePaste, AFailedLoadKeepsTheClipboardAndUnsendableCharactersAreAskedAboutFirst)
{
    clipboard.setText(QStringLiteral("P01\t3"));
    server.on(QStringLiteral("TInventar.cargarMovimientoCompra"), StandInReply::exception(QStringLiteral("Documento cerrado")));
    EXPECT_ANY_THROW(data->PegarMovimientoClipBoard(QStringLiteral("FC1"), 15));
    EXPECT_EQ(clipboard.text(), "P01\t3");

    // Two characters Windows-1252 lacks: No sends nothing; Yes sends them as "?".
    clipboard.setText(QStringLiteral("P01 \u4e2d\u6587\t3"));
    const int before = calls(QStringLiteral("TInventar.cargarMovimientoCompra")).size();
    messages.answerDialog(mrNo);
    data->PegarMovimientoClipBoard(QStringLiteral("FC1"), 15);
    EXPECT_EQ(messages.lastText(),
              "El texto copiado tiene 2 caracteres que no se pueden enviar y serán reemplazados por \"?\". ¿Desea continuar?");
    EXPECT_EQ(calls(QStringLiteral("TInventar.cargarMovimientoCompra")).size(), before);
    EXPECT_FALSE(clipboard.text().isEmpty());
}

} // namespace
} // namespace pitest

namespace pitest {
namespace {

TEST(PurchaseSalePrices, CostByUnitAndMarginGiveTheSuggestedPrices)
{
    const auto money = [](double v) { return Currency::fromDouble(v); };
    const struct {
        const char* name;
        double precio, margen, factor1;
        const char* unidad;
        bool ivaCosto;
        double costo;
        bool computed;
        double venta, venta1;
    } cases[] = {
        {"below 50: to the cent", 49.99, 10, 0, "UND", false, 49.99, true, 55.54, 0},
        {"from 50: whole units", 50, 10, 0, "UND", false, 50, true, 56, 0},
        {"alternate unit of 12", 120, 20, 12, "CAJA", false, 10, true, 12.5, 150},
        {"alternate factor 0 counts as 1", 120, 0, 0, "CAJA", false, 120, false, 0, 0},
        {"VAT in cost", 100, 50, 0, "UND", true, 119, true, 238, 0},
        {"no margin", 80, 0, 0, "UND", false, 80, false, 0, 0},
        {"margin 100", 80, 100, 0, "UND", false, 80, false, 0, 0},
        {"margin 150", 80, 150, 0, "UND", false, 80, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        purchase::SalePriceInput in;
        in.precioCpra = money(c.precio);
        in.unidadCpra = QString::fromLatin1(c.unidad);
        in.unidadAlt1 = c.factor1 > 0 || QLatin1String(c.unidad) == QLatin1String("CAJA") ? QStringLiteral("CAJA") : QString();
        in.factorAlt1 = money(c.factor1);
        in.ivaCosto = c.ivaCosto;
        in.tarifaIva = money(19);
        in.margen = money(c.margen);
        const purchase::SalePrices out = purchase::salePrices(in);
        EXPECT_EQ(out.costo, money(c.costo));
        EXPECT_EQ(out.computed, c.computed);
        if (c.computed) {
            EXPECT_EQ(out.precio, money(c.venta));
            if (c.factor1 > 0)
                EXPECT_EQ(out.precio1, money(c.venta1));
        }
    }
}

} // namespace
} // namespace pitest
