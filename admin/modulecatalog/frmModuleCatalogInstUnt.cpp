// The installation scripts of one module ("Script Instalación"): each script with its
// description, content and version, kept in the script editor, and run by the server
// on request ("Ejecutar"), whose messages are shown as they come.
#include "admin/modulecatalog/dmModuleCatalogUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

namespace {

const CatalogListSpec& instSpec();

class TfrmModuleCatalogInst : public CatalogListForm {
public:
    explicit TfrmModuleCatalogInst(QObject* AOwner = nullptr) : CatalogListForm(instSpec(), AOwner) { }

    Action* acEjecutar = nullptr;

    // "Ejecutar": the server runs the focused script; what it reports, when anything, is shown.
    void acEjecutarExecute()
    {
        if (!GridHaveRecords(tvDatos))
            return;
        QString mensajes;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("EjecutarScriptModulo"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ModuloId"), ctx(QStringLiteral("ModuloId")));
            call->AddParam(QStringLiteral("RegistroId"), rowValue(QStringLiteral("RegistroId")));
            mensajes = call->getValueStr(QString(), true);
        }
        StringList lines;
        lines.setText(mensajes);
        if (lines.count() > 0)
            MessageService::instance().showMessage(mensajes);
    }

protected:
    void createActions() override
    {
        tbMenu->setWindowTitle(QStringLiteral("Script Instalación"));
        acEjecutar = acManager->addAction(QStringLiteral("acEjecutar"), QStringLiteral("Ejecutar"), this);
        acEjecutar->setProperty("imageName", QStringLiteral("verify"));
        acEjecutar->setShortcut(QKeySequence(Qt::Key_F9));
        acEjecutar->setExecuteHandler([this](Action&) { acEjecutarExecute(); });
        acEjecutar->setUpdateHandler([this](Action& a) { a.setEnabled(GridHaveRecords(tvDatos)); });
        // It stays in the group of "Eliminar".
        addBarButton(acEjecutar, QStringLiteral("btEjecutar"), false);
    }
    // The module is named by a number: anything else fails the opening.
    void afterCreate(StringList& AParams) override
    {
        setCtx(QStringLiteral("ModuloId"), QString::number(StrToInt(AParams.values(QStringLiteral("ModuloId")))));
    }
};

QString moduleHeader(CatalogListForm& f)
{
    return f.str(QStringLiteral("tbModulo"), QStringLiteral("ModuloId")) + QStringLiteral(" - ")
        + f.str(QStringLiteral("tbModulo"), QStringLiteral("NombreMod"));
}

const CatalogListSpec kInst{
    .formClass = "TfrmModuleCatalogInst",
    .caption = "Script Instalación",
    .editorClass = "TfrmModuleCatalogInsE",
    .contextKeys = {"ModuloId"},
    .list = {.method = "getScriptModulo",
        .params = {ctx("ModuloId")},
        .target = "tbDetalle",
        .sides = {{"Modulo", "tbModulo"}}},
    .columns = {{.objectName = "tvDatosRegistroId", .field = "RegistroId", .caption = "Id", .width = 50},
        {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción Funcional", .width = 280},
        {.objectName = "tvDatosContenido", .field = "Contenido", .caption = "Contenido", .width = 320},
        {.objectName = "tvDatosVersionId", .field = "VersionId", .caption = "Versión", .width = 80}},
    .editorParams = {opLine(), ctxLine("ModuloId"), rowLine("RegistroId", "RegistroId", "0")},
    .keyFields = {"RegistroId"},
    .resultName = "Registro",
    .gates = {{.rule = moduleWide(), .withheld = Act::New | Act::Delete}},
    .addMenu = true,
    .dataModule = makeModuleCatalogData,
    .header = {{.caption = "Modulo :", .value = moduleHeader}},
};

const CatalogListSpec& instSpec() { return kInst; }

} // namespace

QUORLA_REGISTER_FORM(TfrmModuleCatalogInst);
