// The types of orders ("Tipos de Pedido": invoiced or delivered on consignment, with the
// invoice's document type, payment form and cost-centre level, or the consignment
// warehouse), of store requests ("Tipos de Solicitud": a consumption or a dispatch to
// another warehouse) and of warehouse transfers ("Tipos de Traslado": their exit and
// entry transactions). Lists and editors; the editors check each code as its combo is
// left.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

namespace {

FieldSpec lookupField(const char* AField, const char* ALabel, const char* ALookup, const char* ANameField,
                      const QString& ASheet = QString())
{
    return FieldSpec{.field = QLatin1String(AField),
                     .label = QString::fromUtf8(ALabel),
                     .kind = EditorKind::Lookup,
                     .lookup = QLatin1String(ALookup),
                     .nameField = QLatin1String(ANameField),
                     .upperCase = true,
                     .sheet = ASheet};
}

// A code check whose reply fills the record's id and name; an optional code taken away
// takes them with it (id 0, no name).
CodeCheck filling(CodeCheck ACheck, const char* AIdField, const char* ANameField, const char* AReplyId,
                  const char* AReplyName)
{
    ACheck.assign = {{QLatin1String(AIdField), QLatin1String(AReplyId)},
                     {QLatin1String(ANameField), QLatin1String(AReplyName)}};
    ACheck.emptiedClears = {QLatin1String(AIdField), QLatin1String(ANameField)};
    return ACheck;
}

// ---------------------------------------------------------------- order types

// Without the right only "Nuevo" and "Eliminar" go: "Editar" opens the editor, whose
// "&Aceptar" follows the same right.
const CatalogListSpec kTipP{
    .formClass = "TfrmInventorySettingsTipP",
    .caption = "Tipos de Pedido",
    .editorClass = "TfrmInventorySettingsTipE",
    .serverClass = "TPedido",
    .list = {.method = "getTipoPedidos", .index = "TipoPedId"},
    .columns = {{.field = "CodigoTPed", .caption = "T.P.", .width = 50, .filtering = false},
                {.field = "NombreTPed", .caption = "Tipo de Pedido"},
                {.field = "NombreTDoc", .caption = "Tipo de Factura"},
                {.field = "TipoDespId", .caption = "Tipo Despacho", .valueMap = {{"F", "Facturado"}, {"C", "Consigación"}}},
                {.field = "Descripcion", .caption = "Descripción"}},
    // The key line comes first.
    .editorParams = {rowLine("TipoPedId"), opLine()},
    .keyFields = {"TipoPedId"},
    .resultName = "TipoPedido",
    .gates = {{.rule = byOption("TPD"), .withheld = Act::New | Act::Delete}},
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "TiposPedido",
    .excelOnBar = true,
    .dataModule = makeInventorySettingsData,
    .hints = {"Nuevo Tipo de Pedido", "Modificar Tipo de Pedido", "Eliminar Tpo de Pedido"},
};

const CatalogEditorSpec kTipE{
    .formClass = "TfrmInventorySettingsTipE",
    .caption = "Tipo de Pedido",
    .page = " Tipo de Pedido",
    .dataModule = makeInventorySettingsData,
    .keys = {"TipoPedId"},
    .load = {.method = "getTipoPedido", .params = {ctx("TipoPedId")}, .cls = "TPedido"},
    .fields = {{.field = "CodigoTPed", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "TipoDespId",
                .label = "&Tipo Despacho :",
                .kind = EditorKind::ImageCombo,
                .items = {{"F", "Facturado"}, {"C", "Entregado en Consignación"}},
                .beside = true},
               {.field = "NombreTPed", .label = "&Nombre :", .kind = EditorKind::Upper},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
               // The type-ahead offers the sales-invoice types alone.
               [] {
                   FieldSpec f = lookupField("TipoDocId", "&Tipo Factura :", "BuscarTipoDoc", "NombreTDoc", "tsFacturacion");
                   f.lookupParams = {{"Alcance", constant("'FV'")}};
                   return f;
               }(),
               {.field = "FormaPagId", .label = "&Forma Pago :", .kind = EditorKind::ImageCombo, .sheet = "tsFacturacion"},
               {.field = "NivelProy",
                .label = "Ce&ntro Costo :",
                .kind = EditorKind::ImageCombo,
                .items = {{"1", "A nivel de Producto (Familia)"}, {"2", "A nivel de Pedido"}, {"3", "A nivel de item en el Pedido"}},
                .sheet = "tsFacturacion"},
               lookupField("CodigoBodOt", "&Bodega Consignación :", "BuscarBodega", "NombreBodOt", "tsConsignacion")},
    .sheets = {{.objectName = "tsFacturacion", .caption = " Facturación ", .parent = "tsCaptura", .pageControl = "pcDespacho"},
               {.objectName = "tsConsignacion", .caption = " Consignación ", .parent = "tsCaptura", .pageControl = "pcDespacho"}},
    .newDefaults = {{"TipoDespId", "F"}},
    .required = {{.objectName = "dbCodigoTPed", .message = "No se ha especificado el Código para el Tipo de Pedido"},
                 {.objectName = "dbNombreTPed", .message = "No se ha especificado el Nombre para el Tipo de Pedido"}},
    .checks = {[] {
                   CodeCheck c = documentTypeCheck(
                       QStringLiteral("dbTipoDocId"),
                       {.notFound = QStringLiteral("El valor especificado para el Tipo de Documento no es un valor válido")});
                   c.assign = {{QStringLiteral("NombreTDoc"), QStringLiteral("NombreTDoc")}};
                   c.emptiedClears = {QStringLiteral("NombreTDoc")};
                   return c;
               }(),
               filling(warehouseCheck(QStringLiteral("dbCodigoBodOt")), "BodegaOt", "NombreBodOt", "BodegaId", "NombreBod")},
    .saveMethod = "ActualizarTipoPedido",
    .saveClass = "TPedido",
    .resultName = "TipoPedido",
    .gate = byOption("TPD"),
};

// The payment forms of invoices (scope "FV") come with the record; the page that fits
// the dispatch is the only one shown.
class TfrmInventorySettingsTipE : public CatalogEditorForm {
public:
    explicit TfrmInventorySettingsTipE(QObject* AOwner = nullptr) : CatalogEditorForm(kTipE, AOwner) {}

protected:
    void afterBuild() override
    {
        if (auto* desp = dynamic_cast<ImageComboBox*>(editor(QStringLiteral("dbTipoDespId"))))
            desp->OnChange = [this, desp] {
                // No dispatch chosen counts as invoiced.
                dbTipoDespIdPropertiesChange(desp->ItemIndex() > 0 ? desp->editValue().toString() : QString());
            };
        if (QWidget* w = findChild<QWidget*>(QStringLiteral("dbCodigoBodOt")))
            if (auto* combo = dynamic_cast<LookupComboBox*>(w))
                combo->Properties().DropDownWidth = 260;
    }

