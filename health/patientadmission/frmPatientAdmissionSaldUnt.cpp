#include "health/patientadmission/frmPatientAdmissionSaldUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/patientadmission/ExitSections.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionSald(QObject* AOwner) { return new TfrmPatientAdmissionSald(AOwner); }

namespace {

const QString kPendientes = QStringLiteral("Salida no permitida, el ingreso contiene medicamentos pendientes por suministrar.");

// The save's checks, in order.
const SaveCheck kSalidaChecks[] = {
    {SaveCheck::Required, "DiagnosticoSal", "No se ha especificado el diagnóstico de Salida"},
    {SaveCheck::Required, "TipoDiagnosticoSal", "No se ha especificado el tipo de Diagnóstico"},
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {.kind = SaveCheck::Required, .control = "DestinoSalida", .message = "No se ha especificado el destino del Paciente", .onlyEnabled = true},
    {.kind = SaveCheck::Required, .control = "CondicionSalida", .message = "No se ha especificado la condición de Salida", .onlyEnabled = true},
};

const CareEventSpec kSalidaSpec{
    .className = QStringLiteral("TfrmPatientAdmissionSald"),
    .caption = QStringLiteral("Orden de Salida"),
    .library = kPrograma,
    .defaultFormId = 3,
    .openMethod = QStringLiteral("getParamsFormSalida"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"),
                              QStringLiteral("CausaNombre"), QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"),
                              QStringLiteral("ValorCar"), QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadSalida"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                   careParam(CareParam::FormId), careParam(CareParam::DatosForm),
                   careMember(QStringLiteral("SalidaParcial"))},
    .printMethod = QStringLiteral("getNovedadImpr"),
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONSALD"),
    .reportDataSets = careRecordReportData(),
    .lockNoun = QStringLiteral("la Orden de Salida"),
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::AuthorWithinDay,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = {{.option = Opcion::MED, .actions = {QStringLiteral("acEditar")}},
               {.option = Opcion::AMD, .actions = {QStringLiteral("acConfirmar")}},
               {.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno")}},
               {.option = Opcion::PRN, .actions = {QStringLiteral("acImprimir"), QStringLiteral("acPreliminar")}},
               {.option = Opcion::AHS, .actions = {QStringLiteral("acAbrir")}},
               {.option = Opcion::ACT},
               {.option = Opcion::SLD},
               {.option = Opcion::CSL}},
    .checks = kSalidaChecks,
    .diagnoses = {{QStringLiteral("DiagnosticoSal"), QStringLiteral("NomDiagnosticoSal")},
                  {QStringLiteral("DiagnosticoSal1"), QStringLiteral("NomDiagnosticoSal1")},
                  {QStringLiteral("DiagnosticoSal2"), QStringLiteral("NomDiagnosticoSal2")},
                  {QStringLiteral("DiagnosticoSal3"), QStringLiteral("NomDiagnosticoSal3")},
                  {QStringLiteral("CausaMuerte"), QStringLiteral("NomCausaMuerte")}},
    .prefill = {CarePrefill::MemberDefaults},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .patientHeader = false,
    .focusControl = QStringLiteral("FinalidadConsulta"),
    .toolbar = {QStringLiteral("acConfirmar"), QStringLiteral("acEditar"), QStringLiteral("|acCancelar"),
                QStringLiteral("acAbrir"), QStringLiteral("|acImprimir")},
};

QDateTime rowTime(TClientDataSet* ds, const char* field)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return {};
    TField* f = ds->FindField(QString::fromLatin1(field));
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

} // namespace

TfrmPatientAdmissionSald::TfrmPatientAdmissionSald(QObject* AOwner) : CareEventForm(kSalidaSpec, AOwner)
{
    acEditar->setText(QStringLiteral("Modificar Orden"));
    acImprimir->setText(QStringLiteral("Imprimir Orden"));
    acConfirmar = addAction(QStringLiteral("acConfirmar"), QStringLiteral("Confirmar Salida"), QStringLiteral("verify"));
    acCancelar = addAction(QStringLiteral("acCancelar"), QStringLiteral("Cancelar Salida"), QStringLiteral("delete"));
    acAbrir = addAction(QStringLiteral("acAbrir"), QStringLiteral("ReAbrir Historia"), QStringLiteral("unlock"));
    acConfirmar->setExecuteHandler([this](Action&) { acConfirmarExecute(); });
    acConfirmar->setUpdateHandler([this](Action& a) { a.setEnabled(acConfirmarEnabled()); });
    acCancelar->setExecuteHandler([this](Action&) { acCancelarExecute(); });
    acCancelar->setUpdateHandler([this](Action& a) { a.setEnabled(acCancelarEnabled()); });
    acAbrir->setExecuteHandler([this](Action&) { acAbrirExecute(); });
    acAbrir->setUpdateHandler([this](Action& a) { a.setEnabled(acAbrirEnabled()); });
    buildPage();
}

TfrmPatientAdmissionSald::~TfrmPatientAdmissionSald() = default;

ClinicalDataModule* TfrmPatientAdmissionSald::createDataModule()
{
    return new TdmPatientAdmission(this);
}

void TfrmPatientAdmissionSald::buildPage()
{
    tsSalida = addPage(QStringLiteral("tsSalida"), QStringLiteral(" Orden de Salida "));
    auto* page = new QVBoxLayout(tsSalida);
    auto* g = new QGridLayout;
    page->addLayout(g);
    QWidget* p = tsSalida;
    const ExitSections::Diagnoses d = ExitSections::addDiagnoses(p, g);
    DiagnosticoSal = d.DiagnosticoSal;
    NomDiagnosticoSal = d.NomDiagnosticoSal;
    DiagnosticoSal1 = d.DiagnosticoSal1;
    DiagnosticoSal2 = d.DiagnosticoSal2;
    DiagnosticoSal3 = d.DiagnosticoSal3;
    NomDiagnosticoSal1 = d.NomDiagnosticoSal1;
    NomDiagnosticoSal2 = d.NomDiagnosticoSal2;
    NomDiagnosticoSal3 = d.NomDiagnosticoSal3;
    TipoDiagnosticoSal = d.TipoDiagnosticoSal;
    FinalidadConsulta = d.FinalidadConsulta;
    CausaExtConsulta = d.CausaExtConsulta;
    FechaSalida = d.FechaSalida;
    FechaSalidaHora = d.FechaSalidaHora;

    // Where the patient goes and in what condition.
    FCondicion = ExitSections::addCondition(p, {{QStringLiteral("Alta de la Atención"), QStringLiteral("1")},
                                                {QStringLiteral("Remitido a otro Nivel"), QStringLiteral("2")}});
    const ExitSections::Condition& c = FCondicion;
    gbCondicion = c.gbCondicion;
    DestinoSalida = c.DestinoSalida;
    CondicionSalida = c.CondicionSalida;
    nbCondicion = c.nbCondicion;
    SalidaDiscapacitado = c.SalidaDiscapacitado;
    SalidaFugado = c.SalidaFugado;
    CausaMuerte = c.CausaMuerte;
    NomCausaMuerte = c.NomCausaMuerte;
    CertificadoDef = c.CertificadoDef;
    FechaDefuncion = c.FechaDefuncion;
    FechaDefuncionHora = c.FechaDefuncionHora;
    page->addWidget(gbCondicion);
    CondicionSalida->OnChange = [this] { CondicionSalidaPropertiesChange(); };

    // The pending-confirmation panel.
    pnParcial = new QWidget(p);
    pnParcial->setObjectName(QStringLiteral("pnParcial"));
    auto* parcial = new QHBoxLayout(pnParcial);
    parcial->addWidget(new Label(QStringLiteral("Salida Pendiente de Confirmación por Enfermeria :"), pnParcial,
                                 QStringLiteral("lbSalidaParcial")));
    SalidaParcial = new TCheckGroup(QString(), pnParcial, QStringLiteral("SalidaParcial"));
    SalidaParcial->setItems({QStringLiteral("SI"), QStringLiteral("NO")});
    SalidaParcial->setColumns(2);
    SalidaParcial->setTag(1);
    parcial->addWidget(SalidaParcial);
    parcial->addStretch(1);
    page->addStretch(1);
    page->addWidget(pnParcial);
}

void TfrmPatientAdmissionSald::setIniParams()
{
    CareEventForm::setIniParams();
    nbCondicion->setCurrentIndex(0);
}

void TfrmPatientAdmissionSald::memberRights()
{
    FCancelarSal = right(Opcion::SLD);
    FCancelarOtr = right(Opcion::CSL);
    // Either right keeps the cancellation; its enabling rule tells which.
    if (!FCancelarSal && !FCancelarOtr)
        acCancelar->setExecuteHandler({});
}

// ---------------------------------------------------------------- modes

void TfrmPatientAdmissionSald::memberDefaults()
{
    const QDateTime sys = fechaSys();
    FechaSalida->setEditValue(sys.isValid() ? QVariant(naive::dateTime(sys.date())) : QVariant());
    FechaSalidaHora->setEditValue(sys.isValid() ? QVariant(naive::timeOnly(sys.time())) : QVariant());
    prefillStep(CarePrefill::AdmissionData);

    // The diagnoses the consultation and the stay orders recorded for the admission.
    if (DiagnosticoSal->text().isEmpty()) {
        const struct {
            DataEditor* editor;
            const char* variable;
        } recorded[] = {
            {DiagnosticoSal, "diagnosticoppal"},     {NomDiagnosticoSal, "nomdiagnosticoppal"},
            {DiagnosticoSal1, "diagnosticorel1"},    {NomDiagnosticoSal1, "nomdiagnosticorel1"},
            {DiagnosticoSal2, "diagnosticorel2"},    {NomDiagnosticoSal2, "nomdiagnosticorel2"},
            {DiagnosticoSal3, "diagnosticorel3"},    {NomDiagnosticoSal3, "nomdiagnosticorel3"},
        };
        for (const auto& r : recorded) {
            const QString value = TFormUtil::getVarValueStr(tbDatosIngreso, QString::fromLatin1(r.variable));
            r.editor->setEditValue(value.isEmpty() ? QVariant() : QVariant(value));
        }
        TFormUtil::setComboValue(TipoDiagnosticoSal,
                                 TFormUtil::getVarValueCod(tbDatosIngreso, QStringLiteral("tipodiagnostico")));
    }
    // Else the defaults of the admission's care programme.
    if (DiagnosticoSal->text().isEmpty() && FormHelpers::fieldInt(dataset(QStringLiteral("tbIngreso")),
                                                                  QStringLiteral("ProgPyPId")) > 0) {
        TClientDataSet* tb = dataset(QStringLiteral("tbTrabajo"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsDxProgramaPyP"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            tb->Close();
            call->getDataSet(tb);
        }
        if (tb->Active() && !tb->IsEmpty()) {
            auto text = [tb](const char* field) { return FormHelpers::fieldText(tb, QString::fromLatin1(field)); };
            TFormUtil::setComboValue(FinalidadConsulta, text("Finalidad"));
            TFormUtil::setComboValue(CausaExtConsulta, text("CausaExt"));
            DiagnosticoSal->setEditValue(text("Diagnostico"));
            NomDiagnosticoSal->setText(text("NombreDiag"));
            TFormUtil::setComboValue(TipoDiagnosticoSal, text("TipoDiagId"));
        }
    }
    const QString tipoSer = ingresoText(QStringLiteral("TipoSerId"));
    pnParcial->setVisible(tipoSer != QLatin1String("E"));
    SalidaParcial->setValue(tipoSer == QLatin1String("U") ? QStringLiteral("SI") : QStringLiteral("NO"));
    DestinoSalida->setItemIndex(0);
}

void TfrmPatientAdmissionSald::ModificarRegistro()
{
    CareEventForm::ModificarRegistro();
    pnParcial->show();
}

void TfrmPatientAdmissionSald::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    pnParcial->hide();
}

void TfrmPatientAdmissionSald::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    // An outpatient's exit keeps the server time unless the user may set it.
    const bool fixedTime = ingresoText(QStringLiteral("TipoSerId")) == QLatin1String("E") && !FHistorico;
    FechaSalida->setEnabled(!fixedTime);
    FechaSalidaHora->setEnabled(!fixedTime);
}

