#pragma once
// "Informe de Remisiones": the parameter form of the delivery-note report, note by note
// ("Detalle de Remisiones") or product by product ("Detalle de productos"), of outgoing
// notes or, opened with OrigenId=REMISIONENT, of incoming notes from suppliers. The table
// says the panel, the call and the outputs; this class adds the opening line OrigenId
// (the captions and the server methods of incoming notes), the caption of the summary
// check by report kind, the product range sent only by the product report, the balance
// of each row as it loads, the sort order, and the design and data view of each kind.
#include "framework/formfoundation/reports/ReportLauncherForm.h"

class CheckBox;
class ImageComboBox;

class TfrmDeliveryNoteReportView : public ReportLauncherForm {
    Q_OBJECT
public:
    explicit TfrmDeliveryNoteReportView(QObject* AOwner = nullptr);

    // Reads the opening line OrigenId, then opens as the family does.
    void doCreateForm(StringList& AParams) override;

    // The opening line OrigenId in upper case.
    QString FOrigenId;
    bool incoming() const;
    // "Detalle de productos" is the report chosen.
    bool productReport() const;

    ImageComboBox* cbInforme() const;
    CheckBox* chResumen() const;

protected:
    void afterCreate() override;
    void fillParams(TClientDataSet& AParams) override;
    void computeRow(TClientDataSet& ARow) override;
    void afterLoad() override;
    QString printCode() override;
    QString queryMethod() override;
    void resultLines(StringList& ALines) override;

private:
    void setResumenCaption();
};
