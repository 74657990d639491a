// The inventory note editor ("Nota de Inventario"), in the mode the purchase list opens
// it: given a purchase invoice, the note takes the purchase's date, branch and warehouse
// (which stay locked), the user gives the note's type (its number too when the type is
// numbered by hand), the inventory transaction and a description, and the server creates
// the note that consumes the purchase's goods from stock. The stored note goes back to
// the opener as "Movito".
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/EditorOperations.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/stockmovements/dmStockMovementsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <QWidget>

namespace {

const CatalogDefaults kDefaults{.library = "STOCKMOVEMENTS.BPL", .serverClass = "TInventar", .module = "STOCKMOVEMENTS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

// Only the automatic consumption of a purchase is made here: a note opened to be changed,
// voided or removed is refused before anything is read.
constexpr const char* kSoloConsumo =
    "La Nota de Inventario solo se puede generar como consumo automático de una Factura de Compra";

const QString kTipoNoNota = QStringLiteral("El Tipo de Documento especificado no corresponde a una Nota de Inventario");

// The note's type: of the inventory notes' scope; a type numbered by hand ("M") has its
// number typed, any other leaves it to the server (0, not editable).
CodeCheck noteTypeCheck()
{
    CodeCheck c = documentTypeCheck(QStringLiteral("dbTipoDocId"), {.scopes = {QStringLiteral("NI")}, .wrongScope = kTipoNoNota});
    c.assign = {{QStringLiteral("NombreTDoc"), QStringLiteral("NombreTDoc")}};
    c.emptiedClears = {QStringLiteral("NombreTDoc")};
    c.after = [](TClientDataSet& reply, DataEditor& editor) {
        const bool manual = FormHelpers::fieldText(&reply, QStringLiteral("Numeracion")) == QLatin1String("M");
        auto* combo = dynamic_cast<QWidget*>(&editor);
        if (QWidget* numero = combo ? combo->window()->findChild<QWidget*>(QStringLiteral("dbDocumento")) : nullptr)
            numero->setEnabled(manual);
        TField* field = editor.Field();
        if (manual || !field)
            return;
        TClientDataSet* rec = field->DataSet();
        if (rec->State() == dsBrowse)
            rec->Edit();
        rec->FieldByName(QStringLiteral("Documento"))->SetAsInteger(0);
    };
    return c;
}

// The transaction: its id and name go with the code; a code taken away takes them along.
CodeCheck noteTransactionCheck()
{
    CodeCheck c = transactionCheck(QStringLiteral("dbCodigoMot"));
    c.assign = {{QStringLiteral("MotivoId"), QStringLiteral("MotivoId")}, {QStringLiteral("NombreMot"), QStringLiteral("NombreMot")}};
    c.emptiedClears = {QStringLiteral("MotivoId"), QStringLiteral("NombreMot")};
    return c;
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmStockMovementsEdit",
    .caption = "Nota de Inventario",
    .page = " Nota de Inventario ",
    .dataModule = makeStockMovementsData,
    // The purchase's key travels on as the consumed document's.
    .keys = {"MovitoId", {"TipoDocId", EditorKey::Str}, "Documento", {"TipoDocIdComp", EditorKey::Str}, "DocumentoComp"},
    .load = {.method = "getFacturaCompraParams",
             .params = {{"Alcance", constant("FC")}, ctx("TipoDocId"), ctx("Documento")},
             .sides = {{"Sucursal", "tbSucursal"}}},
    .fields = {{.objectName = "lbCompra", .label = "Factura de Compra :", .kind = EditorKind::Display, .text = " "},
               {.objectName = "dbTipoDocId",
                .field = "TipoDocId",
                .label = "&Tipo :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarTipoDoc",
                .lookupParams = {{"Alcance", constant("'NI'")}},
                .nameField = "NombreTDoc",
                .upperCase = true},
               {.objectName = "dbDocumento", .field = "Documento", .label = "&Número :", .kind = EditorKind::Spin,
                .maxValue = 2147483647},
               {.objectName = "dbFechaDoc", .field = "FechaDoc", .label = "&Fecha :", .kind = EditorKind::Date},
               {.objectName = "dbSucursalId",
                .field = "SucursalId",
                .label = "&Sucursal :",
                .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbSucursal", .descFields = {"NombreSuc"}, .valueField = "SucursalId"}},
               {.objectName = "dbCodigoBod",
                .field = "CodigoBod",
                .label = "&Bodega :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarBodega",
                .nameField = "NombreBod",
                .upperCase = true},
               {.objectName = "dbCodigoMot",
                .field = "CodigoMot",
                .label = "T&ransacción :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarMotivoMov",
                .nameField = "NombreMot",
                .upperCase = true},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"MovitoId", 0}, {"Alcance", "NI"}, {"Documento", 0}},
    .required = {{.objectName = "dbTipoDocId", .message = "No se ha especificado el Tipo de Documento para la Nota de Inventario"},
                 {.objectName = "dbCodigoMot", .message = "No se ha especificado la Transacción de Inventario para la Nota de Inventario"}},
    .checks = {noteTypeCheck(), noteTransactionCheck()},
    .picks = {{.objectName = "dbTipoDocId", .library = "DOCUMENTTYPES.BPL", .cls = "TfrmDocumentTypesView"},
              {.objectName = "dbCodigoMot", .library = "INVENTORYSETTINGS.BPL", .cls = "TfrmInventorySettingsTran"}},
    .saveMethod = "CrearConsumoAutomatico",
    .saveParams = {{.src = SaveParam::Registro}, {.src = SaveParam::Op}, {.src = SaveParam::Key, .name = "TipoDocIdComp"},
                   {.src = SaveParam::Key, .name = "DocumentoComp"}},
    .resultName = "Movito",
};

class TfrmStockMovementsEdit : public CatalogEditorForm {
public:
    explicit TfrmStockMovementsEdit(QObject* AOwner = nullptr) : CatalogEditorForm(kEdit, AOwner) {}

    // The note is made from a purchase's key: without one nothing is read.
    void doCreateForm(StringList& AParams) override
    {
        bool ok = false;
        const int documento = AParams.values(QStringLiteral("Documento")).trimmed().toInt(&ok);
        if (!ok || documento <= 0 || AParams.values(QStringLiteral("TipoDocId")).trimmed().isEmpty())
            throw AppError(QString::fromUtf8(kSoloConsumo));
        CatalogEditorForm::doCreateForm(AParams);
    }

protected:
    // The purchase read is kept aside; the note starts from its date, branch and warehouse.
    void CrearRegistroNuevo() override
    {
        auto* dm = static_cast<TdmStockMovements*>(dmLocal());
        TClientDataSet* rec = tbRegistro();
        const QString compra = keyStr(QStringLiteral("TipoDocId")) + QLatin1Char('-') + QString::number(keyInt(QStringLiteral("Documento")));
        if (!rec->Active() || rec->IsEmpty())
            throw AppError(QStringLiteral("La Factura de Compra %1 no se encuentra registrada").arg(compra));
        CopyRecordCDS(rec, dm->tbFactura, true);
        setKey(QStringLiteral("TipoDocIdComp"), keyStr(QStringLiteral("TipoDocId")));
        setKey(QStringLiteral("DocumentoComp"), keyInt(QStringLiteral("Documento")));
        CreateFromDataSet(dm->tbMovitoFld, rec);
        rec->Append();
        writeNewDefaults(*rec);
        for (const char* name : {"FechaDoc", "SucursalId", "BodegaId", "CodigoBod", "NombreBod"}) {
            TField* from = dm->tbFactura->FindField(QLatin1String(name));
            if (from)
                setFieldValue(from, rec->FieldByName(QLatin1String(name)));
        }
        rec->Post();
        FCompra = compra;
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        TClientDataSet* factura = static_cast<TdmStockMovements*>(dmLocal())->tbFactura;
        QString shown = FCompra;
        const QString proveedor = FormHelpers::fieldText(factura, QStringLiteral("NombreTerc"));
        if (!proveedor.isEmpty())
            shown += QStringLiteral("  ") + proveedor;
        if (auto* label = dynamic_cast<Label*>(control(QStringLiteral("lbCompra"))))
            label->setText(shown);
        // The purchase fixes where and when the goods leave stock.
        for (const char* locked : {"dbFechaDoc", "dbSucursalId", "dbCodigoBod"})
            if (QWidget* w = control(QLatin1String(locked)))
                w->setEnabled(false);
        // The number waits for a type numbered by hand.
        if (QWidget* numero = control(QStringLiteral("dbDocumento")))
            numero->setEnabled(false);
    }

    void extraChecks() override
    {
        QWidget* numero = control(QStringLiteral("dbDocumento"));
        if (numero && numero->isEnabled() && FormHelpers::fieldInt(tbRegistro(), QStringLiteral("Documento")) <= 0)
            RaiseException(numero, QStringLiteral("No se ha especificado el número de Documento para la Nota de Inventario"));
    }

    // The note the server made is told to the user before the editor closes.
    void afterSave() override
    {
        if (FormHelpers::fieldInt(tbTrabajo(), QStringLiteral("MovitoId")) > 0)
            ShowMessage(QStringLiteral("Se creó la Nota de Inventario ") + FormHelpers::fieldText(tbTrabajo(), QStringLiteral("TipoDocId"))
                        + QStringLiteral(" - ") + FormHelpers::fieldText(tbTrabajo(), QStringLiteral("Documento")));
        CatalogEditorForm::afterSave();
    }

private:
    QString FCompra;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmStockMovementsEdit);
QUORLA_EDITOR_OPERATIONS(TfrmStockMovementsEdit, {rcAdd}, kSoloConsumo);
