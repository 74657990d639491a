#include "shell/home/frmHomeUnt.h"

#include "framework/clientruntime/ClientAppUnt.h"
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/clientruntime/setRegionalUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CardView.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TreeList.h"
#include "platform/widgets/diagram/DiagramView.h"
#include "shell/common/UpdateThreadUnt.h"
#include "shell/home/dmHomeUnt.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

QUORLA_REGISTER_FORM(TfrmHome);

using namespace FormHelpers;

namespace {

const char* const kHomeLibrary = "HOME.BPL";

QString cellText(TClientDataSet* ds, int row, int field)
{
    return field < 0 ? QString() : ds->cellValue(row, field).toString();
}

int cellInt(TClientDataSet* ds, int row, int field)
{
    return field < 0 ? 0 : ds->cellValue(row, field).toInt();
}

int fieldIndex(TClientDataSet* ds, const char* name)
{
    TField* f = ds->FindField(QString::fromLatin1(name));
    return f ? f->Index() : -1;
}

// The naive wall-clock time of a file's last change.
QDateTime fileTime(const QString& fileName)
{
    return naive::fromWallClock(QFileInfo(fileName).lastModified().toLocalTime());
}

void setFileTime(const QString& fileName, const QDateTime& naiveTime)
{
    QFile f(fileName);
    if (naiveTime.isValid() && f.open(QIODevice::ReadWrite))
        f.setFileTime(QDateTime(naiveTime.date(), naiveTime.time(), Qt::LocalTime), QFileDevice::FileModificationTime);
}

} // namespace

struct TfrmHome::MenuRow {
    int CarpetaId = 0;
    int ItemMenuId = 0;
    int ProgramaId = 0;
    QString NombreItm;
    QString Separador;
};

