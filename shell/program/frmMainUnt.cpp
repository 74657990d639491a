#include "shell/program/frmMainUnt.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/EnterAsTab.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/LabelMnemonics.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/SavedFileWindow.h"
#include "platform/widgets/Skins.h"
#include "shell/common/UpdateCheckUnt.h"
#include "shell/program/ModuleLoaderUnt.h"
#include "shell/program/ShellUtilsUnt.h"
#include "shell/program/StartupProbe.h"
#include "shell/program/dmMainUnt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

TfrmMain::UpdateTaskStarter& updateTaskStarter()
{
    static TfrmMain::UpdateTaskStarter starter;
    return starter;
}

template <class F>
struct ScopeExit {
    F fn;
    ~ScopeExit() { fn(); }
};
template <class F>
ScopeExit<F> onScopeExit(F fn)
{
    return ScopeExit<F>{std::move(fn)};
}

const char* const kCloseQuestion =
    "Hay más de una ventana de aplicación abierta. Confirma que desea  salir de la aplicación cerrando todas las "
    "ventanas abiertas?";

} // namespace

void TfrmMain::setUpdateTaskStarter(UpdateTaskStarter starter) { updateTaskStarter() = std::move(starter); }

void TfrmMain::keepBackgroundTask(QFuture<void> task, std::function<void()> stop)
{
    std::erase_if(FTasks, [](const BackgroundTask& t) { return t.task.isFinished(); });
    FTasks.push_back({std::move(task), std::move(stop)});
}

void TfrmMain::endBackgroundTasks()
{
    for (BackgroundTask& t : FTasks)
        if (!t.task.isFinished() && t.stop)
            t.stop();
    for (BackgroundTask& t : FTasks)
        t.task.waitForFinished();
    FTasks.clear();
}

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("quorla"));
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(8);
    setFont(f);

    // 1. The lists.
    FModulos = new StringListHolder(this);
    FLogActual = std::make_shared<ClientUpdate::UpdateLog>(ProgramFolder::path() + ProgramFolder::programName()
                                                           + QStringLiteral(".upd"));

    // 2. The session data module and its "client" connection.
    FdmData = new TdmBase(this);
    FdmData->setSvrConn(FdmData->getConexion(QStringLiteral("client")));

    // 3. The skin before any widget is made, so each is made in the style it is drawn with.
    FdmData->ChangeSkin(QStringLiteral("Office2010Blue"));

    tbNovedad = new TClientDataSet(QStringLiteral("tbNovedad"), this);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    rbMain = new RibbonBar(central, QStringLiteral("rbMain"));
    pcMain = new PageControl(central, QStringLiteral("pcMain"));
    pcMain->setFocusPolicy(Qt::NoFocus);
    pcMain->setMovable(true);
    pcMain->setTabsClosable(true);
    layout->addWidget(rbMain);
    layout->addWidget(pcMain, 1);
    setCentralWidget(central);
    connect(pcMain, &QTabWidget::tabCloseRequested, this, guardedSlot([this](int index) { closeTab(index); }));
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int) { updateActions(); });

    buildActions();

    // 4. The window before sign-in.
    InicializarVentana();

    // 5. The shell's own data module on the same connection.
    FdmLocal = new TdmMain(this);
    FdmLocal->svrCont = FdmData->getConexion(QStringLiteral("client"));

    // 6. The main page control's own skin.
    Skins::applyTo(pcMain, QStringLiteral("Office2010BlueMain"));

    // 7. The sign-in form as the first tab: opened once the window shows, so a
    // slow or stalled server never keeps the program without a window.
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_signInAsked)
        return;
    m_signInAsked = true;
    QWindow* w = windowHandle();
    if (w && !w->isExposed())
        w->installEventFilter(this);   // on screen at its first expose
    else
        queueSignIn();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        queueSignIn();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::queueSignIn()
{
    StartupProbe::mark("window");
    QMetaObject::invokeMethod(this, [this] { openSignIn(); }, Qt::QueuedConnection);
}

