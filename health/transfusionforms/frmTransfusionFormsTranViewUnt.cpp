#include "health/transfusionforms/frmTransfusionFormsTranViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/transfusionforms/TransfusionFormsCommon.h"
#include "health/transfusionforms/TransfusionFormsForms.h"
#include "health/transfusionforms/TransfusionGrids.h"
#include "health/transfusionforms/dmTransfusionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kPrograma = QStringLiteral("PATIENTADMISSION.BPL");
const QString kLineKeys = QStringLiteral("SolicitaId;ComponentId;ItemId");
const QString kNovedadIndex = QStringLiteral("Novedad");

// When each action of the monitor may run, besides the handler its right left in place.
struct ActionRule {
    const char* action;
    bool unit = false;              // the lines grid has rows and a unit (not a request) is focused
    const char* estado = nullptr;   // the line's EstadoCmp and CausaEstCmp
    const char* causa = nullptr;
    int started = -1;               // 0: FechaIni not set; 1: set; -1: either
    const char* noRecord = nullptr; // the line's id of that record is 0
    bool active = false;            // the admission's Estado is "AC"
    bool vitals = false;            // a unit is focused and its vital-sign grid has rows
};

const ActionRule kRules[] = {
    {.action = "acAgregarUnd", .active = true},
    {.action = "acIniciar", .unit = true, .estado = "AC", .causa = "PC", .started = 0, .active = true},
    {.action = "acFinalizar", .unit = true, .estado = "AC", .causa = "TR", .started = 1, .active = true},
    {.action = "acMonitorear", .unit = true, .active = true},
    {.action = "acReaccion", .unit = true, .started = 1, .noRecord = "FrmReacNovId", .active = true},
    {.action = "acChequeo", .unit = true, .started = 1, .noRecord = "FrmCtrlNovId", .active = true},
    {.action = "acAuditoria", .unit = true, .started = 1, .noRecord = "FrmAudtNovId", .active = true},
    {.action = "acEditar", .estado = "AC", .causa = "TR", .vitals = true},
    {.action = "acEliminar", .estado = "AC", .causa = "TR", .vitals = true},
    {.action = "acVisualizar", .vitals = true},
    {.action = "acImprimir"},
    {.action = "acPreliminar"},
    {.action = "acDiseno"},
};

// The rights asked of the admission program and the actions each one governs.
struct ActionRight {
    const char* option;
    const char* actions;
};

const ActionRight kRights[] = {
    {"DSG", "acDiseno"},
    {"MED", "acIniciar,acFinalizar,acMonitorear,acReaccion"},
    {"ENF", "acMonitorear,acChequeo"},
    {"ADS", "acAuditoria"},
};

// The code values of the lines' cells and the texts they show.
void codeItems(GridColumn* AColumn, std::initializer_list<std::pair<const char*, const char*>> AItems)
{
    AColumn->Kind = GridCellKind::ImageCombo;
    for (const auto& [code, text] : AItems)
        AColumn->ImageItems.Add(QString::fromUtf8(text), QString::fromLatin1(code));
}

double rowNumber(TClientDataSet& ds, const char* AField)
{
    TField* f = ds.FindField(QString::fromLatin1(AField));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

void setRowText(TClientDataSet& ds, const char* AField, const QString& AText)
{
    if (TField* f = ds.FindField(QString::fromLatin1(AField)))
        f->SetAsString(AText);
}

} // namespace

TfrmBase* newTfrmTransfusionFormsTranView(QObject* AOwner)
{
    return new TfrmTransfusionFormsTranView(AOwner);
}

