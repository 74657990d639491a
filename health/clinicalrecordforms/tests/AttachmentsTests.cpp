// The image dialog (a picture made a JPEG attachment: the quality kept per user, the
// size shown, the name sent, the record's event or its attachment group) and the
// attachment list of a clinical record (files from disk, the clipboard's picture and a
// scanned page, the group of a new record riding on its save, a double click opening
// only what may be opened).
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/ShellUnt.h"
#include "platform/devices/ScannerSelection.h"
#include "platform/rtl/ImageHolder.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/CardView.h"
#include "platform/widgets/Editors.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QSlider>
#include <QTest>

namespace crf {
namespace {

// A scanned A4 page: text-like strokes on white, so each quality gives another size.
QImage paginaA4()
{
    QImage page(1700, 2200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    for (int y = 60; y < 2160; y += 36)
        for (int x = 80; x < 1620; x += 23)
            p.fillRect(x, y, 3 + (x * y) % 13, 18, QColor((x * 7) % 120, (y * 3) % 120, (x + y) % 120));
    return page;
}

class Imagen : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        SaveToRegister(QStringLiteral("tbCalidad"), QStringLiteral("Position"), QString());
        ClipboardService::setInstance(&clipboard);
        replyUpload("THospital.AdjuntarArchivo", archivoGuardado(301, 1, "scan.jpeg", 1000));
        replyUpload("THospital.AdjuntarArchivoNovedad", archivoGuardado(12, 3, "scan.jpeg", 1000));
    }
    void TearDown() override
    {
        ClipboardService::setInstance(nullptr);
        ClinicalRecordFormsFixture::TearDown();
    }
    // A reply that first asks for the uploaded file "Archivo".
    void replyUpload(const char* method, const QByteArray& json)
    {
        StandInReply r = StandInReply::object(json);
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QString::fromLatin1(method), r);
    }
    // The dialog as the attachment lists open it, with the scanned page.
    TfrmBase* openDialog(const QStringList& lines, const QImage& picture = paginaA4())
    {
        StringList params;
        for (const QString& l : lines)
            params.add(l);
        params.addObject(QStringLiteral("Imagen"), new ImageHolder(picture, &holders));
        TfrmBase* form = shell->createForm(QString::fromLatin1(kLibrary), kScrn, &params,
                                           [](QObject*, StringList&) {}, nullptr);
        fd::show(form);
        return form;
    }
    static int calidad(QObject* form) { return at<QSlider>(form, "tbCalidad")->value(); }
    // The kilobytes the size label shows.
    static int kilobytes(QObject* form) { return at<Label>(form, "lbTamano")->text().section(QLatin1Char(' '), 0, 0).toInt(); }

    QObject holders;
    MemoryClipboardService clipboard;
};

