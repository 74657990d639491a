// Product families: the list and its pick list, the editor's account and cost-centre
// checks and pick lists, the save, and the bulk loads with their refused rows and the
// rights of their import.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace inv {
namespace {

const QStringList kCuentaCols{"CuentaId:S20", "NombreCuenta"};
const QStringList kProyectoCols{"ProyectoId:I", "CodigoProy:S20", "NombreProy"};

class Families : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        ClipboardService::setInstance(&clipboard);
        DesktopService::setInstance(&desktop);
        reply("TInventar.getFamilias",
              Reply().table("result", kFamiliaCols,
                            {familia(1, "MED", "MEDICAMENTOS"), familia(2, "INS", "INSUMOS"), familia(3, "ASE", "ASEO")}));
        reply("TInventar.getFamilia", Reply().table("result", kFamiliaCols, {familia(2, "INS", "INSUMOS")}));
        reply("TContable.getCuentaContable", Reply().table("result", kCuentaCols, {}));
        reply("TContable.getProyectoXCodigo", Reply().table("result", kProyectoCols, {}));
    }
    void TearDown() override
    {
        InventorySettingsFixture::TearDown();
        ClipboardService::setInstance(nullptr);
        DesktopService::setInstance(nullptr);
        picklists::reset();
    }
    CatalogListForm* openList() { return catalog->openList(QStringLiteral("TfrmInventorySettingsFaml")); }
    CatalogEditorForm* openEditor(int op = 1)
    {
        return catalog->openEditor(QStringLiteral("TfrmInventorySettingsFamE"),
                                   {QStringLiteral("Operacion=%1").arg(op), QStringLiteral("FamiliaId=2")});
    }
    static QString field(CatalogEditorForm& ed, const char* name)
    {
        return ed.tbRegistro()->FieldByName(QLatin1String(name))->AsString();
    }

    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
};

TEST_F(Families, TheListIsOrderedByNameAndPicksTheFamilysCode)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Familias de Productos"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "NombreFam"), (QStringList{"ASEO", "INSUMOS", "MEDICAMENTOS"}));
    EXPECT_EQ(shownCaptions(*list), (QStringList{"Código", "Nombre de la Familia", "Cuenta Ventas", "Cuenta Compras",
                                                 "Centro Costo", "Nombre del Centro de Costo"}));
    EXPECT_EQ(list->acCerrar->hint(), QStringLiteral("Cerrar la Ventana"));
    catalog->close(list);

    bool finished = false;
    QStringList results;
    EXPECT_EQ(pick(QStringLiteral("TfrmInventorySettingsFaml"), {},
                   [&](CatalogListForm& l) {
                       ASSERT_TRUE(l.tbDatos()->Locate(QStringLiteral("CodigoFam"), QStringLiteral("INS")));
                       l.tvDatos->focusRecNo(l.tbDatos()->RecNo());
                       ASSERT_TRUE(catalog->run(l, "acAceptar"));
                   },
                   finished, results),
              mrOk);
    EXPECT_EQ(results, QStringList{"result=INS"});
}

