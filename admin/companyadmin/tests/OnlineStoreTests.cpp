// The online stores: listed by name with their mark and availability; the store editor
// opened with the operation and the focused store's id, its saved row merged back; what
// MOD on the stores' program allows; a file uploaded for a store (its mark follows, the
// files shown stay as they were) and the store's files shown from its mark, hidden a
// second after moving on, opened, described again and removed.
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/MessageService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>

#include <memory>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kStoreCols{"TiendaId:I", "FechaIng:D", "NombreEmpr", "Estado:S2", "AnexosId:I"};
const QStringList kFileCols{"ArchivoId:I", "ItemId:I", "NombreArc", "Descripcion", "ClasificaId",
                            "NombreUsr",   "FechaIng:D", "Tamano:I"};

QDateTime at(int day) { return QDateTime(QDate(2025, 2, day), QTime(9, 0)); }

class OnlineStoreTest : public moduletest::ModuleFixture {
protected:
    OnlineStoreTest() : ModuleFixture(QStringLiteral("COMPANYADMIN.BPL")) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(naive::dateTime(2025, 3, 5, 10, 30));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        picklists::reset();
        picklists::installDouble(QStringLiteral("TfrmSupportRequestsArch"));
        // Sent out of order: the list shows them by name. Store 5 has no set of files.
        reply(QStringLiteral("TInventar.getTiendasView"),
              Reply().table("result", kStoreCols,
                            {{3, at(10), "TIENDA SUR", "SU", 0},
                             {2, at(3), "FARMACIA EN LINEA", "AC", 7},
                             {5, at(12), "MERCADO NORTE", "AC", QVariant()}}));
        reply(QStringLiteral("TInventar.getTienda"),
              Reply().table("result", kStoreCols, {{2, at(3), "FARMACIA EN LINEA", "AC", 7}}));
        reply(QStringLiteral("TConsole.getArchivosAdjuntos"),
              Reply().table("result", kFileCols,
                            {{7, 1, "camara.pdf", "CAMARA DE COMERCIO", "CT", "ANA", at(4), 2048},
                             {7, 2, "rut.pdf", "RUT", "CT", "ANA", at(4), 1024}}));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        scopedClock.reset();
    }

    CatalogListForm* openList(const char* rights = "RUN=S,MOD=S")
    {
        permisos(QString::fromLatin1(rights));
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmCompanyAdminTndV"), {}, QStringLiteral("COMPANYADMINTDA")));
    }
    static void focusStore(CatalogListForm* f, int id)
    {
        ASSERT_TRUE(f->tbDatos()->Locate(QStringLiteral("TiendaId"), id));
        f->tvDatos->focusRecNo(f->tbDatos()->RecNo());
        f->updateActions();
    }
    static void dblClickMark(CatalogListForm* f)
    {
        dblClickCell(f->tvDatos, f->tvDatos->focusedSourceRow(), QStringLiteral("tvDatosIndAnexo"));
    }
    static AttachmentPanel* panel(CatalogListForm* f) { return find<AttachmentPanel>(f, QStringLiteral("pnArchivos")); }
    static int mark(CatalogListForm* f) { return f->tbDatos()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(); }
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = folder.path() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

TEST_F(OnlineStoreTest, TheStoresAreListedByNameWithTheirMarkAndAvailability)
{
    CatalogListForm* f = openList();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Tienda en Línea"));
    EXPECT_EQ(f->tbMenu->windowTitle(), QStringLiteral("Menu"));
    EXPECT_TRUE(lastParamNames(QStringLiteral("TInventar.getTiendasView")).isEmpty());
    EXPECT_EQ(moduletest::rowsOf(*f->tbDatos(), {"NombreEmpr", "IndAnexo"}),
              (QStringList{"FARMACIA EN LINEA|1", "MERCADO NORTE|0", "TIENDA SUR|0"}));
    GridView* grid = f->tvDatos;
    const auto cell = [grid](int row, const char* column) {
        return grid->cellText(row, grid->columnByName(QStringLiteral("tvDatos") + QLatin1String(column)));
    };
    EXPECT_EQ(cell(0, "FechaIng"), QStringLiteral("03/02/2025"));
    EXPECT_EQ(cell(0, "Estado"), QStringLiteral("Disponible"));
    EXPECT_EQ(cell(2, "Estado"), QStringLiteral("NO Disponible"));
    // Only the suspended store is drawn apart.
    ASSERT_TRUE(grid->OnGetContentStyle);
    GridColumn* nombre = grid->columnByName(QStringLiteral("tvDatosNombreEmpr"));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 2), nombre), dm->getStyle(QStringLiteral("StateSU")));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), nombre), nullptr);
    // "Herramientas": the spreadsheet copy, a separator, the upload.
    auto* tools = find<QMenu>(f, QStringLiteral("mnHerramientas"));
    QStringList entries;
    for (QAction* a : tools->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(entries, (QStringList{"Copiar a Excel", "-", "Adjuntar Soporte"}));
    EXPECT_EQ(action(f, QStringLiteral("acEditar"))->toolTip(), QStringLiteral("Modificar"));
}

