#include "health/patientadmission/frmPatientAdmissionAydxUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionGrids.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/rtl/MessageService.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Skins.h"
#include "platform/widgets/ToolBar.h"

#include <QToolButton>

#include <algorithm>
#include <QVBoxLayout>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionAydx(QObject* AOwner) { return new TfrmPatientAdmissionAydx(AOwner); }

namespace {

const QString kAydxLinkStyle = QStringLiteral("AydxLinkStyle");
const QString kAydxLibreria = QStringLiteral("CLINICALRECORDFORMS.BPL");
const QString kAydxActoQx = QStringLiteral("TfrmClinicalRecordFormsAcQx");

// The settings of each kind of order.
struct AydxTipo {
    const char* tipo;
    const char* caption;        // the form's and the page's
    const char* descripcion;    // the description column's
    bool cantidad;              // the quantity column shown
    bool atencion;              // the toolbar "Atención" shown
};
const AydxTipo kAydxTipos[] = {
    {"D", "Ayudas Diagnósticas", "Descripción de la Ayuda Diagnóstica", true, false},
    {"C", "Atención Procedimientos", "Descripción del Procedimiento", true, false},
    {"E", "Inter Consultas", "Descripción de la Consulta", true, false},
    {"Q", "Actos Quirúrgicos", "Descripción del Acto Quirúrgico", false, true},
};

// While the lines load: the description with its remarks and specialty, and the link's text.
void aydxLineaBeforePost(TClientDataSet& ds, const QString& ATipoOrden)
{
    auto text = [&ds](const char* name) { return FormHelpers::fieldText(&ds, QString::fromLatin1(name)); };
    QString nombre = text("NombreProd");
    if (const QString d = text("Descripcion"); !d.isEmpty())
        nombre += QChar(13) + d;
    if (const QString e = text("NombreEspc"); !e.isEmpty())
        nombre += QChar(13) + QStringLiteral("ESPECIALIDAD: ") + e;
    if (TField* calc = ds.FindField(QStringLiteral("NombreCalc")))
        calc->SetAsString(nombre);
    QString link;
    if (ATipoOrden == QLatin1String("E"))
        link = FormHelpers::fieldInt(&ds, QStringLiteral("NovedadDet")) <= 0 ? QStringLiteral("Atender Consulta")
                                                                              : QStringLiteral("Modificar Consulta");
    else
        link = text("Estado") == QLatin1String("AC") ? QStringLiteral("Diligenciar Resultado")
                                                      : QStringLiteral("Modificar Resultado");
    if (TField* f = ds.FindField(QStringLiteral("TextoColum")))
        f->SetAsString(link);
}

} // namespace