TEST_F(Families, AccountsAndTheCostCentreMustBeAuxiliaryAndKnown)
{
    CatalogEditorForm* ed = openEditor();
    ASSERT_TRUE(ed);
    EXPECT_EQ(lastParams("TInventar.getFamilia"), QStringList{"FamiliaId=2"});
    const QString noAuxiliar =
        QString::fromUtf8("Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar");
    EXPECT_EQ(typed(*ed, "dbCuentaIng", "1105"), noAuxiliar);
    EXPECT_EQ(typed(*ed, "dbCuentaRetCIva", "2367"), noAuxiliar);
    EXPECT_TRUE(calls("TContable.getCuentaContable").isEmpty());
    EXPECT_EQ(typed(*ed, "dbCuentaIng", "1105.05"), QString::fromUtf8("La cuenta especificada no es una cuenta válida"));
    EXPECT_EQ(lastParams("TContable.getCuentaContable"), QStringList{"CuentaId=1105.05"});

    reply("TContable.getCuentaContable", Reply().table("result", kCuentaCols, {{"4135.10", "VENTA DE INSUMOS"}}));
    EXPECT_EQ(typed(*ed, "dbCuentaIng", "4135.10"), QString());
    EXPECT_EQ(field(*ed, "NombreIng"), QStringLiteral("VENTA DE INSUMOS"));
    // The record has no field for the export accounts' names: the account is still taken.
    EXPECT_EQ(typed(*ed, "dbCuentaExp", "4135.10"), QString());
    EXPECT_EQ(field(*ed, "CuentaExp"), QStringLiteral("4135.10"));

    EXPECT_EQ(typed(*ed, "dbProyectoId", "100"),
              QString::fromUtf8("Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite "
                                "movimientos"));
    EXPECT_TRUE(calls("TContable.getProyectoXCodigo").isEmpty());
    EXPECT_EQ(typed(*ed, "dbProyectoId", "100.1"), QString::fromUtf8("El Código de Proyecto especificado no es válido"));
    EXPECT_EQ(lastParams("TContable.getProyectoXCodigo"), QStringList{"CodigoProy=100.1"});
    reply("TContable.getProyectoXCodigo", Reply().table("result", kProyectoCols, {{14, "100.04", "LABORATORIO"}}));
    EXPECT_EQ(typed(*ed, "dbProyectoId", "100.04"), QString());
    EXPECT_EQ(field(*ed, "ProyectoId"), QStringLiteral("14"));
    EXPECT_EQ(field(*ed, "NombreProy"), QStringLiteral("LABORATORIO"));
}

TEST_F(Families, ACostCentreOrAccountTakenAwaySavesTheFamilyWithoutIt)
{
    // The family comes with its cost centre 100.01 (id 11, FARMACIA) and its sales and
    // purchase accounts; the user empties the cost centre and the sales account.
    reply("TInventar.ActualizarFamilia", Reply().table("result", kFamiliaCols, {familia(2, "INS", "INSUMOS")}));
    CatalogEditorForm* ed = openEditor();
    ASSERT_TRUE(ed);
    EXPECT_EQ(field(*ed, "ProyectoId"), QStringLiteral("11"));
    EXPECT_EQ(typed(*ed, "dbProyectoId", ""), QString());
    EXPECT_EQ(typed(*ed, "dbCuentaIng", ""), QString());
    EXPECT_TRUE(calls("TContable.getProyectoXCodigo").isEmpty());
    EXPECT_TRUE(calls("TContable.getCuentaContable").isEmpty());
    EXPECT_EQ(catalog->accept(*ed), QString());
    const QVariantMap saved = savedRecord("TInventar.ActualizarFamilia");
    EXPECT_EQ(saved.value("CodigoProy").toString(), QString());
    EXPECT_EQ(saved.value("ProyectoId").toInt(), 0);
    EXPECT_EQ(saved.value("NombreProy").toString(), QString());
    // The emptied account's name goes with it; the account left alone keeps its own.
    EXPECT_EQ(saved.value("CuentaIng").toString(), QString());
    EXPECT_EQ(saved.value("NombreIng").toString(), QString());
    EXPECT_EQ(saved.value("NombreInv").toString(), QStringLiteral("INVENTARIO"));
}

