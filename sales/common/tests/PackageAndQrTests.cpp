// The electronic invoice's QR text and the packages of printed documents: exact texts,
// entry names and order, names from the server kept inside their folder, the download's
// report of failed documents.
#include "sales/common/DocumentPackage.h"
#include "sales/common/ElectronicInvoiceQr.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/SafePath.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<QString, QByteArray>>;

Entries entriesOf(QuaZip& zip, std::vector<int>* methods = nullptr)
{
    Entries out;
    if (!zip.open(QuaZip::mdUnzip))
        return out;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        zip.getCurrentFileInfo(&info);
        QuaZipFile f(&zip);
        f.open(QIODevice::ReadOnly);
        out.emplace_back(info.name, f.readAll());
        if (methods)
            methods->push_back(info.method);
        f.close();
    }
    zip.close();
    return out;
}

Entries entriesOf(const QByteArray& bytes, std::vector<int>* methods = nullptr)
{
    QBuffer in;
    in.setData(bytes);
    QuaZip zip(&in);
    return entriesOf(zip, methods);
}

QStringList names(const Entries& e)
{
    QStringList out;
    for (const auto& [name, data] : e)
        out << name;
    return out;
}

Currency money(const char* text) { return Currency::fromText(text); }

ElectronicInvoiceQr::Fields invoice()
{
    ElectronicInvoiceQr::Fields f;
    f.tipoDocId = "FV";
    f.documento = 1234;
    f.fechaFirma = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    f.nitEmpresa = "900123456";
    f.nitAdquiriente = "123";
    f.subTotal = money("1234567.5");
    f.iva = money("-19");
    f.total = money("1234548.5");
    f.cufe = "ab12";
    return f;
}

} // namespace

TEST(ElectronicInvoiceQr, TenLinesJoinedWithCrLf)
{
    EXPECT_EQ(ElectronicInvoiceQr::text(invoice(), "h.example"),
              "NumFac:FV1234\r\nFecFac:20240305140709\r\nNitFac:900123456\r\nDocAdq:123\r\nValFac:1234567.50\r\n"
              "ValIva:-19.00\r\nValOtroIm:0.00\r\nValFacIm:1234548.50\r\nCUFE:ab12\r\n"
              "https://h.example/document/searchqr?documentkey=ab12");

    ElectronicInvoiceQr::Fields unsigned_ = invoice();
    unsigned_.cufe.clear();
    const QStringList lines = ElectronicInvoiceQr::text(unsigned_, "h.example").split("\r\n");
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[8], "CUFE:");
    EXPECT_EQ(lines[9], "https://h.example/document/searchqr?documentkey=");
    // No host set (or one that is not a plain host): no address to point the reader at.
    EXPECT_EQ(ElectronicInvoiceQr::text(invoice(), "").split("\r\n").value(9), "");
    EXPECT_EQ(ElectronicInvoiceQr::text(invoice(), "evil.example/x?").split("\r\n").value(9), "");
}

TEST(ElectronicInvoiceQr, AmountsWithTwoDecimalsAndPoint)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0.00"},         {"1234567.5", "1234567.50"}, {"-19", "-19.00"},  {"0.005", "0.01"},
        {"-0.005", "-0.01"},   {"0.0049", "0.00"},          {"-0.4", "-0.40"},  {"922337203685477.5807", "922337203685477.58"},
        {"1000000.9999", "1000001.00"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ElectronicInvoiceQr::amount(money(in)), out) << in;
}

TEST(ElectronicInvoiceQr, WrittenIntoTheHeadersQrFieldWhateverItsCase)
{
    TClientDataSet header, company;
    header.FieldDefs().Add("TipoDocId", ftString, 4);
    header.FieldDefs().Add("Documento", ftLargeint);
    header.FieldDefs().Add("FechaFirma", ftDateTime);
    header.FieldDefs().Add("NumeroNit", ftString, 20);
    header.FieldDefs().Add("SubTotalMon", ftCurrency);
    header.FieldDefs().Add("TotalIvaMon", ftCurrency);
    header.FieldDefs().Add("TotalFacMon", ftCurrency);
    header.FieldDefs().Add("CUFE", ftString, 100);
    header.FieldDefs().Add("CufeStr", ftString, 1024);
    header.CreateDataSet();
    header.AppendRecord({"FV", 1234, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), "123", 1234567.5, -19.0, 1234548.5,
                         "ab12", QVariant()});
    company.FieldDefs().Add("NumeroNit", ftString, 20);
    company.CreateDataSet();
    company.AppendRecord({"900123456"});

    ElectronicInvoiceQr::write(header, company, "h.example");
    EXPECT_EQ(header.FieldByName("CUFEStr")->AsString(), ElectronicInvoiceQr::text(invoice(), "h.example"));
}

