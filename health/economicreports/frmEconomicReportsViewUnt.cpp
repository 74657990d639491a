// "Facturación x Centro Costo": the health billing of a period by insurer, contract and
// cost centre, with event and capitation amounts, on the report family. Its own: the
// site, insurer and contract filters (the contract must belong to the insurer chosen,
// unless it is the event or private one), whether credit notes count, and the rows in
// the order of insurer and contract.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/HealthChecks.h"
#include "health/common/ReportLookups.h"
#include "health/economicreports/EconomicReportsData.h"
#include "health/economicreports/dmEconomicReportsUnt.h"

ModuleData* economicReportsData(QObject* AOwner)
{
    return new TdmEconomicReports(AOwner);
}

namespace {

ReportField siteField()
{
    ReportField f = ReportLookups::siteId(QStringLiteral("Sede :"));
    f.labelName = QStringLiteral("lbNombreSede");
    if (f.check)
        f.check->labelObject = f.labelName;
    return f;
}

ReportField insurerField()
{
    ReportField f = ReportLookups::insurerId(QStringLiteral("dbEntidadId"), QStringLiteral("Entidad :"),
                                             {.notFound = HealthTexts::AseguradoraNoEncontrada, .inactive = QString()});
    f.labelName = QStringLiteral("lbEntidad");
    if (f.check)
        f.check->labelObject = f.labelName;
    return f;
}

ReportField contractField()
{
    // The contract's object shows before the insurer rule refuses it.
    CodeCheck check = contractCheck(QStringLiteral("dbContratoId"), QStringLiteral("dbEntidadId"));
    check.labelObject = QStringLiteral("LbObjeto");
    check.labelField = QStringLiteral("Objeto");
    return {.objectName = QStringLiteral("dbContratoId"),
            .label = QStringLiteral("Contrato :"),
            .field = QStringLiteral("ContratoId"),
            .lookup = QStringLiteral("BuscarContrato"),
            .check = check,
            .labelName = QStringLiteral("LbObjeto")};
}

const ReportSpec kFacturacionCentroCosto{
    .formClass = "TfrmEconomicReportsView",
    .caption = "Facturación x Centro Costo",
    .title = " Facturación por Centros de Costo ",
    .module = "ECONOMICREPORTS",
    .library = kEconomicReportsLibrary,
    .dataModule = economicReportsData,
    .dates = {.fromLabel = QStringLiteral("Fecha Inicial :"),
              .toLabel = QStringLiteral("Fecha Final :"),
              .preset = DatePreset::Today,
              .send = DateSend::Day},
    .fields = {siteField(), insurerField(), contractField(),
               {.objectName = "cbAddNotas", .kind = ReportFieldKind::Check, .label = "Incluir Notas Crédito",
                .field = "AddNotas"}},
    .query = {.method = "getFacturaCentroCosto", .fieldsTemplate = "", .index = "CodigoFdo;ContratoNro"},
    .print = {.code = "ECONOMICREPORTSFXCC"},
    .result = {.formClass = "TfrmEconomicReportsData"},
    .focus = "edFechaIni",
};
QUORLA_REGISTER_REPORT_LAUNCHER(kFacturacionCentroCosto);

} // namespace
