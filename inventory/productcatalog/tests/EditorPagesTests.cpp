// The product editor's clinical pages and photo. The health variant's lists come from
// one call and each concept, dose flag and production unit shows its fields; the REPS
// service is checked when left; the inventory variant's medicines page is open to
// medicines only. The photo downloads in the background on its own connection, goes up
// after the product's save as the picture and its thumbnail, is told (and the editor
// still closed) when it cannot be stored; a copy has none; the stored file opens from Temp.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QThread>

namespace pc {
namespace {

class EditorHealth : public ProductCatalogFixture {
protected:
    TfrmBase* openEditor(const QVariantMap& values, const char* modulo = "SALUD")
    {
        reply("TInventar.getProductoParam", productoParam(fd::withValues(registro(), values), {precio(1, -1, 1000)}));
        return open(QStringLiteral("TfrmProductCatalogEdit"),
                    {"Operacion=1", QStringLiteral("MODULO=") + QLatin1String(modulo), "ProductoId=57"});
    }
    static QString field(TfrmBase* f, const char* name)
    {
        return f->findChild<TClientDataSet*>(QStringLiteral("tbProducto"))->FieldByName(QLatin1String(name))->AsString();
    }
    static bool shown(TfrmBase* f, const char* name) { return !find<QWidget>(f, QLatin1String(name))->isHidden(); }
    static QStringList values(TfrmBase* f, const char* combo)
    {
        QStringList out;
        ImageComboItems& items = find<ImageComboBox>(f, QLatin1String(combo))->Items();
        for (int i = 0; i < items.Count(); ++i)
            out << items[i].Value + QLatin1Char('=') + items[i].Description;
        return out;
    }
    // Chooses the item of that value as the user does.
    static void choose(TfrmBase* f, const char* combo, const QString& value)
    {
        auto* c = find<ImageComboBox>(f, QLatin1String(combo));
        static_cast<QComboBox*>(c)->setCurrentIndex(c->Items().indexOfValue(value));
    }
    static void check(TfrmBase* f, const char* box, bool on)
    {
        static_cast<QCheckBox*>(find<CheckBox>(f, QLatin1String(box)))->setChecked(on);
    }
    static bool tabShown(TfrmBase* f, const char* pages, const char* sheet)
    {
        auto* pc = find<PageControl>(f, QLatin1String(pages));
        return pc->isTabVisible(pc->indexOf(find<QWidget>(f, QLatin1String(sheet))));
    }
};

// A list the reply leaves out offers nothing: the editor opens, and no combo shows the
// items of the list read before it (a form's id taken for a service group's).
TEST_F(EditorHealth, AListTheReplyLeavesOutOffersNothingOfTheOneBefore)
{
    reply("TInventar.getProductoParamSalud",
          Reply()
              .table("Concepto", {"CodigoConc:S2", "NombreConc"}, {{"03", "CONSULTA"}})
              .table("Formulario", {"FormId:I", "NombreFrm"}, {{4, "HISTORIA GENERAL"}})
              .table("SeccionLab", {"SeccionId:I", "NombreSec"}, {{2, "QUIMICA"}}));
    TfrmBase* f = openEditor({{"Concepto", "03"}});
    ASSERT_TRUE(f);
    EXPECT_EQ(values(f, "dbFormId"), QStringList{"4=HISTORIA GENERAL"});
    EXPECT_EQ(values(f, "dbGrupoSerId"), QStringList());
    EXPECT_EQ(values(f, "dbFormaProd"), QStringList());
    EXPECT_EQ(values(f, "dbSeccionLab"), QStringList{"2=QUIMICA"});
}

// Outside health the medicines page's forms come alone: a reply without them opens the
// editor with none to choose, instead of failing on a missing field.
TEST_F(EditorHealth, TheMedicinesFormsTheReplyLeavesOutOfferNothing)
{
    reply("TInventar.getProductoParamSalud", Reply().table("Concepto", {"CodigoConc:S2", "NombreConc"}, {{"03", "CONSULTA"}}));
    TfrmBase* f = openEditor({}, "");
    ASSERT_TRUE(f);
    EXPECT_EQ(values(f, "dbMedFormaProd"), QStringList());
}

TEST_F(EditorHealth, TheHealthPagesListsComeFromOneCallAndTheConceptChoosesItsFields)
{
    TfrmBase* f = openEditor({{"Concepto", "03"}, {"IndDosis", "S"}, {"GrupoSerId", 11}});
    ASSERT_TRUE(f);
    ASSERT_EQ(calls("TInventar.getProductoParamSalud").size(), 1);
    EXPECT_TRUE(lastParams("TInventar.getProductoParamSalud").isEmpty());
    EXPECT_TRUE(tabShown(f, "pcDatos", "tsSalud"));
    EXPECT_FALSE(tabShown(f, "pcProducto", "tsMedicamentos"));
    EXPECT_EQ(values(f, "dbConcepto"), (QStringList{"03=CONSULTA", "12=MEDICAMENTOS", "20=OTROS"}));
    EXPECT_EQ(values(f, "dbFormId"), QStringList{"4=HISTORIA GENERAL"});
    EXPECT_EQ(values(f, "dbGrupoSerId"), (QStringList{"10=FARMACIA", "11=LABORATORIO"}));
    EXPECT_EQ(values(f, "dbFormaProd"), (QStringList{"TAB=TABLETA", "JBE=JARABE"}));
    EXPECT_EQ(values(f, "dbSeccionLab"), QStringList{"2=QUIMICA"});

    // A consultation: its attention time, no dose box, no administration unit.
    for (const char* name : {"lbTiempoAtn", "dbTiempoAtn", "lbMinutos", "cbIndCtlCons"})
        EXPECT_TRUE(shown(f, name)) << name;
    for (const char* name : {"cbIndDosis", "dbUnidadAdm", "lbUnidadAdm"})
        EXPECT_FALSE(shown(f, name)) << name;
    // Production unit 11 opened on the laboratory page.
    auto* notebook = find<QStackedWidget>(f, "pcSalud");
    EXPECT_EQ(notebook->currentWidget()->objectName(), QStringLiteral("tsLaboratorio"));

    // A medicine given by dose shows its administration unit until the box is cleared.
    choose(f, "dbConcepto", QStringLiteral("12"));
    EXPECT_EQ(field(f, "Concepto"), QStringLiteral("12"));
    EXPECT_FALSE(shown(f, "dbTiempoAtn"));
    EXPECT_TRUE(shown(f, "cbIndDosis"));
    EXPECT_TRUE(shown(f, "dbUnidadAdm"));
    check(f, "cbIndDosis", false);
    EXPECT_EQ(field(f, "IndDosis"), QStringLiteral("N"));
    EXPECT_FALSE(shown(f, "dbUnidadAdm"));
    check(f, "cbIndDosis", true);
    EXPECT_TRUE(shown(f, "lbUnidadAdm"));

    choose(f, "dbGrupoSerId", QStringLiteral("10"));
    EXPECT_EQ(notebook->currentWidget()->objectName(), QStringLiteral("tsMedicamento"));
    choose(f, "dbGrupoSerId", QStringLiteral("11"));
    EXPECT_EQ(notebook->currentWidget()->objectName(), QStringLiteral("tsLaboratorio"));
}

TEST_F(EditorHealth, TheRepsServiceIsCheckedWhenLeftAndAnUnknownNumberKeepsTheServiceBefore)
{
    TfrmBase* f = openEditor({{"CodigoSvr", "101"}, {"ServicioId", 31}, {"NombreSvr", "MEDICINA GENERAL"}});
    ASSERT_TRUE(f);
    EXPECT_TRUE(calls("TNomina.getRepsXNumero").isEmpty());
    reply("TNomina.getRepsXNumero", Reply().table("result", {"ServicioId:I", "NombreSvr"}, {}));
    EXPECT_EQ(enter(f, QStringLiteral("dbCodigoSvr"), QStringLiteral("999")),
              QString::fromUtf8("El Número de REPS especificado no fue encontrado"));
    EXPECT_EQ(lastParams("TNomina.getRepsXNumero"), QStringList{"CodigoSvr=999"});
    EXPECT_EQ(field(f, "ServicioId"), QStringLiteral("31"));
    EXPECT_TRUE(find<QLabel>(f, "dbNombreSvr")->text().isEmpty());

    reply("TNomina.getRepsXNumero", Reply().table("result", {"ServicioId:I", "NombreSvr"}, {{40, "PEDIATRIA"}}));
    EXPECT_EQ(enter(f, QStringLiteral("dbCodigoSvr"), QStringLiteral("203")), QString());
    EXPECT_EQ(field(f, "ServicioId"), QStringLiteral("40"));
    EXPECT_EQ(find<QLabel>(f, "dbNombreSvr")->text(), QStringLiteral("PEDIATRIA"));

    // Emptied: no service, and nothing asked.
    const auto asked = calls("TNomina.getRepsXNumero").size();
    EXPECT_EQ(enter(f, QStringLiteral("dbCodigoSvr"), QString()), QString());
    EXPECT_EQ(field(f, "ServicioId"), QStringLiteral("0"));
    EXPECT_EQ(calls("TNomina.getRepsXNumero").size(), asked);
}

TEST_F(EditorHealth, TheInventoryVariantsMedicinesPanelIsOpenToMedicinesOnly)
{
    TfrmBase* f = openEditor({{"TipoRegId", "T"}}, "");
    ASSERT_TRUE(f);
    EXPECT_FALSE(tabShown(f, "pcDatos", "tsSalud"));
    EXPECT_TRUE(tabShown(f, "pcProducto", "tsMedicamentos"));
    // Only the pharmaceutical forms are read, into the medicines page.
    EXPECT_EQ(values(f, "dbMedFormaProd"), (QStringList{"TAB=TABLETA", "JBE=JARABE"}));
    EXPECT_TRUE(values(f, "dbConcepto").isEmpty());
    auto* panel = find<QWidget>(f, "pnMedicamentos");
    EXPECT_FALSE(panel->isEnabled());
    choose(f, "dbMedTipoRegId", QStringLiteral("M"));
    EXPECT_EQ(field(f, "TipoRegId"), QStringLiteral("M"));
    EXPECT_TRUE(panel->isEnabled());
    choose(f, "dbMedTipoRegId", QStringLiteral("C"));
    EXPECT_FALSE(panel->isEnabled());
}

// A new product's clinical defaults travel with the save.
TEST_F(EditorHealth, ANewHealthProductStartsWithItsDefaults)
{
    reply("TInventar.getProductoParam", productoParam(registro(), {precio(1, -1, 1000)}));
    TfrmBase* f = open(QStringLiteral("TfrmProductCatalogEdit"), {"Operacion=0", "MODULO=SALUD", "ProductoId=57"});
    ASSERT_TRUE(f);
    for (const char* name : {"IndAgenda", "IndDosis", "RegimenCont", "RegimenSubs", "CopagoCont", "CopagoSubs",
                             "IndCtlCons", "MuestraInd"})
        EXPECT_EQ(field(f, name), QStringLiteral("N")) << name;
    EXPECT_EQ(find<ImageComboBox>(f, "dbNivelComp")->currentText(), QStringLiteral("Primer Nivel"));
    EXPECT_FALSE(find<CheckBox>(f, "cbIndAgenda")->Checked());
}


QByteArray picture(const QColor& color, const char* format = "PNG")
{
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return bytes;
}

class EditorPhoto : public ProductCatalogFixture {
protected:
    void SetUp() override
    {
        ProductCatalogFixture::SetUp();
        DesktopService::setInstance(&desktop);
        reply("TInventar.ActualizarProducto", listReply({producto(57, "P57", "JABON")}));
        StandInReply upload = StandInReply::value("ok");
        upload.askUploads = QStringList{QStringLiteral("Foto")};
        server.on(QStringLiteral("TInventar.ActualizarFotoProd"), upload);
    }
    void TearDown() override
    {
        DesktopService::setInstance(nullptr);
        ProductCatalogFixture::TearDown();
    }
    // The product's stored photo, answered after `delayMs`.
    void storedPhoto(const QByteArray& bytes, int delayMs = 0)
    {
        StandInReply foto = StandInReply::object(R"({"files":1})");
        foto.files[QStringLiteral("Foto")] = bytes;
        foto.delayMs = delayMs;
        server.on(QStringLiteral("TInventar.getFotoProducto"), foto);
    }
    TfrmBase* openEditor(const char* operacion = "1")
    {
        return open(QStringLiteral("TfrmProductCatalogEdit"),
                    {QStringLiteral("Operacion=") + QLatin1String(operacion), "MODULO=", "ProductoId=57"});
    }
    static ImageBox* image(TfrmBase* f) { return find<ImageBox>(f, "imFotoArt"); }
    static QString caption(TfrmBase* f) { return find<QGroupBox>(f, "gbFoto")->title(); }
    static void waitFor(const std::function<bool()>& done)
    {
        for (int i = 0; i < 200 && !done(); ++i) {
            fd::processEvents();
            QThread::msleep(10);
        }
    }
    // A picture file chosen with "Cargar...".
    void chooseFile(TfrmBase* f, const QByteArray& bytes)
    {
        const QString path = folder.path() + QStringLiteral("/nueva.png");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        messages.answerFile(path);
        fd::clickButton(f, QStringLiteral("btCargarFoto"));
    }
    QList<StandInRequest> uploads() const { return calls("TInventar.ActualizarFotoProd"); }

