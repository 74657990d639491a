// The print dialogs of sales documents: a batch printed with its design loaded once per
// type, the printer asked for once and the QR text written first; the design by scope,
// variant and printer; a preview of the first document that prepares; mailing one
// package per document (the PDF first) handed back to the list at once; and the
// one-document dialog's designs.
#include "sales/salesinvoices/tests/PrintFixture.h"

#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"

#include <QBuffer>
#include <QLabel>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace sales {
namespace {

const QStringList kImprCols{"TipoDocId:S4", "Documento:L", "Alcance:S2", "FechaDoc:D", "FechaFirma:D", "NumeroNit:S20",
                            "NombreTerc", "SubTotalMon:C", "TotalIvaMon:C", "TotalFacMon:C", "CUFE:S120", "IndMatrix:S1",
                            "FormatoId:I", "OrdenImpId:I", "Impresora:S60", "TerceroId:I"};

QVariantList impr(const char* tipo, qlonglong documento, const char* alcance = "FV", const char* matrix = "N",
                  const char* impresora = "")
{
    return {tipo, documento, alcance, QDateTime(QDate(2024, 3, 5), QTime()), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)),
            "800555", "ANA PEREZ", 1000, 190, 1190, "CUFE" + QByteArray::number(documento), matrix, 1, 3, impresora, 77};
}

QStringList zipNames(const QByteArray& bytes)
{
    QBuffer in;
    in.setData(bytes);
    QuaZip zip(&in);
    QStringList out;
    if (!zip.open(QuaZip::mdUnzip))
        return out;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile())
        out << zip.getCurrentFileName();
    return out;
}

class PrintDialogs : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        permisos(QStringLiteral("RUN=S,DSG=S"));
    }

    void document(const QVariantList& header)
    {
        server.on(QStringLiteral("TInventar.getFacturaVentaImpr"), {{QStringLiteral("Documento"), header[1].toString()}},
                  StandInReply::object(
                      Reply()
                          .table(QStringLiteral("result"), kImprCols, {header})
                          .table(QStringLiteral("Detalle"), {"ItemId:I", "CodigoProd:S20", "NombreProd", "PrecioVta:C", "Descuento:F"},
                                 {{2, "B", "PAN", 100, 0}, {1, "A", "ARROZ", 200, 0}})
                          .table(QStringLiteral("Empresa"), {"NumeroNit:S20", "NitFiscal:S20", "NombreTerc", "NombreComr"},
                                 {{"900123456", "900123456-1", "RESTAURANTE SAS", "EL FOGON"}})
                          .table(QStringLiteral("Liquida"), {"Concepto", "Valor:C"}, {{"TOTAL", 1190}})
                          .table(QStringLiteral("Cartera"), {"Saldo:C"}, {{0}})
                          .json()));
    }

    static std::unique_ptr<TClientDataSet> documentos(const QList<QVariantList>& keys)
    {
        auto docs = std::make_unique<TClientDataSet>(QStringLiteral("Documentos"));
        docs->FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
        docs->FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
        docs->CreateDataSet();
        for (const QVariantList& k : keys)
            docs->AppendRecord(k);
        docs->First();
        return docs;
    }

    // Opens a dialog modally; `script` runs once it is up. Each finish callback's
    // "Facturas" row count is kept.
    int runDialog(const QString& cls, StringList params, std::function<void(TfrmBase&)> script, QList<int>* finishes = nullptr)
    {
        onModal(cls, std::move(script));
        TfrmBase* form = shell->createForm(library, cls, &params,
                                           [finishes](QObject*, StringList& r) {
                                               if (!finishes)
                                                   return;
                                               TClientDataSet* f = TfrmBase::getClientDataSet(r, QStringLiteral("Facturas"));
                                               finishes->append(f && f->Active() ? f->RecordCount() : -1);
                                           },
                                           nullptr);
        const int result = form ? form->showModal() : 0;
        fd::processEvents();
        return result;
    }

    static StringList lines(const QStringList& values, TClientDataSet* docs)
    {
        StringList params(values);
        params.addObject(QStringLiteral("Documentos"), docs);
        params.addObject(QStringLiteral("Documento"), docs);
        return params;
    }
};

