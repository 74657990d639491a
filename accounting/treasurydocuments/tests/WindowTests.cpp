// The treasury document window: the layout of each scope, the data module's row rules,
// the program its options are asked on, the actions by state, origin and right, the
// forms each action opens and what their results change, closing and reopening, the
// documents' paste, the settled document's voucher and the attachment.
#include "accounting/treasurydocuments/tests/TreasuryFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/PageControl.h"

#include <QFile>
#include <QLabel>

namespace tdtest {
namespace {

class TreasuryWindow : public TreasuryFixture {
protected:
    GridView* lines(TfrmBase* w) { return fd::find<GridView>(w, QStringLiteral("tvDetalle")); }
    GridView* pagos(TfrmBase* w) { return fd::find<GridView>(w, QStringLiteral("tvPagos")); }
    bool shown(TfrmBase* w, const char* column) { return lines(w)->columnByName(QLatin1String(column))->Visible(); }
    QString label(TfrmBase* w, const char* name) { return fd::find<QLabel>(w, QLatin1String(name))->text(); }
    bool visible(TfrmBase* w, const char* name) { return fd::find<QWidget>(w, QLatin1String(name))->isVisibleTo(w); }
    bool paymentTab(TfrmBase* w) { return fd::find<TabSheet>(w, QStringLiteral("tsPagos"))->TabVisible(); }
};

TEST_F(TreasuryWindow, EachScopeLaysTheWindowOut)
{
    struct Case {
        const char* alcance;
        const char* caption;
        const char* tercero;
        const char* cargos;
        const char* saldo;       // its caption
        const char* saldoText;   // and what its box shows
        const char* nuevo;
        bool soporte, vence, pagos, otros, documento, fecha, costo;
    };
    const Case cases[] = {
        {"RC", "Recibo de Caja (RC-15)", "Recibido de :", "Aplicado :", "Pagos :", "1,000.00", "Abono a Documento(s)",
         false, false, true, true, true, true, false},
        {"CE", "Comprobante de Pago (CE-15)", "Pagado a :", "Aplicado :", "Pagos :", "1,000.00", "Abono a Documento(s)",
         false, false, true, true, true, true, false},
        {"CC", "Documentos por Cobrar (CC-15)", "Tercero :", "Cargos :", "Saldo :", "-1,234.50", "Nuevo",
         true, true, false, false, false, false, true},
        {"CP", "Documento por Pagar (CP-15)", "Tercero :", "Cargos :", "Saldo :", "-1,234.50", "Nuevo",
         false, true, false, false, false, false, true},
        // Another scope keeps the design's layout.
        {"XX", "Documento", "Tercero :", "Cargos :", "Saldo :", "-1,234.50", "Nuevo",
         false, false, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alcance);
        const QString alcance = QLatin1String(c.alcance);
        replyDocument(header({{"TipoDocId", alcance}, {"Alcance", alcance}, {"SaldoDocMon", -1234.5}}), {line()},
                      QList<QVariantList>{pago()});
        TfrmBase* w = openWindow(alcance);
        ASSERT_NE(w, nullptr) << s(openError);
        EXPECT_EQ(w->Caption(), QLatin1String(c.caption));
        EXPECT_EQ(label(w, "lbTituloTercero"), QLatin1String(c.tercero));
        EXPECT_EQ(label(w, "lbTercero"), "900123456 - ACME S.A.");
        EXPECT_EQ(label(w, "lbCargos"), QLatin1String(c.cargos));
        EXPECT_EQ(label(w, "lbSaldo"), QLatin1String(c.saldo));
        EXPECT_EQ(label(w, "dbSaldoDocMon"), QLatin1String(c.saldoText));
        EXPECT_EQ(label(w, "dbValorDocMon"), "400.00");
        EXPECT_EQ(action(w, QStringLiteral("acNuevo"))->text(), QLatin1String(c.nuevo));
        EXPECT_EQ(visible(w, "dbSoporte"), c.soporte);
        EXPECT_EQ(visible(w, "lbSoporte"), c.soporte);
        EXPECT_EQ(visible(w, "dbVencimiento"), c.vence);
        EXPECT_EQ(paymentTab(w), c.pagos);
        for (const char* a : {"acOtrosConc", "acPegarDoc", "acImportarDoc"})
            EXPECT_EQ(action(w, QLatin1String(a))->isVisible(), c.otros) << a;
        EXPECT_EQ(shown(w, "tvDetalleDocumento"), c.documento);
        EXPECT_EQ(shown(w, "tvDetalleSoporte"), c.documento);
        EXPECT_EQ(shown(w, "tvDetalleFechaDoc"), c.fecha);
        EXPECT_EQ(shown(w, "tvDetalleCodigoProy"), c.costo);
        EXPECT_EQ(shown(w, "tvDetalleNombreProy"), c.costo);
        EXPECT_EQ(label(w, "lbEstado"), "ABIERTO");
        EXPECT_EQ(fd::find<PageControl>(w, QStringLiteral("pcDetalle"))->ActivePage(),
                  fd::find<QWidget>(w, QStringLiteral("tsDetalle")));
        w->Close();
        fd::processEvents();
    }
}

TEST_F(TreasuryWindow, RowRulesFillTheDocumentTextsAndFormatTheHeader)
{
    replyDocument(header({{"SaldoDocMon", -1234.5}, {"TotalDesMon", 0.0}}),
                  {line({{"RegistroId", 1}, {"TipoDocAf", "FV"}, {"DocumentoAf", 1520}}),
                   line({{"RegistroId", 2}, {"TipoDocAf", "FV"}, {"DocumentoAf", 0}}),
                   line({{"RegistroId", 3}, {"TipoDocAf", ""}, {"DocumentoAf", -3}})},
                  QList<QVariantList>{pago()});
    TfrmBase* w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);
    TClientDataSet* det = dataset(w, QStringLiteral("tbDetalle"));
    EXPECT_EQ(column(det, QStringLiteral("NumeroDocAf")), (QStringList{"FV-1520", "", ""}));
    // An edit that takes the settled document away takes its text too.
    det->First();
    det->Edit();
    det->FieldByName(QStringLiteral("DocumentoAf"))->SetAsLargeInt(0);
    det->Post();
    EXPECT_EQ(det->FieldByName(QStringLiteral("NumeroDocAf"))->AsString(), "");
    TClientDataSet* doc = dataset(w, QStringLiteral("tbDocumento"));
    EXPECT_EQ(doc->FieldByName(QStringLiteral("SaldoDocMon"))->DisplayText(), "-1,234.50");
    EXPECT_EQ(doc->FieldByName(QStringLiteral("TotalPag"))->DisplayText(), "1,000.00");
    EXPECT_EQ(doc->FieldByName(QStringLiteral("FechaDoc"))->DisplayText(), "01/03/2024");
    EXPECT_EQ(lines(w)->cellText(0, lines(w)->columnByName(QStringLiteral("tvDetalleValorDes"))), "");
    EXPECT_EQ(lines(w)->cellText(0, lines(w)->columnByName(QStringLiteral("tvDetalleValorCon"))), "400.00");
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getDetalleDocmTes")), (QStringList{"TipoDocId=RC", "Documento=15"}));
}

TEST_F(TreasuryWindow, OptionsAreAskedOnTheScopesProgramOnceTheDocumentIsLoaded)
{
    const struct {
        const char* version;
        const char* program;
    } cases[] = {{"3.0", "TreasuryDocuments.BPL"}, {"4.0", "TreasuryDocumentsCE"}, {"4.1", "TreasuryDocumentsCE"},
                 {"10.0", "TreasuryDocumentsCE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
        clock.advanceSecs(120);   // the cached rights expire
        server.clearReplies();
        permisos(QStringLiteral("RUN=S,MOD=S,CON=S,DES=S,CRG=S"));
        replyDocument(header({{"TipoDocId", "CE"}, {"Alcance", "CE"}}), {line()}, QList<QVariantList>{});
        const int before = calls(QStringLiteral("TConsole.getPermisosPrg")).size();
        TfrmBase* w = openWindow(QStringLiteral("CE"));
        ASSERT_NE(w, nullptr) << s(openError);
        const QStringList asked = programsAsked().mid(before);
        // The opening's "RUN" on the library name, then the window's own options.
        ASSERT_EQ(asked.size(), 2);
        EXPECT_EQ(asked.last(), QLatin1String(c.program));
        w->Close();
        fd::processEvents();
    }
}

TEST_F(TreasuryWindow, ActionsFollowTheStateTheOriginAndTheRights)
{
    struct Case {
        const char* estado;
        int origen;
        const char* rights;
        const char* toggle;
        bool toggleEnabled, nuevo, eliminar, pegar, imprimir, eliminarPago;
    };
    const Case cases[] = {
        {"AC", 0, "RUN=S,MOD=S,CON=S,DES=S,CRG=S", "Cerrar Documento", true, true, true, true, false, true},
        {"CE", 0, "RUN=S,MOD=S,CON=S,DES=S,CRG=S", "Abrir Documento", true, false, false, true, true, false},
        {"AN", 0, "RUN=S,MOD=S,CON=S,DES=S,CRG=S", "Cerrar Documento", false, false, false, true, false, false},
        // Another origin: neither closed nor reopened here, whatever the rights.
        {"AC", 2, "RUN=S,MOD=S,CON=S,DES=S,CRG=S", "Cerrar Documento", false, true, true, true, false, true},
        {"CE", 2, "RUN=S,MOD=S,CON=S,DES=S,CRG=S", "Abrir Documento", false, false, false, true, true, false},
        // Without "MOD" the payment lines stay; without "CRG" neither paste nor import.
        {"AC", 0, "RUN=S,CON=S", "Cerrar Documento", true, false, false, false, false, true},
        {"CE", 0, "RUN=S,CON=S", "Abrir Documento", false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.estado) + " " + std::to_string(c.origen) + " " + c.rights);
        permisos(QLatin1String(c.rights));
        clock.advanceSecs(120);
        replyDocument(header({{"Estado", QLatin1String(c.estado)}, {"OrigenId", c.origen}}), {line()},
                      QList<QVariantList>{pago()});
        TfrmBase* w = openWindow();
        ASSERT_NE(w, nullptr) << s(openError);
        Action* toggle = action(w, QStringLiteral("acContabilizar"));
        EXPECT_EQ(toggle->text(), QLatin1String(c.toggle));
        EXPECT_EQ(toggle->isEnabled(), c.toggleEnabled);
        EXPECT_EQ(action(w, QStringLiteral("acNuevo"))->isEnabled(), c.nuevo);
        EXPECT_EQ(action(w, QStringLiteral("acOtrosConc"))->isEnabled(), c.nuevo);
        EXPECT_EQ(action(w, QStringLiteral("acEliminar"))->isEnabled(), c.eliminar);
        EXPECT_EQ(action(w, QStringLiteral("acPegarDoc"))->isEnabled(), c.pegar);
        EXPECT_EQ(action(w, QStringLiteral("acImportarDoc"))->isEnabled(), c.pegar);
        EXPECT_EQ(action(w, QStringLiteral("acImprimir"))->isEnabled(), c.imprimir);
        EXPECT_EQ(action(w, QStringLiteral("acEliminarPago"))->isEnabled(), c.eliminarPago);
        for (const char* always : {"acEditar", "acNuevoPago", "acEditarPago", "acEditarDoc", "acExcel"})
            EXPECT_TRUE(action(w, QLatin1String(always))->isEnabled()) << always;
        w->Close();
        fd::processEvents();
    }
    // No lines and no payments: nothing that needs one.
    replyDocument(header(), {}, QList<QVariantList>{});
    TfrmBase* w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);
    for (const char* name : {"acEditar", "acEliminar", "acEditarPago", "acEliminarPago"})
        EXPECT_FALSE(action(w, QLatin1String(name))->isEnabled()) << name;
    EXPECT_TRUE(action(w, QStringLiteral("acNuevoPago"))->isEnabled());
}

