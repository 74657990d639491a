// The data module's rules without a form: what header and list rows become when they
// are stored on the client, the display formats and printer names, and the prices by
// unit, dependent price lists and the price of fractional lines.
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/SystemInfo.h"

#include <gtest/gtest.h>

namespace {

Currency money(double v)
{
    return Currency::fromDouble(v);
}

// Fields from "Name:type" specs (S string, I integer, F float, C currency, D date, M memo).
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
                                : kind == QLatin1Char('D') ? ftDateTime
                                : kind == QLatin1Char('M') ? ftMemo
                                                           : ftString;
        ds.FieldDefs().Add(name, type, type == ftString ? 60 : 0);
    }
    ds.CreateDataSet();
}

TEST(SalesRows, AListRowShowsItsStateAndTheTaxAuthoritysAnswer)
{
    struct Case {
        const char* estado;
        const char* presentada;
        const char* response;
        const char* eventos;
        const char* estadoAct;
        const char* responseTxt;
        const char* commentsTxt;
        int anexos;
    };
    const Case cases[] = {
        {"CE", "S", "", "", "Presentada", "", "C", 0},
        {"CE", "N", "", "", "Cerrada", "", "C", 3},
        {"AC", "E", "100", "", "Abierta", "Firmada", "C", -1},
        {"AN", "", "310", "", "Anulada", "XML Errado", "C", 0},
        {"XX", "", "", "", "", "", "C", 0},
        {"CE", "S", "7200002", "030=2024-03-01 10:15,032=2024-03-02", "Presentada", "Aceptada (F B)",
         "C\rAcuse de recibo de la Factura: 2024-03-01\rRecibo del Bien o Servicio: 2024-03-02", 1},
        {"CE", "N", "999", "034=2024-03-05", "Cerrada", " (T)", "C\rAceptación Tácita de la Factura: 2024-03-05", 0},
    };
    for (const Case& c : cases) {
        TdmSalesInvoices dm;
        TClientDataSet& list = *dm.tbFacturas;
        define(list, {"Estado", "Presentada", "Response", "Comments", "EventosDIAN", "AnexosId:I", "TotalIvaMon:C",
                      "EstadoAct", "IndAnexo:I", "TotalIvaCon:C", "ResponseTxt", "CommentsTxt:M"});
        list.AppendRecord({c.estado, c.presentada, c.response, "C", c.eventos, c.anexos, 19000.5});
        SCOPED_TRACE(std::string(c.estado) + "/" + c.response);
        EXPECT_EQ(list.FieldByName("EstadoAct")->AsString(), QString::fromUtf8(c.estadoAct));
        EXPECT_EQ(list.FieldByName("ResponseTxt")->AsString(), QString::fromUtf8(c.responseTxt));
        EXPECT_EQ(list.FieldByName("CommentsTxt")->AsString(), QString::fromUtf8(c.commentsTxt));
        EXPECT_EQ(list.FieldByName("IndAnexo")->AsInteger(), c.anexos >= 1 ? 1 : 0);
        EXPECT_EQ(list.FieldByName("TotalIvaCon")->AsCurrency(), money(19000.5));
    }
    // A row without the optional fields is stored as it is.
    TdmSalesInvoices dm;
    define(*dm.tbFacturas, {"Estado", "Documento:I"});
    dm.tbFacturas->AppendRecord({"CE", 7});
    EXPECT_EQ(dm.tbFacturas->RecordCount(), 1);
}

