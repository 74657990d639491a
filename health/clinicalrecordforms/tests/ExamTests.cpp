// The examination result: the report as rich text (or as plain text when stored so),
// given back byte for byte when not changed, the style buttons, templates at the caret,
// the mammography recommendation, the imaging studies and the viewer's address, the
// modes (another professional's result, a closed admission) and the print.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/devices/FontDialogService.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/RichTextEdit.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace crf {
namespace {

const QString kExam = QStringLiteral("TfrmClinicalRecordFormsExam");
const QString kPlantillas = QStringLiteral("TfrmMorbidityFormsPlntView");

// A stored report: bold text and a picture the editor keeps as it came.
const QString kRtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs20 Higado de "
                                    "\\b forma normal\\b0 .{\\pict\\pngblip 89504e47}\\par}");

QByteArray examParams(const QVariantMap& ing, const QList<QVariantMap>& novedad)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns + QStringList{"CodigoProd:S20", "NombreProd:S120"}, novedad));
    r.member("Adjuntos", rowsJson(kArchivoColumns, {}));
    r = empresa(r, 0);
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

QVariantMap ecografia(int responsable)
{
    return registro(91, responsable, dateTime(2024, 3, 1, 8, 0),
                    {{"CodigoProd", "881302"}, {"NombreProd", "ECOGRAFIA DE ABDOMEN TOTAL"}});
}

class Examen : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        picklists::installDouble(kPlantillas);
        reply("THospital.getParamsFormNovedad", examParams(ingreso(), {ecografia(15)}));
        reply("THospital.guardarNovedadLab", novedadGuardada(91));
        setIniParam(QStringLiteral("CLIENT"), QStringLiteral("VisorImagenes"), QStringLiteral("http://visor.local:8080"),
                    getProgramIniFile());
    }
    void replyStored(const QString& rtf, const QString& texto, const QString& dicom)
    {
        reply("THospital.getNovedadDataForm", datosForm({{"resultadoexamenrtf", rtf},
                                                         {"resultadoexamen", texto},
                                                         {"dicomid", dicom},
                                                         {"diagnosticoppal", "K760"},
                                                         {"resultadomamografia", "21"}}));
    }
    static RichTextEdit* editor(QObject* f) { return at<RichTextEdit>(f, "editor"); }
    // The DatosForm rows of the latest save, by name.
    QVariantMap saved() const
    {
        QVariantMap out;
        for (const QVariantMap& row : formdriver::tableRows(calls("THospital.guardarNovedadLab").last().param("DatosForm")))
            out.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
        return out;
    }
};

TEST_F(Examen, AStoredResultOpensAsRichTextAndGoesBackAsItCame)
{
    replyStored(kRtf, QStringLiteral("Higado de forma normal."), QStringLiteral("1.2.3\r\n4.5.6"));
    TfrmBase* exam = open(kExam, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    EXPECT_EQ(lastParams("THospital.getParamsFormNovedad"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
    EXPECT_EQ(exam->Caption(), QStringLiteral("Resultado"));
    EXPECT_EQ(at<Label>(exam, "lbResultado")->text(), QStringLiteral("881302 - ECOGRAFIA DE ABDOMEN TOTAL"));
    EXPECT_EQ(editor(exam)->plainText(), QStringLiteral("Higado de forma normal.[imagen]"));
    EXPECT_EQ(at<Label>(exam, "RecomendacionResultado")->text(), QStringLiteral("Riesgo conocido"));
    auto* estudios = at<QComboBox>(exam, "cbEstudio");
    EXPECT_TRUE(at<QWidget>(exam, "pnEstudio")->isVisibleTo(exam));
    ASSERT_EQ(estudios->count(), 2);
    EXPECT_EQ(estudios->currentText(), QStringLiteral("1.2.3"));

    EXPECT_EQ(accept(exam), QString());
    const StandInRequest r = calls("THospital.guardarNovedadLab").value(0);
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                           "ArchivoId", "FechaIni", "DatosForm"}));
    EXPECT_EQ(r.paramLines().mid(0, 7), (QStringList{"IngresoId=1520", "NovedadId=91", "NovedadIn=0", "ItemId=0",
                                                     "Operacion=1", "FormId=7", "ArchivoId=0"}));
    const QVariantMap datos = saved();
    EXPECT_EQ(datos.value("resultadoexamenrtf").toString(), kRtf);
    EXPECT_EQ(datos.value("resultadoexamen").toString(), QStringLiteral("Higado de forma normal.[imagen]"));
    EXPECT_EQ(datos.value("dicomid").toString(), QStringLiteral("1.2.3\r\n4.5.6"));
    EXPECT_EQ(datos.value("diagnosticoppal").toString(), QStringLiteral("K760"));
    EXPECT_EQ(results(kExam), (QStringList{"Operacion=1", "Novedad"}));
}

