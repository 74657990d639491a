// Cities: the list's rights by server generation, its pick-list contract, the city
// editor with its country check and pick list, and the neighbourhoods of a city.
#include "admin/generalsettings/tests/GeneralSettingsFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace gs {
namespace {

class Cities : public GeneralSettingsFixture {
protected:
    void SetUp() override
    {
        GeneralSettingsFixture::SetUp();
        // Out of order: the list shows them by CiudadId.
        reply("TConsole.getCiudades", Reply().table("result", kCiudadCols, {bogota(), medellin()}));
        reply("TConsole.getCiudad", Reply().table("result", kCiudadCols, {medellin()}));
        reply("TConsole.getPais", Reply().table("result", kPaisCols, {{"CO", "COLOMBIA", "COLOMBIANA", 170}}));
        reply("TConsole.getPaises", Reply().table("result", kPaisCols,
                                                   {{"CO", "COLOMBIA", "COLOMBIANA", 170},
                                                    {"VE", "VENEZUELA", "VENEZOLANA", 862}}));
        reply("TConsole.getBarriosXCiudad",
              Reply().table("result", kBarrioCols, {{1, 5001, "001", "EL POBLADO", "14"}, {2, 5001, "002", "LAURELES", "11"}}));
        reply("TConsole.getBarrio", Reply().table("result", kBarrioCols, {{2, 5001, "002", "LAURELES", "11"}}));
    }
    CatalogListForm* openCities(const QStringList& lines = {})
    {
        return catalog->openList(QStringLiteral("TfrmGeneralSettingsCiud"), lines);
    }
    CatalogEditorForm* openCity(const QStringList& lines)
    {
        return catalog->openEditor(QStringLiteral("TfrmGeneralSettingsCiuE"), lines);
    }
};

TEST_F(Cities, TheListShowsTheCitiesByIdWithTheirColumns)
{
    CatalogListForm* list = openCities();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Ciudades"));
    EXPECT_TRUE(lastParams("TConsole.getCiudades").isEmpty());
    EXPECT_EQ(catalog->column(list->tbDatos(), "CiudadId"), (QStringList{"5001", "11001"}));
    EXPECT_EQ(shownCaptions(*list),
              (QStringList{"Ciudad", "Nombre de la Ciudad", "Región", "País", "Nombre del País"}));
    EXPECT_FALSE(list->acAceptar->isVisible());
    EXPECT_TRUE(list->detailAction("acBarrios")->isVisible());
}

TEST_F(Cities, RightsFollowTheServerGenerationAndARefusalLeavesOnlyReading)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    ScopedClock scoped(clock);
    struct Case {
        const char* version;
        const char* program;
    };
    const Case cases[] = {{"3.0", "GENERALSETTINGS.BPL"},
                          {"", "GENERALSETTINGS.BPL"},
                          {"4.0", "GENERALSETTINGSCIU"},
                          {"4.1", "GENERALSETTINGSCIU"},
                          {"10.0", "GENERALSETTINGSCIU"}};
    // The old key "CIU" and the new key "MOD" both refused.
    permisos("RUN=S,MOD=N,CIU=N");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        dm->svrParams().setValue("VERSION", QString::fromLatin1(c.version));
        clock.advanceSecs(120);   // the session asks again rather than answer from its cache
        const int asked = programsAsked().size();
        CatalogListForm* list = openCities();
        ASSERT_TRUE(list);
        EXPECT_EQ(programsAsked().mid(asked), QStringList{QString::fromLatin1(c.program)});
        const int openedBefore = shell->requests().size();
        for (const char* action : {"acNuevo", "acEliminar", "acBarrios"}) {
            EXPECT_FALSE(catalog->enabled(*list, action)) << action;
            EXPECT_FALSE(list->acManager->find(action)->hasExecuteHandler()) << action;
        }
        EXPECT_EQ(shell->requests().size(), openedBefore);

        bool readOnly = false;
        catalog->onEditor("TfrmGeneralSettingsCiuE", [&](CatalogEditorForm& ed) {
            readOnly = ed.btAceptar()->text() == QStringLiteral("&Aceptar") && !ed.btAceptar()->isEnabled() &&
                       !ed.tsCaptura()->isEnabled();
        });
        EXPECT_TRUE(catalog->run(*list, "acEditar"));
        EXPECT_TRUE(readOnly);
        // The editor asked the same program as its list.
        EXPECT_EQ(programsAsked().mid(asked), QStringList{QString::fromLatin1(c.program)});
        catalog->close(list);
    }
}

