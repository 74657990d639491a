#include "admin/companyadmin/frmCompanyAdminViewUnt.h"

#include "admin/companyadmin/dmCompanyAdminUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"

#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

QUORLA_REGISTER_FORM(TfrmCompanyAdminView);

namespace {

struct ListColumn {
    const char* field;
    const char* caption;   // "" shows the field's name, but for the attachment mark
    const char* format;
    bool contract;         // shown in contract mode only
};

const ListColumn kColumns[] = {
    {"EmpresaId", "Id", "", false},
    {"NumeroNit", "Identificación", "", false},
    {"IndAnexo", "", "", true},
    {"NombreEmpr", "Nombre de la Empresa", "", false},
    {"NombreDB", "Base de Datos", "", false},
    {"Direccion", "Dirección", "", false},
    {"FechaCrea", "Creación", "dd/mm/yyyy", false},
    {"FechaCons", "F. Constitución", "dd/mm/yyyy", true},
    {"CiuuId", "CIIU", "", true},
    {"Producto", "Producto", "", true},
    {"FechaFE", "FacturaE", "dd/mm/yyyy", true},
    {"FechaNE", "NóminaE", "dd/mm/yyyy", true},
    {"InicioOper", "Inicio", "dd/mm/yyyy", false},
    {"Pagina", "Página Web", "", false},
    {"Estado", "Estado", "", false},
    {"NombreEstd", "Causal", "", false},
    {"FechaEst", "F. Estado", "dd/mm/yyyy", true},
    {"ContratoNro", "Contrato", "", true},
    {"TipoAjuste", "Ajuste", "", true},
    {"FechaPre", "F. Ajuste", "dd/mm/yyyy", true},
    {"NombreAgen", "Vendedor", "", true},
    {"Usuarios", "Usuarios", "", true},
    {"Empleados", "Empleados", "", true},
    {"Descripcion", "Observación", "", true},
};

// Company states as every form of the module shows them.
const std::pair<const char*, const char*> kEstados[] = {
    {"AC", "Activa"}, {"CE", "Inactiva"}, {"BL", "Bloqueada"}, {"SU", "Suspendida"}, {"CA", "Creada"}};

// Row colours by state: a blocked company takes the style of "created" rows.
const std::pair<const char*, const char*> kEstiloEstado[] = {{"SU", "StateSU"}, {"BL", "StateCA"}, {"CE", "StateAN"}};

const QString kLibrary = QString::fromLatin1(kCompanyAdminLibrary);

} // namespace

TfrmCompanyAdminView::TfrmCompanyAdminView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmCompanyAdminView"));
    setCaption(QStringLiteral("Administración Empresas"));
    buildComponents();
}

