// The touch point of sale: what the product box makes of a typed or scanned text, a
// table's new invoice created on the server at its first product, products by code
// (blocked, weighed, with lots) and by the picture buttons of the folders, kitchen
// lines that need a supervisor and the cancellation ticket of a deleted one, and a sale
// closed through its payment that opens the drawer for cash and starts the next.
#include "sales/salesinvoices/tests/LineFixture.h"
#include "sales/salesinvoices/tests/PrintFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CardView.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/EnterAsTab.h"
#include "platform/widgets/GridView.h"
#include "sales/salesinvoices/PosProductEntry.h"

#include <QLabel>
#include <QPointer>

namespace sales {
namespace {

const QStringList kProductoCols{"ProductoId:I", "CodigoProd:S20", "Estado:S2",   "UnidadInv:S10", "UnidadBar:S10",
                                "UnidadAlt1:S10", "UnidadAlt2:S10", "FactorAlt1:F", "FactorAlt2:F", "TarifaIvaId:I",
                                "TarifaIVA:F",   "TarifaConId:I",  "TarifaCon:F",  "ValorIco:C",    "DetalleInv:S1",
                                "ClaseProd:S1",  "SaldoBod:F"};
const QStringList kPrecioCols{"PrecioId:I", "CodigoLst:S5", "NombreLst", "Precio:C", "PrecioIVA:C", "PadreId:I"};
const QStringList kCardCols{"CarpetaId:I", "ProductoId:I", "Descripcion", "AnexosId:I", "Precio:C", "PrecioId:I", "UnidadInv:S10"};

QVariantList producto(const char* codigo, const char* estado, const char* unidad, const char* detalle = "",
                      double saldo = 100)
{
    return {11, codigo, estado, unidad, "", "", "", 1, 1, 2, 19, 0, 0, 0, detalle, "A", saldo};
}

QVariant sent(const StandInRequest& r, const char* field)
{
    return moduletest::sentField(r, QString::fromLatin1(field), QStringLiteral("Registro"));
}

// A field of the form's header.
QString fieldOf(QObject* form, const char* field)
{
    return table(form, "tbFactura")->FieldByName(QString::fromLatin1(field))->AsString();
}

TEST(TypedCode, TheBoxTextGivesTheCodeAndTheQuantity)
{
    struct Case {
        const char* text;
        const char* code;
        const char* quantity;   // nullptr: refused with the quantity message
        bool plain;
    };
    const Case cases[] = {
        {"3*7702", "7702", "3", false},
        {"1.5*QUESO", "QUESO", "1.5", false},
        {"0*7702", nullptr, nullptr, false},
        {"X*7702", nullptr, nullptr, false},
        {"-2*7702", nullptr, nullptr, false},
        {"2501234005007", "1234", "500", false},   // a weight label: code 4-7, quantity 8-12
        {"2501234000007", "1234", "1", false},     // an empty weight counts one
        {"250123400A507", "1234", "1", false},     // a weight that is no number
        {"25012345", "25012345", "1", true},       // too short for a label
        {"7702", "7702", "1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (!c.quantity) {
            try {
                posentry::parseTypedCode(QString::fromLatin1(c.text));
                ADD_FAILURE() << "accepted";
            } catch (const AppError& e) {
                EXPECT_EQ(e.message(), QStringLiteral("No es posible determinar la cantidad a Facturar"));
            }
            continue;
        }
        const posentry::TypedCode t = posentry::parseTypedCode(QString::fromLatin1(c.text));
        EXPECT_EQ(t.code, QString::fromLatin1(c.code));
        EXPECT_EQ(t.quantity, Currency::fromText(c.quantity));
        EXPECT_EQ(t.plain, c.plain);
    }
}

TEST(TypedCode, KilogramsAndGramsTakeTheScalesReading)
{
    struct Case {
        const char* unit;
        const char* weight;
        const char* quantity;   // nullptr: the unit is not weighed
    };
    const Case cases[] = {{"KG", "1.25", "1.25"},   {"kilos", "1.25", "1.25"}, {"GRAMOS", "1.25", "1250"},
                          {"GR", "0", "0"},          {"UND", "1.25", nullptr}};
    for (const Case& c : cases) {
        Currency q = Currency::fromInt(7);
        EXPECT_EQ(posentry::weighedUnit(QString::fromLatin1(c.unit), Currency::fromText(c.weight), q), c.quantity != nullptr)
            << c.unit;
        EXPECT_EQ(q, c.quantity ? Currency::fromText(c.quantity) : Currency::fromInt(7)) << c.unit;
    }
}

class TouchPos : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,CON=S,ETM=N"));
        reply(QStringLiteral("TInventar.getCarpetasArbol"), Reply().table(QStringLiteral("result"), kCardCols, {}));
        reply(QStringLiteral("TInventar.ActualizarFactura"),
              Reply().table(QStringLiteral("result"), kFacturaCols, {header(501, "FV", "AC")}));
        prices({{1, "L01", "GENERAL", 2500, 2975, 0}});
    }

    void prices(const QList<QVariantList>& rows, const QVariantList& product = producto("P1", "AC", "UND"))
    {
        reply(QStringLiteral("TInventar.getProductoXPosBalPrecio"),
              Reply()
                  .table(QStringLiteral("result"), kProductoCols, {product})
                  .table(QStringLiteral("Precios"), kPrecioCols, rows)
                  .value(QStringLiteral("LoteNro"), ""));
    }

    void stored(double subTotal, const char* datoTec1 = "")
    {
        reply(QStringLiteral("TInventar.ActualizarFacturaItem"),
              Reply()
                  .table(QStringLiteral("result"), kDetalleCols, {{1, "P1", "GASEOSA", 3, 2500, subTotal, subTotal, 0, datoTec1}})
                  .table(QStringLiteral("Factura"), kFacturaCols, {header(501, "FV", "AC", subTotal)}));
    }

    TfrmBase* openTable(const QStringList& more = {})
    {
        QStringList lines{"PuestoPOS=CAJA1", "Soporte=MESA 4"};
        lines << more;
        return open(QStringLiteral("TfrmSalesInvoicesFcTl"), lines);
    }

