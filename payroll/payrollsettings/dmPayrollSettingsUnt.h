#pragma once
// The PayrollSettings module's data module: every form of the module makes its own
// instance, owned by the form. Its datasets take their fields from the server's replies.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its forms are opened under it, and below server "4.0" its
// rights are asked on it.
inline const QString kPayrollSettingsBpl = QStringLiteral("PAYROLLSETTINGS.BPL");

class TdmPayrollSettings : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPayrollSettings(QObject* AOwner = nullptr);

    TClientDataSet* tbDatos;      // the rows of a list
    TClientDataSet* tbRegistro;   // the one record an editor edits, sent as "Registro"
    TClientDataSet* tbTrabajo;    // the reply of an update or of a look-up
    TClientDataSet* tbDetalle;    // detail rows (the contract type of a documents list)
    TClientDataSet* tbOpcion;     // option rows of the settings view
    TClientDataSet* tbSoftware;   // a second reply of the general parameters
};

// The data module factory the module's tables name.
ModuleData* makePayrollSettingsData(QObject* owner);
