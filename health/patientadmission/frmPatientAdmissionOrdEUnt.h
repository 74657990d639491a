#pragma once
// "Medicamento / Procedimiento": one line already in a management plan, edited in its
// own dialog: its quantity, prescription and specialty and, for a medicine, dose, unit,
// frequency, duration and route with the dose calculator. The product stays as it is.
// Opened with the object line "Producto" (the list on the line to edit); hands back
// "Producto" (the edited row) and "Operacion=1".
#include "framework/formfoundation/frmBaseUnt.h"

#include <memory>

class OrderLineCapture;
class QPushButton;
class TDataSource;
class TdmPatientAdmission;

class TfrmPatientAdmissionOrdE : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionOrdE(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionOrdE() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmPatientAdmission* dmLocal = nullptr;
    bool FCambiar = false;   // the calculator is off while the editor opens
    TDataSource* dsProducto = nullptr;
    std::unique_ptr<OrderLineCapture> FCaptura;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