TfrmCompanyAdminView::~TfrmCompanyAdminView()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmCompanyAdminView::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* image, int tag = 0) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                      QLatin1String(image), tag);
    };
    acNuevo = action("acNuevo", "Nuevo", "new", 0);
    acNuevo->setHint(QStringLiteral("Nueva Empresa"));
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditar = action("acEditar", "Editar", "edit", 1);
    acEditar->setHint(QStringLiteral("Modificar Datos de Empresa"));
    acEditar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acEliminar = action("acEliminar", "Eliminar", "delete", 2);
    acEliminar->setHint(QStringLiteral("Eliminar Empresa"));
    acEstado = action("acEstado", "Cambiar Estado", "lock", 2);
    acEstado->setHint(QStringLiteral("Cambiar Estado de la Empresa"));
    acDetalle = action("acDetalle", "Anotaciones", "detail");
    acFacturaE = action("acFacturaE", "Autorizaciones", "edit");
    acImprimir = action("acImprimir", "Imprimir", "print");
    acExcel = action("acExcel", "Copiar a Excel", "excel");
    acAdjuntar = action("acAdjuntar", "Adjuntar Soporte", "");
    acBackup = action("acBackup", "Hacer Copia de Seguridad", "");
    acRestore = action("acRestore", "Restaurar Copia de Seguridad", "");
    acAtivarLog = action("acAtivarLog", "Activar Registro de Auditoria", "");
    acRegistro = action("acRegistro", "Registro de Modificaciones", "");
    acInicializar = action("acInicializar", "Eliminar todos los Datos", "");

    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler([this](Action& s) { acEditarExecute(s); });
    acEstado->setExecuteHandler([this](Action&) { acEstadoExecute(); });
    acDetalle->setExecuteHandler([this](Action&) { acDetalleExecute(); });
    acFacturaE->setExecuteHandler([this](Action&) { acFacturaEExecute(); });
    acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Empresas")); });
    acRegistro->setExecuteHandler([this](Action&) { acRegistroExecute(); });
    acAtivarLog->setExecuteHandler([this](Action&) { acAtivarLogExecute(); });

    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    tbMenu->setWindowTitle(QStringLiteral("Menú Principal"));
    const auto button = [this](QAction* a) {
        QToolButton* b = tbMenu->addActionButton(a);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        return b;
    };
    button(acNuevo);
    button(acEditar);
    tbMenu->addSeparator();
    button(acEliminar);
    tbMenu->addSeparator();
    button(acEstado);
    button(acDetalle);
    tbMenu->addSeparator();
    button(acFacturaE);
    tbMenu->addSeparator();
    button(acImprimir);
    tbMenu->addSeparator();
    auto* tools = new QMenu(QStringLiteral("Herramientas"), this);
    tools->setObjectName(QStringLiteral("mnHerramientas"));
    // The attachments, the backup, the restore and the data deletion keep their rules and
    // rights on the form; their dialogs are not part of the client yet, so no menu offers them.
    tools->addAction(acExcel);
    tools->addSeparator();
    tools->addAction(acAtivarLog);
    tools->addAction(acRegistro);
    tools->menuAction()->setObjectName(QStringLiteral("acHerramientas"));
    tools->menuAction()->setProperty("imageName", QStringLiteral("tools"));
    if (QToolButton* bt = tbMenu->addActionButton(tools->menuAction())) {
        bt->setObjectName(QStringLiteral("btHerramientas"));
        bt->setPopupMode(QToolButton::InstantPopup);
    }
    layout->addWidget(tbMenu);

    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    for (const ListColumn& c : kColumns) {
        const QString field = QLatin1String(c.field);
        GridColumn* col = tvDatos->addColumn(QStringLiteral("tvDatos") + field, field, QString::fromUtf8(c.caption));
        col->DisplayFormat = QString::fromLatin1(c.format);
        col->Options.Editing = false;
    }
    const auto col = [this](const char* field) { return tvDatos->columnByName(QStringLiteral("tvDatos") + QLatin1String(field)); };
    col("EmpresaId")->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    col("CiuuId")->Alignment = Qt::AlignCenter;
    GridColumn* anexo = col("IndAnexo");
    anexo->Kind = GridCellKind::ImageCombo;
    anexo->Alignment = Qt::AlignCenter;
    anexo->Options.Focusing = false;
    anexo->Options.Filtering = false;
    anexo->setWidth(24);
    GridColumn* estado = col("Estado");
    estado->Kind = GridCellKind::ImageCombo;
    for (const auto& [code, name] : kEstados)
        estado->ImageItems.Add(QString::fromUtf8(name), QString::fromLatin1(code));
    GridColumn* ajuste = col("TipoAjuste");
    ajuste->Kind = GridCellKind::ImageCombo;
    ajuste->ImageItems.Add(QStringLiteral("I.P.C."), QStringLiteral("I"));
    ajuste->ImageItems.Add(QStringLiteral("Salario Mínimo"), QStringLiteral("S"));
    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn*) -> CellStyle* {
        const QString e = r.Values(QStringLiteral("Estado")).toString();
        for (const auto& [code, style] : kEstiloEstado)
            if (e == QLatin1String(code))
                return dmData() ? dmData()->getStyle(QString::fromLatin1(style)) : nullptr;
        return nullptr;
    };
    tvDatos->OnCellDblClick = [this](GridColumn* c) { guarded([&] { tvDatosCellDblClick(c); }); };
    layout->addWidget(tvDatos, 1);
    setFocusCtl(tvDatos);
    buildRules();
}

