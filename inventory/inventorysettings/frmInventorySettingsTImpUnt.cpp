#include "inventory/inventorysettings/frmInventorySettingsTImpUnt.h"

#include "inventory/inventorysettings/TaxTypesUnt.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

namespace {

const CatalogListSpec kTImp{
    .formClass = "TfrmInventorySettingsTImp",
    .caption = "Tarifas Impuesto",
    .editorClass = "TfrmInventorySettingsTImE",
    .contextKeys = {"TipoImpto"},
    .list = {.method = "getTarifasImpuesto", .params = {ctx("TipoImpto")}, .index = "NombreTarf"},
    .columns = {{.field = "CodigoTar", .caption = "Código"},
                {.field = "NombreTarf", .caption = "Nombre Tasa de Impuesto"},
                {.field = "TasaImpto", .caption = "Tarifa", .format = "#,##0.00 %", .align = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "CuentaVta", .caption = "Cuenta Venta"},
                {.field = "NombreCtaVta", .caption = "Cuenta en Ventas"},
                {.field = "CuentaCom", .caption = "Cuenta Compra"},
                {.field = "NombreCtaCom", .caption = "Cuenta en Compras"}},
    .editorParams = {opLine(), ctxLine("TipoImpto"), rowLine("TarifaId", "TarifaId", "0")},
    .keyFields = {"TarifaId"},
    .resultName = "TipoImpto",
    .excelName = "Tarifas",
    .pick = {.supported = true, .resultField = "CodigoTar", .hideColumns = {"NombreCtaCom"}},
    .dataModule = makeInventorySettingsData,
    .hints = {"Nueva Tarifa", "Modificar Tarifa", "Eliminar Tarifa", "Seleccionar Tarifa"},
};

} // namespace

TfrmInventorySettingsTImp::TfrmInventorySettingsTImp(QObject* AOwner) : CatalogListForm(kTImp, AOwner) {}

void TfrmInventorySettingsTImp::afterCreate(StringList& AParams)
{
    FOpcionId = AParams.values(QStringLiteral("OpcionId"));
    FTipoImpto = TaxTypes::tipoImpto(FOpcionId);
    setCtx(QStringLiteral("TipoImpto"), QString::number(FTipoImpto));
    setCaption(TaxTypes::listCaption(FTipoImpto));
    if (FTipoImpto == TaxTypes::kBebidas)
        if (GridColumn* c = tvDatos->columnByField(QStringLiteral("TasaImpto")))
            c->DisplayFormat = QStringLiteral("##0");
    // Each tax type is a program of its own: the type's code is the option below "4.0"
    // and follows the module's name from "4.0" ("INVENTORYSETTINGSICA", "MOD").
    FSpec.gates = {{.rule = byOption(FOpcionId, kInventorySettingsModule), .withheld = Act::All}};
}

QUORLA_REGISTER_FORM(TfrmInventorySettingsTImp);
