// Saving server-built regulatory files: folders under Descargas that typed codes
// cannot lead out of, bodies saved whole or without their final break, line counts on
// the bytes, the streaming save of a download (on disk as it arrives, put in place at
// the end, removed on failure) and the run guard of the button and progress text.
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/tests/wire/MemoryChannel.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace sfs = ServerFileSave;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class ServerFileSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ProgramFolder::setPath(dir.path());
    }
    void TearDown() override { ProgramFolder::setPath(QString()); }
    QString descargas() const { return ProgramFolder::path() + QStringLiteral("Descargas"); }
    QTemporaryDir dir;
};

TEST_F(ServerFileSaveTest, TypedCodesBecomePlainFoldersUnderDescargas)
{
    const struct {
        QStringList parts;
        QString expected;   // below Descargas
    } cases[] = {
        {{"RIPS", "EPS001", "C123"}, "/RIPS/EPS001/C123"},
        {{"RIPS", "", ""}, "/RIPS"},
        {{"RIPS", "EPS001", "A/B"}, "/RIPS/EPS001/A_B"},
        {{"RIPS", "..", "C:\\X"}, "/RIPS/_/C__X"},
        {{"RIPS", "EPS001", "."}, "/RIPS/EPS001/_"},
    };
    for (const auto& c : cases) {
        const QString got = sfs::downloadsFolder(c.parts);
        EXPECT_EQ(got, descargas() + c.expected) << c.parts.join('|').toStdString();
        EXPECT_TRUE(QFileInfo(got).isDir());
    }
}

TEST_F(ServerFileSaveTest, ALinkedLevelLeadingOutOfDescargasIsRefused)
{
    QTemporaryDir outside;
    QDir().mkpath(descargas() + QStringLiteral("/RIPS"));
    ASSERT_TRUE(QFile::link(outside.path(), descargas() + QStringLiteral("/RIPS/EPS001")));
    EXPECT_THROW(sfs::downloadsFolder({"RIPS", "EPS001", "C123"}), FileError);
    EXPECT_FALSE(QFileInfo::exists(outside.path() + QStringLiteral("/C123")));
}

