// The health invoice window: what the load shows (lines, the sub-lines of a surgical
// act, the included invoices, the header's texts), the rights of each kind, closing
// through the payment dialog and reopening, quotations, the service-record forms of a
// line, lines not charged, included invoices removed, lines taken from the referenced
// invoice, the management-plan import and the keys shared by two actions.
#include "health/healthinvoices/tests/HealthFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "shell/program/ModuleLoaderUnt.h"

#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace healthinv {
namespace {

QString labelText(QObject* form, const char* name)
{
    return fd::find<QLabel>(form, QString::fromLatin1(name))->text();
}

QList<QVariantMap> sentRows(const StandInRequest& r, const char* param)
{
    return formdriver::tableRows(r.param(QString::fromLatin1(param)));
}

TabSheet* sheet(QObject* form, const char* name)
{
    return fd::find<TabSheet>(form, QString::fromLatin1(name));
}

class FactForm : public HealthFixture {
protected:
    TfrmBase* openFactura(const QStringList& extra = {})
    {
        return open(QStringLiteral("TfrmHealthInvoicesFact"), QStringList{"TipoDocId=FV", "Documento=12"} + extra);
    }

    // The calls made since the request count `from` (sign-in and rights left out).
    QStringList classMethods(int from = 0) const
    {
        QStringList out;
        for (const StandInRequest& r : server.requests().mid(from))
            if (!r.classMethod().startsWith(QLatin1String("TConsole.")))
                out << r.classMethod();
        return out;
    }

    // An invoice with a consultation, a surgical act with two sub-lines and a line of
    // another act's sub-line.
    void conActo(const char* estado = "AC", const char* tipoFactura = "")
    {
        factura(header(12, estado, tipoFactura),
                {line(1, 0, "890201", "CONSULTA GENERAL", "", "01", "E"), line(2, 0, "470100", "APENDICECTOMIA", "Q"),
                 line(3, 2, "S41101", "SALA DE CIRUGIA"), line(4, 2, "39145", "ANESTESIA"),
                 line(5, 0, "902210", "HEMOGRAMA"), line(6, 9, "S55555", "OTRO ACTO")});
    }
    // The replies of a management plan of two orders, each found, priced, settled and saved.
    void planDeDosOrdenes()
    {
        reply(QStringLiteral("THospital.getItemFacturaHsp"),
              Reply()
                  .table(QStringLiteral("result"), kDetalleCols + QStringList{"FechaDoc:D", "ValorCGO:C", "ValorEPS:C",
                                                                              "PorcenCGO:C", "MedicoId:I", "LoteNro:S20"},
                         {})
                  .table(QStringLiteral("Factura"), kFacturaCols, {header(12, "AC")})
                  .table(QStringLiteral("Moneda"), {"DecimalSub:C"}, {{100}}));
        reply(QStringLiteral("THospital.getProductoXCodigoCCos"),
              Reply().table(QStringLiteral("result"), {"ProductoId:I", "NombreProd", "TipoRegId:S1", "Concepto:S2", "GrupoSerId:I",
                                                       "UnidadInv:S10", "Estado:S2"},
                            {{700, "TERAPIA FISICA", "", "03", 27, "SES", "AC"}}));
        reply(QStringLiteral("THospital.getTarifasParamsPyP"),
              Reply().table(QStringLiteral("result"), {"CodigoTar:S20", "Descripcion"}, {{"ISS01", "TARIFA ISS"}}));
        reply(QStringLiteral("THospital.LiquidarServicioOrden"), Reply().value(QStringLiteral("ValorUNT"), 12345.67).value(QStringLiteral("PorcenCGO"), 10));
        reply(QStringLiteral("THospital.ActualizarFacturaItemHsp"),
              Reply().table(QStringLiteral("result"), kDetalleCols, {line(7, 0, "931000", "TERAPIA FISICA")})
                  .table(QStringLiteral("Factura"), kFacturaCols, {header(12, "AC")}));
        picklists::scriptResults(QStringLiteral("TfrmPatientAdmissionOrdA"),
                                 {ResultLine::table(QStringLiteral("Ordenes"), {"Repetir:S1", "CodigoProd:S20", "ProductoId:I",
                                                                                "Descripcion", "Cantidad:F", "LoteNroCalc:S20"},
                                                    {{"S", "931000", 700, "TERAPIA", 3, "L-1"}, {"S", "931001", 701, "TERAPIA 2", 1, ""}}),
                                  ResultLine::table(QStringLiteral("Medico"), {"UsuarioId:I", "CodigoUsr:S20", "NombreUsr"},
                                                    {{44, "MED44", "DRA. LINA"}})});
    }
};

TEST_F(FactForm, TheLoadShowsLinesAndTheSubLinesOfEachActUnderIt)
{
    conActo();
    TfrmBase* form = openFactura({"ItemId=3"});   // a sub-line: the cursor stays on the first line

    ASSERT_EQ(calls(QStringLiteral("THospital.getFacturaVentaDetHsp")).size(), 1);
    const StandInRequest load = calls(QStringLiteral("THospital.getFacturaVentaDetHsp")).first();
    EXPECT_EQ(load.paramNames(), (QStringList{"TipoDocId", "Documento"}));
    EXPECT_EQ(load.param(QStringLiteral("TipoDocId")), QStringLiteral("FV"));
    EXPECT_EQ(load.param(QStringLiteral("Documento")), QStringLiteral("12"));

    TClientDataSet* lines = table(form, "tbDetalle");
    TClientDataSet* subs = table(form, "tbDetalleQx");
    EXPECT_EQ(lines->RecordCount(), 3);
    EXPECT_EQ(lines->FieldByName("ItemId")->AsInteger(), 1);
    EXPECT_FALSE(sheet(form, "tsActoQx")->TabVisible());

    ASSERT_TRUE(lines->Locate("ItemId", 2));
    EXPECT_TRUE(sheet(form, "tsActoQx")->TabVisible());
    EXPECT_EQ(labelText(form, "lbActoQx"), QStringLiteral("470100 - APENDICECTOMIA"));
    QStringList shown;
    for (subs->First(); !subs->Eof(); subs->Next())
        shown << subs->FieldByName("CodigoProd")->AsString();
    EXPECT_EQ(shown, (QStringList{"S41101", "39145"}));
    EXPECT_TRUE(action(form, "acEditarQx")->isEnabled());

    ASSERT_TRUE(lines->Locate("ItemId", 5));
    EXPECT_FALSE(sheet(form, "tsActoQx")->TabVisible());

    EXPECT_EQ(form->Caption(), QStringLiteral("Factura # FV-12"));
    EXPECT_EQ(labelText(form, "lbEstado"), QStringLiteral("ABIERTA"));
    EXPECT_EQ(labelText(form, "lbCoPago"), QStringLiteral("1,500.00"));
    EXPECT_EQ(labelText(form, "lbTercero"), QStringLiteral("52123456 - ANA PEREZ    SEXO : Femenino    EDAD : 33 Años 8 Meses 15 Dias"));
    EXPECT_EQ(labelText(form, "lbEntidad"), QStringLiteral("EPS01 - SALUD TOTAL"));
    EXPECT_EQ(labelText(form, "lbFecha"), QStringLiteral("01/03/2024"));
}

TEST_F(FactForm, AMultiUserInvoiceOpensOnItsInvoicesAndShowsLinesOnceClosed)
{
    struct Case { const char* estado; bool lines; const char* label; };
    for (const Case& c : {Case{"AC", false, "ABIERTA"}, Case{"CE", true, "CERRADA"}}) {
        factura(header(12, c.estado, "M"), {},
                {{"FV", 501, naive::dateTime(2024, 2, 1), "111", "LUIS GOMEZ", 20000},
                 {"FV", 502, naive::dateTime(2024, 2, 2), "222", "EVA RUIZ", 25000}});
        TfrmBase* form = openFactura();
        SCOPED_TRACE(c.estado);
        auto* pages = fd::find<PageControl>(form, QStringLiteral("pcDetalle"));
        EXPECT_EQ(pages->ActivePage(), sheet(form, "tsFacturas"));
        EXPECT_TRUE(sheet(form, "tsFacturas")->TabVisible());
        EXPECT_EQ(sheet(form, "tsDetalle")->TabVisible(), c.lines);
        EXPECT_EQ(labelText(form, "lbEstado"), QString::fromLatin1(c.label));
        // Open with included invoices and no lines of its own, it can be closed.
        EXPECT_EQ(action(form, "acAsentar")->isEnabled(), c.estado[0] == 'A');
        EXPECT_EQ(action(form, "acContabilizar")->isEnabled(), c.estado[0] == 'A');
        form->Close();
    }
    // Any other kind opens on its lines, without the invoices' tab.
    conActo();
    TfrmBase* form = openFactura();
    EXPECT_FALSE(sheet(form, "tsFacturas")->TabVisible());
    EXPECT_EQ(fd::find<PageControl>(form, QStringLiteral("pcDetalle"))->ActivePage(), sheet(form, "tsDetalle"));
}

// Credit notes ask their own program from server "4.0" on, compared as dotted numbers.
class FactRights : public FactForm, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(FactRights, ACreditNoteAsksItsProgram)
{
    dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(GetParam().first));
    factura(header(12, "AC", "D", "DV"));
    TfrmBase* form = openFactura({"TipoFactura=D"});
    EXPECT_EQ(programsAsked(), QStringList{QString::fromLatin1(GetParam().second)});
    EXPECT_EQ(form->Caption(), QStringLiteral("Nota Crédito # FV-12"));
    EXPECT_TRUE(fd::find<QWidget>(form, QStringLiteral("lbSoporte"))->isVisibleTo(form));
}

