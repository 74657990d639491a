// "Ecocardiografía": an echocardiography report, a diagnostic report of the findings of
// the server's table "ECOCARD" (DiagnosticReportForm), its indication, the procedure's
// description (with its own template, number 50, added below what is written) and the
// M-mode, two-dimensional and Doppler measurements, each typed in with its unit.
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/DiagnosticReportForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/TemplatePicker.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QToolButton>

namespace {

const ReportMember kEcoCMember{.className = "TfrmClinicalRecordFormsEcoC",
    .caption = "Ecocardiografía",
    .defaultFormId = 60,
    .tablaPrm = "ECOCARD",
    .lockNoun = "La Ecocardiografía",
    .reportCode = "PATIENTADMISSIONEOCC",
    .focusControl = "Indicacion",
    .templateImage = "comment",
    .singleClick = true,
    .memoWidth = 550,
    .memoHeight = 250};

const CareEventSpec kEcoCSpec = diagnosticReportSpec(kEcoCMember);

const LayoutRow kEcoCPages[] = {
    {LayoutKind::Page, "tsDatosIniciales", " Datos Iniciales "},
    {LayoutKind::UpperText, "Indicacion", "Indicación :", nullptr, 1},
    {LayoutKind::Group, "gbDescripcion", nullptr},
    {LayoutKind::Memo, "DescripcionProc", "Descripción Procedimiento :", nullptr, 1},
    {LayoutKind::Group, "gbModoM", "Modo M o Bidimensional"},
    {LayoutKind::Number, "RaizAortica", "Raíz aórtica :", nullptr, 1, 80},
    {LayoutKind::Number, "AuriculaIzqM", "Aurícula Izquierda :", nullptr, 1, 80},
    {LayoutKind::Number, "ValvulaAortica", "Válvula Aórtica :", nullptr, 1, 80},
    {LayoutKind::Number, "VentriculoIzqDiast", "Ventrículo Izquierdo Diástole :", nullptr, 1, 80},
    {LayoutKind::Number, "VentriculoIzqSist", "Ventrículo Izquierdo Sistole :", nullptr, 1, 80},
    {LayoutKind::Number, "SeptumInterv", "Septum Interventricular :", nullptr, 1, 80},
    {LayoutKind::Number, "ParedPost", "Pared Posterior :", nullptr, 1, 80},
    {LayoutKind::Number, "IMV", "Indice de Masa Ventricular :", nullptr, 1, 80},
    {LayoutKind::Number, "GrosorRelativo", "Grosor Relativo :", nullptr, 1, 80},
    {LayoutKind::Group, "gbBidimensional", " Bidimensional"},
    {LayoutKind::Number, "VolFinDiast", "Volumen fin Diástole :", nullptr, 1, 80},
    {LayoutKind::Number, "VolFinSist", "Volumen fin Sistole :", nullptr, 1, 80},
    {LayoutKind::Number, "FraccionEyec", "Fracción de eyección :", nullptr, 1, 80},
    {LayoutKind::Number, "AuriculaIzqB", "Aurícula Izquierda :", nullptr, 1, 80},
    {LayoutKind::Number, "AuriculaIzqD", "Auricula Derecha :", nullptr, 1, 80},
    {LayoutKind::Number, "RelacionEA", "Relación E/A :", nullptr, 1, 80},
    {LayoutKind::Number, "RelacionEe", "Relación E e' :", nullptr, 1, 80},
};

// The unit shown after each measurement.
const struct {
    const char* control;
    const char* unit;
} kEcoCUnits[] = {
    {"RaizAortica", "mm."},
    {"AuriculaIzqM", "mm."},
    {"ValvulaAortica", "mm."},
    {"VentriculoIzqDiast", "mm."},
    {"VentriculoIzqSist", "mm."},
    {"SeptumInterv", "mm."},
    {"ParedPost", "mm."},
    {"IMV", "gr/m2"},
    {"GrosorRelativo", "mm."},
    {"VolFinDiast", "ml."},
    {"VolFinSist", "ml."},
    {"FraccionEyec", "%"},
    {"AuriculaIzqB", "cms2"},
    {"AuriculaIzqD", "cms2"},
};

class TfrmClinicalRecordFormsEcoC : public DiagnosticReportForm {
public:
    explicit TfrmClinicalRecordFormsEcoC(QObject* AOwner)
            : DiagnosticReportForm(kEcoCSpec, kEcoCMember, kEcoCPages, AOwner)
    {
        for (const auto& u : kEcoCUnits) {
            QWidget* editor = findChild<QWidget*>(QString::fromLatin1(u.control));
            QLayout* layout = editor ? editor->parentWidget()->layout() : nullptr;
            if (!layout)
                continue;
            auto* box = new QWidget(editor->parentWidget());
            auto* h = new QHBoxLayout(box);
            h->setContentsMargins(0, 0, 0, 0);
            delete layout->replaceWidget(editor, box);
            h->addWidget(editor);
            h->addWidget(
                new Label(QString::fromLatin1(u.unit), box, QStringLiteral("lb") + QString::fromLatin1(u.control)));
            h->addStretch(1);
        }
        // The Doppler's two relations under their heading, in the two-dimensional group.
        FormControls::headingAbove(findChild<QWidget*>(QStringLiteral("RelacionEA")), "lbDoppler", "Doppler");
        // The description's own template, added below what is written.
        acPlantillaI
            = addAction(QStringLiteral("acPlantillaI"), QStringLiteral("Plantilla"), QStringLiteral("comment"), 50);
        acPlantillaI->setExecuteHandler([this](Action& a) { FPlantillas->open(a.Tag()); });
        acPlantillaI->setUpdateHandler([this](Action& a) { a.setEnabled(FOperation != rcCon); });
        // The button stands beside the description, on its row.
        QWidget* descripcion = findChild<QWidget*>(QStringLiteral("DescripcionProc"));
        auto* boton = new QToolButton(descripcion->parentWidget());
        boton->setObjectName(QStringLiteral("btPlantillaI"));
        boton->setDefaultAction(acPlantillaI);
        if (QLayout* layout = descripcion->parentWidget()->layout()) {
            auto* fila = new QWidget(descripcion->parentWidget());
            fila->setObjectName(QStringLiteral("pnDescripcionProc"));
            auto* h = new QHBoxLayout(fila);
            h->setContentsMargins(0, 0, 0, 0);
            delete layout->replaceWidget(descripcion, fila);
            h->addWidget(descripcion, 1);
            h->addWidget(boton, 0, Qt::AlignTop);
        }
    }

protected:
    void afterOpeningCall() override
    {
        DiagnosticReportForm::afterOpeningCall();
        // Only a template of the description's own group goes into it.
        FPlantillas->addMemo(
            50, findChild<QWidget*>(QStringLiteral("DescripcionProc")), TemplatePicker::Placement::NewLine);
    }

private:
    Action* acPlantillaI = nullptr;
};

} // namespace

TfrmBase* newTfrmClinicalRecordFormsEcoC(QObject* AOwner) { return new TfrmClinicalRecordFormsEcoC(AOwner); }
