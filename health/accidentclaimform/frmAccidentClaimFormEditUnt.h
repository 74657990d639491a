#pragma once
// The claim editor ("Ingreso Por  Poliza"): one claim for the victim of a traffic
// accident or a catastrophic event. The event (date and time, victim, condition, nature,
// place, description); for a traffic accident the vehicle with its insurance state,
// insurer, policy and owner, and up to three vehicles involved with their drivers; the
// primary transport of the victim. New, modify and delete; the nature and the insurance
// state decide which pages and boxes are open and asked for; the vehicles' and the
// transport's boxes travel as name/value rows. The saved claim goes back to the
// register as "Furips" with "Operacion".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDateTime>

class CheckBox;
class DateEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class Memo;
class PageControl;
class QLabel;
class QPushButton;
class QWidget;
class TabSheet;
class TDataSource;
class TdmAccidentClaimForm;
class TextEdit;
class TFindCont;
class TFindHosp;
class TimeEdit;

class TfrmAccidentClaimFormEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormEdit(QObject* AOwner = nullptr);
    ~TfrmAccidentClaimFormEdit() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    void btNuevoBenClick();

    // Which pages and boxes the nature of the event opens (-1: none chosen).
    void HabilitarNaturaleza(int AValor);
    // Which vehicle, insurer and owner boxes the insurance state opens (-1: none chosen).
    void HabilitarEstadoAsg(int AValor);

    PageControl* pcFurips = nullptr;
    TabSheet* tsBasico = nullptr;
    TabSheet* tsVehiculo = nullptr;
    TabSheet* tsVehiculos = nullptr;
    TabSheet* tsTraslado = nullptr;
    TabSheet* tsBeneficiario = nullptr;
    PageControl* pcVehiculos = nullptr;

    DateEdit* dbFechaEvt = nullptr;
    TimeEdit* dbHoraEvt = nullptr;
    LookupComboBox* dbHistoriaId = nullptr;
    Label* lbNombreBen = nullptr;
    QPushButton* btNuevoBen = nullptr;
    ImageComboBox* dbCondicion = nullptr;
    ImageComboBox* dbNaturaleza = nullptr;
    QLabel* lbNaturalOtr = nullptr;
    TextEdit* dbNaturalOtr = nullptr;
    TextEdit* dbDireccionEvt = nullptr;
    LookupComboBox* dbCiudadEvt = nullptr;
    Label* lbCiudadEvt = nullptr;
    ImageComboBox* dbZonaEvt = nullptr;
    Memo* dbDescripcion = nullptr;

    ImageComboBox* dbEstadoAsg = nullptr;
    ImageComboBox* dbTipoServ = nullptr;
    ImageComboBox* dbTipovehi = nullptr;
    TextEdit* dbMarcaVeh = nullptr;
    TextEdit* dbPlacaVeh = nullptr;
    TextEdit* dbSirasNro = nullptr;
    CheckBox* dbAutoridad = nullptr;
    CheckBox* dbExcedente = nullptr;
    QWidget* pnEntidad = nullptr;
    LookupComboBox* dbEntidadId = nullptr;
    Label* lbNombreFdo = nullptr;
    TextEdit* dbPolizaNro = nullptr;
    DateEdit* dbVigenciaIni = nullptr;
    DateEdit* dbVigenciaFin = nullptr;
    QWidget* pnVehiculo = nullptr;
    ImageComboBox* dbTipoDocPr = nullptr;
    LookupComboBox* dbCiudadPr = nullptr;
    Label* lbCiudadPr = nullptr;

    LookupComboBox* CiudadVeh = nullptr;
    Label* NombreCiudadVeh = nullptr;
    Label* nombreregionveh = nullptr;

    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildBasico();
    void buildVehiculo();
    void buildVehiculos();
    void buildTraslado();
    void buildBeneficiario();
    void setIniParams();
    void VerificarPermisos();
    void bindChecks();
    void CrearRegistroNuevo();
    void ModificarRegistro();
    void EliminarRegistro();
    void MostrarDatosForma();
    void LimpiarNaturaleza(int AValor);
    void LimpiarEstadoAsg();
    // The nature and insurance-state lists: a choice opens its boxes, leaving the list
    // empties the boxes the choice closed.
    void dbNaturalezaPropertiesChange();
    void dbNaturalezaPropertiesValidate();
    void dbEstadoAsgPropertiesEditValueChanged();
    void dbEstadoAsgPropertiesValidate();
    void LimpiarCampos(QWidget* APage);
    void ValidarDatosEntrada();
    // A box of the form by its name (the vehicle pages' boxes have no members).
    QWidget* control(const QString& AName) const;

    TdmAccidentClaimForm* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    TFindHosp* FFindHosp = nullptr;
    TFindCont* FFindCont = nullptr;
    qint64 FFuripsId = 0;
    TRecOperation FOperacion = rcAdd;
    QDateTime FFechaSys;
};
