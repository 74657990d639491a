// The editors of the small health catalogues: what differs from the common editor.
#include "health/healthsettings/tests/SmallCatalogsFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace hs {
namespace {

const QStringList kUbicCols{"UbicacionId:I", "CodigoUbc:S10", "NombreUbc"};
const QStringList kVarCols{"VariableId:I", "NombreVar", "GrupoVarId:I", "NombreGrp", "OrdenGrp:I", "OrdenId:I", "Defecto:S1"};

class SmallEditors : public SmallCatalogs {
protected:
    QByteArray copago(const QList<QVariantList>& rows, const QList<QVariantList>& niveles)
    {
        return Reply()
            .table("result", kCopagoCols, rows)
            .table("Regimenes", {"Regimen:S2", "NombreReg"}, {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}})
            .table("NivelVinc", {"NivelVinc:S2", "NombreNiv"}, niveles);
    }
};

TEST_F(SmallEditors, CoPaymentLevelsAlwaysOfferTheSevenLevelsInOrder)
{
    reply("THospital.getCopago", copago({{2024, "C", "1", 10.0, 250000.0, 3500.0}},
                                        {{"2", "NIVEL II"}, {"1", "NIVEL I"}}));
    CatalogEditorForm* f = catalog->openEditor("TfrmHealthSettingsCpgE", {"Operacion=1", "PerAno=2024", "Regimen=C", "NivelVinc=1"});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("THospital.getCopago"), (QStringList{"PerAno=2024", "Regimen=C", "NivelVinc=1"}));
    EXPECT_EQ(catalog->items(*f, "dbNivelVinc"), (QStringList{"0=0", "1=NIVEL I", "2=NIVEL II", "3=3", "4=4", "5=5", "6=6"}));
    EXPECT_EQ(catalog->items(*f, "dbRegimen"), (QStringList{"C=CONTRIBUTIVO", "S=SUBSIDIADO"}));
    EXPECT_EQ(qobject_cast<ImageComboBox*>(f->control("dbNivelVinc"))->currentText(), QStringLiteral("NIVEL I"));
    // A stored co-payment keeps its year, regime and level.
    for (const char* key : {"dbPerAno", "dbRegimen", "dbNivelVinc"})
        EXPECT_FALSE(f->control(key)->isEnabled()) << key;
    EXPECT_TRUE(f->control("dbCopago")->isEnabled());
}

TEST_F(SmallEditors, ANewCoPaymentStartsInTheCurrentYearAndLevelZeroIsALevel)
{
    ManualClock clock(QDateTime(QDate(2031, 3, 9), QTime(10, 0)));
    ScopedClock scoped(clock);
    reply("THospital.getCopago", copago({}, {}));
    reply("THospital.ActualizarCopago", Reply().table("result", kCopagoCols, {{2031, "S", "0", 5.0, 0.0, 2000.0}}));
    CatalogEditorForm* f = catalog->openEditor("TfrmHealthSettingsCpgE", {"Operacion=0", "PerAno=", "Regimen=", "NivelVinc="});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->tbRegistro()->FieldByName("PerAno")->AsInteger(), 2031);
    EXPECT_TRUE(f->control("dbPerAno")->isEnabled());

    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Regimen"));
    catalog->choose(*f, "dbRegimen", "S");
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el nivel de Vinculación"));
    catalog->choose(*f, "dbNivelVinc", "0");
    catalog->type(*f, "dbCopago", 5.0);
    EXPECT_EQ(catalog->accept(*f), QString());

    const QVariantMap sent = savedRecord("THospital.ActualizarCopago");
    EXPECT_EQ(sent.value("PerAno").toInt(), 2031);
    EXPECT_EQ(sent.value("Regimen").toString(), QStringLiteral("S"));
    EXPECT_EQ(sent.value("NivelVinc").toString(), QStringLiteral("0"));
    EXPECT_EQ(calls("THospital.ActualizarCopago").last().param("Operacion"), QStringLiteral("0"));
}

