#include "health/morbidityforms/frmMorbidityFormsTrsSgUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/MorbidityTransfusion.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridDetail.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

// What a line offers, from the admission's state and the line's own.
struct TfrmMorbidityFormsTrsSg::LinkState {
    bool abierta;      // the admission is "AC" or "SU"
    QString estado;    // EstadoCmp
    QString causa;     // CausaEst
    bool iniciada;     // FechaIni after 0

    bool cerradaSinAccion() const
    {
        return estado == QLatin1String("CE") && (causa == QLatin1String("ET") || causa == QLatin1String("CS"));
    }
    QString registrar() const
    {
        return abierta && (estado != QLatin1String("CE") || causa == QLatin1String("TR")) ? QStringLiteral("Registrar") : QString();
    }
    QString iniciar() const
    {
        if (cerradaSinAccion() || !(abierta || estado == QLatin1String("CE")))
            return QString();
        return iniciada ? QStringLiteral("Finalizar") : QStringLiteral("Iniciar");
    }
};

namespace {

const QString kPrograma = QStringLiteral("PATIENTADMISSION.BPL");
const QString kNovedadIndex = QStringLiteral("Novedad");

// The morbidity lines' fields as the request summaries read them.
const TransfusionLines::LineFields kCampos{.request = QStringLiteral("ReservId"),
                                           .component = QStringLiteral("ComponenTrsId"),
                                           .componentName = QStringLiteral("NombreParm"),
                                           .orderedAt = QStringLiteral("FechaReserv"),
                                           .orderedBy = QStringLiteral("NombreUsr"),
                                           .quantity = QStringLiteral("Cantidad"),
                                           .upperCaseName = false};

TfrmMorbidityFormsTrsSg::LinkState stateOf(bool AAbierta, const GridRecord& ARecord)
{
    return {AAbierta, ARecord.Values(QStringLiteral("EstadoCmp")).toString(), ARecord.Values(QStringLiteral("CausaEst")).toString(),
            morbiditytrf::dateSet(ARecord.Values(QStringLiteral("FechaIni")).toDateTime())};
}

} // namespace

TfrmBase* newTfrmMorbidityFormsTrsSg(QObject* AOwner)
{
    return new TfrmMorbidityFormsTrsSg(AOwner);
}

TfrmMorbidityFormsTrsSg::TfrmMorbidityFormsTrsSg(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMorbidityFormsTrsSg"));
    setCaption(QStringLiteral("Monitoreo Transfusional"));
    resize(1000, 620);
    tbDetalleFldI = new TClientDataSet(QStringLiteral("tbDetalleFldI"), this);
    tbDetalleFldI->FieldDefs().Add(QStringLiteral("tensionArt"), ftString, 20);
    tbDetalleFldI->CreateDataSet();
    tbInformeFld = new TClientDataSet(QStringLiteral("tbInformeFld"), this);
    tbInformeFld->FieldDefs().Add(QStringLiteral("CodigoEsp"), ftString, 20);
    tbInformeFld->FieldDefs().Add(QStringLiteral("NombreEsp"), ftString, 120);
    tbInformeFld->CreateDataSet();
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto add = [this](const char* name, const char* caption, const char* image, int tag) {
        Action* a = FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                           image ? QLatin1String(image) : QString(), tag);
        a->setExecuteHandler([this](Action& act) { acImprimirExecute(act.Tag()); });
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
        return a;
    };
    acImprimir = add("acImprimir", "Hoja de Transfusión", "print", 0);
    acPreliminar = add("acPreliminar", "Presentación Preliminar", nullptr, 1);
    acDiseno = add("acDiseno", "Modificar Diseño", nullptr, 2);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    pcPrincipal = new PageControl(this, QStringLiteral("pcPrincipal"));
    tsMonitoreo = pcPrincipal->addSheet(QStringLiteral("tsMonitoreo"), QStringLiteral("Monitoreo Transfusional"));
    root->addWidget(pcPrincipal, 1);
    auto* page = new QVBoxLayout(tsMonitoreo);
    page->setContentsMargins(0, 0, 0, 0);
    mnAtencion = new ToolBar(tsMonitoreo, QStringLiteral("mnAtencion"));
    mnAtencion->setWindowTitle(QStringLiteral("Atención"));
    btImprimir = new QToolButton(mnAtencion);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    btImprimir->setDefaultAction(acImprimir);
    btImprimir->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* menu = new QMenu(btImprimir);
    menu->addAction(acImprimir);
    menu->addAction(acPreliminar);
    menu->addSeparator();
    menu->addAction(acDiseno);
    btImprimir->setMenu(menu);
    btImprimir->setPopupMode(QToolButton::MenuButtonPopup);
    mnAtencion->addWidget(btImprimir);
    page->addWidget(mnAtencion);
    tvOrden = new GridView(tsMonitoreo, QStringLiteral("tvOrden"));
    page->addWidget(tvOrden, 1);
    buildGrids();
}

