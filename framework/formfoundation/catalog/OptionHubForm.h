#pragma once
// The entry form of a settings module: the options the server lists for the module's
// program ("getOpcionesProgXCod"), grouped in a navigation bar on the left; choosing
// one docks that option's form on the right ("OpcionId=" + its code), in place of the
// one docked before. Which options exist and which form each opens is server data.
//
// A module's hub is a table and its registration line:
//     const OptionHubSpec kView{.formClass = "TfrmHealthSettingsView",
//                               .caption = "Parámetros Gestión Salud",
//                               .program = "HEALTHSETTINGS.BPL",
//                               .dataModule = makeHealthSettingsData};
//     QUORLA_REGISTER_OPTION_HUB(kView);
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class ActionList;
class FormDock;
class ModuleData;
class NavBar;
class NavBarItem;
class PageControl;
class QSplitter;
class TabSheet;
class TClientDataSet;
class ToolBar;
struct CellStyle;

struct OptionHubSpec {
    [[no_unique_address]] NamedOnly named{};
    QString formClass{};                             // registered class name, "TfrmHealthSettingsView"
    QString objectName{};                            // "" = formClass without its leading "T"
    QString caption{};                               // "Parámetros Gestión Salud"
    QString program{};                               // "CodigoProg" of the option call: "HEALTHSETTINGS.BPL"
    std::function<ModuleData*(QObject* owner)> dataModule{};   // holds "tbOpcion" ("" = a plain one)
    bool addMenu = true;                             // the hub's tool bar merged into the shell's bar
    int barWidth = 220;                              // width of the navigation bar in pixels
    bool toolBar = true;                             // false: the hub shows no tool bar (and merges none)
    bool tabsVisible = true;                         // false: the pages change only through the bar
    ~OptionHubSpec();
};

class OptionHubForm : public TfrmBase {
    Q_OBJECT
public:
    explicit OptionHubForm(const OptionHubSpec& ASpec, QObject* AOwner = nullptr);
    ~OptionHubForm() override;

    const OptionHubSpec& spec() const { return FSpec; }

    // setIniParams; the data module and its "client" connection; AddMenu; doUpdateForm.
    void doCreateForm(StringList& AParams) override;
    // Reloads the options (the bar is rebuilt; the docked form stays).
    void doUpdateForm(StringList& AParams) override;

    // Rebuilds the bar from tbOpcion: ItemId order, rows with ItemId <= 0 left out,
    // a new group whenever GrupoOpc changes.
    void CargarMenuOpciones();
    // Highlights the item and docks its option's form, freeing the one docked before.
    void OpcionClick(NavBarItem* Sender);

    NavBar* nbOpcion = nullptr;
    QSplitter* spMenu = nullptr;
    PageControl* pcPrograma = nullptr;
    TabSheet* tsInicio = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    ModuleData* dmLocal = nullptr;

    TClientDataSet* tbOpcion() const;
    // The option form docked now, and the selected item (null when none).
    TfrmBase* FormParm() const;
    NavBarItem* MenuSelect() const;

private:
    void setIniParams();

    OptionHubSpec FSpec;
    FormDock* FDock = nullptr;
    std::unique_ptr<CellStyle> FItemStyle;
    QPointer<NavBarItem> FMenuSelect;
};

// What is wrong with a hub table; empty when it is sound.
SpecProblems validateSpec(const OptionHubSpec& ASpec);

// Registers a hub under its table's formClass (the table must outlive the program, as
// a global of the form's unit).
struct OptionHubRegistrar {
    explicit OptionHubRegistrar(const OptionHubSpec& ASpec);
};

#define QUORLA_REGISTER_OPTION_HUB(table) static const OptionHubRegistrar quorlaOptionHubRegistrar_##table(table)
