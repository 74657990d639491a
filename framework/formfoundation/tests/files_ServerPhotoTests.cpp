// A record's picture against the stand-in: uploaded after the save under the key the
// save's reply gives (never before, never with a key the reply lacks), only when the
// user changed it; a file that is no picture refused; taken pictures sent as JPEG.
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/files/ServerPhoto.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "testing/standin/StandInServer.h"

#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ServerPhotoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageService::setInstance(&messages);
        server.start();
        cn = std::make_unique<TTCPClient>(nullptr, QStringLiteral("client"));
        server.signIn(*cn, QStringLiteral("S-FOTO"));
        StandInReply upload = StandInReply::value("ok");
        upload.askUploads = QStringList{QStringLiteral("Foto")};
        server.on(QStringLiteral("TContable.ActualizarFotoTerc"), upload);
        photo = new ServerPhoto(&form, kThirdPartyPhoto, &form, {"gbFoto", "imFotoTerc", "btCargarFoto", "btBorrarFoto"});
    }
    void TearDown() override
    {
        cn.reset();
        server.stop();
        MessageService::setInstance(nullptr);
    }
    // The save's reply: one row with that key (none when 0 rows).
    void replyRow(int rows, qint64 key)
    {
        reply.Close();
        reply.FieldDefs().Clear();
        reply.FieldDefs().Add(QStringLiteral("TerceroId"), ftInteger);
        reply.CreateDataSet();
        for (int i = 0; i < rows; ++i) {
            reply.Append();
            reply.FieldByName(QStringLiteral("TerceroId"))->SetAsInteger(int(key));
            reply.Post();
        }
    }
    QList<StandInRequest> uploads() const { return server.requests(QStringLiteral("TContable.ActualizarFotoTerc")); }

    QTemporaryDir dir;
    RecordingMessageService messages;
    StandInServer server;
    std::unique_ptr<TTCPClient> cn;
    TfrmBase form;
    ServerPhoto* photo = nullptr;
    TClientDataSet reply;
};

TEST_F(ServerPhotoTest, APictureGoesUpOnlyWhenChangedAndUnderTheKeyTheSaveGave)
{
    replyRow(1, 31);
    EXPECT_FALSE(photo->saveAfter(*cn, &reply, QStringLiteral("TerceroId")));   // unchanged: nothing sent
    EXPECT_TRUE(uploads().isEmpty());

    QImage taken(6, 4, QImage::Format_RGB32);
    taken.fill(Qt::red);
    photo->replaceWith(taken);
    EXPECT_TRUE(photo->modified());
    // A reply without the record's key: nothing is sent under a guessed key, and it is told.
    for (const auto& [rows, key] : {std::pair{0, 0}, std::pair{1, 0}}) {
        replyRow(rows, key);
        EXPECT_FALSE(photo->saveAfter(*cn, &reply, QStringLiteral("TerceroId")));
    }
    EXPECT_TRUE(uploads().isEmpty());
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_TRUE(messages.messages().first().startsWith(QStringLiteral("Los datos del Tercero fueron actualizados correctamente pero\r"
                                                                       "no fue posible actualizar la Fotografia del Tercero.\r")));

    replyRow(1, 31);
    EXPECT_TRUE(photo->saveAfter(*cn, &reply, QStringLiteral("TerceroId")));
    ASSERT_EQ(uploads().size(), 1);
    const StandInRequest sent = uploads().first();
    EXPECT_EQ(sent.paramNames(), QStringList{"TerceroId"});
    EXPECT_EQ(sent.param(QStringLiteral("TerceroId")), QStringLiteral("31"));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_TRUE(sent.uploads.first().second.startsWith("\xFF\xD8"));   // a taken bitmap goes as JPEG
    // Stored: a second save sends nothing more.
    EXPECT_FALSE(photo->saveAfter(*cn, &reply, QStringLiteral("TerceroId")));
    EXPECT_EQ(uploads().size(), 1);

    // Cleared by the user: an empty picture goes up.
    photo->group()->findChild<QPushButton*>(QStringLiteral("btBorrarFoto"))->click();
    EXPECT_TRUE(photo->saveAfter(*cn, &reply, QStringLiteral("TerceroId")));
    ASSERT_EQ(uploads().size(), 2);
    EXPECT_TRUE(uploads().last().uploads.first().second.isEmpty());
}

TEST_F(ServerPhotoTest, AFileThatIsNoPictureIsRefusedAndTheBoxKeepsItsPicture)
{
    QImage taken(6, 4, QImage::Format_RGB32);
    taken.fill(Qt::blue);
    photo->replaceWith(taken);
    const QByteArray before = photo->image()->imageData();
    const QString notPicture = dir.filePath(QStringLiteral("nota.jpg"));
    QFile f(notPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no soy una imagen");
    f.close();
    messages.answerFile(notPicture);
    try {
        photo->replaceFromFile();
        FAIL() << "a text file is no picture";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("El archivo %1 no es una imagen válida.").arg(notPicture));
    }
    EXPECT_EQ(photo->image()->imageData(), before);
    // A picture the wire could not carry is refused before it is read.
    QImage big(40, 40, QImage::Format_RGB32);
    big.fill(Qt::green);
    const QString bigFile = dir.filePath(QStringLiteral("grande.bmp"));
    ASSERT_TRUE(big.save(bigFile, "BMP"));
    FrameLimits::setMaxStreamBytes(1024);
    messages.answerFile(bigFile);
    try {
        photo->replaceFromFile();
        ADD_FAILURE() << "larger than the wire takes";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("El archivo \"%1\" es demasiado grande para enviarlo").arg(bigFile));
    }
    FrameLimits::setMaxStreamBytes(0);
    EXPECT_EQ(photo->image()->imageData(), before);
    // A cancelled dialog changes nothing.
    messages.answerFile(QString());
    photo->replaceFromFile();
    EXPECT_EQ(photo->image()->imageData(), before);
    EXPECT_EQ(photo->group()->title(), QStringLiteral("Fotografia"));
}

} // namespace
