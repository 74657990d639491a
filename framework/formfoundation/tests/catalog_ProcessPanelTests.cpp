// The process form: each step asks its question, makes one call under a progress window,
// reports the reply's rows and reloads; No, a refused right or a server error sends or
// reports nothing more.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/catalog/ProgressWindow.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

QComboBox* periodo(ProcessPanel& p)
{
    return p.choice<QComboBox>(QStringLiteral("cbPeriodoAC"));
}

// Whether a progress window was up while the call was being made.
bool gWindowDuringCall = false;

const ProcessSpec kCierre{
    .formClass = "TfrmTestProcessView",
    .caption = "Cierre de Inventario",
    .page = " Cierre de Inventario ",
    .library = "INVENTORYCLOSE.BPL",
    .dataModule = [](QObject* o) { return new ModuleData(o, {"tbPeriodoAC"}); },
    .steps = {{.name = "acCerrar",
               .section = "Cerrar Periodo",
               .text = "No se permite la modificación de Transacciones de Inventario sobre un periodo cerrado.",
               .button = "Cerrar Periodo",
               .permission = "CON",
               .enabled = [](ProcessPanel& p) { return PeriodCombo::hasPeriod(*periodo(p)); },
               .question =
                   [](ProcessPanel& p) {
                       const QString per = PeriodCombo::periodText(*periodo(p));
                       return QStringLiteral("Este proceso cierra el periodo de Inventario ") + per
                              + QStringLiteral(".\rConfirma cerrar el periodo de Inventario ") + per + QLatin1Char('?');
                   },
               .cls = "TInventar",
               .method = "CerrarPeriodoInv",
               .params =
                   [](ProcessPanel& p, TTCPClient& cn) {
                       gWindowDuringCall = !p.findChildren<ProgressWindow*>().isEmpty()
                                           && p.findChildren<ProgressWindow*>().first()->isVisible();
                       cn.AddParam(QStringLiteral("PeriodoId"), PeriodCombo::periodoId(*periodo(p)));
                   },
               .resultMember = {},
               .done = [](ProcessPanel& p, TClientDataSet&) {
                   return QStringLiteral("El periodo de Inventario ") + PeriodCombo::periodText(*periodo(p))
                          + QStringLiteral(" ha sido Cerrado. ");
               }},
              {.name = "acCostear",
               .button = "Costear Periodo",
               .cls = "TInventar",
               .method = "VerificarCostosInv",
               .params = [](ProcessPanel& p,
                            TTCPClient& cn) { cn.AddParam(QStringLiteral("PeriodoId"), PeriodCombo::periodoId(*periodo(p))); },
               .progressText = {},
               .done = [](ProcessPanel&, TClientDataSet& rows) {
                   return QStringLiteral("%1 documentos con diferencias").arg(rows.RecordCount());
               },
               .rowLine = [](const TClientDataSet& rows) {
                   return rows.FieldByName(QStringLiteral("Documento"))->AsString() + QStringLiteral(" => ")
                          + rows.FieldByName(QStringLiteral("Diferencia"))->AsString();
               },
               .rowsFile = "Costeo_Inventario",
               .reload = false}},
};

class TfrmTestProcessView : public ProcessPanel {
public:
    explicit TfrmTestProcessView(QObject* AOwner = nullptr) : ProcessPanel(kCierre, AOwner) {}

protected:
    void buildChoices(int step, QFormLayout& form) override
    {
        if (step == 0)
            form.addRow(QStringLiteral("Periodo a Cerrar:"), new ImageComboBox(this, QStringLiteral("cbPeriodoAC")));
    }
    void load() override
    {
        TClientDataSet* periodos = dmLocal()->dataset(QStringLiteral("tbPeriodoAC"));
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getPeriodoACerrarAbrir"), QStringLiteral("TInventar"));
            call->getDataSet(periodos, nullptr, QStringLiteral("result"), true);
        }
        PeriodCombo::fill(*periodo(*this), *periodos);
    }
};
QUORLA_REGISTER_FORM(TfrmTestProcessView);

