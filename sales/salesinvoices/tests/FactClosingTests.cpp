// Closing, reopening and printing a sales document from its form: the cash drawer's
// sequence as a raw job, the two-way "Contabilizar" button by scope and state, a sale
// closed through its payment at the point of sale (drawer, last sale's panel, next sale)
// and in the office, and the kitchen ticket split by printer.
#include "sales/salesinvoices/tests/PrintFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales {
namespace {

Action* refreshed(QObject* form, const char* name)
{
    auto* a = fd::find<Action>(form, QString::fromLatin1(name));
    a->update();
    return a;
}

QString label(QObject* form, const char* name)
{
    return fd::find<QLabel>(form, QString::fromLatin1(name))->text();
}

class Closing : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,CON=S,DES=S,PRT=S"));
    }

    TfrmBase* openDocument(const QVariantList& h, bool pos)
    {
        documento(h);
        QStringList lines{"TipoDocId=FV", "Documento=" + h[1].toString()};
        if (pos)
            lines << "OrigenId=POS" << "PuestoPOS=CAJA1";
        return open(QStringLiteral("TfrmSalesInvoicesFact"), lines);
    }

};

TEST_F(Closing, TheDrawerFilesFirstLineIsSentAsOneRawJobOnTheCurrentPrinter)
{
    struct Case {
        const char* file;          // nullptr: no file
        QByteArray bytes;          // the job's bytes; empty: no job
        const char* error;         // the error shown
    };
    const Case cases[] = {
        {"27,112,0,25,250\r\n1,2,3\r\n", QByteArray("\x1B\x70\x00\x19\xFA", 5), ""},
        {"300, 27 \"1\"", QByteArray("\x2C\x1B\x01", 3), ""},
        {"27,,1", {}, "'' no es un valor entero válido"},
        {"27,x1", {}, "'x1' no es un valor entero válido"},
        {nullptr, {}, ""},
    };
    for (const Case& c : cases) {
        raw.jobs.clear();
        QFile::remove(ProgramFolder::path() + QStringLiteral("AbrirCaja.prn"));
        if (c.file)
            drawerFile(c.file);
        QString error;
        try {
            TdmSalesInvoices::AbrirCajaRegistradora();
        } catch (const AppError& e) {
            error = e.message();
        }
        EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.file;
        if (c.bytes.isEmpty()) {
            EXPECT_TRUE(raw.jobs.empty()) << c.file;
            continue;
        }
        ASSERT_EQ(raw.jobs.size(), 1u) << c.file;
        EXPECT_EQ(raw.jobs[0].printer, QStringLiteral("CAJA"));
        EXPECT_EQ(raw.jobs[0].name, QStringLiteral("Abrir Caja Registradora"));
        EXPECT_EQ(raw.jobs[0].bytes, c.bytes) << c.file;
    }
    // A printer that cannot be opened: nothing is sent and nothing is said.
    drawerFile("27,112");
    raw.jobs.clear();
    raw.refused << QStringLiteral("CAJA");
    EXPECT_NO_THROW(TdmSalesInvoices::AbrirCajaRegistradora());
    EXPECT_TRUE(raw.jobs.empty());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(Closing, ContabilizarClosesOrReopensByScopeAndState)
{
    struct Case {
        const char* alcance;
        const char* estado;
        const char* caption;
        Qt::Key key;
        QStringList calls;        // what running it sends (none: the payment dialog)
        bool printEnabled;        // "Imprimir Factura" in the office
    };
    const Case cases[] = {
        {"FV", "AC", "Cerrar Factura", Qt::Key_F2, {}, false},
        {"FV", "CE", "Abrir Factura", Qt::Key_F3, {"TInventar.AbrirFacturaVenta"}, true},
        {"PF", "AC", "Cerrar Cotización", Qt::Key_F2, {"TInventar.LiquidarFacturaVenta", "TInventar.CerrarCotizacion"}, false},
        {"PF", "CT", "Abrir Cotización", Qt::Key_F3, {"TInventar.AbrirCotizacion"}, true},
        {"FV", "AN", "Cerrar Factura", Qt::Key_F2, {}, true},
    };
    for (const Case& c : cases) {
        const QString estado = QString::fromLatin1(c.estado);
        const bool open = estado == QLatin1String("AC");
        const char* after = !open ? "AC" : QByteArray(c.alcance) == "PF" ? "CT" : "CE";
        for (const char* method : {"AbrirFacturaVenta", "LiquidarFacturaVenta", "CerrarCotizacion", "AbrirCotizacion"})
            reply(QStringLiteral("TInventar.") + QLatin1String(method),
                  Reply().table(QStringLiteral("result"), kFacturaCols, {header(501, c.alcance, after)}));
        TfrmBase* form = openDocument(header(501, c.alcance, c.estado), false);
        Action* button = refreshed(form, "acContabilizar");
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption)) << c.alcance << c.estado;
        EXPECT_EQ(button->shortcut(), QKeySequence(c.key)) << c.alcance << c.estado;
        EXPECT_EQ(button->isEnabled(), estado != QLatin1String("AN")) << c.alcance << c.estado;
        EXPECT_EQ(refreshed(form, "acImprimirFactura")->isEnabled(), c.printEnabled) << c.alcance << c.estado;
        if (c.calls.isEmpty()) {
            form->Close();
            continue;
        }
        const int before = server.requestCount();
        ASSERT_TRUE(fd::trigger(form, QStringLiteral("acContabilizar")));
        QStringList sent;
        for (const StandInRequest& r : server.requests().mid(before))
            sent << r.classMethod();
        EXPECT_EQ(sent, c.calls) << c.alcance << c.estado;
        EXPECT_EQ(lastParams(c.calls.last()), (QStringList{"TipoDocId=FV", "Documento=501"}));
        EXPECT_EQ(table(form, "tbFactura")->FieldByName("Estado")->AsString(), QString::fromLatin1(after)) << c.alcance << c.estado;
        // The state shown follows the document's.
        EXPECT_EQ(label(form, "lbEstado"), QString::fromLatin1(open ? "CERRADA" : "ABIERTA")) << c.alcance << c.estado;
        // The reopened document turns the button back.
        EXPECT_EQ(refreshed(form, "acContabilizar")->shortcut(), QKeySequence(c.key == Qt::Key_F2 ? Qt::Key_F3 : Qt::Key_F2));
        form->Close();
    }
}