TfrmHome::TfrmHome(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmHome"));
    setCaption(QStringLiteral("Inicio"));
    resize(1000, 650);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    lbTitulo = new Label(QStringLiteral("Quorla - Sistema de Información"), this, QStringLiteral("lbTitulo"));
    QFont title = lbTitulo->font();
    title.setPointSize(14);
    title.setBold(true);
    lbTitulo->setFont(title);
    lbTitulo->setStyleSheet(QStringLiteral("color: rgb(30, 57, 91);"));
    root->addWidget(lbTitulo);
    tbMenuApl = new QToolBar(this);
    tbMenuApl->setObjectName(QStringLiteral("tbMenuApl"));
    tbMenuApl->setWindowTitle(QStringLiteral("Menú"));
    tbMenuApl->hide();
    root->addWidget(tbMenuApl);

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    tvCarpetas = new TreeList(this, QStringLiteral("tvCarpetas"));
    tvCarpetas->setHeaderHidden(true);
    tvCarpetas->setStyleSheet(QStringLiteral("QTreeView::item { height: 22px; }"));
    tvCarpetas->setFixedWidth(220);
    body->addWidget(tvCarpetas);

    pcMenu = new PageControl(this, QStringLiteral("pcMenu"));
    body->addWidget(pcMenu, 1);
    tsProceso = pcMenu->addSheet(QStringLiteral("tsProceso"), QStringLiteral(" Vista Proceso "));
    auto* vp = new QVBoxLayout(tsProceso);
    vp->setContentsMargins(0, 0, 0, 0);
    fcMain = new DiagramView(tsProceso, QStringLiteral("fcMain"));
    vp->addWidget(fcMain);

    tsCategoria = pcMenu->addSheet(QStringLiteral("tsCategoria"), QStringLiteral(" Vista Categoria "));
    auto* vc = new QVBoxLayout(tsCategoria);
    vc->setContentsMargins(2, 2, 2, 2);
    fpMenu = new QWidget(tsCategoria);
    fpMenu->setObjectName(QStringLiteral("fpMenu"));
    FLinks = new QHBoxLayout(fpMenu);
    FLinks->setContentsMargins(0, 0, 0, 0);
    FLinks->setSpacing(0);
    FLinks->addStretch(1);
    vc->addWidget(fpMenu);

    spMenuMod = new QSplitter(Qt::Vertical, tsCategoria);
    spMenuMod->setObjectName(QStringLiteral("spMenuMod"));
    vc->addWidget(spMenuMod, 1);
    auto* upper = new QWidget(spMenuMod);
    auto* vu = new QVBoxLayout(upper);
    vu->setContentsMargins(0, 0, 0, 0);
    nbMenu = new QStackedWidget(upper);
    nbMenu->setObjectName(QStringLiteral("nbMenu"));
    vu->addWidget(nbMenu, 1);
    auto* grilla = new QWidget(nbMenu);
    grilla->setObjectName(QStringLiteral("Grilla"));
    auto* vg = new QVBoxLayout(grilla);
    vg->setContentsMargins(0, 0, 0, 0);
    dsCarpeta = new TDataSource(this);
    tvDatos = new CardView(grilla, QStringLiteral("tvDatos"));
    tvDatos->setCardSize(QSize(260, 70));
    tvDatos->addCardField(QStringLiteral("NombreItm"));
    tvDatos->addCardField(QStringLiteral("Descripcion"));
    tvDatos->TitleColor = QColor(0, 0, 160);
    tvDatos->BorderColor = QColor(208, 222, 240);
    tvDatos->setContextMenuPolicy(Qt::CustomContextMenu);
    vg->addWidget(tvDatos);
    nbMenu->addWidget(grilla);
    lvDatos = new QListWidget(nbMenu);
    lvDatos->setObjectName(QStringLiteral("lvDatos"));
    lvDatos->setViewMode(QListView::IconMode);
    lvDatos->setIconSize(QSize(32, 32));
    lvDatos->setGridSize(QSize(140, 100));
    lvDatos->setResizeMode(QListView::Adjust);
    lvDatos->setMovement(QListView::Static);
    lvDatos->setWordWrap(true);
    lvDatos->setContextMenuPolicy(Qt::CustomContextMenu);
    nbMenu->addWidget(lvDatos);

    pnVista = new QWidget(upper);
    pnVista->setObjectName(QStringLiteral("pnVista"));
    auto* hv = new QHBoxLayout(pnVista);
    hv->setContentsMargins(0, 0, 0, 0);
    hv->addStretch(1);
    sbDetail = new QToolButton(pnVista);
    sbDetail->setObjectName(QStringLiteral("sbDetail"));
    sbDetail->setToolTip(QStringLiteral("Ver como tarjetas"));
    sbDetail->setProperty("Tag", 0);
    sbIcon = new QToolButton(pnVista);
    sbIcon->setObjectName(QStringLiteral("sbIcon"));
    sbIcon->setToolTip(QStringLiteral("Ver como iconos"));
    sbIcon->setProperty("Tag", 1);
    for (QToolButton* b : {sbDetail, sbIcon}) {
        b->setCheckable(true);
        b->setAutoRaise(true);
        hv->addWidget(b);
    }
    vu->addWidget(pnVista);
    pnModulo = new QStackedWidget(spMenuMod);
    pnModulo->setObjectName(QStringLiteral("pnModulo"));
    pnModulo->hide();
    spMenuMod->setStretchFactor(0, 3);
    spMenuMod->setStretchFactor(1, 1);

    tsActualizacion = pcMenu->addSheet(QStringLiteral("tsActualizacion"), QStringLiteral(" Actualización "));
    auto* va = new QVBoxLayout(tsActualizacion);
    // The check on demand at hand where its messages show: the bar that carries the tools
    // is not shown by a host that keeps form bars apart.
    auto* ha = new QHBoxLayout;
    btActualizar = new QToolButton(tsActualizacion);
    btActualizar->setObjectName(QStringLiteral("btActualizar"));
    btActualizar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btActualizar->setAutoRaise(true);
    ha->addWidget(btActualizar);
    ha->addStretch(1);
    va->addLayout(ha);
    mActualizacion = new QPlainTextEdit(tsActualizacion);
    mActualizacion->setObjectName(QStringLiteral("mActualizacion"));
    mActualizacion->setReadOnly(true);
    va->addWidget(mActualizacion);

    // Actions.
    alMenu = new ActionList(this);
    alMenu->setObjectName(QStringLiteral("alMenu"));
    acEjecutar = FormHelpers::addAction(*alMenu, this, QStringLiteral("acEjecutar"), QStringLiteral("Ejecutar Programa"), QStringLiteral("play"));
    acPermisos = FormHelpers::addAction(*alMenu, this, QStringLiteral("acPermisos"), QStringLiteral("Usuarios Autorizados"), QStringLiteral("user4"));
    acAddFav = FormHelpers::addAction(*alMenu, this, QStringLiteral("acAddFav"), QStringLiteral("Agregar a Favoritos"), QStringLiteral("favs"));
    acRetFav = FormHelpers::addAction(*alMenu, this, QStringLiteral("acRetFav"), QStringLiteral("Retirar de Favoritos"), QStringLiteral("delete"));
    acEmpresa = FormHelpers::addAction(*alMenu, this, QStringLiteral("acEmpresa"), QStringLiteral("Cambiar de Empresa"), QStringLiteral("home"));
    acContrasena = FormHelpers::addAction(*alMenu, this, QStringLiteral("acContrasena"), QStringLiteral("Cambiar palabra clave"), QStringLiteral("user4"));
    acActualizacion = FormHelpers::addAction(*alMenu, this, QStringLiteral("acActualizacion"), QStringLiteral("Verificar Actualizaciones"),
                                QStringLiteral("verify"));
    acEjecutar->setExecuteHandler([this](Action&) { acEjecutarExecute(); });
    acPermisos->setExecuteHandler([this](Action&) { acPermisosExecute(); });
    acAddFav->setExecuteHandler([this](Action&) { acAddFavExecute(); });
    acRetFav->setExecuteHandler([this](Action&) { acRetFavExecute(); });
    acEmpresa->setExecuteHandler([this](Action&) { acEmpresaExecute(); });
    acContrasena->setExecuteHandler([this](Action&) { acContrasenaExecute(); });
    acActualizacion->setExecuteHandler([this](Action&) { acActualizacionExecute(); });
    acEjecutar->setUpdateHandler([this](Action& a) { a.setEnabled(folderHasRows()); });
    acPermisos->setUpdateHandler([this](Action& a) { a.setEnabled(folderHasRows() && FPuedePermisos); });
    acAddFav->setUpdateHandler([this](Action& a) { a.setEnabled(folderHasRows() && underNode(kMiEmpresa)); });
    acRetFav->setUpdateHandler([this](Action& a) { a.setEnabled(folderHasRows() && underNode(kFavoritos)); });
    for (Action* a : {acEmpresa, acContrasena, acActualizacion})
        a->setUpdateHandler([](Action& x) { x.setEnabled(true); });
    btActualizar->setDefaultAction(acActualizacion);

    pPrograma = new QMenu(this);
    pPrograma->setObjectName(QStringLiteral("pPrograma"));
    pPrograma->addAction(acEjecutar);
    pPrograma->addSeparator();
    pPrograma->addAction(acAddFav);
    pPrograma->addAction(acRetFav);
    pPrograma->addSeparator();
    pPrograma->addAction(acPermisos);

    // Events.
    connect(tvCarpetas, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
        if (!FCargando && current)
            guarded([&] { tvCarpetasChange(static_cast<TreeListNode*>(current)); });
    });
    // A click runs after the view is done with it: opening a folder rebuilds the view.
    connect(tvDatos, &QAbstractItemView::clicked, this, [this](const QModelIndex&) {
        postDeferred([this] { acEjecutar->execute(); });
    });
    connect(lvDatos, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        postDeferred([this] { acEjecutar->execute(); });
    });
    connect(lvDatos, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item, QListWidgetItem*) {
        if (item && dmLocal && dmLocal->tbCarpeta->Active())
            guarded([&] { dmLocal->tbCarpeta->SetRecNo(item->data(Qt::UserRole).toInt()); });
    });
    // A right click on a program opens its menu.
    const auto popup = [this](QAbstractItemView* view, const QPoint& pos) {
        const QModelIndex index = view->indexAt(pos);
        if (!index.isValid() || !dmLocal)
            return;
        view->setCurrentIndex(index);
        if (view == lvDatos)
            dmLocal->tbCarpeta->SetRecNo(lvDatos->item(index.row())->data(Qt::UserRole).toInt());
        if (fieldInt(dmLocal->tbCarpeta, QStringLiteral("ItemMenuId")) == 0)
            return;
        alMenu->updateNow();
        pPrograma->popup(view->viewport()->mapToGlobal(pos));
    };
    connect(tvDatos, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& pos) { guarded([&] { popup(tvDatos, pos); }); });
    connect(lvDatos, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& pos) { guarded([&] { popup(lvDatos, pos); }); });
    tvDatos->installEventFilter(this);
    lvDatos->installEventFilter(this);
    for (QToolButton* b : {sbDetail, sbIcon})
        connect(b, &QToolButton::clicked, this, [this, b] { guarded([&] { selectView(b->property("Tag").toInt()); }); });
    connect(pcMenu, &QTabWidget::currentChanged, this, [this](int index) {
        auto* page = qobject_cast<TabSheet*>(pcMenu->widget(index));
        if (page && page != tsActualizacion && !FCargando)
            SaveToRegister(QStringLiteral("nbMenu"), QStringLiteral("ActiveView"), page->Caption());
    });
    fcMain->OnShapeClick = [this](const diagram::Shape& shape) { guarded([&] { diagramaClick(shape); }); };
    fcMain->OnGetShapeCursor = [](const diagram::Shape& shape) {
        return shape.dataValue(QStringLiteral("PROGRAMA")).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor;
    };
    fcMain->OnGetImage = [this](const QString& name) {
        if (!dmLocal)
            return QPixmap();
        const int own = dmLocal->getImageFile(name);
        if (own >= 0)
            return dmLocal->image32(own);
        // No picture of the company's own under that name: the shipped one, when there is.
        TdmBase* dm = dmData();
        const int shipped = dm ? dm->getImageLarge(name) : -1;
        return shipped >= 0 ? dm->ilLargeImage->pixmap(shipped) : QPixmap();
    };
    setFocusCtl(tvCarpetas);
}

