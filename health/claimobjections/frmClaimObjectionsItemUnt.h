#pragma once
// One novelty of an objection ("Novedad Glosa "): a progress entry or answer, or a credit
// note (the provider accepts part or all of the objected value; the server makes the
// credit-note document). New, modify and delete (ActualizarNovedadGlosa); the saved
// novelty goes back as "Novedad" with the objection as changed ("Glosa"). On an objection
// no longer open nothing can be changed.
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class DateEdit;
class ImageComboBox;
class LookupComboBox;
class Memo;
class QLabel;
class QPushButton;
class TabSheet;
class TDataSource;
class TdmClaimObjections;
class TextEdit;
class TFindCont;

class TfrmClaimObjectionsItem : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClaimObjectionsItem(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // A new credit note's concept: "Anulación Factura" (2) takes the whole invoice's value.
    void dbConceptoDIANPropertiesChange();
    void btAceptarClick();

    TabSheet* tsNovedad = nullptr;
    DateEdit* dbFechaNov = nullptr;
    Memo* dbDescripcion = nullptr;
    ImageComboBox* dbCausaEst = nullptr;
    QLabel* lbTipoDocNc = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    QLabel* lbNombreTDoc = nullptr;
    QLabel* lbConceptoDIAN = nullptr;
    ImageComboBox* dbConceptoDIAN = nullptr;
    QLabel* lbValorNov = nullptr;
    CalcEdit* dbValorNov = nullptr;
    QWidget* pnInferior = nullptr;
    TextEdit* dbResponsable = nullptr;
    ImageComboBox* dbAreaRespon = nullptr;
    Memo* dbDescargos = nullptr;
    TextEdit* dbActaConcil = nullptr;
    DateEdit* dbFechaActa = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void MostrarDatosForma();
    void HabilitarOpciones();
    void bindTipoNota();
    void ValidarDatosCaptura();
    // "<name> - (Genera Inventario)" or " - (NO Genera Inventario)".
    static QString nombreTipo(const QString& ANombre, const QString& AIndMovVta);

    TdmClaimObjections* dmLocal = nullptr;
    TDataSource* dsNovedad = nullptr;
    TFindCont* FFindCont = nullptr;
    TRecOperation FOperacion = rcAdd;
};
