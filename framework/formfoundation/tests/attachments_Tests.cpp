// A record's attached files against the stand-in: listed with the record's values,
// attached under the names the table gives, opened from Temp, removed after a Yes;
// and the panel hidden a second after the user moved on unless it is wanted again.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/attachments/DocumentFilesPane.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {


const AttachmentSpec kArchivosNovedad{
    .listClass = "THospital",
    .listMethod = "getArchivosIngreso",
    .listParams = {ctx("IngresoId")},
    .columns = {{.field = "NombreArc", .caption = "Nombre del Archivo"},
                {.field = "Descripcion", .caption = "Descripción"}},
    .addMethod = "AdjuntarArchivoNovedad",
    .addParams = {ctx("IngresoId"), ctx("NovedadId"), {"Operacion", constant("0")}},
    .addNames = {.fileName = "Nombre", .description = "Descripcion", .size = "Tamano"},
    .deleteMethod = "EliminarArchivoNovedad",
    .deleteQuestion = "Retirar de la historia clínica, el archivo seleccionado?",
};

QByteArray archivos(const QList<QVariantList>& rows)
{
    return formdriver::Reply().table(QStringLiteral("result"), {"ArchivoId:I", "ItemId:I", "NombreArc", "Descripcion"}, rows);
}

struct AttachmentsTest : ::testing::Test {
    QTemporaryDir folder;
    StandInServer server;
    std::unique_ptr<TdmBase> dm;
    RecordingMessageService messages;
    ScopedMessageService scoped{messages};
    RecordingDesktopService desktop;
    std::unique_ptr<AttachmentPanel> panel;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        moduletest::pointProgramAt(server, folder.path());
        dm = moduletest::openSession(server, QStringLiteral("S-ADJ"));
        DesktopService::setInstance(&desktop);
        panel = std::make_unique<AttachmentPanel>(kArchivosNovedad);
        panel->setConnection(dm->getConexion(QStringLiteral("client")));
        panel->setContext(QStringLiteral("IngresoId"), 41);
        panel->setContext(QStringLiteral("NovedadId"), 1);
        formdriver::show(panel.get());
    }
    void TearDown() override
    {
        panel.reset();
        DesktopService::setInstance(nullptr);
        dm.reset();
        server.stop();
        ProgramFolder::setPath(QString());
    }
};

TEST_F(AttachmentsTest, ListedAttachedOpenedAndRemoved)
{
    server.on(QStringLiteral("THospital.getArchivosIngreso"), archivos({{5, 1, "orden.pdf", "Orden"}}));
    panel->load();
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("IngresoId")), QStringLiteral("41"));
    ASSERT_EQ(panel->tbArchivo->RecordCount(), 1);

    // Two files: each travels whole under the table's names and its row is added.
    QStringList paths;
    for (const char* name : {"a.pdf", "b.png"}) {
        paths << folder.filePath(QString::fromLatin1(name));
        QFile f(paths.last());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(10, 'z'));
    }
    StandInReply added = StandInReply::object(archivos({{5, 2, "a.pdf", ""}}));
    added.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.AdjuntarArchivoNovedad"), added);
    panel->attachFiles(paths);
    const QList<StandInRequest> sent = server.requests(QStringLiteral("THospital.AdjuntarArchivoNovedad"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].paramNames(), (QStringList{"IngresoId", "NovedadId", "Operacion", "Nombre", "Descripcion", "Tamano"}));
    EXPECT_EQ(sent[1].uploads.value(0).second, QByteArray(10, 'z'));
    EXPECT_EQ(sent[1].param(QStringLiteral("Nombre")), QStringLiteral("b.png"));
    EXPECT_EQ(sent[1].param(QStringLiteral("Tamano")), QStringLiteral("10"));
    EXPECT_EQ(panel->tbArchivo->RecordCount(), 3);

    // Opened from Temp under the row's name.
    StandInReply file = StandInReply::object(R"({"files":1,"result":"ok"})");
    file.files[QStringLiteral("Archivo")] = "%PDF";
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), file);
    panel->tbArchivo->First();
    EXPECT_EQ(panel->openFocused(), GetTempDirectory() + QStringLiteral("orden.pdf"));
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("ArchivoId")), QStringLiteral("5"));
    EXPECT_EQ(desktop.opened.size(), 1);

    // Removed only on Yes.
    server.on(QStringLiteral("THospital.EliminarArchivoNovedad"), StandInReply::value(QStringLiteral("ok")));
    messages.answerDialog(mrNo);
    messages.answerDialog(mrYes);
    EXPECT_FALSE(panel->removeFocused());
    EXPECT_TRUE(server.requests(QStringLiteral("THospital.EliminarArchivoNovedad")).isEmpty());
    EXPECT_TRUE(panel->removeFocused());
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Retirar de la historia clínica, el archivo seleccionado?"));
    EXPECT_EQ(panel->tbArchivo->RecordCount(), 2);
}

