#pragma once
// The data module of the delivery-note reports: one instance per parameter form (the
// delivery-note report and the inventory summary), holding the parameter record both
// send whole (tbParams, created empty), the rows (tbInforme, with the client column
// Saldo of tbRemisionesFld), the company header (tbEmpresa), the accounting periods of
// the summary (tbPeriodo) and the work table of the look-ups and lists (tbTrabajo).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kDeliveryNoteReportLibrary = QStringLiteral("DELIVERYNOTEREPORT.BPL");

namespace DeliveryNoteReport {

// The opening line OrigenId of the incoming notes (compared in upper case).
inline const QString kIncoming = QStringLiteral("REMISIONENT");

// The rows' order: by customer, or by product, for a summary; by date and note (for
// incoming notes its type and number) otherwise, after the product for the product
// report. Each field once, every one followed by ";".
QString sortOrder(bool AProductReport, bool ASummary, bool AIncoming);

// The row's balance still to deliver or invoice: Cantidad - (Devuelto + Facturado), at
// four decimals; nothing for a row without those columns.
void applyBalance(TClientDataSet& ARow);

} // namespace DeliveryNoteReport

class TdmDeliveryNoteReport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmDeliveryNoteReport(QObject* AOwner = nullptr);

    TClientDataSet* tbTrabajo;
    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbPeriodo;
    TClientDataSet* tbRemisionesFld;
    TClientDataSet* tbParams;
};
