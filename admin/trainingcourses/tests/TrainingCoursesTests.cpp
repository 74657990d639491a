// The training courses: the three lists with their calls, order, headers and rights,
// the chapters and topics opened in the same tab, and the three editors creating,
// changing and deleting their records.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kCursoCols{"CursoId:I", "NombreCrs", "Descripcion", "OrdenId:I"};
const QStringList kCapCols{"CursoId:I", "CapituloId:I", "NombreCap", "Descripcion", "OrdenId:I"};
const QStringList kTemaCols{"CursoId:I", "CapituloId:I", "TemaId:I", "NombreTema", "Descripcion", "OrdenId:I"};

QString s(const char* t) { return QString::fromUtf8(t); }

class TrainingCourses : public moduletest::ModuleFixture {
protected:
    TrainingCourses() : ModuleFixture(QStringLiteral("TRAININGCOURSES.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        // Sent out of order: the course list shows them by OrdenId.
        reply("TConsole.getPlanCursos", Reply().table("result", kCursoCols,
                                                      {{3, "FACTURACION", "Ciclo de facturación", 2},
                                                       {1, "HISTORIA CLINICA", "Registro de la atención", 1},
                                                       {7, "INVENTARIOS", "", 3}}));
        reply("TConsole.getCursoEdit", Reply().table("result", kCursoCols, {{3, "FACTURACION", "Ciclo de facturación", 2}}));
        reply("TConsole.getCapitulosCurso",
              Reply()
                  .table("result", kCapCols, {{3, 20, "RADICACION", "", 2}, {3, 10, "GLOSAS", "", 1}})
                  .table("Curso", kCursoCols, {{3, "FACTURACION", "Ciclo de facturación", 2}}));
        reply("TConsole.getCapituloCurso", Reply().table("result", kCapCols, {{3, 20, "RADICACION", "", 2}}));
        reply("TConsole.getTemasCapitulo",
              Reply()
                  .table("result", kTemaCols, {{3, 20, 5, "SOPORTES", "", 1}})
                  .table("Capitulo", kCapCols, {{3, 20, "RADICACION", "", 2}})
                  .table("Curso", kCursoCols, {{3, "FACTURACION", "Ciclo de facturación", 2}}));
        reply("TConsole.getTemaCurso", Reply().table("result", kTemaCols, {{3, 20, 5, "SOPORTES", "", 1}}));
    }

    CatalogListForm* courses() { return catalog->openList("TfrmTrainingCoursesView"); }
    CatalogListForm* chapters(int curso = 3) { return catalog->openList("TfrmTrainingCoursesCaps", {QString("CursoId=%1").arg(curso)}); }
    CatalogListForm* topics() { return catalog->openList("TfrmTrainingCoursesTems", {"CursoId=3", "CapituloId=20"}); }

    static void focusRow(CatalogListForm& list, const QString& field, const QVariant& value)
    {
        ASSERT_TRUE(list.tbDatos()->Locate(field, value));
        list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
        list.updateActions();
    }
    static QStringList captions(CatalogListForm& list)
    {
        QStringList out;
        for (GridColumn* c : list.tvDatos->visibleColumns())
            out << c->Caption();
        return out;
    }
    // A double click on a row, as the grid hands it to the form.
    static void dblClickRow(CatalogListForm& list, int row)
    {
        focusCell(list.tvDatos, row);
        list.tvDatos->OnDblClick();
        fd::processEvents();
    }
    static QString header(CatalogListForm& list, int i) { return list.headerValue(i)->text(); }
};

TEST_F(TrainingCourses, TheCoursesShowByTheirOrderWithTheirColumnsAndBar)
{
    CatalogListForm* list = courses();
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), s("Cursos"));
    EXPECT_TRUE(lastParams("TConsole.getPlanCursos").isEmpty());
    EXPECT_EQ(catalog->column(list->tbDatos(), "CursoId"), (QStringList{"1", "3", "7"}));
    EXPECT_EQ(captions(*list), (QStringList{s("Id"), s("Nombre del Curso"), s("Descripción"), s("Orden")}));
    EXPECT_EQ(list->tbMenu->windowTitle(), s("Proyectos"));
    EXPECT_EQ(list->acEditar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    EXPECT_EQ(list->detailAction("acCapitulos")->shortcut(), QKeySequence(Qt::Key_Return));
    ASSERT_TRUE(list->acExcel);
    EXPECT_EQ(list->acExcel->text(), s("Copiar a Excel"));
}