TEST_F(PrintDialogs, ABatchLoadsItsDesignOnceAsksThePrinterOnceAndWritesTheQrTextFirst)
{
    for (qlonglong n : {7, 8, 9})
        document(impr("FV", n));
    auto docs = documentos({{"FV", 7}, {"FV", 8}, {"FV", 9}});
    docs->Last();
    const int result = runDialog(QStringLiteral("TfrmSalesInvoicesIFcs"), lines({"Alcance=FV"}, docs.get()), [](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Facturas de venta"));
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbDocumento"))->text(), QStringLiteral("3 Documentos"));
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbCliente"))->text(), QStringLiteral("Múltiples Clientes"));
        EXPECT_FALSE(fd::find<Action>(&f, QStringLiteral("acDiseno"))->isEnabled());
        fd::trigger(&f, QStringLiteral("acImprimir"));
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(designsAsked(), (QStringList{"SALESINVOICESFV1", "SALESINVOICESFV=0"}));
    ASSERT_EQ(ui.jobs.size(), 3u);
    EXPECT_EQ(ui.dialogs, (std::vector<bool>{true, false, false}));
    // Lines by name, then price and discount.
    EXPECT_EQ(ui.jobs[0].lines, (QStringList{"ARROZ", "PAN"}));
    EXPECT_TRUE(ui.jobs[0].qr.startsWith(QStringLiteral("NumFac:FV7\r\nFecFac:20240305140709\r\nNitFac:900123456\r\n")))
        << s(ui.jobs[0].qr);
    EXPECT_TRUE(ui.jobs[2].qr.startsWith(QStringLiteral("NumFac:FV9"))) << s(ui.jobs[2].qr);
    // The selection is back where it was.
    EXPECT_EQ(docs->FieldByName(QStringLiteral("Documento"))->AsLargeInt(), 9);
}

TEST_F(PrintDialogs, ADocumentAnsweredWithoutLinesOrBalancesPrintsNoneOfTheDocumentBefore)
{
    document(impr("FV", 7));
    // FV-8 comes back with its header only: no lines, settlement or receivables.
    server.on(QStringLiteral("TInventar.getFacturaVentaImpr"), {{QStringLiteral("Documento"), QStringLiteral("8")}},
        StandInReply::object(
            Reply()
                .table(QStringLiteral("result"), kImprCols, {impr("FV", 8)})
                .table(QStringLiteral("Empresa"), {"NumeroNit:S20", "NitFiscal:S20", "NombreTerc", "NombreComr"},
                    {{"900123456", "900123456-1", "RESTAURANTE SAS", "EL FOGON"}})
                .json()));
    auto docs = documentos({{"FV", 7}, {"FV", 8}});
    runDialog(QStringLiteral("TfrmSalesInvoicesIFcs"), lines({"Alcance=FV"}, docs.get()),
        [](TfrmBase& f) { fd::trigger(&f, QStringLiteral("acImprimir")); });
    ASSERT_EQ(ui.jobs.size(), 2u);
    EXPECT_EQ(ui.jobs[0].lines, (QStringList{"ARROZ", "PAN"}));
    EXPECT_EQ(ui.jobs[0].cartera, 1);
    EXPECT_TRUE(ui.jobs[1].lines.isEmpty()) << s(ui.jobs[1].lines.join(','));
    EXPECT_EQ(ui.jobs[1].cartera, 0);
}

TEST_F(PrintDialogs, ADocumentAnsweredWithoutItsHeaderIsNeitherPrintedNorSentAsTheDocumentBefore)
{
    document(impr("FV", 7));
    // FV-8 comes back with its lines but no header.
    server.on(QStringLiteral("TInventar.getFacturaVentaImpr"), {{QStringLiteral("Documento"), QStringLiteral("8")}},
        StandInReply::object(
            Reply()
                .table(QStringLiteral("Detalle"), {"ItemId:I", "CodigoProd:S20", "NombreProd", "PrecioVta:C", "Descuento:F"},
                    {{1, "C", "CAFE", 300, 0}})
                .table(QStringLiteral("Empresa"), {"NumeroNit:S20", "NitFiscal:S20", "NombreTerc", "NombreComr"},
                    {{"900123456", "900123456-1", "RESTAURANTE SAS", "EL FOGON"}})
                .json()));
    StandInReply attach = StandInReply::object(R"({"files":1})");
    attach.files[QStringLiteral("result")] = QByteArray();
    server.on(QStringLiteral("TInventar.getAttachDocumento"), attach);
    StandInReply notified = StandInReply::object(
        Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "Presentada:S1"}, {{"FV", 7, "S"}}).json());
    notified.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), notified);
    struct Case {
        const char* formato;
        const char* message;
    };
    for (const Case& c : {Case{"Formato=0", "No fue posible imprimir 1 documento(s): FV8"},
                          Case{"Formato=1", "Documentos enviados: FV-7. No fue posible leer el documento FV8 para enviarlo."}}) {
        SCOPED_TRACE(c.formato);
        ui.jobs.clear();
        messages.clear();
        const int mailsBefore = calls(QStringLiteral("TConsole.NotificarXCorreo")).size();
        auto docs = documentos({{"FV", 7}, {"FV", 8}});
        runDialog(QStringLiteral("TfrmSalesInvoicesIFcs"), lines({"Alcance=FV", QLatin1String(c.formato)}, docs.get()),
            [](TfrmBase& f) { fd::trigger(&f, QStringLiteral("acImprimir")); });
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
        const QList<StandInRequest> mails = calls(QStringLiteral("TConsole.NotificarXCorreo")).mid(mailsBefore);
        if (QLatin1String(c.formato) == QLatin1String("Formato=0")) {
            ASSERT_EQ(ui.jobs.size(), 1u);
            EXPECT_TRUE(ui.jobs[0].qr.startsWith(QStringLiteral("NumFac:FV7"))) << s(ui.jobs[0].qr);
        } else {
            ASSERT_EQ(mails.size(), 1);
            EXPECT_TRUE(mails[0].paramLines().contains(QStringLiteral("DocumentoNro=7")));
        }
    }
}

