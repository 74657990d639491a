#pragma once
// The designer of a process form: the form drawn on a design surface from the process
// controls of a palette, aligned, cut, copied and pasted, its controls' properties and
// events set in an object inspector, the editors bound to the dictionary's variables;
// the form's script written and checked by compiling it ("Validar", nothing runs);
// "Guardar" stores the form, its script and the variables its editors use, together.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QPointer>

class Action;
class ActionList;
class CodeEditor;
class PageControl;
class TdmPrint;
class TdmProcessDefinitions;
class TFindCont5;
class TFindHosp2;
class ToolBar;
class QWidget;

namespace formdesigner {
class ComponentRegistry;
class DesignSurface;
class ObjectInspector;
} // namespace formdesigner

class TfrmProcessDefinitionsFrmD : public TfrmBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmProcessDefinitionsFrmD(QObject* AOwner = nullptr);
    ~TfrmProcessDefinitionsFrmD() override;

    void doCreateForm(StringList& AParams) override;

    // The palette's click on the entry of a control type code, with Shift held or not.
    Q_INVOKABLE void paletteClick(int ATipo, bool AShift);
    // The variables the form's editors are bound to, in their order, joined by ",".
    Q_INVOKABLE QString getVariablesForm() const;
    void acGuardarExecute();
    void acValidarExecute();
    // The process controls as the designer kit knows them.
    static const formdesigner::ComponentRegistry& controlRegistry();

    TdmProcessDefinitions* dmLocal = nullptr;
    int FProcesoId = 0;
    int FVersionId = 0;
    int FFormaId = 0;
    QPointer<QWidget> FForma;
    TFindCont5* FFindCont = nullptr;
    TFindHosp2* FFindHosp = nullptr;
    TdmPrint* dmPrint = nullptr;
    CodeEditor* fsFormula = nullptr;
    formdesigner::DesignSurface* sfFormulario = nullptr;
    formdesigner::ObjectInspector* Inspector = nullptr;
    PageControl* pcFormulario = nullptr;
    QWidget* tsFormulario = nullptr;
    QWidget* tsCodigo = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* bmMenu = nullptr;
    ToolBar* bmCodigo = nullptr;
    Action* acGuardar = nullptr;
    Action* acValidar = nullptr;
    Action* acCortar = nullptr;
    Action* acCopiar = nullptr;
    Action* acPegar = nullptr;
    Action* acEliminar = nullptr;

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void cargarForma();
};
