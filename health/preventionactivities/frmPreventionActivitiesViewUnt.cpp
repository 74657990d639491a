// The two parameter forms: the promotion-and-prevention activities billed between two
// days by site (or as one company total), insurer, contract and scope, and the goals of
// each contract with their fulfilment over a period and over the contract's life.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/ReportLookups.h"
#include "health/preventionactivities/PreventionGoals.h"
#include "health/preventionactivities/dmPreventionActivitiesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

namespace {

const QString kModule = QStringLiteral("PREVENTIONACTIVITIES");

ModuleData* newData(QObject* AOwner)
{
    return new TdmPreventionActivities(AOwner);
}

// An insurer of the panel must be active.
ReportField insurer()
{
    return ReportLookups::insurerId(QStringLiteral("dbEntidadId"), QStringLiteral("Entidad :"), InsurerCheckTexts{});
}

bool companyTotal(ReportLauncherForm& AForm)
{
    TClientDataSet* params = AForm.tbParams();
    return params->Active() && !params->IsEmpty() && params->FieldByName(QStringLiteral("TotalEmpr"))->AsString() == QLatin1String("S");
}

// One company total: every line stands for the whole company.
void activitiesRow(ReportLauncherForm& AForm, TClientDataSet& ARow)
{
    if (!companyTotal(AForm))
        return;
    if (TField* code = ARow.FindField(QStringLiteral("CodigoSede")))
        code->SetAsString(QStringLiteral("-o-"));
    if (TField* name = ARow.FindField(QStringLiteral("NombreSede")))
        name->SetAsString(QStringLiteral("EMPRESA"));
}

void activitiesOrder(ReportLauncherForm& AForm)
{
    AForm.tbInforme()->SetIndexFieldNames(companyTotal(AForm) ? QStringLiteral("CodigoFdo;ContratoNro;ProgPypId;CodigoProd")
                                                              : QStringLiteral("SedeId;CodigoFdo;ContratoNro;ProgPypId;CodigoProd"));
}

const ReportSpec kActividades{
    .formClass = "TfrmPreventionActivitiesView",
    .caption = "Actividades de P y P",
    .title = "Actividades de Promoción y Prevención ",
    .module = kModule,
    .dataModule = newData,
    .dates = {.after = QStringLiteral("dbContratoId"), .preset = DatePreset::Today, .send = DateSend::Day},
    .fields = {ReportLookups::siteId(),
               insurer(),
               // The contracts offered are those of the period.
               ReportLookups::contract(QStringLiteral("dbContratoId"), QStringLiteral("dbEntidadId"), QStringLiteral("BuscarContratoRIPS"),
                                       {{QStringLiteral("FechaIni"), control(QStringLiteral("edFechaIni"))},
                                        {QStringLiteral("FechaFin"), control(QStringLiteral("edFechaFin"))}}),
               {.objectName = QStringLiteral("cbAlcance"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("Alcance :"),
                .field = QStringLiteral("Alcance"),
                .items = {{QStringLiteral("P"), QStringLiteral("Promoción y Prevención")},
                          {QStringLiteral("M"), QStringLiteral("Morbilidad")},
                          {QStringLiteral("A"), QStringLiteral("PyP y Morbilidad")},
                          {QStringLiteral("R"), QStringLiteral("Rutas Integrales (RIAS)")}},
                .initial = QStringLiteral("P")},
               // Checked: one line per site; unchecked: one company total.
               {.objectName = QStringLiteral("cbTotal"),
                .kind = ReportFieldKind::Check,
                .label = QStringLiteral("Generar el informe detallado por Sede ?"),
                .field = QStringLiteral("TotalEmpr"),
                .checkedValue = QStringLiteral("N"),
                .uncheckedValue = QStringLiteral("S")}},
    .query = {.method = "GetInformePyp", .fieldsTemplate = ""},
    .print = {.code = "PREVENTIONACTIVITIESPYP"},
    .result = {.formClass = "TfrmPreventionActivitiesData",
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")}, {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .computeRow = activitiesRow,
    .afterLoad = activitiesOrder,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kActividades);

const ReportSpec kMetas{
    .formClass = "TfrmPreventionActivitiesVMta",
    .caption = "Metas de P y P por Contrato",
    .title = "  Metas de P y P por Contrato  ",
    .module = kModule,
    .program = ReportProgram::Suffix,
    .programSuffix = "MTA",
    .dataModule = newData,
    .dates = {.after = QStringLiteral("dbContratoId")},
    .fields = {insurer(), ReportLookups::contract(QStringLiteral("dbContratoId"), QStringLiteral("dbEntidadId"))},
    .query = {.method = "GetInformeMetasPyp",
              .fieldsTemplate = "tbMetaFld",
              .values = {QStringLiteral("Meses")},
              .index = "CodigoFdo;ContratoNro;CodigoPyp;CodigoProd"},
    .print = {.code = "PREVENTIONACTIVITIESMPYP", .forData = false},
    .result = {.formClass = "TfrmPreventionActivitiesDMta"},
    .mainButton = MainButton::Preview,
    .computeRow = [](ReportLauncherForm&, TClientDataSet& ARow) { PreventionGoals::computeRow(ARow); },
    .resultLines = [](ReportLauncherForm& AForm,
                      StringList& ALines) { ALines.add(QStringLiteral("Meses=") + AForm.replyValue(QStringLiteral("Meses"))); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kMetas);

} // namespace
