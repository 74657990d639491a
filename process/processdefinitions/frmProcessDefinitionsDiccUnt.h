#pragma once
// The data dictionary of a process version: its variables, the variable marked as the
// primary key of the process's records, the check of the process's database definition,
// and the variable editor.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

class TfrmProcessDefinitionsDicc : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmProcessDefinitionsDicc(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // Marks the focused variable as the key and refreshes its row from the reply.
    void acLlavePrimariaExecute();
    // Asks, then has the server check the process's database against the dictionary.
    void acActualizarDBExecute();

    Action* acLlavePrimaria = nullptr;
    Action* acActualizarDB = nullptr;

protected:
    void createActions() override;
};

class TfrmProcessDefinitionsDicE : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmProcessDefinitionsDicE(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // Size shows for text and numbers, decimals for numbers only.
    void dbTipoDatoChange();

protected:
    void afterBuild() override;
    void CrearRegistroNuevo() override;
    void EliminarRegistro() override;
};
