// The permission editor: the tree of a module built from the rows (states, spacers,
// looping sub-menus), clicks and their propagation, module switches that keep the
// choices, and Accept sending exactly the granted options of every module.
#include "admin/useradmin/PermissionTreeModel.h"
#include "admin/useradmin/tests/UserAdminFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/CheckStateTree.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QPushButton>
#include <QTest>

namespace useradmin {
namespace {

using Row = PermissionTreeModel::Row;
using Group = PermissionTreeModel::Group;

// Module 2, group "Maestros": program 10 with RUN granted and MOD not; sub-menu 20
// holding program 21 with RUN granted. Module 4, group "Informes": program 40, not granted.
std::vector<Row> filas()
{
    return {
        {2, 1, 0, 1, 10, "1", "Terceros", "Ejecutar", true},
        {2, 1, 0, 1, 10, "2", "Terceros", "Modificar", false},
        {2, 1, 0, 2, 20, "", "Configuración", "", false},
        {2, 1, 20, 1, 21, "1", "Ciudades", "Ejecutar", true},
        {4, 7, 0, 1, 40, "1", "Balance", "Ejecutar", false},
    };
}

std::vector<Group> grupos()
{
    return {{2, 1, 1, "Maestros"}, {4, 7, 1, "Informes"}};
}

// The first node with that text.
int node(const PermissionTreeModel& m, const QString& text)
{
    for (int i = 0; i < int(m.nodes().size()); ++i)
        if (m.nodes()[size_t(i)].text == text)
            return i;
    return -1;
}

PermissionTreeModel modelo(std::vector<Row> rows = filas())
{
    PermissionTreeModel m;
    m.setRows(std::move(rows));
    m.setGroups(grupos());
    m.showModule(2);
    return m;
}

TEST(PermissionTreeModelTest, StatesComeFromTheOptionsUpAndSpacersCarryNoBox)
{
    PermissionTreeModel m = modelo();
    const struct {
        const char* text;
        int state;
    } expected[] = {{"Maestros", 3}, {"Terceros", 3}, {"Ejecutar", 2}, {"Modificar", 1},
                    {"Configuración", 2}, {"Ciudades", 2}};
    for (const auto& e : expected)
        EXPECT_EQ(m.state(node(m, QString::fromUtf8(e.text))), e.state) << e.text;
    // A spacer closes every item, the group and the top level.
    int spacers = 0;
    for (const auto& n : m.nodes())
        if (n.text.isEmpty()) {
            ++spacers;
            EXPECT_EQ(n.state, 0);
            EXPECT_TRUE(n.children.empty());
        }
    EXPECT_EQ(spacers, 5);
    EXPECT_EQ(m.topLevel().size(), 2u);
    // Option nodes carry their row numbers, in the index order.
    EXPECT_EQ(m.nodes()[size_t(node(m, "Modificar"))].row, 2);
    EXPECT_EQ(m.nodes()[size_t(node(m, "Ciudades")) + 1].row, 4);
}

TEST(PermissionTreeModelTest, AClickSetsEverythingBelowAndRecomputesAbove)
{
    PermissionTreeModel m = modelo();
    const int grupo = node(m, "Maestros");
    const int terceros = node(m, "Terceros");
    const int modificar = node(m, "Modificar");
    const int config = node(m, "Configuración");
    const struct {
        int clicked;
        int grupo, terceros, modificar, config;
    } steps[] = {
        {grupo, 1, 1, 1, 1},       // partly → none, all the way down
        {grupo, 2, 2, 2, 2},       // none → all
        {modificar, 3, 3, 1, 2},   // one option revoked: its program and the group partly
        {terceros, 3, 1, 1, 2},    // partly → none
    };
    for (const auto& s : steps) {
        EXPECT_TRUE(m.click(s.clicked));
        EXPECT_EQ(m.state(grupo), s.grupo);
        EXPECT_EQ(m.state(terceros), s.terceros);
        EXPECT_EQ(m.state(modificar), s.modificar);
        EXPECT_EQ(m.state(config), s.config);
    }
    // A spacer has no box: nothing changes.
    const int spacer = m.nodes()[size_t(terceros)].children.back();
    EXPECT_FALSE(m.click(spacer));
}

TEST(PermissionTreeModelTest, ModuleSwitchesKeepTheChoicesAndOnlyGrantedOptionsAreSent)
{
    PermissionTreeModel m = modelo();
    m.click(node(m, "Terceros"));   // partly → none
    m.showModule(4);
    m.click(node(m, "Balance"));    // none → all
    m.showModule(2);
    EXPECT_EQ(m.state(node(m, "Terceros")), 1);
    EXPECT_EQ(m.state(node(m, "Configuración")), 2);
    // Ciudades (row 4) and Balance (row 5); never the sub-menu's row 3.
    EXPECT_EQ(m.grantedRows(), (std::vector<int>{4, 5}));
    m.click(node(m, "Maestros"));
    m.click(node(m, "Maestros"));
    m.click(node(m, "Maestros"));
    m.showModule(4);
    m.click(node(m, "Informes"));
    EXPECT_EQ(m.grantedRows(), std::vector<int>{});
}

TEST(PermissionTreeModelTest, ASubMenuHoldingItselfIsSkippedAndTheRestStillBuilds)
{
    std::vector<Row> rows = filas();
    // Sub-menu 31 holds itself, and 32, which holds 31 again.
    rows.push_back({2, 1, 0, 3, 31, "", "Bucle", "", false});
    rows.push_back({2, 1, 31, 2, 31, "", "Propio", "", false});
    rows.push_back({2, 1, 31, 1, 32, "", "Dentro", "", false});
    rows.push_back({2, 1, 32, 1, 31, "", "Otra vez", "", false});
    rows.push_back({2, 1, 32, 2, 33, "1", "Hoja", "Ejecutar", true});
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::tie(a.moduloId, a.moduloGrp, a.padreId, a.ordenId, a.itemMenuId, a.itemId) <
               std::tie(b.moduloId, b.moduloGrp, b.padreId, b.ordenId, b.itemMenuId, b.itemId);
    });
    PermissionTreeModel m = modelo(rows);
    EXPECT_EQ(m.skippedLoops(), 2);
    EXPECT_EQ(node(m, "Propio"), -1);
    EXPECT_NE(node(m, "Dentro"), -1);
    EXPECT_EQ(node(m, "Otra vez"), -1);
    EXPECT_EQ(m.state(node(m, "Bucle")), 2);
    EXPECT_EQ(m.state(node(m, "Terceros")), 3);
}