TfrmMorbidityFormsTrsSg::~TfrmMorbidityFormsTrsSg()
{
    if (tvDetalle)
        tvDetalle->setDataSource(nullptr);
    if (tvOrden)
        tvOrden->setDataSource(nullptr);
}

void TfrmMorbidityFormsTrsSg::buildGrids()
{
    const auto col = [this](GridView* g, const char* name, const char* field, const char* caption) {
        GridColumn* c = g->addColumn(QLatin1String(name), QLatin1String(field), QString::fromUtf8(caption));
        c->Options.Editing = false;
        return c;
    };
    GridColumn* reserva = col(tvOrden, "tvOrdenReservId", "ReservId", "ReservId");
    reserva->setVisible(false);
    reserva->setSortOrder(GridSortOrder::Descending);
    reserva->setGroupIndex(0);
    GridColumn* plan = col(tvOrden, "tvOrdenComponenTrsId", "ComponenTrsId", "Plan de Manejo");
    plan->setVisible(false);
    plan->setSortOrder(GridSortOrder::Descending);
    plan->setGroupIndex(1);
    const std::pair<const char*, const char*> columnas[] = {
        {"UnidadNum", "Unidad #"},        {"SelloNum", "Sello #"},           {"GrupoABO", "Grupo ABO/RH"},
        {"FechaExpira", "Fecha Expiración"}, {"Aspecto", "Aspecto Fisico"}, {"PruebaCruz", "Prueba Cruzada"},
        {"Rastreo", "R.A.E"},             {"EstadoCmp", "EstadoCmp"},        {"FechaIni", "Hora Inicio"},
        {"FechaFin", "Hora Final"}};
    for (const auto& [field, caption] : columnas)
        col(tvOrden, (QByteArray("tvOrden") + field).constData(), field, caption);
    tvOrden->columnByName(QStringLiteral("tvOrdenEstadoCmp"))->setVisible(false);
    for (const char* f : {"tvOrdenFechaIni", "tvOrdenFechaFin"})
        tvOrden->columnByName(QLatin1String(f))->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    lkRegistrar = col(tvOrden, "lkRegistrar", "", "");
    lkIniciar = col(tvOrden, "lkIniciar", "", "");
    for (GridColumn* link : {lkRegistrar, lkIniciar}) {
        link->Alignment = Qt::AlignHCenter;
        link->Options.Sorting = false;
        link->Options.Filtering = false;
    }
    lkRegistrar->OnGetDisplayText = [this](const GridRecord& r, QString& text) { text = stateOf(admisionAbierta(), r).registrar(); };
    lkIniciar->OnGetDisplayText = [this](const GridRecord& r, QString& text) { text = stateOf(admisionAbierta(), r).iniciar(); };
    for (const char* f : {"ItemId", "CausaEst"})
        col(tvOrden, (QByteArray("tvOrden") + f).constData(), f, f)->setVisible(false);
    tvOrden->OnGetCellCursor = [this](const GridRecord& r, GridColumn* c) {
        QString text;
        if (c == lkRegistrar || c == lkIniciar)
            c->OnGetDisplayText(r, text);
        return text.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor;
    };
    tvOrden->OnGetGroupText = [this](GridColumn* c, const GridRecord& r, QString& text) {
        const int reserva = r.Values(QStringLiteral("ReservId")).toInt();
        const QString fecha = QStringLiteral("dd/mm/yyyy hh:nn");
        if (c && c->FieldName() == QLatin1String("ReservId")) {
            if (const TransfusionLines::RequestSummary* s = FOrdenesMed.firstOfRequest(reserva))
                text = QStringLiteral("Reserva Id.: %1                   Fecha Reserva : ").arg(s->ReservId) +
                       FormatDateTime(fecha, s->FechaReserv) + QStringLiteral("         Reservado por : ") + s->NombreUsr;
        } else if (const TransfusionLines::RequestSummary* s = FOrdenesMed.find(
                       TransfusionLines::requestKey(reserva, r.Values(QStringLiteral("ComponenTrsId")).toInt()))) {
            text = QStringLiteral("Componente: ") + s->NombreCompt + QStringLiteral("         Cantidad: ") + s->Cantidad +
                   QStringLiteral("         Ordenado por : ") + s->NombreUsr + QStringLiteral("             El    ") +
                   FormatDateTime(fecha, s->FechaReserv);
        }
    };
    connect(tvOrden, &QAbstractItemView::clicked, this, [this](const QModelIndex&) {
        guarded([this] { tvOrdenCellClick(tvOrden->focusedColumn()); });
    });

    // Under each line, its vital signs.
    tvDetalle = tvOrden->addDetailLevel(QStringLiteral("tvDetalle"));
    tvDetalle->setKeyFields(QStringLiteral("ComponenTrsId;ItemId"));
    tvDetalle->addColumn(QStringLiteral("tvDetalleFechaToma"), QStringLiteral("FechaToma"), QStringLiteral("Fecha - Hora"))
        ->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    tvDetalle->addColumn(QStringLiteral("tvDetalleHoraToma"), QStringLiteral("FechaToma"), QStringLiteral("Hora"))->DisplayFormat =
        QStringLiteral("hh:nn");
    const std::pair<const char*, const char*> signos[] = {
        {"TensionArt", "Tension Art."}, {"FrecCard", "FC."},         {"Temperatura", "Temp."},
        {"NombreTm", "Momento"},       {"Reaccion", "Reaccion"},    {"Observacion", "Observacion"},
        {"NombreUsr", "Registrado por"}, {"ModificaId", "ModificaId"}};
    for (const auto& [field, caption] : signos)
        tvDetalle->addColumn(QStringLiteral("tvDetalle") + QLatin1String(field), QLatin1String(field), QString::fromUtf8(caption));
    tvDetalle->columnByName(QStringLiteral("tvDetalleModificaId"))->Visible = false;
}

