// The sales invoice form: a new sale at the point of sale lives on the client until
// its first line creates it; lines come back from the line editor and go away on the
// server; the header follows the server's totals; rights follow the form's variant;
// what the form shows for each scope and state; lines imported from other documents.
#include "sales/salesinvoices/tests/LineFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/EnterAsTab.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "shell/program/ModuleLoaderUnt.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTextStream>

namespace sales {
namespace {

QString labelText(QObject* form, const char* name)
{
    return fd::find<QLabel>(form, QString::fromLatin1(name))->text();
}

// The rows of a dataset parameter the client sent.
QList<QVariantMap> sentRows(const StandInRequest& r, const char* param)
{
    return formdriver::tableRows(r.param(QString::fromLatin1(param)));
}

class FactForm : public SalesFixture {
protected:
    TfrmBase* openPOS()
    {
        return open(QStringLiteral("TfrmSalesInvoicesFact"), {"OrigenId=POS", "PuestoPOS=CAJA1"});
    }

    // The error the opening raised, or "" when the form opened.
    QString openingError(const QStringList& lines)
    {
        try {
            open(QStringLiteral("TfrmSalesInvoicesFact"), lines);
        } catch (const AppError& e) {
            return e.message();
        }
        return QString();
    }

    QStringList classMethods() const
    {
        QStringList out;
        for (const StandInRequest& r : server.requests())
            out << r.classMethod();
        return out;
    }
};

TEST_F(FactForm, ANewSaleIsPreparedOnTheClientFromTheCashBoxAndTheStationsSettings)
{
    TfrmBase* form = openPOS();
    EXPECT_EQ(programsAsked().value(0), QStringLiteral("SALESINVOICESPOS"));
    const QStringList methods = classMethods();
    EXPECT_EQ(methods.mid(methods.indexOf(QStringLiteral("TConsole.getPermisosPrg")) + 1),
              (QStringList{"TInventar.getFacturaVentaDetalle", "TContable.getMiCajaActiva", "TInventar.getParamsFactTipoPC"}));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaVentaDetalle")), (QStringList{"TipoDocId=", "Documento=0"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getMiCajaActiva")), (QStringList{"PrefijoId=3", "PCName=CAJA1"}));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getParamsFactTipoPC")), QStringList{"PrefijoId=3"});
    EXPECT_EQ(form->Caption(), QStringLiteral("Factura de Venta  - (Nueva)"));
    EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("edDocumento"))->Text(), QStringLiteral("*"));
    EXPECT_EQ(labelText(form, "lbEstado"), QStringLiteral("ABIERTA"));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFactura")).isEmpty());
    EXPECT_TRUE(fd::find<QWidget>(form, QStringLiteral("pnProducto"))->isVisible());
    EXPECT_TRUE(fd::find<QWidget>(form, QStringLiteral("pnPOS"))->isVisible());
    EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("gbFormaPago"))->isVisible());
    // At the point of sale the lines fill the grid's width.
    GridView* lines = fd::find<GridView>(form, QStringLiteral("tvDetalle"));
    fd::processEvents();
    ASSERT_GT(lines->viewport()->width(), 0);
    EXPECT_EQ(shownColumnsWidth(lines), lines->viewport()->width());

    TClientDataSet* header = table(form, "tbFactura");
    ASSERT_EQ(header->RecordCount(), 1);
    EXPECT_EQ(header->FieldByName("FechaDoc")->AsDateTime().date(), QDate(2024, 3, 1));
    EXPECT_EQ(header->FieldByName("FechaDoc")->AsDateTime().time(), QTime(0, 0));
    EXPECT_EQ(header->FieldByName("SucursalId")->AsInteger(), 2);
    EXPECT_EQ(header->FieldByName("BodegaId")->AsInteger(), 1);
    EXPECT_EQ(table(form, "tbPago")->RecordCount(), 0);
}