TEST(SalesRows, AHeaderShowsItsTaxesTogetherAndAlwaysHasADueDate)
{
    TdmSalesInvoices dm;
    TClientDataSet& h = *dm.tbFactura;
    const QDateTime fecha = naive::dateTime(2024, 3, 1);
    define(h, {"FechaDoc:D", "Vencimiento:D", "TotalIvaMon:C", "TotalIvaCon:C"});
    h.AppendRecord({fecha, QVariant(), 19000, 0});
    EXPECT_EQ(h.FieldByName("TotalIvaCon")->AsCurrency(), money(19000));
    EXPECT_EQ(h.FieldByName("Vencimiento")->AsDateTime(), fecha);
    h.Edit();
    h.FieldByName("Vencimiento")->SetAsDateTime(naive::fromSerial(0));
    h.Post();
    EXPECT_EQ(h.FieldByName("Vencimiento")->AsDateTime(), fecha);
    h.Edit();
    h.FieldByName("Vencimiento")->SetAsDateTime(naive::dateTime(2024, 4, 1));
    h.Post();
    EXPECT_EQ(h.FieldByName("Vencimiento")->AsDateTime(), naive::dateTime(2024, 4, 1));

    define(h, {"TotalIvaMon:C", "TotalConMon:C", "TotalIvaCon:C", "SubTotalMon:C", "TotalFacMon:C", "Cantidad:F",
               "VlrRetRtaMon:C", "TotalRetMon:C"});
    h.AppendRecord({19000.1234, 800.0001, 0});
    EXPECT_EQ(h.FieldByName("TotalIvaCon")->AsCurrency(), money(19800.1235));
    EXPECT_EQ(h.FieldByName("SubTotalMon")->DisplayFormat(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(h.FieldByName("TotalFacMon")->DisplayFormat(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(h.FieldByName("Cantidad")->DisplayFormat(), QStringLiteral("#,##0"));
    EXPECT_EQ(h.FieldByName("TotalRetMon")->DisplayFormat(), QStringLiteral("#,##0.00"));
}

TEST(SalesRows, DecimalFormatsAndNetworkPrinters)
{
    TdmSalesInvoices dm;
    EXPECT_EQ(TdmSalesInvoices::getDecimalFormat(nullptr), QStringLiteral("#,##0.00"));
    struct Case { QVariant value; const char* format; };
    for (const Case& c : {Case{1, "#,##0"}, Case{0.5, "#,##0.0"}, Case{0.001, "#,##0.000"}, Case{100, "#,##0"},
                          Case{QVariant(), "#,##0.00"}, Case{2.25, "#,##0.00"}}) {
        define(*dm.tbEmpresa, {"Decimales:F"});
        dm.tbEmpresa->AppendRecord({c.value});
        EXPECT_EQ(TdmSalesInvoices::getDecimalFormat(dm.tbEmpresa->FieldByName("Decimales")), QString::fromLatin1(c.format))
            << c.value.toString().toStdString();
    }
    define(*dm.tbEmpresa, {"Decimales:C"});
    EXPECT_EQ(TdmSalesInvoices::getDecimalFormat(dm.tbEmpresa->FieldByName("Decimales")), QStringLiteral("#,##0.00"));
    dm.tbEmpresa->AppendRecord({0.01});
    EXPECT_EQ(TdmSalesInvoices::getDecimalFormat(dm.tbEmpresa->FieldByName("Decimales")), QStringLiteral("#,##0.00"));

    SystemInfo::setComputerName(QStringLiteral("caja1"));
    EXPECT_EQ(TdmSalesInvoices::getImpresasoraRed(QStringLiteral("\\\\caja1\\COCINA")), QStringLiteral("COCINA"));
    EXPECT_EQ(TdmSalesInvoices::getImpresasoraRed(QStringLiteral("\\\\CAJA1\\Bar 2")), QStringLiteral("Bar 2"));
    EXPECT_EQ(TdmSalesInvoices::getImpresasoraRed(QStringLiteral("\\\\CAJA2\\COCINA")), QStringLiteral("\\\\CAJA2\\COCINA"));
    EXPECT_EQ(TdmSalesInvoices::getImpresasoraRed(QStringLiteral("COCINA")), QStringLiteral("COCINA"));
    EXPECT_EQ(TdmSalesInvoices::getImpresasoraRed(QStringLiteral("\\\\CAJA10\\COCINA")), QStringLiteral("\\\\CAJA10\\COCINA"));
    SystemInfo::setComputerName(QString());

    define(*dm.tbFactura, {"Alcance", "TipoFactId:I", "Contingencia"});
    dm.tbFactura->AppendRecord({"FV", 3, "N"});
    EXPECT_EQ(dm.getDocumentTypeCodeInt(dm.tbFactura), QStringLiteral("02"));
}

// ---------------------------------------------------------------- prices

const QStringList kPrecioCols{"PrecioId:I", "PadreId:I", "TipoDescId", "DescLista:C", "Descuento:C", "Redondeo:C",
                              "PrecioMin:C", "Precio:C", "Precio1:C", "Precio2:C", "PrecioIVA:C", "PrecioIVA1:C",
                              "PrecioIVA2:C"};

class Prices : public ::testing::Test {
protected:
    void SetUp() override
    {
        define(*dm.tbPrecio, kPrecioCols);
        define(*dm.tbRegistro, {"PrecioId:I", "UnidadVta", "UnidadInv", "UnidadAlt1", "UnidadAlt2"});
        define(*dm.tbEmpresa, {"PreciosIVA", "IndPrecioDec"});
        define(*dm.tbDetalle, {"ItemId:I", "Cantidad:F", "PrecioVta:C"});
    }
    void empresa(const char* preciosIva, const char* indPrecioDec)
    {
        dm.tbEmpresa->EmptyDataSet();
        dm.tbEmpresa->AppendRecord({preciosIva, indPrecioDec});
    }
    void linea(int precioId, const char* unidad)
    {
        dm.tbRegistro->EmptyDataSet();
        dm.tbRegistro->AppendRecord({precioId, unidad, "UND", "CAJA", "PAQ"});
    }
    struct Result {
        Currency precio, descuento, minimo;
    };
    Result calcular(Currency minimoAntes = money(0.7))
    {
        Result r{money(-1), money(-1), minimoAntes};
        dm.CalcularPrecioDescuento(r.precio, r.descuento, r.minimo);
        return r;
    }
    TdmSalesInvoices dm;
};

TEST_F(Prices, TheUnitSoldPicksTheColumnAndTheListItsDiscount)
{
    dm.tbPrecio->AppendRecord({1, 0, "D", 5, 8, 0, 80, 1000, 11000, 500, 1190, 13090, 595});
    dm.tbPrecio->AppendRecord({2, 0, "X", 5, 8, 0, 0, 2000, 22000, 900, 2380, 26180, 1071});
    struct Case { const char* preciosIva; int lista; const char* unidad; double precio, descuento, minimo; };
    const Case cases[] = {
        {"S", 1, "CAJA", 13090, 5, 0.8}, {"N", 1, "CAJA", 11000, 5, 0.8}, {"N", 1, "UND", 1000, 5, 0.8},
        {"S", 1, "PAQ", 595, 5, 0.8},    {"N", 1, "KILO", 0, 5, 0.8},     {"N", 2, "UND", 2000, 8, 0},
    };
    for (const Case& c : cases) {
        empresa(c.preciosIva, "N");
        linea(c.lista, c.unidad);
        const Result r = calcular();
        EXPECT_EQ(r.precio, money(c.precio)) << c.unidad << " " << c.lista;
        EXPECT_EQ(r.descuento, money(c.descuento));
        EXPECT_EQ(r.minimo, money(c.minimo));
    }
    // Without a row for the line's list: nothing, and the minimum as it came.
    linea(9, "UND");
    const Result none = calcular(money(0.7));
    EXPECT_EQ(none.precio, Currency());
    EXPECT_EQ(none.descuento, Currency());
    EXPECT_EQ(none.minimo, money(0.7));
    // A unit named like two of the product's units takes the later one.
    dm.tbRegistro->EmptyDataSet();
    dm.tbRegistro->AppendRecord({1, "UND", "UND", "UND", "PAQ"});
    EXPECT_EQ(calcular().precio, money(11000));
}

TEST_F(Prices, DependentListsFollowTheirParentRoundedToTheirStep)
{
    struct Case { const char* kind; double descLista, redondeo, parent, expected; double descuento; };
    const Case cases[] = {
        {"P", 10, 50, 1025, 900, 0},        // 922.5 / 50 = 18.45 -> 18
        {"P", 10, 100, 12345, 11100, 0},    // 111.105 -> 111
        {"D", 7, 400, 1000, 800, 7},        // 2.5 -> 2 (not 3); the list's discount applies
        {"P", 0, 400, 1400, 1600, 0},       // 3.5 -> 4
        {"P", 10, 0, 1025, 922.5, 0},       // no step: parent x factor to four decimals
        {"P", 33.33333, -5, 100.01, 66.6767, 0},   // factor 0.6667; 66.676667 to four decimals
    };
    for (const Case& c : cases) {
        define(*dm.tbPrecio, kPrecioCols);
        dm.tbPrecio->AppendRecord({1, 0, "D", 0, 0, 0, 0, c.parent, c.parent, c.parent, c.parent, c.parent, c.parent});
        dm.tbPrecio->AppendRecord({2, 1, c.kind, c.descLista, 3, c.redondeo, 0, 1, 1, 1, 1, 1, 1});
        dm.tbPrecio->First();
        dm.ActualizarPrecioDependiente(*dm.tbPrecio);
        ASSERT_TRUE(dm.tbPrecio->Locate("PrecioId", 2));
        for (const char* col : {"Precio", "Precio1", "Precio2", "PrecioIVA", "PrecioIVA1", "PrecioIVA2"})
            EXPECT_EQ(dm.tbPrecio->FieldByName(col)->AsCurrency(), money(c.expected)) << c.kind << c.parent << " " << col;
        EXPECT_EQ(dm.tbPrecio->FieldByName("Descuento")->AsCurrency(), c.kind[0] == 'P' ? money(3) : money(c.descuento));
    }
}

TEST_F(Prices, TheStepStaysInstalledAndDetachedWhileItRuns)
{
    dm.tbPrecio->AppendRecord({1, 0, "D", 0, 0, 0, 0, 1000, 1000, 1000, 1000, 1000, 1000});
    dm.tbPrecio->AppendRecord({2, 1, "P", 10, 0, 50, 0, 0, 0, 0, 0, 0, 0});
    dm.tbPrecio->AppendRecord({3, 2, "P", 40, 0, 100, 0, 0, 0, 0, 0, 0, 0});   // depends on a dependent list
    dm.tbPrecio->AppendRecord({4, 77, "P", 50, 0, 100, 0, 5, 5, 5, 5, 5, 5});   // its parent is missing
    EXPECT_FALSE(dm.tbPrecio->AfterPost);
    dm.tbPrecio->SetRecNo(3);
    dm.ActualizarPrecioDependiente(*dm.tbPrecio);
    EXPECT_EQ(dm.tbPrecio->RecNo(), 3);
    ASSERT_TRUE(dm.tbPrecio->AfterPost);
    const auto precio = [this](int id) { return dm.tbPrecio->Lookup("PrecioId", id, "Precio").toDouble(); };
    EXPECT_EQ(precio(2), 900);
    EXPECT_EQ(precio(3), 500);   // 900 x 0.6 = 540 in steps of 100
    EXPECT_EQ(precio(4), 5);

    // A later post of a price row recomputes the dependent ones.
    ASSERT_TRUE(dm.tbPrecio->Locate("PrecioId", 1));
    dm.tbPrecio->Edit();
    dm.tbPrecio->FieldByName("Precio")->SetAsCurrency(money(2000));
    dm.tbPrecio->Post();
    EXPECT_EQ(precio(2), 1800);
    EXPECT_EQ(precio(3), 1100);  // 1,080

    // A row the step cannot read: the failure reaches the caller, nothing is left half-edited.
    dm.tbPrecio->AfterPost = nullptr;
    define(*dm.tbPrecio, {"PrecioId:I", "PadreId:I", "TipoDescId", "DescLista:C", "Descuento:C", "Precio:C"});
    dm.tbPrecio->AppendRecord({1, 0, "D", 0, 0, 1000});
    dm.tbPrecio->AppendRecord({2, 1, "P", 10, 0, 0});
    dm.tbPrecio->SetRecNo(1);
    EXPECT_ANY_THROW(dm.ActualizarPrecioDependiente(*dm.tbPrecio));
    EXPECT_EQ(dm.tbPrecio->RecNo(), 1);
    EXPECT_EQ(dm.tbPrecio->State(), dsBrowse);
    EXPECT_TRUE(dm.tbPrecio->AfterPost);
}

TEST_F(Prices, FractionalLinesTakeTheHighestPriceOfTheirOpenGroup)
{
    dm.tbPrecio->AppendRecord({1, 0, "X", 0, 0, 0, 0, 15000, 15000, 15000, 15000, 15000, 15000});
    linea(1, "UND");
    empresa("N", "S");
    struct Case {
        QList<std::pair<double, double>> before;   // lines before the edited one: quantity, price
        double similar;
        double priced;
    };
    const Case cases[] = {
        {{{0.5, 20000}}, 20000, 20000},                        // the second half of a 20,000 unit
        {{{0.5, 20000}, {0.5, 18000}}, 0, 15000},              // a complete group: its own price
        {{{0.5, 20000}, {2, 30000}}, 20000, 20000},            // a whole line does not break the group
        {{{0.5, 12000}}, 12000, 15000},                        // a cheaper half keeps the own price
        {{{0.25, 21000}, {0.25, 25000}}, 25000, 25000},
        {{}, 0, 15000},
    };
    for (const Case& c : cases) {
        dm.tbDetalle->EmptyDataSet();
        int item = 0;
        for (const auto& [cantidad, precio] : c.before)
            dm.tbDetalle->AppendRecord({++item, cantidad, precio});
        dm.tbDetalle->AppendRecord({++item, 0.5, 15000});   // the line being edited
        dm.FRecordEdit = item;
        EXPECT_EQ(dm.getPrecioVtaSimilarInt(), money(c.similar)) << c.before.size();
        EXPECT_EQ(calcular().precio, money(c.priced)) << c.before.size();
        EXPECT_EQ(dm.tbDetalle->RecNo(), item);
    }
    // Nobody set the edited line: nothing is scanned. A new line scans them all.
    dm.FRecordEdit = 0;
    EXPECT_EQ(dm.getPrecioVtaSimilarInt(), Currency());
    dm.FRecordEdit = std::numeric_limits<int>::max();
    dm.tbDetalle->EmptyDataSet();
    dm.tbDetalle->AppendRecord({1, 0.5, 20000});
    EXPECT_EQ(dm.getPrecioVtaSimilarInt(), money(20000));
    // The company does not ask for it.
    empresa("N", "N");
    EXPECT_EQ(calcular().precio, money(15000));
}

} // namespace
