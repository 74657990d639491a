#pragma once
// The data module of the fiscal recovery plan: the parameter record of a run (tbParams,
// created with its one record), the plan's indicators (tbIndica), their settled rows
// (tbLiquida) and variables (tbValores), each reply while it is copied and look-ups
// (tbTrabajo), the insurer's contracts (tbContrato), the records of Resolution 0256
// (tbInforme, with the client's column of tbDatosFld) and the company row (tbEmpresa).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kFiscalRecoveryPlanLibrary = QStringLiteral("FISCALRECOVERYPLAN.BPL");

class TdmFiscalRecoveryPlan : public ModuleData {
    Q_OBJECT
public:
    explicit TdmFiscalRecoveryPlan(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;
    TClientDataSet* tbIndica;
    TClientDataSet* tbLiquida;
    TClientDataSet* tbValores;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbContrato;
    TClientDataSet* tbDatosFld;
    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
};