TfrmHome::~TfrmHome()
{
    // The thread reports to this form: it ends before anything of the form goes.
    FUpdateThread.reset();
    delete FMenuImage;
}

void TfrmHome::doCreateForm(StringList& AParams)
{
    setConfiguracionRegional();
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    TdmBase* dm = dmData();
    dmLocal = new TdmHome(this);
    if (dm)
        dmLocal->setConexion(*dm);
    dsCarpeta->SetDataSet(dmLocal->tbCarpeta);
    tvDatos->setDataSource(dsCarpeta);

    const int menuLine = AParams.indexOf(QStringLiteral("Menu"));
    tbMenu = menuLine >= 0 ? qobject_cast<QToolBar*>(AParams.objects(menuLine)) : nullptr;
    if (!tbMenu) {
        tbMenu = tbMenuApl;
        AddMenu(tbMenuApl);
    }
    tbMenuApl->hide();

    // Pictures: the session's 16-pixel list for the tree, the actions and the cards.
    if (dm) {
        tvCarpetas->setImages(dm->ilImages);
        setActionImages(dm, *alMenu);
        const auto icon = [dm](const char* name) {
            const int i = dm->getImageIndex(QString::fromLatin1(name));
            return i >= 0 ? dm->ilImages->icon(i) : QIcon();
        };
        sbDetail->setIcon(icon("detail"));
        sbIcon->setIcon(icon("list"));
    }
    static CellStyle categoria(QColor(243, 247, 252), Qt::black, QStringLiteral("Categoria"));
    tvDatos->OnGetCardStyle = [](int) { return &categoria; };
    tvDatos->OnGetCardImage = [this](int row) {
        TdmBase* session = dmData();
        if (!session || !dmLocal->tbCarpeta->Active())
            return QPixmap();
        QString name = cellText(dmLocal->tbCarpeta, row, fieldIndex(dmLocal->tbCarpeta, "Icono"));
        if (name.isEmpty())
            name = QStringLiteral("application");
        const int i = session->getImageIndex(name);
        return i >= 0 ? session->ilImages->pixmap(i) : QPixmap();
    };

    // The program pictures of the icon view: the folder first, then the program.
    ilMenuImg = std::make_unique<BitmapList>(32, 32);
    FMenuImage = new StringList;
    for (const char* name : {"folder", "application"}) {
        const QString file = QStringLiteral("app\\") + QString::fromLatin1(name);
        loadImage(*ilMenuImg, file, *FMenuImage);
        if (ilMenuImg->indexOfName(file) < 0 && dm) {
            // No picture of the program's own: the shipped one of that name.
            const int i = dm->getImageLarge(QString::fromLatin1(name));
            ilMenuImg->add(i >= 0 ? dm->ilLargeImage->pixmap(i).toImage() : QImage(32, 32, QImage::Format_ARGB32), file);
            FMenuImage->add(file);
        }
    }

    if (dm && dm->svrConn())
        FUpdateThread = std::make_unique<TUpdateThread>(*dm->svrConn(), [this](const QString& m) { ThreadUpdateProc(m); });

    bool ok = false;
    const int page = ReadFromRegister(QStringLiteral("nbMenu"), QStringLiteral("PageIndex")).toInt(&ok);
    selectView(ok && page != 0 ? 1 : 0);
    doUpdateForm(AParams);
}