TfrmTransfusionFormsTranView::TfrmTransfusionFormsTranView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTransfusionFormsTranView"));
    setCaption(QStringLiteral("Monitoreo Transfusional"));
    resize(1000, 620);
    tbDetalleFld = new TClientDataSet(QStringLiteral("tbDetalleFld"), this);
    tbDetalleFld->FieldDefs().Add(QStringLiteral("tensionArt"), ftString, 20);
    tbDetalleFld->CreateDataSet();
    tbInformeFld = new TClientDataSet(QStringLiteral("tbInformeFld"), this);
    tbInformeFld->FieldDefs().Add(QStringLiteral("CodigoEsp"), ftString, 20);
    tbInformeFld->FieldDefs().Add(QStringLiteral("NombreEsp"), ftString, 120);
    tbInformeFld->CreateDataSet();
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    dsReserva = new TDataSource(QStringLiteral("dsReserva"), this);

    acManager = new ActionList(this);
    auto add = [this](const char* name, const char* caption, const char* image = nullptr, int tag = 0) {
        Action* a = FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                           image ? QString::fromLatin1(image) : QString(), tag);
        a->setUpdateHandler([this](Action& act) { act.setEnabled(actionEnabled(act)); });
        return a;
    };
    acAgregarUnd = add("acAgregarUnd", "Agregar Unidad", "new");
    acIniciar = add("acIniciar", "Iniciar", "play");
    acMonitorear = add("acMonitorear", "Monitorear", "edit", 0);
    acFinalizar = add("acFinalizar", "Finalizar", "stop");
    acReaccion = add("acReaccion", "Reacción", "warning");
    acChequeo = add("acChequeo", "Chequeo Enfermeria", "check");
    acAuditoria = add("acAuditoria", "Auditoria", "detail");
    acImprimir = add("acImprimir", "Hoja de Transfusión", "print", 0);
    acPreliminar = add("acPreliminar", "Presentación Preliminar", nullptr, 1);
    acDiseno = add("acDiseno", "Modificar Diseño", nullptr, 2);
    acEditar = add("acEditar", "Editar", "edit", 1);
    acEliminar = add("acEliminar", "Eliminar", "delete", 2);
    acVisualizar = add("acVisualizar", "Visualizar Datos", "view", 6);

    acAgregarUnd->setExecuteHandler([this](Action&) { acAgregarUndExecute(); });
    for (Action* a : {acIniciar, acFinalizar})
        a->setExecuteHandler([this](Action&) { acIniciarExecute(); });
    acReaccion->setExecuteHandler([this](Action&) { acRegistroExecute(QStringLiteral("TfrmTransfusionFormsReac")); });
    acChequeo->setExecuteHandler([this](Action&) { acRegistroExecute(QStringLiteral("TfrmTransfusionFormsCheckEnf")); });
    acAuditoria->setExecuteHandler([this](Action&) { acRegistroExecute(QStringLiteral("TfrmTransfusionFormsAudt")); });
    for (Action* a : {acMonitorear, acEditar, acEliminar, acVisualizar})
        a->setExecuteHandler([this](Action& act) { acSignosExecute(act.Tag()); });
    for (Action* a : {acImprimir, acPreliminar, acDiseno})
        a->setExecuteHandler([this](Action& act) { acImprimirExecute(act.Tag()); });

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    pcPrincipal = new PageControl(this, QStringLiteral("pcPrincipal"));
    tsMonitoreo = pcPrincipal->addSheet(QStringLiteral("tsMonitoreo"), QStringLiteral("Monitoreo Transfusional"));
    tsUnidades = pcPrincipal->addSheet(QStringLiteral("tsUnidades"), QStringLiteral("Unidades Reservadas"));
    root->addWidget(pcPrincipal, 1);

    auto button = [](ToolBar* bar, Action* a) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->addWidget(b);
        return b;
    };
    auto* monitoreo = new QVBoxLayout(tsMonitoreo);
    monitoreo->setContentsMargins(0, 0, 0, 0);
    mnAtencion = new ToolBar(tsMonitoreo, QStringLiteral("mnAtencion"));
    mnAtencion->setWindowTitle(QStringLiteral("Atención"));
    button(mnAtencion, acAgregarUnd);
    mnAtencion->addSeparator();
    for (Action* a : {acIniciar, acMonitorear, acFinalizar})
        button(mnAtencion, a);
    mnAtencion->addSeparator();
    for (Action* a : {acReaccion, acChequeo, acAuditoria})
        button(mnAtencion, a);
    mnAtencion->addSeparator();
    btImprimir = button(mnAtencion, acImprimir);
    auto* print = new QMenu(btImprimir);
    print->addAction(acImprimir);
    print->addAction(acPreliminar);
    print->addSeparator();
    print->addAction(acDiseno);
    btImprimir->setMenu(print);
    btImprimir->setPopupMode(QToolButton::MenuButtonPopup);
    monitoreo->addWidget(mnAtencion);
    tvOrden = new GridView(tsMonitoreo, QStringLiteral("tvOrden"));
    monitoreo->addWidget(tvOrden, 3);

    pcSignos = new PageControl(tsMonitoreo, QStringLiteral("pcSignos"));
    tsSignos = pcSignos->addSheet(QStringLiteral("tsSignos"), QStringLiteral("Signos Vitales"));
    auto* signos = new QVBoxLayout(tsSignos);
    signos->setContentsMargins(0, 0, 0, 0);
    mnSignos = new ToolBar(tsSignos, QStringLiteral("mnSignos"));
    button(mnSignos, acEditar);
    mnSignos->addSeparator();
    button(mnSignos, acEliminar);
    mnSignos->addSeparator();
    button(mnSignos, acVisualizar);
    signos->addWidget(mnSignos);
    tvDetalle = new GridView(tsSignos, QStringLiteral("tvDetalle"));
    signos->addWidget(tvDetalle, 1);
    monitoreo->addWidget(pcSignos, 2);

    auto* unidades = new QVBoxLayout(tsUnidades);
    unidades->setContentsMargins(0, 0, 0, 0);
    tvUnidades = new GridView(tsUnidades, QStringLiteral("tvUnidades"));
    transfusion::addReservedUnitColumns(tvUnidades, true);
    unidades->addWidget(tvUnidades);

    buildLinesGrid();
    buildVitalsGrid();
}