void TfrmMain::openSignIn()
{
    // A missing Login module leaves the window up with its message, so the user
    // can still read it and exit.
    guarded([this] {
        TfrmBase* form = AbrirFormulario(QStringLiteral("login.bpl"), QStringLiteral("TfrmLogIn"), false, nullptr,
                                         [this](QObject* s, StringList& p) { LogInFinish(s, p); });
        StartupProbe::mark("signin");
        StartupProbe::quitOnFirstPaint(form);
    });
}

TfrmMain::~TfrmMain()
{
    setUnopenedFileHandler({});
    // The update task uses the session's connections: it ends before they go.
    endBackgroundTasks();
    // Forms the window owns go before the data modules they use.
    freeKeptInstances();
    while (pcMain->count() > 0) {
        QWidget* w = pcMain->widget(0);
        pcMain->removeTab(0);
        delete w;
    }
}

void TfrmMain::buildActions()
{
    auto make = [this](const char* name, const QString& caption, const QString& hint, const QKeySequence& key) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint.isEmpty() ? caption : hint);
        a->setStatusTip(hint);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        addAction(a);
        return a;
    };
    acAtras = make("acAtras", QStringLiteral("Atras"), QStringLiteral("Ventana Anterior"), QKeySequence(Qt::Key_Escape));
    acActualizar = make("acActualizar", QStringLiteral("Refrescar "), QStringLiteral("Cargar nuevamente los datos"),
                        QKeySequence(Qt::Key_F5));
    acMinMenu = make("acMinMenu", QStringLiteral("Minimizar menú"), QString(), QKeySequence(Qt::CTRL | Qt::Key_F11));
    acEmpresa = make("acEmpresa", QStringLiteral("Cambiar de Empresa"), QString(), QKeySequence());
    acClave = make("acClave", QStringLiteral("Cambiar palabra clave"), QString(), QKeySequence());
    acPeriodo = make("acPeriodo", QStringLiteral("Seleccionar Periodo"), QStringLiteral("Especificar periodo de Trabajo"),
                     QKeySequence());
    acSalir = make("acSalir", QStringLiteral("Salir"), QString(), QKeySequence(Qt::ALT | Qt::Key_X));

    connect(acAtras, &QAction::triggered, this, guardedSlot([this](bool) {
                if (TfrmBase* f = activeForm(); f && innerOf(f) && innerOf(f)->count() > 1)
                    f->Close();
            }));
    connect(acActualizar, &QAction::triggered, this, guardedSlot([this](bool) {
                if (TfrmBase* f = activeForm()) {
                    StringList none;
                    f->doUpdateForm(none);
                }
            }));
    connect(acMinMenu, &QAction::triggered, this, guardedSlot([this](bool) { CambiarEstadoMenu(); }));
    connect(acEmpresa, &QAction::triggered, this, guardedSlot([this](bool) {
                StringList params;
                openDialog(QStringLiteral("TfrmEmpr"), &params,
                           [this](QObject* s, StringList& p) { CambiarEmpresaFinish(s, p); });
            }));
    connect(acClave, &QAction::triggered, this,
            guardedSlot([this](bool) { openDialog(QStringLiteral("TfrmPass"), nullptr, {}); }));
    connect(acPeriodo, &QAction::triggered, this, guardedSlot([this](bool) {
                StringList params;
                params.addObject(QStringLiteral("Modulos"), FModulos);
                const int i = rbMain->currentIndex();
                params.add(QStringLiteral("ActiveTab=") + (i >= 0 ? QString::number(rbMain->tabTag(i)) : QString()));
                openDialog(QStringLiteral("TfrmPerd"), &params,
                           [this](QObject* s, StringList& p) { CambiarPeriodoFinish(s, p); });
            }));
    connect(acSalir, &QAction::triggered, this, [this](bool) { close(); });

    // Quick-access bar and the application menu.
    QToolBar* quick = rbMain->quickAccessBar();
    quick->setObjectName(QStringLiteral("mbRapido"));
    quick->setWindowTitle(QStringLiteral("Accesos Rápidos"));
    quick->addAction(acAtras);
    quick->addAction(acActualizar);
    quick->addAction(acPeriodo);
    if (auto* b = qobject_cast<QToolButton*>(quick->widgetForAction(acAtras)))
        b->setObjectName(QStringLiteral("btAtras"));
    QMenu* app = rbMain->applicationMenu();
    app->setObjectName(QStringLiteral("rbMenuApp"));
    app->addAction(acEmpresa);
    app->addAction(acClave);
    app->addAction(acSalir);
}

