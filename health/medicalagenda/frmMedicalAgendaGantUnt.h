#pragma once
// "Asignación Citas Médicas": the appointment booking board. The desk picks a site, a
// service, a day or range of days in the calendar, a specialty and a professional, and
// sees the slots the server generated, grouped by professional. From there it books
// (the booking form), creates, releases and changes the state of appointments (their
// dialogs), blocks and opens slots, blocks a patient, copies and pastes an appointment,
// prints it and exports the grid. From the desk it also mails the telemedicine link,
// checks the patient with the insurer, admits or re-admits the patient, invoices the
// appointment or its admission, opens the admission's account statement and the
// appointment's change log, and keeps the files attached to the appointment. Results of
// the dialogs and actions change the rows in place; only the chain site/service ->
// month -> specialty -> professional reloads.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <memory>

class Action;
class ActionList;
class AttachmentPanel;
class DeferredHide;
class DateNavigator;
class GridColumn;
class GridView;
class ImageComboBox;
class QMenu;
class QSplitter;
class TClientDataSet;
class TDataSource;
class TdmMedicalAgenda;
class ToolBar;

class TfrmMedicalAgendaGant : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaGant(QObject* AOwner = nullptr);
    ~TfrmMedicalAgendaGant() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;

    // --- The loading chain ---
    void cbSedePropertiesChange();
    // The days chosen in the calendar: a day of another month (or year) reloads the
    // month's agenda days and professionals first.
    void clFechaSelectionChanged(const QDate& AFirst, const QDate& ALast);
    void CargarEspecialidades();
    void cbEspecialIdPropertiesChange();
    void CargarAgendaCal();
    // Loads the slots of the chosen professional, or of every professional of the
    // chosen specialty (none for all specialties without a professional).
    void cbPersonalPropertiesChange();

    // --- Actions ---
    void acAsignarExecute(int ATag);
    void acAgregarExecute();
    void acEstadoExecute();
    void CitaEditFinish(QObject* Sender, StringList& AParams);
    // Blocks ("AC") or opens ("BL") the selected slots, all in that state.
    void BloquearCitasAgenda(const QString& AEstado);
    void acBloquearUsrExecute();
    void acCopiarExecute();
    void acPegarExecute();
    void acImprimirExecute(int ATag);

    // --- Desk actions ---
    void acNotificarExecute();
    void acVerificarExecute();
    void acIngresarExecute(int ATag);
    void acReingresarExecute();
    void acEstadoCuentaExecute();
    void acFacturaIngExecute();
    void acFacturaCitaExecute(int ATag);
    void acAuditoriaExecute();
    void acAdjuntarExecute();
    // Shows the focused appointment's files under the slots.
    void MostrarArchivos();

    TdmMedicalAgenda* dmLocal = nullptr;
    TDataSource* dsCita = nullptr;

    ImageComboBox* cbSede = nullptr;
    ImageComboBox* cbProducto = nullptr;
    ImageComboBox* cbEspecialId = nullptr;
    DateNavigator* clFecha = nullptr;
    ImageComboBox* cbPersonal = nullptr;
    QSplitter* spPrincipal = nullptr;
    ToolBar* bmCitas = nullptr;   // "Citas"
    GridView* tvDatos = nullptr;
    QMenu* mnImprimir = nullptr;
    QMenu* mnHerramientas = nullptr;

    ActionList* acManager = nullptr;
    Action* acAgregar = nullptr;      // "Agregar Cita"
    Action* acAsignar = nullptr;      // "Asignar Cita" (Tag 1)
    Action* acLiberar = nullptr;      // "Liberar Cita" (Tag 3)
    Action* acBloquear = nullptr;     // "Bloquear Cita"
    Action* acAbrir = nullptr;        // "Abrir Cita"
    Action* acImprimir = nullptr;     // "Imprimir" (Tag 0)
    Action* acImprimirCta = nullptr;  // "Imprimir Cita" (Tag 0)
    Action* acPreliminar = nullptr;   // "Presentación Preliminar" (Tag 1)
    Action* acDiseno = nullptr;       // "Modificar Diseño" (Tag 2)
    Action* acExcel = nullptr;        // "Copiar a Excel"
    Action* acBloquearUsr = nullptr;  // "Bloquear Usuario"
    Action* acCopiar = nullptr;       // "Copiar Cita"
    Action* acPegar = nullptr;        // "Pegar Cita"
    Action* acEstado = nullptr;       // "Estado de la cita"
    Action* acNotificar = nullptr;    // "Notificar por Correo Electrónico"
    Action* acVerificar = nullptr;    // "Verificar Usuario Sanitas" (F2)
    Action* acIngresar = nullptr;     // "Ingresar Paciente" (F9, Tag 0)
    Action* acReingresar = nullptr;   // "ReIngresar Paciente" (Ctrl+F9)
    Action* acEstadoCuenta = nullptr; // "Estado de Cuenta" (F12)
    Action* acFacturaIng = nullptr;   // "Generar Factura Ingreso" (F11)
    Action* acFacturaCita = nullptr;  // "Generar Factura Cita" (Ctrl+F11, Tag 0)
    Action* acAuditoria = nullptr;    // "Registro de Modificaciones"
    Action* acAdjuntar = nullptr;     // "Adjuntar Soporte"
    Action* acAdjuntarArc = nullptr;  // "Adjuntar archivo", on the files' bar

    QSplitter* spArchivos = nullptr;         // the slots above, the files below
    AttachmentPanel* pnArchivos = nullptr;   // hidden until asked for
    DeferredHide* tArchivo = nullptr;        // hides the files a second after the row moved

    int SedeId() const { return FSedeId; }
    int ProductoId() const { return FProductoId; }
    int PersonalId() const { return FPersonalId; }
    QDate FechaIni() const { return FFechaIni; }
    QDate FechaFin() const { return FFechaFin; }
    int CitaIdCopy() const { return FCitaIdCopy; }
    // The program the form's rights are asked on.
    QString programa() const { return FPrograma; }
    // The telemedicine page's base address, read from the client settings when the board
    // opens ("" when not set: no e-mail then).
    QString telemedicinaURL() const { return FTelemedicinaURL; }

