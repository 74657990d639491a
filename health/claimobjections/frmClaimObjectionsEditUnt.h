#pragma once
// The objection editor ("Glosa"): one insurer's objection to one line of an invoice, in
// the filing it arrived in. New, modify, void (AnularGlosa) and view; every box is
// checked against the server as it is left, and the saved row goes back to the register
// as "Glosa" with "Operacion". An objection closed ("CE") or ratified ("SU") opens for
// viewing only.
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class DateEdit;
class ImageComboBox;
class LargeIntSpinEdit;
class Label;
class LookupComboBox;
class Memo;
class QLabel;
class QPushButton;
class QStackedWidget;
class TabSheet;
class TDataSource;
class TdmClaimObjections;
class TFindCont;
class TFindHosp2;

class TfrmClaimObjectionsEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClaimObjectionsEdit(QObject* AOwner = nullptr);
    ~TfrmClaimObjectionsEdit() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    // The objections of the invoice that can be ratified, into "Glosa Ratificada :".
    void dbOrigenIdPropertiesValidate();
    // The page under the origin follows it: nothing for "Nueva", the ratified objection
    // for "Ratificación".
    void dbOrigenIdPropertiesChange();

    TRecOperation operacion() const { return FOperacion; }

    TabSheet* tsGlosa = nullptr;
    LargeIntSpinEdit* dbRadicaId = nullptr;
    Label* dbCodigoFdo = nullptr;
    Label* dbNombreFdo = nullptr;
    Label* dbFechaRad = nullptr;
    Label* dbRadicado = nullptr;
    Label* dbFechaEnt = nullptr;
    DateEdit* dbFechaGls = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    LargeIntSpinEdit* dbDocumento = nullptr;
    QLabel* lbSaldo = nullptr;
    LookupComboBox* dbCodigoProd = nullptr;
    Label* dbNombreProd = nullptr;
    LookupComboBox* dbCodigoGls = nullptr;
    Label* dbNombreTGls = nullptr;
    ImageComboBox* dbOrigenId = nullptr;
    QStackedWidget* pcOrigen = nullptr;
    ImageComboBox* dbGlosaOt = nullptr;
    Memo* dbDescripcion = nullptr;
    CalcEdit* dbValorGlosa = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void CrearRegistroNuevo(qint64 ARadicaId);
    void CargarDatosForma();
    void bindChecks();
    // A filing row copied into the record by name; the objection's date is the filing's.
    void copiarRadicado(TClientDataSet& ARadicado);
    // A new invoice: a new objection again, ratifying none.
    void facturaNueva();
    void ValidarDatosCaptura();

    TdmClaimObjections* dmLocal = nullptr;
    TDataSource* dsGlosa = nullptr;
    TDataSource* dsDetalle = nullptr;
    TFindCont* FFindCont = nullptr;
    TFindHosp2* FFindHosp = nullptr;
    TRecOperation FOperacion = rcAdd;
    QString FMetodo;
};
