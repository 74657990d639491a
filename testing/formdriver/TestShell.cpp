#include "testing/formdriver/TestShell.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace formdriver {

namespace {

QStringList linesOf(const StringList* params)
{
    QStringList out;
    if (params)
        for (int i = 0; i < params->count(); ++i)
            out << (*params)[i];
    return out;
}

// Calls back once when the watched form is shown.
class ShowWatch : public QObject {
public:
    ShowWatch(QObject* parent, std::function<void()> fn) : QObject(parent), m_fn(std::move(fn)) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show && m_fn) {
            auto fn = std::move(m_fn);
            m_fn = nullptr;
            watched->removeEventFilter(this);
            deleteLater();
            fn();
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> m_fn;
};

} // namespace

TestShell::TestShell(TdmBase* dm, ClassLoader loader)
    : m_dm(dm), m_loader(std::move(loader)), m_owner(std::make_unique<QObject>()),
      m_window(std::make_unique<QWidget>())
{
    m_owner->setObjectName(QStringLiteral("TestShellOwner"));
    m_window->setObjectName(QStringLiteral("TestShellWindow"));
    m_window->resize(900, 600);
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new PageControl(m_window.get(), QStringLiteral("pcMain"));
    layout->addWidget(m_pages);
}

TestShell::~TestShell()
{
    // Forms first (their owner frees them), then the window they were docked in.
    m_owner.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window.reset();
}

int TestShell::record(Request::Kind kind, const QString& library, const QString& className, StringList* params,
                      bool sameForm, bool hasFinish)
{
    Request r;
    r.kind = kind;
    r.library = library;
    r.className = className;
    r.params = linesOf(params);
    r.sameForm = sameForm;
    r.hasFinish = hasFinish;
    m_requests.append(r);
    return int(m_requests.size()) - 1;
}

TProcFrmBase TestShell::recording(int index, TProcFrmBase original)
{
    return [this, index, original](QObject* sender, StringList& results) {
        if (index < m_requests.size()) {
            Request& r = m_requests[index];
            r.finished = true;
            r.results = linesOf(&results);
            r.resultObjects.clear();
            for (int i = 0; i < results.count(); ++i)
                if (results.objects(i))
                    r.resultObjects << results[i];
        }
        if (original)
            original(sender, results);
    };
}

TdmBase* TestShell::sessionData() const
{
    return m_dm.data();
}

void TestShell::adopt(TfrmBase* form)
{
    startForm(*form, Placement::Created, nullptr, form->doCloseForm, false);
}

TfrmBase* TestShell::createForm(const QString& ALibraryName, const QString& AClassName, StringList* ACreateParams,
                                TProcFrmBase AProcClose, QObject* AOwner)
{
    const int index = record(Request::Created, ALibraryName, AClassName, ACreateParams, false, bool(AProcClose));
    if (m_loader)
        m_loader(ALibraryName, AClassName);
    bool reused = false;
    TfrmBase* form = createRequested(AClassName, ACreateParams, recording(index, std::move(AProcClose)), AOwner,
                                     m_owner.get(), &reused, [this, index](TfrmBase& f) {
                                         m_requests[index].form = &f;
                                         armModal(&f);
                                     });
    m_requests[index].reused = reused;
    return form;
}

TfrmBase* TestShell::openForm(const QString& ALibraryName, const QString& AClassName, bool ASameForm,
                              StringList* ACreateParams, TProcFrmBase AProcClose)
{
    const int index = record(Request::Opened, ALibraryName, AClassName, ACreateParams, ASameForm, bool(AProcClose));
    if (m_loader)
        m_loader(ALibraryName, AClassName);
    TfrmBase* form = makeForm(AClassName, m_owner.get());
    m_requests[index].form = form;
    try {
        startForm(*form, Placement::Docked, ACreateParams, recording(index, std::move(AProcClose)));
        form->setPageParent(m_pages);
        form->setTabParent(m_pages);
        m_pages->addPage(form, form->Caption());
        m_pages->setCurrentWidget(form);
        form->show();
    } catch (...) {
        delete form;
        throw;
    }
    return form;
}

void TestShell::formClosed(TfrmBase& AForm, StringList&)
{
    TfrmBase* form = &AForm;
    const int i = m_pages->indexOf(form);
    if (i < 0)
        return;
    m_pages->removeTab(i);
    form->hide();
    form->setParent(nullptr);
    if (m_pages->count() > 0)
        m_pages->setCurrentIndex(m_pages->count() - 1);
}

TfrmBase* TestShell::open(const QString& className, const QStringList& lines, const QString& library,
                          TProcFrmBase finish)
{
    StringList params(lines);
    TfrmBase* form = createForm(library, className, &params, std::move(finish), nullptr);
    form->resize(900, 600);
    form->show();
    form->activateWindow();
    QCoreApplication::processEvents();
    return form;
}

const TestShell::Request* TestShell::last(const QString& className) const
{
    for (int i = int(m_requests.size()) - 1; i >= 0; --i)
        if (m_requests[i].className.compare(className, Qt::CaseInsensitive) == 0)
            return &m_requests[i];
    return nullptr;
}

void TestShell::onModal(const QString& className, std::function<void(TfrmBase& form)> fn)
{
    m_modal.append({className, std::move(fn)});
}

void TestShell::armModal(TfrmBase* form)
{
    const QString name = m_requests.last().className;
    for (int i = 0; i < m_modal.size(); ++i) {
        if (m_modal[i].first.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        auto fn = m_modal[i].second;
        m_modal.removeAt(i);
        QPointer<TfrmBase> guard(form);
        // Queued: the script runs inside the modal loop, once the form is up.
        form->installEventFilter(new ShowWatch(form, [this, guard, fn] {
            QTimer::singleShot(0, m_owner.get(), [this, guard, fn] { runModalScript(guard, fn, 50); });
        }));
        return;
    }
}

void TestShell::runModalScript(QPointer<TfrmBase> form, std::function<void(TfrmBase&)> fn, int triesLeft)
{
    if (!form)
        return;
    if (!form->isShownModally()) {
        if (triesLeft > 0)
            QTimer::singleShot(0, m_owner.get(), [this, form, fn, triesLeft] { runModalScript(form, fn, triesLeft - 1); });
        else
            m_scriptErrors << form->formClassName() + QStringLiteral(": no se mostró como diálogo");
        return;
    }
    try {
        fn(*form);
    } catch (const std::exception& e) {
        m_scriptErrors << QString::fromUtf8(e.what());
    } catch (...) {
        m_scriptErrors << QStringLiteral("error desconocido en el guion de ") + form->formClassName();
    }
    QCoreApplication::processEvents();
    if (form && form->isShownModally())
        form->Close(mrCancel);
}

} // namespace formdriver