TEST_F(Imagen, TheQualityKeptShowsItsSizeAndTheUploadIsThatPicture)
{
    struct Case {
        const char* stored;
        int position;
    } cases[] = {{"", 100}, {"40", 40}, {"abc", 100}, {"5", 10}, {"250", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SaveToRegister(QStringLiteral("tbCalidad"), QStringLiteral("Position"), QString::fromLatin1(c.stored));
        TfrmBase* scrn = openDialog({"IngresoId=1520", "NovedadId=0", "ArchivoId=0"});
        EXPECT_EQ(calidad(scrn), c.position);
        EXPECT_TRUE(at<Label>(scrn, "lbTamano")->text().endsWith(QStringLiteral(" KB  1700 x 2200")))
            << s(at<Label>(scrn, "lbTamano")->text());
        EXPECT_EQ(at<TextEdit>(scrn, "edArchivo")->Text(), QStringLiteral("Imagen"));
        scrn->Close(mrCancel);
        fd::processEvents();
    }

    // At 40: the size shown is the size sent, a JPEG, to the new record's group.
    SaveToRegister(QStringLiteral("tbCalidad"), QStringLiteral("Position"), QStringLiteral("40"));
    TfrmBase* scrn = openDialog({"IngresoId=1520", "NovedadId=0", "ArchivoId=0"});
    const int shownAt40 = kilobytes(scrn);
    at<QSlider>(scrn, "tbCalidad")->setValue(100);
    EXPECT_GT(kilobytes(scrn), shownAt40);
    at<QSlider>(scrn, "tbCalidad")->setValue(40);
    at<TextEdit>(scrn, "edArchivo")->setText(QStringLiteral("dir/scan"));
    at<Memo>(scrn, "mDescripcion")->setText(QStringLiteral("Ecografía renal"));
    fd::clickButton(scrn, QStringLiteral("btAceptar"));
    fd::processEvents();
    const StandInRequest r = calls("THospital.AdjuntarArchivo").value(0);
    EXPECT_EQ(r.paramNames(), (QStringList{"ArchivoId", "Nombre", "Descripcion", "Tamano"}));
    EXPECT_EQ(r.paramLines().mid(0, 3), (QStringList{"ArchivoId=0", "Nombre=scan.jpeg", "Descripcion=Ecografía renal"}));
    ASSERT_EQ(r.uploads.size(), 1);
    EXPECT_EQ(r.uploads[0].first, QStringLiteral("Archivo"));
    EXPECT_TRUE(r.uploads[0].second.startsWith("\xFF\xD8\xFF"));
    EXPECT_EQ(r.param(QStringLiteral("Tamano")).toInt(), r.uploads[0].second.size());
    EXPECT_EQ(qRound(r.uploads[0].second.size() / 1024.0), shownAt40);
    EXPECT_EQ(results(kScrn), (QStringList{"Archivo", "Operacion=0"}));
    EXPECT_EQ(request(kScrn)->resultObjects, QStringList{"Archivo"});
    EXPECT_EQ(ReadFromRegister(QStringLiteral("tbCalidad"), QStringLiteral("Position")), QStringLiteral("40"));
}

TEST_F(Imagen, ARecordedEventTakesThePictureItselfAndAFailureKeepsEverything)
{
    SaveToRegister(QStringLiteral("tbCalidad"), QStringLiteral("Position"), QStringLiteral("80"));
    server.on(QStringLiteral("THospital.AdjuntarArchivoNovedad"), StandInReply::exception(QStringLiteral("disco lleno")));
    TfrmBase* scrn = openDialog({"IngresoId=1520", "NovedadId=77", "ArchivoId=0"});
    at<QSlider>(scrn, "tbCalidad")->setValue(60);
    at<TextEdit>(scrn, "edArchivo")->setText(QStringLiteral("rx torax"));
    fd::clickButton(scrn, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: disco lleno"));
    EXPECT_TRUE(scrn->isVisible());
    EXPECT_EQ(at<TextEdit>(scrn, "edArchivo")->Text(), QStringLiteral("rx torax"));
    EXPECT_EQ(calidad(scrn), 60);
    EXPECT_EQ(ReadFromRegister(QStringLiteral("tbCalidad"), QStringLiteral("Position")), QStringLiteral("80"));

    replyUpload("THospital.AdjuntarArchivoNovedad", archivoGuardado(12, 3, "rx torax.jpeg", 1000));
    fd::clickButton(scrn, QStringLiteral("btAceptar"));
    fd::processEvents();
    const StandInRequest r = calls("THospital.AdjuntarArchivoNovedad").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "Nombre", "Descripcion", "Tamano"}));
    EXPECT_EQ(r.paramLines().mid(0, 3), (QStringList{"IngresoId=1520", "NovedadId=77", "Nombre=rx torax.jpeg"}));
    EXPECT_EQ(r.uploads.size(), 1);
    EXPECT_EQ(ReadFromRegister(QStringLiteral("tbCalidad"), QStringLiteral("Position")), QStringLiteral("60"));
}