TEST_F(SmallEditors, AnnualParametersWithoutAYearAskForYearMinusOneAndStartBlank)
{
    reply("THospital.getParamsAnual",
          Reply().table("result", {"PerAno:I", "SalarioMin:F", "SubsidioTrans:F", "ValorUVT:F"}, {}));
    CatalogEditorForm* f = catalog->openEditor("TfrmHealthSettingsPrmE", {"Operacion=0"});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("THospital.getParamsAnual"), QStringList{"PerAno=-1"});
    ASSERT_EQ(f->tbRegistro()->RecordCount(), 1);
    EXPECT_TRUE(f->tbRegistro()->FieldByName("PerAno")->IsNull());
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Año para el cual se capturan los parámetros"));
    catalog->type(*f, "dbPerAno", 2025);
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el valor del Salario Mínimo"));
    // A year or a minimum wage below nothing is none: refused like an empty one.
    catalog->type(*f, "dbSalarioMin", -1423500);
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el valor del Salario Mínimo"));
    catalog->type(*f, "dbSalarioMin", 1423500);
    catalog->type(*f, "dbPerAno", -2025);
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Año para el cual se capturan los parámetros"));
    EXPECT_TRUE(calls("THospital.ActualizarParamAnual").isEmpty());
}

// A year, a group number typed as its key or an order is a whole number: typed with
// decimals it is refused on Aceptar with its message, kept as typed, instead of being
// saved rounded (the co-payments of 2031.5 stored as those of 2032).
TEST_F(SmallEditors, AYearGroupOrOrderWithDecimalsIsRefusedAsTyped)
{
    reply("THospital.getCopago", copago({}, {}));
    reply("THospital.getParamsAnual", Reply().table("result", {"PerAno:I", "SalarioMin:F", "SubsidioTrans:F", "ValorUVT:F"}, {}));
    reply("THospital.getGruposSabana", Reply().table("result", {"GrupoVarId:I", "NombreGrp", "OrdenId:I", "Descripcion"}, {}));
    reply("THospital.getVarSabana", Reply()
                                        .table("result", kVarCols, {})
                                        .table("GrupVariables", {"GrupoVarId:I", "NombreGrp"}, {{4, "LIQUIDOS"}}));
    reply("THospital.getVacuna",
          Reply().table("result", kVacunaCols,
                        {{2, 40, "993503", "VACUNA TRIPLE VIRAL", "SARAMPION", "SRP", "12 MESES", "1", "PRIMERA", 4}}));
    struct Case {
        const char* editor;
        QStringList lines;
        std::function<void(CatalogEditorForm&)> fill;   // the other required values
        const char* control;
        const char* typed;
        const char* message;
        const char* save;
    };
    const Case cases[] = {
        {"TfrmHealthSettingsCpgE", {"Operacion=0", "PerAno=", "Regimen=", "NivelVinc="},
         [this](CatalogEditorForm& f) {
             catalog->choose(f, "dbRegimen", "S");
             catalog->choose(f, "dbNivelVinc", "0");
         },
         "dbPerAno", "2031.5", "El Año debe ser un número entero", "THospital.ActualizarCopago"},
        {"TfrmHealthSettingsPrmE", {"Operacion=0"}, [this](CatalogEditorForm& f) { catalog->type(f, "dbSalarioMin", 1423500); },
         "dbPerAno", "2025.5", "El Año debe ser un número entero", "THospital.ActualizarParamAnual"},
        {"TfrmHealthSettingsSGrpEdit", {"Operacion=0", "GrupoVarId=0"},
         [this](CatalogEditorForm& f) { catalog->type(f, "dbNombreGrp", QStringLiteral("LIQUIDOS")); }, "dbGrupoVarId", "3.5",
         "El Grupo debe ser un número entero", "THospital.ActualizarGrupoSabana"},
        {"TfrmHealthSettingsSGrpEdit", {"Operacion=0", "GrupoVarId=0"},
         [this](CatalogEditorForm& f) {
             catalog->type(f, "dbNombreGrp", QStringLiteral("LIQUIDOS"));
             catalog->type(f, "dbGrupoVarId", 3);
         },
         "dbOrdenId", "1.5", "El Orden debe ser un número entero", "THospital.ActualizarGrupoSabana"},
        {"TfrmHealthSettingsSVarEdit", {"Operacion=0"},
         [this](CatalogEditorForm& f) {
             catalog->type(f, "dbNombreVar", QStringLiteral("PESO"));
             catalog->choose(f, "dbGrupoVarId", "4");
         },
         "dbOrdenId", "2.5", "El Orden debe ser un número entero", "THospital.ActualizarVarSabana"},
        {"TfrmHealthSettingsVacE", {"Operacion=1", "VacunaId=2"}, [](CatalogEditorForm&) {}, "dbOrdenId", "4.5",
         "El Orden debe ser un número entero", "THospital.ActualizarVacuna"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.editor) + " " + c.control);
        CatalogEditorForm* f = catalog->openEditor(QString::fromLatin1(c.editor), c.lines);
        ASSERT_TRUE(f);
        c.fill(*f);
        auto* box = qobject_cast<QLineEdit*>(f->requireControl(QString::fromLatin1(c.control)));
        ASSERT_NE(box, nullptr);
        fd::focus(box);
        box->selectAll();
        fd::typeText(box, QLatin1String(c.typed));
        EXPECT_EQ(catalog->accept(*f), QString::fromUtf8(c.message));
        EXPECT_EQ(box->text(), QLatin1String(c.typed));
        EXPECT_TRUE(calls(QString::fromLatin1(c.save)).isEmpty());
        catalog->close(f);
    }
}

