// The asset-group editor ("Grupo de Activo Fijo"): code, name, description, useful life
// in months, the four ledger accounts of the local standard beside their NIIF twins
// (each checked against the chart when left, Ctrl+B opening the chart of accounts), and
// the two values of the FT010 format of Circular externa 016 de 2016.
#include "assets/assetgroups/dmAssetGroupsUnt.h"
#include "assets/common/AssetChecks.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

// Local account, then its NIIF twin, in the order the page shows them.
const QList<AssetChecks::AccountCombo> kCuentas{
    {"DBCuentaCmpId", "NomCuentaCmpId"},       {"DBCuentaCmpNifId", "NomCuentaCmpNifId"},
    {"dbCuentaInvId", "NomCuentaInvId"},       {"dbCuentaInvNifId", "NomCuentaInvNifId"},
    {"dbCuentaDepId", "NomCuentaDepId"},       {"dbCuentaDepNifId", "NomCuentaDepNifId"},
    {"dbCuentaSldId", "NomCuentaSldId"},       {"dbCuentaSldNifId", "NomCuentaSldNifId"}};

// A NIIF twin goes beside its local account, on the same row.
FieldSpec cuenta(const char* AObjectName, const char* AField, const char* ALabel, const char* ANameField, bool ABeside = false)
{
    return {.objectName = AObjectName, .field = AField, .label = QString::fromUtf8(ALabel), .kind = EditorKind::Lookup,
            .lookup = "BuscarCuenta", .nameField = ANameField, .upperCase = true, .beside = ABeside};
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmAssetGroupsEdit",
    .caption = "Grupo de Activo Fijo",
    .page = " Grupo Activos Fijos ",
    .dataModule = makeAssetGroupsData,
    .keys = {"GrupoActId"},
    .load = {.method = "getGrupoAct", .params = {ctx("GrupoActId")}},
    .fields = {{.objectName = "dbCodigoAct", .field = "CodigoGrp", .label = "Código :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreAct", .field = "NombreGrp", .label = "Nombre :", .kind = EditorKind::Upper},
               {.objectName = "dbDescripion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbVidaUtil", .field = "VidaUtil", .label = "Vida Útil :", .kind = EditorKind::Spin,
                .unit = "Meses"},
               cuenta("DBCuentaCmpId", "CuentaCmpId", "Cuenta de Inventario :", "NomCuentaCmpId"),
               cuenta("DBCuentaCmpNifId", "CuentaCmpNifId", "En NIIF :", "NomCuentaCmpNifId", true),
               cuenta("dbCuentaInvId", "CuentaInvId", "Cuenta de Depreciación\ndel Inventario :", "NomCuentaInvId"),
               cuenta("dbCuentaInvNifId", "CuentaInvNifId", "En NIIF :", "NomCuentaInvNifId", true),
               cuenta("dbCuentaDepId", "CuentaDepId", "Cuenta del Gasto \nDepreciación :", "NomCuentaDepId"),
               cuenta("dbCuentaDepNifId", "CuentaDepNifId", "En NIIF :", "NomCuentaDepNifId", true),
               cuenta("dbCuentaSldId", "CuentaSldId", "Salida de inventario/Baja \n del Activo :", "NomCuentaSldId"),
               cuenta("dbCuentaSldNifId", "CuentaSldNifId", "En NIIF :", "NomCuentaSldNifId", true),
               {.objectName = "lbCircular", .kind = EditorKind::Display, .text = "Circular externa 016 de 2016 (FT010) :"},
               {.objectName = "dbProyecto", .field = "IndCir16", .label = "Activo No Monetario", .kind = EditorKind::Check},
               {.objectName = "dbConcepto", .field = "Concepto", .label = "Concepto :", .kind = EditorKind::ImageCombo,
                .items = {{"1", "Terrenos"},
                          {"2", "Construcciones y edificaciones"},
                          {"3", "Equipo médico científico"},
                          {"4", "Equipo de transporte"}}}},
    .lockedOnModify = {"dbCodigoAct"},
    .required = {{.objectName = "dbCodigoAct", .message = "No se ha especificado el Código"},
                 // Only an empty value is missing: the months are the server's to judge.
                 {.objectName = "dbVidaUtil", .message = "No se ha especificado la Vida Útil", .zeroIsEmpty = false},
                 {.objectName = "dbNombreAct", .message = "No se ha especificado el Nombre"}},
    .checks = AssetChecks::accountChecks(kCuentas),
    // Ctrl+B opens the chart on every account; a leading space only on this one.
    .picks = AssetChecks::accountPicks(kCuentas, {"dbCuentaInvId"}),
    .saveMethod = "ActualizarGruposAct",
    .resultName = "Param",
    // The code is fixed once saved: a modified group starts on its name.
    .afterLoad =
        [](CatalogEditorForm& f) {
            if (f.FOperacion() == rcMod)
                f.setFocusCtl(f.control(QStringLiteral("dbNombreAct")));
        },
};
QUORLA_REGISTER_CATALOG_EDITOR(kEdit);

} // namespace
