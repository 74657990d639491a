#pragma once
// The base of every screen: the protocol by which the shell creates, opens and
// closes forms and by which forms open each other by library and class name, the
// opening parameters and the results handed back, the standard set-up of grid
// views with saved column layouts, export of grids to spreadsheets, the framed
// pop-up look and a few routines for editors.
#include "framework/clientruntime/frmClassesUnt.h"
#include "platform/rtl/Currency.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QFrame>
#include <QToolBar>
#include <QWidget>
#include <functional>
#include <memory>

class QDialog;
class QEvent;
class QGroupBox;
class QFrame;

class StringList;
class TClientDataSet;
class TdmBase;
class TfrmBase;
class GridView;
class ImageComboItems;
class QKeyEvent;

// Sender, then the parameters (or results) list.
using TProcFrmBase = std::function<void(QObject* Sender, StringList& Params)>;
// Library name, class name, opening parameters (may be null), finish callback, owner.
using TCreateFrmBase = std::function<TfrmBase*(const QString& ALibraryName, const QString& AClassName,
                                               StringList* ACreateParams, TProcFrmBase AProcClose,
                                               QObject* AOwner)>;
// Library name, class name, stack on the current tab, opening parameters (may be null), finish callback.
using TOpenFrmBase = std::function<TfrmBase*(const QString& ALibraryName, const QString& AClassName,
                                             bool ASameForm, StringList* ACreateParams,
                                             TProcFrmBase AProcClose)>;

// What happens to a form once its close handlers ran.
enum TCloseAction { caNone, caHide, caFree, caMinimize };

class TfrmBase : public QWidget {
    Q_OBJECT
public:
    // Forms are top-level until docked; `AOwner` (may be null) frees the form when it goes.
    explicit TfrmBase(QObject* AOwner = nullptr);
    ~TfrmBase() override;

    static QString refusedRunMessage();

    // --- Virtual operations module forms override (empty here) ---
    // Clean-up before the form is freed, with Results.
    virtual void doDestroyFrm(StringList& AParams);
    // Builds the form from its opening parameters; called once by the shell after creating it.
    virtual void doCreateForm(StringList& AParams);
    // Reloads the form with new parameters when an existing form is shown again.
    virtual void doUpdateForm(StringList& AParams);

    // --- Callbacks the shell (and openers) set ---
    TCreateFrmBase doCreateFrmbase;   // creates a form by library and class name
    TOpenFrmBase doOpenFrmBase;       // opens a form docked in a tab
    TProcFrmBase doCloseForm;         // the opener's finish callback, receiving Results
    TProcFrmBase doChangeCaption;     // retitles the form's tab
    TProcFrmBase doAfterCloseForm;    // runs after the finish callback, also on Cancel
    // The form's own close handler; runs after the opener's finish callback.
    std::function<void(TfrmBase& Sender, TCloseAction& Action)> OnClose;
    // Asked before closing; setting CanClose false keeps the form open.
    std::function<void(TfrmBase& Sender, bool& CanClose)> OnCloseQuery;
    // The form's resize handler (ShowLikeForm replaces it with its own centring).
    std::function<void(TfrmBase& Sender)> OnResize;

