// "Informe de Impuestos" (TfrmTaxReportData): the tax report's rows grouped by account,
// laid out for the run's layout (its line "TipoInfId"). The voucher cells of a movement
// open its voucher; in the consolidated layouts a double click elsewhere, or the action
// "Movimiento", opens the account's movements over the report's periods for the row's
// third party.
#include "accounting/common/VoucherLink.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QPointer>

namespace {

const QString kAmounts = QStringLiteral(",0.00;-,0.00;#");
const QString kTipoDoc = QStringLiteral("tvDatosTipoDocId");
const QString kDocumento = QStringLiteral("tvDatosDocumento");

ReportColumn amount(const char* AField, const char* ACaption, bool AHidden = false)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .width = 110, .format = kAmounts,
            .hidden = AHidden,
            .footer = ReportSummary::Sum, .groupFooter = ReportSummary::Sum, .summaryFormat = QStringLiteral("#,##0.00")};
}

void setVisible(ReportResultGridForm& AForm, const char* AName, bool AOn)
{
    if (GridColumn* c = AForm.column(QLatin1String(AName)))
        c->setVisible(AOn);
}

// The account's movements ("Libro Auxiliar (Movimiento)") of the focused row over the
// report's periods, for the row's third party, any branch and cost centre.
void openMovements(ReportResultGridForm& AForm)
{
    GridView* grid = AForm.tvDatos;
    const int row = grid->focusedSourceRow();
    TClientDataSet* params = AForm.object(QStringLiteral("Params"));
    if (row < 0 || !params || !params->Active())
        return;
    const GridRecord record(grid, row);
    const auto param = [params](const char* AName) { return params->FieldByName(QLatin1String(AName))->AsString(); };
    StringList lines;
    lines.add(QStringLiteral("Sistema=0"));
    lines.add(QStringLiteral("CuentaId=") + record.Values(QStringLiteral("CuentaId")).toString());
    lines.add(QStringLiteral("PeriodoIni=") + param("PeriodoIni"));
    lines.add(QStringLiteral("PeriodoFin=") + param("PeriodoFin"));
    lines.add(QStringLiteral("SucursalId=0"));
    lines.add(QStringLiteral("ProyectoId=0"));
    lines.add(QStringLiteral("TerceroId=") + QString::number(record.Values(QStringLiteral("TerceroId")).toLongLong()));
    AForm.OpenNewForm(QStringLiteral("TRIALBALANCE.BPL"), QStringLiteral("TfrmTrialBalanceMovt"), &lines, nullptr, true);
}

void setUpView(ReportResultGridForm& AForm)
{
    GridView* grid = AForm.tvDatos;
    const int layout = AForm.line(QStringLiteral("TipoInfId")).toInt();
    grid->GroupFootersAlways = true;
    grid->OnGetGroupText = [](GridColumn* AColumn, const GridRecord& ARecord, QString& AText) {
        if (AColumn->FieldName() == QLatin1String("CuentaId"))
            AText = ARecord.Values(QStringLiteral("CuentaId")).toString();
    };
    if (layout == 1 || layout == 2) {
        for (const char* name : {"tvDatosFechaDoc", "tvDatosTipoDocId", "tvDatosDocumento", "tvDatosSoporte", "tvDatosValorBase"})
            setVisible(AForm, name, false);
        for (const char* name : {"tvDatosValorBaseDeb", "tvDatosValorBaseCre"})
            setVisible(AForm, name, true);
    }
    if (layout == 2) {
        if (GridColumn* group = AForm.column(QStringLiteral("tvDatosCuentaGrupo")))
            group->setGroupIndex(-1);
        grid->OnGetGroupText = nullptr;
        setVisible(AForm, "tvDatosNombreCta", true);
        setVisible(AForm, "tvDatosNumeroNit", false);
        setVisible(AForm, "tvDatosNombreTerc", false);
    }

    // "Movimiento": not on the bar; a row of a consolidated layout.
    Action* movimiento = FormHelpers::addAction(*AForm.acManager, &AForm, QStringLiteral("acMovimiento"),
                                                QStringLiteral("Movimiento"), QStringLiteral("detail"));
    QPointer<ReportResultGridForm> form(&AForm);
    movimiento->setExecuteHandler([form](Action&) {
        if (form)
            openMovements(*form);
    });
    movimiento->setUpdateHandler([grid, layout](Action& a) {
        a.setEnabled((layout == 1 || layout == 2) && grid->isFocusedRowDataRow() && grid->focusedSourceRow() >= 0);
    });
    FormHelpers::setActionImages(AForm.dmData(), *AForm.acManager);
    // A voucher cell opens its voucher; any other cell runs "Movimiento" when it may.
    auto links = grid->OnCellDblClick;
    grid->OnCellDblClick = [links, movimiento](GridColumn* AColumn) {
        const QString name = AColumn ? AColumn->objectName() : QString();
        if (name.compare(kTipoDoc, Qt::CaseInsensitive) == 0 || name.compare(kDocumento, Qt::CaseInsensitive) == 0) {
            if (links)
                links(AColumn);
            return;
        }
        movimiento->execute();
    };
}

const ReportGridSpec kImpuestosData{
    .formClass = QStringLiteral("TfrmTaxReportData"),
    .caption = QStringLiteral("Informe de Impuestos"),
    .columns = {{.field = QStringLiteral("CuentaId"), .caption = QStringLiteral("Cuenta"),
                 .objectName = QStringLiteral("tvDatosCuentaGrupo"), .hidden = true, .groupIndex = 0},
                {.field = QStringLiteral("CuentaId"), .caption = QStringLiteral("Cuenta")},
                {.field = QStringLiteral("FechaDoc"), .caption = QStringLiteral("Fecha"), .format = QStringLiteral("dd/mm/yyyy")},
                {.field = QStringLiteral("TipoDocId"), .caption = QStringLiteral("T.D."), .width = 40},
                {.field = QStringLiteral("Documento"), .caption = QStringLiteral("Documento"), .format = QStringLiteral("#")},
                {.field = QStringLiteral("Soporte"), .caption = QStringLiteral("Soporte")},
                {.field = QStringLiteral("NumeroNit"), .caption = QStringLiteral("Tercero")},
                {.field = QStringLiteral("NombreTerc"), .caption = QStringLiteral("Nombre del Tercero")},
                {.field = QStringLiteral("ValorBase"), .caption = QStringLiteral("Valor Base"), .format = kAmounts},
                {.field = QStringLiteral("TasaImpto"), .caption = QStringLiteral("Tasa (%)"),
                 .format = QStringLiteral(",0.0000;-,0.0000;#")},
                amount("ValorBaseDeb", "Base Débitos", true),
                amount("Debito", "Débito"),
                amount("ValorBaseCre", "Base Créditos", true),
                amount("Credito", "Crédito"),
                {.field = QStringLiteral("NombreCta"), .caption = QStringLiteral("Nombre de la Cuenta"),
                 .footer = ReportSummary::Count, .groupFooter = ReportSummary::Count,
                 .summaryFormat = QStringLiteral("0 Registros")}},
    .excelName = QStringLiteral("Informe Impuestos"),
    .toolbarCaption = QStringLiteral("Impuestos"),
    .showFooter = true,
    .links = {voucherLink(kTipoDoc), voucherLink(kDocumento)},
    .afterCreate = setUpView,
};
QUORLA_REGISTER_REPORT_GRID(kImpuestosData);

} // namespace