    RecordingDesktopService desktop;
};

TEST_F(EditorPhoto, ThePhotoArrivesAfterTheEditorOpensAndAChangedOneGoesUpTwiceAfterTheSave)
{
    const QByteArray stored = picture(Qt::red);
    storedPhoto(stored, 150);
    TfrmBase* f = openEditor();
    ASSERT_TRUE(f);
    // The editor is open and usable before the picture comes.
    EXPECT_EQ(caption(f), QStringLiteral("Cargando..."));
    EXPECT_TRUE(image(f)->imageData().isEmpty());
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("dbNombreProd"))->isEnabled());
    waitFor([&] { return !image(f)->imageData().isEmpty(); });
    EXPECT_EQ(lastParams("TInventar.getFotoProducto"), QStringList{"ProductoId=57"});
    EXPECT_EQ(image(f)->imageData(), stored);
    EXPECT_EQ(caption(f), QStringLiteral("Fotografia"));

    // Unchanged, the save stores no photo.
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_EQ(calls("TInventar.ActualizarProducto").size(), 1);
    EXPECT_TRUE(uploads().isEmpty());

    // Changed: the product first, then the picture as it is and its 146 x 156 copy.
    storedPhoto(stored);
    f = openEditor();
    waitFor([&] { return !image(f)->imageData().isEmpty(); });
    const QByteArray nueva = picture(Qt::green);
    chooseFile(f, nueva);
    const int from = int(server.requests().size());
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_EQ(sentMethods(from), (QStringList{"TInventar.ActualizarProducto", "TInventar.ActualizarFotoProd",
                                              "TInventar.ActualizarFotoProd"}));
    ASSERT_EQ(uploads().size(), 2);
    EXPECT_EQ(uploads()[0].paramLines(), (QStringList{"ProductoId=57", "ImagenId=1"}));
    EXPECT_EQ(uploads()[1].paramLines(), (QStringList{"ProductoId=57", "ImagenId=2"}));
    EXPECT_EQ(uploads()[0].uploads.first().second, nueva);
    const QImage thumb = QImage::fromData(uploads()[1].uploads.first().second);
    EXPECT_EQ(thumb.size(), QSize(146, 156));
}

