// "Histórico de Cartera": the server stores a snapshot ("Foto") of the receivables and
// payables as they stand at the end of the chosen accounting period; treasury's queries
// and reports read the snapshots. The date sent is the period's last day, so the year-end
// closing period (month 13) takes 31 December of its year.
#include "accounting/receivableshistory/dmReceivablesHistoryUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/AccountingPeriod.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>

namespace {

const QString kCbPeriodo = QStringLiteral("cbPeriodoId");

QComboBox& periodos(ProcessPanel& p)
{
    return *p.choice<QComboBox>(kCbPeriodo);
}
QString periodo(ProcessPanel& p)
{
    return PeriodCombo::periodText(periodos(p));
}

const ProcessSpec kSnapshot{
    .formClass = "TfrmReceivablesHistoryView",
    .caption = "Histórico de Cartera",
    .page = " Generar Histórico de Cartera ",
    .library = kReceivablesHistoryBpl,
    .dataModule = [](QObject* o) { return new TdmReceivablesHistory(o); },
    .steps = {{.name = "acGenerar",
               .text = "Genera \"Foto\" de la cartera y de las cuentas por pagar al final del periodo seleccionado. Las \"fotos\" "
                       "de cartera se pueden consultar por Consultas e informes de Tesorería.",
               .button = "&Generar Foto",
               .enabled = [](ProcessPanel& p) { return PeriodCombo::hasPeriod(periodos(p)); },
               .question =
                   [](ProcessPanel& p) {
                       const QString per = periodo(p);
                       return QStringLiteral("Este proceso Genera \"Foto\" de la cartera a ") + per
                              + QStringLiteral(".\rConfirma generar \"Foto\" de cartera a ") + per + QLatin1Char('?');
                   },
               .cls = "TContable",
               .method = "GenerarFotoCartera",
               .params =
                   [](ProcessPanel& p, TTCPClient& cn) {
                       const AccountingPeriod per = AccountingPeriod::fromId(PeriodCombo::periodoId(periodos(p)));
                       if (!per.isValid())
                           throw AppError(QStringLiteral("El periodo seleccionado no es un periodo contable válido."));
                       cn.AddParam(QStringLiteral("FechaFoto"), naive::dateTime(per.lastDay()));
                   },
               .resultMember = {},
               .done =
                   [](ProcessPanel& p, TClientDataSet&) {
                       return QStringLiteral("El ha generado la \"Foto\" de la cartera a ") + periodo(p);
                   },
               .reload = false}},
};

class TfrmReceivablesHistoryView : public ProcessPanel {
public:
    explicit TfrmReceivablesHistoryView(QObject* AOwner = nullptr) : ProcessPanel(kSnapshot, AOwner) {}

protected:
    void buildChoices(int, QFormLayout& form) override
    {
        auto* combo = new ImageComboBox(this, kCbPeriodo);
        form.addRow(QStringLiteral("Cartera al Periodo :"), combo);
        setFocusCtl(combo);
    }
    // The company's periods in the server's order, the last one chosen.
    void load() override
    {
        TClientDataSet& rows = *static_cast<TdmReceivablesHistory*>(dmLocal())->tbPeriodo;
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getPeriodosContables"), QStringLiteral("TContable"));
            call->getDataSet(&rows, nullptr, QStringLiteral("result"), true);
        }
        PeriodCombo::fill(periodos(*this), rows, {.choose = PeriodCombo::Choose::Last});
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmReceivablesHistoryView);