TEST(DocumentPackage, MailPackageHoldsTheXmlThenThePdfDeflated)
{
    const QString k = DocumentPackage::key("FV", 1234);
    EXPECT_EQ(k, "FV1234");
    EXPECT_EQ(DocumentPackage::mailName("900123456", k), "z900123456FV1234.zip");
    const QByteArray pdf = QByteArray("%PDF-1.4\n") + QByteArray(3000, 'p');

    std::vector<int> methods;
    const Entries both = entriesOf(DocumentPackage::mailPackage("", DocumentPackage::baseName("", k), "<xml/>", pdf), &methods);
    EXPECT_EQ(names(both), (QStringList{"ADFV1234.xml", "FVFV1234.pdf"}));
    EXPECT_EQ(both[0].second, "<xml/>");
    EXPECT_EQ(both[1].second, pdf);
    EXPECT_EQ(methods, (std::vector<int>{Z_DEFLATED, Z_DEFLATED}));

    const struct {
        const char* scope;
        const char* nombreArch;
        QByteArray xml;
        QStringList entries;
    } cases[] = {
        {"FV", "", "", {"FVFV1234.pdf"}},                                 // no XML: the PDF alone
        {"PF", "fv0900123456", "<x/>", {"ADfv0900123456.xml", "PFfv0900123456.pdf"}},
        {"FV", "../x", "<x/>", {"AD.._x.xml", "FV.._x.pdf"}},               // a name from the server stays a name
        {"FV", "C:\\a/b", "<x/>", {"ADC__a_b.xml", "FVC__a_b.pdf"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(entriesOf(DocumentPackage::mailPackage(c.scope, DocumentPackage::baseName(c.nombreArch, k), c.xml, pdf))),
                  c.entries)
            << c.nombreArch;
    EXPECT_EQ(DocumentPackage::key("../", 7), ".._7");
}

TEST(DocumentPackage, InsurersShareAsAWholeNumber)
{
    const struct {
        const char *tot, *usr, *mod, *share;
    } cases[] = {
        {"1000000", "200000", "0", "800000"}, {"100.5", "0", "0", "101"}, {"100.49", "0", "0", "100"},
        {"0", "100.5", "0", "-101"},          {"5000", "1000", "4500", "-500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentPackage::share(money(c.tot), money(c.usr), money(c.mod)), c.share) << c.tot;
}

TEST(DocumentPackage, DownloadFoldersPerDocumentAndTheReportOfFailures)
{
    QTemporaryDir tmp;
    EXPECT_EQ(DocumentPackage::downloadBase("C", "FV", 1, "FV", 3), "docs_C_FV_1_FV_3");
    const QString file = tmp.filePath("docs_C_FV_1_FV_3_1.zip");
    {
        DocumentPackage::Download zip(file);
        zip.addXml("FV1", "FV1", "<a/>");
        zip.addPdf("FV1", "800000", "%PDF-1");
        zip.failed("FV2", QString::fromUtf8("Server Error: X"));
        zip.failed("FV4", QString::fromUtf8("Server Error: año"));
        zip.addXml("FV3", "FV3", "");
        zip.addPdf("FV3", "0", "%PDF-3");
        zip.close();
    }
    EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), 0);
    QuaZip zip(file);
    const Entries e = entriesOf(zip);
    EXPECT_EQ(names(e), (QStringList{"FV1/ADFV1.xml", "FV1/FV1-800000.pdf", "FV3/FV3-0.pdf", "Informe.txt"}));
    EXPECT_EQ(e.back().second, QByteArray("FV2 => Server Error: X\r\nFV4 => Server Error: a\xF1o\r\n"));

    // Nothing failed: no report.
    const QString clean = tmp.filePath("limpio.zip");
    {
        DocumentPackage::Download ok(clean);
        ok.addPdf("FV9", "1", "%PDF");
        ok.close();
    }
    QuaZip cleanZip(clean);
    EXPECT_EQ(names(entriesOf(cleanZip)), (QStringList{"FV9/FV9-1.pdf"}));
}

// A run stopped half-way (a server call that failed outside the documents, the
// connection lost) leaves no archive that looks finished with part of the documents and
// no report of the rest: the file appears only when close() finished it, and an older
// download of that name stays as it was.
TEST(DocumentPackage, ADownloadLeftUnfinishedLeavesNoArchive)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath("docs_C_FV_1_FV_3_1.zip");
    {
        DocumentPackage::Download zip(file);
        zip.addXml("FV1", "FV1", "<a/>");
        zip.addPdf("FV1", "800000", "%PDF-1");
    }
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    {
        DocumentPackage::Download older(file);
        older.addPdf("FV9", "1", "%PDF");
        older.close();
    }
    {
        DocumentPackage::Download zip(file);
        zip.addPdf("FV1", "800000", "%PDF-1");
    }
    QuaZip kept(file);
    EXPECT_EQ(names(entriesOf(kept)), (QStringList{"FV9/FV9-1.pdf"}));
}