TEST_F(TreasuryWindow, ApplyingOpenItemsOpensTheCartWithWhatThePaymentsLeave)
{
    replyDocument(header({{"TotalPagMon", 1000.0}, {"TotalDocMon", 400.0}}), {line({{"RegistroId", 4}})},
                  QList<QVariantList>{pago()});
    TfrmBase* w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);
    const QString cart = QStringLiteral("TfrmTreasuryDocumentsCart");
    reply(QStringLiteral("TContable.getConceptosTesTipo"),
          Reply().table(QStringLiteral("result"), {"NombreConc:S120", "CuentaId:S20"}, {}));
    reply(QStringLiteral("TContable.getDocumentosCartXTercero"),
          Reply().table(QStringLiteral("result"), kOpenItemCols, {item("FV", 1520, 1, 500.0), item("FV", 1521, 2, 500.0)}));
    reply(QStringLiteral("TContable.AgregarDocumentosPago"),
          Reply()
              .table(QStringLiteral("result"), kLineCols,
                     {line({{"RegistroId", 5}, {"TipoDocAf", "FV"}, {"DocumentoAf", 1520}}),
                      line({{"RegistroId", 6}, {"TipoDocAf", "FV"}, {"DocumentoAf", 1521}})})
              .table(QStringLiteral("Documento"), kHeaderCols, {header({{"TotalDocMon", 900.0}, {"ValorDocMon", 900.0}})}));
    onModal(cart, [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(w, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(cart), (QStringList{"Operacion=0", "TipoDocId=RC", "Documento=15", "RegistroId=4", "SucursalId=1",
                                         "Alcance=RC", "TerceroId=7", "TipoCtaId=3", "SaldoDoc=600"}));
    EXPECT_EQ(column(dataset(w, QStringLiteral("tbDetalle")), QStringLiteral("NumeroDocAf")),
              (QStringList{"", "FV-1520", "FV-1521"}));
    EXPECT_EQ(label(w, "dbValorDocMon"), "900.00");
    EXPECT_EQ(w->Results().count(), 2);
    EXPECT_EQ(w->Results()[1], "Operacion=1");

    // A payment voucher applies payables.
    replyDocument(header({{"TipoDocId", "CE"}, {"Alcance", "CE"}, {"TotalPagMon", 250.5}, {"TotalDocMon", 300.0}}),
                  {}, QList<QVariantList>{});
    TfrmBase* ce = openWindow(QStringLiteral("CE"));
    ASSERT_NE(ce, nullptr) << s(openError);
    onModal(cart, [](TfrmBase& f) { f.Close(mrCancel); });
    ASSERT_TRUE(run(ce, QStringLiteral("acNuevo")));
    const QStringList opened = params(cart);
    EXPECT_EQ(opened.mid(3, 1), QStringList{"RegistroId=0"});
    EXPECT_EQ(opened.mid(7), (QStringList{"TipoCtaId=4", "SaldoDoc=-49.5"}));
}

TEST_F(TreasuryWindow, LineAndPaymentActionsOpenTheirFormsAndTakeWhatTheyReturn)
{
    replyDocument(header(),
                  {line({{"RegistroId", 1}}), line({{"RegistroId", 2}, {"TipoDocAf", "FV"}, {"DocumentoAf", 1200}})},
                  QList<QVariantList>{pago({{"RegistroId", 1}}), pago({{"RegistroId", 2}, {"ValorPagMon", 0.0}})});
    TfrmBase* w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);

    // A concept line has the line editor, a line settling a document its own form.
    struct Route {
        int row;
        const char* action;
        const char* cls;
        const char* operacion;
    };
    const Route routes[] = {{0, "acEditar", "TfrmTreasuryDocumentsMovt", "Operacion=1"},
                            {1, "acEditar", "TfrmTreasuryDocumentsMDoc", "Operacion=1"},
                            {1, "acEliminar", "TfrmTreasuryDocumentsMDoc", "Operacion=2"},
                            {0, "acOtrosConc", "TfrmTreasuryDocumentsMovt", "Operacion=0"}};
    const QString movt = QStringLiteral("TfrmTreasuryDocumentsMovt");
    const QString mdoc = QStringLiteral("TfrmTreasuryDocumentsMDoc");
    replyMovt({movtLine()});
    QStringList mdocOpened;
    for (const Route& r : routes) {
        SCOPED_TRACE(r.action + std::to_string(r.row));
        focusCell(lines(w), r.row);
        onModal(QLatin1String(r.cls), [](TfrmBase& f) { f.Close(mrCancel); });
        ASSERT_TRUE(run(w, QLatin1String(r.action)));
        const QStringList opened = params(QLatin1String(r.cls));
        EXPECT_EQ(opened.value(0), QLatin1String(r.operacion));
        if (QLatin1String(r.cls) == mdoc && mdocOpened.isEmpty())
            mdocOpened = opened;
    }
    EXPECT_EQ(mdocOpened, (QStringList{"Operacion=1", "TipoDocId=RC", "Documento=15", "RegistroId=2", "SucursalId=1", "Alcance=RC"}));
    EXPECT_EQ(params(movt), (QStringList{"Operacion=0", "TipoDocId=RC", "Alcance=RC", "Documento=15", "RegistroId=1"}));

    // A line editor's record goes back to its row, the header follows.
    focusCell(lines(w), 0);
    reply(QStringLiteral("TContable.ActualizarRegistroTes"),
          Reply()
              .table(QStringLiteral("result"), kLineCols, {line({{"RegistroId", 1}, {"Descripcion", "CAMBIADA"}})})
              .table(QStringLiteral("Documento"), kHeaderCols, {header({{"ValorDocMon", 555.0}})}));
    onModal(movt, [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(w, QStringLiteral("acEditar")));
    EXPECT_EQ(column(dataset(w, QStringLiteral("tbDetalle")), QStringLiteral("Descripcion")),
              (QStringList{"CAMBIADA", "ABONO"}));
    EXPECT_EQ(label(w, "dbValorDocMon"), "555.00");

    // Payments: the payment form, one more row and the totals it brings.
    focusCell(pagos(w), 1);
    replyPaymentEditors();
    replySald({});
    reply(QStringLiteral("TContable.ActualizarDocumentoTesPago"),
          Reply()
              .table(QStringLiteral("result"), kPagoCols, {pago({{"RegistroId", 3}, {"NombrePago", "CHEQUE"}})})
              .table(QStringLiteral("Documento"), kHeaderCols, {header({{"TotalPagMon", 2000.0}})}));
    onModal(QStringLiteral("TfrmTreasuryDocumentsSald"), [](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbFormaPagId"), QStringLiteral("CAJA")), "");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(w, QStringLiteral("acNuevoPago")));
    EXPECT_EQ(params(QStringLiteral("TfrmTreasuryDocumentsSald")),
              (QStringList{"Operacion=0", "TipoDocId=RC", "Documento=15", "RegistroId=2", "Alcance=RC"}));
    EXPECT_EQ(column(dataset(w, QStringLiteral("tbPagos")), QStringLiteral("NombrePago")),
              (QStringList{"EFECTIVO", "EFECTIVO", "CHEQUE"}));
    EXPECT_EQ(label(w, "dbSaldoDocMon"), "2,000.00");

    // The header editor of a receipt may rebuild the payment lines.
    replyPagoParams({pagoHeader()});
    reply(QStringLiteral("TContable.ActualizarDocumentoTes"),
          Reply()
              .table(QStringLiteral("result"), kHeaderCols, {header({{"Descripcion", "OTRA"}, {"Estado", "AC"}})})
              .table(QStringLiteral("Pagos"), {"RegistroId:I", "NombrePago:S60", "ValorPagMon:C"}, {{1, "TRANSFERENCIA", 3000.0}}));
    onModal(QStringLiteral("TfrmTreasuryDocumentsPago"), [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(w, QStringLiteral("acEditarDoc")));
    EXPECT_EQ(params(QStringLiteral("TfrmTreasuryDocumentsPago")),
              (QStringList{"Operacion=1", "TipoDocId=RC", "Documento=15", "Alcance=RC"}));
    EXPECT_EQ(column(dataset(w, QStringLiteral("tbPagos")), QStringLiteral("NombrePago")), QStringList{"TRANSFERENCIA"});
    EXPECT_EQ(pagos(w)->recordCount(), 1);
    EXPECT_EQ(label(w, "dbDescripcion"), "OTRA");
    EXPECT_EQ(w->Results()[0], "Documento");

    // A receivable document edits its header and lines with its own forms.
    replyDocument(header({{"TipoDocId", "CC"}, {"Alcance", "CC"}}), {line({{"RegistroId", 9}})});
    TfrmBase* cc = openWindow(QStringLiteral("CC"));
    ASSERT_NE(cc, nullptr) << s(openError);
    replyMovt({movtLine({{"RegistroId", 9}})}, {{"TipoDocId", "CC"}, {"Alcance", "CC"}});
    onModal(QStringLiteral("TfrmTreasuryDocumentsMovt"), [](TfrmBase& f) { f.Close(mrCancel); });
    ASSERT_TRUE(run(cc, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmTreasuryDocumentsMovt")),
              (QStringList{"Operacion=0", "TipoDocId=CC", "Documento=15", "RegistroId=9", "SucursalId=1", "Alcance=CC"}));
    onModal(QStringLiteral("TfrmTreasuryDocumentsEdit"), [](TfrmBase& f) { f.Close(mrCancel); });
    ASSERT_TRUE(run(cc, QStringLiteral("acEditarDoc")));
    EXPECT_EQ(params(QStringLiteral("TfrmTreasuryDocumentsEdit")),
              (QStringList{"Operacion=1", "TipoDocId=CC", "Documento=15", "Alcance=CC"}));
    // It has no payment lines: that page's actions open nothing.
    const auto requests = shell->requests().size();
    run(cc, QStringLiteral("acNuevoPago"));
    EXPECT_EQ(shell->requests().size(), requests);
}

TEST_F(TreasuryWindow, ASettledDocumentOpensItsVoucher)
{
    replyDocument(header({{"Estado", "CE"}}),
                  {line({{"RegistroId", 1}, {"TipoDocAf", "FV"}, {"DocumentoAf", 1200}}), line({{"RegistroId", 2}})});
    TfrmBase* w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);
    GridView* grid = lines(w);
    GridColumn* documento = grid->columnByName(QStringLiteral("tvDetalleDocumento"));
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, 0), documento), Qt::PointingHandCursor);
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, 1), documento), Qt::ArrowCursor);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), documento), dm->getStyle(QStringLiteral("LinkStyle")));

    dblClickCell(grid, 0, QStringLiteral("tvDetalleDocumento"));
    const auto* voucher = request(QStringLiteral("TfrmAccountingVouchersDocm"));
    ASSERT_NE(voucher, nullptr);
    EXPECT_EQ(voucher->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(voucher->library, "AccountingVouchers.BPL");
    EXPECT_EQ(voucher->params, (QStringList{"TipoDocId=FV", "Documento=1200"}));
    EXPECT_TRUE(voucher->sameForm);
    EXPECT_EQ(programsAsked().last(), "AccountingVouchers.BPL");   // its "RUN"

    const int requests = shell->requests().size();
    dblClickCell(grid, 1, QStringLiteral("tvDetalleDocumento"));
    EXPECT_EQ(shell->requests().size(), requests);
    // Elsewhere a double click edits the line.
    EXPECT_EQ(request(QStringLiteral("TfrmTreasuryDocumentsMovt")), nullptr);
    replyMovt({movtLine()});
    onModal(QStringLiteral("TfrmTreasuryDocumentsMovt"), [](TfrmBase& f) { f.Close(mrCancel); });
    dblClickCell(grid, 1, QStringLiteral("tvDetalleDescripcion"));
    EXPECT_NE(request(QStringLiteral("TfrmTreasuryDocumentsMovt")), nullptr);
}