void TfrmMain::InicializarVentana()
{
    FLogInUsr = false;
    FEstadoMenu = 0;
    pcMain->setTabsVisible(false);
    rbMain->setTabGroupsVisible(false);

    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        setGeometry(50, 50, std::max(200, r.width() - 100), std::max(200, r.height() - 100));
    }

    // Images of the actions, looked up by name in the session module.
    auto small = [this](QAction* a, const QString& name) {
        const int i = FdmData->getImageIndex(name);
        if (i >= 0)
            a->setIcon(FdmData->ilImages->icon(i));
    };
    auto large = [this](QAction* a, const QString& name) {
        const int i = FdmData->getImageLarge(name);
        if (i >= 0)
            a->setIcon(FdmData->ilLargeImage->icon(i));
    };
    small(acAtras, QStringLiteral("back"));
    small(acActualizar, QStringLiteral("refresh"));
    small(acPeriodo, QStringLiteral("calendars"));
    // The application menu's pictures are read when it first opens: nothing shows them before.
    connect(rbMain->applicationMenu(), &QMenu::aboutToShow, this, [this, large] {
        large(acEmpresa, QStringLiteral("home"));
        large(acClave, QStringLiteral("passwd"));
    }, Qt::SingleShotConnection);

    // Enter moves to the next control unless the ini says otherwise.
    const QString enter =
        getIniParam(QStringLiteral("CLIENT"), QStringLiteral("EnterAsTab"), getProgramIniFile(), QStringLiteral("SI"));
    if (EnterAsTabFilter::wanted(enter))
        EnterAsTabFilter::install();
    // Captions draw their marked letter and Alt+letter focuses their control.
    LabelMnemonics::install();
    // A saved file no program of this machine opens is shown in a window of ours.
    setUnopenedFileHandler([this](const QString& fileName) { SavedFileWindow::open(fileName, this); });

    updateActions();
}

void TfrmMain::updateActions()
{
    TfrmBase* top = activeForm();
    PageControl* inner = top ? innerOf(top) : nullptr;
    acAtras->setEnabled(inner && inner->count() > 1);
    acEmpresa->setEnabled(FLogInUsr);
    acClave->setEnabled(FLogInUsr);
    // The period dialog works on the signed-in session only.
    acPeriodo->setEnabled(FLogInUsr);
}

// ---------------------------------------------------------------------------
// Forms

bool TfrmMain::EsFormularioUnico(const QString& AClassName)
{
    return isSingleInstance(AClassName);
}

void TfrmMain::getClaseFormulario(const QString& ALibraryName, const QString& AClassName)
{
    ModuleLoader::ensureClass(ALibraryName, AClassName, ProgramFolder::path(),
                              [](const QString& c) { return FormRegistry::isRegistered(c); });
}

TfrmBase* TfrmMain::singleInstance(const QString& AClassName) const
{
    return keptInstance(AClassName);
}

PageControl* TfrmMain::innerOf(TfrmBase* form) const { return qobject_cast<PageControl*>(form->PageParent()); }

PageControl* TfrmMain::stackAt(int index) const
{
    auto* page = qobject_cast<QScrollArea*>(pcMain->widget(index));
    return page ? qobject_cast<PageControl*>(page->widget()) : nullptr;
}

int TfrmMain::tabOf(const PageControl* inner) const
{
    for (int i = 0; inner && i < pcMain->count(); ++i)
        if (stackAt(i) == inner)
            return i;
    return -1;
}

TfrmBase* TfrmMain::activeForm() const
{
    PageControl* inner = stackAt(pcMain->currentIndex());
    if (!inner || inner->count() == 0)
        return nullptr;
    return qobject_cast<TfrmBase*>(inner->widget(inner->count() - 1));
}

TfrmBase* TfrmMain::CrearFormulario(const QString& ALibraryName, const QString& AClassName, StringList* ACreateParams,
                                    TProcFrmBase AProcClose, QObject* AOwner)
{
    getClaseFormulario(ALibraryName, AClassName);
    return createRequested(AClassName, ACreateParams, std::move(AProcClose), AOwner, this);
}