TEST_F(TrainingCourses, WithoutModCoursesKeepEditingAndChaptersAndTopicsKeepNothing)
{
    struct Case {
        const char* form;
        QStringList lines;
        const char* rights;
        bool nuevo, editar, eliminar;
    };
    const Case cases[] = {
        {"TfrmTrainingCoursesView", {}, "RUN=S,MOD=S", true, true, true},
        {"TfrmTrainingCoursesView", {}, "RUN=S,MOD=N", false, true, false},
        {"TfrmTrainingCoursesCaps", {"CursoId=3"}, "RUN=S,MOD=S", true, true, true},
        {"TfrmTrainingCoursesCaps", {"CursoId=3"}, "RUN=S", false, false, false},
        {"TfrmTrainingCoursesTems", {"CursoId=3", "CapituloId=20"}, "RUN=S,MOD=S", true, true, true},
        {"TfrmTrainingCoursesTems", {"CursoId=3", "CapituloId=20"}, "RUN=S,MOD=N", false, false, false},
    };
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.rights);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        CatalogListForm* list = catalog->openList(QString::fromLatin1(c.form), c.lines);
        ASSERT_TRUE(list);
        EXPECT_EQ(programsAsked().last(), s("TRAININGCOURSES.BPL"));
        EXPECT_EQ(list->acNuevo->hasExecuteHandler(), c.nuevo);
        EXPECT_EQ(list->acEditar->hasExecuteHandler(), c.editar);
        EXPECT_EQ(list->acEliminar->hasExecuteHandler(), c.eliminar);
        EXPECT_EQ(catalog->enabled(*list, "acNuevo"), c.nuevo);
        EXPECT_EQ(catalog->enabled(*list, "acEditar"), c.editar);
        EXPECT_EQ(catalog->enabled(*list, "acEliminar"), c.eliminar);
        const int opened = shell->requests().size();
        if (c.nuevo)
            catalog->onEditor(list->spec().editorClass, [](CatalogEditorForm&) {});
        catalog->run(*list, "acNuevo");
        EXPECT_EQ(shell->requests().size() > opened, c.nuevo);
        catalog->close(list);
    }
}

TEST_F(TrainingCourses, ChaptersOpenDockedForTheCourseAndForCourseZeroOnAnEmptyList)
{
    CatalogListForm* list = courses();
    ASSERT_TRUE(list);
    focusRow(*list, "CursoId", 3);
    ASSERT_TRUE(catalog->run(*list, "acCapitulos"));
    const fd::TestShell::Request* r = request("TfrmTrainingCoursesCaps");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(r->sameForm);
    EXPECT_EQ(r->library, s("TRAININGCOURSES.BPL"));
    EXPECT_EQ(r->params, QStringList{"CursoId=3"});
    catalog->close(list);

    // An empty list: "Capítulos" stays enabled and asks for course 0; a double click
    // opens nothing, since "Editar" is off.
    reply("TConsole.getPlanCursos", Reply().table("result", kCursoCols, {}));
    list = courses();
    ASSERT_TRUE(list);
    EXPECT_FALSE(catalog->enabled(*list, "acEditar"));
    const int before = shell->requests().size();
    list->tvDatos->OnDblClick();
    EXPECT_EQ(shell->requests().size(), before);
    ASSERT_TRUE(catalog->run(*list, "acCapitulos"));
    EXPECT_EQ(request("TfrmTrainingCoursesCaps")->params, QStringList{"CursoId=0"});
}

