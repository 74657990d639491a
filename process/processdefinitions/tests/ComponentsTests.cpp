// The lists of a process version's forms, charts, reports and server routines with their
// header dialogs, as one table of kinds; the extra actions and the pick of each list.
#include "process/processdefinitions/tests/ProcessDefinitionsFixture.h"

#include "framework/formfoundation/FormHost.h"

#include <QTest>
#include <QToolBar>

namespace processdefinitions {
namespace {

struct Kind {
    const char* list;
    const char* caption;        // once loaded
    const char* method;
    const char* key;
    const char* code;
    const char* name;
    const char* editor;
    const char* editorCaption;
    const char* read;
    const char* save;
    const char* noCode;
    const char* noName;
    const char* resultName;
    bool pick;
};

const Kind kKinds[] = {
    {"TfrmProcessDefinitionsForm", "Formularios PRC01", "getFormulariosProceso", "FormaId", "CodigoFrm", "NombreFrm",
     "TfrmProcessDefinitionsFrmE", "Formulario", "getFormularioProceso", "ActualizarFormularioProceso",
     "No se ha especificado código para el Formulario", "No se ha especificado nombre del Formulario", "Formulario", true},
    {"TfrmProcessDefinitionsGraf", "Graficas PRC01", "getGraficasProceso", "GraficaId", "CodigoGrf", "NombreGrf",
     "TfrmProcessDefinitionsGrfE", "Gráfica", "getGraficaProceso", "ActualizarGraficaProceso",
     "No se ha especificado código para la Gráfica", "No se ha especificado nombre de la Gráfica", "Grafica", false},
    {"TfrmProcessDefinitionsInfm", "Informes PRC01", "getInformesProceso", "InformeId", "CodigoInf", "NombreInf",
     "TfrmProcessDefinitionsInfE", "Informe", "getInformeProceso", "ActualizarInformeProceso",
     "No se ha especificado código para el informe", "No se ha especificado nombre del informe", "Informe", true},
    {"TfrmProcessDefinitionsVSvr", "Rutinas Servidor", "getRutinasServidor", "RutinaId", "CodigoRtn", "NombreRtn",
     "TfrmProcessDefinitionsSvrE", "Función", "getRutinaServer", "ActualizarRutinaServidor",
     "No se ha especificado código para la Funcion", "No se ha especificado nombre de la Funcion", "Rutina", true},
};

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

class ComponentsTest : public ProcessDefinitionsFixture {
protected:
    QStringList cols(const Kind& k) const
    {
        return {"ProcesoId:I", "VersionId:I", s(k.key) + ":I", s(k.code) + ":S20", s(k.name), "Descripcion:M"};
    }
    void replies(const Kind& k)
    {
        reply("TProceso." + s(k.method),
              Reply()
                  .table("result", cols(k), {{5, 2, 41, "B", "SEGUNDO", ""}, {5, 2, 40, "A", "PRIMERO", ""}})
                  .table("Proceso", {"ProcesoId:I", "CodigoProc"}, {{5, "PRC01"}}));
        reply("TProceso." + s(k.read), Reply().table("result", cols(k), {{5, 2, 41, "B", "SEGUNDO", "NOTA"}}));
        reply("TProceso." + s(k.save), Reply().table("result", cols(k), {{5, 2, 42, "NUEVO", "TERCERO", ""}}));
    }
    CatalogListForm* openList(const Kind& k, const QStringList& extra = {})
    {
        return dynamic_cast<CatalogListForm*>(open(s(k.list), QStringList{"ProcesoId=5", "VersionId=2"} + extra));
    }
};

TEST_F(ComponentsTest, EachListLoadsTheVersionsRowsAndTakesTheProcessCodeIntoItsCaption)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.list);
        replies(k);
        CatalogListForm* f = openList(k);
        ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(lastParams("TProceso." + s(k.method)), (QStringList{"ProcesoId=5", "VersionId=2"}));
        EXPECT_EQ(calls("TProceso." + s(k.method)).size(), 1);
        EXPECT_EQ(f->Caption(), s(k.caption));
        EXPECT_EQ(f->tbDatos()->RecordCount(), 2);
        EXPECT_FALSE(action(f, "acAceptar")->isVisible());
        // The extra action opens a group of its own right after "Eliminar".
        const QList<QAction*> bar = f->findChild<QToolBar*>(QStringLiteral("tbMenu"))->actions();
        const qsizetype eliminar = bar.indexOf(action(f, "acEliminar"));
        ASSERT_GE(eliminar, 0);
        ASSERT_LT(eliminar + 2, bar.size());
        EXPECT_TRUE(bar[eliminar + 1]->isSeparator());
        EXPECT_TRUE(bar[eliminar + 2]->objectName() == QLatin1String("acDiseno") ||
                    bar[eliminar + 2]->objectName() == QLatin1String("acCodigo"))
            << bar[eliminar + 2]->objectName().toStdString();
        // An empty version leaves only "Nuevo" and the export.
        reply("TProceso." + s(k.method), Reply().table("result", cols(k), {}).table("Proceso", {"CodigoProc"}, {{"PRC01"}}));
        CatalogListForm* empty = openList(k);
        ASSERT_TRUE(empty);
        for (const char* name : {"acEditar", "acEliminar"})
            EXPECT_FALSE(action(empty, name)->isEnabled()) << name;
        if (Action* extra = empty->detailAction(QStringLiteral("acDiseno")) ? empty->detailAction(QStringLiteral("acDiseno"))
                                                                              : empty->detailAction(QStringLiteral("acCodigo"))) {
            EXPECT_FALSE(action(empty, extra->objectName())->isEnabled());
        }
        EXPECT_TRUE(action(empty, "acNuevo")->isEnabled());
        EXPECT_TRUE(action(empty, "acExcel")->isEnabled());
    }
}

