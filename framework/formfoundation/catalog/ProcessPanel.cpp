#include "framework/formfoundation/catalog/ProcessPanel.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogSpecList.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ProgressWindow.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

template class SpecList<ProcessStep>;

ProcessStep::~ProcessStep() = default;
ProcessSpec::~ProcessSpec() = default;

ProcessPanel::ProcessPanel(const ProcessSpec& ASpec, QObject* AOwner) : TfrmBase(AOwner), FSpec(ASpec)
{
    setFormClassName(FSpec.formClass);
    setCaption(FSpec.caption);
    resize(640, 420);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
}

ProcessPanel::~ProcessPanel() = default;

void ProcessPanel::buildChoices(int, QFormLayout&) {}

void ProcessPanel::buildPanel()
{
    pnForma = new QGroupBox(FSpec.page, this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    auto* v = new QVBoxLayout(pnForma);
    for (int i = 0; i < FSpec.steps.size(); ++i) {
        const ProcessStep& s = FSpec.steps[i];
        const QString suffix = s.name.mid(2);
        QWidget* section = s.section.isEmpty() ? new QWidget(pnForma) : new QGroupBox(s.section, pnForma);
        section->setObjectName(QStringLiteral("gb") + suffix);
        auto* box = new QVBoxLayout(section);
        if (!s.text.isEmpty()) {
            auto* text = new QLabel(s.text, section);
            text->setObjectName(QStringLiteral("lb") + suffix);
            text->setWordWrap(true);
            box->addWidget(text);
        }
        auto* form = new QFormLayout;
        box->addLayout(form);
        buildChoices(i, *form);

        Action* a = acManager->addAction(s.name, s.button, this);
        if (!s.shortcut.isEmpty())
            a->setShortcut(s.shortcut);
        a->setExecuteHandler([this, i](Action&) { run(i); });
        a->setUpdateHandler([this, i](Action& self) {
            const ProcessStep& step = FSpec.steps[i];
            self.setEnabled(self.hasExecuteHandler() && (!step.enabled || step.enabled(*this)));
        });
        FActions.append(a);
        auto* button = new QToolButton(section);
        button->setObjectName(QStringLiteral("bt") + suffix);
        button->setDefaultAction(a);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(button);
        box->addLayout(row);
        v->addWidget(section);
    }
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* cerrar = new QPushButton(FSpec.closeButton, pnForma);
    cerrar->setObjectName(QStringLiteral("btCerrar"));
    connect(cerrar, &QPushButton::clicked, this, [this] { Close(); });
    bottom->addWidget(cerrar);
    v->addLayout(bottom);
    pnForma->adjustSize();
    ShowLikeForm(pnForma);
}

void ProcessPanel::applyPermissions()
{
    TdmBase* dm = dmData();
    for (int i = 0; i < FSpec.steps.size(); ++i) {
        const QString option = FSpec.steps[i].permission;
        if (!option.isEmpty() && (!dm || !dm->getPermiso(FSpec.library, option)))
            FActions[i]->setExecuteHandler({});
    }
}

void ProcessPanel::doCreateForm(StringList&)
{
    FDmLocal = FSpec.dataModule ? FSpec.dataModule(this) : new ModuleData(this);
    if (TdmBase* dm = dmData())
        FDmLocal->setConexion(*dm, FSpec.lookups);
    FResultado = new TClientDataSet(QStringLiteral("tbResultado"), this);
    buildPanel();
    applyPermissions();
    load();
    acManager->updateNow();
}

void ProcessPanel::doUpdateForm(StringList&)
{
    load();
    acManager->updateNow();
}

void ProcessPanel::bindLookupCheck(DataEditor& ABox, QLabel* AName, const CodeCheck& ACheck)
{
    markCodeBox(ABox);
    QPointer<ProcessPanel> self(this);
    QPointer<QLabel> name(AName);
    DataEditor* box = &ABox;
    ABox.OnValidate = [self, box, name, check = ACheck](QVariant& AValue, QString& AError, bool& AFailed) {
        if (!self || self->isTearingDown() || DataEditor::insideClosing(self))
            return;
        box->setTag(0);
        if (name)
            name->clear();
        const QString text = AValue.toString();
        if (text.isEmpty())
            return;
        ModuleData* dm = self->dmLocal();
        const CodeCheckEnv env{.conn = dm ? dm->svrCont : nullptr,
                               .dataset = [dm](const QString& ds) { return dm ? dm->dataset(ds) : nullptr; },
                               .record = nullptr,
                               .form = self.data()};
        const QString refused = runCodeCheck(check, env, *box, text);
        if (!refused.isEmpty()) {
            AFailed = true;
            AError = refused;
        }
    };
}

TTCPClient& ProcessPanel::svrCont() const
{
    if (!FDmLocal || !FDmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *FDmLocal->svrCont;
}

bool ProcessPanel::run(int step)
{
    if (step < 0 || step >= FSpec.steps.size() || !FActions[step]->hasExecuteHandler())
        return false;
    const ProcessStep& s = FSpec.steps[step];
    // A value still being typed counts.
    if (QWidget* focused = focusWidget(); focused && isAncestorOf(focused))
        VerificarOnExits(focused);
    if (s.checks)
        s.checks(*this);
    if (s.question) {
        const QString question = s.question(*this);
        if (!question.isEmpty()
            && MessageService::instance().messageDlg(question, mtConfirmation, mbYes | mbNo) != mrYes)
            return false;
    }
    FLastMessage.clear();
    FLastRowsFile.clear();
    FResultado->Close();
    {
        // The window goes and the connection is released before anything is shown.
        std::optional<BusyRun> busy;
        if (!s.progressText.isEmpty())
            busy.emplace(BusyRunOptions{.owner = this, .disable = pnForma, .window = true,
                                        .caption = s.progressCaption, .text = s.progressText});
        TTCPClientCall call(svrCont(), s.method, s.cls);
        if (s.params)
            s.params(*this, call.client());
        if (s.execute)
            s.execute(*this, call.client());
        else if (s.resultMember.isEmpty())
            call->ExecuteUpdate();
        else
            call->getDataSet(FResultado, nullptr, s.resultMember, true);
    }
    // The step has run on the server by now: a rows file that cannot be written or
    // opened is told with the step's own message, never as a step that failed (which
    // would be run again).
    QString rowsError;
    if (s.rowLine && FResultado->Active() && !FResultado->IsEmpty()) {
        try {
            FLastRowsFile = ServerImport::writeRefusedRows(*FResultado, s.rowsFile, s.rowLine);
            DesktopService::instance().openDocument(FLastRowsFile);
        } catch (const AppError& e) {
            rowsError = e.message();
        }
    }
    if (s.done)
        FLastMessage = s.done(*this, *FResultado);
    if (!rowsError.isEmpty())
        FLastMessage += (FLastMessage.isEmpty() ? QString() : QStringLiteral("\r")) + rowsError;
    if (!FLastMessage.isEmpty())
        MessageService::instance().showMessage(FLastMessage);
    if (s.reload)
        load();
    acManager->updateNow();
    return true;
}
