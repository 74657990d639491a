#pragma once
// "Monitoreo Transfusional" of the morbidity module: an admission's transfusion lines
// grouped by reservation and by component, each group captioned from its request, with
// link cells that open the vital-sign form ("Registrar") and the start or end of the
// unit's transfusion ("Iniciar" / "Finalizar"); each line's vital signs in a nested
// level under it; and the transfusion sheet.
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/common/TransfusionLines.h"

class Action;
class ActionList;
class GridColumn;
class GridDetailLevel;
class GridView;
class PageControl;
class QToolButton;
class TClientDataSet;
class TDataSource;
class TabSheet;
class TdmMorbidityForms;
class ToolBar;

class TfrmMorbidityFormsTrsSg : public TfrmBase {
    Q_OBJECT
public:
    // What a line's links offer (the admission's state and the line's own).
    struct LinkState;

    explicit TfrmMorbidityFormsTrsSg(QObject* AOwner = nullptr);
    ~TfrmMorbidityFormsTrsSg() override;

    void doCreateForm(StringList& AParams) override;
    // A click on a link cell of the focused line.
    void tvOrdenCellClick(GridColumn* AColumn);
    void acImprimirExecute(int ATag);

    // The link texts a line shows ("" = none).
    QString registrarText() const;
    QString iniciarText() const;

    TdmMorbidityForms* dmLocal = nullptr;
    int FIngresoId = 0;
    int FReservId = 0;
    int FUsuarioId = 0;
    TransfusionLines::RequestSummaries FOrdenesMed;

    PageControl* pcPrincipal = nullptr;
    TabSheet* tsMonitoreo = nullptr;
    ToolBar* mnAtencion = nullptr;
    QToolButton* btImprimir = nullptr;
    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    GridView* tvOrden = nullptr;
    GridDetailLevel* tvDetalle = nullptr;
    GridColumn* lkRegistrar = nullptr;
    GridColumn* lkIniciar = nullptr;
    TDataSource* dsRegistro = nullptr;
    TDataSource* dsDetalle = nullptr;
    TClientDataSet* tbDetalleFldI = nullptr;
    TClientDataSet* tbInformeFld = nullptr;

private:
    void buildGrids();
    void VerificarPermisos();
    void GenerarResumenOrden();
    bool admisionAbierta() const;
    QString lineText(const char* AField) const;
    int lineInt(const char* AField) const;
    // The focused line's state for its links.
    LinkState lineState() const;
    // The focused line's current vital sign: the one last focused under it, else its
    // first; 0 when it has none.
    int signoActual() const;
    void abrir(const QString& AClass, int AOperacion, bool ASignos);
    void MedicamentoEditFinish(StringList& AResults);
    void MedicamentoEditFinish1(StringList& AResults);
    // The returned line onto its own row, once the dialog is gone.
    void ActualizarMedicamento(TClientDataSet* ALinea);
    static void tbSignosVitalBeforePost(TClientDataSet& DataSet);
};
