#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalCharts.h"

#include "framework/formfoundation/FormHelpers.h"
#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/charts/PrenatalCharts.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"

ClinicalHistoryPrenatalCharts::ClinicalHistoryPrenatalCharts(QObject* AOwner, const QString& AClassName,
                                                             std::span<const PrenatalChart> ACharts, bool AHeader,
                                                             const QString& AReportCode)
    : ClinicalHistoryChartForm(AOwner, AClassName, QStringLiteral("Gráficas de Control Prenatal"), AHeader, AReportCode)
{
    FGraficas = std::make_unique<PrenatalChartPages>(pcContenido, ACharts);
    pcContenido->setCurrentIndex(0);
}

ClinicalHistoryPrenatalCharts::~ClinicalHistoryPrenatalCharts() = default;

int ClinicalHistoryPrenatalCharts::intParam(const StringList& AParams, const char* AName)
{
    bool ok = false;
    const int v = AParams.values(QString::fromLatin1(AName)).trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString ClinicalHistoryPrenatalCharts::patientLegend() const
{
    return FormHelpers::fieldText(dmLocal->tbBenefi, QStringLiteral("Nombre1")) + QLatin1Char(' ')
           + FormHelpers::fieldText(dmLocal->tbBenefi, QStringLiteral("Nombre2"));
}

void ClinicalHistoryPrenatalCharts::renderPictures(report::Report& AReport) const
{
    FGraficas->renderPictures(AReport);
}
