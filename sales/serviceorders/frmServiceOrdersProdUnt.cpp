// "Producto": one line of a contract created, modified or deleted: the product, its
// description, quantity and unit, price, payment method, the company it names (the
// multi-company installation's), discount, start date and price increase. The server
// saves the line and hands back the contract's header with it.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "sales/common/ContractLines.h"
#include "sales/serviceorders/dmServiceOrdersUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

namespace {

QList<FieldSpec> prodFields()
{
    QList<FieldSpec> fields = contractlines::lineFields(QStringLiteral("&Forma de Pago :"));
    fields << FieldSpec{.objectName = "edEmpresa", .field = "EmpresaCt", .label = "Empresa :", .kind = EditorKind::Lookup,
                        .lookup = "BuscarEmpresa", .nameField = "NombreEmpr"}
           << FieldSpec{.objectName = "dbDescuento", .field = "Descuento", .label = "Descuento (%) :", .kind = EditorKind::Calc,
                        .format = "#,##0.00 %"}
           << FieldSpec{.objectName = "dbFechaIni", .field = "FechaIni", .label = "Fecha &Inicio :", .kind = EditorKind::Date}
           << FieldSpec{.objectName = "dbTipoAjuste", .field = "TipoAjuste", .label = "Aumento por :",
                        .kind = EditorKind::ImageCombo,
                        .items = {{"", ""}, {"I", "I.P.C."}, {"S", "S.M.L.V."}, {"O", "Otro"}}}
           << FieldSpec{.objectName = "dbFechaPre", .field = "FechaPre", .label = "Fecha Aumento :", .kind = EditorKind::Date}
           << FieldSpec{.objectName = "dbAumento", .field = "Aumento", .label = "Aumento (%) :", .kind = EditorKind::Calc,
                        .format = "#,##0.00 %"};
    return fields;
}

const CatalogEditorSpec kProd{
    .formClass = "TfrmServiceOrdersProd",
    .caption = "Producto",
    .page = " Producto ",
    .dataModule = makeServiceOrdersData,
    .keys = {"ContratoId", "ItemId"},
    .load = {.method = "getProductoContrato", .params = {ctx("ContratoId"), ctx("ItemId")}, .target = "tbProducto"},
    .fields = prodFields(),
    .newDefaults = {{"ContratoId", NewDefault::Key}},
    .checks = {contractlines::productCheck(), contractlines::paymentCheck(),
               {.objectName = "edEmpresa",
                .cls = "TConsole",
                .method = "getDatosEmpresa",
                .params = {{.src = CodeCheckParam::Text, .name = "EmpresaId"}},
                .refusals = {{.kind = CodeRefusal::NoRow,
                              .message = "El número de Empresa especificado no corresponde a una Empresa válida"}},
                .assign = {{"NombreEmpr", "NombreEmpr"}}}},
    .picks = {contractlines::productPick()},
    .saveMethod = "ActualizarProductoContrato",
    .resultName = "Producto",
    .saveSides = {{"Contrato", "tbContrato"}},
    .gate = moduleWide(),
    .gateDisablesPage = true,
};

class TfrmServiceOrdersProd : public CatalogEditorForm {
public:
    explicit TfrmServiceOrdersProd(QObject* AOwner = nullptr) : CatalogEditorForm(kProd, AOwner) {}

protected:
    void afterBuild() override
    {
        TdmBase* dm = dmData();
        setFieldShown(QStringLiteral("edEmpresa"), dm && dm->sessionInt(QStringLiteral("EmpresaId")) == kEmpresaContratos);
        setFieldShown(QStringLiteral("dbAumento"), false);
        DataEditor* ajuste = editor(QStringLiteral("dbTipoAjuste"));
        ajuste->OnChange = [this, ajuste] {
            const QString value = ajuste->editValue().toString();
            if (!value.isEmpty())
                setFieldShown(QStringLiteral("dbAumento"), value == QLatin1String("O"));
        };
    }

    void afterLoad() override
    {
        if (auto* unidades = dynamic_cast<ImageComboBox*>(editor(QStringLiteral("dbUnidad"))))
            contractlines::CargarUnidadesProducto(*unidades, *tbRegistro());
        TField* ajuste = tbRegistro()->FindField(QStringLiteral("TipoAjuste"));
        setFieldShown(QStringLiteral("dbAumento"), ajuste && ajuste->AsString() == QLatin1String("O"));
    }

    void extraChecks() override { contractlines::checkLine(*this); }

    void afterSave() override
    {
        AddResultParam(QStringLiteral("Contrato"), dataset(QStringLiteral("tbContrato")));
        CatalogEditorForm::afterSave();
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmServiceOrdersProd);
