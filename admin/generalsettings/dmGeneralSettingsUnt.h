#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// Its datasets take their fields from the server's replies, but for tbDocsFld.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmGeneralSettings : public ModuleData {
    Q_OBJECT
public:
    explicit TdmGeneralSettings(QObject* AOwner = nullptr);

    TClientDataSet* tbOpcion;     // option rows of the start view
    TClientDataSet* tbDatos;      // the rows of a list; the one record of a parameter form
    TClientDataSet* tbRegistro;   // the record an editor edits, sent as "Registro"
    TClientDataSet* tbTrabajo;    // server replies: the saved record, a look-up's row
    TClientDataSet* tbCampos;     // field definitions of a generic parameter table
    TClientDataSet* tbDocsFld;    // extra field of the document-template list (IndAnexo)
};

// The data module factory the module's tables name.
ModuleData* makeGeneralSettingsData(QObject* owner);