// --- The form

inline const QStringList kModuloCols{"ModuloId:I", "NombreMod", "OrdenId:I", "ModuloGrp:I", "OrdenGrp:I", "NombreGrp"};
inline const QStringList kPermisoCols{"ModuloId:I", "ModuloGrp:I", "PadreId:I", "OrdenId:I",  "ItemMenuId:I",
                                      "ItemId:I",   "NombreItm",   "NombreItem", "Autorizado:S1"};

QByteArray permisosReply()
{
    QList<QVariantList> rows;
    for (const Row& r : filas())
        rows << QVariantList{r.moduloId, r.moduloGrp, r.padreId, r.ordenId, r.itemMenuId,
                             r.itemId.isEmpty() ? QVariant() : QVariant(r.itemId.toInt()), r.nombreItm, r.nombreItem,
                             r.autorizado ? QStringLiteral("S") : QStringLiteral("N")};
    // Out of the index order, as a server may send them.
    std::reverse(rows.begin(), rows.end());
    return Reply()
        .table("Modulos", kModuloCols, {{4, "CONTABILIDAD", 2, 7, 1, "Informes"}, {2, "GENERAL", 1, 1, 1, "Maestros"}})
        .table("Permisos", kPermisoCols, rows);
}

class PermissionEditorTest : public UserAdminFixture {
protected:
    void SetUp() override
    {
        UserAdminFixture::SetUp();
        reply(QStringLiteral("TConsole.getPermisosUsuario4"), permisosReply());
        reply(QStringLiteral("TConsole.getPermisosPerfil4"), permisosReply());
        reply(QStringLiteral("TConsole.ActualizarPermisosUser4"), Reply().value("result", "OK"));
    }
    TfrmBase* openEditor(const QStringList& lines) { return open(QStringLiteral("TfrmUserAdminAutr"), lines); }
    static CheckStateTree* tree(TfrmBase* f) { return find<CheckStateTree>(f, QStringLiteral("tvPermisos")); }
    static ImageComboBox* modulo(TfrmBase* f) { return find<ImageComboBox>(f, QStringLiteral("dbModuloId")); }
    static QTreeWidgetItem* item(TfrmBase* f, const QString& text)
    {
        const auto found = tree(f)->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The rows of the "Permisos" table the latest save sent.
    QList<QVariantMap> sent() const
    {
        const QList<StandInRequest> all = calls(QStringLiteral("TConsole.ActualizarPermisosUser4"));
        if (all.isEmpty())
            return {};
        for (const QString& line : all.last().paramLines())
            if (line.startsWith(QStringLiteral("Permisos=")))
                return fd::tableRows(line.mid(9));
        return {};
    }
};

TEST_F(PermissionEditorTest, TheKeyChoosesTheMethodsAndTheCaptions)
{
    const struct {
        QStringList lines;
        const char* method;
        QStringList params;
        const char* caption;
    } cases[] = {
        {{"UsuarioId=7"}, "TConsole.getPermisosUsuario4", {"UsuarioId=7", "PerfilId=0"}, "Permisos x Usuario"},
        {{"PerfilId=3"}, "TConsole.getPermisosPerfil4", {"UsuarioId=0", "PerfilId=3"}, "Permisos x Perfil"},
        {{"UsuarioId=7", "PerfilId=3"}, "TConsole.getPermisosUsuario4", {"UsuarioId=7", "PerfilId=3"},
         "Permisos x Perfil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(',').toStdString());
        const int before = int(calls(QString::fromLatin1(c.method)).size());
        TfrmBase* f = openEditor(c.lines);
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(int(calls(QString::fromLatin1(c.method)).size()), before + 1);
        EXPECT_EQ(lastParams(QString::fromLatin1(c.method)), c.params);
        EXPECT_EQ(f->Caption(), QString::fromLatin1(c.caption));
        // The page's caption has a blank at each end.
        EXPECT_EQ(find<PageControl>(f, QStringLiteral("pcDatos"))->tabText(0),
                  QLatin1Char(' ') + QString::fromLatin1(c.caption) + QLatin1Char(' '));
        f->Close(mrCancel);
    }
}

// Aceptar sends the grants as the tree holds them: a reply without the modules or the
// permission rows opens no tree that would show, and store, none granted.
TEST_F(PermissionEditorTest, AReplyWithoutItsRowsOpensNoTreeThatWouldStoreNoGrant)
{
    const QList<QVariantList> permiso{{2, 1, 0, 1, 10, QVariant(), "Terceros", "", "S"}};
    const QList<QVariantList> modulo{{2, "GENERAL", 1, 1, 1, "Maestros"}};
    const QByteArray sinPermisos = Reply().table("Modulos", kModuloCols, modulo);
    const QByteArray sinModulos = Reply().table("Permisos", kPermisoCols, permiso);
    for (const QByteArray& answer : {sinPermisos, sinModulos}) {
        reply(QStringLiteral("TConsole.getPermisosUsuario4"), answer);
        messages.clear();
        QString refusal;
        TfrmBase* f = nullptr;
        try {
            f = openEditor({"UsuarioId=7"});
        } catch (const AppError& e) {
            refusal = e.message();
        }
        EXPECT_EQ(f, nullptr);
        const QString shown = refusal + messages.texts().join('\n');
        EXPECT_TRUE(shown.contains(QStringLiteral("no devolvió los módulos y permisos"))) << shown.toStdString();
    }
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarPermisosUser4")).isEmpty());
}

TEST_F(PermissionEditorTest, TheTreeShowsTheStatesAndOnlyAClickOnTheBoxChangesThem)
{
    TfrmBase* f = openEditor({"UsuarioId=7"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(modulo(f)->currentText(), QStringLiteral("GENERAL"));
    QTreeWidgetItem* grupo = item(f, "Maestros");
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(CheckStateTree::stateOf(grupo), 3);
    EXPECT_EQ(CheckStateTree::stateOf(item(f, "Terceros")), 3);
    EXPECT_EQ(CheckStateTree::stateOf(item(f, QStringLiteral("Configuración"))), 2);
    EXPECT_EQ(CheckStateTree::stateOf(item(f, "Ciudades")), 2);
    EXPECT_EQ(grupo->foreground(0).color(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(grupo->sizeHint(0).height(), 22);
    QTreeWidgetItem* spacer = grupo->child(grupo->childCount() - 1);
    EXPECT_EQ(spacer->text(0), QString());
    EXPECT_FALSE(spacer->data(0, Qt::DecorationRole).isValid());
    EXPECT_TRUE(grupo->data(0, Qt::DecorationRole).isValid());

    // On the text: nothing. On the box: partly → none, then all.
    tree(f)->expandAll();
    fd::processEvents();
    const QRect r = tree(f)->visualItemRect(grupo);
    QTest::mouseClick(tree(f)->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 2, r.center().y()));
    EXPECT_EQ(CheckStateTree::stateOf(grupo), 3);
    int x = r.left() + 1;
    while (x < r.right() && CheckStateTree::stateOf(grupo) == 3) {
        QTest::mouseClick(tree(f)->viewport(), Qt::LeftButton, {}, QPoint(x, r.center().y()));
        x += 3;
    }
    EXPECT_EQ(CheckStateTree::stateOf(grupo), 1);
    EXPECT_EQ(CheckStateTree::stateOf(item(f, "Ciudades")), 1);
    EXPECT_EQ(CheckStateTree::stateOf(item(f, "Ejecutar")), 1);
    QTest::mouseClick(tree(f)->viewport(), Qt::LeftButton, {}, QPoint(x - 3, r.center().y()));
    EXPECT_EQ(CheckStateTree::stateOf(grupo), 2);
    EXPECT_EQ(CheckStateTree::stateOf(item(f, "Modificar")), 2);

    // Another module and back: as it was left.
    modulo(f)->setItemIndex(1);
    EXPECT_EQ(item(f, "Maestros"), nullptr);
    modulo(f)->setItemIndex(0);
    EXPECT_EQ(CheckStateTree::stateOf(item(f, "Maestros")), 2);
    EXPECT_EQ(CheckStateTree::stateOf(item(f, "Modificar")), 2);
    f->Close(mrCancel);
}

TEST_F(PermissionEditorTest, AcceptSendsTheGrantedOptionsOfEveryModuleAndAFailureKeepsTheDialog)
{
    TfrmBase* f = openEditor({"UsuarioId=7"});
    ASSERT_NE(f, nullptr);
    // Module 4's program granted, then back to module 2 and its RUN of Terceros revoked.
    modulo(f)->setItemIndex(1);
    tree(f)->clickNode(item(f, "Informes"));
    modulo(f)->setItemIndex(0);
    QTreeWidgetItem* terceros = item(f, "Terceros");
    tree(f)->clickNode(terceros->child(0));
    EXPECT_EQ(CheckStateTree::stateOf(terceros), 1);

    server.on(QStringLiteral("TConsole.ActualizarPermisosUser4"), StandInReply::exception(QStringLiteral("caido")));
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: caido")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(CheckStateTree::stateOf(item(f, "Terceros")), 1);

    reply(QStringLiteral("TConsole.ActualizarPermisosUser4"), Reply().value("result", "OK"));
    fd::clickButton(f, QStringLiteral("btAceptar"));
    const QList<StandInRequest> all = calls(QStringLiteral("TConsole.ActualizarPermisosUser4"));
    ASSERT_FALSE(all.isEmpty());
    QStringList names;
    for (const QString& line : all.last().paramLines())
        names << line.section('=', 0, 0);
    EXPECT_EQ(names, (QStringList{"UsuarioId", "PerfilId", "Permisos"}));
    QStringList granted;
    for (const QVariantMap& row : sent()) {
        EXPECT_EQ(row.value("Autorizado").toString(), QStringLiteral("S"));
        granted << row.value("NombreItm").toString();
    }
    EXPECT_EQ(granted, (QStringList{"Ciudades", "Balance"}));
    // Stored: the dialog closed, handing its result to the opener.
    EXPECT_TRUE(request(QStringLiteral("TfrmUserAdminAutr"))->finished);
}

TEST_F(PermissionEditorTest, WithoutTheRightToChangePermissionsTheTreeIsReadOnly)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    // The profile list opens it under its own program code, which loads this module.
    TfrmBase* f = open(QStringLiteral("TfrmUserAdminAutr"), {"PerfilId=3"}, QStringLiteral("USERADMINPRF"));
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(find<QPushButton>(f, QStringLiteral("btAceptar"))->isEnabled());
    QTreeWidgetItem* grupo = item(f, "Maestros");
    tree(f)->clickNode(grupo);
    EXPECT_EQ(CheckStateTree::stateOf(grupo), 3);
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarPermisosPrf4")).isEmpty());
}

// What the server stored is sent once: an opener that fails to take the result has its
// error shown, and the dialog closes all the same, leaving no Aceptar to send it again.
TEST_F(PermissionEditorTest, AStoredGrantOrPasswordClosesItsDialogEvenWhenTheOpenerFails)
{
    reply(QStringLiteral("TConsole.setPalabraClave"), Reply().value("result", "ok"));
    const struct {
        const char* cls;
        QStringList lines;
        const char* method;
    } cases[] = {
        {"TfrmUserAdminAutr", {"UsuarioId=7"}, "TConsole.ActualizarPermisosUser4"},
        {"TfrmUserAdminPass", {"Operacion=0", "UsuarioId=7"}, "TConsole.setPalabraClave"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        messages.clear();
        const bool open = leftOpenWhenTheOpenerFails(QLatin1String(c.cls), c.lines,
                                                     [](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
        EXPECT_FALSE(open) << "the dialog stayed open on what the server stored";
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), 1);
        EXPECT_EQ(messages.texts(), QStringList{"El llamador no pudo tomar el resultado."});
    }
}

} // namespace
} // namespace useradmin