void TfrmPatientAdmissionSald::CondicionSalidaPropertiesChange()
{
    ExitSections::showCondition(FCondicion);
    // A death the user takes back leaves nothing of it (the saved record loads as it was).
    if (formReady() && FOperation != rcCon && !ExitSections::deceased(FCondicion))
        ExitSections::clearDeath(FCondicion);
}

// ---------------------------------------------------------------- checks and saving

void TfrmPatientAdmissionSald::ValidarDatosEntrada()
{
    const QDateTime salida = ExitSections::joined(FechaSalida, FechaSalidaHora);
    CareEventForm::ValidarDatosEntrada();

    const QDateTime sys = fechaSys();
    const QDateTime entrada = rowTime(dataset(QStringLiteral("tbIngreso")), "HoraEnt");
    if (ingresoText(QStringLiteral("TipoSerId")) != QLatin1String("E") && entrada.isValid()
        && salida.date() < entrada.date())
        RaiseException(FechaSalida, QStringLiteral("La Fecha de salida no puede ser inferior a la fecha del ingreso"));
    if (sys.isValid() && salida > sys.addSecs(12 * 3600))
        RaiseException(FechaSalida, QStringLiteral("La Fecha de Salida no puede ser superior a la fecha Actual"));

    // A death up to a day before the entry is accepted.
    if (ExitSections::deceased(FCondicion))
        ExitSections::checkDeath(FCondicion, entrada.isValid() ? entrada.addDays(-1) : QDateTime(), sys);
    if (SalidaParcial->Value().isEmpty())
        RaiseException(SalidaParcial, QStringLiteral("No se ha especificado si la Salida del paciente permanece "
                                                     "pendiente de confirmación por Enfermeria"));
    if (!pnParcial->isHidden() && SalidaParcial->Value() == QLatin1String("NO"))
        VerificarInventario();
}

