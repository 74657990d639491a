#pragma once
// The module's data module: every form of the module makes its own, owned by the
// form. The search criteria (tbParams) have fixed fields and start empty, so the first
// load asks for every diagnosis; the other datasets take their fields from the replies.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

inline const QString kDiagnosisCatalogLibrary = QStringLiteral("DIAGNOSISCATALOG.BPL");

class TdmDiagnosisCatalog : public ModuleData {
    Q_OBJECT
public:
    explicit TdmDiagnosisCatalog(QObject* AOwner = nullptr);

    TClientDataSet* tbDatos;      // the list
    TClientDataSet* tbRegistro;   // the diagnosis being edited or suspended
    TClientDataSet* tbTrabajo;    // the row a save returns
    TClientDataSet* tbParams;     // the search criteria: Diagnostico, NombreDiag
};

ModuleData* makeDiagnosisCatalogData(QObject* owner);