TEST_F(AttachmentsTest, ARecordOrAFileWhoseReplyBringsNoRowShowsNoneOfTheCallBefore)
{
    server.on(QStringLiteral("THospital.getArchivosIngreso"), archivos({{5, 1, "orden.pdf", "Orden"}}));
    panel->load();
    ASSERT_EQ(panel->tbArchivo->RecordCount(), 1);

    // Two files, the second stored without its row coming back: only the first is added.
    QStringList paths;
    for (const char* name : {"a.pdf", "b.png"}) {
        paths << folder.filePath(QString::fromLatin1(name));
        QFile f(paths.last());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4, 'z'));
    }
    StandInReply added = StandInReply::object(archivos({{5, 2, "a.pdf", ""}}));
    added.askUploads = QStringList{QStringLiteral("Archivo")};
    StandInReply noRow = StandInReply::object(R"({"Mensaje":"ok"})");
    noRow.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.AdjuntarArchivoNovedad"), added);
    server.queue(QStringLiteral("THospital.AdjuntarArchivoNovedad"), noRow);
    panel->attachFiles(paths);
    ASSERT_EQ(server.requests(QStringLiteral("THospital.AdjuntarArchivoNovedad")).size(), 2);
    EXPECT_EQ(panel->tbArchivo->RecordCount(), 2);

    // Another record whose reply names no files: none shown, the grid's columns kept.
    panel->setContext(QStringLiteral("IngresoId"), 42);
    server.on(QStringLiteral("THospital.getArchivosIngreso"), QByteArray(R"({"Mensaje":"sin archivos"})"));
    panel->load();
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("IngresoId")), QStringLiteral("42"));
    ASSERT_TRUE(panel->tbArchivo->Active());
    EXPECT_TRUE(panel->tbArchivo->IsEmpty());
    EXPECT_NE(panel->tbArchivo->FindField(QStringLiteral("NombreArc")), nullptr);
    EXPECT_TRUE(panel->openFocused().isEmpty());

    // A failed call leaves the list as it was.
    panel->setContext(QStringLiteral("IngresoId"), 41);
    server.on(QStringLiteral("THospital.getArchivosIngreso"), archivos({{5, 1, "orden.pdf", "Orden"}}));
    panel->load();
    server.on(QStringLiteral("THospital.getArchivosIngreso"), StandInReply::exception(QStringLiteral("sin conexión")));
    EXPECT_THROW(panel->load(), AppError);
    EXPECT_EQ(panel->tbArchivo->RecordCount(), 1);
}

TEST_F(AttachmentsTest, TheFilesPaneOfADocumentWhoseReplyBringsNoFilesShowsNone)
{
    TfrmBase form;
    QVBoxLayout layout(&form);
    auto* list = new GridView(&form, QStringLiteral("tvDatos"));
    auto* files = new GridView(&form, QStringLiteral("tvArchivos"));
    DocumentFilesPane pane(form, layout, *list, *files, {});
    TClientDataSet tbArchivo(QStringLiteral("tbArchivo"), &form);
    TTCPClient& cn = *dm->getConexion(QStringLiteral("client"));

    server.on(QStringLiteral("TConsole.getArchivosAdjuntos"), archivos({{7, 1, "factura.pdf", "Factura"}}));
    pane.show(cn, 7, tbArchivo, nullptr);
    ASSERT_EQ(tbArchivo.RecordCount(), 1);
    server.on(QStringLiteral("TConsole.getArchivosAdjuntos"), QByteArray(R"({"Mensaje":"sin archivos"})"));
    pane.show(cn, 8, tbArchivo, nullptr);
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("ArchivoId")), QStringLiteral("8"));
    ASSERT_TRUE(tbArchivo.Active());
    EXPECT_TRUE(tbArchivo.IsEmpty());
    EXPECT_FALSE(GridHaveRecords(files));
}

TEST(AttachmentsHide, HiddenASecondAfterTheFirstMoveUnlessWantedAgain)
{
    ManualClock clock(naive::dateTime(2024, 3, 1, 8, 0));
    ScopedClock scoped(clock);
    QWidget window;
    auto* panel = new QWidget(&window);
    auto* splitter = new QWidget(&window);
    DeferredHide hide({panel, splitter});
    int hidden = 0;
    hide.onHidden = [&] { ++hidden; };
    formdriver::show(&window);

    hide.request();
    clock.advanceMs(600);
    hide.request();   // a second move does not restart the second
    clock.advanceMs(400);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(splitter->isVisible());
    EXPECT_EQ(hidden, 1);

    // The pointer coming back onto the panel keeps it.
    panel->show();
    splitter->show();
    hide.request();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(panel, &enter);
    clock.advanceMs(2000);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(hide.pending());
    EXPECT_EQ(hidden, 1);
}

} // namespace
