// The cost-of-sales form (" Costeo de Inventario"): the server generates the accounting
// voucher of the cost of sales of an inventory period, for one branch or for all of them,
// and answers with the voucher's type and number. The form checks no right of its own.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "inventory/costofsales/dmCostOfSalesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>
#include <QSignalBlocker>

namespace {

const QString kCbPeriodo = QStringLiteral("cbPeriodoId");
const QString kCbSucursal = QStringLiteral("cbSucursalId");

QComboBox& combo(ProcessPanel& p, const QString& AName)
{
    return *p.choice<QComboBox>(AName);
}
QString periodo(ProcessPanel& p)
{
    return PeriodCombo::periodText(combo(p, kCbPeriodo));
}
// The chosen branch; 0 for "-- Todas las Sucursales --".
int sucursalId(ProcessPanel& p)
{
    auto* c = p.choice<ImageComboBox>(kCbSucursal);
    return c ? c->editValue().toInt() : 0;
}
QString field(TClientDataSet& ARows, const char* AName)
{
    TField* f = ARows.Active() && !ARows.IsEmpty() ? ARows.FindField(QLatin1String(AName)) : nullptr;
    return f ? f->AsString() : QString();
}

const ProcessSpec kCostOfSales{
    .formClass = "TfrmCostOfSalesView",
    .caption = "Costeo de Inventario",
    .page = " Costeo de Inventario",
    .library = kCostOfSalesBpl,
    .dataModule = [](QObject* o) { return new TdmCostOfSales(o); },
    .steps = {{.name = "acGenerar",
               .text = "Genera el comprobante contable que registra del Costo de Venta del periodo especificado. El "
                       "comprobante incluye el costo de las ventas y el costo de las devoluciones.",
               .button = "Generar Costo Venta",
               .enabled = [](ProcessPanel& p) { return PeriodCombo::hasPeriod(combo(p, kCbPeriodo)); },
               .question =
                   [](ProcessPanel& p) {
                       return QStringLiteral("Este proceso genera el Costo de Ventas para ") + periodo(p)
                              + QStringLiteral(".  ") + QStringLiteral("Confirma generar comprobante contable del Costo de Ventas?");
                   },
               .cls = "TInventar",
               .method = "generarCosteoVenta",
               .params =
                   [](ProcessPanel& p, TTCPClient& cn) {
                       cn.AddParam(QStringLiteral("PeriodoId"), PeriodCombo::periodoId(combo(p, kCbPeriodo)));
                       cn.AddParam(QStringLiteral("SucursalId"), sucursalId(p));
                   },
               .done =
                   [](ProcessPanel& p, TClientDataSet& rows) {
                       return QStringLiteral("Se ha terminado de generar el Costo de ventas para ") + periodo(p)
                              + QStringLiteral(" Se generó el ") + QStringLiteral("documento ") + field(rows, "TipoDocId")
                              + QLatin1Char('-') + field(rows, "Documento");
                   }}},
};

class TfrmCostOfSalesView : public ProcessPanel {
public:
    explicit TfrmCostOfSalesView(QObject* AOwner = nullptr) : ProcessPanel(kCostOfSales, AOwner) {}

protected:
    void buildChoices(int, QFormLayout& form) override
    {
        for (const auto& [name, caption] : {std::pair{kCbPeriodo, QStringLiteral("Costo de venta para el Periodo :")},
                                            std::pair{kCbSucursal, QStringLiteral("Sucursal :")}}) {
            auto* c = new ImageComboBox(this, name);
            c->setMaxVisibleItems(18);
            if (TdmBase* dm = dmData())
                c->setImages(dm->ilImages);
            form.addRow(caption, c);
        }
        setFocusCtl(p(kCbPeriodo));
    }
    // The periods as the server lists them, the first chosen; the branches after "-- Todas
    // las Sucursales --" (value 0), which is chosen.
    void load() override
    {
        auto* dm = static_cast<TdmCostOfSales*>(dmLocal());
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getPeriodoACerrarAbrir"), QStringLiteral("TInventar"));
            // Only what this reply names: a form shown again never offers the periods or
            // branches of the reading before.
            takeReplyTable(call.client(), dm->tbPeriodo);
            takeReplyTable(call.client(), dm->tbSucursal, nullptr, QStringLiteral("Sucursal"), false);
        }
        PeriodCombo::fill(combo(*this, kCbPeriodo), *dm->tbPeriodo);
        auto* sucursal = choice<ImageComboBox>(kCbSucursal);
        const QSignalBlocker block(sucursal);
        sucursal->Items().Clear();
        if (dm->tbSucursal->Active())
            FillImageComboBox(sucursal->Items(), dm->tbSucursal, QStringLiteral("NombreSuc"), QStringLiteral("SucursalId"));
        InsertImageComboBox(sucursal->Items(), QStringLiteral("-- Todas las Sucursales --"), 0, 0);
        sucursal->setItemIndex(0);
    }

private:
    QWidget* p(const QString& AName) const { return choice<QWidget>(AName); }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmCostOfSalesView);
