#pragma once
// "Lista de Espera": the patients of a site waiting for a service without a slot, from
// the server's date on, with the search, new, edit, delete, the export and "Asignar
// Cita", which books the chosen entry through the slot picker. Entries already booked
// ("Asignada") are shown apart and can no longer be changed or booked.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class TfrmMedicalAgendaLstV : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaLstV(QObject* AOwner = nullptr);

    void acBuscarExecute();
    // getListaEspera of the focused entry, then the slot picker with it as "Registro".
    void acAsignarExecute();

    Action* acBuscar = nullptr;
    Action* acAsignar = nullptr;   // "Asignar Cita"

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    // The focused entry still waits ("AC").
    bool enEspera() const;

    SearchDialogBinding FFormFind;
};
