// Home driven through its tree, cards, icons, links and actions against the stand-in:
// the menu it builds, what running a program asks of the shell, favourites, the folder
// diagrams, the health panel and the authorisations action.
#include "shell/home/tests/HomeFixture.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CardView.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TreeList.h"
#include "platform/widgets/diagram/DiagramView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QRegularExpression>

namespace {

using namespace hometest;
namespace fd = formdriver;

class HomeMenu : public HomeTest {
protected:
    TreeList* tree() { return find<TreeList>(home, QStringLiteral("tvCarpetas")); }
    TClientDataSet* carpeta() { return find<TClientDataSet>(home, QStringLiteral("tbCarpeta")); }
    TClientDataSet* menuDet() { return find<TClientDataSet>(home, QStringLiteral("tbMenuDet")); }
    CardView* cards() { return find<CardView>(home, QStringLiteral("tvDatos")); }
    Action* action(const char* name) { return find<Action>(home, QString::fromLatin1(name)); }
    // Selects the folder's node, as a click on it does.
    void select(int id)
    {
        TreeListNode* node = tree()->findByData(id);
        ASSERT_NE(node, nullptr) << id;
        tree()->setFocusedNode(node);
        fd::processEvents();
    }
    int selected() { return tree()->focusedNode() ? tree()->focusedNode()->Data.toInt() : -1; }
    QStringList cardNames()
    {
        QStringList out;
        for (int r = 0; r < cards()->model()->rowCount(); ++r)
            out << cards()->cardLines(r).value(0);
        return out;
    }
    QStringList breadcrumb()
    {
        QStringList out;
        for (LinkLabel* l : home->findChildren<LinkLabel*>(QRegularExpression(QStringLiteral("^lkCarpeta"))))
            out << l->text();
        return out;
    }
    void clickCard(const QString& name)
    {
        const int row = cardNames().indexOf(name);
        ASSERT_GE(row, 0) << s(name);
        const QRect r = cards()->visualRect(cards()->model()->index(row, 0));
        QTest::mouseClick(cards()->viewport(), Qt::LeftButton, {}, r.center());
        fd::processEvents();
    }
    // The diagram downloads of a folder.
    int fetches(int carpeta) const
    {
        int n = 0;
        for (const StandInRequest& r : calls(QStringLiteral("TConsole.getDiagramaMenu")))
            n += r.param(QStringLiteral("CarpetaId")) == QString::number(carpeta);
        return n;
    }
    void openHomeNow()
    {
        home = openHome();
        ASSERT_NE(home, nullptr) << s(messages.texts().join('\n'));
        fd::processEvents();
    }