TfrmBase* TfrmMain::createForm(const QString& ALibraryName, const QString& AClassName, StringList* ACreateParams,
                               TProcFrmBase AProcClose, QObject* AOwner)
{
    if (AClassName.compare(QLatin1String("TfrmEmpr"), Qt::CaseInsensitive) == 0) {
        // The session now works on another company: the window's menu, modules and
        // update check follow it before the form that asked takes its turn.
        AProcClose = [this, opener = std::move(AProcClose)](QObject* Sender, StringList& Params) {
            CambiarEmpresaFinish(Sender, Params);
            if (opener)
                opener(Sender, Params);
        };
    }
    return CrearFormulario(ALibraryName, AClassName, ACreateParams, std::move(AProcClose), AOwner);
}

TfrmBase* TfrmMain::AbrirFormulario(const QString& ALibraryName, const QString& AClassName, bool ASameForm,
                                    StringList* ACreateParams, TProcFrmBase AProcClose)
{
    TfrmBase* form = nullptr;
    bool isNew = true;
    const int formLine = ACreateParams ? ACreateParams->indexOf(QStringLiteral("Formulario")) : -1;
    if (formLine >= 0) {
        form = qobject_cast<TfrmBase*>(ACreateParams->objects(formLine));
        if (!form)
            throw AppError(QStringLiteral("Conversión de clase no válida: el objeto de la línea Formulario no es un "
                                          "formulario."));
        isNew = false;
    } else {
        getClaseFormulario(ALibraryName, AClassName);
        form = makeForm(AClassName, this);
    }

    FLoading = true;
    if (FLogInUsr)
        pcMain->setUpdatesEnabled(false);
    QWidget* newTab = nullptr;
    auto resume = onScopeExit([this] {
        FLoading = false;
        pcMain->setUpdatesEnabled(true);
        pcMain->update();
        updateActions();
    });

    try {
        if (isNew) {
            startForm(*form, Placement::Docked, ACreateParams, std::move(AProcClose));
        } else {
            // A form handed over on the "Formulario" line keeps its own callbacks.
            wireDocked(*form);
            form->doUpdateForm(*ACreateParams);
        }

        PageControl* inner = ASameForm ? stackAt(pcMain->currentIndex()) : nullptr;
        if (!inner) {
            inner = new PageControl;
            inner->setFocusPolicy(Qt::NoFocus);
            inner->setTabsVisible(false);
            inner->setDocumentMode(true);
            // A form larger than the window scrolls in its tab: it never makes the
            // window larger than the screen.
            auto* page = new QScrollArea(pcMain);
            page->setObjectName(QStringLiteral("sbPagina"));
            page->setFrameShape(QFrame::NoFrame);
            page->setWidgetResizable(true);
            page->setWidget(inner);
            newTab = page;
            const int index = pcMain->addTab(page, form->Caption());
            int tag = 0;
            if (ACreateParams)
                tag = ACreateParams->values(QStringLiteral("ItemMenuId")).toInt();
            pcMain->setPageTag(index, tag);
        }

        form->setTabParent(inner);
        form->setPageParent(inner);
        inner->addTab(form, form->Caption());
        inner->setCurrentWidget(form);
        form->show();
        form->setFocus();
        StringList none;
        CambiarTituloTab(form, none);
        pcMain->setCurrentIndex(tabOf(inner));
    } catch (...) {
        if (newTab) {
            pcMain->removeTab(pcMain->indexOf(newTab));
            if (!isNew)
                form->setParent(nullptr);
            delete newTab;
            newTab = nullptr;
        }
        if (isNew)
            delete form;
        throw;
    }
    return form;
}

void TfrmMain::prepareForm(TfrmBase& AForm)
{
    AForm.setFont(font());
}

void TfrmMain::formCaptionChanged(TfrmBase& AForm)
{
    StringList none;
    CambiarTituloTab(&AForm, none);
}

void TfrmMain::formClosed(TfrmBase& AForm, StringList& AResults)
{
    CerrarFormularioFinish(&AForm, AResults);
}

