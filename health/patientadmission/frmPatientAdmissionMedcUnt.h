#pragma once
// "Administración Medicamentos": the nurses' medication record of one admission
// ("IngresoId"). The medicine orders of the admission's management plans, grouped by
// plan, with the doses given of the focused line beneath; a dose is given, modified,
// deleted or the medicine suspended through the dose dialog, whose result is applied
// once the dialog is gone. The sheet of one nursing day (07:00 to 06:59) marks each hour
// in which a dose was recorded; the stock tab shows the admission's pharmacy balance and
// hands requests, returns, consumption and transfers to the patient-statement forms.
// Three prints. Docked by the episode hub; it hands back nothing.
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/patientadmission/PlanHeaders.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <memory>

class Action;
class ActionList;
class DateEdit;
class GridColumn;
class GridView;
class Label;
class PageControl;
class StringList;
class TabSheet;
class TClientDataSet;
class TDataSource;
class ToolBar;
class TdmPatientAdmission;
class TPlanManejo;

class TfrmPatientAdmissionMedc : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionMedc(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionMedc() override;

    void doCreateForm(StringList& AParams) override;
    void doDestroyFrm(StringList& AParams) override;

    void setIniParams();
    void VerificarPermisos();
    void GenerarResumenOrden();
    void GenerarSabanMed();
    // Opens the dose dialog for the focused order line (and administration record):
    // AOperacion 0 new, 1 modify, 2 delete, 4 suspend; an invalid AFecha lets the dialog
    // take the server's time.
    void acNuevoExecute(int AOperacion, const QDateTime& AFecha = QDateTime());
    void MedicamentoEditFinish(QObject* Sender, StringList& AParams);
    // Runs once the dose dialog is gone: the returned order line replaces its row.
    void ActualizarMedicamento();
    void SolicitaMedFinish(QObject* Sender, StringList& AParams);
    void SolicitudEditFinish(QObject* Sender, StringList& AParams);
    void pcAtencionChange();
    void btFechaChange();
    // A click on the order grid or a double click on the sheet, in that column.
    void tvSabanaCellDblClick(GridColumn* AColumn);
    // A click on an administration row, in that column.
    void tvDetalleCellClick(GridColumn* AColumn);
    // Prints the report of the action (its Tag: 0 print, 1 preview, 2 design).
    void ImprimirReporte(int AReporte, int ATag);

    // The admission and the focused order line allow doses.
    bool admisionActiva() const;
    bool lineaActiva() const;
    // The focused administration is the signed-in user's, on an active line.
    bool registroPropio() const;

    TdmPatientAdmission* dmLocal = nullptr;
    int FIngresoId = 0;
    int FUsuarioId = 0;
    bool FAutorizadoAMD = false;   // "AMD": gives doses
    bool FAutorizadoMED = false;   // "MED": suspends order lines
    bool FLoading = false;
    PlanHeaders FOrdenesMed;   // one plan per NovedadId met
    QDateTime FFechaSbn;
    TClientDataSet* tbDespacho = nullptr;
    TClientDataSet* tbInformeFld = nullptr;
    TClientDataSet* tbSabanaFld = nullptr;

    TDataSource* dsNovedad = nullptr;
    TDataSource* dsDetalle = nullptr;
    TDataSource* dsDespacho = nullptr;
    ActionList* acManager = nullptr;
    PageControl* pcAtencion = nullptr;
    TabSheet* tsAtencion = nullptr;
    TabSheet* tsSabana = nullptr;
    TabSheet* tsInventario = nullptr;
    ToolBar* bmAtencion = nullptr;
    ToolBar* bmSabana = nullptr;
    ToolBar* bmInventario = nullptr;
    GridView* tvOrdenes = nullptr;
    GridView* tvDetalle = nullptr;
    GridView* tvSabana = nullptr;
    GridView* tvDespacho = nullptr;
    DateEdit* btFecha = nullptr;
    Label* lbPrescripcion = nullptr;
    Label* lbAtencion = nullptr;

    Action* acSolicitarMed = nullptr;
    Action* acSolicitarMat = nullptr;
    Action* acDevolver = nullptr;
    Action* acConsumir = nullptr;
    Action* acEstadoCuenta = nullptr;

private:
    void buildControls();
    void buildGrids();
    void buildActions();
    void cargarDespacho();
    void abrirMovimiento(const QString& ATipoMovId);
    void abrirSolicitud(const QString& AClass);
    // The administrations beneath show those of the focused order line.
    void mostrarDetalleLinea();
    // The plan group's text of an order line.
    QString textoPlan(int ANovedadId) const;
    const TPlanManejo* plan(int ANovedadId) const;
    QPointer<TfrmBase> FFechas;   // the period dialog, kept so it shows the last period
    bool FPendiente = false;      // a returned order line waits for ActualizarMedicamento
};