// A document the server closed closes its window even when the list then fails to take it:
// the error is shown, and the window is not left open on a document already closed.
TEST_F(TreasuryWindow, ADocumentClosedClosesTheWindowWhenTheListFailsToTakeIt)
{
    replyDocument(header(), {line()}, QList<QVariantList>{pago()});
    TfrmBase* w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);
    QPointer<TfrmBase> window(w);
    w->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
    reply(QStringLiteral("TContable.AsentarDocumentoTes"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Estado", "CE"}})}));
    run(w, QStringLiteral("acContabilizar"));
    fd::processEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(calls(QStringLiteral("TContable.AsentarDocumentoTes")).size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << s(messages.texts().join('\n'));
}

TEST_F(TreasuryWindow, ClosingHandsTheHeaderBackAndClosesTheWindowReopeningKeepsIt)
{
    replyDocument(header(), {line()}, QList<QVariantList>{pago()});
    TfrmBase* w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);
    QPointer<TfrmBase> window(w);

    server.on(QStringLiteral("TContable.AsentarDocumentoTes"), StandInReply::exception(QStringLiteral("Descuadrado")));
    ASSERT_TRUE(run(w, QStringLiteral("acContabilizar")));
    EXPECT_EQ(messages.lastText(), "Server Error: Descuadrado");
    EXPECT_FALSE(window.isNull());
    EXPECT_EQ(label(w, "lbEstado"), "ABIERTO");
    EXPECT_EQ(openerFinishes(), 0);

    reply(QStringLiteral("TContable.AsentarDocumentoTes"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Estado", "CE"}})}));
    ASSERT_TRUE(run(w, QStringLiteral("acContabilizar")));
    fd::processEvents();
    EXPECT_EQ(lastParams(QStringLiteral("TContable.AsentarDocumentoTes")), (QStringList{"TipoDocId=RC", "Documento=15"}));
    EXPECT_TRUE(window.isNull());
    ASSERT_EQ(openerFinishes(), 1);
    EXPECT_EQ(openerResults(), (QStringList{"Documento", "Operacion=1"}));

    replyDocument(header({{"Estado", "CE"}}), {line()}, QList<QVariantList>{pago()});
    w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);
    window = w;
    reply(QStringLiteral("TContable.DesAsentarDocumentoTes"),
          Reply().table(QStringLiteral("result"), kDocsCols, {doc({{"Estado", "AC"}})}));
    EXPECT_EQ(action(w, QStringLiteral("acContabilizar"))->shortcut().toString(), "F3");
    ASSERT_TRUE(run(w, QStringLiteral("acContabilizar")));
    EXPECT_FALSE(window.isNull());
    EXPECT_EQ(label(w, "lbEstado"), "ABIERTO");
    EXPECT_EQ(action(w, QStringLiteral("acContabilizar"))->text(), "Cerrar Documento");
    EXPECT_EQ(w->Results()[1], "Operacion=1");

    // A later update of the window reloads its own document, whatever it is given.
    StringList other{QStringLiteral("TipoDocId=CE"), QStringLiteral("Documento=99")};
    w->doUpdateForm(other);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getDetalleDocmTes")), (QStringList{"TipoDocId=RC", "Documento=15"}));
}

// A reload shows what its reply brings: lines or payments it leaves out are none, and a
// document it does not find shows no header, instead of what the window showed before.
TEST_F(TreasuryWindow, AReloadWithoutLinesOrPaymentsShowsNoneOfTheLoadBefore)
{
    replyDocument(header(), {line({{"RegistroId", 1}}), line({{"RegistroId", 2}})}, QList<QVariantList>{pago()});
    TfrmBase* w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);
    ASSERT_EQ(lines(w)->recordCount(), 2);
    ASSERT_EQ(pagos(w)->recordCount(), 1);

    reply(QStringLiteral("TContable.getDetalleDocmTes"),
          Reply().table(QStringLiteral("result"), kHeaderCols, {header({{"Descripcion", "RECARGADO"}})}));
    StringList none;
    w->doUpdateForm(none);
    EXPECT_EQ(label(w, "dbDescripcion"), "RECARGADO");
    EXPECT_EQ(lines(w)->recordCount(), 0);
    EXPECT_EQ(pagos(w)->recordCount(), 0);
    EXPECT_FALSE(action(w, QStringLiteral("acEditar"))->isEnabled());
    EXPECT_FALSE(action(w, QStringLiteral("acEditarPago"))->isEnabled());

    reply(QStringLiteral("TContable.getDetalleDocmTes"), "{}");
    w->doUpdateForm(none);
    EXPECT_EQ(label(w, "dbDescripcion"), "");
    EXPECT_EQ(label(w, "lbTercero"), " - ");
    EXPECT_FALSE(action(w, QStringLiteral("acNuevo"))->isEnabled()) << "no open document to add lines to";
}

// A reload the server refuses keeps the document the window shows: its header, lines and
// payments stay, and so do the actions on them.
TEST_F(TreasuryWindow, AReloadTheServerRefusesKeepsTheDocumentShown)
{
    replyDocument(header(), {line({{"RegistroId", 1}}), line({{"RegistroId", 2}})}, QList<QVariantList>{pago()});
    TfrmBase* w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);
    const QString descripcion = label(w, "dbDescripcion");
    ASSERT_FALSE(descripcion.isEmpty());

    server.on(QStringLiteral("TContable.getDetalleDocmTes"), StandInReply::exception(QStringLiteral("Sin conexion")));
    StringList none;
    EXPECT_THROW(w->doUpdateForm(none), AppError);
    EXPECT_EQ(label(w, "dbDescripcion"), descripcion);
    EXPECT_EQ(lines(w)->recordCount(), 2);
    EXPECT_EQ(pagos(w)->recordCount(), 1);
    EXPECT_TRUE(action(w, QStringLiteral("acEditar"))->isEnabled());
    EXPECT_TRUE(action(w, QStringLiteral("acEditarPago"))->isEnabled());
}

