// "Plantillas Facturación": the billing templates with the value each bills, created,
// modified and deleted through the template editor, with the lines of the focused one.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "sales/billingtemplates/dmBillingTemplatesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"

#include <QPointer>

namespace {

const CatalogListSpec kView{
    .formClass = "TfrmBillingTemplatesView",
    .caption = "Plantillas Facturación",
    .library = kBillingTemplatesLibrary,
    .editorClass = "TfrmBillingTemplatesEdit",
    .serverClass = "TInventar",
    .list = {.method = "getPlantillasFact"},
    .columns = {{.field = "CodigoPlan", .caption = "Plantilla"},
                {.field = "NombrePlan", .caption = "Nombre de la Plantilla"},
                {.field = "Descripcion", .caption = "Descripción"},
                {.field = "TotalFac", .caption = "Valor a Facturar", .format = "#,##0.00"}},
    // "Nuevo" hands over the focused template too (0 on an empty list).
    .editorParams = {opLine(), rowLine("PlantillaId", "PlantillaId", "0")},
    .keyFields = {"PlantillaId"},
    .resultName = "Plantilla",
    .gates = {{.rule = moduleWide(), .withheld = Act::New}},
    .dblClick = CatalogListSpec::Dbl::Detail,
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Plantillas",
    .details = {{.name = "acDetalle",
                 .caption = "Productos",
                 .formClass = "TfrmBillingTemplatesPlan",
                 .params = {rowLine("PlantillaId")},
                 .sameForm = true,
                 .hint = "Productos de la Plantilla"}},
    .dataModule = makeBillingTemplatesData,
    .hints = {"Nueva Plantilla", "Modificar Plantilla", "Eliminar Plantilla"},
};

class TfrmBillingTemplatesView : public CatalogListForm {
public:
    explicit TfrmBillingTemplatesView(QObject* AOwner = nullptr) : CatalogListForm(kView, AOwner) {}

protected:
    void createActions() override
    {
        // A new template accepted opens its lines at once.
        acNuevo->setExecuteHandler([this](Action&) {
            FNueva = false;
            QPointer<TfrmBillingTemplatesView> self(this);
            openEditor(0);
            if (self && FNueva) {
                FNueva = false;
                if (Action* productos = detailAction(QStringLiteral("acDetalle"))) {
                    productos->update();
                    if (productos->isEnabled())
                        productos->execute();
                }
            }
        });
    }

    // Only a template the save handed back is the new one: without it the focused row is
    // another template, whose lines must not open as the new one's.
    void afterEdit(TRecOperation AOp, StringList& AResults) override
    {
        TClientDataSet* saved = getClientDataSet(AResults, QStringLiteral("Plantilla"));
        FNueva = AOp == rcAdd && saved && saved->Active() && !saved->IsEmpty();
    }

private:
    bool FNueva = false;   // the editor of "Nuevo" returned a stored template
};

} // namespace

QUORLA_REGISTER_FORM(TfrmBillingTemplatesView);
