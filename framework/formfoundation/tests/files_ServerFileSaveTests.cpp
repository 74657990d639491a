// Saving server-built regulatory files: folders under Descargas that typed codes
// cannot lead out of, bodies saved whole or without their final break, line counts on
// the bytes, and the run guard of the button and progress text.
#include "framework/formfoundation/files/ServerFileSave.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST_F(ServerFileSaveTest, TheRunKeepsItsButtonDisabledAndClearsItsProgress)
{
    QPushButton button;
    QLabel label;
    {
        sfs::RunGuard run(&button, &label);
        run.progress(QStringLiteral("Generando US...."));
        EXPECT_FALSE(button.isEnabled());
        EXPECT_EQ(label.text(), QStringLiteral("Generando US...."));
    }
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(label.text().isEmpty());
    try {
        sfs::RunGuard run(&button, &label);
        run.progress(QStringLiteral("Generando AP...."));
        throw AppError(QStringLiteral("Server Error: X"));
    } catch (const AppError&) {
    }
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(label.text().isEmpty());
}

} // namespace