    TfrmBase* home = nullptr;
};

TEST_F(HomeMenu, TheMenuBecomesATreeOfModuleFoldersWithFavourites)
{
    SaveToRegister(QStringLiteral("nbMenu"), QStringLiteral("ActiveLink"), QStringLiteral("55"));   // a folder gone since
    openHomeNow();
    ASSERT_EQ(calls(QStringLiteral("TConsole.getMenuApp")).size(), 1);
    EXPECT_EQ(s(home->Caption()), "ANA PEREZ");

    // "Mi Empresa" with the modules by their order, the sub-folders, a gap, the favourites.
    QStringList shown;
    for (TreeListNode* n : tree()->allNodes())
        shown << (n->isSpacer() ? QStringLiteral("|") : QString::number(n->Data.toInt()) + QLatin1Char(' ') + n->Caption());
    EXPECT_EQ(shown, QStringList({"0 Mi Empresa", "1 Contabilidad", "7 Informes", "4 Gestión Salud", "3 Configuración", "|",
                                  "9999 Mis Favoritos"}));
    EXPECT_TRUE(tree()->topNode(0)->isExpanded());
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(breadcrumb(), QStringList{QStringLiteral("Mi Empresa")});
    // "Mi Empresa" shows the modules as folder cards.
    EXPECT_EQ(cardNames(), QStringList({QStringLiteral("Contabilidad"), QStringLiteral("Gestión Salud")}));

    // The folder menus go on Home's bar, with the tools at the end.
    auto* bar = find<QToolBar>(home, QStringLiteral("tbMenuApl"));
    QStringList menus;
    for (QAction* a : bar->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({"Contabilidad", "Gestión Salud", "Herramientas"}));
    QMenu* salud = bar->actions().value(1)->menu();
    ASSERT_NE(salud, nullptr);
    ASSERT_EQ(salud->actions().size(), 1);
    QMenu* configuracion = salud->actions().first()->menu();
    ASSERT_NE(configuracion, nullptr);
    QStringList items;
    for (QAction* a : configuracion->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, QStringList({"Parámetros Salud", "-", "Cierre del día"}));

    // The tree takes a fifth of the width, between 220 and 250 pixels.
    for (const auto& [width, tree_] : {std::pair{800, 220}, std::pair{1200, 240}, std::pair{2000, 250}}) {
        home->resize(width, 600);
        fd::processEvents();
        EXPECT_EQ(tree()->width(), tree_) << width;
    }
    EXPECT_EQ(s(ReadFromRegister(QStringLiteral("nbMenu"), QStringLiteral("ActiveLink"))), "0");
}

TEST_F(HomeMenu, ProgramsRunFromCardsIconsAndMenusAsTheRowSays)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("CIERRE.BPL")}},
              formdriver::Reply().value(QStringLiteral("result"), QString()));
    openHomeNow();
    clickCard(QStringLiteral("Gestión Salud"));
    EXPECT_EQ(selected(), 4);
    clickCard(QStringLiteral("Configuración"));
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(breadcrumb(), QStringList({QStringLiteral("Mi Empresa"), QStringLiteral(" »  Gestión Salud"),
                                         QStringLiteral(" »  Configuración")}));
    EXPECT_EQ(cardNames(), QStringList({QStringLiteral("Parámetros Salud"), QStringLiteral("Cierre del día")}));

    // A program row opens docked: its code as library, its lines, no menu item id.
    clickCard(QStringLiteral("Parámetros Salud"));
    const auto* opened = request(QStringLiteral("TfrmHealthSettingsView"));
    ASSERT_NE(opened, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(opened->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(s(opened->library), "HEALTHSETTINGS.BPL");
    EXPECT_EQ(opened->params, QStringList({QStringLiteral("MODULO=4"), QStringLiteral("VISTA=2")}));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("HEALTHSETTINGS.BPL")));

    // A modal row: "RUN" on its code first; refused, nothing opens.
    clickCard(QStringLiteral("Cierre del día"));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("CIERRE.BPL")));
    EXPECT_TRUE(messages.texts().value(0).startsWith(QStringLiteral("No esta autorizado"))) << s(messages.texts().join('|'));
    EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmCierreDia")).isEmpty());
    EXPECT_EQ(request(QStringLiteral("TfrmCierreDia")), nullptr);
    messages.clear();

    // Backspace goes one link back; a link goes to its folder.
    fd::focus(cards());
    fd::pressKey(cards(), Qt::Key_Backspace);
    EXPECT_EQ(selected(), 4);
    LinkLabel* top = nullptr;
    for (LinkLabel* l : home->findChildren<LinkLabel*>())
        if (l->text() == QLatin1String("Mi Empresa"))
            top = l;
    ASSERT_NE(top, nullptr);
    fd::click(top);
    fd::processEvents();
    EXPECT_EQ(selected(), 0);

    // The icon view, remembered; a click on an icon runs it too.
    select(1);
    fd::click(find<QToolButton>(home, QStringLiteral("sbIcon")));
    EXPECT_EQ(find<QStackedWidget>(home, QStringLiteral("nbMenu"))->currentIndex(), 1);
    EXPECT_EQ(s(ReadFromRegister(QStringLiteral("nbMenu"), QStringLiteral("PageIndex"))), "1");
    auto* icons = find<QListWidget>(home, QStringLiteral("lvDatos"));
    ASSERT_EQ(icons->count(), 2);
    EXPECT_EQ(s(icons->item(0)->text()), "Comprobantes");
    EXPECT_EQ(s(icons->item(1)->text()), "Informes");
    EXPECT_FALSE(icons->item(1)->icon().isNull());
    QTest::mouseClick(icons->viewport(), Qt::LeftButton, {}, icons->visualItemRect(icons->item(0)).center());
    fd::processEvents();
    ASSERT_NE(request(QStringLiteral("TfrmAccountingVouchersView")), nullptr);
    QTest::mouseClick(icons->viewport(), Qt::LeftButton, {}, icons->visualItemRect(icons->item(1)).center());
    fd::processEvents();
    EXPECT_EQ(selected(), 7);

    // A modal row allowed: its menu class, its lines, shown modally.
    ASSERT_EQ(icons->count(), 1);
    QTest::mouseClick(icons->viewport(), Qt::LeftButton, {}, icons->visualItemRect(icons->item(0)).center());
    fd::processEvents();
    const auto* modal = request(QStringLiteral("TfrmInformeDia"));
    ASSERT_NE(modal, nullptr) << s(messages.texts().join('|'));
    EXPECT_EQ(modal->kind, fd::TestShell::Request::Created);
    EXPECT_EQ(s(modal->library), "INFORMES.BPL");
    EXPECT_EQ(modal->params, QStringList{QStringLiteral("FECHA=HOY")});
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmInformeDia")).size(), 1);

    // The bar's menu items run their programs.
    QAction* item = nullptr;
    for (QAction* a : find<QToolBar>(home, QStringLiteral("tbMenuApl"))->actions().value(0)->menu()->actions())
        if (a->text() == QLatin1String("Comprobantes"))
            item = a;
    ASSERT_NE(item, nullptr);
    const int before = int(shell->requests().size());
    item->trigger();
    EXPECT_EQ(int(shell->requests().size()), before + 1);
}

