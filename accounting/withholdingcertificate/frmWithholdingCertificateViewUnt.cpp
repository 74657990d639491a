// The parameter forms of the module on the report family: the withholding certificate
// ("Certificado de Retención", TfrmWithholdingCertificateView) and the municipal
// withholding listing ("Exógena de Industria y Comercio ICA", …ICAV). A certificate run
// sends the withholding taxes ticked, the range of tax periods and the third party (or
// all), and completes each row with its third party's identification, name, address and
// city as the rows arrive; the listing sends the range alone.
#include "accounting/common/AccountingReportFields.h"
#include "accounting/common/ReportControls.h"
#include "accounting/common/TaxPeriods.h"
#include "accounting/withholdingcertificate/dmWithholdingCertificateUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

namespace {

const QString kNoTax = QStringLiteral("No se ha seleccionado ningún impuesto para generar el Informe");
// Impuestos (text 100) carries the list and the blank that ends it.
constexpr int kMaxTaxList = 99;

TdmWithholdingCertificate& dmOf(ReportLauncherForm& AForm)
{
    return AccountingReports::dataModule<TdmWithholdingCertificate>(AForm);
}

bool detailedByPeriod(const ReportLauncherForm& AForm)
{
    return AccountingReports::control<CheckBox>(AForm, "ChkMostrarDet").Checked();
}

void createPanel(ReportLauncherForm& AForm)
{
    TdmWithholdingCertificate& dm = dmOf(AForm);
    TaxPeriods::setUpPanel(AForm, *dm.tbPeriodo, *dm.tbTipoImpto, TaxPeriods::isWithholding);
}

// The taxes as the server reads them ("'RETFTE','RETIVA' ": the last "," turned into a
// blank), their names for the certificate's title, and the dates of the periods.
void fillCertificateParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    auto& taxes = AccountingReports::control<CheckComboBox>(AForm, "cbImpuestoId");
    AParams.FieldByName(QStringLiteral("Impuestos"))
        ->SetAsString(TaxPeriods::quotedTaxes(taxes, kNoTax, kMaxTaxList) + QLatin1Char(' '));
    AParams.FieldByName(QStringLiteral("NombreTImp"))->SetAsString(TaxPeriods::taxNames(taxes));
    TaxPeriods::writeRange(AForm, AParams);
    // The third parties of the last run go: a reply without them leaves none behind.
    TdmWithholdingCertificate& dm = dmOf(AForm);
    dm.tbTercero->SetIndexFieldNames(QString());
    if (dm.tbTercero->Active())
        dm.tbTercero->EmptyDataSet();
}

// Each certificate row as it arrives: the first period when not detailed by period, and
// its third party's data (left empty when the third party is not among "Terceros").
void completeRow(ReportLauncherForm& AForm, TClientDataSet& ARow)
{
    TdmWithholdingCertificate& dm = dmOf(AForm);
    if (!detailedByPeriod(AForm))
        if (TField* periodo = ARow.FindField(QStringLiteral("PeriodoId")))
            periodo->SetAsInteger(dm.tbParams->FieldByName(QStringLiteral("PeriodoIni"))->AsInteger());
    TClientDataSet& terceros = *dm.tbTercero;
    TField* tercero = ARow.FindField(QStringLiteral("TerceroId"));
    if (!tercero || !terceros.Active() || terceros.IsEmpty())
        return;
    const qint64 id = tercero->AsLargeInt();
    if (terceros.FieldByName(QStringLiteral("TerceroId"))->AsLargeInt() != id &&
        !terceros.Locate(QStringLiteral("TerceroId"), id))
        return;
    for (const char* name : {"NumeroNit", "Chequeo", "NombreTerc", "Direccion", "NombreCiudad"}) {
        const QString field = QLatin1String(name);
        if (TField* from = terceros.FindField(field))
            ARow.FieldByName(field)->SetAsString(from->AsString());
    }
}

void orderCertificate(ReportLauncherForm& AForm)
{
    TdmWithholdingCertificate& dm = dmOf(AForm);
    if (dm.tbTercero->Active())
        dm.tbTercero->SetIndexFieldNames(QStringLiteral("TerceroId"));
    if (dm.tbInforme->Active())
        dm.tbInforme->SetIndexFieldNames(detailedByPeriod(AForm) ? QStringLiteral("PeriodoId;CuentaId")
                                                                 : QStringLiteral("CuentaId"));
}