    void afterLoad() override
    {
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getFormasPagoTipo"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("Alcance"), QStringLiteral("FV"));
            call->getDataSet(tbTrabajo(), nullptr, QStringLiteral("result"), true);
        }
        CargarDatosForma();
        CatalogEditorForm::afterLoad();
        TField* desp = tbRegistro()->Active() ? tbRegistro()->FindField(QStringLiteral("TipoDespId")) : nullptr;
        dbTipoDespIdPropertiesChange(desp && !tbRegistro()->IsEmpty() ? desp->AsString() : QString());
    }

private:
    void CargarDatosForma()
    {
        if (DataEditor* forma = editor(QStringLiteral("dbFormaPagId")))
            fillFromDataSet(forma, *tbTrabajo(),
                            ItemSource{.descFields = {QStringLiteral("NombrePago")}, .valueField = QStringLiteral("FormaPagId")});
    }

    // Consignment ("C") shows its page; anything else is invoiced.
    void dbTipoDespIdPropertiesChange(const QString& ADespacho)
    {
        const bool consigna = ADespacho == QLatin1String("C");
        TabSheet* facturacion = sheet(QStringLiteral("tsFacturacion"));
        TabSheet* consignacion = sheet(QStringLiteral("tsConsignacion"));
        if (!facturacion || !consignacion)
            return;
        facturacion->setTabVisible(!consigna);
        consignacion->setTabVisible(consigna);
        if (PageControl* pages = findChild<PageControl*>(QStringLiteral("pcDespacho")))
            pages->setActivePage(consigna ? consignacion : facturacion);
    }
};