TEST_F(HomeMenu, FavouritesAreAddedUnderMyCompanyAndRemovedUnderFavourites)
{
    openHomeNow();
    select(3);
    action("acAddFav")->update();
    action("acRetFav")->update();
    EXPECT_TRUE(action("acAddFav")->isEnabled());
    EXPECT_FALSE(action("acRetFav")->isEnabled());

    reply(QStringLiteral("TConsole.AgregarFavoritos"),
          formdriver::Reply().table(QStringLiteral("result"),
                                    {"CarpetaId:I", "ItemMenuId:I", "ProgramaId:I", "NombreItm", "CodigoProg", "FormClass",
                                     "Icono", "OrdenId:I"},
                                    {{9999, 12, 12, "Mis parámetros", "HEALTHSETTINGS.BPL", "TfrmHealthSettingsView",
                                      "settings", 2}}));
    messages.answerInput(QStringLiteral("Mis parámetros"));
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acAddFav")));
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries()[0].kind, RecordingMessageService::Kind::Input);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.AgregarFavoritos")),
              QStringList({QStringLiteral("ItemMenuId=12"), QStringLiteral("NombreItm=Mis parámetros")}));

    // An empty name is not sent.
    messages.answerInput(QStringLiteral("  "));
    fd::trigger(home, QStringLiteral("acAddFav"));
    EXPECT_EQ(calls(QStringLiteral("TConsole.AgregarFavoritos")).size(), 1);
    EXPECT_TRUE(messages.texts().last().startsWith(QStringLiteral("Especifique el nombre"))) << s(messages.texts().join('|'));

    select(9999);
    EXPECT_EQ(cardNames(), QStringList({QStringLiteral("Mis comprobantes"), QStringLiteral("Mis parámetros")}));
    action("acAddFav")->update();
    action("acRetFav")->update();
    EXPECT_FALSE(action("acAddFav")->isEnabled());
    EXPECT_TRUE(action("acRetFav")->isEnabled());

    reply(QStringLiteral("TConsole.RetirarFavoritos"), "{}");
    ASSERT_TRUE(carpeta()->Locate(QStringLiteral("ItemMenuId"), QVariant(12)));
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acRetFav")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.RetirarFavoritos")), QStringList{QStringLiteral("ItemMenuId=12")});
    EXPECT_EQ(cardNames(), QStringList{QStringLiteral("Mis comprobantes")});
    // The program itself stays in its folder.
    select(3);
    EXPECT_EQ(cardNames().first(), QStringLiteral("Parámetros Salud"));
}

// The diagram of folder 3 in our format: a bare picture name, a program shape with its
// class taken from the menu row, a single line naming a program, a program not in the menu.
QByteArray folderDiagram()
{
    diagram::Diagram d;
    d.Shapes = {{.Id = 1, .Rect = QRectF(0, 0, 80, 80), .Data = "abc"},
                {.Id = 2, .Rect = QRectF(120, 0, 80, 80), .Text = "Parámetros",
                 .Data = "IMAGEN=caja\nPROGRAMA=HEALTHSETTINGS.BPL\nPARAMS=MODULO=4,VISTA=1"},
                {.Id = 3, .Rect = QRectF(240, 0, 80, 80), .Text = "Comprobantes", .Data = "PROGRAMA=ACCOUNTINGVOUCHERS.BPL"},
                {.Id = 4, .Rect = QRectF(360, 0, 80, 80), .Text = "Otro", .Data = "PROGRAMA=OTRO.BPL\nMODAL=S"}};
    d.Connectors = {{.Id = 1, .From = 1, .To = 2}};
    return diagram::saveDiagram(d);
}

StandInReply diagramReply(const QByteArray& bytes, const QDateTime& fechaMod)
{
    StandInReply r = StandInReply::object("{\"files\":1,\"FechaMod\":" + QByteArray::number(naive::toSerial(fechaMod), 'f', 8) + "}");
    r.files.insert(QStringLiteral("Diagrama"), bytes);
    return r;
}

