#include "sales/common/ContractLines.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

namespace contractlines {

QList<FieldSpec> lineFields(const QString& APaymentLabel)
{
    return {{.objectName = "dbProducto", .field = "CodigoProd", .label = "Producto :", .kind = EditorKind::Lookup,
             .lookup = "BuscarProducto", .nameField = "NombreProd", .upperCase = true},
            {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
            {.objectName = "dbCantidad", .field = "Cantidad", .label = "Cantidad :", .kind = EditorKind::Calc,
             .format = ",0.00"},
            {.objectName = "dbUnidad", .field = "UnidadVta", .kind = EditorKind::ImageCombo, .beside = true},
            {.objectName = "dbPrecioVta", .field = "PrecioVta", .label = "Precio Unidad :", .kind = EditorKind::Calc,
             .format = ",0.00"},
            {.objectName = "dbFormaPagId", .field = "CodigoPago", .label = APaymentLabel, .kind = EditorKind::Lookup,
             .lookup = "BuscarFormaPago", .lookupParams = {{"Alcance", constant("FV")}}, .nameField = "NombrePago",
             .upperCase = true}};
}

CodeCheck productCheck()
{
    return CodeCheck{.objectName = QStringLiteral("dbProducto"),
                     .cls = QStringLiteral("TInventar"),
                     .method = QStringLiteral("getProductoXCodigo"),
                     .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}},
                     .refusals = {{.kind = CodeRefusal::NoRow, .message = ProductoNoValido}},
                     .assign = {{QStringLiteral("ProductoId"), QStringLiteral("ProductoId")},
                                {QStringLiteral("NombreProd"), QStringLiteral("NombreProd")},
                                {QStringLiteral("PrecioVta"), QStringLiteral("PrecioVta")},
                                {QStringLiteral("UnidadVta"), QStringLiteral("UnidadInv")}},
                     .after = [](TClientDataSet& reply, DataEditor& editor) {
                         QWidget* form = editor.widget() ? editor.widget()->window() : nullptr;
                         auto* units = form ? form->findChild<ImageComboBox*>(QStringLiteral("dbUnidad")) : nullptr;
                         TClientDataSet* rec = units && units->Field() ? units->Field()->DataSet() : nullptr;
                         // The line carries the product's units too, where it has their fields.
                         if (rec) {
                             for (const char* name : {"UnidadInv", "UnidadAlt1", "UnidadAlt2"}) {
                                 TField* to = rec->FindField(QLatin1String(name));
                                 TField* from = reply.FindField(QLatin1String(name));
                                 if (to && from) {
                                     if (rec->State() == dsBrowse)
                                         rec->Edit();
                                     copyFieldValue(from, to);
                                 }
                             }
                         }
                         if (units)
                             CargarUnidadesProducto(*units, reply);
                     }};
}

CodeCheck paymentCheck()
{
    return CodeCheck{.objectName = QStringLiteral("dbFormaPagId"),
                     .cls = QStringLiteral("TInventar"),
                     .method = QStringLiteral("getFormaPagoXCod"),
                     .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoPago")}},
                     .preClear = {QStringLiteral("FormaPagId")},
                     .clearWhenEmpty = true,
                     .clearToZero = true,
                     .refusals = {{.kind = CodeRefusal::NoRow, .message = FormaPagoNoValida}},
                     .assign = {{QStringLiteral("FormaPagId"), QStringLiteral("FormaPagId")},
                                {QStringLiteral("NombrePago"), QStringLiteral("NombrePago")}}};
}

PickBinding productPick()
{
    return PickBinding{.objectName = QStringLiteral("dbProducto"),
                       .library = QStringLiteral("PRODUCTCATALOG.BPL"),
                       .cls = QStringLiteral("TfrmProductCatalogView")};
}

void CargarUnidadesProducto(ImageComboBox& AUnits, TClientDataSet& ARow)
{
    const auto text = [&ARow](const char* name) {
        TField* f = ARow.Active() && !ARow.IsEmpty() ? ARow.FindField(QLatin1String(name)) : nullptr;
        return f ? f->AsString() : QString();
    };
    AUnits.Items().Clear();
    AUnits.Items().Add(text("UnidadInv"), text("UnidadInv"));
    for (const char* alt : {"UnidadAlt1", "UnidadAlt2"})
        if (const QString unit = text(alt); !unit.isEmpty())
            AUnits.Items().Add(unit, unit);
    if (TField* shown = AUnits.Field())
        FormHelpers::selectValue(&AUnits, shown->AsString());
}

void checkLine(CatalogEditorForm& AForm)
{
    QWidget* cantidad = AForm.requireControl(QStringLiteral("dbCantidad"));
    QWidget* precio = AForm.requireControl(QStringLiteral("dbPrecioVta"));
    VerificarRequerido(AForm.requireControl(QStringLiteral("dbProducto")), ProductoRequerido);
    VerificarRequerido(cantidad, CantidadRequerida);
    TClientDataSet* rec = AForm.tbRegistro();
    if (FormHelpers::fieldMoney(rec, QStringLiteral("Cantidad")) < Currency())
        RaiseException(cantidad, CantidadNoValida);
    if (FormHelpers::fieldMoney(rec, QStringLiteral("PrecioVta")) < Currency())
        RaiseException(precio, PrecioNoValido);
}

} // namespace contractlines
