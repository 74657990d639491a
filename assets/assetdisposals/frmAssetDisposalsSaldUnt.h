#pragma once
// One disposal document with the assets that leave ("Salida de Activos"): the document's
// number, description and date above its lines; new, edit and delete of a line through
// the line editor; the close and reopening of the document without a question. After a
// close or reopening its results hold the document ("Salida", "Operacion=1"), so the
// list's row follows when it closes.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class StateToggleAction;
class TdmAssetDisposals;
class ToolBar;

class TfrmAssetDisposalsSald : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmAssetDisposalsSald(QObject* AOwner = nullptr);

    ToolBar* tbTraslado = nullptr;
    Action* acAsentar = nullptr;      // "Cerrar Salida"
    Action* acDesAsentar = nullptr;   // "Abrir Salida"
    StateToggleAction* acContabilizar = nullptr;

    void acAsentarExecute();
    void acDesAsentarExecute();

protected:
    void createActions() override;

private:
    TdmAssetDisposals* data() const;
    QString estado() const;
    void cambiarEstado(bool ACerrar);
    void mostrarEncabezado();
};
