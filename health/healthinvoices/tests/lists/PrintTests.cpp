// The print dialogs of health documents and the list's search: mailing one package per
// document, downloading one ZIP of several with the report of those that failed,
// printing with a design loaded per document type and the QR text written first, the
// one-document print, and the search criteria handed to the list.
#include "health/healthinvoices/tests/lists/ListFixture.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace healthinv {
namespace {

// The entries of a ZIP (its bytes or its file): names in order, with their bytes.
QList<std::pair<QString, QByteArray>> zipEntries(QuaZip& zip, bool* deflated = nullptr)
{
    QList<std::pair<QString, QByteArray>> out;
    if (!zip.open(QuaZip::mdUnzip))
        return out;
    if (deflated)
        *deflated = true;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        zip.getCurrentFileInfo(&info);
        if (deflated && info.method != Z_DEFLATED)
            *deflated = false;
        QuaZipFile f(&zip);
        f.open(QIODevice::ReadOnly);
        out.append({info.name, f.readAll()});
    }
    zip.close();
    return out;
}

QStringList names(const QList<std::pair<QString, QByteArray>>& entries)
{
    QStringList out;
    for (const auto& e : entries)
        out << e.first;
    return out;
}

StringList withObjects(const QStringList& lines, TClientDataSet* docs, TClientDataSet* doc = nullptr)
{
    StringList params(lines);
    params.addObject(QStringLiteral("Documentos"), docs);
    if (doc)
        params.addObject(QStringLiteral("Documento"), doc);
    return params;
}

class PrintDialogs : public ListFixture {
protected:
    void companyAndAttachments()
    {
        reply(QStringLiteral("TInventar.getDatosEmpresa"),
              Reply().table("result", kEmpresaCols, {{"900123456", "900123456-1", "CLINICA SUR", "CLINICA"}}));
        StandInReply attach = StandInReply::object(R"({"NombreArch":"","files":1})");
        attach.files[QStringLiteral("result")] = "<AttachedDocument/>";
        server.on(QStringLiteral("TInventar.getAttachDocumento"), attach);
    }
    void printReply(const char* tipo, const char* documento, const QVariantList& header)
    {
        server.on(QStringLiteral("THospital.getFacturaVentaImprQx"),
                  {{QStringLiteral("TipoDocId"), QLatin1String(tipo)}, {QStringLiteral("Documento"), QLatin1String(documento)}},
                  imprReply(header));
    }
    QStringList sent(const QStringList& methods) const
    {
        QStringList out;
        for (const QString& m : sentMethods())
            if (methods.contains(m))
                out << m;
        return out;
    }
};