TfrmTransfusionFormsTranView::~TfrmTransfusionFormsTranView() = default;

void TfrmTransfusionFormsTranView::buildLinesGrid()
{
    tvOrden->addColumn(QStringLiteral("SolicitaId"), QStringLiteral("SolicitaId"), QStringLiteral("SolicitaId"))->setVisible(false);
    // The lines group under their request; the group's caption is the request's summary.
    GridColumn* componente = tvOrden->addColumn(QStringLiteral("Componentes"), QStringLiteral("LlaveGrupo"), QStringLiteral("Componente"));
    componente->setVisible(false);
    componente->setGroupIndex(0);
    tvOrden->addColumn(QStringLiteral("Codigo"), QStringLiteral("Codigo"), QStringLiteral(" # Unidad "));
    tvOrden->addColumn(QStringLiteral("Sello"), QStringLiteral("Sello"), QStringLiteral("# Sello "));
    tvOrden->addColumn(QStringLiteral("GrupoABO"), QStringLiteral("GrupoABO"), QStringLiteral("ABO/RH"));
    tvOrden->addColumn(QStringLiteral("FechaExpira"), QStringLiteral("FechaExpira"), QStringLiteral("Fecha Expiración"));
    codeItems(tvOrden->addColumn(QStringLiteral("Aspecto"), QStringLiteral("Aspecto"), QStringLiteral("Aspecto Físico")),
              {{"SC", "Cumple"}, {"NC", "No Cumple"}, {"NA", "No Aplica"}});
    codeItems(tvOrden->addColumn(QStringLiteral("PruebaCruz"), QStringLiteral("PruebaCruz"), QStringLiteral("Prueba Cruzada")),
              {{"PC", "Compatible"}, {"PN", "No Compatible"}, {"NA", "No Aplica"}});
    codeItems(tvOrden->addColumn(QStringLiteral("Rastreo"), QStringLiteral("Rastreo"), QStringLiteral("R.A.E")),
              {{"P", "Positivo"}, {"N", "Negativo"}, {"NA", "No Aplica"}});
    codeItems(tvOrden->addColumn(QStringLiteral("VarianteRH"), QStringLiteral("VarianteRH"), QStringLiteral("Variante RH")),
              {{"P", "Positivo"}, {"N", "Negativo"}, {"NA", "No Aplica"}});
    tvOrden->addColumn(QStringLiteral("FechaIni"), QStringLiteral("FechaIni"), QStringLiteral("Hora Inico"))->DisplayFormat =
        QStringLiteral("dd/mm/yyyy HH:MM");
    tvOrden->addColumn(QStringLiteral("FechaFin"), QStringLiteral("FechaFin"), QStringLiteral("Hora Final"))->DisplayFormat =
        QStringLiteral("dd/mm/yyyy HH:MM");
    tvOrden->addColumn(QStringLiteral("NombreEstd"), QStringLiteral("NombreEstd"), QStringLiteral("Estado"));
    tvOrden->addColumn(QStringLiteral("NombreMin"), QStringLiteral("NombreMin"), QStringLiteral("Tiempo Transfusión"));
    tvOrden->addColumn(QStringLiteral("NombreVol"), QStringLiteral("NombreVol"), QStringLiteral("Vol. Transfundido"));
    tvOrden->addColumn(QStringLiteral("ComponentId"), QStringLiteral("ComponentId"), QStringLiteral("ComponentId"))->setVisible(false);
    tvOrden->OnGetGroupText = [this](GridColumn*, const GridRecord& record, QString& text) {
        const QString caption = FOrdenesMed.caption(record.Values(QStringLiteral("LlaveGrupo")).toString());
        if (!caption.isEmpty())
            text = caption;
    };
    tvOrden->OnFocusedRecordChanged = [this] { tvOrdenFocusedRecordChanged(); };
}

