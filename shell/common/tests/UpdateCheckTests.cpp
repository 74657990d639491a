// The self-update check against the stand-in server, in a program folder of the
// test's own: what is downloaded, where it lands, what is refused and what the log says.
#include "shell/common/UpdateCheckUnt.h"

#include "framework/clientruntime/ClientAppUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/tests/PeImageBuilder.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/standin/StandInServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

using formdriver::Reply;
using namespace ClientUpdate;

const char* const kSid = "sesion-actualizacion-1";

std::string s(const QString& q) { return q.toStdString(); }

// A file carrying a version the way our builds embed it, padded to `size` bytes.
QByteArray versioned(const QString& version, int size = 64)
{
    QByteArray bytes = QByteArray("\x7f" "ELF") + QByteArray("@@QUORLA-FILE-") + "VERSION@@" + version.toLatin1() + "@@";
    if (bytes.size() < size)
        bytes += QByteArray(size - bytes.size(), 'x');
    return bytes;
}

StandInReply fileReply(const QByteArray& bytes)
{
    StandInReply r = StandInReply::object(R"({"files":1})");
    r.files.insert(QStringLiteral("file"), bytes);
    return r;
}

QByteArray catalogue(const QList<QVariantList>& rows)
{
    return Reply().table(QStringLiteral("result"),
                         {QStringLiteral("CodigoProg"), QStringLiteral("TipoPrgId:I"), QStringLiteral("FormClass"),
                          QStringLiteral("VersionId"), QStringLiteral("NombreProg")},
                         rows);
}

QByteArray libraries(const QList<QVariantList>& rows)
{
    return Reply().table(QStringLiteral("result"),
                         {QStringLiteral("UpdateId:I"), QStringLiteral("NombreUpd"), QStringLiteral("Carpeta")}, rows);
}

class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = ProgramFolder::path();
        ProgramFolder::setPath(dir.path());
        P = ProgramFolder::path();
        server.start();
        server.writeIni(getProgramIniFile());
        conn = std::make_unique<TTCPClient>(nullptr, QStringLiteral("Update"));
        server.signIn(*conn, QString::fromLatin1(kSid));
        conn->setCursorDefault();
        server.on(QStringLiteral("TConsole.getMenuApp2Update"), catalogue({}));
        server.on(QStringLiteral("TConsole.getLibreriasUpdate"), libraries({}));
    }
    void TearDown() override
    {
        conn.reset();
        server.stop();
        ProgramFolder::setPath(previous);
    }

    bool check(CheckOptions options = {})
    {
        CheckContext ctx;
        ctx.conn = conn.get();
        ctx.programFolder = P;
        ctx.iniFile = getProgramIniFile();
        ctx.options = options;
        ctx.report = [this](const QString& line) { log << line; };
        ctx.downloaded = &downloaded;
        return runCheck(ctx);
    }
    void write(const QString& relative, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(P + relative).absolutePath());
        QFile f(P + relative);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& relative) const
    {
        QFile f(P + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<falta>");
    }
    QString version(const QString& relative) const { return GetAppVersion(P + relative); }
    QStringList fetched(const QString& method) const
    {
        QStringList out;
        for (const StandInRequest& r : server.requests(QStringLiteral("TConsole.") + method))
            out << r.param(QStringLiteral("FileName"));
        return out;
    }
    QString ini(const QString& key) const
    {
        return getIniParam(QStringLiteral("SERVER"), key, getProgramIniFile(), QStringLiteral("<sin valor>"));
    }

    QTemporaryDir dir;
    QString previous;
    QString P;
    StandInServer server;
    std::unique_ptr<TTCPClient> conn;
    QStringList log;
    DownloadedVersions downloaded;
};