void TfrmPatientAdmissionSald::VerificarInventario()
{
    TClientDataSet* tb = dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getInventarioIngreso"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        tb->Close();
        call->getDataSet(tb);
    }
    if (!tb->Active() || !tb->FindField(QStringLiteral("Cantidad")))
        return;
    for (tb->First(); !tb->Eof(); tb->Next())
        if (tb->FieldByName(QStringLiteral("Cantidad"))->AsInteger() > 0)
            throw AppError(kPendientes);
}

QVariant TfrmPatientAdmissionSald::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("SalidaParcial"))
        return SalidaParcial->Value();
    return CareEventForm::memberValue(AName);
}

// ---------------------------------------------------------------- the order's steps

QDateTime TfrmPatientAdmissionSald::eventTime() const
{
    return rowTime(dmLocal ? dmLocal->tbNovedad : nullptr, "FechaAtn");
}

bool TfrmPatientAdmissionSald::acConfirmarEnabled() const
{
    return acConfirmar->hasExecuteHandler() && ingresoText(QStringLiteral("Estado")) == QLatin1String("SU");
}

bool TfrmPatientAdmissionSald::acAbrirEnabled() const
{
    const QDateTime atencion = eventTime();
    const QDateTime sys = fechaSys();
    return acAbrir->hasExecuteHandler() && ingresoText(QStringLiteral("Estado")) == QLatin1String("CE")
           && atencion.isValid() && sys.isValid() && atencion > sys.addDays(-45);
}