void TfrmMain::CambiarTituloTab(QObject* Sender, StringList&)
{
    auto* form = qobject_cast<TfrmBase*>(Sender);
    if (!form)
        return;
    auto* inner = qobject_cast<QWidget*>(form->TabParent());
    const int i = tabOf(qobject_cast<PageControl*>(inner));
    if (i >= 0)
        pcMain->setTabText(i, form->Caption());
}

void TfrmMain::CerrarFormularioFinish(QObject* Sender, StringList&)
{
    if (FLoading)
        return;
    auto* form = qobject_cast<TfrmBase*>(Sender);
    if (!form)
        return;
    PageControl* inner = innerOf(form);
    if (!inner || inner->indexOf(form) < 0)
        return;

    // The closing form leaves its stack now; a form kept alive (single instance)
    // must not go down with the tab.
    inner->removeTab(inner->indexOf(form));
    form->hide();
    form->setParent(nullptr);
    form->setTabParent(nullptr);
    form->setPageParent(nullptr);

    if (inner->count() > 0) {
        inner->setCurrentIndex(inner->count() - 1);
        if (auto* under = qobject_cast<TfrmBase*>(inner->widget(inner->count() - 1))) {
            StringList none;
            CambiarTituloTab(under, none);
        }
    } else {
        const int tab = tabOf(inner);
        QWidget* page = pcMain->widget(tab);
        pcMain->removeTab(tab);
        page->deleteLater();
    }
    updateActions();
}

void TfrmMain::closeTab(int index)
{
    QPointer<PageControl> inner = stackAt(index);
    if (!inner)
        return;
    // Forms close top first through their normal close; one that refuses stops it.
    while (inner && inner->count() > 0) {
        auto* top = qobject_cast<TfrmBase*>(inner->widget(inner->count() - 1));
        if (!top) {
            delete inner->widget(inner->count() - 1);
            continue;
        }
        if (!top->Close())
            return;
    }
    if (inner && tabOf(inner) >= 0) {
        QWidget* page = pcMain->widget(tabOf(inner));
        pcMain->removeTab(tabOf(inner));
        page->deleteLater();
    }
}

void TfrmMain::openDialog(const QString& AClassName, StringList* AParams, TProcFrmBase AProcClose)
{
    TfrmBase* form = CrearFormulario(QString(), AClassName, AParams, std::move(AProcClose), nullptr);
    form->showModal();
}

// ---------------------------------------------------------------------------
// Sign-in, company, period

void TfrmMain::LogInFinish(QObject*, StringList& Params)
{
    if (Params.count() == 0)
        return;
    rbMain->setTabGroupsVisible(true);
    try {
        StringList none;
        CambiarEmpresaFinish(this, none);
    } catch (...) {
        // Shown as the default handler would; the rest of the sign-in steps do not run.
        handleCurrentException();
        return;
    }
    guarded([this] { AbrirFormulario(QString(), QStringLiteral("TfrmInicio"), false, nullptr, {}); });
    setEstadoMenu(0);
    FLogInUsr = true;
    updateActions();
}

void TfrmMain::CambiarEmpresaFinish(QObject*, StringList&)
{
    TTCPClient* cn = FdmLocal->svrCont;

    try {
        TTCPClientCall call(*cn, QStringLiteral("getMenuAplicacion"), QStringLiteral("TConsole"));
        // The menu is the company's just opened: one the reply lacks offers none of the
        // programs of the company before.
        takeReplyTable(call.client(), FdmLocal->tbMenuDet);
        // The news are the company's just opened: a menu that brings none leaves none of the
        // company before (its backup reminder included).
        tbNovedad->Close();
        call->getDataSet(tbNovedad, nullptr, QStringLiteral("Novedades"), false, true);
        FModulos->list.setCommaText(call->getValueStr(QStringLiteral("ModulosStr"), false));
    } catch (const std::exception& e) {
        // The server already works on the next company: the menu of the one before would
        // open its programs on this session. The window keeps no menu and names the company
        // the session is in; the error keeps the dialog open to try again.
        FdmLocal->tbMenuDet->Close();
        tbNovedad->Close();
        FModulos->list.clear();
        CargarMenuRibbon();
        MostrarTituloVentana();
        throw AppError(QStringLiteral("La sesión quedó en la empresa %1, pero no fue posible leer su menú: %2")
                           .arg(FormHelpers::fieldText(FdmData->tbSession, QStringLiteral("NombreEmpr")),
                                QString::fromUtf8(e.what())));
    }
    for (int i = 0; i < FModulos->list.count(); ++i)
        FModulos->list.setStrings(i, FModulos->list.strings(i) + QStringLiteral("=AC"));

    OrganizarIconos();
    CargarMenuRibbon();
    MostrarTituloVentana();

    FdmLocal->svrUpdate = FdmData->getConexion(QStringLiteral("Update"));
    FdmLocal->svrUpdate->setCursorDefault();

    // The generation found at sign-in stays; a server that told none is the newer one.
    if (FdmData->svrParams().values(QStringLiteral("VERSION")).isEmpty())
        FdmData->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));

    if (updateTaskStarter())
        updateTaskStarter()(*this);

    if (tbNovedad->Active())
        VerificarCopiaSeguridad();
}

