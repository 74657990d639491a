#include "sales/billingtemplates/dmBillingTemplatesUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/widgets/DataEditor.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's catalogue tables leave out.
const CatalogDefaults kDefaults{.library = "BILLINGTEMPLATES.BPL", .serverClass = "TInventar", .module = "BILLINGTEMPLATES"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

} // namespace

TdmBillingTemplates::TdmBillingTemplates(QObject* AOwner)
    : ModuleData(AOwner, {"tbDatos", "tbPlantilla", "tbTrabajo", "tbDetalle", "tbProducto"})
{
    setObjectName(QStringLiteral("dmBillingTemplates"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbPlantilla = dataset(QStringLiteral("tbPlantilla"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbProducto = dataset(QStringLiteral("tbProducto"));
}

ModuleData* makeBillingTemplatesData(QObject* owner)
{
    return new TdmBillingTemplates(owner);
}

void judgeCodesByTheirOwnReply(CatalogEditorForm& AForm)
{
    QPointer<CatalogEditorForm> form(&AForm);
    for (const CodeCheck& c : AForm.spec().checks) {
        DataEditor* box = AForm.editor(c.objectName);
        if (!box)
            continue;
        DataEditor::ValidateHandler own = box->OnValidate;
        box->OnValidate = [form, target = c.target, own](QVariant& value, QString& text, bool& error) {
            if (TClientDataSet* reply = form ? form->dataset(target) : nullptr)
                reply->Close();
            if (own)
                own(value, text, error);
        };
    }
}
