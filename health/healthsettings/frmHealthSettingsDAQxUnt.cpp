// The services of one surgical group (opened from the group list or from another
// module with "GrupoQxId=", "NombreQx=", "CodigoQx=") and the service editor.
#include "health/healthsettings/frmHealthSettingsDAQxUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/ToolBar.h"

#include <QPointer>

namespace {

const CatalogListSpec kDAQx{
    .formClass = "TfrmHealthSettingsDAQx",
    .caption = "Grupo Quirúrgico",
    .editorClass = "TfrmHealthSettingsDQxE",
    .contextKeys = {"GrupoQxId"},
    .contextStrings = {"NombreQx", "CodigoQx"},
    // In the order the server sends the services.
    .list = {.method = "getDetGruposQx", .params = {ctx("GrupoQxId")}, .target = "tbDetalle"},
    .columns = {{.objectName = "tvDatosItemId", .field = "ItemId", .caption = "Item"},
                {.objectName = "tvDatosCodigoProd", .field = "CodigoProd", .caption = "Servicio"},
                {.objectName = "tvDatosNombreProd", .field = "NombreProd", .caption = "Nombre del Servicio"},
                {.objectName = "tvDatosNombreLst", .field = "NombreLst", .caption = "Lista de Precio"},
                {.objectName = "tvDatosCodigoTar", .field = "CodigoTar", .caption = "Tarifa"}},
    .editorParams = {opLine(), ctxLine("GrupoQxId"), rowLine("ItemId")},
    .keyFields = {"ItemId"},
    .resultName = "Param",
    .gates = {{.rule = byOption("EXA"), .withheld = ActionSet(Act::All)}},
    .dblClick = CatalogListSpec::Dbl::None,
    .excelName = "Servicios Grupo Quirurgico",
    .afterLoad = [](CatalogListForm& f) { f.tbMenu->setWindowTitle("Servicio"); },
    .dataModule = makeHealthSettingsData,
    .header = {{.caption = "Nombre Grupo :", .value = [](CatalogListForm& f) { return f.ctxStr("NombreQx"); }},
               {.caption = "Código Qx :", .value = [](CatalogListForm& f) { return f.ctxStr("CodigoQx"); }}},
};

const CatalogEditorSpec kDQxE{
    .formClass = "TfrmHealthSettingsDQxE",
    .caption = "Acto Quirúrgico",
    .page = " Acto Quirúrgico",
    .dataModule = makeHealthSettingsData,
    .keys = {"GrupoQxId", "ItemId"},
    .load = {.method = "getGrupoQXTipo", .params = {ctx("GrupoQxId"), ctx("ItemId")}, .sides = {{"Precios", "tbPrecio"}, {"Tarifas", "tbTarifa"}}},
    .fields = {{.objectName = "dbCodigoProc",
                .field = "CodigoProd",
                .label = "Servicio :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarProcedimiento",
                .lookupParams = {{"ProgPyPId", constant("0")}},
                .nameField = "NombreProd"},
               {.objectName = "dbPrecioId", .field = "PrecioId", .label = "Lista Precios :", .kind = EditorKind::ImageCombo},
               {.objectName = "dbCodigoTar", .field = "CodigoTar", .label = "Código Tarifa :", .kind = EditorKind::ImageCombo}},
    .required = {{.objectName = "dbCodigoProc", .message = "No se ha especificado el Servicio"}},
    .saveMethod = "ActualizarActoQXTipo",
    .saveParams = {{.src = SaveParam::Registro}, {.src = SaveParam::Key, .name = "GrupoQxId"}, {.src = SaveParam::Op}},
    .resultName = "Param",
};

} // namespace

TfrmHealthSettingsDQxE::TfrmHealthSettingsDQxE(QObject* AOwner) : CatalogEditorForm(kDQxE, AOwner) {}

int TfrmHealthSettingsDQxE::recordInt(const QString& AField)
{
    TClientDataSet* rec = tbRegistro();
    TField* f = rec->Active() && !rec->IsEmpty() ? rec->FindField(AField) : nullptr;
    return f ? f->AsInteger() : 0;
}

void TfrmHealthSettingsDQxE::afterBuild()
{
    if (auto* combo = qobject_cast<LookupComboBox*>(control("dbCodigoProc")))
        combo->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbCodigoProcPropertiesValidate();
    if (DataEditor* precio = editor("dbPrecioId"))
        precio->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbPrecioIdPropertiesValidate(v, t, e); };
}

