#pragma once
// The administrator's editor ("Administradora de Seguridad Social"): identification and
// type; for the health modules its health data, the REPS services it contracts and its
// RIPS, recovery and collection accounts (those two pages are read when first shown and
// sent only when they were read).
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class GridView;

class TfrmHealthFundAdminsFond : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmHealthFundAdminsFond(QObject* AOwner = nullptr);

    // "Agregar ": the service found in the box joins the list once (public for scripts and tests).
    void btAgregarClick();

protected:
    void afterBuild() override;
    void afterLoad() override;
    void onNewRecord(TClientDataSet& rec) override;
    void extraChecks() override;
    PermissionRule gateRule() const override;

private:
    void mostrarDatosForma();
    // Reads the accounts of a page when it is first shown.
    void paginaCambiada();
    void cargarCuentas(const QString& AMethod, const QString& ADataSet, bool& ALoaded);
    // Lays a page's twelve accounts out by validity, column and row.
    void ordenarCuentas(const QString& ASheet, const QString& ASuffix);

    GridView* tvReps = nullptr;
    bool FCuentas = false;   // " RIPS / Recobros" read
    bool FCobro = false;     // " Cobros " read
};