private:
    void buildComponents();
    void buildActions();
    void buildGrid();
    void buildRules();
    void buildDeskActions();
    void buildDeskRules();
    void buildArchivos(QWidget* AParent);
    // Once the data module exists: the files' connection, the hide on a row change, the
    // telemedicine setting.
    void prepararEscritorio();
    // Changes the slot with that id (in edit mode inside AFn), then posts it.
    void editarFila(int ACitaId, const std::function<void(TClientDataSet&)>& AFn);
    // The scratch set, closed, ready for the next reply.
    TClientDataSet* freshTrabajo();
    // The slot with that id becomes admitted to that admission.
    void marcarIngresado(int ACitaId, int AIngresoId);
    // Opens another module's form in the board's tab.
    void abrirEnPestana(const QString& ALibrary, const QString& AClass, const QStringList& ALines,
                        std::function<void(StringList&)> AFinish = {});
    void setIniParams();
    void VerificarPermisos();
    // The focused slot's field as text / number.
    QString row(const char* AField) const;
    int rowInt(const char* AField) const;
    bool oneSlot() const;
    bool severalSlots() const;
    bool appointmentRow() const;
    // Empties the slots (the grid stays bound to nothing until the next load).
    void vaciarCitas();
    // Replaces the focused slot with the first row of the reply in tbTrabajo.
    void reemplazarFoco();
    // Opens one of the module's dialogs on the focused slot; its "Cita" comes back
    // through CitaEditFinish.
    void abrirDialogo(const QString& AClass, const QStringList& ALines);

    int FSedeId = 0;
    int FProductoId = 0;
    int FPersonalId = 0;
    QDate FFechaIni;   // invalid: no month loaded
    QDate FFechaFin;
    int FUsuarioId = 0;
    bool FAutorizaDel = false;
    bool FAutorizaAbr = false;
    bool FAutorizaMod = false;
    bool FAutorizaCrc = false;
    QString FTelemedicinaURL;
    int FCitaIdCopy = 0;
    QString FPrograma;
    // Combos being filled by code: their change handlers wait.
    bool FCargando = false;
};
