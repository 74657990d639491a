// The policy editor ("Póliza"): an insurance policy of an asset with its insurer. Adding
// runs in series: each saved policy reaches the detail form at once and a new one starts
// for the same asset, until "Cancelar".
#include "assets/common/AssetChecks.h"
#include "assets/fixedassets/dmFixedAssetsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/rtl/StringList.h"

namespace {

CodeCheck aseguradora()
{
    CodeCheck c = AssetChecks::thirdPartyCheck(QStringLiteral("dbNumeroNit"));
    c.preClear = {QStringLiteral("NombreTerc")};
    c.assign = {{"AseguradoraPol", "TerceroId"}, {"NombreTerc", "NombreTerc"}};
    // Rubbed out, the policy keeps no insurer of before under an empty number.
    c.emptiedClears = {QStringLiteral("AseguradoraPol"), QStringLiteral("NombreTerc")};
    return c;
}

const CatalogEditorSpec kDetA{
    .formClass = "TfrmFixedAssetsDetA",
    .caption = "Póliza",
    .page = " Póliza",
    .dataModule = makeFixedAssetsData,
    .keys = {"ActivoId", "ItemId"},
    .load = {.method = "getDetalleActivoPoliza", .params = {ctx("ActivoId"), ctx("ItemId")},
             .sides = {{"Activo", "tbActivo"}}},
    .fields = {{.field = "PolizaNro", .label = "&Número :", .kind = EditorKind::Upper},
               {.field = "FechaIniPol", .label = "&Fecha  Inicio :", .kind = EditorKind::Date},
               {.field = "FechaFinPol", .label = "F&echa Fin :", .kind = EditorKind::Date},
               {.field = "ValorPol", .label = "Valor :", .kind = EditorKind::Calc, .format = "#,##0.00;-#,##0.00"},
               {.field = "NumeroNit", .label = "&Aseguradora :", .kind = EditorKind::Lookup, .lookup = "BuscarTercero",
                .lookupParams = {{"TipoTerc", constant("")}}, .nameField = "NombreTerc", .upperCase = true},
               {.field = "AlcancePol", .label = "Al&cance :", .kind = EditorKind::Memo}},
    .newDefaults = {{"ActivoId", NewDefault::Key}},
    .required = {{.objectName = "dbPolizaNro", .message = "No se ha especificado el Número para la Póliza"},
                 {.objectName = "dbFechaIniPol", .message = "No se ha especificado la Fecha de Inicio de la Póliza"},
                 {.objectName = "dbFechaFinPol", .message = "No se ha especificado la Fecha de Fin de la Póliza"}},
    .checks = {aseguradora()},
    .picks = {{.objectName = "dbNumeroNit", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView"}},
    .saveMethod = "ActualizarDetalleFijo",
    .saveParams = {{.src = SaveParam::Key, .name = "ActivoId"}, {.src = SaveParam::Registro}, {.src = SaveParam::Op}},
    .resultName = "DetallePol",
    .saveSides = {{"Activo", "tbActivo"}},
    .seriesFocus = "dbPolizaNro",
};

class TfrmFixedAssetsDetA : public CatalogEditorForm {
public:
    explicit TfrmFixedAssetsDetA(QObject* AOwner = nullptr) : CatalogEditorForm(kDetA, AOwner) {}

protected:
    // The asset as the server keeps it after the save goes with the policy.
    void afterSave() override
    {
        AddResultParam(QStringLiteral("Activo"), dataset(QStringLiteral("tbActivo")));
        CatalogEditorForm::afterSave();
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmFixedAssetsDetA);
