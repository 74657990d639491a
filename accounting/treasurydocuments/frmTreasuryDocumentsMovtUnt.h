#pragma once
// The concept line editor of a treasury document (modal, "Concepto"): adds, changes or
// deletes one line driven by a treasury concept of the document's kind. The concept
// brings the account and whether the amount is a charge or a discount; the account
// decides what else the line asks (cost centre, alternate third party, the open document
// it settles, a tax base with its rate, the VAT inside an expense). The amounts follow
// one another as they are typed; the whole line goes to the server, whose saved line and
// refreshed header go back to the document window.
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Currency.h"

#include <QString>

class CalcEdit;
class Label;
class LookupComboBox;
class Memo;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TClientDataSet;
class TDataSource;
class TdmTreasuryDocuments;
class TextEdit;
class TFindCont3;
class PickListOpener;

class TfrmTreasuryDocumentsMovt : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTreasuryDocumentsMovt(QObject* AOwner = nullptr);
    ~TfrmTreasuryDocumentsMovt() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    // The open-balance picker for the crossed document.
    void sbNumeroDocClick();

    // The amounts following one another (see the class comment).
    void dbDebitoMonPropertiesChange();
    void dbValorBasePropertiesChange(bool AForce = false);
    void edTasaImptoPropertiesChange();
    void dbIvaGastoPropertiesChange();

    TdmTreasuryDocuments* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    QGroupBox* pnPagina = nullptr;
    LookupComboBox* dbConcepto = nullptr;
    Label* lbConceptoId = nullptr;
    Memo* dbDescripcion = nullptr;
    LookupComboBox* dbTerceroId = nullptr;
    Label* lbTerceroId = nullptr;
    QLabel* lbProyecto = nullptr;
    LookupComboBox* dbProyectoId = nullptr;
    Label* lbProyectoId = nullptr;
    QLabel* lbAlterno = nullptr;
    LookupComboBox* dbTerceroAlt = nullptr;
    Label* lbTerceroAlt = nullptr;
    QLabel* lbDebitoMon = nullptr;
    CalcEdit* dbDebitoMon = nullptr;
    QComboBox* cbNaturaleza = nullptr;
    QLabel* lbDebito = nullptr;
    CalcEdit* dbDebito = nullptr;
    QLabel* lbValorBase = nullptr;
    CalcEdit* dbValorBase = nullptr;
    QLabel* lbTasaImpto = nullptr;
    QComboBox* edTasaImpto = nullptr;
    QLabel* lbNumeroDoc = nullptr;
    TextEdit* dbNumeroDoc = nullptr;
    QToolButton* sbNumeroDoc = nullptr;
    QLabel* lbIvaGasto = nullptr;
    CalcEdit* dbIvaGasto = nullptr;
    QLabel* lbBase = nullptr;
    CalcEdit* dbBase = nullptr;
    QLabel* lbPorIVA = nullptr;
    CalcEdit* dbPorIVA = nullptr;
    QLabel* lbNumeroDocOP = nullptr;
    TextEdit* dbNumeroDocOP = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    PickListOpener* FPickLists = nullptr;

private:
    void buildComponents();
    void bindChecks();
    void CrearRegistroNuevo();
    void EliminarRegistro();
    void CargarDatosForma();
    void ConfigurarCuentaContable();
    void CargarImpuestos(bool ASelectStored);
    void CargarCuentaContable(const QString& ACuentaId);
    void conceptoValido(TClientDataSet& AConcepto);
    void dbNumeroDocValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    void dbNumeroDocOPValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    void VerificarValorConcepto();
    void showExpenseVat(Currency ACompany, Currency AVat);
    QString line(const QString& AField) const;
    QString header(const QString& AField) const;
    Currency tasaCambio() const;

    QString FAlcance;
    QString FTipoCart;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    int FRegistroId = 0;
    int FTipoCtaId = 0;
    Currency FTasaImpto;
    TRecOperation FOperacion = rcAdd;
    TFindCont3* FFindCont = nullptr;
    bool FAttached = false;
};
