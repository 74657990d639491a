#pragma once
// "Margen de Utilidad": the parameter form of the margin report, by invoice ("Detalle
// de Facturas") or by product ("Detalle de productos"). The table says the panel, the
// call and the outputs; this class adds the opening lists, the filter tabs, the
// grouping pages of each kind with their lists chained, the company's classification
// captions, the grouping levels and their descriptions in the filter record, the sort
// order, and each kind's method, design and data view.
#include "framework/formfoundation/reports/ReportLauncherForm.h"

class PageControl;

class TfrmMarginReportView : public ReportLauncherForm {
    Q_OBJECT
public:
    explicit TfrmMarginReportView(QObject* AOwner = nullptr);

    // "Detalle de productos" is chosen.
    bool products() const;
    // The rows' order: the groupings chosen, each followed by ";", then for invoices the
    // date, type and number and for products the product, each unless the text already
    // holds its name.
    static QString sortOrder(bool AProducts, const QStringList& AGroupValues);

    PageControl* pcAgrupa = nullptr;

protected:
    void afterCreate() override;
    void fillParams(TClientDataSet& AParams) override;
    void afterLoad() override;
    QString printCode() override;
    QString queryMethod() override;

private:
    void cbInformePropertiesChange();
    QStringList groupValues() const;
};
