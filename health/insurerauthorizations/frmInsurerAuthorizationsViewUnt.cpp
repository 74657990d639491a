#include "health/insurerauthorizations/frmInsurerAuthorizationsViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "health/insurerauthorizations/dmInsurerAuthorizationsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

namespace {

struct ViewColumn {
    const char* field;
    const char* caption;
    bool filters;
};

// The list's columns, in order; the first ones take no part in the filter row.
const ViewColumn kViewColumns[] = {
    {"AutorizaInt", "Solicitud", false},
    {"HoraAut", "Fecha Solicitud", false},
    {"TipoAutId", "Tipo Solicitud", false},
    {"NumeroNit", "Identificación", false},
    {"NombreBen", "Nombre Beneficiario", false},
    {"CodigoFdo", "Entidad", true},
    {"NombreFdo", "Nombre Entidad", true},
    {"EMail", "Correo Electrónico", false},
    {"NombreUsr", "Profesional", true},
    {"NombreEsp", "Especialidad", true},
    {"Estado", "Estado", true},
    {"NombreEstd", "Nombre Estado", true},
};

int paramInt(const StringList& AParams, const QString& AName)
{
    bool ok = false;
    const int v = AParams.values(AName).trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

TfrmInsurerAuthorizationsView::TfrmInsurerAuthorizationsView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmInsurerAuthorizationsView"));
    setCaption(QStringLiteral("Autorizaciones E.P.S."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* image, int tag) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                      QLatin1String(image), tag);
    };
    acBuscar = action("acBuscar", "Buscar", "find", 0);
    acBuscar->setToolTip(QStringLiteral("Buscar Autorizaciones"));
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acNuevo = action("acNuevo", "Nuevo", "new", 0);
    acNuevo->setToolTip(QStringLiteral("Nueva Solicitud Autorización"));
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditar = action("acEditar", "Editar", "edit", 1);
    acEditar->setToolTip(QStringLiteral("Modificar Solicitud"));
    acEditar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acAnular = action("acAnular", "Anular", "delete", 2);
    acAnular->setToolTip(QStringLiteral("Anular Solicitud"));
    acAnular->setShortcut(QKeySequence(Qt::Key_Delete));
    acImprimir = action("acImprimir", "Imprimir", "print", 3);
    acImprimir->setToolTip(QStringLiteral("Imprimir Solicitud"));
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acDetalle = action("acDetalle", "Detalle Solicitud", "detail", 0);
    acDetalle->setShortcut(QKeySequence(Qt::Key_F6));
    acExcel = action("acExcel", "Copiar a Excel", "excel", 0);

    tbAutoriza = new ToolBar(this, QStringLiteral("tbAutoriza"));
    tbAutoriza->setWindowTitle(QStringLiteral("Autorizaciones"));
    const auto button = [this](QAction* a) { DocumentList::addButton(*tbAutoriza, a); };
    button(acBuscar);
    button(acNuevo);
    button(acEditar);
    tbAutoriza->addSeparator();
    button(acAnular);
    tbAutoriza->addSeparator();
    button(acImprimir);
    tbAutoriza->addSeparator();
    button(acDetalle);
    tbAutoriza->addSeparator();
    FormHelpers::addMenuButton(tbAutoriza, QStringLiteral("btHerramientas"), QStringLiteral("Herramientas"), {acExcel},
                               QStringLiteral("tools"));
    layout->addWidget(tbAutoriza);
    buildGrid();
    layout->addWidget(tvDatos, 1);