TEST_F(Cities, AsAPickListTabReturnsTheCityIdAndEscReturnsNothing)
{
    bool finished = false;
    QStringList results;
    QStringList shown;
    bool barriosShown = true;
    const int ok = pickList(
        "TfrmGeneralSettingsCiud", {},
        [&](TfrmBase& f) {
            auto& list = dynamic_cast<CatalogListForm&>(f);
            shown = shownCaptions(list);
            barriosShown = list.detailAction("acBarrios")->isVisible();
            EXPECT_TRUE(list.acAceptar->isVisible());
            fd::focus(list.tvDatos);
            fd::pressKey(list.tvDatos, Qt::Key_Tab);
        },
        finished, results);
    EXPECT_EQ(ok, mrOk);
    EXPECT_TRUE(finished);
    EXPECT_EQ(results, QStringList{"result=5001"});
    EXPECT_EQ(shown, (QStringList{"Ciudad", "Nombre de la Ciudad", "País", "Nombre del País"}));
    EXPECT_FALSE(barriosShown);

    EXPECT_EQ(pickWithKey("TfrmGeneralSettingsCiud", Qt::Key_Escape, Qt::NoModifier, finished, results), mrCancel);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(results.isEmpty());

    // Select has no enabling rule: an empty list returns 0.
    reply("TConsole.getCiudades", Reply().table("result", kCiudadCols, {}));
    EXPECT_EQ(pickWithKey("TfrmGeneralSettingsCiud", Qt::Key_Tab, Qt::NoModifier, finished, results), mrOk);
    EXPECT_EQ(results, QStringList{"result=0"});
}

TEST_F(Cities, TheEditorChecksTheCountryOnTheServerAndKeepsTheFocusOnAnUnknownOne)
{
    CatalogEditorForm* f = openCity({"Operacion=0", "CiudadId=5001"});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TConsole.getCiudad"), QStringList{"CiudadId=5001"});
    EXPECT_EQ(f->Caption(), QStringLiteral("Ciudad"));
    EXPECT_EQ(f->tbRegistro()->RecordCount(), 1);
    EXPECT_TRUE(f->tbRegistro()->FieldByName("NombreCiudad")->AsString().isEmpty());
    auto* pais = qobject_cast<LookupComboBox*>(f->control("dbPaisId"));
    ASSERT_TRUE(pais);

    reply("TConsole.getPais", Reply().table("result", kPaisCols, {}));
    fd::focus(pais);
    fd::typeText(pais, QStringLiteral("XX"));
    fd::pressKey(pais, Qt::Key_Tab);
    fd::processEvents();
    EXPECT_EQ(lastParams("TConsole.getPais"), QStringList{"PaisId=XX"});
    EXPECT_EQ(messages.messages(), QStringList{"El país especificado no es un país válido"});
    EXPECT_EQ(QApplication::focusWidget(), pais);
    EXPECT_TRUE(f->tbRegistro()->FieldByName("NombrePais")->AsString().isEmpty());

    messages.clear();
    reply("TConsole.getPais", Reply().table("result", kPaisCols, {{"CO", "COLOMBIA", "COLOMBIANA", 170}}));
    pais->setText(QString());
    fd::typeText(pais, QStringLiteral("CO"));
    fd::pressKey(pais, Qt::Key_Tab);
    fd::processEvents();
    EXPECT_TRUE(messages.messages().isEmpty()) << s(messages.messages().join('\n'));
    EXPECT_EQ(f->tbRegistro()->FieldByName("NombrePais")->AsString(), QStringLiteral("COLOMBIA"));
    EXPECT_EQ(find<QLabel>(f, "dbNombrePais")->text(), QStringLiteral("COLOMBIA"));
    catalog->close(f);
}

