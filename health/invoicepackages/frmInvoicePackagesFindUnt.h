#pragma once
// The search dialog of the package list ("Buscar Paquetes"): insurer, contract, period
// and state. The list keeps it between searches; its result lines are the list's filter.
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class LookupComboBox;
class QLabel;
class QPushButton;
class SpinEdit;
class TdmInvoicePackages;

class TfrmInvoicePackagesFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmInvoicePackagesFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    LookupComboBox* dbEntidadId;
    QLabel* lbNombreFdo;
    LookupComboBox* dbContratoId;
    SpinEdit* edPeriodoId;
    ImageComboBox* cbEstado;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmInvoicePackages* dmLocal = nullptr;
};
