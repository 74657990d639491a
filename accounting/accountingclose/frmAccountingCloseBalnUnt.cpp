// "Verificar Balances": the server checks the general balance and the balances by branch,
// cost centre and third party of a range of periods against the subsidiary ledgers of
// every account, in the books chosen. Nothing is reported after a check that ran: what it
// finds is the server's to show in the balances.
#include "accounting/accountingclose/dmAccountingCloseUnt.h"
#include "accounting/common/BooksChoice.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>

namespace {

const QString kCbSistema = QStringLiteral("cbSistema");
const QString kCbPerIni = QStringLiteral("cbPerIni");
const QString kCbPerFin = QStringLiteral("cbPerFin");
const QString kIndex = QStringLiteral("Periodo");

QComboBox& combo(ProcessPanel& p, const QString& AName)
{
    return *p.choice<QComboBox>(AName);
}

const ProcessSpec kBalances{
    .formClass = "TfrmAccountingCloseBaln",
    .caption = "Verificar Balances",
    .page = " Verificar Balance Contable ",
    .library = kAccountingCloseBpl,
    .dataModule = [](QObject* o) { return new TdmAccountingClose(o); },
    .steps = {{.name = "acVerificar",
               .text = "Este proceso verifica el balance general, balance por sucursal, balance por centro de costo (proyecto) y "
                       "balance por terceros contra los libros auxiliares de cada cuenta contable.",
               .button = "Verificar Balances",
               .enabled =
                   [](ProcessPanel& p) {
                       return PeriodCombo::hasPeriod(combo(p, kCbPerIni)) && PeriodCombo::hasPeriod(combo(p, kCbPerFin));
                   },
               // A range turned around holds no period: nothing would be checked, and nothing is told.
               .checks =
                   [](ProcessPanel& p) {
                       if (PeriodCombo::periodoId(combo(p, kCbPerIni)) > PeriodCombo::periodoId(combo(p, kCbPerFin)))
                           RaiseException(&combo(p, kCbPerIni),
                                          QStringLiteral("El Periodo Inicial no puede ser posterior al Periodo Final"));
                   },
               .question =
                   [](ProcessPanel&) {
                       return QStringLiteral("Este proceso Verifica los balances para la contabilidad y periodos "
                                             "especificados.Confirma Verificar los balances?");
                   },
               .cls = "TContable",
               .method = "VerificarBalancePeriodos",
               .params =
                   [](ProcessPanel& p, TTCPClient& cn) {
                       cn.AddParam(QStringLiteral("Sistema"), combo(p, kCbSistema).currentIndex());
                       cn.AddParam(QStringLiteral("PeriodoIni"), PeriodCombo::periodoId(combo(p, kCbPerIni)));
                       cn.AddParam(QStringLiteral("PeriodoFin"), PeriodCombo::periodoId(combo(p, kCbPerFin)));
                   },
               .resultMember = {},
               .done =
                   [](ProcessPanel& p, TClientDataSet&) {
                       combo(p, kCbSistema).setFocus();
                       return QString();
                   },
               .reload = false}},
};

class TfrmAccountingCloseBaln : public ProcessPanel {
public:
    explicit TfrmAccountingCloseBaln(QObject* AOwner = nullptr) : ProcessPanel(kBalances, AOwner) {}

protected:
    // The books as the company names them, the first shown; both period lists latest first.
    void buildChoices(int, QFormLayout& form) override
    {
        auto* sistema = new ImageComboBox(this, kCbSistema);
        const QStringList books = BooksChoice::items(dmData());
        for (int i = 0; i < books.size(); ++i)
            sistema->Items().Add(books.at(i), i);
        sistema->setItemIndex(0);
        form.addRow(QStringLiteral("&Contabilidad :"), sistema);
        form.addRow(QStringLiteral("Periodo Inicial :"), new ImageComboBox(this, kCbPerIni));
        form.addRow(QStringLiteral("Periodo Final :"), new ImageComboBox(this, kCbPerFin));
        setFocusCtl(sistema);
    }
    // Every period of the company, ordered by its key from the latest, the latest chosen
    // in both lists.
    void load() override
    {
        TClientDataSet& periodos = *static_cast<TdmAccountingClose*>(dmLocal())->tbPeriodoAC;
        periodos.Close();
        periodos.DeleteIndex(kIndex);
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getPeriodosContables"), QStringLiteral("TContable"));
            call->getDataSet(&periodos, nullptr, QStringLiteral("result"), true);
        }
        periodos.AddIndex(kIndex, QStringLiteral("PeriodoId"), ixDescending);
        periodos.SetIndexName(kIndex);
        PeriodCombo::fill(combo(*this, kCbPerIni), periodos);
        PeriodCombo::fill(combo(*this, kCbPerFin), periodos);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmAccountingCloseBaln);
