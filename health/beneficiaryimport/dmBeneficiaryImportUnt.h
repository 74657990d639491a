#pragma once
// The data module of the bulk load: the server's single answers (look-ups, regimes)
// and the connections of the form that creates it.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its rights are asked on.
inline const QString kBeneficiaryImportLibrary = QStringLiteral("BENEFICIARYIMPORT.BPL");

class TdmBeneficiaryImport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmBeneficiaryImport(QObject* AOwner = nullptr);

    TClientDataSet* tbTrabajo;
};