INSTANTIATE_TEST_SUITE_P(Versions, FactRights,
                         ::testing::Values(std::pair{"3.0", "HEALTHINVOICES.BPL"}, std::pair{"4.0", "HEALTHINVOICESNC"},
                                           std::pair{"10.0", "HEALTHINVOICESNC"}));

// Each missing right disables its actions (the rights are read once per program, so
// one case per test).
struct RightsCase {
    const char* rights;
    QStringList disabled;
};

class FactMissingRights : public FactForm, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(FactMissingRights, DisableTheirActions)
{
    const QStringList watched{"acNuevo", "acEliminar", "acEliminarQx", "acRIPS", "acAgregarFac", "acAsentar",
                              "acContabilizar"};
    permisos(QString::fromLatin1(GetParam().rights));
    conActo();
    TfrmBase* form = openFactura();
    ASSERT_TRUE(table(form, "tbDetalle")->Locate("ItemId", 2));   // the act: its sub-lines show
    QStringList disabled;
    for (const QString& name : watched)
        if (!action(form, name.toLatin1().constData())->isEnabled())
            disabled << name;
    EXPECT_EQ(disabled, GetParam().disabled);
}

INSTANTIATE_TEST_SUITE_P(Options, FactMissingRights,
                         ::testing::Values(RightsCase{"RUN=S,MOD=S,CON=S,DES=S", {"acEliminar", "acEliminarQx"}},
                                           RightsCase{"RUN=S,ETM=S,CON=S,DES=S", {"acNuevo", "acRIPS", "acAgregarFac"}},
                                           RightsCase{"RUN=S,MOD=S,ETM=S,DES=S", {"acAsentar", "acContabilizar"}}));