TEST_F(PrintDialogs, TheDesignFollowsTheScopeAndTheVariantAndTheHeadersPrinter)
{
    struct Case {
        const char* alcance;
        const char* matrix;
        const char* impresora;
        QStringList designs;
        bool text;
        const char* printer;
    };
    const Case cases[] = {
        {"FV", "S", "", {"SALESINVOICESFV1S", "SALESINVOICESFV=0"}, true, ""},
        {"FV", "F", "", {"SALESINVOICESFV1F", "SALESINVOICESFV=0"}, false, ""},
        {"NOTA", "N", "", {"SALESINVOICESNTFV", "SALESINVOICESNOTA=0"}, false, ""},
        {"COMANDA", "S", "", {"SALESINVOICESCDFVS", "SALESINVOICESNOTA=0"}, true, ""},
        {"FV", "N", "\\\\CAJA1\\CAJA", {"SALESINVOICESFV1", "SALESINVOICESFV=0"}, false, "CAJA"},
        {"FV", "N", "\\\\OTRO\\CAJA", {"SALESINVOICESFV1", "SALESINVOICESFV=0"}, false, "\\\\OTRO\\CAJA"},
    };
    for (const Case& c : cases) {
        designs.clear();
        ui.jobs.clear();
        document(impr("FV", 7, "FV", c.matrix, c.impresora));
        auto docs = documentos({{"FV", 7}});
        runDialog(QStringLiteral("TfrmSalesInvoicesIFcs"), lines({QStringLiteral("Alcance=") + c.alcance}, docs.get()),
                  [](TfrmBase& f) { fd::trigger(&f, QStringLiteral("acImprimir")); });
        EXPECT_EQ(designsAsked(), c.designs) << c.alcance << c.matrix;
        ASSERT_EQ(ui.jobs.size(), 1u) << c.alcance << c.matrix;
        EXPECT_EQ(ui.jobs[0].textMode, c.text) << c.alcance << c.matrix;
        EXPECT_EQ(ui.jobs[0].printer, QString::fromLatin1(c.printer)) << c.impresora;
    }
}