const ReportSpec kCertificado{
    .formClass = QStringLiteral("TfrmWithholdingCertificateView"),
    .caption = QStringLiteral("Certificado de Retención"),
    .title = QStringLiteral(" Certificado de Retención "),
    .module = QStringLiteral("WITHHOLDINGCERTIFICATE"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmWithholdingCertificate(AOwner); },
    .dates = {.shown = false},
    .fields = {{.objectName = QStringLiteral("cbImpuestoId"),
                .kind = ReportFieldKind::CheckList,
                .label = QStringLiteral("I&mpuesto :"),
                .emptyText = QStringLiteral("Seleccione Tipo(s) de Impuesto")},
               {.objectName = QStringLiteral("cbPeriodoIni"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Periodo Inicial :")},
               {.objectName = QStringLiteral("cbPeriodoFin"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("Periodo &Final :")},
               thirdPartyField(QStringLiteral("&Tercero :"), QStringLiteral("TInventar"), QStringLiteral("getTerceroXNitBod")),
               {.objectName = QStringLiteral("ChkMostrarDet"),
                .kind = ReportFieldKind::Check,
                .label = QStringLiteral("Mostrar impuestos detallado por periodo"),
                .field = QStringLiteral("Periodo"),
                .initial = false}},
    .query = {.method = QStringLiteral("getMovimientoRetImpuesto"),
              .serverClass = QStringLiteral("TContableInf"),
              .before = {{QStringLiteral("Terceros"), QStringLiteral("tbTercero")}}},
    .print = {.code = QStringLiteral("WITHHOLDINGCERTIFICATEIMP"),
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams")},
                           {.userName = QStringLiteral("Tercero"), .dataset = QStringLiteral("tbTercero")},
                           {.userName = QStringLiteral("Periodo"), .dataset = QStringLiteral("tbPeriodo")}},
              .forData = false},
    .result = {.formClass = QStringLiteral("TfrmWithholdingCertificateData"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Param"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("cbImpuestoId"),
    .afterCreate = createPanel,
    .fillParams = fillCertificateParams,
    .computeRow = completeRow,
    .afterLoad = orderCertificate,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kCertificado);

// ---------------------------------------------------------------- municipal withholding

void createIcaPanel(ReportLauncherForm& AForm)
{
    TdmWithholdingCertificate& dm = dmOf(AForm);
    TaxPeriods::setUpPanel(AForm, *dm.tbPeriodo, *dm.tbTipoImpto);
}

void fillIcaParams(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    TaxPeriods::writeRange(AForm, AParams);
}

// "Exógena de Industria y Comercio ICA": the municipal tax withheld per third party, only
// shown as data for its export.
const ReportSpec kExogenaIca{
    .formClass = QStringLiteral("TfrmWithholdingCertificateICAV"),
    .caption = QStringLiteral("Exógena de Industria y Comercio ICA"),
    .title = QStringLiteral(" Exógena de Industria y Comercio ICA "),
    .module = QStringLiteral("WITHHOLDINGCERTIFICATE"),
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmWithholdingCertificate(AOwner); },
    .dates = {.shown = false},
    .fields = {{.objectName = QStringLiteral("cbPeriodoIni"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("&Periodo Inicial :")},
               {.objectName = QStringLiteral("cbPeriodoFin"),
                .kind = ReportFieldKind::Choice,
                .label = QStringLiteral("Periodo &Final :")}},
    .query = {.method = QStringLiteral("getMovimientoReteICA"),
              .serverClass = QStringLiteral("TContableInf"),
              .fieldsTemplate = QString(),
              .index = QStringLiteral("PeriodoId;CuentaId")},
    .result = {.formClass = QStringLiteral("TfrmWithholdingCertificateICAD"),
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Param"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Data,
    .dataCaption = QStringLiteral("&Generar"),
    .focus = QStringLiteral("cbPeriodoIni"),
    .afterCreate = createIcaPanel,
    .fillParams = fillIcaParams,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kExogenaIca);

} // namespace