    // How many times the class was asked for.
    int requested(const char* className) const
    {
        int n = 0;
        for (const auto& r : shell->requests())
            n += r.className == QLatin1String(className);
        return n;
    }

    static void type(TfrmBase* form, const QString& text)
    {
        auto* box = fd::find<TextEdit>(form, QStringLiteral("edProductoId"));
        box->setText(text);
        fd::pressKey(box, Qt::Key_Return);
    }
};

TEST_F(TouchPos, ATablesNewInvoiceIsCreatedByItsFirstProductOnly)
{
    stored(7500);
    TfrmBase* form = openTable();
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFactura")).isEmpty());
    EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("edDocumento"))->Text(), QStringLiteral("*"));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getCarpetasArbol")), QStringList{"PadreId=0"});
    // Enter adds the product even where it otherwise moves to the next control.
    EXPECT_FALSE(EnterAsTabFilter::handlesEnterOn(fd::find<TextEdit>(form, QStringLiteral("edProductoId")), Qt::NoModifier));

    type(form, QStringLiteral("3*p1"));
    ASSERT_EQ(calls(QStringLiteral("TInventar.ActualizarFactura")).size(), 1) << s(messages.texts().join('\n'));
    const StandInRequest created = calls(QStringLiteral("TInventar.ActualizarFactura")).last();
    EXPECT_EQ(created.param(QStringLiteral("OrigenId")), QStringLiteral("POS"));
    EXPECT_EQ(sent(created, "Soporte").toString(), QStringLiteral("MESA 4"));
    EXPECT_EQ(sent(created, "Estado").toString(), QStringLiteral("AC"));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProductoXPosBalPrecio")), (QStringList{"CodigoProd=P1", "BodegaId=1"}));
    const StandInRequest line = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).last();
    EXPECT_EQ(line.param(QStringLiteral("Operacion")).toInt(), 0);
    EXPECT_EQ(sent(line, "Documento").toLongLong(), 501);
    EXPECT_EQ(sent(line, "ItemId").toInt(), 0);
    EXPECT_DOUBLE_EQ(sent(line, "Cantidad").toDouble(), 3);
    EXPECT_EQ(sent(line, "PrecioId").toInt(), 1);   // the header has none: the first list
    EXPECT_DOUBLE_EQ(sent(line, "PrecioVta").toDouble(), 2500);
    EXPECT_EQ(sent(line, "DatoTec3").toString(), QStringLiteral("CMD"));
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 1);
    EXPECT_TRUE(fd::find<TextEdit>(form, QStringLiteral("edProductoId"))->Text().isEmpty());
    EXPECT_EQ(form->Results().values(QStringLiteral("Operacion")), QStringLiteral("1"));

    // The second product finds the invoice made.
    type(form, QStringLiteral("P1"));
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFactura")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 2);
}

TEST_F(TouchPos, ANewInvoiceNeedsAnOpenCashBoxAndTheSettingsOfThePrefixOrTheStation)
{
    const QByteArray none = Reply().table(QStringLiteral("result"), {"TipoDocId:S4"}, {});
    const QByteArray station = Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Alcance:S2", "FechaSys:D", "BodegaId:I"},
                                             {{"FE", "FV", QDateTime(QDate(2024, 3, 2), QTime(18, 5)), 4}});
    struct Case {
        const char* name;
        int prefijo;
        bool caja;
        bool tipo;      // the prefix has settings
        bool puesto;    // the station has settings
        QStringList asked;
        const char* message;   // nullptr: prepared, from the station's settings unless the prefix has them
    };
    const Case cases[] = {
        {"no cash box", 3, false, true, true, {"TContable.getMiCajaActiva"},
         "No es posible generar Factura de venta para POS. No se ha hecho apertura de la caja"},
        {"the prefix's", 3, true, true, true, {"TContable.getMiCajaActiva", "TInventar.getParamsFactTipoPC"}, nullptr},
        {"prefix without settings", 3, true, false, true,
         {"TContable.getMiCajaActiva", "TInventar.getParamsFactTipoPC", "TInventar.getParamsFactPC"}, nullptr},
        {"no prefix", 0, true, true, true, {"TContable.getMiCajaActiva", "TInventar.getParamsFactPC"}, nullptr},
        {"no settings", 3, true, false, false,
         {"TContable.getMiCajaActiva", "TInventar.getParamsFactTipoPC", "TInventar.getParamsFactPC"},
         "No es posible generar Factura de Venta para POS. No se ha especificado  un punto de venta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session(c.prefijo);
        if (!c.caja)
            reply(QStringLiteral("TContable.getMiCajaActiva"), none);
        if (!c.tipo)
            reply(QStringLiteral("TInventar.getParamsFactTipoPC"), none);
        reply(QStringLiteral("TInventar.getParamsFactPC"), c.puesto ? station : none);
        const int from = int(sentMethods().size());
        // Without a cash box or settings the sale does not open: the opener shows why.
        TfrmBase* form = nullptr;
        QString refused;
        try {
            form = openTable();
        } catch (const AppError& e) {
            refused = e.message();
        }
        QStringList asked;
        for (const QString& m : sentMethods(from))
            if (m.startsWith(QLatin1String("TContable.getMiCaja")) || m.startsWith(QLatin1String("TInventar.getParamsFact")))
                asked << m;
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(refused, c.message ? QString::fromUtf8(c.message) : QString());
        if (!c.message) {
            ASSERT_TRUE(form);
            if (c.prefijo > 0) {
                EXPECT_EQ(lastParams(QStringLiteral("TInventar.getParamsFactTipoPC")), QStringList{"PrefijoId=3"});
            }
            if (asked.contains(QStringLiteral("TInventar.getParamsFactPC"))) {
                EXPECT_EQ(lastParams(QStringLiteral("TInventar.getParamsFactPC")), QStringList{"NombrePC=CAJA1"});
            }
            const bool fromStation = !c.tipo || c.prefijo == 0;
            EXPECT_EQ(fieldOf(form, "TipoDocId"), fromStation ? QStringLiteral("FE") : QStringLiteral("FV"));
            EXPECT_EQ(fieldOf(form, "BodegaId"), fromStation ? QStringLiteral("4") : QStringLiteral("1"));
            TClientDataSet* header = table(form, "tbFactura");
            EXPECT_EQ(header->FieldByName(QStringLiteral("FechaDoc"))->AsDateTime().time(), QTime(0, 0));
            EXPECT_EQ(fieldOf(form, "Estado"), QStringLiteral("AC"));
            EXPECT_EQ(fieldOf(form, "SucursalId"), QStringLiteral("2"));
            EXPECT_EQ(fieldOf(form, "PuestoPC"), QStringLiteral("CAJA1"));
            EXPECT_EQ(fieldOf(form, "Soporte"), QStringLiteral("MESA 4"));
            EXPECT_EQ(header->FieldByName(QStringLiteral("Documento"))->AsLargeInt(), 0);   // held on this client only
        }
        if (form)
            form->Close();
        reply(QStringLiteral("TContable.getMiCajaActiva"),
              Reply().table(QStringLiteral("result"), {"CajaId:I", "NombreCaja"}, {{1, "CAJA PRINCIPAL"}}));
        settings(QStringLiteral("FV"));
    }
}