// ---------------------------------------------------------------- request types

const CatalogListSpec kTSol{
    .formClass = "TfrmInventorySettingsTSol",
    .caption = "Tipos de Solicitud",
    .editorClass = "TfrmInventorySettingsTSlE",
    .list = {.method = "getTiposSolicitud", .index = "NombreTSol"},
    .columns = {{.field = "CodigoTSol", .caption = "Tipo", .filtering = false},
                {.field = "NombreTSol", .caption = "Descripción Tipo de Solicitud", .filtering = false},
                {.field = "NombreBod", .caption = "Solicitado a la Bodega", .filtering = false},
                {.field = "TipoMovId",
                 .caption = "Genera",
                 .valueMap = {{"C", "Movimiento de Consumo"}, {"D", "Despacho a otra Bodega"}}}},
    .editorParams = {opLine(), rowLine("TipoSolId", "TipoSolId", "0")},
    .keyFields = {"TipoSolId"},
    .resultName = "TipoSol",
    .gates = {{.rule = byOption("TSL"), .withheld = Act::All}},
    .dataModule = makeInventorySettingsData,
    .hints = {"Nuevo Tipo de Solicitud", "Modificar Tipo de Solicitud", "Eliminar Tipo de Solicitud"},
};

const CatalogEditorSpec kTSlE{
    .formClass = "TfrmInventorySettingsTSlE",
    .caption = "Tipo de Solicitud",
    .page = " Tipo de Solicitud ",
    .dataModule = makeInventorySettingsData,
    .keys = {"TipoSolId"},
    .load = {.method = "getTipoSolicitud", .params = {ctx("TipoSolId")}},
    .fields = {{.field = "CodigoTSol", .label = "Tipo &Solicitud :", .kind = EditorKind::Upper},
               {.field = "TipoMovId",
                .label = "&Genera :",
                .kind = EditorKind::ImageCombo,
                .items = {{"C", "Movimiento de Consumo"}, {"D", "Despacho a otra Bodega"}},
                .beside = true},
               {.field = "NombreTSol", .label = "&Nombre :"},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               lookupField("CodigoBod", "&Bodega :", "BuscarBodega", "NombreBod"),
               lookupField("CodigoTra", "Tipo &Traslado :", "BuscarTipoTraslado", "NombreTTra")},
    .newDefaults = {{"TipoMovId", "C"}},
    .required = {{.objectName = "dbCodigoTSol", .message = "No se ha especificado el Código para el Tipo de Solicitud"},
                 {.objectName = "dbNombreTSol", .message = "No se ha especificado el Nombre para el Tipo de Solicitud"}},
    .checks = {filling(warehouseCheck(QStringLiteral("dbCodigoBod")), "BodegaId", "NombreBod", "BodegaId", "NombreBod"),
               filling(transferTypeCheck(QStringLiteral("dbCodigoTra")), "TipoTraId", "NombreTTra", "TipoTraId",
                       "NombreTTra")},
    .saveMethod = "ActualizarTipoSolicitud",
    .resultName = "TipoSol",
};

// "Tipo &Traslado :" is for a dispatch to another warehouse ("D") only.
class TfrmInventorySettingsTSlE : public CatalogEditorForm {
public:
    explicit TfrmInventorySettingsTSlE(QObject* AOwner = nullptr) : CatalogEditorForm(kTSlE, AOwner) {}

protected:
    void afterBuild() override
    {
        if (DataEditor* genera = editor(QStringLiteral("dbTipoMovId")))
            genera->OnChange = [this, genera] { dbTipoMovPropertiesChange(genera->editValue()); };
    }

    // The record is not shown yet: its own value sets the row up.
    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        TField* f = tbRegistro()->Active() ? tbRegistro()->FindField(QStringLiteral("TipoMovId")) : nullptr;
        dbTipoMovPropertiesChange(f && !tbRegistro()->IsEmpty() && !f->IsNull() ? QVariant(f->AsString()) : QVariant());
    }

