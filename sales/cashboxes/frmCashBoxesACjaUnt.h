#pragma once
// The count of a cash box ("Arqueo de Caja"): pieces per denomination and amounts per
// payment form; accepting it closes the box on the server and hands back the saved box.
#include "framework/formfoundation/frmBaseUnt.h"

class GridColumn;
class GridView;
class QKeyEvent;
class QPushButton;
class TDataSource;
class TdmCashBoxes;

class TfrmCashBoxesACja : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmCashBoxesACja(QObject* AOwner = nullptr);
    ~TfrmCashBoxesACja() override;

    void doCreateForm(StringList& AParams) override;
    // Sends every count row; the saved box becomes the result "Caja" and the form closes
    // with OK. A server error keeps the dialog open with what was typed.
    void btAceptarClick();

    GridView* tvDatos = nullptr;
    TDataSource* dsArqueo = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

    TdmCashBoxes* dmLocal = nullptr;
    int FCajaId = 0;
    QString FModulo;

private:
    // Enter and Tab go on to the next cell that takes a value.
    void tvDatosKeyPress(QKeyEvent* AKey);
    // Refuses a negative or fractional quantity or a negative amount, leaving the cursor on its row.
    void VerificarConteo();
};