TEST_F(TouchPos, TheCustomerAndSellerOfANewInvoiceAreChosenOnceTheServerNumberedIt)
{
    struct Case {
        const char* action;
        const char* dialog;
        QStringList lines;
    };
    const Case cases[] = {
        {"acClientePOS", "TfrmSalesInvoicesECli", {"TipoDocId=FV", "Documento=501"}},
        {"acVendedor", "TfrmSalesInvoicesEVen", {"TipoDocId=FV", "Documento=501", "PuestoPOS=CAJA1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        onModal(QString::fromLatin1(c.dialog), [](TfrmBase&) {});
        const int created = calls(QStringLiteral("TInventar.ActualizarFactura")).size();
        TfrmBase* form = openTable();
        ASSERT_TRUE(run(form, QString::fromLatin1(c.action)));
        EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFactura")).size(), created + 1);
        EXPECT_EQ(params(QString::fromLatin1(c.dialog)), c.lines);
        // Numbered once: the dialog opens again on the same invoice.
        ASSERT_TRUE(run(form, QString::fromLatin1(c.action)));
        EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFactura")).size(), created + 1);
        EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbCliente"))->text(), QStringLiteral("900123 - ANA PEREZ"));
        EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbVendedor"))->text(), QStringLiteral("71000 - CARLOS RUIZ"));
        form->Close();
    }
}

TEST_F(TouchPos, RefusedTextsSendNoLineAndStayInTheBox)
{
    struct Case {
        const char* text;
        QVariantList product;
        const char* message;
        int lookups;   // product reads
    };
    const Case cases[] = {
        {"0*P1", producto("P1", "AC", "UND"), "No es posible determinar la cantidad a Facturar", 0},
        {"P1", producto("P1", "IN", "UND"), "El servicio / producto especificado se encuentra bloqueado", 1},
    };
    stored(2500);
    for (const Case& c : cases) {
        prices({{1, "L01", "GENERAL", 2500, 2975, 0}}, c.product);
        TfrmBase* form = openTable();
        const int read = calls(QStringLiteral("TInventar.getProductoXPosBalPrecio")).size();
        type(form, QString::fromLatin1(c.text));
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), QString::fromUtf8(c.message)) << c.text;
        EXPECT_EQ(calls(QStringLiteral("TInventar.getProductoXPosBalPrecio")).size() - read, c.lookups) << c.text;
        EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).isEmpty()) << c.text;
        EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("edProductoId"))->Text(), QString::fromLatin1(c.text));
        form->Close();
    }
}

TEST_F(TouchPos, TheSpaceBarLooksTheProductUpAndKeepsTheQuantityTyped)
{
    picklists::install();
    stored(7500);
    struct Case {
        const char* typed;
        QStringList result;   // the list's answer; empty: given up
        const char* sent;     // the code asked for; nullptr: nothing added
        double quantity;
        const char* left;     // the box afterwards
    };
    const Case cases[] = {
        {"3*", {"result=P1"}, "P1", 3, ""},
        {"GASEO", {"result=P1"}, "P1", 1, ""},
        {"3*", {}, nullptr, 0, "3*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        picklists::script(QStringLiteral("TfrmProductCatalogView"), c.result);
        TfrmBase* form = openTable();
        const int added = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size();
        auto* box = fd::find<TextEdit>(form, QStringLiteral("edProductoId"));
        box->setText(QString::fromLatin1(c.typed));
        fd::pressKey(box, Qt::Key_Space);
        EXPECT_EQ(picklists::openings(QStringLiteral("TfrmProductCatalogView")).last(), QStringList{"RETURN=SI"});
        EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size() - added, c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProductoXPosBalPrecio")).value(0),
                      QStringLiteral("CodigoProd=") + QString::fromLatin1(c.sent));
            EXPECT_DOUBLE_EQ(sent(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).last(), "Cantidad").toDouble(),
                             c.quantity);
        }
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.left));   // the space itself is never typed
        form->Close();
    }
}

TEST_F(TouchPos, APlainCodeInKilogramsOrGramsTakesTheWeightShown)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    ScopedClock scoped(clock);
    stored(2500);
    struct Case {
        const char* unit;
        const char* lectura;
        double quantity;
        bool shown;
    };
    for (const Case& c : {Case{"KG", "1.25", 1.25, true}, Case{"GRAMOS", "1.25", 1250, true}, Case{"KG", "", 0, false}}) {
        prices({{1, "L01", "GENERAL", 2500, 2975, 0}}, producto("QUESO", "AC", c.unit));
        dm->svrParams().setValue(QStringLiteral("LECTURA"), QString::fromLatin1(c.lectura));
        TfrmBase* form = openTable();
        clock.advanceMs(60);
        EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbCantidad"))->isVisibleTo(form), c.shown);
        type(form, QStringLiteral("QUESO"));
        EXPECT_DOUBLE_EQ(sent(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).last(), "Cantidad").toDouble(), c.quantity)
            << c.unit << " " << c.lectura;
        form->Close();
    }
}

