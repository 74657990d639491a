// Bulk loads with refused rows and files exchanged with the server, against the
// stand-in: what is sent, what is asked, the refused-row file and the downloads.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "testing/standin/StandInServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kCargue = QStringLiteral("THospital.cargarMetasContrato");

class ServerFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ProgramFolder::setPath(folder.path());
        MessageService::setInstance(&messages);
        DesktopService::setInstance(&desktop);
        server.start();
        cn = std::make_unique<TTCPClient>(nullptr, QStringLiteral("client"));
        server.signIn(*cn, QStringLiteral("S-IMP"));
    }
    void TearDown() override
    {
        cn.reset();
        server.stop();
        DesktopService::setInstance(nullptr);
        MessageService::setInstance(nullptr);
        ProgramFolder::setPath(QString());
    }

    static ImportSpec goals()
    {
        ImportSpec s;
        s.method = QStringLiteral("cargarMetasContrato");
        s.storedOk = QStringLiteral("Se cargaron %1 Metas correctamente y ");
        s.storedNone = QStringLiteral("No se cargo ninguna Meta y ");
        s.refusedPart = QStringLiteral("se intento cargar %1 Meta(s) que presenta(n) error(es) al cargue. Desea ver el "
                                       "detalle de las Metas que no fueron cargadas?");
        s.errorBase = QStringLiteral("Cargue_Metas");
        s.line = [](const TClientDataSet& ds) {
            return ds.FieldByName(QStringLiteral("CodigoProg"))->AsString() + QStringLiteral(" - ") +
                   ds.FieldByName(QStringLiteral("CodigoProd"))->AsString() + QStringLiteral("  => ") +
                   ds.FieldByName(QStringLiteral("msgError"))->AsString();
        };
        return s;
    }

    // A load reply: `stored` rows stored, the refused rows given.
    static StandInReply loadReply(int stored, const QList<QStringList>& refused)
    {
        QByteArray json = R"({"result":{"table":[["MetaId",3,0]],"data":[)";
        for (int i = 0; i < stored; ++i)
            json += (i ? "," : "") + QByteArray("[") + QByteArray::number(i + 1) + "]";
        json += R"(]},"Errados":{"table":[["CodigoProg",1,10],["CodigoProd",1,20],["msgError",1,80]],"data":[)";
        for (int i = 0; i < refused.size(); ++i)
            json += (i ? "," : "") + QByteArray("[\"") + refused[i][0].toUtf8() + "\",\"" + refused[i][1].toUtf8() +
                    "\",\"" + refused[i][2].toUtf8() + "\"]";
        json += "]}}";
        StandInReply r = StandInReply::object(json);
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        return r;
    }

    QTemporaryDir folder;
    RecordingMessageService messages;
    RecordingDesktopService desktop;
    StandInServer server;
    std::unique_ptr<TTCPClient> cn;
    TClientDataSet stored{QStringLiteral("tbCargue"), nullptr};
    TClientDataSet refused{QStringLiteral("tbTrabajo"), nullptr};
};

