#include "health/patientsafetyforms/frmPatientSafetyFormsRiesUnt.h"

#include "health/formengine/ClinicalDataModule.h"

#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/scales/SafetyScores.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

namespace {

const LayoutRow kRiesLayout[] = {
    {LayoutKind::Page, "tsBasicos", "  DOWNTON (ADULTOS)"},
    {LayoutKind::Group, "gbDownton", " Escala de Downton "},
    {LayoutKind::Choice, "CaidasPrevia", "Caídas Previas :", "Si=1|No=0", 1, 0, nullptr, 2},
    {LayoutKind::Group, "gbMedicamentos", " Medicamentos : "},
    {LayoutKind::Check, "Medicamento0", "Ninguno", nullptr, 1, 0, "SI"},
    {LayoutKind::Check, "Medicamento1", "Tranquilizantes-sedantes", nullptr, 1, 0, "NO"},
    {LayoutKind::Check, "Medicamento2", "Diureticos", nullptr, 1, 0, "NO"},
    {LayoutKind::Check, "Medicamento3", "Hipotensores (no diureticos)", nullptr, 1, 0, "NO"},
    {LayoutKind::Check, "Medicamento4", "Antiparkinsonianos", nullptr, 1, 0, "NO"},
    {LayoutKind::Check, "Medicamento5", "Antidepresivos", nullptr, 1, 0, "NO"},
    {LayoutKind::Check, "Medicamento6", "Otros Medicamentos", nullptr, 1, 0, "NO"},
    {LayoutKind::Group, "gbDeficit", " Deficit Sensitivo-Motor : "},
    {LayoutKind::Check, "Deficitcaidas0", "Ninguno", nullptr, 1, 0, "SI"},
    {LayoutKind::Check, "Deficitcaidas1", "Alteraciones Visuales", nullptr, 1, 0, "NO"},
    {LayoutKind::Check, "Deficitcaidas2", "Alteraciones Auditivas", nullptr, 1, 0, "NO"},
    {LayoutKind::Check, "Deficitcaidas3", "Extremidades (Amputación, ...)", nullptr, 1, 0, "NO"},
    {LayoutKind::Group, "gbEstado", " Estado y Deambulación "},
    {LayoutKind::Choice, "Estadomentalcaida", "Estado Mental :", "Orientado=0|Confuso=1", 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Deambulacaida", "Deambulación :",
     "Normal=0|Segura con Ayuda=A|Insegura con/sin Ayuda=N|Imposilbe=I", 1, 0, nullptr, 4},
    {LayoutKind::Choice, "Edadadcaida", "Edad :", "Menor de 70=0|Mayor de 70=1", 1, 0, nullptr, 2},
    {LayoutKind::Group, "gbTotal", " Resultado "},
    {LayoutKind::Label, "lbtotal", "Total :", nullptr, 1, 0, "0"},
    {LayoutKind::Label, "lbRiesgo", "Riesgo :", nullptr, 1, 0, "Sin Riesgo"},
    {LayoutKind::Memo, "ObservacionAdulto", "Observación :", nullptr, 1},
    {LayoutKind::Memo, "DatoGrid1", nullptr, nullptr, 1},
    {LayoutKind::Memo, "DatoGrid2", nullptr, nullptr, 1, 0, " "},

    {LayoutKind::Page, "tsDiagnostico", "   HUMPTY DUMPTY (NIÑOS)"},
    {LayoutKind::Group, "gbHumpty", " Escala de Humpty Dumpty "},
    {LayoutKind::Choice, "Edadcaidamenor", "Edad :", "Menos de 2 años=3|De 2 – 4 años=2|5 años=1", 1, 0, "0", 3},
    {LayoutKind::Choice, "Generocaida", "Genero :", "Hombre=1|Mujer=2", 1, 0, "0", 2},
    {LayoutKind::Choice, "Diagnosticocaida", "Diagnostico :",
     "Problemas neurológicos=3|Trastornos psíquicos o de conducta=2|Otro diagnóstico=1", 1, 0, "0", 3},
    {LayoutKind::Choice, "Deteriorocaida", "Deterioro Cognitivo :",
     "No se conocen sus limitaciones=3|Se le olvida sus limitaciones=2|Orientado en sus propias capacidades=1", 1, 0, "0",
     3},
    {LayoutKind::Choice, "Factorescaida", "Factores Ambientales :",
     "Historia de caídas del bebe=4|Utiliza dispositivos de ayuda=3|Paciente en la camilla=2|Paciente que deambula=1", 1,
     0, "0", 2},
    {LayoutKind::Choice, "Medcaidamenores", "Medicamentos :",
     "Múltiples medicamentos de control anticonvulsivantes=3|Uno de los medicamentos antes mencionados=2|Ninguno=1", 1, 0,
     "0", 1},
    {LayoutKind::Group, "gbTotalMenor", " Resultado "},
    {LayoutKind::Label, "lbtotalmenor", "Total :", nullptr, 1, 0, "0"},
    {LayoutKind::Label, "lbriesgomenor", "Riesgo :", nullptr, 1, 0, "Sin Riesgo"},
    {LayoutKind::Memo, "ObservacionNinos", "Observación :", nullptr, 1},

    {LayoutKind::Page, "tsPlanCuidado", " PLAN DE CUIDADO"},
    {LayoutKind::Group, "gbPlan", " Plan de Cuidado "},
    {LayoutKind::Label, "lbPlanCuidado", nullptr, nullptr, 1, 0, "Plan de Cuidado de Enfermeria"},
    {LayoutKind::Choice, "Acompanante", "Acompañante Permanente :", "SI|NO", 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Sujecion", "Sujeción Terapéutica :", "SI|NO", 1, 0, nullptr, 2},
    {LayoutKind::Choice, "banioAst", "Baño Asistido :", "SI|NO", 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Educacion", "Educación Paciente :", "SI|NO", 1, 0, nullptr, 2},
    {LayoutKind::Choice, "Dispositivos", "Dispositivos de Aditamiento :",
     "Ninguno=N|Caminadores=CA|Muletas=MU|Bastón=BA|Silla de Ruedas=SR", 1, 0, nullptr, 5},
    {LayoutKind::Memo, "ObservacionEnfermera", "Observación :", nullptr, 1},
    {LayoutKind::Group, "gbValoracion", nullptr},
    {LayoutKind::Date, "edFechaAtn", "Fecha hora Valoración :"},
    {LayoutKind::Time, "dbHoraEnt", nullptr},

    {LayoutKind::Page, "tsAnterior", " Version Anterior "},
    {LayoutKind::Choice, "MedicamentoAd", "Medicamentos :",
     "Ninguno=0|Tranquilizantes-sedantes=T|Diureticos=D|Hipotensores (no diureticos)=H|Antidepresivos=A", 1, 0, nullptr, 1},
    {LayoutKind::Choice, "Deficitcaidas", "Deficit Sensitivo-Motor :",
     "Ninguno=0|Alteraciones visuales=V|Alteraciones auditivas=A|Extremidades (parálisis, hemiparesias)=E", 1, 0, nullptr, 1},
};

// The answers that run the adult score when clicked: the Downton page and the earlier
// version's groups. The plan's run the score of the patient's own page (PlanClick).
const char* const kAdultScored[] = {"CaidasPrevia", "Estadomentalcaida", "Deambulacaida", "Edadadcaida",
                                    "MedicamentoAd", "Deficitcaidas"};
const char* const kPlanScored[] = {"Acompanante", "Sujecion", "banioAst", "Educacion", "Dispositivos"};
const char* const kChildGroups[] = {"Edadcaidamenor", "Diagnosticocaida", "Deteriorocaida", "Factorescaida",
                                    "Medcaidamenores"};
const char* const kChildScored[] = {"Edadcaidamenor", "Generocaida",   "Diagnosticocaida",
                                    "Deteriorocaida", "Factorescaida", "Medcaidamenores"};
const char* const kPlan[] = {"Acompanante", "Sujecion", "Educacion", "banioAst", "Dispositivos"};

void scoreAdult(SafetyRecordForm& f)
{
    static_cast<TfrmPatientSafetyFormsRies&>(f).CaidasPreviaClick();
}

const SafetyRecordSpec kRies{
    .className = "TfrmPatientSafetyFormsRies",
    .caption = "Valoración Riesgo Caidas",
    .defaultFormId = 89,
    .reportCode = "MORBIDITYFORMSRC",
    .focusControl = "CaidasPrevia",
    .editCopy = false,
    .readsServerTime = false,
    .sendsFechaIni = true,
    .layout = kRiesLayout,
    .scored = kAdultScored,
    .score = scoreAdult,
    .required = kPlan,
    .requiredItems = Scales::kFallPlanItems,
    .size = {820, 600},
};

QString fallBox(const char* stem, int i)
{
    return QString::fromLatin1(stem) + QString::number(i);
}

// Enables or disables the answers of a page (their values stay).
void enableScalePage(QWidget* page, bool on)
{
    for (QWidget* w : page->findChildren<QWidget*>())
        if (DataEditor* e = DataEditor::of(w); e && e->widget() == w)
            w->setEnabled(on);
}

} // namespace

TfrmPatientSafetyFormsRies::TfrmPatientSafetyFormsRies(QObject* AOwner) : SafetyRecordForm(kRies, AOwner)
{
    edFechaAtn = qobject_cast<DateEdit*>(FormControls::control(this, QStringLiteral("edFechaAtn")));
    dbHoraEnt = qobject_cast<TimeEdit*>(FormControls::control(this, QStringLiteral("dbHoraEnt")));
    // The evaluation's hour beside its date, under the one caption.
    followInRow(edFechaAtn, {dbHoraEnt});
    for (int i = 0; i <= 6; ++i)
        onClick(fallBox("Medicamento", i), [this, i] { MedicamentoClick(i); });
    for (int i = 0; i <= 3; ++i)
        onClick(fallBox("Deficitcaidas", i), [this, i] { DeficitcaidasClick(i); });
    for (const char* name : kChildScored)
        onClick(QString::fromLatin1(name), [this] { EdadcaidamenorClick(); });
    for (const char* name : kPlanScored)
        onClick(QString::fromLatin1(name), [this] { PlanClick(); });
    if (auto* anterior = findChild<TabSheet*>(QStringLiteral("tsAnterior")))
        anterior->setTabVisible(false);
    // The scale of the patient's age is enabled once the admission is read.
    for (const char* page : {"tsBasicos", "tsDiagnostico"})
        if (auto* sheet = findChild<TabSheet*>(QString::fromLatin1(page)))
            enableScalePage(sheet, false);
}

TfrmPatientSafetyFormsRies::~TfrmPatientSafetyFormsRies() = default;

bool TfrmPatientSafetyFormsRies::checked(const QString& AName) const
{
    return answer(AName) == QLatin1String("SI");
}

void TfrmPatientSafetyFormsRies::setChecked(const QString& AName, bool AChecked)
{
    setAnswer(AName, AChecked ? QStringLiteral("SI") : QStringLiteral("NO"));
}

void TfrmPatientSafetyFormsRies::MedicamentoClick(int ABox)
{
    if (ABox == 0) {
        if (checked(fallBox("Medicamento", 0))) {
            for (int i = 1; i <= 6; ++i)
                setChecked(fallBox("Medicamento", i), false);
            setAnswer(QStringLiteral("MedicamentoAd"), QStringLiteral("0"));
        }
    } else if (checked(fallBox("Medicamento", ABox))) {
        setChecked(fallBox("Medicamento", 0), false);
        if (const QString code = Scales::legacyMedicationCode(ABox); !code.isEmpty())
            setAnswer(QStringLiteral("MedicamentoAd"), code);
    } else if (Scales::legacyMedicationBox(answer(QStringLiteral("MedicamentoAd"))) == ABox) {
        // The earlier version's choice checks its box again when the record is opened: a
        // box cleared by hand must not come back, so the choice names another checked
        // box, or none.
        QString other;
        for (int i = 1; i <= 6 && other.isEmpty(); ++i)
            if (checked(fallBox("Medicamento", i)))
                other = Scales::legacyMedicationCode(i);
        setAnswer(QStringLiteral("MedicamentoAd"), other);
    }
    CaidasPreviaClick();
}

void TfrmPatientSafetyFormsRies::DeficitcaidasClick(int ABox)
{
    if (ABox == 0) {
        if (checked(fallBox("Deficitcaidas", 0))) {
            for (int i = 1; i <= 3; ++i)
                setChecked(fallBox("Deficitcaidas", i), false);
            setAnswer(QStringLiteral("Deficitcaidas"), QStringLiteral("0"));
        }
    } else if (checked(fallBox("Deficitcaidas", ABox))) {
        setChecked(fallBox("Deficitcaidas", 0), false);
    } else if (Scales::legacyDeficitBox(answer(QStringLiteral("Deficitcaidas"))) == ABox) {
        // As with the medications: the earlier version's deficit would check the cleared
        // box again when the record is opened.
        setAnswer(QStringLiteral("Deficitcaidas"), QString());
    }
    // "Ninguno" rescoring too: the boxes it clears would otherwise stay counted in the
    // total and in the summary saved.
    CaidasPreviaClick();
}

void TfrmPatientSafetyFormsRies::CaidasPreviaClick()
{
    Scales::DowntonAnswers a;
    a.caidasPrevias = answer(QStringLiteral("CaidasPrevia"));
    for (int i = 1; i <= 6; ++i)
        a.medicamentos[size_t(i - 1)] = checked(fallBox("Medicamento", i));
    for (int i = 1; i <= 3; ++i)
        a.deficits[size_t(i - 1)] = checked(fallBox("Deficitcaidas", i));
    a.estadoMental = answer(QStringLiteral("Estadomentalcaida"));
    a.deambulacion = answer(QStringLiteral("Deambulacaida"));
    a.edad = answer(QStringLiteral("Edadadcaida"));
    const ScaleResult r = Scales::downton(a);
    showScore(r);
}

void TfrmPatientSafetyFormsRies::EdadcaidamenorClick()
{
    const ScaleResult r = Scales::humptyDumpty(answers(kChildGroups));
    showScore(r, QStringLiteral("lbtotalmenor"), QStringLiteral("lbriesgomenor"));
}

bool TfrmPatientSafetyFormsRies::child() const
{
    // Without a birth date there is no age (a patient brought in unidentified): the adult's
    // scale, not the children's.
    TClientDataSet* ingreso = dmLocal->dataset(QStringLiteral("tbIngreso"));
    TField* edad
        = ingreso && ingreso->Active() && !ingreso->IsEmpty() ? ingreso->FindField(QStringLiteral("EdadAA")) : nullptr;
    return edad && !edad->IsNull() && edad->AsInteger() <= 18;
}

void TfrmPatientSafetyFormsRies::PlanClick()
{
    // The plan is answered after the scale: scoring the other page, whose answers a child
    // or an adult cannot give, would leave its empty summary for the list.
    if (child())
        EdadcaidamenorClick();
    else
        CaidasPreviaClick();
}

void TfrmPatientSafetyFormsRies::memberDefaults()
{
    SafetyRecordForm::memberDefaults();
    for (const char* plan : {"Acompanante", "Sujecion", "Educacion", "banioAst"})
        setAnswer(QString::fromLatin1(plan), QStringLiteral("NO"));
    setAnswer(QStringLiteral("Dispositivos"), QStringLiteral("N"));
}

void TfrmPatientSafetyFormsRies::MostrarDatosForm()
{
    SafetyRecordForm::MostrarDatosForm();
    TClientDataSet* novedad = dmLocal->tbNovedad;
    TField* atencion = novedad->Active() && !novedad->IsEmpty() ? novedad->FindField(QStringLiteral("FechaAtn")) : nullptr;
    const QDateTime fecha = atencion && !atencion->IsNull() ? atencion->AsDateTime() : QDateTime();
    if (fecha.isValid() && naive::toSerial(fecha) > 0) {
        edFechaAtn->setDate(naive::dateTime(fecha.date()));
        dbHoraEnt->setEditValue(naive::timeOnly(fecha.time()));
    } else {
        edFechaAtn->setEditValue(QVariant());
        dbHoraEnt->setEditValue(QVariant());
    }

    QWidget* adult = FormControls::control(this, QStringLiteral("tsBasicos"));
    QWidget* nino = FormControls::control(this, QStringLiteral("tsDiagnostico"));
    const bool esNino = child();
    enableScalePage(esNino ? nino : adult, true);
    pcAtencion->setCurrentWidget(esNino ? nino : adult);

    // Records of the earlier version name one medication and one deficit.
    if (const int m = Scales::legacyMedicationBox(answer(QStringLiteral("MedicamentoAd"))); m > 0)
        setChecked(fallBox("Medicamento", m), true);
    if (const int d = Scales::legacyDeficitBox(answer(QStringLiteral("Deficitcaidas"))); d > 0)
        setChecked(fallBox("Deficitcaidas", d), true);
}

QVariant TfrmPatientSafetyFormsRies::memberValue(const QString& AName) const
{
    if (AName != QLatin1String("FechaIni"))
        return SafetyRecordForm::memberValue(AName);
    // The evaluation's date and time; the zero date-time when no date is given.
    const QDateTime fecha = edFechaAtn->Date();
    if (!fecha.isValid() || naive::toSerial(fecha) <= 0)
        return naive::dateTime(naive::epochOfSerials());
    const QTime hora = dbHoraEnt->Time();
    return naive::dateTime(fecha.date(), hora.isValid() ? hora : QTime(0, 0));
}

TfrmBase* newTfrmPatientSafetyFormsRies(QObject* AOwner)
{
    return new TfrmPatientSafetyFormsRies(AOwner);
}