    // --- Properties ---
    TdmBase* dmData() const;
    void setDataModuleBase(TdmBase* aDataModule);
    QToolBar* MainMenu() const { return FMainMenu; }
    void setMainMenu(QToolBar* bar) { FMainMenu = bar; }
    QObject* TabParent() const { return FTabParent; }
    void setTabParent(QObject* tab) { FTabParent = tab; }
    QWidget* PageParent() const { return FPageParent; }
    void setPageParent(QWidget* page) { FPageParent = page; }
    StringList& Results() { return *FResults; }
    const StringList& Results() const { return *FResults; }
    bool FreeOnClose() const { return FFreeOnClose; }
    void setFreeOnClose(bool v) { FFreeOnClose = v; }
    QWidget* FocusCtl() const { return FFocusCtl; }
    void setFocusCtl(QWidget* w) { FFocusCtl = w; }
    int ItemMenuId() const { return FItemMenuId; }
    void setItemMenuId(int id) { FItemMenuId = id; }
    QObject* Owner() const { return FOwner; }
    // The form sees keys first (Enter then does not move to the next control).
    bool KeyPreview() const { return property("keyPreview").toBool(); }
    void setKeyPreview(bool on) { setProperty("keyPreview", on); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // --- Opening other forms ---
    // Checks "RUN" on the library name, then asks the shell to open the form docked
    // (stacked on the current tab when ASameForm). Nothing when no shell callback is set.
    void OpenNewForm(const QString& ALibraryName, const QString& AClassName, StringList* ACreateParams,
                     TProcFrmBase AProcClose, bool ASameForm = false);
    // Asks the shell to create the form (no permission check), centred on the main
    // form; the caller shows it. nullptr when no shell callback is set.
    TfrmBase* CreateNewForm(const QString& ALibraryName, const QString& AClassName, StringList* ACreateParams,
                            TProcFrmBase AProcClose, QObject* AOwner = nullptr);

    // --- Deferred work ---
    // Runs fn once control is back in the event loop, with the form as context: never
    // after the form is gone or once it has started taking its widgets down. An
    // exception fn lets out is shown like any other.
    void postDeferred(std::function<void()> fn);
    // The form is being destroyed: its widgets are going, so nothing may post values,
    // run checks or call the server on its behalf any more.
    bool isTearingDown() const { return FTearingDown; }

    // --- Results and parameters ---
    void AddResultParam(const QString& AName, const QString& AValue, bool AClear = false);
    void AddResultParam(const QString& AName, const char* AValue, bool AClear = false);
    void AddResultParam(const QString& AName, Currency AValue, bool AClear = false);
    void AddResultParam(const QString& AName, int AValue, bool AClear = false);
    void AddResultParam(const QString& AName, QObject* AObject, bool AClear = false);
    static TRecOperation getRecOperation(const StringList& AParams);
    static TClientDataSet* getClientDataSet(const StringList& AParams, const QString& ATableName);
    // Applies a record returned by an editor to a list dataset. With AKeyFields ("A;B")
    // the list is first moved to the row holding the returned record's key.
    static void UpdateRecordEdit(TClientDataSet* ADataSet, const StringList& AParams, const QString& ATableName,
                                 TRecOperation AOperation = rcNone, const QString& AKeyFields = QString());
    static void LoadParamsDataSet(const StringList& AParams, TClientDataSet* ADataSet);

    // --- Shell side ---
    void AddMenu(QToolBar* AMenu);
    const QList<QPointer<QToolBar>>& Menus() const { return FMenus; }
    void ActivateForm();
    bool DeactivateForm();

    // --- Showing and closing ---
    // Shows the form modally inside a dialog and returns its modal result.
    int showModal();
    void ShowInSide(QWidget* AForm) { (void)AForm; showModal(); }
    bool isShownModally() const { return FModalHost != nullptr; }
    int ModalResult() const { return FModalResult; }
    // A non-zero result closes a modal form with that result.
    void setModalResult(int AResult);
    // Closes the form through the close protocol; false when it stayed open.
    bool Close();
    bool Close(int AModalResult);
    // Closes a form whose work the server has already stored (an editor after its save):
    // an error of the opener's callbacks is shown and the form still closes, since an
    // editor left open on a record already saved would save it a second time.
    bool CloseSaved(int AModalResult);
    // Frees the form now (doDestroyFrm first); the deferred form is deleteLater.
    void Free();
    void Release();

    // --- Grids, editors and layout ---
    // Standard set-up of a grid view: options, the saved column layout applied and
    // saved whenever the user moves a column, the form's key handler.
    void setGridParams(GridView* AGrid);
    // The layout file of a view of this form: Recursos/<form class>_<view name>.txt.
    QString layoutFileName(const GridView* AGrid) const;
    // Writes the grid to Temp/<AArchivo without ":" "." "$">_<n>.xlsx and opens it.
    // Returns the file written.
    QString ExportToExcel(GridView* AGrid, const QString& AArchivo);
    void ShowLikeForm(QGroupBox* APanel);
    QFrame* FormCtl() const { return FFormCtl; }
    // Adds an item unless one with that value exists.
    static void AgregarImageComboBox(ImageComboItems& AProps, const QString& ANombre, const QVariant& AValor,
                                     int AIndex);
    static void setControlEnabled(QWidget* AControl, bool AEnabled);
    static void setControlReadOnly(QWidget* AControl, bool AReadOnly);
    void ResizeFormControls();
    // A modified editor with a validation handler: false when the handler refuses its value.
    static bool VerificarTextEdit(QWidget* AEdit);

    // The form's class name (the layout files are named after it): the one set, else the C++ type's.
    QString formClassName() const;
    // Forms built from a table share one C++ type and take the registered name here.
    void setFormClassName(const QString& AName) { FFormClassName = AName; }

protected:
    // The close protocol: finish callback (unless Cancel), after-close callback, free
    // when FreeOnClose, stop the form's transfers, then the form's own close handler.
    virtual void DoClose(TCloseAction& Action);
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class ModalFormHost;
    bool runCloseProtocol();
    bool modalDone(int result);
    void runDestroyHook();
    void centreFormCtl();
    void focusFocusCtl();

    QString FFormClassName;
    QPointer<QObject> FDmBase;  // the TdmBase; a guarded pointer so a form never outlives it unsafely
    QPointer<QToolBar> FMainMenu;
    QList<QPointer<QToolBar>> FMenus;
    QList<QPointer<QToolBar>> FMerged;
    QPointer<QObject> FOwner;
    QPointer<QObject> FTabParent;
    QPointer<QWidget> FPageParent;
    std::unique_ptr<StringList> FResults;
    bool FFreeOnClose = true;
    QPointer<QWidget> FFocusCtl;
    int FItemMenuId = 0;
    QPointer<QFrame> FFormCtl;
    QPointer<QWidget> FCentreOn;      // the main form CreateNewForm centres on
    QDialog* FModalHost = nullptr;
    int FModalResult = 0;
    bool FClosing = false;
    bool FClosingSaved = false;   // CloseSaved: the callbacks' errors are shown, not raised
    bool FModalEnding = false;   // a modal close went through: its result stands until the dialog returns
    bool FReleaseAfterModal = false;
    bool FDestroyHookRan = false;
    bool FControlsResized = false;
    bool FReleased = false;
    bool FTearingDown = false;
};
