#pragma once
// The data module of the prevention activities, one per form: the parameter record
// (tbParams), the report rows (tbInforme) with the goals' percentages added from
// tbMetaFld, the invoices behind one activities line (tbDatos), the company row and the
// look-ups' replies.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kPreventionActivitiesLibrary = QStringLiteral("PREVENTIONACTIVITIES.BPL");

class TdmPreventionActivities : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPreventionActivities(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;
    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbMetaFld;
    TClientDataSet* tbDatos;
};