TEST_F(Examen, AResultStoredAsTextOpensAsTextAndAnEditIsWrittenAsRichText)
{
    replyStored(QString(), QStringLiteral("SIN HALLAZGOS"), QString());
    TfrmBase* exam = open(kExam, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    EXPECT_EQ(editor(exam)->plainText(), QStringLiteral("SIN HALLAZGOS"));
    EXPECT_FALSE(at<QWidget>(exam, "pnEstudio")->isVisibleTo(exam));

    // Bold with nothing selected acts on what is typed next; the button follows the caret.
    QTextEdit* edit = editor(exam)->editor();
    QTextCursor end = edit->textCursor();
    end.movePosition(QTextCursor::End);
    edit->setTextCursor(end);
    ASSERT_TRUE(fd::trigger(exam, QStringLiteral("acNegrilla")));
    EXPECT_TRUE(action(exam, "acNegrilla")->isChecked());
    edit->insertPlainText(QStringLiteral(" CONFIRMADO"));
    // A font chosen for a selection.
    RecordingFontDialogService fonts;
    ScopedFontDialogService scoped(fonts);
    QFont courier(QStringLiteral("Courier New"), 14);
    fonts.answer(courier);
    QTextCursor sel = edit->textCursor();
    sel.setPosition(0);
    sel.setPosition(3, QTextCursor::KeepAnchor);
    edit->setTextCursor(sel);
    EXPECT_FALSE(action(exam, "acNegrilla")->isChecked());
    ASSERT_TRUE(fd::trigger(exam, QStringLiteral("acFuente")));
    EXPECT_EQ(fonts.offered().size(), 1u);
    EXPECT_EQ(accept(exam), QString());
    const QVariantMap datos = saved();
    const QString rtf = datos.value("resultadoexamenrtf").toString();
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf"))) << s(rtf);
    EXPECT_TRUE(rtf.contains(QStringLiteral("HALLAZGOS\\b  CONFIRMADO"))) << s(rtf);
    EXPECT_TRUE(rtf.contains(QStringLiteral("Courier New"))) << s(rtf);
    EXPECT_EQ(datos.value("resultadoexamen").toString(), QStringLiteral("SIN HALLAZGOS CONFIRMADO"));
    EXPECT_EQ(datos.value("dicomid").toString(), QString());
}

TEST_F(Examen, PicturesAndFieldsAreKeptAndNeverRunAndLosingThemIsConfirmed)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    const QString conCampo = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs20 Ver "
        "{\\field{\\*\\fldinst HYPERLINK \"file:///etc/passwd\"}{\\fldrslt informe}} y "
        "{\\object\\objemb{\\*\\objclass Package}{\\*\\objdata 0102}}.\\par}");
    replyStored(conCampo, QString(), QString());
    TfrmBase* exam = open(kExam, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    QTextEdit* edit = editor(exam)->editor();
    EXPECT_TRUE(editor(exam)->plainText().contains(QStringLiteral("informe")));
    // Typing after the objects keeps them byte for byte.
    QTextCursor end = edit->textCursor();
    end.movePosition(QTextCursor::End);
    edit->setTextCursor(end);
    edit->insertPlainText(QStringLiteral(" Fin"));
    EXPECT_EQ(accept(exam), QString());
    const QString rtf = saved().value("resultadoexamenrtf").toString();
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\field{\\*\\fldinst HYPERLINK \"file:///etc/passwd\"}{\\fldrslt informe}}"))) << s(rtf);
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\*\\objdata 0102}"))) << s(rtf);
    EXPECT_TRUE(desktop.urls.isEmpty() && desktop.opened.isEmpty());

    // Deleting them asks first; "No" keeps the form open with the text as it is.
    exam = open(kExam, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    edit = editor(exam)->editor();
    edit->selectAll();
    edit->insertPlainText(QStringLiteral("Solo texto"));
    const int saves = int(calls("THospital.guardarNovedadLab").size());
    messages.answerDialog(mrNo);
    accept(exam);
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("El resultado contiene imágenes u objetos que no se conservarán. ¿Desea guardar solo el texto?"));
    EXPECT_EQ(int(calls("THospital.guardarNovedadLab").size()), saves);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("Solo texto"));
    messages.answerDialog(mrYes);
    accept(exam);
    ASSERT_EQ(int(calls("THospital.guardarNovedadLab").size()), saves + 1);
    EXPECT_EQ(saved().value("resultadoexamen").toString(), QStringLiteral("Solo texto"));
}