TEST_F(Cities, CtrlBOnTheCountryPicksFromTheCountriesAndChecksTheChoiceOnLeaving)
{
    CatalogEditorForm* f = openCity({"Operacion=0", "CiudadId=0"});
    ASSERT_TRUE(f);
    auto* pais = qobject_cast<LookupComboBox*>(f->control("dbPaisId"));
    QStringList pickLines;
    onModal("TfrmGeneralSettingsPais", [&](TfrmBase& form) {
        auto& list = dynamic_cast<CatalogListForm&>(form);
        pickLines = request("TfrmGeneralSettingsPais")->params;
        focusRow(list, "PaisId", "VE");
        fd::focus(list.tvDatos);
        fd::pressKey(list.tvDatos, Qt::Key_Tab);
    });
    fd::focus(pais);
    fd::pressKey(pais, Qt::Key_B, Qt::ControlModifier);
    fd::processEvents();
    EXPECT_EQ(pickLines, QStringList{"RETURN=SI"});
    EXPECT_EQ(request("TfrmGeneralSettingsPais")->library, QStringLiteral("GENERALSETTINGS.BPL"));
    EXPECT_EQ(f->tbRegistro()->FieldByName("PaisId")->AsString(), QStringLiteral("VE"));

    const int checks = calls("TConsole.getPais").size();
    fd::focus(pais);
    fd::pressKey(pais, Qt::Key_Tab);
    fd::processEvents();
    ASSERT_EQ(calls("TConsole.getPais").size(), checks + 1);
    EXPECT_EQ(lastParams("TConsole.getPais"), QStringList{"PaisId=VE"});

    // Ctrl+B on any other control opens nothing.
    const int opened = shell->requests().size();
    fd::focus(f->control("dbNombreCiudad"));
    fd::pressKey(f->control("dbNombreCiudad"), Qt::Key_B, Qt::ControlModifier);
    fd::processEvents();
    EXPECT_EQ(shell->requests().size(), opened);
    catalog->close(f);
}

