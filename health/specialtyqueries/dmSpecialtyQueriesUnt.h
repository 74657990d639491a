#pragma once
// The SpecialtyQueries module's data module, one per form and owned by it. The list and
// every look-up reply go through tbTrabajo; the report datasets and the parameter record
// are made with the module, as the other health modules make theirs, and stay unused.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

// The library the module's forms are opened under.
inline const QString kSpecialtyQueriesLibrary = QStringLiteral("SPECIALTYQUERIES.BPL");

class TdmSpecialtyQueries : public ModuleData {
    Q_OBJECT
public:
    explicit TdmSpecialtyQueries(QObject* AOwner = nullptr);
    ~TdmSpecialtyQueries() override;

    TClientDataSet* tbTrabajo;   // the patients of the specialty, the staff record, the specialties
    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbParams;
};
