#pragma once
// "Informe de Compras": the parameter form of the purchase report, by invoice
// ("Detalle de Facturas") or by product line ("Detalle de productos"). The table says
// the panel, the call and the outputs; this class adds the opening lists, the filter
// tabs, the grouping pages of each kind with their lists chained, the company's
// classification captions, the grouping levels of the filter record, the adjustment of
// each row while the result loads, the sort order, and each kind's method, design and
// data view.
#include "framework/formfoundation/reports/ReportLauncherForm.h"

class PageControl;

class TfrmPurchaseReportView : public ReportLauncherForm {
    Q_OBJECT
public:
    explicit TfrmPurchaseReportView(QObject* AOwner = nullptr);

    // "Detalle de productos" is chosen.
    bool productLines() const;
    // The rows' order: invoices by the first grouping (then the date) or by date, type
    // and number; product lines by the groupings chosen, then the product.
    static QString sortOrder(bool AProductLines, const QStringList& AGroupValues);

    PageControl* pcAgrupa = nullptr;

protected:
    void afterCreate() override;
    void fillParams(TClientDataSet& AParams) override;
    void computeRow(TClientDataSet& ARow) override;
    void afterLoad() override;
    QString printCode() override;
    QString queryMethod() override;

private:
    void cbInformePropertiesChange();
    QStringList groupValues() const;
};
