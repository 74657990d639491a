// "Evaluación Neurológica": one neurological evaluation of an admitted patient: vital
// signs, pupils, muscle strength, state of consciousness and the Glasgow coma scale with
// its reading. The scale's items are the infant or adult ones by the patient's age in
// calendar years at entry; the score and its reading follow the nurse's clicks; the
// three groups are required before saving, which also sends the one-row table of the
// values as "Lectura".
#include "health/formengine/FormControls.h"
#include "health/formengine/scales/Glasgow.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/common/SafetyRecordForm.h"
#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"
#include "health/patientsafetyforms/common/ReadingItems.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

namespace {


const LayoutRow kGlswLayout[] = {
    {LayoutKind::Page, "tsBasicos", " Evaluación Neurológica "},
    {LayoutKind::Group, "gbSignos", " Signos Vitales "},
    {LayoutKind::Number, "FrecResp", "Frecuencia Respiratoria :", nullptr, 1},
    {LayoutKind::Number, "FrecCard", "Frecuencia Cardiaca :", nullptr, 1},
    {LayoutKind::Number, "PresSist", "Presión Arterial Sístole :", nullptr, 1},
    {LayoutKind::Number, "PresDias", "Presión Arterial Diástole :", nullptr, 1},
    {LayoutKind::Number, "PresMed", "P.A.M. :", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Number, "Temperatura", "Temperatura :", nullptr, 1},
    // One caption for both reactions, the right eye's first; each size with its unit after it.
    {LayoutKind::Group, "gbPupilas", nullptr},
    {LayoutKind::List, "ReaccnOjoD", "Reacción Pupilar :", ReadingItems::kPupila, 1},
    {LayoutKind::List, "ReaccnOjoI", nullptr, ReadingItems::kPupila, 1},
    {LayoutKind::Number, "TamanoD", "Pupila Derecha :", nullptr, 1},
    {LayoutKind::Number, "TamanoI", "Pupila Izquierda :", nullptr, 1},
    {LayoutKind::Group, "gbFuerza", "Fuerza Muscular :"},
    {LayoutKind::List, "MuscularD", "Lado derecho :", ReadingItems::kFuerza, 1},
    {LayoutKind::List, "MuscularI", "Lado Izquierdo :", ReadingItems::kFuerza, 1},
    {LayoutKind::Group, "gbConciencia", "Estado Conciencia :"},
    {LayoutKind::List, "EstadoConc", "Estado :", "Alerta=A|Obnubilación=O|Estupor=E|Coma=C", 1},
    {LayoutKind::Group, "gbGlasgow", " Escala de Glasgow "},
    {LayoutKind::Choice, "AperturaOcular", "Apertura Ocular :", nullptr, 1, 0, "0", 1},
    {LayoutKind::Choice, "RespuestaVerbal", "Respuesta Verbal :", nullptr, 1, 0, "0", 1},
    {LayoutKind::Choice, "RespuestaMotriz", "Respuesta Motriz :", nullptr, 1, 0, "0", 2},
    {LayoutKind::Label, "Glasgow", "Puntaje Glasgow :", nullptr, 1, 0, "0"},
    {LayoutKind::Label, "lbValoracion", nullptr, nullptr, 0, 0, "Valoración"},
    {LayoutKind::Label, "lbECG", "E.C.G :", nullptr, 1},
    {LayoutKind::Label, "lbTCE", "T.C.E :", nullptr, 1},
};

const char* const kGroups[] = {"AperturaOcular", "RespuestaVerbal", "RespuestaMotriz"};
const char* const kGroupItems[] = {"apertura Ocular", "Respusta Verbal", "Respuesta Motriz"};

const SafetyReportData kReport[] = {
    {"Ingreso", "tbIngreso"}, {"Empresa", "tbEmpresa"}, {"Novedad", "tbNovedad"}, {"Atencion", "tbAtencion"}};

// The reading and its titles show while the score is above 0.
void showTitles(SafetyRecordForm& f, bool shown)
{
    for (const char* name : {"lbValoracion", "lbECG", "lbTCE"}) {
        QWidget* w = FormControls::control(&f, QString::fromLatin1(name));
        w->setVisible(shown);
        if (QLabel* title = FormControls::labelOf(w))
            title->setVisible(shown);
    }
}

void showReading(SafetyRecordForm& f, int score)
{
    const Glasgow::Reading r = Glasgow::read(score);
    f.setAnswer(QStringLiteral("lbECG"), r.consciousness);
    f.setAnswer(QStringLiteral("lbTCE"), r.injury);
    showTitles(f, r.shown);
}

void scoreGlasgow(SafetyRecordForm& f)
{
    const QStringList v = f.answers(kGroups);
    const int score = Glasgow::score(v.value(0), v.value(1), v.value(2));
    f.setAnswer(QStringLiteral("Glasgow"), QString::number(score));
    showReading(f, score);
}

const SafetyRecordSpec kGlsw{
    .className = "TfrmPatientSafetyFormsGlsw",
    .caption = "Evaluación Neurológica",
    .defaultFormId = 100,
    .reportCode = "PATIENTSAFETYFORMSGLSW",
    .lockNoun = "La Evaluación Neurológica",
    .focusControl = "FrecCard",
    .layout = kGlswLayout,
    .scored = kGroups,
    .score = scoreGlasgow,
    .required = kGroups,
    .requiredItems = kGroupItems,
    .size = {820, 640},
    .saveMethod = "guardarNovedadFormGlasglow",
    .ownerCheck = true,
    .report = kReport,
    .valuesParam = "Lectura",
};

class TfrmPatientSafetyFormsGlsw : public SafetyRecordForm {
public:
    explicit TfrmPatientSafetyFormsGlsw(QObject* AOwner) : SafetyRecordForm(kGlsw, AOwner)
    {
        acImprimir->setText(QStringLiteral("Imprimir Atención"));
        followInRow(FormControls::control(this, QStringLiteral("ReaccnOjoD")),
                   {FormControls::control(this, QStringLiteral("ReaccnOjoI"))});
        for (const char* name : {"TamanoD", "TamanoI"}) {
            QWidget* box = FormControls::control(this, QString::fromLatin1(name));
            auto* unit = new QLabel(QStringLiteral("mm"), box->parentWidget());
            unit->setObjectName(QStringLiteral("lb") + box->objectName() + QStringLiteral("Unidad"));
            followInRow(box, {unit});
        }
        // The titles of the two readings.
        for (const auto& [reading, title] : {std::pair{"lbECG", "lbValoraECG"}, std::pair{"lbTCE", "lbValoraTCE"}})
            if (QLabel* label = FormControls::labelOf(FormControls::control(this, QString::fromLatin1(reading))))
                label->setObjectName(QString::fromLatin1(title));
        for (const char* name : {"PresSist", "PresDias"})
            if (auto* edit = qobject_cast<CalcEdit*>(FormControls::control(this, QString::fromLatin1(name))))
                edit->OnExit = [this] { presionMedia(); };
    }

