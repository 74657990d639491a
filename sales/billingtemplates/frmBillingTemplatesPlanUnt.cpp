// "Plantilla Facturación": the code and name of one billing template and its lines,
// created, edited and deleted through the line editor; each saved line brings the
// template back with its new value to bill, which this form hands to the template list
// when it closes.
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "sales/billingtemplates/dmBillingTemplatesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kValor = QStringLiteral("#,0.00;-#,0.00");

QString planHeader(CatalogListForm& AForm, const char* AField)
{
    return AForm.str(QStringLiteral("tbPlantilla"), QLatin1String(AField));
}

const CatalogListSpec kPlan{
    .formClass = "TfrmBillingTemplatesPlan",
    .caption = "Plantilla Facturación",
    .library = kBillingTemplatesLibrary,
    .editorClass = "TfrmBillingTemplatesProd",
    .serverClass = "TInventar",
    .contextKeys = {"PlantillaId"},
    .list = {.method = "getDetallePlantillaFact",
             .params = {ctx("PlantillaId")},
             .target = "tbDetalle",
             .sides = {{"Plantilla", "tbPlantilla"}},
             .index = "ItemId"},
    .columns = {{.field = "ItemId", .caption = "Item", .format = "#", .width = 60},
                {.field = "CodigoProd", .caption = "Producto"},
                {.field = "NombreProd", .caption = "Nombre del Producto"},
                {.field = "Cantidad", .caption = "Cantidad", .format = kValor},
                {.field = "PrecioVta", .caption = "Valor Unidad", .format = kValor},
                {.field = "Descripcion", .caption = "Descripción"}},
    .editorParams = {opLine(), ctxLine("PlantillaId"), rowLine("ItemId", "ItemId", "0")},
    .keyFields = {"ItemId"},
    .resultName = "Producto",
    .gates = {{.rule = moduleWide(), .withheld = Act::New | Act::Delete}},
    .excelName = "DetallePlantilla",
    .dataModule = makeBillingTemplatesData,
    .header = {{.caption = "Plantilla :", .value = [](CatalogListForm& f) { return planHeader(f, "CodigoPlan"); }},
               {.caption = "Nombre :", .value = [](CatalogListForm& f) { return planHeader(f, "NombrePlan"); }}},
};

class TfrmBillingTemplatesPlan : public CatalogListForm {
public:
    explicit TfrmBillingTemplatesPlan(QObject* AOwner = nullptr) : CatalogListForm(kPlan, AOwner) {}

    ToolBar* tbPrincipal = nullptr;   // "Menú Principal": empty and hidden

protected:
    void createActions() override
    {
        // The lines' actions are on the form's own bar "Producto".
        tbMenu->setObjectName(QStringLiteral("tbProducto"));
        tbMenu->setWindowTitle(QStringLiteral("Producto"));
        tbPrincipal = new ToolBar(this, QStringLiteral("tbMenu"));
        tbPrincipal->setWindowTitle(QString::fromUtf8("Menú Principal"));
        tbPrincipal->hide();
        if (GridColumn* item = tvDatos->columnByField(QStringLiteral("ItemId")))
            item->Options.Sorting = false;
        // The name is the header's second line; the code stands out.
        if (QLabel* nombre = headerValue(1)) {
            QFont plain = nombre->font();
            plain.setBold(false);
            nombre->setFont(plain);
        }
    }

    void afterCreate(StringList&) override { tvDatos->NoDataText = QStringLiteral("<No se han agregado productos a la factura>"); }

    void afterEdit(TRecOperation, StringList& AResults) override
    {
        TClientDataSet* plantilla = dataset(QStringLiteral("tbPlantilla"));
        // Lines opened from a reply without their template hold none to change: the one
        // the save hands back becomes it.
        TClientDataSet* saved = getClientDataSet(AResults, QStringLiteral("Plantilla"));
        if (saved && saved->Active() && !saved->IsEmpty() && (!plantilla->Active() || plantilla->IsEmpty()))
            CopyRecordCDS(saved, plantilla, true);
        else
            UpdateRecordEdit(plantilla, AResults, QStringLiteral("Plantilla"), rcMod);
        for (int i = 0; i < spec().header.size(); ++i)
            headerValue(i)->setText(spec().header.at(i).value(*this));
        // The template list takes the new value to bill when this form closes.
        AddResultParam(QStringLiteral("Plantilla"), plantilla, true);
        AddResultParam(QStringLiteral("Operacion"), int(rcMod));
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmBillingTemplatesPlan);
