// "Auditoria Cuenta Inventarios": compares the accounting entries with the inventory
// movements of a period. The server lists, per document, both sides (only the documents
// whose sides differ, unless asked for all); the client adds the difference and opens the
// rows in the audit grid (TfrmMovementCostingData) in a tab of its own, which keeps a copy
// of them, so this form may close while the grid stays open.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "inventory/movementcosting/dmMovementCostingUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>
#include <QLabel>

namespace movementcosting_audt {

const QString kCbPeriodo = QStringLiteral("cbPeriodoId");
const QString kCbMostrarDif = QStringLiteral("cbMostrarDif");

QComboBox& combo(ProcessPanel& p)
{
    return *p.choice<QComboBox>(kCbPeriodo);
}
TdmMovementCosting& audit(ProcessPanel& p)
{
    return *static_cast<TdmMovementCosting*>(p.dmLocal());
}

const ProcessSpec kAudit{
    .formClass = "TfrmMovementCostingAudt",
    .caption = "Auditoria Cuenta Inventarios",
    .page = "Auditoría Contabilidad - Inventario ",
    .library = kMovementCostingBpl,
    .dataModule = [](QObject* o) { return new TdmMovementCosting(o); },
    .steps = {{.name = "acVerificar",
               .text = "Este proceso compara movimientos contables contra movimientos de inventario para determinar diferencias "
                       "en el costo.",
               .button = "Verificar",
               .enabled = [](ProcessPanel& p) { return PeriodCombo::hasPeriod(combo(p)); },
               .cls = "TInventar",
               .method = "VerificarCostosInv",
               .params =
                   [](ProcessPanel& p, TTCPClient& cn) {
                       auto* soloDif = p.choice<CheckBox>(kCbMostrarDif);
                       cn.AddParam(QStringLiteral("PeriodoId"), PeriodCombo::periodoId(combo(p)));
                       cn.AddParam(QStringLiteral("MostrarDif"), soloDif && soloDif->isChecked() ? "S" : "N");
                   },
               .resultMember = {},
               // The rows with the field the client adds, its value worked out as each is loaded.
               .execute =
                   [](ProcessPanel& p, TTCPClient& cn) {
                       TdmMovementCosting& dm = audit(p);
                       // This run's differences only: never those of the run before.
                       takeReplyRows(cn, dm.tbTrabajo, dm.tbTrabajoFld, QStringLiteral("result"), true);
                   },
               .done =
                   [](ProcessPanel& p, TClientDataSet&) {
                       TClientDataSet* rows = audit(p).tbTrabajo;
                       if (rows->Active())
                           rows->First();
                       StringList lines;
                       lines.addObject(QStringLiteral("Informe"), rows);
                       p.OpenNewForm(kMovementCostingBpl, QStringLiteral("TfrmMovementCostingData"), &lines, nullptr, false);
                       return QString();
                   },
               // A check changes nothing: the period chosen stays.
               .reload = false}},
};

class TfrmMovementCostingAudt : public ProcessPanel {
public:
    explicit TfrmMovementCostingAudt(QObject* AOwner = nullptr) : ProcessPanel(kAudit, AOwner) {}

protected:
    void buildChoices(int, QFormLayout& form) override
    {
        auto* c = new ImageComboBox(this, kCbPeriodo);
        c->setMaxVisibleItems(18);
        if (TdmBase* dm = dmData())
            c->setImages(dm->ilImages);
        form.addRow(QStringLiteral("Periodo a Verificar :"), c);
        auto* soloDif = new CheckBox(QStringLiteral("Mostrar solo documentos Diferentes"), this, kCbMostrarDif);
        soloDif->setChecked(true);
        form.addRow(QString(), soloDif);
        // The panel wide enough for the box's caption beside the labels' column.
        if (auto* text = findChild<QLabel*>(QStringLiteral("lbVerificar")))
            text->setMinimumWidth(400);
        setFocusCtl(c);
    }
    // Every inventory period, the server's last row first (and chosen).
    void load() override
    {
        TdmMovementCosting& dm = audit(*this);
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getPeriodosInv"), QStringLiteral("TInventar"));
            // Only the periods of this reply: never those of the reading before.
            takeReplyTable(call.client(), dm.tbPeriodo);
        }
        PeriodCombo::fill(combo(*this), *dm.tbPeriodo, {.order = PeriodCombo::Order::LatestFirst});
    }
};

QUORLA_REGISTER_FORM(TfrmMovementCostingAudt);

} // namespace movementcosting_audt
