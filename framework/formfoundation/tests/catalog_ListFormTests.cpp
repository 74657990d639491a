// A catalogue list built from a table, against the stand-in server: the list call,
// permission keys by server generation, new/edit/delete through a scripted editor,
// the returned row applied by key, detail actions and the pick-list mode.
#include "framework/clientruntime/TCPClientUnt.h"
#include "testing/moduletest/ModuleFixture.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/standin/StandInServer.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------- the catalogue under test

const CatalogListSpec kTestSalas{
    .formClass = "TfrmCatalogTestSala",
    .caption = "Sala de Cirugía",
    .library = "HEALTHSETTINGSSDE",
    .editorClass = "TfrmCatalogTestSalE",
    .contextKeys = {"SedeId"},
    .list = {.method = "getSalas", .params = {ctx("SedeId")}, .target = "tbDatos", .sides = {{"Sede", "tbSede"}, {"Regimenes", "tbRegimenes"}}, .index = "CodigoSala"},
    .columns = {{.objectName = "tvDatosCodigoSala", .field = "CodigoSala", .caption = "Código"},
                {.objectName = "tvDatosNombreSala", .field = "NombreSala", .caption = "Nombre Sala"},
                {.objectName = "tvDatosActiva", .field = "Activa", .caption = "Activa", .valueMap = {{"S", "Si"}}},
                {.objectName = "tvDatosRegimen", .field = "Regimen", .caption = "Régimen", .names = {.dataset = "tbRegimenes", .keyField = "Regimen", .nameField = "NombreReg"}}},
    .editorParams = {opLine(), ctxLine("SedeId"), rowLine("SalaId")},
    .keyFields = {"SalaId"},
    .resultName = "Sala",
    .gates = {{.rule = byOption("SDE"), .withheld = Act::New | Act::Delete}},
    .addMenu = true,
    .excelName = "Salas",
    .pick = {.supported = true, .resultField = "CodigoSala", .hideColumns = {"Nombre Sala"}},
    .details = {{.name = "acDetalle",
                 .caption = "Detalle Sala",
                 .formClass = "TfrmCatalogTestDet",
                 .params = {rowLine("SalaId"), ctxLine("SedeId"), constLine("Modo", "X")},
                 .sameForm = true,
                 .libraryFromRule = byOption("SDE")},
                // Placed by its form (in a menu): no button on the bar.
                {.name = "acDetalleMenu",
                 .caption = "Detalle en Menú",
                 .formClass = "TfrmCatalogTestDet",
                 .params = {rowLine("SalaId")},
                 .shortcut = QKeySequence(),
                 .button = false}},
    .afterLoad =
        [](CatalogListForm& f) {
            f.setWindowTitle("Salas de Cirugía Sede " + f.str("tbSede", "CodigoSede") + " - " +
                             f.str("tbSede", "NombreSede"));
        },
};
QUORLA_REGISTER_CATALOG_LIST(kTestSalas);

// Refused, "Nuevo" shows disabled while "Eliminar" keeps its row rule and opens nothing.
const CatalogListSpec kTestSalasKeep{
    .formClass = "TfrmCatalogTestSalaKeep",
    .caption = "Sala de Cirugía",
    .library = "HEALTHSETTINGSSDE",
    .editorClass = "TfrmCatalogTestSalE",
    .contextKeys = {"SedeId"},
    .list = {.method = "getSalas", .params = {ctx("SedeId")}, .index = "CodigoSala"},
    .columns = {{.objectName = "tvDatosCodigoSala", .field = "CodigoSala", .caption = "Código"}},
    .editorParams = {opLine(), rowLine("SalaId")},
    .keyFields = {"SalaId"},
    .resultName = "Sala",
    .gates = {{.rule = byOption("SDE"), .withheld = Act::New},
              {.rule = byOption("SDE"), .withheld = Act::Delete, .keepsEnabling = true}},
};
QUORLA_REGISTER_CATALOG_LIST(kTestSalasKeep);

// A list without pick-list selection: Esc only.
const CatalogListSpec kTestSecciones{
    .formClass = "TfrmCatalogTestSecV",
    .caption = "Secciones",
    .editorClass = "TfrmCatalogTestSalE",
    .list = {.method = "getSeccionesLab", .target = "tbDatos", .index = "SeccionId"},
    .columns = {{.objectName = "tvDatosCodigoSec", .field = "CodigoSec", .caption = "Sección"},
                {.objectName = "tvDatosIndAnexo", .field = "IndAnexo", .caption = "", .imageMap = {{"1", "attachs"}}}},
    .editorParams = {opLine(), rowLine("SeccionId")},
    .keyFields = {"SeccionId"},
    .resultName = "Seccion",
    .dblClick = CatalogListSpec::Dbl::None,
    .pick = {.supported = true, .resultField = "CodigoSec", .selectAction = false},
};
QUORLA_REGISTER_CATALOG_LIST(kTestSecciones);

// Enter selects (editing moves to Ctrl+Enter), the result is a number added to the
// results already there, and Select has no enabling rule: an empty list returns "0".
const CatalogListSpec kTestNumeros{
    .formClass = "TfrmCatalogTestNumV",
    .caption = "Secciones",
    .editorClass = "TfrmCatalogTestSalE",
    .list = {.method = "getSeccionesLab", .index = "SeccionId"},
    .columns = {{.objectName = "tvDatosCodigoSec", .field = "CodigoSec", .caption = "Sección"}},
    .editorParams = {opLine(), rowLine("SeccionId")},
    .keyFields = {"SeccionId"},
    .resultName = "Seccion",
    .pick = {.supported = true,
             .selectKey = QKeySequence(Qt::Key_Return),
             .selectNeedsRow = false,
             .keepResults = true,
             .result = [](CatalogListForm& f) { return QString::number(f.num("tbDatos", "SeccionId")); }},
};
QUORLA_REGISTER_CATALOG_LIST(kTestNumeros);

