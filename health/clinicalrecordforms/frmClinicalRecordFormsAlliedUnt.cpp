#include "health/clinicalrecordforms/frmClinicalRecordFormsAlliedUnt.h"

#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "platform/widgets/Editors.h"

#include <iterator>

namespace {

using K = LayoutKind;
using FormControls::valueText;

QString alliedText(const char* s) { return QString::fromUtf8(s); }

// --- Pages -------------------------------------------------------------------------

const LayoutRow kEnfermedadActual2[] = {
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
};

const char* const kSiNoCodigo = "Si=SI|No=NO";

const LayoutRow kPsicDatos[] = {
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 1},
    {K::Group, "gbAcompanante", nullptr},
    {K::Text, "NombreAcompanante", "Acompañante :", nullptr, 1},
    {K::Text, "ParentescoAcompanante", "Parentesco :", nullptr, 1},
    {K::Text, "TelefonoAcompanante", "Teléfono :", nullptr, 3},
    {K::Text, "Religion", "Religión :", nullptr, 3},
    {K::Memo, "ConQuienVive", "Con Quién Vive :", nullptr, 1},
    {K::Memo, "ReDeApoyo", "Red de Apoyo :", nullptr, 1},
    {K::Group, "GrupoViolencia", "En caso de accidente intoxicación o Violencia"},
    {K::Date, "FechaOcurrencia", "Fecha y Hora de la Ocurrencia * :", nullptr, 1},
    {K::Time, "FechaOcurrenciaHora", nullptr, nullptr, 1},
    {K::Text, "SitioOcurrencia", "Sitio de Ocurrencia * :", nullptr, 1},
    {K::Text, "CausaAtencion", "Causa Básica que origina la atención * :", nullptr, 1},
    {K::List, "ViolenciaSexual", "Es Victima de violencia sexual :", "SI=1|NO=2|No Evaluado=21", 3},
    {K::List, "VictimaMatrato", "Está siendo maltratada actualmente :",
     "0. No Aplica=0|1. Mujer Victima de Maltrato=1|2. Menor Victima de Maltrato=2|3. No es Victima de Maltrato=3|"
     "21. Riesgo no Evaluado=21",
     3},
    {K::List, "CondEspecialV", "Condición Especial / Violencia :",
     "Desplazados=1|Reintegrados=2|Migrantes=3|Indigentes=4|Retornados=5|Víctimas=6|Otros=7|Sin condición de violencia=0", 2},
    {K::Choice, "ActivarRuta", "Activar Ruta de Atención :", kSiNoCodigo, 2, 0, nullptr, 2},
    {K::Memo, "ActivarRutaNotas", "Observaciones :", nullptr, 3},
    {K::Group, "gbNotifPolicia", "Notificación a la Policia"},
    {K::Choice, "NotificaPolicia", "Notificado :", "Si|No", 1, 0, nullptr, 2},
    {K::Date, "FechaNotifPol", "Fecha y Hora :", nullptr, 1},
    {K::Time, "FechaNotifPolHora", nullptr, nullptr, 1},
    {K::Group, "gbNotifFamilia", "Notificación a los familiares"},
    {K::Choice, "NotificaFamilia", "Notificado :", "Si|No", 1, 0, nullptr, 2},
    {K::Date, "FechaNotifFam", "Fecha y Hora :", nullptr, 1},
    {K::Time, "FechaNotifFamHora", nullptr, nullptr, 1},
    {K::Group, "gbNotifInstSalud", "Notificación al Instituto de Salud"},
    {K::Choice, "NotificaInstSalud", "Notificado :", "Si|No", 1, 0, nullptr, 2},
    {K::Date, "FechaNotifInst", "Fecha y Hora :", nullptr, 1},
    {K::Time, "FechaNotifInstHora", nullptr, nullptr, 1},
    {K::Group, "gbSeparador3", nullptr},
    {K::Label, "lbSeparador3", nullptr},
};

// The groups that show with the violence group.
const char* const kGruposViolencia[] = {"GrupoViolencia", "gbNotifPolicia", "gbNotifFamilia", "gbNotifInstSalud",
                                        "gbSeparador3"};
const char* const kCausasViolencia[] = {"02", "07", "08", "09", "10", "11", "12"};

