// The framed import pop-up: the file named is loaded with the opening keys first and
// the stored rows come back as the one result line; nothing typed means nothing to
// load; the template link downloads the flat file's structure.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QToolButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const CatalogImportSpec kImportMetas{
    .caption = "Cargar Metas",
    .templateFile = "HealthContractsMeta.xlsx",
    .templateName = "Metas",
    .fileGroup = "Archivo plano con el listado de metas :",
    .fileHelp = "Especifique el archivo plano que contiene las metas.",
    .clipboardHelp = "Puede cargar las metas del Portapapeles.",
    .import = {.method = "cargarMetasContrato",
               .storedOk = "Se cargaron %1 Metas correctamente y ",
               .storedNone = "No se cargo ninguna Meta y ",
               .refusedPart = "se intento cargar %1 Meta(s) que presenta(n) error(es) al cargue. Desea ver el detalle?",
               .errorBase = "Cargue_Metas",
               .line = [](const TClientDataSet&) { return QString(); }},
    .leadKeys = {"ContratoId"},
    .resultName = "Metas",
};

// A program folder pointed at a stand-in server, signed in, with its messages recorded.
struct ImportSession {
    QTemporaryDir folder;
    StandInServer server;
    std::unique_ptr<TdmBase> dm;
    RecordingMessageService messages;
    ScopedMessageService scoped{messages};
    ImportSession()
    {
        moduletest::pointProgramAt(server, folder.path());
        dm = moduletest::openSession(server, QStringLiteral("S-IMP"));
    }
    ~ImportSession()
    {
        server.stop();
        ProgramFolder::setPath(QString());
    }
};

