#pragma once
// The data module of the quality indicators: the parameter record of a run (tbParams,
// created with its one record), the plan's indicators (tbIndica), their settled rows
// (tbLiquida) and variables (tbValores) gathered over the run, the regimes
// (tbTrabajo), and the production report's rows (tbProduccion) with the company row
// (tbEmpresa).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kQualityIndicatorsLibrary = QStringLiteral("QUALITYINDICATORS.BPL");

class TdmQualityIndicators : public ModuleData {
    Q_OBJECT
public:
    explicit TdmQualityIndicators(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;
    TClientDataSet* tbIndica;
    TClientDataSet* tbLiquida;
    TClientDataSet* tbValores;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbProduccion;
    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
};
