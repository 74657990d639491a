#pragma once
// The voucher line editor (modal, "Registro Contable"): adds lines one after another,
// changes or deletes one, or updates the tax base and VAT-in-expense of a closed
// voucher's line. The line's account decides which further data it carries (cost
// centre, alternate third party, crossed document with instalment and due date,
// salesperson, tax base and rate, NIIF amount, VAT-in-expense, import, production
// order). The line, the header and the account come in one call; the whole line goes
// back in one call.
#include "framework/formfoundation/frmBaseUnt.h"

#include "platform/rtl/Currency.h"

#include <QString>

class CalcEdit;
class DateEdit;
class Label;
class LookupComboBox;
class Memo;
class PickListOpener;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class SpinEdit;
class TDataSource;
class TdmAccountingVouchers;
class TextEdit;
class TFindCont;

class TfrmAccountingVouchersMovt : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccountingVouchersMovt(QObject* AOwner = nullptr);
    ~TfrmAccountingVouchersMovt() override;

    void doCreateForm(StringList& AParams) override;

    // Operations named as the module's other forms and tests know them.
    void CrearRegistroNuevo();
    void CargarDatosForma();
    void CargarCuentaContable(TClientDataSet& ACuenta);
    void ConfigurarCuentaContable();
    void HabilitarDatosCartera();
    void EliminarRegistro();
    void ModificarIVARegistro();
    void btAceptarClick();

    // ---- components
    TdmAccountingVouchers* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    QWidget* tsRegistro = nullptr;
    QGridLayout* grid = nullptr;
    LookupComboBox* dbCuentaId = nullptr;
    QLabel* lbNombreCuenta = nullptr;
    Memo* dbDescripcion = nullptr;
    LookupComboBox* dbTerceroId = nullptr;
    Label* dbNombreTerc = nullptr;
    QLabel* lbTerceroAlt = nullptr;
    LookupComboBox* dbTerceroAlt = nullptr;
    Label* dbNombreAlt = nullptr;
    QLabel* lbProyecto = nullptr;
    LookupComboBox* dbProyectoId = nullptr;
    Label* dbNombreProy = nullptr;
    QLabel* lbMontoMon = nullptr;
    CalcEdit* dbDebitoMon = nullptr;
    QComboBox* cbNaturaleza = nullptr;
    QLabel* lbMonto = nullptr;
    CalcEdit* dbDebito = nullptr;
    QLabel* lbMontoNIF = nullptr;
    CalcEdit* dbDebitoNIF = nullptr;
    QLabel* lbNumeroDoc = nullptr;
    TextEdit* dbNumeroDoc = nullptr;
    QToolButton* btNumeroDoc = nullptr;
    QLabel* lbPlazo = nullptr;
    SpinEdit* dbPlazo = nullptr;
    QLabel* lbVencimiento = nullptr;
    DateEdit* dbVencimiento = nullptr;
    QLabel* lbAgente = nullptr;
    LookupComboBox* dbAgenteId = nullptr;
    Label* dbNombreAgen = nullptr;
    QLabel* lbTasaImpto = nullptr;
    QComboBox* edTasaImpto = nullptr;
    QLabel* lbValorBase = nullptr;
    CalcEdit* dbValorBase = nullptr;
    QLabel* lbIvaGasto = nullptr;
    CalcEdit* dbIvaGasto = nullptr;
    QLabel* lbBase = nullptr;
    CalcEdit* dbBase = nullptr;
    QLabel* lbPorIVA = nullptr;
    CalcEdit* dbPorIVA = nullptr;
    QLabel* lbNacional = nullptr;
    SpinEdit* dbNacionalId = nullptr;
    QLabel* lbOrdenPro = nullptr;
    TextEdit* dbNumeroDocOP = nullptr;
    QLabel* lbHint = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    PickListOpener* FPickLists = nullptr;

private:
    void buildComponents();
    void bindChecks();
    void VerificarPermisos();
    void VerificarTerceroAlterno();
    void VerificarCentroCosto();
    void VerificarDocumentoAf();
    // Writes the amounts, base, rate and VAT-in-expense into the record being saved.
    void VerificarValorMovimiento();
    // Side and amounts of the line from the record.
    void CargarMontos();
    // Amounts that balance the voucher, for a new line.
    void MontosIniciales();
    void CargarIvaGasto();
    void dbNumeroDocPropertiesValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    void dbNumeroDocOPPropertiesValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    void btNumeroDocClick();
    void CarteraFindFinish(StringList& AResults);
    void dbPlazoPropertiesChange();
    void placeNaturaleza(bool onNiifRow);
    void setTabEnabled(bool AEnabled);
    QString header(const QString& AField) const;
    QString cuenta(const QString& AField) const;
    QString registro(const QString& AField) const;
    bool hasCuenta() const;
    bool scopeAC() const;
    bool niifActive() const;
    void editRecord();
    bool editable() const;

    bool FLoading = false;
    TRecOperation FOperacion = rcAdd;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    int FRegistroId = 0;
    int FTipoCtaId = 0;
    Currency FTasaImpto;
    bool FValidarDoc = false;
    bool FPermitido = false;
    TFindCont* FFindCont = nullptr;
};
