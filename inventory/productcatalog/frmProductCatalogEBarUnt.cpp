// "Código de Barra": one bar code of a product: the code, the unit it stands for (the
// product's inventory unit or one of its alternate units) and, for products kept by size
// and colour, the size and the colour, each checked against its table of the server and
// kept together in the batch field LoteNro ("<size> <colour>"). Saving needs "MOD".
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>

namespace {

const CatalogEditorSpec kEBar{
    .formClass = "TfrmProductCatalogEBar",
    .caption = "Código de Barra",
    .page = " Producto ",
    .dataModule = makeProductCatalogData,
    .keys = {"ProductoId", "ItemBarId"},
    .load = {.method = "getItemCodBarra", .params = {ctx("ProductoId"), ctx("ItemBarId")},
             .sides = {{"Producto", "tbProducto"}}, .cls = "TInventar", .fieldsTemplate = "tbProductoFld"},
    .fields = {{.objectName = "dbCodigoAlt", .field = "CodigoAlt", .label = "&Código Barras :"},
               {.objectName = "dbUnidadAlt", .field = "UnidadAlt", .label = "Unidad :", .kind = EditorKind::ImageCombo},
               {.objectName = "dbTalla", .field = "Talla", .label = "&Talla - Color :", .kind = EditorKind::Lookup,
                .lookup = "BuscarRegTabla", .lookupParams = {{"Tabla", constant("TALLA")}}, .upperCase = true},
               {.objectName = "dbColor", .field = "Color", .label = "", .kind = EditorKind::Lookup,
                .lookup = "BuscarRegTabla", .lookupParams = {{"Tabla", constant("COLOR")}}, .upperCase = true,
                .beside = true}},
    .newDefaults = {{"ProductoId", NewDefault::Key}, {"UnidadAlt", 0}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoAlt", .message = "No se ha especificado el código de Barra"}},
    .saveMethod = "ActualizarCodBarra",
    .saveClass = "TInventar",
    .resultName = "CodigosBarras",
    .gate = fixedRule(kProductCatalogLibrary, QStringLiteral("MOD")),
    .gateDisablesPage = true,
};

// The size and the colour of a batch text "<size> <colour>": around its first blank,
// trimmed; without a blank the whole text is the colour.
std::pair<QString, QString> loteTallaColor(const QString& ALote)
{
    const qsizetype blank = ALote.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {QString(), ALote.trimmed()};
    return {ALote.left(blank).trimmed(), ALote.mid(blank + 1).trimmed()};
}

class TfrmProductCatalogEBar : public CatalogEditorForm {
public:
    explicit TfrmProductCatalogEBar(QObject* AOwner = nullptr) : CatalogEditorForm(kEBar, AOwner) {}

protected:
    void afterBuild() override
    {
        // While the row loads, its batch text gives the size and the colour shown.
        tbRegistro()->BeforePost = [](TClientDataSet& ARow) {
            TField* lote = ARow.FindField(QStringLiteral("LoteNro"));
            if (!lote || lote->AsString() == QLatin1String("."))
                return;
            const auto [talla, color] = loteTallaColor(lote->AsString());
            if (TField* f = ARow.FindField(QStringLiteral("Talla")))
                f->SetAsString(talla);
            if (TField* f = ARow.FindField(QStringLiteral("Color")))
                f->SetAsString(color);
        };
        bindTablaCheck(QStringLiteral("dbTalla"), QStringLiteral("TALLA"));
        bindTablaCheck(QStringLiteral("dbColor"), QStringLiteral("COLOR"));
    }

    void afterLoad() override
    {
        tbRegistro()->BeforePost = nullptr;
        CatalogEditorForm::afterLoad();
        CargarDatosForma();
    }

private:
    QString producto(const char* AField)
    {
        return FormHelpers::fieldText(dataset(QStringLiteral("tbProducto")), QLatin1String(AField));
    }

    // The size-colour row only for products kept by size and colour; the units the
    // product has, in the order inventory unit, first and second alternate unit.
    void CargarDatosForma()
    {
        HabilitarDetalleProd(producto("DetalleInv"));
        auto* unidad = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbUnidadAlt")));
        if (!unidad)
            return;
        ImageComboItems& items = unidad->Items();
        items.Clear();
        items.Add(producto("UnidadInv"), QStringLiteral("1"));
        if (!producto("UnidadAlt1").isEmpty())
            items.Add(producto("UnidadAlt1"), QStringLiteral("2"));
        if (!producto("UnidadAlt2").isEmpty())
            items.Add(producto("UnidadAlt2"), QStringLiteral("3"));
    }

    void HabilitarDetalleProd(const QString& ADetalle)
    {
        const QString detalle = ADetalle.isEmpty() ? QStringLiteral("S") : ADetalle;
        const bool porTalla = detalle.startsWith(QLatin1Char('T'));
        setFieldShown(QStringLiteral("Talla"), porTalla);
        setFieldShown(QStringLiteral("Color"), porTalla);
    }

    // A typed size or colour must be a row of its table; once accepted the batch text
    // is rebuilt from both boxes. A refused code stays out of the batch text.
    void bindTablaCheck(const QString& AObjectName, const QString& ATabla)
    {
        auto* combo = qobject_cast<LookupComboBox*>(control(AObjectName));
        DataEditor* editor = DataEditor::of(combo);
        if (!combo || !editor)
            return;
        CodeCheck check{
            .objectName = AObjectName,
            .cls = QStringLiteral("TConsole"),
            .method = QStringLiteral("getRegistroTabla"),
            .params = {{.src = CodeCheckParam::Const, .name = QStringLiteral("Tabla"), .value = ATabla},
                       {.src = CodeCheckParam::Computed, .name = QStringLiteral("Llave"),
                        .compute = [combo] { return QStringLiteral("Codigo=") + combo->Text(); }}},
            .refusals = {{.kind = CodeRefusal::NoRow,
                          .message = QStringLiteral("El Código de %1 especificado no es válido").arg(ATabla)}},
            .after = [this](TClientDataSet&, DataEditor&) { JuntarLote(); }};
        bindCodeCheck(*editor, check, codeCheckEnv());
    }

    void JuntarLote()
    {
        auto text = [this](const char* AName) {
            auto* c = qobject_cast<LookupComboBox*>(control(QLatin1String(AName)));
            return c ? c->Text() : QString();
        };
        TClientDataSet* rec = tbRegistro();
        TField* lote = rec->FindField(QStringLiteral("LoteNro"));
        if (!lote)
            return;
        if (rec->State() == dsBrowse)
            rec->Edit();
        lote->SetAsString(text("dbTalla") + QLatin1Char(' ') + text("dbColor"));
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogEBar);