class BedEditor : public SmallEditors {
protected:
    void SetUp() override
    {
        SmallEditors::SetUp();
        reply("THospital.getCamaParam",
              Reply()
                  .table("result", kCamaCols, {{7, "101", "CAMA 101", "H1", 1, "NORTE", 10, "URG", "URGENCIAS"}})
                  .table("Sedes", {"SedeId:I", "CodigoSede", "NombreSede"}, {{1, "S01", "NORTE"}, {2, "S02", "SUR"}}));
        reply("THospital.getUbicacionesXSede",
              Reply().table("result", kUbicCols, {{10, "URG", "URGENCIAS"}, {11, "HOS", "HOSPITALIZACION"}}));
    }
    void southLocations() { reply("THospital.getUbicacionesXSede", Reply().table("result", kUbicCols, {{20, "URG", "URGENCIAS SUR"}})); }
};

TEST_F(BedEditor, LocationsFollowTheChosenSite)
{
    CatalogEditorForm* f = catalog->openEditor("TfrmHealthSettingsCamE", {"Operacion=1", "CamaId=7"});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("THospital.getCamaParam"), QStringList{"CamaId=7"});
    EXPECT_EQ(catalog->items(*f, "dbSedeId"), (QStringList{"1=NORTE", "2=SUR"}));
    // The bed's own site's locations, so its location shows.
    EXPECT_EQ(lastParams("THospital.getUbicacionesXSede"), QStringList{"SedeId=1"});
    EXPECT_EQ(catalog->items(*f, "dbUbicacionId"), (QStringList{"10=URGENCIAS", "11=HOSPITALIZACION"}));
    EXPECT_EQ(qobject_cast<ImageComboBox*>(f->control("dbUbicacionId"))->currentText(), QStringLiteral("URGENCIAS"));

    southLocations();
    catalog->choose(*f, "dbSedeId", "2");
    EXPECT_EQ(lastParams("THospital.getUbicacionesXSede"), QStringList{"SedeId=2"});
    EXPECT_EQ(catalog->items(*f, "dbUbicacionId"), QStringList{"20=URGENCIAS SUR"});
    // The location of the other site is not kept for this one.
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado una Ubicación para la Cama"));
    EXPECT_TRUE(calls("THospital.ActualizarCama").isEmpty());
}