TEST_F(PrintDialogs, MailSendsOnePackagePerDocumentBuiltInMemory)
{
    companyAndAttachments();
    StandInReply empty = StandInReply::object(R"({"NombreArch":"","files":1})");
    empty.files[QStringLiteral("result")] = QByteArray();
    server.on(QStringLiteral("TInventar.getAttachDocumento"), {{QStringLiteral("Documento"), QStringLiteral("1235")}}, empty);
    printReply("FV", "1234", imprRow("FV", 1234));
    printReply("FV", "1235", imprRow("FV", 1235));
    StandInReply notified = StandInReply::object(Reply().table("result", kListCols, {listRow(1234, "CE")}));
    notified.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), notified);

    auto docs = documentos({{"FV", 1234, 0}, {"FV", 1235, 0}});
    QList<int> finishes;
    TfrmBase* dialog = nullptr;
    const int result = runDialog(QStringLiteral("TfrmHealthInvoicesIFcs"), withObjects({"Formato=1"}, docs.get()),
                                 [&](TfrmBase& f) {
                                     dialog = &f;
                                     EXPECT_EQ(f.Caption(), "Enviar por Correo Electrónico");
                                     EXPECT_EQ(action(&f, QStringLiteral("acImprimir"))->text(), "Enviar");
                                     EXPECT_EQ(find<QLabel>(&f, QStringLiteral("lbDocumento"))->text(), "2 Documentos");
                                     EXPECT_EQ(find<QLabel>(&f, QStringLiteral("lbCliente"))->text(), "Múltiples Facturas");
                                     run(&f, QStringLiteral("acImprimir"));
                                 },
                                 nullptr, &finishes);
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(sent({"TInventar.getDatosEmpresa", "TInventar.getAttachDocumento", "THospital.getFacturaVentaImprQx",
                    "TConsole.NotificarXCorreo"}),
              (QStringList{"TInventar.getDatosEmpresa", "TInventar.getAttachDocumento", "THospital.getFacturaVentaImprQx",
                           "TConsole.NotificarXCorreo", "TInventar.getAttachDocumento", "THospital.getFacturaVentaImprQx",
                           "TConsole.NotificarXCorreo"}));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getAttachDocumento")), (QStringList{"TipoDocId=FV", "Documento=1235"}));
    // Each document reaches the list as soon as it is sent, once.
    EXPECT_EQ(finishes, (QList<int>{1, 1}));

    const QList<StandInRequest> mails = calls(QStringLiteral("TConsole.NotificarXCorreo"));
    ASSERT_EQ(mails.size(), 2);
    const StandInRequest& first = mails[0];
    const QStringList expected{"TerceroId=77", "Plantilla=FACT_VENTA", "Archivos=1", "ProcesoId=3",
                               "Nombre1=z900123456FV1234.zip", "TipoDocId=FV", "DocumentoNro=1234",
                               "Asunto=900123456-1;CLINICA SUR;FV1234;01;CLINICA"};
    for (const QString& line : expected)
        EXPECT_TRUE(first.paramLines().contains(line)) << s(line) << " in " << s(first.paramLines().join(" | "));
    EXPECT_EQ(fd::tableRows(first.param(QStringLiteral("Documento"))).size(), 1);
    ASSERT_EQ(first.uploads.size(), 1);
    EXPECT_EQ(first.uploads[0].first, "Archivo1");
    QBuffer in;
    in.setData(first.uploads[0].second);
    QuaZip zip(&in);
    bool deflated = false;
    const auto entries = zipEntries(zip, &deflated);
    EXPECT_EQ(names(entries), (QStringList{"ADFV1234.xml", "FVFV1234.pdf"}));
    EXPECT_TRUE(deflated);
    EXPECT_EQ(entries.value(0).second, "<AttachedDocument/>");
    EXPECT_TRUE(entries.value(1).second.startsWith("%PDF"));
    // No XML for the second document: its PDF alone.
    QBuffer in2;
    in2.setData(mails[1].uploads.value(0).second);
    QuaZip zip2(&in2);
    EXPECT_EQ(names(zipEntries(zip2)), (QStringList{"FVFV1235.pdf"}));
    // Nothing of the packages was written to Temp.
    EXPECT_TRUE(QDir(GetTempDirectory()).entryList({"*.zip"}, QDir::Files).isEmpty());
}

// The company's data names each package and makes the subject: without it nothing is
// sent under an empty name.
TEST_F(PrintDialogs, MailWithoutTheCompanysDataSendsNothing)
{
    companyAndAttachments();
    printReply("FV", "1", imprRow("FV", 1));
    StandInReply notified = StandInReply::object(Reply().table("result", kListCols, {listRow(1, "CE")}));
    notified.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), notified);
    // The company's table empty, or left out.
    for (const QByteArray& company : {Reply().table("result", kEmpresaCols, {}).json(), QByteArray("{}")}) {
        reply(QStringLiteral("TInventar.getDatosEmpresa"), company);
        auto docs = documentos({{"FV", 1, 0}});
        runDialog(QStringLiteral("TfrmHealthInvoicesIFcs"), withObjects({"Formato=1"}, docs.get()), [&](TfrmBase& f) {
            run(&f, QStringLiteral("acImprimir"));
            EXPECT_TRUE(f.isEnabled());
        });
        EXPECT_EQ(messages.lastText(), QString::fromUtf8("El servidor no devolvió los datos de la empresa para enviar los documentos"));
        EXPECT_TRUE(calls(QStringLiteral("TConsole.NotificarXCorreo")).isEmpty());
        EXPECT_TRUE(calls(QStringLiteral("TInventar.getAttachDocumento")).isEmpty());
    }
}

