#pragma once
// The packages of printed documents, one format for every invoicing print dialog:
//
// - the mail package of one document, built in memory (no patient or customer data is
//   written to disk on the way to the server): "z" + company NumeroNit + K + ".zip"
//   holding "AD" + N + ".xml" (only when the attached-document XML has bytes) and then
//   scope + N + ".pdf";
// - the download of several documents, one private file in Temp: per document a folder
//   K with K + "/AD" + N + ".xml" and K + "/" + K + "-" + insurer's share + ".pdf", then
//   "Informe.txt" (Windows-1252, CR LF) naming each document that failed.
//
// K is the document type followed by the number; N the attachment's name from the
// server ("NombreArch"), K when that is empty. Both come from server values and are
// made plain names, so no entry or file can land outside where it belongs ("../x"
// gives ".._x"). Every entry is deflated.
#include "platform/rtl/Currency.h"
#include "platform/rtl/PrivateFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class TClientDataSet;
class TTCPClient;
class ZipWriter;

class DocumentPackage {
public:
    // K: "FV" and 1234 give "FV1234".
    static QString key(const QString& ATipoDocId, qint64 ADocumento);
    // N: the attachment's name, or K when it is empty.
    static QString baseName(const QString& ANombreArch, const QString& AKey);
    // The attached-document XML of a document ("getAttachDocumento"), with the
    // attachment's name the server gives (trimmed) into ANombreArch when one is asked for.
    static QByteArray attachment(TTCPClient& AClient, const QString& ATipoDocId, qint64 ADocumento,
                                 QString* ANombreArch = nullptr);
    // "z" + company NumeroNit + K + ".zip".
    static QString mailName(const QString& ANitEmpresa, const QString& AKey);
    // The mail's subject: the company's NitFiscal, NombreTerc, K, the document's type
    // code and the company's NombreComr, joined by ";".
    static QString mailSubject(TClientDataSet* AEmpresa, const QString& AKey, const QString& ATypeCode);
    // The parameters of a mail notice ("NotificarXCorreo") of one package, added to the
    // prepared call in the order the server reads them: the document's third party, the
    // template, one file (the package and its name), the process, the document's type and
    // whole number (numbers above 2^31 stay themselves), the subject and the document.
    static void addMailNotice(TTCPClient& ACall, TClientDataSet* AHeader, const QString& APlantilla, qint64 AProcesoId,
                              QIODevice* APackage, const QString& APackageName, const QString& AAsunto);
    // The mail package's bytes: the XML entry (when AXml is not empty), then the PDF
    // under AScope + N + ".pdf" ("FV" when the scope is empty); the sales documents'
    // dialog puts the PDF first.
    enum class EntryOrder { XmlFirst, PdfFirst };
    static QByteArray mailPackage(const QString& AScope, const QString& AName, const QByteArray& AXml,
                                  const QByteArray& APdf, EntryOrder AOrder = EntryOrder::XmlFirst);
    // The insurer's share ValorTOT - ValorUSR - ValorMOD as a whole number ("0", rounded
    // half away from zero, "-" when negative).
    static QString share(Currency AValorTOT, Currency AValorUSR, Currency AValorMOD);
    // "docs_" + kind + "_" + first type + "_" + first number + "_" + last type + "_" + last number.
    static QString downloadBase(const QString& AKind, const QString& AFirstType, qint64 AFirstNumber,
                                const QString& ALastType, qint64 ALastNumber);

    // The download ZIP, written into a private file (0600) as the documents come; the
    // file takes its name only once close() finished it, and one left unfinished is
    // removed (an older download of that name stays as it was).
    class Download {
    public:
        // Creates the file's temporary file; FileError when it cannot be.
        explicit Download(const QString& AFileName);
        ~Download();
        Download(const Download&) = delete;
        Download& operator=(const Download&) = delete;

        const QString& fileName() const { return FFileName; }
        void addXml(const QString& AKey, const QString& AName, const QByteArray& AXml);   // nothing when empty
        void addPdf(const QString& AKey, const QString& AShare, const QByteArray& APdf);
        // A document that could not be packaged: "K => message" in the report.
        void failed(const QString& AKey, const QString& AMessage);
        const QStringList& failures() const { return FFailures; }
        // Adds "Informe.txt" when a document failed and finishes the file.
        void close();

    private:
        QString FFileName;
        PrivateFile::SaveFile FFile;
        std::unique_ptr<ZipWriter> FZip;
        QStringList FFailures;
    };
};