TEST_F(HomeMenu, TheFolderDiagramComesFromItsCacheWhileCurrentElseFromTheServer)
{
    QImage abc(32, 32, QImage::Format_RGB32);
    abc.fill(Qt::green);
    QDir(folder.path()).mkpath(QStringLiteral("Images"));
    ASSERT_TRUE(abc.save(folder.filePath(QStringLiteral("Images/abc.bmp"))));
    server.on(QStringLiteral("TConsole.getDiagramaMenu"), {{QStringLiteral("CarpetaId"), QStringLiteral("3")}},
              diagramReply(folderDiagram(), diagramDate()));
    SaveToRegister(QStringLiteral("nbMenu"), QStringLiteral("ActiveView"), QStringLiteral(" Vista Proceso "));
    openHomeNow();
    auto* chart = find<DiagramView>(home, QStringLiteral("fcMain"));
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getDiagramaMenu")).isEmpty());   // "Mi Empresa" has none

    select(3);
    ASSERT_EQ(calls(QStringLiteral("TConsole.getDiagramaMenu")).size(), 1);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getDiagramaMenu")), QStringList{QStringLiteral("CarpetaId=3")});
    const QString cache = folder.filePath(QStringLiteral("Recursos/Dgr_3.dat"));
    ASSERT_TRUE(QFileInfo(cache).isFile());
    EXPECT_EQ(diagram::loadDiagramFile(cache).Shapes.size(), 4u);
    const QDateTime local(diagramDate().date(), diagramDate().time(), Qt::LocalTime);
    EXPECT_EQ(QFileInfo(cache).lastModified(), local);

    // A bare name is the shape's picture; program shapes show the hand.
    ASSERT_EQ(chart->Diagram().Shapes.size(), 4u);
    EXPECT_EQ(s(chart->Diagram().Shapes[0].Data), "IMAGEN=abc");
    EXPECT_EQ(s(chart->Diagram().Shapes[0].ImageName), "abc");
    EXPECT_EQ(s(chart->Diagram().Shapes[2].Data), "PROGRAMA=ACCOUNTINGVOUCHERS.BPL");
    chart->setZoom(1);
    fd::processEvents();
    const QImage shot = chart->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(chart->shapeRect(1).center())), QColor(Qt::green));
    QTest::mouseMove(chart->viewport(), chart->shapeRect(2).center());
    EXPECT_EQ(chart->viewport()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(chart->viewport(), chart->shapeRect(1).center());
    EXPECT_NE(chart->viewport()->cursor().shape(), Qt::PointingHandCursor);

    // A click runs the shape's program with its lines; a program the menu lacks does nothing.
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->shapeRect(2).center());
    ASSERT_NE(request(QStringLiteral("TfrmHealthSettingsView")), nullptr) << s(messages.texts().join('|'));
    EXPECT_EQ(s(request(QStringLiteral("TfrmHealthSettingsView"))->library), "HEALTHSETTINGS.BPL");
    EXPECT_EQ(request(QStringLiteral("TfrmHealthSettingsView"))->params,
              QStringList({QStringLiteral("MODULO=4"), QStringLiteral("VISTA=1")}));
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->shapeRect(3).center());
    EXPECT_NE(request(QStringLiteral("TfrmAccountingVouchersView")), nullptr);
    const int asked = int(shell->requests().size());
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->shapeRect(4).center());
    EXPECT_EQ(int(shell->requests().size()), asked);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('|'));

    // The cache serves while its date lies within 5 seconds of the folder's.
    struct Case {
        int offsetSecs;
        bool fetched;
    } cases[] = {{4, false}, {-4, false}, {5, true}, {-5, true}};
    for (const Case& c : cases) {
        QFile f(cache);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(local.addSecs(c.offsetSecs), QFileDevice::FileModificationTime);
        f.close();
        const int before = fetches(3);
        select(4);
        select(3);
        EXPECT_EQ(fetches(3), before + (c.fetched ? 1 : 0)) << c.offsetSecs;
        EXPECT_EQ(chart->Diagram().Shapes.size(), 4u) << c.offsetSecs;
    }

    // A stream in another format shows an empty chart.
    server.on(QStringLiteral("TConsole.getDiagramaMenu"), {{QStringLiteral("CarpetaId"), QStringLiteral("3")}},
              diagramReply("PK\x03\x04 no es un diagrama", diagramDate()));
    QFile::remove(cache);
    select(4);
    select(3);
    EXPECT_TRUE(chart->Diagram().Shapes.empty());
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('|'));
}

