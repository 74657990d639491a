// "Cierre Periodo Contable": closes an accounting period, reopens a closed one and locks
// the capture of accounting documents up to a period. The server lists the periods each
// step may take (and the one locked now); after each step the lists are asked again.
// Closing needs "CON", reopening "DES" on "ACCOUNTINGCLOSE.BPL"; locking needs no right
// of its own (the server checks who may lock).
#include "accounting/accountingclose/dmAccountingCloseUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>
#include <QSignalBlocker>

namespace {

const QString kCbCerrar = QStringLiteral("cbPeriodoAC");
const QString kCbAbrir = QStringLiteral("cbPeriodoCE");
const QString kCbBloquear = QStringLiteral("cbPeriodoBL");
const QString kSinBloqueo = QStringLiteral("No bloquear periodo Contable");

QComboBox& periodos(ProcessPanel& p, const QString& AName)
{
    return *p.choice<QComboBox>(AName);
}
QString periodo(ProcessPanel& p, const QString& AName)
{
    return PeriodCombo::periodText(periodos(p, AName));
}
void addPeriodo(ProcessPanel& p, const QString& AName, TTCPClient& ACall)
{
    ACall.AddParam(QStringLiteral("PeriodoId"), PeriodCombo::periodoId(periodos(p, AName)));
}

const ProcessSpec kClose{
    .formClass = "TfrmAccountingCloseView",
    .caption = "Cierre Periodo Contable",
    .page = " Cierre Periodo Contable ",
    .library = kAccountingCloseBpl,
    .dataModule = [](QObject* o) { return new TdmAccountingClose(o); },
    .steps = {{.name = "acCerrarPer",
               .section = "Cerrar Periodo",
               .text = "No se permite la modificación, creación o anulación de Documentos Contables sobre un periodo cerrado.",
               .button = "Cerrar Periodo",
               .permission = "CON",
               .enabled = [](ProcessPanel& p) { return PeriodCombo::hasPeriod(periodos(p, kCbCerrar)); },
               .question =
                   [](ProcessPanel& p) {
                       const QString per = periodo(p, kCbCerrar);
                       return QStringLiteral("Este proceso cierra el periodo Contable ") + per
                              + QStringLiteral(".\rConfirma cerrar el periodo Contable ") + per + QLatin1Char('?');
                   },
               .cls = "TContable",
               .method = "CerrarPeriodoContable",
               .params = [](ProcessPanel& p, TTCPClient& cn) { addPeriodo(p, kCbCerrar, cn); },
               .resultMember = {},
               .done =
                   [](ProcessPanel& p, TClientDataSet&) {
                       const QString per = periodo(p, kCbCerrar);
                       return QStringLiteral("El periodo contable ") + per + QStringLiteral(" ha sido Cerrado. ")
                              + QStringLiteral("A partir de este momento NO esta permitido crear o modificar documentos contables ")
                              + QStringLiteral("del periodo ") + per;
                   }},
              {.name = "acAbrirPer",
               .section = "Abrir Periodo",
               .text = "Abrir un periodo contable permite la modificación, creación o anulación de documentos contables en el "
                       "periodo abierto.",
               .button = "Abrir Periodo",
               .shortcut = QKeySequence(Qt::Key_Insert),
               .permission = "DES",
               .enabled = [](ProcessPanel& p) { return PeriodCombo::hasPeriod(periodos(p, kCbAbrir)); },
               .question =
                   [](ProcessPanel& p) {
                       const QString per = periodo(p, kCbAbrir);
                       return QStringLiteral("Este proceso abre el periodo contable  ") + per
                              + QStringLiteral(".\rConfirma abrir el periodo contable ") + per + QLatin1Char('?');
                   },
               .cls = "TContable",
               .method = "AbrirPeriodoContable",
               .params = [](ProcessPanel& p, TTCPClient& cn) { addPeriodo(p, kCbAbrir, cn); },
               .resultMember = {},
               .done =
                   [](ProcessPanel& p, TClientDataSet&) {
                       const QString per = periodo(p, kCbAbrir);
                       return QStringLiteral("El periodo contable ") + per + QStringLiteral(" ha sido Abierto. ")
                              + QStringLiteral("A partir de este momento esta permitido crear o modificar documentos contables ")
                              + QStringLiteral("del periodo ") + per;
                   }},
              // "No bloquear periodo Contable" (0) takes the lock away: nothing to report then.
              {.name = "acBloquearPer",
               .section = "Bloquear Periodo",
               .text = "Solo esta disponible la modificación, creación o anulación de Documentos Contables sobre un periodo "
                       "bloqueado a usuarios con Autorización",
               .button = "Bloquear",
               .question =
                   [](ProcessPanel& p) {
                       const QString per = periodo(p, kCbBloquear);
                       return QStringLiteral("Este proceso bloquea el periodo Contable ") + per
                              + QStringLiteral(".  Confirma Bloquear captura de documentos contables hasta el periodo Contable ")
                              + per + QLatin1Char('?');
                   },
               .cls = "TContable",
               .method = "BloquearPeriodoContable",
               .params = [](ProcessPanel& p, TTCPClient& cn) { addPeriodo(p, kCbBloquear, cn); },
               .resultMember = {},
               .done =
                   [](ProcessPanel& p, TClientDataSet&) {
                       if (PeriodCombo::periodoId(periodos(p, kCbBloquear)) <= 0)
                           return QString();
                       return QStringLiteral("El periodo contable ") + periodo(p, kCbBloquear)
                              + QStringLiteral(" ha sido Bloqueado. ")
                              + QStringLiteral("A partir de este momento SOLO esta permitido crear o modificar documentos contables ")
                              + QStringLiteral("a usuarios autorizados a modificar documentos en periodos bloqueados");
                   }}},
};

class TfrmAccountingCloseView : public ProcessPanel {
public:
    explicit TfrmAccountingCloseView(QObject* AOwner = nullptr) : ProcessPanel(kClose, AOwner) {}

