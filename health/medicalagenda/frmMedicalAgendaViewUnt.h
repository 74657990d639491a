#pragma once
// "Programación Agenda": the professionals' agenda definitions of a site from a date on,
// with their search, new, edit, delete, the copy of a definition for another
// professional ("Duplicar Agenda", in the drop-down of "Nuevo") and the export. The
// editor's returned definition is applied to the list in place.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class QMenu;

class TfrmMedicalAgendaView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaView(QObject* AOwner = nullptr);

    void acBuscarExecute();

    Action* acBuscar = nullptr;
    Action* acDuplicar = nullptr;   // "Duplicar Agenda" (Tag 7)
    QMenu* pmNuevo = nullptr;

protected:
    void createActions() override;
    // The first filter: the server's date and the session's site.
    void afterCreate(StringList& AParams) override;

private:
    SearchDialogBinding FFormFind;
};
