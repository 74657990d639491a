#pragma once
// The header editor of receivable ("CC", "Documento por Cobrar") and payable ("CP",
// "Documento por Pagar") documents (modal): creates, changes or voids the header with its
// treasury concept, the cost centre a type may ask for, and a term in days that sets the
// due date. The whole header goes to the server, whose reply goes back to the opener.
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class CalcEdit;
class DateEdit;
class ImageComboBox;
class Label;
class LargeIntSpinEdit;
class LookupComboBox;
class Memo;
class PickListOpener;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class SpinEdit;
class TClientDataSet;
class TDataSource;
class TdmTreasuryDocuments;
class TextEdit;
class TFindCont3;

class TfrmTreasuryDocumentsEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTreasuryDocumentsEdit(QObject* AOwner = nullptr);
    ~TfrmTreasuryDocumentsEdit() override;

    void doCreateForm(StringList& AParams) override;
    // Saves (new, modify) or voids.
    void btAceptarClick();

    TdmTreasuryDocuments* dmLocal = nullptr;
    TDataSource* dsDocumento = nullptr;
    QGroupBox* pnPagina = nullptr;
    DateEdit* dbFechaDoc = nullptr;
    ImageComboBox* dbSucursal = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    LargeIntSpinEdit* dbDocumento = nullptr;
    QLabel* lbNombreTDoc = nullptr;
    QLabel* lbSoporte = nullptr;
    TextEdit* dbSoporte = nullptr;
    LookupComboBox* dbTerceroId = nullptr;
    Label* dbNombreTerc = nullptr;
    LookupComboBox* dbConcepto = nullptr;
    Label* dbNombreConc = nullptr;
    Memo* dbDescripcion = nullptr;
    QLabel* lbMoneda = nullptr;
    ImageComboBox* dbMoneda = nullptr;
    QLabel* lbTasa = nullptr;
    CalcEdit* dbTasa = nullptr;
    SpinEdit* dbPlazo = nullptr;
    DateEdit* dbVencimiento = nullptr;
    QLabel* lbProyecto = nullptr;
    LookupComboBox* dbProyectoId = nullptr;
    Label* dbNombreProy = nullptr;
    QWidget* pnAnular = nullptr;
    Memo* dbCausaAnul = nullptr;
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
    void VerificarMoneda();
    void VerificarProyecto();
    // Vencimiento := the date + the term (the date alone when they cannot be added).
    void CalcularVencimiento();
    void tipoDocumentoValido(TClientDataSet& ATipo);
    void GuardarDocumento();
    void GuardarAnulacion();
    QString header(const QString& AField) const;
    QString empresaMoneda() const;

    QString FAlcance;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    TRecOperation FOperacion = rcAdd;
    TFindCont3* FFindCont = nullptr;
    bool FLoading = false;
};