TEST_F(TouchPos, AProductAnsweredWithoutPricesIsNeverPricedByTheProductBefore)
{
    stored(2500);
    TfrmBase* form = openTable();
    type(form, QStringLiteral("P1"));
    EXPECT_DOUBLE_EQ(
        sent(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).last(), "PrecioVta").toDouble(), 2500);
    // P2 has no price list: its reply brings no "Precios".
    reply(QStringLiteral("TInventar.getProductoXPosBalPrecio"),
        Reply()
            .table(QStringLiteral("result"), kProductoCols, {producto("P2", "AC", "UND")})
            .value(QStringLiteral("LoteNro"), ""));
    type(form, QStringLiteral("P2"));
    const StandInRequest line = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).last();
    EXPECT_EQ(sent(line, "CodigoProd").toString(), QStringLiteral("P2"));
    EXPECT_DOUBLE_EQ(sent(line, "PrecioVta").toDouble(), 0);
    // A code the reply finds nothing for at all adds nothing, and stays to be corrected.
    reply(QStringLiteral("TInventar.getProductoXPosBalPrecio"), Reply());
    type(form, QStringLiteral("ZZ"));
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 2);
    EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("edProductoId"))->Text(), QStringLiteral("ZZ"));
}

TEST_F(TouchPos, AProductWithLotsAsksForOneUnlessTheCodeNamedIt)
{
    stored(2500);
    prices({{1, "L01", "GENERAL", 2500, 2975, 0}}, producto("P1", "AC", "UND", "L"));
    reply(QStringLiteral("TInventar.getLoteXCodigo"), Reply().table(QStringLiteral("result"), {"LoteNro:S30"}, {{"L-77"}}));
    TfrmBase* form = openTable();
    // Given up: nothing is added.
    onModal(QStringLiteral("TfrmSalesInvoicesLote"), [](TfrmBase&) {});
    type(form, QStringLiteral("P1"));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).isEmpty());
    EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesLote")), (QStringList{"DetalleInv=L", "ProductoId=11", "BodegaId=1"}));

    onModal(QStringLiteral("TfrmSalesInvoicesLote"), [](TfrmBase& lote) {
        EXPECT_EQ(typeAndLeave(&lote, QStringLiteral("edLoteNro"), QStringLiteral("L-77")), QString());
        click(&lote, "btAceptar");
    });
    type(form, QStringLiteral("P1"));
    ASSERT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_EQ(sent(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).last(), "LoteNro").toString(), QStringLiteral("L-77"));
}

TEST_F(TouchPos, FoldersOfButtonsLeadBackAndAProductButtonSellsOneUnit)
{
    reply(QStringLiteral("TInventar.getCarpetasArbol"),
          Reply().table(QStringLiteral("result"), kCardCols, {{5, 0, "BEBIDAS", 0, 0, 0, ""}}));
    server.on(QStringLiteral("TInventar.getCarpetasArbol"), {{QStringLiteral("PadreId"), QStringLiteral("5")}},
              Reply().table(QStringLiteral("result"), kCardCols, {{5, 31, "GASEOSA", 0, 3200, 2, "UND"}}));
    stored(3200);
    TfrmBase* form = openTable();
    auto* cards = fd::find<CardView>(form, QStringLiteral("tvTienda"));
    TClientDataSet* buttons = table(form, "tbProducto");
    const auto touch = [&](int row) { emit cards->clicked(cards->model()->index(row, 0)); };
    touch(0);
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getCarpetasArbol")), QStringList{"PadreId=5"});
    ASSERT_EQ(buttons->RecordCount(), 2);
    EXPECT_EQ(moduletest::rowsOf(*buttons, {"Descripcion", "CarpetaId", "AnexosId"}), (QStringList{"Anterior|0|-1", "GASEOSA|5|0"}));

    touch(1);
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFactura")).size(), 1);
    const StandInRequest line = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).last();
    EXPECT_EQ(sent(line, "ProductoId").toInt(), 31);
    EXPECT_DOUBLE_EQ(sent(line, "Cantidad").toDouble(), 1);
    EXPECT_DOUBLE_EQ(sent(line, "PrecioVta").toDouble(), 3200);
    EXPECT_EQ(sent(line, "PrecioId").toInt(), 2);
    EXPECT_EQ(sent(line, "UnidadVta").toString(), QStringLiteral("UND"));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getProductoXPosBalPrecio")).isEmpty());

    // "Anterior" goes back to the root.
    touch(0);
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getCarpetasArbol")), QStringList{"PadreId=0"});
    EXPECT_EQ(moduletest::rowsOf(*buttons, {"Descripcion"}), QStringList{"BEBIDAS"});
}

TEST_F(TouchPos, AFolderAnsweredWithoutButtonsShowsNoneOfTheFolderBefore)
{
    reply(QStringLiteral("TInventar.getCarpetasArbol"),
          Reply().table(QStringLiteral("result"), kCardCols, {{5, 0, "BEBIDAS", 0, 0, 0, ""}, {0, 31, "GASEOSA", 0, 3200, 2, "UND"}}));
    server.on(QStringLiteral("TInventar.getCarpetasArbol"), {{QStringLiteral("PadreId"), QStringLiteral("5")}},
              Reply().value(QStringLiteral("result"), "OK"));
    TfrmBase* form = openTable();
    auto* cards = fd::find<CardView>(form, QStringLiteral("tvTienda"));
    TClientDataSet* buttons = table(form, "tbProducto");
    emit cards->clicked(cards->model()->index(0, 0));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getCarpetasArbol")), QStringList{"PadreId=5"});
    EXPECT_EQ(moduletest::rowsOf(*buttons, {"Descripcion", "CarpetaId", "AnexosId"}), QStringList{"Anterior|0|-1"});
}

