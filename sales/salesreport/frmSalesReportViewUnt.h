#pragma once
// "Informe de Ventas": the parameter form of the sales report, by invoice ("Detalle de
// Facturas") or by product line ("Detalle de productos"), or sales by hour when the menu
// opens it with INFORME=HR. The table says the panel, the call and the outputs; this
// class adds the grouping lists chained from one to the next, the company's
// classification captions, the panel by report kind, the grouping levels of the filter
// record, the row rules while the result loads, the sort order, and the server method,
// design and data view of each kind.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "sales/salesreport/SalesReportRules.h"

class CheckBox;
class ImageComboBox;
class PageControl;
class QLabel;

class TfrmSalesReportView : public ReportLauncherForm {
    Q_OBJECT
public:
    explicit TfrmSalesReportView(QObject* AOwner = nullptr);

    // The opening parameter "INFORME" in upper case ("HR": sales by hour).
    bool horas() const { return FInforme == QLatin1String("HR"); }
    // The user may see costs ("CST" on "PRODUCTCATALOG.BPL").
    bool FAutCostoProm = false;

    // The kind of this run: hours, or the report kind by its position in the list.
    SalesReport::Kind kind() const;
    ImageComboBox* box(const char* AObjectName) const;
    CheckBox* cbResumido() const;
    // The view of this run.
    QString resultView() const;

protected:
    void afterCreate() override;
    void fillParams(TClientDataSet& AParams) override;
    void computeRow(TClientDataSet& ARow) override;
    void afterLoad() override;
    QString printCode() override;
    QString queryMethod() override;

private:
    void Cargarfiltros();
    void CargarDatosForma();
    void cbInformePropertiesChange();
    // Rebuilds the list after box AIndex of the chain from its choice, then the next.
    void groupingChange(const QStringList& AChain, int AIndex);
    QString company(TClientDataSet* AData, const QString& AField) const;
    TabSheet* tsOtros = nullptr;
    // The grouping lists of each kind on a page of their own: "Factura" and "Detalle".
    PageControl* nbInforme = nullptr;
};
