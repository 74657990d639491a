#include "admin/companyadmin/frmCompanyAdminViewUnt.h"

#include "admin/companyadmin/dmCompanyAdminUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/ProgressWindow.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QDir>
#include <QFileInfo>

QUORLA_REGISTER_FORM(TfrmCompanyAdminView);

namespace {

const QString kLibrary = QString::fromLatin1(kCompanyAdminLibrary);
const QString kDate = QStringLiteral("dd/mm/yyyy");

// The columns shown in contract mode only.
const char* const kContractColumns[] = {"IndAnexo", "FechaCons", "CiuuId",    "Producto",   "FechaFE",    "FechaNE",
                                        "FechaEst", "ContratoNro", "TipoAjuste", "FechaPre", "NombreAgen", "Usuarios",
                                        "Empleados", "Descripcion"};

const QString kLongWait = QStringLiteral("\r Este proceso puede tardar varios minutos...");

// The folder where backups are proposed and looked for, beside the program.
QString backupFolder()
{
    return ProgramFolder::subFolder(QStringLiteral("CopiaSeg"));
}

} // namespace

DocumentListSpec companyListBase(const QString& AObjectName)
{
    return {
        .objectName = AObjectName,
        .caption = "Administración Empresas",
        .program = kLibrary,
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmCompanyAdmin(o); },
        .noSession = "No hay una sesión activa para abrir \"Administración Empresas\".",
        .rows = "tbEmpresas",
        .key = "EmpresaId",
        .emptyKey = {"0"},
        .bar = "tbMenu",
        .barTitle = "Menú Principal",
        .mergeBar = true,
    };
}

TfrmCompanyAdminView::TfrmCompanyAdminView(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
    tvArchivos->setColumnAutoWidth(true);
    // A file is opened on the workstation only with MOD.
    tvArchivos->OnDblClick = [this, open = tvArchivos->OnDblClick] {
        if (FEditar && open)
            open();
    };
}

TdmCompanyAdmin* TfrmCompanyAdminView::dm() const { return data<TdmCompanyAdmin>(); }