TEST_F(TouchPos, KitchenLinesNeedASupervisorAndADeletionPrintsItsCancellation)
{
    designed << QStringLiteral("SALESINVOICESCDFV");
    documento(header(501, "FV", "AC", 5000), {{4, "P1", "SOPA", 2, 2500, 5000, 5000, 0, "10:15"}},
              {"N", "N", 1, 0});
    reply(QStringLiteral("TConsole.VerificarUsuario"), Reply().table(QStringLiteral("result"), {"UsuarioId:I"}, {{77}}));
    // The supervisor may delete products; the cashier may not.
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("UsuarioId"), QStringLiteral("77")}},
              Reply().value(QStringLiteral("result"), QStringLiteral("RUN=S,ETM=S")));
    reply(QStringLiteral("TInventar.ActualizarFacturaItem"),
          Reply().table(QStringLiteral("Factura"), kFacturaCols, {header(501, "FV", "AC", 0)}));
    const QStringList ticketCols{"ItemId:I", "CodigoProd:S20", "NombreProd", "Impresora:S60"};
    reply(QStringLiteral("TInventar.getFacturaComandaAnl"),
          Reply()
              .table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "Estado:S2", "OrdenImpId:I", "IndMatrix:S1"},
                     {{"FV", 501, "AC", 1, "N"}})
              .table(QStringLiteral("Detalle"), ticketCols, {{4, "P1", "SOPA", "COCINA"}})
              .table(QStringLiteral("Empresa"), {"NombreTerc"}, {{"RESTAURANTE"}}));
    reply(QStringLiteral("TInventar.ActualizarComandaImprAnl"), Reply().table(QStringLiteral("result"), {"ItemId:I"}, {}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesFcTl"), {"PuestoPOS=CAJA1", "TipoDocId=FV", "Documento=501"});

    // Refused by the supervisor's dialog: the line stays.
    onModal(QStringLiteral("TfrmSalesInvoicesAutr"), [](TfrmBase&) {});
    ASSERT_TRUE(run(form, QStringLiteral("acEliminar")));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).isEmpty());

    onModal(QStringLiteral("TfrmSalesInvoicesAutr"), [](TfrmBase& autr) {
        fd::find<TextEdit>(&autr, QStringLiteral("edAutorizaId"))->setText(QStringLiteral("SUPER"));
        fd::find<TextEdit>(&autr, QStringLiteral("edPassword"))->setText(QStringLiteral("clave"));
        click(&autr, "btAceptar");
    });
    ASSERT_TRUE(run(form, QStringLiteral("acEliminar")));
    ASSERT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).last().param(QStringLiteral("Operacion")).toInt(), 2);
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 0);
    ASSERT_EQ(ui.jobs.size(), 1u);
    EXPECT_EQ(ui.jobs[0].printer, QStringLiteral("COCINA"));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.ActualizarComandaImprAnl")), (QStringList{"TipoDocId=FV", "Documento=501"}));

    // A cancellation with nothing to cancel is neither printed nor marked.
    reply(QStringLiteral("TInventar.getFacturaComandaAnl"),
          Reply()
              .table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "Estado:S2"}, {{"FV", 501, "AC"}})
              .table(QStringLiteral("Detalle"), ticketCols, {}));
    documento(header(501, "FV", "AC", 5000), {{5, "P2", "PAN", 1, 2500, 2500, 2500, 0, ""}});
    TfrmBase* other = open(QStringLiteral("TfrmSalesInvoicesFcTl"), {"PuestoPOS=CAJA1", "TipoDocId=FV", "Documento=501"});
    ASSERT_TRUE(run(other, QStringLiteral("acEliminar")));
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 2);
    EXPECT_EQ(ui.jobs.size(), 1u);
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarComandaImprAnl")).size(), 1);
}

TEST_F(TouchPos, ChangingAKitchenLineAsksASupervisorAndTheDeletionRightSparesIt)
{
    permisos(QStringLiteral("RUN=S,MOD=S,CON=S,ETM=S"));
    reply(QStringLiteral("TInventar.ActualizarFacturaItem"),
          Reply().table(QStringLiteral("Factura"), kFacturaCols, {header(501, "FV", "AC", 0)}));
    reply(QStringLiteral("TInventar.getFacturaComandaAnl"),
          Reply()
              .table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "Estado:S2"}, {{"FV", 501, "AC"}})
              .table(QStringLiteral("Detalle"), {"ItemId:I", "NombreProd", "Impresora:S60"}, {}));
    struct Case {
        const char* action;
        const char* mark;        // the line's kitchen mark
        bool supervisor;         // the supervisor's dialog is asked
        const char* dialog;      // the line's dialog, refused by the supervisor before it opens
    };
    const Case cases[] = {
        {"acEditar", "10:15", true, "TfrmSalesInvoicesProd"},
        {"acCantidadPOS", "10:15", true, "TfrmSalesInvoicesDPos"},
        {"acEliminar", "10:15", false, nullptr},   // the cashier may delete products
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        documento(header(501, "FV", "AC", 5000), {{4, "P1", "SOPA", 2, 2500, 5000, 5000, 0, c.mark}});
        onModal(QStringLiteral("TfrmSalesInvoicesAutr"), [](TfrmBase&) {});
        const int autr = requested("TfrmSalesInvoicesAutr");
        const int dialogs = c.dialog ? requested(c.dialog) : 0;
        const int deleted = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size();
        TfrmBase* form = openTable({"TipoDocId=FV", "Documento=501"});
        ASSERT_TRUE(run(form, QString::fromLatin1(c.action)));
        EXPECT_EQ(requested("TfrmSalesInvoicesAutr") - autr, c.supervisor ? 1 : 0);
        if (c.dialog) {
            EXPECT_EQ(requested(c.dialog), dialogs);
        } else {
            EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), deleted + 1);
            EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 0);
        }
        form->Close();
    }
}