TEST_F(Closing, ReopeningNeedsTheRightAndClosingNeedsANumber)
{
    permisos(QStringLiteral("RUN=S,MOD=S,CON=S"));
    TfrmBase* form = openDocument(header(501, "FV", "CE"), false);
    EXPECT_FALSE(refreshed(form, "acContabilizar")->isEnabled());
    form->Close();
    // A new sale at the point of sale has no number yet: no close, no kitchen ticket.
    TfrmBase* pos = open(QStringLiteral("TfrmSalesInvoicesFact"), {"OrigenId=POS", "PuestoPOS=CAJA1"});
    EXPECT_FALSE(refreshed(pos, "acContabilizar")->isEnabled());
    EXPECT_FALSE(refreshed(pos, "acComanda")->isEnabled());
}

TEST_F(Closing, APointOfSaleSalePaidInCashOpensTheDrawerShowsItsChangeAndStartsTheNext)
{
    drawerFile("27,112,0,25,250\r\n");
    QVariantList h = header(501, "FV", "AC", 46218.49);
    h[10] = 0;   // no seller yet
    reply(QStringLiteral("TInventar.getFacturaTercero"), Reply().table(QStringLiteral("result"), kFacturaCols, {h}));
    payable(liq(42016.81, 7983.19, 50000, 5000));
    struct Case {
        const char* recibido;   // nullptr: on credit
        size_t jobs;
        const char* efectivo;
        const char* cambio;
    };
    for (const Case& c : {Case{"60000", 1, "60,000", "5,000"}, Case{nullptr, 0, "0", "0"}}) {
        raw.jobs.clear();
        QStringList order;
        onModal(QStringLiteral("TfrmSalesInvoicesEVen"), [&order](TfrmBase&) { order << "EVen"; });
        onModal(QStringLiteral("TfrmSalesInvoicesPago"), [&order, &c](TfrmBase& pago) {
            order << "Pago";
            pay(pago, c.recibido);
        });
        TfrmBase* form = openDocument(h, true);
        const int cajas = calls(QStringLiteral("TContable.getMiCajaActiva")).size();
        EXPECT_TRUE(refreshed(form, "acContabilizar")->isEnabled());
        ASSERT_TRUE(fd::trigger(form, QStringLiteral("acContabilizar")));
        EXPECT_EQ(order, (QStringList{"EVen", "Pago"}));
        EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesPago")),
                  (QStringList{"TipoDocId=FV", "Documento=501", "Operacion=1", "OrigenId=POS"}));
        ASSERT_EQ(raw.jobs.size(), c.jobs) << (c.recibido ? c.recibido : "credit");
        if (c.jobs)
            EXPECT_EQ(raw.jobs[0].bytes, QByteArray("\x1B\x70\x00\x19\xFA", 5));
        EXPECT_EQ(label(form, "lbFacturaAnt"), QStringLiteral("FV-501"));
        EXPECT_EQ(label(form, "lbEfectivoAnt"), QString::fromLatin1(c.efectivo));
        EXPECT_EQ(label(form, "lbCambioAnt"), QString::fromLatin1(c.cambio));
        // The next sale starts from the cash box again.
        EXPECT_EQ(calls(QStringLiteral("TContable.getMiCajaActiva")).size(), cajas + 1);
        EXPECT_TRUE(form->isVisible());
        form->Close();
    }
}

