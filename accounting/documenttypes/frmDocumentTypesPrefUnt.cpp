#include "accounting/documenttypes/frmDocumentTypesPrefUnt.h"

#include "accounting/common/CostCentreCheck.h"
#include "accounting/documenttypes/dmDocumentTypesUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/widgets/ActionList.h"

#include <QMenu>

namespace {

const CatalogListSpec kPref{
    .formClass = "TfrmDocumentTypesPref",
    .caption = "Prefijos de Documentos",
    .library = kDocumentTypesLibrary,
    .editorClass = "TfrmDocumentTypesEPrf",
    .serverClass = "TContable",
    .list = {.method = "getPrefijos", .target = "tbPrefijos", .index = "CodigoPre"},
    .columns = {{.field = "CodigoPre", .caption = "Prefijo", .width = 60},
                {.field = "NombrePre", .caption = "Nombre del Prefijo", .width = 400},
                {.field = "NombreCom", .caption = "Nombre Comercial", .width = 280},
                {.field = "Direccion", .caption = "Dirección", .width = 280},
                {.field = "Telefono", .caption = "Teléfono", .width = 120}},
    .editorParams = {opLine(), rowLine("PrefijoId", "PrefijoId", "0")},
    .keyFields = {"PrefijoId"},
    .resultName = "Prefijos",
    // Without "MOD" "Nuevo" shows disabled; "Eliminar" keeps following its row and opens nothing.
    .gates = {{.rule = fixedRule(kDocumentTypesLibrary, "MOD"), .withheld = Act::New},
              {.rule = fixedRule(kDocumentTypesLibrary, "MOD"), .withheld = Act::Delete, .keepsEnabling = true}},
    // Enter and a double click open the prefix's document types; the editor is Ctrl+Enter.
    .dblClick = CatalogListSpec::Dbl::Detail,
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .addMenu = true,
    .excelName = "Prefijos",
    .pick = {.supported = true, .resultField = "PrefijoId", .convert = PickResult::Number},
    .details = {{.name = "acTiposDoc",
                 .caption = "Tipos de Documentos",
                 .formClass = "TfrmDocumentTypesView",
                 .params = {rowLine("PrefijoId", "PrefijoId", "0"), rowLine("CodigoPre", "CodigoPre", "")},
                 .sameForm = true,
                 .needsRow = false},
                {.name = "acImpresoras",
                 .caption = "Impresoras",
                 .formClass = "TfrmDocumentTypesImpr",
                 .params = {rowLine("PrefijoId")},
                 .sameForm = true,
                 .shortcut = QKeySequence(),
                 .button = false}},
    .dataModule = makeDocumentTypesData,
};

// The cost centre of a prefix: a detail one, its id cleared first.
CodeCheck proyectoPrefijo()
{
    CodeCheck c = costCentreCheck(
        QStringLiteral("dbCodigoProy"), QString(),
        {.notAuxiliary =
             QStringLiteral("Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite movimientos")});
    c.preClear = {QStringLiteral("ProyectoId")};
    c.clearWhenEmpty = true;
    c.clearToZero = true;
    c.assign = {{QStringLiteral("ProyectoId"), QStringLiteral("ProyectoId")}, {QStringLiteral("NombreProy"), QStringLiteral("NombreProy")}};
    return c;
}

const CatalogEditorSpec kEPrf{
    .formClass = "TfrmDocumentTypesEPrf",
    .caption = "Prefijo de Documento",
    .page = "Prefijo de Documento",
    .dataModule = makeDocumentTypesData,
    .keys = {{"PrefijoId", EditorKey::Str}},
    .load = {.method = "getPrefijo", .params = {ctx("PrefijoId")}, .target = "tbPrefijo"},
    .fields = {{.field = "CodigoPre", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombrePre", .label = "&Nombre :", .kind = EditorKind::Upper},
               {.field = "NombreCom", .label = "&Comercio :"},
               {.field = "Direccion", .label = "&Dirección :"},
               {.field = "Telefono", .label = "&Teléfono :"},
               {.field = "CodigoProy", .label = "Centro &Costo :", .kind = EditorKind::Lookup, .lookup = "BuscarProyecto",
                .nameField = "NombreProy", .upperCase = true},
               {.field = "NomEquipo", .label = "&Equipo :", .kind = EditorKind::Upper, .sheet = "tsFacturacion"},
               {.field = "NumSerial", .label = "&Serial :", .sheet = "tsFacturacion"},
               {.field = "Ubicacion", .label = "&Ubicación :", .sheet = "tsFacturacion"}},
    .sheets = {{.objectName = "tsFacturacion", .caption = " Facturación "}},
    .lockedOnModify = {"dbCodigoPre"},
    .required = {{.objectName = "dbCodigoPre", .message = "No se ha especificado el Prefijo de Documento"},
                 {.objectName = "dbNombrePre", .message = "No se ha especificado el Nombre del Prefijo de Documento"}},
    .checks = {proyectoPrefijo()},
    .picks = {{.objectName = "dbCodigoProy", .library = "COSTCENTRES.BPL", .cls = "TfrmCostCentresView"}},
    .saveMethod = "ActualizarPrefijo",
    .resultName = "Prefijos",
    .gate = fixedRule(kDocumentTypesLibrary, "MOD"),
    .gateDisablesPage = true,
};
QUORLA_REGISTER_CATALOG_EDITOR(kEPrf);

} // namespace

TfrmDocumentTypesPref::TfrmDocumentTypesPref(QObject* AOwner) : CatalogListForm(kPref, AOwner) {}

void TfrmDocumentTypesPref::createActions()
{
    acTiposDoc = detailAction(QStringLiteral("acTiposDoc"));
    acImpresoras = detailAction(QStringLiteral("acImpresoras"));
    mnConfiguracion = new QMenu(QStringLiteral("Configuración"), this);
    mnConfiguracion->setObjectName(QStringLiteral("mnConfiguracion"));
    mnConfiguracion->addAction(acImpresoras);
    acConfiguracion = FormHelpers::addAction(*acManager, this, QStringLiteral("acConfiguracion"), QStringLiteral("Configuración"),
                                             QStringLiteral("tools"));
    acConfiguracion->setMenu(mnConfiguracion);
    addBarButton(acConfiguracion, QStringLiteral("btConfiguracion"), false);
}

QUORLA_REGISTER_FORM(TfrmDocumentTypesPref);