void TfrmHome::doUpdateForm(StringList&)
{
    DeactivateForm();
    struct Activate {
        TfrmHome* f;
        ~Activate() { f->ActivateForm(); }
    } activate{this};

    MostrarTituloEmpresa();
    // A company change may have given the session a new id; the update checks follow it.
    if (FUpdateThread && dmData() && dmData()->svrConn())
        FUpdateThread->setSessionId(dmData()->svrConn()->SessionId());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getMenuApp"), QStringLiteral("TConsole"));
        // Read again on each update (a company change): a list the reply lacks shows none
        // of the programs or folders of the load before.
        takeReplyTable(call.client(), dmLocal->tbMenuDet);
        takeReplyTable(call.client(), dmLocal->tbEstructura, nullptr, QStringLiteral("Estructura"), false);
    }
    // Who may edit a program's authorisations: the right the user list asks for the same job.
    FPuedePermisos = dmData() && dmData()->getPermiso(QStringLiteral("USERADMIN.BPL"), QStringLiteral("PER"));
    OrganizarMenuDet();
    // A company change (or a reload) gives the session other values: the panels made
    // before show them, not the ones of the session they were made under.
    ActualizarFormulariosModulo();
    CargarMenuApp();
    if (pcMenu->currentWidget() == tsCategoria)
        setFocusCtl(nbMenu->currentWidget() == lvDatos ? static_cast<QWidget*>(lvDatos) : static_cast<QWidget*>(tvDatos));
    alMenu->updateNow();
}

void TfrmHome::doDestroyFrm(StringList&)
{
    FUpdateThread.reset();
    ilMenuImg.reset();
}

void TfrmHome::MostrarTituloEmpresa()
{
    TdmBase* dm = dmData();
    if (!dm)
        return;
    QString caption = dm->svrParams().values(QStringLiteral("NombreUsr"));
    if (fieldInt(dm->tbSession, QStringLiteral("EmpresaId")) > 1)
        caption += QStringLiteral(" - ") + fieldText(dm->tbSession, QStringLiteral("NombreEmpr"));
    setCaption(caption);
    showMainTitle();
}

void TfrmHome::showMainTitle()
{
    // The window Home is docked in carries its title (Home is docked after it is built).
    if (window() != this)
        window()->setWindowTitle(QStringLiteral("Quorla - ") + Caption());
}

void TfrmHome::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    showMainTitle();
}

void TfrmHome::OrganizarMenuDet()
{
    TClientDataSet* det = dmLocal->tbMenuDet;
    TClientDataSet* est = dmLocal->tbEstructura;
    if (!det->Active())
        return;
    det->DisableControls();
    auto enable = ScopeExit([det] { det->EnableControls(); });
    // A program without an icon of its own shows the application's.
    const int item = fieldIndex(det, "ItemMenuId");
    const int icono = fieldIndex(det, "Icono");
    if (item >= 0 && icono >= 0) {
        for (det->First(); !det->Eof(); det->Next()) {
            if (det->Fields(item)->AsInteger() != 0 && det->Fields(icono)->AsString().isEmpty()) {
                det->Edit();
                det->Fields(icono)->SetAsString(QStringLiteral("application"));
                det->Post();
            }
        }
    }
    if (!est->Active())
        return;
    // Each folder becomes a row of its parent folder.
    for (est->First(); !est->Eof(); est->Next()) {
        det->Append();
        for (int i = 0; i < est->FieldCount(); ++i)
            if (TField* f = det->FindField(est->Fields(i)->FieldName()))
                copyFieldValue(est->Fields(i), f);
        copyFieldValue(est->FieldByName(QStringLiteral("PadreId")), det->FieldByName(QStringLiteral("CarpetaId")));
        copyFieldValue(est->FieldByName(QStringLiteral("CarpetaId")), det->FieldByName(QStringLiteral("ProgramaId")));
        if (TField* f = det->FindField(QStringLiteral("ItemMenuId")))
            f->SetAsInteger(0);
        det->FieldByName(QStringLiteral("Icono"))->SetAsString(QStringLiteral("folder"));
        det->Post();
    }
}

std::vector<TfrmHome::MenuRow> TfrmHome::menuRows(int ACarpetaId) const
{
    std::vector<MenuRow> rows;
    TClientDataSet* det = dmLocal->tbMenuDet;
    if (!det->Active())
        return rows;
    const int carpeta = fieldIndex(det, "CarpetaId");
    const int item = fieldIndex(det, "ItemMenuId");
    const int programa = fieldIndex(det, "ProgramaId");
    const int nombre = fieldIndex(det, "NombreItm");
    const int separador = fieldIndex(det, "Separador");
    for (int r = 0; r < det->displayRowCount(); ++r) {
        if (cellInt(det, r, carpeta) != ACarpetaId)
            continue;
        rows.push_back({ACarpetaId, cellInt(det, r, item), cellInt(det, r, programa), cellText(det, r, nombre),
                        cellText(det, r, separador)});
    }
    return rows;
}

void TfrmHome::clearMenus()
{
    if (!tbMenu)
        return;
    for (QAction* a : tbMenu->actions())
        if (a->property("homeMenu").toBool()) {
            tbMenu->removeAction(a);
            delete a->menu();
            delete a;
        }
}