void TfrmMorbidityFormsTrsSg::doCreateForm(StringList& AParams)
{
    setGridParams(tvOrden);
    tvOrden->setGroupRowHeight(25);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    FormHelpers::setActionImages(dm, *acManager);
    if (dm->ilImages)
        mnAtencion->setImages(dm->ilImages);
    dmLocal = new TdmMorbidityForms(this);
    dmLocal->setConexion(*dm);
    FUsuarioId = dm->svrParams().values(QStringLiteral("UsuarioId")).trimmed().toInt();
    VerificarPermisos();
    TClientDataSet* registro = dmLocal->tbRegistro;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    detalle->BeforePost = &TfrmMorbidityFormsTrsSg::tbSignosVitalBeforePost;
    auto detach = FormHelpers::ScopeExit([this, detalle] {
        detalle->BeforePost = nullptr;
        dmLocal->svrCont->CloseConexion();
    });
    FIngresoId = morbiditytrf::paramInt(AParams, "IngresoId");
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAdmonPlanTransfDet"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        registro->Close();
        call->getDataSet(registro);
        call->getDataSet(detalle, tbDetalleFldI, QStringLiteral("Detalle"), false, true);
        call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld, QStringLiteral("Ingreso"), false, true);
    }
    if (registro->Active() && registro->FindField(QStringLiteral("ReservId"))) {
        registro->AddIndex(kNovedadIndex, morbiditytrf::kLineKeys, {}, QStringLiteral("ReservId"));
        registro->SetIndexName(kNovedadIndex);
    }
    if (detalle->Active() && detalle->FindField(QStringLiteral("FechaToma")))
        detalle->SetIndexFieldNames(QStringLiteral("ComponenTrsId;ItemId;FechaToma"));
    GenerarResumenOrden();
    dsRegistro->SetDataSet(registro);
    dsDetalle->SetDataSet(detalle);
    tvOrden->setDataSource(dsRegistro);
    tvDetalle->setDataSource(dsDetalle);
    if (registro->Active() && !registro->IsEmpty())
        tvOrden->focusRecNo(registro->RecNo());
}

void TfrmMorbidityFormsTrsSg::VerificarPermisos()
{
    TdmBase* dm = dmData();
    if (!dm->getPermiso(kPrograma, QStringLiteral("DSG")))
        acDiseno->setExecuteHandler({});
    lkRegistrar->setVisible(dm->getPermiso(kPrograma, QStringLiteral("AMD")));
    lkIniciar->setVisible(dm->getPermiso(kPrograma, QStringLiteral("MED")));
}

void TfrmMorbidityFormsTrsSg::tbSignosVitalBeforePost(TClientDataSet& DataSet)
{
    TField* s = DataSet.FindField(QStringLiteral("TensionArtS"));
    TField* d = DataSet.FindField(QStringLiteral("TensionArtD"));
    if (TField* t = DataSet.FindField(QStringLiteral("TensionArt")); t && s && d)
        t->SetAsString(FloatToStr(s->IsNull() ? 0.0 : s->AsFloat()) + QLatin1Char('/') +
                       FloatToStr(d->IsNull() ? 0.0 : d->AsFloat()));
}