// A paste the server stored, on a document that cannot be read again, is told as stored:
// the clipboard is empty and the error alone would read as a failed paste, inviting the
// same documents to be copied and pasted twice.
TEST_F(TreasuryWindow, APasteStoredOnADocumentThatCannotBeReadAgainIsToldAsStored)
{
    replyDocument(header(), {line()}, QList<QVariantList>{pago()});
    TfrmBase* w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);
    clipboard.setText(QStringLiteral("FV\t1520\t300"));
    StandInReply load = StandInReply::object(Reply().table(QStringLiteral("result"), kLineCols, {line({{"RegistroId", 2}})}));
    load.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TContable.cargarMovimientoDocumento"), load);
    server.on(QStringLiteral("TContable.getDetalleDocmTes"), StandInReply::exception(QStringLiteral("Sin conexion")));
    run(w, QStringLiteral("acPegarDoc"));
    ASSERT_EQ(calls(QStringLiteral("TContable.cargarMovimientoDocumento")).size(), 1);
    EXPECT_EQ(messages.lastText(), "Los documentos fueron cargados correctamente pero\r"
                                   "no fue posible volver a leer el documento.\r"
                                   "Server Error: Sin conexion");
    ASSERT_EQ(w->Results().count(), 1);
    EXPECT_EQ(w->Results()[0], "Registros");
    EXPECT_EQ(lines(w)->recordCount(), 1);
}

