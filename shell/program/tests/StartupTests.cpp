// The program as its users start it: a fresh process up to its sign-in page painted,
// and what it loads before sign-in.
#include "testing/standin/StandInServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The compiler links every library named (each one of Qt's modules the build carries) when
// it builds with the sanitizers, and only those a binary uses otherwise: which of Qt's
// libraries the program loads is the plain builds' to say.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kLinksEveryLibrary = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kLinksEveryLibrary = true;
#else
constexpr bool kLinksEveryLibrary = false;
#endif
#else
constexpr bool kLinksEveryLibrary = false;
#endif

QDir builtProgramFolder() { return QDir(QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("bin"))); }

// The file names of the shared objects the loader brings in with `file` (ldd's list).
QStringList neededObjects(const QString& file)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {file});
    ldd.waitForFinished(60000);
    QStringList names;
    const QStringList lines = QString::fromLocal8Bit(ldd.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString name = line.trimmed().section(QLatin1Char(' '), 0, 0);
        if (!name.isEmpty())
            names << QFileInfo(name).fileName();
    }
    return names;
}

TEST(Startup, NothingOfPrintingOrReportsLoadsBeforeSignIn)
{
    const QDir bin = builtProgramFolder();
    const QStringList loaded = neededObjects(bin.filePath(QStringLiteral("quorla")))
                               + neededObjects(bin.filePath(QStringLiteral("Modules/Login.bpl")));
    ASSERT_TRUE(loaded.contains(QStringLiteral("libFormFoundationCore.so"))) << loaded.join(QLatin1Char(' ')).toStdString();
    for (const char* later : {"libFormReports.so", "libReportPrinting.so", "libQuorlaReport.so", "libQuorlaScript.so",
                              "libzint", "libqrencode", "libQuorlaPrinters.so", "libQt6PrintSupport"})
        for (const QString& name : loaded)
            if (!kLinksEveryLibrary || !name.startsWith(QLatin1String("libQt6"))) {
                EXPECT_FALSE(name.startsWith(QLatin1String(later))) << name.toStdString() << " loads before sign-in";
            }
}

// A program folder of its own beside the build's (hard links, so the program finds its
// libraries and the ini next to itself), its ini pointed at `server`.
bool makeProgramFolder(const QDir& bin, const QString& dir, const StandInServer& server)
{
    QDir(dir).mkpath(QStringLiteral("Modules"));
    QStringList files = bin.entryList({QStringLiteral("*.so")}, QDir::Files);
    files << QStringLiteral("quorla") << QStringLiteral("Modules/Login.bpl");
    for (const QString& f : files) {
        const QByteArray from = QFile::encodeName(bin.filePath(f));
        const QByteArray to = QFile::encodeName(QDir(dir).filePath(f));
        if (::link(from.constData(), to.constData()) != 0 && !QFile::copy(bin.filePath(f), QDir(dir).filePath(f)))
            return false;
    }
    server.writeIni(QDir(dir).filePath(QStringLiteral("quorla.ini")));
    return true;
}

TEST(Startup, ProgramReachesItsSignInPagePainted)
{
    StandInServer server;
    server.loadFixtures(QDir(qEnvironmentVariable("QUORLA_SOURCE_DIR")).filePath(QStringLiteral("testing/fixtures/shell")));
    server.start();
    const QDir bin = builtProgramFolder();
    QTemporaryDir dir(bin.filePath(QStringLiteral("../startup-test-XXXXXX")));
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(makeProgramFolder(bin, dir.path(), server));

    // The start-up stages are written to the program's standard output.
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORLA_STARTUP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The loader names every file it opens (in "ld.<pid>").
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    env.insert(QStringLiteral("LD_DEBUG_OUTPUT"), QDir(dir.path()).filePath(QStringLiteral("ld")));
    program.setProcessEnvironment(env);
    program.start(QDir(dir.path()).filePath(QStringLiteral("quorla")), {});
    ASSERT_TRUE(program.waitForFinished(120000)) << "the program did not quit after painting";
    QStringList stages;
    const QStringList lines = QString::fromLocal8Bit(program.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (!line.isEmpty())
            stages << line.section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(stages, QStringList({QStringLiteral("main"), QStringLiteral("application"), QStringLiteral("window"),
                                   QStringLiteral("signin"), QStringLiteral("painted")}))
        << program.readAllStandardError().toStdString();
    // The sign-in page asked the server for its companies.
    EXPECT_FALSE(server.requests(QStringLiteral("TConsole.getPlanEmpresas4")).isEmpty());

    // Up to its sign-in page the program opened no image plug-in (it draws PNG and BMP
    // pictures alone, which Qt reads itself) and not Qt's printing library.
    QString opened;
    for (const QString& log : QDir(dir.path()).entryList({QStringLiteral("ld.*")}, QDir::Files)) {
        QFile f(QDir(dir.path()).filePath(log));
        if (f.open(QIODevice::ReadOnly))
            opened += QString::fromLocal8Bit(f.readAll());
    }
    ASSERT_TRUE(opened.contains(QLatin1String("Login.bpl"))) << "the loader wrote nothing";
    for (const char* later : {"/imageformats/", "libQt6PrintSupport"})
        if (!kLinksEveryLibrary || QLatin1String(later) != QLatin1String("libQt6PrintSupport")) {
            EXPECT_FALSE(opened.contains(QLatin1String(later))) << later << " loads before the sign-in page";
        }
}

} // namespace
