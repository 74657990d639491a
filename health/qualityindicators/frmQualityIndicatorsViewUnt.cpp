// The parameter forms of the quality indicators on the report family: "Indicadores de
// Calidad" settles the indicators of the chosen plan one by one and lays them out in its
// data view; "Informe de Producción 2193" shows the patients attended per affiliation
// regime. Both offer only their data button.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/HealthChecks.h"
#include "health/common/IndicatorSettlement.h"
#include "health/common/RegulatoryParams.h"
#include "health/qualityindicators/dmQualityIndicatorsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"

namespace {

const QString kModule = QStringLiteral("QUALITYINDICATORS");

ModuleData* indicatorsData(QObject* AOwner)
{
    return new TdmQualityIndicators(AOwner);
}

TdmQualityIndicators& dmOf(ReportLauncherForm& AForm)
{
    auto* dm = qobject_cast<TdmQualityIndicators*>(AForm.dmLocal);
    if (!dm)
        throw AppError(QStringLiteral("El informe %1 no tiene su módulo de datos.").arg(AForm.spec().formClass));
    return *dm;
}

ReportField siteField()
{
    return {.objectName = QStringLiteral("dbSedeId"),
            .label = QStringLiteral("Sede :"),
            .field = QStringLiteral("SedeId"),
            .lookup = QStringLiteral("BuscarSede"),
            .check = siteCheck(QStringLiteral("dbSedeId"), QStringLiteral("El código de sede especificado no fue encontrado"),
                               QStringLiteral("lbSedeId")),
            .sessionSite = true};
}

// Only an active insurer.
ReportField insurerField()
{
    CodeCheck check = insurerCheck(QStringLiteral("dbEntidadId"));
    check.labelObject = QStringLiteral("lbEntidadId");
    check.labelField = QStringLiteral("NombreFdo");
    return {.objectName = QStringLiteral("dbEntidadId"),
            .label = QStringLiteral("Entidad :"),
            .field = QStringLiteral("EntidadId"),
            .lookup = QStringLiteral("BuscarEntidad"),
            .check = check};
}

// ---------------------------------------------------------------- the indicators

const ReportSpec kIndicadores{
    .formClass = "TfrmQualityIndicatorsView",
    .caption = "Indicadores de Calidad",
    .title = " Indicadores de Calidad ",
    .module = kModule,
    .dataModule = indicatorsData,
    // Nothing is required: an empty date goes as it is.
    .dates = {.after = QStringLiteral("dbSedeId"), .fromMissing = QString(), .toMissing = QString()},
    .fields = {{.objectName = "cbPlanId",
                .kind = ReportFieldKind::Choice,
                .label = "Indicadores :",
                .items = {{"1", "Indicadores de Calidad - Salud"}, {"3", "Población Atendida"}},
                .initial = QStringLiteral("1")},
               siteField(),
               insurerField(),
               {.objectName = "cbRegimen",
                .kind = ReportFieldKind::CheckList,
                .label = "Régimen(es) :",
                .field = "Regimen",
                .source = {.dataset = QStringLiteral("tbTrabajo"), .descFields = {QStringLiteral("NombreReg")},
                           .valueField = QStringLiteral("Regimen")},
                .shape = CodeListShape::Quoted}},
    .paramsRow = ParamsRow::Edited,
    .query = {.target = "tbLiquida", .fieldsTemplate = "", .company = ""},
    .print = {.code = "QUALITYINDICATORSINDC",
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbLiquida"),
                            .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Variables"), .dataset = QStringLiteral("tbValores"),
                            .slot = QStringLiteral("dbDatos2")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"),
                            .slot = QStringLiteral("dbDatos3")}}},
    .result = {.formClass = "TfrmQualityIndicatorsData",
               .objects = {{QStringLiteral("Indicador"), QStringLiteral("tbLiquida")},
                           {QStringLiteral("Variables"), QStringLiteral("tbValores")}}},
    .mainButton = MainButton::Data,
    .dataCaption = "Ver Datos",
    .focus = "dbSedeId",
    .afterCreate =
        [](ReportLauncherForm& f) {
            TTCPClientCall call(f.svrCont(), QStringLiteral("getRegimenes"), QStringLiteral("THospital"));
            call->getDataSet(dmOf(f).tbTrabajo);
        },
    .load =
        [](ReportLauncherForm& f) {
            TdmQualityIndicators& dm = dmOf(f);
            const int plan = f.editor(QStringLiteral("cbPlanId"))->editValue().toInt();
            IndicatorSettlement::settle(f.svrCont(), plan, QStringLiteral("LiquidarIndicador"),
                                        {*dm.tbParams, *dm.tbIndica, *dm.tbLiquida, *dm.tbValores, *dm.tbTrabajo});
        },
    // A plan without indicators opens nothing.
    .hasOutput = [](ReportLauncherForm& f) { return dmOf(f).tbLiquida->Active(); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kIndicadores);

// ---------------------------------------------------------------- production 2193

const ReportSpec kProduccion{
    .formClass = "TfrmQualityIndicatorsVPrd",
    .caption = "Informe de Producción 2193",
    .title = " Informe de Producción 2193 ",
    .module = kModule,
    .dataModule = indicatorsData,
    .dates = {.after = QStringLiteral("dbEntidadId"),
              .fromMissing = QStringLiteral("No se ha especificado una Fecha Inicial"),
              .toMissing = QStringLiteral("No se ha especificado una Fecha Final")},
    .fields = {siteField(), insurerField()},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "IndicadoresResolucion2193", .target = "tbProduccion", .fieldsTemplate = ""},
    .print = {.code = "QUALITYINDICATORSPRD",
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbProduccion"),
                            .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"),
                            .slot = QStringLiteral("dbDatos3")}}},
    .result = {.formClass = "TfrmQualityIndicatorsDPrd",
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbProduccion")}}},
    .mainButton = MainButton::Data,
    .dataCaption = "Ver Datos",
    .focus = "dbSedeId",
};
QUORLA_REGISTER_REPORT_LAUNCHER(kProduccion);

} // namespace