TEST_F(PrintDialogs, APreviewShowsTheFirstDocumentOnlyAndPrintingDirectlyNeedsNoClick)
{
    for (qlonglong n : {7, 8})
        document(impr("FV", n));
    auto docs = documentos({{"FV", 7}, {"FV", 8}});
    runDialog(QStringLiteral("TfrmSalesInvoicesIFcs"), lines({}, docs.get()),
              [](TfrmBase& f) { fd::trigger(&f, QStringLiteral("acPreliminar")); });
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturaVentaImpr")).size(), 1);

    // "IMPRIMIR=SI": the documents print while the dialog is made.
    StringList params = lines({"IMPRIMIR=SI"}, docs.get());
    delete shell->createForm(library, QStringLiteral("TfrmSalesInvoicesIFcs"), &params, {}, nullptr);
    EXPECT_EQ(ui.jobs.size(), 2u);
}

TEST_F(PrintDialogs, MailingSendsOnePackagePerDocumentWithThePdfFirst)
{
    struct Case {
        const char* alcance;
        const char* plantilla;
        const char* proceso;
    };
    for (const Case& c : {Case{"FV", "FACT_VENTA", "3"}, Case{"PF", "COTIZACION", "6"}}) {
        const qlonglong big = 3000000007LL;   // beyond 32 bits
        document(impr("FV", 7, c.alcance));
        document(impr("FV", big, c.alcance));
        StandInReply attach = StandInReply::object(R"({"files":1})");
        attach.files[QStringLiteral("result")] = "<AttachedDocument/>";
        server.on(QStringLiteral("TInventar.getAttachDocumento"), attach);
        StandInReply none = StandInReply::object(R"({"files":1})");
        none.files[QStringLiteral("result")] = QByteArray();
        server.on(QStringLiteral("TInventar.getAttachDocumento"), {{QStringLiteral("Documento"), QString::number(big)}}, none);
        StandInReply notified = StandInReply::object(
            Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "Presentada:S1"}, {{"FV", 7, "S"}}).json());
        notified.askUploads = QStringList{QStringLiteral("Archivo1")};
        server.on(QStringLiteral("TConsole.NotificarXCorreo"), notified);
        const int before = calls(QStringLiteral("TConsole.NotificarXCorreo")).size();

        auto docs = documentos({{"FV", 7}, {"FV", big}});
        QList<int> finishes;
        const int result = runDialog(
            QStringLiteral("TfrmSalesInvoicesIFcs"), lines({QStringLiteral("Alcance=") + c.alcance, "Formato=1"}, docs.get()),
            [](TfrmBase& f) {
                EXPECT_EQ(f.Caption(), QStringLiteral("Enviar por Correo Electrónico"));
                EXPECT_EQ(fd::find<Action>(&f, QStringLiteral("acImprimir"))->text(), QStringLiteral("Enviar"));
                fd::trigger(&f, QStringLiteral("acImprimir"));
            },
            &finishes);
        EXPECT_EQ(result, mrOk);
        EXPECT_EQ(finishes, (QList<int>{1, 1}));
        const QList<StandInRequest> mails = calls(QStringLiteral("TConsole.NotificarXCorreo")).mid(before);
        ASSERT_EQ(mails.size(), 2);
        const QStringList expected{"TerceroId=77",
                                   QStringLiteral("Plantilla=") + c.plantilla,
                                   "Archivos=1",
                                   QStringLiteral("ProcesoId=") + c.proceso,
                                   "Nombre1=z900123456FV7.zip",
                                   "TipoDocId=FV",
                                   "DocumentoNro=7",
                                   QStringLiteral("Asunto=900123456-1;RESTAURANTE SAS;FV7;%1;EL FOGON")
                                       .arg(QLatin1String(c.alcance) == QLatin1String("FV") ? "01" : "")};
        for (const QString& line : expected)
            EXPECT_TRUE(mails[0].paramLines().contains(line)) << s(line) << " in " << s(mails[0].paramLines().join(" | "));
        EXPECT_TRUE(mails[1].paramLines().contains(QStringLiteral("DocumentoNro=%1").arg(big)));
        ASSERT_EQ(mails[0].uploads.size(), 1);
        EXPECT_EQ(zipNames(mails[0].uploads[0].second),
                  (QStringList{QStringLiteral("%1FV7.pdf").arg(QLatin1String(c.alcance)), "ADFV7.xml"}));
        // Without the attached document the PDF goes alone.
        EXPECT_EQ(zipNames(mails[1].uploads.value(0).second), (QStringList{QStringLiteral("%1FV%2.pdf").arg(QLatin1String(c.alcance)).arg(big)}));
    }
}