TEST_F(EditorPhoto, AFailedUploadIsToldAndTheEditorStillClosesWithTheProduct)
{
    server.on(QStringLiteral("TInventar.ActualizarFotoProd"), StandInReply::exception("sin espacio"));
    TfrmBase* f = openEditor();
    ASSERT_TRUE(f);
    chooseFile(f, picture(Qt::blue));
    QStringList results;
    f->doCloseForm = [&results](QObject*, StringList& r) {
        for (int i = 0; i < r.count(); ++i)
            results << r[i];
    };
    QPointer<TfrmBase> alive(f);
    fd::clickButton(f, QStringLiteral("btAceptar"));
    fd::processEvents();
    ASSERT_FALSE(messages.entries().empty());
    EXPECT_TRUE(messages.entries().back().text.startsWith(
        QStringLiteral("Los datos del producto fueron actualizados correctamente pero\r"
                       "no fue posible actualizar la Fotografia del Producto.\r")))
        << messages.entries().back().text.toStdString();
    EXPECT_TRUE(messages.entries().back().text.contains(QStringLiteral("sin espacio")));
    EXPECT_EQ(results, (QStringList{"Producto", "Operacion=1"}));
}

TEST_F(EditorPhoto, AClearedPhotoSendsTwoEmptyPicturesAndACopyNeitherLoadsNorStoresOne)
{
    storedPhoto(picture(Qt::red));
    TfrmBase* f = openEditor();
    waitFor([&] { return !image(f)->imageData().isEmpty(); });
    // The box's own commands: a pasted picture replaces the stored one, then it is cleared.
    MemoryClipboardService clipboard;
    ClipboardService::setInstance(&clipboard);
    QImage pasted(10, 10, QImage::Format_RGB32);
    pasted.fill(Qt::yellow);
    clipboard.setImage(pasted);
    const QByteArray before = image(f)->imageData();
    find<QAction>(image(f), "imFotoArtPegar")->trigger();
    ClipboardService::setInstance(nullptr);
    EXPECT_NE(image(f)->imageData(), before);
    fd::clickButton(f, QStringLiteral("btBorrarFoto"));
    fd::clickButton(f, QStringLiteral("btAceptar"));
    ASSERT_EQ(uploads().size(), 2);
    for (const StandInRequest& r : uploads())
        EXPECT_TRUE(r.uploads.first().second.isEmpty());

    const auto loads = calls("TInventar.getFotoProducto").size();
    f = openEditor("7");
    fd::processEvents();
    EXPECT_EQ(calls("TInventar.getFotoProducto").size(), loads);
    EXPECT_TRUE(image(f)->imageData().isEmpty());
    fd::clickButton(f, QStringLiteral("btAceptar"));   // stopped by the empty code: nothing is sent
    auto* codigo = find<QLineEdit>(f, "dbCodigoProd");
    QTest::keyClicks(codigo, QStringLiteral("P91"));
    DataEditor::of(codigo)->postEditValue();
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_EQ(lastParams("TInventar.ActualizarProducto").last(), QStringLiteral("Operacion=0"));
    EXPECT_EQ(uploads().size(), 2);
}

