// The small editors of an asset's detail: an improvement ("Modificación": a change of
// value backed by a support document) and a maintenance job ("Mantenimiento": who did it
// and when the next one is due). A new one starts today.
#include "assets/common/AssetChecks.h"
#include "assets/fixedassets/dmFixedAssetsUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"

namespace {

FieldSpec fechaHoy(const char* AField)
{
    return {.field = QLatin1String(AField), .label = QStringLiteral("Fecha :"), .kind = EditorKind::Date};
}

// A new record starts on today's date, without the time.
std::function<void(CatalogEditorForm&, TClientDataSet&)> hoy(const char* AField)
{
    return [field = QLatin1String(AField)](CatalogEditorForm&, TClientDataSet& rec) {
        rec.FieldByName(field)->SetAsDateTime(naive::today());
    };
}

const CatalogEditorSpec kModE{
    .formClass = "TfrmFixedAssetsModE",
    .caption = "Modificación",
    .page = "Modificación",
    .dataModule = makeFixedAssetsData,
    .keys = {"ActivoId", "MejoraId"},
    .load = {.method = "getModificacion", .params = {ctx("ActivoId"), ctx("MejoraId")}},
    .fields = {fechaHoy("Fecha"),
               {.field = "ValorMod", .label = "Valor :", .kind = EditorKind::Calc, .format = "#,##0"},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.field = "Soporte", .label = "&Soporte :", .kind = EditorKind::Upper}},
    .newDefaults = {{"ActivoId", NewDefault::Key}},
    .required = {{.objectName = "dbFecha", .message = "No se ha especificado la Fecha"}},
    .saveMethod = "ActualizarModificacion",
    .resultName = "Param",
    .onNewRecord = hoy("Fecha"),
    // The value as it is stored, to the smallest unit of money: less than that is no value,
    // as 0 is. Then the support, in this order.
    .extraChecks =
        [](CatalogEditorForm& f) {
            QWidget* valor = f.requireControl(QStringLiteral("dbValorMod"));
            auto* monto = qobject_cast<CalcEdit*>(valor);
            if (!monto || monto->currencyValue() == Currency())
                RaiseException(valor, QStringLiteral("No se ha especificado el Valor"));
            VerificarRequerido(f.requireControl(QStringLiteral("dbSoporte")),
                               QStringLiteral("No se ha especificado el Soporte"));
        },
};
QUORLA_REGISTER_CATALOG_EDITOR(kModE);

CodeCheck quienRealiza()
{
    CodeCheck c = AssetChecks::thirdPartyCheck(QStringLiteral("dbNumeroNit"));
    c.preClear = {QStringLiteral("NombreTerc")};
    c.assign = {{"TerceroId", "TerceroId"}, {"NombreTerc", "NombreTerc"}};
    return c;
}

const CatalogEditorSpec kManE{
    .formClass = "TfrmFixedAssetsManE",
    .caption = "Mantenimiento",
    .page = "Mantenimiento",
    .dataModule = makeFixedAssetsData,
    .keys = {"ActivoId", "MantntoId"},
    .load = {.method = "getMantenimiento", .params = {ctx("ActivoId"), ctx("MantntoId")}},
    .fields = {fechaHoy("FechaMnt"),
               {.field = "NumeroNit", .label = "&Tercero :", .kind = EditorKind::Lookup, .lookup = "BuscarTercero",
                .lookupParams = {{"TipoTerc", constant("")}}, .nameField = "NombreTerc", .upperCase = true},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.field = "FechaSig", .label = "Prox. Fecha :", .kind = EditorKind::Date}},
    .newDefaults = {{"ActivoId", NewDefault::Key}},
    .required = {{.objectName = "dbFechaMnt", .message = "No se ha especificado la Fecha"},
                 {.objectName = "dbNumeroNit", .message = "No se ha especificado quien realiza el Mantenimiento"},
                 {.objectName = "dbFechaSig", .message = "No se ha especificado la Fecha del proximo Mantenimiento"}},
    .checks = {quienRealiza()},
    .picks = {{.objectName = "dbNumeroNit", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView"}},
    .saveMethod = "ActualizarMantenimiento",
    .resultName = "Mantnto",
    .onNewRecord = hoy("FechaMnt"),
};
QUORLA_REGISTER_CATALOG_EDITOR(kManE);

} // namespace
