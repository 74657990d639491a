// The chronic-disease reports of a site and insurer between two dates: the hypertensive and
// diabetic patients (their consultations with "TIPOINF=CONSULTA"), the kidney-disease
// high-cost file with each row recoded for its layout, and the month-by-month blood-pressure
// control from a first month.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/AgeMath.h"
#include "health/preventionreports/HighCost.h"
#include "health/preventionreports/PreventionFields.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

namespace {

ReportDates chronicDates()
{
    return {.after = QStringLiteral("edEntidadId"), .preset = DatePreset::Today, .send = DateSend::Day};
}

QDateTime dateIn(TClientDataSet& ARow, const char* AField)
{
    TField* f = ARow.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

void setText(TClientDataSet& ARow, const char* AField, const QString& AText)
{
    if (TField* f = ARow.FindField(QLatin1String(AField)))
        f->SetAsString(AText);
}

// The patients' list: the age by mean years, the diabetes types, the referral dates.
void chronicRow(ReportLauncherForm&, TClientDataSet& ARow)
{
    const QDateTime birth = dateIn(ARow, "FechaNac");
    const QDateTime visit = dateIn(ARow, "FechaEnt");
    if (birth.isValid() && visit.isValid())
        if (TField* age = ARow.FindField(QStringLiteral("EdadAA")))
            age->SetAsInteger(AgeMath::yearsBetween(birth, visit));
    TField* tipo = ARow.FindField(QStringLiteral("TipoDiabetisM"));
    const QString t = tipo ? tipo->AsString() : QString();
    const char* const types[][2] = {{"DiagTipo1", "Tipo I."}, {"DiagTipo2", "Tipo II."}, {"DiagTipo3", "Tipo III."}};
    for (const auto& [field, text] : types)
        if (t.contains(QLatin1String(text)))
            setText(ARow, field, QStringLiteral("SI"));
    const char* const referrals[][2] = {{"remespecialista", "FechaRemEsp"}, {"remotropyp", "FechaRemPyP"}};
    for (const auto& [given, date] : referrals) {
        TField* g = ARow.FindField(QLatin1String(given));
        TField* d = ARow.FindField(QLatin1String(date));
        if (g && d && !g->AsString().trimmed().isEmpty() && visit.isValid())
            d->SetAsDateTime(visit);
    }
}

const ReportSpec kCronicos{
    .formClass = "TfrmPreventionReportsView",
    .caption = "Diabetes / Hipertensión",
    .title = " Informe de Pacientes Diabetes / Hipertensión ",
    .module = "PREVENTIONREPORTS",
    .dataModule = PreventionFields::newData,
    .dates = chronicDates(),
    .fields = {PreventionFields::site(), PreventionFields::insurer()},
    .query = {.method = "getInformeCronicos", .fieldsTemplate = "tbDiabFld", .index = "FechaEnt"},
    .print = {.code = "PREVENTIONREPORTSCRON"},
    .result = {.formClass = "TfrmPreventionReportsData"},
    .mainButton = MainButton::Data,
    .dataCaption = "Ver Datos",
    .computeRow = chronicRow,
    .queryMethod = [](ReportLauncherForm& AForm) {
        return AForm.FInforme == QLatin1String("CONSULTA") ? QStringLiteral("getInformeConsCronicos") : QStringLiteral("getInformeCronicos");
    },
};

// The opening line is "TIPOINF" rather than "Informe".
class TfrmPreventionReportsView : public ReportLauncherForm {
public:
    explicit TfrmPreventionReportsView(QObject* AOwner = nullptr) : ReportLauncherForm(kCronicos, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        ReportLauncherForm::doCreateForm(AParams);
        FInforme = AParams.values(QStringLiteral("TIPOINF"));
    }
};

const ReportSpec kAltoCosto{
    .formClass = "TfrmPreventionReportsVCrn",
    .caption = "Diabetes / Hipertensión",
    .title = " Informe Pacientes Diabetes / Hipertensión Resolución 2463/2014 ",
    .module = "PREVENTIONREPORTS",
    .dataModule = PreventionFields::newData,
    .dates = chronicDates(),
    .fields = {PreventionFields::site(), PreventionFields::insurer()},
    .query = {.method = "getInformeCronicAltoCosto", .fieldsTemplate = "tbCrnFld", .index = "FechaEnt"},
    .print = {.code = "PREVENTIONREPORTSCRON"},
    .result = {.formClass = "TfrmPreventionReportsDCrn"},
    .mainButton = MainButton::Data,
    .dataCaption = "Ver Datos",
    .computeRow = [](ReportLauncherForm&, TClientDataSet& ARow) { HighCost::recode(ARow, naive::today().date()); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kAltoCosto);

// Per1..Per6: the first month and the five after it.
void fillPeriods(ReportLauncherForm& AForm, TClientDataSet&)
{
    TClientDataSet* periods = AForm.dataset(QStringLiteral("tbPeriodos"));
    const QDate first = AForm.edFechaIni->Date().date();
    const QDate month(first.year(), first.month(), 1);
    if (periods->IsEmpty())
        periods->Append();
    else
        periods->Edit();
    for (int i = 0; i < 6; ++i)
        periods->FieldByName(QStringLiteral("Per%1").arg(i + 1))->SetAsString(month.addMonths(i).toString(QStringLiteral("MM/yyyy")));
    periods->Post();
}

const ReportSpec kControlHta{
    .formClass = "TfrmPreventionReportsVCro",
    .caption = "Diabetes / Hipertensión",
    .title = " Informe Pacientes / Control HTA ",
    .module = "PREVENTIONREPORTS",
    .dataModule = PreventionFields::newData,
    .dates = {.single = true,
              .after = QStringLiteral("edEntidadId"),
              .fromLabel = QStringLiteral("Periodo Inicial :"),
              .preset = DatePreset::Today,
              .send = DateSend::Day},
    .fields = {PreventionFields::site(), PreventionFields::insurer()},
    .query = {.method = "getInformeHTA", .fieldsTemplate = "", .index = "NumeroNit"},
    .print = {.code = "PREVENTIONREPORTSCHTA",
              .datasets = {{.userName = QStringLiteral("Periodos"), .dataset = QStringLiteral("tbPeriodos"), .slot = QStringLiteral("dbDatos2")},
                           {.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme"), .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"), .slot = QStringLiteral("dbDatos3")}}},
    .result = {.formClass = "TfrmPreventionReportsDCro",
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")}, {QStringLiteral("Periodos"), QStringLiteral("tbPeriodos")}}},
    .afterCreate =
        [](ReportLauncherForm& AForm) {
            // The first month, shown and typed as "mm/yyyy".
            AForm.edFechaIni->setDisplayFormat(QStringLiteral("MM/yyyy"));
            AForm.edFechaIni->setToolTip(QStringLiteral("(mm/aaaa)"));
        },
    .fillParams = fillPeriods,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kControlHta);

} // namespace

QUORLA_REGISTER_FORM(TfrmPreventionReportsView);