DocumentListSpec TfrmCompanyAdminView::table()
{
    const auto installation = [this] { return EmpresaActId == 1; };
    const auto active = [this] { return state() == QLatin1String("AC"); };
    const auto editor = [this](int op) { return [this, op] { openEditor(op); }; };
    const auto company = [this](const char* cls, const QString& result, const QString& library) {
        return [this, cls, result, library] { openDocked(QLatin1String(cls), keyLines(), result, library, false); };
    };
    DocumentListSpec s = companyListBase(QStringLiteral("frmCompanyAdminView"));
    s.actions =
        {{.name = "acNuevo", .caption = "Nuevo", .image = "new", .keys = {Qt::Key_Insert}, .hint = "Nueva Empresa",
          .when = installation, .run = editor(0)},
         {.name = "acEditar", .caption = "Editar", .image = "edit", .tag = 1, .keys = {Qt::Key_Return, Qt::Key_Enter},
          .hint = "Modificar Datos de Empresa", .needs = Needs::Row, .run = editor(1)},
         {.name = "acEliminar", .caption = "Eliminar", .image = "delete", .tag = 2, .hint = "Eliminar Empresa",
          .needs = Needs::Row, .when = [this] { return EmpresaActId == 1 || EmpresaActId == 2; }, .run = editor(2)},
         {.name = "acEstado", .caption = "Cambiar Estado", .image = "lock", .tag = 2, .hint = "Cambiar Estado de la Empresa",
          .needs = Needs::Row, .when = installation, .run = [this] {
              StringList lines = keyLines();
              lines.add(QStringLiteral("Estado=") + state());
              openModal(QStringLiteral("TfrmCompanyAdminEstd"), lines, QStringLiteral("Empresa"));
          }},
         {.name = "acDetalle", .caption = "Anotaciones", .image = "detail", .needs = Needs::Row,
          .run = company("TfrmCompanyAdminComm", QStringLiteral("Empresa"), QString())},
         {.name = "acFacturaE", .caption = "Autorizaciones", .image = "edit", .needs = Needs::Row,
          .run = company("TfrmAdm022FacE", QString(), QStringLiteral("ADM022.BPL"))},
         {.name = "acImprimir", .caption = "Imprimir", .image = "print", .run = [this] { print(); }},
         {.name = "acAdjuntar", .caption = "Adjuntar Soporte", .needs = Needs::Row, .run = [this] { acAdjuntarExecute(); }},
         {.name = "acBackup", .caption = "Hacer Copia de Seguridad", .needs = Needs::Row, .when = active,
          .run = [this] { acBackupExecute(); }},
         {.name = "acRestore", .caption = "Restaurar Copia de Seguridad", .needs = Needs::Row, .when = installation,
          .run = [this] { acRestoreExecute(); }},
         {.name = "acAtivarLog", .caption = "Activar Registro de Auditoria", .needs = Needs::Row,
          .when = [installation, active] { return installation() && active(); }, .run = [this] { acAtivarLogExecute(); }},
         {.name = "acRegistro", .caption = "Registro de Modificaciones", .needs = Needs::Row,
          .run = [this] {
              StringList lines{QStringLiteral("Objeto=CT_EMPRESA"), QStringLiteral("Documento=%1").arg(number("EmpresaId"))};
              openDocked(QStringLiteral("TfrmAuditLogQueryData"), lines, QString(), QStringLiteral("AUDITLOGQUERY.BPL"), false);
          }},
         {.name = "acInicializar", .caption = "Eliminar todos los Datos", .needs = Needs::Row,
          .when = [installation, active] { return installation() && active(); }, .run = [this] { acInicializarExecute(); }}};
    s.items = {DocBar::button("acNuevo"), DocBar::button("acEditar"), DocBar::separator(), DocBar::button("acEliminar"),
              DocBar::separator(), DocBar::button("acEstado"), DocBar::button("acDetalle"), DocBar::separator(),
              DocBar::button("acFacturaE"), DocBar::separator(), DocBar::button("acImprimir"), DocBar::separator(),
              DocBar::menu("mnHerramientas", "Herramientas", {"acExcel", "acAdjuntar", "-", "acBackup", "acRestore", "acAtivarLog", "acRegistro", "-", "acInicializar"}, "tools")};
    // The files of a company are seen and changed only with MOD.
    s.gates = {{"MOD", {"acNuevo", "acBackup", "acAtivarLog", "acEliminar", "acNuevoArc", "acAdjuntar", "acEditarArc",
                        "acEliminarArc"}},
              {"EST", {"acEstado"}},
              {"RST", {"acRestore"}},
              {"ELM", {"acInicializar"}}};
    s.columns = {{.field = "EmpresaId", .caption = "Id", .align = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "NumeroNit", .caption = "Identificación"},
                {.field = "IndAnexo", .align = Qt::AlignCenter},
                {.field = "NombreEmpr", .caption = "Nombre de la Empresa"},
                {.field = "NombreDB", .caption = "Base de Datos"},
                {.field = "Direccion", .caption = "Dirección"},
                {.field = "FechaCrea", .caption = "Creación", .format = kDate},
                {.field = "FechaCons", .caption = "F. Constitución", .format = kDate},
                {.field = "CiuuId", .caption = "CIIU", .align = Qt::AlignCenter},
                {.field = "Producto", .caption = "Producto"},
                {.field = "FechaFE", .caption = "FacturaE", .format = kDate},
                {.field = "FechaNE", .caption = "NóminaE", .format = kDate},
                {.field = "InicioOper", .caption = "Inicio", .format = kDate},
                {.field = "Pagina", .caption = "Página Web"},
                {.field = "Estado", .caption = "Estado",
                 .valueMap = {{"AC", "Activa"}, {"CE", "Inactiva"}, {"BL", "Bloqueada"}, {"SU", "Suspendida"}, {"CA", "Creada"}}},
                {.field = "NombreEstd", .caption = "Causal"},
                {.field = "FechaEst", .caption = "F. Estado", .format = kDate},
                {.field = "ContratoNro", .caption = "Contrato"},
                {.field = "TipoAjuste", .caption = "Ajuste", .valueMap = {{"I", "I.P.C."}, {"S", "Salario Mínimo"}}},
                {.field = "FechaPre", .caption = "F. Ajuste", .format = kDate},
                {.field = "NombreAgen", .caption = "Vendedor"},
                {.field = "Usuarios", .caption = "Usuarios"},
                {.field = "Empleados", .caption = "Empleados"},
                {.field = "Descripcion", .caption = "Observación"}};
    // A blocked company takes the style of "created" rows.
    s.stateStyles = {{"SU", "StateSU"}, {"BL", "StateCA"}, {"CE", "StateAN"}};
    s.dblClick = "acEditar";
    // A double click on the mark shows the company's files in the panel under the list.
    s.mark = "IndAnexo";
    s.files = DocumentFiles::Pane;
    // The files' first column is a fixed 40 pixels; the others fill the grid's width.
    s.fileColumns = attachmentFileColumnsWideLead(QStringLiteral("tvArchivosMarca"));
    s.filesLibrary = QStringLiteral("SUPPORTREQUESTS.BPL");
    s.excel = "Empresas";
    s.printOne = "TfrmCompanyAdminImpr";
    return s;
}

