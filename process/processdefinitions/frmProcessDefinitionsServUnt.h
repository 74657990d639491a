#pragma once
// The code of a process's server routine: loaded from the server, edited with the
// dialect coloured, checked by compiling it against the names the server gives a
// routine ("Validar": nothing runs, nothing is asked of the server) and stored back
// ("Aceptar"). "Cancelar" drops the edits.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class CodeEditor;
class TdmProcessDefinitions;
class ToolBar;

class TfrmProcessDefinitionsServ : public TfrmBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmProcessDefinitionsServ(QObject* AOwner = nullptr);
    ~TfrmProcessDefinitionsServ() override;

    void doCreateForm(StringList& AParams) override;

    TdmProcessDefinitions* dmLocal = nullptr;
    int FProcesoId = 0;
    int FVersionId = 0;
    int FRutinaId = 0;
    CodeEditor* fsFormula = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* bmMenu = nullptr;
    Action* acValidar = nullptr;
    Action* acCancelar = nullptr;
    Action* acAceptar = nullptr;

private:
    void cargarRutina();
    void acValidarExecute();
    void acCancelarExecute();
    void acAceptarExecute();
};
