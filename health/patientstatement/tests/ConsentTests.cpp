// The informed consent: the template's variables laid out two per line, the admission
// row the report prints, the PDF stored among the admission's attachments, and the
// signature taken from the mouse, the patient register's dialog, the pad, the clipboard
// and a file.
#include "health/patientstatement/tests/StatementFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/devices/tests/doubles/FakeSignaturePad.h"
#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace pstat {
namespace {

const QString kCInf = QStringLiteral("TfrmPatientStatementCInf");
const QStringList kVariableCols{"Codigo:I", "NombreParm", "ValorInt:I"};

// The picture control's image, through its Qt property-free accessor: grabbed as drawn.
QImage pictureOf(QObject* form)
{
    QWidget* w = fd::find<QWidget>(form, QStringLiteral("imFirma"));
    return w->property("picture").value<QImage>();
}

bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

void stroke(QWidget* w, QPoint from, QPoint to)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, w->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

class Consent : public StatementFixture {
protected:
    void SetUp() override
    {
        StatementFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        ClipboardService::setInstance(&clipboard);
        picklists::installDouble(QStringLiteral("TfrmBeneficiariesFirm"));
        formato({}, "Consentimiento cirugía");
        const QStringList personal{"UsuarioId:I", "CodigoUsr", "NombreUsr"};
        reply(QStringLiteral("THospital.getPersonalXCodigo"), Reply().table(QStringLiteral("result"), personal, {}));
        server.on(QStringLiteral("THospital.getPersonalXCodigo"), {{QStringLiteral("CodigoUsr"), QStringLiteral("DR1")}},
                  StandInReply::object(Reply().table(QStringLiteral("result"), personal, {{31, "DR1", "CARLOS MEDINA"}}).json()));
        StandInReply adjunto = StandInReply::object(Reply().table(QStringLiteral("result"), {"ArchivoId:I"}, {{5}}).json());
        adjunto.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QStringLiteral("THospital.AdjuntarArchivoNovedad"), adjunto);
    }
    void TearDown() override
    {
        ClipboardService::setInstance(nullptr);
        report::ReportUi::setInstance(nullptr);
        SignaturePad::setMaker({});
        StatementFixture::TearDown();
    }

