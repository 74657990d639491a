#include "health/fiscalrecoveryplan/frmFiscalRecoveryPlanV256Unt.h"

#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "health/fiscalrecoveryplan/Res0256Codes.h"
#include "health/fiscalrecoveryplan/dmFiscalRecoveryPlanUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"

namespace {

ModuleData* recordsData(QObject* AOwner)
{
    return new TdmFiscalRecoveryPlan(AOwner);
}

ReportField recordsInsurerField()
{
    CodeCheck check = insurerCheck(
        QStringLiteral("dbEntidadId"),
        InsurerCheckTexts{.notFound = QStringLiteral("El Número de Entidad especificado no es válido"), .inactive = QString()});
    check.labelObject = QStringLiteral("lbEntidadId");
    check.labelField = QStringLiteral("NombreFdo");
    return {.objectName = QStringLiteral("dbEntidadId"),
            .label = QStringLiteral("Entidad :"),
            .field = QStringLiteral("EntidadId"),
            .lookup = QStringLiteral("BuscarEntidad"),
            .check = check,
            .codeField = QStringLiteral("CodigoFdo"),
            .nameField = QStringLiteral("NombreFdo")};
}

const ReportSpec kResolucion0256{
    .formClass = "TfrmFiscalRecoveryPlanV256",
    .caption = "Resolución 0256 (Tipo 6)",
    .title = " Resolución 0256 Registros Tipo 6 ",
    .module = "FISCALRECOVERYPLAN",
    .program = ReportProgram::Suffix,
    .programSuffix = "256",
    .dataModule = recordsData,
    // The site, the insurer, then the period.
    .dates = {.after = QStringLiteral("dbEntidadId"),
              .preset = DatePreset::LastWeek,
              .send = DateSend::Day,
              .fromMissing = QStringLiteral("No se ha especificado la Fecha Inicial para generar la Consulta"),
              .toMissing = QStringLiteral("No se ha especificado la Fecha Final para generar la Consulta"),
              .orderMessage = QStringLiteral("La Fecha Final debe ser mayor que la Inicial")},
    .fields = {{.objectName = "dbSedeId",
                .label = "Sede :",
                .field = "SedeId",
                .lookup = "BuscarSede",
                .check = siteCheck(QStringLiteral("dbSedeId"), QStringLiteral("El código de sede especificado no fue encontrado"),
                                   QStringLiteral("lbSedeId")),
                .codeField = "CodigoSede",
                .nameField = "NombreSede",
                .sessionSite = true},
               recordsInsurerField()},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getIndicadorRes0256Tipo6", .fieldsTemplate = "tbDatosFld", .index = "CodigoFdo;NumeroNit"},
    .print = {.code = "FISCALRECOVERYPLANRESR"},
    .result = {.formClass = "TfrmFiscalRecoveryPlanD256"},
};

} // namespace

TfrmFiscalRecoveryPlanV256::TfrmFiscalRecoveryPlanV256(QObject* AOwner) : ReportLauncherForm(kResolucion0256, AOwner) {}

void TfrmFiscalRecoveryPlanV256::doCreateForm(StringList& AParams)
{
    FOrigenId = Res0256::recordType(AParams.values(QStringLiteral("OrigenId")));
    if (FOrigenId == QLatin1String("4")) {
        FSpec.caption = QStringLiteral("Resolución 0256 (Tipo 4)");
        FSpec.title = QStringLiteral("Resolución 0256 Registros Tipo 4");
        FSpec.programSuffix = QStringLiteral("2564");
        setCaption(FSpec.caption);
        tsInforme->setCaption(FSpec.title);
    }
    ReportLauncherForm::doCreateForm(AParams);
}

void TfrmFiscalRecoveryPlanV256::computeRow(TClientDataSet& ARow)
{
    if (TField* sex = ARow.FindField(QStringLiteral("SexoMF")))
        sex->SetAsString(Res0256::fileSex(sex->AsString()));
    if (TField* type = ARow.FindField(QStringLiteral("TipoRegId")))
        type->SetAsString(FOrigenId);
}

QString TfrmFiscalRecoveryPlanV256::printCode()
{
    return FOrigenId == QLatin1String("4") ? QStringLiteral("FISCALRECOVERYPLANRESR4") : QStringLiteral("FISCALRECOVERYPLANRESR");
}

QString TfrmFiscalRecoveryPlanV256::queryMethod()
{
    return FOrigenId == QLatin1String("4") ? QStringLiteral("getIndicadorRes0256Tipo4") : QStringLiteral("getIndicadorRes0256Tipo6");
}

void TfrmFiscalRecoveryPlanV256::resultLines(StringList& ALines)
{
    ALines.add(QStringLiteral("OrigenId=") + FOrigenId);
}

QUORLA_REGISTER_FORM(TfrmFiscalRecoveryPlanV256);