void TfrmMain::CambiarPeriodoFinish(QObject*, StringList&) { MostrarTituloVentana(); }

void TfrmMain::MostrarTituloVentana()
{
    QDateTime fechaIni;
    if (FdmData->tbSessionPrm && FdmData->tbSessionPrm->Active() && !FdmData->tbSessionPrm->IsEmpty())
        if (TField* f = FdmData->tbSessionPrm->FindField(QStringLiteral("FechaIni")); f && !f->IsNull())
            fechaIni = f->AsDateTime();
    setWindowTitle(ShellUtils::windowTitle(FormHelpers::fieldText(FdmData->tbSession, QStringLiteral("NombreEmpr")),
                                           FormHelpers::fieldText(FdmData->tbSession, QStringLiteral("NombreUsr")), fechaIni));
}

void TfrmMain::VerificarCopiaSeguridad()
{
    if (tbNovedad->IsEmpty())
        return;
    TField* f = tbNovedad->FindField(QStringLiteral("FechaMod"));
    if (!f || f->IsNull())
        return;
    const QString text = ShellUtils::backupReminder(Clock::instance().now(), f->AsDateTime());
    if (!text.isEmpty())
        MessageDlg(text, mtInformation, mbOK);
}

// ---------------------------------------------------------------------------
// Menu

void TfrmMain::OrganizarIconos()
{
    TClientDataSet* t = FdmLocal->tbMenuDet;
    if (!t->Active())
        return;
    std::vector<MenuRow> rows = menuRows();
    // menuRows() walks the dataset in its current order; write back row by row.
    ::OrganizarIconos(rows);
    t->DisableControls();
    auto enable = onScopeExit([t] { t->EnableControls(); });
    t->First();
    for (const MenuRow& r : rows) {
        if (t->Eof())
            break;
        TField* icon = t->FieldByName(QStringLiteral("Icono"));
        if (icon->AsString() != r.Icono) {
            t->Edit();
            icon->SetAsString(r.Icono);
            t->Post();
        }
        t->Next();
    }
    t->First();
}

MenuRow TfrmMain::currentMenuRow() const
{
    TClientDataSet* t = FdmLocal->tbMenuDet;
    auto text = [t](const char* n) {
        TField* f = t->FindField(QString::fromLatin1(n));
        return f ? f->AsString() : QString();
    };
    auto num = [t](const char* n) {
        TField* f = t->FindField(QString::fromLatin1(n));
        return f && !f->IsNull() ? f->AsInteger() : 0;
    };
    MenuRow r;
    r.ModuloId = num("ModuloId");
    r.NombreMod = text("NombreMod");
    r.OrdenMod = num("OrdenMod");
    r.ModuloGrp = num("ModuloGrp");
    r.NombreGrp = text("NombreGrp");
    r.OrdenGrp = num("OrdenGrp");
    r.PadreId = num("PadreId");
    r.OrdenId = num("OrdenId");
    r.ItemMenuId = num("ItemMenuId");
    r.TipoId = num("TipoId");
    r.NombreItm = text("NombreItm");
    r.Icono = text("Icono");
    r.Parametros = text("Parametros");
    r.HasLibraryName = t->FindField(QStringLiteral("LibraryName")) != nullptr;
    r.LibraryName = text("LibraryName");
    r.CodigoProg = text("CodigoProg");
    r.FormMenu = text("FormMenu");
    r.FormClass = text("FormClass");
    r.FormModal = text("FormModal");
    return r;
}

