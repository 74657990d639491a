#pragma once
// The ribbon as the server's menu rows describe it, built as plain data first so
// the widget side only has to draw it.
#include <QString>

#include <vector>

struct MenuRow {
    int ModuloId = 0;
    QString NombreMod;
    int OrdenMod = 0;
    int ModuloGrp = 0;
    QString NombreGrp;
    int OrdenGrp = 0;
    int PadreId = 0;
    int OrdenId = 0;
    int ItemMenuId = 0;
    int TipoId = 0;
    QString NombreItm;
    QString Icono;
    QString Parametros;
    bool HasLibraryName = false; // the rows carry a LibraryName field
    QString LibraryName;
    QString CodigoProg;
    QString FormMenu;
    QString FormClass;
    QString FormModal;

    // Library for the loader: LibraryName when the rows have that field, else the program code.
    QString libraryName() const { return HasLibraryName ? LibraryName : CodigoProg; }
    QString className() const { return FormMenu.isEmpty() ? FormClass : FormMenu; }
    bool modal() const { return FormModal == QLatin1String("S"); }
};

struct MenuItemSpec {
    enum Kind { SmallButton = 1, LargeButton = 2, SubMenu = 3, SplitButton = 4, LargeSubMenu = 5, Separator = 6 };
    Kind kind = SmallButton;
    QString caption;
    QString icon;
    int itemMenuId = 0;
    std::vector<MenuItemSpec> children; // sub-menu and drop-down contents
};

struct MenuGroupSpec {
    int moduloGrp = 0;
    QString caption;
    std::vector<MenuItemSpec> items;
};

struct MenuTabSpec {
    int moduloId = 0;
    QString caption;
    std::vector<MenuGroupSpec> groups;
};

// Icon names: lower case, the part after the first "\", "print" -> "printl" on
// large items and "accountingclose" -> "payrollclose" on the others.
void OrganizarIconos(std::vector<MenuRow>& rows);

// Tabs in module order, groups and items in their order; rows of unknown kinds
// produce nothing (and neither do their children).
std::vector<MenuTabSpec> buildRibbon(std::vector<MenuRow> rows);
