#include "health/insurerauthorizations/frmInsurerAuthorizationsSolcUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "health/insurerauthorizations/dmInsurerAuthorizationsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

TfrmInsurerAuthorizationsSolc::TfrmInsurerAuthorizationsSolc(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmInsurerAuthorizationsSolc"));
    setCaption(QStringLiteral("Solicitud Autorización"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* hint, const char* image, int tag) {
        Action* a = FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                           QLatin1String(image), tag);
        if (*hint)
            a->setToolTip(QString::fromUtf8(hint));
        return a;
    };
    acNuevo = action("acNuevo", "Nuevo", "Nuevo Registro", "new", 0);
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditar = action("acEditar", "Editar", "Modificar Registro", "edit", 1);
    acEditar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acEliminar = action("acEliminar", "Eliminar", "Eliminar Registro", "delete", 2);
    acEliminar->setShortcut(QKeySequence(Qt::Key_Delete));
    acExcel = action("acExcel", "Copiar a Excel", "", "excel", 0);
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    tbMenu->setWindowTitle(QStringLiteral("Solicitud"));
    for (Action* a : {acNuevo, acEditar})
        DocumentList::addButton(*tbMenu, a);
    tbMenu->addSeparator();
    DocumentList::addButton(*tbMenu, acEliminar);
    tbMenu->addSeparator();
    FormHelpers::addMenuButton(tbMenu, QStringLiteral("btHerramientas"), QStringLiteral("Herramientas"), {acExcel},
                               QStringLiteral("tools"));
    layout->addWidget(tbMenu);
    // The shell's bar takes an empty toolbar of the form's while it is active.
    tbMain = new ToolBar(this, QStringLiteral("tbMain"));
    tbMain->hide();

    auto* header = new QGridLayout;
    header->setContentsMargins(8, 6, 8, 6);
    const auto fila = [&](int row, int col, const char* text, QLabel*& value, const char* name) {
        header->addWidget(new QLabel(QString::fromUtf8(text), this), row, col);
        value = new QLabel(this);
        value->setObjectName(QLatin1String(name));
        header->addWidget(value, row, col + 1);
    };
    fila(0, 0, "Solicitud :", lbAutorizaId, "lbAutorizaId");
    fila(0, 2, "Fecha :", lbFecha, "lbFecha");
    fila(1, 0, "Historia :", lbHistoria, "lbHistoria");
    fila(1, 2, "Entidad :", lbEntidad, "lbEntidad");
    fila(2, 0, "Tipo Solicitud :", lbTipoAut, "lbTipoAut");
    lbEstado = new QLabel(this);
    lbEstado->setObjectName(QStringLiteral("lbEstado"));
    header->addWidget(lbEstado, 2, 3);
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);
    layout->addLayout(header);

    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
    GridColumn* item = tvDetalle->addColumn(QStringLiteral("tvDetalleRegistroId"), QStringLiteral("RegistroId"),
                                            QStringLiteral("Item"));
    item->Alignment = Qt::AlignRight;
    GridColumn* fecha = tvDetalle->addColumn(QStringLiteral("tvDetalleFechaIng"), QStringLiteral("FechaIng"),
                                             QStringLiteral("Fecha Registro"));
    fecha->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    fecha->Alignment = Qt::AlignHCenter;
    tvDetalle->addColumn(QStringLiteral("tvDetalleDescripcion"), QStringLiteral("Descripcion"), QStringLiteral("Descripción"));
    tvDetalle->addColumn(QStringLiteral("tvDetalleNombreUsr"), QStringLiteral("NombreUsr"), QStringLiteral("Capturado Por"));
    tvDetalle->addColumn(QStringLiteral("tvDetalleNombreEstd"), QStringLiteral("NombreEstd"), QStringLiteral("Estado"));
    layout->addWidget(tvDetalle, 1);

    DocumentList::enableWhen(acNuevo, [] { return true; });
    for (Action* a : {acEditar, acEliminar})
        DocumentList::enableWhen(a, [] { return false; });
    DocumentList::enableWhen(acExcel, [this] { return GridHaveRecords(tvDetalle, true); });
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler([this](Action& act) { acNuevoExecute(act.Tag()); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDetalle, QStringLiteral("Autorizaciones")); });
    setFocusCtl(tvDetalle);
}

TfrmInsurerAuthorizationsSolc::~TfrmInsurerAuthorizationsSolc()
{
    if (tvDetalle)
        tvDetalle->setDataSource(nullptr);
}

