#include "health/preventionforms/frmPreventionFormsAJvnUnt.h"

#include "health/formengine/AnswerRules.h"
#include "health/formengine/ChronicCodes.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/common/PreventionCodes.h"
#include "health/preventionforms/common/PreventionVisitRows.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QFormLayout>
#include <QToolButton>
#include <QLabel>

#include <vector>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `jvn`.
namespace jvn {

using K = LayoutKind;

const QString kTaner = QStringLiteral("tbTaner");
const QString kVacuna = QStringLiteral("tbVacuna");

const LayoutRow kDatos[] = {
    {K::Page, "tsBasicos", "1. Datos Básicos"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Date, "FechaPrimeraVezJoven", "Fecha consulta de primera vez :", nullptr, 3, 120, nullptr, 0, true},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 3},
    {K::List, "NivelEducativo", "Nivel Educativo * :", ChronicCodes::kNivelEducativo, 3},
};

const LayoutRow kPersonales[] = {
    {K::Page, "tsPersonales", "3. Antecedentes y Hábitos Personales"},
    {K::Group, "gbHabitos", nullptr},
    {K::Group, "Personales", " Antecedentes Patológicos Personales "},
    {K::Check, "ProblemasPiel", "Problemas de Piel", nullptr, 3},
    {K::Check, "Convulsiones", "Convulsiones", nullptr, 3},
    {K::Check, "Auditivos", "Auditivos", nullptr, 3},
    {K::Check, "Oculares", "Oculares", nullptr, 3},
    {K::Check, "Respiratorios", "Respiratorios", nullptr, 3},
    {K::Check, "Intoxicaciones", "Intoxicaciones", nullptr, 3},
    {K::Check, "Cardiacos", "Cardiacos", nullptr, 3},
    {K::Check, "Circulatorios", "Circulatorios", nullptr, 3},
    {K::Check, "Hematologicos", "Hematológicos", nullptr, 3},
    {K::Check, "Alergicos", "Alérgicos", nullptr, 3},
    {K::Check, "Venereos", "Venereos", nullptr, 3},
    {K::Check, "Quirurgicos", "Quirúrgicos", nullptr, 3},
};

