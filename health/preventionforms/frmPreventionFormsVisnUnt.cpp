#include "health/preventionforms/frmPreventionFormsVisnUnt.h"

#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/formengine/ChronicCodes.h"
#include "health/formengine/ChronicConsultation.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/common/PreventionCodes.h"
#include "health/preventionforms/dmPreventionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/LookupComboBox.h"

#include <QToolButton>

#include <vector>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `vis`.
namespace vis {

using K = LayoutKind;

const LayoutRow kExamen[] = {
    {K::Page, "tsBasicos", "Datos Básicos y Examen Físico"},
    {K::Date, "PrimeraVezVisual", "Fecha consulta :", nullptr, 3, 120, nullptr, 0, true},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "OcupacionVisn", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 3},
    {K::List, "PertenenciaEtnica", "Pertenencia Étnica :", ChronicCodes::kPertenenciaEtnica, 3},
    {K::List, "EstadoCivil", "Estado Civil :", ChronicCodes::kEstadoCivil, 3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico :", ChronicCodes::kNivelSocioeconomico, 3},
    {K::UpperText, "Procedencia", "Procedencia :", nullptr, 3},
    {K::List, "NivelEducativo", "Nivel Educativo :", ChronicCodes::kNivelEducativo, 3},
    {K::Group, "gbExamen", " Examen "},
    {K::Memo, "ExamenOjoDerecho", "OJO DERECHO: Último Renglón que puede ver con ese ojo ", nullptr, 1},
    {K::Check, "RenglonV2020Derecho", "Ve claramente hasta el renglón V=20/20", nullptr, 1},
    {K::Memo, "ExamenOjoIzquierdo", "OJO IZQUIERDO: Último Renglón que puede ver con ese ojo", nullptr, 1},
    {K::Check, "RenglonV2020Izquierdo", "Ve claramente hasta el renglón V=20/20", nullptr, 1},
    {K::Check, "EntrecierraParpado", "Entrecierra los párpados  o no ve claramente ?", nullptr, 1},
    {K::Check, "LadeaCabeza", "Ladea la cabeza ?", nullptr, 1},
    {K::Check, "LagrimeaLosOjos", "Le lagrimea o le arden los ojos ?", nullptr, 1},
    {K::Check, "UsaAnteojosVerlejos", "Usa Anteojos para ver de lejos ?", nullptr, 1},
    {K::Group, "gbResultado", "RESULTADO :"},
    {K::Choice, "AlteracionVisual", "Encontró alteración de la agudeza visual en el paciente :", PreventionCodes::kSiNo, 3, 0,
     nullptr, 2},
    {K::Date, "ProximoControlVisual", "Fecha probable del próximo Control :", nullptr, 3, 120},
    {K::Memo, "Conducta", "Observación y/o Conducta", nullptr, 1},
    {K::Page, "tsDiagnostico", "Diagnóstico"},
};

const LayoutRow kCierre[] = {
    {K::List, "CausaExtConsulta", "Causa Externa :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta :", nullptr, 2},
};

const std::vector<LayoutRow> kFilasVisn = joinRows({kExamen, HistoryRows::consultationDiagnoses(), kCierre});

// Neither the occupation nor a diagnosis is required.
const SaveCheck kChecksVisn[] = {
    {SaveCheck::Required, "ExamenOjoDerecho", "No se ha especificado Resultado examen OJO DERECHO"},
    {SaveCheck::Required, "ExamenOjoIzquierdo", "No se ha especificado Resultado examen OJO IZQUIERDO"},
    {SaveCheck::Required, "AlteracionVisual", "No se ha especificado el Resultado del EXAMEN"},
};

const CareEventSpec kVisn{
    .className = QStringLiteral("TfrmPreventionFormsVisn"),
    .caption = QStringLiteral("Agudeza Visual"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("PREVENTIONFORMS.BPL"),
    // Shared with the adult laboratory record: a caller that passes its own "FormId" is obeyed.
    .defaultFormId = 57,
    .openMethod = QStringLiteral("getParamsFormFinCausa"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadForm"),
    .saveParams = careRecordSaveParams(),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONVISN"),
    .reportDataSets = careRecordReportData({{QStringLiteral("PlanManejo"), QStringLiteral("tbDetalle")}}),
    .lockNoun = QStringLiteral("La Agudeza Visual"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"),
    .actLiftsOwnership = false,
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::OpenAdmission,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = careClinicalRights(false),
    .checks = kChecksVisn,
    .diagnoses = careDiagnoses(),
    .historyBar = false,
    .attentionTime = false,
    .patientHeader = false,
    .focusControl = QStringLiteral("OcupacionVisn"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

} // namespace vis
} // namespace

TfrmBase* newTfrmPreventionFormsVisn(QObject* AOwner)
{
    return new TfrmPreventionFormsVisn(AOwner);
}

TfrmPreventionFormsVisn::TfrmPreventionFormsVisn(QObject* AOwner) : CareEventForm(vis::kVisn, AOwner)
{
    resize(900, 640);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    btnCopiarUltCns->hide();
    buildPages(RecordLayout(vis::kFilasVisn));
}

TfrmPreventionFormsVisn::~TfrmPreventionFormsVisn() = default;

ClinicalDataModule* TfrmPreventionFormsVisn::createDataModule()
{
    return new TdmPreventionForms(this);
}

void TfrmPreventionFormsVisn::readMemberParams(const StringList& AParams)
{
    // "TipoConsId" is read and not used: every new screening is dated today.
    (void)AParams;
    // The look-ups answer from the start; the occupation's name comes only from the patient row.
    if (!FFindCont) {
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->BuscarOcupacion(qobject_cast<LookupComboBox*>(FormControls::control(this, QStringLiteral("OcupacionVisn"))));
    }
    FFindCont->setActive(true);
    FFindHosp->setActive(true);
}

void TfrmPreventionFormsVisn::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    loadVisitProgramme();
    TClientDataSet* programa = dataset(QStringLiteral("tbPrograma"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    if (programa->Active() && !programa->IsEmpty())
        ConfigurarDiagnostico(*programa);
    if (trabajo->Active() && !trabajo->IsEmpty())
        ChronicConsultation::setPatientData(this, *trabajo, "OcupacionVisn");
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar")))
        TFormUtil::cargarDataForm(this, datos);
    if (FFechaIni.isValid())
        FormControls::setValue(FormControls::control(this, QStringLiteral("PrimeraVezVisual")),
                               QDateTime(FFechaIni.date(), QTime(0, 0)));
}

void TfrmPreventionFormsVisn::MostrarDatosForm()
{
    // No patient header and no rule by sex or age: only what the programme set stays locked.
    CareEventForm::MostrarDatosForm();
    lockProgrammeValues({{QStringLiteral("FinalidadConsulta"), QStringLiteral("Finalidad")},
                         {QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaExt")}});
}

void TfrmPreventionFormsVisn::beforePrint()
{
    // The record's orders print with it as "PlanManejo".
    loadOrderLines();
}
