#pragma once
// The data module of the specialists' activities: the billed services of the run
// (tbInforme, with the client columns of tbInformeFld), the company row (tbEmpresa), the
// one parameter record every run edits (tbParams), the service types of the reply
// (tbTipoServ) and scratch replies (tbTrabajo, the billing concepts).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmSpecialistActivities : public ModuleData {
    Q_OBJECT
public:
    explicit TdmSpecialistActivities(QObject* AOwner = nullptr);

    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
    TClientDataSet* tbInformeFld;
    TClientDataSet* tbTipoServ;
};
