// The data views of the income execution reports: banded tables of recognitions and
// collections by item (Data, DTri, DVig: every column shows whatever the year filter),
// and the income book (EjID) grouped by item, whose document opens its voucher.
#include "budget/common/BudgetExecutionReport.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kFormat = QStringLiteral(",0.00;-,0.00");
const QString kBar = QStringLiteral("Ejecución Presupuestal");
const QString kExcel = QStringLiteral("Ejecución_Presupuesto");

const ReportGridSpec kMesData{
    .formClass = QStringLiteral("TfrmIncomeExecutionReportData"),
    .caption = QStringLiteral("Ejecución Ingresos"),
    .columns = budgetColumns(budgetModificationColumns() + QList<BudgetCol>{{"ValorDSPAnt", "Meses Anteriores", 2},
                              {"ValorDSP", "Reconocimientos del Mes", 2},
                              {"TotalDSP", "Total Reconocimientos", 2},
                              {"ValorPAGAnt", "Meses Anteriores", 3},
                              {"ValorPAG", "Recaudos del Mes", 3},
                              {"TotalPAG", "Total Recaudos", 3},
                              {"SaldoPRE", "Saldo Presupuesto", 4},
                              {"SaldoCXP", "Saldo CxC", 4}},
                             kFormat),
    .bands = budgetBands({"", "PRESUPUESTO Y MODIFICACIONES", "RECONOCIMIENTOS", "RECAUDOS", ""}),
    .excelName = kExcel,
    .toolbarCaption = kBar,
    .sumFormat = kFormat,
};

const ReportGridSpec kTriData{
    .formClass = QStringLiteral("TfrmIncomeExecutionReportDTri"),
    .caption = QStringLiteral("Ejecución Ingresos x Periodo"),
    .columns = budgetColumns(budgetModificationColumns() + QList<BudgetCol>{{"TotalDSP", "Reconocimientos Periodo", 2},
                              {"TotalPAG", "Recaudos Periodo", 3},
                              {"SaldoPRE", "Saldo por Ejecutar", 4},
                              {"SaldoCXP", "Saldo CxC", 4}},
                             kFormat),
    .bands = budgetBands({"", "PRESUPUESTO Y MODIFICACIONES", "RECONOCIMIENTOS", "RECAUDOS", ""}),
    .excelName = kExcel,
    .toolbarCaption = kBar,
    .sumFormat = kFormat,
    .afterCreate = tallBandHeaders,
};

const ReportGridSpec kVigData{
    .formClass = QStringLiteral("TfrmIncomeExecutionReportDVig"),
    .caption = QStringLiteral("Ejecución Ingresos x Vigencia"),
    .columns = budgetColumns({{"ValorPRE", "Presupuesto Inicial", 1},
                              {"ValorADD", "Incorporaciones", 1},
                              {"ValorRED", "Reducciones", 1},
                              {"TotalDEF", "Definitivo Vig. Actual", 1},
                              {"TotalDEFAnt", "Definitivo Vig. Anterior", 1},
                              {"ValorDEF", "Presupuesto Definitivo", 1},
                              {"ValorDSP", "Vigencia Actual", 2},
                              {"ValorDSPAnt", "Vigencia Anterior", 2},
                              {"TotalDSP", "Total Reconocimiento", 2},
                              {"ValorPAG", "Vigencia Actual", 3},
                              {"ValorPAGAnt", "Vigencia Anterior", 3},
                              {"TotalPAG", "Total Recaudo", 3},
                              {"SaldoPRE", "Saldo por Ejecutar", 4}},
                             kFormat),
    .bands = budgetBands({"", "PRESUPUESTO Y MODIFICACIONES", "RECONOCIMIENTOS", "RECAUDOS", ""}),
    .excelName = kExcel,
    .toolbarCaption = kBar,
    .sumFormat = kFormat,
    .afterCreate = tallBandHeaders,
};

ReportColumn bookColumn(const char* AField, const char* ACaption, ReportSummary ASum = ReportSummary::None)
{
    ReportColumn c{.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption),
                   .objectName = QStringLiteral("tvDatos") + QLatin1String(AField)};
    if (ASum == ReportSummary::Sum)
        c.format = kFormat;
    c.footer = c.groupFooter = ASum;
    return c;
}

ReportColumn hidden(ReportColumn AColumn)
{
    AColumn.hidden = true;
    return AColumn;
}

SpecList<ReportColumn> bookColumns()
{
    ReportColumn rubro = hidden(bookColumn("rubroId", "Código Presupuestal"));
    rubro.objectName = QStringLiteral("tvDatosRubroId");
    rubro.groupIndex = 0;
    ReportColumn documento = bookColumn("DocumentoNro", "Documento", ReportSummary::Count);
    documento.summaryFormat = QStringLiteral("0");
    ReportColumn nombre = hidden(bookColumn("NombreRubro", "Nombre"));
    nombre.objectName = QStringLiteral("tvDatosNombre");
    QList<ReportColumn> c;
    c << bookColumn("FechaDoc", "Fecha") << bookColumn("NombreRubro", "Nombre Rubro") << documento
      << bookColumn("NumeroNit", "Tercero") << bookColumn("NombreTerc", "Nombre del Tercero")
      << bookColumn("Descripcion", "Detalle") << bookColumn("valorPAC", "Presupuesto Inicial", ReportSummary::Sum)
      << bookColumn("valorMOD", "Modificaciones", ReportSummary::Sum)
      << bookColumn("ValorDSP", "Reconocimientos", ReportSummary::Sum)
      << bookColumn("valorPAG", "Recaudos", ReportSummary::Sum) << rubro << nombre
      << hidden(bookColumn("CuentaId", "Cuenta Contable")) << hidden(bookColumn("ChequeNro", "Cheque"));
    return SpecList<ReportColumn>(c);
}

// The document's accounting voucher, for rows that have one (DocCn above 0).
void openVoucher(ReportResultGridForm& AView, const GridRecord& ARow)
{
    if (ARow.Values(QStringLiteral("DocCn")).toLongLong() <= 0)
        return;
    StringList lines;
    lines.add(QStringLiteral("TipoDocId=") + ARow.Values(QStringLiteral("TipoDocId")).toString());
    lines.add(QStringLiteral("Documento=") + ARow.Values(QStringLiteral("Documento")).toString());
    AView.OpenNewForm(QStringLiteral("ACCOUNTINGVOUCHERS.BPL"), QStringLiteral("TfrmAccountingVouchersDocm"), &lines,
                      nullptr, true);
}

const ReportGridSpec kLibroData{
    .formClass = QStringLiteral("TfrmIncomeExecutionReportEjID"),
    .caption = QStringLiteral("Libro de Ingresos"),
    .columns = bookColumns(),
    .excelName = QStringLiteral("Libro de Gastos"),
    .toolbarCaption = QStringLiteral("Auditoria Documentos"),
    .sumFormat = kFormat,
    .groupRowHeight = 25,
    .showFooter = true,
    .links = {{.column = QStringLiteral("tvDatosDocumentoNro"), .keyField = QStringLiteral("DocCn"), .open = openVoucher}},
};

} // namespace

QUORLA_REGISTER_REPORT_GRID(kMesData);
QUORLA_REGISTER_REPORT_GRID(kTriData);
QUORLA_REGISTER_REPORT_GRID(kVigData);
QUORLA_REGISTER_REPORT_GRID(kLibroData);