// Codes of a group read from a text key with a default; Tab and Enter both select,
// the code comes back as a number, the detail is hidden in pick mode and the editor
// opens under the program its rule resolves to.
const CatalogListSpec kTestCodigos{
    .formClass = "TfrmCatalogTestCodV",
    .caption = "Códigos",
    .editorClass = "TfrmCatalogTestSalE",
    .contextStrings = {"GRUPOID"},
    .contextDefaults = {{"GRUPOID", "GN"}},
    .list = {.method = "getCodigos", .params = {{"GrupoId", ctx("GRUPOID")}}},
    .columns = {{.field = "Codigo", .caption = "Código"}},
    .editorParams = {opLine(), ctxLine("GrupoId", "GRUPOID"), rowLine("Codigo")},
    .keyFields = {"Codigo"},
    .resultName = "Codigo",
    .editorLibraryFromRule = byOption("COD"),
    .pick = {.supported = true,
             .resultField = "Codigo",
             .alsoSelectKey = QKeySequence(Qt::Key_Return),
             .selectNeedsRow = false,
             .convert = PickResult::Number,
             .hideActions = {"acDetalle"}},
    .details = {{.name = "acDetalle", .caption = "Detalle", .formClass = "TfrmCatalogTestDet", .params = {rowLine("Codigo")}}},
};
QUORLA_REGISTER_CATALOG_LIST(kTestCodigos);

// Beds: grouped by site and location, hidden grouping columns, taller group rows.
const CatalogListSpec kTestCamas{
    .formClass = "TfrmCatalogTestCama",
    .caption = "Inventario Camas",
    .editorClass = "TfrmCatalogTestSalE",
    .list = {.method = "getCamas", .params = {{"Ano", constant("0")}, {"Params", dataset("tbParams")}}, .target = "tbDatos", .index = "SedeId;UbicacionId", .serverClass = "", .fieldsTemplate = "tbDatosFld"},
    .columns = {{.objectName = "tvDatosNombreSede", .field = "NombreSede", .caption = "Sede", .width = 0, .hidden = true, .groupIndex = 0},
                {.objectName = "tvDatosNombreUbc", .field = "NombreUbc", .caption = "Nombre Ubicación", .width = 0, .hidden = true, .groupIndex = 1},
                {.objectName = "tvDatosCodigoCama", .field = "CodigoCama", .caption = "Número"}},
    .editorParams = {opLine(), rowLine("CamaId")},
    .keyFields = {"CamaId"},
    .resultName = "Cama",
    .dataModule =
        [](QObject* owner) {
            return new ModuleData(owner, {{"tbParams", {{"NumeroNit", ftString, 15}}},
                                          {"tbDatosFld", {{"IndAnexo", ftInteger}}}});
        },
    .groupRowHeight = 25,
};
QUORLA_REGISTER_CATALOG_LIST(kTestCamas);

// A list with behaviour of its own: an extra action from the hook, a hook after each load.
class TfrmCatalogTestSalaPlus : public CatalogListForm {
public:
    explicit TfrmCatalogTestSalaPlus(QObject* owner = nullptr) : CatalogListForm(kTestSalas, owner)
    {
        setFormClassName(QStringLiteral("TfrmCatalogTestSalaPlus"));
    }
    int loads = 0;

protected:
    void createActions() override
    {
        Action* a = acManager->addAction(QStringLiteral("acImprimir"), QStringLiteral("Imprimir"), this);
        addBarButton(a, QStringLiteral("btImprimir"));
        a->setExecuteHandler([](Action&) {});
        a->setUpdateHandler([this](Action& act) { act.setEnabled(tbDatos()->RecordCount() > 1); });
    }
    void afterLoad() override { ++loads; }
};
QUORLA_REGISTER_FORM(TfrmCatalogTestSalaPlus);

// ---------------------------------------------------------------- scripted forms opened by the list

struct OpenedForm {
    QString library, className, params;
    bool docked = false, sameForm = false;
};

// The editor double: records its parameters and, once shown modally, runs the test's script.
class TfrmCatalogTestSalE : public TfrmBase {
public:
    using TfrmBase::TfrmBase;
    static inline std::function<void(TfrmCatalogTestSalE&)> script;
    StringList params;
    void doCreateForm(StringList& AParams) override { params = AParams; }

    // Returns one row as an editor does: the dataset under the result name, then "Operacion".
    void returnRow(const QString& resultName, int op, int salaId, const QString& codigo, const QString& nombre)
    {
        auto* ds = new TClientDataSet(QStringLiteral("tbTrabajo"), this);
        ds->FieldDefs().Add(QStringLiteral("SalaId"), ftInteger);
        ds->FieldDefs().Add(QStringLiteral("CodigoSala"), ftString, 10);
        ds->FieldDefs().Add(QStringLiteral("NombreSala"), ftString, 60);
        ds->CreateDataSet();
        ds->AppendRecord({salaId, codigo, nombre});
        AddResultParam(resultName, ds, true);
        AddResultParam(QStringLiteral("Operacion"), op);
        Close(mrOk);
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        TfrmBase::showEvent(e);
        QPointer<TfrmCatalogTestSalE> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && script)
                script(*self);
            else if (self)
                self->Close(mrCancel);
        });
    }
};
QUORLA_REGISTER_FORM(TfrmCatalogTestSalE);

class CatalogListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        moduletest::pointProgramAt(server, folder.path());
        newSession(QStringLiteral("4.0"));
        server.on(QStringLiteral("TConsole.getPermisosPrg"), StandInReply::value(QStringLiteral("RUN=S,MOD=S,SDE=S")));
        TfrmCatalogTestSalE::script = nullptr;
    }
    void TearDown() override
    {
        delete list;
        TfrmCatalogTestSalE::script = nullptr;
        dm.reset();
        server.stop();
        ProgramFolder::setPath(QString());
    }

    void newSession(const QString& version)
    {
        dm = moduletest::openSession(server, QStringLiteral("S-1"));
        dm->svrParams().setValue(QStringLiteral("VERSION"), version);
    }

    // A reply whose "result" (and further named members) are tables; a column named *Id is an integer.
    static QByteArray tables(const QList<std::tuple<QString, QStringList, QList<QStringList>>>& members)
    {
        QByteArray json = "{";
        for (int m = 0; m < members.size(); ++m) {
            const auto& [name, fields, rows] = members[m];
            json += (m ? "," : "") + QByteArray("\"") + name.toUtf8() + "\":{\"table\":[";
            for (int i = 0; i < fields.size(); ++i) {
                const bool isInt = fields[i].endsWith(QStringLiteral("Id"));
                json += (i ? "," : "") + QByteArray("[\"") + fields[i].toUtf8() + (isInt ? "\",3,0]" : "\",1,60]");
            }
            json += "],\"data\":[";
            for (int r = 0; r < rows.size(); ++r) {
                json += r ? ",[" : "[";
                for (int i = 0; i < rows[r].size(); ++i) {
                    const bool isInt = fields[i].endsWith(QStringLiteral("Id"));
                    json += (i ? "," : "") + (isInt ? rows[r][i].toUtf8() : "\"" + rows[r][i].toUtf8() + "\"");
                }
                json += "]";
            }
            json += "]}";
        }
        return json + "}";
    }

    // Replaces every scripted reply: the rights, then the rooms (a queued reply would
    // otherwise answer first).
    void scriptSalas(const QList<QStringList>& rows, const QString& rights = QStringLiteral("RUN=S,MOD=S,SDE=S"))
    {
        server.clearReplies();
        server.on(QStringLiteral("TConsole.getPermisosPrg"), StandInReply::value(rights));
        server.on(QStringLiteral("THospital.getSalas"),
                  tables({{"result", {"SalaId", "CodigoSala", "NombreSala", "Activa", "Regimen"}, rows},
                          {"Sede", {"CodigoSede", "NombreSede"}, {{"S01", "NORTE"}}},
                          {"Regimenes", {"Regimen", "NombreReg"}, {{"C", "Contributivo"}}}}));
    }

    // Creates a form as the shell does, recording what it is asked to create or open.
    TfrmBase* create(const QString& lib, const QString& cls, StringList* p, TProcFrmBase cb, QObject* owner)
    {
        opened.append({lib, cls, p ? p->text() : QString(), false, false});
        TfrmBase* f = FormRegistry::create(cls, owner);
        if (!f)
            throw AppError("no class " + cls);
        wire(f);
        f->doCloseForm = std::move(cb);
        StringList none;
        f->doCreateForm(p ? *p : none);
        return f;
    }
    void wire(TfrmBase* f)
    {
        f->setDataModuleBase(dm.get());
        f->doCreateFrmbase = [this](const QString& l, const QString& c, StringList* p, TProcFrmBase cb, QObject* o) {
            return create(l, c, p, std::move(cb), o);
        };
        f->doOpenFrmBase = [this](const QString& l, const QString& c, bool same, StringList* p, TProcFrmBase) {
            opened.append({l, c, p ? p->text() : QString(), true, same});
            return nullptr;
        };
    }

    CatalogListForm* openList(const QString& cls, const QStringList& lines, TProcFrmBase finish = {})
    {
        list = qobject_cast<CatalogListForm*>(FormRegistry::create(cls, nullptr));
        EXPECT_NE(list, nullptr);
        wire(list);
        list->doCloseForm = std::move(finish);
        StringList params(lines);
        list->doCreateForm(params);
        list->updateActions();
        return list;
    }

    QStringList column(const QString& field) const
    {
        QStringList out;
        TClientDataSet* ds = list->tbDatos();
        for (int r = 0; r < ds->displayRowCount(); ++r)
            out << ds->cellDisplayText(r, ds->FieldByName(field)->Index());
        return out;
    }
    int callsOf(const QString& classMethod) const { return int(server.requests(classMethod).size()); }
    bool enabled(const char* action) const
    {
        Action* a = list->acManager->find(QString::fromUtf8(action));
        a->update();
        return a->isEnabled();
    }

    QTemporaryDir folder;
    StandInServer server;
    std::unique_ptr<TdmBase> dm;
    QPointer<CatalogListForm> list;
    QList<OpenedForm> opened;
    formdriver::MessageRecorder recorder;
};

const QList<QStringList> kThreeRooms{
    {"7", "Q2", "SALA DOS", "S", "C"}, {"5", "Q1", "SALA UNO", "N", "X"}, {"9", "Q3", "SALA TRES", "S", "C"}};

// ---------------------------------------------------------------- permissions

TEST_F(CatalogListTest, PermissionKeysFollowTheServerGeneration)
{
    struct Case { const char* version; const char* program; };
    const Case cases[] = {{"3.0", "HEALTHSETTINGS.BPL"}, {"", "HEALTHSETTINGS.BPL"}, {"4.0", "HEALTHSETTINGSSDE"},
                          {"4.1", "HEALTHSETTINGSSDE"}, {"10.0", "HEALTHSETTINGSSDE"}};
    // Refused: the old key "SDE" and the new key "MOD" are both "N".
    scriptSalas(kThreeRooms, QStringLiteral("RUN=S,SDE=N,MOD=N"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        newSession(QString::fromUtf8(c.version));
        openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("SedeId=4")});
        StandInRequest asked;
        for (const StandInRequest& r : server.requests())
            if (r.classMethod() == QStringLiteral("TConsole.getPermisosPrg"))
                asked = r;
        EXPECT_EQ(asked.param(QStringLiteral("CodigoProg")), QString::fromUtf8(c.program));
        EXPECT_FALSE(enabled("acNuevo"));
        EXPECT_TRUE(enabled("acEditar"));
        EXPECT_FALSE(enabled("acEliminar"));
        EXPECT_TRUE(enabled("acDetalle"));
        delete list;
    }
    EXPECT_TRUE(recorder.service.messages().isEmpty());
}