    // The period locked now, as the server last said (0: none).
    int PeriodoBL() const { return FPeriodoBL; }

protected:
    void buildChoices(int step, QFormLayout& form) override
    {
        static const QString names[] = {kCbCerrar, kCbAbrir, kCbBloquear};
        auto* combo = new ImageComboBox(this, names[step]);
        if (TdmBase* dm = dmData())
            combo->setImages(dm->ilImages);
        form.addRow(QStringLiteral("Periodo :"), combo);
    }
    // The three lists come in one reply: the periods to close as its result, those to
    // reopen as "PerAbrir", those to lock as "PerBloqueo", and the period locked now as
    // "PeriodoBL". The lock list starts with the choice of no lock and shows the one in force.
    void load() override
    {
        auto* dm = static_cast<TdmAccountingClose*>(dmLocal());
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getPeriodoACerrarAbrir"), QStringLiteral("TContable"));
            // Read again after each step: a list the reply leaves out offers none of the
            // periods it offered before the step.
            takeReplyTable(call.client(), dm->tbPeriodoAC, nullptr, QStringLiteral("result"), true);
            takeReplyTable(call.client(), dm->tbPeriodoCE, nullptr, QStringLiteral("PerAbrir"), false);
            takeReplyTable(call.client(), dm->tbPeriodoBL, nullptr, QStringLiteral("PerBloqueo"), false);
            FPeriodoBL = int(call->getValueInt(QStringLiteral("PeriodoBL"), false));
        }
        PeriodCombo::fill(periodos(*this, kCbCerrar), *dm->tbPeriodoAC);
        PeriodCombo::fill(periodos(*this, kCbAbrir), *dm->tbPeriodoCE);
        auto& bloqueo = static_cast<ImageComboBox&>(periodos(*this, kCbBloquear));
        PeriodCombo::fill(bloqueo, *dm->tbPeriodoBL, {.emptyText = {}, .choose = PeriodCombo::Choose::None});
        const QSignalBlocker quiet(bloqueo);
        bloqueo.Items().Insert(0, kSinBloqueo, 0);
        bloqueo.setItemIndex(std::max(0, bloqueo.Items().indexOfValue(FPeriodoBL)));
    }

private:
    int FPeriodoBL = 0;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmAccountingCloseView);