TEST_F(EditorPhoto, AnEditorClosedBeforeItsPhotoArrivesRunsNothingOfIt)
{
    storedPhoto(picture(Qt::red), 300);
    TfrmBase* f = openEditor();
    QPointer<TfrmBase> guard(f);
    f->Close(mrCancel);
    waitFor([&] { return guard.isNull() && dm->transferCount() == 0; });
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(dm->transferCount(), 0);
    for (int i = 0; i < 40; ++i) {
        fd::processEvents();
        QThread::msleep(10);
    }
    EXPECT_TRUE(messages.entries().empty());
}

TEST_F(EditorPhoto, ADoubleClickOpensTheStoredFileFromTempUnderItsPlainName)
{
    const QString temp = GetTempDirectory();
    const struct {
        const char* nombre;
        const char* written;
    } cases[] = {{"C:\\fotos\\a.jpg", "a.jpg"}, {"../../x.sh", "x.sh"}};
    for (const auto& c : cases) {
        QFile::remove(temp + QLatin1String(c.written));
        StandInReply r = StandInReply::object(Reply().value("files", 1).value("Nombre", c.nombre).json());
        r.files[QStringLiteral("Archivo")] = QByteArray("FOTO");
        server.on(QStringLiteral("TConsole.getArchivoAdjunto"), r);
        TfrmBase* f = openEditor();
        const auto before = calls("TConsole.getArchivoAdjunto").size();
        QTest::mouseDClick(image(f), Qt::LeftButton);
        ASSERT_EQ(calls("TConsole.getArchivoAdjunto").size(), before + 1) << c.nombre;
        EXPECT_EQ(lastParams("TConsole.getArchivoAdjunto"), (QStringList{"ArchivoId=9", "ItemId=1"}));
        QFile written(temp + QLatin1String(c.written));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.nombre;
        EXPECT_EQ(written.readAll(), QByteArray("FOTO"));
        EXPECT_EQ(written.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        f->Close(mrCancel);
    }
    // A script is never run: it is shown in its folder.
    EXPECT_FALSE(desktop.opened.contains(temp + QStringLiteral("x.sh")));

    // A product without a stored photo file: nothing.
    reply("TInventar.getProductoParam", productoParam(fd::withValues(registro(), {{"FotoId", 0}})));
    TfrmBase* f = openEditor();
    const auto before = calls("TConsole.getArchivoAdjunto").size();
    QTest::mouseDClick(image(f), Qt::LeftButton);
    EXPECT_EQ(calls("TConsole.getArchivoAdjunto").size(), before);
}

} // namespace
} // namespace pc
