// "Cierre de Inventario": closes an inventory period (no inventory transaction may then be
// created, changed or voided in it) or reopens a closed one. The server lists which
// periods may be closed and which reopened; after each step both lists are asked again.
// Closing needs no right beyond the menu's "RUN"; reopening needs "DES" on
// "INVENTORYCLOSE.BPL".
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "inventory/inventoryclose/dmInventoryCloseUnt.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>

namespace {

const QString kCbCerrar = QStringLiteral("cbPeriodoAC");
const QString kCbAbrir = QStringLiteral("cbPeriodoCE");

QComboBox* periodos(ProcessPanel& p, const QString& AName)
{
    return p.choice<QComboBox>(AName);
}
QString periodo(ProcessPanel& p, const QString& AName)
{
    return PeriodCombo::periodText(*periodos(p, AName));
}
void addPeriodo(ProcessPanel& p, const QString& AName, TTCPClient& ACall)
{
    ACall.AddParam(QStringLiteral("PeriodoId"), PeriodCombo::periodoId(*periodos(p, AName)));
}

const ProcessSpec kClose{
    .formClass = "TfrmInventoryCloseView",
    .caption = "Cierre de Inventario",
    .page = " Cierre de Inventario ",
    .library = kInventoryCloseBpl,
    .dataModule = [](QObject* o) { return new TdmInventoryClose(o); },
    .steps = {{.name = "acCerrarPer",
               .text = "No se permite la modificación, creación o anulación de Transacciones de Inventario (compras, ventas, "
                       "traslados, etc.) sobre un periodo cerrado.",
               .button = "Cerrar Periodo",
               .enabled = [](ProcessPanel& p) { return PeriodCombo::hasPeriod(*periodos(p, kCbCerrar)); },
               .question =
                   [](ProcessPanel& p) {
                       const QString per = periodo(p, kCbCerrar);
                       return QStringLiteral("Este proceso cierra el periodo de Inventario ") + per
                              + QStringLiteral(".\rConfirma cerrar el periodo de Inventario ") + per + QLatin1Char('?');
                   },
               .cls = "TInventar",
               .method = "CerrarPeriodoInv",
               .params = [](ProcessPanel& p, TTCPClient& cn) { addPeriodo(p, kCbCerrar, cn); },
               .resultMember = {},
               .done =
                   [](ProcessPanel& p, TClientDataSet&) {
                       const QString per = periodo(p, kCbCerrar);
                       return QStringLiteral("El periodo de Inventario ") + per + QStringLiteral(" ha sido Cerrado. ")
                              + QStringLiteral("A partir de este momento NO esta permitido crear o modificar movimientos de "
                                               "Inventario ")
                              + QStringLiteral("del periodo ") + per;
                   }},
              {.name = "acAbrirPer",
               .text = "Abrir un periodo permite la modificación, creación o anulación de transacciones de Inventario en el "
                       "periodo abierto.",
               .button = "Abrir Periodo",
               .shortcut = QKeySequence(Qt::Key_Insert),
               .permission = "DES",
               .enabled = [](ProcessPanel& p) { return PeriodCombo::hasPeriod(*periodos(p, kCbAbrir)); },
               .question =
                   [](ProcessPanel& p) {
                       const QString per = periodo(p, kCbAbrir);
                       return QStringLiteral("Este proceso abre el periodo de Inventario  ") + per
                              + QStringLiteral(".\rConfirma abrir el periodo de Inventario ") + per + QLatin1Char('?');
                   },
               .cls = "TInventar",
               .method = "AbrirPeriodoInv",
               .params = [](ProcessPanel& p, TTCPClient& cn) { addPeriodo(p, kCbAbrir, cn); },
               .resultMember = {},
               .done =
                   [](ProcessPanel& p, TClientDataSet&) {
                       const QString per = periodo(p, kCbAbrir);
                       return QStringLiteral("El periodo de Inventario ") + per + QStringLiteral(" ha sido Abierto. ")
                              + QStringLiteral("A partir de este momento esta permitido crear o modificar movimientos de "
                                               "Inventario  ")
                              + QStringLiteral("del periodo ") + per;
                   }}},
};

class TfrmInventoryCloseView : public ProcessPanel {
public:
    explicit TfrmInventoryCloseView(QObject* AOwner = nullptr) : ProcessPanel(kClose, AOwner) {}

protected:
    void buildChoices(int step, QFormLayout& form) override
    {
        auto* combo = new ImageComboBox(this, step == 0 ? kCbCerrar : kCbAbrir);
        combo->setMaxVisibleItems(18);
        if (TdmBase* dm = dmData())
            combo->setImages(dm->ilImages);
        form.addRow(step == 0 ? QStringLiteral("Periodo a Cerrar:") : QStringLiteral("Periodo a Abrir:"), combo);
    }
    // Both lists come in one reply: the periods to close as its result, those to reopen
    // as "PerAbrir"; the first of each is chosen.
    void load() override
    {
        auto* dm = static_cast<TdmInventoryClose*>(dmLocal());
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getPeriodoACerrarAbrir"), QStringLiteral("TInventar"));
            call->getDataSet(dm->tbPeriodoAC, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dm->tbPeriodoCE, nullptr, QStringLiteral("PerAbrir"), false);
        }
        PeriodCombo::fill(*periodos(*this, kCbCerrar), *dm->tbPeriodoAC);
        PeriodCombo::fill(*periodos(*this, kCbAbrir), *dm->tbPeriodoCE);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmInventoryCloseView);
