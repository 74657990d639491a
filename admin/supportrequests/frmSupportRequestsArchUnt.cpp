// "Archivo Adjunto": the one dialog every module's attachment list opens to rename,
// describe and classify a file already attached to one of its records (its content is
// never read or sent here). Opened by class name with "ArchivoId=" and "ItemId=" (0
// when missing); it always modifies. On Accept the results are the saved row "Archivo"
// and "Operacion=1", which the opener copies into its attachment row by field name.
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/rtl/StringList.h"

namespace {

const CatalogDefaults kDefaults{.library = "SUPPORTREQUESTS.BPL", .serverClass = "TConsole", .module = "SUPPORTREQUESTS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

const CatalogEditorSpec kArch{
    .formClass = "TfrmSupportRequestsArch",
    .caption = "Archivo Adjunto",
    .page = " Archivo Adjunto ",
    .dataModule = makeSupportRequestsData,
    .keys = {"ArchivoId", "ItemId"},
    .load = {.method = "getArchivo", .params = {ctx("ArchivoId"), ctx("ItemId")}, .sides = {{"Clasifica", "tbTrabajo"}}},
    .fields = {{.objectName = "dbNombreArc", .field = "NombreArc", .label = "&Nombre :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
               // One of the server's classifications or any text typed, kept in upper case.
               {.objectName = "dbClasificaId", .field = "ClasificaId", .label = "Clasificación :", .kind = EditorKind::Combo,
                .source = {.dataset = "tbTrabajo", .descFields = {"NombreParm"}, .valueField = "NombreParm"},
                .upperCase = true}},
    .required = {{.objectName = "dbNombreArc", .message = "No se ha especificado el Nombre del Archivo"}},
    .saveMethod = "ActualizarArchivo",
    .resultName = "Archivo",
};

class TfrmSupportRequestsArch : public CatalogEditorForm {
public:
    explicit TfrmSupportRequestsArch(QObject* AOwner = nullptr) : CatalogEditorForm(kArch, AOwner) {}

    // The dialog always modifies: an "Operacion" line of the opener is not read.
    void doCreateForm(StringList& AParams) override
    {
        StringList params;
        params.add(QStringLiteral("Operacion=1"));
        for (const char* key : {"ArchivoId", "ItemId"})
            params.add(QString::fromLatin1(key) + QLatin1Char('=') + AParams.values(QString::fromLatin1(key)));
        CatalogEditorForm::doCreateForm(params);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmSupportRequestsArch);