// The next sale that cannot be read shows none of the closed sale's lines: they would be
// taken for the new sale's.
TEST_F(Closing, ANextSaleThatFailsToLoadShowsNoneOfTheClosedSalesLines)
{
    drawerFile("27,112");
    QVariantList h = header(501, "FV", "AC", 46218.49);
    reply(QStringLiteral("TInventar.getFacturaTercero"), Reply().table(QStringLiteral("result"), kFacturaCols, {h}));
    payable(liq(42016.81, 7983.19, 50000, 5000));
    onModal(QStringLiteral("TfrmSalesInvoicesPago"), [](TfrmBase& pago) { pay(pago, "60000"); });
    documento(h, {{1, "P1", "GASEOSA", 2, 2500, 5000, 5950, 0, ""}});
    TfrmBase* form =
        open(QStringLiteral("TfrmSalesInvoicesFact"), {"TipoDocId=FV", "Documento=501", "OrigenId=POS", "PuestoPOS=CAJA1"});
    ASSERT_EQ(table(form, "tbDetalle")->RecordCount(), 1);
    server.on(QStringLiteral("TInventar.getFacturaVentaDetalle"), {{QStringLiteral("Documento"), QStringLiteral("0")}},
              StandInReply::exception(QStringLiteral("Sin conexión")));
    fd::trigger(form, QStringLiteral("acContabilizar"));
    EXPECT_EQ(calls(QStringLiteral("TInventar.CerrarFacturaVenta")).size(), 1);
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaVentaDetalle")), (QStringList{"TipoDocId=FV", "Documento=0"}));
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 0) << "the closed sale's lines shown for the next";
    EXPECT_EQ(table(form, "tbPago")->RecordCount(), 0);
}

