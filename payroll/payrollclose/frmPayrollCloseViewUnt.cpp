// "Cierre Periodo Nómina": closes the current payroll period (the server starts the next
// one) or reopens a closed one. The server lists which periods may be closed and which
// reopened; after each step both lists are asked again. Closing needs "CON", reopening
// "DES" on "PAYROLLCLOSE.BPL".
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "payroll/payrollclose/dmPayrollCloseUnt.h"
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
    .formClass = "TfrmPayrollCloseView",
    .caption = "Cierre Periodo Nómina",
    .page = " Cierre Periodo Nómina ",
    .library = kPayrollCloseBpl,
    .dataModule = [](QObject* o) { return new TdmPayrollClose(o); },
    .steps = {{.name = "acCerrarPer",
               .text = "Finaliza el periodo actual de Liquidación de nómina e inicia el siguiente periodo. Recuerde generar el "
                       "comprobante contable de todas las planillas liquidadas en el periodo a cerrar.",
               .button = "Cerrar Periodo",
               .permission = "CON",
               .enabled = [](ProcessPanel& p) { return PeriodCombo::hasPeriod(*periodos(p, kCbCerrar)); },
               .question =
                   [](ProcessPanel& p) {
                       const QString per = periodo(p, kCbCerrar);
                       return QStringLiteral("Este proceso cierra el periodo de Nómina ") + per
                              + QStringLiteral(".\rConfirma cerrar el periodo ") + per + QLatin1Char('?');
                   },
               .cls = "TNomina",
               .method = "CerrarPeriodoNomina",
               .params = [](ProcessPanel& p, TTCPClient& cn) { addPeriodo(p, kCbCerrar, cn); },
               .resultMember = {},
               .done =
                   [](ProcessPanel& p, TClientDataSet&) {
                       const QString per = periodo(p, kCbCerrar);
                       return QStringLiteral("El periodo de nómina ") + per + QStringLiteral(" ha sido Cerrado. ")
                              + QStringLiteral("A partir de este momento NO esta permitido crear o modificar planillas de nómina ")
                              + QStringLiteral("en el periodo ") + per;
                   }},
              {.name = "acAbrirPer",
               .text = "Abrir un periodo de nómina permite liquidar nuevamente las planillas de nómina creadas en dicho periodo. "
                       "Solo se permite ReAbrir un periodo de Nómina",
               .button = "Abrir Periodo",
               .shortcut = QKeySequence(Qt::Key_Insert),
               .permission = "DES",
               .enabled = [](ProcessPanel& p) { return PeriodCombo::hasPeriod(*periodos(p, kCbAbrir)); },
               .question =
                   [](ProcessPanel& p) {
                       const QString per = periodo(p, kCbAbrir);
                       return QStringLiteral("Este proceso abre el periodo de Nómina  ") + per
                              + QStringLiteral(".\rConfirma abrir el periodo ") + per + QLatin1Char('?');
                   },
               .cls = "TNomina",
               .method = "AbrirPeriodoNomina",
               .params = [](ProcessPanel& p, TTCPClient& cn) { addPeriodo(p, kCbAbrir, cn); },
               .resultMember = {},
               .done =
                   [](ProcessPanel& p, TClientDataSet&) {
                       const QString per = periodo(p, kCbAbrir);
                       return QStringLiteral("El periodo de Nómina ") + per + QStringLiteral(" ha sido Abierto. ")
                              + QStringLiteral("A partir de este momento esta permitido Crear y liquidar planillas de nómina ")
                              + QStringLiteral("del periodo ") + per;
                   }}},
};

class TfrmPayrollCloseView : public ProcessPanel {
public:
    explicit TfrmPayrollCloseView(QObject* AOwner = nullptr) : ProcessPanel(kClose, AOwner) {}

protected:
    void buildChoices(int step, QFormLayout& form) override
    {
        auto* combo = new ImageComboBox(this, step == 0 ? kCbCerrar : kCbAbrir);
        if (TdmBase* dm = dmData())
            combo->setImages(dm->ilImages);
        form.addRow(step == 0 ? QStringLiteral("Periodo a Cerrar:") : QStringLiteral("Periodo a Abrir:"), combo);
    }
    // Both lists come in one reply: the periods to close as its result, those to reopen
    // as "PerAbrir"; the first of each is chosen.
    void load() override
    {
        auto* dm = static_cast<TdmPayrollClose*>(dmLocal());
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getPeriodoACerrarAbrir"), QStringLiteral("TNomina"));
            call->getDataSet(dm->tbPeriodoAC, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dm->tbPeriodoCE, nullptr, QStringLiteral("PerAbrir"), false);
        }
        PeriodCombo::fill(*periodos(*this, kCbCerrar), *dm->tbPeriodoAC);
        PeriodCombo::fill(*periodos(*this, kCbAbrir), *dm->tbPeriodoCE);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmPayrollCloseView);
