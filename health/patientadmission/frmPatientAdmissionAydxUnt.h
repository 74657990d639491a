#pragma once
// "Ayudas Diagnósticas": the worklist of what the management plans of an admission
// ordered of one kind (diagnostic aids "D", procedures "C", inter-consultations "E" or
// surgical acts "Q"), each line grouped under the plan that ordered it, with a link
// that opens the form the server names for recording (or modifying) its result. For
// surgical acts it also opens the surgical report, its anaesthesia record and the
// expense sheet. It records nothing itself; the forms it opens report to the callback
// its opener gave it (the episode hub's).
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/patientadmission/PlanHeaders.h"

#include <QString>

class Action;
class ActionList;
class GridView;
class PageControl;
class TClientDataSet;
class TDataSource;
class TabSheet;
class TdmPatientAdmission;
class ToolBar;

class TfrmPatientAdmissionAydx : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionAydx(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionAydx() override;

    void doCreateForm(StringList& AParams) override;

    // The link of the focused line: the capture form of its result.
    void CapturarResultado();
    void acActoQuirurgicoExecute();
    void acAnestesiaExecute();
    void acHojaGastoExecute();

    int FIngresoId = 0;
    QString FTipoOrden;
    bool FAutorizadoAYD = false;
    bool FAutorizadoPRC = false;
    bool FAutorizadoMED = false;
    PlanHeaders FOrdenesMed;
    TdmPatientAdmission* dmLocal = nullptr;

    PageControl* pcAtencion = nullptr;
    TabSheet* tsAtencion = nullptr;
    ToolBar* bmAtencion = nullptr;
    GridView* tvOrden = nullptr;
    TDataSource* dsNovedad = nullptr;
    ActionList* acManager = nullptr;
    Action* acActoQuirurgico = nullptr;
    Action* acHojaGasto = nullptr;
    Action* acAnestesia = nullptr;

private:
    void setIniParams();
    void cargarOrdenes();
    void configurarTipo();
    // The surgical report of the focused line's plan (getNovedadDetalleIn) into
    // tbTrabajo, with its expense rows into tbDetalle when ADetalle; its NovedadId or 0.
    int reporteQuirurgico(bool ADetalle);
    void abrirActoQx(bool AAnestesia);
    void abrirCaptura(const QString& ALibrary, const QString& AClass, StringList& AParams);
    int focusedInt(const char* AField) const;
};