TEST_F(Examen, AChangedResultAboveOneMegabyteIsRefusedWithNothingLost)
{
    replyStored(QString(), QStringLiteral("CORTO"), QString());
    TfrmBase* exam = open(kExam, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    const QString largo = QString(1100 * 1024, QLatin1Char('x'));
    editor(exam)->editor()->selectAll();
    editor(exam)->editor()->insertPlainText(largo);
    EXPECT_EQ(accept(exam), QStringLiteral("El resultado excede el tamaño máximo permitido (1 MB). Reduzca el texto antes de guardar."));
    EXPECT_TRUE(calls("THospital.guardarNovedadLab").isEmpty());
    EXPECT_EQ(editor(exam)->plainText().size(), largo.size());
}

TEST_F(Examen, ATemplateReplacesTheSelectionWhileTheAdmissionIsOpen)
{
    picklists::script(kPlantillas, {"Plantilla=sin lesiones focales", "PlantillaId=0"});
    TfrmBase* exam = open(kExam, {"IngresoId=1520", "NovedadId=0", "Operacion=0"});
    EXPECT_TRUE(calls("THospital.getNovedadDataForm").isEmpty());
    QTextEdit* edit = editor(exam)->editor();
    edit->setPlainText(QStringLiteral("Higado XXX y bazo normales"));
    QTextCursor sel = edit->textCursor();
    sel.setPosition(7);
    sel.setPosition(10, QTextCursor::KeepAnchor);
    edit->setTextCursor(sel);
    ASSERT_TRUE(run(exam, QStringLiteral("acPlantilla")));
    EXPECT_EQ(params(kPlantillas), (QStringList{"PlantillaId=0", "FormId=7"}));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("Higado sin lesiones focales y bazo normales"));
    EXPECT_EQ(edit->textCursor().position(), 27);

    // The classification's recommendation follows the list.
    auto* mamografia = at<ImageComboBox>(exam, "resultadomamografia");
    struct {
        const char* value;
        const char* recommendation;
    } const cases[] = {
        {"1", "Necesidad de nuevo estudio imageneológico o mamograma previo para la evaluación"},
        {"21", "Riesgo conocido"},
        {"0", "No aplica"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(choose(exam, "resultadomamografia", QString::fromLatin1(c.value)), QString());
        EXPECT_EQ(at<Label>(exam, "RecomendacionResultado")->text(), QString::fromUtf8(c.recommendation)) << c.value;
    }
    mamografia->setCurrentIndex(-1);
    EXPECT_EQ(at<Label>(exam, "RecomendacionResultado")->text(), QStringLiteral("No aplica"));

    // A closed admission: no templates, no save.
    reply("THospital.getParamsFormNovedad", examParams(ingreso({{"Estado", "CE"}}), {}));
    TfrmBase* closed = open(kExam, {"IngresoId=1520", "NovedadId=0", "Operacion=0"});
    EXPECT_FALSE(enabled(closed, "acPlantilla"));
    EXPECT_FALSE(at<QPushButton>(closed, "btAceptar")->isEnabled());
}

TEST_F(Examen, TheViewerOpensOnlyAWebAddressWithTheStudyEncoded)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    const struct {
        const char* base;
        const char* studies;
        int chosen;
        const char* url;   // "" when nothing may open
    } cases[] = {
        {"http://visor.local:8080", "1.2.3\r\n4.5.6", 0, "http://visor.local:8080/stone-webviewer/index.html?study=1.2.3"},
        {"http://visor.local:8080", "1.2.3\r\n4.5.6", 1, "http://visor.local:8080/stone-webviewer/index.html?study=4.5.6"},
        {"https://pacs.clinica.co/", "a b&c", 0, "https://pacs.clinica.co/stone-webviewer/index.html?study=a%20b%26c"},
        {"http://usuario:clave@visor:8042/otra?x=1", "9", 0, "http://visor:8042/stone-webviewer/index.html?study=9"},
        {"file:///x", "1.2.3", 0, ""},
        {"", "1.2.3", 0, ""},
        {"javascript:alert(1)", "1", 0, ""},
        {"http://", "1", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        desktop.urls.clear();
        setIniParam(QStringLiteral("CLIENT"), QStringLiteral("VisorImagenes"), QString::fromLatin1(c.base), getProgramIniFile());
        replyStored(QString(), QStringLiteral("TEXTO"), QString::fromLatin1(c.studies));
        // The studies stay selectable in the view.
        TfrmBase* view = open(kExam, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
        at<QComboBox>(view, "cbEstudio")->setCurrentIndex(c.chosen);
        auto* boton = at<QPushButton>(view, "btDicom");
        EXPECT_EQ(boton->isEnabled(), *c.url != 0);
        boton->click();
        EXPECT_EQ(desktop.urls, *c.url ? QStringList{QString::fromLatin1(c.url)} : QStringList());
        view->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Examen, AnotherProfessionalsResultOpensDisabledUnlessTheUserMayChangeIt)
{
    replyStored(kRtf, QString(), QString());
    const struct {
        const char* rights;
        int responsable;
        bool editable;
    } cases[] = {{"RUN=S,AYD=S", 40, false}, {"RUN=S,AYD=S,ACT=S", 40, true}, {"RUN=S,AYD=S", 15, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + std::to_string(c.responsable));
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        reply("THospital.getParamsFormNovedad", examParams(ingreso(), {ecografia(c.responsable)}));
        TfrmBase* exam = open(kExam, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
        for (const char* name : {"editor", "pnArchivos", "btAceptar"})
            EXPECT_EQ(at(exam, name)->isEnabled(), c.editable) << name;
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
        exam->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Examen, FilesArePutOnlyOnANewResult)
{
    // A saved result takes no more files, even its own, open and with a picture at hand.
    MemoryClipboardService clipboard;
    ClipboardService::setInstance(&clipboard);
    QImage foto(40, 30, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    clipboard.setImage(foto);
    replyStored(QString(), QStringLiteral("TEXTO"), QString());
    const struct {
        const char* novedad;
        const char* operacion;
        bool enabled;
    } cases[] = {{"0", "0", true}, {"91", "1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operacion);
        clock.advanceSecs(120);
        TfrmBase* exam = open(kExam, {"IngresoId=1520", QStringLiteral("NovedadId=") + QString::fromLatin1(c.novedad),
                                      QStringLiteral("Operacion=") + QString::fromLatin1(c.operacion)});
        for (const char* name : {"acArchivo", "acImagen", "acScanner"})
            EXPECT_EQ(enabled(exam, name), c.enabled) << name;
        exam->Close(mrCancel);
        fd::processEvents();
    }
    ClipboardService::setInstance(nullptr);
}

TEST_F(Examen, TheViewIsReadOnlyAndPrintsItsDatasets)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    replyStored(kRtf, QString(), QString());
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* view = open(kExam, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    EXPECT_FALSE(at<QWidget>(view, "mnEditor")->isVisibleTo(view));
    EXPECT_FALSE(at<QWidget>(view, "pnAdjuntar")->isVisibleTo(view));
    EXPECT_TRUE(editor(view)->isReadOnly());
    EXPECT_TRUE(enabled(view, "acEditar"));
    // The edit button reads "Modificar R" and follows "Modificar Resultado(s)".
    auto* modificar = at<QToolButton>(view, "btEditar");
    EXPECT_EQ(modificar->text(), QStringLiteral("Modificar R"));
    EXPECT_EQ(action(view, QStringLiteral("acEditar"))->text(), QStringLiteral("Modificar Resultado(s)"));
    EXPECT_TRUE(modificar->isEnabled());
    // Pressed, the print button prints; its drop-down holds the preview and the design.
    auto* imprimir = at<QToolButton>(view, "btImprimir");
    EXPECT_EQ(imprimir->defaultAction()->text(), QStringLiteral("Imprimir Resultado(s)"));
    QStringList items;
    for (QAction* a : imprimir->menu()->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{"Presentación Preliminar", "Modificar Diseño"}));
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALRECORDFORMSEX"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Resultado", "Novedad", "Empresa"}));
    EXPECT_EQ(calls("THospital.getDatosEmpresa").size(), 1);

    // Without "AYD" the result is not modified from the view; a closed admission neither.
    permisos(QStringLiteral("RUN=S"));
    clock.advanceSecs(120);
    TfrmBase* sinDerecho = open(kExam, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    EXPECT_FALSE(enabled(sinDerecho, "acEditar"));
    EXPECT_FALSE(at<QToolButton>(sinDerecho, "btEditar")->isEnabled());
    permisos(QStringLiteral("RUN=S,AYD=S"));
    clock.advanceSecs(120);
    reply("THospital.getParamsFormNovedad", examParams(ingreso({{"Estado", "CE"}}), {ecografia(15)}));
    EXPECT_FALSE(enabled(open(kExam, {"IngresoId=1520", "NovedadId=91", "Operacion=6"}), "acEditar"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace crf
