#pragma once
// The voucher header editor (modal): creates a header, changes it, or voids the voucher.
// The document type decides the numbering, whether a support number is asked and
// whether the currency is fixed; adjustment notes of support documents also ask the
// DIAN concept and the referenced document's electronic code. The whole header goes
// to the server, whose reply goes back to the opener as "Documento".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class CalcEdit;
class DateEdit;
class ImageComboBox;
class LargeIntSpinEdit;
class Label;
class LookupComboBox;
class Memo;
class PickListOpener;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;
class TDataSource;
class TdmAccountingVouchers;
class TextEdit;
class TFindCont;

class TfrmAccountingVouchersEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccountingVouchersEdit(QObject* AOwner = nullptr);
    ~TfrmAccountingVouchersEdit() override;

    void doCreateForm(StringList& AParams) override;

    // The accept button: saves (new, modify) or voids.
    void btAceptarClick();

    // ---- components
    TdmAccountingVouchers* dmLocal = nullptr;
    TDataSource* dsDocumento = nullptr;
    DateEdit* dbFechaDoc = nullptr;
    ImageComboBox* dbSucursal = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    Label* dbNombreTDoc = nullptr;
    LargeIntSpinEdit* dbDocumento = nullptr;
    LookupComboBox* dbTerceroId = nullptr;
    Label* dbNombreTerc = nullptr;
    ImageComboBox* dbMoneda = nullptr;
    QLabel* lbTasa = nullptr;
    CalcEdit* dbTasa = nullptr;
    QLabel* lbSoporte = nullptr;
    TextEdit* dbSoporte = nullptr;
    QLabel* lbConceptoDIAN = nullptr;
    ImageComboBox* dbConceptoDIAN = nullptr;
    Memo* dbDescripcion = nullptr;
    QStackedWidget* pcCufe = nullptr;   // 0 empty, 1 the code found, 2 the code typed, 3 empty
    QLabel* edCufe = nullptr;
    TextEdit* dbCufeOt = nullptr;
    QWidget* pnAnular = nullptr;
    Memo* dbCausaAnul = nullptr;
    QWidget* pnPagina = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    PickListOpener* FPickLists = nullptr;

private:
    void buildComponents();
    void bindChecks();
    void CrearDocumentoNuevo();
    void ModificarDocumento();
    void AnularDocumento();
    void CargarDatosForma();
    // The rate editor shows only for a currency other than the company's.
    void VerificarMoneda();
    void dbTipoDocIdAfterCheck(TClientDataSet& ATipo);
    void dbSoportePropertiesValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    // Looks up the support document of the text and shows its code (page 1) or asks for it (page 2).
    void BuscarCufeSoporte(const QString& ASoporte);
    void GuardarDocumento();
    void GuardarAnulacion();
    bool conceptoDianShown() const;
    QString header(const QString& AField) const;
    QString empresaMoneda() const;

    QString FTipoDocId;
    qint64 FDocumento = 0;
    TRecOperation FOperacion = rcAdd;
    TFindCont* FFindCont = nullptr;
};