const QStringList kPeriodCols{"PeriodoId:I", "NombrePer:S20"};

class ProcessPanelTest : public moduletest::ModuleFixture {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        DesktopService::setInstance(&desktop);
        reply(QStringLiteral("TInventar.getPeriodoACerrarAbrir"),
              Reply().table(QStringLiteral("result"), kPeriodCols, {{202403, "MARZO 2024"}, {202404, "ABRIL 2024"}}));
    }
    void TearDown() override
    {
        DesktopService::setInstance(nullptr);
        ModuleFixture::TearDown();
    }
    ProcessPanel* openPanel() { return dynamic_cast<ProcessPanel*>(open(QStringLiteral("TfrmTestProcessView"))); }

    RecordingDesktopService desktop;
};

TEST_F(ProcessPanelTest, AStepAsksCallsUnderAProgressWindowReportsAndReloads)
{
    ProcessPanel* p = openPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Caption(), QStringLiteral("Cierre de Inventario"));
    EXPECT_EQ(p->pnForma->title(), QStringLiteral(" Cierre de Inventario "));
    EXPECT_EQ(find<QGroupBox>(p, QStringLiteral("gbCerrar"))->title(), QStringLiteral("Cerrar Periodo"));
    EXPECT_EQ(find<QLabel>(p, QStringLiteral("lbCerrar"))->text(),
              QStringLiteral("No se permite la modificación de Transacciones de Inventario sobre un periodo cerrado."));
    EXPECT_EQ(periodo(*p)->currentText(), QStringLiteral("MARZO 2024"));
    ASSERT_TRUE(action(p, QStringLiteral("acCerrar"))->isEnabled());

    // No: nothing is sent.
    messages.answerDialog(mrNo);
    EXPECT_FALSE(p->run(0));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.CerrarPeriodoInv")).isEmpty());
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("Este proceso cierra el periodo de Inventario MARZO 2024.\r"
                                                        "Confirma cerrar el periodo de Inventario MARZO 2024?"));

    // Yes: the one call under the window, the message, the lists read again.
    reply(QStringLiteral("TInventar.CerrarPeriodoInv"), Reply().value("result", "ok"));
    reply(QStringLiteral("TInventar.getPeriodoACerrarAbrir"),
          Reply().table(QStringLiteral("result"), kPeriodCols, {{202404, "ABRIL 2024"}}));
    messages.answerDialog(mrYes);
    gWindowDuringCall = false;
    ASSERT_TRUE(run(p, QStringLiteral("acCerrar")));
    EXPECT_TRUE(gWindowDuringCall);
    EXPECT_TRUE(p->findChildren<ProgressWindow*>().isEmpty());
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.CerrarPeriodoInv")), QStringList{"PeriodoId=202403"});
    EXPECT_EQ(p->lastMessage(), QStringLiteral("El periodo de Inventario MARZO 2024 ha sido Cerrado. "));
    EXPECT_EQ(messages.texts().last(), p->lastMessage());
    EXPECT_EQ(calls(QStringLiteral("TInventar.getPeriodoACerrarAbrir")).size(), 2);
    EXPECT_EQ(periodo(*p)->currentText(), QStringLiteral("ABRIL 2024"));

    // Nothing left to close: the placeholder, and the step is off.
    reply(QStringLiteral("TInventar.CerrarPeriodoInv"), Reply().value("result", "ok"));
    reply(QStringLiteral("TInventar.getPeriodoACerrarAbrir"), Reply().table(QStringLiteral("result"), kPeriodCols, {}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(p, QStringLiteral("acCerrar")));
    EXPECT_EQ(periodo(*p)->currentText(), PeriodCombo::noPeriodText());
    EXPECT_FALSE(action(p, QStringLiteral("acCerrar"))->isEnabled());
}

