#pragma once
// "Asignar Cita Médica": books a patient into one slot of a professional's agenda, or
// shows and edits an appointment already booked. Opened by the booking board with the
// slot's "CitaId" and "Operacion"; on acceptance it sends the whole record to the
// server and returns the server's row as "Cita" with "Operacion=1". The slot's state
// fixes the mode: free ("AC") everything editable and the patient still to choose;
// booked ("BN") the patient fixed; any other state read-only.
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/medicalagenda/AgendaRequestBox.h"

class Action;
class ActionList;
class AgendaPatientPanel;
class DateEdit;
class GridView;
class ImageComboBox;
class Label;
class Memo;
class PageControl;
class QPushButton;
class QWidget;
class TDataSource;
class TabSheet;
class TdmMedicalAgenda;
class TextEdit;
class ToolBar;

class TfrmMedicalAgendaCita : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaCita(QObject* AOwner = nullptr);
    ~TfrmMedicalAgendaCita() override;

    void doCreateForm(StringList& AParams) override;

    void dbServicioPropertiesChange();
    void acNuevoExecute(int ATag);
    void ProductoEditFinish(StringList& AResults);
    void btAceptarClick();

    TdmMedicalAgenda* dmLocal = nullptr;
    AgendaPatientPanel* pnPaciente = nullptr;
    TDataSource* dsRegistro = nullptr;
    TDataSource* dsDetalle = nullptr;

    QWidget* pnEncabezado = nullptr;
    AgendaRequestBox datos;   // telephone, dates, address, remark, service type, priority, channel, modality
    PageControl* pcDetalle = nullptr;
    TabSheet* tsDetalle = nullptr;
    ToolBar* bmProcedimiento = nullptr;   // "Procedimiento"
    GridView* tvDetalle = nullptr;
    ActionList* acManager = nullptr;
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acEliminar = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

    int CitaId() const { return FCitaId; }
    TRecOperation Operacion() const { return FOperacion; }

private:
    void buildComponents();
    void setIniParams();
    void defaults();

    int FCitaId = 0;
    TRecOperation FOperacion = rcNone;
};