void TfrmTransfusionFormsTranView::buildVitalsGrid()
{
    tvDetalle->addColumn(QStringLiteral("FechaToma"), QStringLiteral("FechaToma"), QStringLiteral("Fecha - Hora"))->DisplayFormat =
        QStringLiteral("dd/mm/yyyy");
    GridColumn* hora = tvDetalle->addColumn(QStringLiteral("HoraToma"), QStringLiteral("FechaToma"), QStringLiteral("Hora"));
    hora->DisplayFormat = QStringLiteral("hh:nn");
    tvDetalle->addColumn(QStringLiteral("TensionArt"), QStringLiteral("TensionArt"), QStringLiteral("Tension Art."));
    tvDetalle->addColumn(QStringLiteral("FrecCard"), QStringLiteral("FrecCard"), QStringLiteral("Fr. Cardiaca"))->DisplayFormat =
        QStringLiteral("#,0.00;-#,0.00");
    tvDetalle->addColumn(QStringLiteral("Temperatura"), QStringLiteral("Temperatura"), QStringLiteral("Temp."))->DisplayFormat =
        QStringLiteral("#,0.00;-#,0.00");
    codeItems(tvDetalle->addColumn(QStringLiteral("TomaEvento"), QStringLiteral("TomaEvento"), QStringLiteral("Momento")),
              {{"PRE", "PRE TRANSFUSIÓN"}, {"DUT", "DURANTE LA TRANSFUSIÓN"}, {"POS", "POST TRANSFUSIÓN"}});
    tvDetalle->addColumn(QStringLiteral("Observacion"), QStringLiteral("Observacion"), QStringLiteral("Observacion"));
    tvDetalle->addColumn(QStringLiteral("NombreUsr"), QStringLiteral("NombreUsr"), QStringLiteral("Registrado por"));
    tvDetalle->addColumn(QStringLiteral("ModificaId"), QStringLiteral("ModificaId"), QStringLiteral("ModificaId"))->setVisible(false);
}