TEST_F(FactForm, WithoutAPrefixOrItsSettingsTheStationsOwnAreAsked)
{
    struct Case { int prefijo; bool tipoPcEmpty; QStringList expected; };
    const Case cases[] = {
        {0, false, {"TContable.getMiCajaActiva", "TInventar.getParamsFactPC"}},
        {3, true, {"TContable.getMiCajaActiva", "TInventar.getParamsFactTipoPC", "TInventar.getParamsFactPC"}},
    };
    for (const Case& c : cases) {
        session(c.prefijo);
        settings(QStringLiteral("FV"));
        if (c.tipoPcEmpty)
            reply(QStringLiteral("TInventar.getParamsFactTipoPC"), Reply().table(QStringLiteral("result"), {"TipoDocId"}, {}));
        const int before = server.requestCount();
        TfrmBase* form = openPOS();
        QStringList methods;
        for (const StandInRequest& r : server.requests().mid(before))
            if (r.mth != QLatin1String("getPermisosPrg") && r.mth != QLatin1String("getFacturaVentaDetalle"))
                methods << r.classMethod();
        EXPECT_EQ(methods, c.expected) << c.prefijo;
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getMiCajaActiva")).value(0), QStringLiteral("PrefijoId=%1").arg(c.prefijo));
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getParamsFactPC")), QStringList{"NombrePC=CAJA1"});
        EXPECT_EQ(form->Caption(), QStringLiteral("Factura de Venta  - (Nueva)"));
        form->Close();
    }
}

TEST_F(FactForm, NoCashBoxOrNoStationSettingsStopTheOpeningAndLeaveNoForm)
{
    struct Case { bool caja; const char* message; };
    const Case cases[] = {
        {false, "No es posible generar Factura de venta para POS. No se ha hecho apertura de la caja"},
        {true, "No es posible generar Factura de Venta para POS. No se ha especificado  un punto de venta"},
    };
    for (const Case& c : cases) {
        const QByteArray none = Reply().table(QStringLiteral("result"), {"Id:I"}, {});
        if (!c.caja)
            reply(QStringLiteral("TContable.getMiCajaActiva"), none);
        else
            reply(QStringLiteral("TContable.getMiCajaActiva"),
                  Reply().table(QStringLiteral("result"), {"CajaId:I", "NombreCaja"}, {{1, "CAJA PRINCIPAL"}}));
        reply(QStringLiteral("TInventar.getParamsFactTipoPC"), QByteArray("{}"));
        reply(QStringLiteral("TInventar.getParamsFactPC"), none);
        EXPECT_EQ(openingError({"OrigenId=POS", "PuestoPOS=CAJA1"}), QString::fromUtf8(c.message));
        const auto* asked = request(QStringLiteral("TfrmSalesInvoicesFact"));
        ASSERT_TRUE(asked);
        EXPECT_TRUE(asked->form.isNull());
        EXPECT_TRUE(messages.texts().isEmpty());
    }
}

