#pragma once
// "Existencias de Inventario": the parameter form of the existences report on the
// report family. What the table does not say is its own code: the panel adapted to the
// company's classifications (grouping choices, range captions), the grouping, summary,
// valuation and detail reactions, the grouping levels and price list of the parameter
// record, the report code by summary and valuation, costs hidden from users without
// the cost right, and the sort order of the rows.
#include "framework/formfoundation/reports/ReportLauncherForm.h"

class CheckBox;
class ImageComboBox;
class QLabel;

class TfrmStockReportView : public ReportLauncherForm {
    Q_OBJECT
public:
    explicit TfrmStockReportView(QObject* AOwner = nullptr);

    // The user may see average costs ("CST" on "PRODUCTCATALOG.BPL").
    bool FAutCostoProm = false;

    ImageComboBox* cbAgrupa1() const;
    ImageComboBox* cbAgrupa2() const;
    ImageComboBox* cbValor() const;
    ImageComboBox* dbPrecioId() const;
    CheckBox* cbResumen() const;
    CheckBox* cbDetalle() const;
    // A summary needs a grouping: the box keeps its tick while hidden, but counts only when shown.
    bool resumido() const;

    // The rows' order for the panel's grouping, summary and detail choices.
    static QString sortOrder(int AGrouping, bool ASummary, bool ADetail);

protected:
    void afterCreate() override;
    void fillParams(TClientDataSet& AParams) override;
    void afterLoad() override;
    QString printCode() override;

private:
    void CargarAgrupadoPorClasif();
    void CargarDatosForma();
    void cbAgrupa1PropertiesChange();
    void cbDetallePropertiesChange();
    void cbValorPropertiesChange();
    QString className(int ANumber) const;
};