TEST_F(ProcessPanelTest, TheReplysRowsAreListedInAFileThatIsOpened)
{
    ProcessPanel* p = openPanel();
    ASSERT_NE(p, nullptr);
    reply(QStringLiteral("TInventar.VerificarCostosInv"),
          Reply().table(QStringLiteral("result"), {"Documento:S20", "Diferencia:S20"},
                        {{"RM-12", "150.00"}, {"RM-15", "-20.00"}}));
    ASSERT_TRUE(run(p, QStringLiteral("acCostear")));   // no question, no window
    EXPECT_EQ(p->lastMessage(), QStringLiteral("2 documentos con diferencias"));
    ASSERT_FALSE(p->lastRowsFile().isEmpty());
    EXPECT_EQ(desktop.opened, QStringList{p->lastRowsFile()});
    QFile f(p->lastRowsFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("RM-12 => 150.00\r\nRM-15 => -20.00\r\n"));
    EXPECT_EQ(p->tbResultado()->RecordCount(), 2);
    // Not reloaded after this step.
    EXPECT_EQ(calls(QStringLiteral("TInventar.getPeriodoACerrarAbrir")).size(), 1);

    // No rows: the message alone.
    reply(QStringLiteral("TInventar.VerificarCostosInv"),
          Reply().table(QStringLiteral("result"), {"Documento:S20", "Diferencia:S20"}, {}));
    ASSERT_TRUE(run(p, QStringLiteral("acCostear")));
    EXPECT_TRUE(p->lastRowsFile().isEmpty());
    EXPECT_EQ(desktop.opened.size(), 1);
}

// The step has run once the server answered: a rows file that cannot be written is told
// after the step's message, and the lists are read again as after any run.
TEST_F(ProcessPanelTest, ARowsFileThatCannotBeWrittenIsToldWithTheStepDone)
{
    ProcessPanel* p = openPanel();
    ASSERT_NE(p, nullptr);
    reply(QStringLiteral("TInventar.VerificarCostosInv"),
          Reply().table(QStringLiteral("result"), {"Documento:S20", "Diferencia:S20"}, {{"RM-12", "150.00"}}));
    // A file where the temporary folder should be: nothing can be written there.
    QString temp = GetTempDirectory();
    temp.chop(1);
    ASSERT_TRUE(QDir(temp).removeRecursively());
    {
        QFile blocker(temp);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(run(p, QStringLiteral("acCostear")));
    const QString dicho = QStringLiteral("1 documentos con diferencias\r");
    EXPECT_TRUE(p->lastMessage().startsWith(dicho) && p->lastMessage().size() > dicho.size())
        << p->lastMessage().toStdString();
    EXPECT_EQ(messages.texts().last(), p->lastMessage());
    EXPECT_TRUE(desktop.opened.isEmpty());
    QFile::remove(temp);
    ASSERT_TRUE(QDir().mkpath(temp));
}

TEST_F(ProcessPanelTest, WithoutTheRightOrWithAServerErrorNothingMoreHappens)
{
    ManualClock clock(naive::dateTime(2024, 5, 2, 8, 0));
    ScopedClock scoped(clock);
    permisos(QStringLiteral("RUN=S"));
    ProcessPanel* p = openPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(action(p, QStringLiteral("acCerrar"))->isEnabled());
    EXPECT_FALSE(p->run(0));
    EXPECT_TRUE(messages.texts().isEmpty());
    p->Close();

    // Rights are kept for a minute.
    clock.advanceSecs(61);
    permisos(QStringLiteral("RUN=S,CON=S"));
    server.on(QStringLiteral("TInventar.CerrarPeriodoInv"), StandInReply::exception(QStringLiteral("Hay documentos abiertos")));
    ProcessPanel* q = openPanel();
    ASSERT_NE(q, nullptr);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(action(q, QStringLiteral("acCerrar"))->isEnabled());
    EXPECT_ANY_THROW(q->run(0));
    EXPECT_TRUE(q->findChildren<ProgressWindow*>().isEmpty());
    EXPECT_TRUE(q->lastMessage().isEmpty());
    EXPECT_TRUE(q->pnForma->isEnabled());
    EXPECT_EQ(calls(QStringLiteral("TInventar.getPeriodoACerrarAbrir")).size(), 2);   // one load per form, no reload
}

} // namespace
