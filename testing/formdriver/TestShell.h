#pragma once
// A test shell: the two handlers the program's main window gives every form
// (create by library and class name, open docked), written over the form registry
// so module forms can be driven without the main window and without signing in.
// It keeps a record of every form asked for (library, class, parameter lines, the
// results handed to the finish callback), answers modal forms by class with a
// script, and docks opened forms as pages of one window, stacking them when asked.
// Like the shell, it keeps one instance of each single-instance pick list and hands
// it out again, unopened, to every later request made without an owner.
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "framework/formfoundation/FormHost.h"
#include "framework/formfoundation/frmBaseUnt.h"

class PageControl;
class StringList;
class TdmBase;

namespace formdriver {

class TestShell : public QObject, public IFormHost {
public:
    // Makes sure a class is registered before it is created (the module loader in
    // module tests); throws the loader's error. Default: the class must be registered.
    using ClassLoader = std::function<void(const QString& library, const QString& className)>;

    // One request for a form, in the order they came.
    struct Request {
        enum Kind { Created, Opened } kind = Created;
        QString library, className;
        QStringList params;          // the opening lines as given ("Name=Value")
        bool sameForm = false;       // Opened: stacked on the current page
        bool hasFinish = false;      // the requester gave a finish callback
        bool reused = false;         // Created: the kept single instance, not opened again
        QPointer<TfrmBase> form;     // null once freed
        bool finished = false;       // the finish callback ran (closed other than by Cancel)
        QStringList results;         // the result lines handed to it
        QStringList resultObjects;   // names of the lines that carried an object
    };

    explicit TestShell(TdmBase* dm, ClassLoader loader = {});
    ~TestShell() override;

    // The handlers, as the main window implements them.
    TfrmBase* createForm(const QString& ALibraryName, const QString& AClassName, StringList* ACreateParams,
                         TProcFrmBase AProcClose, QObject* AOwner) override;
    TfrmBase* openForm(const QString& ALibraryName, const QString& AClassName, bool ASameForm,
                       StringList* ACreateParams, TProcFrmBase AProcClose) override;
    TdmBase* sessionData() const override;
    // Gives a form made elsewhere the handlers and the session, as the shell does.
    void adopt(TfrmBase* form);

    // Creates a form with those lines (as the menu does) and shows it as a window.
    TfrmBase* open(const QString& className, const QStringList& lines,
                   const QString& library = QString(), TProcFrmBase finish = {});

    // The next form of that class shown modally runs fn once its modal loop has
    // started; when fn leaves it open, it is closed with Cancel so no test hangs.
    void onModal(const QString& className, std::function<void(TfrmBase& form)> fn);
    // Scripts not yet used, and failures of scripts (an exception they let out).
    int pendingModalScripts() const { return int(m_modal.size()); }
    QStringList scriptErrors() const { return m_scriptErrors; }

    const QList<Request>& requests() const { return m_requests; }
    // The latest request for that class (case-insensitive); nullptr when none.
    const Request* last(const QString& className) const;
    // The window docked forms are shown in, and its pages.
    QWidget* window() const { return m_window.get(); }
    PageControl* pages() const { return m_pages; }

protected:
    void formClosed(TfrmBase& AForm, StringList& AResults) override;

private:
    TProcFrmBase recording(int index, TProcFrmBase original);
    void armModal(TfrmBase* form);
    void runModalScript(QPointer<TfrmBase> form, std::function<void(TfrmBase&)> fn, int triesLeft);
    int record(Request::Kind kind, const QString& library, const QString& className, StringList* params,
               bool sameForm, bool hasFinish);

    QPointer<TdmBase> m_dm;
    ClassLoader m_loader;
    std::unique_ptr<QObject> m_owner;      // owner of the forms made without one
    std::unique_ptr<QWidget> m_window;
    PageControl* m_pages = nullptr;
    QList<Request> m_requests;
    QList<std::pair<QString, std::function<void(TfrmBase&)>>> m_modal;
    QStringList m_scriptErrors;
};

} // namespace formdriver
