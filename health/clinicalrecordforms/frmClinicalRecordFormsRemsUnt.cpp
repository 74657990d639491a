#include "health/clinicalrecordforms/frmClinicalRecordFormsRemsUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/common/HealthChecks.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/ToolBar.h"

#include <QToolButton>

#include <vector>

TfrmBase* newTfrmClinicalRecordFormsRems(QObject* AOwner) { return new TfrmClinicalRecordFormsRems(AOwner); }

namespace {

using K = LayoutKind;
using FormControls::valueText;

QString remsText(const char* s) { return QString::fromUtf8(s); }

const LayoutRow kReferencia[] = {
    {K::Page, "tsDatosBasicos", " Datos Básicos "},
    {K::Group, "gbProfesional", "Profesional Remitente"},
    {K::Lookup, "MedicoRemite", "Profesional :", nullptr, 1, 120},
    {K::Label, "NombreMedicoRem", nullptr, nullptr, 1},
    {K::Label, "NombreEspecialidad", "Especialidad :", nullptr, 1},
    {K::Label, "RegistroMedico", "Registro medico :", nullptr, 1},
    {K::Choice, "Remision", "Remitir Paciente :", "SI=SI|NO=NO", 1, 0, "NO", 2},
    // The answer codes are S and N: a new record starts on N.
    {K::Choice, "RemisionUCI", "Paciente remitido a U.C.I. :", "SI=S|NO=N", 1, 0, "N", 2},
    {K::Group, "pnRemision", nullptr},
    {K::List, "EspecialidadDestino", "Especialidad Destino :", nullptr, 1},
    {K::Choice, "TipoTraslado", "Traslado :", "Básico=B|Medicalizado=M|No aplica=N", 1, 0, nullptr, 3},
    {K::Check, "Embarazada", "Mujer Embarazada remitida por cuidados especiales", nullptr, 1},
    {K::Group, "gbAcompanante", " Datos del Acompañante "},
};
const LayoutRow kReferenciaAtencion[] = {
    {K::Page, "tsDatosAtencion", " Datos de la Atención "},
    {K::Group, "gbSignosVitales", " Signos Vitales "},
};
const LayoutRow kReferenciaResumen[] = {
    {K::Group, "gbResumen", nullptr},
    {K::Memo, "InfClinicaRelevante", "Información Clinica Relevante", nullptr, 1},
    {K::Memo, "ExamenFisico", "Examen Físico", nullptr, 1},
    {K::Memo, "Tratamiento", "Tratamiento", nullptr, 1},
    {K::Memo, "AyudasDX", "Ayudas Diagnósticas", nullptr, 1},

    {K::Page, "tsDiagnostico", " Diagnóstico"},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
};
const LayoutRow kReferenciaDiagnosticoMedico[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
};

std::span<const LayoutRow> remsLayout()
{
    static const std::vector<LayoutRow> rows =
        joinRows({kReferencia, HistoryRows::referralCompanion(), kReferenciaAtencion, HistoryRows::referralVitalSigns(),
                  kReferenciaResumen, HistoryRows::recordDiagnoses(), kReferenciaDiagnosticoMedico});
    return rows;
}

const SaveCheck kRemsChecks[] = {
    {SaveCheck::Required, "MedicoRemite", " No se ha especificado datos del Profesional que Remite el Paciente"},
};

const QString kReferenciaCodigo = QStringLiteral("PATIENTADMISSIONREF2");
const QString kContraReferencia = QStringLiteral("PATIENTADMISSIONCTRF");

const CareEventSpec kRemision{
    .className = QStringLiteral("TfrmClinicalRecordFormsRems"),
    .caption = QStringLiteral("Referencia / ContraReferencia"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .defaultFormId = 19,
    .openMethod = QStringLiteral("getParamsFormReferencia"),
    .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn)},
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Remision"), QStringLiteral("tbRemision")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careCombo(QStringLiteral("TipoDoc"), QStringLiteral("TipoDocAcomp"), QStringLiteral("NombreTipoDc"),
                              QStringLiteral("TipoDocId")),
                    careCombo(QStringLiteral("Especialidad"), QStringLiteral("EspecialidadDestino"),
                              QStringLiteral("NombreEsp"), QStringLiteral("EspecialId")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarReferenciaContraRef"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                   careParam(CareParam::FormId), careParam(CareParam::DatosForm),
                   careDataSet(QStringLiteral("Remision"), QStringLiteral("tbRemision")), careParam(CareParam::NovedadIn),
                   careParam(CareParam::ItemId)},
    .printMethod = QStringLiteral("getNovedadImpr"),
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
    .reportCode = kReferenciaCodigo,
    .reportDataSets = careRecordReportData({{QStringLiteral("Detalle"), QStringLiteral("tbDetalle")}}),
    .lockNoun = QStringLiteral("La Referencia/ContraReferencia"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .forceViewWhenClosed = false,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = {{.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
               {.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno"), QStringLiteral("acDisenoCtr")}},
               {.option = QStringLiteral("ACT")}},
    .checks = kRemsChecks,
    .diagnoses = {{QStringLiteral("DiagnosticoSal"), QStringLiteral("NomDiagnosticoSal")},
                  {QStringLiteral("DiagnosticoSal1"), QStringLiteral("NomDiagnosticoSal1")},
                  {QStringLiteral("DiagnosticoSal2"), QStringLiteral("NomDiagnosticoSal2")},
                  {QStringLiteral("DiagnosticoSal3"), QStringLiteral("NomDiagnosticoSal3")}},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .patientHeader = false,
    .viewSkin = false,
    .focusControl = QStringLiteral("MedicoRemite"),
    .toolbar = {QStringLiteral("acEditar")},
};

QString remsField(TClientDataSet& ds, const char* name)
{
    TField* f = ds.Active() && !ds.IsEmpty() ? ds.FindField(remsText(name)) : nullptr;
    return f ? f->AsString() : QString();
}

} // namespace

TfrmClinicalRecordFormsRems::TfrmClinicalRecordFormsRems(QObject* AOwner) : CareEventForm(kRemision, AOwner)
{
    acEditar->setText(QStringLiteral("Modificar Orden"));
    acImprimir->setText(QStringLiteral("Imprimir Referencia"));
    acImprimirCtr = addAction(QStringLiteral("acImprimirCtr"), QStringLiteral("Imprimir Contra-Referencia"),
                              QStringLiteral("print"), 0);
    acPreliminarCtr = addAction(QStringLiteral("acPreliminarCtr"), QStringLiteral("Presentación Preliminar"), QString(), 1);
    acDisenoCtr = addAction(QStringLiteral("acDisenoCtr"), QStringLiteral("Modificar Diseño"), QString(), 2);
    for (Action* a : {acImprimirCtr, acPreliminarCtr, acDisenoCtr})
        a->setExecuteHandler([this](Action& act) { printRecord(kContraReferencia, spec().reportDataSets, act.Tag(), true); });
    acVistaRef = addAction(QStringLiteral("acVistaRef"), QStringLiteral("Vista de Datos"));
    acVistaRef->setExecuteHandler([this](Action&) { acVistaDatosExecute(5); });
    acVistaCtr = addAction(QStringLiteral("acVistaCtr"), QStringLiteral("Vista de Datos"));
    acVistaCtr->setExecuteHandler([this](Action&) { acVistaDatosExecute(6); });

    buildPages(RecordLayout(remsLayout()));
    NombreAcompananteFila();
    for (const char* name : {"Remision", "RemisionUCI"})
        FormControls::onChange(FormControls::control(this, remsText(name)), this, [this] { RemisionPropertiesChange(); });
}

TfrmClinicalRecordFormsRems::~TfrmClinicalRecordFormsRems() = default;

void TfrmClinicalRecordFormsRems::NombreAcompananteFila()
{
    // The companion's name on one row "Nombre :": the four boxes side by side, each with
    // its caption under it.
    FormControls::putUnderOneCaption(this, {"Apellido1Acomp", "Apellido2Acomp", "Nombre1Acomp", "Nombre2Acomp"},
                                     "pnNombreAcomp", "lbNombreAcomp", "Nombre :");
}

ClinicalDataModule* TfrmClinicalRecordFormsRems::createDataModule()
{
    return new TdmClinicalRecordForms(this);
}

void TfrmClinicalRecordFormsRems::setIniParams()
{
    CareEventForm::setIniParams();
    // The two documents' drop-downs after the edit button.
    FormHelpers::addMenuButton(mnAtencion, QStringLiteral("btImprimirRef"), QStringLiteral("Imprimir Referencia"),
                               {acImprimir, acPreliminar, acVistaRef, nullptr, acDiseno}, QStringLiteral("print"));
    FormHelpers::addMenuButton(mnAtencion, QStringLiteral("btImprimirCtr"), QStringLiteral("Imprimir Contra-Referencia"),
                               {acImprimirCtr, acPreliminarCtr, acVistaCtr, nullptr, acDisenoCtr}, QStringLiteral("print"));
}

void TfrmClinicalRecordFormsRems::beforeOpeningCall()
{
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
    bindCodeCheck(*medico, referringProfessionalCheck(QStringLiteral("MedicoRemite"),
                                                      {.name = QStringLiteral("NombreMedicoRem"),
                                                       .specialty = QStringLiteral("NombreEspecialidad"),
                                                       .registration = QStringLiteral("RegistroMedico")}),
                  env);
    bindCodeCheck(*ciudad,
                  companionCityCheck(QStringLiteral("CiudadAcomp"), QStringLiteral("NombreCiudadAcomp"),
                                     QStringLiteral("NombreDeptoAcomp")),
                  env);
    // An emptied box names nothing: the names shown for the code it held go with it.
    const struct {
        QWidget* box;
        QStringList labels;
    } shown[] = {
        {medico, {QStringLiteral("NombreMedicoRem"), QStringLiteral("NombreEspecialidad"), QStringLiteral("RegistroMedico")}},
        {ciudad, {QStringLiteral("NombreCiudadAcomp"), QStringLiteral("NombreDeptoAcomp")}},
    };
    for (const auto& s : shown)
        FormControls::onChange(s.box, this, [this, box = s.box, labels = s.labels] {
            if (!valueText(box).trimmed().isEmpty())
                return;
            for (const QString& name : labels)
                if (QWidget* label = FormControls::control(this, name))
                    FormControls::setValue(label, QString());
        });
}

void TfrmClinicalRecordFormsRems::afterOpeningCall()
{
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    if (detalle->Active() && detalle->FindField(QStringLiteral("ItemId")))
        detalle->SetIndexFieldNames(QStringLiteral("ItemId"));
    FFindCont->setActive(true);
}

void TfrmClinicalRecordFormsRems::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    TClientDataSet datos(QStringLiteral("tbDatosConsulta"));
    TClientDataSet personal(QStringLiteral("tbPersonal"));
    TClientDataSet novedad(QStringLiteral("tbNovedadIng"));
    TClientDataSet fisico(QStringLiteral("tbFisico"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDatosConsultaIng"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->getDataSet(&datos);
        call->getDataSet(&personal, nullptr, QStringLiteral("Personal"), false, true);
        call->getDataSet(&novedad, nullptr, QStringLiteral("Novedad"), false, true);
        call->getDataSet(&fisico, nullptr, QStringLiteral("Fisico"), false, true);
    }
    auto set = [this](const char* name, const QVariant& value) { FormControls::setValue(FormControls::control(this, remsText(name)), value); };
    // 1. The consultation's professional refers the patient.
    if (personal.Active() && !personal.IsEmpty()) {
        set("MedicoRemite", remsField(personal, "CodigoUsr"));
        set("NombreMedicoRem", remsField(personal, "NombreUsr"));
        set("NombreEspecialidad", remsField(personal, "NombreEsp"));
        set("RegistroMedico", remsField(personal, "TarjetaNro"));
    }
    // 2. Outpatient and external care refer nobody by default; every other service does.
    if (novedad.Active() && !novedad.IsEmpty() && novedad.FindField(QStringLiteral("TipoSerId"))) {
        const QString tipo = remsField(novedad, "TipoSerId");
        set("Remision", tipo == QLatin1String("A") || tipo == QLatin1String("E") ? QStringLiteral("NO") : QStringLiteral("SI"));
    }
    // 3. The examination's findings, one line each.
    if (fisico.Active()) {
        QString examen;
        for (fisico.First(); !fisico.Eof(); fisico.Next())
            if (const QString resultado = remsField(fisico, "Resultado"); !resultado.isEmpty())
                examen += remsField(fisico, "Nombre") + QStringLiteral(" - ") + resultado + QChar(13);
        set("ExamenFisico", examen);
    }
    // 4. The consultation's values by name; 5. its diagnoses when they did not come by name.
    if (datos.Active() && datos.FindField(QStringLiteral("NombreVar"))) {
        datos.SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, &datos);
        if (valueText(FormControls::control(this, QStringLiteral("DiagnosticoSal"))).isEmpty()) {
            const struct {
                const char* control;
                const char* variable;
            } diagnosticos[] = {
                {"DiagnosticoSal", "diagnosticoppal"},       {"NomDiagnosticoSal", "nomdiagnosticoppal"},
                {"DiagnosticoSal1", "diagnosticorel1"},      {"NomDiagnosticoSal1", "nomdiagnosticorel1"},
                {"DiagnosticoSal2", "diagnosticorel2"},      {"NomDiagnosticoSal2", "nomdiagnosticorel2"},
                {"DiagnosticoSal3", "diagnosticorel3"},      {"NomDiagnosticoSal3", "nomdiagnosticorel3"},
            };
            for (const auto& d : diagnosticos) {
                const QString v = TFormUtil::getVarValueStr(&datos, remsText(d.variable));
                set(d.control, v.isEmpty() ? QVariant() : QVariant(v));
            }
            TFormUtil::setComboValue(findChild<ImageComboBox*>(QStringLiteral("TipoDiagnosticoSal")),
                                     TFormUtil::getVarValueCod(&datos, QStringLiteral("tipodiagnostico")));
        }
    }
    // 6. The destination is the last ordered specialty.
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    if (detalle->Active() && detalle->FindField(QStringLiteral("EspecialId")))
        for (detalle->First(); !detalle->Eof(); detalle->Next())
            if (const int especialidad = detalle->FieldByName(QStringLiteral("EspecialId"))->AsInteger(); especialidad > 0)
                FormHelpers::selectValue(findChild<ImageComboBox*>(QStringLiteral("EspecialidadDestino")),
                                         QString::number(especialidad));
    setFocusCtl(FormControls::control(this, QStringLiteral("MedicoRemite")));
}

