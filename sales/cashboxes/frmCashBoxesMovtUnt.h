#pragma once
// One cash box and the payment lines recorded in it ("Movimiento Caja"): closing an open
// box, printing it, and for a closed box withdrawing a line or moving it to another box.
// Opened with "OPERACION=CIE" it runs the closing of this workstation's own box (count,
// close, print) and is never shown itself.
#include "framework/formfoundation/frmBaseUnt.h"

#include <optional>

class Action;
class ActionList;
class GridView;
class Label;
class QMenu;
class TDataSource;
class TdmCashBoxes;
class ToolBar;

class TfrmCashBoxesMovt : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmCashBoxesMovt(QObject* AOwner = nullptr);
    ~TfrmCashBoxesMovt() override;

    void doCreateForm(StringList& AParams) override;

    // The box's movements (split) and record.
    void MostrarMovimientoCaja();
    // The closing of this workstation's open box: count, then print; ends silently.
    void MostrarCierreCaja();

    void acCierreExecute();
    void acImprimirExecute();
    void acNuevoExecute();
    void acEliminarExecute();
    void acExcelExecute();
    // The count form's saved box ("Caja") replaces the one shown.
    void CerrarFinish(QObject* ASender, StringList& AResults);
    void updateActions();

    ActionList* acManager = nullptr;
    Action* acCierre = nullptr;
    Action* acImprimir = nullptr;
    Action* acNuevo = nullptr;
    Action* acEliminar = nullptr;
    Action* acExcel = nullptr;
    ToolBar* tbMovimiento = nullptr;
    QMenu* mnHerramientas = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsCaja = nullptr;
    TDataSource* dsMovito = nullptr;
    Label* lbCajaId = nullptr;
    Label* lbFechaApr = nullptr;
    Label* lbMontoIni = nullptr;
    Label* lbNombreUsr = nullptr;
    Label* lbPuestoPC = nullptr;
    Label* lbDescripcion = nullptr;

    TdmCashBoxes* dmLocal = nullptr;
    int FCajaId = 0;
    QString FModulo;

private:
    void VerificarPermisos();
    QString estadoCaja() const;
    int cajaDelRegistro() const;
    bool hasRow() const;
    // Withdraws or moves the focused line (ACajaOt > 0 moves it); the row goes once the server did it.
    // The withdrawal sends no target box; a move always sends the number typed.
    void retirarOCambiar(const QString& AMethod, std::optional<int> ACajaOt);
};
