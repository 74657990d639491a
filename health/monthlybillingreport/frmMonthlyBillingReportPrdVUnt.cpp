// "Informe de Producción": the parameter form of the production report. The server sends
// the quantities and amounts produced per production unit, specialty and service type;
// the client lays them out as one row per unit and specialty with a column pair per
// service type (ProductionMatrix), which is what the report prints and the data view
// shows.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/monthlybillingreport/MonthlyBillingFields.h"
#include "health/monthlybillingreport/ProductionMatrix.h"
#include "health/monthlybillingreport/dmMonthlyBillingReportUnt.h"
#include "platform/data/ClientDataSet.h"

namespace {

void buildMatrix(ReportLauncherForm& AForm)
{
    TdmMonthlyBillingReport& dm = MonthlyBillingFields::data(AForm);
    dm.tbTemporal->SetIndexFieldNames(QStringLiteral("NombreGrp;NombreEsp;TipoSerId"));
    ProductionMatrix::build(*dm.tbTemporal, *dm.tbInforme);
}

const ReportSpec kProduccion{
    .formClass = "TfrmMonthlyBillingReportPrdV",
    .caption = "Informe de Producción",
    .title = " Informe de Producción ",
    .module = "MONTHLYBILLINGREPORT",
    .dataModule = MonthlyBillingFields::newData,
    .dates = MonthlyBillingFields::dates(),
    .fields = MonthlyBillingFields::lookups(),
    .query = {.method = "GetInformeProduccion", .target = "tbTemporal", .fieldsTemplate = ""},
    .print = {.code = "MONTHLYBILLINGREPORTPRDF"},
    .result = {.formClass = "TfrmMonthlyBillingReportPrdD",
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .verifyOnExits = false,
    .focus = "edFechaIni",
    .validate = MonthlyBillingFields::recheckRefusedCodes,
    .afterLoad = buildMatrix,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kProduccion);

} // namespace
