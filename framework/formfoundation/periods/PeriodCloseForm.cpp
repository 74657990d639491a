#include "framework/formfoundation/periods/PeriodCloseForm.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "platform/widgets/Editors.h"

#include <QComboBox>
#include <QFormLayout>

PeriodCloseDef::~PeriodCloseDef() = default;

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

ProcessStep step(const PeriodCloseDef& ADef, bool AClose)
{
    const QString combo = AClose ? kCbCerrar : kCbAbrir;
    const auto question = AClose ? ADef.closeQuestion : ADef.openQuestion;
    const auto done = AClose ? ADef.closeDone : ADef.openDone;
    ProcessStep s{.name = AClose ? QStringLiteral("acCerrarPer") : QStringLiteral("acAbrirPer"),
                  .text = AClose ? ADef.closeText : ADef.openText,
                  .button = AClose ? QStringLiteral("Cerrar Periodo") : QStringLiteral("Abrir Periodo"),
                  .shortcut = AClose ? QKeySequence() : QKeySequence(Qt::Key_Insert),
                  .permission = AClose ? ADef.closePermission : ADef.openPermission,
                  .enabled = [combo](ProcessPanel& p) { return PeriodCombo::hasPeriod(*periodos(p, combo)); },
                  .question = [combo, question](ProcessPanel& p) { return question ? question(periodo(p, combo)) : QString(); },
                  .cls = ADef.serverClass,
                  .method = AClose ? ADef.closeMethod : ADef.openMethod,
                  .params =
                      [combo](ProcessPanel& p, TTCPClient& cn) {
                          cn.AddParam(QStringLiteral("PeriodoId"), PeriodCombo::periodoId(*periodos(p, combo)));
                      },
                  .resultMember = {},
                  .done = [combo, done](ProcessPanel& p, TClientDataSet&) { return done ? done(periodo(p, combo)) : QString(); }};
    return s;
}

ProcessSpec specOf(const PeriodCloseDef& ADef)
{
    return {.formClass = ADef.formClass,
            .caption = ADef.caption,
            .page = ADef.page,
            .library = ADef.library,
            .dataModule = ADef.dataModule,
            .steps = {step(ADef, true), step(ADef, false)}};
}

} // namespace

PeriodCloseForm::PeriodCloseForm(const PeriodCloseDef& ADef, QObject* AOwner) : ProcessPanel(specOf(ADef), AOwner), FDef(ADef)
{
}

PeriodCloseForm::~PeriodCloseForm() = default;

void PeriodCloseForm::buildChoices(int AStep, QFormLayout& AForm)
{
    auto* combo = new ImageComboBox(this, AStep == 0 ? kCbCerrar : kCbAbrir);
    if (FDef.visiblePeriods > 0)
        combo->setMaxVisibleItems(FDef.visiblePeriods);
    if (TdmBase* dm = dmData())
        combo->setImages(dm->ilImages);
    AForm.addRow(AStep == 0 ? QStringLiteral("Periodo a Cerrar:") : QStringLiteral("Periodo a Abrir:"), combo);
}

void PeriodCloseForm::load()
{
    TClientDataSet& cerrar = dmLocal()->requireDataSet(QStringLiteral("tbPeriodoAC"));
    TClientDataSet& abrir = dmLocal()->requireDataSet(QStringLiteral("tbPeriodoCE"));
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getPeriodoACerrarAbrir"), FDef.serverClass);
        // A list the reply leaves out offers no period: never one the load before offered.
        takeReplyTable(call.client(), &cerrar, nullptr, QStringLiteral("result"), true);
        takeReplyTable(call.client(), &abrir, nullptr, QStringLiteral("PerAbrir"), false);
    }
    PeriodCombo::fill(*periodos(*this, kCbCerrar), cerrar);
    PeriodCombo::fill(*periodos(*this, kCbAbrir), abrir);
}
