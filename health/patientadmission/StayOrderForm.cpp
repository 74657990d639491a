#include "health/patientadmission/StayOrderForm.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"


#include <vector>

using FormControls::tableText;
using namespace PatientAdmissionRights;

namespace {

using K = LayoutKind;

// The save's required values, in order.
const SaveCheck kStayChecks[] = {
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la Finalidad de la Consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la Causa Externa de la Consulta"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico de Principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de Diagnóstico"},
};

const LayoutRow kCoding[] = {
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
};

// The order's one page: the entry, the authorization, the justification and the coding.
std::vector<LayoutRow> orderRows(const StayOrderKind& AKind)
{
    std::vector<LayoutRow> rows = {
        {K::Page, "tsOrden", AKind.page},
        {K::Group, "gbIngreso", AKind.group},
        {K::Date, "FechaIngreso", "Fecha Ingreso * :", nullptr, 2},
        {K::Time, "FechaIngresoHora", nullptr, nullptr, 2},
    };
    if (AKind.authorization)
        rows.push_back({K::Text, "AutorizacionNro", "Número Autorización :", nullptr, 1});
    rows.push_back({K::Memo, AKind.justification, "Justificación Clínica :", nullptr, 1});
    for (const auto& part : {HistoryRows::consultationDiagnoses(), std::span<const LayoutRow>(kCoding)})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

} // namespace

void hourBesideDate(QWidget* ADate, QWidget* AHour)
{
    if (ADate && AHour && AHour->parentWidget() == ADate->parentWidget())
        FormControls::putBeside(ADate, {AHour});
}

CareEventSpec stayOrderSpec(const StayOrderKind& AKind)
{
    SpecList<CareParam> save{careParam(CareParam::IngresoId), careParam(CareParam::NovedadId),
                             careParam(CareParam::Operacion), careParam(CareParam::FormId)};
    if (AKind.tipoSerOt)
        save.append(careMember(QStringLiteral("TipoSerOt")));
    save.append(careParam(CareParam::DatosForm));
    return CareEventSpec{
        .className = tableText(AKind.className),
        .caption = tableText(AKind.caption),
        .library = kPrograma,
        .defaultFormId = AKind.formId,
        .openMethod = tableText(AKind.openMethod),
        .openResults = careRecordOpenResults(),
        .loadMethod = QStringLiteral("getNovedadDataForm"),
        .saveMethod = tableText(AKind.saveMethod),
        .saveParams = save,
        .printMethod = QStringLiteral("getNovedadImpr"),
        .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
        .reportCode = tableText(AKind.reportCode),
        .reportDataSets = careRecordReportData(),
        .lockNoun = tableText(AKind.lockNoun),
        .forceViewWhenClosed = false,
        .editRule = CareEditRule::OpenRecord,
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        .rights = {{.option = Opcion::MED, .actions = {QStringLiteral("acEditar"), QStringLiteral("acSalida")}},
                   {.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno")}}},
        .checks = kStayChecks,
        .diagnoses = careDiagnoses(3),
        .prefill = {CarePrefill::MemberDefaults, CarePrefill::AdmissionData},
        .historyBar = false,
        .attentionTime = false,
        .registroPage = false,
        .patientHeader = false,
        .viewSkin = false,
        .focusControl = QStringLiteral("FechaIngreso"),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("|acSalida")},
    };
}

StayOrderForm::StayOrderForm(const StayOrderKind& AKind, const CareEventSpec& ASpec, QObject* AOwner)
    : CareEventForm(ASpec, AOwner), FKind(AKind)
{
    acEditar->setText(QStringLiteral("Modificar Orden"));
    acImprimir->setText(QStringLiteral("Imprimir Orden"));
    acSalida = addAction(QStringLiteral("acSalida"), tableText(AKind.exitCaption), QStringLiteral("close"));
    acSalida->setExecuteHandler([this](Action&) { acSalidaExecute(); });
    acSalida->setUpdateHandler([this](Action& a) { a.setEnabled(acSalidaEnabled()); });
    const std::vector<LayoutRow> rows = orderRows(AKind);
    buildPages(RecordLayout(rows));
    tsOrden = findChild<TabSheet*>(QStringLiteral("tsOrden"));
    FechaIngreso = findChild<DateEdit*>(QStringLiteral("FechaIngreso"));
    FechaIngresoHora = findChild<TimeEdit*>(QStringLiteral("FechaIngresoHora"));
    hourBesideDate(FechaIngreso, FechaIngresoHora);
}

StayOrderForm::~StayOrderForm() = default;

ClinicalDataModule* StayOrderForm::createDataModule()
{
    return new TdmPatientAdmission(this);
}

void StayOrderForm::memberDefaults()
{
    const QDateTime sys = fechaSys();
    FechaIngreso->setEditValue(sys.isValid() ? QVariant(naive::dateTime(sys.date())) : QVariant());
    FechaIngresoHora->setEditValue(sys.isValid() ? QVariant(naive::timeOnly(sys.time())) : QVariant());
    pcAtencion->setActivePage(tsOrden);
}

void StayOrderForm::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    pcAtencion->setActivePage(tsOrden);
}

QDateTime StayOrderForm::fechaIngreso() const
{
    if (FechaIngreso->isNull())
        return {};
    const QTime hora = FechaIngresoHora->Time().isValid() ? FechaIngresoHora->Time() : QTime(0, 0);
    return naive::dateTime(FechaIngreso->Date().date(), QTime(hora.hour(), hora.minute()));
}

void StayOrderForm::ValidarDatosEntrada()
{
    // An entry without a date is the zero date: earlier than any admission.
    const QDateTime entrada = fechaIngreso().isValid() ? fechaIngreso() : naive::dateTime(naive::epochOfSerials());
    CareEventForm::ValidarDatosEntrada();
    const QString stay = QString::fromUtf8(FKind.stayName);
    const QDateTime ingreso = ingresoDate(QStringLiteral("HoraEnt"));
    if (ingreso.isValid() && entrada < ingreso)
        RaiseException(FechaIngreso,
                       QStringLiteral("La Fecha de Ingreso a %1 no puede ser inferior a la fecha del ingreso").arg(stay));
    const QDateTime sys = fechaSys();
    if (sys.isValid() && entrada > sys.addSecs(12 * 3600))
        RaiseException(FechaIngreso,
                       QStringLiteral("La Fecha de Ingreso a %1 no puede ser superior a la fecha Actual").arg(stay));
}

QVariant StayOrderForm::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("TipoSerOt") && FKind.tipoSerOt)
        return QString::fromLatin1(FKind.tipoSerOt);
    return CareEventForm::memberValue(AName);
}

bool StayOrderForm::orderOpen() const
{
    return dmLocal && ingresoText(QStringLiteral("Estado")) == QLatin1String("AC")
           && FormHelpers::fieldText(dmLocal->tbNovedad, QStringLiteral("Estado")) == QLatin1String("AC");
}

bool StayOrderForm::acSalidaEnabled() const
{
    return acSalida->hasExecuteHandler() && orderOpen();
}

StringList StayOrderForm::exitParams() const
{
    return StringList{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadIn=") + QString::number(FNovedadId), QStringLiteral("Operacion=0")};
}

void StayOrderForm::acSalidaExecute()
{
    StringList params = exitParams();
    OpenNewForm(kPrograma, tableText(FKind.exitClass), &params, doCloseForm, true);
}
