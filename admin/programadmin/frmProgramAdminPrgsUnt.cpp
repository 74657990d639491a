#include "admin/programadmin/frmProgramAdminPrgsUnt.h"

#include "admin/programadmin/ProgramRows.h"
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/SafePath.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/ZipWriter.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace {

const CatalogListSpec kPrgs{
    .formClass = "TfrmProgramAdminPrgs",
    .caption = "Programas y Componentes",
    .editorClass = "TfrmProgramAdminProg",
    .list = {.method = "getProgramas", .target = "tbPrograma", .index = "CodigoProg", .fieldsTemplate = "tbDocsFld"},
    .columns = {{.objectName = "tvDatosIndAnexo", .field = "IndAnexo", .width = 24, .imageMap = {{"1", "attachs"}}},
                {.objectName = "tvDatosProgramaId", .field = "ProgramaId", .caption = "Id", .width = 50},
                {.objectName = "tvDatosCodigoProg", .field = "CodigoProg", .caption = "Programa", .width = 150},
                {.objectName = "tvDatosNombreProg", .field = "NombreProg", .caption = "Programa / Componente", .width = 260},
                {.objectName = "tvDatosProducto", .field = "Producto", .valueMap = {{"1", "ERP"}, {"4", "SALUD"}}, .width = 50},
                {.objectName = "tvDatosFormClass", .field = "FormClass", .caption = "Formulario Entrada", .width = 180},
                {.objectName = "tvDatosVersionId", .field = "VersionId", .caption = "Versión", .width = 70},
                {.objectName = "tvDatosVersionMod", .field = "VersionMod", .caption = "Versión Sitio", .width = 70},
                {.objectName = "tvDatosTamano", .field = "Tamano", .caption = "Tamaño", .format = "#,##0;-#,##0;#", .width = 80},
                {.objectName = "tvDatosFechaMod", .field = "FechaMod", .caption = "Fecha Actualización", .width = 120},
                {.objectName = "tvDatosTicketId", .field = "TicketId", .caption = "Solicitud", .format = "#;-#;#", .width = 70},
                {.objectName = "tvDatosNombreUsr", .field = "NombreUsr", .caption = "Asignado a", .width = 160},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción", .width = 260}},
    .editorParams = {opLine(), rowLine("ProgramaId", "ProgramaId", "0")},
    .keyFields = {"ProgramaId"},
    .resultName = "Programa",
    .gates = {{.rule = fixedRule(QString::fromLatin1(kProgramAdminLibrary), "MOD"), .withheld = Act::All},
              {.rule = fixedRule(QString::fromLatin1(kProgramAdminLibrary), "VER"), .withheld = ActionSet(0, {"acVersiones"})},
              {.rule = fixedRule(QString::fromLatin1(kProgramAdminLibrary), "SEP"), .withheld = ActionSet(0, {"acSeparar"})},
              {.rule = fixedRule(QString::fromLatin1(kProgramAdminLibrary), "LIB"), .withheld = ActionSet(0, {"acLiberar"})},
              {.rule = fixedRule(QString::fromLatin1(kProgramAdminLibrary), "SBR"), .withheld = ActionSet(0, {"acAdjuntar"})}},
    .dblClick = CatalogListSpec::Dbl::None,
    // Enter opens the versions; editing is the button's or Ctrl+Enter.
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .addMenu = true,
    .excelName = "Programas",
    .details = {{.name = "acVersiones", .caption = "Versiones", .formClass = "TfrmProgramAdminVers",
                 .params = {rowLine("ProgramaId", "ProgramaId", "0"), rowLine("EjecutaId", "EjecutaId", "0")},
                 .sameForm = true, .image = "note"},
                {.name = "acCambiosVersion", .caption = "Generar  Cambios de Versión", .formClass = "TfrmProgramAdminIVer",
                 .openNew = false, .withFinish = false, .needsRow = false, .shortcut = QKeySequence(), .image = "",
                 .button = false},
                {.name = "acActividades", .caption = "Actividades x Responsable", .formClass = "TfrmProgramAdminIGst",
                 .params = {constLine("LicenciaId", "")}, .sameForm = true, .withFinish = false, .needsRow = false,
                 .shortcut = QKeySequence(), .image = "", .button = false},
                {.name = "acInforme", .caption = "Informe Gestión de Solicitudes", .formClass = "TfrmProgramAdminRmen",
                 .params = {constLine("LicenciaId", "")}, .sameForm = true, .withFinish = false, .needsRow = false,
                 .shortcut = QKeySequence(), .image = "", .button = false}},
    .dataModule = makeProgramAdminData,
};

QUORLA_REGISTER_FORM(TfrmProgramAdminPrgs);

QString fieldText(TClientDataSet* ds, const char* field)
{
    return FormHelpers::fieldText(ds, QString::fromLatin1(field));
}

int fieldInt(TClientDataSet* ds, const char* field)
{
    return FormHelpers::fieldInt(ds, QString::fromLatin1(field));
}

} // namespace

TfrmProgramAdminPrgs::TfrmProgramAdminPrgs(QObject* AOwner) : CatalogListForm(kPrgs, AOwner) {}

void TfrmProgramAdminPrgs::createActions()
{
    tbMenu->setWindowTitle(QStringLiteral("Programas"));
    const auto focused = [this] { return GridHaveRecords(tvDatos); };
    // A free program with no request can be reserved; a reserved one with its request, released.
    const auto state = [this](const char* AEstado, bool AWithTicket) {
        const QString programa = QStringLiteral("tbPrograma");
        return str(programa, QStringLiteral("Estado")) == QLatin1String(AEstado) &&
               (num(programa, QStringLiteral("TicketId")) != 0) == AWithTicket;
    };
    acSeparar = acManager->addAction(QStringLiteral("acSeparar"), QStringLiteral("Separar Programa"), this);
    acSeparar->setExecuteHandler([this](Action&) { acSepararExecute(); });
    acSeparar->setUpdateHandler(
        [focused, state](Action& a) { a.setEnabled(handlerOrKeptRule(a) && focused() && state("AC", false)); });
    acLiberar = acManager->addAction(QStringLiteral("acLiberar"), QStringLiteral("Liberar Programa"), this);
    acLiberar->setExecuteHandler([this](Action&) { acLiberarExecute(); });
    acLiberar->setUpdateHandler(
        [focused, state](Action& a) { a.setEnabled(handlerOrKeptRule(a) && focused() && state("SP", true)); });
    acAdjuntar = acManager->addAction(QStringLiteral("acAdjuntar"), QStringLiteral("Adjuntar Programa Fuente"), this);
    acAdjuntar->setProperty("imageName", QStringLiteral("attach"));
    acAdjuntar->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
    acAdjuntar->setUpdateHandler([focused](Action& a) { a.setEnabled(handlerOrKeptRule(a) && focused()); });

    // "Opciones": reservation and release.
    auto* opciones = new QMenu(QStringLiteral("Opciones"), this);
    opciones->setObjectName(QStringLiteral("mnOpciones"));
    opciones->addAction(acSeparar);
    opciones->addAction(acLiberar);
    QAction* opcionesAction = opciones->menuAction();
    opcionesAction->setObjectName(QStringLiteral("acOpciones"));
    // Its group comes before the versions': "Nuevo", "Editar", "Eliminar", "Opciones",
    // "Versiones", "Herramientas".
    QAction* versiones = detailAction(QStringLiteral("acVersiones"));
    const QList<QAction*> bar = tbMenu->actions();
    const qsizetype at = bar.indexOf(versiones);
    QAction* before = at > 0 && bar.at(at - 1)->isSeparator() ? bar.at(at - 1) : versiones;
    tbMenu->insertSeparator(before);
    tbMenu->insertAction(before, opcionesAction);
    if (auto* bt = qobject_cast<QToolButton*>(tbMenu->widgetForAction(opcionesAction))) {
        bt->setObjectName(QStringLiteral("btOpciones"));
        bt->setPopupMode(QToolButton::InstantPopup);
    }

    // "Herramientas": the export, then the source, then the version changes and reports.
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addSeparator();
        tools->addAction(acAdjuntar);
        tools->addSeparator();
        for (const char* name : {"acCambiosVersion", "acActividades", "acInforme"})
            tools->addAction(detailAction(QString::fromLatin1(name)));
    }

    tvDatos->OnCellDblClick = [this](GridColumn* c) { tvDatosCellDblClick(c); };
    tvDatos->OnGetCellCursor = [](const GridRecord& r, GridColumn* c) {
        return c && c->FieldName() == QLatin1String("IndAnexo") && r.Values(QStringLiteral("IndAnexo")).toInt() == 1
                   ? Qt::PointingHandCursor
                   : Qt::ArrowCursor;
    };
}

