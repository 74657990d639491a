#pragma once
// The episode hub: the clinical record of one admission. On the left the patient and a
// tree of the admission's care episodes and recorded events under fixed folders; on the
// right the form of the chosen node, docked one at a time (a recorded event in the form
// that made it, whatever module holds it). When a form the hub opened saves, modifies or
// deletes an event, the hub refreshes its tree once that form has finished closing and
// shows the event. Opened with the line "IngresoId"; it hands back nothing.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDateTime>
#include <memory>

class Action;
class ActionList;
class ClockTimer;
class FormDock;
class Label;
class PageControl;
class QSplitter;
class StringList;
class TDataSource;
class ToolBar;
class TreeList;
class TreeListNode;
class TdmPatientAdmission;

class TfrmPatientAdmissionIngr : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionIngr(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionIngr() override;

    void doCreateForm(StringList& AParams) override;
    // Reloads the admission given at creation; the lines are not read.
    void doUpdateForm(StringList& AParams) override;

    void setIniParams();
    void VerificarPermisos();
    // The menus that fit the current service: "Actividades" for "A", else "Ordenes" and
    // "Formatos".
    void MostrarMenusServicio();
    // One tick of the elapsed-care clock (errors are ignored and the label kept).
    void tHistoriaTimer();
    void CargarArbolHistoria();
    // Opens the focused node's form (a click, Enter, or the remembered node).
    void tvHistoriaClick();
    // The finish callback of the forms the hub opens: a saved or deleted event refreshes
    // the tree once the form has finished closing.
    void NovedadEditFinish(QObject* Sender, StringList& AParams);
    void MostrarNovedadEditFinish();
    void MostrarNovedadIni();
    TreeListNode* BuscarNovedadArbol(int ANovedadId) const;

    int IngresoId() const { return FIngresoId; }
    TfrmBase* FFormCont() const;
    TreeListNode* FNovedadCur = nullptr;
    TreeListNode* FNovedadIni = nullptr;
    bool FPlanManejo = false;
    bool FParto = false;
    double FDeltaTiempo = 0;   // workstation minus server time at the last load, in days

    TdmPatientAdmission* dmLocal = nullptr;
    TDataSource* dsIngreso = nullptr;

    ActionList* acManager = nullptr;
    ToolBar* bmPaciente = nullptr;     // "Paciente", merged into the main bar
    Action* acSalidaSinValorar = nullptr;
    Action* acOrdenSalida = nullptr;
    Action* acAtencionesAnt = nullptr;
    Action* acResultadosLab = nullptr;

    ToolBar* bmAtencion = nullptr;     // "Atención", above the tree
    Action* acPlanManejo = nullptr;
    Action* acActoQuirurgico = nullptr;
    Action* acFormulaMedica = nullptr;
    Action* acOrdenMateriales = nullptr;
    Action* acReferencia = nullptr;
    Action* acIncapacidad = nullptr;
    Action* acDiscapacidad = nullptr;
    Action* acObservacion = nullptr;
    Action* acHospitalizacion = nullptr;
    Action* acUci = nullptr;
    Action* acSalaParto = nullptr;
    Action* acResultadoAyudas = nullptr;
    Action* acConsentimiento = nullptr;
    Action* acRiesgoCaidas = nullptr;
    Action* acOdontologia = nullptr;
    Action* acEpicrisis = nullptr;
    Action* acInstrucciones = nullptr;
    ClockTimer* tmHistoria = nullptr;  // the elapsed-care clock, every second

    QWidget* pnHistoria = nullptr;
    Label* lbPaciente = nullptr;
    Label* lbSexoEdad = nullptr;
    Label* lbTiempo = nullptr;
    Label* lbEnfoqueDif = nullptr;
    TreeList* tvHistoria = nullptr;
    Label* lbDetalle = nullptr;
    QSplitter* spHistoria = nullptr;
    PageControl* pcFormas = nullptr;   // the form area: no tabs, hidden until a node opens

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildActions();
    void buildAtencion();
    // Opens a form stacked in the hub's tab for the admission's record of a kind: the
    // existing one to modify ("NovedadId=<id>", "Operacion=1") or a new one.
    // The format's record of the admission opened to modify, or a new one; a recorded one
    // opens read only when AModifica is false.
    void abrirFormatoExistente(const QString& AMetodo, int ATipoNovId, const QString& ALibrary, const QString& AClass,
                               bool AModifica = true);
    void ConsentimientoInformado();
    void InstruccionesEgreso();
    // The admission, its episodes and events (the load's call); raises on a server error.
    void cargarIngreso(const QString& AIndexHistoria);
    void mostrarCabecera();
    // Docks the form of a class: the docked one goes first, then the new one is made
    // with no owner and docked. AOnlyEvents: a class the server named, which must be a
    // clinical event form.
    void dockForm(const QString& ALibrary, const QString& AClass, StringList& AParams, bool ACallback,
                  bool AOnlyEvents);
    void MostrarFormNovedad(TreeListNode* ANode);
    void MostrarFormAdmon(const QString& ALibrary, const QString& AClass, int ATipoNovId, bool ACallback);
    void MostrarFormProc(const QString& ATipoOrden);
    void MostrarFormEvol(int AAtencionId, int AFormId);
    void openStacked(const QString& AClass, const QString& ALibrary, StringList& AParams, bool ACallback);
    TProcFrmBase finishCallback();
    // Painting off while the hub changes, back with one repaint at the end.
    class Freeze;

    int FIngresoId = 0;
    bool FLoading = false;
    bool FModificaEpicrisis = false;   // "MED": the recorded epicrisis is modified
    bool FDockedClosed = false;   // the docked form closed itself with the results being refreshed
    // The recorded event whose form the hub last opened from the tree (0 when none since
    // the last load): the referral takes it as its parent when it is of type 4.
    int FNovedadAct = 0;
    int FTipoNovAct = 0;
    std::unique_ptr<StringList> FParamsRefresh;
    FormDock* FDock = nullptr;
};
