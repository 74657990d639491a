// The sales documents list: the variants and their first load, the point-of-sale
// opening, the enabling of void, close and the electronic-invoice steps, closing and
// quick-closing several documents, the reply merge, the files of a document and the
// search dialog the list keeps.
#include "sales/salesinvoices/tests/SalesFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTemporaryFile>

namespace sales {
namespace {

const QStringList kListCols{"TipoDocId:S4", "Documento:L", "Alcance:S2", "Estado:S2", "FechaDoc:D", "NumeroNit:S20",
                            "NombreTerc", "TotalFacMon:C", "AnexosId:L", "Response:S10", "EventosDIAN:M", "CUFE:S120",
                            "Contingencia:S1", "CausaAnul"};

QVariantList doc(qlonglong n, const char* estado, const char* response = "", const char* eventos = "",
                 const char* alcance = "FV", const char* cufe = "")
{
    return {"FV", n, alcance, estado, QDateTime(QDate(2024, 3, 1), QTime()), "900123", "ANA PEREZ", 1190, 0, response,
            eventos, cufe, "N", ""};
}

TfrmBase* dialogOf(QWidget* modal)
{
    if (!modal)
        return nullptr;
    if (auto* f = qobject_cast<TfrmBase*>(modal))
        return f;
    return modal->findChild<TfrmBase*>();
}

class SalesList : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,DEL=S,CON=S,DES=S,ANL=S,ANC=S,DNL=S,NRO=S,ACV=S,FND=S,DTO=S,PRT=S"));
    }
    void replyList(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TInventar.getFacturasVenta"), Reply().table(QStringLiteral("result"), kListCols, rows));
    }
    TfrmBase* openList(const QString& origen = {})
    {
        return open(QStringLiteral("TfrmSalesInvoicesView"), origen.isEmpty() ? QStringList{} : QStringList{"OrigenId=" + origen});
    }
    // The error the opening stopped with ("" when the list opened).
    QString openingError(const QString& origen)
    {
        try {
            openList(origen);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    static GridView* grid(TfrmBase* list) { return fd::find<GridView>(list, QStringLiteral("tvDatos")); }
    static TClientDataSet* rows(TfrmBase* list) { return table(list, "tbFacturas"); }
    static QString focused(TfrmBase* list)
    {
        TClientDataSet* d = rows(list);
        return d->FieldByName(QStringLiteral("TipoDocId"))->AsString() + "-" + d->FieldByName(QStringLiteral("Documento"))->AsString();
    }
    void select(TfrmBase* list, std::initializer_list<int> rowsShown)
    {
        GridView* g = grid(list);
        focusCell(g, *rowsShown.begin());
        for (int r : rowsShown)
            g->selectionModel()->select(g->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void withElectronicInvoices()
    {
        modules.list.add(QStringLiteral("13=AC"));
        dm->svrParams().addObject(QStringLiteral("Modulos"), &modules);
    }
    void TearDown() override
    {
        if (const int i = dm->svrParams().indexOf(QStringLiteral("Modulos")); i >= 0)
            dm->svrParams().removeAt(i);
        SalesFixture::TearDown();
    }
    StringListHolder modules;
};

TEST_F(SalesList, EachVariantLoadsItsScopeUnderItsOwnProgram)
{
    replyList({doc(1, "AC")});
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    TfrmBase* list = openList(QStringLiteral("devolucion"));
    EXPECT_EQ(list->Caption(), "Devolución en Ventas");
    EXPECT_EQ(grid(list)->columnByField(QStringLiteral("TotalFacMon"))->Caption(), "Total Devolución");
    EXPECT_EQ(action(list, QStringLiteral("acCerrar"))->text(), "Cerrar Devolución");
    ASSERT_EQ(calls(QStringLiteral("TInventar.getFacturasVenta")).size(), 1);
    const StandInRequest first = calls(QStringLiteral("TInventar.getFacturasVenta")).first();
    EXPECT_EQ(first.param(QStringLiteral("Params")),
              R"({"table":[["FechaIni",9,0],["FechaFin",9,0],["TipoDocId",1,4],["TerceroId",3,0],["AgenteId",3,0],)"
              R"(["Estado",1,2],["Documento",25,0],["DocFinal",25,0],["Alcance",1,2],["Registros",3,0],)"
              R"(["AmbienteId",1,3],["Descuento",7,0],["Descripcion",1,250]],"data":[]})");
    EXPECT_EQ(lastParamNames(QStringLiteral("TInventar.getFacturasVenta")), (QStringList{"Params", "Alcance", "OrigenId"}));
    EXPECT_EQ(first.param(QStringLiteral("Alcance")), "DV");
    EXPECT_EQ(first.param(QStringLiteral("OrigenId")), "DEVOLUCION");
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("SALESINVOICESDEV")));

    // Versions compare as numbers: "10.2" is later than "4.0", "3.9" earlier (the
    // module's own program then).
    const struct {
        const char* version;
        const char* origin;
        const char* program;
        bool asked;
    } versions[] = {{"10.2", "NOTA_DEBITO", "SALESINVOICESNDE", true}, {"3.9", "PREFACTURA", "SALESINVOICESCOT", false}};
    for (const auto& v : versions) {
        SCOPED_TRACE(v.version);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(v.version));
        openList(QLatin1String(v.origin));
        EXPECT_EQ(programsAsked().contains(QLatin1String(v.program)), v.asked);
    }
}

TEST_F(SalesList, QuotationsHideTheElectronicInvoiceAndAVoidFilterShowsTheCause)
{
    withElectronicInvoices();
    replyList({doc(1, "CE")});
    TfrmBase* invoices = openList();
    EXPECT_TRUE(fd::find<QMenu>(invoices, QStringLiteral("mnFacturaE"))->menuAction()->isVisible());
    EXPECT_TRUE(grid(invoices)->columnByField(QStringLiteral("ResponseTxt"))->Visible());
    EXPECT_FALSE(grid(invoices)->columnByField(QStringLiteral("CausaAnul"))->Visible());

    TfrmBase* quotations = openList(QStringLiteral("PREFACTURA"));
    EXPECT_EQ(quotations->Caption(), "Cotización en Ventas");
    EXPECT_FALSE(fd::find<QMenu>(quotations, QStringLiteral("mnFacturaE"))->menuAction()->isVisible());
    EXPECT_FALSE(grid(quotations)->columnByField(QStringLiteral("ResponseTxt"))->Visible());
    // Quotations take no files, payments, commissions, numbers, stock, scale or kitchen.
    for (const char* name : {"acAdjuntar", "acFormaPago", "acComisiones", "acNumero", "acAnularInv", "acBalanza",
                             "acNotaEntrega", "acComanda", "acComandas"}) {
        EXPECT_FALSE(action(quotations, QLatin1String(name))->isVisible()) << name;
        EXPECT_TRUE(action(invoices, QLatin1String(name))->isVisible()) << name;
    }

    onModal(QStringLiteral("TfrmSalesInvoicesFind"), [](TfrmBase& f) {
        fd::find<ImageComboBox>(&f, QStringLiteral("cbEstado"))->setItemIndex(3);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(invoices, QStringLiteral("acBuscar")));
    EXPECT_TRUE(grid(invoices)->columnByField(QStringLiteral("CausaAnul"))->Visible());
}

TEST_F(SalesList, ThePointOfSaleOpensOnlyWithAnOpenCashBoxAndAStation)
{
    replyList({});
    session(0);   // no numbering prefix: the station is looked up by its name
    reply(QStringLiteral("TInventar.getParamsFactPC"), Reply().table(QStringLiteral("result"), {"TipoDocId:S4"}, {}));
    picklists::installDouble(QStringLiteral("TfrmInventorySettingsPtov"));
    picklists::script(QStringLiteral("TfrmInventorySettingsPtov"), {QStringLiteral("result=")});
    EXPECT_EQ(openingError(QStringLiteral("POS")), "No se ha especificado el Punto de venta para generar Facturas de Venta");
    EXPECT_EQ(lastParamNames(QStringLiteral("TContable.getMiCajaActiva")), (QStringList{"PCName", "PrefijoId"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getMiCajaActiva")), (QStringList{"PCName=CAJA1", "PrefijoId=0"}));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmInventorySettingsPtov")).value(0), QStringList{"RETURN=SI"});
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getFacturasVenta")).isEmpty());

    picklists::script(QStringLiteral("TfrmInventorySettingsPtov"), {QStringLiteral("result=CAJA2")});
    TfrmBase* list = openList(QStringLiteral("POS"));
    EXPECT_EQ(list->Caption(), "Facturación P.O.S.");
    EXPECT_FALSE(grid(list)->FooterVisible());

    reply(QStringLiteral("TContable.getMiCajaActiva"), Reply().table(QStringLiteral("result"), {"CajaId:I"}, {}));
    EXPECT_EQ(openingError(QStringLiteral("POS")),
              "No es posible generar Factura de venta para POS. No se ha hecho apertura de la caja");
}

TEST_F(SalesList, VoidAndCloseFollowTheFocusedRowAndTheRights)
{
    replyList({doc(1, "AC"), doc(2, "CE"), doc(3, "CE", "7200002"), doc(4, "AN")});
    TfrmBase* list = openList();
    const struct {
        int row;
        bool anular, cerrar, abrir, desAnular;
        const char* toggle;
    } cases[] = {{0, true, true, false, false, "Cerrar Factura"},
                 {1, true, false, true, false, "Abrir Factura"},
                 {2, false, false, true, false, "Abrir Factura"},   // accepted by the tax authority
                 {3, false, false, false, true, "Cerrar Factura"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        select(list, {c.row});
        EXPECT_EQ(action(list, QStringLiteral("acAnular"))->isEnabled(), c.anular);
        EXPECT_EQ(action(list, QStringLiteral("acAnularDoc"))->isEnabled(), c.anular);
        EXPECT_EQ(action(list, QStringLiteral("acCerrar"))->isEnabled(), c.cerrar);
        EXPECT_EQ(action(list, QStringLiteral("acAbrir"))->isEnabled(), c.abrir);
        EXPECT_EQ(action(list, QStringLiteral("acDesAnular"))->isVisible(), c.desAnular);
        EXPECT_EQ(action(list, QStringLiteral("acCerrarAbrir"))->text(), QLatin1String(c.toggle));
    }
}

TEST_F(SalesList, VoidingAnOpenDocumentNeedsItsOwnRight)
{
    // Without "ANL" an open document cannot be voided; a closed one still can with "ANC".
    permisos(QStringLiteral("RUN=S,MOD=S,CON=S,ANC=S"));
    replyList({doc(1, "AC"), doc(2, "CE")});
    TfrmBase* limited = openList();
    select(limited, {0});
    EXPECT_FALSE(action(limited, QStringLiteral("acAnular"))->isEnabled());
    select(limited, {1});
    EXPECT_TRUE(action(limited, QStringLiteral("acAnular"))->isEnabled());
    EXPECT_FALSE(action(limited, QStringLiteral("acAbrir"))->isEnabled()) << "no \"DES\"";
}

TEST_F(SalesList, ClosingSeveralOpensTheMultiplePaymentAndReloadKeepsTheFocusedDocument)
{
    replyList({doc(5, "AC"), doc(6, "AC"), doc(7, "AC")});
    TfrmBase* list = openList(QStringLiteral("DEVOLUCION"));
    select(list, {2, 0});
    for (const char* name : {"acEditar", "acAnular", "acDetalle", "acDuplicar"})
        EXPECT_FALSE(action(list, QLatin1String(name))->isEnabled()) << name;
    replyList({doc(9, "AC"), doc(7, "CE")});
    reply(QStringLiteral("TInventar.getFacturaPagosFormas"), QByteArray("{}"));
    onModal(QStringLiteral("TfrmSalesInvoicesPagm"), [](TfrmBase& f) { f.Close(mrCancel); });
    ASSERT_TRUE(run(list, QStringLiteral("acCerrar")));
    ASSERT_NE(request(QStringLiteral("TfrmSalesInvoicesPagm")), nullptr);
    EXPECT_EQ(request(QStringLiteral("TfrmSalesInvoicesPagm"))->params, (QStringList{"Documentos", "Documento", "Alcance=DV"}));
    // The dialog reads the selection in the order it was made.
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaPagosFormas")), (QStringList{"TipoDocId=FV", "Documento=7"}));
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturasVenta")).size(), 2) << "the list reloads after the dialog";
    EXPECT_EQ(focused(list), "FV-7");

    // A reload without the focused document goes to the first row.
    replyList({doc(9, "AC"), doc(8, "AC")});
    onModal(QStringLiteral("TfrmSalesInvoicesFind"), [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(focused(list), "FV-9");
}

// At the point of sale the list is read again once a dialog that stored its change is
// gone: a reading that fails is shown, and never keeps that dialog open to be accepted
// (and stored) a second time.
TEST_F(SalesList, APointOfSaleDialogThatStoredItsChangeClosesWhenTheListCannotBeReadAgain)
{
    replyList({doc(1, "AC")});
    TfrmBase* list = openList(QStringLiteral("POS"));
    select(list, {0});
    reply(QStringLiteral("TInventar.getFacturaTercero"),
          Reply().table(QStringLiteral("result"), kFacturaCols, {header(1, "FV", "AC")}));
    server.on(QStringLiteral("TInventar.getFacturasVenta"), StandInReply::exception(QStringLiteral("Sin conexión")));
    const struct {
        const char* action;
        const char* dialog;
        const char* store;
        std::function<void(TfrmBase&)> fill;
    } cases[] = {
        {"acDescuento", "TfrmSalesInvoicesDPrc", "TInventar.AplicarDescuentoFactura",
         [](TfrmBase& f) { typeAndLeave(&f, QStringLiteral("edPorcentaje"), QStringLiteral("10")); }},
        {"acVendedor", "TfrmSalesInvoicesEVen", "TInventar.ActualizarVendedorPOS", [](TfrmBase&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        reply(QString::fromLatin1(c.store),
              Reply().table(QStringLiteral("result"), kListCols, {doc(1, "AC")}));
        const int stores = calls(QString::fromLatin1(c.store)).size();
        bool open = true;
        onModal(QString::fromLatin1(c.dialog), [&](TfrmBase& f) {
            c.fill(f);
            fd::clickButton(&f, QStringLiteral("btAceptar"));
            open = f.isVisible();
        });
        messages.clear();
        ASSERT_TRUE(run(list, QString::fromLatin1(c.action)));
        fd::processEvents();
        EXPECT_FALSE(open) << "the dialog of a change stored stayed open";
        EXPECT_EQ(calls(QString::fromLatin1(c.store)).size(), stores + 1);
        EXPECT_EQ(messages.texts().filter(QStringLiteral("Sin conexión")).size(), 1) << s(messages.texts().join('\n'));
    }
}

// The seller's dialog names the document it changes, and what it saved goes into the row.
TEST_F(SalesList, TheSellerDialogNamesItsDocumentAndItsAnswerGoesIntoTheRow)
{
    replyList({doc(1, "AC"), doc(2, "CE")});
    TfrmBase* list = openList();
    select(list, {1});
    reply(QStringLiteral("TInventar.getFacturaTercero"),
          Reply().table(QStringLiteral("result"), kFacturaCols, {header(2, "FV", "CE")}));
    QVariantList saved = doc(2, "CE");
    saved[6] = QStringLiteral("ANA PEREZ GOMEZ");
    reply(QStringLiteral("TInventar.ActualizarVendedorPOS"), Reply().table(QStringLiteral("result"), kListCols, {saved}));
    QString caption;
    onModal(QStringLiteral("TfrmSalesInvoicesEVen"), [&](TfrmBase& f) {
        caption = f.Caption();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acVendedor")));
    EXPECT_EQ(caption, "Vendedor FV-2");
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarVendedorPOS")).size(), 1);
    EXPECT_EQ(focused(list), "FV-2");
    EXPECT_EQ(rows(list)->FieldByName(QStringLiteral("NombreTerc"))->AsString(), "ANA PEREZ GOMEZ");
}

TEST_F(SalesList, QuickCloseMergesTheReplyByKeyAndShowsItsError)
{
    replyList({doc(1, "AC"), doc(2, "AC")});
    TfrmBase* list = openList();
    select(list, {1, 0});
    reply(QStringLiteral("TInventar.LiquidarYCerrarFacturasVenta"),
          Reply()
              .table(QStringLiteral("result"), kListCols, {doc(1, "CE"), doc(3, "CE")})
              .value(QStringLiteral("Error"), "FV-2: sin existencias"));
    ASSERT_TRUE(run(list, QStringLiteral("acCerrarRapido")));
    EXPECT_EQ(lastParamNames(QStringLiteral("TInventar.LiquidarYCerrarFacturasVenta")),
              (QStringList{"TipoDocId", "Documento", "Documentos"}));
    const StandInRequest sent = calls(QStringLiteral("TInventar.LiquidarYCerrarFacturasVenta")).first();
    EXPECT_EQ(sent.param(QStringLiteral("Documento")), "2");
    const QList<QVariantMap> keys = fd::tableRows(sent.param(QStringLiteral("Documentos")));
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(keys[0].value(QStringLiteral("Documento")).toString(), "2") << "in selection order";
    TClientDataSet* d = rows(list);
    ASSERT_EQ(d->RecordCount(), 3);
    QStringList states;
    for (d->First(); !d->Eof(); d->Next())
        states << d->FieldByName(QStringLiteral("Documento"))->AsString() + d->FieldByName(QStringLiteral("Estado"))->AsString();
    EXPECT_EQ(states, (QStringList{"1CE", "2AC", "3CE"}));
    EXPECT_EQ(messages.lastText(), "FV-2: sin existencias");
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturasVenta")).size(), 1);
}

TEST_F(SalesList, ElectronicInvoiceStepsFollowTheAnswerOfTheTaxAuthority)
{
    withElectronicInvoices();
    const char* const responses[] = {"", "100", "150", "200", "7200002"};
    QList<QVariantList> docs;
    qlonglong n = 1;
    for (const char* estado : {"AC", "CE"})
        for (const char* response : responses)
            docs << doc(n++, estado, response);
    replyList(docs);
    TfrmBase* list = openList();
    const QStringList steps{"acFirmarPresentar", "acFirmar", "acPresentar", "acVerificar", "acDescargar"};
    const QStringList expected[] = {
        // open documents: only the download of an accepted one
        {}, {}, {}, {}, {"acDescargar"},
        // closed documents
        {"acFirmarPresentar", "acFirmar"}, {"acPresentar"}, {"acVerificar"}, {"acVerificar"}, {"acVerificar", "acDescargar"}};
    for (int row = 0; row < docs.size(); ++row) {
        SCOPED_TRACE(row);
        select(list, {row});
        QStringList enabled;
        for (const QString& step : steps)
            if (action(list, step)->isEnabled())
                enabled << step;
        EXPECT_EQ(enabled, expected[row]);
    }

    select(list, {5});
    reply(QStringLiteral("TInventar.PresentarFacturasDIAN"),
          Reply().table(QStringLiteral("result"), kListCols, {doc(6, "CE", "200")}));
    EXPECT_EQ(action(list, QStringLiteral("acFirmarPresentar"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    ASSERT_TRUE(run(list, QStringLiteral("acFirmarPresentar")));
    ASSERT_EQ(calls(QStringLiteral("TInventar.PresentarFacturasDIAN")).size(), 1);
    EXPECT_EQ(rows(list)->FieldByName(QStringLiteral("ResponseTxt"))->AsString(), "Enviada");
}

TEST_F(SalesList, TacitAcceptanceDownloadAndThePublicPage)
{
    withElectronicInvoices();
    replyList({doc(1, "CE", "7200002", "030=2024-03-01,032=2024-03-02", "FV", "abc+1/2"), doc(9, "CE", "7200002")});
    TfrmBase* list = openList();
    select(list, {0});
    EXPECT_EQ(rows(list)->FieldByName(QStringLiteral("ResponseTxt"))->AsString(), "Aceptada (F B)");
    reply(QStringLiteral("TInventar.NotificarEventoFactura"),
          Reply().table(QStringLiteral("result"), kListCols, {doc(1, "CE", "7200002", "030=2024-03-01,032=2024-03-02,034=2024-03-05", "FV", "abc+1/2")}));
    ASSERT_TRUE(run(list, QStringLiteral("acNotificar")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.NotificarEventoFactura")),
              (QStringList{"TipoDocId=FV", "Documento=1", "Evento=034"}));
    EXPECT_EQ(rows(list)->FieldByName(QStringLiteral("ResponseTxt"))->AsString(), "Aceptada (F B T)");
    EXPECT_FALSE(action(list, QStringLiteral("acNotificar"))->isEnabled());

    // The download is named after the first and last keys in the order they were selected.
    const QString zip = GetTempDirectory() + QStringLiteral("docs_FV_FV_1_FV_9_1.zip");
    QFile::remove(zip);
    StandInReply files = StandInReply::object(R"({"result":"ok","files":1})");
    files.files[QStringLiteral("Archivo")] = "PK";
    server.on(QStringLiteral("TInventar.DescargarFacturasDIAN"), files);
    select(list, {0, 1});
    ASSERT_TRUE(run(list, QStringLiteral("acDescargar")));
    EXPECT_TRUE(QFile::exists(zip));
    EXPECT_EQ(desktop.revealed, QStringList{zip});

    // The public page: the host is a setting; without one nothing opens.
    select(list, {0});
    setIniParam(QStringLiteral("DIAN"), QStringLiteral("HostConsulta"), QString(), getProgramIniFile());
    ASSERT_TRUE(run(list, QStringLiteral("acVerDIAN")));
    EXPECT_EQ(messages.lastText(), "No se ha configurado la dirección de consulta de facturas de la DIAN");
    EXPECT_TRUE(desktop.urls.isEmpty());
    setIniParam(QStringLiteral("DIAN"), QStringLiteral("HostConsulta"), QStringLiteral("catalogo.example.co"), getProgramIniFile());
    ASSERT_TRUE(run(list, QStringLiteral("acVerDIAN")));
    EXPECT_EQ(desktop.urls, QStringList{"https://catalogo.example.co/document/searchqr?documentkey=abc%2B1%2F2"});
}

TEST_F(SalesList, ADocumentWithoutAttachmentsShowsAnEmptyPanelWithoutAsking)
{
    replyList({doc(1, "AC")});
    TfrmBase* list = openList();
    dblClickCell(grid(list), 0, QStringLiteral("tvDatosIndAnexo"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getArchivosAdjuntos")).isEmpty());
    EXPECT_TRUE(fd::find<QWidget>(list, QStringLiteral("pnArchivos"))->isVisibleTo(list));
}

TEST_F(SalesList, TheSearchSendsOnlyWhatWasFilledAndKeepsItsCriteria)
{
    replyList({});
    TfrmBase* list = openList(QStringLiteral("PREFACTURA"));
    onModal(QStringLiteral("TfrmSalesInvoicesFind"), [](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), "Buscar Cotizaciones");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    const QString today = naive::today().toString(QStringLiteral("dd/MM/yyyy"));
    const QString yesterday = naive::today().addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesFind")), (QStringList{"FECHAINI=" + yesterday, "FECHAFIN=" + today}));

    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {{5, "CARLOS RUIZ"}}));
    fd::whenModal([](QWidget* modal) {
        TfrmBase* f = dialogOf(modal);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(fd::find<ImageComboBox>(f, QStringLiteral("cbEstado"))->Items().descriptionOf(QStringLiteral("CT")), "Cotizaciones Cerradas");
        fd::find<ImageComboBox>(f, QStringLiteral("cbEstado"))->setItemIndex(2);
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("edAgenteId"), QStringLiteral("71000")), "");
        fd::find<SpinEdit>(f, QStringLiteral("edRegistros"))->setValueByCode(50);
        fd::clickButton(f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesFind")),
              (QStringList{"FECHAINI=" + yesterday, "FECHAFIN=" + today, "AGENTEID=5", "ESTADO=CT", "REGISTROS=50"}));
    const QList<QVariantMap> filter =
        fd::tableRows(calls(QStringLiteral("TInventar.getFacturasVenta")).last().param(QStringLiteral("Params")));
    ASSERT_EQ(filter.size(), 1);
    EXPECT_EQ(filter.first().value(QStringLiteral("Estado")).toString(), "CT");
    EXPECT_EQ(filter.first().value(QStringLiteral("AgenteId")).toInt(), 5);

    // The list keeps its dialog: reopened, it shows the last criteria.
    fd::whenModal([](QWidget* modal) {
        TfrmBase* f = dialogOf(modal);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(fd::find<ImageComboBox>(f, QStringLiteral("cbEstado"))->ItemIndex(), 2);
        EXPECT_EQ(fd::find<SpinEdit>(f, QStringLiteral("edRegistros"))->Value(), 50);
        f->Close(mrCancel);
    });
    const int loads = calls(QStringLiteral("TInventar.getFacturasVenta")).size();
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturasVenta")).size(), loads) << "Cancel reloads nothing";
}

TEST_F(SalesList, AReplyWithoutItsRowsPutsNoRowOfAnEarlierCallIntoTheList)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/soporteXXXXXX.pdf"));
    ASSERT_TRUE(file.open());
    file.write("%PDF");
    file.flush();
    const auto upload = [](const Reply& r) {
        StandInReply answer = StandInReply::object(r);
        answer.askUploads = QStringList{QStringLiteral("Archivo")};
        return answer;
    };
    struct Case {
        const char* action;
        const char* method;
        Reply first;
        bool uploads;
    };
    const Case cases[] = {
        {"acCerrarRapido", "TInventar.LiquidarYCerrarFacturasVenta", Reply().table(QStringLiteral("result"), kListCols, {doc(1, "CE")}),
         false},
        {"acDuplicar", "TInventar.DuplicarFacturaVenta", Reply().table(QStringLiteral("result"), kListCols, {doc(3, "AC")}), false},
        {"acAdjuntar", "TContable.ActualizarSoporteDocumento", Reply().table(QStringLiteral("result"), {"AnexosId:L"}, {{40}}),
         true},
    };
    const auto search = [this] {
        onModal(QStringLiteral("TfrmSalesInvoicesFind"), [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    };
    const auto shown = [](TfrmBase* list) {
        QStringList out;
        TClientDataSet* d = rows(list);
        for (d->First(); !d->Eof(); d->Next())
            out << d->FieldByName(QStringLiteral("Documento"))->AsString() + d->FieldByName(QStringLiteral("Estado"))->AsString() +
                       "/" + d->FieldByName(QStringLiteral("AnexosId"))->AsString();
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        replyList({doc(1, "AC"), doc(2, "AC")});
        TfrmBase* list = openList();
        const QString method = QString::fromLatin1(c.method);
        const QString action = QString::fromLatin1(c.action);
        // A first call whose reply brings its rows, then the list as the server has it again.
        server.on(method, c.uploads ? upload(c.first) : StandInReply::object(c.first));
        select(list, {0});
        messages.answerFile(file.fileName());
        ASSERT_TRUE(run(list, action));
        ASSERT_NE(shown(list), (QStringList{"1AC/0", "2AC/0"})) << "the first reply changes the list";
        search();
        ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
        ASSERT_EQ(shown(list), (QStringList{"1AC/0", "2AC/0"}));
        // The same call again, its reply without the rows: the list stays as the server sent it.
        const Reply bare = Reply().value(QStringLiteral("result"), "OK");
        server.on(method, c.uploads ? upload(bare) : StandInReply::object(bare));
        select(list, {0});
        messages.answerFile(file.fileName());
        ASSERT_TRUE(run(list, action));
        EXPECT_EQ(calls(method).size(), 2);
        EXPECT_EQ(shown(list), (QStringList{"1AC/0", "2AC/0"}));
        list->Close();
    }

    // A search whose reply names no list shows no documents, not those of the search before.
    replyList({doc(1, "AC"), doc(2, "AC")});
    TfrmBase* list = openList();
    ASSERT_EQ(rows(list)->RecordCount(), 2);
    reply(QStringLiteral("TInventar.getFacturasVenta"), QByteArray("{}"));
    search();
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_TRUE(!rows(list)->Active() || rows(list)->IsEmpty());
}

} // namespace
} // namespace sales
