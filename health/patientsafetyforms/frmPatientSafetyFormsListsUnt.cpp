// The eight reading lists of an admission's safety records, one row each: what they are
// called, the form type they read, the record form they open and how, their actions,
// columns and print.
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/common/SafetyListForm.h"

namespace {

const SafetyListColumn kColsRiesgo[] = {
    {"Fecha Evaluación", "FechaIng", true}, {"Riesgo", "Dato1"}, {"Usuario", "PersonalNom"}};
const SafetyListColumn kColsResumen[] = {
    {"Fecha Evaluación", "FechaIng", true}, {"Usuario", "PersonalNom"}, {"Resumen", "dato1"}};
const SafetyListColumn kColsCaidas[] = {
    {"Fecha Evaluación", "FechaAtn", true}, {"Riesgo", "dato1"}, {"Usuario", "PersonalNom"}};
const SafetyListColumn kColsActividades[] = {
    {"Fecha Valoración", "FechaIng", true}, {"Usuario", "PersonalNom"}, {"Actividades", "dato1"}};
const SafetyListColumn kColsBarthel[] = {{"Fecha Evaluación", "FechaIng", true},
                                     {"Riesgo Barthel", "Dato1"},
                                     {"Riesgo Lawton-Brody", "Dato2"},
                                     {"Usuario", "PersonalNom"}};
const SafetyListColumn kColsIndice[] = {
    {"Fecha Evaluación", "FechaIng", true}, {"Índice", "Dato1"}, {"Usuario", "PersonalNom"}};

constexpr const char* kLecturaActions[] = {"Nueva Lectura", "Modificar Lectura", "Consultar Lectura"};
constexpr const char* kValoracionActions[] = {"Nueva Valoración", "Modificar Valoración", "Consultar Valoración"};

const SafetyListSpec kVBrd{
    .className = "TfrmPatientSafetyFormsVBrd", .caption = "Escala de Braden ", .pageCaption = " Escala de Braden ",
    .defaultFormId = 90, .recordClass = "TfrmPatientSafetyFormsBrad",
    .newCaption = kLecturaActions[0], .modifyCaption = kLecturaActions[1], .viewCaption = kLecturaActions[2],
    .columns = kColsRiesgo, .reportCode = "PATIENTSAFETYFORMSBRAD"};

const SafetyListSpec kVEvn{
    .className = "TfrmPatientSafetyFormsVEvn", .caption = "Eventos Adversos", .pageCaption = " Eventos Adversos ",
    .defaultFormId = 102, .recordClass = "TfrmPatientSafetyFormsEvAd",
    .newCaption = "Nuevo Evento", .modifyCaption = "Modificar Evento", .viewCaption = "Consultar Evento",
    .viewAction = "acImpEven", .columns = kColsResumen, .reportCode = "PATIENTSAFETYFORMSEVEN"};

const SafetyListSpec kVRsg{
    .className = "TfrmPatientSafetyFormsVRsg", .caption = "Riesgo de Caidas", .pageCaption = " Riesgo de Caidas  ",
    .defaultFormId = 89, .recordClass = "TfrmPatientSafetyFormsRies",
    .newCaption = "Nueva Riesgo", .modifyCaption = "Modificar Riesgo", .viewCaption = "Consultar Riesgo",
    .viewAction = "acImpRies", .columns = kColsCaidas, .reportCode = "PATIENTSAFETYFORMSRSG"};

const SafetyListSpec kVSeg{
    .className = "TfrmPatientSafetyFormsVSeg", .caption = "Valoración Seguridad",
    .pageCaption = " Valoración de Seguridad ", .defaultFormId = 101, .recordClass = "TfrmPatientSafetyFormsValR",
    .newCaption = kValoracionActions[0], .modifyCaption = kValoracionActions[1], .viewCaption = kValoracionActions[2],
    .columns = kColsResumen, .reportCode = "PATIENTSAFETYFORMSSEG", .finishName = "SeguridadEditFinish"};

const SafetyListSpec kVEnf{
    .className = "TfrmPatientSafetyFormsVEnf", .caption = "Cuidado estandarizado de Enfermeria",
    .pageCaption = " Valoración ", .defaultFormId = 101, .recordClass = "TfrmPatientSafetyFormsEEnf",
    .newCaption = kValoracionActions[0], .modifyCaption = kValoracionActions[1], .viewCaption = kValoracionActions[2],
    .columns = kColsActividades, .reportCode = "PATIENTSAFETYFORMSVENF", .rowsName = "Atencion",
    .finishName = "SeguridadEditFinish"};

const SafetyListSpec kVByL{
    .className = "TfrmPatientSafetyFormsVByL", .caption = " Escalas de Barthel & Lawton-Brody",
    .pageCaption = " Escalas de Barthel & Lawton-Brody", .defaultFormId = 131,
    .recordClass = "TfrmCareRouteFormsInst", .recordLibrary = "CAREROUTEFORMS.BPL", .docked = true,
    .newCaption = kLecturaActions[0], .modifyCaption = kLecturaActions[1], .viewCaption = kLecturaActions[2],
    .columns = kColsBarthel, .reportCode = "PATIENTSAFETYFORMSByL"};

const SafetyListSpec kVAld{
    .className = "TfrmPatientSafetyFormsVAld", .caption = "Escala de Aldrete ", .pageCaption = " Escala de Aldrete  ",
    .defaultFormId = 154, .recordClass = "TfrmPatientSafetyFormsAldr",
    .newCaption = kLecturaActions[0], .modifyCaption = kLecturaActions[1], .viewCaption = kLecturaActions[2],
    .columns = kColsRiesgo, .reportCode = "PATIENTSAFETYFORMSALDR"};

const SafetyListSpec kVkar{
    .className = "TfrmPatientSafetyFormsVkar", .caption = "Escala de Karnofsky ", .pageCaption = " Escala de Karnofsky ",
    .defaultFormId = 90, .recordClass = "TfrmPatientSafetyFormsEkar",
    .newCaption = kLecturaActions[0], .modifyCaption = kLecturaActions[1], .viewCaption = kLecturaActions[2],
    .columns = kColsIndice, .reportCode = "PATIENTSAFETYFORMSKARD"};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsVBrd(QObject* AOwner) { return new SafetyListForm(kVBrd, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVEvn(QObject* AOwner) { return new SafetyListForm(kVEvn, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVRsg(QObject* AOwner) { return new SafetyListForm(kVRsg, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVSeg(QObject* AOwner) { return new SafetyListForm(kVSeg, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVEnf(QObject* AOwner) { return new SafetyListForm(kVEnf, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVByL(QObject* AOwner) { return new SafetyListForm(kVByL, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVAld(QObject* AOwner) { return new SafetyListForm(kVAld, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsVkar(QObject* AOwner) { return new SafetyListForm(kVkar, AOwner); }