// A site the server answers without locations offers none, never the site's chosen before.
TEST_F(BedEditor, ASiteAnsweredWithoutLocationsOffersNoneOfTheSiteBefore)
{
    CatalogEditorForm* f = catalog->openEditor("TfrmHealthSettingsCamE", {"Operacion=1", "CamaId=7"});
    ASSERT_TRUE(f);
    ASSERT_EQ(catalog->items(*f, "dbUbicacionId"), (QStringList{"10=URGENCIAS", "11=HOSPITALIZACION"}));
    reply("THospital.getUbicacionesXSede", Reply().value("Total", 0));
    catalog->choose(*f, "dbSedeId", "2");
    EXPECT_EQ(lastParams("THospital.getUbicacionesXSede"), QStringList{"SedeId=2"});
    EXPECT_TRUE(catalog->items(*f, "dbUbicacionId").isEmpty());
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado una Ubicación para la Cama"));
    EXPECT_TRUE(calls("THospital.ActualizarCama").isEmpty());
}

TEST_F(BedEditor, ANewBedWithoutSiteAsksForNoLocations)
{
    reply("THospital.getCamaParam",
          Reply()
              .table("result", kCamaCols, {})
              .table("Sedes", {"SedeId:I", "CodigoSede", "NombreSede"}, {{1, "S01", "NORTE"}, {2, "S02", "SUR"}}));
    reply("THospital.ActualizarCama",
          Reply().table("result", kCamaCols, {{9, "301", "CAMA 301", "", 2, "SUR", 20, "URG", "URGENCIAS SUR"}}));
    CatalogEditorForm* f = catalog->openEditor("TfrmHealthSettingsCamE", {"Operacion=0", "CamaId=7"});
    ASSERT_TRUE(f);
    EXPECT_TRUE(calls("THospital.getUbicacionesXSede").isEmpty());
    EXPECT_TRUE(catalog->items(*f, "dbUbicacionId").isEmpty());

    catalog->type(*f, "dbCodigoCama", "301");
    catalog->type(*f, "dbNombreCama", "CAMA 301");
    catalog->choose(*f, "dbSedeId", "1");
    southLocations();
    catalog->choose(*f, "dbSedeId", "2");
    ASSERT_EQ(calls("THospital.getUbicacionesXSede").size(), 2);
    catalog->choose(*f, "dbUbicacionId", "20");
    EXPECT_EQ(catalog->accept(*f), QString());
    const QVariantMap sent = savedRecord("THospital.ActualizarCama");
    EXPECT_EQ(sent.value("SedeId").toInt(), 2);
    EXPECT_EQ(sent.value("UbicacionId").toInt(), 20);
    EXPECT_EQ(sent.value("CodigoCama").toString(), QStringLiteral("301"));
}