// A picture the server stored is never attached twice: an opener that then fails to take
// it has its error shown, and the dialog closes all the same.
TEST_F(Imagen, APictureStoredClosesTheDialogEvenWhenItsOpenerFailsToTakeIt)
{
    QPointer<TfrmBase> scrn = openDialog({"IngresoId=1520", "NovedadId=0", "ArchivoId=0"});
    scrn->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
    at<TextEdit>(scrn, "edArchivo")->setText(QStringLiteral("scan"));
    fd::clickButton(scrn, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_EQ(calls("THospital.AdjuntarArchivo").size(), 1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Sin conexión"));
    EXPECT_TRUE(!scrn || !scrn->isVisible());
}

TEST_F(Imagen, TheNameSentIsAPlainFileName)
{
    const struct {
        QString typed;
        QString sent;   // "" = refused
    } cases[] = {
        {QStringLiteral("dir/scan"), QStringLiteral("scan.jpeg")},
        {QStringLiteral("C:\\Docs\\rx.torax"), QStringLiteral("rx.torax.jpeg")},
        {QStringLiteral("fo\tto\n1"), QStringLiteral("foto1.jpeg")},
        {QString(300, QLatin1Char('a')), QString(200, QLatin1Char('a')) + QStringLiteral(".jpeg")},
        {QStringLiteral("dir/"), QString()},
        {QStringLiteral(".."), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.typed.left(20)));
        TfrmBase* scrn = openDialog({"IngresoId=1520", "NovedadId=0", "ArchivoId=0"}, QImage(20, 20, QImage::Format_RGB32));
        at<TextEdit>(scrn, "edArchivo")->setText(c.typed);
        const int before = int(calls("THospital.AdjuntarArchivo").size());
        fd::clickButton(scrn, QStringLiteral("btAceptar"));
        fd::processEvents();
        if (c.sent.isEmpty()) {
            EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el nombre de la imagen"));
            EXPECT_EQ(int(calls("THospital.AdjuntarArchivo").size()), before);
            scrn->Close(mrCancel);
        } else {
            EXPECT_EQ(calls("THospital.AdjuntarArchivo").last().param(QStringLiteral("Nombre")), c.sent);
        }
        fd::processEvents();
    }
}

// The attachment list of a laboratory result.
class Adjuntos : public Imagen {
protected:
    void SetUp() override
    {
        Imagen::SetUp();
        ScannerService::setInstance(&scanner);
        ScannerSourceChooser::setInstance(&chooser);
        DesktopService::setInstance(&desktop);
        reply("THospital.guardarNovedadLab", novedadGuardada(78));
        replyLab({}, {});
    }
    void TearDown() override
    {
        ScannerService::setInstance(nullptr);
        ScannerSourceChooser::setInstance(nullptr);
        DesktopService::setInstance(nullptr);
        Imagen::TearDown();
    }
    void replyLab(const QList<QVariantMap>& novedad, const QList<QVariantMap>& adjuntos)
    {
        reply("THospital.getParamsNovedadLab", labParams(ingreso(), novedad, hemograma(), adjuntos, dateTime(2024, 3, 1, 9, 0)));
    }
    TfrmBase* openNewLab() { return open(kLab, {"IngresoId=1520", "Operacion=0", "ProductoId=900"}); }
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    static QStringList cards(QObject* lab)
    {
        TClientDataSet* rows = dataset(lab, "tbArchivos");
        QStringList out;
        for (rows->First(); !rows->Eof(); rows->Next())
            out << text(rows, "NombreCalc");
        return out;
    }

    FakeScannerService scanner;
    RecordingScannerSourceChooser chooser;
    RecordingDesktopService desktop;
};

TEST_F(Adjuntos, FilesOfANewRecordGoToOneGroupThatRidesOnTheSave)
{
    TfrmBase* lab = openNewLab();
    EXPECT_TRUE(enabled(lab, "acArchivo"));
    replyUpload("THospital.AdjuntarArchivo", archivoGuardado(301, 1, "orden.pdf", 2048));
    messages.answerFile(file(QStringLiteral("orden.pdf"), QByteArray(2048, 'p')));
    ASSERT_TRUE(fd::trigger(lab, QStringLiteral("acArchivo")));
    replyUpload("THospital.AdjuntarArchivo", archivoGuardado(301, 2, "placa.png", 1536));
    messages.answerFile(file(QStringLiteral("placa.png"), QByteArray(1536, 'i')));
    ASSERT_TRUE(fd::trigger(lab, QStringLiteral("acArchivo")));
    // A cancelled choice sends nothing.
    messages.answerFile(QString());
    ASSERT_TRUE(fd::trigger(lab, QStringLiteral("acArchivo")));

    const QList<StandInRequest> sent = calls("THospital.AdjuntarArchivo");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].paramLines(), (QStringList{"ArchivoId=0", "Nombre=orden.pdf", "Descripcion=", "Tamano=2048"}));
    EXPECT_EQ(sent[1].paramLines(), (QStringList{"ArchivoId=301", "Nombre=placa.png", "Descripcion=", "Tamano=1536"}));
    EXPECT_EQ(sent[1].uploads.value(0).second, QByteArray(1536, 'i'));
    EXPECT_EQ(cards(lab), (QStringList{"orden.pdf (2 KB)", "placa.png (2 KB)"}));
    EXPECT_EQ(accept(lab), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadLab").value(6), QStringLiteral("ArchivoId=301"));
}

