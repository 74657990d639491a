// The data views of the expense execution reports: banded tables of the rows the
// parameter form loaded, by month (Data), by span of months (DTri) and by budget year
// (DVig, whose year columns follow the year filter of the run).
#include "budget/common/BudgetExecutionReport.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kMonthFormat = QStringLiteral(",0;-,0;#");
const QString kFormat = QStringLiteral(",0.00;-,0.00;#");
const QString kBar = QStringLiteral("Ejecución Presupuestal");

const ReportGridSpec kMesData{
    .formClass = QStringLiteral("TfrmExpenseExecutionReportData"),
    .caption = QStringLiteral("Ejecución Presupuestal"),
    .columns = budgetColumns(budgetModificationColumns() + QList<BudgetCol>{{"ValorREGAnt", "Meses Anteriores", 2},
                        {"ValorREG", "Compromisos del Mes", 2},
                        {"TotalREG", "Total Compromisos", 2},
                        {"ValorPAGAnt", "Meses Anteriores", 3},
                        {"ValorPAG", "Definitivas del Mes", 3},
                        {"TotalPAG", "Total Obligaciones", 3},
                        {"ValorCEGAnt", "Meses Anteriores", 4},
                        {"ValorCEG", "Pagos del Mes", 4},
                        {"TotalCEG", "Total Pagos", 4},
                        {"SaldoPRE", "Saldo Presupuesto", 5},
                        {"SaldoCXP", "Saldo CxP", 5}},
                       kMonthFormat),
    .bands = budgetBands({"", "PRESUPUESTO Y MODIFICACIONES", "COMPROMISOS", "OBLIGACIONES", "PAGOS", ""}),
    .excelName = QStringLiteral("Ejecución_Presupuesto"),
    .toolbarCaption = kBar,
};

const ReportGridSpec kTriData{
    .formClass = QStringLiteral("TfrmExpenseExecutionReportDTri"),
    .caption = QStringLiteral("Ejecución Presupuestal x Periodo"),
    .columns = budgetColumns(budgetModificationColumns() + QList<BudgetCol>{{"TotalDSP", "Disponibilidades Periodo", 2},
                        {"TotalREG", "Compromisos Periodo", 3},
                        {"TotalPAG", "Definitivas Periodo", 4},
                        {"TotalCEG", "Pagos Periodo", 5}},
                       kFormat),
    .bands = budgetBands({"", "PRESUPUESTO Y MODIFICACIONES", "DISPONIBILIDADES", "COMPROMISOS", "OBLIGACIONES", "PAGOS"}),
    .excelName = QStringLiteral("Ejecución_Presupuesto_Periodo"),
    .toolbarCaption = kBar,
    .afterCreate = tallBandHeaders,
};

// With "V" the previous-year columns go, with "A" the current-year ones.
void yearColumns(ReportResultGridForm& AView)
{
    tallBandHeaders(AView);
    const QString filter = AView.line(QStringLiteral("FiltroRubro"));
    const QStringList current{"TotalDEF", "ValorREG", "ValorPAG", "ValorCEG"};
    for (const QString& field : current) {
        if (GridColumn* c = AView.column(QStringLiteral("tvDatos") + field))
            c->setVisible(filter != QLatin1String("A"));
        if (GridColumn* c = AView.column(QStringLiteral("tvDatos") + field + QStringLiteral("Ant")))
            c->setVisible(filter != QLatin1String("V"));
    }
}

const ReportGridSpec kVigData{
    .formClass = QStringLiteral("TfrmExpenseExecutionReportDVig"),
    .caption = QStringLiteral("Ejecución Presupuestal x Vigencia"),
    .columns = budgetColumns({{"ValorPRE", "Presupuesto Inicial", 1},
                        {"ValorADD", "Incorporaciones", 1},
                        {"ValorRED", "Reducciones", 1},
                        {"TotalDEF", "Definitivo Vig Actual", 1},
                        {"TotalDEFAnt", "Definitivo Vig Anterior", 1},
                        {"ValorDEF", "Prespuesto Definitivo", 1},
                        {"ValorREG", "Vigencia Actual", 2},
                        {"ValorREGAnt", "Vigencia Anterior", 2},
                        {"TotalREG", "Total Compromisos", 2},
                        {"ValorPAG", "Vigencia Actual", 3},
                        {"ValorPAGAnt", "Vigencia Anterior", 3},
                        {"TotalPAG", "Total Obligaciones", 3},
                        {"ValorCEG", "Vigencia Actual", 4},
                        {"ValorCEGAnt", "Vigencia Anterior", 4},
                        {"TotalCEG", "Total Pagos", 4}},
                       kFormat),
    .bands = budgetBands({"", "", "COMPROMISOS", "OBLIGACIONES", "PAGOS"}),
    .excelName = QStringLiteral("Ejecución_Presupuesto_Vigencia"),
    .toolbarCaption = kBar,
    .afterCreate = yearColumns,
};

} // namespace

QUORLA_REGISTER_REPORT_GRID(kMesData);
QUORLA_REGISTER_REPORT_GRID(kTriData);
QUORLA_REGISTER_REPORT_GRID(kVigData);
