#include "framework/formfoundation/frmBaseUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ScreenFit.h"
#include "framework/clientruntime/ShellUnt.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

// The dialog a form is shown modally in. Closing it (button, Esc is not used: forms
// give Esc their own meaning) goes through the form's close protocol first.
class ModalFormHost : public QDialog {
public:
    ModalFormHost(TfrmBase* form, QWidget* parent) : QDialog(parent), m_form(form)
    {
        setObjectName(QStringLiteral("ModalFormHost"));
    }
    void done(int r) override
    {
        if (!m_form) {
            QDialog::done(r);
            return;
        }
        // The window's close box and reject() arrive here as Rejected: that is Cancel.
        const int result = r == QDialog::Rejected ? mrCancel : r;
        bool closed = false;
        guarded([&] { closed = m_form->modalDone(result); });
        if (closed)
            QDialog::done(result);
    }
    void finish(int r) { QDialog::done(r); }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape) {
            e->ignore();
            return;
        }
        QDialog::keyPressEvent(e);
    }

private:
    QPointer<TfrmBase> m_form;
};

namespace {

// The name part of a "Name=Value" line; empty when the line has no "=".
QString lineName(const QString& line)
{
    const int eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.left(eq);
}

QString lineValue(const QString& line)
{
    const int eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1);
}

// The application's main form: the visible main window, else the given window.
QWidget* mainForm(QWidget* fallback)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    return fallback;
}

bool isEditorPart(const QWidget* w)
{
    // The inner line edit of a combo, spin box or composite editor is sized by its editor.
    const QWidget* p = w->parentWidget();
    return p && (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
                 p->inherits("LookupComboBox") || qobject_cast<const QLineEdit*>(p));
}

} // namespace

TfrmBase::TfrmBase(QObject* AOwner) : QWidget(nullptr), FOwner(AOwner), FResults(std::make_unique<StringList>())
{
    setWindowTitle(QStringLiteral("Formulario"));
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(8);
    setFont(f);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // The owner frees the form when it goes (the form is not its child: it may be
    // docked elsewhere or shown in a dialog).
    if (AOwner)
        connect(AOwner, &QObject::destroyed, this, [this] { Free(); });
}

TfrmBase::~TfrmBase()
{
    runDestroyHook();
    // From here the widgets go one by one: a focus change they cause must not post a
    // value or run a check on a half-destroyed form.
    FTearingDown = true;
    DataEditor::markClosing(this);
    // Lookup binders go before the combos they serve: Qt would free the form's
    // widgets first, and a binder's last result must never reach a freed combo.
    QList<QPointer<QObject>> binders;
    for (QObject* o : findChildren<QObject*>())
        if (o->inherits("TFindCont") || o->property("deleteBeforeControls").toBool())
            binders.append(o);
    for (const QPointer<QObject>& b : std::as_const(binders))
        delete b.data();
    // A form freed without closing still must not leave transfers bound to it.
    if (TdmBase* dm = dmData())
        dm->NotifyCloseForm(this);
}

QString TfrmBase::refusedRunMessage()
{
    return QStringLiteral("No esta autorizado para utilizar esta opción / programa. Consulte con el "
                          "administrador de la aplicación por la autorización.");
}

TdmBase* TfrmBase::dmData() const
{
    return static_cast<TdmBase*>(FDmBase.data());
}

void TfrmBase::setDataModuleBase(TdmBase* aDataModule)
{
    FDmBase = aDataModule;
}

void TfrmBase::doDestroyFrm(StringList&) {}
void TfrmBase::doCreateForm(StringList&) {}
void TfrmBase::doUpdateForm(StringList&) {}

QString TfrmBase::formClassName() const
{
    if (!FFormClassName.isEmpty())
        return FFormClassName;
    // The C++ type, so that a form without its own meta-object still has its own name.
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    QString name = status == 0 && demangled ? QString::fromLatin1(demangled)
                                            : QString::fromLatin1(metaObject()->className());
    std::free(demangled);
    const int scope = name.lastIndexOf(QLatin1String("::"));
    return scope >= 0 ? name.mid(scope + 2) : name;
}

