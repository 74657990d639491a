#pragma once
// The treasury documents of one scope ("RC" cash receipts, "CE" payment vouchers, "AP"
// applications): the list a search found, a new document through the header editor and
// the application form, and the focused document viewed, voided and printed through the
// accounting voucher forms. Rows those forms hand back are applied to the row of their
// own key.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class QMenu;
class TdmPayablesReceivables;

class TfrmPayablesReceivablesView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmPayablesReceivablesView(QObject* AOwner = nullptr);

    QString Alcance() const { return FAlcance; }

    // --- Actions of their own ---
    Action* acBuscar = nullptr;
    Action* acNuevoDoc = nullptr;  // "Nuevo" (the list has no catalogue editor of its own)
    Action* acAnular = nullptr;
    Action* acSoporte = nullptr;   // "Adjuntar Soporte": kept without behaviour

    void acBuscarExecute();
    // The header editor; accepted, a deposit's row is appended, any other header opens
    // the application form stacked on this tab.
    void acNuevoExecute();
    void acAnularExecute();

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    TdmPayablesReceivables* data() const;
    void DocumentoPreFinish(StringList& AResults);
    void DocumentoFindFinish();
    void PrepararDocTesoreria();

    QString FAlcance;
    QString FIndAbono;
    SearchDialogBinding FFormFind;
};