TfrmPatientAdmissionAydx::TfrmPatientAdmissionAydx(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionAydx"));
    setFormClassName(QStringLiteral("TfrmPatientAdmissionAydx"));
    setCaption(QStringLiteral("Ayudas Diagnósticas"));
    resize(820, 520);
    dsNovedad = new TDataSource(QStringLiteral("dsNovedad"), this);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acActoQuirurgico = FormHelpers::addAction(*acManager, this, QStringLiteral("acActoQuirurgico"),
                                              QStringLiteral("Acto Quirúrgico"), QStringLiteral("verify"));
    acHojaGasto = FormHelpers::addAction(*acManager, this, QStringLiteral("acHojaGasto"), QStringLiteral("Hoja de Gastos"),
                                         QStringLiteral("note"));
    acAnestesia = FormHelpers::addAction(*acManager, this, QStringLiteral("acAnestesia"),
                                         QStringLiteral("Registro de Anestesia"), QStringLiteral("note"));
    acActoQuirurgico->setExecuteHandler([this](Action&) { acActoQuirurgicoExecute(); });
    acHojaGasto->setExecuteHandler([this](Action&) { acHojaGastoExecute(); });
    acAnestesia->setExecuteHandler([this](Action&) { acAnestesiaExecute(); });
    for (Action* a : {acActoQuirurgico, acHojaGasto})
        a->setUpdateHandler([this](Action& act) { act.setEnabled(tvOrden->isFocusedRowDataRow()); });
    acAnestesia->setUpdateHandler([](Action& act) { act.setEnabled(true); });

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    bmAtencion = new ToolBar(this, QStringLiteral("bmAtencion"));
    bmAtencion->setWindowTitle(QStringLiteral("Atención"));
    for (Action* a : {acActoQuirurgico, acHojaGasto, acAnestesia}) {
        if (a == acAnestesia)
            bmAtencion->addSeparator();
        auto* button = new QToolButton(bmAtencion);
        button->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        button->setDefaultAction(a);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bmAtencion->addWidget(button);
    }
    root->addWidget(bmAtencion);
    pcAtencion = new PageControl(this, QStringLiteral("pcAtencion"));
    tsAtencion = pcAtencion->addSheet(QStringLiteral("tsAtencion"), QStringLiteral("Ayudas Diagnósticas"));
    auto* page = new QVBoxLayout(tsAtencion);
    page->setContentsMargins(0, 0, 0, 0);
    tvOrden = new GridView(tsAtencion, QStringLiteral("tvOrden"));
    page->addWidget(tvOrden, 1);
    root->addWidget(pcAtencion, 1);

    tvOrden->setDataSource(dsNovedad);
    addGridColumns(tvOrden, {
        {"tvOrdenNovedadId", "NovedadId", "Plan de Manejo", "", 0},
        {"tvOrdenCodigoProd", "CodigoProd", "Código", "", 80},
        {"tvOrdenNombreCalc", "NombreCalc", "Descripción de la Ayuda Diagnóstica", "", 380},
        {"tvOrdenCantidad", "Cantidad", "Ordenado", "#,##0.00", 70},
        {"tvOrdenTextoColum", "TextoColum", " ", "", 140},
        {"tvOrdenNovedadDet", "NovedadDet", "NovedadDet", "", 0},
        {"tvOrdenNombreEspc", "NombreEspc", "Especialidad", "", 0},
        {"tvOrdenDescripcion", "Descripcion", "Observación", "", 0},
        {"tvOrdenTipoRegId", "TipoRegId", "Tipo", "", 0},
        {"tvOrdenEstado", "Estado", "Estado", "", 0},
    });
    for (const char* hidden : {"tvOrdenNovedadId", "tvOrdenNovedadDet", "tvOrdenNombreEspc", "tvOrdenDescripcion",
                               "tvOrdenTipoRegId", "tvOrdenEstado"})
        tvOrden->columnByName(QString::fromLatin1(hidden))->setVisible(false);
    GridColumn* plan = tvOrden->columnByName(QStringLiteral("tvOrdenNovedadId"));
    plan->setSortOrder(GridSortOrder::Descending);   // the newest plan first
    plan->setGroupIndex(0);
    tvOrden->columnByName(QStringLiteral("tvOrdenNombreCalc"))->Kind = GridCellKind::MultiLineText;
    GridColumn* link = tvOrden->columnByName(QStringLiteral("tvOrdenTextoColum"));
    link->Alignment = Qt::AlignHCenter;
    link->Options.Sorting = false;
    link->Options.Filtering = false;
    tvOrden->OnGetGroupText = [this](GridColumn*, const GridRecord& record, QString& text) {
        text = FOrdenesMed.text(record.Values(QStringLiteral("NovedadId")).toInt());
    };
    tvOrden->OnGetCellCursor = [](const GridRecord& r, GridColumn* c) {
        return c->objectName() == QLatin1String("tvOrdenTextoColum") && !r.Values(QStringLiteral("TextoColum")).toString().isEmpty()
                   ? Qt::PointingHandCursor
                   : Qt::ArrowCursor;
    };
    tvOrden->OnGetContentStyle = [this](const GridRecord&, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        return dm && c->objectName() == QLatin1String("tvOrdenTextoColum") ? dm->getStyle(kAydxLinkStyle) : nullptr;
    };
    // A click on a non-empty link cell captures the line's result.
    connect(tvOrden, &QAbstractItemView::clicked, this, [this](const QModelIndex&) {
        guarded([this] {
            GridColumn* c = tvOrden->focusedColumn();
            if (!tvOrden->isFocusedRowDataRow() || !c || c->objectName() != QLatin1String("tvOrdenTextoColum")
                || FormHelpers::fieldText(dmLocal->tbNovedad, QStringLiteral("TextoColum")).isEmpty())
                return;
            CapturarResultado();
        });
    });
}

TfrmPatientAdmissionAydx::~TfrmPatientAdmissionAydx()
{
    dsNovedad->SetDataSet(nullptr);
}

void TfrmPatientAdmissionAydx::setIniParams()
{
    setGridParams(tvOrden);
    tvOrden->setGroupRowHeight(25);
    TdmBase* dm = dmData();
    bmAtencion->setImages(dm->ilImages);
    FormHelpers::setActionImages(dm, *acManager);
    if (!dm->getStyle(kAydxLinkStyle)) {
        CellStyle* s = dm->AddAppStyle(kAydxLinkStyle, QColor(), Qt::blue);
        s->Font.setUnderline(true);
        s->HasFont = true;
    }
    const QString skin = Skins::currentSkin() + QStringLiteral("Main");
    if (Skins::isKnown(skin))
        Skins::applyTo(pcAtencion, skin);
}

