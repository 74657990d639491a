#pragma once
// The ResultAccountClosing module's data module, one per form: the replies of the checks
// (tbTrabajo), the periods of the cost transfer (tbPeriodo) and its closing types
// (tbCierres), and the one-row parameter record of a generation (tbParams), created empty.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its forms are opened under it.
inline const QString kResultAccountClosingBpl = QStringLiteral("RESULTACCOUNTCLOSING.BPL");

class TdmResultAccountClosing : public ModuleData {
    Q_OBJECT
public:
    explicit TdmResultAccountClosing(QObject* AOwner = nullptr);

    TClientDataSet* tbTrabajo;
    TClientDataSet* tbPeriodo;
    TClientDataSet* tbCierres;
    TClientDataSet* tbParams;
};