TEST_F(FactForm, TheFirstLineCreatesTheDocumentOnceAndTheLineEditorsRowsJoinIt)
{
    const QVariantList created = header(501, "FV", "AC");
    reply(QStringLiteral("TInventar.ActualizarFactura"), Reply().table(QStringLiteral("result"), kFacturaCols, {created}));
    // The line editor stores a line that the server splits in two.
    reply(QStringLiteral("TInventar.getItemFactura"), ItemReply{}.json());
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
          Reply().table(QStringLiteral("result"), {"ProductoId:I", "NombreProd", "UnidadBar:S10", "UnidadInv:S10", "TarifaIVA:F",
                                                    "CodigoTar:S5", "TarifaIvaId:I"},
                        {{11, "GASEOSA", "UND", "UND", 19, "19", 2}}));
    reply(QStringLiteral("TInventar.ActualizarFacturaItem"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols,
                     {{1, "P1", "GASEOSA", 2, 2500, 5000, 5950, 0, ""}, {2, "P2", "PAN", 1, 1200, 1200, 1428, 0, ""}})
              .table(QStringLiteral("Factura"), kFacturaCols, {header(501, "FV", "AC", 6200)}));
    onModal(QStringLiteral("TfrmSalesInvoicesProd"), [](TfrmBase& editor) {
        EXPECT_EQ(enter(&editor, "dbCodigoProd", QStringLiteral("P1")), QString());
        click(&editor, "btAceptar");
    });
    TfrmBase* form = openPOS();
    ASSERT_TRUE(run(form, "acNuevo"));

    ASSERT_EQ(calls(QStringLiteral("TInventar.ActualizarFactura")).size(), 1);
    const StandInRequest create = calls(QStringLiteral("TInventar.ActualizarFactura")).first();
    EXPECT_EQ(create.paramNames(), (QStringList{"OrigenId", "Registro", "Operacion"}));
    EXPECT_EQ(create.param(QStringLiteral("OrigenId")), QStringLiteral("POS"));
    EXPECT_EQ(create.param(QStringLiteral("Operacion")), QStringLiteral("0"));
    const QList<QVariantMap> registro = sentRows(create, "Registro");
    ASSERT_EQ(registro.size(), 1);
    EXPECT_EQ(registro[0].value(QStringLiteral("Estado")).toString(), QStringLiteral("AC"));
    EXPECT_EQ(registro[0].value(QStringLiteral("PuestoPC")).toString(), QStringLiteral("CAJA1"));
    EXPECT_EQ(registro[0].value(QStringLiteral("SubTotalMon")).toDouble(), 0.0);
    EXPECT_EQ(registro[0].value(QStringLiteral("TipoDocId")).toString(), QStringLiteral("FV"));

    EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesProd")).mid(0, 5),
              (QStringList{"Operacion=0", "TipoDocId=FV", "Documento=501", "ItemId=0", "OrigenId=POS"}));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getItemFactura")), (QStringList{"TipoDocId=FV", "Documento=501", "ItemId=0"}));
    ASSERT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 1) << s(messages.texts().join('\n'));

    auto* grid = fd::find<GridView>(form, QStringLiteral("tvDetalle"));
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 2);
    EXPECT_EQ(grid->recordCount(), 2);
    EXPECT_EQ(grid->footerValue(grid->columnByField(QStringLiteral("ItemId"))).toInt(), 2);
    EXPECT_EQ(table(form, "tbFactura")->FieldByName("SubTotalMon")->AsCurrency(), Currency::fromInt(6200));
    EXPECT_EQ(form->Caption(), QStringLiteral("Factura de Venta FV-501"));
    EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("edDocumento"))->Text(), QStringLiteral("501"));
    EXPECT_EQ(form->Results().toStringList(), (QStringList{"Factura", "Operacion=1"}));
    EXPECT_EQ(labelText(form, "lbProductos"), QStringLiteral("3.00"));

    // Cancelled at once: nothing more is created or stored.
    onModal(QStringLiteral("TfrmSalesInvoicesProd"), [](TfrmBase&) {});
    ASSERT_TRUE(run(form, "acNuevo"));
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFactura")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TInventar.getItemFactura")).size(), 2);
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 1);
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 2);
}

