// "Importaciones": the imports of the last search (every import at first), with new,
// edit and void through the editor, the search dialog kept between searches, the detail
// of what is tied to an import, and its closing and reopening. One bar button shows the
// step that fits the focused row: "Abrir Importación" (F3) on a closed import, "Cerrar
// Importación" (F2) otherwise.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "inventory/nationalizations/dmNationalizationsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"

#include <QToolButton>

#include <memory>

namespace {

QString estadoOf(CatalogListForm& AList)
{
    return AList.str(QStringLiteral("tbDatos"), QStringLiteral("Estado"));
}

const CatalogListSpec kView{
    .formClass = "TfrmNationalizationsView",
    .caption = "Importaciones",
    .editorClass = "TfrmNationalizationsEdit",
    // The criteria of the last accepted search go with every load (none at first).
    .list = {.method = "getNacionalizaciones", .params = {{"Params", dataset("tbParams")}}},
    .columns = {{.field = "NacionalId", .caption = "Número"},
                {.field = "FechaNal", .caption = "Fecha", .format = "dd/mm/yyyy"},
                {.field = "NumeroNit", .caption = "Proveedor"},
                {.field = "NombreTerc", .caption = "Nombre del Proveedor"},
                {.field = "TotalFac", .caption = "Total Facturas", .format = "#,##0.00"},
                {.field = "TotalGto", .caption = "Total Gastos", .format = "#,##0.00"},
                {.field = "Estado", .caption = "Estado Actual", .valueMap = {{"AC", "Abierta"}, {"CE", "Cerrada"}, {"AN", "Anulada"}}},
                {.field = "Descripcion", .caption = "Descripción"}},
    // "Nuevo" hands the focused row's number too.
    .editorParams = {opLine(), rowLine("NacionalId", "NacionalId", "0")},
    .keyFields = {"NacionalId"},
    .resultName = "Nacional",
    .gates = {{.rule = fixedRule(kNationalizationsBpl, "MOD"), .withheld = Act::New},
              {.rule = fixedRule(kNationalizationsBpl, "ANL"), .withheld = Act::Delete},
              {.rule = fixedRule(kNationalizationsBpl, "CON"), .withheld = ActionSet(0, {"acCerrarImp"})},
              {.rule = fixedRule(kNationalizationsBpl, "DES"), .withheld = ActionSet(0, {"acAbrirImp"})}},
    .dblClick = CatalogListSpec::Dbl::Detail,
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .addMenu = true,
    .excelName = "Importaciones",
    .details = {{.name = "acDetalle",
                 .caption = "Detalle Importación",
                 .formClass = "TfrmNationalizationsNaci",
                 .params = {rowLine("NacionalId", "NacionalId", "0")},
                 .withFinish = false}},
    .style = [](CatalogListForm& AList, const GridRecord& ARow, GridColumn*) -> CellStyle* {
        const QString estado = ARow.Values(QStringLiteral("Estado")).toString();
        TdmBase* dm = AList.dmData();
        if (!dm)
            return nullptr;
        if (estado == QLatin1String("AC"))
            return dm->getStyle(QStringLiteral("StateSU"));
        if (estado == QLatin1String("AN"))
            return dm->getStyle(QStringLiteral("StateAN"));
        return nullptr;
    },
    .dataModule = makeNationalizationsData,
};

class TfrmNationalizationsView : public CatalogListForm {
public:
    explicit TfrmNationalizationsView(QObject* AOwner = nullptr) : CatalogListForm(kView, AOwner) {}
    // The toggle no longer follows the grid while the form goes.
    ~TfrmNationalizationsView() override { disconnect(tvDatos, nullptr, this, nullptr); }

protected:
    void createActions() override
    {
        addSearchAction([this] {
            if (!FFormFind) {
                FFormFind = std::make_unique<SearchDialogBinding>(kNationalizationsBpl, QStringLiteral("TfrmNationalizationsFind"));
                // Every box emptied: every import.
                FFormFind->emptyReloads = true;
                FFormFind->emptyLeavesNoRow = true;
            }
            FFormFind->run(*this, dataset(QStringLiteral("tbParams")), [this] {
                StringList none;
                doUpdateForm(none);
            });
        });
        // "Anular" is the delete of this list: an open import, with "ANL".
        acEliminar->setText(QStringLiteral("Anular"));
        acEliminar->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && hasRow() && estadoOf(*this) == QLatin1String("AC"));
        });

        acCerrarImp = addStep("acCerrarImp", "Cerrar Importación", Qt::Key_F2, "lock", "CerrarNacionalizacion", "AC");
        acAbrirImp = addStep("acAbrirImp", "Abrir Importación", Qt::Key_F3, "unlock", "AbrirNacionalizacion", "CE");
        btCerrarAbrir = addBarButton(acCerrarImp, QStringLiteral("btCerrarAbrir"));
        // The button follows the focused row.
        connect(tvDatos, &GridView::focusedRecordChanged, this, [this] { toggle(); });
    }

    void afterLoad() override { toggle(); }

private:
    Action* addStep(const char* AName, const char* ACaption, Qt::Key AKey, const char* AImage, const char* AMethod,
                    const char* AState)
    {
        Action* a = acManager->addAction(QLatin1String(AName), QString::fromUtf8(ACaption), this);
        a->setShortcut(QKeySequence(AKey));
        a->setProperty("imageName", QLatin1String(AImage));
        const QString method = QLatin1String(AMethod);
        a->setExecuteHandler([this, method](Action&) { changeState(method); });
        const QString state = QLatin1String(AState);
        a->setUpdateHandler([this, state](Action& act) {
            act.setEnabled(act.hasExecuteHandler() && tbDatos()->Active() && hasRow() && estadoOf(*this) == state);
        });
        return a;
    }

    // Closes or reopens the focused import; the record the server returns replaces its row.
    void changeState(const QString& AMethod)
    {
        const int nacional = num(QStringLiteral("tbDatos"), QStringLiteral("NacionalId"));
        {
            TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("NacionalId"), nacional);
            // Only this import's row: one the reply leaves out changes no row, never
            // putting the import of an earlier change over the focused one.
            takeReplyTable(call.client(), dataset(QStringLiteral("tbTrabajo")));
        }
        replaceRow(QStringLiteral("NacionalId"));
        toggle();
    }

    void toggle()
    {
        if (!btCerrarAbrir)
            return;
        Action* shown = estadoOf(*this) == QLatin1String("CE") ? acAbrirImp : acCerrarImp;
        if (btCerrarAbrir->defaultAction() != shown) {
            // The button holds the one shown only (two would make it a menu button).
            btCerrarAbrir->removeAction(shown == acAbrirImp ? acCerrarImp : acAbrirImp);
            btCerrarAbrir->setDefaultAction(shown);
        }
        updateActions();
    }

    std::unique_ptr<SearchDialogBinding> FFormFind;   // made at the first search and kept
    Action* acCerrarImp = nullptr;
    Action* acAbrirImp = nullptr;
    QToolButton* btCerrarAbrir = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmNationalizationsView);
