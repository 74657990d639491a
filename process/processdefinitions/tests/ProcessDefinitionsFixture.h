#pragma once
// What every test of the ProcessDefinitions module starts from: the module fixture over
// "PROCESSDEFINITIONS.BPL" (stand-in server, signed-in session, the module loaded from a
// program folder of the test's own, the test shell) with every right granted, and the
// stand-in's replies for a folder tree and the processes of two folders.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/TreeList.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QPushButton>
#include "testing/formdriver/TreeNodes.h"

namespace processdefinitions {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "PROCESSDEFINITIONS.BPL";

inline const QStringList kCarpetaCols{"CarpetaId:I", "PadreId:I", "OrdenId:I", "CodigoCar:S20", "NombreCar",
                                      "Descripcion:M"};
inline const QStringList kProcesoListCols{"ProcesoId:I", "CodigoProc:S20", "NombreProc", "VersionId:I", "VersionMod:I",
                                          "NombreUsr", "Estado:S2", "CodigoCarpeta:S20"};
inline const QStringList kProcesoCols{"ProcesoId:I", "ArbolId:I", "CarpetaId:I", "CodigoProc:S20", "NombreProc",
                                      "Descripcion:M", "CodigoUsr:S20", "NombreUsr", "Responsable:I", "NombreDoc"};

// The folder tree, out of order: two top folders (the second with a sub-folder), a
// folder whose parent is unknown and one that is its own parent.
inline QByteArray carpetas()
{
    return Reply().table("result", kCarpetaCols,
                         {{3, 0, 2, "FIN", "FINANZAS", ""},
                          {5, 3, 1, "TES", "TESORERIA", ""},
                          {2, 0, 1, "ADM", "ADMINISTRACION", ""},
                          {8, 77, 1, "HUE", "HUERFANA", ""},
                          {9, 9, 1, "CIC", "CICLO", ""}});
}

class ProcessDefinitionsFixture : public moduletest::ModuleFixture {
protected:
    ProcessDefinitionsFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        reply("TProceso.getCarpetasProcesos", carpetas());
        reply("TProceso.getProcesosXCarpeta", Reply().table("result", kProcesoListCols, {}));
        server.on(QStringLiteral("TProceso.getProcesosXCarpeta"), {{"CarpetaId", "3"}},
                  Reply().table("result", kProcesoListCols,
                                {{12, "PRC02", "PAGOS", 1, 2, "ANA PEREZ", "CE", "FIN-2"},
                                 {11, "PRC01", "COBROS", 1, 1, "LUIS GOMEZ", "AC", "FIN-1"}}));
        reply("TProceso.MoverProcesoCarpeta", Reply().table("result", {"ProcesoId:I"}, {{11}}));
    }

    CatalogListForm* openView(const QStringList& lines = {})
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProcessDefinitionsView"), lines));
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

} // namespace processdefinitions
