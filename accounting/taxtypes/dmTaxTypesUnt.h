#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the tax types, the rates of the focused type, the record being
// edited and the replies of single calls.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its permissions are asked on.
inline const QString kTaxTypesLibrary = QStringLiteral("TAXTYPES.BPL");

class TdmTaxTypes : public ModuleData {
    Q_OBJECT
public:
    explicit TdmTaxTypes(QObject* AOwner = nullptr);

    TClientDataSet* tbImpuesto;   // the tax types
    TClientDataSet* tbTarifa;     // the rates of the focused tax type
    TClientDataSet* tbRegistro;   // the record of the editors
    TClientDataSet* tbTrabajo;    // replies of single calls
};

// The data module factory the module's tables name.
ModuleData* makeTaxTypesData(QObject* owner);
