// The asset groups: the list and its export, the pick list returning the code, the
// rights, the editor's checks, save, modify and delete, and the eight account boxes
// checked against the chart and filled from its pick list.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <string>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

std::string s(const QString& q) { return q.toStdString(); }

const QStringList kListCols{"GrupoActId:I", "CodigoGrp:S8", "NombreGrp:S80", "VidaUtil:I", "CuentaInvId:S20",
                            "CuentaInvNIFId:S20", "Descripcion"};
const QStringList kRegCols{"GrupoActId:I",        "CodigoGrp:S8",        "NombreGrp:S80",       "Descripcion",
                           "VidaUtil:I",          "CuentaCmpId:S20",     "CuentaInvId:S20",     "CuentaDepId:S20",
                           "CuentaSldId:S20",     "CuentaCmpNifId:S20",  "CuentaInvNifId:S20",  "CuentaDepNifId:S20",
                           "CuentaSldNifId:S20",  "NomCuentaCmpId",      "NomCuentaInvId",      "NomCuentaDepId",
                           "NomCuentaSldId",      "NomCuentaCmpNifId",   "NomCuentaInvNifId",   "NomCuentaDepNifId",
                           "NomCuentaSldNifId",   "IndCir16:S1",         "Concepto:S1"};

QVariantList grupo(int id, const char* codigo, const char* nombre, int vida)
{
    return {id, codigo, nombre, vida, "1592.05", "1592.05", ""};
}

QVariantList registro(int id, const char* codigo, const char* nombre, const QVariant& vida)
{
    return {id, codigo, nombre, "", vida, "1524.01", "1592.05", "5160.05", "1524.99", "1524.01", "1592.05", "5160.05",
            "1524.99", "EQUIPO", "DEPRECIACION", "GASTO", "SALIDA", "EQUIPO", "DEPRECIACION", "GASTO", "SALIDA", "N", "3"};
}