void TfrmHome::CargarMenuApp()
{
    TClientDataSet* det = dmLocal->tbMenuDet;
    TClientDataSet* est = dmLocal->tbEstructura;
    if (est->Active())
        est->SetIndexFieldNames(QStringLiteral("PadreId;OrdenId"));
    if (det->Active())
        det->SetIndexFieldNames(QStringLiteral("CarpetaId;OrdenId"));

    // The main bar's "tbMenuApl" item, when the host has one, mirrors the folder menus.
    FMirror = nullptr;
    if (QToolBar* main = MainMenu())
        for (QAction* a : main->actions())
            if (a->objectName() == QLatin1String("tbMenuApl") && a->menu()) {
                FMirror = a->menu();
                FMirror->clear();
            }

    FCargando = true;
    auto loaded = ScopeExit([this] { FCargando = false; });
    clearMenus();
    tvCarpetas->clear();
    TreeListNode* root = tvCarpetas->addNode(nullptr, QStringLiteral("Mi Empresa"), QStringLiteral("home"), 0, kMiEmpresa);
    if (est->Active()) {
        const int padre = fieldIndex(est, "PadreId");
        const int carpeta = fieldIndex(est, "CarpetaId");
        const int nombre = fieldIndex(est, "NombreItm");
        for (int r = 0; r < est->displayRowCount(); ++r) {
            if (cellInt(est, r, padre) != 0)
                continue;
            const int id = cellInt(est, r, carpeta);
            const QString caption = cellText(est, r, nombre);
            TreeListNode* node = tvCarpetas->addNode(root, caption, QStringLiteral("folder"), 0, id);
            node->SelectedImageName = QStringLiteral("folderOpen");
            QList<QMenu*> menus;
            if (tbMenu) {
                auto* menu = new QMenu(caption, this);
                QAction* a = tbMenu->addAction(caption);
                a->setMenu(menu);
                a->setProperty("homeMenu", true);
                if (auto* b = qobject_cast<QToolButton*>(tbMenu->widgetForAction(a)))
                    b->setPopupMode(QToolButton::InstantPopup);
                menus << menu;
            }
            if (FMirror)
                menus << FMirror->addMenu(caption);
            std::set<int> path{id};
            CargarDetalleMenu(node, id, menus, path);
        }
    }
    root->setExpanded(true);
    tvCarpetas->addNode(nullptr, QString());
    tvCarpetas->addNode(nullptr, QStringLiteral("Mis Favoritos"), QStringLiteral("favs"), 0, kFavoritos);
    MenuHerramientas();
    MostrarVistaDefecto();
    FCargando = false;

    bool ok = false;
    const int active = ReadFromRegister(QStringLiteral("nbMenu"), QStringLiteral("ActiveLink")).toInt(&ok);
    FCarpeta = -1;
    LocalizarCarpetaMenu(ok ? active : kMiEmpresa);
}

void TfrmHome::CargarDetalleMenu(TreeListNode* ANode, int AId, const QList<QMenu*>& AMenus, std::set<int>& APath)
{
    bool first = true;
    for (const MenuRow& r : menuRows(AId)) {
        if (r.ItemMenuId != 0) {
            if (!first && !r.Separador.isEmpty())
                for (QMenu* m : AMenus)
                    m->addSeparator();
            for (QMenu* m : AMenus) {
                QAction* a = m->addAction(r.NombreItm);
                a->setProperty("Tag", r.ItemMenuId);
                const int carpeta = AId, item = r.ItemMenuId;
                connect(a, &QAction::triggered, this, [this, carpeta, item] {
                    guarded([&] { OpcionMenuClick(carpeta, item); });
                });
            }
            first = false;
            continue;
        }
        // A folder inside itself would never end.
        if (APath.count(r.ProgramaId))
            continue;
        TreeListNode* child = nullptr;
        if (ANode) {
            child = tvCarpetas->addNode(ANode, r.NombreItm, QStringLiteral("folder"), 0, r.ProgramaId);
            child->SelectedImageName = QStringLiteral("folderOpen");
        }
        QList<QMenu*> subs;
        for (QMenu* m : AMenus)
            subs << m->addMenu(r.NombreItm);
        APath.insert(r.ProgramaId);
        CargarDetalleMenu(child, r.ProgramaId, subs, APath);
        APath.erase(r.ProgramaId);
        first = false;
    }
}

void TfrmHome::MenuHerramientas()
{
    if (!tbMenu)
        return;
    auto* menu = new QMenu(QStringLiteral("Herramientas"), this);
    menu->setObjectName(QStringLiteral("mnHerramientas"));
    menu->addAction(acEmpresa);
    menu->addAction(acContrasena);
    menu->addAction(acActualizacion);
    QAction* a = tbMenu->addAction(QStringLiteral("Herramientas"));
    a->setMenu(menu);
    a->setProperty("homeMenu", true);
    if (auto* b = qobject_cast<QToolButton*>(tbMenu->widgetForAction(a)))
        b->setPopupMode(QToolButton::InstantPopup);
}

void TfrmHome::LocalizarCarpetaMenu(int AId)
{
    TreeListNode* found = nullptr;
    for (TreeListNode* n : tvCarpetas->allNodes())
        if (!n->isSpacer() && n->Data.isValid() && n->Data.toInt() == AId)
            found = n;   // the last one when several match
    if (!found && tvCarpetas->topNodeCount() > 0)
        found = tvCarpetas->topNode(0);
    if (!found)
        return;
    if (tvCarpetas->focusedNode() == found)
        tvCarpetasChange(found);
    else
        tvCarpetas->setFocusedNode(found);
}

int TfrmHome::nodeId(TreeListNode* ANode) const { return ANode && ANode->Data.isValid() ? ANode->Data.toInt() : -1; }

void TfrmHome::tvCarpetasChange(TreeListNode* ANode)
{
    const int id = nodeId(ANode);
    if (id < 0)
        return;
    FCarpeta = id;
    clearLinks();
    CrearLinksMenu(id);
    CargarMenuCarpeta(id);
    CargarDiagramaCarpeta(id);
    MostrarVistaDefecto();
    MostrarFormularioModulo(ANode);
    SaveToRegister(QStringLiteral("nbMenu"), QStringLiteral("ActiveLink"), QString::number(id));
    alMenu->updateNow();
}

void TfrmHome::clearLinks()
{
    // A link may be the one being clicked: it leaves the breadcrumb now and goes once
    // its click is over.
    for (LinkLabel* l : links()) {
        FLinks->removeWidget(l);
        l->hide();
        l->deleteLater();
    }
}

QList<LinkLabel*> TfrmHome::links() const
{
    QList<LinkLabel*> out;
    for (int i = 0; i < FLinks->count(); ++i)
        if (auto* l = qobject_cast<LinkLabel*>(FLinks->itemAt(i)->widget()))
            out << l;
    return out;
}