TEST_F(CatalogListTest, AGateKeepingTheRuleLeavesTheActionEnabledDoingNothing)
{
    scriptSalas(kThreeRooms, QStringLiteral("RUN=S,SDE=N,MOD=N"));
    openList(QStringLiteral("TfrmCatalogTestSalaKeep"), {QStringLiteral("SedeId=4")});
    EXPECT_FALSE(enabled("acNuevo"));
    EXPECT_TRUE(enabled("acEliminar"));
    EXPECT_FALSE(list->acManager->find(QStringLiteral("acEliminar"))->execute());
    EXPECT_TRUE(opened.isEmpty());
    // Its own rule still asks for a row.
    delete list;
    scriptSalas({}, QStringLiteral("RUN=S,SDE=N,MOD=N"));
    openList(QStringLiteral("TfrmCatalogTestSalaKeep"), {QStringLiteral("SedeId=4")});
    EXPECT_FALSE(enabled("acEliminar"));
}

TEST_F(CatalogListTest, GrantedRightsKeepEveryAction)
{
    scriptSalas(kThreeRooms);
    openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("SedeId=4")});
    EXPECT_TRUE(enabled("acNuevo"));
    EXPECT_TRUE(enabled("acEditar"));
    EXPECT_TRUE(enabled("acEliminar"));
}

// ---------------------------------------------------------------- loading

TEST_F(CatalogListTest, LoadsWithOneCallSortedWithSideResults)
{
    scriptSalas(kThreeRooms);
    openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("SedeId=4"), QStringLiteral("Otro=1")});
    ASSERT_EQ(callsOf(QStringLiteral("THospital.getSalas")), 1);
    StandInRequest call;
    for (const StandInRequest& r : server.requests())
        if (r.classMethod() == QStringLiteral("THospital.getSalas"))
            call = r;
    EXPECT_EQ(call.paramNames(), QStringList{QStringLiteral("SedeId")});
    EXPECT_EQ(call.param(QStringLiteral("SedeId")), QStringLiteral("4"));
    EXPECT_EQ(column(QStringLiteral("CodigoSala")), (QStringList{"Q1", "Q2", "Q3"}));
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Salas de Cirugía Sede S01 - NORTE"));
    EXPECT_EQ(list->formClassName(), QStringLiteral("TfrmCatalogTestSala"));
    // The grid bound to the list, the shell's bar given the toolbar.
    EXPECT_EQ(list->tvDatos->recordCount(), 3);
    EXPECT_TRUE(list->Menus().contains(static_cast<QToolBar*>(list->tbMenu)));
    // A detail may stay off the bar, its action still there.
    EXPECT_TRUE(list->tbMenu->actions().contains(list->detailAction(QStringLiteral("acDetalle"))));
    EXPECT_FALSE(list->tbMenu->actions().contains(list->detailAction(QStringLiteral("acDetalleMenu"))));
    EXPECT_EQ(list->findChild<QToolButton*>(QStringLiteral("btDetalleMenu")), nullptr);
}

TEST_F(CatalogListTest, ContextKeysAreIntegersZeroWhenAbsentOrNotNumeric)
{
    struct Case { QStringList lines; const char* sent; };
    const Case cases[] = {{{"SedeId=12"}, "12"}, {{}, "0"}, {{"SedeId=abc"}, "0"}, {{"SedeId="}, "0"}};
    scriptSalas({});
    for (const Case& c : cases) {
        openList(QStringLiteral("TfrmCatalogTestSala"), c.lines);
        EXPECT_EQ(server.lastRequest().param(QStringLiteral("SedeId")), QString::fromUtf8(c.sent)) << c.lines.join(',').toStdString();
        EXPECT_EQ(list->ctx(QStringLiteral("SedeId")), QString::fromUtf8(c.sent).toInt());
        delete list;
    }
}

TEST_F(CatalogListTest, ConstantAndDatasetCallParamsTemplateAndGroupedColumns)
{
    server.on(QStringLiteral("THospital.getCamas"),
              tables({{"result",
                       {"CamaId", "SedeId", "UbicacionId", "NombreSede", "NombreUbc", "CodigoCama"},
                       {{"1", "2", "1", "SUR", "PISO 1", "101"},
                        {"2", "1", "1", "NORTE", "PISO 1", "201"},
                        {"3", "1", "2", "NORTE", "UCI", "202"}}}}));
    openList(QStringLiteral("TfrmCatalogTestCama"), {});
    const StandInRequest call = server.lastRequest();
    EXPECT_EQ(call.paramNames(), (QStringList{"Ano", "Params"}));
    EXPECT_EQ(call.param(QStringLiteral("Ano")), QStringLiteral("0"));
    // The criteria go as a table object, with no rows before any search.
    EXPECT_TRUE(call.param(QStringLiteral("Params")).contains(QStringLiteral("\"NumeroNit\"")));
    EXPECT_TRUE(call.param(QStringLiteral("Params")).contains(QStringLiteral("\"data\":[]")))
        << call.param(QStringLiteral("Params")).toStdString();
    // The template's fields are appended to the rows.
    EXPECT_NE(list->tbDatos()->FindField(QStringLiteral("IndAnexo")), nullptr);
    GridView* grid = list->tvDatos;
    EXPECT_FALSE(grid->columnByName(QStringLiteral("tvDatosNombreSede"))->Visible());
    EXPECT_FALSE(grid->columnByName(QStringLiteral("tvDatosNombreUbc"))->Visible());
    EXPECT_TRUE(grid->isGrouped());
    EXPECT_EQ(grid->groupColumns().size(), 2u);
    EXPECT_EQ(grid->GroupRowHeight(), 25);
    EXPECT_EQ(grid->recordCount(), 3);
}