void TfrmMorbidityFormsTrsSg::GenerarResumenOrden()
{
    if (dmLocal->tbRegistro->Active())
        FOrdenesMed.addFrom(*dmLocal->tbRegistro, kCampos);
}

bool TfrmMorbidityFormsTrsSg::admisionAbierta() const
{
    const QString estado = dmLocal ? FormHelpers::fieldText(dmLocal->tbIngreso, QStringLiteral("Estado")) : QString();
    return estado == QLatin1String("AC") || estado == QLatin1String("SU");
}

QString TfrmMorbidityFormsTrsSg::lineText(const char* AField) const
{
    return FormHelpers::fieldText(dmLocal->tbRegistro, QLatin1String(AField));
}

int TfrmMorbidityFormsTrsSg::lineInt(const char* AField) const
{
    return FormHelpers::fieldInt(dmLocal->tbRegistro, QLatin1String(AField));
}

TfrmMorbidityFormsTrsSg::LinkState TfrmMorbidityFormsTrsSg::lineState() const
{
    return {admisionAbierta(), lineText("EstadoCmp"), lineText("CausaEst"),
            morbiditytrf::dateSet(morbiditytrf::rowDate(dmLocal->tbRegistro, QStringLiteral("FechaIni")))};
}

QString TfrmMorbidityFormsTrsSg::registrarText() const
{
    return tvOrden->isFocusedRowDataRow() ? lineState().registrar() : QString();
}

QString TfrmMorbidityFormsTrsSg::iniciarText() const
{
    return tvOrden->isFocusedRowDataRow() ? lineState().iniciar() : QString();
}

int TfrmMorbidityFormsTrsSg::signoActual() const
{
    TClientDataSet* detalle = dmLocal->tbDetalle;
    if (!detalle->Active() || detalle->IsEmpty() || !detalle->FindField(QStringLiteral("RegistroId")))
        return 0;
    const int componente = lineInt("ComponenTrsId");
    const int item = lineInt("ItemId");
    const bool enLinea = FormHelpers::fieldInt(detalle, QStringLiteral("ComponenTrsId")) == componente
                         && FormHelpers::fieldInt(detalle, QStringLiteral("ItemId")) == item;
    if (!enLinea && !detalle->Locate(QStringLiteral("ComponenTrsId;ItemId"), QVariantList{componente, item}))
        return 0;
    return FormHelpers::fieldInt(detalle, QStringLiteral("RegistroId"));
}

void TfrmMorbidityFormsTrsSg::tvOrdenCellClick(GridColumn* AColumn)
{
    if (!AColumn || (AColumn != lkRegistrar && AColumn != lkIniciar) || !tvOrden->isFocusedRowDataRow())
        return;
    const TfrmMorbidityFormsTrsSg::LinkState linea = lineState();
    // Nothing runs on a closed admission, nor on a line closed for good.
    if (!linea.abierta || linea.cerradaSinAccion())
        return;
    if (AColumn == lkIniciar) {
        abrir(QStringLiteral("TfrmMorbidityFormsInicTfs"), 1, false);
        return;
    }
    if (linea.estado == QLatin1String("CE") && linea.causa != QLatin1String("TR"))
        return;
    abrir(QStringLiteral("TfrmMorbidityFormsAdmTfs"), 0, true);
}

void TfrmMorbidityFormsTrsSg::abrir(const QString& AClass, int AOperacion, bool ASignos)
{
    FReservId = lineInt("ReservId");
    const int registro = signoActual();
    StringList params{QStringLiteral("ReservId=%1").arg(FReservId),
                      QStringLiteral("ComponenTrsId=%1").arg(lineInt("ComponenTrsId")),
                      QStringLiteral("ItemId=%1").arg(lineInt("ItemId")), QStringLiteral("RegistroId=%1").arg(registro),
                      QStringLiteral("Operacion=%1").arg(AOperacion)};
    FormHelpers::showModalForm(*this, morbiditytrf::kLibrary, AClass, params, [this, ASignos](StringList& results) {
        if (ASignos)
            MedicamentoEditFinish(results);
        else
            MedicamentoEditFinish1(results);
    });
}