TEST_F(TouchPos, TheKitchenOrderMarksItsLinesInTheGrid)
{
    designed << QStringLiteral("SALESINVOICESCDFV");
    documento(header(501, "FV", "AC", 5000), {{4, "P1", "SOPA", 2, 2500, 5000, 5000, 0, ""}, {5, "P2", "PAN", 1, 0, 0, 0, 0, ""}});
    reply(QStringLiteral("TInventar.getFacturaComanda"),
          Reply()
              .table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "OrdenImpId:I", "IndMatrix:S1"}, {{"FV", 501, 1, "N"}})
              .table(QStringLiteral("Detalle"), {"ItemId:I", "NombreProd", "Impresora:S60"}, {{4, "SOPA", "COCINA"}})
              .table(QStringLiteral("Empresa"), {"NombreTerc"}, {{"RESTAURANTE"}}));
    reply(QStringLiteral("TInventar.ActualizarComandaImpr"),
          Reply().table(QStringLiteral("result"), {"ItemId:I", "DatoTec1:S20"}, {{4, "12:30"}}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesFcTl"), {"PuestoPOS=CAJA1", "TipoDocId=FV", "Documento=501"});
    ASSERT_TRUE(run(form, QStringLiteral("acComanda")));
    EXPECT_EQ(ui.jobs.size(), 1u);
    EXPECT_EQ(moduletest::rowsOf(*table(form, "tbDetalle"), {"ItemId", "DatoTec1"}), (QStringList{"4|12:30", "5|"}));
}

TEST_F(TouchPos, ACashPaymentOpensTheDrawerShowsTheChangeAndTheTableStartsItsNextInvoice)
{
    drawerFile("27,112,0,25,250");
    payable(liq(42016.81, 7983.19, 50000, 5000));
    struct Case {
        const char* recibido;   // nullptr: on credit
        size_t jobs;
        const char* efectivo;
        const char* cambio;
    };
    for (const Case& c : {Case{"60000", 1, "60,000", "5,000"}, Case{nullptr, 0, "0", "0"}}) {
        raw.jobs.clear();
        documento(header(501, "FV", "AC", 42016.81), {{4, "P1", "SOPA", 2, 2500, 5000, 5000, 0, ""}});
        onModal(QStringLiteral("TfrmSalesInvoicesPago"), [&c](TfrmBase& pago) { pay(pago, c.recibido); });
        TfrmBase* form = openTable({"TipoDocId=FV", "Documento=501"});
        const int cajas = calls(QStringLiteral("TContable.getMiCajaActiva")).size();
        ASSERT_TRUE(run(form, QStringLiteral("acContabilizar")));
        EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesPago")),
                  (QStringList{"TipoDocId=FV", "Documento=501", "Operacion=1", "OrigenId=POS"}));
        ASSERT_EQ(raw.jobs.size(), c.jobs) << (c.recibido ? c.recibido : "credit");
        EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbFactura"))->text(), QStringLiteral("FV-501"));
        EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbEfectivo"))->text(), QString::fromLatin1(c.efectivo));
        EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbCambio"))->text(), QString::fromLatin1(c.cambio));
        // The same table's next invoice is prepared at once.
        EXPECT_EQ(calls(QStringLiteral("TContable.getMiCajaActiva")).size(), cajas + 1);
        EXPECT_EQ(fieldOf(form, "Soporte"), QStringLiteral("MESA 4"));
        form->Close();
    }
}

TEST_F(TouchPos, TheNextInvoiceStartsWithoutTheLinesOfTheOneClosed)
{
    payable(liq(42016.81, 7983.19, 50000, 5000));
    documento(header(501, "FV", "AC", 42016.81), {{4, "P1", "SOPA", 2, 2500, 5000, 5000, 0, ""}});
    // A document not created yet has nothing to answer.
    server.on(QStringLiteral("TInventar.getFacturaVentaDetalle"), {{QStringLiteral("Documento"), QStringLiteral("0")}},
        StandInReply::object(Reply().json()));
    onModal(QStringLiteral("TfrmSalesInvoicesPago"), [](TfrmBase& pago) { pay(pago, "60000"); });
    TfrmBase* form = openTable({"TipoDocId=FV", "Documento=501"});
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 1);
    ASSERT_TRUE(run(form, QStringLiteral("acContabilizar")));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbFactura"))->text(), QStringLiteral("FV-501"));
    EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("edDocumento"))->Text(), QStringLiteral("*"));
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 0);
    EXPECT_FALSE(action(form, QStringLiteral("acDividir"))->isEnabled());
    EXPECT_FALSE(action(form, QStringLiteral("acEliminar"))->isEnabled());
}

TEST_F(TouchPos, AfterAClosingWithTheCashBoxShutNothingIsSoldUntilItIsOpenAgain)
{
    const QByteArray caja = Reply().table(QStringLiteral("result"), {"CajaId:I", "NombreCaja"}, {{1, "CAJA PRINCIPAL"}});
    const QString cerrada = QStringLiteral("No es posible generar Factura de venta para POS. No se ha hecho apertura de la caja");
    payable(liq(42016.81, 7983.19, 50000, 5000));
    documento(header(501, "FV", "AC", 42016.81), {{4, "P1", "SOPA", 2, 2500, 5000, 5000, 0, ""}});
    server.on(QStringLiteral("TInventar.getFacturaVentaDetalle"), {{QStringLiteral("Documento"), QStringLiteral("0")}},
              Reply().table(QStringLiteral("result"), kDetalleCols, {}).table(QStringLiteral("Factura"), kFacturaCols, {}));
    stored(2500);
    onModal(QStringLiteral("TfrmSalesInvoicesPago"), [&](TfrmBase& pago) {
        // The box is shut while the sale is being paid.
        reply(QStringLiteral("TContable.getMiCajaActiva"), Reply().table(QStringLiteral("result"), {"CajaId:I"}, {}));
        pay(pago, "60000");
    });
    TfrmBase* form = openTable({"TipoDocId=FV", "Documento=501"});
    EXPECT_EQ(shownBy(form, QStringLiteral("acContabilizar")).value(1), cerrada);   // after the resolution's notice

    // No header to create: the product asks for the box again and nothing is sent.
    messages.clear();
    type(form, QStringLiteral("P1"));
    EXPECT_EQ(messages.texts(), QStringList{cerrada});
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFactura")).isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).isEmpty());
    EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("edProductoId"))->Text(), QStringLiteral("P1"));

    // The box open again: the same table's next invoice is prepared and created.
    reply(QStringLiteral("TContable.getMiCajaActiva"), caja);
    messages.clear();
    type(form, QStringLiteral("P1"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    ASSERT_EQ(calls(QStringLiteral("TInventar.ActualizarFactura")).size(), 1);
    EXPECT_EQ(sent(calls(QStringLiteral("TInventar.ActualizarFactura")).last(), "Soporte").toString(), QStringLiteral("MESA 4"));
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 1);
}