TEST_F(ServerFilesTest, ImportsReportRefusedRowsAndWriteThemOnYes)
{
    struct Case {
        const char* name;
        int stored;
        QList<QStringList> refused;
        TModalResult answer;
        QString asked;          // "" = nothing shown
        bool fileWritten;
    };
    const QString tail = QStringLiteral("se intento cargar 3 Meta(s) que presenta(n) error(es) al cargue. Desea ver el "
                                        "detalle de las Metas que no fueron cargadas?");
    const QList<QStringList> three = {{"P1", "890201", "No existe"}, {"P1", "890202", "Duplicado"},
                                      {"P2", "Ñ01", "Año errado"}};
    const Case cases[] = {
        {"all refused, yes", 0, three, mrYes, QStringLiteral("No se cargo ninguna Meta y ") + tail, true},
        {"some stored, no", 2, three, mrNo, QStringLiteral("Se cargaron 2 Metas correctamente y ") + tail, false},
        {"none refused", 4, {}, mrYes, QString(), false},
    };
    for (const Case& c : cases) {
        messages.clear();
        desktop.opened.clear();
        server.clearReplies();
        server.on(kCargue, loadReply(c.stored, c.refused));
        if (!c.asked.isEmpty())
            messages.answerDialog(c.answer);
        const ImportResult r = ServerImport::run(*cn, goals(), QByteArray("a;b\r\n"),
                                                 {{QStringLiteral("ContratoId"), 12}}, stored, refused);
        EXPECT_EQ(r.stored, c.stored) << c.name;
        EXPECT_EQ(r.refused, c.refused.size()) << c.name;
        EXPECT_EQ(messages.texts(), c.asked.isEmpty() ? QStringList() : QStringList{c.asked}) << c.name;
        EXPECT_EQ(!r.errorFile.isEmpty(), c.fileWritten) << c.name;
        EXPECT_EQ(desktop.opened.size(), c.fileWritten ? 1 : 0) << c.name;

        const StandInRequest sent = server.lastRequest();
        EXPECT_EQ(sent.paramNames().value(0), QStringLiteral("ContratoId")) << c.name;
        EXPECT_EQ(sent.param(QStringLiteral("ContratoId")), QStringLiteral("12")) << c.name;
        ASSERT_EQ(sent.uploads.size(), 1) << c.name;
        EXPECT_EQ(sent.uploads.first().second, QByteArray("a;b\r\n")) << c.name;
        if (c.fileWritten) {
            EXPECT_EQ(QFileInfo(r.errorFile).fileName(), QStringLiteral("Cargue_Metas_1.txt"));
            QFile f(r.errorFile);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("P1 - 890201  => No existe\r\nP1 - 890202  => Duplicado\r\n"
                                              "P2 - \xD1" "01  => A\xF1o errado\r\n"));
        }
    }
}

TEST_F(ServerFilesTest, PastedTextTravelsAsAnsiLinesAndIsClearedOnlyAfterALoad)
{
    MemoryClipboardService clipboard;
    clipboard.setText(QStringLiteral("P1\t890201\nP2\tAño\r\n"));
    EXPECT_EQ(ServerImport::clipboardPayload(clipboard), QByteArray("P1\t890201\r\nP2\tA\xF1o\r\n"));

    server.on(kCargue, StandInReply::exception(QStringLiteral("Contrato cerrado")));
    EXPECT_THROW(ServerImport::paste(*cn, goals(), clipboard, {}, stored, refused), ServerError);
    EXPECT_FALSE(clipboard.text().isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());

    server.clearReplies();
    server.on(kCargue, loadReply(2, {}));
    ServerImport::paste(*cn, goals(), clipboard, {}, stored, refused);
    EXPECT_EQ(server.lastRequest().uploads.value(0).second, QByteArray("P1\t890201\r\nP2\tA\xF1o\r\n"));
    EXPECT_TRUE(clipboard.text().isEmpty());
}

