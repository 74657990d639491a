#include "shell/program/MenuRibbonUnt.h"

#include <algorithm>
#include <set>

void OrganizarIconos(std::vector<MenuRow>& rows)
{
    for (MenuRow& r : rows) {
        if (r.Icono.isEmpty())
            continue;
        QString icon = r.Icono.toLower();
        const int slash = icon.indexOf(QLatin1Char('\\'));
        if (slash >= 0)
            icon = icon.mid(slash + 1);
        if (r.TipoId == 2 || r.TipoId == 5) {
            if (icon == QLatin1String("print"))
                icon = QStringLiteral("printl");
        } else if (icon == QLatin1String("accountingclose")) {
            icon = QStringLiteral("payrollclose");
        }
        r.Icono = icon;
    }
}

namespace {

MenuItemSpec itemOf(const MenuRow& r, MenuItemSpec::Kind kind)
{
    MenuItemSpec it;
    it.kind = kind;
    it.caption = r.NombreItm;
    it.icon = r.Icono;
    it.itemMenuId = r.ItemMenuId;
    return it;
}

// The rows whose parent is parentId, from the first of them while the parent
// stays the same (rows are in menu order). visited stops a menu that names
// itself as its own ancestor from recursing for ever.
void fillSubMenu(const std::vector<MenuRow>& rows, int parentId, std::vector<MenuItemSpec>& out, std::set<int>& visited)
{
    if (!visited.insert(parentId).second)
        return;
    auto it = std::find_if(rows.begin(), rows.end(), [&](const MenuRow& r) { return r.PadreId == parentId; });
    for (; it != rows.end() && it->PadreId == parentId; ++it) {
        if (it->Parametros.contains(QLatin1String("SEPARADOR"))) {
            MenuItemSpec sep;
            sep.kind = MenuItemSpec::Separator;
            sep.caption = QStringLiteral("-");
            out.push_back(sep);
        }
        if (it->TipoId == 1) {
            out.push_back(itemOf(*it, MenuItemSpec::SmallButton));
        } else if (it->TipoId == 3) {
            MenuItemSpec sub = itemOf(*it, MenuItemSpec::SubMenu);
            fillSubMenu(rows, it->ItemMenuId, sub.children, visited);
            out.push_back(std::move(sub));
        }
    }
    visited.erase(parentId);
}

} // namespace

std::vector<MenuTabSpec> buildRibbon(std::vector<MenuRow> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const MenuRow& a, const MenuRow& b) {
        if (a.OrdenMod != b.OrdenMod)
            return a.OrdenMod < b.OrdenMod;
        if (a.OrdenGrp != b.OrdenGrp)
            return a.OrdenGrp < b.OrdenGrp;
        if (a.PadreId != b.PadreId)
            return a.PadreId < b.PadreId;
        return a.OrdenId < b.OrdenId;
    });

    std::vector<MenuTabSpec> tabs;
    size_t i = 0;
    while (i < rows.size()) {
        MenuTabSpec tab;
        tab.moduloId = rows[i].ModuloId;
        tab.caption = rows[i].NombreMod;
        while (i < rows.size() && rows[i].ModuloId == tab.moduloId) {
            MenuGroupSpec group;
            group.moduloGrp = rows[i].ModuloGrp;
            group.caption = rows[i].NombreGrp;
            while (i < rows.size() && rows[i].ModuloId == tab.moduloId && rows[i].ModuloGrp == group.moduloGrp) {
                const MenuRow& r = rows[i++];
                if (r.PadreId != 0)
                    continue;
                std::set<int> visited;
                switch (r.TipoId) {
                case 1:
                    group.items.push_back(itemOf(r, MenuItemSpec::SmallButton));
                    break;
                case 2:
                    group.items.push_back(itemOf(r, MenuItemSpec::LargeButton));
                    break;
                case 3:
                case 4:
                case 5: {
                    MenuItemSpec it = itemOf(r, MenuItemSpec::Kind(r.TipoId));
                    fillSubMenu(rows, r.ItemMenuId, it.children, visited);
                    group.items.push_back(std::move(it));
                    break;
                }
                default:
                    break;
                }
            }
            tab.groups.push_back(std::move(group));
        }
        tabs.push_back(std::move(tab));
    }
    return tabs;
}