TEST(CatalogImportForm, AFileIsLoadedWithTheOpeningKeysAndTheStoredRowsComeBack)
{
    ImportSession session;
    ASSERT_TRUE(session.folder.isValid());
    StandInServer& server = session.server;
    QTemporaryDir& folder = session.folder;
    RecordingMessageService& messages = session.messages;
    TdmBase* dm = session.dm.get();
    RecordingDesktopService desktop;
    DesktopService::setInstance(&desktop);

    StandInReply stored = StandInReply::object(
        R"({"result":{"table":[["MetaId",3,0]],"data":[[1],[2]]},"Errados":{"table":[["msgError",1,80]],"data":[]}})");
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.cargarMetasContrato"), stored);
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);

    CatalogImportForm form(kImportMetas);
    form.setDataModuleBase(dm);
    form.setFreeOnClose(false);
    StringList lines({QStringLiteral("ContratoId=12")});
    form.doCreateForm(lines);
    QStringList results;
    form.doCloseForm = [&](QObject*, StringList& r) { results = QStringList{r.text()}; };

    // Nothing typed: nothing to load.
    form.acManager->updateNow();
    EXPECT_FALSE(form.acCargar->isEnabled());

    // The template, under a fresh name in Temp.
    EXPECT_EQ(form.lbPlanoClick(), GetTempDirectory() + QStringLiteral("Metas_1.xlsx"));
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("FileName")), QStringLiteral("HealthContractsMeta.xlsx"));

    const QString path = folder.filePath(QStringLiteral("metas.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("P1;890201\r\n");
    f.close();
    form.edOrigen->setText(path);
    form.acManager->updateNow();
    ASSERT_TRUE(form.acCargar->isEnabled());
    form.acCargar->execute();

    const StandInRequest sent = server.lastRequest();
    EXPECT_EQ(sent.classMethod(), QStringLiteral("THospital.cargarMetasContrato"));
    EXPECT_EQ(sent.paramNames(), QStringList{QStringLiteral("ContratoId")});
    EXPECT_EQ(sent.param(QStringLiteral("ContratoId")), QStringLiteral("12"));
    EXPECT_EQ(sent.uploads.value(0).second, QByteArray("P1;890201\r\n"));
    EXPECT_EQ(results, QStringList{QStringLiteral("Metas\r\n")});
    EXPECT_EQ(form.tbCargue->RecordCount(), 2);
    EXPECT_TRUE(messages.texts().isEmpty());
    DesktopService::setInstance(nullptr);
}

TEST(CatalogImportForm, AWideKeyKeepsItsSixtyFourBitsAndTheReplysFurtherMemberComesBackFirst)
{
    ImportSession session;
    ASSERT_TRUE(session.folder.isValid());
    StandInServer& server = session.server;
    QTemporaryDir& folder = session.folder;
    TdmBase* dm = session.dm.get();
    StandInReply stored = StandInReply::object(
        R"({"result":{"table":[["RegistroId",3,0]],"data":[[4]]},"Documento":{"table":[["Creditos",7,0]],"data":[[30]]},)"
        R"("Errados":{"table":[["msgError",1,80]],"data":[]}})");
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.cargarRegistros"), stored);
    CatalogImportSpec spec = kImportMetas;
    spec.import.method = QStringLiteral("cargarRegistros");
    spec.leadKeys = {QStringLiteral("TipoDocId"), QStringLiteral("Documento")};
    spec.textKeys = {QStringLiteral("TipoDocId")};
    spec.wideKeys = {QStringLiteral("Documento")};
    spec.sideMember = QStringLiteral("Documento");
    spec.sideResult = QStringLiteral("Cabecera");
    spec.resultName = QStringLiteral("Registros");
    const QString path = folder.filePath(QStringLiteral("registros.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1105\t10\r\n");
    f.close();

    const struct {
        const char* given;
        const char* sent;
    } cases[] = {{"4294967301", "4294967301"}, {"-4294967301", "-4294967301"}, {"NC-5", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        CatalogImportForm form(spec);
        form.setDataModuleBase(dm);
        form.setFreeOnClose(false);
        StringList lines({QStringLiteral("TipoDocId=NC"), QStringLiteral("Documento=") + QLatin1String(c.given)});
        form.doCreateForm(lines);
        QString results;
        QList<QObject*> objects;
        form.doCloseForm = [&](QObject*, StringList& r) {
            results = r.text();
            for (int i = 0; i < r.count(); ++i)
                objects << r.objects(i);
        };
        form.edOrigen->setText(path);
        form.acManager->updateNow();
        form.acCargar->execute();
        EXPECT_EQ(server.lastRequest().param(QStringLiteral("Documento")), QLatin1String(c.sent));
        EXPECT_EQ(results, QStringLiteral("Cabecera\r\nRegistros\r\n"));
        ASSERT_NE(form.tbAdicional, nullptr);
        EXPECT_EQ(objects, (QList<QObject*>{form.tbAdicional, form.tbCargue}));
        EXPECT_EQ(form.tbAdicional->FieldByName(QStringLiteral("Creditos"))->AsString(), QStringLiteral("30"));
        EXPECT_EQ(form.tbCargue->RecordCount(), 1);
    }
}

TEST(CatalogImportForm, ItsBoxesMaySitOnAPageAndItsOpenDialogHaveATitleOfItsOwn)
{
    RecordingMessageService messages;
    ScopedMessageService scoped(messages);
    CatalogImportSpec spec = kImportMetas;
    spec.page = QStringLiteral(" Importar Metas ");
    spec.fileDialogTitle = QStringLiteral("Buscar archivo plano");
    CatalogImportForm form(spec);
    auto* sheet = form.findChild<TabSheet*>(QStringLiteral("tsImportar"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Caption(), QStringLiteral(" Importar Metas "));
    EXPECT_TRUE(sheet->isAncestorOf(form.edOrigen));
    EXPECT_TRUE(sheet->isAncestorOf(form.lbPlano));

    messages.answerFile(QStringLiteral("/tmp/metas.csv"));
    form.btOrigen->click();
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries().front().text, QStringLiteral("Buscar archivo plano"));
    EXPECT_EQ(form.edOrigen->text(), QStringLiteral("/tmp/metas.csv"));
}

} // namespace