TEST_F(ServerFileSaveTest, TheFinalBreakGoesOnlyWhenItIsCrLf)
{
    const struct {
        QByteArray body;
        QByteArray saved;
    } cases[] = {
        {"A\r\nB\r\n", "A\r\nB"},
        {"A\r\nB", "A\r\nB"},
        {"A\n", "A\n"},
        {"\r\n", ""},
        {"X", "X"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sfs::withoutFinalBreak(c.body).toByteArray(), c.saved) << c.body.toStdString();
}

TEST_F(ServerFileSaveTest, LinesAreCountedOnTheBytes)
{
    const struct {
        QByteArray body;
        qint64 lines;
    } cases[] = {
        {"", 0}, {"A", 1}, {"A\r\nB", 2}, {"A\r\nB\r\n", 2}, {"A\nB\rC", 3}, {"\r\n\r\n", 2}, {"A\r\r\nB", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sfs::countLines(c.body), c.lines) << c.body.toStdString();
}

TEST_F(ServerFileSaveTest, ABodyReplacesTheFileAndNothingIsWrittenForNoBytes)
{
    const QString folder = sfs::downloadsFolder({"RIPS"});
    const QString target = folder + QStringLiteral("/US000001.txt");
    EXPECT_FALSE(sfs::saveBytes(target, QByteArrayView()));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(sfs::saveBytes(target, QByteArray("old body")));
    EXPECT_TRUE(sfs::saveBytes(target, QByteArray("N")));
    EXPECT_EQ(readAll(target), QByteArray("N"));
    // Nothing is left beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"US000001.txt"});
}

TEST_F(ServerFileSaveTest, OldFilesGoByExtension)
{
    const QString base = sfs::downloadsFolder({"RIPS"}) + QStringLiteral("/AC000001");
    for (const char* ext : {".txt", ".err", ".bak"})
        sfs::saveBytes(base + QString::fromLatin1(ext), QByteArray("x"));
    sfs::deleteOld(base, {"txt", "err"});
    EXPECT_FALSE(QFile::exists(base + ".txt"));
    EXPECT_FALSE(QFile::exists(base + ".err"));
    EXPECT_TRUE(QFile::exists(base + ".bak"));
    sfs::deleteOld(base, {"txt"});   // nothing there: no error
}

TEST_F(ServerFileSaveTest, AStreamedBodyIsSavedAsTheWholeBodyWouldBeWhateverItsChunks)
{
    const QString folder = sfs::downloadsFolder({"RIPS"});
    const QString target = folder + QStringLiteral("/US000001.txt");
    const QByteArray bodies[] = {"A\r\nB\r\n", "A\r\nB", "A\n", "\r\n", "X", "A\r\r\nB\r\n", "\r\n\r\n", "AB\r"};
    for (const QByteArray& body : bodies) {
        for (const qsizetype chunk : {qsizetype(1), qsizetype(2), qsizetype(3), body.size()}) {
            for (const sfs::FinalBreak drop : {sfs::KeepFinalBreak, sfs::DropFinalBreak}) {
                SCOPED_TRACE(body.toStdString() + " chunk " + std::to_string(chunk) + (drop ? " drop" : " keep"));
                const QByteArray saved = drop ? sfs::withoutFinalBreak(body).toByteArray() : body;
                QFile::remove(target);
                sfs::StreamingFile file(target);
                for (qsizetype at = 0; at < body.size(); at += chunk)
                    ASSERT_EQ(file.write(body.mid(at, chunk)), body.mid(at, chunk).size());
                EXPECT_EQ(file.lines(drop), sfs::countLines(saved));
                EXPECT_EQ(file.commit(drop), !saved.isEmpty());
                EXPECT_EQ(readAll(target), saved.isEmpty() ? QByteArray("<missing>") : saved);
                EXPECT_EQ(QDir(folder).entryList(QDir::Files), saved.isEmpty() ? QStringList() : QStringList{"US000001.txt"});
            }
        }
    }
}

TEST_F(ServerFileSaveTest, TheStreamGoesBesideTheTargetForTheUserAloneAndOnlyCommitPutsItInPlace)
{
    const QString folder = sfs::downloadsFolder({"RIPS"});
    const QString base = folder + QStringLiteral("/AP000001");
    ASSERT_TRUE(sfs::saveBytes(base + QStringLiteral(".txt"), QByteArray("old")));
    QString temporary;
    {
        sfs::StreamingFile file(base + QStringLiteral(".txt"));
        temporary = file.temporaryPath();
        EXPECT_EQ(QFileInfo(temporary).path(), folder);
        file.write("new body");
        struct stat st{};
        ASSERT_EQ(::stat(QFile::encodeName(temporary).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        // Not committed: the older file stays and nothing is left beside it.
    }
    EXPECT_FALSE(QFile::exists(temporary));
    EXPECT_EQ(readAll(base + QStringLiteral(".txt")), QByteArray("old"));
    // Committed: the error file of the run, beside the older records.
    sfs::StreamingFile errores(base + QStringLiteral(".err"));
    errores.write("linea 3: campo vacio");
    EXPECT_TRUE(errores.commit());
    EXPECT_EQ(readAll(base + QStringLiteral(".err")), QByteArray("linea 3: campo vacio"));
    EXPECT_EQ(readAll(base + QStringLiteral(".txt")), QByteArray("old"));
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(base + QStringLiteral(".err")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_THROW(errores.commit(), FileError);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"AP000001.err", "AP000001.txt"}));
}

TEST_F(ServerFileSaveTest, ADownloadIsOnDiskAsItArrivesAndACutOneLeavesNothing)
{
    // A stream three times the frame limit: held in memory it is refused, streamed to
    // disk it is taken, and its first megabyte is on disk before the last one arrives.
    FrameLimits::setMaxStreamBytes(1 << 20);
    const auto restore = qScopeGuard([] { FrameLimits::setMaxStreamBytes(0); });
    QByteArray body(3 << 20, 'x');
    for (int i = 0; i < body.size(); i += 100)
        body[i] = '\n';
    MemoryChannel wire;
    wire.input = int32BigEndian(int32_t(body.size())) + body;

    QBuffer memory;
    memory.open(QIODevice::WriteOnly);
    EXPECT_THROW(ReceiveBuffer(wire, memory), ConnectionLost);

    const QString target = sfs::downloadsFolder({"RIPS"}) + QStringLiteral("/AF000001.txt");
    {
        wire.readPos = 0;
        sfs::StreamingFile file(target);
        qint64 onDiskAtFirstChunk = -1;
        ReceiveBuffer(wire, file, [&](int64_t done, int64_t) {
            if (onDiskAtFirstChunk < 0 && done < body.size())
                onDiskAtFirstChunk = QFileInfo(file.temporaryPath()).size();
        });
        EXPECT_GE(onDiskAtFirstChunk, (1 << 20) - 2);
        ASSERT_TRUE(file.commit());
        EXPECT_EQ(file.lines(), sfs::countLines(body));
    }
    EXPECT_EQ(QFileInfo(target).size(), body.size());

    // The connection drops half-way: the older file stays, no part is left.
    MemoryChannel cut;
    cut.input = wire.input.left(wire.input.size() / 2);
    {
        sfs::StreamingFile file(target);
        EXPECT_THROW(ReceiveBuffer(cut, file), ConnectionLost);
    }
    EXPECT_EQ(QFileInfo(target).size(), body.size());
    EXPECT_EQ(QDir(QFileInfo(target).path()).entryList(QDir::Files), QStringList{"AF000001.txt"});
}

} // namespace