TEST_F(Cities, ANewCityIsSavedAndJoinsTheList)
{
    CatalogListForm* list = openCities();
    ASSERT_TRUE(list);
    reply("TConsole.ActualizarCiudad",
          Reply().table("result", kCiudadCols, {{76001, "CALI", "VALLE DEL CAUCA", "CO", "COLOMBIA"}}));
    catalog->onEditor("TfrmGeneralSettingsCiuE", [&](CatalogEditorForm& ed) {
        catalog->type(ed, "dbCiudadId", 76001);
        catalog->type(ed, "dbNombreCiudad", "CALI");
        catalog->type(ed, "dbRegion", "VALLE DEL CAUCA");
        catalog->type(ed, "dbPaisId", "co");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmGeneralSettingsCiuE"), (QStringList{"Operacion=0", "CiudadId=5001"}));
    ASSERT_EQ(calls("TConsole.ActualizarCiudad").size(), 1);
    EXPECT_EQ(calls("TConsole.ActualizarCiudad").first().paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("TConsole.ActualizarCiudad").first().param("Operacion"), QStringLiteral("0"));
    const QVariantMap saved = savedRecord("TConsole.ActualizarCiudad");
    EXPECT_EQ(saved.value("CiudadId").toInt(), 76001);
    EXPECT_EQ(saved.value("PaisId").toString(), QStringLiteral("CO"));
    EXPECT_EQ(saved.value("NombrePais").toString(), QStringLiteral("COLOMBIA"));
    EXPECT_EQ(results("TfrmGeneralSettingsCiuE").value(1), QStringLiteral("Operacion=0"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
    EXPECT_TRUE(list->tbDatos()->Locate("CiudadId", 76001));
}

TEST_F(Cities, ModifyLocksTheIdAndDeleteShowsEverythingGreyedThenRemovesTheRow)
{
    CatalogListForm* list = openCities();
    ASSERT_TRUE(list);
    bool idLocked = false;
    catalog->onEditor("TfrmGeneralSettingsCiuE", [&](CatalogEditorForm& ed) {
        idLocked = !ed.control("dbCiudadId")->isEnabled() && ed.control("dbNombreCiudad")->isEnabled();
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_TRUE(idLocked);

    reply("TConsole.ActualizarCiudad", Reply().table("result", kCiudadCols, {medellin()}));
    catalog->onEditor("TfrmGeneralSettingsCiuE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Ciudad?"));
        EXPECT_TRUE(ed.tsCaptura()->isEnabled());
        for (const char* c : {"dbCiudadId", "dbNombreCiudad", "dbRegion", "dbPaisId"})
            EXPECT_FALSE(ed.control(c)->isEnabled()) << c;
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEliminar"));
    EXPECT_EQ(params("TfrmGeneralSettingsCiuE"), (QStringList{"Operacion=2", "CiudadId=5001"}));
    EXPECT_EQ(calls("TConsole.ActualizarCiudad").last().param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CiudadId"), QStringList{"11001"});
}

class Neighbourhoods : public Cities {};

TEST_F(Neighbourhoods, BarriosOpensTheCitysNeighbourhoodsOnTheSameTabUnderItsOwnProgram)
{
    // An older server: the list's right is asked on the module, so the check of "RUN"
    // on the neighbourhoods' own program is a call of its own.
    dm->svrParams().setValue("VERSION", "3.0");
    permisos("RUN=S,MOD=S,CIU=S");
    CatalogListForm* cities = openCities();
    ASSERT_TRUE(cities);
    const int asked = programsAsked().size();
    ASSERT_TRUE(catalog->run(*cities, "acBarrios"));
    EXPECT_EQ(programsAsked().mid(asked).value(0), QStringLiteral("GENERALSETTINGSCIU"));
    const auto* opened = request("TfrmGeneralSettingsBarV");
    ASSERT_TRUE(opened && opened->form);
    EXPECT_EQ(opened->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(opened->sameForm);
    EXPECT_EQ(opened->library, QStringLiteral("GENERALSETTINGSCIU"));
    EXPECT_EQ(opened->params, QStringList{"CiudadId=5001"});
    EXPECT_FALSE(opened->hasFinish);

    auto* list = dynamic_cast<CatalogListForm*>(opened->form.data());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Barrios"));
    EXPECT_EQ(lastParams("TConsole.getCiudad"), QStringList{"CiudadId=5001"});
    EXPECT_EQ(lastParams("TConsole.getBarriosXCiudad"), QStringList{"CiudadId=5001"});
    EXPECT_EQ(list->headerValue(0)->text(), QStringLiteral("5001 - MEDELLIN - ( ANTIOQUIA ) "));
    EXPECT_EQ(shownCaptions(*list), (QStringList{"Codigo", "Nombre Barrio", "Comuna"}));
    EXPECT_EQ(list->FocusCtl(), list->tvDatos);

    // A new neighbourhood belongs to the list's city.
    reply("TConsole.ActualizarBarrio", Reply().table("result", kBarrioCols, {{9, 5001, "009", "ROBLEDO", "7"}}));
    reply("TConsole.getBarrio", Reply().table("result", kBarrioCols, {}));
    catalog->onEditor("TfrmGeneralSettingsBarE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.tbRegistro()->FieldByName("CiudadId")->AsInteger(), 5001);
        catalog->type(ed, "dbCodBarrio", "009");
        catalog->type(ed, "dbNombreBarrio", "robledo");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    focusRow(*list, "BarrioId", 2);
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmGeneralSettingsBarE"), (QStringList{"Operacion=0", "BarrioId=2", "CiudadId=5001"}));
    EXPECT_EQ(lastParams("TConsole.getBarrio"), QStringList{"BarrioId=2"});
    ASSERT_EQ(calls("TConsole.ActualizarBarrio").size(), 1);
    EXPECT_EQ(savedRecord("TConsole.ActualizarBarrio").value("CiudadId").toInt(), 5001);
    EXPECT_EQ(savedRecord("TConsole.ActualizarBarrio").value("NombreBarrio").toString(), QStringLiteral("ROBLEDO"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);

    // Modifying leaves every field editable.
    reply("TConsole.getBarrio", Reply().table("result", kBarrioCols, {{2, 5001, "002", "LAURELES", "11"}}));
    bool allEditable = false;
    catalog->onEditor("TfrmGeneralSettingsBarE", [&](CatalogEditorForm& ed) {
        allEditable = ed.control("dbCodBarrio")->isEnabled() && ed.control("dbNombreBarrio")->isEnabled() &&
                      ed.control("dbComuna")->isEnabled() && ed.btAceptar()->isEnabled();
    });
    focusRow(*list, "BarrioId", 2);
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_TRUE(allEditable);
    // Nothing came back to the cities.
    EXPECT_EQ(cities->tbDatos()->RecordCount(), 2);
}

TEST_F(Neighbourhoods, WithoutRunOnTheirProgramTheNeighbourhoodsAreRefused)
{
    permisos("RUN=N,MOD=S,CIU=S");
    CatalogListForm* cities = openCities();
    ASSERT_TRUE(cities);
    try {
        cities->detailAction("acBarrios")->execute();
        FAIL() << "refusal expected";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), TfrmBase::refusedRunMessage());
    }
    EXPECT_EQ(request("TfrmGeneralSettingsBarV"), nullptr);
    EXPECT_EQ(cities->tbDatos()->RecordCount(), 2);
}

} // namespace
} // namespace gs