TEST_F(HomeMenu, TheHealthModuleShowsItsWorkPlaceAndChangesIt)
{
    TClientDataSet* prm = dm->tbSessionPrm;
    prm->Close();
    for (const char* f : {"TipoSerId", "CodigoSede", "NombreSede", "CodigoUbc", "NombreUbc", "PerfilSld"})
        prm->FieldDefs().Add(QString::fromLatin1(f), ftString, 60);
    prm->FieldDefs().Add(QStringLiteral("SedeId"), ftInteger);
    prm->FieldDefs().Add(QStringLiteral("UbicacionId"), ftInteger);
    prm->CreateDataSet();
    prm->AppendRecord({"U", "NORTE", "SEDE NORTE", "U09", "URGENCIAS", "ME", 5, 9});
    openHomeNow();
    auto* panel = find<QStackedWidget>(home, QStringLiteral("pnModulo"));
    EXPECT_FALSE(panel->isVisible());

    select(3);   // under "Gestión Salud", module 4
    ASSERT_TRUE(panel->isVisible());
    ASSERT_NE(panel->currentWidget(), nullptr);
    EXPECT_EQ(s(panel->currentWidget()->objectName()), "tsModulo4");
    auto* grid = find<GridView>(panel, QStringLiteral("tvParams"));
    const auto rows = [grid] {
        QStringList out;
        for (int r = 0; r < grid->recordCount(); ++r)
            out << grid->cellText(r, grid->Columns(0)) + grid->cellText(r, grid->Columns(1));
        return out;
    };
    EXPECT_EQ(rows(), QStringList({"Sede :SEDE NORTE", "Servicio :U", "Area :URGENCIAS", "Vista :ME"}));

    select(7);   // "Contabilidad" has no panel
    EXPECT_FALSE(panel->isVisible());
    select(4);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->findChildren<TfrmBase*>().size(), 1);

    // The link changes the work place; the server's row becomes the session's.
    reply(QStringLiteral("TConsole.getConfigParams"),
          formdriver::Reply()
              .table(QStringLiteral("TipoServicio"), {"TipoSerId", "NombreTSer"}, {{"U", "URGENCIAS"}, {"H", "HOSPITALIZACION"}})
              .table(QStringLiteral("Perfiles"), {"PerfilId", "NombrePrf"}, {{"MG", "Médico General"}, {"ME", "Médico Especialista"}}));
    reply(QStringLiteral("TConsole.ActualizarConfigParams"),
          formdriver::Reply().table(QStringLiteral("result"), {"TipoSerId", "NombreSede", "NombreUbc", "PerfilSld", "SedeId:I"},
                                    {{"E", "SEDE NORTE", "", "MG", 5}}));
    onModal(QStringLiteral("TfrmParm"), [&](TfrmBase& f) {
        EXPECT_EQ(s(f.Caption()), "Puesto de Trabajo");
        auto* servicio = fd::find<ImageComboBox>(&f, QStringLiteral("dbTipoSerId"));
        EXPECT_EQ(servicio->editValue().toString(), QStringLiteral("U"));
        EXPECT_EQ(s(fd::find<LookupComboBox>(&f, QStringLiteral("dbSedeId"))->text()), "NORTE");
        EXPECT_EQ(fd::find<LookupComboBox>(&f, QStringLiteral("dbUbicacionId"))->Tag(), 9);
        // No service and no view chosen: the defaults go.
        servicio->setItemIndex(-1);
        fd::find<ImageComboBox>(&f, QStringLiteral("dbPerfilSld"))->setItemIndex(-1);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    fd::click(find<LinkLabel>(panel, QStringLiteral("lkModificar")));
    fd::processEvents();
    ASSERT_EQ(calls(QStringLiteral("TConsole.ActualizarConfigParams")).size(), 1) << s(messages.texts().join('|'));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarConfigParams")),
              QStringList({"TipoSerId=E", "SedeId=5", "UbicacionId=0", "PerfilSld=MG"}));
    EXPECT_EQ(rows(), QStringList({"Sede :SEDE NORTE", "Servicio :E", "Area :", "Vista :MG"}));
    EXPECT_EQ(s(dm->tbSessionPrm->FieldByName(QStringLiteral("TipoSerId"))->AsString()), "E");
}