TEST_F(PrintDialogs, MailStopsAtTheFirstFailureAndTheDialogStaysUsable)
{
    companyAndAttachments();
    printReply("FV", "1", imprRow("FV", 1));
    server.on(QStringLiteral("THospital.getFacturaVentaImprQx"), {{QStringLiteral("Documento"), QStringLiteral("2")}},
              StandInReply::exception(QStringLiteral("X")));
    StandInReply notified = StandInReply::object(Reply().table("result", kListCols, {listRow(1, "CE")}));
    notified.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), notified);
    auto docs = documentos({{"FV", 1, 0}, {"FV", 2, 0}, {"FV", 3, 0}});
    QList<int> finishes;
    const int result = runDialog(QStringLiteral("TfrmHealthInvoicesIFcs"), withObjects({"Formato=1"}, docs.get()),
                                 [&](TfrmBase& f) {
                                     run(&f, QStringLiteral("acImprimir"));
                                     EXPECT_TRUE(f.isVisible());
                                     EXPECT_TRUE(f.isEnabled());
                                     EXPECT_TRUE(action(&f, QStringLiteral("acImprimir"))->isEnabled());
                                 },
                                 nullptr, &finishes);
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(messages.lastText(), "Server Error: X");
    EXPECT_EQ(calls(QStringLiteral("TConsole.NotificarXCorreo")).size(), 1);
    EXPECT_EQ(finishes, QList<int>{1});
}

TEST_F(PrintDialogs, DownloadHoldsEveryDocumentAndReportsTheOnesThatFailed)
{
    companyAndAttachments();
    server.on(QStringLiteral("TInventar.getAttachDocumento"), {{QStringLiteral("Documento"), QStringLiteral("2")}},
              StandInReply::exception(QStringLiteral("X")));
    StandInReply outside = StandInReply::object(R"({"NombreArch":"../x","files":1})");
    outside.files[QStringLiteral("result")] = "<AD3/>";
    server.on(QStringLiteral("TInventar.getAttachDocumento"), {{QStringLiteral("Documento"), QStringLiteral("3")}}, outside);
    for (const char* n : {"1", "3"})
        printReply("FV", n, imprRow("FV", QByteArray(n).toLongLong()));
    auto docs = documentos({{"FV", 1, 0}, {"FV", 2, 0}, {"FV", 3, 0}});
    const int result = runDialog(QStringLiteral("TfrmHealthInvoicesIFcs"),
                                 withObjects({"Formato=2", "TipoFactura=C"}, docs.get()), [&](TfrmBase& f) {
                                     EXPECT_EQ(f.Caption(), "Descargar Factura(s)");
                                     run(&f, QStringLiteral("acImprimir"));
                                 });
    EXPECT_EQ(result, mrOk);
    const QString file = GetTempDirectory() + QStringLiteral("docs_C_FV_1_FV_3_1.zip");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_EQ(desktop.revealed, QStringList{file});
    QuaZip zip(file);
    const auto entries = zipEntries(zip);
    // Insurer's share: 1,000,000 - 200,000 - 0; a name from the server stays inside its folder.
    EXPECT_EQ(names(entries), (QStringList{"FV1/ADFV1.xml", "FV1/FV1-800000.pdf", "FV3/AD.._x.xml", "FV3/FV3-800000.pdf",
                                          "Informe.txt"}));
    EXPECT_EQ(entries.last().second, QByteArray("FV2 => Server Error: X\r\n"));
}

