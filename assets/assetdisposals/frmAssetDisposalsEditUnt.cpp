// The disposal document editor ("Salida de Activos Fijos"): document type (of the
// fixed-asset scopes, Ctrl+B or a leading space opening the document types) and number
// (typed only for a type of manual numbering), date (today for a new document) and
// description. A saved document keeps its type and number.
#include "assets/assetdisposals/dmAssetDisposalsUnt.h"
#include "assets/common/DocTypeNumbering.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/DataEditor.h"

#include <QWidget>

namespace {

// What the type's numbering leaves of the number: typed for manual numbering, else 0
// and not editable.
CodeCheck tipoDocumento()
{
    CodeCheck c = AssetDocTypes::editorCheck(QStringLiteral("dbTipoDocId"), AssetDocTypes::TipoNoValidoMinusculas);
    c.after = [](TClientDataSet& reply, DataEditor& editor) {
        const AssetDocTypes::Numbering n = AssetDocTypes::numberingOf(reply);
        auto* combo = dynamic_cast<QWidget*>(&editor);
        QWidget* numero = combo ? combo->window()->findChild<QWidget*>(QStringLiteral("dbDocumento")) : nullptr;
        if (numero)
            numero->setEnabled(n.manual);
        TField* campo = editor.Field();
        if (n.manual || !campo)
            return;
        TClientDataSet* registro = campo->DataSet();
        if (registro->State() == dsBrowse)
            registro->Edit();
        registro->FieldByName(QStringLiteral("Documento"))->SetAsInteger(0);
    };
    return c;
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmAssetDisposalsEdit",
    .caption = "Salida de Activos Fijos",
    .page = " Salida Activos Fijos ",
    .dataModule = makeAssetDisposalsData,
    .keys = {"SalidaId"},
    .load = {.method = "getSalidaActivos", .params = {ctx("SalidaId")}},
    .fields = {{.objectName = "dbTipoDocId", .field = "TipoDocId", .label = "Número :", .kind = EditorKind::Lookup,
                .lookup = "BuscarTipoDoc", .lookupParams = {{"Alcance", constant(AssetDocTypes::kAlcance)}},
                .upperCase = true},
               // Type and number under the one caption "Número :", side by side.
               {.objectName = "dbDocumento", .field = "Documento", .label = "", .kind = EditorKind::Spin,
                .maxValue = 2147483647, .beside = true},
               {.objectName = "dbfecha", .field = "FechaSal", .label = "Fecha :", .kind = EditorKind::Date},
               {.objectName = "dbDescripion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo}},
    .lockedOnModify = {"dbTipoDocId", "dbDocumento"},
    .required = {{.objectName = "dbfecha", .message = "No se ha especificado la Fecha"},
                 {.objectName = "dbDescripion", .message = "No se ha especificado una Descripción"}},
    .checks = {tipoDocumento()},
    .picks = {{.objectName = "dbTipoDocId", .library = "DOCUMENTTYPES.BPL", .cls = "TfrmDocumentTypesView"}},
    .saveMethod = "ActualizarSalida",
    .resultName = "Salida",
    // The number waits for a type of manual numbering.
    .afterLoad =
        [](CatalogEditorForm& f) {
            QWidget* numero = f.control(QStringLiteral("dbDocumento"));
            if (numero && f.FOperacion() == rcAdd)
                numero->setEnabled(false);
        },
    .onNewRecord = [](CatalogEditorForm&, TClientDataSet& rec) {
        rec.FieldByName(QStringLiteral("FechaSal"))->SetAsDateTime(naive::today());
    },
};
QUORLA_REGISTER_CATALOG_EDITOR(kEdit);

} // namespace