private:
    // A null value changes nothing.
    void dbTipoMovPropertiesChange(const QVariant& AGenera)
    {
        if (AGenera.isValid())
            setFieldShown(QStringLiteral("CodigoTra"), AGenera.toString() == QLatin1String("D"));
    }
};

// ---------------------------------------------------------------- transfer types

// Each transfer type's option is a program of its own below the hub: the list asks the
// right of the option the hub opened it with, whatever the server generation.
const CatalogListSpec kTTra{
    .formClass = "TfrmInventorySettingsTTra",
    .caption = "Tipos de Traslado",
    .editorClass = "TfrmInventorySettingsTTrE",
    .contextStrings = {"OpcionId"},
    .list = {.method = "getTiposTraslado", .index = "NombreTTra"},
    .columns = {{.field = "CodigoTra", .caption = "Tipo", .filtering = false},
                {.field = "NombreTTra", .caption = "Tipo de Traslado", .filtering = false},
                {.field = "NombreMot", .caption = "Transacción de Salida", .filtering = false},
                {.field = "NombreMotOt", .caption = "Transacción de Entrada"}},
    .editorParams = {opLine(), rowLine("TipoTraId", "TipoTraId", "0")},
    .keyFields = {"TipoTraId"},
    .resultName = "TipoTras",
    .dataModule = makeInventorySettingsData,
    .hints = {"Nuevo Tipo de Traslado", "Modificar Tipo de Traslado", "Eliminar Tipo de Traslado"},
};

class TfrmInventorySettingsTTra : public CatalogListForm {
public:
    explicit TfrmInventorySettingsTTra(QObject* AOwner = nullptr) : CatalogListForm(kTTra, AOwner) {}

    QString FOpcionId;

protected:
    void afterCreate(StringList& AParams) override
    {
        FOpcionId = AParams.values(QStringLiteral("OpcionId")).trimmed();
        FSpec.gates = {{.rule = fixedRule(kInventorySettingsModule + QStringLiteral(".BPL"), FOpcionId),
                        .withheld = Act::All}};
    }
};

const CatalogEditorSpec kTTrE{
    .formClass = "TfrmInventorySettingsTTrE",
    .caption = "Tipo de Traslado",
    .page = " Tipo de Traslado ",
    .dataModule = makeInventorySettingsData,
    .keys = {"TipoTraId"},
    .load = {.method = "getTipoTraslado", .params = {ctx("TipoTraId")}},
    .fields = {{.field = "CodigoTra", .label = "Tipo &Traslado :", .kind = EditorKind::Upper},
               {.field = "NombreTTra", .label = "&Nombre :"},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               lookupField("CodigoMot", "Trans. &Salida :", "BuscarMotivoMov", "NombreMot"),
               lookupField("CodigoMotOt", "Trans. &Entrada :", "BuscarMotivoMov", "NombreMotOt")},
    .required = {{.objectName = "dbCodigoTra", .message = "No se ha especificado el Código para el Tipo de Traslado"},
                 {.objectName = "dbNombreTTra", .message = "No se ha especificado el Nombre para el Tipo de Traslado"}},
    // The kinds of the two transactions are the server's to check.
    .checks = {filling(transactionCheck(QStringLiteral("dbCodigoMot")), "MotivoId", "NombreMot", "MotivoId", "NombreMot"),
               filling(transactionCheck(QStringLiteral("dbCodigoMotOt")), "MotivoOt", "NombreMotOt", "MotivoId",
                       "NombreMot")},
    .saveMethod = "ActualizarTipoTraslado",
    .resultName = "TipoTras",
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kTipP);
QUORLA_REGISTER_FORM(TfrmInventorySettingsTipE);
QUORLA_REGISTER_CATALOG_LIST(kTSol);
QUORLA_REGISTER_FORM(TfrmInventorySettingsTSlE);
QUORLA_REGISTER_FORM(TfrmInventorySettingsTTra);
QUORLA_REGISTER_CATALOG_EDITOR(kTTrE);