// ---------------------------------------------------------------- opening forms

void TfrmBase::OpenNewForm(const QString& ALibraryName, const QString& AClassName, StringList* ACreateParams,
                           TProcFrmBase AProcClose, bool ASameForm)
{
    if (!doOpenFrmBase)
        return;
    // Without a session there is nobody to authorise: refuse like a missing permission.
    TdmBase* dm = dmData();
    if (!dm || !dm->getPermiso(ALibraryName, QStringLiteral("RUN")))
        throw AppError(refusedRunMessage());
    doOpenFrmBase(ALibraryName, AClassName, ASameForm, ACreateParams, std::move(AProcClose));
}

TfrmBase* TfrmBase::CreateNewForm(const QString& ALibraryName, const QString& AClassName, StringList* ACreateParams,
                                  TProcFrmBase AProcClose, QObject* AOwner)
{
    if (!doCreateFrmbase)
        return nullptr;
    TfrmBase* form = doCreateFrmbase(ALibraryName, AClassName, ACreateParams, std::move(AProcClose), AOwner);
    if (form)
        form->FCentreOn = mainForm(window());
    return form;
}

// ---------------------------------------------------------------- deferred work

void TfrmBase::postDeferred(std::function<void()> fn)
{
    if (!fn || FTearingDown)
        return;
    // Queued with the form as context: Qt drops the call when the form is deleted first.
    QPointer<TfrmBase> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, fn = std::move(fn)] {
            if (self && !self->FTearingDown)
                guarded(fn);
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------- results and parameters

void TfrmBase::AddResultParam(const QString& AName, const QString& AValue, bool AClear)
{
    if (AClear)
        FResults->clear();
    FResults->add(AName + QLatin1Char('=') + AValue);
}

void TfrmBase::AddResultParam(const QString& AName, const char* AValue, bool AClear)
{
    AddResultParam(AName, QString::fromUtf8(AValue), AClear);
}

void TfrmBase::AddResultParam(const QString& AName, Currency AValue, bool AClear)
{
    AddResultParam(AName, AValue.toString(), AClear);
}

void TfrmBase::AddResultParam(const QString& AName, int AValue, bool AClear)
{
    AddResultParam(AName, QString::number(AValue), AClear);
}

void TfrmBase::AddResultParam(const QString& AName, QObject* AObject, bool AClear)
{
    if (AClear)
        FResults->clear();
    FResults->addObject(AName, AObject);
}

TRecOperation TfrmBase::getRecOperation(const StringList& AParams)
{
    bool ok = false;
    const int op = AParams.values(QStringLiteral("Operacion")).trimmed().toInt(&ok);
    return ok ? TRecOperation(op) : rcAdd;
}

TClientDataSet* TfrmBase::getClientDataSet(const StringList& AParams, const QString& ATableName)
{
    for (int i = 0; i < AParams.count(); ++i)
        if (AParams[i].compare(ATableName, Qt::CaseInsensitive) == 0)
            return qobject_cast<TClientDataSet*>(AParams.objects(i));
    return nullptr;
}

void TfrmBase::UpdateRecordEdit(TClientDataSet* ADataSet, const StringList& AParams, const QString& ATableName,
                                TRecOperation AOperation, const QString& AKeyFields)
{
    if (AParams.count() == 0 || !ADataSet)
        return;
    const TRecOperation op = AOperation == rcNone ? getRecOperation(AParams) : AOperation;
    if (TClientDataSet* record = getClientDataSet(AParams, ATableName))
        UpdateRecordCDS(record, ADataSet, op, AKeyFields);
}

void TfrmBase::LoadParamsDataSet(const StringList& AParams, TClientDataSet* ADataSet)
{
    ADataSet->EmptyDataSet();
    if (AParams.count() == 0)
        return;
    ADataSet->Append();
    for (int i = 0; i < AParams.count(); ++i) {
        const QString line = AParams[i];
        const QString name = lineName(line);
        const QString value = lineValue(line);
        if (name.isEmpty() || value.isEmpty())
            continue;
        if (TField* field = ADataSet->FindField(name))
            field->SetAsString(value);
    }
    ADataSet->Post();
}

// ---------------------------------------------------------------- bars (shell side)

void TfrmBase::AddMenu(QToolBar* AMenu)
{
    if (!AMenu)
        return;
    FMenus.append(AMenu);
    if (FMainMenu)
        AMenu->setFont(FMainMenu->font());
}

void TfrmBase::ActivateForm()
{
    if (FMainMenu) {
        FMainMenu->setUpdatesEnabled(false);
        for (const QPointer<QToolBar>& bar : std::as_const(FMenus)) {
            if (!bar || FMerged.contains(bar))
                continue;
            FMainMenu->addActions(bar->actions());
            bar->hide();
            FMerged.append(bar);
        }
        FMainMenu->setUpdatesEnabled(true);
    }
    focusFocusCtl();
}

bool TfrmBase::DeactivateForm()
{
    QWidget* active = QApplication::focusWidget();
    if (active && isAncestorOf(active))
        FFocusCtl = active;
    if (FFocusCtl && !VerificarTextEdit(FFocusCtl))
        return false;
    if (FMainMenu) {
        for (const QPointer<QToolBar>& bar : std::as_const(FMerged)) {
            if (!bar)
                continue;
            for (QAction* a : bar->actions())
                FMainMenu->removeAction(a);
            bar->show();
        }
    }
    FMerged.clear();
    return true;
}

// ---------------------------------------------------------------- showing and closing

int TfrmBase::showModal()
{
    QPointer<TfrmBase> self(this);
    QWidget* centreOn = FCentreOn ? FCentreOn.data() : mainForm(QApplication::activeWindow());
    QWidget* oldParent = parentWidget();
    const Qt::WindowFlags oldFlags = windowFlags();
    const QSize designed = testAttribute(Qt::WA_Resized) ? size() : sizeHint();

    ModalFormHost host(this, centreOn ? centreOn->window() : nullptr);
    host.setWindowTitle(windowTitle());
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    // Centred on the screen that holds the main window and wholly inside it; a form
    // larger than that screen scrolls inside the dialog.
    const QSize wanted = designed.expandedTo(minimumSizeHint()).expandedTo(QSize(50, 30));
    const QRect area = ScreenFit::usableArea(centreOn);
    QScrollArea* scroll = nullptr;
    if (!area.isEmpty() && (wanted.width() > area.width() || wanted.height() > area.height())) {
        scroll = new QScrollArea(&host);
        scroll->setObjectName(QStringLiteral("sbFormulario"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(this);
        layout->addWidget(scroll);
    } else {
        setParent(&host, Qt::Widget);
        layout->addWidget(this);
    }
    host.resize(wanted);
    ScreenFit::placeOnScreenOf(&host, centreOn);
    show();

    FModalResult = mrNone;
    FModalHost = &host;
    const int hostResult = host.exec();
    // A form freed by its own close (caFree) is gone now: the dialog kept the result
    // it closed with, so an OK close still reads as OK.
    if (!self)
        return hostResult == QDialog::Rejected ? int(mrCancel) : hostResult;
    FModalHost = nullptr;
    FModalEnding = false;
    // Out of the dialog before it goes, so the dialog never frees the form.
    if (scroll)
        scroll->takeWidget();
    else
        layout->removeWidget(this);
    hide();
    setParent(oldParent, oldFlags);
    if (FReleaseAfterModal) {
        FReleaseAfterModal = false;
        Release();
    }
    return FModalResult;
}

void TfrmBase::setModalResult(int AResult)
{
    if (FModalEnding)
        return;
    FModalResult = AResult;
    if (AResult != mrNone && FModalHost && !FClosing)
        Close();
}

bool TfrmBase::Close(int AModalResult)
{
    // Once a modal close went through, a second close before the dialog returns
    // (a late Esc, a caller tidying up) must not turn an OK into a Cancel.
    if (FModalEnding)
        return false;
    FModalResult = AModalResult;
    return Close();
}

bool TfrmBase::CloseSaved(int AModalResult)
{
    QPointer<TfrmBase> self(this);
    FClosingSaved = true;
    const bool closed = Close(AModalResult);
    if (self)
        FClosingSaved = false;
    return closed;
}

bool TfrmBase::Close()
{
    if (FClosing || FModalEnding)
        return false;
    if (FModalHost) {
        // Closing a modal form without a result is a Cancel.
        const int result = FModalResult != mrNone ? FModalResult : mrCancel;
        if (!modalDone(result))
            return false;
        static_cast<ModalFormHost*>(FModalHost)->finish(result);
        return true;
    }
    const bool closed = runCloseProtocol();
    return closed;
}

bool TfrmBase::modalDone(int result)
{
    if (FClosing || FModalEnding)
        return false;
    FModalResult = result;
    QPointer<TfrmBase> self(this);
    bool closed = false;
    try {
        closed = runCloseProtocol();
    } catch (...) {
        // A close an error stopped leaves the dialog open without a result, so a later
        // close without one is a Cancel, never the OK that failed.
        if (self)
            FModalResult = mrNone;
        throw;
    }
    if (!closed) {
        FModalResult = mrNone;
        return false;
    }
    if (self)
        FModalEnding = true;
    return true;
}

bool TfrmBase::runCloseProtocol()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(*this, canClose);
    if (!canClose)
        return false;

    FClosing = true;
    QPointer<TfrmBase> self(this);
    struct Reset {
        QPointer<TfrmBase>& form;
        ~Reset()
        {
            if (form)
                form->FClosing = false;
        }
    } reset{self};

    TCloseAction action = caHide;
    DoClose(action);
    if (!self)
        return true;
    if (action == caNone)
        return false;
    if (FModalHost) {
        // The dialog ends its loop; the form is released once out of it.
        if (action == caFree)
            FReleaseAfterModal = true;
        return true;
    }
    FModalResult = mrNone;
    if (action == caMinimize && isWindow())
        showMinimized();
    else
        hide();
    if (action == caFree)
        Release();
    return true;
}

void TfrmBase::DoClose(TCloseAction& Action)
{
    if (FModalResult == mrCancel) {
        FResults->clear();
    } else if (doCloseForm) {
        TProcFrmBase callback = doCloseForm;   // a callback may replace itself
        if (FClosingSaved)
            guarded([&] { callback(this, *FResults); });
        else
            callback(this, *FResults);
    }
    if (doAfterCloseForm) {
        TProcFrmBase callback = doAfterCloseForm;
        if (FClosingSaved)
            guarded([&] { callback(this, *FResults); });
        else
            callback(this, *FResults);
    }
    if (FFreeOnClose)
        Action = caFree;
    if (TdmBase* dm = dmData())
        dm->NotifyCloseForm(this);
    if (OnClose)
        OnClose(*this, Action);
}

void TfrmBase::Free()
{
    runDestroyHook();
    // The derived parts go first: from now no focus change may reach them.
    DataEditor::markClosing(this);
    delete this;
}

void TfrmBase::Release()
{
    if (FReleased)
        return;
    FReleased = true;
    deleteLater();
}

void TfrmBase::runDestroyHook()
{
    if (FDestroyHookRan)
        return;
    FDestroyHookRan = true;
    try {
        doDestroyFrm(*FResults);
    } catch (...) {
        // Clean-up errors never stop a form from going away.
    }
}

bool TfrmBase::event(QEvent* e)
{
    // Deferred deletes run the form's own clean-up while it is still whole.
    if (e->type() == QEvent::DeferredDelete)
        runDestroyHook();
    return QWidget::event(e);
}

void TfrmBase::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowTitleChange)
        return;
    if (FModalHost)
        FModalHost->setWindowTitle(windowTitle());
    if (FFormCtl)
        if (auto* title = FFormCtl->findChild<QLabel*>(QStringLiteral("lbLikeFormCaption")))
            title->setText(windowTitle());
    if (doChangeCaption) {
        guarded([&] {
            StringList none;
            doChangeCaption(this, none);
        });
    }
}

