#pragma once
// The VacationSummary module's data module, one per form: the parameter record
// (tbParams: cost centre, employee), the contracts (tbContrato) and vacation events
// (tbTrabajo) of a query, and the balance worked out from them (tbNovedad).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its forms open and their rights are asked under it.
inline const QString kVacationSummaryBpl = QStringLiteral("VACATIONSUMMARY.BPL");

class TdmVacationSummary : public ModuleData {
    Q_OBJECT
public:
    explicit TdmVacationSummary(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;
    TClientDataSet* tbContrato;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbNovedad;
};
