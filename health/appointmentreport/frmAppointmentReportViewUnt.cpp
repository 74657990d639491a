// "Informe de Citas Médicas": the parameter form of the appointments of a date range, of
// their summary per service and state ("INFORME=RSM") and of the services booked with
// them ("INFORME=RPA"): the variant names the form, its query, its order, its design and
// its data view. Each appointment as it loads gets the patient's age at it, its state's
// and reason's names and the service shown.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/appointmentreport/AppointmentFields.h"
#include "health/appointmentreport/AppointmentRows.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"

namespace {

// What the variant of the opening line "INFORME" changes.
struct AppointmentVariant {
    const char* code;       // "RSM", "RPA"; "" = any other
    const char* caption;    // the form and its tab
    const char* method;
    const char* order;
    const char* design;
    const char* view;
};

const AppointmentVariant kVariants[] = {
    {"RSM", "Resumen Citas Médicas", "getCitasImpr", "NombreProd;NombreEstd", "APPOINTMENTREPORTRESM",
     "TfrmAppointmentReportData"},
    {"RPA", "Informe de Servicios Agendados", "getServiciosCitasImpr", "FechaCta;NombreUsr;FechaIni",
     "APPOINTMENTREPORTSERV", "TfrmAppointmentReportDatS"},
    {"", "Informe de Citas Médicas", "getCitasImpr", "FechaCta;NombreUsr;FechaIni", "APPOINTMENTREPORTCITA",
     "TfrmAppointmentReportData"},
};

const AppointmentVariant& variantOf(const QString& AInforme)
{
    for (const AppointmentVariant& v : kVariants)
        if (*v.code && AInforme == QLatin1String(v.code))
            return v;
    return kVariants[std::size(kVariants) - 1];
}

const ReportSpec kCitas{
    .formClass = "TfrmAppointmentReportView",
    .caption = "Informe de Citas Médicas",
    .title = " Reporte de Citas Médicas ",
    .module = kAppointmentModule,
    .library = kAppointmentLibrary,
    .dataModule = AppointmentFields::newData,
    .dates = AppointmentFields::dates(),
    .fields = {ReportLookups::site(),
               AppointmentFields::professional(),
               {.objectName = "cbEstado",
                .kind = ReportFieldKind::Choice,
                .label = "&Estado :",
                .field = "Estado",
                .items = {{"T", "Todas"}, {"A", "Atendidas"}, {"N", "No Atendidas"}},
                .initial = QStringLiteral("T")},
               ReportLookups::insurer(),
               AppointmentFields::patient(),
               AppointmentFields::specialty()},
    .paramsRow = ParamsRow::Edited,
    // The variant's method and order: see queryMethod and afterLoad.
    .query = {.method = "getCitasImpr", .fieldsTemplate = "tbCitasFld"},
    .print = {.code = "APPOINTMENTREPORTCITA"},
    .result = {.formClass = "TfrmAppointmentReportData"},
    .focus = "edFechaIni",
    .afterCreate = AppointmentFields::bindPatient,
    .fillParams = [](ReportLauncherForm& AForm,
                     TClientDataSet& AParams) { AParams.FieldByName(QStringLiteral("Informe"))->SetAsString(AForm.FInforme); },
    .computeRow = [](ReportLauncherForm&, TClientDataSet& ARow) { AppointmentRows::compute(ARow, QStringLiteral("FechaCta"), true); },
    .afterLoad = [](ReportLauncherForm& AForm) {
        if (AForm.tbInforme()->Active())
            AForm.tbInforme()->SetIndexFieldNames(QLatin1String(variantOf(AForm.FInforme).order));
    },
    .queryMethod = [](ReportLauncherForm& AForm) { return QString::fromLatin1(variantOf(AForm.FInforme).method); },
    .printCode = [](ReportLauncherForm& AForm) { return QString::fromLatin1(variantOf(AForm.FInforme).design); },
    .resultClass = [](ReportLauncherForm& AForm) { return QString::fromLatin1(variantOf(AForm.FInforme).view); },
    .resultLines = [](ReportLauncherForm& AForm, StringList& ALines) { ALines.add(QStringLiteral("InformeId=") + AForm.FInforme); },
};

class TfrmAppointmentReportView : public ReportLauncherForm {
public:
    explicit TfrmAppointmentReportView(QObject* AOwner = nullptr) : ReportLauncherForm(kCitas, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        const AppointmentVariant& v = variantOf(AParams.values(QStringLiteral("INFORME")));
        FSpec.caption = QString::fromUtf8(v.caption);
        FSpec.title = QString::fromUtf8(v.caption);
        setCaption(FSpec.caption);
        // The appointments keep the tab of the family's form.
        if (*v.code)
            tsInforme->setCaption(FSpec.title);
        ReportLauncherForm::doCreateForm(AParams);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmAppointmentReportView);