void TfrmCompanyAdminView::buildRules()
{
    const auto rowRule = [this](Action& a) { a.setEnabled(hasRow()); };
    acEditar->setUpdateHandler(rowRule);
    acDetalle->setUpdateHandler(rowRule);
    acFacturaE->setUpdateHandler(rowRule);
    acRegistro->setUpdateHandler(rowRule);
    acImprimir->setUpdateHandler([](Action& a) { a.setEnabled(true); });
    acExcel->setUpdateHandler([](Action& a) { a.setEnabled(true); });
    acNuevo->setUpdateHandler([this](Action& a) { a.setEnabled(kept(a) && EmpresaActId == 1); });
    acEliminar->setUpdateHandler(
        [this](Action& a) { a.setEnabled(kept(a) && hasRow() && (EmpresaActId == 1 || EmpresaActId == 2)); });
    acEstado->setUpdateHandler([this](Action& a) { a.setEnabled(kept(a) && hasRow() && EmpresaActId == 1); });
    acAdjuntar->setUpdateHandler([this](Action& a) { a.setEnabled(kept(a) && hasRow()); });
    const auto active = [this] { return rowText(QStringLiteral("Estado")) == QLatin1String("AC"); };
    acBackup->setUpdateHandler([this, active](Action& a) { a.setEnabled(kept(a) && hasRow() && active()); });
    acRestore->setUpdateHandler([this](Action& a) { a.setEnabled(kept(a) && hasRow() && EmpresaActId == 1); });
    const auto administra = [this, active](Action& a) {
        a.setEnabled(kept(a) && hasRow() && active() && EmpresaActId == 1);
    };
    acAtivarLog->setUpdateHandler(administra);
    acInicializar->setUpdateHandler(administra);
}

// ---------------------------------------------------------------- creation and loading

void TfrmCompanyAdminView::doCreateForm(StringList& AParams)
{
    setGridParams(tvDatos);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"%1\".").arg(Caption()));
    tbMenu->setImages(dm->ilImages);
    FormHelpers::setActionImages(dm, *acManager, {tbMenu->actions()});
    if (GridColumn* anexo = tvDatos->columnByName(QStringLiteral("tvDatosIndAnexo"))) {
        anexo->Images = dm->ilImages;
        anexo->ImageItems.Clear();
        anexo->ImageItems.Add(QString(), QStringLiteral("1"), dm->getImageIndex(QStringLiteral("attachs")));
    }
    dmLocal = new TdmCompanyAdmin(this);
    AddMenu(tbMenu);
    // The session's company database: 0 counts as the installation's own (1).
    if (TField* f = dm->tbSession && dm->tbSession->Active() ? dm->tbSession->FindField(QStringLiteral("EmpresaDB"))
                                                             : nullptr)
        EmpresaActId = f->IsNull() ? 0 : f->AsInteger();
    if (EmpresaActId == 0)
        EmpresaActId = 1;
    dmLocal->setConexion(*dm);
    VerificarPermisos();
    doUpdateForm(AParams);
}

void TfrmCompanyAdminView::VerificarPermisos()
{
    const QList<std::pair<QString, QStringList>> gates{
        {QStringLiteral("MOD"),
         {"acNuevo", "acBackup", "acAtivarLog", "acEliminar", "acAdjuntarArc", "acAdjuntar"}},
        {QStringLiteral("EST"), {"acEstado"}},
        {QStringLiteral("RST"), {"acRestore"}},
        {QStringLiteral("ELM"), {"acInicializar"}},
    };
    const QStringList refused = applyOptionGates(*acManager, *dmData(), kLibrary, gates);
    FRefused.clear();
    for (const auto& [option, actions] : gates)
        if (refused.contains(option))
            for (const QString& name : actions)
                FRefused.insert(name);
    FEditar = !refused.contains(QStringLiteral("MOD"));
}