TEST_F(TrainingCourses, ADoubleClickOnACourseOpensItsChapters)
{
    CatalogListForm* list = courses();
    ASSERT_TRUE(list);
    dblClickRow(*list, 2);
    ASSERT_TRUE(request("TfrmTrainingCoursesCaps"));
    EXPECT_EQ(request("TfrmTrainingCoursesCaps")->params, QStringList{"CursoId=7"});
}

TEST_F(TrainingCourses, ChaptersShowTheCourseAndOpenTheTopicsEvenWithoutMod)
{
    permisos(QStringLiteral("RUN=S,MOD=N"));
    CatalogListForm* list = chapters();
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), s("Curso"));
    EXPECT_EQ(lastParams("TConsole.getCapitulosCurso"), QStringList{"CursoId=3"});
    EXPECT_EQ(header(*list, 0), s("FACTURACION"));
    // The server's order is kept.
    EXPECT_EQ(catalog->column(list->tbDatos(), "CapituloId"), (QStringList{"20", "10"}));
    EXPECT_EQ(captions(*list), (QStringList{s("Id"), s("Capítulo"), s("Descripción"), s("Orden")}));
    EXPECT_EQ(list->tbMenu->windowTitle(), s("Capítulo"));
    dblClickRow(*list, 1);
    const fd::TestShell::Request* r = request("TfrmTrainingCoursesTems");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->sameForm);
    EXPECT_EQ(r->params, (QStringList{"CursoId=3", "CapituloId=10"}));
}

TEST_F(TrainingCourses, TopicsNeedAChapterAndShowTheCourseAndChapterNames)
{
    reply("TConsole.getCapitulosCurso", Reply().table("result", kCapCols, {}).table("Curso", kCursoCols, {}));
    CatalogListForm* list = chapters(9);
    ASSERT_TRUE(list);
    EXPECT_FALSE(catalog->enabled(*list, "acTemas"));
    catalog->close(list);

    list = topics();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), s("Capitulo Curso"));
    EXPECT_EQ(lastParams("TConsole.getTemasCapitulo"), (QStringList{"CursoId=3", "CapituloId=20"}));
    EXPECT_EQ(header(*list, 0), s("FACTURACION"));
    EXPECT_EQ(header(*list, 1), s("RADICACION"));
    EXPECT_EQ(captions(*list), (QStringList{s("Id"), s("Nombre del Tema"), s("Descripción"), s("Orden")}));
    EXPECT_EQ(list->tbMenu->windowTitle(), s("Tema"));
    bool edited = false;
    catalog->onEditor("TfrmTrainingCoursesTema", [&](CatalogEditorForm& ed) { edited = ed.FOperacion() == rcMod; });
    dblClickRow(*list, 0);
    EXPECT_TRUE(edited);
    EXPECT_EQ(params("TfrmTrainingCoursesTema"), (QStringList{"Operacion=1", "CursoId=3", "CapituloId=20", "TemaId=5"}));
}

TEST_F(TrainingCourses, WithoutRunTheChaptersDoNotOpen)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    ScopedClock scoped(clock);
    CatalogListForm* list = courses();
    ASSERT_TRUE(list);
    permisos(QStringLiteral("RUN=N,MOD=S"));
    clock.advanceSecs(120);   // the session asks again rather than answer from its cache
    messages.clear();
    catalog->run(*list, "acCapitulos");
    EXPECT_EQ(request("TfrmTrainingCoursesCaps"), nullptr);
    EXPECT_EQ(messages.lastText(), TfrmBase::refusedRunMessage());
}