void TfrmTransfusionFormsTranView::doCreateForm(StringList& AParams)
{
    FBloquea = QStringLiteral("N");
    for (GridView* g : {tvOrden, tvDetalle, tvUnidades})
        setGridParams(g);
    pcPrincipal->setActivePage(tsMonitoreo);
    pcSignos->hide();
    tvOrden->setGroupRowHeight(25);
    // The request rows in light grey with dark grey text.
    tvOrden->GroupRowStyle = CellStyle(QColor(247, 247, 247), QColor(77, 77, 77));
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    FormHelpers::setActionImages(dm, *acManager);
    dmLocal = new TdmTransfusionForms(this);
    dmLocal->setConexion(*dm);
    bool isNumber = false;
    FUsuarioId = dm->svrParams().values(QStringLiteral("UsuarioId")).trimmed().toInt(&isNumber);
    if (!isNumber)
        FUsuarioId = 0;
    VerificarPermisos();

    TClientDataSet* registro = dmLocal->tbRegistro;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    detalle->BeforePost = &TfrmTransfusionFormsTranView::tbSignosVitalBeforePost;
    registro->BeforePost = [this](TClientDataSet& ds) { tbDatosBeforePost(ds); };
    auto detach = FormHelpers::ScopeExit([detalle] { detalle->BeforePost = nullptr; });
    FIngresoId = transfusion::paramInt(AParams, "IngresoId");
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAdmonPlanTransfDet"), transfusion::kServer);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(registro, dmLocal->tbDatosInf);
        call->getDataSet(detalle, tbDetalleFld, QStringLiteral("Detalle"), false, true);
        call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld, QStringLiteral("Ingreso"), false, true);
        call->getDataSet(dmLocal->tbReserva, nullptr, QStringLiteral("Reservas"), false, true);
    }
    if (registro->Active() && registro->FindField(QStringLiteral("SolicitaId"))) {
        registro->AddIndex(kNovedadIndex, kLineKeys, {}, QStringLiteral("SolicitaId"));
        registro->SetIndexName(kNovedadIndex);
    }
    if (detalle->Active() && detalle->FindField(QStringLiteral("FechaToma")))
        detalle->SetIndexFieldNames(QStringLiteral("SolicitaId;ComponentId;ItemId;FechaToma"));
    GenerarResumenOrden();
    dsRegistro->SetDataSet(registro);
    dsDetalle->SetDataSet(detalle);
    dsReserva->SetDataSet(dmLocal->tbReserva);
    tvOrden->setDataSource(dsRegistro);
    tvDetalle->setDataSource(dsDetalle);
    tvUnidades->setDataSource(dsReserva);
    // A request's row focuses no record of the grid's own: it is followed here.
    connect(tvOrden->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (tvOrden->isFocusedRowGroupRow())
            tvOrdenFocusedRecordChanged();
    });
    // The grid comes up on its first line: its vital signs and actions follow it.
    if (registro->Active() && !registro->IsEmpty())
        tvOrden->focusRecNo(registro->RecNo());
    tvOrdenFocusedRecordChanged();
}

void TfrmTransfusionFormsTranView::doDestroyFrm(StringList& AParams)
{
    FOrdenesMed.clear();
    TfrmBase::doDestroyFrm(AParams);
}

void TfrmTransfusionFormsTranView::VerificarPermisos()
{
    TdmBase* dm = dmData();
    for (const ActionRight& r : kRights) {
        if (dm->getPermiso(kPrograma, QString::fromLatin1(r.option))) {
            if (QLatin1String(r.option) == QLatin1String("DSG"))
                FDisena = true;
            continue;
        }
        for (const QString& name : QString::fromLatin1(r.actions).split(QLatin1Char(',')))
            if (Action* a = acManager->find(name))
                a->setExecuteHandler({});
    }
}

// ---------------------------------------------------------------- rows

void TfrmTransfusionFormsTranView::tbDatosBeforePost(TClientDataSet& DataSet)
{
    TransfusionLines::setStateName(DataSet, QStringLiteral("EstadoCmp"), QStringLiteral("CausaEstCmp"),
                                   TransfusionLines::StateTexts::Monitor);
    const double minutos = rowNumber(DataSet, "TiempoTrfs");
    if (minutos > 0)
        setRowText(DataSet, "NombreMin", TransfusionLines::minutesText(minutos));
    const double volumen = rowNumber(DataSet, "VolumenTrfs");
    if (volumen > 0)
        setRowText(DataSet, "NombreVol", TransfusionLines::volumeText(volumen));
    const qint64 solicita = qint64(rowNumber(DataSet, "SolicitaId"));
    const qint64 componente = qint64(rowNumber(DataSet, "ComponentId"));
    // The designs read LLave as the two ids run together; the grid groups on the
    // separated key, which no two requests share.
    setRowText(DataSet, "LLave", QString::number(solicita) + QString::number(componente));
    setRowText(DataSet, "LlaveGrupo", TransfusionLines::requestKey(solicita, componente));
}