TEST_F(UpdateCheck, ANewerModuleWaitsInUpdateAndGoesIntoPlaceAtTheNextCheck)
{
    setIniParam(QStringLiteral("SERVER"), QStringLiteral("UpdateId"), QStringLiteral("4"), getProgramIniFile());
    write(QStringLiteral("Modules/Home.bpl"), versioned(QStringLiteral("1.0.0.1")));
    server.on(QStringLiteral("TConsole.getMenuApp2Update"),
              catalogue({{"HOME.BPL", 2, "", "1.0.0.2", "Inicio"}}));
    server.on(QStringLiteral("TConsole.getProgramFile"), {{QStringLiteral("FileName"), QStringLiteral("HOME.BPL")}},
              fileReply(versioned(QStringLiteral("1.0.0.2"), 12 * 1024)));

    ASSERT_TRUE(check());
    EXPECT_EQ(fetched(QStringLiteral("getProgramFile")), QStringList{QStringLiteral("HOME.BPL")});
    EXPECT_EQ(log, QStringList({QStringLiteral("Verificando Actualización..."),
                                QStringLiteral("Inicio - (12 KB)    Versión: 1.0.0.1 --> 1.0.0.2"),
                                QStringLiteral("Verificando Librerias...")}));
    EXPECT_EQ(s(version(QStringLiteral("Update/Modules/HOME.BPL"))), "1.0.0.2");
    EXPECT_EQ(s(version(QStringLiteral("Modules/Home.bpl"))), "1.0.0.1");   // the running one stays
    EXPECT_EQ(s(server.requests(QStringLiteral("TConsole.getLibreriasUpdate")).last().param(QStringLiteral("UpdateId"))), "4");

    // The next check puts it in place of the file it replaces (found whatever its case).
    log.clear();
    downloaded.clear();
    ASSERT_TRUE(check());
    EXPECT_EQ(s(version(QStringLiteral("Modules/Home.bpl"))), "1.0.0.2");
    EXPECT_EQ(s(version(QStringLiteral("Modules/Home.bpl_old"))), "1.0.0.1");
    EXPECT_FALSE(QFileInfo::exists(P + QStringLiteral("Update/Modules/HOME.BPL")));
    EXPECT_EQ(fetched(QStringLiteral("getProgramFile")).size(), 1);   // current now: nothing more
    EXPECT_EQ(log.size(), 2);
}

TEST_F(UpdateCheck, VersionsCompareAsDottedNumbers)
{
    // A Windows library answers with its version resource.
    const auto windows = [](uint16_t major, uint16_t minor, uint16_t release) {
        pe_test::PeSpec spec;
        spec.file[0] = major, spec.file[1] = minor, spec.file[2] = release;
        return pe_test::peImage(spec);
    };
    struct Case {
        const char* file;
        const char* local;     // nullptr: no local file
        const char* server;    // the catalogue's VersionId
        bool fetched;
        QByteArray image{};    // the local file is this Windows library instead
    };
    const Case cases[] = {
        {"IGUAL.BPL", "4.0.28.0", "4.0.28", false},
        {"MENOR.BPL", "4.0.9", "4.1", true},
        {"DIEZ.BPL", "9.9.9.9", "10.0", true},
        {"VACIA.BPL", "1.0.0.0", "", false},          // an empty version counts as 1.0.0.0
        {"VIEJA.BPL", "0.9", "", true},
        {"NUEVA.BPL", nullptr, "1.0.0.0", true},      // no local file: 0.0.0.0
        {"MALA.BPL", "1.0", "4.x", false},            // an error for that file alone
        {"ULTIMA.BPL", "1.0", "2.0", true},
        {"IGUALWIN.BPL", nullptr, "4.0.28", false, windows(4, 0, 28)},
        {"NUEVAWIN.BPL", nullptr, "4.0.28", false, windows(4, 1, 0)},
        {"VIEJAWIN.BPL", nullptr, "4.0.28", true, windows(4, 0, 27)},
        {"CORTADA.BPL", nullptr, "1.0", true, windows(9, 0, 0).left(0x250)},   // damaged: as if it had no version
    };
    QList<QVariantList> rows;
    for (const Case& c : cases) {
        if (c.local || !c.image.isEmpty())
            write(QStringLiteral("Modules/") + c.file, c.local ? versioned(QString::fromLatin1(c.local)) : c.image);
        rows << QVariantList{c.file, 2, "", c.server, QString::fromLatin1(c.file).section('.', 0, 0)};
        server.on(QStringLiteral("TConsole.getProgramFile"), {{QStringLiteral("FileName"), QString::fromLatin1(c.file)}},
                  fileReply(versioned(QStringLiteral("7.7.7.7"))));
    }
    server.on(QStringLiteral("TConsole.getMenuApp2Update"), catalogue(rows));

    ASSERT_TRUE(check());
    const QStringList got = fetched(QStringLiteral("getProgramFile"));
    for (const Case& c : cases)
        EXPECT_EQ(got.contains(QString::fromLatin1(c.file)), c.fetched) << c.file;
    EXPECT_TRUE(log.contains(QStringLiteral("NUEVA - (0 KB)    Versión: 0.0.0.0 --> 1.0.0.0"))) << s(log.join('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("'4.x' no es un número de versión válido"))) << s(log.join('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("VIEJAWIN - (0 KB)    Versión: 4.0.27.0 --> 4.0.28"))) << s(log.join('\n'));
    EXPECT_EQ(s(log.last()), "Verificando Librerias...");
}

