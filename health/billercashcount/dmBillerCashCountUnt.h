#pragma once
// The data module of the cash-count reports: the one parameter record sent as "Params"
// (created with its fields and one empty record), the rows of a run, the company row,
// the co-payments and payments by site of the payment-form report, and the replies of
// the code checks. Every parameter form makes its own instance.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kBillerCashCountLibrary = QStringLiteral("BILLERCASHCOUNT.BPL");

class TdmBillerCashCount : public ModuleData {
    Q_OBJECT
public:
    explicit TdmBillerCashCount(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;
    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbCuotaMod;
    TClientDataSet* tbPago;
    TClientDataSet* tbTrabajo;
};
