#pragma once
// The data module of the billing reports: the parameter record of a run (tbParams), the
// rows shown (tbInforme: the monthly billing as the server sends it, or the production
// matrix the client builds), the production query's rows before the matrix is built
// from them (tbTemporal), the company row (tbEmpresa) and scratch replies (tbTrabajo).
// Each parameter form and each invoice-line view owns one.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kMonthlyBillingReportLibrary = QStringLiteral("MONTHLYBILLINGREPORT.BPL");

class TdmMonthlyBillingReport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmMonthlyBillingReport(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;
    TClientDataSet* tbInforme;
    TClientDataSet* tbTemporal;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
};
