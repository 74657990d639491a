#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// Its datasets take their fields from the server's replies.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ServerImport.h"

class TClientDataSet;

// The module's name before an option code in the programs of the newer server generation.
inline const QString kInventorySettingsModule = QStringLiteral("INVENTORYSETTINGS");

class TdmInventorySettings : public ModuleData {
    Q_OBJECT
public:
    explicit TdmInventorySettings(QObject* AOwner = nullptr);

    TClientDataSet* tbOpcion;     // option rows of the settings hub
    TClientDataSet* tbDatos;      // the rows a list shows
    TClientDataSet* tbRegistro;   // the one record an editor shows and sends
    TClientDataSet* tbTrabajo;    // the record as stored, a look-up's row, refused rows of a load
    TClientDataSet* tbDetalle;    // detail rows (lists of some members)
    TClientDataSet* tbEmpresa;    // company-level values beside a list
    TClientDataSet* tbCargue;     // rows stored by an import or paste
    TClientDataSet* tbPrecio;     // prices (members that need them)
};

// The server loads of the catalogues loaded in bulk (a file's bytes or the clipboard):
// the call, the summary's pieces and the refused-row file ("Cargue_…").
namespace InventoryLoads {
ImportSpec clasificaciones();   // TInventar.CargarClasifProductos, "CodClasif" first
ImportSpec familias();          // TInventar.cargarFamilias
ImportSpec grupos();            // TInventar.cargarGrupos
} // namespace InventoryLoads

// The data module factory the module's tables name.
ModuleData* makeInventorySettingsData(QObject* owner);