const LayoutRow kPsicPaginas[] = {
    {K::Page, "tsExamenMental", " Exámen Mental "},
    {K::Memo, "Orientacion", "Orientación :", nullptr, 1},
    {K::Memo, "Juicio", "Juicio :", nullptr, 1},
    {K::Memo, "Conciencia", "Conciencia :", nullptr, 1},
    {K::Memo, "Raciocinio", "Raciocinio :", nullptr, 1},
    {K::Memo, "Porte", "Porte y Actitud :", nullptr, 1},
    {K::Memo, "Motricidad", "Motricidad :", nullptr, 1},
    {K::Memo, "Dormir", "Sueño y El Dormir :", nullptr, 1},
    {K::Memo, "Conducta", "Conducta Social Habitual :", nullptr, 1},
    {K::Memo, "Pensamiento", "Pensamiento :", nullptr, 1},
    {K::Memo, "Lenguaje", "Lenguaje :", nullptr, 1},
    {K::Memo, "Sexualidad", "Sexualidad :", nullptr, 1},
    {K::Memo, "Sensopercepcion", "Sensopercepción :", nullptr, 1},
    {K::Memo, "Memoria", "Memoria :", nullptr, 1},
    {K::Memo, "Atencion", "Atención :", nullptr, 1},
    {K::Memo, "ExamenMental", "Examen Mental :", nullptr, 1},
    {K::Page, "tsAnalisis", " Análisis "},
    {K::Memo, "planmanejo", "Análisis y plan de manejo :", nullptr, 1},
    {K::Memo, "Recomendaciones", "Recomendaciones y Signos de Alarma :", nullptr, 1},
};

const LayoutChange kCambiosPsic[] = {
    {LayoutOp::Change, "MotivoConsulta", {K::Memo, nullptr, nullptr, nullptr, 1}},
    {LayoutOp::Change, "TrastornosMetabolicosFam", {K::Check, nullptr, "Trastornos metabólicos"}},
    {LayoutOp::Change, "OtrosAntecedentesFam", {K::Memo, nullptr, "otros antecedentes familiares :"}},
    {LayoutOp::Change, "DiagnosticoMedico", {K::Memo, nullptr, nullptr, nullptr, 1}},
    {LayoutOp::Insert, "AntFamiliares", {K::Memo, "AntNeonatales", "Neonatales :", nullptr, 3}},
    {LayoutOp::Insert, "AntFamiliares", {K::Memo, "AntDesarrollo", "Desarrollo Psicomotor :", nullptr, 3}},
    {LayoutOp::Insert, "AntFamiliares", {K::Memo, "AntFarmaco", "Farmacológicos :", nullptr, 3}},
    {LayoutOp::Insert, "AntFamiliares", {K::Memo, "AntPlanificacion", "Planificación :", nullptr, 3}},
    {LayoutOp::Insert, "AntFamiliares", {K::Memo, "AntVacunacion", "Inmunológicos/Vacunación :", nullptr, 3}},
    {LayoutOp::Insert, "AntFamiliares", {K::Memo, "AntMentales", "Mentales :", nullptr, 3}},
    {LayoutOp::Insert, "AntFamiliares", {K::Memo, "AntAbuso", "De Abuso :", nullptr, 3}},
    {LayoutOp::Insert, "AntFamiliares", {K::Group, "cxDiscapacidad", "Discapacidad"}},
    {LayoutOp::Insert, "AntFamiliares",
     {K::Choice, "DisAuditiva", "Discapacidad Auditiva :", "Parcial=P|Total=T|Ninguna=N", 1, 0, nullptr, 3}},
    {LayoutOp::Insert, "AntFamiliares",
     {K::Choice, "DisVisual", "Discapacidad Visual :", "Parcial=P|Total=T|Ninguna=N", 1, 0, nullptr, 3}},
    {LayoutOp::Insert, "AntFamiliares",
     {K::List, "DisMotriz", "Discapacidad Motriz :",
      "Una extremidad=1|Dos extremidades=2|Tres extremidades=3|Cuatro extremidades=4|Ninguna=0", 3}},
    {LayoutOp::Insert, nullptr, {K::Memo, "entornofamiliar", "Descripción de la sesión y entorno familiar :", nullptr, 1}},
    {LayoutOp::Insert, nullptr, {K::Memo, "Analisis", "Análisis :", nullptr, 1}},
};