TEST_F(TouchPos, PrintingPaysAnOpenSaleFirstAndTheRightsDecideWhatMayBeDone)
{
    payable(liq(42016.81, 7983.19, 50000, 5000));
    reply(QStringLiteral("TInventar.getFacturaVentaImpr"),
          Reply()
              .table(QStringLiteral("result"), kFacturaCols, {header(501, "FV", "CE", 1000)})
              .table(QStringLiteral("Detalle"), kDetalleCols, {})
              .table(QStringLiteral("Empresa"), {"NumeroNit:S20"}, {{"900123456"}}));
    struct Case {
        const char* name;
        const char* alcance;
        const char* version;  // the server's
        const char* cierre;   // the rights on the program that closes: the invoicing module's
                              // before 4.0, the point of sale's own from then on
        const char* puesto;   // the rights on the point of sale (printing)
        bool cerrar;          // "Cerrar Factura" enabled
        bool imprimir;        // "Imprimir" enabled
        bool pago, impreso;
    };
    const Case cases[] = {
        {"a sale", "FV", "3.9", "RUN=S,CON=S", "RUN=S,CON=S", true, true, true, true},
        {"a quotation prints only", "CT", "3.9", "RUN=S,CON=S", "RUN=S,CON=S", false, true, false, true},
        {"no right to print", "FV", "3.9", "RUN=S,CON=S", "RUN=S", true, true, false, false},
        {"no right to close", "FV", "3.9", "RUN=S", "RUN=S,CON=S", false, false, false, false},
        {"a sale from 4.0", "FV", "4.1", "RUN=S,CON=S", "RUN=S,CON=S", true, true, true, true},
        {"no right to close from 4.0", "FV", "4.1", "RUN=S", "RUN=S,CON=S", false, false, false, false},
    };
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.advanceMs(5 * 60 * 1000);   // the rights the session kept are asked again
        const bool nueva = QByteArray(c.version) >= "4.0";
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        // The other program grants everything: only the one asked decides.
        server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("SALESINVOICES.BPL")}},
                  Reply().value(QStringLiteral("result"), nueva ? QStringLiteral("RUN=S,CON=S") : QString::fromLatin1(c.cierre)));
        server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("SALESINVOICESTCT")}},
                  Reply().value(QStringLiteral("result"), nueva ? QString::fromLatin1(c.cierre) : QStringLiteral("RUN=S,CON=S")));
        server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("SALESINVOICESPOS")}},
                  Reply().value(QStringLiteral("result"), QString::fromLatin1(c.puesto)));
        documento(header(501, c.alcance, "AC", 42016.81), {{4, "P1", "SOPA", 2, 2500, 5000, 5000, 0, ""}});
        onModal(QStringLiteral("TfrmSalesInvoicesPago"), [](TfrmBase& pago) { pay(pago, "60000"); });
        const int pagos = requested("TfrmSalesInvoicesPago");
        const int impresiones = requested("TfrmSalesInvoicesIFcs");
        ui.jobs.clear();
        TfrmBase* form = openTable({"TipoDocId=FV", "Documento=501"});
        EXPECT_EQ(action(form, QStringLiteral("acAsentar"))->isEnabled(), c.cerrar);
        EXPECT_EQ(action(form, QStringLiteral("acContabilizar"))->isEnabled(), c.cerrar);
        EXPECT_EQ(action(form, QStringLiteral("acImprimir"))->isEnabled(), c.imprimir);
        const int cajas = calls(QStringLiteral("TContable.getMiCajaActiva")).size();
        run(form, QStringLiteral("acImprimir"));
        EXPECT_EQ(requested("TfrmSalesInvoicesPago") - pagos, c.pago ? 1 : 0);
        if (c.pago) {
            EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesPago")),
                      (QStringList{"TipoDocId=FV", "Documento=501", "Operacion=1", "OrigenId=POS"}));
            // Paid and printed, the table goes on with its next invoice.
            EXPECT_EQ(calls(QStringLiteral("TContable.getMiCajaActiva")).size(), cajas + 1);
        }
        EXPECT_EQ(requested("TfrmSalesInvoicesIFcs") - impresiones, c.impreso ? 1 : 0);
        if (c.impreso) {
            EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesIFcs")), (QStringList{"Documentos", "Documento", "IMPRIMIR=SI"}))
                << s(messages.texts().join('\n'));
            EXPECT_EQ(ui.jobs.size(), 1u);
        }
        form->Close();
    }
}

TEST_F(TouchPos, TheSummaryShowsTheSaleAsADeliveryNote)
{
    documento(header(501, "FV", "AC", 5000), {{4, "P1", "SOPA", 2, 2500, 5000, 5000, 0, ""}});
    TfrmBase* form = openTable({"TipoDocId=FV", "Documento=501"});
    onModal(QStringLiteral("TfrmSalesInvoicesIFcs"), [](TfrmBase&) {});
    ASSERT_TRUE(run(form, QStringLiteral("acImpNota")));
    EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesIFcs")), (QStringList{"Documentos", "Documento", "Alcance=NOTA"}));
}