TEST_F(FactForm, ClosingGoesThroughThePaymentDialogThenPrintsAndCloses)
{
    const auto printRequests = [this] {
        int n = 0;
        for (const auto& r : shell->requests())
            n += r.className.compare(QStringLiteral("TfrmHealthInvoicesIFac"), Qt::CaseInsensitive) == 0;
        return n;
    };
    reply(QStringLiteral("THospital.getFacturaVentaImprQx"), Reply().table(QStringLiteral("result"), kFacturaCols, {header(12, "CE")}));
    onModal(QStringLiteral("TfrmHealthInvoicesIFac"), [](TfrmBase&) {});
    conActo();
    // The payment dialog on an invoice with nothing left to pay: closed at once.
    reply(QStringLiteral("THospital.LiquidarFacturaVentaHsp"),
          Reply().table(QStringLiteral("result"), kFacturaCols, {header(12, "AC")}));
    reply(QStringLiteral("THospital.getFacturaPagosFormas"),
          Reply()
              .table(QStringLiteral("result"), {"FormaPagId:I", "ValorPagMon:C"}, {})
              .table(QStringLiteral("FormasPago"), {"FormaPagId:I", "NombrePago", "Naturaleza:S1", "TipoCtaId:I"},
                     {{1, "EFECTIVO", "D", 1}}));
    reply(QStringLiteral("THospital.CerrarFacturaVenta"),
          Reply().table(QStringLiteral("result"), kFacturaCols, {header(12, "CE")}));
    onModal(QStringLiteral("TfrmHealthInvoicesPago"),
            [](TfrmBase& pago) { fd::click(fd::find<QPushButton>(&pago, QStringLiteral("btAceptar"))); });
    TfrmBase* form = openFactura();
    EXPECT_EQ(action(form, "acContabilizar")->text(), QStringLiteral("Cerrar Factura"));
    EXPECT_EQ(action(form, "acContabilizar")->shortcut(), QKeySequence(Qt::Key_F2));
    ASSERT_TRUE(run(form, "acContabilizar"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.LiquidarFacturaVentaHsp")), (QStringList{"TipoDocId=FV", "Documento=12"}));
    ASSERT_EQ(calls(QStringLiteral("THospital.CerrarFacturaVenta")).size(), 1);
    // The print dialog is the module's own (a double when the module was not loaded yet).
    EXPECT_EQ(printRequests(), 1);
    EXPECT_EQ(params(QStringLiteral("TfrmHealthInvoicesIFac")), (QStringList{"TipoDocId=FV", "Documento=12"}));
    fd::processEvents();
    const auto* asked = request(QStringLiteral("TfrmHealthInvoicesFact"));
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->form.isNull() || !asked->form->isVisible());
    EXPECT_EQ(asked->results, (QStringList{"Factura", "Operacion=1"}));

    // A payment given up closes the window too, with nothing handed back.
    picklists::reset();
    conActo();
    onModal(QStringLiteral("TfrmHealthInvoicesPago"), [](TfrmBase&) {});
    form = openFactura();
    ASSERT_TRUE(run(form, "acContabilizar"));
    EXPECT_EQ(calls(QStringLiteral("THospital.CerrarFacturaVenta")).size(), 1);
    EXPECT_EQ(printRequests(), 1);
    fd::processEvents();
    asked = request(QStringLiteral("TfrmHealthInvoicesFact"));
    EXPECT_TRUE(asked->form.isNull() || !asked->form->isVisible());
    EXPECT_TRUE(asked->results.isEmpty());

    // What changed before the payment was given up still goes back: the opener's row
    // shows the invoice as it now stands.
    picklists::reset();
    conActo();
    reply(QStringLiteral("THospital.getFacturaDetQx"),
        Reply()
            .table(QStringLiteral("result"), {"ItemId:I", "CodigoProd:S20", "Porcentaje:F"}, {{4, "39145", 100}})
            .json());
    reply(QStringLiteral("THospital.ActualizarFacturaDetQx"),
        Reply()
            .table(QStringLiteral("result"), kDetalleCols, {line(4, 2, "39145", "ANESTESIA")})
            .table(QStringLiteral("Factura"), kFacturaCols, {header(12, "AC")})
            .json());
    onModal(QStringLiteral("TfrmHealthInvoicesLqQx"),
        [](TfrmBase& d) { fd::click(fd::find<QPushButton>(&d, QStringLiteral("btAceptar"))); });
    form = openFactura();
    ASSERT_TRUE(table(form, "tbDetalle")->Locate("ItemId", 2));
    ASSERT_TRUE(table(form, "tbDetalleQx")->Locate("ItemId", 4));
    ASSERT_TRUE(run(form, "acLiqudarQx"));
    ASSERT_EQ(form->Results().toStringList(), (QStringList{"Factura", "Operacion=1"}));
    onModal(QStringLiteral("TfrmHealthInvoicesPago"), [](TfrmBase&) {});
    ASSERT_TRUE(run(form, "acContabilizar"));
    fd::processEvents();
    asked = request(QStringLiteral("TfrmHealthInvoicesFact"));
    EXPECT_TRUE(asked->form.isNull() || !asked->form->isVisible());
    EXPECT_EQ(asked->results, (QStringList{"Factura", "Operacion=1"}));
}

TEST_F(FactForm, ReopeningTakesTheServersHeaderAndAFailureLeavesItAsItWas)
{
    conActo("CE");
    reply(QStringLiteral("THospital.AbrirFacturaVenta"),
          Reply().table(QStringLiteral("result"), kFacturaCols, {header(12, "AC")}));
    TfrmBase* form = openFactura();
    EXPECT_EQ(action(form, "acContabilizar")->text(), QStringLiteral("Abrir Factura"));
    EXPECT_EQ(action(form, "acContabilizar")->shortcut(), QKeySequence(Qt::Key_F3));
    ASSERT_TRUE(run(form, "acContabilizar"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.AbrirFacturaVenta")), (QStringList{"TipoDocId=FV", "Documento=12"}));
    EXPECT_EQ(table(form, "tbFactura")->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    EXPECT_EQ(labelText(form, "lbEstado"), QStringLiteral("ABIERTA"));
    form->Close();

    conActo("CE");
    server.on(QStringLiteral("THospital.AbrirFacturaVenta"), StandInReply::exception(QStringLiteral("Periodo cerrado")));
    form = openFactura();
    run(form, "acContabilizar");
    EXPECT_EQ(table(form, "tbFactura")->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    EXPECT_EQ(labelText(form, "lbEstado"), QStringLiteral("CERRADA"));
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("Periodo cerrado"))) << s(messages.texts().join('\n'));
}

TEST_F(FactForm, AQuotationClosesOnOneConnectionAndReopens)
{
    conActo("AC", "");
    reply(QStringLiteral("THospital.LiquidarFacturaVentaHsp"), Reply().table(QStringLiteral("result"), kFacturaCols, {header(12, "AC")}));
    QVariantList ct = header(12, "CT", "", "PF");
    reply(QStringLiteral("THospital.CerrarCotizacion"), Reply().table(QStringLiteral("result"), kFacturaCols, {ct}));
    TfrmBase* form = openFactura({"TipoFactura=T"});
    EXPECT_EQ(form->Caption(), QStringLiteral("Cotización # FV-12"));
    EXPECT_EQ(action(form, "acContabilizar")->text(), QStringLiteral("Cerrar Cotización"));
    EXPECT_EQ(action(form, "acContabilizar")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_FALSE(action(form, "acRIPS")->isVisible());
    EXPECT_FALSE(action(form, "acNoCobrar")->isVisible());
    int before = int(server.requests().size());
    ASSERT_TRUE(run(form, "acContabilizar"));
    EXPECT_EQ(classMethods(before), (QStringList{"THospital.LiquidarFacturaVentaHsp", "THospital.CerrarCotizacion"}));
    for (const char* m : {"THospital.LiquidarFacturaVentaHsp", "THospital.CerrarCotizacion"})
        EXPECT_EQ(lastParams(QString::fromLatin1(m)), (QStringList{"TipoDocId=FV", "Documento=12"})) << m;
    EXPECT_EQ(table(form, "tbFactura")->FieldByName("Estado")->AsString(), QStringLiteral("CT"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.getFacturaPagosFormas")).isEmpty()) << "no payment dialog";

    reply(QStringLiteral("THospital.AbrirCotizacion"), Reply().table(QStringLiteral("result"), kFacturaCols, {header(12, "AC", "", "PF")}));
    EXPECT_EQ(action(form, "acContabilizar")->text(), QStringLiteral("Abrir Cotización"));
    EXPECT_EQ(action(form, "acContabilizar")->shortcut(), QKeySequence(Qt::Key_F3));
    ASSERT_TRUE(run(form, "acContabilizar"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.AbrirCotizacion")), (QStringList{"TipoDocId=FV", "Documento=12"}));
    EXPECT_EQ(table(form, "tbFactura")->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
}

TEST_F(FactForm, TheServiceRecordFormsFollowTheLinesConceptAndService)
{
    struct Case { const char* concepto; const char* servicio; const char* codigo; QStringList forms; };
    const Case cases[] = {
        {"01", "U", "S20000", {"TfrmServiceRecordUpdateECns", "TfrmServiceRecordUpdateEUrg"}},
        {"06", "H", "S30000", {"TfrmServiceRecordUpdateEHos"}},
        {"03", "E", "890201", {"TfrmServiceRecordUpdateEPrc"}},
        {"06", "E", "S20000", {}},
    };
    const QStringList all{"TfrmServiceRecordUpdateECns", "TfrmServiceRecordUpdateEPrc", "TfrmServiceRecordUpdateEHos",
                          "TfrmServiceRecordUpdateEUrg"};
    for (const Case& c : cases) {
        picklists::reset();
        factura(header(12, "AC"), {line(1, 0, c.codigo, "SERVICIO", "", c.concepto, c.servicio)});
        TfrmBase* form = openFactura();
        SCOPED_TRACE(std::string(c.concepto) + c.servicio + c.codigo);
        ASSERT_TRUE(run(form, "acRIPS"));
        QStringList opened;
        for (const QString& cls : all)
            if (!picklists::openings(cls).isEmpty())
                opened << cls;
        EXPECT_EQ(opened, c.forms);
        for (const QString& cls : opened) {
            const auto objects = picklists::openingObjects(cls);
            ASSERT_EQ(objects.size(), 1);
            for (const char* name : {"Registro", "Registros"}) {
                ASSERT_TRUE(objects[0].contains(QString::fromLatin1(name))) << name;
                TClientDataSet* copy = objects[0].value(QString::fromLatin1(name)).get();
                EXPECT_EQ(copy->RecordCount(), 1);
                EXPECT_EQ(copy->FieldByName("CodigoProd")->AsString(), QString::fromLatin1(c.codigo));
            }
        }
        EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).isEmpty());
        form->Close();
    }
}

TEST_F(FactForm, ALineNotChargedAndAnInvoiceRemovedTakeTheServersRows)
{
    conActo();
    QVariantList noCobrado = line(5, 0, "902210", "HEMOGRAMA");
    noCobrado[kDetalleCols.indexOf("ValorTOT:C")] = 0;
    QVariantList h = header(12, "AC");
    h[kFacturaCols.indexOf("ValorTOT:C")] = 30000;
    reply(QStringLiteral("THospital.NoCobrarItemFacturaHsp"),
          Reply().table(QStringLiteral("result"), kDetalleCols, {noCobrado}).table(QStringLiteral("Factura"), kFacturaCols, {h}));
    TfrmBase* form = openFactura();
    TClientDataSet* lines = table(form, "tbDetalle");
    ASSERT_TRUE(lines->Locate("ItemId", 2));
    EXPECT_FALSE(action(form, "acNoCobrar")->isEnabled());   // not on a surgical act
    ASSERT_TRUE(lines->Locate("ItemId", 5));
    ASSERT_TRUE(run(form, "acNoCobrar"));
    const StandInRequest sent = calls(QStringLiteral("THospital.NoCobrarItemFacturaHsp")).first();
    EXPECT_EQ(sent.paramNames(), (QStringList{"TipoDocId", "Documento", "ItemId"}));
    EXPECT_EQ(sent.param(QStringLiteral("ItemId")), QStringLiteral("5"));
    EXPECT_EQ(lines->FieldByName("ValorTOT")->AsCurrency(), Currency());
    EXPECT_EQ(table(form, "tbFactura")->FieldByName("ValorTOT")->AsCurrency(), Currency::fromInt(30000));
    EXPECT_EQ(lines->RecordCount(), 3);
    form->Close();

    factura(header(12, "AC", "M"), {},
            {{"FV", 501, naive::dateTime(2024, 2, 1), "111", "LUIS GOMEZ", 20000},
             {"FV", 502, naive::dateTime(2024, 2, 2), "222", "EVA RUIZ", 25000}});
    reply(QStringLiteral("THospital.RetirarFacturaMultiusuario"), QByteArray("{}"));
    form = openFactura();
    TClientDataSet* facturas = table(form, "tbFacturasM");
    ASSERT_TRUE(facturas->Locate("Documento", 502));
    ASSERT_TRUE(run(form, "acRetirarFAc"));
    const StandInRequest retirada = calls(QStringLiteral("THospital.RetirarFacturaMultiusuario")).first();
    EXPECT_EQ(retirada.paramNames(), (QStringList{"TipoDocId", "Documento", "TipoDocAf", "DocumentoAf"}));
    EXPECT_EQ(retirada.param(QStringLiteral("DocumentoAf")), QStringLiteral("502"));
    EXPECT_EQ(facturas->RecordCount(), 1);
    EXPECT_FALSE(facturas->Locate("Documento", 502));

    // A refused removal keeps the invoice.
    server.on(QStringLiteral("THospital.RetirarFacturaMultiusuario"), StandInReply::exception(QStringLiteral("No")));
    ASSERT_TRUE(facturas->Locate("Documento", 501));
    run(form, "acRetirarFAc");
    EXPECT_EQ(facturas->RecordCount(), 1);
}

TEST_F(FactForm, AddedInvoicesJoinTheMultiUserInvoiceOnce)
{
    const QList<QVariantList> grouped{{"FV", 501, naive::dateTime(2024, 2, 1), "111", "LUIS GOMEZ", 20000}};
    factura(header(12, "AC", "M"), {}, grouped);
    // The pending invoices: 503 ticked in the dialog and added.
    reply(QStringLiteral("THospital.getFacturasPendientesxAgregar"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "NombreBen", "ValorTOT:C"},
                        {{"FV", 502, "ANA RUIZ", 9000}, {"FV", 503, "JUAN ROJAS", 18000}}).json());
    reply(QStringLiteral("THospital.AgregarFacturasMultiUsuario"),
          Reply().table(QStringLiteral("result"), kFacturasMCols,
                        {{"FV", 501, naive::dateTime(2024, 2, 1), "111", "LUIS GOMEZ", 20000},
                         {"FV", 503, naive::dateTime(2024, 2, 3), "333", "JUAN ROJAS", 18000}}).json());
    onModal(QStringLiteral("TfrmHealthInvoicesAFac"), [](TfrmBase& d) {
        TClientDataSet* pending = fd::find<TClientDataSet>(&d, QStringLiteral("tbFact"));
        ASSERT_TRUE(pending->Locate(QStringLiteral("Documento"), 503));
        pending->Edit();
        pending->FieldByName(QStringLiteral("Selected"))->SetAsString(QStringLiteral("S"));
        pending->Post();
        fd::click(fd::find<QPushButton>(&d, QStringLiteral("btAceptar")));
    });
    TfrmBase* form = openFactura();
    ASSERT_TRUE(run(form, "acAgregarFac"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getFacturasPendientesxAgregar")), (QStringList{"TipoDocId=FV", "Documento=12"}));
    const QList<QVariantMap> added =
        fd::tableRows(calls(QStringLiteral("THospital.AgregarFacturasMultiUsuario")).value(0).param(QStringLiteral("Documentos")));
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].value(QStringLiteral("Documento")).toLongLong(), 503);
    TClientDataSet* facturas = table(form, "tbFacturasM");
    EXPECT_EQ(facturas->RecordCount(), 2);
    EXPECT_TRUE(facturas->Locate("Documento", 503));
    // Capitated, multi-user and credit notes show the product's name where the description was.
    auto* grid = fd::find<GridView>(form, QStringLiteral("tvDetalle"));
    EXPECT_FALSE(grid->columnByField(QStringLiteral("CodigoTar"))->Visible());
    EXPECT_FALSE(grid->columnByField(QStringLiteral("Descripcion"))->Visible());
    EXPECT_FALSE(grid->columnByField(QStringLiteral("ValorUSR"))->Visible());
    EXPECT_EQ(grid->columnByField(QStringLiteral("NombreProd"))->Index(), 5);
}

TEST_F(FactForm, AnAuthorizationAndTheActsSettlementComeBackToTheirLines)
{
    conActo("CE");   // set on a closed invoice too
    // The line as the authorization dialog loads it: its number typed there comes back
    // with the rest of the line.
    QVariantList authorized = line(5, 0, "902210", "HEMOGRAMA");
    authorized[kDetalleCols.indexOf("CodigoTar:S20")] = "T-AUT";
    authorized << "";
    reply(QStringLiteral("THospital.getItemFacturaHsp"),
          Reply().table(QStringLiteral("result"), kDetalleCols + QStringList{"AutorizaNro:S20"}, {authorized}).json());
    reply(QStringLiteral("THospital.ActualizarAutDetFactura"),
          Reply().table(QStringLiteral("result"), kDetalleCols + QStringList{"AutorizaNro:S20"}, {authorized}).json());
    onModal(QStringLiteral("TfrmHealthInvoicesAutD"), [](TfrmBase& d) {
        typeAndLeave(&d, QStringLiteral("dbAutorizaNro"), QStringLiteral("AUT-555"));
        fd::click(fd::find<QPushButton>(&d, QStringLiteral("btAceptar")));
    });
    TfrmBase* form = openFactura();
    TClientDataSet* lines = table(form, "tbDetalle");
    ASSERT_TRUE(lines->Locate("ItemId", 5));
    ASSERT_TRUE(run(form, "acAutorizacion"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getItemFacturaHsp")),
              (QStringList{"TipoDocId=FV", "Documento=12", "ItemId=5"}));
    EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarAutDetFactura")).value(QStringLiteral("AutorizaNro")).toString(),
              QStringLiteral("AUT-555"));
    EXPECT_EQ(lines->FieldByName("CodigoTar")->AsString(), QStringLiteral("T-AUT"));
    EXPECT_EQ(form->Results().toStringList(), (QStringList{"Registro", "Operacion=1"}));

    // The act's settlement on a closed invoice opens read only and hands nothing back.
    reply(QStringLiteral("THospital.getFacturaDetQx"),
          Reply().table(QStringLiteral("result"), {"CodigoProd:S20", "Descripcion", "PrecioVta:C", "Porcentaje:F", "ValorTOT:C"},
                        {{"39145", "ANESTESIA", 123456, 100, 123500}}).json());
    bool readOnly = false;
    onModal(QStringLiteral("TfrmHealthInvoicesLqQx"), [&readOnly](TfrmBase& d) {
        readOnly = !fd::find<QPushButton>(&d, QStringLiteral("btAceptar"))->isEnabled();
    });
    ASSERT_TRUE(lines->Locate("ItemId", 2));
    TClientDataSet* subs = table(form, "tbDetalleQx");
    ASSERT_TRUE(subs->Locate("ItemId", 4));
    ASSERT_TRUE(run(form, "acLiqudarQx"));
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getFacturaDetQx")), (QStringList{"TipoDocId=FV", "Documento=12", "ItemId=4"}));
    EXPECT_EQ(form->Results().toStringList(), (QStringList{"Registro", "Operacion=1"}));
}

TEST_F(FactForm, TheActsSettlementComesBackToItsSubLine)
{
    conActo("AC");
    const QStringList items{"ItemId:I", "CodigoProd:S20", "Descripcion", "PrecioVta:C", "Porcentaje:F", "ValorTOT:C"};
    reply(QStringLiteral("THospital.getFacturaDetQx"),
          Reply().table(QStringLiteral("result"), items, {{4, "39145", "ANESTESIA", 123456, 100, 123500}}).json());
    QVariantList settled = line(4, 2, "39145", "ANESTESIA");
    settled[kDetalleCols.indexOf("ValorTOT:C")] = 61700;
    reply(QStringLiteral("THospital.ActualizarFacturaDetQx"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols, {settled})
              .table(QStringLiteral("Factura"), kFacturaCols, {header(12, "AC")})
              .json());
    onModal(QStringLiteral("TfrmHealthInvoicesLqQx"), [](TfrmBase& d) {
        TClientDataSet* rows = table(&d, "tbDetalle");
        rows->Edit();
        rows->FieldByName(QStringLiteral("Porcentaje"))->SetAsFloat(50);
        rows->Post();
        EXPECT_EQ(rows->FieldByName(QStringLiteral("ValorTOT"))->AsCurrency(), Currency::fromInt(61700));
        fd::click(fd::find<QPushButton>(&d, QStringLiteral("btAceptar")));
    });
    TfrmBase* form = openFactura();
    TClientDataSet* lines = table(form, "tbDetalle");
    ASSERT_TRUE(lines->Locate("ItemId", 2));
    TClientDataSet* subs = table(form, "tbDetalleQx");
    ASSERT_TRUE(subs->Locate("ItemId", 4));
    ASSERT_TRUE(run(form, "acLiqudarQx"));
    const QList<QVariantMap> sent = fd::tableRows(calls(QStringLiteral("THospital.ActualizarFacturaDetQx")).value(0).param(QStringLiteral("DetalleQx")));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value(QStringLiteral("ValorTOT")).toDouble(), 61700.0);
    EXPECT_EQ(subs->FieldByName("ValorTOT")->AsCurrency(), Currency::fromInt(61700));
    EXPECT_EQ(form->Results().toStringList(), (QStringList{"Factura", "Operacion=1"}));
}

TEST_F(FactForm, LinesTakenFromTheReferencedInvoiceListTheRefusedOnes)
{
    QVariantList h = header(12, "AC", "D", "DV");
    h[kFacturaCols.indexOf("TipoDocAn:S4")] = "FV";
    h[kFacturaCols.indexOf("DocumentoAn:L")] = 7;
    factura(h, {line(1, 0, "890201", "CONSULTA")});
    // The lines dialog, accepted as it opens: what the server answers comes back.
    reply(QStringLiteral("THospital.getFacturaXDevolver"),
          Reply().table(QStringLiteral("result"), kDetalleCols, {line(2, 0, "902210", "HEMOGRAMA")}));
    reply(QStringLiteral("THospital.AgregarFacturaADevolucion"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols, {line(2, 0, "902210", "HEMOGRAMA"), line(3, 2, "S41101", "SALA")})
              .table(QStringLiteral("Factura"), kFacturaCols, {h})
              .table(QStringLiteral("Errados"), {"CodigoProd:S20", "msgError"}, {{"39145", "Cantidad mayor a la facturada"}}));
    onModal(QStringLiteral("TfrmHealthInvoicesDVen"),
            [](TfrmBase& dven) { fd::click(fd::find<QPushButton>(&dven, QStringLiteral("btAceptar"))); });
    TfrmBase* form = openFactura({"TipoFactura=D"});
    ASSERT_TRUE(run(form, "acImportarFac"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getFacturaXDevolver")), (QStringList{"TipoDocId=FV", "Documento=7"}));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.AgregarFacturaADevolucion")).mid(0, 2),
              (QStringList{"TipoDocId=FV", "Documento=12"}));
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 2);
    ASSERT_EQ(desktop.opened.size(), 1);
    const QString file = desktop.opened.first();
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Cargue_MovVenta_1.txt")) << s(file);
    EXPECT_EQ(QFileInfo(file).dir().dirName(), QStringLiteral("Temp")) << s(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(f.readAll()).contains(QStringLiteral("39145  => Cantidad mayor a la facturada")));
    EXPECT_EQ(form->Results().toStringList(), (QStringList{"Factura", "Operacion=1"}));
}

// Lines imported from management plans or from the corrected invoice are lines added to
// the invoice, and a line not charged is a line changed: without "MOD" none of them runs.
TEST_F(FactForm, WithoutTheRightToAddLinesNothingIsImportedNorUncharged)
{
    struct Case {
        const char* action;
        const char* dialog;   // "" = none
        const char* tipoFactura;
        const char* call;
    } cases[] = {
        {"acPlanManejo", "TfrmPatientAdmissionOrdA", "", "THospital.ActualizarFacturaItemHsp"},
        {"acImportarFac", "TfrmHealthInvoicesDVen", "D", "THospital.AgregarFacturaADevolucion"},
        {"acNoCobrar", "", "", "THospital.NoCobrarItemFacturaHsp"},
    };
    permisos(QStringLiteral("RUN=S,ETM=S,CON=S,DES=S"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const bool nota = *c.tipoFactura != 0;
        QVariantList h = nota ? header(12, "AC", "D", "DV") : header(12, "AC");
        h[kFacturaCols.indexOf("TipoDocAn:S4")] = "FV";
        h[kFacturaCols.indexOf("DocumentoAn:L")] = 7;
        factura(h, {line(1, 0, "890201", "CONSULTA")});
        planDeDosOrdenes();
        TfrmBase* form = openFactura(nota ? QStringList{QStringLiteral("TipoFactura=D")} : QStringList{});
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(action(form, c.action)->isEnabled());
        run(form, c.action);
        if (*c.dialog)
            EXPECT_EQ(request(QString::fromLatin1(c.dialog)), nullptr);
        EXPECT_TRUE(calls(QString::fromLatin1(c.call)).isEmpty());
        form->Close();
        fd::processEvents();
    }
}

TEST_F(FactForm, PlanOrdersBecomeLinesOneAfterTheOther)
{
    conActo();
    planDeDosOrdenes();
    TfrmBase* form = openFactura();
    const int before = int(server.requests().size());
    ASSERT_TRUE(run(form, "acPlanManejo"));

    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmPatientAdmissionOrdA"))[0],
              (QStringList{"IngresoId=1521", "HistoriaId=9001", "TipoDocId=FV", "Documento=12", "ItemId=1", "Operacion=0",
                           "Medico=S", "Detalle", "BodegaId=3", "Origen=D"}));
    EXPECT_EQ(classMethods(before), (QStringList{"THospital.getItemFacturaHsp", "THospital.getProductoXCodigoCCos",
                                           "THospital.getTarifasParamsPyP", "THospital.LiquidarServicioOrden",
                                           "THospital.ActualizarFacturaItemHsp", "THospital.getProductoXCodigoCCos",
                                           "THospital.getTarifasParamsPyP", "THospital.LiquidarServicioOrden",
                                           "THospital.ActualizarFacturaItemHsp"}));
    const QList<StandInRequest> found = calls(QStringLiteral("THospital.getProductoXCodigoCCos"));
    EXPECT_EQ(found[0].paramNames(), (QStringList{"CodigoProd", "FormulaNro", "HistoriaId"}));
    EXPECT_EQ(found[1].param(QStringLiteral("CodigoProd")), QStringLiteral("931001"));
    EXPECT_EQ(calls(QStringLiteral("THospital.LiquidarServicioOrden"))[0].paramNames(),
              (QStringList{"HistoriaId", "ContratoId", "TipoSerId", "ProductoId", "CodigoTar", "ProgPyPId", "FechaDoc"}));
    const QList<StandInRequest> saved = calls(QStringLiteral("THospital.ActualizarFacturaItemHsp"));
    const QVariantMap first = sentRows(saved[0], "Registro").value(0);
    EXPECT_EQ(saved[0].param(QStringLiteral("Operacion")), QStringLiteral("0"));
    // Numbered after the invoice's highest line, sub-lines included (the last line is 5,
    // a sub-line is 6).
    EXPECT_EQ(first.value(QStringLiteral("ItemId")).toInt(), 7);
    EXPECT_EQ(sentRows(saved[1], "Registro").value(0).value(QStringLiteral("ItemId")).toInt(), 8);
    EXPECT_EQ(first.value(QStringLiteral("ValorTOT")).toDouble(), 37037.0);
    EXPECT_EQ(first.value(QStringLiteral("ValorCGO")).toDouble(), 3700.0);
    EXPECT_EQ(first.value(QStringLiteral("TipoSerId")).toString(), QStringLiteral("H"));
    EXPECT_EQ(first.value(QStringLiteral("MedicoId")).toInt(), 44);
    EXPECT_EQ(first.value(QStringLiteral("LoteNro")).toString(), QStringLiteral("L-1"));
    EXPECT_EQ(first.value(QStringLiteral("CodigoTar")).toString(), QStringLiteral("ISS01"));
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 5);

    // A failure on the second order keeps the first line.
    form->Close();
    conActo();
    server.on(QStringLiteral("THospital.getProductoXCodigoCCos"), {{QStringLiteral("CodigoProd"), QStringLiteral("931001")}},
              StandInReply::exception(QStringLiteral("Producto inactivo")));
    form = openFactura();
    run(form, "acPlanManejo");
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), 4);
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("Producto inactivo")));
}

