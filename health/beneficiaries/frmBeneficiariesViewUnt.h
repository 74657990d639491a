#pragma once
// The patient register's list ("Usuarios / Beneficiarios"): the rows of one server call
// filtered on the server by the search dialog or by what the user types into the grid's
// filter row; new, edit and delete through the beneficiary editor; the change log; the
// unblocking for appointments and the verification with the insurer. Opened with
// "RETURN=SI" it is a pick list returning the chosen patient's identity number.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class ClockTimer;

class TfrmBeneficiariesView : public CatalogListForm {
    Q_OBJECT
public:
    // How long the filter row waits for the typing to pause before it asks the server.
    static constexpr int kFiltroDelayMs = 1000;

    explicit TfrmBeneficiariesView(QObject* AOwner = nullptr);

    // Reloads with the search parameters; the filter row ends empty and hidden.
    void doUpdateForm(StringList& AParams) override;

    Action* acBuscar = nullptr;
    Action* acVerLog = nullptr;
    Action* acDesBloquear = nullptr;
    Action* acSanitas = nullptr;

    // The actions' work (public so scripts and tests run them).
    void acBuscarExecute();
    void acVerLogExecute();
    void acDesBloquearExecute();
    void acSanitasExecute();
    // Takes the filter row's text into the search parameters ("FiltroStr") and reloads.
    void tvDatosFilterChanged();

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    void filtroModificado();
    void reload();
    QString filterValue() const;

    SearchDialogBinding FBusqueda;
    ClockTimer* FFiltroTimer = nullptr;
    bool FCargando = false;
};