TEST_F(ServerFilesTest, ALoadShowsOnlyItsOwnRefusedRows)
{
    // The scratch dataset still holds the rows of an earlier load or check.
    server.on(kCargue, loadReply(1, {{"P1", "890201", "No existe"}}));
    ServerImport::run(*cn, goals(), QByteArray("a\r\n"), {}, stored, refused);
    ASSERT_EQ(refused.RecordCount(), 1);

    server.clearReplies();
    StandInReply onlyStored = StandInReply::object(R"({"result":{"table":[["MetaId",3,0]],"data":[[7]]}})");
    onlyStored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(kCargue, onlyStored);
    messages.clear();
    const ImportResult r = ServerImport::run(*cn, goals(), QByteArray("b\r\n"), {}, stored, refused);
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(r.refused, 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ServerFilesTest, APasteStoredByTheServerIsNotLostWhenTheRefusedFileFails)
{
    MemoryClipboardService clipboard;
    clipboard.setText(QStringLiteral("P1\t890201\n"));
    ImportSpec spec = goals();
    spec.line = [](const TClientDataSet&) -> QString { throw FileError(QStringLiteral("Disco lleno")); };
    server.on(kCargue, loadReply(2, {{"P1", "890201", "No existe"}}));
    messages.answerDialog(mrYes);

    const ImportResult r = ServerImport::paste(*cn, spec, clipboard, {}, stored, refused);
    EXPECT_EQ(r.stored, 2);
    EXPECT_TRUE(r.errorFile.isEmpty());
    EXPECT_TRUE(clipboard.text().isEmpty());
    EXPECT_EQ(messages.texts().value(1), QStringLiteral("Disco lleno"));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(ServerFilesTest, DownloadsGoIntoTempUnderAPlainNameAndOpen)
{
    StandInReply r = StandInReply::object(R"({"files":1,"result":"ok"})");
    r.files[QStringLiteral("Archivo")] = "%PDF-1.4";
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), r);
    struct Case {
        QString reported, expectedName;
    };
    const Case cases[] = {
        {QStringLiteral("informe.pdf"), QStringLiteral("informe.pdf")},
        {QStringLiteral("..\\..\\Windows\\informe.pdf"), QStringLiteral("informe.pdf")},   // replaced
        {QStringLiteral("C:/datos/historia 1.pdf"), QStringLiteral("historia 1.pdf")},
    };
    for (const Case& c : cases) {
        TTCPClientCall call(*cn, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
        const QString written = ServerFiles::downloadToTemp(*cn, c.reported, QStringLiteral("Archivo"), true);
        EXPECT_EQ(written, GetTempDirectory() + c.expectedName);
        QFile f(written);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4"));
        EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                     QFileDevice::WriteOther),
                  QFileDevice::Permissions());
    }
    EXPECT_EQ(desktop.opened.size(), 3);
    EXPECT_EQ(QDir(GetTempDirectory()).entryList(QDir::Files).size(), 2);

    {
        TTCPClientCall call(*cn, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
        EXPECT_THROW(ServerFiles::downloadToTemp(*cn, QStringLiteral("..\\"), QStringLiteral("Archivo"), true), FileError);
    }

    // A download that fails leaves the file of an earlier one as it was.
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), StandInReply::exception(QStringLiteral("sin archivo")));
    {
        TTCPClientCall call(*cn, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
        EXPECT_THROW(ServerFiles::downloadToTemp(*cn, QStringLiteral("informe.pdf"), QStringLiteral("Archivo"), true),
                     AppError);
    }
    QFile kept(GetTempDirectory() + QStringLiteral("informe.pdf"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("%PDF-1.4"));
    EXPECT_EQ(QDir(GetTempDirectory()).entryList(QDir::Files).size(), 2);
}

TEST_F(ServerFilesTest, BytesAlreadyDownloadedAreSavedInTempUnderThePlainNameTheServerGave)
{
    const QString first = ServerFiles::saveToTemp("uno", QStringLiteral("..\\..\\soportes\\FV-10.pdf"));
    EXPECT_EQ(first, GetTempDirectory() + QStringLiteral("FV-10.pdf"));
    // A later file of that name replaces the earlier one, privately.
    EXPECT_EQ(ServerFiles::saveToTemp("dos", QStringLiteral("FV-10.pdf")), first);
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("dos"));
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_EQ(desktop.opened.size(), 2);
    EXPECT_THROW(ServerFiles::saveToTemp("x", QStringLiteral("../")), FileError);
    EXPECT_EQ(QDir(GetTempDirectory()).entryList(QDir::Files), QStringList{QStringLiteral("FV-10.pdf")});
}

TEST_F(ServerFilesTest, AStoredAttachmentIsAskedByIdAndKeptInTempUnderItsNamePart)
{
    StandInReply r = StandInReply::object(R"({"files":1,"Nombre":"../../evil.sh"})");
    r.files[QStringLiteral("Archivo")] = "echo hola";
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), r);
    const struct {
        int itemId;
        QString name;
        QStringList sent;
        QString written;
    } cases[] = {
        {1, QString(), {"ArchivoId=5", "ItemId=1"}, QStringLiteral("evil.sh")},
        {0, QStringLiteral("C:/x/acta.pdf"), {"ArchivoId=5"}, QStringLiteral("acta.pdf")},
    };
    for (const auto& c : cases) {
        const QString written = ServerFiles::openAttachment(*cn, 5, c.itemId, c.name);
        EXPECT_EQ(server.lastRequest().paramLines(), c.sent) << c.written.toStdString();
        EXPECT_EQ(written, GetTempDirectory() + c.written);
    }
    // A script is shown in the file manager, never run; the document opens.
    EXPECT_EQ(desktop.revealed, QStringList{GetTempDirectory() + QStringLiteral("evil.sh")});
    EXPECT_EQ(desktop.opened, QStringList{GetTempDirectory() + QStringLiteral("acta.pdf")});
}

