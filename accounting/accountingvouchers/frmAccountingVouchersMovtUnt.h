#pragma once
// The voucher line editor (modal, "Registro Contable"): adds lines one after another,
// changes or deletes one, or updates the tax base and VAT-in-expense of a closed
// voucher's line. The line's account decides which further data it carries (cost
// centre, alternate third party, crossed document with instalment and due date,
// salesperson, tax base and rate, NIIF amount, VAT-in-expense, import, production
// order). The line, the header and the account come in one call; the whole line goes
// back in one call.
#include "accounting/vouchercommon/CarteraPick.h"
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
class QKeyEvent;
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
    // The rate in force, and how often each recomputing handler has run (the guards
    // that keep them from triggering each other are read through these).
    Q_PROPERTY(QString tasaImpto READ tasaImptoText)
    Q_PROPERTY(int montoRuns MEMBER FMontoRuns)
    Q_PROPERTY(int baseRuns MEMBER FBaseRuns)
    Q_PROPERTY(int tasaRuns MEMBER FTasaRuns)
    Q_PROPERTY(int ivaGastoRuns MEMBER FIvaGastoRuns)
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

    // The amounts: each change recomputes the values that follow from it (the handlers
    // are attached at the end of the creation, so loading a line recomputes nothing).
    // Fills the rate list from the tax rows loaded with the last reply ("Impuesto"):
    // the rates in force on the voucher's date for the account's concepts; with
    // `AMatch`, the entry equal to `ARate` is selected (or added when no longer in force).
    void CargarImpuestos(Currency ARate, bool AMatch);
    void dbDebitoMonPropertiesChange();
    void dbValorBasePropertiesChange();
    void edTasaImptoPropertiesChange();
    void dbIvaGastoPropertiesChange();
    // "*" of the numeric keypad: the voucher's difference into the amount (true: swallowed).
    bool dbDebitoMonKeyDown(QKeyEvent* AKey);
    bool dbDebitoNIFKeyDown(QKeyEvent* AKey);
    Currency TasaImpto() const { return FTasaImpto; }
    QString tasaImptoText() const { return FTasaImpto.toString(); }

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
    void attachAmountHandlers();
    void showExpenseVat(Currency ACompany, Currency AVat);
    Currency headerMoney(const char* AField) const;
    void dbNumeroDocPropertiesValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    void dbNumeroDocOPPropertiesValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    void btNumeroDocClick();
    void CarteraFindFinish(const CarteraPick::Picked& APicked);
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
    bool FRateAttached = false;
    int FMontoRuns = 0;
    int FBaseRuns = 0;
    int FTasaRuns = 0;
    int FIvaGastoRuns = 0;
    bool FFillingRates = false;
    bool FValidarDoc = false;
    bool FPermitido = false;
    // Whether the header's totals are the voucher's: a save answered without the header
    // leaves those from before the line it saved.
    bool FTotalesAlDia = true;
    TFindCont* FFindCont = nullptr;
};
