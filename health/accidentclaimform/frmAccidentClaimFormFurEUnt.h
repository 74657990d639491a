#pragma once
// The transport claim editor ("FURTRAN"): one ambulance transfer of the victim of an
// accident or a catastrophe: when and where from, the driver and the vehicle, the kind
// of service, the person transported (created or corrected in the beneficiaries'
// editor), and the physician and nurse who went along. New, modify and delete; the
// saved claim goes back to the register as "Furtran" with "Operacion".
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDateTime>

class DateEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class PageControl;
class QLabel;
class QPushButton;
class TabSheet;
class TDataSource;
class TdmAccidentClaimForm;
class TextEdit;
class TFindCont;
class TFindHosp;
class TimeEdit;

class TfrmAccidentClaimFormFurE : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormFurE(QObject* AOwner = nullptr);
    ~TfrmAccidentClaimFormFurE() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    void btNuevoBenClick();

    PageControl* pcFurtran = nullptr;
    TabSheet* tsBasico = nullptr;
    TabSheet* tsBeneficiario = nullptr;

    DateEdit* dbFechaEvt = nullptr;
    TimeEdit* dbHoraEvt = nullptr;
    LookupComboBox* dbConductorId = nullptr;
    Label* lbNombreCond = nullptr;
    TextEdit* dbDireccionEvt = nullptr;
    LookupComboBox* dbCiudadEvt = nullptr;
    Label* lbCiudadEvt = nullptr;
    ImageComboBox* dbZonaEvt = nullptr;
    ImageComboBox* dbTipoServ = nullptr;
    TextEdit* dbPlacaVeh = nullptr;
    QLabel* lbCualOtro = nullptr;
    TextEdit* dbCualOtro = nullptr;
    LookupComboBox* dbHistoriaId = nullptr;
    Label* lbNombreBen = nullptr;
    QPushButton* btNuevoBen = nullptr;
    LookupComboBox* dbMedicoId = nullptr;
    Label* lbMedicoId = nullptr;
    LookupComboBox* dbPersonalId = nullptr;
    Label* lbPersonalId = nullptr;

    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void setIniParams();
    void VerificarPermisos();
    void bindChecks();
    void CrearRegistroNuevo();
    void EliminarRegistro();
    void ValidarDatosEntrada();
    // The beneficiaries' editor handed back the person saved there.
    void BeneficiEditFinish(StringList& AResults);
    CodeCheckEnv checkEnv() const;

    TdmAccidentClaimForm* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    TFindCont* FFindCont = nullptr;
    TFindHosp* FFindHosp = nullptr;
    CodeCheck FTrasladado;   // the transported person's check, run again after the beneficiaries' editor
    qint64 FFurtranId = 0;
    TRecOperation FOperacion = rcAdd;
    QDateTime FFechaSys;
};