    void MostrarDatosForm() override
    {
        SafetyRecordForm::MostrarDatosForm();
        const int edad = Edad();
        for (size_t i = 0; i < std::size(kGroups); ++i) {
            auto* group = qobject_cast<RadioGroup*>(FormControls::control(this, QString::fromLatin1(kGroups[i])));
            const QString kept = group->value();
            group->setItems(Glasgow::itemLines(Glasgow::items(Glasgow::Group(i), edad)));
            group->setValue(kept);
        }
        // The saved score and its reading stay as they were saved; only the titles follow it.
        showTitles(*this, answer(QStringLiteral("Glasgow")).toInt() > 0);
    }

    // An evaluation opened to be read keeps the bar above it, with "Modificar Atención"
    // and the print, as every record of the care-event family does; the bottom panel goes.
    void ConsultarRegistro() override { CareEventForm::ConsultarRegistro(); }

    // The age in calendar years at entry (day and month are not counted). Without a birth
    // date (a patient not yet identified) the adult's items are offered, not a baby's.
    int Edad() const
    {
        return TdmPatientSafetyForms::calendarYears(dataset(QStringLiteral("tbIngreso"))).value_or(kEdadSinFecha);
    }
    static constexpr int kEdadSinFecha = 18;

    // The mean arterial pressure, once both pressures are given (halves to the even).
    void presionMedia()
    {
        double sist = 0, dias = 0;
        FormControls::numberValue(FormControls::control(this, QStringLiteral("PresSist")), sist);
        FormControls::numberValue(FormControls::control(this, QStringLiteral("PresDias")), dias);
        if (sist != 0 && dias != 0)
            setAnswer(QStringLiteral("PresMed"), QString::number(qint64(std::rint((2 * dias + sist) / 3))));
    }
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsGlsw(QObject* AOwner)
{
    return new TfrmPatientSafetyFormsGlsw(AOwner);
}
