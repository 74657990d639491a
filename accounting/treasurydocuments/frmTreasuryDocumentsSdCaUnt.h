#pragma once
// The cash outflow (modal, "Salida de Caja"; "Recibo de Caja" or "Comprobante de Pago" by
// scope): a whole receipt or payment on one screen for the modules that need one without
// the treasury window (health invoicing's cash desk). The opener gives the third party,
// the description, the amount and its receipt settings; the document is saved and closed
// by the server in one request, then printed.
#include "accounting/treasurydocuments/PaymentBoxes.h"
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Currency.h"

#include <QPointer>
#include <QString>

class CalcEdit;
class DateEdit;
class ImageComboBox;
class Label;
class LargeIntSpinEdit;
class LookupComboBox;
class Memo;
class QGroupBox;
class QLabel;
class QPushButton;
class TClientDataSet;
class TDataSource;
class TdmTreasuryDocuments;
class TFindCont3;

class TfrmTreasuryDocumentsSdCa : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTreasuryDocumentsSdCa(QObject* AOwner = nullptr);
    ~TfrmTreasuryDocumentsSdCa() override;

    void doCreateForm(StringList& AParams) override;
    // Saves and closes the document on the server, returns it, prints it and closes.
    void btAceptarClick();

    TdmTreasuryDocuments* dmLocal = nullptr;
    TDataSource* dsDocumento = nullptr;
    QGroupBox* pnPagina = nullptr;
    DateEdit* dbFechaDoc = nullptr;
    ImageComboBox* dbSucursal = nullptr;
    QLabel* lbDocumento = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    LargeIntSpinEdit* dbDocumento = nullptr;
    Label* lbNombreTDoc = nullptr;
    LookupComboBox* dbConcepto = nullptr;
    Label* lbNombreConc = nullptr;
    QLabel* lbTercero = nullptr;
    LookupComboBox* dbTerceroId = nullptr;
    Label* lbNombreTerc = nullptr;
    Memo* dbDescripcion = nullptr;
    CalcEdit* dbMontoDoc = nullptr;
    PaymentBoxes pago;
    QLabel* lbMoneda = nullptr;
    ImageComboBox* dbMoneda = nullptr;
    QLabel* lbTasa = nullptr;
    CalcEdit* dbTasa = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildComponents();
    void bindChecks();
    void CrearRegistroNuevo();
    void CargarDatosForma();
    void VerificarMoneda();
    void tipoDocumentoValido(TClientDataSet& ATipo);
    QString empresaMoneda() const;

    QString FAlcance;
    QString FTipoCart;
    qint64 FTerceroId = 0;
    QString FNumeroNit;
    QString FNombreTerc;
    qint64 FHistoriaId = 0;
    QString FDescripcion;
    Currency FSaldoPago;
    QPointer<TClientDataSet> FEmpresa;
    TRecOperation FOperacion = rcAdd;
    QString FTipoDocId;
    TFindCont3* FFindCont = nullptr;
    TDataSource* dsTiposDoc = nullptr;
};