TEST_F(Closing, AnOfficeInvoicePaidClosesTheFormAndACancelledPaymentLeavesItOpen)
{
    drawerFile("27,112");
    payable(liq(42016.81, 7983.19, 50000, 5000));
    onModal(QStringLiteral("TfrmSalesInvoicesPago"), [](TfrmBase&) {});
    TfrmBase* form = openDocument(header(501, "FV", "AC", 46218.49), false);
    QPointer<TfrmBase> alive(form);
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acContabilizar")));
    EXPECT_TRUE(alive && alive->isVisible());
    EXPECT_EQ(label(form, "lbEstado"), QStringLiteral("ABIERTA"));

    onModal(QStringLiteral("TfrmSalesInvoicesPago"), [](TfrmBase& pago) { pay(pago, "60000"); });
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acContabilizar")));
    fd::processEvents();
    EXPECT_TRUE(!alive || !alive->isVisible());
    // The office never opens the drawer.
    EXPECT_TRUE(raw.jobs.empty());
}

TEST_F(Closing, PrintingAtThePointOfSalePaysAnOpenInvoiceThenPrintsIt)
{
    payable(liq(42016.81, 7983.19, 50000, 5000));
    onModal(QStringLiteral("TfrmSalesInvoicesPago"), [](TfrmBase& pago) { pay(pago, "60000"); });
    reply(QStringLiteral("TInventar.getFacturaVentaImpr"),
          Reply()
              .table(QStringLiteral("result"), kFacturaCols, {header(501, "FV", "CE", 1000)})
              .table(QStringLiteral("Detalle"), kDetalleCols, {})
              .table(QStringLiteral("Empresa"), {"NumeroNit:S20"}, {{"900123456"}}));
    TfrmBase* form = openDocument(header(501, "FV", "AC", 46218.49), true);
    EXPECT_TRUE(refreshed(form, "acImprimirFactura")->isEnabled());
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acImprimirFactura")));
    EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesIFcs")), (QStringList{"Documentos", "Documento", "Alcance=FV", "IMPRIMIR=SI"}))
        << s(messages.texts().join(QLatin1Char(10)));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaVentaImpr")), (QStringList{"TipoDocId=FV", "Documento=501"}));
    EXPECT_EQ(ui.jobs.size(), 1u);
    // The last document prints again without a dialog of its own.
    ui.jobs.clear();
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acImprimirUltima")));
    EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesIFac")), (QStringList{"TipoDocId=FV", "Documento=501", "IMPRIMIR=SI"}));
    EXPECT_EQ(ui.jobs.size(), 1u);
}

TEST_F(Closing, WithoutTheRightToCloseAnOpenInvoiceIsNeitherPaidNorPrinted)
{
    permisos(QStringLiteral("RUN=S,MOD=S,PRT=S"));
    TfrmBase* form = openDocument(header(502, "FV", "AC", 46218.49), true);
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acImprimirFactura")));
    EXPECT_TRUE(params(QStringLiteral("TfrmSalesInvoicesPago")).isEmpty());
    EXPECT_TRUE(params(QStringLiteral("TfrmSalesInvoicesIFcs")).isEmpty());
}

class KitchenTicket : public Closing {
protected:
    void ticket(const QVariantList& cabecera, const QList<QVariantList>& lines)
    {
        reply(QStringLiteral("TInventar.getFacturaComanda"),
              Reply()
                  .table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "OrdenImpId:I", "IndMatrix:S1"}, {cabecera})
                  .table(QStringLiteral("Detalle"), {"ItemId:I", "CodigoProd:S20", "NombreProd", "Impresora:S60"}, lines)
                  .table(QStringLiteral("Empresa"), {"NombreTerc"}, {{"RESTAURANTE"}}));
        reply(QStringLiteral("TInventar.ActualizarComandaImpr"), Reply().table(QStringLiteral("result"), {"Marcadas:I"}, {{1}}));
    }
};