TEST_F(CatalogListTest, ValueMapsChangeOnlyWhatIsShown)
{
    scriptSalas(kThreeRooms);
    openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("SedeId=4")});
    GridView* grid = list->tvDatos;
    GridColumn* activa = grid->columnByName(QStringLiteral("tvDatosActiva"));
    GridColumn* regimen = grid->columnByName(QStringLiteral("tvDatosRegimen"));
    TClientDataSet* ds = list->tbDatos();
    QStringList shown, names, stored;
    for (int r = 0; r < ds->displayRowCount(); ++r) {
        shown << grid->cellText(r, activa);
        names << grid->cellText(r, regimen);
        stored << ds->cellDisplayText(r, ds->FieldByName(QStringLiteral("Activa"))->Index());
    }
    EXPECT_EQ(shown, (QStringList{"", "Si", "Si"}));
    EXPECT_EQ(names, (QStringList{"", "Contributivo", "Contributivo"}));
    EXPECT_EQ(stored, (QStringList{"N", "S", "S"}));
}

TEST_F(CatalogListTest, SubclassHooksRun)
{
    scriptSalas(kThreeRooms);
    openList(QStringLiteral("TfrmCatalogTestSalaPlus"), {QStringLiteral("SedeId=4")});
    auto* plus = dynamic_cast<TfrmCatalogTestSalaPlus*>(list.data());
    ASSERT_NE(plus, nullptr);
    EXPECT_TRUE(enabled("acImprimir"));
    // Its button stands in a group of its own after the detail and before the tools.
    QStringList bar;
    for (QAction* a : plus->tbMenu->actions())
        bar << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
    EXPECT_EQ(bar.mid(bar.indexOf(QStringLiteral("acDetalle"))),
              (QStringList{"acDetalle", "|", "acImprimir", "|", "acHerramientas", "|", "acAceptar"}));
    EXPECT_NE(plus->findChild<QToolButton*>(QStringLiteral("btImprimir")), nullptr);
    EXPECT_EQ(plus->loads, 1);
    StringList again;
    plus->doUpdateForm(again);
    EXPECT_EQ(plus->loads, 2);
    EXPECT_EQ(callsOf(QStringLiteral("THospital.getSalas")), 2);
    // The rows are rebuilt whole, not added to.
    EXPECT_EQ(column(QStringLiteral("CodigoSala")), (QStringList{"Q1", "Q2", "Q3"}));
}

TEST_F(CatalogListTest, AReloadWhoseReplyLeavesOutTheListOrASideTableShowsNoneOfTheLoadBefore)
{
    scriptSalas(kThreeRooms);
    openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("SedeId=4")});
    ASSERT_EQ(list->tvDatos->recordCount(), 3);
    // The site answers with its header only: no rooms, no regimes.
    server.clearReplies();
    server.on(QStringLiteral("TConsole.getPermisosPrg"), StandInReply::value(QStringLiteral("RUN=S,MOD=S,SDE=S")));
    server.on(QStringLiteral("THospital.getSalas"), tables({{"Sede", {"CodigoSede", "NombreSede"}, {{"S02", "SUR"}}}}));
    StringList again;
    list->doUpdateForm(again);
    EXPECT_TRUE(recorder.service.messages().isEmpty());
    EXPECT_EQ(list->tvDatos->recordCount(), 0) << "the rooms of the load before stood for this site's";
    TClientDataSet* regimes = list->dataset(QStringLiteral("tbRegimenes"));
    EXPECT_TRUE(!regimes->Active() || regimes->IsEmpty());
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Salas de Cirugía Sede S02 - SUR"));
    // The grid keeps its columns for the next load.
    scriptSalas(kThreeRooms);
    list->doUpdateForm(again);
    EXPECT_EQ(column(QStringLiteral("CodigoSala")), (QStringList{"Q1", "Q2", "Q3"}));
}

TEST_F(CatalogListTest, CopyToExcelSitsUnderToolsAndOpensTheSheet)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    scriptSalas(kThreeRooms);
    openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("SedeId=4")});
    auto* tools = list->findChild<QMenu*>(QStringLiteral("mnHerramientas"));
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->title(), QStringLiteral("Herramientas"));
    ASSERT_TRUE(tools->actions().contains(list->acExcel));
    EXPECT_EQ(list->acExcel->text(), QStringLiteral("Copiar a Excel"));
    list->acExcel->execute();
    ASSERT_EQ(desktop.opened.size(), 1);
    const QFileInfo sheet(desktop.opened.first());
    EXPECT_TRUE(sheet.exists());
    EXPECT_TRUE(sheet.fileName().startsWith(QStringLiteral("Salas"))) << sheet.fileName().toStdString();
    EXPECT_EQ(sheet.suffix(), QStringLiteral("xlsx"));

    // A list without an export name has no such action.
    delete list;
    server.on(QStringLiteral("THospital.getSeccionesLab"), tables({{"result", {"SeccionId", "CodigoSec"}, {}}}));
    openList(QStringLiteral("TfrmCatalogTestSecV"), {});
    EXPECT_EQ(list->acExcel, nullptr);
    EXPECT_EQ(list->findChild<QMenu*>(QStringLiteral("mnHerramientas")), nullptr);
}