TEST_F(TouchPos, AClosedSaleOpenedByItsNumberIsReopenedByTheSameButton)
{
    documento(header(501, "FV", "CE", 5000), {{4, "P1", "SOPA", 2, 2500, 5000, 5000, 0, ""}});
    reply(QStringLiteral("TInventar.AbrirFacturaVenta"), Reply().table(QStringLiteral("result"), kFacturaCols, {header(501, "FV", "AC", 5000)}));
    TfrmBase* form = openTable({"TipoDocId=FV", "Documento=501"});
    Action* boton = action(form, QStringLiteral("acContabilizar"));
    EXPECT_EQ(boton->text(), QStringLiteral("Abrir Factura"));
    EXPECT_EQ(boton->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_FALSE(action(form, QStringLiteral("acNuevo"))->isEnabled());
    EXPECT_FALSE(action(form, QStringLiteral("acEliminar"))->isEnabled());
    ASSERT_TRUE(run(form, QStringLiteral("acContabilizar")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.AbrirFacturaVenta")), (QStringList{"TipoDocId=FV", "Documento=501"}));
    EXPECT_EQ(fieldOf(form, "Estado"), QStringLiteral("AC"));
    boton = action(form, QStringLiteral("acContabilizar"));
    EXPECT_EQ(boton->text(), QStringLiteral("Cerrar Factura"));
    EXPECT_EQ(boton->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(action(form, QStringLiteral("acNuevo"))->isEnabled());
}

TEST_F(TouchPos, TheLinesShowTotalsInTheCompanysPriceBasisAndTheDocumentsDecimals)
{
    struct Case {
        const char* preciosIva;
        double decimalesDoc, decimalesEmp;
        const char* total;   // the field of the column "TOTAL"
        const char* precio;  // the formats of "PRECIO" and "CANT"
        const char* cantidad;
    };
    const Case cases[] = {
        {"S", 0.01, 0.001, "TotalFacMon", "#,##0.00", "#,##0.000"},
        {"N", 1, 0.5, "SubTotalMon", "#,##0", "#,##0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preciosIva);
        QVariantList h = header(501, "FV", "AC", 5000);
        h[kFacturaCols.indexOf(QStringLiteral("Decimales:F"))] = c.decimalesDoc;
        documento(h, {{4, "P1", "SOPA", 2, 2500, 5000, 5950, 0, ""}}, {c.preciosIva, "N", c.decimalesEmp, 0});
        TfrmBase* form = openTable({"TipoDocId=FV", "Documento=501"});
        auto* grid = fd::find<GridView>(form, QStringLiteral("tvDetalle"));
        EXPECT_EQ(fd::find<GridColumn>(form, QStringLiteral("tvDetalleTotal"))->FieldName(), QString::fromLatin1(c.total));
        EXPECT_EQ(grid->columnByField(QStringLiteral("PrecioVta"))->DisplayFormat, QString::fromLatin1(c.precio));
        EXPECT_EQ(grid->columnByField(QStringLiteral("Cantidad"))->DisplayFormat, QString::fromLatin1(c.cantidad));
        // No sale closed here yet: no previous invoice to show.
        EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("gbFactura"))->isVisibleTo(form));
        // A product added shows the sale again, in the same basis.
        stored(7500);
        type(form, QStringLiteral("P1"));
        EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 2) << s(messages.texts().join('\n'));
        EXPECT_EQ(
            fd::find<GridColumn>(form, QStringLiteral("tvDetalleTotal"))->FieldName(), QString::fromLatin1(c.total));
        form->Close();
    }
}

TEST_F(TouchPos, TheTotalTurnsMaroonAboveFiveTaxUnits)
{
    struct Case {
        double subTotal;
        double uvt;
        bool maroon;
    };
    for (const Case& c : {Case{50000, 10000, false}, Case{50001, 10000, true}, Case{90000, 0, false}}) {
        documento(header(501, "FV", "AC", c.subTotal), {}, {"N", "N", 1, c.uvt});
        TfrmBase* form = openTable({"TipoDocId=FV", "Documento=501"});
        const QColor colour = fd::find<QLabel>(form, QStringLiteral("dbTotalFacMon"))->palette().color(QPalette::WindowText);
        EXPECT_EQ(colour, c.maroon ? QColor(0x80, 0, 0) : QColor(0, 0, 0x80)) << c.subTotal;
        form->Close();
    }
}

TEST_F(TouchPos, TablesAreMovedOrJoinedWithTheCurrentTableAndTheFormClosesOnceDone)
{
    documento(header(501, "FV", "AC", 5000), {{4, "P1", "SOPA", 2, 2500, 5000, 5000, 0, ""}});
    reply(QStringLiteral("TInventar.getDetalleRestaurante"),
          Reply().table(QStringLiteral("Detalle"), {"ItemId:I", "NombreItm"}, {{1, "MESA 4"}, {2, "MESA 5"}}));
    reply(QStringLiteral("TInventar.getFacturasVentaPOS"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:I", "Soporte"}, {{"FV", 501, "MESA 4"}}));
    reply(QStringLiteral("TInventar.ActualizarFacturaMesa"), Reply().table(QStringLiteral("result"), kFacturaCols, {header(501, "FV", "AC")}));
    TfrmBase* form = openTable({"TipoDocId=FV", "Documento=501"});
    QPointer<TfrmBase> alive(form);
    onModal(QStringLiteral("TfrmSalesInvoicesUniM"), [](TfrmBase& unim) {
        auto* box = fd::find<ImageComboBox>(&unim, QStringLiteral("cbMesaId"));
        box->setItemIndex(0);
        click(&unim, "btAceptar");
    });
    ASSERT_TRUE(run(form, QStringLiteral("acCambiar")));
    EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesUniM")),
              (QStringList{"TipoDocId=FV", "Documento=501", "MesaId=MESA 4", "Proceso=1"}));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.ActualizarFacturaMesa")),
              (QStringList{"TipoDocId=FV", "Documento=501", "NombreItm=MESA 5"}));
    fd::processEvents();
    EXPECT_TRUE(!alive || !alive->isVisible());
}

TEST_F(TouchPos, ASplitKeepsTheTablesInvoiceAndReadsItsLinesAgain)
{
    documento(header(501, "FV", "AC", 5000), {{4, "P1", "SOPA", 2, 2500, 5000, 5000, 0, ""}});
    server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("71000")}},
              Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {{55, "CARLOS RUIZ"}}));
    reply(QStringLiteral("TInventar.DividirFacturaVenta"),
          Reply().table(QStringLiteral("result"), kFacturaCols, {header(502, "FV", "AC", 2500)}));
    TfrmBase* form = openTable({"TipoDocId=FV", "Documento=501"});
    const int reads = calls(QStringLiteral("TInventar.getFacturaVentaDetalle")).size();
    onModal(QStringLiteral("TfrmSalesInvoicesDivF"), [this](TfrmBase& divf) {
        EXPECT_EQ(typeAndLeave(&divf, QStringLiteral("edNumeroNit"), QStringLiteral("71000")), QString());
        TClientDataSet* lines = table(&divf, "tbDetalle");
        lines->Edit();
        lines->FieldByName(QStringLiteral("CantidadDiv"))->SetAsCurrency(Currency::fromInt(1));
        lines->Post();
        click(&divf, "btAceptar");
    });
    ASSERT_TRUE(run(form, QStringLiteral("acDividir")));
    ASSERT_EQ(calls(QStringLiteral("TInventar.DividirFacturaVenta")).size(), 1) << s(messages.texts().join('\n'));
    // The table's invoice is still 501, read again after the split.
    EXPECT_EQ(fieldOf(form, "Documento"), QStringLiteral("501"));
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturaVentaDetalle")).size(), reads + 2);   // the dialog's and the reload
}

} // namespace
} // namespace sales
