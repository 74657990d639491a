#pragma once
// "Interface Facturación": the billing (receivables) interface for the accounting
// package TNS. The biller chooses insurer, period, regimes, contract modality, the TNS
// contract and a note; the server builds the data file and its load log, which the form
// saves byte for byte under Descargas/Cartera_TNS, named after the start month, and the
// folder is opened.
#include "framework/formfoundation/frmBaseUnt.h"

class CheckComboBox;
class DateEdit;
class ImageComboBox;
class LookupComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TdmDebtReconciliationFile;
class TextEdit;
class TFindHosp2;

class TfrmDebtReconciliationFileVCar : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDebtReconciliationFileVCar(QObject* AOwner = nullptr);
    ~TfrmDebtReconciliationFileVCar() override;

    void doCreateForm(StringList& AParams) override;

    void btAceptarClick();   // "&Generar"

    // --- Components ---
    TdmDebtReconciliationFile* dmLocal = nullptr;
    QGroupBox* pnForma = nullptr;
    LookupComboBox* edEntidadId = nullptr;
    QLabel* lbEntidadId = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    CheckComboBox* cbRegimen = nullptr;
    ImageComboBox* edTipoContrato = nullptr;
    TextEdit* edContratoTNS = nullptr;
    TextEdit* edObservacion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    void ValidarDatosEntrada();
    void GenerarArchivo(const QString& AFolder);

    TFindHosp2* FFindHosp = nullptr;
};