void TfrmInsurerAuthorizationsSolc::doCreateForm(StringList& AParams)
{
    setGridParams(tvDetalle);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la solicitud."));
    FormHelpers::setActionImages(dm, *acManager);
    if (dm->ilImages)
        tbMenu->setImages(dm->ilImages);
    dmLocal = new TdmInsurerAuthorizations(this);
    AddMenu(tbMain);
    dmLocal->setConexion(*dm);
    doUpdateForm(AParams);
}

void TfrmInsurerAuthorizationsSolc::doUpdateForm(StringList& AParams)
{
    if (!dmLocal)
        return;
    // A request is always named by its number: anything else is refused as a conversion.
    const QString texto = AParams.values(QStringLiteral("AutorizaId")).trimmed();
    bool ok = false;
    FAutorizaId = texto.toLongLong(&ok);
    if (!ok)
        throw AppError(QStringLiteral("'%1' no es un valor entero válido").arg(texto));
    {
        DocumentList::Reload reload(*tvDetalle, *dsDetalle, *dmLocal->tbDetalle, *acManager);
        if (dmLocal->tbDetalle->Active())
            dmLocal->tbDetalle->SetIndexFieldNames(QString());
        try {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getRegistrosAutorizacion"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("AutorizaId"), int64_t(FAutorizaId));
            // This request's annotations and header alone: what the reply leaves out shows
            // nothing, never the request shown before (whose line a new annotation would name
            // and whose type would decide the rights).
            takeReplyRows(call.client(), dmLocal->tbDetalle, nullptr, QStringLiteral("result"), true, true);
            takeReplyRows(call.client(), dmLocal->tbAutoriza, nullptr, QStringLiteral("Autorizacion"), false, true);
        } catch (...) {
            // Nor when the call fails (the tables keep their fields, as a reply without them).
            for (TClientDataSet* t : {dmLocal->tbDetalle, dmLocal->tbAutoriza})
                if (t->Active())
                    t->EmptyDataSet();
            MostrarDatosForma();
            throw;
        }
        if (dmLocal->tbDetalle->Active()) {
            dmLocal->tbDetalle->SetIndexFieldNames(QStringLiteral("RegistroId"));
            dmLocal->tbDetalle->First();
        }
        MostrarDatosForma();
        FTipoAutId = FormHelpers::fieldInt(dmLocal->tbAutoriza, QStringLiteral("TipoAutId"));
        VerificarPermisos();
    }
}

void TfrmInsurerAuthorizationsSolc::MostrarDatosForma()
{
    TClientDataSet* a = dmLocal->tbAutoriza;
    const auto campo = [a](const char* name) { return FormHelpers::fieldText(a, QLatin1String(name)); };
    const QString id = campo("AutorizaId");
    lbAutorizaId->setText(id);
    TField* hora = a->Active() ? a->FindField(QStringLiteral("HoraAut")) : nullptr;
    lbFecha->setText(hora && !hora->IsNull() && !a->IsEmpty()
                         ? FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), hora->Value().toDateTime())
                         : QString());
    lbHistoria->setText(campo("NumeroNit") + QStringLiteral(" - ") + campo("NombreBen"));
    lbEntidad->setText(campo("CodigoFdo") + QStringLiteral(" - ") + campo("NombreFdo"));
    lbTipoAut->clear();
    lbEstado->clear();
    setCaption(QStringLiteral("Solicitud Aut. # ") + id);
}

void TfrmInsurerAuthorizationsSolc::VerificarPermisos()
{
    if (!AuthorizationKeys::canModify(*dmData(), FTipoAutId))
        acNuevo->setExecuteHandler(nullptr);
    acEditar->setExecuteHandler(nullptr);
    acEliminar->setExecuteHandler(nullptr);
}

void TfrmInsurerAuthorizationsSolc::acNuevoExecute(int ATag)
{
    StringList params;
    params.add(QStringLiteral("AutorizaId=%1").arg(FAutorizaId));
    params.add(QStringLiteral("RegistroId=%1").arg(FormHelpers::fieldLargeInt(dmLocal->tbDetalle, QStringLiteral("RegistroId"))));
    params.add(QStringLiteral("Operacion=%1").arg(ATag));
    QPointer<TfrmInsurerAuthorizationsSolc> self(this);
    FormHelpers::showModalForm(*this, kInsurerAuthorizationsLibrary, QStringLiteral("TfrmInsurerAuthorizationsNovd"),
                               params, [self](StringList& r) {
                                   if (self)
                                       self->NovedadEditFinish(r);
                               });
}

void TfrmInsurerAuthorizationsSolc::NovedadEditFinish(StringList& Results)
{
    UpdateRecordEdit(dmLocal->tbDetalle, Results, QStringLiteral("Novedad"));
    tvDetalle->refresh();
    acManager->updateNow();
}

QUORLA_REGISTER_FORM(TfrmInsurerAuthorizationsSolc);