// Where a refused right withholds only "Nuevo" and "Eliminar", "Editar" still opens
// the editor, which then shows the row and saves nothing.
TEST_F(SmallEditors, RefusedBedsAndVaccinesOpenReadOnly)
{
    permisos("RUN=S,MOD=N");
    reply("THospital.getUbicacionesXSede", Reply().table("result", kUbicCols, {{10, "URG", "URGENCIAS"}}));
    const QByteArray camas =
        Reply()
            .table("result", kCamaCols, {{7, "101", "CAMA 101", "H1", 1, "NORTE", 10, "URG", "URGENCIAS"}})
            .table("Sedes", {"SedeId:I", "CodigoSede", "NombreSede"}, {{1, "S01", "NORTE"}});
    const QByteArray vacunas = Reply().table(
        "result", kVacunaCols, {{2, 40, "993503", "VACUNA TRIPLE VIRAL", "SARAMPION", "SRP", "12 MESES", "1", "PRIMERA", 4}});
    reply("THospital.getCamas", camas);
    reply("THospital.getCamaParam", camas);
    reply("THospital.getPlanVacunacion", vacunas);
    reply("THospital.getVacuna", vacunas);
    struct Case {
        const char* list;
        const char* editor;
        const char* field;   // an editor that must not take input
    };
    for (const Case& c : {Case{"TfrmHealthSettingsCama", "TfrmHealthSettingsCamE", "dbNombreCama"},
                          Case{"TfrmHealthSettingsVacn", "TfrmHealthSettingsVacE", "dbNombreVacuna"}}) {
        SCOPED_TRACE(c.list);
        CatalogListForm* list = catalog->openList(c.list);
        ASSERT_TRUE(list);
        EXPECT_FALSE(catalog->enabled(*list, "acNuevo"));
        EXPECT_FALSE(catalog->enabled(*list, "acEliminar"));
        EXPECT_TRUE(catalog->enabled(*list, "acEditar"));
        bool seen = false;
        onModal(c.editor, [&](TfrmBase& form) {
            seen = true;
            auto& f = dynamic_cast<CatalogEditorForm&>(form);
            EXPECT_TRUE(f.refused());
            EXPECT_EQ(f.btAceptar()->text(), QStringLiteral("&Aceptar"));
            EXPECT_FALSE(f.btAceptar()->isEnabled());
            EXPECT_TRUE(DataEditor::of(f.control(c.field))->editorReadOnly());
            EXPECT_EQ(catalog->accept(f), QString());
        });
        ASSERT_TRUE(fd::trigger(list, "acEditar"));
        fd::processEvents();
        EXPECT_TRUE(seen);
        catalog->close(list);
    }
    EXPECT_TRUE(calls("THospital.ActualizarCama").isEmpty());
    EXPECT_TRUE(calls("THospital.ActualizarVacuna").isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SmallEditors, VaccineOrderCarriesItsNoteRightUnderTheOrderBox)
{
    reply("THospital.getVacuna",
          Reply().table("result", kVacunaCols,
                        {{2, 40, "993503", "VACUNA TRIPLE VIRAL", "SARAMPION", "SRP", "12 MESES", "1", "PRIMERA", 4}}));
    CatalogEditorForm* f = catalog->openEditor("TfrmHealthSettingsVacE", {"Operacion=1", "VacunaId=2"});
    ASSERT_TRUE(f);
    QWidget* orden = f->control("dbOrdenId");
    auto* note = qobject_cast<QLabel*>(f->control("lbOrdenPAI"));
    ASSERT_NE(orden, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("(Orden en que se muestra en el PAI de vacunación)"));
    // The note is read with the box it explains: same page, the row below, the box's column.
    ASSERT_EQ(note->parentWidget(), orden->parentWidget());
    auto* grid = qobject_cast<QGridLayout*>(orden->parentWidget()->layout());
    ASSERT_NE(grid, nullptr);
    int boxRow = -1, boxCol = -1, noteRow = -1, noteCol = -1, span = 0;
    grid->getItemPosition(grid->indexOf(orden), &boxRow, &boxCol, &span, &span);
    grid->getItemPosition(grid->indexOf(note), &noteRow, &noteCol, &span, &span);
    EXPECT_EQ(noteRow, boxRow + 1);
    EXPECT_EQ(noteCol, boxCol);
    // A text, not an editor: the order itself is still the record's.
    EXPECT_EQ(DataEditor::of(orden)->editValue().toInt(), 4);
    catalog->close(f);
}

TEST_F(SmallEditors, VaccineServiceCodeIsCheckedOnTheServer)
{
    reply("THospital.getVacuna", Reply().table("result", kVacunaCols, {}));
    const QStringList prodCols{"ProductoId:I", "CodigoProd:S20", "NombreProd", "Estado:S2"};
    struct Case {
        QList<QVariantList> product;
        const char* error;
        int productoId;
    };
    const Case cases[] = {
        {{}, "El código de Servicio especificado no fue encontrado", 0},
        {{{40, "993503", "TRIPLE VIRAL", "SU"}}, "El servicio / producto especificado se encuentra bloqueado", 0},
        {{{40, "993503", "TRIPLE VIRAL", ""}}, "El servicio / producto especificado se encuentra bloqueado", 0},
        {{{40, "993503", "TRIPLE VIRAL", "AC"}}, "", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        reply("THospital.getProductoXCodigo", Reply().table("result", prodCols, c.product));
        CatalogEditorForm* f = catalog->openEditor("TfrmHealthSettingsVacE", {"Operacion=0", "VacunaId=0"});
        ASSERT_TRUE(f);
        DataEditor* combo = f->editor("dbCodigoProd");
        ASSERT_NE(combo, nullptr);
        combo->setEditValue("993503");
        combo->setEditModified(true);
        QString error;
        combo->validateEdit(&error);
        EXPECT_EQ(error, QString::fromUtf8(c.error));
        EXPECT_EQ(lastParams("THospital.getProductoXCodigo"), QStringList{"CodigoProd=993503"});
        if (c.productoId) {
            EXPECT_EQ(f->tbRegistro()->FieldByName("ProductoId")->AsInteger(), c.productoId);
        }
        catalog->close(f);
    }
}

TEST_F(SmallEditors, AVariableStartsNotAddedToNewPatientsInAGroupOfTheList)
{
    reply("THospital.getVarSabana",
          Reply()
              .table("result", kVarCols, {})
              .table("GrupVariables", {"GrupoVarId:I", "NombreGrp"}, {{3, "SIGNOS VITALES"}, {4, "LIQUIDOS"}}));
    reply("THospital.ActualizarVarSabana",
          Reply().table("result", kVarCols, {{12, "PESO", 4, "LIQUIDOS", 2, 5, "N"}}));
    CatalogEditorForm* f = catalog->openEditor("TfrmHealthSettingsSVarEdit", {"Operacion=0"});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("THospital.getVarSabana"), QStringList{"VariableId=-1"});
    EXPECT_EQ(catalog->items(*f, "dbGrupoVarId"), (QStringList{"3=SIGNOS VITALES", "4=LIQUIDOS"}));
    auto* defecto = qobject_cast<CheckBox*>(f->control("dbDefecto"));
    ASSERT_NE(defecto, nullptr);
    EXPECT_EQ(defecto->text(), QStringLiteral("Agregar automáticamente a nuevos pacientes"));
    EXPECT_FALSE(defecto->isChecked());

    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Nombre de la variable"));
    catalog->type(*f, "dbNombreVar", "PESO");
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Grupo"));
    catalog->choose(*f, "dbGrupoVarId", "4");
    EXPECT_EQ(catalog->accept(*f), QString());
    const QVariantMap sent = savedRecord("THospital.ActualizarVarSabana");
    EXPECT_EQ(sent.value("Defecto").toString(), QStringLiteral("N"));
    EXPECT_EQ(sent.value("GrupoVarId").toInt(), 4);
}

TEST_F(SmallEditors, DeletingAnObjectionTypeDisablesEveryControlButNotThePage)
{
    reply("THospital.getTipoGlosa", Reply().table("result", {"TipoGlsId:I", "CodigoGls:S10", "NombreTGls", "Descripcion:M"},
                                                  {{5, "FA01", "FACTURACION", "Cobro de más"}}));
    reply("THospital.ActualizarTipoGlosa",
          Reply().table("result", {"TipoGlsId:I", "CodigoGls:S10", "NombreTGls", "Descripcion:M"},
                        {{5, "FA01", "FACTURACION", "Cobro de más"}}));
    CatalogEditorForm* f = catalog->openEditor("TfrmHealthSettingsTGlE", {"Operacion=2", "TipoGlsId=5"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Tipos de Glosas?"));
    EXPECT_TRUE(f->tsCaptura()->isEnabled());
    for (const char* name : {"dbCodigoGls", "dbNombreTGls", "dbDescripcion"})
        EXPECT_FALSE(f->control(name)->isEnabled()) << name;
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(calls("THospital.ActualizarTipoGlosa").last().param("Operacion"), QStringLiteral("2"));
}

} // namespace
} // namespace hs