const LayoutRow kNPscPaginas[] = {
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Page, "tsAntecedentes", " Antecedentes"},
    {K::Memo, "AntPersonales", "Antecedentes Personales:", nullptr, 2},
    {K::Memo, "AntFamiliares", "Antecedentes Familiares:", nullptr, 2},
    {K::Memo, "OtrosAnt", "Otros :", nullptr, 2},
    {K::Page, "tsValoracion", "Valoración Neuropsicológica"},
    {K::Memo, "QuejasCognitivas", "Quejas Cognitivas:", nullptr, 1},
    {K::Memo, "PruebaNeuro", "Pruebas Neuropsicológicas:", nullptr, 1},
};

const LayoutChange kCambiosNPsc[] = {
    {LayoutOp::Remove, "DiagnosticoMedico"},
};

const LayoutRow kLengPaginas[] = {
    {K::Page, "tsHabla", " Evaluación del Habla "},
    {K::Memo, "HablaOFA", "Descripción general de las estructuras de los OFA :", nullptr, 3},
    {K::Group, "gbNeurovegetativas", "Descripción general de las Funciones Neurovegetativas :"},
    {K::Memo, "HablaRespiracion", "Respiración :", nullptr, 3},
    {K::Memo, "HablaMasticacion", "Masticación :", nullptr, 3},
    {K::Memo, "HablaSuccion", "Succión :", nullptr, 3},
    {K::Memo, "HablaDeglucion", "Deglución :", nullptr, 3},
    {K::Group, "gbProcesoMotor", nullptr},
    {K::Memo, "HablaProcesoMotor", "Proceso motor del Habla :", nullptr, 3},
    {K::Page, "tsLenguaje", " Evaluación del Lenguaje "},
    {K::Memo, "LenguajeSemantico", "Nivel Semántico :", nullptr, 3},
    {K::Memo, "LenguajePragmatico", "Nivel Pragmático :", nullptr, 3},
    {K::Memo, "LenguajeSintactico", "Nivel Sintáctico :", nullptr, 3},
    {K::Memo, "LenguajeFonetico", "Nivel Fonético - Fonológico :", nullptr, 3},
    {K::Page, "tsLectoEscritura", "  Lecto-Escritura Audición "},
    {K::Memo, "LenguajeLectura", "Lectura :", nullptr, 3},
    {K::Memo, "LenguajeEscritura", "Escritura :", nullptr, 3},
    {K::Memo, "LenguajeOtoscopia", "Otoscopia :", nullptr, 3},
    {K::Memo, "LenguajeAcumetria", "Acumetría Verbal :", nullptr, 3},
    {K::Memo, "LenguajeInstrumental", "Acumetría Instrumental :", nullptr, 3},
};

const LayoutRow kOcupPaginas[] = {
    {K::Page, "tsValoracion", " Valoración "},
    {K::Memo, "OcupacionalVestibular", "Sistema Vestibular :", nullptr, 1},
    {K::Group, "gbVisomotriz", "Coordinación Visomotriz"},
    {K::Memo, "OcupacionalOjoMano", "Ojo - Mano :", nullptr, 1},
    {K::Memo, "OcupacionalDedoNariz", "Dedo - Nariz :", nullptr, 1},
    {K::Group, "gbVisual", "Sistema Visual :"},
    {K::Memo, "OcupacionalFijacion", "Fijación :", nullptr, 1},
    {K::Memo, "OcupacionalSeguimiento", "Seguimiento :", nullptr, 1},
    {K::Group, "gbBilateral", "Coordinación Bilateral :"},
    {K::Memo, "OcupacionalDiado", "Diadocosinesia :", nullptr, 1},
    {K::Memo, "OcupacionalPraxis", "Praxis manuales :", nullptr, 1},
    {K::Page, "tsValoracionCorporal", " Valoración Corporal "},
    {K::Memo, "OcupacionalMuscular", "Tono Muscular :", nullptr, 1},
    {K::Memo, "OcupacionalRefleja", "Actividad Refleja :", nullptr, 1},
    {K::Memo, "OcupacionalFuerza", "Fuerza Muscular :", nullptr, 1},
    {K::Memo, "OcupacionalAmplitud", "Amplitud Muscular :", nullptr, 1},
    {K::Memo, "OcupacionalMotora", "Actividad motora Gruesa :", nullptr, 1},
    {K::Group, "gbMotorasFinas", "Habilidades motoras Finas :"},
    {K::Memo, "OcupacionalLateral", "Lateralización :", nullptr, 1},
    {K::Memo, "OcupacionalManual", "Preferencia Manual :", nullptr, 1},
    {K::Memo, "OcupacionalDominacion", "Dominación Manual :", nullptr, 1},
    {K::Memo, "OcupacionalCoordina", "Coordinación Dinámica Manual :", nullptr, 1},
    {K::Group, "gbSensorial", nullptr},
    {K::Memo, "OcupacionalSensorial", "Sistemas sensoriales: Sensibilidad superficial, profunda y esterognosia", nullptr, 1},
    {K::Page, "tsValoracionCognitiva", " Valoración Cognitiva "},
    {K::Memo, "OcupacionalAtencion", "Atención :", nullptr, 1},
    {K::Memo, "OcupacionalConcentracion", "Concentración :", nullptr, 1},
    {K::Memo, "OcupacionalMemoria", "Memoria :", nullptr, 1},
    {K::Memo, "OcupacionalProblemas", "Solución de problemas :", nullptr, 1},
};

