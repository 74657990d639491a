// The programme editor: the care-route mode, the Resolution 2175 description, the two
// codings kept in step, the diagnosis check, the required values and the right.
#include "health/preventionprograms/tests/PreventionProgramsFixture.h"

#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QMap>
#include <QPushButton>

namespace pyp {
namespace {

TEST_F(PreventionProgramsTest, ANewProgrammeTakesTheListsScope)
{
    struct Case {
        const char* alcance;
        const char* stored;
        const char* caption;
        const char* shown;     // the scope selector's text
        bool scopeEnabled;
        bool rowVisible;       // the Resolution 2175 row
    };
    const QList<Case> cases{{"R", "R", "Ruta Integral (RIAS)", "Rutas Integrales (RIAS)", false, true},
                            {"", "P", "Programa de salud", "Promoción y Prevención", true, false},
                            {"M", "M", "Programa de salud", "Morbilidad", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alcance);
        CatalogEditorForm* ed = openEditor("TfrmPreventionProgramsEdit",
                                           {"Operacion=0", "ProgPyPId=5", QStringLiteral("Alcance=") + c.alcance});
        ASSERT_TRUE(ed);
        EXPECT_EQ(ed->tbRegistro()->FieldByName("Alcance")->AsString(), QString::fromUtf8(c.stored));
        EXPECT_EQ(ed->Caption(), QString::fromUtf8(c.caption));
        auto* alcance = fd::find<QComboBox>(ed, "dbAlcance");
        EXPECT_EQ(alcance->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(alcance->isEnabled(), c.scopeEnabled);
        for (const char* name : {"lbTipoReg2175", "dbTipoReg2175"})
            EXPECT_EQ(!fd::find<QWidget>(ed, name)->isHidden(), c.rowVisible) << name;
        EXPECT_EQ(lastParams("THospital.getProgramaPyPParams"), QStringList{"ProgPyPId=5"});
        catalog->close(ed);
    }
}

TEST_F(PreventionProgramsTest, TheRegisterTypeIsDescribedBesideIt)
{
    reply("THospital.getProgramaPyPParams", registroPrograma({registro(5, "", "", "", "", 3)}));
    CatalogEditorForm* ed = openEditor("TfrmPreventionProgramsEdit", {"Operacion=1", "ProgPyPId=5", "Alcance=R"});
    ASSERT_TRUE(ed);
    QLabel* desc = label(ed, "lbDescTipoReg2175");
    EXPECT_EQ(desc->text(), QStringLiteral("Registro Detalle de 0-5 años"));
    const QList<std::pair<const char*, const char*>> cases{
        {"6", "Registro Mujeres Gestantes"}, {"0", ""}, {"1", "Registro De Control"}, {"2", "Registro Recien Nacidos"}};
    for (const auto& [value, text] : cases) {
        catalog->choose(*ed, "dbTipoReg2175", value);
        EXPECT_EQ(desc->text(), QString::fromUtf8(text)) << value;
    }
}

TEST_F(PreventionProgramsTest, TheYearsUnitAndTheRegisterDescriptionStandOnTheRowOfTheirBox)
{
    CatalogEditorForm* ed = openEditor("TfrmPreventionProgramsEdit", {"Operacion=1", "ProgPyPId=5", "Alcance=R"});
    ASSERT_TRUE(ed);
    const auto place = [](QWidget* w) {
        auto* grid = qobject_cast<QGridLayout*>(w->parentWidget()->layout());
        int row = -1, column = -1, rows = 0, columns = 0;
        if (grid && grid->indexOf(w) >= 0)
            grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        return std::pair{row, column};
    };
    const QList<std::pair<const char*, const char*>> cases{{"dbEdadIni", "lbEdadIniUnidad"},
                                                           {"dbTipoReg2175", "lbDescTipoReg2175"}};
    for (const auto& [box, beside] : cases) {
        SCOPED_TRACE(box);
        const auto [boxRow, boxColumn] = place(fd::find<QWidget>(ed, box));
        const auto [row, column] = place(fd::find<QWidget>(ed, beside));
        ASSERT_GE(boxRow, 0);
        EXPECT_EQ(row, boxRow);
        EXPECT_GT(column, boxColumn);
    }
    EXPECT_EQ(label(ed, "lbEdadIniUnidad")->text(), QStringLiteral("Año(s)"));
}

TEST_F(PreventionProgramsTest, EachCodingPresetsItsCounterpartOnlyWhenThatOneIsEmpty)
{
    struct Case {
        const char* name;
        QVariantList record;
        const char* control;
        const char* chosen;
        const char* field;     // the counterpart
        const char* expected;
    };
    const QList<Case> cases{
        {"2275 cause, older empty", registro(5), "dbCausaExt2", "21", "CausaExt", "01"},
        {"2275 cause, older set", registro(5, "", "11"), "dbCausaExt2", "21", "CausaExt", "11"},
        {"older finality 07", registro(5), "dbFinalidad", "07", "FinalidadCns", "44"},
        {"older finality 11", registro(5), "dbFinalidad", "11", "FinalidadCns", ""},
        {"2275 finality 25", registro(5), "dbFinalidadCns", "25", "Finalidad", "01"},
        {"older cause 11", registro(5), "dbCausaExt", "11", "CausaExt2", "32"},
        {"older cause cleared", registro(5, "", "01"), "dbCausaExt", "", "CausaExt2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply("THospital.getProgramaPyPParams", registroPrograma({c.record}));
        CatalogEditorForm* ed = openEditor("TfrmPreventionProgramsEdit", {"Operacion=1", "ProgPyPId=5"});
        ASSERT_TRUE(ed);
        // Every coded selector's handler, counted as it runs.
        QMap<QString, int> runs;
        for (const char* name : {"dbCausaExt", "dbCausaExt2", "dbFinalidad", "dbFinalidadCns"}) {
            DataEditor* coded = ed->editor(name);
            coded->OnValidate = [&runs, name, own = coded->OnValidate](QVariant& v, QString& t, bool& e) {
                ++runs[QString::fromLatin1(name)];
                own(v, t, e);
            };
        }
        catalog->choose(*ed, c.control, c.chosen);
        EXPECT_EQ(runs, (QMap<QString, int>{{QString::fromUtf8(c.control), 1}}));
        TClientDataSet* rec = ed->tbRegistro();
        EXPECT_EQ(rec->FieldByName(c.field)->AsString(), QString::fromUtf8(c.expected));
        EXPECT_EQ(rec->FieldByName(QString::fromUtf8(c.control).mid(2))->AsString(), QString::fromUtf8(c.chosen));
        // The counterpart's own handler is back once the preset is done.
        EXPECT_TRUE(ed->editor(QStringLiteral("db") + c.field)->hasValidateHandler());
        catalog->close(ed);
    }
}

TEST_F(PreventionProgramsTest, EveryCodeListOffersNoCodeFirst)
{
    CatalogEditorForm* ed = openEditor("TfrmPreventionProgramsEdit", {"Operacion=1", "ProgPyPId=5"});
    ASSERT_TRUE(ed);
    for (const char* name : {"dbFinalidad", "dbCausaExt", "dbFinalidadCns", "dbCausaExt2"})
        EXPECT_EQ(catalog->items(*ed, name).value(0), QStringLiteral("=-- No Asignado --")) << name;
    EXPECT_EQ(catalog->items(*ed, "dbCausaExt2").value(1), QStringLiteral("21=ACCIDENTE DE TRABAJO"));
}

TEST_F(PreventionProgramsTest, TheMainDiagnosisMustBeInTheCatalogue)
{
    CatalogEditorForm* ed = openEditor("TfrmPreventionProgramsEdit", {"Operacion=1", "ProgPyPId=5"});
    ASSERT_TRUE(ed);
    EXPECT_EQ(typeAndLeave(ed, "dbDiagnostico", "Z999"), QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
    EXPECT_EQ(lastParams("THospital.getDiagnostico"), QStringList{"Diagnostico=Z999"});
    server.on("THospital.getDiagnostico", StandInReply::exception("X"));
    EXPECT_EQ(typeAndLeave(ed, "dbDiagnostico", "Z998"), QStringLiteral("Server Error: X"));
    reply("THospital.getDiagnostico", Reply().table("result", {"Diagnostico:S10", "NombreDiag"}, {{"Z348", "SUPERVISION EMBARAZO"}}));
    EXPECT_EQ(typeAndLeave(ed, "dbDiagnostico", "Z348"), QString());
    EXPECT_EQ(ed->tbRegistro()->FieldByName("NombreDiag")->AsString(), QStringLiteral("SUPERVISION EMBARAZO"));
    EXPECT_EQ(label(ed, "dbNombreDiag")->text(), QStringLiteral("SUPERVISION EMBARAZO"));
}

TEST_F(PreventionProgramsTest, AcceptNeedsCodeAndNameThenSendsTheProgramme)
{
    reply("THospital.getProgramaPyPParams", registroPrograma({}));
    CatalogListForm* list = openList({"ALCANCE=R"});
    ASSERT_TRUE(list);
    bool ran = false;
    catalog->onEditor("TfrmPreventionProgramsEdit", [&](CatalogEditorForm& ed) {
        ran = true;
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado un Código para el Programa"));
        catalog->type(ed, "dbCodigoPyP", "rias01");
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado un Nombre para el Programa"));
        EXPECT_TRUE(calls("THospital.ActualizarProgramaPyP").isEmpty());
        // Typed and not left: Accept takes it.
        QWidget* nombre = ed.control("dbNombrePyP");
        fd::focus(nombre);
        fd::typeText(nombre, "ruta materno perinatal");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    ASSERT_TRUE(ran);
    ASSERT_EQ(calls("THospital.ActualizarProgramaPyP").size(), 1);
    EXPECT_EQ(calls("THospital.ActualizarProgramaPyP").first().paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("THospital.ActualizarProgramaPyP").first().param("Operacion"), QStringLiteral("0"));
    const QVariantMap sent = savedRecord("THospital.ActualizarProgramaPyP");
    EXPECT_EQ(sent.value("CodigoPyP").toString(), QStringLiteral("RIAS01"));
    EXPECT_EQ(sent.value("NombrePyP").toString(), QStringLiteral("RUTA MATERNO PERINATAL"));
    EXPECT_EQ(sent.value("Alcance").toString(), QStringLiteral("R"));
    EXPECT_EQ(results("TfrmPreventionProgramsEdit").value(1), QStringLiteral("Operacion=0"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
}

TEST_F(PreventionProgramsTest, DeletingAsksInTheCaption)
{
    CatalogEditorForm* ed = openEditor("TfrmPreventionProgramsEdit", {"Operacion=2", "ProgPyPId=5", "Alcance=R"});
    ASSERT_TRUE(ed);
    EXPECT_EQ(ed->Caption(), QStringLiteral("Eliminar Ruta Integral (RIAS)?"));
    EXPECT_FALSE(ed->control("dbCodigoPyP")->isEnabled());
    EXPECT_TRUE(ed->btAceptar()->isEnabled());
}

TEST_F(PreventionProgramsTest, WithoutTheRightTheEditorOnlyShowsTheProgramme)
{
    permisos("RUN=S");
    CatalogEditorForm* ed = openEditor("TfrmPreventionProgramsEdit", {"Operacion=1", "ProgPyPId=5"});
    ASSERT_TRUE(ed);
    EXPECT_FALSE(ed->btAceptar()->isEnabled());
    EXPECT_FALSE(ed->tsCaptura()->isEnabled());
    EXPECT_EQ(catalog->accept(*ed), QString());
    EXPECT_TRUE(calls("THospital.ActualizarProgramaPyP").isEmpty());
}

} // namespace
} // namespace pyp
