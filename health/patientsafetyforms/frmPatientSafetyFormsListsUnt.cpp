// The reading lists of an admission's safety records, one row each: what they are
// called, the form type they read, the record form they open and how, their actions,
// columns and print.
#include "health/formengine/ReadingListForm.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/common/ReadingItems.h"
#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"
#include "platform/widgets/ToolBar.h"

namespace {

constexpr const char* kLibrary = "PATIENTSAFETYFORMS.BPL";

ClinicalDataModule* safetyData(QObject* AOwner)
{
    return new TdmPatientSafetyForms(AOwner);
}

const ReadingListColumn kColsRiesgo[] = {
    {"Fecha Evaluación", "FechaIng", true}, {"Riesgo", "Dato1"}, {"Usuario", "PersonalNom"}};
const ReadingListColumn kColsResumen[] = {
    {"Fecha Evaluación", "FechaIng", true}, {"Usuario", "PersonalNom"}, {"Resumen", "dato1"}};
const ReadingListColumn kColsCaidas[] = {
    {"Fecha Evaluación", "FechaAtn", true}, {"Riesgo", "dato1"}, {"Usuario", "PersonalNom"}};
const ReadingListColumn kColsActividades[] = {
    {"Fecha Valoración", "FechaIng", true}, {"Usuario", "PersonalNom"}, {"Actividades", "dato1"}};
const ReadingListColumn kColsBarthel[] = {{"Fecha Evaluación", "FechaIng", true},
                                     {"Riesgo Barthel", "Dato1"},
                                     {"Riesgo Lawton-Brody", "Dato2"},
                                     {"Usuario", "PersonalNom"}};
const ReadingListColumn kColsIndice[] = {
    {"Fecha Evaluación", "FechaIng", true}, {"Índice", "Dato1"}, {"Usuario", "PersonalNom"}};

constexpr const char* kLecturaActions[] = {"Nueva Lectura", "Modificar Lectura", "Consultar Lectura"};
constexpr const char* kValoracionActions[] = {"Nueva Valoración", "Modificar Valoración", "Consultar Valoración"};

// The lists of the scales and safety records carry their actions on the bar "Atención".
const char* const kBarra = "Atención";

const ReadingListSpec kVBrd{
    .className = "TfrmPatientSafetyFormsVBrd", .caption = "Escala de Braden ", .pageCaption = " Escala de Braden ",
    .defaultFormId = 90, .recordClass = "TfrmPatientSafetyFormsBrad",
    .recordLibrary = kLibrary, .dataModule = safetyData,
    .barTitle = kBarra,
    .newCaption = kLecturaActions[0], .modifyCaption = kLecturaActions[1], .viewCaption = kLecturaActions[2],
    .columns = kColsRiesgo, .reportCode = "PATIENTSAFETYFORMSBRAD"};

const ReadingListSpec kVEvn{
    .className = "TfrmPatientSafetyFormsVEvn", .caption = "Eventos Adversos", .pageCaption = " Eventos Adversos ",
    .defaultFormId = 102, .recordClass = "TfrmPatientSafetyFormsEvAd",
    .recordLibrary = kLibrary, .dataModule = safetyData,
    .barTitle = kBarra,
    .newCaption = "Nuevo Evento", .modifyCaption = "Modificar Evento", .viewCaption = "Consultar Evento",
    .viewAction = "acImpEven", .columns = kColsResumen, .reportCode = "PATIENTSAFETYFORMSEVEN"};

const ReadingListSpec kVRsg{
    .className = "TfrmPatientSafetyFormsVRsg", .caption = "Riesgo de Caidas", .pageCaption = " Riesgo de Caidas  ",
    .defaultFormId = 89, .recordClass = "TfrmPatientSafetyFormsRies",
    .recordLibrary = kLibrary, .dataModule = safetyData,
    .barTitle = kBarra,
    .newCaption = "Nueva Riesgo", .modifyCaption = "Modificar Riesgo", .viewCaption = "Consultar Riesgo",
    .viewAction = "acImpRies", .columns = kColsCaidas, .reportCode = "PATIENTSAFETYFORMSRSG"};

const ReadingListSpec kVSeg{
    .className = "TfrmPatientSafetyFormsVSeg", .caption = "Valoración Seguridad",
    .pageCaption = " Valoración de Seguridad ", .defaultFormId = 101, .recordClass = "TfrmPatientSafetyFormsValR",
    .recordLibrary = kLibrary, .dataModule = safetyData,
    .barTitle = kBarra,
    .newCaption = kValoracionActions[0], .modifyCaption = kValoracionActions[1], .viewCaption = kValoracionActions[2],
    .columns = kColsResumen, .reportCode = "PATIENTSAFETYFORMSSEG", .finishName = "SeguridadEditFinish"};

const ReadingListSpec kVEnf{
    .className = "TfrmPatientSafetyFormsVEnf", .caption = "Cuidado estandarizado de Enfermeria",
    .pageCaption = " Valoración ", .defaultFormId = 101, .recordClass = "TfrmPatientSafetyFormsEEnf",
    .recordLibrary = kLibrary, .dataModule = safetyData,
    .barTitle = kBarra,
    .newCaption = kValoracionActions[0], .modifyCaption = kValoracionActions[1], .viewCaption = kValoracionActions[2],
    .columns = kColsActividades, .reportCode = "PATIENTSAFETYFORMSVENF", .rowsName = "Atencion",
    .finishName = "SeguridadEditFinish"};

const ReadingListSpec kVByL{
    .className = "TfrmPatientSafetyFormsVByL", .caption = " Escalas de Barthel & Lawton-Brody",
    .pageCaption = " Escalas de Barthel & Lawton-Brody", .defaultFormId = 131,
    .recordClass = "TfrmCareRouteFormsInst", .recordLibrary = "CAREROUTEFORMS.BPL", .dataModule = safetyData,
    .docked = true,
    .barTitle = kBarra,
    .newCaption = kLecturaActions[0], .modifyCaption = kLecturaActions[1], .viewCaption = kLecturaActions[2],
    .columns = kColsBarthel, .reportCode = "PATIENTSAFETYFORMSByL"};

const ReadingListSpec kVAld{
    .className = "TfrmPatientSafetyFormsVAld", .caption = "Escala de Aldrete ", .pageCaption = " Escala de Aldrete  ",
    .defaultFormId = 154, .recordClass = "TfrmPatientSafetyFormsAldr",
    .recordLibrary = kLibrary, .dataModule = safetyData,
    .barTitle = kBarra,
    .newCaption = kLecturaActions[0], .modifyCaption = kLecturaActions[1], .viewCaption = kLecturaActions[2],
    .columns = kColsRiesgo, .reportCode = "PATIENTSAFETYFORMSALDR"};

const ReadingListSpec kVkar{
    .className = "TfrmPatientSafetyFormsVkar", .caption = "Escala de Karnofsky ", .pageCaption = " Escala de Karnofsky ",
    .defaultFormId = 90, .recordClass = "TfrmPatientSafetyFormsEkar",
    .recordLibrary = kLibrary, .dataModule = safetyData,
    .barTitle = kBarra,
    .newCaption = kLecturaActions[0], .modifyCaption = kLecturaActions[1], .viewCaption = kLecturaActions[2],
    .columns = kColsIndice, .reportCode = "PATIENTSAFETYFORMSKARD"};

// The neurological evaluations and the ventilation readings: reading lists of their own.
constexpr const char* kNum = "#,##0.00;(#,##0.00);#";
constexpr const char* kWhole = "#,##0;(#,##0);#";
constexpr const char* kSiNo = "S=S|N=N|N=";   // an empty check reads "N"

const ReadingListColumn kColsGlasgow[] = {
    {"Fecha de la Toma", "FechaToma", true},
    {"Frec. Card.", "FrecCard", false, kNum},
    {"Frec. Resp.", "FrecResp", false, kNum},
    {"Sistole", "PresSist", false, kNum},
    {"Diastole", "PresDias", false, kNum},
    {"P.A.M.", "PresMed", false, kNum},
    {"Temp", "Temperatura", false, kNum},
    {"Puntaje Glasgow", "Glasgow", false, kNum},
    {"R.Pupilar Izq.", "ReaccnOjoI_code", false, nullptr, ReadingItems::kPupila},
    {"R.Pupilar Der.", "ReaccnOjoD_code", false, nullptr, ReadingItems::kPupila},
    {"Tam. Pupila Der.", "TamanoD", false, kNum},
    {"Tam. Pupila Izq.", "TamanoI", false, kNum},
    {"Fuerza Muscular Der.", "MuscularD_code", false, nullptr, ReadingItems::kFuerza},
    {"Fuerza Muscular Izq.", "MuscularI_code", false, nullptr, ReadingItems::kFuerza},
    {"Lectura tomada por", "NombreUsr"},
};

const ReadingListSpec kNerg{
    .className = "TfrmPatientSafetyFormsNerg", .caption = "Evaluación Neurológica",
    .pageCaption = " Evaluación Neurológica ", .defaultFormId = 100, .recordClass = "TfrmPatientSafetyFormsGlsw",
    .recordLibrary = kLibrary, .dataModule = safetyData,
    .newCaption = kLecturaActions[0], .modifyCaption = kLecturaActions[1], .viewCaption = "Ver Datos",
    .viewAction = "acVista", .columns = kColsGlasgow, .reportCode = "PATIENTADMISSIONSIGNRC",
    .loadMethod = "getSignosNeuroIngreso", .passesAge = true, .viewImage = "note"};

const ReadingListColumn kColsVentilacion[] = {
    {"Fecha de la Toma", "FechaToma", true},
    {"MODO", "modo", false, nullptr, nullptr, nullptr, true},
    {"VC", "vc", false, kNum},
    {"FR", "fr", false, "#,##0.00"},
    {"FIO2", "FIO2", false, kWhole},
    {"FLUJO", "flujo", false, nullptr, nullptr, nullptr, true},
    {"PEEP", "peep", false, nullptr, nullptr, nullptr, true},
    {"Relación I:E", "RELIE", false, nullptr, nullptr, nullptr, true},
    {"PCPS", "PCPS", false, nullptr, nullptr, nullptr, true},
    // The dialog writes the peak pressure as PPICO; a reply may name it PP.
    {"Presión Pico (PP)", "PPICO", false, nullptr, nullptr, "PP", true},
    {"Presión Meseta", "PMESETA", false, nullptr, nullptr, nullptr, true},
    {"PH", "PH", false, kWhole},
    {"PaO2", "PAO2", false, kWhole},
    {"PaCO2", "PACO2", false, kWhole},
    {"HC03", "HC03", false, kWhole},
    {"Lactato", "LACTATO", false, "#,##0.00;(-#,##0.00);#"},
    {"BE", "BE", false, kWhole},
    {"SaO2", "SAO2", false, kWhole},
    {"PaFi", "PAFI", false, kWhole},
    {"Secreciones", "SECREC", false, kWhole},
    {"POSICION > 35", "POSICION", false, nullptr, kSiNo, nullptr, true},
    {"Presión Manguito", "PMANGUITO", false, nullptr, kSiNo, nullptr, true},
    {"CPIS", "CPIS", false, kWhole},
    {"A. T. Reporte", "AT", false, nullptr, kSiNo, nullptr, true},
    {"HISOPADOFARING", "HISOPADO", false, nullptr, kSiNo, nullptr, true},
    {"RX", "RX", false, nullptr, nullptr, nullptr, true},
    {"Dest", "DEST", false, nullptr, nullptr, nullptr, true},
    {"Usuario", "NombreUsr"},
};

const ReadingListSpec kVent{
    .className = "TfrmPatientSafetyFormsVent", .caption = "Monitoreo Respiratorio", .pageCaption = " Lectura  ",
    .recordClass = "TfrmPatientSafetyFormsVenE", .recordLibrary = "PATIENTADMISSION.BPL", .dataModule = safetyData,
    .newCaption = kLecturaActions[0], .modifyCaption = kLecturaActions[1],
    .columns = kColsVentilacion, .reportCode = "PATIENTADMISSIONVENT",
    .loadMethod = "getVentilacionIngreso", .keyField = "LecturaId", .resultName = "Lectura", .wrapHeaders = true};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsNerg(QObject* AOwner) { return new ReadingListForm(kNerg, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVent(QObject* AOwner) { return new ReadingListForm(kVent, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVBrd(QObject* AOwner) { return new ReadingListForm(kVBrd, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVEvn(QObject* AOwner) { return new ReadingListForm(kVEvn, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVRsg(QObject* AOwner) { return new ReadingListForm(kVRsg, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVSeg(QObject* AOwner) { return new ReadingListForm(kVSeg, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVEnf(QObject* AOwner) { return new ReadingListForm(kVEnf, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVByL(QObject* AOwner) { return new ReadingListForm(kVByL, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVAld(QObject* AOwner) { return new ReadingListForm(kVAld, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVkar(QObject* AOwner) { return new ReadingListForm(kVkar, AOwner); }