void TfrmProgramAdminPrgs::afterCreate(StringList& AParams)
{
    (void)AParams;
    if (TdmBase* dm = dmData())
        FUsuarioId = dm->sessionInt(QStringLiteral("UsuarioId"));
}

void TfrmProgramAdminPrgs::tvDatosCellDblClick(GridColumn* AColumn)
{
    if (!GridHaveRecords(tvDatos))
        return;
    if (AColumn && AColumn->FieldName() == QLatin1String("IndAnexo")) {
        DescargarFuente();
        return;
    }
    Action* versiones = detailAction(QStringLiteral("acVersiones"));
    versiones->update();
    if (versiones->isEnabled())
        versiones->execute();
}

bool TfrmProgramAdminPrgs::canDownloadAny() const
{
    // "SBR" was asked once with the other rights: its gate took the upload's handler.
    return acAdjuntar && acAdjuntar->hasExecuteHandler();
}

void TfrmProgramAdminPrgs::replaceFocused()
{
    // A reply without a row leaves the program's row as it was, never blanked nor taken
    // by the row of an earlier call (the calls read their reply with takeReplyTable).
    replaceRow(QStringLiteral("ProgramaId"));
}

void TfrmProgramAdminPrgs::acSepararExecute()
{
    auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
    StringList params;
    params.add(QStringLiteral("Operacion=1"));
    params.add(QStringLiteral("ProgramaId=%1").arg(fieldInt(dm->tbPrograma, "ProgramaId")));
    params.addObject(QStringLiteral("Programa"), dm->tbPrograma);
    QPointer<TfrmProgramAdminPrgs> self(this);
    TfrmBase* form = CreateNewForm(QString::fromLatin1(kProgramAdminLibrary), QStringLiteral("TfrmProgramAdminSoli"), &params,
                                   [self](QObject* s, StringList& r) {
                                       if (self)
                                           self->EditFinish(s, r);
                                   });
    if (form)
        form->showModal();
    if (self)
        updateActions();
}