    const auto rule = DocumentList::enableWhen;
    rule(acBuscar, [this] { return FIngresoId == 0; });
    rule(acNuevo, [this] { return FTipoAutId == 2; });
    rule(acEditar, [this] { return GridHaveRecords(tvDatos); });
    rule(acAnular, [this] {
        return GridHaveRecords(tvDatos) &&
               FormHelpers::fieldText(dmLocal ? dmLocal->tbDatos : nullptr, QStringLiteral("Estado")) == QLatin1String("AC");
    });
    rule(acImprimir, [this] { return GridHaveRecords(tvDatos); });
    rule(acDetalle, [this] { return GridHaveRecords(tvDatos); });
    rule(acExcel, [this] { return GridHaveRecords(tvDatos, true); });
    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    for (Action* a : {acNuevo, acEditar, acAnular})
        a->setExecuteHandler([this](Action& act) { acNuevoExecute(act.Tag()); });
    acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
    acDetalle->setExecuteHandler([this](Action&) { acDetalleExecute(); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Autorizaciones")); });
    setFocusCtl(tvDatos);
}

TfrmInsurerAuthorizationsView::~TfrmInsurerAuthorizationsView()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

void TfrmInsurerAuthorizationsView::buildGrid()
{
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    for (const ViewColumn& c : kViewColumns) {
        GridColumn* col = tvDatos->addColumn(QStringLiteral("tvDatos") + QLatin1String(c.field), QLatin1String(c.field),
                                             QString::fromUtf8(c.caption));
        col->Options.Filtering = c.filters;
        col->Options.Editing = false;
    }
    tvDatos->columnByName(QStringLiteral("tvDatosAutorizaInt"))->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
    GridColumn* hora = tvDatos->columnByName(QStringLiteral("tvDatosHoraAut"));
    hora->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    hora->Alignment = Qt::AlignHCenter;
    GridColumn* tipo = tvDatos->columnByName(QStringLiteral("tvDatosTipoAutId"));
    tipo->Kind = GridCellKind::ImageCombo;
    tipo->ImageItems.Add(QStringLiteral("Ingreso Urgencias"), 1);
    tipo->ImageItems.Add(QStringLiteral("Autorización Servicios"), 2);
    tvDatos->columnByName(QStringLiteral("tvDatosEstado"))->Alignment = Qt::AlignHCenter;
    tvDatos->OnGetContentStyle = [this](const GridRecord& ARecord, GridColumn*) -> CellStyle* {
        TdmBase* dm = dmData();
        if (dm && ARecord.Values(QStringLiteral("Estado")).toString() == QLatin1String("AN"))
            return dm->getStyle(QStringLiteral("StateAN"));
        return nullptr;
    };
    tvDatos->OnCellDblClick = [this](GridColumn*) {
        acEditar->update();
        if (acEditar->isEnabled())
            acEditar->execute();
    };
}

void TfrmInsurerAuthorizationsView::doCreateForm(StringList& AParams)
{
    setGridParams(tvDatos);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir las autorizaciones."));
    FormHelpers::setActionImages(dm, *acManager);
    if (dm->ilImages)
        tbAutoriza->setImages(dm->ilImages);
    dmLocal = new TdmInsurerAuthorizations(this);
    AddMenu(tbAutoriza);
    FTipoAutId = paramInt(AParams, QStringLiteral("TipoAutId"));
    FIngresoId = paramInt(AParams, QStringLiteral("IngresoId"));
    dmLocal->setConexion(*dm);
    VerificarPermisos();
    ConfigurarForma();
    FFormFind = std::make_unique<SearchDialogBinding>(kInsurerAuthorizationsLibrary,
                                                       QStringLiteral("TfrmInsurerAuthorizationsFind"));
    FFormFind->createLines = {QStringLiteral("TipoAutId=%1").arg(FTipoAutId)};
    if (FIngresoId > 0) {
        TClientDataSet* p = dmLocal->tbParams;
        p->Append();
        p->FieldByName(QStringLiteral("IngresoId"))->SetAsInteger(FIngresoId);
        p->FieldByName(QStringLiteral("TipoAutId"))->SetAsInteger(FTipoAutId);
        p->Post();
    }
    doUpdateForm(AParams);
}

void TfrmInsurerAuthorizationsView::VerificarPermisos()
{
    TdmBase& dm = *dmData();
    FModulo = AuthorizationKeys::programKey(dm, FTipoAutId);
    if (!dm.getPermiso(FModulo, QStringLiteral("MOD")))
        acNuevo->setExecuteHandler(nullptr);
}

void TfrmInsurerAuthorizationsView::ConfigurarForma()
{
    if (FTipoAutId == 1)
        setCaption(QStringLiteral("Informe Atención Urgencias"));
    else if (FTipoAutId == 2)
        setCaption(QStringLiteral("Autorización Servicios"));
}

void TfrmInsurerAuthorizationsView::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    DocumentList::Reload reload(*tvDatos, *dsDatos, *dmLocal->tbDatos, *acManager);
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAutorizacionesParam"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
    // The list is this reply's: one without it shows no rows of the search before.
    takeReplyTable(call.client(), dmLocal->tbDatos, nullptr, QStringLiteral("result"), true, true);
    if (FIngresoId > 0)
        setCaption(QStringLiteral("Aut. Servicios Ingreso %1").arg(FIngresoId));
}

qint64 TfrmInsurerAuthorizationsView::focusedId() const
{
    return FormHelpers::fieldLargeInt(dmLocal->tbDatos, QStringLiteral("AutorizaId"));
}

void TfrmInsurerAuthorizationsView::acBuscarExecute()
{
    FFormFind->run(*this, dmLocal->tbParams, [this] {
        StringList none;
        doUpdateForm(none);
    });
}

void TfrmInsurerAuthorizationsView::acNuevoExecute(int ATag)
{
    QString clase;
    if (FTipoAutId == 1)
        clase = QStringLiteral("TfrmInsurerAuthorizationsIUrg");
    else if (FTipoAutId == 2)
        clase = QStringLiteral("TfrmInsurerAuthorizationsProc");
    else
        return;
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(ATag));
    // The focused row's id goes with the three actions, a new request's too (0 on an empty list).
    params.add(QStringLiteral("AutorizaId=%1").arg(focusedId()));
    params.add(QStringLiteral("IngresoId=%1").arg(FIngresoId));
    const DocumentList::RowAnchor anchor(*dmLocal->tbDatos, QStringLiteral("AutorizaId"));
    QPointer<TfrmInsurerAuthorizationsView> self(this);
    FormHelpers::showModalForm(*this, kInsurerAuthorizationsLibrary, clase, params, [self, anchor](StringList& r) {
        if (!self)
            return;
        DocumentList::applyEditorRecord(*self->dmLocal->tbDatos, r, QStringLiteral("Autoriza"), anchor);
        self->tvDatos->refresh();
        self->acManager->updateNow();
    });
}

void TfrmInsurerAuthorizationsView::AutorizaEditFinish(StringList& Results)
{
    UpdateRecordEdit(dmLocal->tbDatos, Results, QStringLiteral("Autoriza"));
    tvDatos->refresh();
    acManager->updateNow();
}

void TfrmInsurerAuthorizationsView::acImprimirExecute()
{
    StringList params;
    params.add(QStringLiteral("AutorizaId=%1").arg(focusedId()));
    FormHelpers::showModalForm(*this, kInsurerAuthorizationsLibrary, QStringLiteral("TfrmInsurerAuthorizationsImpr"),
                               params);
}

void TfrmInsurerAuthorizationsView::acDetalleExecute()
{
    StringList params;
    params.add(QStringLiteral("AutorizaId=%1").arg(focusedId()));
    OpenNewForm(FModulo, QStringLiteral("TfrmInsurerAuthorizationsSolc"), &params, nullptr, true);
}

QUORLA_REGISTER_FORM(TfrmInsurerAuthorizationsView);
