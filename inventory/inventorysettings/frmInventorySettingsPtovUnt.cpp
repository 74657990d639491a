// Points of sale: the list ("Puntos de venta"), also the pick list sales invoicing opens
// when the workstation has no point of sale ("RETURN=SI" returns the chosen PuestoPC),
// and the editor of a workstation's invoicing defaults.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"

namespace {

const CatalogListSpec kPtov{
    .formClass = "TfrmInventorySettingsPtov",
    .caption = "Puntos de venta",
    .editorClass = "TfrmInventorySettingsPtoM",
    .list = {.method = "getPuntosVenta"},
    .columns = {{.field = "PuestoPC", .caption = "Nombre PC"},
        {.field = "TipoDocId", .caption = "T.D.", .align = Qt::AlignCenter},
        {.field = "NombreBod", .caption = "Nombre de Bodega"}, {.field = "NumeroNit", .caption = "Cliente"},
        {.field = "NombreTerc", .caption = "Nombre del Cliente"},
        {.field = "NombreAgen", .caption = "Nombre del Vendedor"}, {.field = "NombrePago", .caption = "Forma de Pago"}},
    .editorParams = {opLine(), rowLine("PuestoPC", "PuestoPC", "")},
    .keyFields = {"PuestoPC"},
    .resultName = "PuntoVta",
    .gates = {{.rule = byOption("POS"), .withheld = Act::All}},
    .excelName = "Puntos de Venta",
    .pick = {.supported = true, .resultField = "PuestoPC", .hideColumns = {"NombreAgen", "NombrePago"}},
    .afterLoad = [](CatalogListForm& list) { list.acCerrar->setHint(QStringLiteral("Cerrar la Ventana")); },
    .dataModule = makeInventorySettingsData,
    .hints
    = {"Nuevo Punto de Venta", "Modificar Punto de Venta", "Eliminar Punto de Venta", "Seleccionar Punto de Venta"},
};

// A client or a seller by identification number: its id and name into the record.
// The seller may be taken away: emptied, its id and name go with it, so the point of
// sale is not saved with a seller it no longer shows.
CodeCheck tercero(const char* AObjectName, const QString& ANotFound, const char* AIdField, const char* ANameField,
    bool AOptional = false)
{
    CodeCheck c = thirdPartyCheck(QLatin1String(AObjectName), ANotFound);
    c.assign = {{QLatin1String(AIdField), QStringLiteral("TerceroId")},
        {QLatin1String(ANameField), QStringLiteral("NombreTerc")}};
    if (AOptional)
        c.emptiedClears = {QLatin1String(AIdField), QLatin1String(ANameField)};
    return c;
}

CodeCheck tipoFactura()
{
    CodeCheck c = documentTypeCheck(QStringLiteral("dbTipoDocId"),
        {.notFound = QStringLiteral("El valor especificado para el Tipo de Documento no es un valor válido"),
            .scopes = {QStringLiteral("FV")},
            .wrongScope = QStringLiteral("El tipo de documento especificado no corresponde a una Factura de Venta")});
    c.assign = {{QStringLiteral("NombreTDoc"), QStringLiteral("NombreTDoc")}};
    return c;
}

const CatalogEditorSpec kPtoM{
    .formClass = "TfrmInventorySettingsPtoM",
    .caption = "Punto de venta",
    .page = " Punto de Venta ",
    .dataModule = makeInventorySettingsData,
    .keys = {{"PuestoPC", EditorKey::Str}},
    .load = {.method = "getPuntoVenta", .params = {ctx("PuestoPC")}},
    .fields = {{.field = "PuestoPC", .label = "&Puesto PC :"},
        {.field = "TipoDocId",
            .label = "Tipo &Factura :",
            .kind = EditorKind::Lookup,
            .lookup = "BuscarTipoDoc",
            .lookupParams = {{"Alcance", constant("'FV'")}},
            .nameField = "NombreTDoc",
            .upperCase = true},
        {.field = "CodigoBod",
            .label = "&Bodega :",
            .kind = EditorKind::Lookup,
            .lookup = "BuscarBodega",
            .nameField = "NombreBod",
            .upperCase = true},
        {.field = "NumeroNit",
            .label = "&Cliente :",
            .kind = EditorKind::Lookup,
            .lookup = "BuscarTercero",
            .lookupParams = {{"TipoTerc", constant("C")}},
            .nameField = "NombreTerc",
            .upperCase = true},
        {.field = "NitAgente",
            .label = "&Vendedor :",
            .kind = EditorKind::Lookup,
            .lookup = "BuscarTercero",
            .lookupParams = {{"TipoTerc", constant("V")}},
            .nameField = "NombreAgen",
            .upperCase = true},
        {.field = "FormaPagId",
            .label = "For&ma Pago :",
            .kind = EditorKind::ImageCombo,
            .source = {.dataset = "tbFormaPago", .descFields = {"NombrePago"}, .valueField = "FormaPagId"}}},
    .lockedOnModify = {"dbPuestoPC"},
    .required = {{.objectName = "dbPuestoPC", .message = "No se ha especificado el Puesto de Venta"},
        {.objectName = "dbTipoDocId", .message = "No se ha especificado el Tipo de Factura"},
        {.objectName = "dbCodigoBod", .message = "No se ha especificado la bodega de Facturación"},
        {.objectName = "dbNumeroNit", .message = "No se ha especificado el cliente para el Punto de Venta"}},
    .checks = {tipoFactura(),
        {.objectName = "dbCodigoBod",
            .cls = "TInventar",
            .method = "getBodegaXCod",
            .params = {{.src = CodeCheckParam::Text, .name = "CodigoBod"}},
            .refusals = {{.kind = CodeRefusal::NoRow, .message = "El Código de la Bodega especificado no es válido"}},
            .assign = {{"BodegaId", "BodegaId"}, {"NombreBod", "NombreBod"}}},
        tercero("dbNumeroNit", AccountingTexts::TerceroNoValido, "TerceroId", "NombreTerc"),
        tercero("dbNitAgente", QStringLiteral("El código de usuario especificado no es un usuario válido"), "AgenteId",
            "NombreAgen", true)},
    // The document type has no list of its own to open.
    .picks = {{.objectName = "dbNumeroNit", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView"},
        {.objectName = "dbNitAgente",
            .library = "THIRDPARTYREGISTRY.BPL",
            .cls = "TfrmThirdPartyRegistryView",
            .extra = {"TIPOTER=V"}},
        {.objectName = "dbCodigoBod", .library = "INVENTORYSETTINGS.BPL", .cls = "TfrmInventorySettingsBode"}},
    .saveMethod = "ActualizarPuntoVenta",
    .resultName = "PuntoVta",
};

class TfrmInventorySettingsPtoM : public CatalogEditorForm {
public:
    explicit TfrmInventorySettingsPtoM(QObject* AOwner = nullptr) : CatalogEditorForm(kPtoM, AOwner) { }

protected:
    // The payment forms of sales invoices, the items of "For&ma Pago :".
    void afterLoad() override
    {
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getFormasPagoView"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("Alcance"), QStringLiteral("FV"));
            call->getDataSet(dataset(QStringLiteral("tbFormaPago")), nullptr, QStringLiteral("result"), true);
        }
        for (const FieldSpec& f : spec().fields)
            if (f.field == QLatin1String("FormaPagId"))
                fillFromDataSet(editor(QStringLiteral("dbFormaPagId")), *dataset(f.source.dataset), f.source);
        CatalogEditorForm::afterLoad();
    }
    // A new point of sale is proposed for this workstation.
    void onNewRecord(TClientDataSet& rec) override
    {
        if (TField* f = rec.FindField(QStringLiteral("PuestoPC")))
            f->SetAsString(GetPCName());
        CatalogEditorForm::onNewRecord(rec);
    }
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kPtov);
QUORLA_REGISTER_FORM(TfrmInventorySettingsPtoM);
