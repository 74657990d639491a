#pragma once
// The data module of the economic reports: the server's rows (tbInforme), the company
// row (tbEmpresa), scratch replies of the look-ups (tbTrabajo) and the parameter record
// of each run (tbParams: the period, site, insurer, contract and whether credit notes
// count).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The library the result forms open under, as the module is spelled (the design right is
// asked on its upper-case program code).
inline const QString kEconomicReportsLibrary = QStringLiteral("EconomicReports.BPL");

class TdmEconomicReports : public ModuleData {
    Q_OBJECT
public:
    explicit TdmEconomicReports(QObject* AOwner = nullptr);

    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
};
