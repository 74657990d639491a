// Occupations: the list (also the occupation pick list of other modules: "RETURN=SI"
// returns the integer value of the chosen CodigoOcup) and the occupation editor.
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/rtl/Exceptions.h"

namespace {

// Other modules store the occupation as the whole number of its code: "0110" is 110. A
// code that is no whole number is refused (the list stays open) rather than handed back
// as an occupation 0; without a row the list returns 0.
QString occupationNumber(CatalogListForm& AList)
{
    const QString code = AList.str(QStringLiteral("tbDatos"), QStringLiteral("CodigoOcup")).trimmed();
    if (code.isEmpty())
        return QStringLiteral("0");
    bool ok = false;
    const qlonglong number = code.toLongLong(&ok);
    if (!ok || number < 0)
        throw AppError(QStringLiteral("El código de la ocupación \"%1\" no es un número: no se puede seleccionar.").arg(code));
    return QString::number(number);
}

const CatalogListSpec kOcup{
    .formClass = "TfrmGeneralSettingsOcup",
    .caption = "Tabla de Ocupaciones",
    .editorClass = "TfrmGeneralSettingsOcpE",
    .list = {.method = "getOcupaciones", .index = "CodigoOcup"},
    .columns = {{.field = "OcupacId", .caption = "Id"},
                {.field = "CodigoOcup", .caption = "Código"},
                {.field = "NombreOcup", .caption = "Nombre de la  Ocupación"}},
    .editorParams = {opLine(), rowLine("OcupacId", "OcupacId", "0")},
    .keyFields = {"OcupacId"},
    .resultName = "Ocupacion",
    .gates = {{.rule = byOption("OCP"), .withheld = Act::New | Act::Delete}},
    .pick = {.supported = true, .selectNeedsRow = false, .result = occupationNumber},
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nueva Ocupación", "Modificar Ocupación", "Eliminar Ocupación", "Seleccionar Ocupación"},
};

const CatalogEditorSpec kOcpE{
    .formClass = "TfrmGeneralSettingsOcpE",
    .caption = "Ocupación",
    .page = " Ocupación ",
    .dataModule = makeGeneralSettingsData,
    .keys = {"OcupacId"},
    .load = {.method = "getOcupacion", .params = {ctx("OcupacId")}},
    .fields = {{.field = "CodigoOcup", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreOcup", .label = "&Nombre :", .kind = EditorKind::Upper}},
    .required = {{.objectName = "dbCodigoOcup", .message = "No se ha especificado un Código para la Ocupación"},
                 {.objectName = "dbNombreOcup", .message = "No se ha especificado un Nombre para la Ocupación"}},
    .saveMethod = "ActualizarOcupacion",
    .resultName = "Ocupacion",
    .gate = byOption("OCP"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kOcup);
QUORLA_REGISTER_CATALOG_EDITOR(kOcpE);
