#pragma once
// "Registro Paciente": the admission record. Registers a patient's admission (0),
// modifies (1), voids (3) or shows (6) one: the patient, the service type, the entry
// date and time, the care type with insurer, contract and programme, the authorization
// fields, the reason, the referral, the responsible person and the service lines.
// THospital.ActualizarIngreso stores it; the saved row goes back to the opener as the
// object line "Ingreso" with the line "Operacion".
//
// Units: this one (layout, modes, patient, service type, referral, save) and
// frmPatientAdmissionEditCntrUnt.cpp (contracts, insurer and programmes) and
// frmPatientAdmissionEditLinkUnt.cpp (the view mode's links to the clinical forms).
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

class Action;
class ActionList;
class CheckBox;
class DateEdit;
class GridColumn;
class GridRecord;
class GridView;
class ImageComboBox;
class Label;
class LinkLabel;
class LookupComboBox;
class Memo;
class PageControl;
class QGroupBox;
class QPushButton;
class QWidget;
class TCheckGroup;
class TClientDataSet;
class TDataSource;
class TFindCont;
class TFindHosp;
class TabSheet;
class TextEdit;
class TimeEdit;
class ToolBar;
class TdmPatientAdmission;

class TfrmPatientAdmissionEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionEdit(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionEdit() override;

    void doCreateForm(StringList& AParams) override;

    // --- Modes and loading ---
    void setIniParams();
    void VerificaPermisos();
    void CrearRegistroNuevo();
    void ModificarRegistro();
    void AnularRegistro();
    void ConsultarRegistro();
    void CargarDatosForma();

    // --- Patient ---
    // The identification editor's validation; returns the error text ("" = accepted)
    // and opens the patient editor afterwards when the patient's data are incomplete.
    QString dbHistoriaIdPropertiesValidate(const QString& AText);
    // Checks the patient row; true when the patient's demographic data are complete.
    bool ValDatosBeneficiario();
    void btNuevoBenClick();
    void BeneficiEditFinish(QObject* Sender, StringList& AParams);
    void VerificarDatosSexo();

    // --- Service type, referral and the capture lock ---
    void cbTipoSerIdPropertiesChange();
    void cbRemitidoClick();
    void VerificarRemision();
    void VerificarCamposCaptura();
    void VerificarLaboratorio();

    // --- Contracts, insurer and programmes ---
    void VerificarTipoAtencion(const QString& ATipoAtencion);
    void CargarContratosBen();
    void CargarContratoEvento();
    void CargarContratoParticular();
    QString dbTipoAtenIdPropertiesValidate(const QString& ATipoAtencion);
    void dbTipoAtenIdPropertiesChange();
    void dbContratoIdPropertiesChange();
    void VerificarAutorizacion();
    void CargarProgramasPyP();
    void dbProgramaPyPPropertiesChange();
    void lbHistoriaPyPClick();

    // --- Clinical links of the view mode (frmPatientAdmissionEditLinkUnt.cpp) ---
    // Shows the links to the consultation the admission still lacks.
    void VerificarEnlacesClinicos();
    // "Diligenciar Consulta Médica": takes responsibility, then opens the consultation.
    void lbConsultaAmbClick();
    // "Diligenciar Consulta de Urgencias" / "... de Hospitalización": takes responsibility,
    // then opens the consultation form the server names.
    void lbConsultaClick();
    // "Diligenciar Acto Quirúrgico": the surgical act's form the server names.
    void lbActoQxClick();
    // "Diligenciar TRIAGE".
    void lbTriageClick();
    // "Ver / Diligenciar" on a service row: the row's clinical form the server names.
    void tvCapturaCellClick();
    // The link column's text: "Ver / Diligenciar" on a row whose form may be opened.
    void tvCapturaOperacionGetDisplayText(const GridRecord& ARecord, QString& AText);
    // The hand over the link column of a consultation or surgery row with a concept.
    Qt::CursorShape tvCapturaMouseMove(const GridRecord& ARecord, GridColumn* AColumn);

    // --- Prints, laboratory and treatments (frmPatientAdmissionEditPrntUnt.cpp) ---
    // One print of the bar "Atencion" (0 evolutions, 1 material orders, 2 medical orders,
    // 3 laboratory results) with the action's tag (0 print, 1 preview, 2 design).
    void imprimirAtencion(int APrint, int ATag);
    void acEnviarLabExecute();
    void acTratamientoExecute();

    // --- Service lines (frmPatientAdmissionEditLineUnt.cpp) ---
    // The line editor on the lines: 0 a new line, 1 the focused one, 2 its deletion.
    void acNuevoExecute(int ATag);
    void ProductoEditFinish(QObject* Sender, StringList& AParams);
    // The highest line number in use (0 without lines); the cursor stays.
    int getLastItemId() const;
    void acPlanManejoExecute();
    void acListaExamExecute();
    // The products chosen in a management plan or an exam list, priced as new lines.
    void HistoriaPlanFinish(QObject* Sender, StringList& AParams);
    // The booked appointment's services (tbCitas' current row) as the first lines.
    void AgregarConsultaDetalle();

    // --- Appointments (frmPatientAdmissionEditCitaUnt.cpp) ---
    // The admission made from the appointment "CitaId" (the new-record step).
    void CrearIngresoDesdeCita();
    // A consultation ("E") patient's current appointments offered in the chooser.
    void VerificarCitasMedicas();
    void InicializarCitaMedica();
    void CitaMedicaFinish(QObject* Sender, StringList& AParams);

    // --- Save ---
    void btAceptarClick();
    void btCerrarClick();

    TRecOperation Operacion() const { return FOperacion; }
    int IngresoId() const { return FIngresoId; }
    QDateTime FechaIni() const { return FFechaIni; }
    bool IndResponsable() const { return FIndResponsable; }

    TdmPatientAdmission* dmLocal = nullptr;

    // Data sources of the record, the referral and the service lines.
    TDataSource* dsIngreso = nullptr;
    TDataSource* dsRemision = nullptr;
    TDataSource* dsDetalle = nullptr;

    ActionList* acManager = nullptr;
    ToolBar* bmPrincipal = nullptr;     // "Menu Principal" (hidden)
    PageControl* pcPrincipal = nullptr;
    TabSheet* tsCaptura = nullptr;

    // Patient panel.
    QGroupBox* pnPaciente = nullptr;
    Label* lbHistoriaId = nullptr;
    LookupComboBox* dbHistoriaId = nullptr;
    Label* dbTipoDoc = nullptr;
    QPushButton* btNuevoBen = nullptr;
    Label* dbNombreBen = nullptr;
    Label* lbSexo = nullptr;
    Label* lbEdad = nullptr;
    Label* lbNivel = nullptr;
    Label* lbDiscapacidad = nullptr;
    Label* lbEnfoqueDif = nullptr;
    Label* lbTipoSerId = nullptr;
    ImageComboBox* cbTipoSerId = nullptr;
    TextEdit* dbDireccion = nullptr;
    TextEdit* dbTelefono = nullptr;
    Label* lbFechaEnt = nullptr;
    DateEdit* dbFechaEnt = nullptr;
    TimeEdit* dbHoraEnt = nullptr;
    Label* lbResponsable = nullptr;
    TextEdit* dbResponsable = nullptr;
    Label* lbParentescoRsp = nullptr;
    TextEdit* dbParentescoRsp = nullptr;
    Label* lbTelefonoRsp = nullptr;
    TextEdit* dbTelefonoRsp = nullptr;
    Label* lbAcompanante = nullptr;
    TextEdit* dbAcompanante = nullptr;
    Label* lbCita = nullptr;
    LinkLabel* lbTratamientos = nullptr;

    // Contract panel.
    QGroupBox* pnContrato = nullptr;
    Label* lbTipoAtenId = nullptr;
    ImageComboBox* dbTipoAtenId = nullptr;
    Label* lbEntidadId = nullptr;
    LookupComboBox* dbEntidadId = nullptr;
    Label* dbNombreFdo = nullptr;
    Label* lbRegimen = nullptr;
    ImageComboBox* cbRegimen = nullptr;
    Label* lbContrato = nullptr;
    ImageComboBox* dbContratoId = nullptr;
    Label* lbObjeto = nullptr;
    Label* lbAutorizaNro = nullptr;
    TextEdit* dbAutorizaNro = nullptr;
    Label* lbValeNro = nullptr;
    TextEdit* dbValeNro = nullptr;
    Label* lbValidacion = nullptr;
    TextEdit* dbValidacion = nullptr;
    Label* lbProgramaPyP = nullptr;
    ImageComboBox* dbProgramaPyP = nullptr;
    LinkLabel* lbHistoriaPyP = nullptr;
    Label* lbRemitido = nullptr;
    TCheckGroup* cbRemitido = nullptr;
    Label* lbObservacion = nullptr;
    Memo* dbObservacionC = nullptr;
    CheckBox* cbEmbarazada = nullptr;
    CheckBox* cbRcaida = nullptr;

    // Inner page control.
    PageControl* pcCaptura = nullptr;
    TabSheet* tsProcedimientos = nullptr;
    TabSheet* tsMotivo = nullptr;
    TabSheet* tsRemision = nullptr;
    TabSheet* tsIngreso = nullptr;
    ToolBar* bmProcedimiento = nullptr;   // "Procedimiento"
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acEliminar = nullptr;
    Action* acPlanManejo = nullptr;
    Action* acListaExam = nullptr;
    GridView* tvDetalle = nullptr;        // edit modes
    GridView* tvCaptura = nullptr;        // view mode: links to the clinical forms
    QWidget* pnConsultaAmb = nullptr;
    LinkLabel* lbConsultaAmb = nullptr;   // "Diligenciar Consulta Médica"
    LinkLabel* lbActoQx = nullptr;        // "Diligenciar Acto Quirúrgico"
    Memo* dbMotivo = nullptr;
    Memo* dbObservacionM = nullptr;
    CheckBox* cbSinTriage = nullptr;
    LinkLabel* lbTriage = nullptr;
    LinkLabel* lbConsultaUrg = nullptr;
    LinkLabel* lbConsultaHosp = nullptr;
    LookupComboBox* dbEntidadIPS = nullptr;
    Label* dbNombreIPS = nullptr;
    ImageComboBox* dbEspecialId = nullptr;
    ImageComboBox* dbEspecialOt = nullptr;
    LookupComboBox* dbDiagnostico = nullptr;
    Label* dbNombreDiag = nullptr;
    Label* lbEmbarazadaRem = nullptr;
    ImageComboBox* dbEmbarazadaRem = nullptr;
    Memo* dbObservacionI = nullptr;

    // Bottom row and the view mode's print bar.
    QWidget* pnBotones = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    CheckBox* cbLaboratorio = nullptr;
    QWidget* pnAtencion = nullptr;
    ToolBar* bmAtencion = nullptr;         // "Atencion"
    Action* acEvolucion = nullptr;
    Action* acPrelimEvol = nullptr;
    Action* acDisenoEvol = nullptr;
    Action* acMaterial = nullptr;
    Action* acPrelimMat = nullptr;
    Action* acDisenoMat = nullptr;
    Action* acOrdenes = nullptr;
    Action* acPrelimOrdn = nullptr;
    Action* acDisenoOrdn = nullptr;
    Action* acLaboratorio = nullptr;
    Action* acPrelimLab = nullptr;
    Action* acDisenoLab = nullptr;
    Action* acEnviarLab = nullptr;
    Action* acTratamiento = nullptr;

private:
    void buildPatientPanel();
    void buildContractPanel();
    void buildPages();
    void buildBottom();
    void buildActions();
    void bindChecks();
    void bindCodeChecks();
    void bindLineActions();
    void bindPrintActions();
    void bindServiceLinks();
    // Whether a service row of that record type and form links to its form.
    bool enlaceServicio(const QVariant& ATipoRegId, const QVariant& AFormId) const;
    // Opens, stacked in the tab, a form a server's row names: only a clinical event form.
    void abrirFormaServidor(const QString& ALibrary, const QString& AClass, StringList& AParams);
    // An appointment on a later day than the server's moves the entry date and time to it.
    void aplicarFechaCita();
    // The appointment label: the professional, "PARA EL: " the date and time, the text.
    void mostrarCita();
    void openPicker(const QString& AClass, StringList& AParams);
    // Prices a line (in edit) by the first tariff of its product in the admission's
    // contract and splits its charge; false when the product has no tariff there.
    bool liquidarLinea(TClientDataSet* ALine, qint64 AProgPyPId);
    // Fills an image combo from a reply's rows (description, value; no image).
    static void fillCombo(ImageComboBox* ACombo, TClientDataSet* ARows, const QString& ADescription,
                          const QString& AValue);
    void setEnfoqueDifText();
    void putIngresoInEdit();
    // Asks before taking the patient from another professional; makes the user the
    // admission's responsible professional. Returns the server's reply (the consultation
    // form to open), or false when the user declined.
    bool AsignarResponsable();
    void abrirConsulta(const QString& ALibrary, const QString& AClass);
    QString tipoSerId() const;
    // The patient's age in whole years from the day before the birth date to the entry.
    int programmeAge() const;

    int FIngresoId = 0;
    int FCitaId = 0;
    TFindHosp* FFindHosp = nullptr;
    TFindCont* FFindCont = nullptr;
    TRecOperation FOperacion = rcAdd;
    QDateTime FFechaIni;
    int FFormId = 0;
    bool FAutorizaMED = false;
    bool FAutorizaAYD = false;
    bool FAutorizaLAB = false;
    bool FAutorizaTRG = false;
    bool FIndResponsable = false;
    // The scope of each programme item (1 promotion and prevention, 2 morbidity, 3 care
    // routes, 0 otherwise), by item index.
    QList<int> FProgramTags;
};
