#pragma once
// The data module of "Cartera x Vigencia", one per parameter form: the parameter record
// of each run (tbParams), the rows with their year and month (tbInforme, the two fields
// from tbDatosFld), the company row (tbEmpresa) and the document types (tbTrabajo).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmReceivablePaymentsByYear : public ModuleData {
    Q_OBJECT
public:
    explicit TdmReceivablePaymentsByYear(QObject* AOwner = nullptr);

    // Every row takes the year and the month of its period (PeriodoId, YYYYMM).
    static void tbInformeBeforePost(TClientDataSet& ARow);

    TClientDataSet* tbParams;
    TClientDataSet* tbInforme;
    TClientDataSet* tbDatosFld;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
};
