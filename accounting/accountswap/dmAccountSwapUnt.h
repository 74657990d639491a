#pragma once
// The AccountSwap module's data module, owned by its form: the parameter row of the swap
// (tbParams, created empty), the reply of the swap (tbDatos), the replies of the checks
// (tbTrabajo, and tbCuenta for the accounts), the prefixes and document types offered as
// filters (tbPrefijos, tbTipoDocu) and the company's row (tbEmpresa).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its form is opened under it.
inline const QString kAccountSwapBpl = QStringLiteral("ACCOUNTSWAP.BPL");

class TdmAccountSwap : public ModuleData {
    Q_OBJECT
public:
    explicit TdmAccountSwap(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;
    TClientDataSet* tbDatos;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbCuenta;
    TClientDataSet* tbPrefijos;
    TClientDataSet* tbTipoDocu;
    TClientDataSet* tbEmpresa;
};
