#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// Its datasets take their fields from the replies that fill them.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also its program code.
inline const QString kBillingTemplatesLibrary = QStringLiteral("BILLINGTEMPLATES.BPL");

class TdmBillingTemplates : public ModuleData {
    Q_OBJECT
public:
    explicit TdmBillingTemplates(QObject* AOwner = nullptr);

    TClientDataSet* tbDatos;       // the template list
    TClientDataSet* tbPlantilla;   // one template: edited, or the header of its lines
    TClientDataSet* tbTrabajo;     // a look-up's row, a row a server call returns
    TClientDataSet* tbDetalle;     // the lines of one template
    TClientDataSet* tbProducto;    // the line edited
};

// The data module factory the module's tables name.
ModuleData* makeBillingTemplatesData(QObject* owner);