TEST_F(FactForm, RemovingALineAsksNothingAndTakesTheServersTotals)
{
    documento(header(77, "FV", "AC", 6200), {{1, "P1", "GASEOSA", 2, 2500, 5000, 5950, 0, ""},
                                              {2, "P2", "PAN", 1, 1200, 1200, 1428, 0, ""}});
    reply(QStringLiteral("TInventar.ActualizarFacturaItem"),
          Reply().table(QStringLiteral("Factura"), kFacturaCols, {header(77, "FV", "AC", 5000)}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesFact"), {"TipoDocId=FV", "Documento=77"});
    TClientDataSet* lines = table(form, "tbDetalle");
    ASSERT_TRUE(lines->Locate("ItemId", 2));
    ASSERT_TRUE(run(form, "acEliminar"));

    ASSERT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 1);
    const StandInRequest removed = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).first();
    EXPECT_EQ(removed.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(removed.param(QStringLiteral("Operacion")), QStringLiteral("2"));
    const QList<QVariantMap> registro = sentRows(removed, "Registro");
    ASSERT_EQ(registro.size(), 1);
    EXPECT_EQ(registro[0].value(QStringLiteral("ItemId")).toInt(), 2);
    EXPECT_EQ(registro[0].value(QStringLiteral("NombreProd")).toString(), QStringLiteral("PAN"));
    EXPECT_EQ(lines->RecordCount(), 1);
    EXPECT_FALSE(lines->Locate("ItemId", 2));
    EXPECT_EQ(table(form, "tbFactura")->FieldByName("SubTotalMon")->AsCurrency(), Currency::fromInt(5000));
    EXPECT_EQ(form->Results().toStringList(), QStringList{"Factura"});
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

// A reload the server fails leaves the document as it was shown: its lines and payments
// are still the server's, and a sale shown empty would be typed again.
TEST_F(FactForm, AFailedReloadKeepsTheLinesAndPaymentsShown)
{
    documento(header(77, "FV", "AC", 6200), {{2, "P2", "PAN", 1, 1200, 1200, 1428, 0, ""},
                                              {1, "P1", "GASEOSA", 2, 2500, 5000, 5950, 0, ""}});
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesFact"), {"TipoDocId=FV", "Documento=77"});
    TClientDataSet* lines = table(form, "tbDetalle");
    ASSERT_EQ(lines->RecordCount(), 2);
    server.on(QStringLiteral("TInventar.getFacturaVentaDetalle"), StandInReply::exception(QStringLiteral("Sin conexión")));
    StringList none;
    EXPECT_THROW(form->doUpdateForm(none), AppError);
    EXPECT_EQ(lines->RecordCount(), 2);
    EXPECT_EQ(lines->IndexFieldNames(), QStringLiteral("ItemId"));
    EXPECT_EQ(fd::find<GridView>(form, QStringLiteral("tvDetalle"))->recordCount(), 2);
    EXPECT_EQ(table(form, "tbPago")->RecordCount(), 2);
    EXPECT_EQ(table(form, "tbFactura")->FieldByName("Documento")->AsLargeInt(), 77);
}

// Each origin asks its own program from server "4.0" on, compared as dotted numbers.
class FactRights : public FactForm, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(FactRights, TheReturnsVariantAsksItsProgram)
{
    dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(GetParam().first));
    documento(header(7, "DV", "AC"));
    open(QStringLiteral("TfrmSalesInvoicesFact"), {"OrigenId=DEVOLUCION", "TipoDocId=FV", "Documento=7"});
    EXPECT_EQ(programsAsked(), QStringList{QString::fromLatin1(GetParam().second)});
}

INSTANTIATE_TEST_SUITE_P(Versions, FactRights,
                         ::testing::Values(std::pair{"3.0", "SALESINVOICES.BPL"}, std::pair{"4.0", "SALESINVOICESDEV"},
                                           std::pair{"10.0", "SALESINVOICESDEV"}));

TEST_F(FactForm, WithoutModifyRightsNoLineIsAddedOrRemoved)
{
    permisos(QStringLiteral("RUN=S,CON=S"));
    documento(header(7, "FV", "AC"), {{1, "P1", "GASEOSA", 2, 2500, 5000, 5950, 0, ""}});
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesFact"), {"TipoDocId=FV", "Documento=7"});
    EXPECT_FALSE(action(form, "acNuevo")->isEnabled());
    EXPECT_FALSE(action(form, "acEliminar")->isEnabled());
    EXPECT_TRUE(action(form, "acEditar")->isEnabled());
    EXPECT_FALSE(run(form, "acNuevo"));
    EXPECT_EQ(request(QStringLiteral("TfrmSalesInvoicesProd")), nullptr);
}

TEST_F(FactForm, ALineSentToTheKitchenChangesOnlyWithASupervisor)
{
    struct Case { const char* action; const char* dialog; const char* datoTec1; bool authorized; bool opened; };
    const Case cases[] = {
        {"acEditar", "TfrmSalesInvoicesProd", "20240301 10:15", false, false},
        {"acEditar", "TfrmSalesInvoicesProd", "20240301 10:15", true, true},
        {"acEditar", "TfrmSalesInvoicesProd", "", false, true},
        {"acEditarCantidad", "TfrmSalesInvoicesCant", "20240301 10:15", false, false},
        {"acCantidad", "TfrmSalesInvoicesCant", "", false, true},
    };
    reply(QStringLiteral("TInventar.getItemFactura"), ItemReply{}.json());
    reply(QStringLiteral("TConsole.VerificarUsuario"), Reply().table(QStringLiteral("result"), {"UsuarioId:I"}, {{77}}));
    for (const Case& c : cases) {
        permisos(c.authorized ? QStringLiteral("RUN=S,MOD=S,ETM=S") : QStringLiteral("RUN=S,MOD=S,ETM=N"));
        documento(header(7, "FV", "AC"), {{4, "P1", "GASEOSA", 2, 2500, 5000, 5950, 0, c.datoTec1}});
        TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesFact"), {"TipoDocId=FV", "Documento=7", "OrigenId=POS"});
        SCOPED_TRACE(std::string(c.action) + " " + c.datoTec1);
        const int asked = calls(QStringLiteral("TConsole.VerificarUsuario")).size();
        const int loaded = calls(QStringLiteral("TInventar.getItemFactura")).size();
        if (c.datoTec1[0])
            onModal(QStringLiteral("TfrmSalesInvoicesAutr"), [](TfrmBase& autr) {
                fd::find<TextEdit>(&autr, QStringLiteral("edAutorizaId"))->setText(QStringLiteral("SUPER"));
                fd::find<TextEdit>(&autr, QStringLiteral("edPassword"))->setText(QStringLiteral("clave"));
                click(&autr, "btAceptar");
            });
        QStringList opened;
        if (c.opened)
            onModal(QString::fromLatin1(c.dialog), [&opened, &c, this](TfrmBase&) { opened = params(QString::fromLatin1(c.dialog)); });
        ASSERT_TRUE(run(form, c.action));
        EXPECT_EQ(calls(QStringLiteral("TConsole.VerificarUsuario")).size() - asked, c.datoTec1[0] ? 1 : 0);
        EXPECT_EQ(calls(QStringLiteral("TInventar.getItemFactura")).size() - loaded, c.opened ? 1 : 0);
        if (c.opened) {
            EXPECT_EQ(opened.mid(0, 4), (QStringList{"Operacion=1", "TipoDocId=FV", "Documento=7", "ItemId=4"}));
        }
        form->Close();
    }
}

// A line to change whose read brings no line opens no dialog: an empty one would save
// another line, or none, in place of the one asked for.
TEST_F(FactForm, ALineReadWithoutItsRowOpensNoDialogToChangeIt)
{
    struct Case { const char* action; const char* dialog; };
    const Case cases[] = {{"acEditar", "TfrmSalesInvoicesProd"},
                          {"acCantidad", "TfrmSalesInvoicesCant"},
                          {"acPrecio", "TfrmSalesInvoicesPUnd"}};
    permisos(QStringLiteral("RUN=S,MOD=S,ETM=S"));
    documento(header(7, "FV", "AC"), {{4, "P1", "GASEOSA", 2, 2500, 5000, 5950, 0, ""}});
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesFact"), {"TipoDocId=FV", "Documento=7", "OrigenId=POS"});
    for (bool table : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.action) + (table ? " empty" : " no table"));
            Reply r;
            if (table)
                r.table(QStringLiteral("result"), kLinea.names(), {});
            r.table(QStringLiteral("Factura"), kCabecera.names(), {kCabecera.row({})});
            reply(QStringLiteral("TInventar.getItemFactura"), r);
            bool shown = false;
            onModal(QString::fromLatin1(c.dialog), [&shown](TfrmBase& d) {
                shown = true;
                d.Close(mrCancel);
            });
            messages.clear();
            run(form, c.action);
            fd::processEvents();
            EXPECT_FALSE(shown);
            EXPECT_EQ(messages.texts().value(0).toStdString(), "El servidor no devolvió la línea del documento.");
        }
    }
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).isEmpty());
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 1);
    form->Close();
}

