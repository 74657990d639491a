// The text templates: the list a clinical form opens for one of its memos, what it hands
// back, and the editor's checks and saves, whose row the list takes without reading the
// templates again.
#include "health/morbidityforms/tests/MorbidityFormsFixture.h"

#include "platform/widgets/GridView.h"

#include <QAbstractItemModel>

namespace mbf {
namespace {

const QString kView = QStringLiteral("TfrmMorbidityFormsPlntView");
const QString kEdit = QStringLiteral("TfrmMorbidityFormsPlntEdit");
const QStringList kPlantillaColumns = {"RegistroId:I", "PlantillaId:I", "FormId:I", "Descripcion:M", "NombreUsr:S80"};

const char* const kRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 CONTROL EN UN MES{\\object\\objemb{\\*\\objdata 0102}}\\par}";

class Plantillas : public MorbidityFormsFixture {
protected:
    void SetUp() override
    {
        MorbidityFormsFixture::SetUp();
        // Row 8 belongs to another memo: the server's rows are shown as they come.
        reply("THospital.getPlantillas",
              Reply()
                  .table("result", kPlantillaColumns,
                         {{12, 3, 33, "LAVADO DE MANOS ANTES DE CADA COMIDA", "DRA PAULA RIOS"},
                          {8, 9, 33, kRtf, "DR CARLOS RUIZ"}})
                  .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    }

    static QStringList shown(TfrmBase* f, int column)
    {
        auto* grid = at<GridView>(f, QStringLiteral("tvDatos"));
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->index(r, column).data().toString();
        return out;
    }

    void editorReads(const QString& descripcion, int registroId = 12)
    {
        reply("THospital.GetPlantillaEdit",
              Reply().table("result", kPlantillaColumns, {{registroId, 3, 33, descripcion, "DRA PAULA RIOS"}}));
    }
    void serverSaves(int registroId, const char* descripcion)
    {
        reply("THospital.GuardarPlantilla",
              Reply().table("result", kPlantillaColumns, {{registroId, 3, 33, descripcion, "USUARIO 15"}}));
    }
    TfrmBase* openEditor(int operacion, int registroId = 12)
    {
        return open(kEdit,
                    {"PlantillaId=3", "FormId=33", QStringLiteral("RegistroId=%1").arg(registroId),
                     QStringLiteral("Operacion=%1").arg(operacion)},
                    QStringLiteral("PREVENTIONFORMS.BPL"));
    }
};

TEST_F(Plantillas, TheChosenTemplateGoesBackUnchangedWithTheMemoItWasAskedFor)
{
    TfrmBase* f = open(kView, {"PlantillaId=3", "FormId=33"});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(lastParams("THospital.getPlantillas"), (QStringList{"PlantillaId=3", "FormId=33"}));
    // By RegistroId; the rich text shown as its words, its embedded object left out.
    EXPECT_EQ(shown(f, 0), (QStringList{"8", "12"}));
    EXPECT_EQ(shown(f, 1), (QStringList{"CONTROL EN UN MES", "LAVADO DE MANOS ANTES DE CADA COMIDA"}));
    focusCell(at<GridView>(f, QStringLiteral("tvDatos")), 0);
    ASSERT_TRUE(run(f, QStringLiteral("acSeleccionar")));
    fd::processEvents();
    EXPECT_EQ(results(kView), (QStringList{QStringLiteral("Plantilla=") + QString::fromLatin1(kRtf), "PlantillaId=3"}));
}

TEST_F(Plantillas, AnEmptyListOffersNothingToChooseChangeOrDelete)
{
    reply("THospital.getPlantillas",
          Reply().table("result", kPlantillaColumns, {}).table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    TfrmBase* f = open(kView, {"PlantillaId=5", "FormId=98"});
    ASSERT_NE(f, nullptr);
    for (const char* a : {"acSeleccionar", "acModificar", "acEliminar"})
        EXPECT_FALSE(enabled(f, QString::fromLatin1(a))) << a;
    EXPECT_TRUE(enabled(f, QStringLiteral("acNuevo")));
    f->Close(mrCancel);
    fd::processEvents();
    EXPECT_EQ(results(kView), QStringList());
}

// A memo whose list reply brings no templates still opens its list, to add the first one,
// which the list then shows.
TEST_F(Plantillas, AListAnsweredWithoutTemplatesOpensAndTakesTheFirstOneSaved)
{
    reply("THospital.getPlantillas", Reply().table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    TfrmBase* f = open(kView, {"PlantillaId=3", "FormId=33"});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    for (const char* a : {"acSeleccionar", "acModificar", "acEliminar"})
        EXPECT_FALSE(enabled(f, QString::fromLatin1(a))) << a;
    ASSERT_TRUE(enabled(f, QStringLiteral("acNuevo")));
    editorReads(QString());
    serverSaves(31, "CONTROL EN 8 DIAS");
    onModal(kEdit, [&](TfrmBase& e) {
        typeInto(&e, QStringLiteral("dbDescripcion"), QStringLiteral("CONTROL EN 8 DIAS"));
        EXPECT_EQ(accept(&e), QString());
    });
    EXPECT_TRUE(run(f, QStringLiteral("acNuevo")));
    fd::processEvents();
    // No row is focused: the new template goes with no id.
    EXPECT_EQ(params(kEdit), (QStringList{"PlantillaId=3", "FormId=33", "RegistroId=0", "Operacion=0"}));
    EXPECT_EQ(shown(f, 0), QStringList{"31"});
    EXPECT_EQ(shown(f, 1), QStringList{"CONTROL EN 8 DIAS"});
}

TEST_F(Plantillas, TheEditorRefusesAShortOrEmptyTextInEveryOperation)
{
    const struct {
        int operacion;
        const char* stored;   // the template as read
        const char* typed;    // nullptr: left as read
        const char* message;
    } cases[] = {
        {0, "", "123456789", "El texto especificado es muy corto"},
        {0, "", "", "No se ha especificado un texto para la Descripción"},
        {1, "LAVADO DE MANOS", "   ", "No se ha especificado un texto para la Descripción"},
        {2, "CORTO", nullptr, "El texto especificado es muy corto"},
        {2, "", nullptr, "No se ha especificado un texto para la Descripción"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message + std::string(" op ") + std::to_string(c.operacion));
        editorReads(QString::fromUtf8(c.stored));
        TfrmBase* f = openEditor(c.operacion);
        ASSERT_NE(f, nullptr);
        if (c.typed)
            typeInto(f, QStringLiteral("dbDescripcion"), QString::fromUtf8(c.typed));
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.GuardarPlantilla").isEmpty());
        f->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Plantillas, TheEditorSavesTheTemplateOfItsMemoInUpperCase)
{
    editorReads(QString());
    serverSaves(31, "CONTROL EN 8 DIAS");
    TfrmBase* f = openEditor(0, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(lastParams("THospital.GetPlantillaEdit"), (QStringList{"PlantillaId=3", "FormId=33", "RegistroId=0"}));
    typeInto(f, QStringLiteral("dbDescripcion"), QStringLiteral("control en"));   // ten characters
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.GuardarPlantilla"), (QStringList{"Registro", "Operacion"}));
    EXPECT_TRUE(lastParams("THospital.GuardarPlantilla").contains(QStringLiteral("Operacion=0")));
    const QVariantMap saved = savedRecord("THospital.GuardarPlantilla");
    EXPECT_EQ(saved.value("Descripcion").toString(), QStringLiteral("CONTROL EN"));
    EXPECT_EQ(saved.value("PlantillaId").toInt(), 3);
    EXPECT_EQ(saved.value("FormId").toInt(), 33);
    EXPECT_EQ(results(kEdit).value(1), QStringLiteral("Operacion=0"));

    // Deleting asks in the caption and sends the text as it is.
    editorReads(QStringLiteral("LAVADO DE MANOS"));
    TfrmBase* d = openEditor(2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), QStringLiteral("Eliminar Plantilla?"));
    EXPECT_FALSE(at<QWidget>(d, QStringLiteral("dbDescripcion"))->isEnabled());
    EXPECT_EQ(accept(d), QString());
    EXPECT_TRUE(lastParams("THospital.GuardarPlantilla").contains(QStringLiteral("Operacion=2")));
}

TEST_F(Plantillas, TheListTakesTheRowsItsEditorSavedWithoutReadingAgain)
{
    TfrmBase* f = open(kView, {"PlantillaId=3", "FormId=33"});
    ASSERT_NE(f, nullptr);
    auto* grid = at<GridView>(f, QStringLiteral("tvDatos"));
    const auto edit = [&](const char* action, const char* typed) {
        onModal(kEdit, [&, typed](TfrmBase& e) {
            if (typed)
                typeInto(&e, QStringLiteral("dbDescripcion"), QString::fromLatin1(typed));
            EXPECT_EQ(accept(&e), QString());
        });
        EXPECT_TRUE(run(f, QString::fromLatin1(action))) << action;
        fd::processEvents();
    };

    editorReads(QString());
    serverSaves(31, "CONTROL EN 8 DIAS");
    edit("acNuevo", "CONTROL EN 8 DIAS");
    // A new template goes with the focused row's id too (the first, 8).
    EXPECT_EQ(params(kEdit), (QStringList{"PlantillaId=3", "FormId=33", "RegistroId=8", "Operacion=0"}));
    EXPECT_EQ(shown(f, 0), (QStringList{"8", "12", "31"}));

    // The one focused is changed, whichever row the list stands on afterwards.
    focusCell(grid, 1);
    editorReads(QStringLiteral("LAVADO DE MANOS ANTES DE CADA COMIDA"));
    serverSaves(12, "LAVADO DE MANOS SIEMPRE");
    edit("acModificar", "LAVADO DE MANOS SIEMPRE");
    EXPECT_EQ(params(kEdit), (QStringList{"PlantillaId=3", "FormId=33", "RegistroId=12", "Operacion=1"}));
    EXPECT_EQ(shown(f, 1), (QStringList{"CONTROL EN UN MES", "LAVADO DE MANOS SIEMPRE", "CONTROL EN 8 DIAS"}));

    focusCell(grid, 2);
    editorReads(QStringLiteral("CONTROL EN 8 DIAS"), 31);
    serverSaves(31, "CONTROL EN 8 DIAS");
    edit("acEliminar", nullptr);
    EXPECT_EQ(shown(f, 0), (QStringList{"8", "12"}));
    EXPECT_EQ(calls("THospital.getPlantillas").size(), 1);
}

} // namespace
} // namespace mbf