// The server stored the work place but its answer brings no session row: the session keeps
// its period and the rest, the user is told, and the dialog closes after one request (a
// second "Aceptar" would store it again).
TEST_F(HomeMenu, AWorkPlaceAnsweredWithoutTheSessionRowKeepsTheSessionAndIsSentOnce)
{
    TClientDataSet* prm = dm->tbSessionPrm;
    prm->Close();
    for (const char* f : {"PeriodoId", "TipoSerId", "CodigoSede", "NombreSede", "CodigoUbc", "NombreUbc", "PerfilSld"})
        prm->FieldDefs().Add(QString::fromLatin1(f), ftString, 60);
    prm->FieldDefs().Add(QStringLiteral("SedeId"), ftInteger);
    prm->FieldDefs().Add(QStringLiteral("UbicacionId"), ftInteger);
    prm->CreateDataSet();
    prm->AppendRecord({"202403", "U", "NORTE", "SEDE NORTE", "U09", "URGENCIAS", "ME", 5, 9});
    openHomeNow();
    select(3);
    auto* panel = find<QStackedWidget>(home, QStringLiteral("pnModulo"));
    reply(QStringLiteral("TConsole.getConfigParams"),
          formdriver::Reply()
              .table(QStringLiteral("TipoServicio"), {"TipoSerId", "NombreTSer"}, {{"U", "URGENCIAS"}})
              .table(QStringLiteral("Perfiles"), {"PerfilId", "NombrePrf"}, {{"ME", "Médico Especialista"}}));
    const struct {
        const char* name;
        QByteArray answer;
    } cases[] = {
        {"no table", QByteArray("{}")},
        {"no row", formdriver::Reply().table(QStringLiteral("result"), {"TipoSerId", "SedeId:I"}, {})},
    };
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        reply(QStringLiteral("TConsole.ActualizarConfigParams"), c.answer);
        bool stillOpen = true;
        onModal(QStringLiteral("TfrmParm"), [&](TfrmBase& f) {
            fd::clickButton(&f, QStringLiteral("btAceptar"));
            fd::processEvents();
            stillOpen = f.isVisible();
        });
        fd::click(find<LinkLabel>(panel, QStringLiteral("lkModificar")));
        fd::processEvents();
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarConfigParams")).size(), ++sent);
        EXPECT_TRUE(messages.texts().join('|').contains(QStringLiteral("no devolvió los parámetros de la sesión")))
            << s(messages.texts().join('|'));
        ASSERT_TRUE(prm->Active());
        ASSERT_EQ(prm->RecordCount(), 1);
        EXPECT_EQ(s(prm->FieldByName(QStringLiteral("PeriodoId"))->AsString()), "202403");
        EXPECT_EQ(prm->FieldByName(QStringLiteral("SedeId"))->AsInteger(), 5);
    }
}

TEST_F(HomeMenu, AReloadedMenuShowsNoneOfTheProgramsOrFoldersItsReplyLacks)
{
    using formdriver::Reply;
    const auto programs = [](Reply& r) -> Reply& {
        return r.table(QStringLiteral("result"),
                       {"CarpetaId:I", "ItemMenuId:I", "ProgramaId:I", "NombreItm", "Descripcion", "Icono", "Separador:S1",
                        "CodigoProg", "TipoPrgId:I", "FormMenu", "FormClass", "Parametros:M", "FormModal:S1", "OrdenId:I"},
                       {{5, 40, 40, "Nómina", "", "list", "", "PAYROLL.BPL", 2, "", "TfrmPayrollView", "", "N", 1}});
    };
    const auto folders = [](Reply& r) -> Reply& {
        return r.table(QStringLiteral("Estructura"), {"CarpetaId:I", "PadreId:I", "NombreItm", "OrdenId:I", "FechaMod:D"},
                       {{5, 0, "Recursos Humanos", 1, QVariant()}});
    };
    struct Case {
        const char* name;
        bool programs;
        bool folders;
        QStringList tree;
    };
    const Case cases[] = {
        {"both", true, true, {"0 Mi Empresa", "5 Recursos Humanos", "|", "9999 Mis Favoritos"}},
        {"the programs only", true, false, {"0 Mi Empresa", "|", "9999 Mis Favoritos"}},
        {"the folders only", false, true, {"0 Mi Empresa", "5 Recursos Humanos", "|", "9999 Mis Favoritos"}},
        {"neither", false, false, {"0 Mi Empresa", "|", "9999 Mis Favoritos"}},
    };
    openHomeNow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first company's whole menu, then the next one's reply.
        reply(QStringLiteral("TConsole.getMenuApp"), menuReply());
        StringList none;
        home->doUpdateForm(none);
        ASSERT_TRUE(menuDet()->Locate(QStringLiteral("ItemMenuId"), QVariant(12)));
        Reply next;
        if (c.programs)
            programs(next);
        if (c.folders)
            folders(next);
        reply(QStringLiteral("TConsole.getMenuApp"), next.value(QStringLiteral("Version"), QStringLiteral("4.0")).json());
        home->doUpdateForm(none);
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('|'));
        QStringList shown;
        for (TreeListNode* n : tree()->allNodes())
            shown << (n->isSpacer() ? QStringLiteral("|") : QString::number(n->Data.toInt()) + QLatin1Char(' ') + n->Caption());
        EXPECT_EQ(s(shown.join(',')), s(c.tree.join(',')));
        // No program of the first company is left to run.
        EXPECT_FALSE(menuDet()->Active() && menuDet()->Locate(QStringLiteral("ItemMenuId"), QVariant(12)));
        EXPECT_EQ(menuDet()->Active() && menuDet()->Locate(QStringLiteral("ItemMenuId"), QVariant(40)), c.programs);
    }
}

