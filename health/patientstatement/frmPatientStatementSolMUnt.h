#pragma once
// "Solicitud a Farmacia" of materials: materials typed one by one by code with their
// quantity (the warehouse balance shown, a short balance warned), lines deletable.
#include "health/patientstatement/PharmacyRequestForm.h"

class CalcEdit;
class GridView;
class LookupComboBox;
class QLabel;
class QPushButton;
class TFindHosp;

class TfrmPatientStatementSolM : public PharmacyRequestForm {
    Q_OBJECT
public:
    explicit TfrmPatientStatementSolM(QObject* AOwner = nullptr);
    ~TfrmPatientStatementSolM() override;

    void doCreateForm(StringList& AParams) override;
    // The product of a typed code; "" when it may be requested, else the refusal.
    QString dbCodigoProcPropertiesValidate(const QString& ACodigo);
    void btAgregarClick();
    void ValidarDatosEntrada() override;

    LookupComboBox* dbCodigoProc = nullptr;
    CalcEdit* dbCantidad = nullptr;
    QLabel* lbNombreProc = nullptr;
    QLabel* lbUnidad = nullptr;
    QLabel* ttSaldo = nullptr;
    QLabel* lbSaldo = nullptr;
    QPushButton* btAgregar = nullptr;
    GridView* tvDetalle = nullptr;
    TFindHosp* FFindHosp = nullptr;

private:
    void showBalance(bool AVisible);
};