TEST_F(PrintDialogs, AMailAnsweredWithoutTheDocumentsStateHandsBackNoRowForIt)
{
    document(impr("FV", 7));
    document(impr("FV", 8));
    server.on(QStringLiteral("TInventar.getAttachDocumento"), StandInReply::object(R"({"files":0})"));
    StandInReply notified = StandInReply::object(
        Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "Presentada:S1"}, {{"FV", 7, "S"}}).json());
    notified.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), notified);
    // The second mail is confirmed without the document's new state.
    StandInReply bare = StandInReply::object(Reply().value(QStringLiteral("Mensaje"), "Enviado").json());
    bare.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), {{QStringLiteral("DocumentoNro"), QStringLiteral("8")}}, bare);
    auto docs = documentos({{"FV", 7}, {"FV", 8}});
    QList<int> finishes;
    runDialog(QStringLiteral("TfrmSalesInvoicesIFcs"), lines({"Formato=1"}, docs.get()),
              [](TfrmBase& f) { fd::trigger(&f, QStringLiteral("acImprimir")); }, &finishes);
    EXPECT_EQ(calls(QStringLiteral("TConsole.NotificarXCorreo")).size(), 2);
    // FV-8's settlement row is no state of FV-8 for the list.
    EXPECT_EQ(finishes, (QList<int>{1, -1}));
}

TEST_F(PrintDialogs, AMailThatFailsEndsTheRunAndKeepsTheDialogOpen)
{
    document(impr("FV", 7));
    server.on(QStringLiteral("TInventar.getAttachDocumento"), StandInReply::object(R"({"files":0})"));
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), StandInReply::exception(QStringLiteral("Sin servidor de correo")));
    auto docs = documentos({{"FV", 7}, {"FV", 8}});
    QList<int> finishes;
    bool enabledAfter = false;
    runDialog(QStringLiteral("TfrmSalesInvoicesIFcs"), lines({"Formato=1"}, docs.get()),
              [&enabledAfter](TfrmBase& f) {
                  fd::trigger(&f, QStringLiteral("acImprimir"));
                  enabledAfter = f.isEnabled() && f.isVisible();
                  f.Close(mrCancel);
              },
              &finishes);
    EXPECT_TRUE(enabledAfter);
    EXPECT_TRUE(finishes.isEmpty());
    EXPECT_EQ(calls(QStringLiteral("TConsole.NotificarXCorreo")).size(), 1);
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("Sin servidor de correo"))) << s(messages.texts().join('\n'));
}