TEST_F(FactForm, ADiscountWithoutTheRightAsksTheSupervisorForIt)
{
    documento(header(7, "FV", "AC"), {{4, "P1", "GASEOSA", 2, 2500, 5000, 5950, 0, ""}});
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesFact"), {"TipoDocId=FV", "Documento=7", "OrigenId=POS"});
    onModal(QStringLiteral("TfrmSalesInvoicesAutr"), [](TfrmBase&) {});   // the supervisor does not come
    ASSERT_TRUE(run(form, "acDescuento"));
    EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesAutr")), QStringList{"Opcion=DTO"});
    EXPECT_EQ(request(QStringLiteral("TfrmSalesInvoicesDPrc")), nullptr);
}

TEST_F(FactForm, ImportedLinesJoinTheDocumentAndRefusedOnesAreListed)
{
    QVariantList h = header(7, "FV", "AC", 100);
    h[kFacturaCols.indexOf("IndConsigna:S1")] = "S";
    documento(h, {{1, "P1", "GASEOSA", 2, 2500, 5000, 5950, 0, ""}});
    // The remissions' dialog takes its one remission's line and the server adds it.
    const QStringList lineCols{"TrasladoId:I", "TipoDocId:S4", "Documento:L", "CodigoProd:S20", "Cantidad:F", "SubTotal:C"};
    reply(QStringLiteral("TInventar.getResimionesPendientesxVenta"),
          Reply()
              .table(QStringLiteral("result"), {"TrasladoId:I", "TipoDocId:S4", "Documento:L", "SubTotal:C"}, {{70, "RS", 12, 1200}})
              .table(QStringLiteral("Productos"), lineCols, {}));
    reply(QStringLiteral("TInventar.getProdPendientexRemision"),
          Reply().table(QStringLiteral("result"), lineCols, {{70, "RS", 12, "P2", 1, 1200}}));
    reply(QStringLiteral("TInventar.getProductosRemision"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols, {{2, "P2", "PAN", 1, 1200, 1200, 1428, 0, ""}})
              .table(QStringLiteral("Errados"), {"CodigoProd:S20", "msgError"}, {{"P9", "No existe el producto"}})
              .table(QStringLiteral("Factura"), kFacturaCols, {header(7, "FV", "AC", 6200)}));
    onModal(QStringLiteral("TfrmSalesInvoicesRemS"), [](TfrmBase& remisiones) {
        TClientDataSet* rows = table(&remisiones, "tbRemisiones");
        rows->Edit();
        rows->FieldByName(QStringLiteral("Selected"))->SetAsString(QStringLiteral("S"));
        rows->Post();
        fd::find<QPushButton>(&remisiones, QStringLiteral("btAceptar"))->click();
    });
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesFact"), {"TipoDocId=FV", "Documento=7"});
    ASSERT_TRUE(run(form, "acImportarRemisiones"));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getResimionesPendientesxVenta")), (QStringList{"TipoDocId=FV", "Documento=7"}));
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 2);
    EXPECT_EQ(table(form, "tbFactura")->FieldByName("SubTotalMon")->AsCurrency(), Currency::fromInt(6200));
    ASSERT_EQ(desktop.opened.size() + desktop.revealed.size(), 1);
    const QString file = desktop.opened.isEmpty() ? desktop.revealed.first() : desktop.opened.first();
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("Cargue_MovVenta_"))) << s(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("P9  => No existe el producto\r\n"));

    // Lines pasted from the clipboard join the document; without refused rows the header stays.
    clipboard.setText(QStringLiteral("P3\t2\r\n"));
    StandInReply stored = StandInReply::object(
        Reply().table(QStringLiteral("result"), kDetalleCols, {{3, "P3", "LECHE", 2, 3000, 6000, 7140, 0, ""}}));
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TInventar.cargarMovimientoVenta"), stored);
    ASSERT_TRUE(run(form, "acPegar"));
    const StandInRequest paste = calls(QStringLiteral("TInventar.cargarMovimientoVenta")).value(0);
    EXPECT_EQ(paste.paramNames(), (QStringList{"TipoDocId", "Documento"}));
    EXPECT_EQ(paste.uploads.value(0).first, QStringLiteral("Archivo"));
    EXPECT_EQ(paste.param(QStringLiteral("Documento")), QStringLiteral("7"));
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 3);
    EXPECT_EQ(table(form, "tbFactura")->FieldByName("SubTotalMon")->AsCurrency(), Currency::fromInt(6200));
    EXPECT_FALSE(clipboard.hasText());
    EXPECT_EQ(paste.uploads.value(0).second, QByteArray("P3\t2\r\n"));
}