// The rights are asked once per session: one case per test.
struct RightsCase {
    const char* rights;
    bool mod;
};
class OnlineStoreRightsTest : public OnlineStoreTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(OnlineStoreRightsTest, WithoutModNewDoesNothingDeleteIsOffAndStoresAreStillOpenedAndGivenFiles)
{
    const RightsCase& c = GetParam();
    CatalogListForm* f = openList(c.rights);
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    focusStore(f, 2);
    EXPECT_EQ(programsAsked().contains(QStringLiteral("COMPANYADMINTDA")), true);
    EXPECT_TRUE(catalog->enabled(*f, "acNuevo")) << "New shows enabled either way";
    EXPECT_EQ(catalog->enabled(*f, "acEliminar"), c.mod);
    for (const char* name : {"acEditar", "acSoporte", "acNuevoArc", "acExcel"})
        EXPECT_TRUE(action(f, QString::fromLatin1(name))->isEnabled()) << name;

    if (c.mod)
        catalog->onEditor("TfrmCompanyAdminTndE", [](CatalogEditorForm&) {});
    ASSERT_TRUE(catalog->run(*f, "acNuevo"));
    EXPECT_EQ(request(QStringLiteral("TfrmCompanyAdminTndE")) != nullptr, c.mod);

    // The editor opened with Edit saves only with MOD.
    bool acceptOn = !c.mod;
    catalog->onEditor("TfrmCompanyAdminTndE", [&](CatalogEditorForm& ed) { acceptOn = ed.btAceptar()->isEnabled(); });
    ASSERT_TRUE(catalog->run(*f, "acEditar"));
    EXPECT_EQ(acceptOn, c.mod);

    dblClickMark(f);
    focusCell(panel(f)->tvArchivo, 0);
    panel(f)->acManager->updateNow();
    EXPECT_TRUE(panel(f)->acEditarArc->isEnabled());
    EXPECT_EQ(panel(f)->acEliminar->isEnabled(), c.mod);
}

INSTANTIATE_TEST_SUITE_P(Rights, OnlineStoreRightsTest,
                         ::testing::Values(RightsCase{"RUN=S,MOD=S", true}, RightsCase{"RUN=S", false}));

TEST_F(OnlineStoreTest, TheEditorGetsTheOperationAndTheFocusedStoreAndItsSavedRowIsMerged)
{
    CatalogListForm* f = openList();
    ASSERT_NE(f, nullptr);
    focusStore(f, 2);

    // A new store: the lines carry the focused store's id, the record starts from 0, available.
    QString refused;
    catalog->onEditor("TfrmCompanyAdminTndE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.tbRegistro()->FieldByName(QStringLiteral("TiendaId"))->AsInteger(), 0);
        EXPECT_EQ(ed.tbRegistro()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));
        refused = catalog->accept(ed);
        catalog->type(ed, QStringLiteral("dbNombreEmpr"), QStringLiteral("drogueria express"));
        reply(QStringLiteral("TInventar.ActualizarTienda"),
              Reply().table("result", kStoreCols, {{9, at(20), "DROGUERIA EXPRESS", "AC", 0}}));
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*f, "acNuevo"));
    EXPECT_EQ(params(QStringLiteral("TfrmCompanyAdminTndE")), (QStringList{"Operacion=0", "TiendaId=2"}));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getTienda")), QStringList{"TiendaId=2"});
    EXPECT_EQ(refused, QStringLiteral("No se ha especificado el Nombre de la Tienda"));
    const QVariantMap saved = savedRecord(QStringLiteral("TInventar.ActualizarTienda"));
    EXPECT_EQ(saved.value(QStringLiteral("NombreEmpr")).toString(), QStringLiteral("DROGUERIA EXPRESS"));
    EXPECT_EQ(saved.value(QStringLiteral("TiendaId")).toInt(), 0);
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarTienda")).last().param(QStringLiteral("Operacion")), QStringLiteral("0"));
    EXPECT_EQ(f->tbDatos()->RecordCount(), 4);
    ASSERT_TRUE(f->tbDatos()->Locate(QStringLiteral("TiendaId"), 9));

    // Edit and delete: the store's own row takes the saved one, or goes.
    struct Case {
        const char* action;
        int operation;
        const char* caption;
        const char* estado;
    };
    for (const Case& c : {Case{"acEditar", 1, "Tienda en Línea", "SU"}, Case{"acEliminar", 2, "Eliminar Tienda en Línea?", "AC"}}) {
        focusStore(f, 2);
        QString caption;
        catalog->onEditor("TfrmCompanyAdminTndE", [&](CatalogEditorForm& ed) {
            caption = ed.Caption();
            if (c.operation == 1)
                catalog->choose(ed, QStringLiteral("dbEstado"), QStringLiteral("SU"));
            reply(QStringLiteral("TInventar.ActualizarTienda"),
                  Reply().table("result", kStoreCols, {{2, at(3), "FARMACIA EN LINEA", c.estado, 7}}));
            EXPECT_EQ(catalog->accept(ed), QString());
        });
        ASSERT_TRUE(catalog->run(*f, QString::fromLatin1(c.action))) << c.action;
        EXPECT_EQ(params(QStringLiteral("TfrmCompanyAdminTndE")),
                  (QStringList{QStringLiteral("Operacion=%1").arg(c.operation), "TiendaId=2"}));
        EXPECT_EQ(caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarTienda")).last().param(QStringLiteral("Operacion")),
                  QString::number(c.operation));
    }
    EXPECT_EQ(moduletest::rowsOf(*f->tbDatos(), {"TiendaId"}), (QStringList{"9", "5", "3"}));
}

