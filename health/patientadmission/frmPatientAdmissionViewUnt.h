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

    // The row actions.
    void AnularIngreso();
    void LiberarCama();
    void InformeIngresoUrgencias();
    void Transmitir();
    void GenerarFactura();
    void FacturaPagoFinish(StringList& AParams);
    void FacturarIngresos();
    void ReciboCaja();
    void VerificarRegistro();
    void MostrarFacturaVenta();
    void MostrarNovedades();
    // The library of the authorization forms for the session's server version: the
    // module's below "4.0", its program code with ASuffix ("AIU", "APR") from "4.0".
    QString libreriaAutorizaciones(const QString& ASuffix) const;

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
    void buildRowActions();
    // The focused admission's id as text ("" on an empty list).
    QString ingresoText() const;
    int ingresoId() const;
    QString rowText(const char* AField) const;
    // The reply's first row copied over the list's row of the same admission; false when
    // the list does not hold it.
    bool aplicarRespuesta(TClientDataSet& AReply);
    // A server call on the admission whose first result is applied to its row.
    void llamarYAplicar(const QString& AMetodo, const QList<std::pair<QString, int>>& AParams);
    // IngresoEditFinish, for as long as the list is there.
    TProcFrmBase ingresoFinish();
    void tvIngresoCellDblClick(GridColumn* AColumn);
    bool rowFocused() const;

    QString FTipoSerId;
    QString FPerfilId;
    SearchDialogBinding FFormFind;
    std::unique_ptr<CellStyle> FLinkStyle;
};