// A run that stops after some mails names the documents sent, and sending again mails
// only the rest: the client does not get the same invoice twice.
TEST_F(PrintDialogs, AMailThatFailsAfterOthersNamesThemAndARetrySendsOnlyTheRest)
{
    document(impr("FV", 7));
    document(impr("FV", 8));
    server.on(QStringLiteral("TInventar.getAttachDocumento"), StandInReply::object(R"({"files":0})"));
    StandInReply notified = StandInReply::object(
        Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "Presentada:S1"}, {{"FV", 7, "S"}}).json());
    notified.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), notified);
    const StandInMatches ocho{{QStringLiteral("DocumentoNro"), QStringLiteral("8")}};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), ocho,
              StandInReply::exception(QStringLiteral("Sin servidor de correo")));
    auto docs = documentos({{"FV", 7}, {"FV", 8}});
    QList<int> finishes;
    QStringList shown;
    const int result = runDialog(QStringLiteral("TfrmSalesInvoicesIFcs"), lines({"Formato=1"}, docs.get()),
                                 [&](TfrmBase& f) {
                                     fd::trigger(&f, QStringLiteral("acImprimir"));
                                     shown = messages.texts();
                                     messages.clear();
                                     server.on(QStringLiteral("TConsole.NotificarXCorreo"), ocho, notified);
                                     fd::trigger(&f, QStringLiteral("acImprimir"));
                                 },
                                 &finishes);
    EXPECT_EQ(shown, QStringList{"Documentos enviados: FV-7. Server Error: Sin servidor de correo"});
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    const QList<StandInRequest> mails = calls(QStringLiteral("TConsole.NotificarXCorreo"));
    ASSERT_EQ(mails.size(), 3);
    EXPECT_TRUE(mails[2].paramLines().contains(QStringLiteral("DocumentoNro=8")));
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(finishes, (QList<int>{1, 1}));
}

TEST_F(PrintDialogs, TheOneDocumentDialogPrintsTheInvoiceOrItsDeliveryNote)
{
    struct Case {
        const char* formato;
        const char* matrix;
        const char* caption;
        QStringList designs;
        bool text;
    };
    const Case cases[] = {
        {"NOTA", "N", "Imprimir Nota de Entrega", {"SALESINVOICESNOTA"}, false},
        {"", "S", "Imprimir Factura", {"SALESINVOICESFV1S", "SALESINVOICESFV=0"}, true},
        {"", "F", "Imprimir Factura", {"SALESINVOICESFV1", "SALESINVOICESFV=0"}, false},
        {"OTRO", "N", "Imprimir Factura", {}, false},
    };
    for (const Case& c : cases) {
        designs.clear();
        ui.jobs.clear();
        document(impr("FV", 7, "FV", c.matrix));
        StringList params{QStringLiteral("Formato=") + c.formato, "TipoDocId=FV", "Documento=7"};
        runDialog(QStringLiteral("TfrmSalesInvoicesIFac"), params, [&c](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), QString::fromUtf8(c.caption));
            EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbDocumento"))->text(), QStringLiteral("FV-7 del 05/03/2024"));
            EXPECT_TRUE(fd::find<Action>(&f, QStringLiteral("acDiseno"))->isEnabled());
            fd::trigger(&f, QStringLiteral("acImprimir"));
        });
        EXPECT_EQ(designsAsked(), c.designs) << c.formato << c.matrix;
        ASSERT_EQ(ui.jobs.size(), 1u);
        EXPECT_EQ(ui.jobs[0].textMode, c.text) << c.formato << c.matrix;
        // Lines by name.
        EXPECT_EQ(ui.jobs[0].lines, (QStringList{"ARROZ", "PAN"}));
    }
}

TEST_F(PrintDialogs, WithoutTheDesignRightNoDesigner)
{
    permisos(QStringLiteral("RUN=S"));
    document(impr("FV", 7));
    StringList params{"TipoDocId=FV", "Documento=7"};
    runDialog(QStringLiteral("TfrmSalesInvoicesIFac"), params, [](TfrmBase& f) {
        EXPECT_FALSE(fd::find<Action>(&f, QStringLiteral("acDiseno"))->isEnabled());
        f.Close(mrCancel);
    });
}

} // namespace
} // namespace sales