TEST_F(CatalogListTest, IconColumnsShowTheSessionImageOnly)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Images")));
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(folder.filePath(QStringLiteral("Images/attachs.bmp")), "BMP"));
    server.on(QStringLiteral("THospital.getSeccionesLab"),
              tables({{"result", {"SeccionId", "CodigoSec", "IndAnexo"}, {{"1", "HEM", "1"}, {"2", "QUI", "0"}}}}));
    openList(QStringLiteral("TfrmCatalogTestSecV"), {});
    GridView* grid = list->tvDatos;
    GridColumn* mark = grid->columnByName(QStringLiteral("tvDatosIndAnexo"));
    ASSERT_NE(mark, nullptr);
    const int c = mark->logicalIndex();
    EXPECT_EQ(grid->cellText(0, mark), QString());
    EXPECT_FALSE(grid->model()->index(0, c).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_TRUE(grid->model()->index(1, c).data(Qt::DecorationRole).value<QIcon>().isNull());
}

TEST_F(CatalogListTest, MappedColumnsKeepTheirTextsWithTheImagesNamedByIndex)
{
    ASSERT_TRUE(dm);
    const SpecList<ColumnSpec> columns{{.field = "Estado",
                                        .caption = "Estado",
                                        .valueMap = {{"AC", "Abierta"}, {"CE", "Cerrada"}, {"AN", "Anulada"}},
                                        .valueImages = {{"AC", 0}, {"CE", 0}}}};
    GridView grid(nullptr, QStringLiteral("tvPrueba"));
    addSpecColumns(grid, columns);
    setColumnImages(grid, columns, dm.get());
    GridColumn* estado = grid.columnByField(QStringLiteral("Estado"));
    ASSERT_NE(estado, nullptr);
    EXPECT_EQ(estado->Kind, GridCellKind::ImageCombo);
    EXPECT_EQ(estado->Images, dm->ilImages);
    const struct {
        const char* stored;
        const char* shown;
        int image;
    } cases[] = {{"AC", "Abierta", 0}, {"CE", "Cerrada", 0}, {"AN", "Anulada", -1}};
    ASSERT_EQ(estado->ImageItems.Count(), 3);
    for (const auto& c : cases) {
        EXPECT_EQ(estado->ImageItems.descriptionOf(QLatin1String(c.stored)), QLatin1String(c.shown)) << c.stored;
        EXPECT_EQ(estado->ImageItems.imageOf(QLatin1String(c.stored)), c.image) << c.stored;
    }
}

// ---------------------------------------------------------------- editing round trip

TEST_F(CatalogListTest, NewEditDeleteApplyTheEditorsRowByKey)
{
    scriptSalas(kThreeRooms);
    openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("SedeId=4")});
    TClientDataSet* ds = list->tbDatos();
    ASSERT_TRUE(ds->Locate(QStringLiteral("SalaId"), 7));   // Q2 focused

    // New: the lines in order, the focused key sent too; the row comes back and is sorted in.
    StringList got;
    TfrmCatalogTestSalE::script = [&](TfrmCatalogTestSalE& e) {
        got = e.params;
        e.returnRow(QStringLiteral("Sala"), 0, 11, QStringLiteral("Q0"), QStringLiteral("NUEVA"));
    };
    list->acNuevo->execute();
    EXPECT_EQ(got.text(), QStringLiteral("Operacion=0\r\nSedeId=4\r\nSalaId=7\r\n"));
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last().library, QStringLiteral("HEALTHSETTINGSSDE"));
    EXPECT_EQ(opened.last().className, QStringLiteral("TfrmCatalogTestSalE"));
    EXPECT_EQ(column(QStringLiteral("CodigoSala")), (QStringList{"Q0", "Q1", "Q2", "Q3"}));

    // Edit of Q2 while the list was moved to another row meanwhile: the row with the key changes.
    ASSERT_TRUE(ds->Locate(QStringLiteral("SalaId"), 7));
    TfrmCatalogTestSalE::script = [&](TfrmCatalogTestSalE& e) {
        got = e.params;
        ASSERT_TRUE(ds->Locate(QStringLiteral("SalaId"), 9));
        e.returnRow(QStringLiteral("Sala"), 1, 7, QStringLiteral("Q2"), QStringLiteral("SALA DOS B"));
    };
    list->acEditar->execute();
    EXPECT_EQ(got.values(QStringLiteral("Operacion")), QStringLiteral("1"));
    EXPECT_EQ(got.values(QStringLiteral("SalaId")), QStringLiteral("7"));
    EXPECT_EQ(column(QStringLiteral("NombreSala")), (QStringList{"NUEVA", "SALA UNO", "SALA DOS B", "SALA TRES"}));

    // Delete of Q1 while the list sits on Q3: exactly the row whose key matches goes.
    ASSERT_TRUE(ds->Locate(QStringLiteral("SalaId"), 5));
    TfrmCatalogTestSalE::script = [&](TfrmCatalogTestSalE& e) {
        got = e.params;
        ASSERT_TRUE(ds->Locate(QStringLiteral("SalaId"), 9));
        e.returnRow(QStringLiteral("Sala"), 2, 5, QStringLiteral("Q1"), QStringLiteral("SALA UNO"));
    };
    list->acEliminar->execute();
    EXPECT_EQ(got.values(QStringLiteral("Operacion")), QStringLiteral("2"));
    EXPECT_EQ(column(QStringLiteral("CodigoSala")), (QStringList{"Q0", "Q2", "Q3"}));

    // Cancel: nothing comes back and the list stays as it is.
    TfrmCatalogTestSalE::script = [](TfrmCatalogTestSalE& e) { e.Close(mrCancel); };
    list->acEditar->execute();
    EXPECT_EQ(column(QStringLiteral("CodigoSala")), (QStringList{"Q0", "Q2", "Q3"}));
    EXPECT_EQ(callsOf(QStringLiteral("THospital.getSalas")), 1);
}