TEST_F(FactForm, AddingToAReturnOfAnInvoiceWarnsFirst)
{
    QVariantList h = header(7, "DV", "AC");
    h[kFacturaCols.indexOf("Soporte:S20")] = "FV-100";
    documento(h);
    reply(QStringLiteral("TInventar.getItemFactura"), ItemReply{}.json());
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesFact"), {"TipoDocId=FV", "Documento=7", "OrigenId=DEVOLUCION"});
    onModal(QStringLiteral("TfrmSalesInvoicesProd"), [](TfrmBase&) {});
    ASSERT_TRUE(run(form, "acNuevo"));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().first(),
              QStringLiteral("Recuerde que va a agregar productos que no son de la factura FV-100, al momento de cerrar la "
                             "devolucion se validara que todos los productos sean de la factura FV-100, si desea agregar "
                             "varios productos de diferentes facturas borre la factura del encabezado de la devolución."));
    EXPECT_NE(request(QStringLiteral("TfrmSalesInvoicesProd")), nullptr);
    EXPECT_EQ(form->Caption(), QStringLiteral("Devolución FV-7"));
}

// The point of sale's product box: a product typed with or without its quantity, or
// taken from the product list by the space bar, or weighed on the scale, becomes one
// line on Enter; what the cashier types on the lines goes into the box.
class ProductBox : public FactForm {
protected:
    void SetUp() override
    {
        FactForm::SetUp();
        reply(QStringLiteral("TInventar.ActualizarFactura"),
              Reply().table(QStringLiteral("result"), kFacturaCols, {header(501, "FV", "AC")}));
        product("UND");
        reply(QStringLiteral("TInventar.ActualizarFacturaItem"),
              Reply()
                  .table(QStringLiteral("result"), kDetalleCols, {{1, "P1", "GASEOSA", 3, 2500, 7500, 8925, 0, ""}})
                  .table(QStringLiteral("Factura"), kFacturaCols, {header(501, "FV", "AC", 7500)}));
    }

