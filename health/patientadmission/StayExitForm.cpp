#include "health/patientadmission/StayExitForm.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace PatientAdmissionRights;

namespace {

// The save's required controls, in order (the dates follow in ValidarDatosEntrada).
const SaveCheck kStayExitChecks[] = {
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la Finalidad de la Consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la Causa Externa de la Consulta"},
    {SaveCheck::Required, "DiagnosticoSal", "No se ha especificado el diagnóstico de Salida"},
    {SaveCheck::Required, "TipoDiagnosticoSal", "No se ha especificado el tipo de Diagnóstico"},
    {.kind = SaveCheck::Required, .control = "DestinoSalida", .message = "No se ha especificado el destino del Paciente", .onlyEnabled = true},
    {.kind = SaveCheck::Required, .control = "CondicionSalida", .message = "No se ha especificado la condición de Salida", .onlyEnabled = true},
};

} // namespace

CareEventSpec stayExitSpec(const QString& AClass, const QString& ACaption, int AFormId, const QString& AOpenMethod,
                           const QString& ASaveMethod, const QString& AReportCode, const QString& ALockNoun)
{
    return CareEventSpec{
        .className = AClass,
        .caption = ACaption,
        .library = kPrograma,
        .defaultFormId = AFormId,
        .openMethod = AOpenMethod,
        .openResults = careRecordOpenResults(),
        .loadMethod = QStringLiteral("getNovedadDataForm"),
        .saveMethod = ASaveMethod,
        .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                       careParam(CareParam::Operacion), careParam(CareParam::FormId), careParam(CareParam::DatosForm)},
        .printMethod = QStringLiteral("getNovedadImpr"),
        .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
        .reportCode = AReportCode,
        .reportDataSets = careRecordReportData(),
        .lockNoun = ALockNoun,
        .forceViewWhenClosed = false,
        .editRule = CareEditRule::OpenRecord,
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        .rights = {{.option = Opcion::MED, .actions = {QStringLiteral("acEditar")}},
                   {.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno")}}},
        .checks = kStayExitChecks,
        // The cause of death is checked as typed, without a list.
        .diagnoses = {{QStringLiteral("DiagnosticoSal"), QStringLiteral("NomDiagnosticoSal")},
                      {QStringLiteral("DiagnosticoSal1"), QStringLiteral("NomDiagnosticoSal1")},
                      {QStringLiteral("DiagnosticoSal2"), QStringLiteral("NomDiagnosticoSal2")},
                      {QStringLiteral("DiagnosticoSal3"), QStringLiteral("NomDiagnosticoSal3")},
                      {QStringLiteral("CausaMuerte"), QStringLiteral("NomCausaMuerte"), false}},
        .prefill = {CarePrefill::MemberDefaults},
        .historyBar = false,
        .attentionTime = false,
        .registroPage = false,
        .patientHeader = false,
        .viewSkin = false,
        .focusControl = QStringLiteral("FechaSalida"),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
    };
}

TStayExitForm::TStayExitForm(const StayExitKind& AKind, QObject* AOwner) : CareEventForm(AKind.spec, AOwner), FKind(AKind)
{
    acEditar->setText(QStringLiteral("Modificar Orden"));
    acImprimir->setText(QStringLiteral("Imprimir Orden"));
    buildPage();
}

TStayExitForm::~TStayExitForm() = default;

ClinicalDataModule* TStayExitForm::createDataModule()
{
    return new TdmPatientAdmission(this);
}

void TStayExitForm::buildPage()
{
    tsSalida = addPage(QStringLiteral("tsSalida"), FKind.page);
    auto* page = new QVBoxLayout(tsSalida);
    FCondicion = ExitSections::addCondition(tsSalida, FKind.destinos);
    page->addWidget(FCondicion.gbCondicion);
    FCondicion.CondicionSalida->OnChange = [this] { CondicionSalidaPropertiesChange(); };
    if (FKind.justification) {
        QGroupBox* group = FCondicion.gbCondicion;
        lbJustificacionHosp = new Label(QStringLiteral("Justificación Clínica :"), group, QStringLiteral("lbJustificacionHosp"));
        JustificacionHosp = new Memo(group, QStringLiteral("JustificacionHosp"));
        JustificacionHosp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        JustificacionHosp->setTag(1);
        FCondicion.grid->addWidget(lbJustificacionHosp, 3, 0, Qt::AlignTop);
        FCondicion.grid->addWidget(JustificacionHosp, 3, 1);
        FCondicion.DestinoSalida->OnChange = [this] { DestinoSalidaPropertiesChange(); };
    }

    gbSalida = new QGroupBox(FKind.group, tsSalida);
    gbSalida->setObjectName(QStringLiteral("gbSalida"));
    auto* grid = new QGridLayout(gbSalida);
    FDiagnosticos = ExitSections::addDiagnoses(gbSalida, grid, true);
    page->addWidget(gbSalida);
    page->addStretch(1);
}

void TStayExitForm::setIniParams()
{
    CareEventForm::setIniParams();
    FCondicion.nbCondicion->setCurrentIndex(0);
    DestinoSalidaPropertiesChange();
}

void TStayExitForm::CargarDatosForm()
{
    CareEventForm::CargarDatosForm();
    // The saved condition and destination show their details.
    CondicionSalidaPropertiesChange();
    DestinoSalidaPropertiesChange();
}

void TStayExitForm::CondicionSalidaPropertiesChange()
{
    ExitSections::showCondition(FCondicion);
    // A death the user takes back leaves nothing of it (the saved record loads as it was).
    if (formReady() && FOperation != rcCon && !ExitSections::deceased(FCondicion))
        ExitSections::clearDeath(FCondicion);
}

void TStayExitForm::DestinoSalidaPropertiesChange()
{
    if (!JustificacionHosp)
        return;
    const bool shown = FCondicion.DestinoSalida->editValue().toString() == QLatin1String("3");
    lbJustificacionHosp->setVisible(shown);
    JustificacionHosp->setVisible(shown);
}

void TStayExitForm::memberDefaults()
{
    const QDateTime sys = fechaSys();
    FDiagnosticos.FechaSalida->setEditValue(sys.isValid() ? QVariant(naive::dateTime(sys.date())) : QVariant());
    FDiagnosticos.FechaSalidaHora->setEditValue(sys.isValid() ? QVariant(naive::timeOnly(sys.time())) : QVariant());
    prefillStep(CarePrefill::AdmissionData);
    // The diagnoses the stay order (or the consultation) recorded for the admission.
    if (FDiagnosticos.DiagnosticoSal->text().isEmpty())
        copyRecordDiagnoses(tbDatosIngreso);
}

void TStayExitForm::ValidarDatosEntrada()
{
    const QDateTime salida = ExitSections::joined(FDiagnosticos.FechaSalida, FDiagnosticos.FechaSalidaHora);
    CareEventForm::ValidarDatosEntrada();

    const QDateTime sys = fechaSys();
    const QDateTime entrada = ingresoDate(QStringLiteral("HoraEnt"));
    if (entrada.isValid() && salida < entrada)
        RaiseException(FDiagnosticos.FechaSalida,
                       QStringLiteral("La Fecha de Salida no puede ser inferior a la fecha del ingreso"));
    if (sys.isValid() && salida > sys.addSecs(12 * 3600))
        RaiseException(FDiagnosticos.FechaSalida, QStringLiteral("La Fecha de Salida no puede ser superior a la fecha Actual"));
    if (ExitSections::deceased(FCondicion))
        ExitSections::checkDeath(FCondicion, entrada, sys);
}
