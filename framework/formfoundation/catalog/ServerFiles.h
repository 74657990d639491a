#pragma once
// Files exchanged with the server: a stream the reply offers is saved in the Temp
// folder beside the program under the name the server reported (reduced to a plain
// file name) and opened with its program when it is a known document kind, otherwise
// shown in the file manager; a file the user chose is read whole and sent as a stream
// with its name.
#include "framework/formfoundation/catalog/CatalogSpec.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <memory>

class TTCPClient;

namespace ServerFiles {

// The largest file attachFile sends.
constexpr qint64 kMaxAttachBytes = 50LL * 1024 * 1024;

// Saves the stream `streamName` of the prepared call (executing it first when
// AExecute) into Temp/<reportedName reduced to a file name> (mode 0600), replacing a
// file of that name only once the whole stream has arrived (one still open in its
// program is kept, and the file takes the next free "<name>_<n>.<ext>"), then opens it
// (allow-listed kinds) or reveals it. Returns the file written.
// A name that reduces to nothing is refused before anything is written.
QString downloadToTemp(TTCPClient& cn, const QString& reportedName, const QString& streamName,
                       bool AExecute = false, bool AOpen = true);

// Bytes the caller downloaded, saved unchanged as downloadToTemp saves a stream: in
// Temp under the file-name part of the name the server reported (mode 0600), an
// earlier file of that name replaced only once the bytes are all written (one still
// open in its program is kept, the next free name taken), then opened (allow-listed
// kinds) or revealed. A name that reduces to nothing is refused before anything is
// written. Returns the file written.
QString saveToTemp(const QByteArray& ABytes, const QString& reportedName, bool AOpen = true);

// A stored attachment: TConsole.getArchivoAdjunto with ArchivoId (and ItemId when given
// above 0); the stream "Archivo" is written into Temp under the file-name part of
// AName, or of the reply's "Nombre" when AName is empty, then opened (allow-listed
// kinds) or shown in the file manager. Returns the file written.
QString openAttachment(TTCPClient& cn, qint64 archivoId, int itemId = 0, const QString& AName = QString());

// Saves the stream `streamName` of the prepared call (executing it first when AExecute)
// under a fresh name the client chooses: "<AName>_<n>.<AExtension>" in AFolder ("" =
// Temp), numbered past the names taken, AName reduced to a plain file name; then opens
// it (allow-listed kinds) or reveals it. Returns the file written.
QString downloadAsNew(TTCPClient& cn, const QString& AName, const QString& AExtension, const QString& streamName,
                      bool AExecute = false, bool AOpen = true, const QString& AFolder = QString());

// Writes bytes the caller downloaded, unchanged, under a fresh name of ours in Temp, or
// in the folder ASubFolder of Temp (created when missing): AName loses ":", "." and "$",
// then every path separator, control character and character no file system takes
// becomes "_", so the file stays in that folder; the name is VerNombreArchivo's
// "<name>_<n>.<AExtension>" (a leftover of that name replaced unless another program
// holds it, then the next n). Readable by the user alone (0600). Returns the file written.
QString saveAsNew(const QByteArray& ABytes, const QString& ASubFolder, const QString& AName, const QString& AExtension);

// A list the reply may offer (a process's errors): the stream `streamName` of the call
// (executed first when AExecute) read whole; when it holds bytes they are saved unchanged
// as saveAsNew does in Temp ("<AName>_<n>.<AExtension>") and the file is opened
// (allow-listed kinds) or revealed. An empty stream writes nothing and returns "".
QString saveStreamIfAny(TTCPClient& cn, const QString& streamName, const QString& AName, const QString& AExtension,
                        bool AExecute = false);

// The parameter names an upload is sent under; "" leaves that parameter out.
struct AttachNames {
    [[no_unique_address]] NamedOnly named{};
    QString stream = QStringLiteral("Archivo");      // the file's bytes
    QString fileName = QStringLiteral("NombreArch"); // its name without folder ("Nombre" for attachments)
    QString description{};                           // the caller's description ("Descripcion")
    QString size{};                                  // its size in bytes ("Tamano")
    ~AttachNames();
};

// A file read whole for upload; keep it until the call has run.
class AttachedFile {
public:
    explicit AttachedFile(QByteArray bytes);
    QBuffer& stream() { return m_buffer; }
    qint64 size() const { return m_bytes.size(); }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
};

// Reads the file (refused when missing, unreadable or larger than maxBytes) and adds
// to the prepared call the stream "Archivo" and then "NombreArch" = its name without
// folder. The returned object holds the bytes the call sends.
std::unique_ptr<AttachedFile> attachFile(TTCPClient& cn, const QString& path, qint64 maxBytes = kMaxAttachBytes);
// As attachFile, with the parameter names the caller gives, in the order stream, name,
// description, size (an attachment: {.fileName = "Nombre", .description = "Descripcion",
// .size = "Tamano"}).
std::unique_ptr<AttachedFile> attachFile(TTCPClient& cn, const QString& path, const AttachNames& names,
                                         const QString& description = QString(), qint64 maxBytes = kMaxAttachBytes);

} // namespace ServerFiles
