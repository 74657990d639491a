#pragma once
// "Monitoreo Transfusional": the transfusion monitor of one admission. Its lines (one per
// blood unit assigned to a requested component) are grouped under their request, whose
// caption tells the component, quantity, who ordered it and when; the focused unit shows
// its vital signs; a second tab lists the units reserved for the patient. From it the
// staff add a reserved unit, start and finish each transfusion, take vital signs, and
// open the reaction report, the nursing check and the investigation of a unit; it prints
// the transfusion sheet. Opened by the episode hub with IngresoId; it returns nothing.
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/common/TransfusionLines.h"

class Action;
class ActionList;
class GridView;
class PageControl;
class QToolButton;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TdmTransfusionForms;
class ToolBar;

class TfrmTransfusionFormsTranView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTransfusionFormsTranView(QObject* AOwner = nullptr);
    ~TfrmTransfusionFormsTranView() override;

    void doCreateForm(StringList& AParams) override;
    void doDestroyFrm(StringList& AParams) override;

    // --- Handlers ---
    void tbDatosBeforePost(TClientDataSet& DataSet);
    static void tbSignosVitalBeforePost(TClientDataSet& DataSet);
    void GenerarResumenOrden();
    void tvOrdenFocusedRecordChanged();
    void acAgregarUndExecute();
    // Iniciar, Finalizar: the start and end dialog.
    void acIniciarExecute();
    // Reacción, Chequeo Enfermeria, Auditoria: the record of that class for the line.
    void acRegistroExecute(const QString& AClass);
    // Monitorear (0), Editar (1), Eliminar (2), Visualizar Datos (6): the vital-sign dialog.
    void acSignosExecute(int ATag);
    void acImprimirExecute(int ATag);
    void HistoriaPlanFinish(StringList& AResults);
    void MedicamentoEditFinish1(StringList& AResults);
    void MedicamentoEditFinish(StringList& AResults, int ARegistroId);
    // Whether the action may run now (the enabling table).
    bool actionEnabled(const Action& AAction) const;

    // --- State ---
    TdmTransfusionForms* dmLocal = nullptr;
    int FIngresoId = 0;
    int FReservId = 0;
    int FUsuarioId = 0;
    TransfusionLines::RequestSummaries FOrdenesMed;
    QString FBloquea = QStringLiteral("N");

    // --- Controls ---
    TClientDataSet* tbDetalleFld = nullptr;
    TClientDataSet* tbInformeFld = nullptr;
    TDataSource* dsRegistro = nullptr;
    TDataSource* dsDetalle = nullptr;
    TDataSource* dsReserva = nullptr;
    PageControl* pcPrincipal = nullptr;
    TabSheet* tsMonitoreo = nullptr;
    TabSheet* tsUnidades = nullptr;
    ToolBar* mnAtencion = nullptr;
    QToolButton* btImprimir = nullptr;
    GridView* tvOrden = nullptr;
    PageControl* pcSignos = nullptr;
    TabSheet* tsSignos = nullptr;
    ToolBar* mnSignos = nullptr;
    GridView* tvDetalle = nullptr;
    GridView* tvUnidades = nullptr;
    ActionList* acManager = nullptr;
    Action* acAgregarUnd = nullptr;
    Action* acIniciar = nullptr;
    Action* acMonitorear = nullptr;
    Action* acFinalizar = nullptr;
    Action* acReaccion = nullptr;
    Action* acChequeo = nullptr;
    Action* acAuditoria = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    Action* acEditar = nullptr;
    Action* acEliminar = nullptr;
    Action* acVisualizar = nullptr;

private:
    void buildLinesGrid();
    void buildVitalsGrid();
    void VerificarPermisos();
    int lineInt(const char* AField) const;
    QString lineText(const char* AField) const;
    bool FDisena = false;
};
