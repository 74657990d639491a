#pragma once
// The program's one window: ribbon built from the server's menu, a page control
// whose tabs each hold a stack of forms, the title (company, user, period), and
// the handlers by which every form opens, retitles and closes forms.
#include "framework/formfoundation/FormHost.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "shell/program/MenuRibbonUnt.h"
#include "shell/program/StringListHolder.h"

#include <QFuture>
#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class PageControl;
class RibbonBar;
class StringList;
class TClientDataSet;
class TdmBase;
class TdmMain;
namespace ClientUpdate {
class UpdateLog;
}

class TfrmMain : public QMainWindow, public IFormHost {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The background update check started after sign-in and after every company
    // change; runs without being waited for. Set by the update feature; none by default.
    using UpdateTaskStarter = std::function<void(TfrmMain& main)>;
    static void setUpdateTaskStarter(UpdateTaskStarter starter);
    // Work of the window's running on a pool thread: `stop` asks it to end, and the
    // window waits for it before it goes.
    void keepBackgroundTask(QFuture<void> task, std::function<void()> stop);
    // Stops the background work and waits for it.
    void endBackgroundTasks();

    // --- Form protocol handlers given to every form ---
    TfrmBase* AbrirFormulario(const QString& ALibraryName, const QString& AClassName, bool ASameForm,
                              StringList* ACreateParams, TProcFrmBase AProcClose);
    TfrmBase* CrearFormulario(const QString& ALibraryName, const QString& AClassName, StringList* ACreateParams,
                              TProcFrmBase AProcClose, QObject* AOwner);
    void CambiarTituloTab(QObject* Sender, StringList& Params);
    void CerrarFormularioFinish(QObject* Sender, StringList& Params);
    // The same handlers as the form host every form is started by.
    // A company change asked for by a form (Home's) rebuilds the window too.
    TfrmBase* createForm(const QString& ALibraryName, const QString& AClassName, StringList* ACreateParams,
                         TProcFrmBase AProcClose, QObject* AOwner) override;
    TfrmBase* openForm(const QString& ALibraryName, const QString& AClassName, bool ASameForm,
                       StringList* ACreateParams, TProcFrmBase AProcClose) override
    {
        return AbrirFormulario(ALibraryName, AClassName, ASameForm, ACreateParams, std::move(AProcClose));
    }
    TdmBase* sessionData() const override { return FdmData; }
    static bool EsFormularioUnico(const QString& AClassName);
    // Makes sure the class is registered, loading its module when needed.
    void getClaseFormulario(const QString& ALibraryName, const QString& AClassName);

    // --- Sign-in and session ---
    void LogInFinish(QObject* Sender, StringList& Params);
    void CambiarEmpresaFinish(QObject* Sender, StringList& Params);
    void CambiarPeriodoFinish(QObject* Sender, StringList& Params);
    void MostrarTituloVentana();
    void VerificarCopiaSeguridad();

    // --- Menu ---
    void OrganizarIconos();
    void CargarMenuRibbon();
    void ItemMenuClick(int itemMenuId, Qt::KeyboardModifiers modifiers);
    void EjecutarItemMenu(const MenuRow& row, bool shiftHeld);
    void rbMainTabChanged(int index);
    void CambiarEstadoMenu();

    // --- Parts other code reads ---
    TdmBase* dmData() const { return FdmData; }
    TdmMain* dmLocal() const { return FdmLocal; }
    RibbonBar* ribbon() const { return rbMain; }
    PageControl* pages() const { return pcMain; }
    StringList& modulos() { return FModulos->list; }
    // The update log of this run ("<program>.upd"), shared with the update task.
    ClientUpdate::UpdateLog& logActual() { return *FLogActual; }
    std::shared_ptr<ClientUpdate::UpdateLog> updateLog() const { return FLogActual; }
    bool signedIn() const { return FLogInUsr; }
    int estadoMenu() const { return FEstadoMenu; }
    // The form on top of the active tab's stack, nullptr when none.
    TfrmBase* activeForm() const;
    // The single instance kept for a class, nullptr when none.
    TfrmBase* singleInstance(const QString& AClassName) const;

    QAction* acAtras;
    QAction* acActualizar;
    QAction* acMinMenu;
    QAction* acEmpresa;
    QAction* acClave;
    QAction* acPeriodo;
    QAction* acSalir;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The sign-in (and its first server call) starts once the window is on screen.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void prepareForm(TfrmBase& AForm) override;
    void formCaptionChanged(TfrmBase& AForm) override;
    void formClosed(TfrmBase& AForm, StringList& AResults) override;

private:
    void queueSignIn();
    void openSignIn();
    bool m_signInAsked = false;

    void InicializarVentana();
    void buildActions();
    void updateActions();
    void setEstadoMenu(int estado);
    void openDialog(const QString& AClassName, StringList* AParams, TProcFrmBase AProcClose);
    void addRibbonItems(QWidget* groupOrMenu, const std::vector<MenuItemSpec>& items, bool inMenu);
    void logout();
    void closeTab(int index);
    std::vector<MenuRow> menuRows() const;
    MenuRow currentMenuRow() const;
    PageControl* innerOf(TfrmBase* form) const;
    // The stack of forms of a main tab (each tab scrolls its stack), and its tab.
    PageControl* stackAt(int index) const;
    int tabOf(const PageControl* inner) const;

    TdmBase* FdmData = nullptr;
    TdmMain* FdmLocal = nullptr;
    bool FLoading = false;
    StringListHolder* FModulos; // the company's modules, also the object of svrParams "Modulos"
    bool FLogInUsr = false;
    int FEstadoMenu = 0;
    std::shared_ptr<ClientUpdate::UpdateLog> FLogActual;
    struct BackgroundTask {
        QFuture<void> task;
        std::function<void()> stop;
    };
    std::vector<BackgroundTask> FTasks;
    TClientDataSet* tbNovedad;
    RibbonBar* rbMain;
    PageControl* pcMain;
    bool FClosed = false;
};
