#pragma once
// The data module of the waiting-time reports: the parameter record of a run (tbParams,
// created with its one record), the client's columns added to every result (tbCitasFld:
// ages, days waited, the 0256 record type and mark), the result rows (tbInforme, its
// three dates shown as days), the 0256 procedures (tbTrabajo), the specialties and
// regimes of the 1552 panel, and the company row (tbEmpresa).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kWaitTimeReportLibrary = QStringLiteral("WAITTIMEREPORT.BPL");

class TdmWaitTimeReport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmWaitTimeReport(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;
    TClientDataSet* tbCitasFld;
    TClientDataSet* tbInforme;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbEspecialidad;
    TClientDataSet* tbRegimen;
    TClientDataSet* tbEmpresa;
};