// ---------------------------------------------------------------- creation and loading

void TfrmCompanyAdminView::afterCreate(StringList&)
{
    // The session's company database: 0 counts as the installation's own (1).
    TClientDataSet* session = dmData()->tbSession;
    if (TField* f = session && session->Active() ? session->FindField(QStringLiteral("EmpresaDB")) : nullptr)
        EmpresaActId = f->IsNull() ? 0 : f->AsInteger();
    if (EmpresaActId == 0)
        EmpresaActId = 1;
    FEditar = dmData()->getPermiso(kLibrary, QStringLiteral("MOD"));
}

void TfrmCompanyAdminView::cellDblClick(GridColumn* AColumn)
{
    // Without MOD, or from a list that has no sets of files, the mark shows nothing.
    if (AColumn && AColumn->FieldName() == QLatin1String("IndAnexo")
        && (!FEditar || !list()->FindField(QStringLiteral("AnexosId"))))
        return;
    DocumentListForm::cellDblClick(AColumn);
}

void TfrmCompanyAdminView::loadRows()
{
    TClientDataSet* empresas = list();
    empresas->SetIndexFieldNames(QString());
    TTCPClientCall call(connection(), QStringLiteral("getPlanEmpresasView"), QStringLiteral("TConsole"));
    // A reply without the list shows no company, never the rows read before.
    takeReplyRows(call.client(), empresas, dm()->tbDatosFld);
    if (empresas->Active() && empresas->FindField(QStringLiteral("EmpresaId")))
        empresas->SetIndexFieldNames(QStringLiteral("EmpresaId"));
    if (empresas->Active())
        empresas->First();
}

void TfrmCompanyAdminView::afterLoad()
{
    TClientDataSet* empresas = list();
    FContrato = empresas->Active() && empresas->FindField(QStringLiteral("ContratoNro"));
    for (const char* field : kContractColumns)
        tvDatos->columnByName(QStringLiteral("tvDatos") + QLatin1String(field))->setVisible(FContrato);
    tvDatos->columnByName(QStringLiteral("tvDatosIndAnexo"))
        ->setVisible(empresas->Active() && empresas->FindField(QStringLiteral("AnexosId")));
    // A hidden action is also disabled: the ones outside contract mode stay off.
    action(QStringLiteral("acFacturaE"))->setVisible(FContrato && authorizationsAvailable());
    for (const char* name : {"acImprimir", "acRegistro", "acEstado", "acDetalle", "acAdjuntar"})
        action(QLatin1String(name))->setVisible(FContrato);
    tvDatos->refresh();
}

