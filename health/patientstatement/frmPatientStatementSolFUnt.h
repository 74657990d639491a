#pragma once
// "Solicitud a Farmacia" of medicines: the lines of one of the admission's management
// plans (the latest offered first), with the quantity of this request typed per line.
#include "health/patientstatement/PharmacyRequestForm.h"

class GridView;
class ImageComboBox;
class QLabel;
class TClientDataSet;

class TfrmPatientStatementSolF : public PharmacyRequestForm {
    Q_OBJECT
public:
    explicit TfrmPatientStatementSolF(QObject* AOwner = nullptr);
    ~TfrmPatientStatementSolF() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;
    // Loads the lines of the chosen plan (quantities typed before are dropped).
    void cbOrdenPropertiesChange();
    // Each line's Atencion: who ordered it, when and in which service.
    void GenerarResumenOrden();
    void ValidarDatosEntrada() override;

    TClientDataSet* tbOrden = nullptr;   // the admission's management plans
    ImageComboBox* cbOrden = nullptr;
    GridView* tvOrden = nullptr;
    QLabel* lbDescripcion = nullptr;
    QLabel* lbAtencion = nullptr;

private:
    void showLine();
};
