#pragma once
// The data module of the Circular 014 file: the company row (tbEmpresa), the look-up
// answers and the regime list (tbTrabajo) and the one-row parameter record of a run
// (tbParams: the insurer codes, the month and the regimes).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

inline const QString kCircular014ReportLibrary = QStringLiteral("CIRCULAR014REPORT.BPL");

class TdmCircular014Report : public ModuleData {
    Q_OBJECT
public:
    explicit TdmCircular014Report(QObject* AOwner = nullptr);

    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
};
