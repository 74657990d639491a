#pragma once
// The RecurringBilling module's data module, owned by its form: the parameter record of
// the run (tbParams, one row created and posted empty), the sales-invoice types (tbTiposDoc)
// and scratch rows (tbTrabajo).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kRecurringBillingBpl = QStringLiteral("RECURRINGBILLING.BPL");

class TdmRecurringBilling : public ModuleData {
    Q_OBJECT
public:
    explicit TdmRecurringBilling(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;     // PlantillaId, ContratoId, TipoDocId, FechaDoc, FormaPagId, Vencimiento, Descripcion
    TClientDataSet* tbTiposDoc;   // the document types of scope "FV"
    TClientDataSet* tbTrabajo;
};