void TfrmPatientAdmissionAydx::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    setIniParams();
    dmLocal = new TdmPatientAdmission(this);
    // The line's texts; the link's field holds "Diligenciar Resultado" whole.
    dmLocal->addDataSet({.name = QStringLiteral("tbAydxFld"),
                         .fields = {{QStringLiteral("NombreCalc"), ftMemo}, {QStringLiteral("TextoColum"), ftString, 30}}});
    dmLocal->setConexion(*dm, false);
    FormHelpers::ScopeExit close([this] { dmLocal->svrCont->CloseConexion(); });
    FAutorizadoAYD = dm->getPermiso(kPrograma, Opcion::AYD);
    FAutorizadoPRC = dm->getPermiso(kPrograma, Opcion::PRC);
    FAutorizadoMED = dm->getPermiso(kPrograma, Opcion::MED);
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
    FTipoOrden = AParams.values(QStringLiteral("TipoOrden")).trimmed();
    cargarOrdenes();
    FOrdenesMed.collect(*dmLocal->tbNovedad);
    configurarTipo();
    dsNovedad->SetDataSet(dmLocal->tbNovedad);
}

void TfrmPatientAdmissionAydx::cargarOrdenes()
{
    TClientDataSet* novedad = dmLocal->tbNovedad;
    // The line naming runs only while the lines load.
    const QString tipo = FTipoOrden;
    novedad->BeforePost = [tipo](TClientDataSet& ds) { aydxLineaBeforePost(ds, tipo); };
    FormHelpers::ScopeExit unhook([novedad] { novedad->BeforePost = {}; });
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAdminPlanManejoProc"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
    call->AddParam(QStringLiteral("TipoOrden"), FTipoOrden);
    novedad->SetIndexFieldNames(QString());
    call->getDataSet(novedad, dmLocal->dataset(QStringLiteral("tbAydxFld")));
    call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld, QStringLiteral("Ingreso"), false, true);
    if (novedad->Active() && novedad->FindField(QStringLiteral("NovedadId")) && novedad->FindField(QStringLiteral("ItemId"))) {
        novedad->AddIndex(QStringLiteral("Novedad"), QStringLiteral("NovedadId;ItemId"), {}, QStringLiteral("NovedadId"));
        novedad->SetIndexName(QStringLiteral("Novedad"));
        novedad->First();
    }
}

void TfrmPatientAdmissionAydx::configurarTipo()
{
    const AydxTipo* t = &kAydxTipos[0];
    for (const AydxTipo& k : kAydxTipos)
        if (FTipoOrden == QLatin1String(k.tipo))
            t = &k;
    setCaption(QString::fromUtf8(t->caption));
    tsAtencion->setCaption(QString::fromUtf8(t->caption));
    tvOrden->columnByName(QStringLiteral("tvOrdenNombreCalc"))->setCaption(QString::fromUtf8(t->descripcion));
    tvOrden->columnByName(QStringLiteral("tvOrdenCantidad"))->setVisible(t->cantidad);
    const bool link = FTipoOrden == QLatin1String("D")   ? FAutorizadoAYD
                      : FTipoOrden == QLatin1String("C") ? FAutorizadoPRC
                                                         : FAutorizadoMED;
    tvOrden->columnByName(QStringLiteral("tvOrdenTextoColum"))->setVisible(link);
    bmAtencion->setVisible(t->atencion);
}

int TfrmPatientAdmissionAydx::focusedInt(const char* AField) const
{
    return FormHelpers::fieldInt(dmLocal->tbNovedad, QString::fromLatin1(AField));
}

// ---------------------------------------------------------------- capture of a result