// The second order answered without the product, the tariffs or the saved line takes
// nothing of the first order's: no product of another service, no tariff code of another
// service, and no second copy of the line saved before.
TEST_F(FactForm, APlanOrderAnsweredWithoutItsTableTakesNothingOfTheOrderBefore)
{
    const struct {
        const char* method;
        int lines;         // lines of the invoice afterwards (3 before the plan)
        int saves;
        const char* tarifa; // the tariff code of the second line sent ("-": none sent)
        bool refused;
    } cases[] = {
        {"THospital.getProductoXCodigoCCos", 4, 1, "-", true},
        {"THospital.getTarifasParamsPyP", 5, 2, "", false},
        {"THospital.ActualizarFacturaItemHsp", 4, 2, "ISS01", false},
    };
    for (const auto& c : cases) {
        conActo();
        planDeDosOrdenes();
        server.queue(QLatin1String(c.method), StandInReply::object(Reply().value(QStringLiteral("Total"), 0)));
        TfrmBase* form = openFactura();
        const int before = int(server.requests().size());
        const int shown = int(messages.texts().size());
        run(form, "acPlanManejo");
        int saves = 0;
        QString tarifa = QStringLiteral("-");
        for (const StandInRequest& r : server.requests().mid(before))
            if (r.classMethod() == QLatin1String("THospital.ActualizarFacturaItemHsp") && ++saves == 2)
                tarifa = sentRows(r, "Registro").value(0).value(QStringLiteral("CodigoTar")).toString();
        EXPECT_EQ(saves, c.saves) << c.method;
        EXPECT_EQ(tarifa, QLatin1String(c.tarifa)) << c.method;
        EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), c.lines) << c.method;
        EXPECT_EQ(messages.texts().mid(shown).join('\n').contains(
                      QStringLiteral("El código de Servicio especificado no fue encontrado (931001)")),
                  c.refused)
            << c.method;
        form->Close();
    }
}

