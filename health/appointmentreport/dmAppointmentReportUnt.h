#pragma once
// The data module of the appointment reports: the parameter record of a run (tbParams,
// created with its one record), the client's columns added to the appointments and the
// waiting list (tbCitasFld), the twelve appointment states (tbEstadoCita), the
// appointments or cancellations (tbInforme), the waiting list (tbLista), the company
// row (tbEmpresa) and the look-ups' replies (tbTrabajo).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

class TdmAppointmentReport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmAppointmentReport(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;
    TClientDataSet* tbCitasFld;
    TClientDataSet* tbEstadoCita;
    TClientDataSet* tbInforme;
    TClientDataSet* tbLista;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
};