TEST_F(Adjuntos, ADoubleClickOpensOnlyWhatMayBeOpened)
{
    replyLab({registro(78, 15, dateTime(2024, 3, 1, 8, 0))},
             {{{"ArchivoId", 12}, {"ItemId", 1}, {"NombreArc", "..\\x\\informe.pdf"}, {"Tamano", 4000}},
              {{"ArchivoId", 12}, {"ItemId", 2}, {"NombreArc", "run.sh"}, {"Tamano", 20}}});
    reply("THospital.getNovedadDataLab", datosForm({}));
    StandInReply file = StandInReply::object(R"({"files":1,"result":"ok"})");
    file.files[QStringLiteral("Archivo")] = "%PDF-1.4";
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), file);
    TfrmBase* lab = open(kLab, {"IngresoId=1520", "NovedadId=78", "Operacion=6"});
    auto* cardsView = at<CardView>(lab, "tvArchivos");
    for (int row : {0, 1}) {
        const QRect rect = cardsView->visualRect(cardsView->model()->index(row, 0));
        QTest::mouseDClick(cardsView->viewport(), Qt::LeftButton, {}, rect.center());
        fd::processEvents();
    }
    const QList<StandInRequest> asked = calls("TConsole.getArchivoAdjunto");
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].paramLines(), (QStringList{"ArchivoId=12", "ItemId=1"}));
    EXPECT_EQ(asked[1].paramLines(), (QStringList{"ArchivoId=12", "ItemId=2"}));
    EXPECT_EQ(desktop.opened, QStringList{GetTempDirectory() + QStringLiteral("informe.pdf")});
    EXPECT_EQ(desktop.revealed, QStringList{GetTempDirectory() + QStringLiteral("run.sh")});
    QFile saved(GetTempDirectory() + QStringLiteral("informe.pdf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("%PDF-1.4"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(Adjuntos, AScannedPageGoesThroughTheImageDialog)
{
    TfrmBase* lab = openNewLab();
    // No scanner: the message, nothing else.
    ASSERT_TRUE(fd::trigger(lab, QStringLiteral("acScanner")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("No se encontró un escaner instalado y listo para cargar un documento"));
    scanner.listFailure = QStringLiteral("No se pudo iniciar el servicio de escáner");
    ASSERT_TRUE(fd::trigger(lab, QStringLiteral("acScanner")));
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(messages.lastText(), QStringLiteral("No se encontró un escaner instalado y listo para cargar un documento"));
    scanner.listFailure.clear();

    // Two scanners: the list the first time only; each page through the dialog, which uploads it.
    scanner.sources = {QStringLiteral("uno - Canon LiDE"), QStringLiteral("dos - Epson DS")};
    scanner.pages = {paginaA4()};
    chooser.answer(1);
    QStringList dialogLines;
    QString shownSize;
    for (int page = 0; page < 2; ++page) {
        onModal(kScrn, [&](TfrmBase& scrn) {
            dialogLines = params(kScrn);
            shownSize = at<Label>(&scrn, "lbTamano")->text();
            fd::clickButton(&scrn, QStringLiteral("btAceptar"));
        });
        ASSERT_TRUE(fd::trigger(lab, QStringLiteral("acScanner")));
        fd::processEvents();
    }
    EXPECT_EQ(chooser.offered().size(), 1);
    EXPECT_EQ(scanner.requests.size(), 2);
    EXPECT_EQ(scanner.requests.last().Device, QStringLiteral("dos - Epson DS"));
    EXPECT_EQ(dialogLines, (QStringList{"IngresoId=1520", "NovedadId=0", "ArchivoId=301", "Imagen"}));
    EXPECT_TRUE(shownSize.endsWith(QStringLiteral("1700 x 2200"))) << s(shownSize);
    EXPECT_EQ(calls("THospital.AdjuntarArchivo").size(), 2);
    EXPECT_EQ(cards(lab).size(), 2);

    // A scan that fails says why.
    scanner.failure = QStringLiteral("el papel se atascó");
    ASSERT_TRUE(fd::trigger(lab, QStringLiteral("acScanner")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("el papel se atascó"));
    EXPECT_EQ(calls("THospital.AdjuntarArchivo").size(), 2);
}

TEST_F(Adjuntos, TheClipboardsPictureOnlyWhileTheRecordTakesFiles)
{
    reply("THospital.getNovedadDataLab", datosForm({}));
    QImage foto(300, 200, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    struct Case {
        const char* operacion;
        const char* estado;   // the event's
        bool picture;
        bool archivo, imagen;
    } cases[] = {
        {"0", "", true, true, true},     {"0", "", false, true, false},  {"1", "AC", true, true, true},
        {"1", "CE", true, false, false}, {"1", "AC", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operacion) + " " + c.estado + (c.picture ? " con imagen" : ""));
        replyLab(QString::fromLatin1(c.operacion) == QLatin1String("0")
                     ? QList<QVariantMap>{}
                     : QList<QVariantMap>{registro(78, 15, dateTime(2024, 3, 1, 8, 0), {{"Estado", c.estado}})},
                 {});
        if (c.picture)
            clipboard.setImage(foto);
        else
            clipboard.clear();
        TfrmBase* lab = open(kLab, {"IngresoId=1520", QStringLiteral("NovedadId=") + (c.operacion[0] == '0' ? "0" : "78"),
                                    QStringLiteral("Operacion=") + QString::fromLatin1(c.operacion), "ProductoId=900"});
        EXPECT_EQ(enabled(lab, "acArchivo"), c.archivo);
        EXPECT_EQ(enabled(lab, "acScanner"), c.archivo);
        EXPECT_EQ(enabled(lab, "acImagen"), c.imagen);
        lab->Close(mrCancel);
        fd::processEvents();
    }

    // The picture goes through the dialog to the recorded event, and comes back as a card.
    replyLab({registro(78, 15, dateTime(2024, 3, 1, 8, 0))}, {});
    clipboard.setImage(foto);
    TfrmBase* lab = open(kLab, {"IngresoId=1520", "NovedadId=78", "Operacion=1", "ProductoId=900"});
    replyUpload("THospital.AdjuntarArchivoNovedad", archivoGuardado(12, 4, "Imagen.jpeg", 3000));
    onModal(kScrn, [&](TfrmBase& scrn) {
        EXPECT_TRUE(at<Label>(&scrn, "lbTamano")->text().endsWith(QStringLiteral("300 x 200")));
        fd::clickButton(&scrn, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(lab, QStringLiteral("acImagen")));
    fd::processEvents();
    EXPECT_EQ(params(kScrn), (QStringList{"IngresoId=1520", "NovedadId=78", "ArchivoId=0"}));
    EXPECT_EQ(lastParams("THospital.AdjuntarArchivoNovedad").mid(0, 3),
              (QStringList{"IngresoId=1520", "NovedadId=78", "Nombre=Imagen.jpeg"}));
    EXPECT_EQ(cards(lab), QStringList{"Imagen.jpeg (3 KB)"});
}

} // namespace
} // namespace crf
