// The outside database connections: the list (also a pick list returning the
// connection's id) and the shared new, edit and delete handler opening the editor.
// Only the id, the name and the kind are shown or exported: the connection text,
// which holds the password, stays out of the grid.
#include "admin/databaseconnections/dmDatabaseConnectionsUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/widgets/ToolBar.h"

namespace {

const CatalogListSpec kView{
    .formClass = "TfrmDatabaseConnectionsView",
    .caption = "Conexiones",
    .editorClass = "TfrmDatabaseConnectionsEdit",
    .list = {.method = "getConexiones", .index = "DatabaseId"},
    .columns = {{.objectName = "tvDatosDatabaseId", .field = "DatabaseId", .caption = "Id", .format = "0",
                 .align = Qt::AlignRight | Qt::AlignVCenter},
                {.objectName = "tvDatosNombreCon", .field = "NombreCon", .caption = "Nombre de la Conexión"},
                {.objectName = "tvDatosTipoConId", .field = "TipoConId", .caption = "Tipo de Software",
                 .valueMap = {{"1", "TNS"}, {"2", "Ondara"}, {"3", "ManagerClinic"}, {"4", "TNS Salud"},
                              {"5", "Generips - Vida Medical"}, {"6", "Rutavia"}, {"99", "Otro"}}}},
    .editorParams = {opLine(), rowLine("DatabaseId", "DatabaseId", "0")},
    .keyFields = {"DatabaseId"},
    .resultName = "Conexion",
    .gates = {{.rule = moduleWide(), .withheld = Act::New | Act::Delete}},
    .excelName = "Conexiones",
    .pick = {.supported = true, .resultField = "DatabaseId"},
    .dataModule = makeDatabaseConnectionsData,
};

class TfrmDatabaseConnectionsView : public CatalogListForm {
public:
    explicit TfrmDatabaseConnectionsView(QObject* AOwner = nullptr) : CatalogListForm(kView, AOwner) {}

protected:
    void createActions() override { tbMenu->setWindowTitle(QStringLiteral("Menú Principal")); }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmDatabaseConnectionsView);