TEST_F(PrintDialogs, PrintLoadsADesignPerTypeAndWritesTheQrFirst)
{
    setIniParam(QStringLiteral("DIAN"), QStringLiteral("HostConsulta"), QStringLiteral("h.example"), getProgramIniFile());
    printReply("FV", "1234", imprRow("FV", 1234));
    printReply("FV", "2", imprRow("FV", 2));
    printReply("NC", "3", imprRow("NC", 3));
    auto docs = documentos({{"FV", 1234, 0}, {"FV", 2, 0}});
    EXPECT_EQ(runDialog(QStringLiteral("TfrmHealthInvoicesIFcs"), withObjects({}, docs.get()),
                        [](TfrmBase& f) { run(&f, QStringLiteral("acImprimir")); }),
              mrOk);
    EXPECT_EQ(designs, QStringList{"HEALTHINVOICESFFV"});
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_TRUE(ui.entries[0].showDialog);
    EXPECT_FALSE(ui.entries[1].showDialog);
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Documento", "Detalle", "Empresa", "Liquida", "DetalleQx", "Ordenes"}));

    designs.clear();
    auto mixed = documentos({{"FV", 1234, 0}, {"NC", 3, 0}, {"FV", 2, 0}});
    runDialog(QStringLiteral("TfrmHealthInvoicesIFcs"), withObjects({}, mixed.get()),
              [](TfrmBase& f) { run(&f, QStringLiteral("acImprimir")); });
    EXPECT_EQ(designs, (QStringList{"HEALTHINVOICESFFV", "HEALTHINVOICESFNC", "HEALTHINVOICESFFV"}));

    designs.clear();
    runDialog(QStringLiteral("TfrmHealthInvoicesIFcs"), withObjects({"Alcance=ORDEN"}, docs.get()), [](TfrmBase& f) {
        run(&f, QStringLiteral("acImprimir"));
    });
    EXPECT_EQ(designs, QStringList{"HEALTHINVOICESOFV"});

    // Preview keeps the dialog open on the first document: the order chosen, the QR written.
    SaveToRegister(QStringLiteral("cbOrdenar"), QStringLiteral("Item"), QString());
    auto one = documentos({{"FV", 1234, 0}});
    runDialog(QStringLiteral("TfrmHealthInvoicesIFcs"), withObjects({}, one.get()), [](TfrmBase& f) {
        find<ImageComboBox>(&f, QStringLiteral("cbOrdenar"))->setItemIndex(2);
        run(&f, QStringLiteral("acPreliminar"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(table(&f, "tbDetalle")->IndexFieldNames(), "CodigoProd;PrecioVta");
        EXPECT_EQ(table(&f, "tbFactura")->FieldByName("CUFEStr")->AsString(),
                  "NumFac:FV1234\r\nFecFac:20240305140709\r\nNitFac:900123456\r\nDocAdq:123\r\nValFac:1234567.50\r\n"
                  "ValIva:-19.00\r\nValOtroIm:0.00\r\nValFacIm:1234548.50\r\nCUFE:ab12\r\n"
                  "https://h.example/document/searchqr?documentkey=ab12");
    });
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbOrdenar"), QStringLiteral("Item")), "3");
    // The choice comes back next time.
    runDialog(QStringLiteral("TfrmHealthInvoicesIFcs"), withObjects({}, one.get()), [](TfrmBase& f) {
        EXPECT_EQ(find<ImageComboBox>(&f, QStringLiteral("cbOrdenar"))->ItemIndex(), 2);
    });
    SaveToRegister(QStringLiteral("cbOrdenar"), QStringLiteral("Item"), QString());
}

// Printing several, a document the server cannot send is named with those refused and
// the others still print: the list of refused ones is never lost to a later failure.
TEST_F(PrintDialogs, PrintGoesOnPastADocumentThatCannotBeReadAndNamesIt)
{
    printReply("FV", "1", imprRow("FV", 1));
    printReply("FV", "3", imprRow("FV", 3));
    server.on(QStringLiteral("THospital.getFacturaVentaImprQx"), {{QStringLiteral("Documento"), QStringLiteral("2")}},
              StandInReply::exception(QStringLiteral("X")));
    auto docs = documentos({{"FV", 1, 0}, {"FV", 2, 0}, {"FV", 3, 0}});
    EXPECT_EQ(runDialog(QStringLiteral("TfrmHealthInvoicesIFcs"), withObjects({}, docs.get()),
                        [](TfrmBase& f) { run(&f, QStringLiteral("acImprimir")); }),
              mrOk);
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_TRUE(ui.entries[0].showDialog) << "the printer is asked for once, with the first one printed";
    EXPECT_FALSE(ui.entries[1].showDialog);
    EXPECT_EQ(messages.lastText(), QStringLiteral("No fue posible imprimir 1 documento(s): FV2 (Server Error: X)"));
}

TEST_F(PrintDialogs, DesignNeedsItsRight)
{
    permisos(QStringLiteral("RUN=S"));
    auto one = documentos({{"FV", 1, 0}});
    runDialog(QStringLiteral("TfrmHealthInvoicesIFcs"), withObjects({}, one.get()), [](TfrmBase& f) {
        EXPECT_FALSE(action(&f, QStringLiteral("acDiseno"))->isEnabled());
        EXPECT_EQ(action(&f, QStringLiteral("acImprimir"))->text(), "&Imprimir");
    });
    reply(QStringLiteral("THospital.getFacturaVentaImprQx"), imprReply(imprRow("FV", 1)));
    runDialog(QStringLiteral("TfrmHealthInvoicesIFac"), StringList({"TipoDocId=FV", "Documento=1"}), [](TfrmBase& f) {
        EXPECT_FALSE(action(&f, QStringLiteral("acDiseno"))->isEnabled());
    });
}

TEST_F(PrintDialogs, OneDocumentPrintOfACreditNote)
{
    reply(QStringLiteral("THospital.getFacturaVentaImprQx"), imprReply(imprRow("FV", 1, "ab12", "D")));
    const int result = runDialog(QStringLiteral("TfrmHealthInvoicesIFac"), StringList({"TipoDocId=FV", "Documento=1"}),
                                 [](TfrmBase& f) {
                                     EXPECT_EQ(f.Caption(), "Nota Crédito # FV-1 del 01/03/2024");
                                     EXPECT_EQ(find<QLabel>(&f, QStringLiteral("lbTitulo"))->text(), "Nota Crédito No :");
                                     EXPECT_EQ(action(&f, QStringLiteral("acImprimir"))->text(), "&Imprimir");
                                     // No QR is composed here: the header prints as received.
                                     EXPECT_EQ(table(&f, "tbFactura")->FieldByName("CUFEStr")->AsString(), "");
                                     run(&f, QStringLiteral("acImprimir"));
                                 });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getFacturaVentaImprQx")), (QStringList{"TipoDocId=FV", "Documento=1"}));
    EXPECT_EQ(designs, QStringList{"HEALTHINVOICESFFV"});
}

class HealthFind : public ListFixture {};

TEST_F(HealthFind, UntouchedSearchSendsTheDatesAndTheKind)
{
    QStringList lines;
    runDialog(QStringLiteral("TfrmHealthInvoicesFind"), StringList({"TipoFactura=D"}),
              [](TfrmBase& f) {
                  EXPECT_EQ(f.Caption(), " Buscar Notas Crédito");
                  fd::click(find<QPushButton>(&f, QStringLiteral("btAceptar")));
              },
              &lines);
    const QDateTime today = naive::today();
    EXPECT_EQ(lines, (QStringList{"FECHAINI=" + today.addDays(-1).toString("dd/MM/yyyy"),
                                  "FECHAFIN=" + today.toString("dd/MM/yyyy"), "TIPOFACTURA=D"}));
}

TEST_F(HealthFind, TypeOfTheListsScopeAndPatientTypedWithoutPicking)
{
    const QStringList tipoCols{"TipoDocId:S4", "NombreTDoc", "Alcance:S2"};
    server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("FV")}},
              Reply().table("result", tipoCols, {{"FV", "FACTURA", "FV"}}).json());
    server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("NC")}},
              Reply().table("result", tipoCols, {{"NC", "NOTA CREDITO", "DV"}}).json());
    reply(QStringLiteral("THospital.getBeneficiXNit"),
          Reply().table("result", {"HistoriaId:I", "NombreBen", "TipoDoc:S4"}, {{9001, "ANA PEREZ", "CC"}}));
    QStringList lines;
    runDialog(QStringLiteral("TfrmHealthInvoicesFind"), StringList({"TipoFactura=D"}),
              [&](TfrmBase& f) {
                  EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QStringLiteral("FV")),
                            "El Tipo de Documento especificado no es un tipo de documento válido para Facturas de Venta");
                  EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QStringLiteral("NC")), "");
                  EXPECT_EQ(find<QLabel>(&f, QStringLiteral("lbTipoDocId"))->text(), "NOTA CREDITO");
                  EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edBenefici"), QStringLiteral("52123456")), "");
                  EXPECT_EQ(lastParams(QStringLiteral("THospital.getBeneficiXNit")),
                            (QStringList{"TipoDoc=", "NumeroNit=52123456"}));
                  EXPECT_EQ(find<QLabel>(&f, QStringLiteral("lbNombreBen"))->text(), "ANA PEREZ");
                  EXPECT_EQ(find<QLabel>(&f, QStringLiteral("lbTipoDoc"))->text(), "CC");
                  auto* estado = find<ImageComboBox>(&f, QStringLiteral("cbEstado"));
                  EXPECT_EQ(estado->Items().Count(), 4);
                  estado->setItemIndex(2);
                  fd::click(find<QPushButton>(&f, QStringLiteral("btAceptar")));
              },
              &lines);
    EXPECT_TRUE(lines.contains("TIPODOCID=NC"));
    EXPECT_TRUE(lines.contains("HISTORIAID=9001"));
    EXPECT_TRUE(lines.contains("ESTADO=CE"));
}