std::vector<MenuRow> TfrmMain::menuRows() const
{
    std::vector<MenuRow> rows;
    TClientDataSet* t = FdmLocal->tbMenuDet;
    if (!t->Active())
        return rows;
    t->First();
    while (!t->Eof()) {
        rows.push_back(currentMenuRow());
        t->Next();
    }
    return rows;
}

void TfrmMain::addRibbonItems(QWidget* target, const std::vector<MenuItemSpec>& items, bool)
{
    auto* group = qobject_cast<RibbonGroup*>(target);
    auto* menu = qobject_cast<QMenu*>(target);
    auto smallIcon = [this](const QString& name) {
        const int i = name.isEmpty() ? -1 : FdmData->getImageIndex(name);
        return i >= 0 ? FdmData->ilImages->icon(i) : QIcon();
    };
    auto largeIcon = [this](const QString& name) {
        const int i = name.isEmpty() ? -1 : FdmData->getImageLarge(name);
        return i >= 0 ? FdmData->ilLargeImage->icon(i) : QIcon();
    };
    auto run = [this](int id) {
        return guardedSlot([this, id](auto&&...) { ItemMenuClick(id, QGuiApplication::keyboardModifiers()); });
    };
    for (const MenuItemSpec& it : items) {
        if (menu) {
            if (it.kind == MenuItemSpec::Separator) {
                menu->addSeparator();
            } else if (it.kind == MenuItemSpec::SmallButton) {
                QAction* a = menu->addAction(smallIcon(it.icon), it.caption);
                a->setProperty("Tag", it.itemMenuId);
                connect(a, &QAction::triggered, this, run(it.itemMenuId));
            } else if (it.kind == MenuItemSpec::SubMenu) {
                QMenu* sub = menu->addMenu(smallIcon(it.icon), it.caption);
                sub->setProperty("Tag", it.itemMenuId);
                addRibbonItems(sub, it.children, true);
            }
            continue;
        }
        const bool large = it.kind == MenuItemSpec::LargeButton || it.kind == MenuItemSpec::LargeSubMenu;
        QToolButton* b = group->addItem(RibbonItemKind(int(it.kind)), it.caption,
                                        large ? largeIcon(it.icon) : smallIcon(it.icon), it.itemMenuId);
        if (it.kind == MenuItemSpec::SmallButton || it.kind == MenuItemSpec::LargeButton
            || it.kind == MenuItemSpec::SplitButton)
            connect(b, &QToolButton::clicked, this, run(it.itemMenuId));
        if (b->menu())
            addRibbonItems(b->menu(), it.children, true);
    }
}

void TfrmMain::CargarMenuRibbon()
{
    disconnect(rbMain, &RibbonBar::tabChanged, this, nullptr);
    rbMain->setUpdatesEnabled(false);
    auto finish = onScopeExit([this] {
        if (FdmLocal->tbMenuDet->Active())
            FdmLocal->tbMenuDet->SetIndexFieldNames(QStringLiteral("ItemMenuId"));
        rbMain->setUpdatesEnabled(true);
        connect(rbMain, &RibbonBar::tabChanged, this, guardedSlot([this](int i) { rbMainTabChanged(i); }));
    });

    rbMain->clearTabs();
    StringList& prm = FdmData->svrParams();
    if (prm.indexOf(QStringLiteral("Modulos")) < 0)
        prm.addObject(QStringLiteral("Modulos"), FModulos);

    if (FdmLocal->tbMenuDet->Active())
        FdmLocal->tbMenuDet->SetIndexFieldNames(QStringLiteral("OrdenMod;OrdenGrp;PadreId;OrdenId"));
    const std::vector<MenuTabSpec> tabs = buildRibbon(menuRows());
    for (const MenuTabSpec& tab : tabs) {
        RibbonTab* page = rbMain->addTab(tab.caption, tab.moduloId);
        FModulos->list.setValue(QString::number(tab.moduloId), tab.caption);
        for (const MenuGroupSpec& g : tab.groups)
            addRibbonItems(page->addGroup(g.caption), g.items, false);
    }

    bool ok = false;
    const int active = ReadFromRegister(QStringLiteral("rbMenu"), QStringLiteral("ActiveLink")).toInt(&ok);
    if (ok && active > 0) {
        const int i = rbMain->indexOfTag(active);
        if (i >= 0)
            rbMain->setCurrentIndex(i);
    }
}