void TfrmProgramAdminPrgs::acLiberarExecute()
{
    auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("LiberarProgramaXSolicitud"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("ProgramaId"), fieldInt(dm->tbPrograma, "ProgramaId"));
        takeReplyTable(call.client(), dm->tbTrabajo);
    }
    replaceFocused();
}

void TfrmProgramAdminPrgs::acAdjuntarExecute()
{
    auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
    if (!GridHaveRecords(tvDatos))
        return;
    const QString codigo = fieldText(dm->tbPrograma, "CodigoProg");
    MessageService& dialogs = MessageService::instance();
    if (fieldInt(dm->tbPrograma, "TipoPrgId") == 99) {
        // A library or component: the file itself, named as the program.
        const QString fileName = dialogs.getOpenFileName(QStringLiteral("Adjuntar Programa Fuente"), QString(), QString());
        if (fileName.isEmpty())
            return;
        if (!sourceNameMatches(fileName, codigo))
            throw AppError(QStringLiteral("El archivo seleccionado no corresponde con el programa a actualizar"));
        QFile file(fileName);
        if (file.size() > FrameLimits::maxStreamBytes())
            throw FileError(QStringLiteral("El archivo \"%1\" es demasiado grande para enviarlo").arg(fileName));
        if (!file.open(QIODevice::ReadOnly))
            throw FileError(QStringLiteral("No fue posible leer el archivo ") + fileName);
        sendSource(QFileInfo(fileName).fileName(), file.readAll());
        return;
    }

    // A module: the files directly inside its folder, zipped in Temp.
    const QString folder = dialogs.getExistingDirectory(QStringLiteral("Adjuntar Programa Fuente"), QString());
    if (folder.isEmpty())
        return;
    const QString base = codigo.section(QLatin1Char('.'), 0, 0);
    if (!sourceNameMatches(folder, base))
        throw AppError(QStringLiteral("La carpeta seleccionada no corresponde con el programa a actualizar"));
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    QStringList regular;
    for (const QFileInfo& f : files)
        if (f.isFile() && !f.isSymLink())
            regular << f.absoluteFilePath();
    if (regular.isEmpty())
        return;
    const QString zipName = SafePath::plainName(base) + QStringLiteral(".zip");
    const QString zipPath = GetTempDirectory() + zipName;
    // The archive goes in every case: sent, refused or failed half-way.
    const FormHelpers::ScopeExit removeZip([&] { QFile::remove(zipPath); });
    QByteArray bytes;
    {
        ZipWriter zip(zipPath);
        for (const QString& f : regular)
            zip.addFile(f);
        zip.close();
        QFile archive(zipPath);
        if (archive.size() > FrameLimits::maxStreamBytes())
            throw FileError(QStringLiteral("El archivo \"%1\" es demasiado grande para enviarlo").arg(zipName));
        if (!archive.open(QIODevice::ReadOnly))
            throw FileError(QStringLiteral("No fue posible leer el archivo ") + zipPath);
        bytes = archive.readAll();
    }
    sendSource(zipName, bytes);
}