// Each list searches the types its own documents are numbered with: debit notes ("ND")
// and quotations ("PF") too, not only the invoices' and credit notes' scopes.
TEST_F(HealthFind, EachKindAcceptsTheTypesOfItsOwnDocuments)
{
    const QStringList tipoCols{"TipoDocId:S4", "NombreTDoc", "Alcance:S2"};
    const struct {
        const char* kind;
        const char* own;    // a type of the kind's scope
        const char* other;  // a type of another scope
    } cases[] = {{"", "FV", "NC"}, {"C", "FV", "ND"}, {"P", "FV", "CT"}, {"D", "NC", "FV"}, {"N", "ND", "FV"}, {"T", "CT", "FV"}};
    for (const char* code : {"FV", "NC", "ND", "CT"}) {
        const char* scope = QByteArray(code) == "NC" ? "DV" : QByteArray(code) == "CT" ? "PF" : code;
        server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QString::fromLatin1(code)}},
                  Reply().table("result", tipoCols, {{code, "TIPO", scope}}).json());
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        QStringList lines;
        runDialog(QStringLiteral("TfrmHealthInvoicesFind"), StringList({QStringLiteral("TipoFactura=") + c.kind}),
                  [&](TfrmBase& f) {
                      EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QString::fromLatin1(c.other)),
                                "El Tipo de Documento especificado no es un tipo de documento válido para Facturas de Venta");
                      EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QString::fromLatin1(c.own)), "");
                      fd::click(find<QPushButton>(&f, QStringLiteral("btAceptar")));
                  },
                  &lines);
        EXPECT_TRUE(lines.contains(QStringLiteral("TIPODOCID=") + c.own)) << lines.join(QLatin1Char('|')).toStdString();
    }
}

} // namespace
} // namespace healthinv
