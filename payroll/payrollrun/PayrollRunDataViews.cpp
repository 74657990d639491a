// The data views of the sheet's reports: the employees who received each concept
// (opened by "Empleados por Concepto"), the bank dispersion (opened by "Dispersión de
// Fondos") and the budget registration (opened by "Disponibilidad Presupuestal"). Each copies the rows it is handed as it opens, so its opener may close first.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ToolBar.h"

#include <QToolButton>

namespace {

const QString kConceptAmount = QStringLiteral("#,##0.00;(#,##0.00);#");

ReportColumn conceptAmount(const char* field, const char* caption)
{
    return {.field = QLatin1String(field),
            .caption = QString::fromUtf8(caption),
            .format = kConceptAmount,
            .footer = ReportSummary::Sum,
            .groupFooter = ReportSummary::Sum};
}

const ReportGridSpec kDetallePorConcepto{
    .formClass = QStringLiteral("TfrmPayrollRunDCoD"),
    .caption = QStringLiteral("Detalle Por Concepto"),
    .columns = {{.field = QStringLiteral("NombreConc"), .caption = QStringLiteral("Concepto"), .groupIndex = 0},
                {.field = QStringLiteral("CodigoConc"), .caption = QStringLiteral("Código")},
                {.field = QStringLiteral("NumeroNit"), .caption = QStringLiteral("Empleado")},
                {.field = QStringLiteral("NombreTerc"), .caption = QStringLiteral("Nombre Empleado")},
                conceptAmount("Devengado", "Devengado"),
                conceptAmount("Descuento", "Descuento"),
                conceptAmount("ValorEmpr", "Aporte / Prov"),
                {.field = QStringLiteral("CodigoSuc"), .caption = QStringLiteral("Sucursal")},
                {.field = QStringLiteral("NombreSuc"), .caption = QStringLiteral("Nombre Sucursal")}},
    .excelName = QStringLiteral("Detalle por Concepto"),
    .sumFormat = QStringLiteral(",0.00;-,0.00"),
    .groupRowHeight = 25,
    .showFooter = true,
    .copyRows = true,
};
QUORLA_REGISTER_REPORT_GRID(kDetallePorConcepto);

// Shown modally and maximised (its rows are wide): "Cerrar" (Esc) ends it.
void addCloseAction(ReportResultGridForm& AView)
{
    auto* cerrar = new Action(QStringLiteral("acCerrar"), QStringLiteral("Cerrar"), &AView);
    cerrar->setShortcut(QKeySequence(Qt::Key_Escape));
    cerrar->setProperty("imageName", QStringLiteral("exit"));
    cerrar->setExecuteHandler([view = &AView](Action&) { view->Close(); });
    AView.acManager->add(cerrar);
    AView.addAction(cerrar);
    if (QToolButton* bt = AView.tbMenu->addActionButton(cerrar))
        bt->setObjectName(QStringLiteral("btCerrar"));
    // The size it takes back when the user restores it.
    AView.resize(1000, 600);
    AView.setWindowState(AView.windowState() | Qt::WindowMaximized);
}

const ReportGridSpec kDispersionFondos{
    .formClass = QStringLiteral("TfrmPayrollRunDDis"),
    .caption = QStringLiteral("Dispersión de Fondos"),
    .columns = {{.field = QStringLiteral("ContratoId"), .caption = QStringLiteral("Contrato")},
                {.field = QStringLiteral("TipoDoc"), .caption = QStringLiteral("TD.")},
                {.field = QStringLiteral("NumeroNit"), .caption = QStringLiteral("Documento")},
                {.field = QStringLiteral("NombreTerc"), .caption = QStringLiteral("Nombre del Empleado")},
                {.field = QStringLiteral("CuentaNro"), .caption = QStringLiteral("Cuenta Nro.")},
                {.field = QStringLiteral("NetoPagar"),
                 .caption = QStringLiteral("Neto a Pagar"),
                 .format = QStringLiteral("#,##0.00"),
                 .footer = ReportSummary::Sum,
                 .sortable = false},
                {.field = QStringLiteral("CodigoBco"), .caption = QStringLiteral("Cód. Banco")},
                {.field = QStringLiteral("NombreBco"), .caption = QStringLiteral("Nombre Banco")},
                {.field = QStringLiteral("TipoCta"), .caption = QStringLiteral("Tipo Cta")}},
    .excelName = QStringLiteral("Despersion_Fondos"),
    .toolbarCaption = QStringLiteral("Dispersión"),
    .sumFormat = QStringLiteral(",0.00;-,0.00;#"),
    .copyRows = true,
    .afterCreate = addCloseAction,
};
QUORLA_REGISTER_REPORT_GRID(kDispersionFondos);

const QString kRegistroAmount = QStringLiteral(",0.00;-,0.00;#");

ReportColumn registroAmount(const char* field, const char* caption)
{
    return {.field = QLatin1String(field), .caption = QString::fromUtf8(caption), .format = kRegistroAmount,
            .footer = ReportSummary::Sum};
}

const ReportGridSpec kRegistroPresupuestal{
    .formClass = QStringLiteral("TfrmPayrollRunDPre"),
    .caption = QStringLiteral("Registro Presupuestal Nómina"),
    .columns = {{.field = QStringLiteral("CodigoSuc"), .caption = QStringLiteral("Suc")},
                {.field = QStringLiteral("RubroId"), .caption = QStringLiteral("Rubro")},
                {.field = QStringLiteral("NombreRubro"), .caption = QStringLiteral("Nombre del Rubro")},
                {.field = QStringLiteral("CodigoConc"), .caption = QStringLiteral("Conc")},
                {.field = QStringLiteral("NombreConc"), .caption = QStringLiteral("Concepto")},
                registroAmount("Devengado", "Devengado"),
                registroAmount("ValorEmpr", "Aporte Empresa"),
                registroAmount("TotalLiq", "Valor Total")},
    .excelName = QStringLiteral("Registro_Presupuestal"),
    .sumFormat = QStringLiteral(",0.00;-,0.00;#"),
    .showFooter = true,
    .copyRows = true,
    .afterCreate = addCloseAction,
};
QUORLA_REGISTER_REPORT_GRID(kRegistroPresupuestal);

} // namespace