TEST_F(ServerFilesTest, AttachedFilesAreSentWholeWithTheirNameAndCapped)
{
    const QString path = folder.filePath(QStringLiteral("escaneo.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(3000, 'x'));
    f.close();
    StandInReply r = StandInReply::value(QStringLiteral("ok"));
    r.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.GuardarArchivoHistoria"), r);
    {
        TTCPClientCall call(*cn, QStringLiteral("GuardarArchivoHistoria"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ArchivoId"), 5);
        auto attached = ServerFiles::attachFile(*cn, path);
        EXPECT_EQ(call->getValueStr(), QStringLiteral("ok"));
    }
    const StandInRequest sent = server.lastRequest();
    EXPECT_EQ(sent.param(QStringLiteral("NombreArch")), QStringLiteral("escaneo.pdf"));
    EXPECT_EQ(sent.uploads.value(0).second, QByteArray(3000, 'x'));

    TTCPClientCall call(*cn, QStringLiteral("GuardarArchivoHistoria"), QStringLiteral("THospital"));
    EXPECT_THROW(ServerFiles::attachFile(*cn, path, 1000), FileError);
    EXPECT_THROW(ServerFiles::attachFile(*cn, folder.filePath(QStringLiteral("no.pdf"))), FileError);
}

TEST_F(ServerFilesTest, ADownloadUnderAFreshNameNeverReplacesAFileOfTheUsers)
{
    StandInReply r = StandInReply::object(R"({"files":1,"result":"ok"})");
    r.files[QStringLiteral("Archivo")] = "%PDF-1.4";
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), r);
    const QString mine = folder.filePath(QStringLiteral("Exportar"));
    ASSERT_TRUE(QDir().mkpath(mine));
    QFile taken(mine + QStringLiteral("/Historia 12_1.pdf"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    taken.close();
    struct Case { QString name, folder, expected; };
    const Case cases[] = {
        {QStringLiteral("Historia 12"), mine, mine + QStringLiteral("/Historia 12_2.pdf")},
        {QStringLiteral("Historia 12"), mine, mine + QStringLiteral("/Historia 12_3.pdf")},
        {QStringLiteral("..\\..\\Historia 12"), QString(), GetTempDirectory() + QStringLiteral("Historia 12_1.pdf")},
    };
    for (const Case& c : cases) {
        TTCPClientCall call(*cn, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
        EXPECT_EQ(ServerFiles::downloadAsNew(*cn, c.name, QStringLiteral("pdf"), QStringLiteral("Archivo"), true, true,
                                             c.folder),
                  c.expected);
    }
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("mine"));
    EXPECT_EQ(desktop.opened.size(), 3);

    // A failed download leaves no empty file behind.
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), StandInReply::exception(QStringLiteral("No existe")));
    TTCPClientCall call(*cn, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
    EXPECT_THROW(ServerFiles::downloadAsNew(*cn, QStringLiteral("Fallo"), QStringLiteral("pdf"), QStringLiteral("Archivo"),
                                            true, true, mine),
                 AppError);
    EXPECT_FALSE(QFileInfo::exists(mine + QStringLiteral("/Fallo_1.pdf")));
}

TEST_F(ServerFilesTest, BytesSavedUnderANameOfOursStayInTheirFolderUnchanged)
{
    const QByteArray bytes("H1\r\nD\x81" "2\r\n", 7);
    const QString planos = GetTempDirectory() + QStringLiteral("PlanosBanco/");
    struct Case { const char* name; QString expected; };
    const Case cases[] = {
        {"Banco S.A._CE125", planos + QStringLiteral("Banco SA_CE125_1.txt")},
        {"_CE125", planos + QStringLiteral("_CE125_1.txt")},
        {"a/b\\..\\c\t$:", planos + QStringLiteral("a_b__c__1.txt")},
        {"../../etc", planos + QStringLiteral("__etc_1.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString written = ServerFiles::saveAsNew(bytes, QStringLiteral("PlanosBanco"), QString::fromUtf8(c.name),
                                                       QStringLiteral("txt"));
        EXPECT_EQ(written, c.expected);
        QFile f(written);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
        EXPECT_EQ(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::WriteOther |
                                     QFileDevice::WriteGroup),
                  QFileDevice::Permissions());
    }
    // Saved again: the leftover is replaced; while another program holds it, the next number.
    EXPECT_EQ(ServerFiles::saveAsNew("x", QStringLiteral("PlanosBanco"), QStringLiteral("_CE125"), QStringLiteral("txt")),
              planos + QStringLiteral("_CE125_1.txt"));
    QFile lock(planos + QStringLiteral(".~lock._CE125_1.txt#"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    EXPECT_EQ(ServerFiles::saveAsNew("y", QStringLiteral("PlanosBanco"), QStringLiteral("_CE125"), QStringLiteral("txt")),
              planos + QStringLiteral("_CE125_2.txt"));
    // Without a folder: Temp itself; a folder name that leaves Temp is refused.
    EXPECT_EQ(ServerFiles::saveAsNew("z", QString(), QStringLiteral("Movimiento"), QStringLiteral("xlsx")),
              GetTempDirectory() + QStringLiteral("Movimiento_1.xlsx"));
    EXPECT_THROW(ServerFiles::saveAsNew("z", QStringLiteral(".."), QStringLiteral("x"), QStringLiteral("txt")), FileError);
}

TEST_F(ServerFilesTest, AttachmentsTravelUnderTheNamesTheCallerGives)
{
    const QString path = folder.filePath(QStringLiteral("consentimiento.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1200, 'y'));
    f.close();
    StandInReply r = StandInReply::value(QStringLiteral("ok"));
    r.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.GuardarAdjunto"), r);
    {
        TTCPClientCall call(*cn, QStringLiteral("GuardarAdjunto"), QStringLiteral("THospital"));
        auto attached = ServerFiles::attachFile(
            *cn, path, {.fileName = "Nombre", .description = "Descripcion", .size = "Tamano"}, QStringLiteral("Firmado"));
        EXPECT_EQ(call->getValueStr(), QStringLiteral("ok"));
    }
    const StandInRequest sent = server.lastRequest();
    EXPECT_EQ(sent.param(QStringLiteral("Nombre")), QStringLiteral("consentimiento.pdf"));
    EXPECT_EQ(sent.param(QStringLiteral("Descripcion")), QStringLiteral("Firmado"));
    EXPECT_EQ(sent.param(QStringLiteral("Tamano")), QStringLiteral("1200"));
    EXPECT_EQ(sent.param(QStringLiteral("NombreArch")), QString());
    EXPECT_EQ(sent.uploads.value(0).second, QByteArray(1200, 'y'));
}

} // namespace

namespace {

TEST_F(ServerFilesTest, AnOfferedListIsSavedUnchangedAndOpenedOnlyWhenItHoldsBytes)
{
    const QByteArray bytes("EMPLEADO 7\r\nSIN CONTRATO \xD1" "\r\n");
    StandInReply r = StandInReply::object(R"({"files":1,"result":"ok"})");
    r.files[QStringLiteral("Errores")] = bytes;
    server.on(QStringLiteral("TNomina.LiquidarNomina"), r);
    {
        TTCPClientCall call(*cn, QStringLiteral("LiquidarNomina"), QStringLiteral("TNomina"));
        const QString written = ServerFiles::saveStreamIfAny(*cn, QStringLiteral("Errores"),
                                                             QStringLiteral("Liquidación_Nómina"), QStringLiteral("txt"), true);
        EXPECT_EQ(written, GetTempDirectory() + QStringLiteral("Liquidación_Nómina_1.txt"));
        QFile f(written);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
        ASSERT_EQ(desktop.opened.size(), 1);
        EXPECT_EQ(desktop.opened.first(), written);
    }
    r.files[QStringLiteral("Errores")] = QByteArray();
    server.on(QStringLiteral("TNomina.LiquidarNomina"), r);
    TTCPClientCall call(*cn, QStringLiteral("LiquidarNomina"), QStringLiteral("TNomina"));
    EXPECT_EQ(ServerFiles::saveStreamIfAny(*cn, QStringLiteral("Errores"), QStringLiteral("Vacio"), QStringLiteral("txt"), true),
              QString());
    EXPECT_FALSE(QFileInfo::exists(GetTempDirectory() + QStringLiteral("Vacio_1.txt")));
    EXPECT_EQ(desktop.opened.size(), 1);
}

} // namespace
