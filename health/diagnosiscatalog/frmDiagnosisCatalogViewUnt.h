#pragma once
// The ICD-10 diagnosis catalogue ("Diagnósticos (CIE 10)"): the diagnoses matching the
// last search, new / edit / delete through the editor, and suspending or reactivating
// the focused diagnosis.
#include "framework/formfoundation/catalog/CatalogListForm.h"

#include <memory>

class SearchDialogBinding;
class TdmDiagnosisCatalog;

class TfrmDiagnosisCatalogView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmDiagnosisCatalogView(QObject* AOwner = nullptr);
    ~TfrmDiagnosisCatalogView() override;

    Action* acBuscar = nullptr;
    Action* acBloquear = nullptr;

    // The actions' work (public so scripts and tests run them).
    void acBuscarExecute();
    void acBloquearExecute();

protected:
    void createActions() override;

private:
    TdmDiagnosisCatalog* dm() const;

    std::unique_ptr<SearchDialogBinding> FFormFind;   // the search dialog, made at its first use and kept
};
