// The lists of the small health catalogues: their calls, the key each hands to its
// editor, the rights they ask, the grouping of beds and the objection-type pick list.
#include "health/healthsettings/tests/SmallCatalogsFixture.h"

#include <QAbstractItemModel>
#include <QImage>

namespace hs {
namespace {

struct ListCase {
    const char* list;
    const char* caption;
    const char* method;          // list call
    QStringList params;          // its parameters
    QByteArray rows;             // its reply (one row)
    const char* editor;
    QStringList editorLines;     // "Editar" on that row
    const char* load;            // the editor's load call
    QStringList loadParams;
    const char* program;         // program asked for rights under VERSION 4.0
    QStringList withheld;        // actions disabled when the right is refused
};

QList<ListCase> listCases()
{
    const QStringList all{"acNuevo", "acEditar", "acEliminar"};
    const QStringList newDelete{"acNuevo", "acEliminar"};
    return {
        {"TfrmHealthSettingsCama", "Inventario Camas", "getCamas", {},
         Reply().table("result", kCamaCols, {{7, "101", "CAMA 101", "H1", 1, "NORTE", 10, "URG", "URGENCIAS"}}),
         "TfrmHealthSettingsCamE", {"Operacion=1", "CamaId=7"}, "getCamaParam", {"CamaId=7"}, "HEALTHSETTINGSCMA",
         newDelete},
        {"TfrmHealthSettingsCPag", "Copagos", "getCopagos", {},
         Reply()
             .table("result", kCopagoCols, {{2024, "C", "1", 10.0, 250000.0, 3500.0}})
             .table("Regimenes", {"Regimen:S2", "NombreReg"}, {{"C", "CONTRIBUTIVO"}}),
         "TfrmHealthSettingsCpgE", {"Operacion=1", "PerAno=2024", "Regimen=C", "NivelVinc=1"}, "getCopago",
         {"PerAno=2024", "Regimen=C", "NivelVinc=1"}, "HEALTHSETTINGSCPO", all},
        {"TfrmHealthSettingsParm", "Parámetros Anuales", "getParamsAnuales", {"Ano=0"},
         Reply().table("result", {"PerAno:I", "SalarioMin:F", "SubsidioTrans:F", "ValorUVT:F"},
                       {{2024, 1300000.0, 162000.0, 47065.0}}),
         "TfrmHealthSettingsPrmE", {"Operacion=1", "PerAno=2024"}, "getParamsAnual", {"PerAno=2024"},
         "HEALTHSETTINGSPRM", all},
        {"TfrmHealthSettingsTabl", "Tabla Regimenes", "getRegimenes", {},
         Reply().table("result", {"Regimen:S2", "NombreReg", "TipoUsrId:S2", "TipoUsr014:S2", "TipoUsr016:S1"},
                       {{"S", "SUBSIDIADO", "04", "02", "1"}}),
         "TfrmHealthSettingsTblE", {"Operacion=1", "Regimen=S"}, "getRegimen", {"Regimen=S"}, "GENERALSETTINGSREG", all},
        {"TfrmHealthSettingsTGls", "Tipos de Glosa", "getTiposGls", {},
         Reply().table("result", {"TipoGlsId:I", "CodigoGls:S10", "NombreTGls", "Descripcion:M"},
                       {{5, "FA01", "FACTURACION", "Cobro de más"}}),
         "TfrmHealthSettingsTGlE", {"Operacion=1", "TipoGlsId=5"}, "getTipoGlosa", {"TipoGlsId=5"}, "HEALTHSETTINGSGLS",
         all},
        {"TfrmHealthSettingsSGrpView", "Grupos Sabana U.C.I.", "getGruposSabana", {},
         Reply().table("result", {"GrupoVarId:I", "NombreGrp", "OrdenId:I", "Descripcion:M"},
                       {{3, "SIGNOS VITALES", 1, ""}}),
         "TfrmHealthSettingsSGrpEdit", {"Operacion=1", "GrupoVarId=3"}, "getGruposSabana", {"GrupoVarId=3"},
         "HEALTHSETTINGSGRS", all},
        {"TfrmHealthSettingsSVarView", "Variables Sabana U.C.I.", "getVariablesSabana", {},
         Reply().table("result", {"VariableId:I", "NombreVar", "GrupoVarId:I", "NombreGrp", "OrdenGrp:I", "OrdenId:I", "Defecto:S1"},
                       {{8, "TENSION ARTERIAL", 3, "SIGNOS VITALES", 1, 1, "S"}}),
         "TfrmHealthSettingsSVarEdit", {"Operacion=1", "VariableId=8"}, "getVarSabana", {"VariableId=8"},
         "HEALTHSETTINGSSAB", all},
        {"TfrmHealthSettingsVacn", "Plan de Vacunación", "getPlanVacunacion", {},
         Reply().table("result", kVacunaCols,
                       {{2, 40, "993503", "VACUNA TRIPLE VIRAL", "SARAMPION", "SRP", "12 MESES", "1", "PRIMERA", 4}}),
         "TfrmHealthSettingsVacE", {"Operacion=1", "VacunaId=2"}, "getVacuna", {"VacunaId=2"}, "HEALTHSETTINGSVAC",
         newDelete},
    };
}

class SmallLists : public SmallCatalogs {
protected:
    void SetUp() override
    {
        SmallCatalogs::SetUp();
        reply("THospital.getUbicacionesXSede", Reply().table("result", {"UbicacionId:I", "CodigoUbc", "NombreUbc"}, {}));
        for (const ListCase& c : listCases()) {
            reply(QStringLiteral("THospital.") + c.method, c.rows);
            // The editors get the list's row back as their record.
            if (QString::fromLatin1(c.load) != QString::fromLatin1(c.method))
                reply(QStringLiteral("THospital.") + c.load, c.rows);
        }
    }
};

TEST_F(SmallLists, EachListLoadsItsRowsAndHandsTheFocusedKeyToItsEditor)
{
    for (const ListCase& c : listCases()) {
        SCOPED_TRACE(c.list);
        CatalogListForm* list = catalog->openList(c.list);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(lastParams(QStringLiteral("THospital.") + c.method), c.params);
        ASSERT_EQ(list->tbDatos()->RecordCount(), 1);

        bool opened = false;
        onModal(c.editor, [&](TfrmBase&) { opened = true; });
        ASSERT_TRUE(fd::trigger(list, "acEditar"));
        fd::processEvents();
        EXPECT_TRUE(opened);
        EXPECT_EQ(params(c.editor), c.editorLines);
        EXPECT_EQ(lastParams(QStringLiteral("THospital.") + c.load), c.loadParams);
        // A cancelled editor leaves the list as it was.
        EXPECT_EQ(list->tbDatos()->RecordCount(), 1);
        catalog->close(list);
    }
}

TEST_F(SmallLists, EachListAsksItsOwnRightAndWithholdsItsActionsSilently)
{
    permisos("RUN=S,MOD=N");
    for (const ListCase& c : listCases()) {
        SCOPED_TRACE(c.list);
        const int asked = programsAsked().size();
        CatalogListForm* list = catalog->openList(c.list);
        ASSERT_TRUE(list);
        EXPECT_EQ(programsAsked().mid(asked), QStringList{c.program});
        for (const char* action : {"acNuevo", "acEditar", "acEliminar"})
            EXPECT_EQ(catalog->enabled(*list, action), !c.withheld.contains(action)) << action;
        catalog->close(list);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Older servers are asked the option on the module's library name; the regimes
// belong to the general parameters on every server.
TEST_F(SmallLists, OlderServersAreAskedTheOptionOnTheLibrary)
{
    dm->svrParams().setValue("VERSION", "3.0");
    struct Case {
        const char* list;
        const char* program;
    };
    for (const Case& c : {Case{"TfrmHealthSettingsCama", "HEALTHSETTINGS.BPL"},
                          Case{"TfrmHealthSettingsTabl", "GENERALSETTINGSREG"}}) {
        SCOPED_TRACE(c.list);
        const int asked = programsAsked().size();
        catalog->close(catalog->openList(c.list));
        EXPECT_EQ(programsAsked().mid(asked), QStringList{c.program});
    }
}

// The group rows of a grid and their data rows, as indented lines: groups by their
// text, data rows by the value of `field`.
QStringList groupTree(GridView* grid, const QString& field)
{
    QStringList out;
    QAbstractItemModel* m = grid->model();
    const int col = grid->columnByField(field)->logicalIndex();
    std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
        for (int r = 0; r < m->rowCount(parent); ++r) {
            const QModelIndex i = m->index(r, 0, parent);
            const QString pad(depth * 2, QLatin1Char(' '));
            if (m->rowCount(i) > 0)
                out << pad + i.data().toString();
            else
                out << pad + m->index(r, col, parent).data().toString();
            walk(i, depth + 1);
        }
    };
    walk(QModelIndex(), 0);
    return out;
}

TEST_F(SmallLists, BedsAreGroupedBySiteThenLocationSoSameNamedLocationsStayApart)
{
    reply("THospital.getCamas",
          Reply().table("result", kCamaCols,
                        {{1, "201", "CAMA 201", "H2", 2, "SUR", 20, "URG", "URGENCIAS"},
                         {2, "101", "CAMA 101", "H1", 1, "NORTE", 10, "URG", "URGENCIAS"},
                         {3, "102", "CAMA 102", "H1", 1, "NORTE", 11, "HOS", "HOSPITALIZACION"},
                         {4, "103", "CAMA 103", "H1", 1, "NORTE", 10, "URG", "URGENCIAS"}}));
    CatalogListForm* list = catalog->openList("TfrmHealthSettingsCama");
    ASSERT_TRUE(list);
    GridView* grid = list->tvDatos;
    EXPECT_EQ(groupTree(grid, "CodigoCama"),
              (QStringList{"Sede : NORTE", "  Nombre Ubicación : HOSPITALIZACION", "    102",
                           "  Nombre Ubicación : URGENCIAS", "    101", "    103", "Sede : SUR",
                           "  Nombre Ubicación : URGENCIAS", "    201"}));
    // The grouping columns are hidden, yet each group row paints its caption and value.
    formdriver::show(list);
    const QImage shot = grid->viewport()->grab().toImage();
    for (const QModelIndex& group : {grid->model()->index(0, 0), grid->model()->index(0, 0, grid->model()->index(0, 0))}) {
        const QRect r = grid->visualRect(group.sibling(group.row(), grid->visibleColumns().front()->logicalIndex()));
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = 0; x < std::min(shot.width(), 300); ++x)
                ink += qGray(shot.pixel(x, y)) < 90;
        EXPECT_GT(ink, 40) << group.data().toString().toStdString();
    }
    EXPECT_FALSE(grid->columnByField("NombreSede")->Visible());
    EXPECT_FALSE(grid->columnByField("NombreUbc")->Visible());
    EXPECT_EQ(grid->GroupRowHeight(), 25);
    QStringList shown;
    for (GridColumn* c : grid->visibleColumns())
        shown << c->Caption();
    EXPECT_EQ(shown, (QStringList{"Número", "Descripción", "Habitación"}));
}

TEST_F(SmallLists, ListsShowNamesInPlaceOfCodes)
{
    reply("THospital.getCopagos",
          Reply()
              .table("result", kCopagoCols, {{2024, "S", "1", 10.0, 250000.0, 3500.0}, {2024, "X", "1", 0.0, 0.0, 0.0}})
              .table("Regimenes", {"Regimen:S2", "NombreReg"}, {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}}));
    reply("THospital.getVariablesSabana",
          Reply().table("result", {"VariableId:I", "NombreVar", "GrupoVarId:I", "NombreGrp", "OrdenGrp:I", "OrdenId:I", "Defecto:S1"},
                        {{8, "DIURESIS", 4, "LIQUIDOS", 2, 1, "N"},
                         {9, "PULSO", 3, "SIGNOS VITALES", 1, 2, "S"},
                         {7, "TENSION ARTERIAL", 3, "SIGNOS VITALES", 1, 1, "S"}}));
    reply("THospital.getRegimenes",
          Reply().table("result", {"Regimen:S2", "NombreReg", "TipoUsrId:S2", "TipoUsr014:S2", "TipoUsr016:S1"},
                        {{"P", "PARTICULAR", "08", "", ""}, {"S", "SUBSIDIADO", "04", "02", "1"}}));
    struct Case {
        const char* list;
        const char* field;       // column shown
        QStringList expected;    // its texts in the list's order
        const char* display;     // and the copago column's percentage, where given
    };
    const Case cases[] = {
        // Unknown regime codes show nothing rather than a stale name.
        {"TfrmHealthSettingsCPag", "Regimen", {"SUBSIDIADO", ""}, "10.00 %"},
        // Ordered by the group's order, then the variable's own.
        {"TfrmHealthSettingsSVarView", "Defecto", {"Si", "Si", ""}, nullptr},
        {"TfrmHealthSettingsTabl", "TipoUsrId", {"Particular", "Subsidiado"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        CatalogListForm* list = catalog->openList(c.list);
        ASSERT_TRUE(list);
        GridView* grid = list->tvDatos;
        GridColumn* col = grid->columnByField(c.field);
        ASSERT_NE(col, nullptr);
        QStringList texts;
        for (int r = 0; r < grid->recordCount(); ++r)
            texts << grid->cellText(r, col);
        EXPECT_EQ(texts, c.expected);
        if (c.display) {
            EXPECT_EQ(grid->cellText(0, grid->columnByField("Copago")), QString::fromUtf8(c.display));
        }
        catalog->close(list);
    }
    CatalogListForm* vars = catalog->openList("TfrmHealthSettingsSVarView");
    ASSERT_TRUE(vars);
    QStringList names;
    for (int r = 0; r < vars->tvDatos->recordCount(); ++r)
        names << vars->tvDatos->cellText(r, vars->tvDatos->columnByField("NombreVar"));
    EXPECT_EQ(names, (QStringList{"TENSION ARTERIAL", "PULSO", "DIURESIS"}));
}

// Objection types double as the pick list of objection codes.
class ObjectionPickList : public SmallLists {
protected:
    void SetUp() override
    {
        SmallLists::SetUp();
        reply("THospital.getTiposGls",
              Reply().table("result", {"TipoGlsId:I", "CodigoGls:S10", "NombreTGls", "Descripcion:M"},
                            {{5, "FA01", "FACTURACION", ""}, {6, "TA02", "TARIFAS", ""}}));
    }
    // Opened as another module does: created with "RETURN=SI" and a finish callback,
    // shown modally; `keys` runs once the modal loop has started.
    int pick(std::function<void(CatalogListForm&)> keys, bool& finished, QStringList& results)
    {
        finished = false;
        onModal("TfrmHealthSettingsTGls", [&](TfrmBase& f) {
            auto& list = dynamic_cast<CatalogListForm&>(f);
            EXPECT_TRUE(list.pickMode());
            EXPECT_TRUE(list.acAceptar->isVisible());
            EXPECT_EQ(list.acAceptar->text(), QStringLiteral("Seleccionar"));
            EXPECT_FALSE(list.tvDatos->columnByField("NombreTGls")->Visible());
            keys(list);
        });
        StringList lines;
        lines.add(QStringLiteral("RETURN=SI"));
        TfrmBase* form = shell->createForm(kLibrary, "TfrmHealthSettingsTGls", &lines,
                                          [&](QObject*, StringList& r) {
                                              finished = true;
                                              for (int i = 0; i < r.count(); ++i)
                                                  results << r[i];
                                          },
                                          nullptr);
        EXPECT_NE(form, nullptr);
        if (!form)
            return -1;
        return form->showModal();
    }
};

TEST_F(ObjectionPickList, TabReturnsTheFocusedCodeAndEscReturnsNothing)
{
    bool finished = false;
    QStringList results;
    const int ok = pick(
        [](CatalogListForm& list) {
            ASSERT_TRUE(list.tbDatos()->Locate("CodigoGls", "TA02"));
            list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
            fd::focus(list.tvDatos);
            fd::pressKey(list.tvDatos, Qt::Key_Tab);
        },
        finished, results);
    // The finish callback runs only when the form closes with OK.
    EXPECT_EQ(ok, mrOk);
    EXPECT_TRUE(finished);
    EXPECT_EQ(results, QStringList{"result=TA02"});

    results.clear();
    const int cancel = pick(
        [](CatalogListForm& list) {
            fd::focus(list.tvDatos);
            fd::pressKey(list.tvDatos, Qt::Key_Escape);
        },
        finished, results);
    EXPECT_EQ(cancel, mrCancel);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(ObjectionPickList, WithoutReturnTheListNeverOffersSeleccionar)
{
    CatalogListForm* list = catalog->openList("TfrmHealthSettingsTGls");
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->pickMode());
    EXPECT_FALSE(list->acAceptar->isVisible());
    EXPECT_TRUE(list->tvDatos->columnByField("NombreTGls")->Visible());
    QStringList shown;
    for (GridColumn* c : list->tvDatos->visibleColumns())
        shown << c->Caption();
    EXPECT_EQ(shown, (QStringList{"Código", "Nombre de la Glosa", "Observación"}));
}

} // namespace
} // namespace hs

namespace hs {
namespace {

// What a newcomer meets with scripts/run --standin: every small catalogue opens on
// the demo replies and so does the editor of its first row.
TEST_F(SmallCatalogs, DemoRepliesFillEveryListAndItsEditor)
{
    server.loadFixtures(QDir(qEnvironmentVariable("QUORLA_SOURCE_DIR")).filePath("testing/fixtures/health"));
    for (const ListCase& c : listCases()) {
        SCOPED_TRACE(c.list);
        CatalogListForm* list = catalog->openList(c.list);
        ASSERT_TRUE(list);
        EXPECT_GT(list->tbDatos()->RecordCount(), 1);
        int rows = 0;
        onModal(c.editor, [&](TfrmBase& form) {
            rows = dynamic_cast<CatalogEditorForm&>(form).tbRegistro()->RecordCount();
        });
        ASSERT_TRUE(fd::trigger(list, "acEditar"));
        fd::processEvents();
        EXPECT_GE(rows, 1);
        catalog->close(list);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace hs