    void product(const char* unidad)
    {
        reply(QStringLiteral("TInventar.getProductoXPosBalPrecio"),
              Reply()
                  .table(QStringLiteral("result"),
                         {"ProductoId:I", "CodigoProd:S20", "Estado:S2", "UnidadInv:S10", "UnidadBar:S10", "TarifaIvaId:I",
                          "TarifaIVA:F", "DetalleInv:S1", "ClaseProd:S1", "SaldoBod:F"},
                         {{11, "P1", "AC", unidad, "", 2, 19, "", "A", 100}})
                  .table(QStringLiteral("Precios"), {"PrecioId:I", "CodigoLst:S5", "Precio:C", "PrecioIVA:C", "PadreId:I"},
                         {{1, "L01", 2500, 2975, 0}})
                  .value(QStringLiteral("LoteNro"), ""));
    }

    static TextEdit* box(TfrmBase* form) { return fd::find<TextEdit>(form, QStringLiteral("edProductoId")); }

    static void enterText(TfrmBase* form, const QString& text)
    {
        box(form)->setText(text);
        fd::pressKey(box(form), Qt::Key_Return);
    }

    int stored() const { return int(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size()); }
    QVariant sent(const char* field) const
    {
        return moduletest::sentField(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).last(), QString::fromLatin1(field),
                                     QStringLiteral("Registro"));
    }
};

TEST_F(ProductBox, EnterAddsTheProductTypedAndARefusedTextStaysToBeCorrected)
{
    TfrmBase* form = openPOS();
    // Enter adds the product even where it otherwise moves to the next control.
    EXPECT_FALSE(EnterAsTabFilter::handlesEnterOn(box(form), Qt::NoModifier));
    enterText(form, QStringLiteral("3*p1"));
    ASSERT_EQ(stored(), 1) << s(messages.texts().join('\n'));
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFactura")).size(), 1);
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProductoXPosBalPrecio")), (QStringList{"CodigoProd=P1", "BodegaId=1"}));
    EXPECT_EQ(sent("Documento").toLongLong(), 501);
    EXPECT_DOUBLE_EQ(sent("Cantidad").toDouble(), 3);
    EXPECT_DOUBLE_EQ(sent("PrecioVta").toDouble(), 2500);
    EXPECT_EQ(sent("DatoTec3").toString(), QStringLiteral("CMD"));
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 1);
    EXPECT_EQ(table(form, "tbFactura")->FieldByName("SubTotalMon")->AsCurrency(), Currency::fromInt(7500));
    EXPECT_TRUE(box(form)->Text().isEmpty());
    EXPECT_EQ(form->Results().toStringList(), (QStringList{"Factura", "Operacion=1"}));

    const int read = int(calls(QStringLiteral("TInventar.getProductoXPosBalPrecio")).size());
    enterText(form, QStringLiteral("0*P1"));
    EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), QStringLiteral("No es posible determinar la cantidad a Facturar"));
    EXPECT_EQ(calls(QStringLiteral("TInventar.getProductoXPosBalPrecio")).size(), read);
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(box(form)->Text(), QStringLiteral("0*P1"));
}