const LayoutChange kCambiosOcup[] = {
    {LayoutOp::Change, "DiagnosticoMedico", {K::Memo, nullptr, nullptr, nullptr, 1}},
};

using Part = ConsultationPart;
std::span<const LayoutRow> alliedPart(Part APart) { return consultationLayoutPart(APart); }

// --- Save checks: reason M, finality F, cause C, main diagnosis D, diagnosis type T ---

#define CHECK_M {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"}
#define CHECK_F {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"}
#define CHECK_C {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"}
#define CHECK_D {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"}
#define CHECK_T {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"}

const SaveCheck kChecksMFCDT[] = {CHECK_M, CHECK_F, CHECK_C, CHECK_D, CHECK_T};
const SaveCheck kChecksFCMDT[] = {CHECK_F, CHECK_C, CHECK_M, CHECK_D, CHECK_T};
const SaveCheck kChecksPsic[] = {
    CHECK_M, CHECK_F, CHECK_C, CHECK_D, CHECK_T,
    {.kind = SaveCheck::Required, .control = "FechaOcurrencia",
     .message = "No se ha especificado la Fecha y Hora de la ocurrencia del Evento", .within = "GrupoViolencia"},
    {.kind = SaveCheck::Required, .control = "SitioOcurrencia",
     .message = "No se ha especificado el sitio de la ocurrencia del Evento", .within = "GrupoViolencia"},
    {.kind = SaveCheck::Required, .control = "CausaAtencion", .message = "No se ha especificado la causa de la atención",
     .within = "GrupoViolencia"},
    {SaveCheck::FieldRules},
};

#undef CHECK_M
#undef CHECK_F
#undef CHECK_C
#undef CHECK_D
#undef CHECK_T

} // namespace

// One member of the allied-health consultations.
struct AlliedMember {
    ConsultationTexts texts;
    bool sendsFormId;         // "FormId" sent with the opening call and "CamposForm" read
    bool fieldRules;          // the server's field rules enforced on save
    bool violenceGroup;       // the violence group shown by the external cause
    bool sharedHistory;       // the shared history pages: cancer for women and the obstetric counts
    bool defaultsByPosition;  // finality and cause preset by list position at every opening
    bool summaryPage;         // the record's summary page in view mode, with co-responsibility
    bool ordersPrint;
    bool hideEditWhenLocked;
    std::span<const SaveCheck> checks;
    std::span<const LayoutChange> changes;
    std::vector<LayoutRow> (*rows)();

    CareEventSpec spec() const
    {
        CareEventSpec s = consultationSpec(texts);
        if (sendsFormId) {
            s.openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::FormId)};
            s.openResults.append(careTable(QStringLiteral("CamposForm"), QStringLiteral("tbCampos")));
        }
        if (!summaryPage) {
            s.registroPage = false;
            s.responsableStates = {};
        }
        if (!ordersPrint) {
            s.ordersReportCode = QString();
            s.toolbar.removeAll(QStringLiteral("acImpOrden"));
        }
        s.hideEditWhenLocked = hideEditWhenLocked;
        s.checks = checks;
        return s;
    }
};