void TfrmHealthSettingsDQxE::afterLoad()
{
    CargarListasPrecios();
    CargarListasTarifas(recordInt("PrecioId"), recordInt("ProductoId"));
}

void TfrmHealthSettingsDQxE::CargarListasPrecios()
{
    DataEditor* ed = editor("dbPrecioId");
    auto* combo = dynamic_cast<ImageComboBox*>(ed);
    if (!combo)
        return;
    // Refilling must not run the price-list validation (and its server call).
    DataEditor::ValidateHandler handler = std::move(ed->OnValidate);
    ed->OnValidate = nullptr;
    fillFromDataSet(ed, *dataset("tbPrecio"),
                    ItemSource{.dataset = "tbPrecio",
                               .descFields = {"CodigoLst", "NombreLst", "Vigencia"},
                               .descFormat = "%1 - %2  (VIGENCIA : %3)",
                               .valueField = "PrecioId"});
    ed->OnValidate = std::move(handler);
}

void TfrmHealthSettingsDQxE::CargarListasTarifas(int APrecioId, int AProductoId)
{
    TClientDataSet* tbTarifa = dataset("tbTarifa");
    {
        TTCPClientCall call(svrCont(), "getTarifasProducto", "THospital");
        call->AddParam("PrecioId", APrecioId);
        call->AddParam("ProductoId", AProductoId);
        // This list's and product's tariffs alone: a reply without them offers none of the ones before.
        takeReplyTable(call.client(), tbTarifa, nullptr, "result", true);
    }
    auto* combo = dynamic_cast<ImageComboBox*>(editor("dbCodigoTar"));
    if (!combo)
        return;
    combo->Items().Clear();
    if (!tbTarifa->Active())
        return;
    for (tbTarifa->First(); !tbTarifa->Eof(); tbTarifa->Next()) {
        const QString codigo = tbTarifa->FieldByName("CodigoTar")->AsString();
        combo->Items().Add(codigo + " - " + tbTarifa->FieldByName("Descripcion")->AsString(), codigo);
    }
    tbTarifa->First();
    // The record keeps its tariff even when the new choices lack it; shown when they have it.
    TClientDataSet* rec = tbRegistro();
    if (TField* tar = rec->Active() && !rec->IsEmpty() ? rec->FindField("CodigoTar") : nullptr;
        tar && dsRegistro() && dsRegistro()->DataSet())
        combo->setEditValue(tar->IsNull() ? QVariant() : QVariant(tar->AsString()));
}

void TfrmHealthSettingsDQxE::dbCodigoProcPropertiesValidate()
{
    DataEditor* ed = editor("dbCodigoProc");
    if (!ed)
        return;
    QPointer<TfrmHealthSettingsDQxE> self(this);
    CodeCheck check{
        .objectName = "dbCodigoProc",
        .method = "getProductoPrecioXCod",
        .params = {{.src = CodeCheckParam::Text, .name = "CodigoProd"}},
        .refusals = {{.kind = CodeRefusal::NoRow, .message = "El código de Servicio especificado no fue encontrado"}},
        .assign = {{"ProductoId", "ProductoId"}, {"NombreProd", "NombreProd"}},
        .after =
            [self](TClientDataSet& reply, DataEditor&) {
                if (self)
                    self->CargarListasTarifas(self->recordInt("PrecioId"), reply.FieldByName("ProductoId")->AsInteger());
            },
    };
    bindCodeCheck(*ed, std::move(check), codeCheckEnv());
}

void TfrmHealthSettingsDQxE::dbPrecioIdPropertiesValidate(QVariant&, QString& AErrorText, bool& AError)
{
    auto* combo = dynamic_cast<ImageComboBox*>(editor("dbPrecioId"));
    if (!combo)
        return;
    try {
        CargarListasTarifas(combo->editValue().toInt(), recordInt("ProductoId"));
    } catch (const std::exception& e) {
        AError = true;
        AErrorText = QString::fromUtf8(e.what());
    }
}

QUORLA_REGISTER_CATALOG_LIST(kDAQx);
QUORLA_REGISTER_FORM(TfrmHealthSettingsDQxE);
