// "Costeo de Inventario": the server costs every inventory transaction of a period. What it
// could not cost comes back as the file "Errores", saved in Temp as
// "Costeo_Inventario_<n>.txt" and opened; without errors the form says the costing is done.
// Either way the list of periods is asked again. No right of its own is checked.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "inventory/movementcosting/dmMovementCostingUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>

namespace movementcosting_view {

const QString kCbPeriodo = QStringLiteral("cbPeriodoId");
// The file the latest run wrote ("" when the server found no error).
const char* const kErrores = "erroresFile";
// Why the latest run's errors could not be saved ("" when they were, or there were none).
const char* const kErroresFalla = "erroresFalla";

QComboBox& combo(ProcessPanel& p)
{
    return *p.choice<QComboBox>(kCbPeriodo);
}
QString periodo(ProcessPanel& p)
{
    return PeriodCombo::periodText(combo(p));
}

const ProcessSpec kCosting{
    .formClass = "TfrmMovementCostingView",
    .caption = "Costeo de Inventario",
    .page = " Costeo de Inventario ",
    .library = kMovementCostingBpl,
    .dataModule = [](QObject* o) { return new TdmMovementCosting(o); },
    .steps = {{.name = "acCostear",
               .text = "Genera el costo de las transacciones de inventario por los diferentes motivos (compra, venta, traslado, "
                       "ajuste, etc.). Una vez terminado el costeo de las transacciones de inventario se puede generar el valor "
                       "del inventario a la fecha de costeo.",
               .button = "Costear Periodo",
               .enabled = [](ProcessPanel& p) { return PeriodCombo::hasPeriod(combo(p)); },
               .question =
                   [](ProcessPanel& p) {
                       const QString per = periodo(p);
                       return QStringLiteral("Este proceso determina el costo de cada transacción de inventario para el periodo ")
                              + per + QStringLiteral(".") + QStringLiteral("  Confirma generar el costo de inventario para el periodo ")
                              + QStringLiteral("de Inventarios ") + per + QLatin1Char('?');
                   },
               .cls = "TInventar",
               .method = "generarCosteoInv",
               .params = [](ProcessPanel& p, TTCPClient& cn) { cn.AddParam(QStringLiteral("PeriodoId"), PeriodCombo::periodoId(combo(p))); },
               .resultMember = {},
               .execute =
                   [](ProcessPanel& p, TTCPClient& cn) {
                       p.setProperty(kErrores, QString());
                       p.setProperty(kErroresFalla, QString());
                       // The period is costed once the server answered: errors that cannot be
                       // saved are told with the costing done, not as a costing to run again.
                       try {
                           const QString file = ServerFiles::saveStreamIfAny(cn, QStringLiteral("Errores"),
                                                                             QStringLiteral("Costeo_Inventario"),
                                                                             QStringLiteral("txt"), true);
                           p.setProperty(kErrores, file);
                       } catch (const FileError& e) {
                           p.setProperty(kErroresFalla, e.message());
                       }
                   },
               .done =
                   [](ProcessPanel& p, TClientDataSet&) {
                       const QString falla = p.property(kErroresFalla).toString();
                       if (!falla.isEmpty())
                           return QStringLiteral("Se ha terminado de generar el costeo de Inventario para ")
                                  + periodo(p)
                                  + QStringLiteral(", pero no fue posible guardar la lista de errores del costeo: ")
                                  + falla;
                       if (!p.property(kErrores).toString().isEmpty())
                           return QString();
                       return QStringLiteral("Se ha terminado de generar el costeo de Inventario para ") + periodo(p)
                              + QStringLiteral(". ");
                   }}},
};

class TfrmMovementCostingView : public ProcessPanel {
public:
    explicit TfrmMovementCostingView(QObject* AOwner = nullptr) : ProcessPanel(kCosting, AOwner) {}

protected:
    void buildChoices(int, QFormLayout& form) override
    {
        auto* c = new ImageComboBox(this, kCbPeriodo);
        c->setMaxVisibleItems(18);
        if (TdmBase* dm = dmData())
            c->setImages(dm->ilImages);
        form.addRow(QStringLiteral("Periodo a Costear:"), c);
        setFocusCtl(c);
    }
    // The periods open for processing, as the server lists them; the first is chosen.
    void load() override
    {
        auto* dm = static_cast<TdmMovementCosting*>(dmLocal());
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getPeriodoACerrarAbrir"), QStringLiteral("TInventar"));
            // Only the periods of this reply: never those of the reading before.
            takeReplyTable(call.client(), dm->tbPeriodo);
        }
        PeriodCombo::fill(combo(*this), *dm->tbPeriodo);
    }
};

QUORLA_REGISTER_FORM(TfrmMovementCostingView);

} // namespace movementcosting_view
