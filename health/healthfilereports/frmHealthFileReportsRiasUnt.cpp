// The care-route (RIAS) launcher and the comprehensive-assessment launcher of the
// substance-use programme: one period, site, insurer, professional and contract; the
// menu row's "INFORME" line names the report, which picks the caption, the data view
// and, for the assessments, the programme the user must be allowed to run.
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/healthfilereports/HealthFileLaunchers.h"
#include "health/healthfilereports/dmHealthFileReportsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"

namespace {

using namespace HealthFileLaunchers;

struct RouteReport {
    const char* code;
    const char* caption;   // "" = the form keeps its own
    const char* view;
    const char* program;   // "" = no programme right asked
};

// Codes are compared exactly.
const RouteReport kRiasReports[] = {
    {"PINF", "Informe Primera Infancia", "TfrmHealthFileReportsDpin", ""},
    {"INF", "Informe Infancia", "TfrmHealthFileReportsDinf", ""},
    {"ADL", "Informe Adolescencia", "TfrmHealthFileReportsDAdol", ""},
    {"JUV", "Informe Juventud", "TfrmHealthFileReportsDjuv", ""},
    {"VEJ", "Informe Vejez", "TfrmHealthFileReportsDvej", ""},
    {"ADUL", "Informe Adultez", "TfrmHealthFileReportsDAdul", ""},
};
const RouteReport kAssessmentReports[] = {
    {"PI", "", "TfrmHealthFileReportsVDato", "HEALTHFILEREPORTSPI"},
    {"VS", "", "TfrmHealthFileReportsSDato", "HEALTHFILEREPORTSVS"},
};

template <std::size_t N>
const RouteReport* reportOf(const RouteReport (&ATable)[N], const QString& ACode)
{
    for (const RouteReport& r : ATable)
        if (ACode == QLatin1String(r.code))
            return &r;
    return nullptr;
}

// A menu row naming no report of the form gets nothing from the server.
template <std::size_t N>
void requireReport(const RouteReport (&ATable)[N], ReportLauncherForm& AForm)
{
    if (!reportOf(ATable, AForm.FInforme))
        throw AppError(QStringLiteral("El informe \"%1\" no está definido para esta opción").arg(AForm.FInforme));
}

template <std::size_t N>
QString viewOf(const RouteReport (&ATable)[N], ReportLauncherForm& AForm)
{
    const RouteReport* r = reportOf(ATable, AForm.FInforme);
    return r ? QString::fromLatin1(r->view) : QString();
}

void sendReportCode(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    AParams.FieldByName(QStringLiteral("InformeId"))->SetAsString(AForm.FInforme);
}

// The data view of a run is the one of its code (resultClass); AFirstView stands for them.
ReportSpec routeSpec(const char* AFormClass, const char* ACaption, const char* AFirstView)
{
    return {.formClass = QString::fromLatin1(AFormClass),
            .caption = QString::fromUtf8(ACaption),
            .title = QString::fromUtf8(ACaption),
            .module = kModule,
            .dataModule = makeHealthFileReportsData,
            .dates = previousMonth(),
            .fields = {routeSite(), routeInsurer(), routeProfessional(), routeContract()},
            .query = {.fieldsTemplate = QString(), .company = QString()},
            .print = {.code = QString(), .forData = false},
            .result = {.formClass = QString::fromLatin1(AFirstView),
                       .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                                   {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
            .mainButton = MainButton::Data,
            .dataCaption = QStringLiteral("Generar"),
            .focus = QStringLiteral("dbEntidadId"),
            .runFocus = QStringLiteral("dbSedeId"),
            .fillParams = sendReportCode};
}

const ReportSpec kRias = [] {
    ReportSpec s = routeSpec("TfrmHealthFileReportsRias", "Informe RIAS", kRiasReports[0].view);
    s.query.method = QStringLiteral("getInformeRIAS");
    s.validate = [](ReportLauncherForm& f) { requireReport(kRiasReports, f); };
    s.resultClass = [](ReportLauncherForm& f) { return viewOf(kRiasReports, f); };
    return s;
}();

const ReportSpec kValoracion = [] {
    ReportSpec s = routeSpec("TfrmHealthFileReportsFiltr", "Informe Valoración Integral", kAssessmentReports[0].view);
    s.query.method = QStringLiteral("getValoracionIntegral");
    // The years of use of each substance, the stay and the full name come with the rows.
    s.query.fieldsTemplate = QStringLiteral("tbInformefld");
    s.validate = [](ReportLauncherForm& f) { requireReport(kAssessmentReports, f); };
    s.resultClass = [](ReportLauncherForm& f) { return viewOf(kAssessmentReports, f); };
    return s;
}();

class TfrmHealthFileReportsRias : public ReportLauncherForm {
public:
    explicit TfrmHealthFileReportsRias(QObject* AOwner = nullptr) : ReportLauncherForm(kRias, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        if (const RouteReport* r = reportOf(kRiasReports, AParams.values(QStringLiteral("INFORME")))) {
            FSpec.caption = QString::fromUtf8(r->caption);
            FSpec.title = FSpec.caption;
            setCaption(FSpec.caption);
            tsInforme->setCaption(FSpec.title);
        }
        ReportLauncherForm::doCreateForm(AParams);
    }
};

class TfrmHealthFileReportsFiltr : public ReportLauncherForm {
public:
    explicit TfrmHealthFileReportsFiltr(QObject* AOwner = nullptr) : ReportLauncherForm(kValoracion, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        // Each assessment is a programme of its own: without "RUN" on it the form never opens.
        if (const RouteReport* r = reportOf(kAssessmentReports, AParams.values(QStringLiteral("INFORME"))))
            FSpec.runRule = fixedRule(QString::fromLatin1(r->program), QStringLiteral("RUN"));
        ReportLauncherForm::doCreateForm(AParams);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmHealthFileReportsRias);
QUORLA_REGISTER_FORM(TfrmHealthFileReportsFiltr);