void TfrmBase::showEvent(QShowEvent* e)
{
    if (!FControlsResized)
        ResizeFormControls();
    QWidget::showEvent(e);
    focusFocusCtl();
}

void TfrmBase::closeEvent(QCloseEvent* e)
{
    // The window's own close box on a top-level form.
    if (FClosing || !isVisible()) {
        e->accept();
        return;
    }
    bool closed = false;
    guarded([&] { closed = Close(); });
    if (closed)
        e->accept();
    else
        e->ignore();
}

void TfrmBase::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (FFormCtl) {
        centreFormCtl();
        return;
    }
    if (OnResize)
        guarded([&] { OnResize(*this); });
}

void TfrmBase::focusFocusCtl()
{
    if (FFocusCtl && FFocusCtl->isEnabled() && FFocusCtl->isVisible() && FFocusCtl->focusPolicy() != Qt::NoFocus)
        FFocusCtl->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- grids

QString TfrmBase::layoutFileName(const GridView* AGrid) const
{
    return ProgramFolder::path() + QStringLiteral("Recursos/") + formClassName() + QLatin1Char('_') +
           AGrid->objectName() + QStringLiteral(".txt");
}

void TfrmBase::setGridParams(GridView* AGrid)
{
    if (!AGrid)
        return;
    AGrid->applyStandardOptions();
    // Lists never edit in place.
    for (int i = 0; i < AGrid->ColumnCount(); ++i)
        AGrid->Columns(i)->Options.Editing = false;
    // The grid keeps its own key handler (a form's second grid must not take the first
    // one's): it runs first, then the grid opens its filter row on typing.
    AGrid->setLayoutFile(layoutFileName(AGrid));
}

QString TfrmBase::ExportToExcel(GridView* AGrid, const QString& AArchivo)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    struct Restore {
        ~Restore() { QGuiApplication::restoreOverrideCursor(); }
    } restore;
    const QString fileName = VerNombreArchivo(GetTempDirectory(), AArchivo, QStringLiteral("xlsx"));
    AGrid->exportToXlsx(fileName);
    verArchivo(fileName);
    return fileName;
}

