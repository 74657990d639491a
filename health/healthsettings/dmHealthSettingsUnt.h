#pragma once
// The module's data module: every form of the module makes its own, owned by the
// form. Its datasets get their fields from the server's replies.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"

class CatalogEditorForm;
class TClientDataSet;

class TdmHealthSettings : public ModuleData {
    Q_OBJECT
public:
    explicit TdmHealthSettings(QObject* AOwner = nullptr);

    // Makes sure ANiveles holds one row for each affiliation level 0 to 6; the
    // missing ones are appended, named by their digit. Existing rows stay as they are.
    void VerificarNivelesVinculacion(TClientDataSet* ANiveles);

    TClientDataSet* tbOpcion;     // option rows of the entry form
    TClientDataSet* tbDatos;      // rows of a list
    TClientDataSet* tbRegistro;   // the one record an editor edits, sent as "Registro"
    TClientDataSet* tbTrabajo;    // reply of a save or of a code check
    TClientDataSet* tbDetalle;    // detail rows
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbUsuario;
    TClientDataSet* tbIngreso;
    TClientDataSet* tbSede;
    TClientDataSet* tbCuentas;
    TClientDataSet* tbBodegas;
    TClientDataSet* tbReps;
    TClientDataSet* tbServicio;
    TClientDataSet* tbPrecio;
    TClientDataSet* tbTarifa;
};

// The data module factory the module's catalogue tables name: each form creates its
// own instance, owned by the form.
ModuleData* makeHealthSettingsData(QObject* owner);

// A year, a number typed as a key, an order, a page number or a place is a whole number:
// typed with decimals into its calculator box it is refused with AMessage on the box,
// which keeps what was typed, never stored rounded to another. An empty box is left to
// the required checks.
void requireWholeNumber(CatalogEditorForm& AForm, const QString& AControl, const QString& AMessage);
