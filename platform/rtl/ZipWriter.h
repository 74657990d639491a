#pragma once
// Writes one ZIP archive (Deflate entries, UTF-8 names): files, folders and bytes,
// each entry under the name the caller gives, "/" separating folders inside the
// archive. The archive is created anew; errors are FileError with the file's name. An
// entry name that would unpack elsewhere (a ".." part, a leading "/" or "\\", a drive)
// is refused.
//
// The archive can also go to a device the caller owns and opens nothing of: a QBuffer
// (a package built in memory, never written to disk) or a file the caller created
// private (PrivateFile::open). The device is opened by the writer when it is not open.
#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

class ZipWriter {
public:
    // Creates (or replaces) the archive file.
    explicit ZipWriter(const QString& zipFileName);
    // Writes into ATarget (which must outlive the writer); AName names the archive in
    // errors. close() leaves the bytes in the device; discard() leaves the device to
    // its owner.
    ZipWriter(QIODevice* ATarget, const QString& AName);
    // Closes the archive when close() or discard() was not called; errors are then lost,
    // so callers that care call close() themselves.
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    const QString& fileName() const { return m_fileName; }

    void addData(const QString& nameInZip, const QByteArray& data);
    // A file on disk; an empty name keeps the file's own name (without its folder).
    void addFile(const QString& fileName, const QString& nameInZip = QString());
    // The files of a folder, under prefix + "/" + their path inside the folder (prefix
    // empty: at the archive's top). With recursive false only the files directly inside
    // it; otherwise sub-folders too, an empty sub-folder as its own entry. Returns the
    // number of files added.
    int addFolder(const QString& folder, const QString& prefixInZip = QString(), bool recursive = true);

    // zlib's level for the entries that follow: 0 (stored in deflate blocks) to 9, or -1
    // for zlib's default (the default here).
    void setCompressionLevel(int level);

    // Entries written so far.
    int count() const { return m_count; }

    // Finishes the archive (throws FileError when it cannot be completed).
    void close();
    // Stops writing and removes the archive (nothing to send, or a failure half-way).
    void discard();

private:
    void addEntry(const QString& nameInZip, const QByteArray& data, const QString& sourceFile);
    void ensureOpen() const;

    struct Archive;
    QString m_fileName;
    std::unique_ptr<Archive> m_zip;
    bool m_ownFile = true;
    int m_level = -1;
    int m_count = 0;
};