TEST_F(CatalogListTest, KeysOfTheListRunTheirActions)
{
    struct Case { Qt::Key key; Qt::KeyboardModifiers mods; const char* op; };
    const Case cases[] = {{Qt::Key_Insert, Qt::NoModifier, "0"}, {Qt::Key_Return, Qt::NoModifier, "1"},
                          {Qt::Key_Delete, Qt::NoModifier, "2"}};
    scriptSalas(kThreeRooms);
    openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("SedeId=4")});
    formdriver::show(list);
    for (const Case& c : cases) {
        StringList got;
        TfrmCatalogTestSalE::script = [&](TfrmCatalogTestSalE& e) {
            got = e.params;
            e.Close(mrCancel);
        };
        formdriver::pressKey(list->tvDatos, c.key, c.mods);
        EXPECT_EQ(got.values(QStringLiteral("Operacion")), QString::fromUtf8(c.op)) << c.key;
    }
}

TEST_F(CatalogListTest, DoubleClickEditsOnlyWithRows)
{
    scriptSalas({});
    openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("SedeId=4")});
    EXPECT_FALSE(enabled("acEditar"));
    EXPECT_FALSE(enabled("acEliminar"));
    EXPECT_FALSE(enabled("acDetalle"));
    EXPECT_TRUE(enabled("acNuevo"));
    list->tvDatos->OnDblClick();
    EXPECT_TRUE(opened.isEmpty());

    delete list;
    scriptSalas(kThreeRooms);
    openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("SedeId=4")});
    StringList got;
    TfrmCatalogTestSalE::script = [&](TfrmCatalogTestSalE& e) {
        got = e.params;
        e.Close(mrCancel);
    };
    list->tvDatos->OnDblClick();
    EXPECT_EQ(got.values(QStringLiteral("Operacion")), QStringLiteral("1"));
}

TEST_F(CatalogListTest, DetailOpensDockedUnderTheRulesProgramAfterTheRunCheck)
{
    struct Case { const char* version; const char* library; };
    const Case cases[] = {{"3.0", "HEALTHSETTINGS.BPL"}, {"4.1", "HEALTHSETTINGSSDE"}};
    scriptSalas(kThreeRooms);
    for (const Case& c : cases) {
        newSession(QString::fromUtf8(c.version));
        opened.clear();
        openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("SedeId=4")});
        ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("SalaId"), 9));
        list->detailAction(QStringLiteral("acDetalle"))->execute();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened[0].docked);
        EXPECT_TRUE(opened[0].sameForm);
        EXPECT_EQ(opened[0].library, QString::fromUtf8(c.library));
        EXPECT_EQ(opened[0].params, QStringLiteral("SalaId=9\r\nSedeId=4\r\nModo=X\r\n"));
        delete list;
    }
    // Without "RUN" on that program the base form's refusal stops it.
    newSession(QStringLiteral("4.1"));
    scriptSalas(kThreeRooms, QStringLiteral("MOD=S"));
    opened.clear();
    openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("SedeId=4")});
    try {
        list->detailAction(QStringLiteral("acDetalle"))->execute();
        FAIL() << "refusal expected";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), TfrmBase::refusedRunMessage());
    }
    EXPECT_TRUE(opened.isEmpty());
}

// ---------------------------------------------------------------- pick-list mode

TEST_F(CatalogListTest, PickListModeReturnsTheFocusedCode)
{
    scriptSalas(kThreeRooms);
    struct Case { Qt::Key key; int modal; QString results; bool finished; };
    const Case cases[] = {{Qt::Key_Tab, mrOk, QStringLiteral("result=Q2\r\n"), true},
                          {Qt::Key_Escape, mrCancel, QString(), false}};
    for (const Case& c : cases) {
        bool finished = false;
        QString results;
        openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("RETURN=SI")},
                 [&](QObject*, StringList& r) {
                     finished = true;
                     results = r.text();
                 });
        EXPECT_TRUE(list->pickMode());
        EXPECT_EQ(list->FocusCtl(), list->tvDatos);
        EXPECT_TRUE(list->acAceptar->isVisible());
        EXPECT_EQ(list->acAceptar->shortcut(), QKeySequence(Qt::Key_Tab));
        EXPECT_FALSE(list->tvDatos->columnByName(QStringLiteral("tvDatosNombreSala"))->Visible());
        ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("SalaId"), 7));
        // A line already among the results goes: "result" comes back alone.
        list->AddResultParam(QStringLiteral("Previo"), QStringLiteral("1"));
        list->setFreeOnClose(false);
        const Qt::Key key = c.key;
        formdriver::whenModal([&, key](QWidget*) {
            formdriver::focus(list->tvDatos);
            formdriver::pressKey(list->tvDatos, key);
        });
        EXPECT_EQ(list->showModal(), c.modal);
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(results, c.results);
        delete list;
    }
}

TEST_F(CatalogListTest, PickListWithoutReturnOrWithoutSelection)
{
    scriptSalas(kThreeRooms);
    openList(QStringLiteral("TfrmCatalogTestSala"), {QStringLiteral("SedeId=4")});
    EXPECT_FALSE(list->pickMode());
    EXPECT_FALSE(list->acAceptar->isVisible());
    EXPECT_TRUE(list->tvDatos->columnByName(QStringLiteral("tvDatosNombreSala"))->Visible());
    delete list;

    // Sections: Esc closes with no result and there is no select action, not even on Tab.
    server.clearReplies();
    server.on(QStringLiteral("TConsole.getPermisosPrg"), StandInReply::value(QStringLiteral("RUN=S")));
    server.on(QStringLiteral("THospital.getSeccionesLab"),
              tables({{"result", {"SeccionId", "CodigoSec"}, {{"1", "HEM"}, {"2", "QUI"}}}}));
    bool finished = false;
    openList(QStringLiteral("TfrmCatalogTestSecV"), {QStringLiteral("RETURN=SI")},
             [&](QObject*, StringList&) { finished = true; });
    EXPECT_FALSE(list->acAceptar->isVisible());
    EXPECT_FALSE(list->acAceptar->hasExecuteHandler());
    list->setFreeOnClose(false);
    formdriver::whenModal([&](QWidget*) {
        formdriver::focus(list->tvDatos);
        formdriver::pressKey(list->tvDatos, Qt::Key_Tab);
        EXPECT_TRUE(list->Results().isEmpty());
        formdriver::pressKey(list->tvDatos, Qt::Key_Escape);
    });
    EXPECT_EQ(list->showModal(), mrCancel);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(list->Results().isEmpty());
}