namespace {

const AlliedMember kPsic{
    .texts = {.className = "TfrmClinicalRecordFormsPsic", .caption = "Consulta Psicología", .defaultFormId = 91,
              .reportCode = "PATIENTADMISSIONPSIC", .lockNoun = "La Consulta de Psicologia"},
    .sendsFormId = true, .fieldRules = true, .violenceGroup = true, .sharedHistory = true, .defaultsByPosition = false,
    .summaryPage = true, .ordersPrint = true, .hideEditWhenLocked = true, .checks = kChecksPsic, .changes = kCambiosPsic,
    .rows = [] { return joinRows({alliedPart(Part::Reason), kPsicDatos, alliedPart(Part::History), kPsicPaginas, alliedPart(Part::Diagnosis)}); },
};

const AlliedMember kNPsc{
    .texts = {.className = "TfrmClinicalRecordFormsNPsc", .caption = "Consulta NeuroPsicologica", .defaultFormId = 168,
              .reportCode = "PATIENTADMISSIONNPSIC", .lockNoun = "La Consulta de NeuroPsicologia", .patientHeader = true},
    .sendsFormId = true, .fieldRules = false, .violenceGroup = false, .sharedHistory = false, .defaultsByPosition = true,
    .summaryPage = false, .ordersPrint = false, .hideEditWhenLocked = true, .checks = kChecksFCMDT, .changes = kCambiosNPsc,
    .rows = [] { return joinRows({alliedPart(Part::Reason), kNPscPaginas, alliedPart(Part::Diagnosis)}); },
};

const AlliedMember kLeng{
    .texts = {.className = "TfrmClinicalRecordFormsLeng", .caption = "Terapia de Lenguaje", .defaultFormId = 95,
              .reportCode = "PATIENTADMISSIONLENG", .lockNoun = "La Terapia de Lenguaje"},
    .sendsFormId = false, .fieldRules = false, .violenceGroup = false, .sharedHistory = true, .defaultsByPosition = false,
    .summaryPage = true, .ordersPrint = true, .hideEditWhenLocked = false, .checks = kChecksMFCDT, .changes = {},
    .rows = [] { return joinRows({alliedPart(Part::Reason), alliedPart(Part::History), kLengPaginas, alliedPart(Part::Diagnosis)}); },
};

const AlliedMember kFAud{
    .texts = {.className = "TfrmClinicalRecordFormsFAud", .caption = "Consulta FonoAudiología", .defaultFormId = 97,
              .reportCode = "PATIENTADMISSIONFAUD", .lockNoun = "La Consulta de FonoAudiologia"},
    .sendsFormId = false, .fieldRules = false, .violenceGroup = false, .sharedHistory = true, .defaultsByPosition = false,
    .summaryPage = true, .ordersPrint = true, .hideEditWhenLocked = false, .checks = kChecksMFCDT, .changes = {},
    .rows = [] { return joinRows({alliedPart(Part::Reason), kEnfermedadActual2, alliedPart(Part::History), alliedPart(Part::Diagnosis)}); },
};

const AlliedMember kOcup{
    .texts = {.className = "TfrmClinicalRecordFormsOcup", .caption = "Terapia Ocupacional", .defaultFormId = 96,
              .reportCode = "PATIENTADMISSIONOCUP", .lockNoun = "La Terapia Ocupacional"},
    .sendsFormId = false, .fieldRules = false, .violenceGroup = false, .sharedHistory = true, .defaultsByPosition = false,
    .summaryPage = true, .ordersPrint = true, .hideEditWhenLocked = true, .checks = kChecksMFCDT, .changes = kCambiosOcup,
    .rows = [] { return joinRows({alliedPart(Part::Reason), alliedPart(Part::History), kOcupPaginas, alliedPart(Part::Diagnosis)}); },
};

const AlliedMember* const kMembers[] = {&kPsic, &kNPsc, &kLeng, &kFAud, &kOcup};

// The members' tables, built once: the template keeps a reference to its table.
const CareEventSpec& specOf(const AlliedMember& AMember)
{
    static const std::vector<CareEventSpec> specs = [] {
        std::vector<CareEventSpec> out;
        for (const AlliedMember* m : kMembers)
            out.push_back(m->spec());
        return out;
    }();
    for (size_t i = 0; i < std::size(kMembers); ++i)
        if (kMembers[i] == &AMember)
            return specs[i];
    return specs.front();
}

// The item at APosition of an image combo without a value; nothing past its list.
void selectAtPosition(QWidget* ACombo, int APosition)
{
    auto* combo = qobject_cast<ImageComboBox*>(ACombo);
    if (!combo || !valueText(combo).isEmpty())
        return;
    if (APosition >= 0 && APosition < combo->count())
        combo->setItemIndex(APosition);
}

} // namespace

