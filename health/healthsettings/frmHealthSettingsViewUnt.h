#pragma once
// The module's entry form: the options the server lists for the module, grouped in
// a navigation bar; choosing one docks that option's form on the right, in place
// of the one docked before.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QPointer>
#include <memory>

class ActionList;
class NavBar;
class NavBarItem;
class PageControl;
class QSplitter;
class TabSheet;
class ToolBar;
class TdmHealthSettings;
struct CellStyle;

class TfrmHealthSettingsView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmHealthSettingsView(QObject* AOwner = nullptr);
    ~TfrmHealthSettingsView() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;

    // Rebuilds the bar from tbOpcion: ItemId order, rows with ItemId <= 0 left out,
    // a new group whenever GrupoOpc changes.
    void CargarMenuOpciones();
    // Highlights the item and docks its option's form, freeing the one docked before.
    void OpcionClick(NavBarItem* Sender);

    NavBar* nbOpcion;
    QSplitter* spMenu;
    PageControl* pcPrograma;
    TabSheet* tsInicio;
    ActionList* acManager;
    ToolBar* tbMenu;

    TdmHealthSettings* dmLocal = nullptr;
    // The option form docked now, and the selected item (null when none).
    TfrmBase* FormParm() const;
    NavBarItem* MenuSelect() const;

private:
    void setIniParams();

    QPointer<TfrmBase> FFormParm;
    std::unique_ptr<CellStyle> FItemStyle;
    QPointer<NavBarItem> FMenuSelect;
};
