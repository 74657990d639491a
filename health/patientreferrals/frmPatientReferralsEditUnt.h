#pragma once
// The referral editor ("Remisiones"): the referring site, date and professional, the
// destination specialty and the transport; what is handled with the regulation centre
// (report, receiving institution, acceptance, departure, crew and vehicle); and the
// reception at the destination with its result and, for a counter-referral, who sent the
// patient back. The record is checked (required values and the order of its dates) and
// sent whole; a closed or voided referral is only shown, and the void mode confirms.
#include "framework/formfoundation/frmBaseUnt.h"

class CheckBox;
class DateEdit;
class DateTimeEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class Memo;
class PageControl;
class QGroupBox;
class QPushButton;
class TDataSource;
class TFindCont;
class TFindHosp;
class TabSheet;
class TextEdit;
class TimeEdit;
class TdmPatientReferrals;

class TfrmPatientReferralsEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientReferralsEdit(QObject* AOwner = nullptr);
    ~TfrmPatientReferralsEdit() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmPatientReferrals* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
    TFindCont* FFindCont = nullptr;
    qint64 FRemisionId = 0;
    TRecOperation FOperacion = rcAdd;

    TDataSource* dsRemision = nullptr;
    PageControl* pcDatos = nullptr;
    TabSheet* tsRemision = nullptr;
    TabSheet* tsCrue = nullptr;
    TabSheet* tsRecepcion = nullptr;
    // Datos de la Remisión
    LookupComboBox* dbCodigoSede = nullptr;
    DateEdit* dbFechaRem = nullptr;
    TimeEdit* dbHoraRem = nullptr;
    CheckBox* chRemitidoUci = nullptr;
    CheckBox* chRemisionParto = nullptr;
    ImageComboBox* dbEspecialOt = nullptr;
    LookupComboBox* dbCodigoUsr = nullptr;
    ImageComboBox* dbTipoTraslado = nullptr;
    // Datos del Crue
    DateEdit* dbFechaReporte = nullptr;
    TimeEdit* edHoraReporte = nullptr;
    LookupComboBox* dbCodigoIps = nullptr;
    TextEdit* dbCodigoAcepta = nullptr;
    DateEdit* dbFechaAcepta = nullptr;
    TimeEdit* edHoraAcepta = nullptr;
    TextEdit* dbPersonaAcepta = nullptr;
    DateEdit* dbFechaSalRem = nullptr;
    TimeEdit* dbHoraSalRem = nullptr;
    LookupComboBox* dbCodigoCnd = nullptr;
    LookupComboBox* dbCodigoAux = nullptr;
    LookupComboBox* dbCodigoVja = nullptr;
    TextEdit* dbPlacaVehiculo = nullptr;
    // Datos de la Recepción
    DateEdit* dbFechaLlegada = nullptr;
    TimeEdit* edHoraLlegada = nullptr;
    TextEdit* dbNombreProfRecibe = nullptr;
    TextEdit* dbEspecialRecibe = nullptr;
    TextEdit* dbRegMedicoRecibe = nullptr;
    DateEdit* dbFechaRecepcion = nullptr;
    TimeEdit* edHoraRecepcion = nullptr;
    ImageComboBox* dbResultado = nullptr;
    Memo* dbAceptacion = nullptr;
    DateEdit* dbFechaRetorno = nullptr;
    TimeEdit* edHoraRetorno = nullptr;
    QGroupBox* gbContraRef = nullptr;
    DateTimeEdit* dbFechaContra = nullptr;
    TextEdit* dbProfContraRef = nullptr;
    TextEdit* dbEspContraRef = nullptr;
    TextEdit* dbRegMedContraRef = nullptr;

    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildRemision();
    void buildCrue();
    void buildRecepcion();
    void bindLookups();
    void bindChecks();
    // The counter-referral's editors follow the result: usable only for "C".
    void ResultadoChange();
    // The date of each unbound pair and its time editor into their field.
    void combinarFechas();
    void verificarFechas();
    void guardar();

    bool FEditable = true;
};