void TfrmHome::addLink(const QString& ACaption, int AId)
{
    auto* link = new LinkLabel(ACaption, fpMenu, QStringLiteral("lkCarpeta%1").arg(links().size()));
    QFont f = lbTitulo->font();
    f.setBold(false);
    f.setPointSize(9);
    link->setFont(f);
    link->setCursor(Qt::PointingHandCursor);
    link->setContentsMargins(3, 3, 3, 3);
    link->setTag(AId);
    link->OnClick = [this, AId] { guarded([&] { LocalizarCarpetaMenu(AId); }); };
    FLinks->insertWidget(FLinks->count() - 1, link);
}

void TfrmHome::CrearLinksMenu(int AId)
{
    // The folder's ancestors first; a chain of parents that loops stops where it would repeat.
    std::vector<std::pair<QString, int>> chain;
    std::set<int> seen;
    TClientDataSet* est = dmLocal->tbEstructura;
    int id = AId;
    for (;;) {
        int row = -1;
        if (est->Active() && !seen.count(id)) {
            const int carpeta = fieldIndex(est, "CarpetaId");
            for (int r = 0; r < est->displayRowCount() && row < 0; ++r)
                if (cellInt(est, r, carpeta) == id)
                    row = r;
        }
        if (row < 0)
            break;
        seen.insert(id);
        chain.emplace_back(QStringLiteral(" »  ") + cellText(est, row, fieldIndex(est, "NombreItm")), id);
        id = cellInt(est, row, fieldIndex(est, "PadreId"));
    }
    // The start: the node the chain comes from ("Mi Empresa", "Mis Favoritos").
    TreeListNode* start = nullptr;
    for (TreeListNode* n : tvCarpetas->allNodes())
        if (!start && !n->isSpacer() && nodeId(n) == id)
            start = n;
    addLink(start ? start->Caption() : QStringLiteral("Mi Empresa"), start ? id : kMiEmpresa);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        addLink(it->first, it->second);
}

void TfrmHome::goBack()
{
    const QList<LinkLabel*> l = links();
    if (l.size() >= 2)
        LocalizarCarpetaMenu(int(l[l.size() - 2]->Tag()));
}

int TfrmHome::menuImage(const QString& ACodigoProg, int ATipoPrgId, bool AFolder)
{
    const auto named = [this](const QString& name) {
        loadImage(*ilMenuImg, name, *FMenuImage);
        return ilMenuImg->indexOfName(name);
    };
    if (AFolder)
        return named(QStringLiteral("app\\folder"));
    QString code = ACodigoProg;
    if (const int dot = code.lastIndexOf(QLatin1Char('.')); dot > 0)
        code = code.left(dot);
    for (const QString& name : {QStringLiteral("app\\") + code, QStringLiteral("app\\Application") + QString::number(ATipoPrgId)}) {
        if (name.size() > 4) {
            const int i = named(name);
            if (i >= 0)
                return i;
        }
    }
    return named(QStringLiteral("app\\application"));
}

void TfrmHome::CargarMenuCarpeta(int AId)
{
    TClientDataSet* det = dmLocal->tbMenuDet;
    TClientDataSet* carpeta = dmLocal->tbCarpeta;
    carpeta->DisableControls();
    {
        auto enable = ScopeExit([carpeta] { carpeta->EnableControls(); });
        carpeta->Close();
        if (det->Active()) {
            det->SetRange({AId}, {AId});
            auto all = ScopeExit([det] { det->CancelRange(); });
            det->First();
            CopyClientDataSet(det, carpeta, true);
        }
    }
    lvDatos->clear();
    if (!carpeta->Active())
        return;
    const int nombre = fieldIndex(carpeta, "NombreItm");
    const int descripcion = fieldIndex(carpeta, "Descripcion");
    const int item = fieldIndex(carpeta, "ItemMenuId");
    const int codigo = fieldIndex(carpeta, "CodigoProg");
    const int tipo = fieldIndex(carpeta, "TipoPrgId");
    for (int r = 0; r < carpeta->displayRowCount(); ++r) {
        auto* it = new QListWidgetItem(cellText(carpeta, r, nombre), lvDatos);
        it->setToolTip(cellText(carpeta, r, descripcion));
        it->setData(Qt::UserRole, carpeta->recNoForDisplayRow(r));
        const bool folder = cellInt(carpeta, r, item) == 0;
        const int image = menuImage(cellText(carpeta, r, codigo), cellInt(carpeta, r, tipo), folder);
        if (image >= 0)
            it->setIcon(ilMenuImg->icon(image));
    }
    carpeta->First();
}

void TfrmHome::CargarDiagramaCarpeta(int AId)
{
    fcMain->clear();
    if (AId <= 0)
        return;
    // A diagram that cannot be had shows as an empty chart.
    try {
        const QString cache = ProgramFolder::subFolder(QStringLiteral("Recursos")) + QStringLiteral("Dgr_%1.dat").arg(AId);
        QDateTime fechaMod;
        TClientDataSet* est = dmLocal->tbEstructura;
        if (est->Active() && est->FindField(QStringLiteral("FechaMod"))) {
            const QVariant v = est->Lookup(QStringLiteral("CarpetaId"), QVariant(AId), QStringLiteral("FechaMod"));
            if (v.isValid() && !v.isNull())
                fechaMod = naive::fromWallClock(v.toDateTime());
        }
        diagram::Diagram d;
        if (QFileInfo(cache).isFile() && fechaMod.isValid() && std::abs(fileTime(cache).msecsTo(fechaMod)) < 5000) {
            d = diagram::loadDiagramFile(cache);
        } else {
            QBuffer buffer;
            buffer.open(QIODevice::ReadWrite);
            QDateTime replyDate;
            {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDiagramaMenu"), QStringLiteral("TConsole"));
                call->AddParam(QStringLiteral("CarpetaId"), AId);
                call->getStream(buffer, QStringLiteral("Diagrama"), true);
                try {
                    replyDate = call->getValueDate(QStringLiteral("FechaMod"), false);
                } catch (const AppError&) {
                    // Without a date the diagram is fetched again next time.
                }
            }
            if (buffer.size() > 0)
                d = diagram::loadDiagram(buffer.data());
            diagram::saveDiagramFile(d, cache);
            setFileTime(cache, replyDate);
        }
        // A single bare name is the shape's picture; "IMAGEN" names it.
        for (diagram::Shape& s : d.Shapes) {
            const QStringList lines = s.dataLines();
            if (lines.size() <= 1 && !s.hasDataValue(QStringLiteral("IMAGEN"))
                && !lines.value(0).contains(QLatin1Char('=')))
                s.Data = QStringLiteral("IMAGEN=") + lines.value(0);
            s.ImageName = s.dataValue(QStringLiteral("IMAGEN"));
        }
        fcMain->setDiagram(d);
        fcMain->fitAll();
        if (fcMain->zoom() > 1)
            fcMain->setZoom(1);
    } catch (...) {
        fcMain->clear();
    }
}