TEST_F(OnlineStoreTest, AnEmptyListOpensANewStoreWithTheIdZero)
{
    reply(QStringLiteral("TInventar.getTiendasView"), Reply().table("result", kStoreCols, {}));
    reply(QStringLiteral("TInventar.getTienda"), Reply().table("result", kStoreCols, {}));
    CatalogListForm* f = openList();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(catalog->enabled(*f, "acEditar"));
    EXPECT_FALSE(catalog->enabled(*f, "acEliminar"));
    EXPECT_FALSE(catalog->enabled(*f, "acSoporte"));
    catalog->onEditor("TfrmCompanyAdminTndE", [](CatalogEditorForm&) {});
    ASSERT_TRUE(catalog->run(*f, "acNuevo"));
    EXPECT_EQ(params(QStringLiteral("TfrmCompanyAdminTndE")), (QStringList{"Operacion=0", "TiendaId=0"}));
}

TEST_F(OnlineStoreTest, AnUploadMarksTheStoreAtOnceAndLeavesTheShownFilesAsTheyWere)
{
    CatalogListForm* f = openList();
    ASSERT_NE(f, nullptr);
    focusStore(f, 5);
    dblClickMark(f);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=0"})
        << "a store without a set still asks for its files";
    ASSERT_FALSE(panel(f)->isHidden());

    // Cancelled: nothing is sent.
    messages.answerFile(QString());
    ASSERT_TRUE(run(f, QStringLiteral("acSoporte")));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarSoporteTienda")).isEmpty());

    StandInReply saved = StandInReply::object(
        Reply().table("result", kStoreCols, {{5, at(12), "MERCADO NORTE", "AC", 15}}));
    saved.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TInventar.ActualizarSoporteTienda"), saved);
    // Both uploads run the same steps.
    for (const char* name : {"acSoporte", "acNuevoArc"}) {
        messages.answerFile(writeFile(QStringLiteral("logo.png"), QByteArray("PNG-") + name));
        ASSERT_TRUE(run(f, QString::fromLatin1(name))) << name;
        const StandInRequest sent = calls(QStringLiteral("TInventar.ActualizarSoporteTienda")).last();
        EXPECT_EQ(sent.paramNames(), (QStringList{"TiendaId", "NombreArch"}));
        EXPECT_EQ(sent.param(QStringLiteral("TiendaId")), QStringLiteral("5"));
        EXPECT_EQ(sent.param(QStringLiteral("NombreArch")), QStringLiteral("logo.png"));
        ASSERT_EQ(sent.uploads.size(), 1);
        EXPECT_EQ(sent.uploads.first().second, QByteArray("PNG-") + name);
    }
    EXPECT_EQ(f->tbDatos()->FieldByName(QStringLiteral("TiendaId"))->AsInteger(), 5);
    EXPECT_EQ(f->tbDatos()->FieldByName(QStringLiteral("AnexosId"))->AsInteger(), 15);
    EXPECT_EQ(mark(f), 1);
    EXPECT_EQ(calls(QStringLiteral("TConsole.getArchivosAdjuntos")).size(), 1);
    EXPECT_FALSE(panel(f)->isHidden());

    // A reply with only the store's new set goes over the focused store.
    StandInReply onlySet = StandInReply::object(Reply().table("result", {"AnexosId:I"}, {{16}}));
    onlySet.askUploads = {QStringLiteral("Archivo")};
    server.on(QStringLiteral("TInventar.ActualizarSoporteTienda"), onlySet);
    messages.answerFile(writeFile(QStringLiteral("rut.pdf"), QByteArray("RUT")));
    ASSERT_TRUE(run(f, QStringLiteral("acSoporte")));
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(moduletest::rowsOf(*f->tbDatos(), {"TiendaId", "AnexosId", "IndAnexo"}),
              (QStringList{"2|7|1", "5|16|1", "3|0|0"}));
}