void TfrmTransfusionFormsTranView::tbSignosVitalBeforePost(TClientDataSet& DataSet)
{
    setRowText(DataSet, "TensionArt",
               FloatToStr(rowNumber(DataSet, "TensionArtS")) + QLatin1Char('/') + FloatToStr(rowNumber(DataSet, "TensionArtD")));
}

void TfrmTransfusionFormsTranView::GenerarResumenOrden()
{
    if (dmLocal->tbRegistro->Active())
        FOrdenesMed.addFrom(*dmLocal->tbRegistro);
}

int TfrmTransfusionFormsTranView::lineInt(const char* AField) const
{
    return FormHelpers::fieldInt(dmLocal->tbRegistro, QString::fromLatin1(AField));
}

QString TfrmTransfusionFormsTranView::lineText(const char* AField) const
{
    return FormHelpers::fieldText(dmLocal->tbRegistro, QString::fromLatin1(AField));
}

void TfrmTransfusionFormsTranView::tvOrdenFocusedRecordChanged()
{
    if (!dmLocal || !tvOrden->hasFocusedRow())
        return;
    if (tvOrden->isFocusedRowGroupRow()) {
        FBloquea = QStringLiteral("N");
        pcSignos->hide();
        return;
    }
    if (lineText("LlaveGrupo").isEmpty())
        return;
    FBloquea = QStringLiteral("S");
    pcSignos->show();
    TClientDataSet* detalle = dmLocal->tbDetalle;
    if (!detalle->Active())
        return;
    detalle->SetFiltered(false);
    detalle->SetFilter(QStringLiteral("ComponentId=%1 AND ItemId=%2 AND SolicitaId=%3")
                           .arg(lineInt("ComponentId"))
                           .arg(lineInt("ItemId"))
                           .arg(lineInt("SolicitaId")));
    detalle->SetFiltered(true);
}