// A second import whose line look-up comes back without the invoice prices nothing with
// the contract of the invoice the first import was answered with.
TEST_F(FactForm, ASecondPlanImportAnsweredWithoutTheInvoicePricesNoOrder)
{
    conActo();
    planDeDosOrdenes();
    QVariantList antes = header(12, "AC");
    antes[kFacturaCols.indexOf("ContratoId:I")] = 77;
    reply(QStringLiteral("THospital.getItemFacturaHsp"),
          Reply()
              .table(QStringLiteral("result"), kDetalleCols + QStringList{"FechaDoc:D", "ValorCGO:C", "ValorEPS:C", "PorcenCGO:C",
                                                                          "MedicoId:I", "LoteNro:S20"},
                     {})
              .table(QStringLiteral("Factura"), kFacturaCols, {antes})
              .table(QStringLiteral("Moneda"), {"DecimalSub:C"}, {{100}}));
    server.queue(QStringLiteral("THospital.getItemFacturaHsp"),
                 StandInReply::object(Reply()
                                          .table(QStringLiteral("result"), kDetalleCols, {})
                                          .table(QStringLiteral("Moneda"), {"DecimalSub:C"}, {{100}})));
    TfrmBase* form = openFactura();
    run(form, "acPlanManejo");
    ASSERT_EQ(calls(QStringLiteral("THospital.LiquidarServicioOrden")).size(), 2);
    EXPECT_EQ(calls(QStringLiteral("THospital.LiquidarServicioOrden"))[0].param(QStringLiteral("ContratoId")), QStringLiteral("77"));
    const int lineas = table(form, "tbDetalle")->RecordCount();
    const int shown = int(messages.texts().size());

    run(form, "acPlanManejo");
    EXPECT_EQ(calls(QStringLiteral("THospital.getItemFacturaHsp")).size(), 2);
    EXPECT_EQ(calls(QStringLiteral("THospital.LiquidarServicioOrden")).size(), 2);
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarFacturaItemHsp")).size(), 2);
    EXPECT_EQ(table(form, "tbDetalle")->RecordCount(), lineas);
    EXPECT_TRUE(messages.texts().mid(shown).join('\n').contains(
        QStringLiteral("El servidor no devolvió la Factura de Venta para cargar el Plan de Manejo.")));
}