void TfrmMorbidityFormsTrsSg::MedicamentoEditFinish(StringList& AResults)
{
    TClientDataSet* detalle = dmLocal->tbDetalle;
    TClientDataSet* signo = getClientDataSet(AResults, QStringLiteral("Registro"));
    if (signo && signo->Active() && !signo->IsEmpty()) {
        detalle->BeforePost = &TfrmMorbidityFormsTrsSg::tbSignosVitalBeforePost;
        auto detach = FormHelpers::ScopeExit([detalle] { detalle->BeforePost = nullptr; });
        signo->First();
        const TRecOperation op = getRecOperation(AResults);
        if (!detalle->Active()) {
            // A monitor opened without vital signs takes the first one taken as its list,
            // with the sign's fields and the pressure's text.
            if (op == rcAdd) {
                TFieldDefs propios;
                for (int i = 0; i < tbDetalleFldI->FieldDefs().Count(); ++i)
                    if (const TFieldDef& d = tbDetalleFldI->FieldDefs()[i]; !signo->FindField(d.Name()))
                        propios.Add(d.Name(), d.DataType(), d.Size());
                CopyClientDataSet(signo, detalle, true, &propios);
                if (detalle->FindField(QStringLiteral("FechaToma")))
                    detalle->SetIndexFieldNames(QStringLiteral("ComponenTrsId;ItemId;FechaToma"));
                dsDetalle->SetDataSet(detalle);
                tvDetalle->setDataSource(dsDetalle);
            }
        } else if (op == rcAdd)
            AppendRecordCDS(signo, detalle);
        else if (detalle->Locate(QStringLiteral("RegistroId"), signo->FieldByName(QStringLiteral("RegistroId"))->Value()))
            op == rcDel ? detalle->Delete() : CopyRecordCDS(signo, detalle, false);
    }
    ActualizarMedicamento(getClientDataSet(AResults, QStringLiteral("Medicamento")));
}

void TfrmMorbidityFormsTrsSg::MedicamentoEditFinish1(StringList& AResults)
{
    ActualizarMedicamento(getClientDataSet(AResults, QStringLiteral("Medicamento")));
}

void TfrmMorbidityFormsTrsSg::ActualizarMedicamento(TClientDataSet* ALinea)
{
    if (!ALinea || !ALinea->Active() || ALinea->IsEmpty())
        return;
    for (const QString& key : morbiditytrf::kLineKeys.split(QLatin1Char(';')))
        if (!ALinea->FindField(key))
            return;
    // The dialog's row is its own: kept here until the dialog is gone, then put on the
    // line of its keys (none when the monitor no longer lists it).
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    ALinea->First();
    CopyClientDataSet(ALinea, trabajo, true);
    postDeferred([this] {
        TClientDataSet* registro = dmLocal->tbRegistro;
        TClientDataSet* trabajo = dmLocal->tbTrabajo;
        if (!registro->Active() || !trabajo->Active())
            return;
        // The focused line closed while its row changes, and open again after: its vital
        // signs, a new one among them, in view.
        const int enfocada = tvOrden->focusedSourceRow();
        if (enfocada >= 0)
            tvOrden->setDetailExpanded(enfocada, false);
        trabajo->First();
        mergeRowsByKey(trabajo, registro, morbiditytrf::kLineKeys);
        tvOrden->refresh();
        if (const int ahora = tvOrden->focusedSourceRow(); enfocada >= 0 && ahora >= 0)
            tvOrden->setDetailExpanded(ahora, true);
    });
}

void TfrmMorbidityFormsTrsSg::acImprimirExecute(int ATag)
{
    TdmPrint print(this);
    // Whatever the print does, the monitor keeps its order and its line.
    auto close = FormHelpers::ScopeExit([this] { dmLocal->svrCont->CloseConexion(); });
    print.setServerConn(dmLocal->svrCont, dmData() ? dmData()->getEmpresaId() : 0);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadImpr"), QStringLiteral("THospital"));
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"));
    }
    const TransfusionLines::SheetData sheet(*dmLocal->tbRegistro, *dmLocal->tbDetalle, *dmLocal->tbTrabajo,
                                            &tbInformeFld->FieldDefs(), morbiditytrf::kLineKeys, kNovedadIndex, true);
    const PrintBinding binding{.code = QStringLiteral("MORBIDITYFORMSTRF"),
                               .datasets = {{.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso")},
                                            {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                            {.userName = QStringLiteral("Ordenes"), .dataset = QStringLiteral("tbRegistro")},
                                            {.userName = QStringLiteral("Detalle"), .dataset = QStringLiteral("tbTrabajo")}}};
    runPrintBinding(print, binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag,
                    designOptions(*acDiseno));
}