TEST_F(CatalogListTest, PickListVariantsSelectOnEnterAndConvertTheResult)
{
    struct Case { QList<QStringList> rows; QString results; };
    const Case cases[] = {{{{"2", "QUI"}}, QStringLiteral("Previo=1\r\nresult=2\r\n")},
                          {{}, QStringLiteral("Previo=1\r\nresult=0\r\n")}};
    for (const Case& c : cases) {
        server.clearReplies();
        server.on(QStringLiteral("TConsole.getPermisosPrg"), StandInReply::value(QStringLiteral("RUN=S")));
        server.on(QStringLiteral("THospital.getSeccionesLab"), tables({{"result", {"SeccionId", "CodigoSec"}, c.rows}}));
        QString results;
        openList(QStringLiteral("TfrmCatalogTestNumV"), {QStringLiteral("RETURN=SI")},
                 [&](QObject*, StringList& r) { results = r.text(); });
        EXPECT_EQ(list->acAceptar->shortcut(), QKeySequence(Qt::Key_Return));
        EXPECT_EQ(list->acEditar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
        list->updateActions();
        EXPECT_TRUE(list->acAceptar->isEnabled());
        list->AddResultParam(QStringLiteral("Previo"), QStringLiteral("1"));
        list->setFreeOnClose(false);
        formdriver::whenModal([&](QWidget*) {
            formdriver::focus(list->tvDatos);
            formdriver::pressKey(list->tvDatos, Qt::Key_Return);
        });
        EXPECT_EQ(list->showModal(), mrOk);
        EXPECT_EQ(results, c.results);
        delete list;
        list = nullptr;
    }
}

TEST_F(CatalogListTest, PickListSelectsOnEitherKeyAndReturnsTheCodeAsANumber)
{
    struct Case { QList<QStringList> rows; Qt::Key key; QString results; };
    const Case cases[] = {{{{"0110"}}, Qt::Key_Tab, QStringLiteral("result=110\r\n")},
                          {{{"0110"}}, Qt::Key_Return, QStringLiteral("result=110\r\n")},
                          {{{"A7"}}, Qt::Key_Tab, QStringLiteral("result=0\r\n")},
                          {{}, Qt::Key_Tab, QStringLiteral("result=0\r\n")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.results.toStdString() + " " + std::to_string(c.key));
        server.clearReplies();
        server.on(QStringLiteral("TConsole.getPermisosPrg"), StandInReply::value(QStringLiteral("RUN=S,MOD=S")));
        server.on(QStringLiteral("THospital.getCodigos"), tables({{"result", {"Codigo"}, c.rows}}));
        QString results;
        openList(QStringLiteral("TfrmCatalogTestCodV"), {QStringLiteral("RETURN=SI")},
                 [&](QObject*, StringList& r) { results = r.text(); });
        EXPECT_EQ(list->acAceptar->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::Key_Tab), QKeySequence(Qt::Key_Return)}));
        EXPECT_EQ(list->acEditar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
        // The detail is neither shown nor reachable by its key.
        Action* detalle = list->detailAction(QStringLiteral("acDetalle"));
        EXPECT_FALSE(detalle->isVisible());
        EXPECT_FALSE(detalle->hasExecuteHandler());
        list->setFreeOnClose(false);
        const Qt::Key key = c.key;
        formdriver::whenModal([&, key](QWidget*) {
            formdriver::focus(list->tvDatos);
            formdriver::pressKey(list->tvDatos, key);
        });
        EXPECT_EQ(list->showModal(), mrOk);
        EXPECT_EQ(results, c.results);
        EXPECT_TRUE(opened.isEmpty());
        delete list;
        list = nullptr;
    }
    // Outside pick mode the detail stays.
    openList(QStringLiteral("TfrmCatalogTestCodV"), {});
    EXPECT_TRUE(list->detailAction(QStringLiteral("acDetalle"))->isVisible());
    EXPECT_TRUE(list->detailAction(QStringLiteral("acDetalle"))->hasExecuteHandler());
}

TEST_F(CatalogListTest, TextKeysTakeTheirDefaultAndTheEditorOpensUnderItsRulesProgram)
{
    struct Case { const char* version; QStringList lines; const char* grupo; const char* library; };
    const Case cases[] = {{"3.0", {}, "GN", "HEALTHSETTINGS.BPL"},
                          {"4.0", {"GRUPOID="}, "GN", "HEALTHSETTINGSCOD"},
                          {"10.0", {"GRUPOID=AB"}, "AB", "HEALTHSETTINGSCOD"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        newSession(QString::fromUtf8(c.version));
        server.clearReplies();
        server.on(QStringLiteral("TConsole.getPermisosPrg"), StandInReply::value(QStringLiteral("RUN=S,MOD=S,COD=S")));
        server.on(QStringLiteral("THospital.getCodigos"), tables({{"result", {"Codigo"}, {{"0110"}}}}));
        opened.clear();
        openList(QStringLiteral("TfrmCatalogTestCodV"), c.lines);
        EXPECT_EQ(server.requests(QStringLiteral("THospital.getCodigos")).last().param(QStringLiteral("GrupoId")),
                  QString::fromUtf8(c.grupo));
        list->acEditar->execute();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].library, QString::fromUtf8(c.library));
        EXPECT_EQ(opened[0].params, QStringLiteral("Operacion=1\r\nGrupoId=%1\r\nCodigo=0110\r\n").arg(c.grupo));
        delete list;
    }
}

}  // namespace