bool TfrmTransfusionFormsTranView::actionEnabled(const Action& AAction) const
{
    if (!AAction.hasExecuteHandler() || !dmLocal)
        return false;
    const QString name = AAction.objectName();
    for (const ActionRule& r : kRules) {
        if (name != QLatin1String(r.action))
            continue;
        if (r.active && FormHelpers::fieldText(dmLocal->tbIngreso, QStringLiteral("Estado")) != QLatin1String("AC"))
            return false;
        if (r.unit && !(GridHaveRecords(tvOrden) && FBloquea == QLatin1String("S")))
            return false;
        // The vital signs shown are those of the focused unit only: without one the grid
        // is hidden and its current row belongs to no line.
        if (r.vitals && !(FBloquea == QLatin1String("S") && GridHaveRecords(tvDetalle)))
            return false;
        if (r.estado && (lineText("EstadoCmp") != QLatin1String(r.estado) || lineText("CausaEstCmp") != QLatin1String(r.causa)))
            return false;
        if (r.started >= 0
            && transfusion::isSet(transfusion::rowDate(dmLocal->tbRegistro, QStringLiteral("FechaIni"))) != (r.started == 1))
            return false;
        if (r.noRecord && lineInt(r.noRecord) != 0)
            return false;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- dialogs

void TfrmTransfusionFormsTranView::acAgregarUndExecute()
{
    TClientDataSet* ingreso = dmLocal->tbIngreso;
    StringList params{QStringLiteral("HistoriaId=") + QString::number(FormHelpers::fieldInt(ingreso, QStringLiteral("HistoriaId"))),
                      QStringLiteral("SedeId=") + QString::number(FormHelpers::fieldInt(ingreso, QStringLiteral("SedeId"))),
                      QStringLiteral("IngresoId=") + QString::number(FormHelpers::fieldInt(ingreso, QStringLiteral("IngresoId")))};
    FormHelpers::showModalForm(*this, QStringLiteral("TRANSFUSIONFORMS"), QStringLiteral("TfrmTransfusionFormsAdicUnd"), params,
                               [this](StringList& results) { HistoriaPlanFinish(results); });
}

void TfrmTransfusionFormsTranView::acIniciarExecute()
{
    FReservId = lineInt("SolicitaId");
    const int registro = GridHaveRecords(tvDetalle) ? FormHelpers::fieldInt(dmLocal->tbDetalle, QStringLiteral("RegistroId")) : 0;
    StringList params{QStringLiteral("SolicitaId=") + QString::number(FReservId),
                      QStringLiteral("ComponentId=") + QString::number(lineInt("ComponentId")),
                      QStringLiteral("ItemId=") + QString::number(lineInt("ItemId")),
                      QStringLiteral("RegistroId=") + QString::number(registro)};
    FormHelpers::showModalForm(*this, transfusion::kLibrary, QStringLiteral("TfrmTransfusionFormsTranInic"), params,
                               [this](StringList& results) { MedicamentoEditFinish1(results); });
}

void TfrmTransfusionFormsTranView::acRegistroExecute(const QString& AClass)
{
    FReservId = lineInt("SolicitaId");
    StringList params{QStringLiteral("Operacion=0"),
                      QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadIn=") + QString::number(lineInt("NovedadId")),
                      QStringLiteral("SolicitaId=") + QString::number(FReservId),
                      QStringLiteral("ComponentId=") + QString::number(lineInt("ComponentId")),
                      QStringLiteral("ItemIdI=") + QString::number(lineInt("ItemId"))};
    FormHelpers::showModalForm(*this, transfusion::kLibrary, AClass, params,
                               [this](StringList& results) { MedicamentoEditFinish1(results); });
}

void TfrmTransfusionFormsTranView::acSignosExecute(int ATag)
{
    FReservId = lineInt("SolicitaId");
    const int registro = GridHaveRecords(tvDetalle) ? FormHelpers::fieldInt(dmLocal->tbDetalle, QStringLiteral("RegistroId")) : 0;
    StringList params{QStringLiteral("SolicitaId=") + QString::number(FReservId),
                      QStringLiteral("ComponentId=") + QString::number(lineInt("ComponentId")),
                      QStringLiteral("ItemId=") + QString::number(lineInt("ItemId")),
                      QStringLiteral("RegistroId=") + QString::number(registro),
                      QStringLiteral("Operacion=") + QString::number(ATag)};
    FormHelpers::showModalForm(*this, transfusion::kLibrary, QStringLiteral("TfrmTransfusionFormsTranMont"), params,
                               [this, registro](StringList& results) { MedicamentoEditFinish(results, registro); });
}

void TfrmTransfusionFormsTranView::HistoriaPlanFinish(StringList& AResults)
{
    TClientDataSet* linea = getClientDataSet(AResults, QStringLiteral("Unidades"));
    if (!linea || !linea->Active() || linea->IsEmpty())
        return;
    TClientDataSet* registro = dmLocal->tbRegistro;
    if (registro->Active()) {
        UpdateRecordEdit(registro, AResults, QStringLiteral("Unidades"));
    } else {
        // The admission had no line yet: the list takes the line's fields and its own.
        linea->First();
        CopyClientDataSet(linea, registro, true, &dmLocal->tbDatosInf->FieldDefs());
        registro->AddIndex(kNovedadIndex, kLineKeys, {}, QStringLiteral("SolicitaId"));
        registro->SetIndexName(kNovedadIndex);
        dsRegistro->SetDataSet(registro);
    }
    GenerarResumenOrden();
}

void TfrmTransfusionFormsTranView::MedicamentoEditFinish1(StringList& AResults)
{
    TClientDataSet* linea = getClientDataSet(AResults, QStringLiteral("Medicamento"));
    if (!linea || !linea->Active() || linea->IsEmpty())
        return;
    if (getRecOperation(AResults) == rcAdd) {
        UpdateRecordEdit(dmLocal->tbRegistro, AResults, QStringLiteral("Medicamento"));
        GenerarResumenOrden();
        return;
    }
    // The line changed is the one the dialog was opened for, found by its keys: the
    // focused row may be another by now. A line no longer listed is left alone.
    linea->First();
    mergeRowsByKey(linea, dmLocal->tbRegistro, kLineKeys);
    tvOrdenFocusedRecordChanged();
}

void TfrmTransfusionFormsTranView::MedicamentoEditFinish(StringList& AResults, int ARegistroId)
{
    TClientDataSet* signo = getClientDataSet(AResults, QStringLiteral("Registro"));
    TClientDataSet* detalle = dmLocal->tbDetalle;
    if (!signo)
        return;
    detalle->BeforePost = &TfrmTransfusionFormsTranView::tbSignosVitalBeforePost;
    auto detach = FormHelpers::ScopeExit([detalle] { detalle->BeforePost = nullptr; });
    if (!detalle->Active()) {
        // A monitor opened without vital signs takes the first one taken as its list, with
        // the sign's fields and the pressure's text; a save answered without it shows none.
        if (getRecOperation(AResults) != rcAdd || !signo->Active() || signo->IsEmpty())
            return;
        TFieldDefs propios;
        for (int i = 0; i < tbDetalleFld->FieldDefs().Count(); ++i)
            if (const TFieldDef& d = tbDetalleFld->FieldDefs()[i]; !signo->FindField(d.Name()))
                propios.Add(d.Name(), d.DataType(), d.Size());
        signo->First();
        CopyClientDataSet(signo, detalle, true, &propios);
        if (detalle->FindField(QStringLiteral("FechaToma")))
            detalle->SetIndexFieldNames(QStringLiteral("SolicitaId;ComponentId;ItemId;FechaToma"));
        dsDetalle->SetDataSet(detalle);
        tvDetalle->setDataSource(dsDetalle);
        tvOrdenFocusedRecordChanged();
        return;
    }
    switch (getRecOperation(AResults)) {
    case rcAdd:
        if (signo->Active() && !signo->IsEmpty())
            UpdateRecordEdit(detalle, AResults, QStringLiteral("Registro"), rcAdd);
        break;
    case rcMod:
        if (signo->Active() && !signo->IsEmpty() && detalle->Locate(QStringLiteral("RegistroId"), ARegistroId))
            CopyRecordCDS(signo, detalle, false);
        break;
    case rcDel:
        if (detalle->Locate(QStringLiteral("RegistroId"), ARegistroId))
            detalle->Delete();
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- print

void TfrmTransfusionFormsTranView::acImprimirExecute(int ATag)
{
    TdmPrint print(this);
    // Whatever the print does, the monitor keeps its order, its line and its connection.
    auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
    print.setServerConn(dmLocal->svrCont, dmData() ? dmData()->getEmpresaId() : 0);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadImpr"), transfusion::kServer);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"));
    }
    const TransfusionLines::SheetData sheet(*dmLocal->tbRegistro, *dmLocal->tbDetalle, *dmLocal->tbTrabajo,
                                            &tbInformeFld->FieldDefs(), kLineKeys, kNovedadIndex, false);
    const PrintBinding binding{.code = QStringLiteral("PATIENTADMISSIONTRF"),
                               .datasets = {{.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso")},
                                            {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                            {.userName = QStringLiteral("Ordenes"), .dataset = QStringLiteral("tbRegistro")},
                                            {.userName = QStringLiteral("Detalle"), .dataset = QStringLiteral("tbTrabajo")}}};
    PrintActionOptions options;
    options.canDesign = [this] { return FDisena && acDiseno->hasExecuteHandler(); };
    runPrintBinding(print, binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag, options);
}