const LayoutRow kRelaciones[] = {
    {K::Page, "tsRelaciones", "4. Relaciones Interpersonales"},
    {K::Group, "gbAcademico", " Académico "},
    {K::Number, "UltimoAnoCursado", "Último año cursado :", nullptr, 3, 60},
    {K::Number, "NumeroColegios", "Establecimientos :", nullptr, 3, 60},
    {K::Number, "CursoActual", "Curso actual :", nullptr, 3, 60},
    {K::Check, "DesercionEscolar", "Deserción escolar", nullptr, 3},
    {K::Choice, "DisciplinaEscolar", "Disciplina Escolar :", PreventionCodes::kBuenaRegularMala, 3, 0, nullptr, 3},
    {K::Choice, "RendimientoAcademico", "Rendimiento Académico :", PreventionCodes::kBuenaRegularMala, 3, 0, nullptr, 3},
    {K::Group, "gbSexual", " Salud Sexual "},
    {K::Choice, "ActividadSexual", "Actividad Sexual :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Number, "CompanerosSexuales", "Compañeros sexuales :", nullptr, 3, 60},
    {K::Number, "Menarquia", "Menarquia :", nullptr, 3, 60},
    {K::Number, "Espermarca", "Espermarca :", nullptr, 3, 60},
    {K::Choice, "PlanificacionFamiliar", "Planificación Familiar :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::List, "MetodoPlanUsado", "Método Actual :", PreventionCodes::kMetodoActual, 3, 0, "N"},
    {K::Text, "TiempoUsoPlan", "Tiempo de uso :", nullptr, 3},
    {K::Choice, "ConocimientosETS", "Conocimiento ETS :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "AntecedentesETS", "Antecedentes de ETS :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Text, "AntecedenteETS", "Cúal :", nullptr, 3},
    {K::Text, "CuandoETS", "Cuando :", nullptr, 3},
    {K::List, "infeccionets", "Infecciones de transmisión sexual :", "No=2|Si=1|No Evaluado=21", 1},
    {K::Group, "gbSociabilidad", " Sociabilidad "},
    {K::Memo, "CaracteristicasAmigos", "Características de los amigos :", nullptr, 3},
    {K::Memo, "RelacionProfesores", "Relación con profesores :", nullptr, 3},
    {K::Memo, "InteraccionAmigos", "Interacción con amigos :", nullptr, 3},
    {K::Memo, "GruposOrganizados", "Grupos organizados :", nullptr, 3},
    {K::Memo, "Religion", "Religión :", nullptr, 3},
    {K::Memo, "ProyectoVida", "Proyecto de vida :", nullptr, 3},
    {K::Memo, "ImagenPersonal", "Imagen personal :", nullptr, 3},
    {K::Memo, "EntornoSocial", "Conocimiento del Entorno Social :", nullptr, 3},
    {K::Memo, "TrabajoComunitario", "Trabajo comunitario :", nullptr, 3},
    {K::Check, "UsaArmas", "Usa armas", nullptr, 3},
    {K::Check, "AntecedentesJudiciales", "Antecedentes Judiciales", nullptr, 3},
    {K::Memo, "ObservacionRelaciones", "Comentarios médicos :", nullptr, 1},
};

const LayoutRow kExamen[] = {
    {K::Page, "tsExamen", "5. Exámen Físico"},
    {K::Group, "gbFisico", nullptr},
    {K::Group, "gbAgudeza", " Agudeza Visual "},
    {K::Text, "OD11", "A los 11 años :  OD", nullptr, 3, 80},
    {K::Text, "OI11", "OI", nullptr, 3, 80},
    {K::Text, "AO11", "AO", nullptr, 3, 80},
    {K::Text, "OD16", "A los 16 años :  OD", nullptr, 3, 80},
    {K::Text, "OI16", "OI", nullptr, 3, 80},
    {K::Text, "AO16", "AO", nullptr, 3, 80},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80},
    {K::Number, "PresionArtS", "Presión Arterial Sístole :", nullptr, 6, 80},
    {K::Number, "PresionArtD", "Presión Arterial Diástole :", nullptr, 6, 80},
    {K::Number, "cintura", "Cintura (cm) * :", nullptr, 6, 80},
    {K::Number, "Muneca", "Muñeca (cm) * :", nullptr, 6, 80},

    {K::Page, "tsTaner", "6. Escala de Taner"},
    {K::List, "EscalaTanner", "Escala de Tanner :", "I|II|III|IV|V", 3},
    {K::Group, "gbTaner", nullptr},

    {K::Page, "tsPlan", "7. Plan de Acción Consulta"},
    {K::Group, "gbTemas", " Temas educativos desarrollados "},
    {K::UpperText, "Autoestima", "Autoestima y Cuidado :", nullptr, 1},
    {K::UpperText, "PrevencionMaltrato", "Prevención del Maltrato :", nullptr, 1},
    {K::UpperText, "PrevencionAccidentes", "Prevención de Accidentes :", nullptr, 1},
    {K::UpperText, "AlcoholismoFarmaco", "Alcoholismo y Farmacodependencia :", nullptr, 1},
    {K::UpperText, "PrevencionITS", "Prevención de ITS :", nullptr, 1},
    {K::UpperText, "AutoexamenMama", "Autoexamen de Mama :", nullptr, 1},
    {K::UpperText, "AutoexamenTesticulos", "Autoexamen de Testículos :", nullptr, 1},
    {K::Memo, "AnalisisRiesgo", "Analisis del Riesgo :", nullptr, 1},
    {K::Memo, "Intervenciones", " Intervenciones a Realizar :", nullptr, 1},

    {K::Page, "tsVacunas", "8. Vacunas y Multivitamínicos"},
    {K::Group, "gbVacunas", nullptr},
    {K::Memo, "VacunasPendientes", "Vacunas pendientes :", nullptr, 1},
    {K::List, "SumSulfatoFerroso", "Suministro Sulfato Ferroso :", PreventionCodes::kSuministro, 2},
    {K::List, "SumVitaminaA", "Vitamina A :", PreventionCodes::kSuministro, 2},

    {K::Page, "tsLaboratorio", "9. Resultados Laboratorios"},
    {K::Group, "gbLaboratorio", nullptr},
    {K::Memo, "ConceptoMedico", "Concepto Profesional :", nullptr, 1},
    {K::Memo, "ResultadoExamen", "Resultado :", nullptr, 1},

    {K::Page, "tsControles", "10. Controles"},
    {K::Group, "gbControles", nullptr},

    {K::Page, "tsDiagnostico", "11.  Diagnóstico "},
};

const std::vector<LayoutRow> kPaginasAJvn =
    joinRows({kDatos, VisitRows::kDatosPersonales, VisitRows::kPaginaFamiliar, VisitRows::kHistoriaFamiliar,
              VisitRows::kAntecedentesFamiliares, kPersonales, VisitRows::kCancerPersonal, VisitRows::kVacunasTexto,
              kRelaciones, VisitRows::kMaltrato, kExamen, HistoryRows::consultationDiagnoses(),
              VisitRows::kCierreDiagnostico});

const AnswerRule kReglasAJvn[] = {
    {"ActividadSexual", "SI", RuleEffect::Enable, "CompanerosSexuales"},
    {"PlanificacionFamiliar", "SI", RuleEffect::Enable, "MetodoPlanUsado,TiempoUsoPlan"},
    {"AntecedentesETS", "SI", RuleEffect::Enable, "CuandoETS,AntecedenteETS"},
    {"VictimaMaltrato", "SI", RuleEffect::Enable, "DescripcionMaltrato,ParentescoMaltratador"},
    {"VictimaMaltrato", "!SI", RuleEffect::Clear, "DescripcionMaltrato,ParentescoMaltratador"},
};

const VisitSection kSeccionesAJvn[] = {
    {"Familiares", "ValoradoAntFam", "EnferMentalesFam",
     "No se ha indicado si se ha realizado la Valoración de los Antecedentes Familiares"},
    {"Personales", "ValoradoAntPer", "ProblemasPiel",
     "No se ha indicado si se ha realizado la Valoración de los Antecedentes Patológicos Personales"},
};

const SaveCheck kChecksSignosAJvn[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {.kind = SaveCheck::Positive, .control = "Peso", .message = "No se ha especificado un valor para el PESO (en kgs)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Talla", .message = "No se ha especificado un valor para la TALLA (en cms)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Temperatura",
     .message = "No se ha especificado un valor para la TEMPERATURA (en c°)", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "FrecuenciaCard",
     .message = "No se ha especificado un valor para la Frecuencia Cardiaca", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "FrecuenciaResp",
     .message = "No se ha especificado un valor para la Frecuencia Respiratoria", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "cintura", .message = "No se ha especificado un valor para la CINTURA (en cms)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Muneca", .message = "No se ha especificado un valor para la MUÑECA (en cms)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "PresionArtS",
     .message = "No se ha especificado un valor para la Presión Arterial (Sístole)", .when = "quince", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "PresionArtD",
     .message = "No se ha especificado un valor para la Presión Arterial (Diástole)", .when = "quince", .unlessYes = "SinSignos"},
};
const SaveCheck kChecksSexualAJvn[] = {
    {SaveCheck::Required, "ActividadSexual", "No se ha especificado la condición de Actividad Sexual"},
    {SaveCheck::Required, "PlanificacionFamiliar", "No se ha especificado la condición de Planificación Familiar"},
    {SaveCheck::Required, "ConocimientosETS", "No se ha especificado la condición de Conocimiento ETS"},
    {SaveCheck::Required, "AntecedentesETS", "No se ha especificado la condición de Antecedentes ETS"},
};
const std::vector<SaveCheck> kChecksAJvn = joinChecks(
    {kChecksSignosAJvn, patientAndFamilyChecks(), kChecksSexualAJvn, VisitRows::kChecksDiagnostico});

const CareEventSpec kAJvn{
    .className = QStringLiteral("TfrmPreventionFormsAJvn"),
    .caption = QStringLiteral("Atención al Joven"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("PREVENTIONFORMS.BPL"),
    .defaultFormId = 55,
    .openMethod = QStringLiteral("getParamsFormPyPJoven"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")),
                    careRows(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                    careRows(QStringLiteral("Taner"), kTaner),
                    careTable(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio"), QStringLiteral("tbDetalleFld")),
                    careTable(QStringLiteral("PlanVacunas"), kVacuna, QStringLiteral("tbVacunaFld")),
                    careTable(QStringLiteral("HistoriaPyPCtl"), QStringLiteral("tbControl")),
                    careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataPyPJoven"),
    .loadMerges = {{QStringLiteral("Habitos"), QStringLiteral("tbHabito"), QStringLiteral("Codigo")},
                   {QStringLiteral("Fisico"), QStringLiteral("tbFisico"), QStringLiteral("Codigo")},
                   {QStringLiteral("Vacunas"), kVacuna, QStringLiteral("VacunaId")}},
    .saveMethod = QStringLiteral("guardarNovedadPyPJoven"),
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                                        careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                                        careDataSet(QStringLiteral("Taner"), kTaner),
                                        careDataSet(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")),
                                        careDataSet(QStringLiteral("Vacunas"), kVacuna)}),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONAJVN"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                                            {QStringLiteral("Habitos"), QStringLiteral("tbHabito")},
                                            {QStringLiteral("Tanner"), kTaner},
                                            {QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")},
                                            {QStringLiteral("Vacunas"), kVacuna}}),
    .lockNoun = QStringLiteral("Atención al Joven"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"),
    .actLiftsOwnership = false,
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::Always,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = careClinicalRights(false),
    .checks = kChecksAJvn,
    .diagnoses = careDiagnoses(),
    .historyBar = false,
    .attentionTime = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

const PreventionVisitMember kMiembroAJvn{.firstVisitControl = "FechaPrimeraVezJoven", .sections = kSeccionesAJvn};

} // namespace jvn
} // namespace

TfrmBase* newTfrmPreventionFormsAJvn(QObject* AOwner)
{
    return new TfrmPreventionFormsAJvn(AOwner);
}

TfrmPreventionFormsAJvn::TfrmPreventionFormsAJvn(QObject* AOwner) : PreventionVisitForm(jvn::kAJvn, jvn::kMiembroAJvn, AOwner)
{
    dsTaner = new TDataSource(QStringLiteral("dsTaner"), this);
    dsVacuna = new TDataSource(QStringLiteral("dsVacuna"), this);
    buildPages(RecordLayout(jvn::kPaginasAJvn));
    addSectionMarks();
    buildVisitGrids("gbFisico", "gbHabitos", "gbLaboratorio", "gbControles");

    auto host = [this](const char* name) {
        return qobject_cast<QFormLayout*>(FormControls::control(this, FormControls::tableText(name))->layout());
    };
    QFormLayout* taner = host("gbTaner");
    tvTaner = new GridView(taner->parentWidget(), QStringLiteral("tvTaner"));
    tvTaner->setDataSource(dsTaner);
    tvTaner->setMinimumHeight(300);
    tvTaner->addColumn(QStringLiteral("tvTanerNombre"), QStringLiteral("Nombre"), QStringLiteral("GRADO"), 120);
    tvTaner->addColumn(QStringLiteral("tvTanerMamas"), QStringLiteral("Mamas"), QStringLiteral("MAMAS"), 360)->Kind =
        GridCellKind::MultiLineText;
    tvTaner->addColumn(QStringLiteral("tvTanerVello"), QStringLiteral("Vello"), QStringLiteral("VELLO"), 360)->Kind =
        GridCellKind::MultiLineText;
    taner->addRow(tvTaner);

    QFormLayout* vacunas = host("gbVacunas");
    tvVacuna = new GridView(vacunas->parentWidget(), QStringLiteral("tvVacuna"));
    tvVacuna->setDataSource(dsVacuna);
    tvVacuna->setMinimumHeight(320);
    vacunas->insertRow(0, tvVacuna);

    RecordCalculators::bindBodyMassIndex(this);
    FRules = new AnswerRules(this, jvn::kReglasAJvn);
}

TfrmPreventionFormsAJvn::~TfrmPreventionFormsAJvn()
{
    for (TDataSource* ds : {dsTaner, dsVacuna})
        ds->SetDataSet(nullptr);
}

void TfrmPreventionFormsAJvn::addMemberDataSets(ClinicalDataModule* ADm)
{
    // The stage's description gives its breasts and hair texts.
    ADm->addDataSets({{.name = jvn::kTaner,
                       .fields = ClinicalDataModule::tanerFields(),
                       .beforePost = &ClinicalDataModule::tanerBeforePost},
                      {.name = jvn::kVacuna},
                      {.name = QStringLiteral("tbVacunaFld"), .fields = ClinicalDataModule::vacunaFldFields()}});
}

void TfrmPreventionFormsAJvn::bindMemberGrids()
{
    FEdadAA = ingresoText(QStringLiteral("EdadAA")).toInt();
    dsTaner->SetDataSet(dataset(jvn::kTaner));
    TClientDataSet* vacunas = dataset(jvn::kVacuna);
    dsVacuna->SetDataSet(vacunas);
    if (!FVacunas) {
        FVacunas = new VaccinePlanGrid(tvVacuna, FIngresoId);
        FVacunas->createColumns(23, QStringLiteral("Me protege de"));
    }
    if (vacunas->Active() && vacunas->FindField(QStringLiteral("OrdenId")))
        vacunas->SetIndexFieldNames(QStringLiteral("OrdenId"));
    FVacunas->buildGroups();
}

void TfrmPreventionFormsAJvn::MostrarDatosForm()
{
    PreventionVisitForm::MostrarDatosForm();
    // What only a woman or only a man is asked; a patient without a sex is asked neither.
    const QString sexo = ingresoText(QStringLiteral("SexoMF"));
    for (const char* name : {"Menarquia", "CancerUtero", "CancerOvario", "CancerCervix"})
        enableWithLabel(name, sexo == QLatin1String("F"));
    for (const char* name : {"Espermarca", "CancerProstata", "AutoexamenTesticulos"})
        enableWithLabel(name, sexo == QLatin1String("M"));
}

void TfrmPreventionFormsAJvn::saveCheckConditions(SaveChecks& AChecks)
{
    AChecks.when("quince", FEdadAA > 14).rule("secciones", [this] {
        checkSections();
        return false;
    });
}
