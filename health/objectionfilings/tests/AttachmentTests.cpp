// The files attached to a filing, from the register: the cards of the focused filing
// (also after a failed call), a card downloaded into Temp readable by the user alone and
// opened only when it is a document, an upload sending the chosen file whole under its
// name and marking the row, the files refused before anything is sent, and no upload on
// a voided filing.
#include "health/objectionfilings/tests/FilingsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/attachments/AttachmentCards.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/CardView.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace filings {
namespace {

const QStringList kArchivoCols{"ArchivoId:I", "ItemId:I", "NombreArc", "Tamano:I"};

class FilingAttachmentTest : public FilingsFixture {
protected:
    void SetUp() override
    {
        FilingsFixture::SetUp();
        DesktopService::setInstance(&desktop);
    }
    void TearDown() override
    {
        FilingsFixture::TearDown();
        DesktopService::setInstance(nullptr);
    }
    static AttachmentCards* cards(TfrmBase* list) { return list->findChild<AttachmentCards*>(QStringLiteral("pnArchivos")); }
    static int anexos(TfrmBase* list, int id)
    {
        TClientDataSet* rows = grid(list)->DataSet();
        return rows->Locate(QStringLiteral("RadicaId"), id) ? rows->FieldByName(QStringLiteral("NroAnexos"))->AsInteger() : -1;
    }
    QString archivo(const char* name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }

    RecordingDesktopService desktop;
};

TEST_F(FilingAttachmentTest, TheCardsAreTheFocusedFilingsAndShowAfterAFailedCall)
{
    TfrmBase* list = openList({filaLista(7, "AC", 2), filaLista(8, "CE")});
    ASSERT_TRUE(list);
    AttachmentCards* panel = cards(list);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isHidden());
    // The mark of a filing with files.
    EXPECT_EQ(anexos(list, 7), 1);
    EXPECT_EQ(anexos(list, 8), 0);

    server.on(QStringLiteral("THospital.getAdjuntosRadicado"), StandInReply::exception(QStringLiteral("sin conexión")));
    dblClickCell(grid(list), 0, "tvDatosNroAnexos");
    EXPECT_EQ(lastParams("THospital.getAdjuntosRadicado"), QStringList{"RadicaId=7"});
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->tvArchivos->NoDataText, QStringLiteral("<No hay archivos para mostrar>"));

    reply("THospital.getAdjuntosRadicado",
          Reply().table("result", kArchivoCols, {{8, 1, "oficio.pdf", 1199999}, {8, 2, "relacion", 1200000}}));
    const struct {
        int row;
        const char* sent;
    } cases[] = {{0, "RadicaId=7"}, {1, "RadicaId=8"}};
    for (const auto& c : cases) {
        dblClickCell(grid(list), c.row, "tvDatosNroAnexos");
        EXPECT_EQ(lastParams("THospital.getAdjuntosRadicado"), QStringList{c.sent});
        ASSERT_EQ(panel->tvArchivos->model()->rowCount(), 2) << c.sent;
        EXPECT_EQ(panel->tvArchivos->cardLines(0), QStringList{"oficio.pdf (1172 KB)"}) << c.sent;
        EXPECT_EQ(panel->tvArchivos->cardLines(1), QStringList{"relacion (1 MB)"}) << c.sent;
    }
    TClientDataSet* files = panel->dataSet();
    files->First();
    EXPECT_EQ(files->FieldByName(QStringLiteral("Extension"))->AsString(), QStringLiteral("pdf"));
    files->Next();
    EXPECT_EQ(files->FieldByName(QStringLiteral("Extension"))->AsString(), QStringLiteral("def"));

    // Another filing whose call fails, or whose reply names no files, shows none of the
    // cards of the filing before.
    const StandInReply failures[] = {StandInReply::exception(QStringLiteral("sin conexión")),
        StandInReply::object(Reply().value("Total", 0).json())};
    for (const StandInReply& failure : failures) {
        dblClickCell(grid(list), 1, "tvDatosNroAnexos");
        ASSERT_EQ(panel->tvArchivos->model()->rowCount(), 2);
        server.on(QStringLiteral("THospital.getAdjuntosRadicado"), failure);
        dblClickCell(grid(list), 0, "tvDatosNroAnexos");
        EXPECT_EQ(lastParams("THospital.getAdjuntosRadicado"), QStringList{"RadicaId=7"});
        EXPECT_FALSE(panel->isHidden());
        EXPECT_EQ(panel->tvArchivos->model()->rowCount(), 0);
        reply("THospital.getAdjuntosRadicado",
            Reply().table("result", kArchivoCols, {{8, 1, "oficio.pdf", 1199999}, {8, 2, "relacion", 1200000}}));
    }
}