void TfrmCompanyAdminView::doUpdateForm(StringList& AParams)
{
    (void)AParams;
    if (!dmLocal || !dmLocal->svrCont)
        return;
    TClientDataSet* empresas = dmLocal->tbEmpresas;
    // The grid lets go of the rows while they are rebuilt and takes them back in every case.
    dsDatos->SetDataSet(nullptr);
    struct Rebind {
        TfrmCompanyAdminView* form;
        ~Rebind()
        {
            form->dsDatos->SetDataSet(form->dmLocal->tbEmpresas);
            form->tvDatos->setDataSource(form->dsDatos);
        }
    };
    {
        Rebind rebind{this};
        empresas->SetIndexFieldNames(QString());
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPlanEmpresasView"), QStringLiteral("TConsole"));
        call->getDataSet(empresas, dmLocal->tbDatosFld);
        if (empresas->Active() && empresas->FindField(QStringLiteral("EmpresaId")))
            empresas->SetIndexFieldNames(QStringLiteral("EmpresaId"));
        if (empresas->Active())
            empresas->First();
    }

    // Contract mode, its columns and its buttons follow the last list loaded.
    FContrato = empresas->Active() && empresas->FindField(QStringLiteral("ContratoNro"));
    for (const ListColumn& c : kColumns)
        if (c.contract)
            tvDatos->columnByName(QStringLiteral("tvDatos") + QLatin1String(c.field))->setVisible(FContrato);
    tvDatos->columnByName(QStringLiteral("tvDatosIndAnexo"))
        ->setVisible(empresas->Active() && empresas->FindField(QStringLiteral("AnexosId")));
    // A hidden action is also disabled: the ones outside contract mode stay off.
    acFacturaE->setVisible(FContrato && authorizationsAvailable());
    acImprimir->setVisible(FContrato);
    acRegistro->setVisible(FContrato);
    acEstado->setVisible(FContrato);
    acDetalle->setVisible(FContrato);
    tvDatos->refresh();
    acManager->updateNow();
}

