// "Resumen Formas de Pago": the day's takings by payment form, optionally of one user,
// on the report family: one call with the date, the prefixes checked and the user's
// id; printed with the text-only design when the user chose it (the choice the fiscal
// report remembers too).
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/widgets/SmallEditors.h"
#include "sales/taxsalesreport/TaxSalesPanel.h"
#include "sales/taxsalesreport/dmTaxSalesReportUnt.h"

namespace {

ModuleData* paymentsData(QObject* AOwner)
{
    return new TdmTaxSalesReport(AOwner);
}

bool paymentsMatrix(ReportLauncherForm& AForm)
{
    auto* box = qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbIndMatrix")));
    return box && box->Checked();
}

const ReportSpec kFormasPago{
    .formClass = QStringLiteral("TfrmTaxSalesReportRFpg"),
    .caption = QStringLiteral("Resumen Formas de Pago"),
    .title = QStringLiteral("Resumen Formas de Pago"),
    .module = QStringLiteral("TAXSALESREPORT"),
    .dataModule = paymentsData,
    .dates = {.single = true, .fromLabel = QStringLiteral("Fecha Informe :"), .preset = DatePreset::Today,
              .send = DateSend::Day, .toField = QString()},
    .fields = {TaxSalesPanel::matrixCheck(), TaxSalesPanel::prefixes(QStringLiteral("&Prefijo :"), QStringLiteral("Prefijos")),
               TaxSalesPanel::userLookup(QStringLiteral("THospital"), QStringLiteral("getPersonalXCodigo"),
                                         QStringLiteral("El número de Identificación especificado no fue encontrado."))},
    .query = {.method = QStringLiteral("getInformeFormaPagosImpr"),
              .serverClass = QStringLiteral("TInventar"),
              .params = {{QStringLiteral("FechaIni"), control(QStringLiteral("edFechaIni"))},
                         {QStringLiteral("Prefijos"), control(QStringLiteral("edPrefijos"))},
                         {QStringLiteral("UsuarioId"), control(QStringLiteral("edUsuarioId"))}},
              .fieldsTemplate = QString(),
              .sides = {{QStringLiteral("Usuario"), QStringLiteral("tbResumen")},
                        {QStringLiteral("Documentos"), QStringLiteral("tbPrefijos")}}},
    .print = {.code = QStringLiteral("TAXSALESREPORTCAJA"),
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme"),
                            .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Resumen"), .dataset = QStringLiteral("tbResumen"),
                            .slot = QStringLiteral("dbDatos7")},
                           {.userName = QStringLiteral("Documentos"), .dataset = QStringLiteral("tbPrefijos"),
                            .slot = QStringLiteral("dbDatos4")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa"),
                            .slot = QStringLiteral("dbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"),
                            .slot = QStringLiteral("dbDatos3")}}},
    .mainButton = MainButton::Preview,
    .printCaption = QStringLiteral("Imprimir"),
    .focus = QStringLiteral("edPrefijos"),
    .runFocus = QStringLiteral("edFechaIni"),
    .afterCreate =
        [](ReportLauncherForm& AForm) {
            TaxSalesPanel::loadPrefixes(AForm, QStringLiteral("getPrefijosTiposDocXUsu"), QStringLiteral("tbTrabajo"));
            qobject_cast<CheckBox*>(AForm.control(QStringLiteral("cbIndMatrix")))
                ->setChecked(TaxSalesReport::matrixRemembered());
        },
    .validate = [](ReportLauncherForm& AForm) { TaxSalesReport::rememberMatrix(paymentsMatrix(AForm)); },
    .printCode =
        [](ReportLauncherForm& AForm) {
            return paymentsMatrix(AForm) ? QStringLiteral("TAXSALESREPORTCAJM") : QStringLiteral("TAXSALESREPORTCAJA");
        },
    .textMode = paymentsMatrix,
};
QUORLA_REGISTER_REPORT_LAUNCHER(kFormasPago);

} // namespace