TEST_F(TreasuryWindow, PastedDocumentsReachTheServerAndTheDocumentIsReloaded)
{
    replyDocument(header(), {line()}, QList<QVariantList>{pago()});
    TfrmBase* w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);
    clipboard.setText(QStringLiteral("FV\t1520\t300\nFV\t1521\t100"));
    StandInReply load = StandInReply::object(
        Reply()
            .table(QStringLiteral("result"), kLineCols, {line({{"RegistroId", 2}})})
            .table(QStringLiteral("Errados"), {"TipoDocId:S4", "Documento:L", "msgError"}, {{"FV", 1521, "Sin saldo"}}));
    load.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TContable.cargarMovimientoDocumento"), load);
    replyDocument(header({{"ValorDocMon", 700.0}}), {line(), line({{"RegistroId", 2}})}, QList<QVariantList>{pago()});
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(w, QStringLiteral("acPegarDoc")));
    const StandInRequest sent = calls(QStringLiteral("TContable.cargarMovimientoDocumento")).value(0);
    EXPECT_EQ(sent.paramLines(), (QStringList{"TipoDocId=RC", "Documento=15"}));
    EXPECT_EQ(sent.uploads.value(0).second, QByteArray("FV\t1520\t300\r\nFV\t1521\t100\r\n"));
    EXPECT_EQ(messages.lastText(), "No se cargo registro a la Compra y se intento cargar 1 registro(s) que presenta(n) "
                                   "error(es) al cargue. Desea ver el detalle de los registros que no fueron cargados?");
    EXPECT_FALSE(clipboard.hasText());
    EXPECT_EQ(w->Results().count(), 1);
    EXPECT_EQ(w->Results()[0], "Registros");
    EXPECT_EQ(calls(QStringLiteral("TContable.getDetalleDocmTes")).size(), 2);
    EXPECT_EQ(lines(w)->recordCount(), 2);
    EXPECT_EQ(label(w, "dbValorDocMon"), "700.00");

    // The import form opens in this tab under the receipts' program.
    ASSERT_TRUE(run(w, QStringLiteral("acImportarDoc")));
    const auto* carg = request(QStringLiteral("TfrmTreasuryDocumentsCarg"));
    ASSERT_NE(carg, nullptr);
    EXPECT_EQ(carg->library, "TreasuryDocumentsRC");
    EXPECT_EQ(carg->params, (QStringList{"Alcance=RC", "TipoDocId=RC", "Documento=15"}));
    EXPECT_TRUE(carg->sameForm);
}