class AssetGroupsTest : public moduletest::ModuleFixture {
protected:
    AssetGroupsTest() : ModuleFixture(QStringLiteral("ASSETGROUPS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        static const bool installed = picklists::installDouble(QStringLiteral("TfrmChartOfAccountsView"));
        (void)installed;
        picklists::reset();
        reply(QStringLiteral("TActivoFijo.getGruposAct"),
              Reply().table("result", kListCols,
                            {grupo(7, "EQC", "EQUIPO DE COMPUTO", 60), grupo(3, "CON", "CONSTRUCCIONES", 240),
                             grupo(5, "VEH", "VEHICULOS", 120)}));
        reply(QStringLiteral("TActivoFijo.getGrupoAct"), Reply().table("result", kRegCols, {registro(7, "EQC", "EQUIPO DE COMPUTO", 60)}));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        picklists::reset();
    }
    CatalogListForm* list(const QStringList& lines = {})
    {
        auto* l = catalog->openList(QStringLiteral("TfrmAssetGroupsView"), lines);
        if (l)
            l->updateActions();
        return l;
    }
    static void focus(CatalogListForm* l, const QString& codigo)
    {
        ASSERT_TRUE(l->tbDatos()->Locate(QStringLiteral("CodigoGrp"), codigo)) << s(codigo);
        ASSERT_TRUE(l->tvDatos->focusRecNo(l->tbDatos()->RecNo()));
        l->updateActions();
    }
    CatalogEditorForm* editor(int op, int id = 7)
    {
        return catalog->openEditor(QStringLiteral("TfrmAssetGroupsEdit"),
                                   {QStringLiteral("Operacion=%1").arg(op), QStringLiteral("GrupoActId=%1").arg(id)});
    }
    static QString campo(CatalogEditorForm* f, const char* field)
    {
        return f->tbRegistro()->FieldByName(QLatin1String(field))->AsString();
    }
};

TEST_F(AssetGroupsTest, TheListSendsTheEmptyParametersShowsTheGroupsByCodeAndExports)
{
    CatalogListForm* l = list();
    ASSERT_NE(l, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(l->Caption(), QStringLiteral("Grupos de Activos Fijos"));
    const auto sent = calls(QStringLiteral("TActivoFijo.getGruposAct"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramNames(), QStringList{"Params"});
    EXPECT_EQ(sent.first().param(QStringLiteral("Params")),
              QStringLiteral(R"({"table":[["CodigoAct",1,8],["Depreciable",1,1],["FechaIni",11,0],["FechaFin",11,0],)"
                             R"(["ProveedorId",3,0],["ResponsableId",3,0],["GrupoActId",3,0]],"data":[]})"));
    EXPECT_EQ(catalog->column(l->tbDatos(), QStringLiteral("CodigoGrp")), (QStringList{"CON", "EQC", "VEH"}));
    QStringList captions;
    for (int i = 0; i < l->tvDatos->ColumnCount(); ++i)
        if (l->tvDatos->Columns(i)->Visible())
            captions << l->tvDatos->Columns(i)->Caption();
    EXPECT_EQ(captions, (QStringList{"Código", "Nombre", "Vida Útil", "Cuenta Inv", "Cuenta Inv NIIF", "Descripción"}));
    EXPECT_EQ(l->tvDatos->columnByField(QStringLiteral("VidaUtil"))->Alignment, Qt::AlignCenter);
    EXPECT_EQ(l->acNuevo->hint(), QStringLiteral("Nuevo Grupo Activo Fijo"));
    EXPECT_EQ(l->acEditar->hint(), QStringLiteral("Modificar Grupo Activo Fijo"));
    // Not a pick list: no Select.
    EXPECT_FALSE(l->acAceptar->isVisible());

    ASSERT_TRUE(catalog->run(*l, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/Temp/Grupos_AF_1.xlsx")))
        << s(QDir(folder.path() + QStringLiteral("/Temp")).entryList().join(','));
}

TEST_F(AssetGroupsTest, PickModeReturnsTheCodeAndEscReturnsNothing)
{
    struct Case {
        Qt::Key key;
        int modal;
        QStringList results;
    };
    for (const Case& c : {Case{Qt::Key_Tab, mrOk, {"result=VEH"}}, Case{Qt::Key_Escape, mrCancel, {}}}) {
        bool finished = false;
        QStringList results;
        const int r = pickList(QStringLiteral("TfrmAssetGroupsView"), {}, [&](TfrmBase& f) {
            auto* l = dynamic_cast<CatalogListForm*>(&f);
            focus(l, QStringLiteral("VEH"));
            // A pick list has Select on its bar and no Close button.
            EXPECT_TRUE(l->acAceptar->isVisible());
            EXPECT_EQ(l->findChild<QToolButton*>(QStringLiteral("btCerrar")), nullptr);
            fd::pressKey(l->tvDatos, c.key);
        }, finished, results);
        EXPECT_EQ(r, c.modal) << c.key;
        EXPECT_EQ(finished, c.modal == mrOk) << c.key;
        EXPECT_EQ(results, c.results) << c.key;
    }
}

TEST_F(AssetGroupsTest, AnEmptyListOnlyCreatesAndNewSendsKeyZero)
{
    reply(QStringLiteral("TActivoFijo.getGruposAct"), Reply().table("result", kListCols, {}));
    reply(QStringLiteral("TActivoFijo.getGrupoAct"), Reply().table("result", kRegCols, {}));
    CatalogListForm* l = list({QStringLiteral("RETURN=SI")});
    for (const char* a : {"acEditar", "acEliminar", "acAceptar"})
        EXPECT_FALSE(catalog->enabled(*l, QLatin1String(a))) << a;
    EXPECT_TRUE(catalog->enabled(*l, QStringLiteral("acNuevo")));
    // A double click does not edit.
    l->tvDatos->OnDblClick();
    EXPECT_EQ(request(QStringLiteral("TfrmAssetGroupsEdit")), nullptr);
    catalog->onEditor(QStringLiteral("TfrmAssetGroupsEdit"), [](CatalogEditorForm&) {});
    ASSERT_TRUE(catalog->run(*l, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmAssetGroupsEdit")), (QStringList{"Operacion=0", "GrupoActId=0"}));
}

TEST_F(AssetGroupsTest, WithoutModGroupsAreOnlyOpened)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* l = list();
    focus(l, QStringLiteral("EQC"));
    EXPECT_FALSE(catalog->enabled(*l, QStringLiteral("acNuevo")));
    EXPECT_FALSE(catalog->enabled(*l, QStringLiteral("acEliminar")));
    EXPECT_TRUE(catalog->enabled(*l, QStringLiteral("acEditar")));
    catalog->onEditor(QStringLiteral("TfrmAssetGroupsEdit"), [](CatalogEditorForm&) {});
    l->tvDatos->OnDblClick();
    EXPECT_EQ(params(QStringLiteral("TfrmAssetGroupsEdit")), (QStringList{"Operacion=1", "GrupoActId=7"}));
}

TEST_F(AssetGroupsTest, TheEditorChecksInOrderAndSavesTheRecord)
{
    reply(QStringLiteral("TActivoFijo.getGrupoAct"), Reply().table("result", kRegCols, {}));
    CatalogEditorForm* f = editor(0, 0);
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getGrupoAct")), QStringList{"GrupoActId=0"});
    EXPECT_EQ(f->Caption(), QStringLiteral("Grupo de Activo Fijo"));
    EXPECT_EQ(f->tsCaptura()->Caption(), QStringLiteral(" Grupo Activos Fijos "));
    EXPECT_EQ(catalog->items(*f, QStringLiteral("dbConcepto")),
              (QStringList{"1=Terrenos", "2=Construcciones y edificaciones", "3=Equipo médico científico",
                           "4=Equipo de transporte"}));

    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Código"));
    catalog->type(*f, QStringLiteral("dbCodigoAct"), QStringLiteral("maq"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado la Vida Útil"));
    catalog->type(*f, QStringLiteral("dbVidaUtil"), 0);
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Nombre"));
    EXPECT_TRUE(calls(QStringLiteral("TActivoFijo.ActualizarGruposAct")).isEmpty());
    catalog->type(*f, QStringLiteral("dbNombreAct"), QStringLiteral("maquinaria"));
    auto* noMonetario = f->findChild<QCheckBox*>(QStringLiteral("dbProyecto"));
    ASSERT_NE(noMonetario, nullptr);
    EXPECT_EQ(noMonetario->text(), QStringLiteral("Activo No Monetario"));
    noMonetario->click();
    EXPECT_EQ(campo(f, "IndCir16"), QStringLiteral("S"));
    noMonetario->click();
    EXPECT_EQ(campo(f, "IndCir16"), QStringLiteral("N"));
    catalog->choose(*f, QStringLiteral("dbConcepto"), QStringLiteral("4"));

    // A refusal keeps the editor open with what was typed.
    server.on(QStringLiteral("TActivoFijo.ActualizarGruposAct"), StandInReply::exception(QStringLiteral("El código MAQ ya existe")));
    EXPECT_NE(catalog->accept(*f), QString());
    EXPECT_FALSE(request(QStringLiteral("TfrmAssetGroupsEdit"))->finished);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(campo(f, "CodigoGrp"), QStringLiteral("MAQ"));

    reply(QStringLiteral("TActivoFijo.ActualizarGruposAct"),
          Reply().table("result", kRegCols, {registro(11, "MAQ", "MAQUINARIA", 0)}));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParamNames(QStringLiteral("TActivoFijo.ActualizarGruposAct")), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.ActualizarGruposAct")).last(), QStringLiteral("Operacion=0"));
    const QVariantMap saved = savedRecord(QStringLiteral("TActivoFijo.ActualizarGruposAct"));
    EXPECT_EQ(saved.value("CodigoGrp").toString(), QStringLiteral("MAQ"));
    EXPECT_EQ(saved.value("NombreGrp").toString(), QStringLiteral("MAQUINARIA"));
    EXPECT_EQ(saved.value("VidaUtil").toInt(), 0);
    EXPECT_EQ(saved.value("IndCir16").toString(), QStringLiteral("N"));
    EXPECT_EQ(saved.value("Concepto").toString(), QStringLiteral("4"));
}

TEST_F(AssetGroupsTest, EachNiifAccountStandsBesideItsLocalTwin)
{
    CatalogEditorForm* f = editor(1);
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    auto* grid = qobject_cast<QGridLayout*>(f->tsCaptura()->layout());
    ASSERT_NE(grid, nullptr);
    const auto cell = [&](const char* name) {
        QWidget* w = f->control(QLatin1String(name));
        int row = -1, column = -1, rows = 0, columns = 0;
        if (w)
            grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        return std::pair{row, column};
    };
    const std::pair<const char*, const char*> pares[] = {{"DBCuentaCmpId", "DBCuentaCmpNifId"},
                                                         {"dbCuentaInvId", "dbCuentaInvNifId"},
                                                         {"dbCuentaDepId", "dbCuentaDepNifId"},
                                                         {"dbCuentaSldId", "dbCuentaSldNifId"}};
    int previousRow = -1;
    for (const auto& [local, niif] : pares) {
        const auto [row, column] = cell(local);
        const auto [niifRow, niifColumn] = cell(niif);
        EXPECT_EQ(niifRow, row) << niif;
        EXPECT_GT(niifColumn, column) << niif;
        // Asset account, accumulated depreciation, expense, exit: one row each, in that order.
        EXPECT_GT(row, previousRow) << local;
        previousRow = row;
    }
}

TEST_F(AssetGroupsTest, ModifyAndDeleteFromTheListMergeByKey)
{
    CatalogListForm* l = list();
    focus(l, QStringLiteral("EQC"));
    // Modify: the code is fixed, the name takes the focus; the saved row replaces its own.
    reply(QStringLiteral("TActivoFijo.ActualizarGruposAct"),
          Reply().table("result", kListCols, {{7, "EQC", "EQUIPO DE COMPUTO Y COMUNICACION", 36, "1592.05", "1592.10", ""}}));
    catalog->onEditor(QStringLiteral("TfrmAssetGroupsEdit"), [&](CatalogEditorForm& f) {
        EXPECT_FALSE(f.control(QStringLiteral("dbCodigoAct"))->isEnabled());
        EXPECT_EQ(f.FocusCtl(), f.control(QStringLiteral("dbNombreAct")));
        EXPECT_EQ(catalog->accept(f), QString());
    });
    ASSERT_TRUE(catalog->run(*l, QStringLiteral("acEditar")));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getGrupoAct")), QStringList{"GrupoActId=7"});
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.ActualizarGruposAct")).last(), QStringLiteral("Operacion=1"));
    ASSERT_TRUE(l->tbDatos()->Locate(QStringLiteral("GrupoActId"), 7));
    EXPECT_EQ(l->tbDatos()->FieldByName(QStringLiteral("VidaUtil"))->AsInteger(), 36);
    EXPECT_EQ(l->tbDatos()->RecordCount(), 3);

    // Delete: everything shown, nothing editable; exactly that row goes.
    focus(l, QStringLiteral("CON"));
    reply(QStringLiteral("TActivoFijo.getGrupoAct"), Reply().table("result", kRegCols, {registro(3, "CON", "CONSTRUCCIONES", 240)}));
    reply(QStringLiteral("TActivoFijo.ActualizarGruposAct"), Reply().table("result", kListCols, {grupo(3, "CON", "CONSTRUCCIONES", 240)}));
    catalog->onEditor(QStringLiteral("TfrmAssetGroupsEdit"), [&](CatalogEditorForm& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Eliminar Grupo de Activo Fijo?"));
        EXPECT_FALSE(f.tsCaptura()->isEnabled());
        EXPECT_EQ(catalog->accept(f), QString());
    });
    ASSERT_TRUE(catalog->run(*l, QStringLiteral("acEliminar")));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.ActualizarGruposAct")).last(), QStringLiteral("Operacion=2"));
    EXPECT_EQ(catalog->column(l->tbDatos(), QStringLiteral("CodigoGrp")), (QStringList{"EQC", "VEH"}));

    // A cancelled editor leaves the list as it was.
    focus(l, QStringLiteral("VEH"));
    catalog->onEditor(QStringLiteral("TfrmAssetGroupsEdit"), [](CatalogEditorForm&) {});
    ASSERT_TRUE(catalog->run(*l, QStringLiteral("acEliminar")));
    EXPECT_EQ(l->tbDatos()->RecordCount(), 2);
}

TEST_F(AssetGroupsTest, EveryAccountBoxIsCheckedAgainstTheChartAndNamesItsAccount)
{
    CatalogEditorForm* f = editor(1);
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    const struct {
        const char* control;
        const char* nameField;
    } cuentas[] = {{"DBCuentaCmpId", "NomCuentaCmpId"},     {"dbCuentaInvId", "NomCuentaInvId"},
                   {"dbCuentaDepId", "NomCuentaDepId"},     {"dbCuentaSldId", "NomCuentaSldId"},
                   {"DBCuentaCmpNifId", "NomCuentaCmpNifId"}, {"dbCuentaInvNifId", "NomCuentaInvNifId"},
                   {"dbCuentaDepNifId", "NomCuentaDepNifId"}, {"dbCuentaSldNifId", "NomCuentaSldNifId"}};
    for (const auto& c : cuentas) {
        const QString control = QLatin1String(c.control);
        const int before = calls(QStringLiteral("TContable.getCuentaContable")).size();
        // No point: no auxiliary account, refused before any request; empty: not checked.
        EXPECT_EQ(typeAndLeave(f, control, QStringLiteral("1105")),
                  QStringLiteral("Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"))
            << c.control;
        EXPECT_EQ(typeAndLeave(f, control, QString()), QString()) << c.control;
        EXPECT_EQ(calls(QStringLiteral("TContable.getCuentaContable")).size(), before) << c.control;

        reply(QStringLiteral("TContable.getCuentaContable"),
              Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"1105.01", QStringLiteral("CAJA %1").arg(c.control)}}));
        EXPECT_EQ(typeAndLeave(f, control, QStringLiteral("1105.01")), QString()) << c.control;
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentaContable")), QStringList{"CuentaId=1105.01"}) << c.control;
        EXPECT_EQ(campo(f, c.nameField), QStringLiteral("CAJA %1").arg(c.control)) << c.control;

        reply(QStringLiteral("TContable.getCuentaContable"), Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {}));
        EXPECT_EQ(typeAndLeave(f, control, QStringLiteral("1105.99")), QStringLiteral("La cuenta especificada no es una cuenta válida"))
            << c.control;
        // Emptied, the box lets the focus go to the next one.
        EXPECT_EQ(typeAndLeave(f, control, QString()), QString()) << c.control;
    }
}

TEST_F(AssetGroupsTest, ARubbedOutAccountTakesItsNameAwayToo)
{
    reply(QStringLiteral("TActivoFijo.ActualizarGruposAct"),
        Reply().table("result", kRegCols, {registro(7, "EQC", "EQUIPO DE COMPUTO", 60)}));
    CatalogEditorForm* f = editor(1);
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    ASSERT_EQ(campo(f, "NomCuentaInvId"), QStringLiteral("DEPRECIACION"));
    auto* line = qobject_cast<QLineEdit*>(f->control(QStringLiteral("dbCuentaInvId")));
    ASSERT_NE(line, nullptr);
    fd::focus(line);
    line->selectAll();
    fd::pressKey(line, Qt::Key_Backspace);
    EXPECT_NO_THROW(DataEditor::of(line)->postEditValue());
    EXPECT_TRUE(calls(QStringLiteral("TContable.getCuentaContable")).isEmpty());
    EXPECT_EQ(campo(f, "CuentaInvId"), QString());
    EXPECT_EQ(campo(f, "NomCuentaInvId"), QString());
    EXPECT_EQ(catalog->accept(*f), QString());
    const QVariantMap saved = savedRecord(QStringLiteral("TActivoFijo.ActualizarGruposAct"));
    EXPECT_EQ(saved.value("CuentaInvId").toString(), QString());
    EXPECT_EQ(saved.value("NomCuentaInvId").toString(), QString());
    // The other accounts keep theirs.
    EXPECT_EQ(saved.value("NomCuentaDepId").toString(), QStringLiteral("GASTO"));
}

TEST_F(AssetGroupsTest, TheChartPickFillsTheBoxAndItsCheckRunsOnLeaving)
{
    struct Case {
        const char* control;
        bool ctrlB;
        bool opens;
    };
    // Ctrl+B on any account; a leading space only on the inventory account.
    picklists::script(QStringLiteral("TfrmChartOfAccountsView"), {"result=1105"});
    for (const Case& c : {Case{"dbCuentaInvId", false, true}, Case{"dbCuentaDepNifId", true, true},
                          Case{"dbCuentaSldId", false, false}}) {
        CatalogEditorForm* f = editor(1);
        f->show();
        auto* box = qobject_cast<QLineEdit*>(f->control(QLatin1String(c.control)));
        ASSERT_NE(box, nullptr) << c.control;
        fd::focus(box);
        box->clear();
        const int before = calls(QStringLiteral("TContable.getCuentaContable")).size();
        const int opened = shell->requests().size();
        if (c.ctrlB)
            fd::pressKey(nullptr, Qt::Key_B, Qt::ControlModifier);
        else
            fd::pressKey(box, Qt::Key_Space);
        fd::processEvents();
        const QStringList* pick = nullptr;
        for (qsizetype i = opened; i < shell->requests().size(); ++i)
            if (shell->requests().at(i).className == QLatin1String("TfrmChartOfAccountsView"))
                pick = &shell->requests().at(i).params;
        EXPECT_EQ(pick != nullptr, c.opens) << c.control;
        if (pick)
            EXPECT_EQ(*pick, QStringList{"RETURN=SI"}) << c.control;
        EXPECT_EQ(calls(QStringLiteral("TContable.getCuentaContable")).size(), before) << c.control;
        DataEditor* ed = DataEditor::of(box);
        ASSERT_NE(ed, nullptr);
        QString error;
        if (c.opens) {
            EXPECT_EQ(ed->Field()->AsString(), QStringLiteral("1105")) << c.control;
            // Chosen from the chart, the account is still checked on leaving.
            EXPECT_FALSE(ed->validateEdit(&error)) << c.control;
            EXPECT_EQ(error, QStringLiteral("Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una "
                                            "cuenta Auxiliar"))
                << c.control;
        }
        catalog->close(f);
    }
}

} // namespace