// A new record of each level: the parent keys only, the typed values sent with
// operation 0, and the saved row appended to the list.
TEST_F(TrainingCourses, ANewRecordStartsWithItsParentKeysAndJoinsTheList)
{
    struct Case {
        const char* list;
        QStringList lines;
        const char* editor;
        const char* saveMethod;
        QStringList cols;
        QVariantList saved;
        const char* nameField;
        QStringList editorLines;
        QStringList newFields;   // the new record's fields that are not empty
    };
    const Case cases[] = {
        {"TfrmTrainingCoursesView", {}, "TfrmTrainingCoursesEdit", "TConsole.ActualizarCurso", kCursoCols,
         {9, "NOMINA", "Liquidación", 4}, "NombreCrs", {"Operacion=0", "CursoId=1"}, {}},
        {"TfrmTrainingCoursesCaps", {"CursoId=3"}, "TfrmTrainingCoursesCapt", "TConsole.ActualizarCapitulo", kCapCols,
         {3, 30, "NOMINA", "Liquidación", 4}, "NombreCap", {"Operacion=0", "CursoId=3", "CapituloId=20"}, {"CursoId"}},
        {"TfrmTrainingCoursesTems", {"CursoId=3", "CapituloId=20"}, "TfrmTrainingCoursesTema", "TConsole.ActualizarTema",
         kTemaCols, {3, 20, 6, "NOMINA", "Liquidación", 4}, "NombreTema",
         {"Operacion=0", "CursoId=3", "CapituloId=20", "TemaId=5"}, {"CursoId", "CapituloId"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        reply(QString::fromLatin1(c.saveMethod), Reply().table("result", c.cols, {c.saved}));
        CatalogListForm* list = catalog->openList(QString::fromLatin1(c.list), c.lines);
        ASSERT_TRUE(list);
        const int rows = list->tbDatos()->RecordCount();
        QStringList filled;
        catalog->onEditor(QString::fromLatin1(c.editor), [&](CatalogEditorForm& ed) {
            TClientDataSet* rec = ed.tbRegistro();
            EXPECT_EQ(rec->RecordCount(), 1);
            for (int i = 0; i < rec->FieldCount(); ++i)
                if (!rec->Fields(i)->IsNull() && !rec->Fields(i)->AsString().isEmpty())
                    filled << rec->Fields(i)->FieldName();
            catalog->type(ed, "db" + QString::fromLatin1(c.nameField), "NOMINA");
            catalog->type(ed, "dbDescripcion", s("Liquidación"));
            catalog->type(ed, "dbOrdenId", 4);
            EXPECT_EQ(catalog->accept(ed), QString());
        });
        ASSERT_TRUE(catalog->run(*list, "acNuevo"));
        EXPECT_EQ(params(QString::fromLatin1(c.editor)), c.editorLines);
        EXPECT_EQ(filled, c.newFields);
        ASSERT_EQ(calls(QString::fromLatin1(c.saveMethod)).size(), 1);
        EXPECT_EQ(calls(QString::fromLatin1(c.saveMethod))[0].param("Operacion"), "0");
        const QVariantMap rec = savedRecord(QString::fromLatin1(c.saveMethod));
        EXPECT_EQ(rec.value(QString::fromLatin1(c.nameField)).toString(), s("NOMINA"));
        EXPECT_EQ(rec.value("Descripcion").toString(), s("Liquidación"));
        EXPECT_EQ(rec.value("OrdenId").toInt(), 4);
        EXPECT_EQ(list->tbDatos()->RecordCount(), rows + 1);
        EXPECT_EQ(results(QString::fromLatin1(c.editor)).last(), s("Operacion=0"));
        catalog->close(list);
    }
}

TEST_F(TrainingCourses, ANameIsRequiredAtEveryLevelAndNothingIsSent)
{
    struct Case {
        const char* editor;
        QStringList lines;
        const char* control;
        const char* message;
        const char* saveMethod;
    };
    const Case cases[] = {
        {"TfrmTrainingCoursesEdit", {"Operacion=0"}, "dbNombreCrs", "No se ha especificado el Nombre del Curso",
         "TConsole.ActualizarCurso"},
        {"TfrmTrainingCoursesCapt", {"Operacion=1", "CursoId=3", "CapituloId=20"}, "dbNombreCap",
         "No se ha especificado el Nombre del capítulo", "TConsole.ActualizarCapitulo"},
        {"TfrmTrainingCoursesTema", {"Operacion=0", "CursoId=3", "CapituloId=20"}, "dbNombreTema",
         "No se ha especificado el Nombre del Tema", "TConsole.ActualizarTema"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        CatalogEditorForm* ed = catalog->openEditor(QString::fromLatin1(c.editor), c.lines);
        ASSERT_TRUE(ed);
        catalog->type(*ed, "dbDescripcion", s("se conserva"));
        catalog->type(*ed, QString::fromLatin1(c.control), "");
        EXPECT_EQ(catalog->accept(*ed), s(c.message));
        EXPECT_TRUE(calls(QString::fromLatin1(c.saveMethod)).isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), ed->control(QString::fromLatin1(c.control)));
        EXPECT_EQ(ed->tbRegistro()->FieldByName("Descripcion")->AsString(), s("se conserva"));
        catalog->close(ed);
    }
}

TEST_F(TrainingCourses, DeletingShowsTheRecordReadOnlyAndRemovesTheRow)
{
    reply("TConsole.ActualizarCapitulo", Reply().table("result", kCapCols, {{3, 20, "RADICACION", "", 2}}));
    CatalogListForm* list = chapters();
    ASSERT_TRUE(list);
    focusRow(*list, "CapituloId", 20);
    catalog->onEditor("TfrmTrainingCoursesCapt", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), s("Eliminar Capítulo?"));
        EXPECT_EQ(lastParams("TConsole.getCapituloCurso"), (QStringList{"CursoId=3", "CapituloId=20"}));
        EXPECT_FALSE(ed.control("dbNombreCap")->isEnabled());
        EXPECT_FALSE(ed.control("dbDescripcion")->isEnabled());
        EXPECT_FALSE(ed.control("dbOrdenId")->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEliminar"));
    EXPECT_EQ(calls("TConsole.ActualizarCapitulo")[0].param("Operacion"), "2");
    EXPECT_EQ(catalog->column(list->tbDatos(), "CapituloId"), QStringList{"10"});
}

TEST_F(TrainingCourses, AnEditedCourseReplacesItsRowAndARefusedSaveKeepsTheEditorOpen)
{
    reply("TConsole.ActualizarCurso", Reply().table("result", kCursoCols, {{3, "FACTURACION II", "", 2}}));
    CatalogListForm* list = courses();
    ASSERT_TRUE(list);
    focusRow(*list, "CursoId", 3);
    catalog->onEditor("TfrmTrainingCoursesEdit", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(lastParams("TConsole.getCursoEdit"), QStringList{"CursoId=3"});
        EXPECT_EQ(ed.Caption(), s("Curso"));
        EXPECT_EQ(ed.tsCaptura()->Caption(), s(" Curso "));
        catalog->type(ed, "dbNombreCrs", "FACTURACION II");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_EQ(calls("TConsole.ActualizarCurso")[0].param("Operacion"), "1");
    ASSERT_TRUE(list->tbDatos()->Locate("CursoId", 3));
    EXPECT_EQ(list->tbDatos()->FieldByName("NombreCrs")->AsString(), s("FACTURACION II"));

    server.on("TConsole.ActualizarCurso", StandInReply::exception(s("Curso en uso")));
    catalog->onEditor("TfrmTrainingCoursesEdit", [&](CatalogEditorForm& ed) {
        catalog->type(ed, "dbNombreCrs", "OTRO");
        EXPECT_EQ(catalog->accept(ed), s("Server Error: Curso en uso"));
        EXPECT_TRUE(ed.isVisible());
        EXPECT_TRUE(request("TfrmTrainingCoursesEdit")->results.isEmpty());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_EQ(list->tbDatos()->FieldByName("NombreCrs")->AsString(), s("FACTURACION II"));
}

} // namespace