// The window shown again reads the invoice again: lines, sub-lines of the acts and
// included invoices the reply does not bring are gone, the header stays.
TEST_F(FactForm, AReloadAnsweredWithoutLinesOrInvoicesShowsNoneOfTheLoadBefore)
{
    factura(header(12, "AC", "M"),
            {line(1, 0, "890201", "CONSULTA GENERAL"), line(2, 0, "470100", "APENDICECTOMIA", "Q"), line(3, 2, "S41101", "SALA")},
            {{"FV", 501, naive::dateTime(2024, 2, 1), "111", "LUIS GOMEZ", 20000}});
    TfrmBase* form = openFactura();
    ASSERT_EQ(table(form, "tbDetalle")->RecordCount(), 2);
    ASSERT_EQ(table(form, "tbDetalleQx")->RecordCount(), 1);
    ASSERT_EQ(table(form, "tbFacturasM")->RecordCount(), 1);

    reply(QStringLiteral("THospital.getFacturaVentaDetHsp"),
          Reply().table(QStringLiteral("Factura"), kFacturaCols, {header(12, "AC", "M")}).json());
    StringList again;
    form->doUpdateForm(again);
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("THospital.getFacturaVentaDetHsp")).size(), 2);
    for (const char* name : {"tbDetalle", "tbDetalleQx", "tbFacturasM"})
        EXPECT_EQ(table(form, name)->Active() ? table(form, name)->RecordCount() : 0, 0) << name;
    EXPECT_EQ(form->Caption(), QStringLiteral("Factura # FV-12"));
}