AlliedConsultationForm::AlliedConsultationForm(const AlliedMember& AMember, QObject* AOwner)
    : ClinicalConsultationForm(specOf(AMember), AOwner), FMember(AMember)
{
    buildPages(RecordLayout(FMember.rows(), FMember.changes));
    if (FMember.sharedHistory)
        RecordCalculators::bindObstetricCounts(this);
    if (FMember.violenceGroup) {
        FormControls::onChange(FormControls::control(this, QStringLiteral("CausaExtConsulta")), this,
                               [this] { CausaExtConsultaPropertiesChange(); });
        CausaExtConsultaPropertiesChange();
    }
}

AlliedConsultationForm::~AlliedConsultationForm() = default;

void AlliedConsultationForm::afterOpeningCall()
{
    ClinicalConsultationForm::afterOpeningCall();
    if (FMember.defaultsByPosition)
        VerificacionFinalidadyCausa();
}

void AlliedConsultationForm::VerificacionFinalidadyCausa()
{
    QWidget* causa = FormControls::control(this, QStringLiteral("CausaExtConsulta"));
    if (auto* combo = qobject_cast<ImageComboBox*>(causa))
        selectAtPosition(combo, combo->count() > 16 ? 17 : 12);
    QWidget* finalidad = FormControls::control(this, QStringLiteral("FinalidadConsulta"));
    if (auto* combo = qobject_cast<ImageComboBox*>(finalidad))
        selectAtPosition(combo, combo->count() > 10 ? combo->count() - 1 : 9);
}

void AlliedConsultationForm::memberDefaults()
{
    if (!FMember.defaultsByPosition)
        ClinicalConsultationForm::memberDefaults();
}

void AlliedConsultationForm::MostrarDatosForm()
{
    if (FMember.texts.patientHeader) {
        showPlainPatientHeader(QStringLiteral("EdadMin"));
        return;
    }
    if (FMember.sharedHistory) {
        ClinicalConsultationForm::MostrarDatosForm();
        return;
    }
    CareEventForm::MostrarDatosForm();
}

void AlliedConsultationForm::ValidarDatosEntrada()
{
    // No vital signs in these records: the template's checks alone.
    CareEventForm::ValidarDatosEntrada();
}

void AlliedConsultationForm::saveCheckConditions(SaveChecks& AChecks)
{
    if (FMember.fieldRules)
        AChecks.fieldRules(dataset(QStringLiteral("tbCampos")));
}

void AlliedConsultationForm::CausaExtConsultaPropertiesChange()
{
    const QString causa = valueText(FormControls::control(this, QStringLiteral("CausaExtConsulta")));
    bool violencia = false;
    for (const char* c : kCausasViolencia)
        violencia = violencia || causa == QLatin1String(c);
    for (const char* g : kGruposViolencia)
        FormControls::control(this, alliedText(g))->setVisible(violencia);
}

TfrmClinicalRecordFormsPsic::TfrmClinicalRecordFormsPsic(QObject* AOwner) : AlliedConsultationForm(kPsic, AOwner) {}
TfrmClinicalRecordFormsNPsc::TfrmClinicalRecordFormsNPsc(QObject* AOwner) : AlliedConsultationForm(kNPsc, AOwner) {}
TfrmClinicalRecordFormsLeng::TfrmClinicalRecordFormsLeng(QObject* AOwner) : AlliedConsultationForm(kLeng, AOwner) {}
TfrmClinicalRecordFormsFAud::TfrmClinicalRecordFormsFAud(QObject* AOwner) : AlliedConsultationForm(kFAud, AOwner) {}
TfrmClinicalRecordFormsOcup::TfrmClinicalRecordFormsOcup(QObject* AOwner) : AlliedConsultationForm(kOcup, AOwner) {}

TfrmBase* newTfrmClinicalRecordFormsPsic(QObject* AOwner) { return new TfrmClinicalRecordFormsPsic(AOwner); }
TfrmBase* newTfrmClinicalRecordFormsNPsc(QObject* AOwner) { return new TfrmClinicalRecordFormsNPsc(AOwner); }
TfrmBase* newTfrmClinicalRecordFormsLeng(QObject* AOwner) { return new TfrmClinicalRecordFormsLeng(AOwner); }
TfrmBase* newTfrmClinicalRecordFormsFAud(QObject* AOwner) { return new TfrmClinicalRecordFormsFAud(AOwner); }
TfrmBase* newTfrmClinicalRecordFormsOcup(QObject* AOwner) { return new TfrmClinicalRecordFormsOcup(AOwner); }