TEST_F(ComponentsTest, HeaderDialogsCreateWithTheVersionRequireCodeAndNameAndDeleteTheRow)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.list);
        replies(k);
        CatalogListForm* f = openList(k);
        ASSERT_TRUE(f);
        ASSERT_TRUE(selectRow(f, k.key, 41));

        onModal(s(k.editor), [&](TfrmBase& e) {
            auto& ed = dynamic_cast<CatalogEditorForm&>(e);
            EXPECT_EQ(ed.Caption(), s(k.editorCaption));
            EXPECT_EQ(lastParams("TProceso." + s(k.read)), (QStringList{"ProcesoId=5", "VersionId=2", s(k.key) + "=41"}));
            TClientDataSet* r = ed.tbRegistro();
            ASSERT_EQ(r->RecordCount(), 1);
            EXPECT_EQ(r->FieldByName("ProcesoId")->AsInteger(), 5);
            EXPECT_EQ(r->FieldByName("VersionId")->AsInteger(), 2);
            EXPECT_TRUE(r->FieldByName(s(k.code))->AsString().isEmpty());
            const int from = shownCount();
            fd::clickButton(&ed, QStringLiteral("btAceptar"));
            typeAndLeave(&ed, QStringLiteral("db") + s(k.code), QStringLiteral("nuevo"));
            fd::clickButton(&ed, QStringLiteral("btAceptar"));
            EXPECT_EQ(shownSince(from), (QStringList{s(k.noCode), s(k.noName)}));
            typeAndLeave(&ed, QStringLiteral("db") + s(k.name), QStringLiteral("TERCERO"));
            fd::clickButton(&ed, QStringLiteral("btAceptar"));
        });
        ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
        // "Nuevo" also names the focused row; the dialog empties what it read.
        EXPECT_EQ(lastParams("TProceso." + s(k.read)), (QStringList{"ProcesoId=5", "VersionId=2", s(k.key) + "=41"}));
        const QVariantMap saved = savedRecord("TProceso." + s(k.save));
        EXPECT_EQ(saved.value(s(k.code)).toString(), QStringLiteral("NUEVO"));
        EXPECT_EQ(lastParamNames("TProceso." + s(k.save)), (QStringList{"Registro", "Operacion"}));
        EXPECT_EQ(f->tbDatos()->RecordCount(), 3);
        EXPECT_EQ(request(s(k.editor))->results.value(0).section('=', 0, 0), s(k.resultName));

        // A deletion shows the stored row read only and drops it from the list.
        reply("TProceso." + s(k.save), Reply().table("result", cols(k), {{5, 2, 41, "B", "SEGUNDO", ""}}));
        ASSERT_TRUE(selectRow(f, k.key, 41));
        onModal(s(k.editor), [&](TfrmBase& e) {
            EXPECT_EQ(e.Caption(), "Eliminar " + s(k.editorCaption) + "?");
            EXPECT_FALSE(find<QWidget>(&e, QStringLiteral("db") + s(k.code))->isEnabled());
            fd::clickButton(&e, QStringLiteral("btAceptar"));
        });
        ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
        EXPECT_TRUE(lastParams("TProceso." + s(k.save)).contains("Operacion=2"));
        EXPECT_EQ(f->tbDatos()->RecordCount(), 2);
        EXPECT_FALSE(f->tbDatos()->Locate(s(k.key), 41));

        // A cancelled dialog sends nothing.
        const int saves = int(calls("TProceso." + s(k.save)).size());
        onModal(s(k.editor), [&](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btCerrar")); });
        ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
        EXPECT_EQ(int(calls("TProceso." + s(k.save)).size()), saves);
    }
}

