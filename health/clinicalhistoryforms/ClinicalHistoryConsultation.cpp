#include "health/clinicalhistoryforms/ClinicalHistoryConsultation.h"

#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const char* const kSiNo = "Si=SI|No=NO";

const LayoutRow kPaginas[] = {
    {LayoutKind::Page, "tsBasicos", " Datos Consulta "},
    {LayoutKind::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {LayoutKind::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {LayoutKind::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {LayoutKind::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {LayoutKind::Memo, "EstadoConciencia", "Estado de Conciencia * :", nullptr, 2},
    {LayoutKind::Memo, "Paraclinicos", "Paraclínicos :", nullptr, 2},
    {LayoutKind::Group, "GrupoViolencia", "En caso de accidente intoxicación o Violencia"},
    {LayoutKind::Date, "FechaOcurrencia", "Fecha y Hora de la Ocurrencia * :", nullptr, 1},
    {LayoutKind::Time, "FechaOcurrenciaHora", "Hora :", nullptr, 1},
    {LayoutKind::Text, "SitioOcurrencia", "Sitio de Ocurrencia * :", nullptr, 1},
    {LayoutKind::Text, "CausaAtencion", "Causa Básica que origina la atención * :", nullptr, 1},
    {LayoutKind::List, "ViolenciaSexual", "Es Victima de violencia sexual :", "SI=1|NO=2|No Evaluado=21", 3},
    {LayoutKind::List, "VictimaMatrato", "Está siendo maltratada actualmente :",
     "0. No Aplica=0|1. Mujer Victima de Maltrato=1|2. Menor Victima de Maltrato=2|3. No es Victima de Maltrato=3|"
     "21. Riesgo no Evaluado=21",
     3},
    {LayoutKind::Group, "gbNotificaPolicia", "Notificación a la Policia"},
    {LayoutKind::Choice, "NotificaPolicia", nullptr, "Si|No", 1, 0, nullptr, 2},
    {LayoutKind::Date, "FechaNotifPol", "Fecha :", nullptr, 1},
    {LayoutKind::Time, "FechaNotifPolHora", "Hora :", nullptr, 1},
    {LayoutKind::Group, "gbNotificaFamilia", "Notificación a los familiares"},
    {LayoutKind::Choice, "NotificaFamilia", nullptr, "Si|No", 1, 0, nullptr, 2},
    {LayoutKind::Date, "FechaNotifFam", "Fecha :", nullptr, 1},
    {LayoutKind::Time, "FechaNotifFamHora", "Hora :", nullptr, 1},
    {LayoutKind::Group, "gbNotificaInstSalud", "Notificación al Instituto de Salud"},
    {LayoutKind::Choice, "NotificaInstSalud", nullptr, "Si|No", 1, 0, nullptr, 2},
    {LayoutKind::Date, "FechaNotifInst", "Fecha :", nullptr, 1},
    {LayoutKind::Time, "FechaNotifInstHora", "Hora :", nullptr, 1},

    {LayoutKind::Page, "tsAntecedente", " Antecedentes Personales "},
};

// Between the patient's cancer screening and the organs (shared rows).
const LayoutRow kGrupoCancer[] = {
    {LayoutKind::Group, "gbCancer", "Antecedentes Cancer :"},
};

const LayoutRow kPaginasGestacion[] = {
    {LayoutKind::Group, "gbGestacion", " Gestaciones "},
    {LayoutKind::Number, "Gestaciones", "Gestaciones :", nullptr, 3, 80, "0", 0, true},
    {LayoutKind::Number, "PartosNormal", "Partos Normales :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Cesarias", "Cesáreas :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Abortos", "Abortos :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Ectopicos", "Ectópicos :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "PartosVivos", "Vivos :", nullptr, 3, 80, "0", 0, true},
    {LayoutKind::Number, "PartosMuertos", "Muertos :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Mortinatos", "Mortinatos :", nullptr, 3, 80, "0"},
    {LayoutKind::Number, "Macrosomicos", "Macrosómicos :", nullptr, 3, 80, "0"},
    {LayoutKind::Group, "gbAntecedentes", nullptr},
    {LayoutKind::Memo, "AntQuirurgicos", "Quirúrgicos :", nullptr, 3},
    {LayoutKind::Memo, "AntTransfuncionales", "Transfusionales :", nullptr, 3},
    {LayoutKind::Memo, "AntGinecologico", "Ginecológicos :", nullptr, 3},
    {LayoutKind::Memo, "AntTraumaticos", "Traumáticos :", nullptr, 3},
    {LayoutKind::Memo, "AntAlergicos", "Alérgicos :", nullptr, 3},
    {LayoutKind::Memo, "AntHospitalizacion", "Hospitalizaciones :", nullptr, 3},
    {LayoutKind::Memo, "AntPatologicos", "Patológicos :", nullptr, 3},
    {LayoutKind::Memo, "AntToxicologicos", "Toxicológicos :", nullptr, 3},
    {LayoutKind::Memo, "AntFamiliares", "Familiares :", nullptr, 3},
    {LayoutKind::Memo, "antFarmacologicos", "Farmacológicos :", nullptr, 4},
    {LayoutKind::Group, "gbSexualidad", nullptr},
    {LayoutKind::Choice, "Embarazada", "Embarazada :", "SI|NO", 3, 0, nullptr, 2},
    {LayoutKind::Choice, "ActividadSexual", "Actividad Sexual :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "Planifica", "Planifica Actualmente :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "Citologia", "Citología en el Ult. Año :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "Mamografia", "Mamografía :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "AntigenoPros", "Antígeno Prostático:", kSiNo, 3, 0, nullptr, 2},

    {LayoutKind::Page, "tsFamiliares", "Antecedentes Familiares"},
    {LayoutKind::Group, "gbFamiliares", " Antecedentes Médicos Familiares "},
    {LayoutKind::CheckNull, "ConvulsionesFam", "Convulsiones", nullptr, 3},
    {LayoutKind::CheckNull, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 3},
    {LayoutKind::CheckNull, "AlcoholismoFam", "Alcoholismo", nullptr, 3},
    {LayoutKind::CheckNull, "DrogadiccionFam", "Drogadicción", nullptr, 3},
    {LayoutKind::CheckNull, "TrastornosMetabolicosFam", "Trastornos Metabolismo Lípidos", nullptr, 3},
    {LayoutKind::CheckNull, "TabaquismoFam", "Tabaquismo", nullptr, 3},
    {LayoutKind::CheckNull, "HiperlipidemiasFam", "Hiperlipidemias", nullptr, 3},
    {LayoutKind::CheckNull, "InfartoMenor50Fam", "Infartos a menores de 50 años", nullptr, 3},
    {LayoutKind::Group, "gbCancerFam", "Antecedentes Cáncer :"},
};

// After the family's cancer history (shared rows).
const LayoutRow kPaginasFinales[] = {
    {LayoutKind::Group, "gbOtrosFam", nullptr},
    {LayoutKind::Memo, "OtrosAntecedentesFam", "Otros Anteced Familiares :", nullptr, 3},

    // The grid of the systems reviewed goes on this page.
    {LayoutKind::Page, "tsSistema", "Revisión x Sistema"},

    // The grid of the zones examined goes below the signs.
    {LayoutKind::Page, "tsExamen", " Examen Físico "},
    {LayoutKind::Group, "gbSignos", " Signos Vitales "},
    {LayoutKind::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {LayoutKind::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "PresionArtD", "Presión Arterial Diástole * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "Fetocardia", "Frecuencia Cardiaca Fetal :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "PerimetroCefalico", "Perímetro Cefálico :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "cintura", "Cintura (cm) :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "muneca", "Muñeca (cm) :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "SaturacionOxi", "Saturación de Oxígeno :", nullptr, 6, 80, "0"},
    {LayoutKind::Check, "chSinSignos", "El paciente no presenta Signos Vitales", nullptr, 1},

    {LayoutKind::Page, "tsNutricional", "Vigilancia Nutricional"},
    {LayoutKind::Group, "gbMayorEdad", "Mayor de Edad"},
    {LayoutKind::List, "ProgramaSAN", "Programa SAN :",
     "Ninguno=1|Varios=2|Almuerzo Ración Servida=3|Ancianato Municipal=4|Mercado Ración para Preparar=5|"
     "Subsidio Económico=6",
     3},
    {LayoutKind::Group, "gbNutricion", nullptr},
    {LayoutKind::List, "MicroNutrientes", "Micronutrientes :", "NO=5|Calcio=3|Hierro=2|Zinc=6|Todos=4", 3},
    {LayoutKind::Choice, "OrdenaCompNutricional", "Ordena Complementos Nutricionales :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Memo, "ComplNutricional", "Cuales :", nullptr, 3},
    {LayoutKind::Choice, "EducacionNutricional", "Educación Nutricional :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::List, "ActividadFisica", "Actividad Física :", "Ninguna=0|Ligera=1|Moderada=2|Pesada=3", 3},
    {LayoutKind::Group, "gbMenor2", "Menor de 2 Años"},
    {LayoutKind::Choice, "Prematuro", "Prematuro :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Number, "SemGestacionNacer", "Gestación :", nullptr, 3, 80},
    {LayoutKind::Choice, "LactanciaMaterna", "Lactancia Materna :", "Exclusiva=E|Complementaria=C", 3, 0, nullptr, 2},
    {LayoutKind::Number, "TiempoLactancia", "Número Meses :", nullptr, 3, 80},

    {LayoutKind::Page, "tsDiagnostico", "Diagnóstico"},
    {LayoutKind::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoPpal", nullptr, nullptr, 2},
    {LayoutKind::List, "TipoDiagnostico", "Tipo Diagnóstico Principal * :",
     "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3", 2},
    {LayoutKind::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoRel1", nullptr, nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoRel2", nullptr, nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoRel3", nullptr, nullptr, 2},
    {LayoutKind::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    {LayoutKind::Memo, "Analisis", "Análisis :", nullptr, 2},
};

// The groups shown only for the external causes of an accident, a poisoning or violence.
const char* const kGruposViolencia[] = {"GrupoViolencia", "gbNotificaPolicia", "gbNotificaFamilia",
                                        "gbNotificaInstSalud", "lbSeparador2"};
const char* const kCausasViolencia[] = {"02", "07", "08", "09", "10", "11", "12"};

QString str(const char* s) { return QString::fromUtf8(s); }

// The save's checks, in order: the template's required fields, the violence event's,
// the review of systems, the vital signs (pressures past 14 years of age), the
// examination and the nutritional surveillance page's.
const SaveCheck kCon2Checks[] = {
    {.kind = SaveCheck::Required, .control = "EstadoConciencia", .message = "No se ha especificado el estado de Conciencia",
     .onlyEnabled = true},
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
    {.kind = SaveCheck::Required, .control = "FechaOcurrencia",
     .message = "No se ha especificado la Fecha y Hora de la ocurrencia del Evento", .within = "GrupoViolencia"},
    {.kind = SaveCheck::Required, .control = "SitioOcurrencia", .message = "No se ha especificado el sitio de la ocurrencia del Evento",
     .within = "GrupoViolencia"},
    {.kind = SaveCheck::Required, .control = "CausaAtencion", .message = "No se ha especificado la causa de la atención",
     .within = "GrupoViolencia"},
    {.kind = SaveCheck::Rule, .control = "RevisionSistema", .rule = "sistemas"},
    {.kind = SaveCheck::Positive, .control = "Peso", .message = "No se ha especificado un valor para el PESO (en kgs)",
     .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Positive, .control = "Talla", .message = "No se ha especificado un valor para la TALLA (en cms)",
     .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Positive, .control = "Temperatura", .message = "No se ha especificado un valor para la TEMPERATURA (en c°)",
     .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Positive, .control = "FrecuenciaCard", .message = "No se ha especificado un valor para la Frecuencia Cardiaca",
     .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Positive, .control = "FrecuenciaResp",
     .message = "No se ha especificado un valor para la Frecuencia Respiratoria", .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Positive, .control = "PresionArtS",
     .message = "No se ha especificado un valor para la Presión Arterial (Sístole)", .when = "adulto", .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Positive, .control = "PresionArtD",
     .message = "No se ha especificado un valor para la Presión Arterial (Diástole)", .when = "adulto", .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Rule, .control = "ExamenFisico", .rule = "examen"},
    {.kind = SaveCheck::Required, .control = "ProgramaSAN", .message = "No se ha especificado el Programa SAN",
     .within = "tsNutricional", .onlyEnabled = true},
    {.kind = SaveCheck::Positive, .control = "SemGestacionNacer",
     .message = "No se ha especificado las semanas de gestación al Nacer", .within = "tsNutricional", .onlyEnabled = true},
    {.kind = SaveCheck::AtMost, .control = "SemGestacionNacer",
     .message = "El valor especificado en semanas de Gestación no es un valor válido", .within = "tsNutricional", .limit = 45,
     .onlyEnabled = true},
};

} // namespace

std::span<const LayoutRow> consultaLayout()
{
    static const std::vector<LayoutRow> kFilas =
        joinRows({kPaginas, HistoryRows::cancerScreening(), kGrupoCancer, HistoryRows::cancerOrgans(), kPaginasGestacion,
                  HistoryRows::familyCancer(), kPaginasFinales});
    return kFilas;
}

std::span<const SaveCheck> consultaChecks(bool ANutricion)
{
    std::span<const SaveCheck> all = kCon2Checks;
    if (ANutricion)
        return all;
    size_t n = 0;
    while (n < all.size() && qstrcmp(all[n].within, "tsNutricional") != 0)
        ++n;
    return all.first(n);
}

CareEventSpec consultaSpec()
{
    return {
    .className = QStringLiteral("TfrmClinicalHistoryFormsCon2"),
    .caption = QStringLiteral("Consulta Médica"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("CLINICALHISTORYFORMS.BPL"),
    .defaultFormId = 2,
    .openMethod = QStringLiteral("getParamsFormConsulta"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careRows(QStringLiteral("Sistema"), QStringLiteral("tbSistema")),
                    careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"),
                              QStringLiteral("CausaNombre"), QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"),
                              QStringLiteral("ValorCar"), QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataConsulta"),
    .loadMerges = {{QStringLiteral("Fisico"), QStringLiteral("tbFisico"), QStringLiteral("Codigo")},
                   {QStringLiteral("Sistema"), QStringLiteral("tbSistema"), QStringLiteral("Codigo")}},
    .saveMethod = QStringLiteral("guardarNovedadConsulta"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                   careParam(CareParam::ItemId), careParam(CareParam::Operacion), careParam(CareParam::FormId),
                   careParam(CareParam::FechaIni), careParam(CareParam::DatosForm),
                   careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                   careDataSet(QStringLiteral("Sistema"), QStringLiteral("tbSistema"))},
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
    .reportCode = QStringLiteral("PatientAdmissionCon2"),
    .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                       {QStringLiteral("Sistema"), QStringLiteral("tbSistema")},
                       {QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                       {QStringLiteral("Detalle"), QStringLiteral("tbDetalle")},
                       {QStringLiteral("Notas"), QStringLiteral("tbNotas")}},
    .ordersReportCode = QStringLiteral("PATIENTADMISSIONORDN"),
    .lockNoun = QStringLiteral("Consulta Médica"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .responsableStates = {QStringLiteral("AC"), QStringLiteral("SU")},
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno"), QStringLiteral("acDisenoSoat")}},
               {.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
               {.option = QStringLiteral("MES"), .actions = {QStringLiteral("acResponsable")}},
               {.option = QStringLiteral("ACT")}},
    .checks = kCon2Checks,
    .diagnoses = {{QStringLiteral("DiagnosticoPpal"), QStringLiteral("NomDiagnosticoPpal")},
                  {QStringLiteral("DiagnosticoRel1"), QStringLiteral("NomDiagnosticoRel1")},
                  {QStringLiteral("DiagnosticoRel2"), QStringLiteral("NomDiagnosticoRel2")},
                  {QStringLiteral("DiagnosticoRel3"), QStringLiteral("NomDiagnosticoRel3")}},
    .prefill = {CarePrefill::AdmissionData, CarePrefill::PreviousRecord, CarePrefill::MemberDefaults},
    .attentionTime = false,
    .patientHeader = true,
    .viewSkin = false,
    .focusControl = QStringLiteral("FinalidadConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("acImpOrden")},
};
}


MedicalConsultationForm::MedicalConsultationForm(const CareEventSpec& ASpec, const RecordLayout& ALayout, QObject* AOwner)
    : CareEventForm(ASpec, AOwner)
{
    dsSistema = new TDataSource(QStringLiteral("dsSistema"), this);
    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    buildPages(ALayout);
    useSummaryPage(QStringLiteral("Resumen Atención"));
    acEditar->setText(QStringLiteral("Modificar Atención"));

    tsSistema = findChild<TabSheet*>(QStringLiteral("tsSistema"));
    tsExamen = findChild<TabSheet*>(QStringLiteral("tsExamen"));
    // The grids take the room of their pages.
    RevisionSistema = FindingsGrid::build(tsSistema, QStringLiteral("RevisionSistema"), dsSistema, QStringLiteral("Sistema"));
    RevisionSistema->setMinimumHeight(320);
    if (QVBoxLayout* content = RecordLayout::pageContent(tsSistema))
        content->insertWidget(0, RevisionSistema, 1);
    ExamenFisico = FindingsGrid::build(tsExamen, QStringLiteral("ExamenFisico"), dsFisico, QStringLiteral("Zona"));
    ExamenFisico->setMinimumHeight(260);
    if (QVBoxLayout* content = RecordLayout::pageContent(tsExamen))
        content->insertWidget(content->count() - 1, ExamenFisico, 1);

    // The separator under the external cause, shown with the violence groups.
    if (QVBoxLayout* content = RecordLayout::pageContent(findChild<TabSheet*>(QStringLiteral("tsBasicos")))) {
        auto* separador = new QLabel(content->parentWidget());
        separador->setObjectName(QStringLiteral("lbSeparador2"));
        separador->setFrameShape(QFrame::HLine);
        QWidget* grupo = findChild<QWidget*>(QStringLiteral("GrupoViolencia"));
        content->insertWidget(content->indexOf(grupo), separador);
    }
    // The history bar offers the previous attentions only.
    acLaboratorio->setExecuteHandler({});
    acLaboratorio->setVisible(false);

    RecordCalculators::bindObstetricCounts(this);
    RecordCalculators::bindBodyMassIndex(this);
    FormControls::onChange(ctl("CausaExtConsulta"), this, [this] { CausaExtConsultaPropertiesChange(); });
    CausaExtConsultaPropertiesChange();
}

MedicalConsultationForm::~MedicalConsultationForm() = default;

QWidget* MedicalConsultationForm::ctl(const char* AName) const
{
    return FormControls::control(const_cast<MedicalConsultationForm*>(this), str(AName));
}

QString MedicalConsultationForm::value(const char* AName) const
{
    return FormControls::valueText(ctl(AName));
}

bool MedicalConsultationForm::isWoman() const
{
    return ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F");
}

ClinicalDataModule* MedicalConsultationForm::createDataModule()
{
    auto* dm = new TdmClinicalHistoryForms(this);
    for (const char* name : {"tbSistema", "tbFisico"})
        dm->addDataSet({.name = str(name), .fields = FindingsGrid::fields()})->OnNewRecord = FindingsGrid::startNormal;
    return dm;
}

void MedicalConsultationForm::afterOpeningCall()
{
    dsSistema->SetDataSet(dataset(QStringLiteral("tbSistema")));
    dsFisico->SetDataSet(dataset(QStringLiteral("tbFisico")));
    FEdadAA = FormHelpers::fieldInt(dataset(QStringLiteral("tbIngreso")), QStringLiteral("EdadAA"));
    if (TField* f = dmLocal->tbNovedad->FindField(QStringLiteral("FechaAtn")))
        f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

void MedicalConsultationForm::memberDefaults()
{
    // The signs are taken again; weight, height and the other measures keep the copy.
    for (const char* name : {"Temperatura", "FrecuenciaCard", "FrecuenciaResp", "Fetocardia", "PresionArtS",
                             "PresionArtD", "PerimetroCefalico"})
        FormControls::setValue(ctl(name), 0);
    if (value("FinalidadConsulta").isEmpty())
        FormControls::setValue(ctl("FinalidadConsulta"), QStringLiteral("10"));
    if (value("CausaExtConsulta").isEmpty())
        FormControls::setValue(ctl("CausaExtConsulta"), QStringLiteral("13"));
    if (!isWoman())
        FormControls::setValue(ctl("CancerCervix"), QStringLiteral("NA"));
}

void MedicalConsultationForm::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    ctl("gbGestacion")->setHidden(!isWoman());
    if (FOperation != rcCon)
        for (const char* name : {"CancerCervix", "AntGinecologico", "Fetocardia"})
            ctl(name)->setEnabled(isWoman());
}

void MedicalConsultationForm::CausaExtConsultaPropertiesChange()
{
    bool violencia = false;
    for (const char* code : kCausasViolencia)
        violencia = violencia || value("CausaExtConsulta") == QLatin1String(code);
    for (const char* name : kGruposViolencia)
        if (QWidget* w = findChild<QWidget*>(str(name)))
            w->setHidden(!violencia);
}

void MedicalConsultationForm::saveCheckConditions(SaveChecks& AChecks)
{
    AChecks.when("adulto", FEdadAA > 14)
        .rule("sistemas",
              [this] {
                  FindingsGrid::requireAnnotations(RevisionSistema, tsSistema,
                                                   QStringLiteral("No se ha especificado una anotación para el sistema "),
                                                   QStringLiteral(", encontrado como ANORMAL"));
                  return false;
              })
        .rule("examen", [this] {
            FindingsGrid::requireAnnotations(ExamenFisico, tsExamen, QStringLiteral("No se ha especificado una anotación para la zona "),
                                             QStringLiteral(" del exámen físico, encontrado como ANORMAL"));
            return false;
        });
}