TEST_F(FilingAttachmentTest, ACardDownloadsIntoTempForTheUserAloneAndOpensOnlyDocuments)
{
    const struct {
        const char* stored;
        const char* written;
        QByteArray bytes;
        bool opened;
    } cases[] = {{"oficio_glosas.pdf", "oficio_glosas.pdf", QByteArray("%PDF-1.4 radicado"), true},
                 {"../../respuesta.sh", "respuesta.sh", QByteArray("#!/bin/sh\nrm -rf ~\n"), false}};
    TfrmBase* list = openList({filaLista(7, "AC", 2)});
    ASSERT_TRUE(list);
    for (const auto& c : cases) {
        desktop.opened.clear();
        desktop.revealed.clear();
        reply("THospital.getAdjuntosRadicado", Reply().table("result", kArchivoCols, {{31, 2, c.stored, 17}}));
        StandInReply file = StandInReply::object(Reply().value("files", 1));
        file.files[QStringLiteral("Archivo")] = c.bytes;
        server.on(QStringLiteral("TConsole.getArchivoAdjunto"), file);
        dblClickCell(grid(list), 0, "tvDatosNroAnexos");
        cards(list)->dataSet()->First();
        cards(list)->tvArchivos->OnDblClick();
        EXPECT_EQ(lastParams("TConsole.getArchivoAdjunto"), (QStringList{"ArchivoId=31", "ItemId=2"})) << c.stored;
        const QString written = GetTempDirectory() + QString::fromLatin1(c.written);
        QFile f(written);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << written.toStdString();
        EXPECT_EQ(f.readAll(), c.bytes) << c.stored;
        EXPECT_EQ(QFile::permissions(written) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                  QFileDevice::Permissions())
            << c.stored;
        EXPECT_EQ(desktop.opened, c.opened ? QStringList{written} : QStringList()) << c.stored;
        EXPECT_EQ(desktop.revealed, c.opened ? QStringList() : QStringList{written}) << c.stored;
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(FilingAttachmentTest, AnUploadSendsTheChosenFileWholeUnderItsNameAndMarksTheRow)
{
    TfrmBase* list = openList({filaLista(7, "AC"), filaLista(8, "SU")});
    ASSERT_TRUE(list);
    const QByteArray bytes("%PDF-1.4 \x00\x01 respuesta", 22);
    const QString path = archivo("respuesta glosas.pdf", bytes);
    StandInReply stored = StandInReply::object(Reply().value("result", "OK"));
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.GuardarAnexoRadicado"), stored);
    reply("THospital.getAdjuntosRadicado", Reply().table("result", kArchivoCols, {{9, 1, "respuesta glosas.pdf", 22}}));
    focus(list, 1);
    messages.answerFile(path);
    ASSERT_TRUE(run(list, "acAdjuntar"));
    ASSERT_FALSE(messages.entries().empty());
    EXPECT_EQ(messages.entries().front().kind, RecordingMessageService::Kind::OpenFile);
    EXPECT_EQ(messages.entries().front().text, QStringLiteral("Adjuntar Archivo"));
    const QList<StandInRequest> sent = calls("THospital.GuardarAnexoRadicado");
    ASSERT_EQ(sent.size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(sent.first().paramLines(), (QStringList{"RadicaId=8", "Nombre=respuesta glosas.pdf"}));
    ASSERT_EQ(sent.first().uploads.size(), 1);
    EXPECT_EQ(sent.first().uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.first().uploads.first().second, bytes);
    // The files of the filing are shown again, with the new one.
    EXPECT_EQ(lastParams("THospital.getAdjuntosRadicado"), QStringList{"RadicaId=8"});
    EXPECT_FALSE(cards(list)->isHidden());
    EXPECT_EQ(cards(list)->tvArchivos->cardLines(0), QStringList{"respuesta glosas.pdf (0 KB)"});
    EXPECT_EQ(messages.entries().size(), 1u) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(anexos(list, 8), 1);
    EXPECT_EQ(anexos(list, 7), 0);

    // Cancelling the file dialog sends nothing.
    messages.answerFile(QString());
    run(list, "acAdjuntar");
    EXPECT_EQ(calls("THospital.GuardarAnexoRadicado").size(), 1);
}

TEST_F(FilingAttachmentTest, ARefusedFileLeavesTheRowUnmarked)
{
    const QString tooLarge = folder.filePath(QStringLiteral("escaneo.pdf"));
    {
        QFile f(tooLarge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(ServerFiles::kMaxAttachBytes + 1));
    }
    const struct {
        QString path;
        bool serverRefuses;
        const char* message;
    } cases[] = {{folder.filePath(QStringLiteral("no_existe.pdf")), false, "El archivo no existe"},
                 {tooLarge, false, "supera el tamaño máximo permitido de 50 MB"},
                 {archivo("acta.pdf", "%PDF-1.4 acta"), true, "Radicado cerrado por el servidor"}};
    TfrmBase* list = openList({filaLista(7, "AC")});
    ASSERT_TRUE(list);
    focus(list, 0);
    for (const auto& c : cases) {
        messages.clear();
        if (c.serverRefuses)
            server.on(QStringLiteral("THospital.GuardarAnexoRadicado"),
                      StandInReply::exception(QStringLiteral("Radicado cerrado por el servidor")));
        const int before = calls("THospital.GuardarAnexoRadicado").size();
        const int listed = calls("THospital.getAdjuntosRadicado").size();
        messages.answerFile(c.path);
        run(list, "acAdjuntar");
        EXPECT_TRUE(messages.texts().join('\n').contains(QString::fromUtf8(c.message)))
            << c.message << ": " << messages.texts().join('\n').toStdString();
        // A file refused here is never sent; one the server refuses is sent once.
        EXPECT_EQ(calls("THospital.GuardarAnexoRadicado").size(), before + (c.serverRefuses ? 1 : 0)) << c.message;
        EXPECT_EQ(anexos(list, 7), 0) << c.message;
        EXPECT_EQ(calls("THospital.getAdjuntosRadicado").size(), listed) << c.message;
    }
}

TEST_F(FilingAttachmentTest, AVoidedFilingTakesNoFile)
{
    TfrmBase* list = openList({filaLista(7, "AC"), filaLista(8, "AN")});
    ASSERT_TRUE(list);
    const struct {
        int row;
        bool enabled;
    } cases[] = {{1, false}, {0, true}};
    for (const auto& c : cases) {
        focus(list, c.row);
        EXPECT_EQ(action(list, "acAdjuntar")->isEnabled(), c.enabled) << c.row;
    }
    focus(list, 1);
    messages.answerFile(archivo("acta.pdf", "%PDF-1.4 acta"));
    EXPECT_FALSE(run(list, "acAdjuntar"));
    EXPECT_TRUE(messages.entries().empty());
    EXPECT_TRUE(calls("THospital.GuardarAnexoRadicado").isEmpty());
    EXPECT_EQ(anexos(list, 8), 0);
}

} // namespace
} // namespace filings