void TfrmBase::AgregarImageComboBox(ImageComboItems& AProps, const QString& ANombre, const QVariant& AValor,
                                    int AIndex)
{
    if (AProps.indexOfValue(AValor) < 0)
        AProps.Add(ANombre, AValor, AIndex);
}

// ---------------------------------------------------------------- framed pop-up

void TfrmBase::ShowLikeForm(QGroupBox* APanel)
{
    if (!APanel)
        return;
    if (QWidget* oldParent = APanel->parentWidget())
        if (QLayout* l = oldParent->layout())
            l->removeWidget(APanel);

    // The outer box fills the form (kept so in resizeEvent through the frame's centring).
    auto* outer = new QFrame(this);
    outer->setObjectName(QStringLiteral("gbLikeForm"));
    outer->setFrameShape(QFrame::NoFrame);
    outer->setGeometry(rect());

    const int border = 1;
    auto* frame = new QFrame(outer);
    frame->setObjectName(QStringLiteral("pnLikeForm"));
    frame->setStyleSheet(QStringLiteral("QFrame#pnLikeForm { background-color: rgb(240,200,105); "
                                        "border: 1px solid rgb(204,170,89); }"));
    frame->resize(APanel->width() + 2 * border, APanel->height() + 2 * border + 34);

    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(border, border, border, border);
    column->setSpacing(0);

    auto* titleBar = new QWidget(frame);
    titleBar->setObjectName(QStringLiteral("pnLikeFormTitle"));
    titleBar->setFixedHeight(24);
    auto* titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    auto* caption = new QLabel(windowTitle(), titleBar);
    caption->setObjectName(QStringLiteral("lbLikeFormCaption"));
    QFont cf = font();
    cf.setPointSize(9);
    caption->setFont(cf);
    caption->setStyleSheet(QStringLiteral("color: palette(window-text); background: transparent;"));
    auto* closeLabel = new QLabel(QStringLiteral("X"), titleBar);
    closeLabel->setObjectName(QStringLiteral("lbLikeFormClose"));
    closeLabel->setFixedWidth(30);
    closeLabel->setAlignment(Qt::AlignCenter);
    closeLabel->setContentsMargins(0, 0, 6, 6);
    closeLabel->setAutoFillBackground(true);
    closeLabel->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; "
                                             "background-color: rgb(199,80,80); }"));
    closeLabel->setCursor(Qt::PointingHandCursor);
    FormHelpers::onLeftClick(closeLabel, [this] { Close(); });
    titleRow->addWidget(caption, 1);
    titleRow->addWidget(closeLabel);
    column->addWidget(titleBar);

    auto* body = new QWidget(frame);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(5, 0, 5, 5);
    APanel->setParent(body);
    APanel->setStyleSheet(APanel->styleSheet() +
                          QStringLiteral("QGroupBox#%1 { border: 1px solid rgb(204,170,89); }")
                              .arg(APanel->objectName()));
    bodyLayout->addWidget(APanel);
    APanel->show();
    column->addWidget(body, 1);

    FFormCtl = frame;
    OnResize = nullptr;   // the pop-up keeps itself centred instead
    outer->show();
    outer->raise();
    centreFormCtl();
}

