#pragma once
// The header of a new treasury document ("Recibo de Caja", "Comprobante de Pago",
// "Documento Tesorería"): type and template, third party, cash box or bank account,
// payment kind, chequebook, amount and description. It only creates: Aceptar hands the
// header back ("INDABONO=N"), or, for a deposit template, creates the voucher of the
// whole amount at once and hands back the created document's row ("INDABONO=S").
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class DateEdit;
class ImageComboBox;
class LookupComboBox;
class Memo;
class QLabel;
class QPushButton;
class QToolButton;
class TdmPayablesReceivables;
class TextEdit;
class TFindCont;

class TfrmPayablesReceivablesEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPayablesReceivablesEdit(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    QString Alcance() const { return FAlcance; }

    // The fields the scope and the choices show (empty scope: no type entered yet).
    void HabilitarCamposBanco(const QString& AAlcance);
    void cbTipoCajaPropertiesChange();
    void dbTipoPagoPropertiesChange();
    void dbBancoPropertiesChange();
    void btAceptarClick();

    TdmPayablesReceivables* dmLocal = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    QLabel* lbNombreTDoc = nullptr;
    TextEdit* dbDocumento = nullptr;
    DateEdit* dbFechaDoc = nullptr;
    ImageComboBox* dbSucursalId = nullptr;
    QLabel* lbPlantilla = nullptr;
    ImageComboBox* dbPlantillaId = nullptr;
    QLabel* lbTercero = nullptr;
    LookupComboBox* dbTerceroId = nullptr;
    QLabel* lbNombreTerc = nullptr;
    QLabel* lbMonto = nullptr;
    CalcEdit* dbMonto = nullptr;
    QToolButton* sbPagos = nullptr;
    QLabel* lbTipoCaja = nullptr;
    ImageComboBox* cbTipoCaja = nullptr;
    QLabel* lbFechaTrans = nullptr;
    DateEdit* dbFechaTrans = nullptr;
    QLabel* lbBanco = nullptr;
    ImageComboBox* dbBanco = nullptr;
    QLabel* lbTipoPago = nullptr;
    ImageComboBox* dbTipoPago = nullptr;
    QLabel* lbChequeNro = nullptr;
    TextEdit* dbChequeNro = nullptr;
    QLabel* lbChequera = nullptr;
    ImageComboBox* dbChequeraId = nullptr;
    QLabel* lbBeneficiario = nullptr;
    LookupComboBox* dbBeneficiId = nullptr;
    QLabel* lbBeneficiNom = nullptr;
    QLabel* lbProyecto = nullptr;
    LookupComboBox* dbProyectoId = nullptr;
    QLabel* lbNombreProy = nullptr;
    Memo* dbDescripcion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildComponents();
    void bindChecks();
    void CrearNuevoRegistro();
    // The type's reply: numbering, name and templates.
    void tipoDocumentoValido();
    void tipoDocumentoFocus();
    bool shown(QWidget* AControl) const;
    void setField(const QString& AField, const QVariant& AValue);
    // The deposit voucher of the whole amount; false when the balance form was cancelled.
    bool crearAbono();

    QString FAlcance;
    QString FCaption;
    bool FTipoDoc = false;
    TFindCont* FFindCont = nullptr;
};
