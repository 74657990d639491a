// "Tienda en Línea": the online stores recorded on the server, by name, each available or
// not; the store editor for new, edit and delete, and the files attached to each store in
// a panel below the list (shown from the row's mark, hidden a second after moving on).
#include "admin/companyadmin/dmCompanyAdminUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/attachments/ListAttachments.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"

#include <QMenu>

namespace {

// A suspended store is drawn apart; it keeps every action.
CellStyle* estiloTienda(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    TdmBase* dm = AForm.dmData();
    if (dm && ARecord.Values(QStringLiteral("Estado")).toString() == QLatin1String("SU"))
        return dm->getStyle(QStringLiteral("StateSU"));
    return nullptr;
}

const PermissionRule kModificar = fixedRule(QString::fromLatin1(kOnlineStoreProgram), QStringLiteral("MOD"));

const CatalogListSpec kTndV{
    .formClass = "TfrmCompanyAdminTndV",
    .caption = "Tienda en Línea",
    .library = kOnlineStoreProgram,
    .editorClass = "TfrmCompanyAdminTndE",
    .serverClass = "TInventar",
    .list = {.method = "getTiendasView", .target = "tbDetalle", .index = "NombreEmpr", .fieldsTemplate = "tbDatosFld"},
    .columns = {{.field = "TiendaId", .caption = "Tienda", .align = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "IndAnexo", .caption = "", .width = 25, .imageMap = {{"1", "attachs"}}, .align = Qt::AlignCenter},
                {.field = "FechaIng", .caption = "Fecha Registro", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                {.field = "NombreEmpr", .caption = "Nombre de la Tienda", .width = 320},
                {.field = "Estado", .caption = "Estado", .valueMap = {{"AC", "Disponible"}, {"SU", "NO Disponible"}}}},
    // A new store carries the focused row's id too (0 on an empty list).
    .editorParams = {opLine(), rowLine("TiendaId", QString(), QStringLiteral("0"))},
    .keyFields = {"TiendaId"},
    .resultName = "Param",
    // Without MOD, "Nuevo" still shows enabled but does nothing; "Eliminar" is disabled.
    // Editing (the editor is then read only) and attaching files stay.
    .gates = {{.rule = kModificar, .withheld = Act::New, .keepsEnabling = true},
              {.rule = kModificar, .withheld = Act::Delete}},
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    .barTitle = "Menu",
    .excelName = "Tiendas",
    .style = estiloTienda,
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmCompanyAdmin(o); },
    .hints = {"Nuevo", "Modificar", "Eliminar"},
};

class TfrmCompanyAdminTndV : public CatalogListForm {
public:
    explicit TfrmCompanyAdminTndV(QObject* AOwner = nullptr) : CatalogListForm(kTndV, AOwner) {}

    void doUpdateForm(StringList& AParams) override
    {
        // A reload moves the focused row without hiding the files.
        FArchivos->reloading([&] { CatalogListForm::doUpdateForm(AParams); });
    }

protected:
    void createActions() override
    {
        const auto make = [this](const char* name, const char* caption, const char* image) {
            return FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                          QString::fromLatin1(image), 0);
        };
        // "Adjuntar Soporte" (Herramientas) and "Adjuntar Archivo" (the files' bar) upload alike.
        Action* acSoporte = make("acSoporte", "Adjuntar Soporte", "");
        Action* acNuevoArc = make("acNuevoArc", "Adjuntar Archivo", "new");
        for (Action* a : {acSoporte, acNuevoArc}) {
            a->setExecuteHandler([this](Action&) {
                if (hasRow())
                    attachSupport(*dmLocal->svrCont, QStringLiteral("ActualizarSoporteTienda"), QStringLiteral("TInventar"),
                                  QStringLiteral("TiendaId"), true);
            });
            a->setUpdateHandler([this](Action& act) { act.setEnabled(act.hasExecuteHandler() && GridHaveRecords(tvDatos)); });
        }
        if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
            tools->addSeparator();
            tools->addAction(acSoporte);
        }
        FArchivos = new ListAttachments(
            *this, consoleFileSpec(QStringLiteral("Retirar el archivo seleccionado de los Adjuntos de la Tienda?")),
            acNuevoArc, QStringLiteral("tvDatosIndAnexo"));
        FArchivos->panel->acEliminar->setObjectName(QStringLiteral("acEliminarArc"));
        // The store's files fill the width of their grid.
        FArchivos->panel->tvArchivo->setColumnAutoWidth(true);
    }

    void afterCreate(StringList&) override
    {
        FArchivos->connectList();
        // Removing a store's file needs MOD, as removing the store does.
        if (!kModificar.granted(*dmData()))
            withholdActions(*FArchivos->panel->acManager, ActionSet(0, {QStringLiteral("acEliminarArc")}));
    }

private:
    ListAttachments* FArchivos = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmCompanyAdminTndV);