TEST_F(TreasuryWindow, ImportedLinesAndAReceiptsFirstPayment)
{
    // A receipt the server sent without payment lines.
    replyDocument(header({{"TotalPagMon", 0.0}}), {line()});
    TfrmBase* w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);
    EXPECT_EQ(pagos(w)->recordCount(), 0);
    replyPaymentEditors();
    replySald({});
    reply(QStringLiteral("TContable.ActualizarDocumentoTesPago"),
          Reply()
              .table(QStringLiteral("result"), kPagoCols, {pago({{"NombrePago", "CHEQUE"}})})
              .table(QStringLiteral("Documento"), kHeaderCols, {header({{"TotalPagMon", 1000.0}})}));
    onModal(QStringLiteral("TfrmTreasuryDocumentsSald"), [](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbFormaPagId"), QStringLiteral("CAJA")), "");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(w, QStringLiteral("acNuevoPago")));
    EXPECT_EQ(params(QStringLiteral("TfrmTreasuryDocumentsSald")).value(3), "RegistroId=0");
    EXPECT_EQ(column(dataset(w, QStringLiteral("tbPagos")), QStringLiteral("NombrePago")), QStringList{"CHEQUE"});
    EXPECT_EQ(pagos(w)->recordCount(), 1);
    EXPECT_EQ(label(w, "dbSaldoDocMon"), "1,000.00");

    // The import form's lines are appended and the header takes what they carry of it.
    StandInReply load = StandInReply::object(
        Reply()
            .table(QStringLiteral("result"),
                   {"RegistroId:I", "TipoDocAf:S4", "DocumentoAf:L", "ValorConMon:C", "ValorDocMon:C", "TotalDocMon:C"},
                   {{2, "FV", 1530, 300.0, 700.0, 700.0}, {3, "FV", 1531, 0.0, 700.0, 700.0}})
            .table(QStringLiteral("Errados"), {"TipoDocId:S4", "Documento:L", "msgError"}, {}));
    load.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TContable.cargarMovimientoDocumento"), load);
    ASSERT_TRUE(run(w, QStringLiteral("acImportarDoc")));
    const auto* carg = request(QStringLiteral("TfrmTreasuryDocumentsCarg"));
    ASSERT_TRUE(carg && carg->form);
    clipboard.setText(QStringLiteral("FV\t1530\t300\nFV\t1531\t0"));
    ASSERT_TRUE(fd::trigger(carg->form, QStringLiteral("acPegar")));
    fd::processEvents();
    EXPECT_EQ(column(dataset(w, QStringLiteral("tbDetalle")), QStringLiteral("NumeroDocAf")),
              (QStringList{"", "FV-1530", "FV-1531"}));
    EXPECT_EQ(label(w, "dbValorDocMon"), "700.00");
    EXPECT_EQ(label(w, "dbDescripcion"), "ABONO FACTURAS");
    EXPECT_EQ(w->Results()[0], "Documento");
}

TEST_F(TreasuryWindow, TheAttachmentIsDownloadedIntoTempAndOpened)
{
    replyDocument(header({{"AnexosId", 31}}), {line()}, QList<QVariantList>{pago()});
    TfrmBase* w = openWindow();
    ASSERT_NE(w, nullptr) << s(openError);
    auto* mark = fd::find<QWidget>(w, QStringLiteral("imAnexo"));
    ASSERT_TRUE(mark->isVisibleTo(w));
    StandInReply r = StandInReply::object(R"({"Nombre":"C:\\Soportes\\recibo 15.pdf","files":1})");
    r.files[QStringLiteral("Archivo")] = "%PDF-1.4";
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), r);
    fd::click(mark);
    fd::processEvents();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), (QStringList{"ArchivoId=31", "ItemId=1"}));
    const QString written = GetTempDirectory() + QStringLiteral("recibo 15.pdf");
    QFile f(written);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << s(messages.texts().join('\n'));
    EXPECT_EQ(f.readAll(), "%PDF-1.4");
    EXPECT_EQ(desktop.opened, QStringList{written});
}

TEST_F(TreasuryWindow, AFailedLoadLeavesNoWindow)
{
    const int pages = shell->pages()->count();
    server.on(QStringLiteral("TContable.getDetalleDocmTes"), StandInReply::exception(QStringLiteral("No existe")));
    EXPECT_EQ(openWindow(QStringLiteral("RC"), 99), nullptr);
    EXPECT_EQ(openError, "Server Error: No existe");
    EXPECT_EQ(shell->pages()->count(), pages);
}

} // namespace
} // namespace tdtest