    // The template (its five default captions, the third empty) and its variables.
    void formato(const QList<QVariantList>& variables, const char* nombre)
    {
        reply(QStringLiteral("THospital.getIngresoFormatoCInf"),
              Reply()
                  .table(QStringLiteral("Variables"), kVariableCols, variables)
                  .table(QStringLiteral("Formato"),
                         {"NombreFrm", "NombreDato1", "NombreDato2", "NombreDato3", "NombreDato4", "NombreDato5"},
                         {{nombre, "Procedimiento", "Riesgos", "", "Alternativas", "Testigo"}})
                  .table(QStringLiteral("result"), {"IngresoId:I", "NombreBen", "MedicoId:I", "NombreUsr", "CodigoUsr"},
                         {{55, "ANA PEREZ", 4, "DRA ROJAS", "DR4"}})
                  .table(QStringLiteral("Usuario"), {"HistoriaId:I", "NombreBen"}, {{7, "ANA PEREZ"}})
                  .table(QStringLiteral("Empresa"), {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA LOS ANDES"}}));
    }

    TfrmBase* openConsent(const QStringList& lines = {"IngresoId=55", "FormatoId=7"})
    {
        TfrmBase* form = open(kCInf, lines);
        EXPECT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
        return form;
    }

    report::RecordingReportUi ui;
    MemoryClipboardService clipboard;
};

TEST_F(Consent, TheVariablesFillTwoColumnsAndPrintAsTyped)
{
    TfrmBase* form = openConsent();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getIngresoFormatoCInf")), (QStringList{"IngresoId=55", "FormatoId=7"}));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbFormato"))->text(), QString::fromUtf8("Consentimiento cirugía"));
    QWidget* medico = fd::find<QWidget>(form, QStringLiteral("edMedicoId"));
    const QPoint origin = medico->pos();
    const struct {
        const char* name;
        int dx;
        int line;
    } cells[] = {{"DatoInf1", 0, 1}, {"DatoInf2", 450, 1}, {"DatoInf4", 450, 2}, {"DatoInf5", 0, 3}};
    for (const auto& c : cells) {
        QWidget* w = fd::find<QWidget>(form, QLatin1String(c.name));
        EXPECT_EQ(w->pos(), origin + QPoint(c.dx, 34 * c.line)) << c.name;
        EXPECT_EQ(w->height(), medico->height()) << c.name;
    }
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("DatoInf3")), nullptr);
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("lbDato3")), nullptr);
    TClientDataSet* ingreso = table(form, "tbIngreso");
    ASSERT_NE(ingreso->FindField(QStringLiteral("DatoInf3")), nullptr);
    EXPECT_EQ(ingreso->FindField(QStringLiteral("DatoInf3"))->Size(), 250);
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbDato4"))->text(), QStringLiteral("Alternativas :"));

    // Kinds: 6 a calculator, 11 a date; their text as shown goes into the row.
    formato({{1, "Valor", 6}, {2, "Fecha Cirugía", 11}, {3, "Sin entrada", 0}}, "Anestesia");
    form = openConsent();
    ASSERT_NE(form, nullptr);
    auto* valor = fd::find<CalcEdit>(form, QStringLiteral("DatoInf1"));
    auto* fecha = fd::find<DateEdit>(form, QStringLiteral("DatoInf2"));
    EXPECT_NE(form->findChild<QLabel*>(QStringLiteral("lbDato3")), nullptr);
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("DatoInf3")), nullptr);
    valor->setValue(1500);
    fecha->setDate(naive::dateTime(2024, 3, 5));
    fd::clickButton(form, QStringLiteral("btImprimir"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CONSINF7"));
    ingreso = table(form, "tbIngreso");
    EXPECT_EQ(ingreso->FieldByName(QStringLiteral("DatoInf1"))->AsString(), valor->text());
    EXPECT_EQ(ingreso->FieldByName(QStringLiteral("DatoInf2"))->AsString(), fecha->text());
    // No professional chosen: the server's stays.
    EXPECT_EQ(ingreso->FieldByName(QStringLiteral("CodigoUsr"))->AsString(), QStringLiteral("DR4"));
    QStringList order;
    for (const auto& slot : form->findChild<TdmPrint*>()->frInforme->dataSets())
        order << slot->userName();
    EXPECT_EQ(order, (QStringList{"Ingreso", "Empresa", "Historia"}));

    // Without a template: number 0.
    form = openConsent({"IngresoId=55"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getIngresoFormatoCInf")), (QStringList{"IngresoId=55", "FormatoId=0"}));
    fd::clickButton(form, QStringLiteral("btImprimir"));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CONSINF0"));
}

TEST_F(Consent, ATextVariableTakesNoMoreThanTheDocumentPrints)
{
    TfrmBase* form = openConsent();
    ASSERT_NE(form, nullptr);
    auto* procedimiento = fd::find<TextEdit>(form, QStringLiteral("DatoInf1"));
    procedimiento->setText(QString(300, QLatin1Char('A')));
    fd::clickButton(form, QStringLiteral("btImprimir"));
    ASSERT_EQ(ui.entries.size(), 1u);
    // What the clerk sees in the box is what the consent prints, to the last letter.
    EXPECT_EQ(table(form, "tbIngreso")->FieldByName(QStringLiteral("DatoInf1"))->AsString(), procedimiento->text());
}

TEST_F(Consent, AProfessionalUndoneAfterAPreviewNoLongerPrints)
{
    TfrmBase* form = openConsent();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(typeAndLeave(form, QStringLiteral("edMedicoId"), QStringLiteral("DR1")), QString());
    fd::clickButton(form, QStringLiteral("btImprimir"));
    TClientDataSet* ingreso = table(form, "tbIngreso");
    ASSERT_EQ(ingreso->FieldByName(QStringLiteral("NombreUsr"))->AsString(), QStringLiteral("CARLOS MEDINA"));

    // The code taken back, then one the server does not know: the admission's own prints
    // again, and no name stands beside the box.
    auto* box = fd::find<QWidget>(form, QStringLiteral("edMedicoId"));
    for (const char* code : {"", "X"}) {
        SCOPED_TRACE(code);
        if (*code) {
            typeAndLeave(form, QStringLiteral("edMedicoId"), QLatin1String(code));
        } else {
            // Erased key by key, as the clerk does.
            fd::focus(box);
            for (int i = 0; i < 3; ++i)
                fd::pressKey(box, Qt::Key_Backspace);
            ASSERT_TRUE(DataEditor::of(box)->validateEdit());
        }
        EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbMedicoId"))->text(), QString());
        fd::clickButton(form, QStringLiteral("btImprimir"));
        EXPECT_EQ(ingreso->FieldByName(QStringLiteral("MedicoId"))->AsInteger(), 4);
        EXPECT_EQ(ingreso->FieldByName(QStringLiteral("NombreUsr"))->AsString(), QStringLiteral("DRA ROJAS"));
        EXPECT_EQ(ingreso->FieldByName(QStringLiteral("CodigoUsr"))->AsString(), QStringLiteral("DR4"));
        ASSERT_EQ(typeAndLeave(form, QStringLiteral("edMedicoId"), QStringLiteral("DR1")), QString());
        fd::clickButton(form, QStringLiteral("btImprimir"));
    }
}

// A code whose look-up comes back without a professional is refused, whether another
// professional was taken before it or only the template was read: the admission's own
// professional prints, under no name of another.
TEST_F(Consent, AProfessionalAnsweredWithoutARowIsRefused)
{
    for (const char* before : {"DR1", ""}) {
        SCOPED_TRACE(before);
        server.on(QStringLiteral("THospital.getPersonalXCodigo"), {{QStringLiteral("CodigoUsr"), QStringLiteral("DR9")}},
                  StandInReply::object(QByteArray("{}")));
        TfrmBase* form = openConsent();
        ASSERT_NE(form, nullptr);
        if (*before)
            ASSERT_EQ(typeAndLeave(form, QStringLiteral("edMedicoId"), QLatin1String(before)), QString());
        EXPECT_NE(typeAndLeave(form, QStringLiteral("edMedicoId"), QStringLiteral("DR9")), QString());
        EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbMedicoId"))->text(), QString());
        fd::clickButton(form, QStringLiteral("btImprimir"));
        TClientDataSet* ingreso = table(form, "tbIngreso");
        EXPECT_EQ(ingreso->FieldByName(QStringLiteral("MedicoId"))->AsInteger(), 4);
        EXPECT_EQ(ingreso->FieldByName(QStringLiteral("NombreUsr"))->AsString(), QStringLiteral("DRA ROJAS"));
        form->Close();
        fd::processEvents();
    }
}

// The document is the admission's: a reply without the admission's record opens none.
TEST_F(Consent, AnAdmissionTheServerDoesNotSendBackOpensNoConsent)
{
    const auto without = [](bool emptyTable) {
        Reply r;
        r.table(QStringLiteral("Variables"), kVariableCols, {})
            .table(QStringLiteral("Formato"), {"NombreFrm"}, {{"Consentimiento cirugía"}});
        if (emptyTable)
            r.table(QStringLiteral("result"), {"IngresoId:I", "NombreBen", "MedicoId:I", "NombreUsr", "CodigoUsr"}, {});
        return r;
    };
    // The admission's table empty, or left out.
    for (const bool emptyTable : {true, false}) {
        reply(QStringLiteral("THospital.getIngresoFormatoCInf"), without(emptyTable));
        TfrmBase* form = nullptr;
        QString refused;
        try {
            form = open(kCInf, {"IngresoId=55", "FormatoId=7"});
        } catch (const AppError& e) {
            refused = e.message();
        }
        EXPECT_EQ(form, nullptr);
        EXPECT_EQ(refused, QString::fromUtf8("El servidor no devolvió el ingreso 55 para el Consentimiento Informado"));
    }
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(Consent, AcceptingStoresThePdfUnderTheTemplatesName)
{
    TfrmBase* form = openConsent();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edMedicoId"), QStringLiteral("X")),
              QStringLiteral("El número de Identificación especificado no fue encontrado."));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edMedicoId"), QStringLiteral("DR1")), QString());
    fd::find<TextEdit>(form, QStringLiteral("DatoInf1"))->setText(QStringLiteral("APENDICECTOMIA"));
    // What prints: the professional chosen and the variables typed.
    fd::clickButton(form, QStringLiteral("btImprimir"));
    TClientDataSet* ingreso = table(form, "tbIngreso");
    EXPECT_EQ(ingreso->FieldByName(QStringLiteral("MedicoId"))->AsInteger(), 31);
    EXPECT_EQ(ingreso->FieldByName(QStringLiteral("NombreUsr"))->AsString(), QStringLiteral("CARLOS MEDINA"));
    EXPECT_EQ(ingreso->FieldByName(QStringLiteral("CodigoUsr"))->AsString(), QStringLiteral("DR1"));
    EXPECT_EQ(ingreso->FieldByName(QStringLiteral("DatoInf1"))->AsString(), QStringLiteral("APENDICECTOMIA"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.AdjuntarArchivoNovedad")).isEmpty());

    fd::clickButton(form, QStringLiteral("btAceptar"));
    ASSERT_EQ(calls(QStringLiteral("THospital.AdjuntarArchivoNovedad")).size(), 1) << messages.texts().join('\n').toStdString();
    const StandInRequest sent = calls(QStringLiteral("THospital.AdjuntarArchivoNovedad")).last();
    ASSERT_EQ(sent.uploads.size(), 1);
    const QByteArray pdf = sent.uploads[0].second;
    EXPECT_EQ(sent.uploads[0].first, QStringLiteral("Archivo"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(sent.param(QStringLiteral("IngresoId")), QStringLiteral("55"));
    EXPECT_EQ(sent.param(QStringLiteral("NovedadId")), QStringLiteral("1"));
    EXPECT_EQ(sent.param(QStringLiteral("Nombre")), QString::fromUtf8("Consentimiento cirugía.pdf"));
    EXPECT_EQ(sent.param(QStringLiteral("Descripcion")), QString());
    EXPECT_EQ(sent.param(QStringLiteral("Tamano")), QString::number(pdf.size()));

    // Only the name after the last folder or drive mark.
    formato({}, "A\\B:C");
    form = openConsent();
    ASSERT_NE(form, nullptr);
    fd::clickButton(form, QStringLiteral("btAceptar"));
    EXPECT_EQ(calls(QStringLiteral("THospital.AdjuntarArchivoNovedad")).last().param(QStringLiteral("Nombre")),
              QStringLiteral("C.pdf"));

    // A refused attachment leaves the form open with what was typed.
    server.on(QStringLiteral("THospital.AdjuntarArchivoNovedad"), StandInReply::exception(QStringLiteral("Disco lleno")));
    form = openConsent();
    ASSERT_NE(form, nullptr);
    fd::find<TextEdit>(form, QStringLiteral("DatoInf1"))->setText(QStringLiteral("BIOPSIA"));
    fd::clickButton(form, QStringLiteral("btAceptar"));
    EXPECT_TRUE(messages.texts().last().contains(QStringLiteral("Disco lleno")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("DatoInf1"))->Text(), QStringLiteral("BIOPSIA"));
}

// The consent is attached once: an opener failing when the form closes leaves no form
// open for a second Aceptar that would attach the same document again.
TEST_F(Consent, AnAttachedConsentClosesEvenWhenTheOpenerFailsWithIt)
{
    const bool open = leftOpenWhenTheOpenerFails(kCInf, {"IngresoId=55", "FormatoId=7"},
                                                 [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    EXPECT_FALSE(open) << "the consent the server stored stayed open";
    EXPECT_EQ(calls(QStringLiteral("THospital.AdjuntarArchivoNovedad")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
        << messages.texts().join('\n').toStdString();
}

TEST_F(Consent, TheSignatureComesFromTheMouseADialogThePadTheClipboardOrAFile)
{
    TfrmBase* form = openConsent();
    ASSERT_NE(form, nullptr);
    QWidget* firma = fd::find<QWidget>(form, QStringLiteral("imFirma"));

    // Drawn with the mouse on an empty picture, then over a loaded 1300 x 430 one.
    stroke(firma, {10, 10}, {200, 100});
    EXPECT_TRUE(hasInk(pictureOf(form)));
    QImage blank(1300, 430, QImage::Format_RGB32);
    blank.fill(Qt::white);
    clipboard.setImage(blank);
    ASSERT_TRUE(run(form, QStringLiteral("acImagen")));
    EXPECT_EQ(pictureOf(form).size(), QSize(1300, 430));
    EXPECT_FALSE(hasInk(pictureOf(form)));
    stroke(firma, {600, 200}, {640, 210});
    const QImage signed_ = pictureOf(form);
    EXPECT_TRUE(hasInk(signed_));
    // The stroke lands where it was drawn, in the picture's own pixels (twice the box).
    EXPECT_NE(signed_.pixel(1200, 400), qRgb(255, 255, 255));

    // Clipboard text leaves the picture as it is.
    clipboard.setText(QStringLiteral("no es una imagen"));
    ASSERT_TRUE(run(form, QStringLiteral("acImagen")));
    EXPECT_EQ(pictureOf(form).size(), QSize(1300, 430));

    // The patient register's dialog: its picture as it came; a cancelled one changes nothing.
    onModal(QStringLiteral("TfrmBeneficiariesFirm"), [](TfrmBase& dialog) {
        QImage small(10, 10, QImage::Format_RGB32);
        small.fill(Qt::black);
        auto* firmaObj = new QObject(&dialog);
        firmaObj->setProperty("Picture", small);
        dialog.AddResultParam(QStringLiteral("Firma"), firmaObj, true);
        dialog.Close(mrOk);
    });
    ASSERT_TRUE(run(form, QStringLiteral("acFirmar")));
    EXPECT_EQ(pictureOf(form).size(), QSize(10, 10));
    onModal(QStringLiteral("TfrmBeneficiariesFirm"), [](TfrmBase& dialog) { dialog.Close(mrCancel); });
    ASSERT_TRUE(run(form, QStringLiteral("acFirmar")));
    EXPECT_EQ(pictureOf(form).size(), QSize(10, 10));

    // A file that is no picture: refused, the picture kept.
    const QString texto = folder.filePath(QStringLiteral("firma.txt"));
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no soy una imagen");
    f.close();
    messages.answerFile(texto);
    ASSERT_TRUE(run(form, QStringLiteral("acArchivo")));
    EXPECT_TRUE(messages.texts().last().contains(QStringLiteral("no es una imagen")));
    EXPECT_EQ(pictureOf(form).size(), QSize(10, 10));
}

TEST_F(Consent, ThePadStartsEmptyOnEachActivationAndHandsItsPictureOver)
{
    FakeSignaturePad* pad = nullptr;
    SignaturePad::setMaker([&pad](QWidget*) {
        auto made = std::make_unique<FakeSignaturePad>();
        pad = made.get();
        return made;
    });
    // The pad's files go to a temporary folder of this test's own: other suites running
    // at the same time make pad files of their own in the common one.
    QTemporaryDir ownTemp;
    ASSERT_TRUE(ownTemp.isValid());
    const QByteArray savedTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(ownTemp.path()));
    const auto restoreTemp = qScopeGuard([&savedTemp] {
        if (savedTemp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTemp);
    });
    TfrmBase* form = openConsent();
    ASSERT_NE(form, nullptr);
    const auto padFiles = [] {
        return QDir(QDir::tempPath()).entryList({QStringLiteral("firma-*")}, QDir::AllEntries | QDir::Hidden);
    };
    const QStringList before = padFiles();
    onModal(QStringLiteral("TfrmPatientStatementFirm"), [&pad](TfrmBase& dialog) {
        ASSERT_NE(pad, nullptr);
        const int before = pad->clears;
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&dialog, &activate);
        EXPECT_EQ(pad->clears, before + 1);
        // Nothing signed: said, and the dialog stays.
        fd::clickButton(&dialog, QStringLiteral("btAceptar"));
        EXPECT_TRUE(dialog.isVisible());
        QImage signature(120, 40, QImage::Format_RGB32);
        signature.fill(Qt::black);
        pad->sign(signature);
        fd::clickButton(&dialog, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(form, QStringLiteral("acScanner")));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("No se ha capturado la firma en el dispositivo."));
    EXPECT_EQ(pictureOf(form).size(), QSize(120, 40));
    // The pad's file is gone once the picture has it.
    EXPECT_EQ(padFiles(), before);
}

TEST_F(Consent, ADocumentThatCannotBeLaidOutIsNeitherShownNorStored)
{
    // A design naming a field the admission row does not have.
    QFile design(QDir(ProgramFolder::subFolder(QStringLiteral("Reportes"))).filePath(QStringLiteral("CONSINF9.qrep")));
    ASSERT_TRUE(design.open(QIODevice::WriteOnly));
    design.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<report name=\"CONSINF9\" width=\"216\" height=\"279\">\n"
                 "  <band type=\"MasterData\" height=\"5\" dataset=\"Ingreso\">\n"
                 "    <memo x=\"0\" y=\"0\" w=\"100\" h=\"5\">[Ingreso.\"NoExiste\"]</memo>\n"
                 "  </band>\n"
                 "</report>\n");
    design.close();
    TfrmBase* form = openConsent({"IngresoId=55", "FormatoId=9"});
    ASSERT_NE(form, nullptr);
    const QString refused =
        QString::fromUtf8("No fue posible generar el documento: el informe no tiene diseño o no produjo páginas.");
    fd::clickButton(form, QStringLiteral("btImprimir"));
    EXPECT_EQ(messages.texts().last(), refused);
    EXPECT_TRUE(ui.entries.empty());
    fd::clickButton(form, QStringLiteral("btAceptar"));
    EXPECT_EQ(messages.texts().last(), refused);
    EXPECT_TRUE(calls(QStringLiteral("THospital.AdjuntarArchivoNovedad")).isEmpty());
    EXPECT_TRUE(form->isVisible());
}

} // namespace
} // namespace pstat