void TfrmClinicalRecordFormsRems::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    RemisionPropertiesChange();
}

void TfrmClinicalRecordFormsRems::RemisionPropertiesChange()
{
    const bool remitido = valueText(FormControls::control(this, QStringLiteral("Remision"))) == QLatin1String("SI");
    for (const char* name : {"pnRemision", "RemisionUCI"})
        FormControls::control(this, remsText(name))->setEnabled(remitido);
    if (QWidget* caption = FormControls::labelOf(FormControls::control(this, QStringLiteral("RemisionUCI"))))
        caption->setEnabled(remitido);
}

void TfrmClinicalRecordFormsRems::ValidarDatosEntrada()
{
    CareEventForm::ValidarDatosEntrada();
    ValidarDatosRemision();
}

void TfrmClinicalRecordFormsRems::ValidarDatosRemision()
{
    TClientDataSet* remision = dataset(QStringLiteral("tbRemision"));
    if (!remision->Active() || !remision->FindField(QStringLiteral("CodigoUsr"))) {
        // The server sent no columns: the row's own.
        remision->Close();
        remision->FieldDefs().Clear();
        remision->FieldDefs().Add(QStringLiteral("CodigoUsr"), ftString, 20);
        remision->FieldDefs().Add(QStringLiteral("EspecialOt"), ftInteger);
        remision->FieldDefs().Add(QStringLiteral("TipoTraslado"), ftString, 1);
        remision->FieldDefs().Add(QStringLiteral("RemisionUCI"), ftString, 2);
        remision->FieldDefs().Add(QStringLiteral("Embarazada"), ftString, 1);
        remision->CreateDataSet();
    }
    remision->EmptyDataSet();
    auto value = [this](const char* name) { return valueText(FormControls::control(this, remsText(name))); };
    if (value("Remision") != QLatin1String("SI"))
        return;
    const struct {
        const char* name;
        const char* message;
    } requeridos[] = {
        {"MedicoRemite", "No se ha especificado el Profesional que Remite al Paciente"},
        {"EspecialidadDestino", "No se ha especificado la Especialidad a la cual se remite el Paciente"},
        {"TipoTraslado", "No se ha especificado el Tipo de Ambulancia requerido para el Traslado"},
    };
    for (const auto& r : requeridos)
        if (value(r.name).trimmed().isEmpty())
            RaiseException(FormControls::control(this, remsText(r.name)), remsText(r.message));
    remision->Append();
    remision->FieldByName(QStringLiteral("CodigoUsr"))->SetAsString(value("MedicoRemite"));
    remision->FieldByName(QStringLiteral("EspecialOt"))->SetAsInteger(value("EspecialidadDestino").toInt());
    remision->FieldByName(QStringLiteral("TipoTraslado"))->SetAsString(value("TipoTraslado"));
    remision->FieldByName(QStringLiteral("RemisionUCI"))->SetAsString(value("RemisionUCI"));
    remision->FieldByName(QStringLiteral("Embarazada"))
        ->SetAsString(value("Embarazada") == QLatin1String("SI") ? QStringLiteral("S") : QStringLiteral("N"));
    remision->Post();
}

void TfrmClinicalRecordFormsRems::acVistaDatosExecute(int AProcedimiento)
{
    VerificarOnExits();
    TClientDataSet* informe = dataset(QStringLiteral("tbInforme"));
    {
        auto close = FormHelpers::ScopeExit([this] {
            if (dmLocal->svrCont)
                dmLocal->svrCont->CloseConexion();
        });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAutFormReferencia"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("Procedimiento"), AProcedimiento);
        informe->Close();
        call->getDataSet(informe);
    }
    StringList params;
    params.addObject(QStringLiteral("Informe"), informe);
    params.add(QStringLiteral("Procedimiento=") + QString::number(AProcedimiento));
    FormHelpers::showModalForm(*this, QStringLiteral("CLINICALRECORDFORMS"), QStringLiteral("TfrmClinicalRecordFormsAutD"),
                               params);
}