void TfrmCompanyAdminView::changed()
{
    tvDatos->refresh();
    DocumentListForm::changed();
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

// ---------------------------------------------------------------- actions

void TfrmCompanyAdminView::openEditor(int AOperacion)
{
    openModal(FContrato ? QStringLiteral("TfrmCompanyAdminAdmE") : QStringLiteral("TfrmCompanyAdminEdit"), operation(AOperacion),
              QStringLiteral("Empresa"));
}

void TfrmCompanyAdminView::acAtivarLogExecute()
{
    if (!confirm(QStringLiteral("Confirma activar Log de la empresa ") + text(QStringLiteral("NombreEmpr")) + QStringLiteral("?")))
        return;
    TTCPClientCall call(connection(), QStringLiteral("ActivarLogEmpresa4"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("EmpresaId"), int(number(QStringLiteral("EmpresaId"))));
    call->getDataSet(dm()->tbTrabajo, nullptr, QString(), true, true);
}

// ---------------------------------------------------------------- backup, restore, data deletion

void TfrmCompanyAdminView::runOnServer(const QString& AMethod, const QString& AFile, const QString& ACaption,
                                       const QString& AText)
{
    TdmCompanyAdmin* data = dm();
    {
        // The server writes or reads the file at that path; only the path travels.
        BusyRun busy({.owner = this, .window = true, .caption = ACaption, .text = AText + kLongWait});
        TTCPClientCall call(connection(), AMethod, QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("EmpresaId"), int(number(QStringLiteral("EmpresaId"))));
        call->AddParam(QStringLiteral("NombreArch"), AFile);
        takeReplyTable(call.client(), data->tbTrabajo);
    }
    takeCompanyReply();
}

void TfrmCompanyAdminView::takeCompanyReply()
{
    // The reply is the company row as it now stands: its fields go over the focused row.
    // A reply without it (its table closed) changes nothing.
    TClientDataSet* reply = dm()->tbTrabajo;
    if (reply->Active() && !reply->IsEmpty())
        UpdateRecordCDS(reply, list(), rcMod);
    changed();
}

void TfrmCompanyAdminView::acBackupExecute()
{
    const QString proposed = backupFolder() + text(QStringLiteral("NombreDB")) + QLatin1Char('_')
                             + naive::today().date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".bak");
    const QString file = MessageService::instance().getSaveFileName(QStringLiteral("Adjuntar Archivo"), proposed,
                                                                   QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (file.isEmpty())
        return;
    runOnServer(QStringLiteral("HacerCopiaSeguridad"), file, QStringLiteral("Copia de Seguridad"),
                QStringLiteral("Realizando Copia de Seguridad"));
}

void TfrmCompanyAdminView::acRestoreExecute()
{
    const QString file = askOpenFile(backupFolder() + text(QStringLiteral("NombreDB")) + QStringLiteral(".bak"));
    if (file.isEmpty())
        return;
    FUltimaRestauracion = file;
    if (MessageService::instance().messageDlg(
            QStringLiteral("Restaurar una copia de seguridad reemplaza todos los datos actuales con los datos en la copia de "
                           "seguridad. Confirma restaurar la copia de seguridad?"),
            mtWarning, mbYes | mbNo, mbNo)
        != mrYes)
        return;
    runOnServer(QStringLiteral("RestaurarCopiaSeguridad"), file, QStringLiteral("Restaurar copia de Seguridad"),
                QStringLiteral("Realizando Restauración de Copia de Seguridad"));
}

void TfrmCompanyAdminView::acInicializarExecute()
{
    if (MessageService::instance().messageDlg(
            QStringLiteral("Los documentos y movimientos de la empresa serán ELIMINADOS definitivamente. Confirma eliminar todos "
                           "los documentos y movimientos?"),
            mtWarning, mbYes | mbNo, mbNo)
        != mrYes)
        return;
    // The name typed goes to the server, which decides whether it is the company's.
    QString nombre;
    if (!MessageService::instance().inputQuery(QStringLiteral("Nombre Empresa"), QStringLiteral("Nombre de la Empresa"), nombre))
        return;
    TTCPClientCall call(connection(), QStringLiteral("EliminarDatosEmpresa"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("EmpresaId"), int(number(QStringLiteral("EmpresaId"))));
    call->AddParam(QStringLiteral("NombreEmpr"), nombre);
    call->ExecuteUpdate();
}

// ---------------------------------------------------------------- the company's files

QString TfrmCompanyAdminView::askOpenFile(const QString& AProposed) const
{
    // The backup files' filter comes first, so that it is the one selected.
    return MessageService::instance().getOpenFileName(QStringLiteral("Restaurar Copia de Seguridad"), AProposed,
                                                     QStringLiteral("Copias de Seguridad (*.bak)|*.bak|Todos los Archivos (*.*)|*.*"));
}

void TfrmCompanyAdminView::acAdjuntarExecute()
{
    // The one open dialog of the list: it starts where the last restore left it.
    const QString file = askOpenFile(FUltimaRestauracion.isEmpty() ? backupFolder() : FUltimaRestauracion);
    if (file.isEmpty())
        return;
    {
        TTCPClientCall call(connection(), QStringLiteral("ActualizarSoporteDocumento"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("NombreEmpr"), text(QStringLiteral("NombreEmpr")));
        call->AddParam(QStringLiteral("EmpresaId"), int(number(QStringLiteral("EmpresaId"))));
        call->AddParam(QStringLiteral("NombreArch"), QFileInfo(file).fileName());
        // The file is read (and checked) whole before anything is sent.
        const auto bytes = ServerFiles::attachFile(call.client(), file, ServerFiles::AttachNames{.fileName = QString()});
        takeReplyTable(call.client(), dm()->tbTrabajo);
    }
    // The company's set of files, and with it its mark, come back with the row.
    takeCompanyReply();
}