TEST_F(FactForm, F9RunsTheDiagnosisWhenItCanElseTheWithholdings)
{
    QVariantList h = header(12, "AC");
    h[kFacturaCols.indexOf("NivelRetId:I")] = 2;
    factura(h, {line(1, 0, "890201", "CONSULTA", "", "01", "E")});
    TfrmBase* form = openFactura();
    ASSERT_TRUE(run(form, "acTeclaF9"));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmServiceRecordUpdateECns")).size(), 1);
    EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmSalesInvoicesRetn")).isEmpty());
}

TEST_F(FactForm, F9RunsTheWithholdingsWhenTheDiagnosisCannotRun)
{
    permisos(QStringLiteral("RUN=S,ETM=S,CON=S,DES=S"));   // without "MOD" the diagnosis is off
    QVariantList h = header(12, "AC");
    h[kFacturaCols.indexOf("NivelRetId:I")] = 2;
    factura(h, {line(1, 0, "890201", "CONSULTA", "", "01", "E")});
    TfrmBase* form = openFactura();
    ASSERT_TRUE(run(form, "acTeclaF9"));
    EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmServiceRecordUpdateECns")).isEmpty());
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmSalesInvoicesRetn")).size(), 1);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmSalesInvoicesRetn"))[0], (QStringList{"TipoDocId=FV", "Documento=12"}));
}