void TfrmPatientAdmissionAydx::CapturarResultado()
{
    FormHelpers::ScopeExit close([this] { dmLocal->svrCont->CloseConexion(); });
    int itemId = focusedInt("ItemId");
    const int plan = focusedInt("NovedadId");
    const int producto = focusedInt("ProductoId");
    TClientDataSet* fila = dmLocal->tbTrabajo;
    int registro = 0;
    if (FTipoOrden != QLatin1String("Q")) {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFormItemRegistroNov"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), plan);
        call->AddParam(QStringLiteral("ItemId"), itemId);
        fila->Close();
        call->getDataSet(fila);
        registro = FormHelpers::fieldInt(fila, QStringLiteral("NovedadDet"));
    } else {
        registro = reporteQuirurgico(false);
        if (!fila->Active() || fila->IsEmpty()) {
            {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFormActoQx"), QStringLiteral("THospital"));
                fila->Close();
                call->getDataSet(fila);
            }
            if (!fila->Active() || fila->IsEmpty())
                throw AppError(QStringLiteral("No es posible diligenciar el Acto Quirúrgico. No se ha definido un servicio "
                                              "para registrar el Acto Quirúrgico"));
            if (FormHelpers::fieldText(fila, QStringLiteral("classForm")).isEmpty())
                throw AppError(QStringLiteral("No es posible diligenciar el Acto Quirúrgico. No se ha definido un Formulario "
                                              "para registrar el Acto Quirúrgico"));
        }
        itemId = 0;
    }
    // A record at or below 0 is none.
    registro = std::max(registro, 0);
    const QString library = FormHelpers::fieldText(fila, QStringLiteral("bplFile"));
    const QString cls = FormHelpers::fieldText(fila, QStringLiteral("ClassForm"));
    if (cls.isEmpty())
        throw AppError(QStringLiteral("No es posible diligenciar el registro. No se encontró un formulario asociado al "
                                      "procedimiento seleccionado"));
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(registro),
                      QStringLiteral("Operacion=") + QString::number(registro != 0 ? 1 : 0),
                      QStringLiteral("FormId=") + FormHelpers::fieldText(fila, QStringLiteral("FormId")),
                      QStringLiteral("NovedadIn=") + QString::number(plan),
                      QStringLiteral("ItemId=") + QString::number(itemId),
                      QStringLiteral("ProductoId=") + QString::number(producto)};
    abrirCaptura(library, cls, params);
    AddResultParam(QStringLiteral("Operacion"), 0, true);
    AddResultParam(QStringLiteral("Novedad"), static_cast<QObject*>(fila));
}

void TfrmPatientAdmissionAydx::abrirCaptura(const QString& ALibrary, const QString& AClass, StringList& AParams)
{
    // The server names the class: only a clinical event form opens, from a library the
    // loader accepts.
    FormRegistry::RequiredMarks onlyEvents(FormRegistry::EventForm);
    OpenNewForm(ALibrary, AClass, &AParams, doCloseForm, true);
}

int TfrmPatientAdmissionAydx::reporteQuirurgico(bool ADetalle)
{
    TClientDataSet* fila = dmLocal->tbTrabajo;
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadDetalleIn"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
    call->AddParam(QStringLiteral("NovedadId"), focusedInt("NovedadId"));
    fila->Close();
    call->getDataSet(fila);
    if (ADetalle)
        call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Detalle"), false, true);
    return fila->Active() && !fila->IsEmpty() ? FormHelpers::fieldInt(fila, QStringLiteral("NovedadId")) : 0;
}

// ---------------------------------------------------------------- surgical acts

void TfrmPatientAdmissionAydx::abrirActoQx(bool AAnestesia)
{
    int registro = 0;
    int plan = 0;
    {
        FormHelpers::ScopeExit close([this] { dmLocal->svrCont->CloseConexion(); });
        plan = focusedInt("NovedadId");
        registro = reporteQuirurgico(false);
    }
    StringList params{QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(registro),
                      QStringLiteral("Operacion=") + QString::number(registro != 0 ? 1 : 0),
                      QStringLiteral("NovedadIn=") + QString::number(plan)};
    if (AAnestesia)
        params.add(QStringLiteral("Anestesia=S"));
    OpenNewForm(kAydxLibreria, kAydxActoQx, &params, doCloseForm, true);
}

void TfrmPatientAdmissionAydx::acActoQuirurgicoExecute()
{
    abrirActoQx(false);
}

void TfrmPatientAdmissionAydx::acAnestesiaExecute()
{
    abrirActoQx(true);
}

void TfrmPatientAdmissionAydx::acHojaGastoExecute()
{
    TClientDataSet* fila = dmLocal->tbTrabajo;
    bool existia = false;
    {
        FormHelpers::ScopeExit close([this] { dmLocal->svrCont->CloseConexion(); });
        const int plan = focusedInt("NovedadId");
        reporteQuirurgico(true);
        existia = fila->Active() && !fila->IsEmpty();
        if (!existia) {
            // The expense sheet is created with the expense rows just read.
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("guardarNovedadDetalleQx"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadIn"), plan);
            call->AddParam(QStringLiteral("Operacion"), 0);
            call->AddParam(QStringLiteral("FormId"), 23);
            call->AddParam(QStringLiteral("Detalle"), dmLocal->tbDetalle);
            fila->Close();
            call->getDataSet(fila);
        }
    }
    AddResultParam(QStringLiteral("Operacion"), existia ? 1 : 0, true);
    AddResultParam(QStringLiteral("Novedad"), static_cast<QObject*>(fila));
    AddResultParam(QStringLiteral("HojaGasto"), QStringLiteral("S"));
    Close(mrOk);
}
