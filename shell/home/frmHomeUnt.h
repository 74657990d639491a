#pragma once
// Home: the company's menu as a tree of folders ("Mi Empresa" with one folder per
// module and their sub-folders, and "Mis Favoritos"), the programs of the chosen folder
// as cards or icons, a breadcrumb of folder links, the folder's process diagram whose
// program shapes open forms, the module's panel (the health work place), the folder
// menus on a bar, and the messages of Home's own update thread.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <set>

class Action;
class ActionList;
class CardView;
class DiagramView;
class Label;
class LinkLabel;
class PageControl;
class QHBoxLayout;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QStackedWidget;
class QToolButton;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TdmHome;
class TreeList;
class TreeListNode;
class TUpdateThread;
class BitmapList;
namespace diagram {
struct Shape;
}

class TfrmHome : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmHome(QObject* AOwner = nullptr);
    ~TfrmHome() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;
    void doDestroyFrm(StringList& AParams) override;

    // Folder ids with a meaning of their own.
    static constexpr int kMiEmpresa = 0;
    static constexpr int kFavoritos = 9999;

    void MostrarTituloEmpresa();
    void showMainTitle();
    void OrganizarMenuDet();
    void CargarMenuApp();
    void LocalizarCarpetaMenu(int AId);
    void CrearLinksMenu(int AId);
    void CargarMenuCarpeta(int AId);
    void CargarDiagramaCarpeta(int AId);
    void MostrarVistaDefecto();
    void MostrarFormularioModulo(TreeListNode* ANode);
    // The module panels already made show the session as it is now.
    void ActualizarFormulariosModulo();
    void tvCarpetasChange(TreeListNode* ANode);
    // Runs the program row tbMenuDet is on.
    void EjecutarOpcionMenu();
    void ThreadUpdateProc(const QString& AMessage);

    void acEjecutarExecute();
    void acAddFavExecute();
    void acRetFavExecute();
    void acPermisosExecute();
    void acEmpresaExecute();
    void acContrasenaExecute();
    void acActualizacionExecute();

    // The folder shown (the selected node's id).
    int carpetaActual() const { return FCarpeta; }
    // The links of the breadcrumb, in order.
    QList<LinkLabel*> links() const;
    TdmHome* dmLocal = nullptr;

    // Components.
    Label* lbTitulo;
    QToolBar* tbMenuApl;
    QToolBar* tbMenu = nullptr;   // the bar receiving the folder menus
    TreeList* tvCarpetas;
    PageControl* pcMenu;
    TabSheet* tsProceso;
    TabSheet* tsCategoria;
    TabSheet* tsActualizacion;
    DiagramView* fcMain;
    QWidget* fpMenu;
    QStackedWidget* nbMenu;
    CardView* tvDatos;
    TDataSource* dsCarpeta;
    QListWidget* lvDatos;
    QSplitter* spMenuMod;
    QStackedWidget* pnModulo;
    QWidget* pnVista;
    QToolButton* sbDetail;
    QToolButton* sbIcon;
    QToolButton* btActualizar;
    QPlainTextEdit* mActualizacion;
    QMenu* pPrograma;
    ActionList* alMenu;
    Action* acEjecutar;
    Action* acPermisos;
    Action* acAddFav;
    Action* acRetFav;
    Action* acEmpresa;
    Action* acContrasena;
    Action* acActualizacion;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct MenuRow;
    std::vector<MenuRow> menuRows(int ACarpetaId) const;
    void CargarDetalleMenu(TreeListNode* ANode, int AId, const QList<QMenu*>& AMenus, std::set<int>& AVisited);
    void MenuHerramientas();
    void OpcionMenuClick(int ACarpetaId, int AItemMenuId);
    void runProgram(const QString& ALibrary, const QString& AClass, StringList& AParams, bool AModal,
                    const QString& AProgram);
    void diagramaClick(const diagram::Shape& AShape);
    void CambiarEmpresaFinish(QObject* Sender, StringList& Params);
    void selectView(int APage);
    void goBack();
    int nodeId(TreeListNode* ANode) const;
    TreeListNode* topFolderOf(TreeListNode* ANode) const;
    bool underNode(int ARootId) const;
    bool folderHasRows() const;
    int menuImage(const QString& ACodigoProg, int ATipoPrgId, bool AFolder);
    void clearLinks();
    void addLink(const QString& ACaption, int AId);
    void clearMenus();

    QHBoxLayout* FLinks = nullptr;
    std::unique_ptr<TUpdateThread> FUpdateThread;
    std::unique_ptr<BitmapList> ilMenuImg;
    StringList* FMenuImage = nullptr;
    QMenu* FMirror = nullptr;      // the main bar's "tbMenuApl" item, when it has one
    int FCarpeta = -1;
    bool FCargando = false;
    bool FPuedePermisos = false;
};
