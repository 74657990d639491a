#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"
#include "testing/testmain/FileModes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writePublic(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                 QFileDevice::ReadOther));
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

TEST(PrivateFile, ASaveFileIsPrivateFromItsCreationAndAppearsOnlyWhole)
{
    Umask022 umask;
    QTemporaryDir tmp;
    const QString target = tmp.path() + "/RIPS.txt";
    {
        PrivateFile::SaveFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // While it is written: a private temporary file beside the target, no target yet.
        EXPECT_EQ(modeOf(f.fileName()), 0600);
        EXPECT_EQ(QFileInfo(f.fileName()).path(), tmp.path());
        EXPECT_FALSE(QFile::exists(target));
        f.write("AF|1\r\n");
        ASSERT_TRUE(f.commit()) << f.errorString().toStdString();
    }
    EXPECT_EQ(modeOf(target), 0600);
    EXPECT_EQ(contents(target), "AF|1\r\n");
    EXPECT_EQ(entries(tmp.path()), QStringList{"RIPS.txt"});
}

TEST(PrivateFile, AnOlderFileIsReplacedPrivateOrKeptWhenTheWriteFails)
{
    Umask022 umask;
    QTemporaryDir tmp;
    const QString target = tmp.path() + "/informe.pdf";
    writePublic(target, "old");

    // Cancelled, or abandoned without commit: the old file stays, no temporary is left.
    {
        PrivateFile::SaveFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half");
        f.cancelWriting();
        EXPECT_FALSE(f.commit());
    }
    {
        PrivateFile::SaveFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half");
    }
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(entries(tmp.path()), QStringList{"informe.pdf"});

    // Replaced: the new file has the private mode, not the old one's.
    PrivateFile::write(target, "new");
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(modeOf(target), 0600);

    // A target that cannot be replaced (a folder of that name): a Spanish error, nothing left.
    QDir().mkdir(tmp.path() + "/carpeta");
    try {
        PrivateFile::write(tmp.path() + "/carpeta", "x");
        ADD_FAILURE() << "a folder was replaced";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().startsWith("No fue posible escribir el archivo")) << e.message().toStdString();
    }
    EXPECT_EQ(entries(tmp.path()), QStringList{"informe.pdf"});
}

TEST(PrivateFile, OpenCreatesPrivateFilesAndMakesExistingOnesPrivateBeforeWriting)
{
    Umask022 umask;
    QTemporaryDir tmp;
    const QString fresh = tmp.path() + "/nuevo.log";
    QFile a(fresh);
    ASSERT_TRUE(PrivateFile::open(a, QIODevice::WriteOnly | QIODevice::Append));
    EXPECT_EQ(modeOf(fresh), 0600);
    a.close();

    const QString old = tmp.path() + "/viejo.log";
    writePublic(old, "linea 1\n");
    QFile b(old);
    ASSERT_TRUE(PrivateFile::open(b, QIODevice::WriteOnly | QIODevice::Append));
    EXPECT_EQ(modeOf(old), 0600);
    b.write("linea 2\n");
    b.close();
    EXPECT_EQ(contents(old), "linea 1\nlinea 2\n");

    // NewOnly keeps its meaning: an existing name is not opened.
    QFile c(old);
    EXPECT_FALSE(PrivateFile::open(c, QIODevice::WriteOnly | QIODevice::NewOnly));
}

TEST(PrivateFile, FoldersAreCreatedAndKeptForTheUserAlone)
{
    Umask022 umask;
    QTemporaryDir tmp;
    const QString deep = tmp.path() + "/Descargas/RIPS/EPS001";
    EXPECT_EQ(PrivateFile::makeFolder(deep), deep);
    for (const QString& level : {tmp.path() + "/Descargas", tmp.path() + "/Descargas/RIPS", deep})
        EXPECT_EQ(modeOf(level), 0700) << level.toStdString();

    // An existing folder open to others is closed.
    const QString open = tmp.path() + "/Temp";
    QDir().mkdir(open);
    ASSERT_EQ(modeOf(open), 0755);
    PrivateFile::makeFolder(open);
    EXPECT_EQ(modeOf(open), 0700);

    // A level that cannot be made: a Spanish error naming it.
    writePublic(tmp.path() + "/archivo", "x");
    try {
        PrivateFile::makeFolder(tmp.path() + "/archivo/sub");
        ADD_FAILURE() << "a folder was made inside a file";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().startsWith("No se puede crear la carpeta")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("archivo")) << e.message().toStdString();
    }
}