void TfrmHome::diagramaClick(const diagram::Shape& AShape)
{
    const QString programa = AShape.dataValue(QStringLiteral("PROGRAMA"));
    TClientDataSet* det = dmLocal->tbMenuDet;
    if (programa.isEmpty() || !det->Active() || !det->Locate(QStringLiteral("CodigoProg"), QVariant(programa)))
        return;
    QString cls = AShape.dataValue(QStringLiteral("FORMCLASS"));
    if (cls.isEmpty())
        cls = fieldText(det, QStringLiteral("FormClass"));
    StringList params;
    params.setCommaText(AShape.dataValue(QStringLiteral("PARAMS")));
    runProgram(programa, cls, params, AShape.dataValue(QStringLiteral("MODAL")) == QLatin1String("S"), programa);
}

void TfrmHome::MostrarVistaDefecto()
{
    const QString view = ReadFromRegister(QStringLiteral("nbMenu"), QStringLiteral("ActiveView"));
    QWidget* page = tsCategoria;
    for (TabSheet* t : {tsProceso, tsCategoria})
        if (t->Caption() == view)
            page = t;
    const bool loading = FCargando;
    FCargando = true;
    pcMenu->setActivePage(page);
    FCargando = loading;
}

TreeListNode* TfrmHome::topFolderOf(TreeListNode* ANode) const
{
    // The node just under "Mi Empresa".
    TreeListNode* n = ANode;
    while (n && n->parentNode() && n->parentNode()->parentNode())
        n = n->parentNode();
    return n && n->parentNode() && nodeId(n->parentNode()) == kMiEmpresa ? n : nullptr;
}

void TfrmHome::MostrarFormularioModulo(TreeListNode* ANode)
{
    const auto hide = [this] { pnModulo->hide(); };
    try {
        TreeListNode* top = topFolderOf(ANode);
        if (!top) {
            hide();
            return;
        }
        const QString modulo = QString::number(nodeId(top));
        const QString pageName = QStringLiteral("tsModulo") + modulo;
        QWidget* page = nullptr;
        for (int i = 0; i < pnModulo->count(); ++i)
            if (pnModulo->widget(i)->objectName() == pageName)
                page = pnModulo->widget(i);
        if (!page) {
            const QString cls = QStringLiteral("TfrmMdlo") + modulo;
            if (!FormRegistry::isRegistered(cls)) {
                hide();
                return;
            }
            TfrmBase* form = CreateNewForm(QString::fromLatin1(kHomeLibrary), cls, nullptr, {}, this);
            if (!form) {
                hide();
                return;
            }
            page = new QWidget(pnModulo);
            page->setObjectName(pageName);
            auto* l = new QVBoxLayout(page);
            l->setContentsMargins(0, 0, 0, 0);
            form->setParent(page);
            l->addWidget(form);
            pnModulo->addWidget(page);
            form->show();
        }
        pnModulo->setCurrentWidget(page);
        pnModulo->show();
    } catch (...) {
        hide();
    }
}

void TfrmHome::ActualizarFormulariosModulo()
{
    for (int i = 0; i < pnModulo->count(); ++i)
        for (TfrmBase* form : pnModulo->widget(i)->findChildren<TfrmBase*>(QString(), Qt::FindDirectChildrenOnly)) {
            // A panel that fails to update keeps what it showed.
            try {
                StringList none;
                form->doUpdateForm(none);
            } catch (...) { }
        }
}

void TfrmHome::selectView(int APage)
{
    nbMenu->setCurrentIndex(APage == 1 ? 1 : 0);
    sbDetail->setChecked(APage != 1);
    sbIcon->setChecked(APage == 1);
    SaveToRegister(QStringLiteral("nbMenu"), QStringLiteral("PageIndex"), QString::number(APage == 1 ? 1 : 0));
}

bool TfrmHome::folderHasRows() const
{
    return dmLocal && dmLocal->tbCarpeta->Active() && !dmLocal->tbCarpeta->IsEmpty();
}

bool TfrmHome::underNode(int ARootId) const
{
    TreeListNode* n = tvCarpetas->focusedNode();
    while (n && n->parentNode())
        n = n->parentNode();
    return n && nodeId(n) == ARootId;
}

void TfrmHome::OpcionMenuClick(int ACarpetaId, int AItemMenuId)
{
    TClientDataSet* det = dmLocal->tbMenuDet;
    if (det->Active()
        && det->Locate(QStringLiteral("CarpetaId;ItemMenuId"), QVariantList{QVariant(ACarpetaId), QVariant(AItemMenuId)}))
        EjecutarOpcionMenu();
}

void TfrmHome::EjecutarOpcionMenu()
{
    TClientDataSet* det = dmLocal->tbMenuDet;
    const QString programa = fieldText(det, QStringLiteral("CodigoProg"));
    QString cls = fieldText(det, QStringLiteral("FormMenu"));
    if (cls.isEmpty())
        cls = fieldText(det, QStringLiteral("FormClass"));
    StringList params;
    params.setText(fieldText(det, QStringLiteral("Parametros")));
    runProgram(programa, cls, params, fieldText(det, QStringLiteral("FormModal")) == QLatin1String("S"), programa);
}