void TfrmMain::rbMainTabChanged(int index)
{
    if (index >= 0)
        SaveToRegister(QStringLiteral("rbMenu"), QStringLiteral("ActiveLink"), QString::number(rbMain->tabTag(index)));
}

void TfrmMain::ItemMenuClick(int itemMenuId, Qt::KeyboardModifiers modifiers)
{
    TClientDataSet* t = FdmLocal->tbMenuDet;
    if (!t->Active() || !t->Locate(QStringLiteral("ItemMenuId"), QVariant(itemMenuId)))
        return;
    EjecutarItemMenu(currentMenuRow(), modifiers.testFlag(Qt::ShiftModifier));
}

void TfrmMain::EjecutarItemMenu(const MenuRow& row, bool shiftHeld)
{
    const int id = row.ItemMenuId;
    if (id > 0 && !shiftHeld) {
        const int open = pcMain->indexOfTag(id);
        if (open >= 0) {
            pcMain->setCurrentIndex(open);
            return;
        }
    }
    const QString library = row.libraryName();
    if (library.isEmpty())
        return;
    const QString program = row.CodigoProg;
    const QString cls = row.className();
    if (!FdmData->getPermiso(program, QStringLiteral("RUN")))
        throw AppError(TfrmBase::refusedRunMessage());

    StringList params;
    params.setText(row.Parametros);
    params.add(QStringLiteral("ItemMenuId=") + QString::number(id));
    // A form this installation does not have: the option's caption and a plain sentence.
    const auto open = [&](bool modal) {
        try {
            return modal ? CrearFormulario(library, cls, &params, {}, this)
                         : AbrirFormulario(library, cls, false, &params, {});
        } catch (const FormUnavailable&) {
            throw AppError(FormUnavailable::messageFor(row.NombreItm));
        }
    };
    if (!row.modal()) {
        open(false);
        return;
    }
    TfrmBase* form = open(true);
    QPointer<TfrmBase> guard(form);
    auto release = onScopeExit([this, guard, cls] {
        // A modal menu form goes once it is closed, unless it is the kept instance.
        if (guard && singleInstance(cls) != guard.data())
            delete guard.data();
    });
    form->showModal();
}

// ---------------------------------------------------------------------------
// Display states and closing

void TfrmMain::setEstadoMenu(int estado)
{
    FEstadoMenu = estado;
    setUpdatesEnabled(false);
    const bool margins = estado == 0;
    pcMain->setContentsMargins(margins ? 4 : 0, margins ? 4 : 0, margins ? 4 : 0, margins ? 4 : 0);
    pcMain->setTabsVisible(estado == 0);
    rbMain->setTabGroupsVisible(estado != 2);
    setUpdatesEnabled(true);
    update();
}

void TfrmMain::CambiarEstadoMenu() { setEstadoMenu((FEstadoMenu + 1) % 3); }

void TfrmMain::logout()
{
    TTCPClient* cn = FdmLocal ? FdmLocal->svrCont : nullptr;
    if (!cn)
        return;
    try {
        const QString sid = cn->SessionId();
        if (!sid.isEmpty()) {
            cn->PrepareMethod(QStringLiteral("logout"), QStringLiteral("TConsole"));
            cn->AddParam(QStringLiteral("SessionId"), sid);
            cn->ExecuteUpdate();
        }
    } catch (...) {
        // Leaving the program never fails on the server's account.
    }
    try {
        cn->CloseConexion();
    } catch (...) {
    }
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (FClosed) {
        event->accept();
        return;
    }
    if (pcMain->count() > 1 && MessageDlg(QString::fromUtf8(kCloseQuestion), mtConfirmation, mbYesNo) != mrYes) {
        event->ignore();
        return;
    }
    FClosed = true;
    logout();
    event->accept();
}
