#pragma once
// Regulatory files the server builds and the client saves: the folder chain under the
// program's "Descargas" (each level a plain folder name, so typed codes cannot lead
// elsewhere), old files of a name removed by extension, a downloaded body written
// through a save file (a broken transfer never leaves a cut file under the final name),
// streamed to disk as it arrives for files of hundreds of megabytes, lines counted on
// the bytes (a generation run's button and progress text: BusyRun). The files hold
// patient and company data: every folder and file here is the user's alone
// (platform/rtl/PrivateFile).
//
//   ServerFileSave::StreamingFile file(base + ".txt");      // a private file beside it
//   call->getStream(file, "Archivo");                       // written as the bytes arrive
//   if (file.commit(ServerFileSave::DropFinalBreak))        // renamed at the end
//       lines = file.lines(ServerFileSave::DropFinalBreak);
//   // not committed (an error on the way): the temporary file is removed
#include "platform/rtl/PrivateFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>

namespace ServerFileSave {

// <program folder>/Descargas/<part>/<part>..., each level created when missing. Empty
// parts are skipped; every other part becomes one plain folder name (separators,
// drives, "." and ".." and characters no file system takes become "_"), and the
// result must lie under Descargas once links are followed. No trailing "/". Descargas
// and every level are made 0700. A level that cannot be created raises FileError naming it.
QString downloadsFolder(const QStringList& AParts);

// Removes ABasePath + "." + each extension when present (a file another program holds
// raises FileError).
void deleteOld(const QString& ABasePath, const QStringList& AExtensions);

// The body without its final CR LF when it ends in one; otherwise the whole body.
QByteArrayView withoutFinalBreak(QByteArrayView ABytes);

// Every file this unit writes is created here: a private save file (0600) for APath,
// open for writing; the target appears only at commitFile(). Raises FileError naming
// the file when it cannot be created.
std::unique_ptr<PrivateFile::SaveFile> createFile(const QString& APath);
// Puts a file from createFile in its place; raises FileError naming it when a write
// failed or the file cannot be flushed or renamed (the target then stays as it was).
void commitFile(PrivateFile::SaveFile& AFile);

// Writes the bytes to APath through a save file: the target appears only once every
// byte is on disk, replacing an older file of that name. Nothing is written for 0
// bytes (false). Raises FileError when the file cannot be written. Mode 0600.
bool saveBytes(const QString& APath, QByteArrayView ABytes);

enum FinalBreak { KeepFinalBreak, DropFinalBreak };

// A body written to disk as it arrives (a download's target): into a file from
// createFile, renamed onto the target by commit (replacing an older file of that name)
// and removed when it is not committed. The last two bytes wait in memory, so commit
// can drop a final CR LF without reading the file back; lines are counted as the bytes
// pass, on what commit keeps.
class StreamingFile : public QIODevice {
    Q_OBJECT
public:
    // Creates the file beside ATarget; FileError when it cannot.
    explicit StreamingFile(const QString& ATarget);
    ~StreamingFile() override;

    // Puts what arrived in place, without its final CR LF with DropFinalBreak. Nothing
    // is written when no byte is left to write (false, the temporary file removed, an
    // older target left). FileError when a write failed or the file cannot be put in
    // place (the older target stays).
    bool commit(FinalBreak ABreak = KeepFinalBreak);
    // The bytes received so far, and the lines of what commit keeps (countLines' rule).
    qint64 received() const { return FReceived; }
    qint64 lines(FinalBreak ABreak = KeepFinalBreak) const;
    // The file being written (empty once committed or dropped).
    QString temporaryPath() const;

    bool isSequential() const override { return true; }

protected:
    qint64 writeData(const char* AData, qint64 ASize) override;
    qint64 readData(char*, qint64) override { return -1; }

private:
    std::unique_ptr<PrivateFile::SaveFile> FFile;
    QByteArray FHeld;          // the last two bytes, not written yet
    qint64 FReceived = 0;
    qint64 FBreaks = 0;        // line ends seen (CR LF counted once)
    bool FLastWasCr = false;
    char FTail[3] = {0, 0, 0}; // the last three bytes received, oldest first
    bool FWriteFailed = false;
};

// The lines of a body: CR, LF and CR LF each end a line, and a last line without a
// break counts too ("A\r\nB" is two lines, "A\r\nB\r\n" two, "" none).
qint64 countLines(QByteArrayView ABytes);

// Opens the folder in the desktop's file manager.
void openFolder(const QString& AFolder);

} // namespace ServerFileSave