void TfrmHome::runProgram(const QString& ALibrary, const QString& AClass, StringList& AParams, bool AModal,
                          const QString& AProgram)
{
    if (!AModal) {
        OpenNewForm(ALibrary, AClass, &AParams, {});
        return;
    }
    if (!dmData() || !dmData()->getPermiso(AProgram, QStringLiteral("RUN")))
        throw AppError(refusedRunMessage());
    showModalForm(*this, ALibrary, AClass, AParams);
}

void TfrmHome::acEjecutarExecute()
{
    TClientDataSet* carpeta = dmLocal->tbCarpeta;
    if (nbMenu->currentWidget() == lvDatos) {
        QListWidgetItem* it = lvDatos->currentItem();
        if (!it || !it->isSelected())
            return;
        carpeta->SetRecNo(it->data(Qt::UserRole).toInt());
    }
    if (!carpeta->Active() || carpeta->IsEmpty())
        return;
    const int item = fieldInt(carpeta, QStringLiteral("ItemMenuId"));
    if (item != 0) {
        if (dmLocal->tbMenuDet->Locate(QStringLiteral("ItemMenuId"), QVariant(item)))
            EjecutarOpcionMenu();
        return;
    }
    const int sub = fieldInt(carpeta, QStringLiteral("ProgramaId"));
    clearLinks();
    LocalizarCarpetaMenu(sub);
}

void TfrmHome::acAddFavExecute()
{
    TClientDataSet* carpeta = dmLocal->tbCarpeta;
    const int item = fieldInt(carpeta, QStringLiteral("ItemMenuId"));
    if (item == 0)
        return;
    QString nombre = fieldText(carpeta, QStringLiteral("NombreItm"));
    if (!InputQuery(QStringLiteral("Agregar a Favoritos"), QStringLiteral("Agregar como :"), nombre))
        return;
    if (nombre.trimmed().isEmpty())
        throw AppError(QStringLiteral("Especifique el nombre con el que desea agregar el programa a Favoritos"));
    TClientDataSet* fav = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AgregarFavoritos"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("ItemMenuId"), item);
        call->AddParam(QStringLiteral("NombreItm"), nombre);
        // Without the favourite's row nothing is added: not the favourite added before.
        takeReplyTable(call.client(), fav);
    }
    TClientDataSet* det = dmLocal->tbMenuDet;
    if (fav->IsEmpty() || !det->Active())
        return;
    const QVariantList key{fav->FieldByName(QStringLiteral("CarpetaId"))->Value(),
                           fav->FieldByName(QStringLiteral("ItemMenuId"))->Value()};
    if (det->Locate(QStringLiteral("CarpetaId;ItemMenuId"), key))
        det->Edit();
    else
        det->Append();
    for (int i = 0; i < fav->FieldCount(); ++i)
        if (TField* f = det->FindField(fav->Fields(i)->FieldName()))
            copyFieldValue(fav->Fields(i), f);
    det->Post();
}

void TfrmHome::acRetFavExecute()
{
    TClientDataSet* carpeta = dmLocal->tbCarpeta;
    const int item = fieldInt(carpeta, QStringLiteral("ItemMenuId"));
    if (item == 0)
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("RetirarFavoritos"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("ItemMenuId"), item);
        call->ExecuteUpdate();
    }
    TClientDataSet* det = dmLocal->tbMenuDet;
    if (det->Active() && det->Locate(QStringLiteral("CarpetaId;ItemMenuId"), QVariantList{QVariant(FCarpeta), QVariant(item)}))
        det->Delete();
    CargarMenuCarpeta(FCarpeta);
    alMenu->updateNow();
}

void TfrmHome::acPermisosExecute()
{
    if (!FPuedePermisos)
        throw AppError(refusedRunMessage());
    TClientDataSet* carpeta = dmLocal->tbCarpeta;
    const int programa = fieldInt(carpeta, QStringLiteral("ProgramaId"));
    if (fieldInt(carpeta, QStringLiteral("ItemMenuId")) == 0 || programa == 0)
        return;
    StringList params;
    params.add(QStringLiteral("ProgramaId=") + QString::number(programa));
    params.add(QStringLiteral("NombrePrg=") + fieldText(carpeta, QStringLiteral("NombreItm")));
    showModalForm(*this, QString::fromLatin1(kHomeLibrary), QStringLiteral("TfrmPerm"), params);
}

void TfrmHome::acEmpresaExecute()
{
    StringList params;
    // The company is changed once the dialog's answer arrives: a menu that then fails to
    // load is shown as an error and never keeps the dialog open to change it a second time.
    showModalForm(*this, QString::fromLatin1(kHomeLibrary), QStringLiteral("TfrmEmpr"), params,
                  [this](StringList& results) { guarded([&] { CambiarEmpresaFinish(this, results); }); });
}

void TfrmHome::CambiarEmpresaFinish(QObject*, StringList&)
{
    StringList none;
    doUpdateForm(none);
}

void TfrmHome::acContrasenaExecute()
{
    StringList params;
    showModalForm(*this, QString::fromLatin1(kHomeLibrary), QStringLiteral("TfrmPass"), params);
}

void TfrmHome::acActualizacionExecute()
{
    pcMenu->setActivePage(tsActualizacion);
    if (FUpdateThread)
        FUpdateThread->ForceUpdateExecution();
}

void TfrmHome::ThreadUpdateProc(const QString& AMessage)
{
    mActualizacion->appendPlainText(AMessage);
    mActualizacion->moveCursor(QTextCursor::End);
    mActualizacion->verticalScrollBar()->setValue(mActualizacion->verticalScrollBar()->maximum());
}

void TfrmHome::resizeEvent(QResizeEvent* e)
{
    TfrmBase::resizeEvent(e);
    tvCarpetas->setFixedWidth(std::clamp(int(std::lround(width() * 0.2)), 220, 250));
}

bool TfrmHome::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == tvDatos || watched == lvDatos) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            postDeferred([this] { acEjecutar->execute(); });
            return true;
        }
        if (key == Qt::Key_Backspace) {
            guarded([this] { goBack(); });
            return true;
        }
    }
    return TfrmBase::eventFilter(watched, event);
}
