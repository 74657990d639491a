#pragma once
// The search filter of the admission list ("Buscar Pacientes"): the admission and exit
// periods, the patient, the service type, the state, the admission number, the
// professional, the location, the site, the authorization number and the most rows
// wanted. It runs no search: its results are the filter lines the list loads into its
// criteria. The list keeps it, so it shows the last choices again.
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class DateEdit;
class ImageComboBox;
class LookupComboBox;
class QLabel;
class QPushButton;
class TextEdit;
class TFindHosp;
class TdmPatientAdmission;

class TfrmPatientAdmissionFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btBuscarClick();

    TdmPatientAdmission* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    DateEdit* edFechaIniF = nullptr;
    DateEdit* edFechaFinF = nullptr;
    LookupComboBox* edHistoriaId = nullptr;
    QLabel* lbNombreBen = nullptr;
    ImageComboBox* cbTipoSerId = nullptr;
    ImageComboBox* cbEstado = nullptr;
    CalcEdit* edIngresoId = nullptr;
    LookupComboBox* edMedicoId = nullptr;
    QLabel* lbMedicoId = nullptr;
    LookupComboBox* edUbicacionId = nullptr;
    QLabel* lbNombreUbc = nullptr;
    LookupComboBox* dbSedeId = nullptr;
    QLabel* lbSedeId = nullptr;
    CalcEdit* edRegistros = nullptr;
    TextEdit* edAutorizacion = nullptr;
    QPushButton* btBuscar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void setIniParams();
    void bindChecks();
    void cargarServicios();
    void cargarPuestoTrabajo();
};