TEST_F(Families, ASpaceAtTheStartOfAnAccountOpensTheChartOfAccounts)
{
    picklists::install();
    picklists::reset();
    picklists::script(QStringLiteral("TfrmChartOfAccountsView"), {QStringLiteral("result=1435.20")});
    reply("TContable.getCuentaContable", Reply().table("result", kCuentaCols, {{"1435.20", "INVENTARIO INSUMOS"}}));
    CatalogEditorForm* ed = openEditor();
    ASSERT_TRUE(ed);
    auto* combo = qobject_cast<QLineEdit*>(ed->control("dbCuentaInv"));
    ASSERT_TRUE(combo);
    fd::focus(combo);
    combo->setText(QStringLiteral("143"));
    combo->setCursorPosition(3);
    fd::typeText(combo, QStringLiteral(" "));
    EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmChartOfAccountsView")).isEmpty());
    EXPECT_EQ(combo->text(), QStringLiteral("143 "));

    combo->setCursorPosition(0);
    fd::pressKey(combo, Qt::Key_Space);
    fd::processEvents();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmChartOfAccountsView")), QList<QStringList>{{"RETURN=SI"}});
    fd::focus(ed->control("dbNombreFam"));
    fd::processEvents();
    EXPECT_EQ(field(*ed, "CuentaInv"), QStringLiteral("1435.20"));
    EXPECT_EQ(field(*ed, "NombreInv"), QStringLiteral("INVENTARIO INSUMOS"));

    // The cost centre's list is the cost centres'.
    picklists::script(QStringLiteral("TfrmCostCentresView"), {});
    fd::focus(ed->control("dbProyectoId"));
    fd::pressKey(nullptr, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmCostCentresView")), QList<QStringList>{{"RETURN=SI"}});
}

TEST_F(Families, ASavedFamilyGoesWholeAndComesBackToTheList)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TInventar.getFamilia", Reply().table("result", kFamiliaCols, {}));
    reply("TInventar.ActualizarFamilia", Reply().table("result", kFamiliaCols, {familia(9, "LAB", "LABORATORIO")}));
    QStringList refusals;
    catalog->onEditor("TfrmInventorySettingsFamE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Familia de Productos"));
        EXPECT_EQ(field(ed, "ClaseProd"), QStringLiteral("A"));
        EXPECT_EQ(field(ed, "IndLote"), QStringLiteral("N"));
        refusals << catalog->accept(ed);
        catalog->type(ed, "dbCodigoFam", "lab");
        refusals << catalog->accept(ed);
        catalog->type(ed, "dbNombreFam", "laboratorio");
        refusals << catalog->accept(ed);
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(refusals, (QStringList{"No se ha especificado el Código para la familia de productos",
                                     "No se ha especificado el Nombre para la familia de productos", QString()}));
    EXPECT_EQ(lastParamNames("TInventar.ActualizarFamilia"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(savedRecord("TInventar.ActualizarFamilia").value("CodigoFam").toString(), QStringLiteral("LAB"));
    const QStringList back = results("TfrmInventorySettingsFamE");
    ASSERT_EQ(back.size(), 2);
    EXPECT_TRUE(back.at(0).startsWith(QStringLiteral("Familia")));
    EXPECT_EQ(back.at(1), QStringLiteral("Operacion=0"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoFam"), (QStringList{"ASE", "INS", "LAB", "MED"}));
}

// The load's reply: the families stored and the rows refused; the server asks for the upload.
StandInReply cargueFamilias(const QList<QVariantList>& stored, const QList<QVariantList>& refused)
{
    StandInReply r = StandInReply::object(
        Reply().table("result", kFamiliaCols, stored).table("Errados", {"CodigoFam:S10", "NombreFam", "msgError"}, refused));
    r.askUploads = QStringList{QStringLiteral("Archivo")};
    return r;
}

TEST_F(Families, AnImportedFileReplacesListedFamiliesAddsTheRestAndListsTheRefused)
{
    permisos(QStringLiteral("RUN=S,MOD=S,FAM=S"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(catalog->run(*list, "acImportar"));
    const auto* r = request(QStringLiteral("TfrmInventorySettingsCFam"));
    ASSERT_TRUE(r && r->form);
    EXPECT_EQ(r->form->Caption(), QStringLiteral("Importar Familias"));
    EXPECT_TRUE(r->params.isEmpty());

    const QByteArray bytes = "MED;MEDICAMENTOS POS\r\nLAB;LABORATORIO\r\nRAD;IMAGENES\r\nX;\r\n;SIN CODIGO\r\n";
    const QString path = QDir(folder.path()).filePath(QStringLiteral("familias.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    server.on("TInventar.cargarFamilias",
              cargueFamilias({familia(1, "MED", "MEDICAMENTOS POS"), familia(8, "LAB", "LABORATORIO"), familia(9, "RAD", "IMAGENES")},
                     {{"X", "", "Falta el nombre"}, {"", "SIN CODIGO", "Falta el código"}}));
    messages.answerDialog(mrYes);
    fd::find<QLineEdit>(r->form, QStringLiteral("edOrigen"))->setText(path);
    fd::clickButton(r->form, QStringLiteral("btCargar"));
    fd::processEvents();

    EXPECT_TRUE(lastParamNames("TInventar.cargarFamilias").isEmpty());
    ASSERT_EQ(calls("TInventar.cargarFamilias").last().uploads.size(), 1);
    EXPECT_EQ(calls("TInventar.cargarFamilias").last().uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(calls("TInventar.cargarFamilias").last().uploads.first().second, bytes);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().first(),
              QStringLiteral("Se cargaron 3 Familia(s) correctamente y se intento cargar 2 familia(s) que presenta(n) "
                             "error(es) al cargue. Desea ver el detalle de las familias que no fueron cargados?"));
    const QString log = GetTempDirectory() + QStringLiteral("Cargue_Familias_1.txt");
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("X -   => Falta el nombre\r\n - SIN CODIGO  => Falta el c\xF3" "digo\r\n"));
    EXPECT_EQ(desktop.opened, QStringList{log});
    EXPECT_EQ(catalog->column(list->tbDatos(), "NombreFam"),
              (QStringList{"ASEO", "IMAGENES", "INSUMOS", "LABORATORIO", "MEDICAMENTOS POS"}));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 5);
}

TEST_F(Families, ThePasteSummaryDependsOnWhatWasStoredAndRefused)
{
    struct Case {
        QList<QVariantList> stored;
        QList<QVariantList> refused;
        const char* message;   // "" = none
        int rows;
    } cases[] = {
        {{}, {{"X", "", "Falta el nombre"}},
         "No se cargo ninguna Familia y se intento cargar 1 familia(s) que presenta(n) error(es) al cargue. Desea ver el "
         "detalle de las familias que no fueron cargados?",
         3},
        {{familia(7, "ODO", "ODONTOLOGIA")}, {}, "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        messages.clear();
        CatalogListForm* list = openList();
        ASSERT_TRUE(list);
        server.on("TInventar.cargarFamilias", cargueFamilias(c.stored, c.refused));
        messages.answerDialog(mrNo);
        clipboard.setText(QStringLiteral("ODO;ODONTOLOGIA"));
        ASSERT_TRUE(catalog->run(*list, "acPegar"));
        EXPECT_EQ(messages.texts(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        EXPECT_EQ(list->tbDatos()->RecordCount(), c.rows);
        EXPECT_FALSE(clipboard.hasText());
        catalog->close(list);
    }
}

TEST_F(Families, TheImportAndThePasteNeedTheFamiliesRights)
{
    struct Case {
        const char* version;
        const char* grants;
        const char* program;   // the import's program (its "RUN" is asked on it)
        bool allowed;
    } cases[] = {
        {"3.0", "RUN=S,FAM=S", "INVENTORYSETTINGS.BPL", true},
        {"4.0", "RUN=S,MOD=S", "INVENTORYSETTINGSFAM", true},
        // Dotted numbers: "10.0" is the newer generation.
        {"10.0", "RUN=S,MOD=S", "INVENTORYSETTINGSFAM", true},
        {"4.0", "RUN=S,MOD=N", "INVENTORYSETTINGSFAM", false},
    };
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    ScopedClock scoped(clock);
    clipboard.setText(QStringLiteral("ODO;ODONTOLOGIA"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        clock.advanceSecs(61);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        permisos(QString::fromLatin1(c.grants));
        CatalogListForm* list = openList();
        ASSERT_TRUE(list);
        EXPECT_EQ(catalog->enabled(*list, "acNuevo"), c.allowed);
        EXPECT_EQ(catalog->enabled(*list, "acPegar"), c.allowed);
        EXPECT_EQ(catalog->enabled(*list, "acImportar"), c.allowed);
        if (c.allowed) {
            ASSERT_TRUE(catalog->run(*list, "acImportar"));
            const auto* r = request(QStringLiteral("TfrmInventorySettingsCFam"));
            ASSERT_TRUE(r);
            EXPECT_EQ(r->library, QLatin1String(c.program));
        }
        catalog->close(list);
    }
}

TEST_F(Families, WithoutTheRunRightTheImportDoesNotOpen)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    ScopedClock scoped(clock);
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    permisos(QStringLiteral("RUN=N,MOD=S"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(catalog->run(*list, "acImportar"));
    EXPECT_EQ(request(QStringLiteral("TfrmInventorySettingsCFam")), nullptr);
    EXPECT_EQ(messages.lastText(), QString::fromUtf8("No esta autorizado para utilizar esta opción / programa. Consulte con "
                                                     "el administrador de la aplicación por la autorización."));
}

} // namespace
} // namespace inv