bool TfrmPatientAdmissionSald::acCancelarEnabled() const
{
    if (!acCancelar->hasExecuteHandler())
        return false;
    return PatientAdmissionRights::canReverseExit(
        FCancelarOtr, FCancelarSal, eventTime(), fechaSys(),
        FormHelpers::fieldInt(dmLocal->tbNovedad, QStringLiteral("PersonalId")), FUsuarioId);
}

void TfrmPatientAdmissionSald::reloadIngreso(const QString& AMethod)
{
    TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
    call->getDataSet(dataset(QStringLiteral("tbIngreso")), dataset(QStringLiteral("tbIngresoFld")));
}

void TfrmPatientAdmissionSald::acConfirmarExecute()
{
    VerificarInventario();
    reloadIngreso(QStringLiteral("ConfirmarSalida"));
    acManager->updateNow();
    // The user is told the exit went through (the form itself barely changes).
    ShowMessage(QStringLiteral("Se confirmó la salida del paciente ") + ingresoText(QStringLiteral("NombreBen"))
                + QStringLiteral(" (historia clínica Nro ") + QString::number(FIngresoId) + QStringLiteral(")."));
}

void TfrmPatientAdmissionSald::acAbrirExecute()
{
    const QString question = QStringLiteral("Confirmar REABRIR la orden Historía Clínica Nro ") + QString::number(FIngresoId)
                             + QStringLiteral(" del Paciente ") + ingresoText(QStringLiteral("NombreBen"))
                             + QStringLiteral("?");
    if (MessageDlg(question, mtConfirmation, mbYesNo) != mrYes)
        return;
    reloadIngreso(QStringLiteral("ReAbrirSalida"));
    acManager->updateNow();
}

void TfrmPatientAdmissionSald::acCancelarExecute()
{
    if (MessageDlg(QStringLiteral("Confirmar CANCELAR la orden de Salida generada para el Paciente?"), mtConfirmation,
                   mbYesNo)
        != mrYes)
        return;
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ReversarSalida"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("Estado"), ingresoText(QStringLiteral("Estado")));
        trabajo->Close();
        call->getDataSet(trabajo);
    }
    AddResultParam(QStringLiteral("Operacion"), int(rcDel), true);
    AddResultParam(QStringLiteral("Novedad"), static_cast<QObject*>(trabajo));
    // The order is reversed: the form closes even when the hub fails to take it, so the
    // reversal is never asked a second time.
    CloseSaved(mrOk);
}