TEST_F(HomeMenu, AFavouriteAnsweredWithoutItsRowAddsNothingNotTheFavouriteAddedBefore)
{
    openHomeNow();
    select(3);
    reply(QStringLiteral("TConsole.AgregarFavoritos"),
          formdriver::Reply().table(QStringLiteral("result"),
                                    {"CarpetaId:I", "ItemMenuId:I", "ProgramaId:I", "NombreItm", "CodigoProg", "FormClass",
                                     "Icono", "OrdenId:I"},
                                    {{9999, 12, 12, "Mis parámetros", "HEALTHSETTINGS.BPL", "TfrmHealthSettingsView",
                                      "settings", 2}}));
    messages.answerInput(QStringLiteral("Mis parámetros"));
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acAddFav")));
    select(9999);
    ASSERT_EQ(cardNames(), QStringList({QStringLiteral("Mis comprobantes"), QStringLiteral("Mis parámetros")}));
    reply(QStringLiteral("TConsole.RetirarFavoritos"), "{}");
    ASSERT_TRUE(carpeta()->Locate(QStringLiteral("ItemMenuId"), QVariant(12)));
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acRetFav")));
    ASSERT_EQ(cardNames(), QStringList{QStringLiteral("Mis comprobantes")});

    // Another program made a favourite, the server answering without its row.
    select(3);
    reply(QStringLiteral("TConsole.AgregarFavoritos"), "{}");
    ASSERT_TRUE(carpeta()->Locate(QStringLiteral("ItemMenuId"), QVariant(13)));
    messages.answerInput(QStringLiteral("Mi cierre"));
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acAddFav")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.AgregarFavoritos")),
              QStringList({QStringLiteral("ItemMenuId=13"), QStringLiteral("NombreItm=Mi cierre")}));
    select(9999);
    EXPECT_EQ(s(cardNames().join(',')), "Mis comprobantes");
    EXPECT_FALSE(menuDet()->Locate(QStringLiteral("CarpetaId;ItemMenuId"), QVariantList{QVariant(9999), QVariant(12)}));
}

TEST_F(HomeMenu, AuthorisedUsersOpenWithTheProgramAndItsName)
{
    openHomeNow();
    select(3);
    bool opened = false;
    onModal(QStringLiteral("TfrmPerm"), [&](TfrmBase& f) {
        opened = true;
        f.Close();
    });
    reply(QStringLiteral("TConsole.getAutorizaPrograma"), formdriver::Reply().table(QStringLiteral("result"), {"UsuarioId:I"}, {}));
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acPermisos")));
    EXPECT_TRUE(opened);
    EXPECT_EQ(params(QStringLiteral("TfrmPerm")), QStringList({"ProgramaId=12", "NombrePrg=Parámetros Salud"}));
    EXPECT_EQ(s(request(QStringLiteral("TfrmPerm"))->library), "HOME.BPL");
}

TEST_F(HomeMenu, AuthorisedUsersNeedTheUserAdministrationRight)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("USERADMIN.BPL")}},
              formdriver::Reply().value(QStringLiteral("result"), QStringLiteral("RUN=S")));
    openHomeNow();
    select(3);
    EXPECT_FALSE(fd::trigger(home, QStringLiteral("acPermisos")));
    EXPECT_EQ(request(QStringLiteral("TfrmPerm")), nullptr);
}

