#pragma once
// "Ventas por Mes": the parameter form of the monthly sales report, each product's
// stock and sales of the last six months, for one warehouse or all. The table says the
// panel, the call and the outputs; this class adds the company's classification
// captions, the grouping of the filter record and the sort order of a grouped run.
#include "framework/formfoundation/reports/ReportLauncherForm.h"

class TfrmMonthlySalesReportView : public ReportLauncherForm {
    Q_OBJECT
public:
    explicit TfrmMonthlySalesReportView(QObject* AOwner = nullptr);

    // "Grupo de Artículos" is chosen.
    bool groupedByGroup() const;

protected:
    void afterCreate() override;
    void fillParams(TClientDataSet& AParams) override;
    void afterLoad() override;
};