bool TfrmCompanyAdminView::authorizationsAvailable()
{
    const QString cls = QStringLiteral("TfrmAdm022FacE");
    if (FormRegistry::isRegistered(cls))
        return true;
    // The loader takes the module file whose name the library name starts with.
    const QString library = QStringLiteral("ADM022.BPL");
    const QDir modules(ProgramFolder::subFolder(QStringLiteral("Modules")));
    for (const QString& file : modules.entryList(QDir::Files)) {
        if (!file.endsWith(QStringLiteral(".bpl"), Qt::CaseInsensitive))
            continue;
        const QString base = file.left(file.size() - 4);
        if (!base.isEmpty() && library.startsWith(base, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- values

bool TfrmCompanyAdminView::hasRow() const
{
    return GridHaveRecords(tvDatos);
}

QString TfrmCompanyAdminView::rowText(const QString& AField) const
{
    TClientDataSet* ds = dmLocal ? dmLocal->tbEmpresas : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty())
        return QString();
    TField* f = ds->FindField(AField);
    return f ? f->AsString() : QString();
}

int TfrmCompanyAdminView::rowId() const
{
    return rowText(QStringLiteral("EmpresaId")).toInt();
}

bool TfrmCompanyAdminView::kept(const Action& AAction) const
{
    return !FRefused.contains(AAction.objectName());
}

// ---------------------------------------------------------------- actions

void TfrmCompanyAdminView::EmpresaEditFinish(QObject* Sender, StringList& AResults)
{
    (void)Sender;
    TClientDataSet* empresas = dmLocal ? dmLocal->tbEmpresas : nullptr;
    if (!empresas || !empresas->Active() || AResults.count() == 0)
        return;
    UpdateRecordEdit(empresas, AResults, QStringLiteral("Empresa"), rcNone, QStringLiteral("EmpresaId"));
    tvDatos->refresh();
    acManager->updateNow();
}

void TfrmCompanyAdminView::acEditarExecute(Action& Sender)
{
    StringList params;
    params.add(QStringLiteral("Operacion=") + QString::number(Sender.Tag()));
    params.add(QStringLiteral("EmpresaId=") + QString::number(rowId()));
    QPointer<TfrmCompanyAdminView> self(this);
    const QString cls = FContrato ? QStringLiteral("TfrmCompanyAdminAdmE") : QStringLiteral("TfrmCompanyAdminEdit");
    if (TfrmBase* f = CreateNewForm(kLibrary, cls, &params, [self](QObject* s, StringList& r) {
            if (self)
                self->EmpresaEditFinish(s, r);
        }))
        f->showModal();
}

void TfrmCompanyAdminView::acEstadoExecute()
{
    StringList params;
    params.add(QStringLiteral("EmpresaId=") + QString::number(rowId()));
    params.add(QStringLiteral("Estado=") + rowText(QStringLiteral("Estado")));
    QPointer<TfrmCompanyAdminView> self(this);
    if (TfrmBase* f = CreateNewForm(kLibrary, QStringLiteral("TfrmCompanyAdminEstd"), &params,
                                    [self](QObject* s, StringList& r) {
                                        if (self)
                                            self->EmpresaEditFinish(s, r);
                                    }))
        f->showModal();
}

void TfrmCompanyAdminView::acDetalleExecute()
{
    StringList params;
    params.add(QStringLiteral("EmpresaId=") + QString::number(rowId()));
    QPointer<TfrmCompanyAdminView> self(this);
    OpenNewForm(kLibrary, QStringLiteral("TfrmCompanyAdminComm"), &params, [self](QObject* s, StringList& r) {
        if (self)
            self->EmpresaEditFinish(s, r);
    });
}

void TfrmCompanyAdminView::acFacturaEExecute()
{
    StringList params;
    params.add(QStringLiteral("EmpresaId=") + QString::number(rowId()));
    OpenNewForm(QStringLiteral("ADM022.BPL"), QStringLiteral("TfrmAdm022FacE"), &params, [](QObject*, StringList&) {});
}

void TfrmCompanyAdminView::acImprimirExecute()
{
    StringList params;
    params.add(QStringLiteral("EmpresaId=") + QString::number(rowId()));
    if (TfrmBase* f = CreateNewForm(kLibrary, QStringLiteral("TfrmCompanyAdminImpr"), &params, {}))
        f->showModal();
}

void TfrmCompanyAdminView::acRegistroExecute()
{
    StringList params;
    params.add(QStringLiteral("Objeto=CT_EMPRESA"));
    params.add(QStringLiteral("Documento=") + QString::number(rowId()));
    OpenNewForm(QStringLiteral("AUDITLOGQUERY.BPL"), QStringLiteral("TfrmAuditLogQueryData"), &params, {});
}

void TfrmCompanyAdminView::acAtivarLogExecute()
{
    if (!hasRow())
        return;
    if (MessageDlg(QStringLiteral("Confirma activar Log de la empresa ") + rowText(QStringLiteral("NombreEmpr")) +
                       QStringLiteral("?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActivarLogEmpresa4"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("EmpresaId"), rowId());
    call->getDataSet(dmLocal->tbTrabajo, nullptr, QString(), true, true);
}

void TfrmCompanyAdminView::tvDatosCellDblClick(GridColumn* AColumn)
{
    // The attachment mark belongs to the attachments panel, which is not part of the list.
    if (AColumn && AColumn->objectName() == QLatin1String("tvDatosIndAnexo"))
        return;
    acEditar->update();
    if (acEditar->isEnabled())
        acEditar->execute();
}