TEST_F(UpdateCheck, ARepeatedCodeIsSkippedAfterASuccessAndTriedAgainAfterAnError)
{
    server.on(QStringLiteral("TConsole.getMenuApp2Update"),
              catalogue({{"UNO.BPL", 2, "", "2.0", "Uno"}, {"UNO.BPL", 2, "", "2.0", "Uno otra vez"},
                         {"DOS.BPL", 2, "", "2.0", "Dos"}, {"DOS.BPL", 2, "", "2.0", "Dos otra vez"}}));
    server.on(QStringLiteral("TConsole.getProgramFile"), {{QStringLiteral("FileName"), QStringLiteral("UNO.BPL")}},
              fileReply(versioned(QStringLiteral("2.0"))));
    server.on(QStringLiteral("TConsole.getProgramFile"), {{QStringLiteral("FileName"), QStringLiteral("DOS.BPL")}},
              StandInReply::exception(QStringLiteral("sin conexión al repositorio")));
    server.queue(QStringLiteral("TConsole.getProgramFile"), {{QStringLiteral("FileName"), QStringLiteral("DOS.BPL")}},
                 fileReply(versioned(QStringLiteral("2.0"))));

    ASSERT_TRUE(check());
    EXPECT_EQ(fetched(QStringLiteral("getProgramFile")),
              QStringList({QStringLiteral("UNO.BPL"), QStringLiteral("DOS.BPL"), QStringLiteral("DOS.BPL")}));
    EXPECT_TRUE(log.contains(QStringLiteral("Server Error: sin conexión al repositorio"))) << s(log.join('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("Dos otra vez - (0 KB)    Versión: 0.0.0.0 --> 2.0")));
    EXPECT_EQ(s(version(QStringLiteral("Update/Modules/DOS.BPL"))), "2.0.0.0");
}

TEST_F(UpdateCheck, NamesAndFoldersFromTheServerStayInsideTheProgramFolder)
{
    server.on(QStringLiteral("TConsole.getMenuApp2Update"),
              catalogue({{"..\\..\\x.bpl", 2, "", "9.0", "Fuera"},
                         {"a\\b.bpl", 2, "", "9.0", "Subcarpeta"},
                         {"x.bin", 99, "C:\\x", "9.0", "Unidad"},
                         {"x.bin", 99, "\\\\srv\\x", "9.0", "Red"},
                         {"x.bin", 99, "/etc", "9.0", "Raíz"},
                         {"quorla", 99, ".", "9.0", "Programa"}}));
    server.on(QStringLiteral("TConsole.getProgramFile"), fileReply(versioned(QStringLiteral("9.0"))));
    server.on(QStringLiteral("TConsole.getLibreriasUpdate"),
              libraries({{1, "x.rpt", "a\\..\\..\\b"}, {2, "x/y.dll", ""}, {3, "nomina.rpt", "Reportes\\Nomina"}}));
    server.on(QStringLiteral("TConsole.getUpdateFile"), fileReply("reporte"));

    ASSERT_TRUE(check());
    // Only the program file in the program's folder itself was fetched, and one library.
    EXPECT_EQ(fetched(QStringLiteral("getProgramFile")), QStringList{QStringLiteral("quorla")});
    EXPECT_EQ(fetched(QStringLiteral("getUpdateFile")), QStringList{QStringLiteral("nomina.rpt")});
    EXPECT_EQ(s(version(QStringLiteral("Update/quorla"))), "9.0.0.0");
    const QString nomina = P + QStringLiteral("Update/Reportes/Nomina/nomina.rpt");
    EXPECT_EQ(read(QStringLiteral("Update/Reportes/Nomina/nomina.rpt")), "reporte");
    EXPECT_TRUE(log.contains(QStringLiteral("Actualizado: ") + QDir::toNativeSeparators(nomina))) << s(log.join('\n'));
    int refused = 0;
    for (const QString& line : std::as_const(log))
        refused += line.startsWith(QStringLiteral("Nombre de archivo no permitido: "))
                   || line.startsWith(QStringLiteral("Carpeta no permitida: "));
    EXPECT_EQ(refused, 7) << s(log.join('\n'));
    // Nothing was written anywhere else.
    QStringList files;
    for (const QFileInfo& fi : QDir(P + QStringLiteral("Update")).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        files << fi.fileName();
    files.sort();
    EXPECT_EQ(files, QStringList({QStringLiteral("Modules"), QStringLiteral("Reportes"), QStringLiteral("quorla")}));
    EXPECT_FALSE(QFileInfo::exists(P + QStringLiteral("../x.bpl")));
    // The refused library stops the remembered id before the later rows.
    EXPECT_EQ(s(ini(QStringLiteral("UpdateId"))), "<sin valor>");

    // The next check puts the program itself in place, runnable as before.
    write(QStringLiteral("quorla"), versioned(QStringLiteral("1.0")));
    QFile::setPermissions(P + QStringLiteral("quorla"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    server.on(QStringLiteral("TConsole.getMenuApp2Update"), catalogue({}));
    server.on(QStringLiteral("TConsole.getLibreriasUpdate"), libraries({}));
    ASSERT_TRUE(check());
    EXPECT_EQ(s(version(QStringLiteral("quorla"))), "9.0.0.0");
    EXPECT_EQ(s(version(QStringLiteral("quorla_old"))), "1.0.0.0");
    EXPECT_TRUE(QFile::permissions(P + QStringLiteral("quorla")) & QFile::ExeOwner);
    EXPECT_EQ(read(QStringLiteral("Reportes/Nomina/nomina.rpt")), "reporte");
}

TEST_F(UpdateCheck, TheRememberedLibraryStopsAtTheFirstFailedRow)
{
    setIniParam(QStringLiteral("SERVER"), QStringLiteral("UpdateId"), QStringLiteral("4"), getProgramIniFile());
    server.on(QStringLiteral("TConsole.getLibreriasUpdate"),
              libraries({{7, "siete.dll", ""}, {5, "cinco.dll", ""}, {6, "seis.dll", ""}}));
    server.on(QStringLiteral("TConsole.getUpdateFile"), {{QStringLiteral("FileName"), QStringLiteral("cinco.dll")}},
              fileReply("5"));
    server.on(QStringLiteral("TConsole.getUpdateFile"), {{QStringLiteral("FileName"), QStringLiteral("seis.dll")}},
              StandInReply::exception(QStringLiteral("no disponible")));
    server.on(QStringLiteral("TConsole.getUpdateFile"), {{QStringLiteral("FileName"), QStringLiteral("siete.dll")}},
              fileReply("7"));

    ASSERT_TRUE(check());
    EXPECT_EQ(fetched(QStringLiteral("getUpdateFile")),
              QStringList({QStringLiteral("cinco.dll"), QStringLiteral("seis.dll"), QStringLiteral("siete.dll")}));
    EXPECT_EQ(read(QStringLiteral("Update/cinco.dll")), "5");
    EXPECT_EQ(read(QStringLiteral("Update/siete.dll")), "7");
    EXPECT_EQ(s(ini(QStringLiteral("UpdateId"))), "5");

    // The next check asks from there; an empty download is a failure too.
    server.on(QStringLiteral("TConsole.getUpdateFile"), {{QStringLiteral("FileName"), QStringLiteral("seis.dll")}},
              fileReply(QByteArray()));
    log.clear();
    ASSERT_TRUE(check());
    EXPECT_EQ(s(server.requests(QStringLiteral("TConsole.getLibreriasUpdate")).last().param(QStringLiteral("UpdateId"))), "5");
    EXPECT_TRUE(log.contains(QStringLiteral("Archivo vacío: seis.dll"))) << s(log.join('\n'));
    EXPECT_EQ(s(ini(QStringLiteral("UpdateId"))), "5");
    EXPECT_EQ(read(QStringLiteral("cinco.dll")), "5");   // last check's downloads went into place
}

TEST_F(UpdateCheck, AFileThatCannotBeReplacedStaysWaitingAndIsNotFetchedAgain)
{
    write(QStringLiteral("Modules/HOME.BPL"), versioned(QStringLiteral("1.0.0.1")));
    write(QStringLiteral("Update/Modules/HOME.BPL"), versioned(QStringLiteral("1.0.0.2")));
    // Something in the way of the new file's temporary name.
    QDir().mkpath(P + QStringLiteral("Modules/HOME.BPL.nuevo~/ocupado"));
    server.on(QStringLiteral("TConsole.getMenuApp2Update"), catalogue({{"HOME.BPL", 2, "", "1.0.0.2", "Inicio"}}));

    ASSERT_TRUE(check());
    EXPECT_EQ(s(version(QStringLiteral("Modules/HOME.BPL"))), "1.0.0.1");
    EXPECT_EQ(s(version(QStringLiteral("Update/Modules/HOME.BPL"))), "1.0.0.2");
    EXPECT_TRUE(fetched(QStringLiteral("getProgramFile")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(P + QStringLiteral("Modules/HOME.BPL_old")));
}

TEST_F(UpdateCheck, HomesCheckReportsShortLinesAndItsOwnCatalogue)
{
    server.on(QStringLiteral("TConsole.getMenuAppUpdate"),
              catalogue({{"HOME.BPL", 2, "", "2.0", "Inicio"}, {"a\\b.bpl", 2, "", "2.0", "Mal"}}));
    server.on(QStringLiteral("TConsole.getProgramFile"), fileReply(versioned(QStringLiteral("2.0"), 2048)));
    server.on(QStringLiteral("TConsole.getLibreriasUpdate"), libraries({{1, "uno.dll", "Reportes\\Nuevos"}}));
    server.on(QStringLiteral("TConsole.getUpdateFile"), fileReply(QByteArray(3000, 'u')));
    CheckOptions home;
    home.catalogueMethod = QStringLiteral("getMenuAppUpdate");
    home.programLog = false;

    ASSERT_TRUE(check(home));
    EXPECT_TRUE(server.requests(QStringLiteral("TConsole.getMenuApp2Update")).isEmpty());
    ASSERT_EQ(log.size(), 3) << s(log.join('\n'));
    EXPECT_EQ(s(log[0]), "Inicio - (2 KB)");
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("Error al verificar a\\b.bpl --> Nombre de archivo no permitido"))) << s(log[1]);
    EXPECT_EQ(s(log[2]), "uno.dll - (3 KB)");
    EXPECT_EQ(read(QStringLiteral("Update/Reportes/Nuevos/uno.dll")).size(), 3000);
    EXPECT_EQ(s(downloaded.value(QStringLiteral("HOME.BPL"))), "2.0");
}

TEST_F(UpdateCheck, OneCheckAtATime)
{
    StandInReply slow = StandInReply::object(catalogue({}));
    slow.delayMs = 2000;
    server.on(QStringLiteral("TConsole.getMenuApp2Update"), slow);
    bool firstRan = false;
    std::thread first([&] { firstRan = check(); });
    ASSERT_TRUE(server.waitFor([&] { return !server.requests(QStringLiteral("TConsole.getMenuApp2Update")).isEmpty(); }));

    CheckContext other;
    auto otherConn = std::make_unique<TTCPClient>(nullptr, QStringLiteral("Update"));
    server.signIn(*otherConn, QString::fromLatin1(kSid));
    QStringList otherLog;
    other.conn = otherConn.get();
    other.programFolder = P;
    other.iniFile = getProgramIniFile();
    other.report = [&](const QString& line) { otherLog << line; };
    EXPECT_FALSE(runCheck(other));
    EXPECT_EQ(otherLog, QStringList{skippedLine()});
    first.join();
    EXPECT_TRUE(firstRan);
    EXPECT_EQ(server.requests(QStringLiteral("TConsole.getMenuApp2Update")).size(), 1);
}

TEST_F(UpdateCheck, TheLogFileHoldsEveryLineOfTheRun)
{
    const QString file = P + QStringLiteral("quorla.upd");
    UpdateLog updateLog(file);
    updateLog.AgregarLog(QStringLiteral("Verificando Actualización..."));
    updateLog.AgregarLog(QStringLiteral("Inicio - (12 KB)    Versión: 1.0.0.1 --> 1.0.0.2"));
    EXPECT_EQ(read(QStringLiteral("quorla.upd")),
              QStringLiteral("Verificando Actualización...\r\nInicio - (12 KB)    Versión: 1.0.0.1 --> 1.0.0.2\r\n").toUtf8());
    int ran = 0;
    updateLog.once(QStringLiteral("apagada"), [&] { ++ran; });
    updateLog.once(QStringLiteral("apagada"), [&] { ++ran; });
    EXPECT_EQ(ran, 1);

    EXPECT_FALSE(autoUpdateEnabled(getProgramIniFile()));   // off unless the ini says so
    setIniParam(QStringLiteral("SERVER"), QStringLiteral("AutoUpdate"), QStringLiteral("SI"), getProgramIniFile());
    EXPECT_TRUE(autoUpdateEnabled(getProgramIniFile()));
}

} // namespace
