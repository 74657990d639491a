// The data views of the expense document listings and of the accounting
// reconciliations: one plain table of the rows the parameter form loaded.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kListFormat = QStringLiteral("#,0.00;-#,0.00");
const QString kAccountingFormat = QStringLiteral("#,##0.00");
const QString kDocBar = QStringLiteral("Ejecución Presupuestal");

ReportColumn docCol(const char* AField, const char* ACaption, const QString& AFormat = QString())
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = AFormat};
}

// The item columns come only with the detail design (its rows carry the item's name).
void docItemColumns(ReportResultGridForm& AView)
{
    TClientDataSet* rows = AView.tbInforme();
    const bool detail = rows && rows->FindField(QStringLiteral("NombreRubro"));
    for (const char* field : {"RubroId", "NombreRubro"})
        if (GridColumn* c = AView.column(QLatin1String(field)))
            c->setVisible(detail);
}

ReportColumn hiddenCol(ReportColumn AColumn)
{
    AColumn.hidden = true;
    return AColumn;
}

const ReportGridSpec kDspData{
    .formClass = QStringLiteral("TfrmExpenseExecutionReportDspD"),
    .caption = QStringLiteral("Informe de Disponibilidades"),
    .columns = {docCol("DisponId", "Número"), docCol("FechaDoc", "Fecha"), docCol("NombreCar", "Dependencia"),
                docCol("Concepto", "Concepto"), docCol("RubroId", "Rubro"), docCol("NombreRubro", "Nombre del Rubro"),
                docCol("ValorDSP", "Valor Disponibilidad", kListFormat), docCol("ValorREG", "Valor Registros", kListFormat),
                docCol("ValorAJS", "Valor Ajustes", kListFormat)},
    .excelName = QStringLiteral("Ejecución_Presupuesto"),
    .toolbarCaption = kDocBar,
};

const ReportGridSpec kRegData{
    .formClass = QStringLiteral("TfrmExpenseExecutionReportRegD"),
    .caption = QStringLiteral("Plantilla de Registros Presupuestales"),
    .columns = {docCol("ReservaId", "Registro"), docCol("FechaDoc", "Fecha"), docCol("NumeroNit", "Beneficiario"),
                docCol("NombreTerc", "Nombre Beneficiario"), docCol("Concepto", "Concepto"), docCol("Descripcion", "Objeto"),
                docCol("NombreCar", "Dependencia"), hiddenCol(docCol("RubroId", "Rubro")), hiddenCol(docCol("NombreRubro", "Nombre del Rubro")),
                docCol("ValorREG", "Valor Registro", kListFormat), docCol("ValorPAG", "Valor Definitivas", kListFormat),
                docCol("SaldoREG", "Saldo", kListFormat)},
    .excelName = QStringLiteral("Ejecución_Presupuesto"),
    .toolbarCaption = kDocBar,
    .afterCreate = docItemColumns,
};

const ReportGridSpec kDefData{
    .formClass = QStringLiteral("TfrmExpenseExecutionReportDefD"),
    .caption = QStringLiteral("Informe de Definitiva de Pagos"),
    .columns = {docCol("DefPagoId", "Número"), docCol("FechaDoc", "Fecha"), docCol("ReservaId", "Registro"),
                docCol("NumeroNit", "Beneficiario"), docCol("NombreTerc", "Nombre Beneficiario"), docCol("TipoDocId", "T.D."),
                docCol("Documento", "Documento"), docCol("Concepto", "Concepto"), hiddenCol(docCol("RubroId", "Rubro")),
                hiddenCol(docCol("NombreRubro", "Nombre del Rubro")), docCol("ValorPAG", "Valor Definitiva", kListFormat),
                docCol("ValorAJS", "Valor Ajustes", kListFormat), docCol("ValorCEGCalc", "Pagos / Abonos", kListFormat),
                docCol("SaldoDEF", "Saldo x Pagar", kListFormat)},
    .excelName = QStringLiteral("Ejecución_Presupuesto"),
    .toolbarCaption = kDocBar,
    .afterCreate = docItemColumns,
};

const ReportGridSpec kCndData{
    .formClass = QStringLiteral("TfrmExpenseExecutionReportCndD"),
    .caption = QStringLiteral("Informe Contabilidad - Definitivas de Pago"),
    .columns = {docCol("TipoDocId", "TD"), docCol("Documento", "Documento"), docCol("Credito", "Valor Contable", kAccountingFormat),
                docCol("Pago", "Valor Definitiva", kAccountingFormat), docCol("Diferencia", "Diferencia", kAccountingFormat)},
    .excelName = QStringLiteral("Contabilidad_Definitivas_Pagos"),
    .toolbarCaption = kDocBar,
};

const ReportGridSpec kCnpData{
    .formClass = QStringLiteral("TfrmExpenseExecutionReportCnpD"),
    .caption = QStringLiteral("Informe Contabilidad - Presupuesto"),
    .columns = {docCol("TipoDocId", "TD"), docCol("Documento", "Documento"), docCol("Credito", "Valor Contable", kAccountingFormat),
                docCol("Recaudo", "Valor Recaudo", kAccountingFormat), docCol("Diferencia", "Diferencia", kAccountingFormat)},
    .excelName = QStringLiteral("Contabilidad_Presupuesto"),
    .toolbarCaption = kDocBar,
};

} // namespace

QUORLA_REGISTER_REPORT_GRID(kDspData);
QUORLA_REGISTER_REPORT_GRID(kRegData);
QUORLA_REGISTER_REPORT_GRID(kDefData);
QUORLA_REGISTER_REPORT_GRID(kCndData);
QUORLA_REGISTER_REPORT_GRID(kCnpData);