TEST_F(ProductBox, WhatIsTypedOnTheLinesGoesToTheBoxAndTheSpaceBarOpensTheProductList)
{
    picklists::install();
    picklists::script(QStringLiteral("TfrmProductCatalogView"), {"result=P1"});
    TfrmBase* form = openPOS();
    auto* grid = fd::find<GridView>(form, QStringLiteral("tvDetalle"));
    for (const QString& key : {QStringLiteral("3"), QStringLiteral("*"), QStringLiteral("-")}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        grid->OnKeyPress(&press);
    }
    EXPECT_EQ(box(form)->Text(), QStringLiteral("3*")) << "a hyphen is not a product's";
    EXPECT_EQ(box(form)->cursorPosition(), 2);

    fd::pressKey(box(form), Qt::Key_Space);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmProductCatalogView")).last(), QStringList{"RETURN=SI"});
    ASSERT_EQ(stored(), 1);
    EXPECT_DOUBLE_EQ(sent("Cantidad").toDouble(), 3);
    EXPECT_TRUE(box(form)->Text().isEmpty());

    // In the office the grid keeps what is typed on it.
    TfrmBase* office = open(QStringLiteral("TfrmSalesInvoicesFact"), {"TipoDocId=FV", "Documento=7"});
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("3"));
    fd::find<GridView>(office, QStringLiteral("tvDetalle"))->OnKeyPress(&press);
    EXPECT_TRUE(box(office)->Text().isEmpty());
}

TEST_F(ProductBox, APlainCodeInKilogramsOrGramsTakesTheScalesReadingShownBesideTheBox)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    ScopedClock scoped(clock);
    struct Case {
        const char* unit;
        const char* lectura;
        const char* typed;
        double quantity;
        bool shown;
    };
    const Case cases[] = {
        {"KG", "1.25", "P1", 1.25, true},
        {"GRAMOS", "1.25", "P1", 1250, true},
        {"KG", "1.25", "2*P1", 2, true},   // a quantity typed wins over the scale
        {"UND", "1.25", "P1", 1, true},
        {"KG", "", "P1", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.lectura + " " + c.typed);
        product(c.unit);
        dm->svrParams().setValue(QStringLiteral("LECTURA"), QString::fromLatin1(c.lectura));
        TfrmBase* form = openPOS();
        clock.advanceMs(60);
        EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbCantidad"))->isVisibleTo(form), c.shown);
        EXPECT_EQ(fd::find<QWidget>(form, QStringLiteral("edCantidad"))->isVisibleTo(form), c.shown);
        const int before = stored();
        enterText(form, QString::fromLatin1(c.typed));
        ASSERT_EQ(stored(), before + 1) << s(messages.texts().join('\n'));
        EXPECT_DOUBLE_EQ(sent("Cantidad").toDouble(), c.quantity);
        form->Close();
    }
}

TEST_F(FactForm, TheLargeTotalOfANewSaleShowsInNavy)
{
    // A new sale has no company row yet, so no tax-unit rule colours the figure.
    TfrmBase* form = openPOS();
    auto* total = fd::find<QLabel>(form, QStringLiteral("dbTotalPOS"));
    EXPECT_EQ(total->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
}

TEST_F(FactForm, TheSalesProgramCodesLoadTheModule)
{
    const QString modules = QDir(ProgramFolder::path()).filePath(QStringLiteral("Modules"));
    for (const char* code : {"SALESINVOICES.BPL", "SALESINVOICESPOS", "SALESINVOICESDEV", "SALESINVOICESCOT"})
        EXPECT_TRUE(ModuleLoader::findModule(modules, QString::fromLatin1(code)).has_value()) << code;
}

} // namespace
} // namespace sales
