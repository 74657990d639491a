#pragma once
// What every test of the OrgStructure module starts from: the module fixture over
// "ORGSTRUCTURE.BPL" (stand-in server, signed-in session, the module loaded from a
// program folder of the test's own, the test shell) with every right granted, and the
// stand-in's replies for a tree of areas and the positions of one of them.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/TreeList.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/formdriver/TreeNodes.h"

namespace orgstructure {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "ORGSTRUCTURE.BPL";

inline const QStringList kAreaCols{"CarpetaId:I", "PadreId:I", "OrdenId:I", "CodigoCar:S20", "NombreCar", "Descripcion:M"};
inline const QStringList kCargoListCols{"CargoId:I", "CarpetaId:I", "CodigoCar:S20", "NombreCar", "JefeArea:S1",
                                        "NombreCarJefe"};
inline const QStringList kCargoCols{"CargoId:I",   "CarpetaId:I",   "CodigoCar:S20", "NombreCar",    "Descripcion:M",
                                    "JefeArea:S1", "JefeId:I",      "CodigoCarJefe:S20", "NombreCarJefe"};

class OrgStructureFixture : public moduletest::ModuleFixture {
protected:
    OrgStructureFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        // Out of order: two areas under the company (the later OrdenId first by code), a
        // sub-area, an area whose parent is missing and one below that one.
        reply("TConsole.getCarpetasAreas",
              Reply().table("result", kAreaCols,
                            {{3, 0, 1, "TAL", "TALENTO HUMANO", ""},
                             {5, 3, 1, "NOM", "NOMINA", ""},
                             {2, 0, 2, "ADM", "ADMINISTRATIVA", ""},
                             {8, 77, 1, "HUE", "HUERFANA", ""},
                             {9, 8, 1, "NIE", "NIETA", ""}}));
        reply("TConsole.getCargosXArea", Reply().table("result", kCargoListCols, {}));
        server.on(QStringLiteral("TConsole.getCargosXArea"), {{"CarpetaId", "3"}},
                  Reply().table("result", kCargoListCols,
                                {{32, 3, "ANA01", "ANALISTA", "N", "JEFE DE PERSONAL"},
                                 {31, 3, "JEF01", "JEFE DE PERSONAL", "S", ""}}));
        reply("TConsole.MoverAreaCarpeta", Reply().table("result", {"CargoId:I"}, {{31}}));
    }

    CatalogListForm* openView(const QStringList& lines = {})
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmOrgStructureView"), lines));
    }
    static TreeList* arbol(QObject* f) { return find<TreeList>(f, QStringLiteral("tvCarpetas")); }
    static TreeListNode* nodo(QObject* f, const QString& caption) { return fd::treeNode(arbol(f), caption); }
    static void select(CatalogListForm* f, const QString& caption)
    {
        fd::focusTreeNode(arbol(f), caption);
        f->acManager->updateNow();
    }
    // The tree as indented captions.
    static QStringList tree(QObject* f)
    {
        QStringList out;
        for (TreeListNode* n : arbol(f)->allNodes()) {
            int depth = 0;
            for (QTreeWidgetItem* p = n->parent(); p; p = p->parent())
                ++depth;
            out << QString(depth * 2, ' ') + n->Caption();
        }
        return out;
    }
    static QStringList column(CatalogListForm* f, const char* field)
    {
        QStringList out;
        TClientDataSet* ds = f->tbDatos();
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName(QString::fromLatin1(field))->AsString();
        ds->First();
        return out;
    }
    static bool selectRow(CatalogListForm* f, const char* field, const QVariant& value)
    {
        const bool found = f->tbDatos()->Locate(QString::fromLatin1(field), value);
        f->acManager->updateNow();
        return found;
    }
    QStringList shownSince(int from) const
    {
        QStringList shown;
        for (int i = from; i < int(messages.entries().size()); ++i)
            shown << messages.entries()[size_t(i)].text;
        return shown;
    }
    int shownCount() const { return int(messages.entries().size()); }
};

} // namespace orgstructure
