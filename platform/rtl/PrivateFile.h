#pragma once
// Files holding patient, payroll or financial data are the user's alone: each is
// created with mode 0600, so it is never readable by others, not even while it is
// being written, and the folders the program makes for them have mode 0700. Every
// writer of such data creates its files and folders here.
//
// A folder the user chose (a save dialog) stays as the user keeps it; only the file
// written there is private.
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace PrivateFile {

inline constexpr QFileDevice::Permissions kFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions kFolderMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The folder, created with its missing parents (each level created 0700), and made
// 0700 itself when it already existed. Returns the path as given. Raises FileError
// naming the folder when it cannot be created or protected.
QString makeFolder(const QString& path);

// Opens the file for writing with the given mode (WriteOnly, Append, Truncate,
// NewOnly...). A file it creates is 0600 from its first instant; an existing one is
// made 0600 before anything is written to it. False (with the file's errorString())
// when it cannot.
bool open(QFile& file, QIODevice::OpenMode mode);

// A file written whole or not at all: the bytes go to a temporary file beside the
// target (0600 from its creation), commit() flushes them to the disk and gives the
// file the target's name in one rename, replacing an older file of that name (which
// a failed or abandoned write leaves as it was). Destroyed without commit(), it
// removes its temporary file.
class SaveFile : public QFile {
public:
    explicit SaveFile(const QString& target);
    ~SaveFile() override;
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Creates the temporary file; only writing modes make sense (WriteOnly, Text).
    bool open(OpenMode mode) override;
    // The name the file takes at commit().
    const QString& targetName() const { return m_target; }
    // Ends the writing: false, with the temporary file removed and errorString() set,
    // when a write failed before, when cancelWriting() was called or when the data
    // cannot be flushed or renamed.
    bool commit();
    // Makes the next commit() fail (a caller that met an error while producing the data).
    void cancelWriting() { m_cancelled = true; }

private:
    void discard();

    QString m_target;
    bool m_cancelled = false;
    bool m_writeFailed = false;

protected:
    qint64 writeData(const char* data, qint64 len) override;
};

// The bytes to the path through a SaveFile. Raises FileError ("No fue posible escribir
// el archivo X: reason") when any step fails.
void write(const QString& path, QByteArrayView bytes);

} // namespace PrivateFile