TEST_F(HomeMenu, ACompanyChangeReloadsHome)
{
    reply(QStringLiteral("TConsole.getPlanEmpresas4"),
          StandInReply::object(R"({"Version":"4.0","result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100]],"data":[[1,"CLINICA"],[2,"IPS SALUD TOTAL"]]}})").json);
    reply(QStringLiteral("TConsole.CambiarDeEmpresa4"),
          R"({"result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100],["UsuarioId",3,0],["NombreUsr",1,100],["SessionId",1,40]],)"
          R"("data":[[2,"IPS SALUD TOTAL",7,"ANA PEREZ","SID-HOME"]]},"params":{"table":[["PeriodoId",1,6]],"data":[["202403"]]}})");
    openHomeNow();
    onModal(QStringLiteral("TfrmEmpr"), [&](TfrmBase& f) {
        auto* combo = fd::find<ImageComboBox>(&f, QStringLiteral("cbEmpresaId"));
        combo->setItemIndex(combo->Items().indexOfValue(2));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acEmpresa")));
    fd::processEvents();
    ASSERT_EQ(calls(QStringLiteral("TConsole.CambiarDeEmpresa4")).size(), 1) << s(messages.texts().join('|'));
    EXPECT_EQ(calls(QStringLiteral("TConsole.getMenuApp")).size(), 2);
    EXPECT_EQ(s(home->Caption()), "ANA PEREZ - IPS SALUD TOTAL");
}

// The health panel made under one company shows the work place of the company changed to.
TEST_F(HomeMenu, AfterACompanyChangeTheHealthPanelShowsTheNewSessionsWorkPlace)
{
    TClientDataSet* prm = dm->tbSessionPrm;
    prm->Close();
    for (const char* f : {"PeriodoId", "TipoSerId", "NombreSede", "NombreUbc", "PerfilSld"})
        prm->FieldDefs().Add(QString::fromLatin1(f), ftString, 60);
    prm->CreateDataSet();
    prm->AppendRecord({"202403", "U", "SEDE NORTE", "URGENCIAS", "ME"});
    reply(QStringLiteral("TConsole.getPlanEmpresas4"),
          StandInReply::object(R"({"Version":"4.0","result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100]],"data":[[1,"CLINICA"],[2,"IPS SALUD TOTAL"]]}})").json);
    reply(QStringLiteral("TConsole.CambiarDeEmpresa4"),
          R"({"result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100],["UsuarioId",3,0],["NombreUsr",1,100],["SessionId",1,40]],)"
          R"("data":[[2,"IPS SALUD TOTAL",7,"ANA PEREZ","SID-HOME"]]},"params":{"table":[["PeriodoId",1,6],["TipoSerId",1,2],)"
          R"(["NombreSede",1,60],["NombreUbc",1,60],["PerfilSld",1,2]],"data":[["202403","H","SEDE SUR","PISO 2","MG"]]}})");
    openHomeNow();
    select(3);
    auto* panel = find<QStackedWidget>(home, QStringLiteral("pnModulo"));
    auto* grid = find<GridView>(panel, QStringLiteral("tvParams"));
    const auto rows = [grid] {
        QStringList out;
        for (int r = 0; r < grid->recordCount(); ++r)
            out << grid->cellText(r, grid->Columns(0)) + grid->cellText(r, grid->Columns(1));
        return out;
    };
    EXPECT_EQ(rows(), QStringList({"Sede :SEDE NORTE", "Servicio :U", "Area :URGENCIAS", "Vista :ME"}));
    onModal(QStringLiteral("TfrmEmpr"), [&](TfrmBase& f) {
        auto* combo = fd::find<ImageComboBox>(&f, QStringLiteral("cbEmpresaId"));
        combo->setItemIndex(combo->Items().indexOfValue(2));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acEmpresa")));
    fd::processEvents();
    ASSERT_EQ(calls(QStringLiteral("TConsole.CambiarDeEmpresa4")).size(), 1) << s(messages.texts().join('|'));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->findChildren<TfrmBase*>().size(), 1);
    EXPECT_EQ(rows(), QStringList({"Sede :SEDE SUR", "Servicio :H", "Area :PISO 2", "Vista :MG"}));
}

// The server changed the company; Home's menu of the new one fails to load: the error shows
// once and the company dialog closes, never left open to change the company again.
TEST_F(HomeMenu, AMenuThatFailsAfterACompanyChangeClosesTheDialogAfterOneChange)
{
    reply(QStringLiteral("TConsole.getPlanEmpresas4"),
          StandInReply::object(R"({"Version":"4.0","result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100]],"data":[[1,"CLINICA"],[2,"IPS SALUD TOTAL"]]}})").json);
    reply(QStringLiteral("TConsole.CambiarDeEmpresa4"),
          R"({"result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100],["UsuarioId",3,0],["NombreUsr",1,100],["SessionId",1,40]],)"
          R"("data":[[2,"IPS SALUD TOTAL",7,"ANA PEREZ","SID-HOME"]]},"params":{"table":[["PeriodoId",1,6]],"data":[["202403"]]}})");
    openHomeNow();
    server.on(QStringLiteral("TConsole.getMenuApp"), StandInReply::exception(QStringLiteral("menú no disponible")));
    bool stillOpen = true;
    onModal(QStringLiteral("TfrmEmpr"), [&](TfrmBase& f) {
        auto* combo = fd::find<ImageComboBox>(&f, QStringLiteral("cbEmpresaId"));
        combo->setItemIndex(combo->Items().indexOfValue(2));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        fd::processEvents();
        stillOpen = f.isVisible();
        if (stillOpen)
            fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acEmpresa")));
    fd::processEvents();
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(calls(QStringLiteral("TConsole.CambiarDeEmpresa4")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("menú no disponible")).size(), 1) << s(messages.texts().join('|'));
}

} // namespace


