#pragma once
// "Registros de Pacientes": the admission desk. Lists the admissions of the session's
// work place (site, location, service type, health profile), coloured by state,
// triage, referral and stay, with the menu bar "Pacientes" from which an admission is
// registered, modified or opened in its episode hub.
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

#include <QString>
#include <memory>

class Action;
class ActionList;
class GridColumn;
class GridRecord;
class GridView;
class Memo;
class QMenu;
class QSplitter;
class TDataSource;
class ToolBar;
class TdmPatientAdmission;
struct CellStyle;

class TfrmPatientAdmissionView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionView(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionView() override;

    void doCreateForm(StringList& AParams) override;
    // Reloads the list with the current filter record.
    void doUpdateForm(StringList& AParams) override;

    // Applies a row returned by the record or another form to the list.
    void IngresoEditFinish(QObject* Sender, StringList& AParams);
    // Builds the filter record from the session's work place; raises without one.
    void CargarParametrosIni();
    // Shows the columns (and the description panel) of the service type listed.
    void ConfigurarViewServicio();
    // Withholds the actions whose rights the user lacks.
    void VerificarPermisos();
    // The style of a cell: the row's by state, or the cell's own rule.
    CellStyle* tvIngresoStylesGetContentStyle(const GridRecord& ARecord, GridColumn* AItem) const;

    QString TipoSerId() const { return FTipoSerId; }
    QString PerfilId() const { return FPerfilId; }

    TdmPatientAdmission* dmLocal = nullptr;

    ActionList* acManager = nullptr;
    ToolBar* bmPacientes = nullptr;
    Action* acBuscar = nullptr;
    Action* acNuevo = nullptr;
    Action* acModificar = nullptr;
    Action* acAnular = nullptr;
    Action* acImprimirIngreso = nullptr;
    Action* acImprimirEtiqueta = nullptr;
    Action* acImprimirCabecera = nullptr;
    Action* acImprimirHistoria = nullptr;
    Action* acEtiquetaLab = nullptr;
    Action* acResultadosLab = nullptr;
    Action* acDetalle = nullptr;
    Action* acTrasladar = nullptr;
    Action* acLiberarCama = nullptr;
    Action* acInformeUrg = nullptr;
    Action* acSolicitudAut = nullptr;
    Action* acTransmitir = nullptr;
    Action* acEstadoCuenta = nullptr;
    Action* acGenerarFactura = nullptr;
    Action* acReciboCaja = nullptr;
    Action* acFacturadoConsumido = nullptr;
    Action* acFacturarIngresos = nullptr;
    Action* acCopiarExcel = nullptr;
    Action* acRegistroMod = nullptr;
    Action* acCuotaModeradora = nullptr;
    Action* acVerificarRegistro = nullptr;

    QSplitter* spDescripcion = nullptr;
    GridView* tvIngreso = nullptr;
    TDataSource* dsIngresos = nullptr;
    QWidget* pnDescripcion = nullptr;
    Memo* dbMotivoCalc = nullptr;
    Memo* dbObservacion = nullptr;

private:
    void buildActions();
    void buildGrid();
    void setIniParams();
    void abrirRegistro(int ATag);
    void tvIngresoCellDblClick(GridColumn* AColumn);
    bool rowFocused() const;

    QString FTipoSerId;
    QString FPerfilId;
    SearchDialogBinding FFormFind;
    std::unique_ptr<CellStyle> FLinkStyle;
};