void TfrmProgramAdminPrgs::sendSource(const QString& AFileName, const QByteArray& ABytes)
{
    auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
    QByteArray data = ABytes;
    QBuffer stream(&data);
    stream.open(QIODevice::ReadOnly);
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("ActualizarProgramaDocumento"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("ProgramaId"), fieldInt(dm->tbPrograma, "ProgramaId"));
        call->AddParam(QStringLiteral("CodigoProg"), fieldText(dm->tbPrograma, "CodigoProg"));
        call->AddParam(QStringLiteral("NombreArch"), AFileName);
        call->AddParam(QStringLiteral("Archivo"), &stream);
        takeReplyTable(call.client(), dm->tbTrabajo);
    }
    replaceFocused();
}

void TfrmProgramAdminPrgs::DescargarFuente()
{
    auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
    const int anexos = fieldInt(dm->tbPrograma, "AnexosId");
    if (anexos <= 0)
        return;
    if (!canDownloadAny()) {
        const bool asignado = fieldInt(dm->tbPrograma, "EjecutaId") == FUsuarioId && FUsuarioId != 0;
        TField* compromiso = dm->tbPrograma->FindField(QStringLiteral("FechaCom"));
        const bool conFecha = compromiso && !compromiso->IsNull() && compromiso->AsFloat() != 0;
        if (!asignado || !conFecha)
            throw AppError(
                QStringLiteral("Para descargar el programa se requiere que se encuentre asignado y con fecha de compromiso"));
    }
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("ArchivoId"), anexos);
        call->AddParam(QStringLiteral("ItemId"), 1);
        const QString nombre = call->getValueStr(QStringLiteral("Nombre"));
        // Only the name part of what the server reports, inside Temp; nothing is opened.
        ServerFiles::downloadToTemp(call.client(), nombre, QStringLiteral("Archivo"), false, false);
    }
    DesktopService::instance().openFolder(GetTempDirectory());
}
