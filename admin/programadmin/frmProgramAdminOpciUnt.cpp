// The options of one program ("Opciones x Programa"): the rights and sub-functions the
// permission answers are keyed by, each kept in the option editor.
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QVBoxLayout>

namespace {

const CatalogListSpec& opciSpec();

// The header comes from the opener's program row, when it hands its list over.
class TfrmProgramAdminOpci : public CatalogListForm {
public:
    explicit TfrmProgramAdminOpci(QObject* AOwner = nullptr) : CatalogListForm(opciSpec(), AOwner) {}

protected:
    void createActions() override
    {
        tbMenu->setWindowTitle(QStringLiteral("Opciones Programa"));
        // This bar reads "Nuevo", "Eliminar", "Editar", in one group.
        const QList<QAction*> bar = tbMenu->actions();
        const int eliminar = bar.indexOf(acEliminar);
        if (eliminar > 0 && bar.at(eliminar - 1)->isSeparator())
            tbMenu->removeAction(bar.at(eliminar - 1));
        tbMenu->removeAction(acEditar);
        tbMenu->insertAction(bar.value(eliminar + 1), acEditar);
        if (QWidget* bt = tbMenu->widgetForAction(acEditar))
            bt->setObjectName(QStringLiteral("btEditar"));
        // The header and the list sit on the page " Opciones del Programa " under the bar.
        auto* outer = qobject_cast<QVBoxLayout*>(layout());
        auto* pages = new PageControl(this, QStringLiteral("pcOpciones"));
        TabSheet* sheet = pages->addSheet(QStringLiteral("tsOpciones"), QStringLiteral(" Opciones del Programa "));
        auto* inner = new QVBoxLayout(sheet);
        inner->setContentsMargins(0, 0, 0, 0);
        outer->removeWidget(pnHeader);
        outer->removeWidget(tvDatos);
        inner->addWidget(pnHeader);
        inner->addWidget(tvDatos, 1);
        outer->addWidget(pages, 1);
    }
    void afterCreate(StringList& AParams) override
    {
        TClientDataSet* programa = getClientDataSet(AParams, QStringLiteral("Programa"));
        setCtx(QStringLiteral("CodigoProg"), FormHelpers::fieldText(programa, QStringLiteral("CodigoProg")));
        setCtx(QStringLiteral("NombreProg"), FormHelpers::fieldText(programa, QStringLiteral("NombreProg")));
    }
};

const CatalogListSpec kOpci{
    .formClass = "TfrmProgramAdminOpci",
    .caption = "Opciones x Programa",
    .editorClass = "TfrmProgramAdminOpcE",
    .contextKeys = {"ProgramaId"},
    .list = {.method = "getOpcionesProg", .params = {ctx("ProgramaId")}, .target = "tbOpciones", .index = "ItemId"},
    .columns = {{.objectName = "tvDatosItemId", .field = "ItemId", .caption = "Id", .width = 50},
                {.objectName = "tvDatosCodigoItem", .field = "CodigoItem", .caption = "Opción", .width = 80},
                {.objectName = "tvDatosNombreItem", .field = "NombreItem", .caption = "Nombre Opción", .width = 220},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción", .width = 260},
                {.objectName = "tvDatosPublico", .field = "Publico", .caption = "Público", .width = 50,
                 .align = Qt::AlignHCenter | Qt::AlignVCenter},
                {.objectName = "tvDatosbplFile", .field = "bplFile", .caption = "Nombre bpl", .width = 120},
                {.objectName = "tvDatosFormClass", .field = "FormClass", .caption = "Formulario Class ", .width = 160},
                {.objectName = "tvDatosGrupoOpc", .field = "GrupoOpc", .caption = "Grupo Opciones", .width = 100}},
    .editorParams = {opLine(), ctxLine("ProgramaId"), rowLine("ItemId", "ItemId", "")},
    .keyFields = {"ItemId"},
    .resultName = "Opcion",
    .addMenu = true,
    .dataModule = makeProgramAdminData,
    .header = {{.caption = "Programa :", .value = [](CatalogListForm& f) { return f.ctxStr(QStringLiteral("CodigoProg")); }},
               {.caption = "Descripción :",
                .value = [](CatalogListForm& f) { return f.ctxStr(QStringLiteral("NombreProg")); }}},
};

const CatalogListSpec& opciSpec()
{
    return kOpci;
}

} // namespace

QUORLA_REGISTER_FORM(TfrmProgramAdminOpci);
