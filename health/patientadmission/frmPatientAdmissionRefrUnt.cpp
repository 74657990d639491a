#include "health/patientadmission/frmPatientAdmissionRefrUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"


using FormHelpers::fieldText;
using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionRefr(QObject* AOwner) { return new TfrmPatientAdmissionRefr(AOwner); }

namespace {

using K = LayoutKind;

const LayoutRow kRefrRemitente[] = {
    {K::Page, "tsDatosBasicos", "Datos Básicos"},
    {K::Group, "gbRemitente", " Remitente"},
    {K::Lookup, "MedicoRemite", "Profesional :", nullptr, 1, 120},
    {K::Label, "NombreMedicoRem", nullptr, nullptr, 1},
    {K::Label, "NombreEspecialidad", "Especialidad :", nullptr, 1},
    {K::Label, "RegistroMedico", "Registro medico :", nullptr, 1},
    {K::List, "EspecialDestino", "Especialidad Destino :", nullptr, 1},
    {K::Choice, "TipoTraslado", "Traslado :", "Básico=B|Medicalizado=M", 1, 0, nullptr, 2},
    // Not part of the record's data.
    {K::Check, "Embarazada", "Mujer Embarazada remitida por cuidados especiales", nullptr, 0},
    {K::Group, "gbAcompanante", " Datos del Acompañante "},
};
const LayoutRow kRefrAtencion[] = {
    {K::Page, "tsDatosAtencion", "Datos de la Atención"},
    {K::Memo, "ExamenFisico", "Examen Físico", nullptr, 1},
    {K::Memo, "AyudasDX", "Ayudas Diagnósticas", nullptr, 1},
    {K::Memo, "Tratamiento", "Tratamiento", nullptr, 1},
    {K::Memo, "InfClinicaRelevante", "Información Clinica Relevante", nullptr, 1},
    // The index as the consultation left it: not worked out again here.
    {K::Group, "gbSignosVitales", " Signos Vitales "},
};
const LayoutRow kRefrDiagnosticos[] = {
    {K::Page, "tsDiagnosticos", "Diagnósticos"},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
};
const LayoutRow kRefrDiagnosticoMedico[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
};

// The referral's pages: who refers and the companion, the clinical summary, the diagnoses.
std::span<const LayoutRow> refrLayout()
{
    static const std::vector<LayoutRow> rows =
        joinRows({kRefrRemitente, HistoryRows::referralCompanion(), kRefrAtencion, HistoryRows::referralVitalSigns(),
                  kRefrDiagnosticos, HistoryRows::recordDiagnoses(), kRefrDiagnosticoMedico});
    return rows;
}

const CareEventSpec kRefrSpec{
    .className = QStringLiteral("TfrmPatientAdmissionRefr"),
    .caption = QStringLiteral("Referencia (Remisión)"),
    .library = kPrograma,
    .defaultFormId = 19,
    .openMethod = QStringLiteral("getReferenciaParams"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careCombo(QStringLiteral("TipoDoc"), QStringLiteral("TipoDocAcomp"), QStringLiteral("NombreTipoDc"),
                              QStringLiteral("TipoDocId")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careCombo(QStringLiteral("Especialidad"), QStringLiteral("EspecialDestino"), QStringLiteral("NombreEsp"),
                              QStringLiteral("EspecialId"), QStringLiteral("NombreEsp"))},
    // A referral has no edit-time lock: the server's time is not read.
    .readsServerTime = false,
    .loadMethod = QStringLiteral("getNovedadDataOrden"),
    .loadsNewRecord = true,
    .saveMethod = QStringLiteral("guardarReferenciaRem"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                   careParam(CareParam::FormId), careParam(CareParam::DatosForm)},
    .printMethod = QStringLiteral("getNovedadImpr"),
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONREFR"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Detalle"), QStringLiteral("tbDetalle")}}),
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::OpenRecord,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = {{.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno")}}},
    .diagnoses = {{QStringLiteral("DiagnosticoSal"), QStringLiteral("NomDiagnosticoSal")},
                  {QStringLiteral("DiagnosticoSal1"), QStringLiteral("NomDiagnosticoSal1")},
                  {QStringLiteral("DiagnosticoSal2"), QStringLiteral("NomDiagnosticoSal2")},
                  {QStringLiteral("DiagnosticoSal3"), QStringLiteral("NomDiagnosticoSal3")}},
    .prefill = {CarePrefill::MemberDefaults},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .patientHeader = false,
    .viewSkin = false,
    .focusControl = QStringLiteral("MedicoRemite"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

} // namespace

TfrmPatientAdmissionRefr::TfrmPatientAdmissionRefr(QObject* AOwner) : CareEventForm(kRefrSpec, AOwner)
{
    acEditar->setText(QStringLiteral("Modificar Orden"));
    acImprimir->setText(QStringLiteral("Imprimir Referencia"));
    buildPages(RecordLayout(refrLayout()));
    nombreAcompanante();
}

// The companion's name on one row "Nombre :", its four parts side by side, each with its
// caption under its box.
void TfrmPatientAdmissionRefr::nombreAcompanante()
{
    FormControls::putUnderOneCaption(this, {"Apellido1Acomp", "Apellido2Acomp", "Nombre1Acomp", "Nombre2Acomp"},
                                     "pnNombreAcomp", "lbNombreAcomp", "Nombre :");
}

TfrmPatientAdmissionRefr::~TfrmPatientAdmissionRefr() = default;

ClinicalDataModule* TfrmPatientAdmissionRefr::createDataModule()
{
    return new TdmPatientAdmission(this);
}

QString TfrmPatientAdmissionRefr::textoExamenFisico(TClientDataSet& AFisico)
{
    return FindingsGrid::findingsText(AFisico);
}

void TfrmPatientAdmissionRefr::beforeOpeningCall()
{
    // The referring professional (staff look-up) and the companion's city.
    auto* medico = findChild<LookupComboBox*>(QStringLiteral("MedicoRemite"));
    auto* ciudad = findChild<LookupComboBox*>(QStringLiteral("CiudadAcomp"));
    FFindHosp->BuscarPersonal(medico);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarCiudad(ciudad);
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& name) { return dmLocal ? dmLocal->dataset(name) : nullptr; };
    env.form = this;
    bindCodeCheck(*medico,
                  referringProfessionalCheck(QStringLiteral("MedicoRemite"),
                                             {.name = QStringLiteral("NombreMedicoRem"),
                                              .specialty = QStringLiteral("NombreEspecialidad"),
                                              .registration = QStringLiteral("RegistroMedico")},
                                             QStringLiteral("El Código de Usuario especificado no es un código de usuario "
                                                            "válido")),
                  env);
    bindCodeCheck(*ciudad,
                  companionCityCheck(QStringLiteral("CiudadAcomp"), QStringLiteral("NombreCiudadAcomp"),
                                     QStringLiteral("NombreDeptoAcomp"),
                                     QStringLiteral("La ciudad especificada no es una ciudad válida")),
                  env);
}

void TfrmPatientAdmissionRefr::afterOpeningCall()
{
    FFindCont->setActive(true);
}

void TfrmPatientAdmissionRefr::memberDefaults()
{
    TClientDataSet datos(QStringLiteral("tbDatosConsulta"));
    TClientDataSet personal(QStringLiteral("tbPersonal"));
    TClientDataSet fisico(QStringLiteral("tbFisico"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDatosConsultaIng"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(&datos);
        call->getDataSet(&personal, nullptr, QStringLiteral("Personal"), false, true);
        call->getDataSet(&fisico, nullptr, QStringLiteral("Fisico"), false, true);
    }
    auto set = [this](const char* name, const QVariant& value) {
        FormControls::setValue(FormControls::control(this, QString::fromLatin1(name)), value);
    };
    // The consultation's professional refers the patient.
    if (personal.Active() && !personal.IsEmpty()) {
        set("MedicoRemite", fieldText(&personal, QStringLiteral("CodigoUsr")));
        set("NombreMedicoRem", fieldText(&personal, QStringLiteral("NombreUsr")));
        set("NombreEspecialidad", fieldText(&personal, QStringLiteral("NombreEsp")));
        set("RegistroMedico", fieldText(&personal, QStringLiteral("TarjetaNro")));
    }
    if (fisico.Active())
        set("ExamenFisico", textoExamenFisico(fisico));
    // The consultation's values by name go over both; then its diagnoses, unless a row
    // named the main one.
    if (!datos.Active() || !datos.FindField(QStringLiteral("NombreVar")))
        return;
    datos.SetIndexFieldNames(QStringLiteral("NombreVar"));
    TFormUtil::cargarDataForm(this, &datos);
    if (!FormControls::valueText(FormControls::control(this, QStringLiteral("DiagnosticoSal"))).isEmpty())
        return;
    copyRecordDiagnoses(&datos);
}

void TfrmPatientAdmissionRefr::beforePrint()
{
    // The design's "Detalle" is bound though the referral fills none: an empty table.
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    if (detalle->Active())
        return;
    detalle->FieldDefs().Clear();
    detalle->FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
    detalle->CreateDataSet();
}

void TfrmPatientAdmissionRefr::ValidarDatosEntrada()
{
    CareEventForm::ValidarDatosEntrada();
    recheckCodeBoxes(this);
}

void TfrmPatientAdmissionRefr::ModificarRegistro()
{
    // Anyone may modify a referral while it is open: no owner, no edit time.
    setFocusCtl(FormControls::control(this, QStringLiteral("MedicoRemite")));
}