TEST_F(ComponentsTest, PickModeReturnsTheKeyWhereTheListHasOne)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.list);
        replies(k);
        bool finished = false;
        QStringList results;
        pickList(s(k.list), {"ProcesoId=5", "VersionId=2"},
                 [&](TfrmBase& form) {
                     auto& f = dynamic_cast<CatalogListForm&>(form);
                     EXPECT_EQ(action(&f, "acAceptar")->isVisible(), k.pick);
                     f.tbDatos()->Locate(s(k.key), 41);
                     f.acManager->updateNow();
                     if (k.pick)
                         f.acAceptar->trigger();
                     else
                         f.Close(2);
                 },
                 finished, results);
        EXPECT_EQ(finished, k.pick);
        if (k.pick) {
            EXPECT_TRUE(results.contains(QStringLiteral("result=41"))) << results.join('|').toStdString();
        }
    }
    // Routine rows carrying ServerId return it.
    reply("TProceso.getRutinasServidor",
          Reply().table("result", {"ProcesoId:I", "VersionId:I", "RutinaId:I", "ServerId:I", "CodigoRtn", "NombreRtn", "Descripcion:M"},
                        {{5, 2, 41, 900, "B", "SEGUNDO", ""}}));
    bool finished = false;
    QStringList results;
    pickList(QStringLiteral("TfrmProcessDefinitionsVSvr"), {"ProcesoId=5", "VersionId=2"},
             [&](TfrmBase& form) { dynamic_cast<CatalogListForm&>(form).acAceptar->trigger(); }, finished, results);
    EXPECT_TRUE(results.contains(QStringLiteral("result=900"))) << results.join('|').toStdString();
}

TEST_F(ComponentsTest, TheExtraActionsOpenTheirDesignersAndAMissingOneLeavesTheList)
{
    struct Case {
        const Kind& kind;
        const char* action;
        const char* opened;
        bool finish;
    };
    for (const Case& c : {Case{kKinds[0], "acDiseno", "TfrmProcessDefinitionsFrmD", true},
                          Case{kKinds[3], "acCodigo", "TfrmProcessDefinitionsServ", false}}) {
        replies(c.kind);
        CatalogListForm* f = openList(c.kind);
        ASSERT_TRUE(f);
        ASSERT_TRUE(selectRow(f, c.kind.key, 41));
        ASSERT_TRUE(run(f, s(c.action)));
        const auto* r = request(s(c.opened));
        ASSERT_TRUE(r) << c.opened;
        EXPECT_EQ(r->kind, fd::TestShell::Request::Opened);
        EXPECT_TRUE(r->sameForm);
        EXPECT_EQ(r->hasFinish, c.finish);
        EXPECT_EQ(r->params, (QStringList{"ProcesoId=5", "VersionId=2", s(c.kind.key) + "=41"}));
    }
    // No module has the chart designer: the loader says so and the list stays.
    replies(kKinds[1]);
    CatalogListForm* f = openList(kKinds[1]);
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "GraficaId", 41));
    run(f, QStringLiteral("acDiseno"));
    EXPECT_EQ(messages.lastText(), FormUnavailable::plainMessage());
    EXPECT_EQ(f->tbDatos()->RecordCount(), 2);
}

} // namespace
} // namespace processdefinitions
