// The versions of one program ("Versiones"): each version with its request, summary and
// description in the version editor, the program's library uploaded against an open
// version once its name and version are checked, a sources archive attached to a
// version of the program's request, and an attached archive downloaded into Temp.
#include "admin/programadmin/ProgramRows.h"
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QFileInfo>

namespace {

const CatalogListSpec& versSpec();

QString programText(CatalogListForm& f, const char* field)
{
    return f.str(QStringLiteral("tbPrograma"), QString::fromLatin1(field));
}

class TfrmProgramAdminVers : public CatalogListForm {
public:
    explicit TfrmProgramAdminVers(QObject* AOwner = nullptr) : CatalogListForm(versSpec(), AOwner) {}

    Action* acAdjuntarPrg = nullptr;
    Action* acAdjuntarFte = nullptr;

    // "Adjuntar Programa": the program's library, checked, against the focused version.
    void acAdjuntarPrgExecute()
    {
        auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
        if (!GridHaveRecords(tvDatos))
            return;
        const int itemId = num(QStringLiteral("tbOpciones"), QStringLiteral("ItemId"));
        const QString codigo = programText(*this, "CodigoProg");
        const QString version = programText(*this, "VersionId");
        const QString fileName = MessageService::instance().getOpenFileName(
            QStringLiteral("Adjuntar Programa"), codigo,
            QStringLiteral("Todos los Archivos (*.*)|*.*|Módulos de Ondara (*.bpl)|*.bpl"));
        if (fileName.isEmpty())
            return;
        checkProgramLibrary(fileName, codigo, version);
        {
            TTCPClientCall call(*dm->svrCont, QStringLiteral("ActualizarProgramaLib"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ProgramaId"), ctx(QStringLiteral("ProgramaId")));
            call->AddParam(QStringLiteral("ItemId"), itemId);
            const auto file = ServerFiles::attachFile(call.client(), fileName,
                                                      ServerFiles::AttachNames{.fileName = QString()},
                                                      QString(), FrameLimits::maxStreamBytes());
            // A reply without the version changes none: an earlier call's version would go
            // over it. The program's header stays as read (the next upload is checked with it).
            takeReplyTable(call.client(), dm->tbTrabajo);
            call->getDataSet(dm->tbPrograma, nullptr, QStringLiteral("Programa"), false);
        }
        replaceRow(QStringLiteral("ItemId"));
        // The catalogue takes the program's new row when this form closes (a reply
        // without it leaves the catalogue's row as it is).
        if (dm->tbPrograma->Active() && !dm->tbPrograma->IsEmpty()) {
            AddResultParam(QStringLiteral("Programa"), dm->tbPrograma, true);
            AddResultParam(QStringLiteral("Operacion"), 1);
        }
    }

    // "Adjuntar Fuentes": an archive of the version's sources.
    void acAdjuntarFteExecute()
    {
        auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
        if (!GridHaveRecords(tvDatos))
            return;
        const int itemId = num(QStringLiteral("tbOpciones"), QStringLiteral("ItemId"));
        const QString fileName = MessageService::instance().getOpenFileName(
            QStringLiteral("Adjuntar Fuentes"), QString(),
            QStringLiteral("Todos los Archivos (*.*)|*.*|Archivo WINRAR  (*.rar)|*.rar|Archivo WINZIP (*.zip)|*.zip"));
        if (fileName.isEmpty())
            return;
        {
            TTCPClientCall call(*dm->svrCont, QStringLiteral("ActualizarProgramaVerDocumento"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ProgramaId"), ctx(QStringLiteral("ProgramaId")));
            call->AddParam(QStringLiteral("ItemId"), itemId);
            call->AddParam(QStringLiteral("NombreArch"), QFileInfo(fileName).fileName());
            const auto file = ServerFiles::attachFile(call.client(), fileName,
                                                      ServerFiles::AttachNames{.fileName = QString()},
                                                      QString(), FrameLimits::maxStreamBytes());
            takeReplyTable(call.client(), dm->tbTrabajo);
        }
        replaceRow(QStringLiteral("ItemId"));
    }

    // The focused version's archive into Temp, then Temp in the file manager.
    void DescargarAnexo()
    {
        auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
        const int anexos = num(QStringLiteral("tbOpciones"), QStringLiteral("AnexosId"));
        if (anexos == 0)
            return;
        {
            TTCPClientCall call(*dm->svrCont, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ArchivoId"), anexos);
            call->AddParam(QStringLiteral("ItemId"), 1);
            const QString nombre = call->getValueStr(QStringLiteral("Nombre"));
            // The name part of what the server reports, inside Temp; the folder is shown.
            ServerFiles::downloadToTemp(call.client(), nombre, QStringLiteral("Archivo"), false, false);
        }
        DesktopService::instance().openFolder(GetTempDirectory());
    }

    void tvDatosCellDblClick(GridColumn* AColumn)
    {
        if (!GridHaveRecords(tvDatos))
            return;
        if (AColumn && AColumn->FieldName() == QLatin1String("IndAnexo")) {
            DescargarAnexo();
            return;
        }
        acEditar->update();
        if (acEditar->isEnabled())
            acEditar->execute();
    }

protected:
    void createActions() override
    {
        tbMenu->setWindowTitle(QStringLiteral("Opciones Programa"));
        // A new version answers the request the program is reserved for.
        acNuevo->setUpdateHandler([this](Action& a) {
            a.setEnabled(handlerOrKeptRule(a) && num(QStringLiteral("tbPrograma"), QStringLiteral("TicketId")) > 0);
        });
        const auto focused = [this] { return GridHaveRecords(tvDatos); };
        acAdjuntarPrg = acManager->addAction(QStringLiteral("acAdjuntarPrg"), QStringLiteral("Adjuntar Programa"), this);
        acAdjuntarPrg->setProperty("imageName", QStringLiteral("unbook"));
        acAdjuntarPrg->setExecuteHandler([this](Action&) { acAdjuntarPrgExecute(); });
        acAdjuntarPrg->setUpdateHandler([this, focused](Action& a) {
            a.setEnabled(handlerOrKeptRule(a) && focused() &&
                         str(QStringLiteral("tbOpciones"), QStringLiteral("Estado")) == QLatin1String("AC"));
        });
        acAdjuntarFte = acManager->addAction(QStringLiteral("acAdjuntarFte"), QStringLiteral("Adjuntar Fuentes"), this);
        acAdjuntarFte->setProperty("imageName", QStringLiteral("attach"));
        acAdjuntarFte->setExecuteHandler([this](Action&) { acAdjuntarFteExecute(); });
        acAdjuntarFte->setUpdateHandler([this, focused](Action& a) {
            a.setEnabled(handlerOrKeptRule(a) && focused() &&
                         num(QStringLiteral("tbOpciones"), QStringLiteral("TicketId")) ==
                             num(QStringLiteral("tbPrograma"), QStringLiteral("TicketId")));
        });
        addBarButton(acAdjuntarPrg, QStringLiteral("btAdjuntarPrg"));
        addBarButton(acAdjuntarFte, QStringLiteral("btAdjuntarFte"));

        tvDatos->OnCellDblClick = [this](GridColumn* c) { tvDatosCellDblClick(c); };
        tvDatos->OnGetCellCursor = [](const GridRecord& r, GridColumn* c) {
            return c && c->FieldName() == QLatin1String("IndAnexo") && r.Values(QStringLiteral("IndAnexo")).toInt() == 1
                       ? Qt::PointingHandCursor
                       : Qt::ArrowCursor;
        };
    }
};

const CatalogListSpec kVers{
    .formClass = "TfrmProgramAdminVers",
    .caption = "Versiones",
    .editorClass = "TfrmProgramAdminVerE",
    .contextKeys = {"ProgramaId"},
    .list = {.method = "getVersionesProg", .params = {ctx("ProgramaId")}, .target = "tbOpciones",
             .sides = {{"Programa", "tbPrograma"}}, .index = "ItemId", .fieldsTemplate = "tbDocsFld"},
    .columns = {{.objectName = "tvDatosItemId", .field = "ItemId", .caption = "Item", .width = 50},
                {.objectName = "tvDatosIndAnexo", .field = "IndAnexo", .width = 24, .imageMap = {{"1", "attachs"}}},
                {.objectName = "tvDatosFechaIng", .field = "FechaIng", .caption = "Fecha", .format = "dd/mm/yyyy",
                 .width = 80},
                {.objectName = "tvDatosResumen", .field = "Resumen", .caption = "Descripción", .width = 260},
                {.objectName = "tvDatosTicketId", .field = "TicketId", .caption = "Solicitud", .width = 70},
                {.objectName = "tvDatosAsunto", .field = "Asunto", .caption = "Asunto", .width = 220},
                {.objectName = "tvDatosVersionId", .field = "VersionId", .caption = "Versión", .width = 70},
                {.objectName = "tvDatosNombreEje", .field = "NombreEje", .caption = "Responsable", .width = 160},
                {.objectName = "tvDatosEstado", .field = "Estado", .hidden = true}},
    .editorParams = {opLine(), ctxLine("ProgramaId"), rowLine("ItemId", "ItemId", "")},
    .keyFields = {"ItemId"},
    .resultName = "Opcion",
    .gates = {{.rule = fixedRule(QString::fromLatin1(kProgramAdminLibrary), "SBR"),
               .withheld = ActionSet(0, {"acAdjuntarPrg"})}},
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    // Open versions are drawn apart.
    .style = [](CatalogListForm& f, const GridRecord& r, GridColumn*) -> CellStyle* {
        if (r.Values(QStringLiteral("Estado")).toString() != QLatin1String("AC") || !f.dmData())
            return nullptr;
        return f.dmData()->getStyle(QStringLiteral("StateSU"));
    },
    .dataModule = makeProgramAdminData,
    .header = {{.caption = "Programa :", .value = [](CatalogListForm& f) { return programText(f, "CodigoProg"); }},
               {.caption = "Descripción :", .value = [](CatalogListForm& f) { return programText(f, "NombreProg"); }}},
};

const CatalogListSpec& versSpec()
{
    return kVers;
}

} // namespace

QUORLA_REGISTER_FORM(TfrmProgramAdminVers);
