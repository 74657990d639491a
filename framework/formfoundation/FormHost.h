#pragma once
// What opens forms for other forms: the program's main window, or a test shell. A
// form asks its host, through the two callbacks every form carries, to create a form
// by library and class name (shown by the caller, often modally) or to open one docked.
// The host finds the class; the framework gives the new form its callbacks, the
// opener's finish callback and the session, then builds it (create → wire →
// doCreateForm), the same way for every host.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Exceptions.h"

#include <QMap>
#include <QPointer>
#include <QString>

class QObject;
class StringList;
class TdmBase;

// A form this program cannot open (its module is not installed, or the module has no
// such class): the user reads a plain sentence; the class and the reason go to the log.
class FormUnavailable : public AppError {
public:
    FormUnavailable(const QString& AClassName, const QString& AReason);
    const QString& className() const noexcept { return m_className; }
    // The sentence shown when no caption is known.
    static QString plainMessage();
    // The same for a menu option: its caption first.
    static QString messageFor(const QString& ACaption);

private:
    QString m_className;
};

class IFormHost {
public:
    virtual ~IFormHost();

    // The callbacks' targets (CreateNewForm and OpenNewForm land here).
    virtual TfrmBase* createForm(const QString& ALibraryName, const QString& AClassName, StringList* ACreateParams,
                                 TProcFrmBase AProcClose, QObject* AOwner) = 0;
    virtual TfrmBase* openForm(const QString& ALibraryName, const QString& AClassName, bool ASameForm,
                               StringList* ACreateParams, TProcFrmBase AProcClose) = 0;
    // The session every form of this host works in.
    virtual TdmBase* sessionData() const = 0;

    // How a form came: created for its caller, or opened docked in the host's pages.
    enum class Placement { Created, Docked };

    // A new form of the registered class, owned by `AOwner`; FormUnavailable when the
    // class is not registered.
    static TfrmBase* makeForm(const QString& AClassName, QObject* AOwner);
    // The classes a host keeps as one instance for the session (the product, third-party
    // and account lists every module picks from): the first request made without an
    // owner builds it with that opener's lines; every later one receives it unchanged.
    static bool isSingleInstance(const QString& AClassName);

protected:
    // Gives the form this host's callbacks, the opener's finish callback and the
    // session, then (when ABuild) builds it from its lines with doCreateForm. Docked
    // forms also tell the host when their caption changes and when they have closed.
    void startForm(TfrmBase& AForm, Placement APlacement, StringList* ACreateParams, TProcFrmBase AProcClose,
                   bool ABuild = true);

    // The form a create request gets, built from its lines with the opener's finish
    // callback: a new form owned by AOwner (kept when it closes), else the kept single
    // instance (it only takes the new callback), else a new form owned by ADefaultOwner.
    // ABeforeStart runs on the form before it is started. A new form that fails to
    // build is freed and forgotten. AReused tells that the kept instance came back.
    TfrmBase* createRequested(const QString& AClassName, StringList* ACreateParams, TProcFrmBase AProcClose,
                              QObject* AOwner, QObject* ADefaultOwner, bool* AReused = nullptr,
                              const std::function<void(TfrmBase&)>& ABeforeStart = {});
    // The kept single instance of a class (nullptr before its first request).
    TfrmBase* keptInstance(const QString& AClassName) const;
    // Frees the kept instances (a host going away, before the session they use).
    void freeKeptInstances();

    // The two callbacks of a docked form: caption changes and its close reach the host.
    void wireDocked(TfrmBase& AForm);

    // Before the form is built: the host's own touches (its font).
    virtual void prepareForm(TfrmBase& AForm) { (void)AForm; }
    // A docked form's caption changed.
    virtual void formCaptionChanged(TfrmBase& AForm) { (void)AForm; }
    // A docked form closed (after its opener's finish callback, also on Cancel).
    virtual void formClosed(TfrmBase& AForm, StringList& AResults) { (void)AForm; (void)AResults; }

private:
    QMap<QString, QPointer<TfrmBase>> FKept;   // upper-case class -> its single instance
};