TEST_F(KitchenTicket, EachPrinterGetsOnlyItsOwnLinesInPrinterOrder)
{
    designed << QStringLiteral("SALESINVOICESCDFV");
    ticket({"FV", 501, 3, "N"}, {{1, "P1", "SOPA", "COCINA"},
                                 {2, "P2", "CERVEZA", "BAR"},
                                 {3, "P3", "AREPA", "COCINA"},
                                 {4, "P4", "PAN", ""},
                                 {5, "P5", "AGUA", "\\\\CAJA1\\BAR"},
                                 {6, "P6", "CAFE", "Cocina d'Ana"}});
    TfrmBase* form = openDocument(header(501, "FV", "AC"), true);
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acComanda")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaComanda")), (QStringList{"TipoDocId=FV", "Documento=501"}));
    const std::vector<TicketUi::Job> expected{
        {"", {"PAN"}, false},
        {"BAR", {"AGUA"}, false},                // a printer shared by this computer, by its own name
        {"BAR", {"CERVEZA"}, false},
        {"COCINA", {"AREPA", "SOPA"}, false},   // by product name
        {"Cocina d'Ana", {"CAFE"}, false},
    };
    ASSERT_EQ(ui.jobs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ui.jobs[i].printer, expected[i].printer) << i;
        EXPECT_EQ(ui.jobs[i].lines, expected[i].lines) << i;
        EXPECT_FALSE(ui.dialogs[i]) << i;
    }
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.ActualizarComandaImpr")), (QStringList{"TipoDocId=FV", "Documento=501"}));
    EXPECT_EQ(designsAsked(), QStringList{"SALESINVOICESCDFV"});
    // The program's printer stays the same.
    EXPECT_EQ(report::currentPrinter(), QStringLiteral("CAJA"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(KitchenTicket, WithoutItsDesignTheNoteDesignPrintsAndAMatrixPrinterGetsText)
{
    struct Case {
        const char* matrix;
        QStringList designs;
        bool text;
    };
    const Case cases[] = {
        {"N", {"SALESINVOICESCDFV", "SALESINVOICESNOTA"}, false},
        {"S", {"SALESINVOICESCDFVS", "SALESINVOICESNOTAS"}, true},
    };
    for (const Case& c : cases) {
        designs.clear();
        ui.jobs.clear();
        ticket({"FV", 501, 1, c.matrix}, {{2, "P2", "CERVEZA", "BAR"}, {1, "P1", "SOPA", "BAR"}});
        TfrmBase* form = openDocument(header(501, "FV", "AC"), true);
        ASSERT_TRUE(fd::trigger(form, QStringLiteral("acComanda")));
        EXPECT_EQ(designsAsked(), c.designs);
        ASSERT_EQ(ui.jobs.size(), 1u);
        EXPECT_EQ(ui.jobs[0].lines, (QStringList{"SOPA", "CERVEZA"}));   // by item
        EXPECT_EQ(ui.jobs[0].textMode, c.text);
        form->Close();
    }
}

// A printer that failed is told even when marking the lines sent fails too: the kitchen
// that got no ticket is never left unknown.
TEST_F(KitchenTicket, APrinterThatFailsIsReportedAndTheLinesAreStillMarkedSent)
{
    const QString failed =
        QStringLiteral("No fue posible imprimir la comanda en BAR: No se encontró la impresora \"BAR\"");
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked);
        ui.jobs.clear();
        messages.clear();
        ui.failOn = QStringList{QStringLiteral("BAR")};
        ticket({"FV", 501, 0, "N"}, {{1, "P1", "SOPA", "COCINA"}, {2, "P2", "CERVEZA", "BAR"}});
        if (!marked)
            server.on(QStringLiteral("TInventar.ActualizarComandaImpr"),
                      StandInReply::exception(QStringLiteral("Sin conexión")));
        const qsizetype before = calls(QStringLiteral("TInventar.ActualizarComandaImpr")).size();
        TfrmBase* form = openDocument(header(501, "FV", "AC"), true);
        fd::trigger(form, QStringLiteral("acComanda"));
        ASSERT_EQ(ui.jobs.size(), 2u);
        EXPECT_EQ(ui.jobs[1].printer, QStringLiteral("COCINA"));
        EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarComandaImpr")).size(), before + 1);
        EXPECT_EQ(messages.texts(),
                  QStringList{marked ? failed : failed + QStringLiteral("\nServer Error: Sin conexión")});
        form->Close();
    }
}

} // namespace
} // namespace sales