TEST_F(FactForm, InsertEnterAndDeleteBelongToTheGridThatHasTheFocus)
{
    conActo();
    TfrmBase* form = openFactura();
    auto* lines = fd::find<GridView>(form, QStringLiteral("tvDetalle"));
    auto* subs = fd::find<GridView>(form, QStringLiteral("tvDetalleQx"));
    for (const char* name : {"acNuevo", "acEditar", "acEliminar"}) {
        Action* a = action(form, name);
        EXPECT_TRUE(a->associatedObjects().contains(lines)) << name;
        EXPECT_FALSE(a->associatedObjects().contains(subs)) << name;
        EXPECT_EQ(a->shortcutContext(), Qt::WidgetWithChildrenShortcut) << name;
    }
    for (const char* name : {"acNuevoQx", "acEditarQx", "acEliminarQx"}) {
        Action* a = action(form, name);
        EXPECT_TRUE(a->associatedObjects().contains(subs)) << name;
        EXPECT_FALSE(a->associatedObjects().contains(lines)) << name;
    }
    EXPECT_EQ(action(form, "acNuevo")->shortcut(), action(form, "acNuevoQx")->shortcut());
}

TEST_F(FactForm, TheHealthProgramCodesLoadTheModule)
{
    const QString modules = QDir(ProgramFolder::path()).filePath(QStringLiteral("Modules"));
    for (const char* code : {"HEALTHINVOICES.BPL", "HEALTHINVOICESNC", "HEALTHINVOICESND", "HEALTHINVOICESFM"})
        EXPECT_TRUE(ModuleLoader::findModule(modules, QString::fromLatin1(code)).has_value()) << code;
}

} // namespace
} // namespace healthinv