void TfrmBase::centreFormCtl()
{
    if (!FFormCtl)
        return;
    if (QWidget* outer = FFormCtl->parentWidget())
        outer->setGeometry(rect());
    FFormCtl->move((width() - FFormCtl->width()) / 2, (height() - FFormCtl->height()) / 2);
}

// ---------------------------------------------------------------- editors

void TfrmBase::setControlEnabled(QWidget* AControl, bool AEnabled)
{
    if (!AControl)
        return;
    for (QWidget* child : AControl->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        child->setEnabled(AEnabled);
        setControlEnabled(child, AEnabled);
    }
}

void TfrmBase::setControlReadOnly(QWidget* AControl, bool AReadOnly)
{
    if (!AControl)
        return;
    for (QWidget* child : AControl->findChildren<QWidget*>()) {
        if (auto* grid = qobject_cast<GridView*>(child)) {
            // Grid columns with check, memo, text or date editors.
            for (int i = 0; i < grid->ColumnCount(); ++i) {
                GridColumn* col = grid->Columns(i);
                if (col->Kind == GridCellKind::Check || col->Kind == GridCellKind::Memo ||
                    col->Kind == GridCellKind::Text || col->Kind == GridCellKind::MultiLineText ||
                    col->Kind == GridCellKind::Date)
                    col->Options.Editing = !AReadOnly;
            }
            continue;
        }
        if (isEditorPart(child))
            continue;
        if (DataEditor* editor = DataEditor::of(child); editor && editor->widget() == child) {
            editor->setEditorReadOnly(AReadOnly);
            continue;
        }
        if (child->metaObject()->indexOfProperty("readOnly") >= 0)
            child->setProperty("readOnly", AReadOnly);
    }
}

void TfrmBase::ResizeFormControls()
{
    FControlsResized = true;
    const QColor text(48, 48, 48);
    const QColor disabled(96, 96, 96);
    for (QWidget* w : findChildren<QWidget*>()) {
        const bool oneLine = (qobject_cast<QLineEdit*>(w) && !isEditorPart(w)) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QAbstractSpinBox*>(w) || w->inherits("LookupComboBox");
        if (oneLine && !isEditorPart(w)) {
            w->setFixedHeight(25);
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->parentWidget() && label->parentWidget()->objectName() == QLatin1String("pnLikeFormTitle"))
                continue;
            QPalette pal = label->palette();
            if (!label->testAttribute(Qt::WA_SetFont)) {
                pal.setColor(QPalette::Active, QPalette::WindowText, text);
                pal.setColor(QPalette::Inactive, QPalette::WindowText, text);
            }
            pal.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
            label->setPalette(pal);
        }
    }
}

bool TfrmBase::VerificarTextEdit(QWidget* AEdit)
{
    DataEditor* editor = AEdit ? DataEditor::of(AEdit) : nullptr;
    if (!editor || !editor->Modified() || !editor->hasValidateHandler())
        return true;
    return editor->validateEdit();
}