TEST_F(OnlineStoreTest, TheMarkShowsTheStoresFilesUntilASecondAfterMovingOnAndOtherCellsEdit)
{
    CatalogListForm* f = openList();
    ASSERT_NE(f, nullptr);
    focusStore(f, 2);
    dblClickMark(f);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=7"});
    ASSERT_FALSE(panel(f)->isHidden());
    EXPECT_EQ(panel(f)->tbArchivo->RecordCount(), 2);
    EXPECT_EQ(panel(f)->tbArchivos->windowTitle(), QStringLiteral("Archivos"));
    EXPECT_EQ(panel(f)->tbArchivos->actions().value(0), action(f, QStringLiteral("acNuevoArc")));
    // The files' columns fill the width of their grid.
    fd::processEvents();
    GridView* archivos = panel(f)->tvArchivo;
    ASSERT_GT(archivos->viewport()->width(), 0);
    EXPECT_EQ(shownColumnsWidth(archivos), archivos->viewport()->width());

    // Another store, even one with files: hidden a second later, not at once.
    focusStore(f, 3);
    fd::processEvents();
    EXPECT_FALSE(panel(f)->isHidden());
    clock->advanceMs(1100);
    fd::processEvents();
    EXPECT_TRUE(panel(f)->isHidden());

    // Any other cell opens the editor on the store.
    catalog->onEditor("TfrmCompanyAdminTndE", [](CatalogEditorForm&) {});
    dblClickCell(f->tvDatos, f->tvDatos->focusedSourceRow(), QStringLiteral("tvDatosNombreEmpr"));
    EXPECT_EQ(params(QStringLiteral("TfrmCompanyAdminTndE")), (QStringList{"Operacion=1", "TiendaId=3"}));
    EXPECT_TRUE(panel(f)->isHidden());
}

TEST_F(OnlineStoreTest, AStoresFileIsOpenedFromTempDescribedAgainAndRemovedAfterAYes)
{
    RecordingDesktopService desktop;
    DesktopService::setInstance(&desktop);
    CatalogListForm* f = openList();
    ASSERT_NE(f, nullptr);
    focusStore(f, 2);
    dblClickMark(f);
    AttachmentPanel* p = panel(f);

    StandInReply download = StandInReply::object(Reply().value("files", 1).json());
    download.files.insert(QStringLiteral("Archivo"), QByteArray("%PDF camara"));
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), download);
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Temp")));
    writeFile(QStringLiteral("Temp/camara.pdf"), QByteArray("copia anterior"));
    focusCell(p->tvArchivo, 0);
    p->tvArchivo->OnDblClick();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), (QStringList{"ArchivoId=7", "ItemId=1"}));
    QFile copy(folder.path() + QStringLiteral("/Temp/camara.pdf"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("%PDF camara")) << "the earlier copy is replaced";
    EXPECT_EQ(desktop.opened.size(), 1);
    DesktopService::setInstance(nullptr);

    picklists::scriptResults(QStringLiteral("TfrmSupportRequestsArch"),
                             {picklists::ResultLine::table("Archivo", kFileCols,
                                                           {{7, 1, "camara.pdf", "CAMARA 2025", "CT", "ANA", at(4), 2048}}),
                              picklists::ResultLine::value(QStringLiteral("Operacion=1"))});
    p->acManager->updateNow();
    p->acEditarArc->execute();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmSupportRequestsArch")).value(0), (QStringList{"ArchivoId=7", "ItemId=1"}));
    ASSERT_TRUE(p->tbArchivo->Locate(QStringLiteral("ItemId"), 1));
    EXPECT_EQ(p->tbArchivo->FieldByName(QStringLiteral("Descripcion"))->AsString(), QStringLiteral("CAMARA 2025"));

    reply(QStringLiteral("TConsole.EliminarArchivo"), Reply().table("result", {"ArchivoId:I"}, {{7}}));
    focusCell(p->tvArchivo, 1);
    p->acManager->updateNow();
    messages.answerDialog(mrNo);
    p->acEliminar->execute();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Retirar el archivo seleccionado de los Adjuntos de la Tienda?"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.EliminarArchivo")).isEmpty());
    messages.answerDialog(mrYes);
    p->acEliminar->execute();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.EliminarArchivo")), (QStringList{"ArchivoId=7", "ItemId=2"}));
    EXPECT_EQ(p->tbArchivo->RecordCount(), 1);
    EXPECT_EQ(mark(f), 1) << "the store keeps its mark until the list is loaded again";
}

} // namespace
