#pragma once
// "Interface Facturación": the billing (receivables) interface for the accounting
// package TNS. The biller chooses insurer, period, regimes, contract modality, the TNS
// contract and a note; the server builds the data file and its load log, which the form
// saves byte for byte under Descargas/Cartera_TNS, named after the start month, and the
// folder is opened.
#include "health/debtreconciliationfile/frmDebtFileBaseUnt.h"

class CheckComboBox;
class ImageComboBox;
class TextEdit;

class TfrmDebtReconciliationFileVCar : public TfrmDebtFileBase {
    Q_OBJECT
public:
    explicit TfrmDebtReconciliationFileVCar(QObject* AOwner = nullptr);
    ~TfrmDebtReconciliationFileVCar() override;

    void doCreateForm(StringList& AParams) override;

    void btAceptarClick() override;   // "&Generar"

    // --- Components ---
    CheckComboBox* cbRegimen = nullptr;
    ImageComboBox* edTipoContrato = nullptr;
    TextEdit* edContratoTNS = nullptr;
    TextEdit* edObservacion = nullptr;

private:
    void ValidarDatosEntrada();
    void GenerarArchivo(const QString& AFolder);
};
