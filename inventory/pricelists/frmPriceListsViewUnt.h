#pragma once
// "Listas de Precios" ("Manuales Tarifarios" for the health destination): the price
// lists a search found, created, edited, copied, voided and deleted, with the detail
// screen and the print of the focused list. The menu row's lines DESTINO ("SALUD": the
// health tariff manuals) and TIPOLISTA (sent with every query and written into new
// lists; "C": insurer contract lists, with their insurer and provider columns) choose
// what it shows.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class QMenu;

class TfrmPriceListsView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmPriceListsView(QObject* AOwner = nullptr);

    // --- State ---
    QString FDestino;      // "INV" or "SALUD"
    QString FTipoLista;    // the line TIPOLISTA
    QString FCodigoProg;   // the program of the rights, also the library of the forms it opens

    // --- Actions of their own ---
    Action* acBuscar = nullptr;
    Action* acAnular = nullptr;       // "Anular Lista de Precios" (the drop-down's first item)
    Action* acEliminarLP = nullptr;   // "Eliminar Lista de Precios"
    Action* acCopiar = nullptr;       // "Copiar Lista de Precios"
    QMenu* pmAnular = nullptr;

    // The actions' work (public so tests and scripts run them).
    void acBuscarExecute();
    // New (0), edit (1) or copy (6) through the header editor; a new list accepted opens
    // its detail at once.
    void acNuevoExecute(int AOperacion);
    void acAnularExecute();
    // Asks (No by default), deletes on the server and takes exactly that row off the list.
    void acEliminarLPExecute();
    void acDetalleExecute();

protected:
    void createActions() override;
    // DESTINO, TIPOLISTA, the program of the rights and its gates, the columns, the caption.
    void afterCreate(StringList& AParams) override;
    void afterEdit(TRecOperation AOp, StringList& AResults) override;

private:
    SearchDialogBinding FFormFind;
    PermissionRule FRule;
    bool FNuevaLista = false;   // the editor of "Nuevo" returned a stored list
};
