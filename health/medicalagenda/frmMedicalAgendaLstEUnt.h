#pragma once
// "Paciente en Lista de Espera": one entry of the waiting list: the patient, the request
// (service type and motive, procedure, programme, contract, channel, priority, modality,
// required date) and, for orientation, the patient's appointment history and programme
// activities. Opened by the list with "Operacion" (0 new, 1 modify, 2 delete) and
// "RegistroId"; on acceptance the entry goes to the server and the saved row comes back
// as "Lista" with the operation.
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/medicalagenda/AgendaRequestBox.h"

class AgendaPatientPanel;
class GridView;
class PageControl;
class QPushButton;
class QWidget;
class TDataSource;
class TabSheet;
class TdmMedicalAgenda;

class TfrmMedicalAgendaLstE : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaLstE(QObject* AOwner = nullptr);
    ~TfrmMedicalAgendaLstE() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    // Enter in the procedure box: the typed code joins the services unless it is there.
    void agregarServicio();

    TdmMedicalAgenda* dmLocal = nullptr;
    AgendaPatientPanel* pnPaciente = nullptr;
    AgendaRequestBox datos;
    TDataSource* dsRegistro = nullptr;
    TDataSource* dsServicio = nullptr;
    QWidget* pnEncabezado = nullptr;
    PageControl* pcDetalle = nullptr;
    TabSheet* tsServicio = nullptr;
    GridView* tvServicio = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

    int RegistroId() const { return FRegistroId; }
    TRecOperation Operacion() const { return FOperacion; }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void buildComponents();
    void nuevo();
    void modificar();

    int FRegistroId = 0;
    TRecOperation FOperacion = rcNone;
};
