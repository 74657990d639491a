// The register of imports: the list and its kept search, the rights of each action, the
// toggle of closing and reopening that follows the row, the editor of a new import, the
// read-only closed one and the void with its cause, and the detail of an import.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <memory>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kCols{"NacionalId:I", "FechaNal:D",  "TerceroId:I", "NumeroNit:S20", "NombreTerc:S120",
                        "Descripcion:S250", "Estado:S2", "TotalFac:C", "TotalGto:C",   "TotalNal:C"};

QVariantList fila(int id, const QString& estado)
{
    return {id, naive::dateTime(2024, 3, id % 9 + 1), 70, "900700", "IMPORTADORA ANDINA",
            "IMPORTACION " + QString::number(id), estado, 1000 * id, 100 * id, 1100 * id};
}

class NationalizationsTest : public moduletest::ModuleFixture {
protected:
    NationalizationsTest() : ModuleFixture("NATIONALIZATIONS.BPL") {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(naive::dateTime(2024, 3, 15, 9, 0));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,CON=S,DES=S"));
        reply("TInventar.getNacionalizaciones", Reply().table("result", kCols, {fila(1, "AC"), fila(2, "CE"), fila(3, "AN")}));
        reply("TInventar.getNacionalizacionId", Reply().table("result", kCols, {fila(1, "AC")}));
        reply("TInventar.getTerceroXNitBod", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{88, "DROGUERIA CENTRAL"}}));
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{88, "DROGUERIA CENTRAL"}}));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        scopedClock.reset();
        clock.reset();
    }

    CatalogListForm* openList() { return catalog->openList("TfrmNationalizationsView"); }
    static void focus(CatalogListForm* list, int row) { focusCell(list->tvDatos, row); }
    QList<QVariantMap> criteria(int call) const
    {
        const QList<StandInRequest> all = calls("TInventar.getNacionalizaciones");
        return call < all.size() ? fd::tableRows(all[call].param("Params")) : QList<QVariantMap>();
    }
    static QString typeInto(TfrmBase& f, const char* name, const QString& text) { return typeAndLeave(&f, name, text); }

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

TEST_F(NationalizationsTest, TheListLoadsWithoutCriteriaShowsTheStatesAndColoursTheRows)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Importaciones"));
    EXPECT_EQ(calls("TInventar.getNacionalizaciones").first().param("Params"),
              QStringLiteral(R"({"table":[["Filtro",1,1],["FechaIni",9,0],["FechaFin",9,0],["NacionalId",3,0],["NalFinal",3,0],)"
                             R"(["TerceroId",3,0],["Estado",1,2]],"data":[]})"));
    GridView* tv = list->tvDatos;
    EXPECT_EQ(tv->columnByField("Estado")->Caption(), QStringLiteral("Estado Actual"));
    EXPECT_EQ(tv->cellText(0, tv->columnByField("Estado")), QStringLiteral("Abierta"));
    EXPECT_EQ(tv->cellText(1, tv->columnByField("Estado")), QStringLiteral("Cerrada"));
    EXPECT_EQ(tv->cellText(2, tv->columnByField("Estado")), QStringLiteral("Anulada"));
    EXPECT_EQ(tv->cellText(0, tv->columnByField("TotalFac")), QStringLiteral("1,000.00"));
    ASSERT_TRUE(tv->OnGetContentStyle);
    EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, 0), tv->columnByField("NombreTerc")), dm->getStyle("StateSU"));
    EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, 1), tv->columnByField("NombreTerc")), nullptr);
    EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, 2), tv->columnByField("NombreTerc")), dm->getStyle("StateAN"));
}

TEST_F(NationalizationsTest, TheSearchSendsWhatWasGivenAndARangeOnlyFromAnInitialNumber)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    struct Case {
        const char* tercero;
        double desde, hasta;
        int estado;
        bool dates;
        QStringList lines;
    };
    const QList<Case> cases{
        {"", 0, 0, 0, true, {"FECHAINI=14/03/2024", "FECHAFIN=15/03/2024"}},
        // Only the final number: no range at all.
        {"", 0, 9, 0, false, {}},
        {"900100", 4, 9, 2, true,
         {"FECHAINI=14/03/2024", "FECHAFIN=15/03/2024", "NACIONALID=4", "NALFINAL=9", "TERCEROID=88", "ESTADO=CE"}},
        {"", 5, 0, 3, true, {"FECHAINI=14/03/2024", "FECHAFIN=15/03/2024", "NACIONALID=5", "NALFINAL=0", "ESTADO=AN"}},
        // Worked-out numbers search by what their boxes show: 4.6 shows 5, 8.6 shows 9, 0.4 shows 0.
        {"", 4.6, 8.6, 0, true, {"FECHAINI=14/03/2024", "FECHAFIN=15/03/2024", "NACIONALID=5", "NALFINAL=9"}},
        {"", 0.4, 9, 0, true, {"FECHAINI=14/03/2024", "FECHAFIN=15/03/2024"}},
    };
    int call = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(call);
        const auto fill = [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Nacionalizaciones"));
            auto* ini = fd::find<DateEdit>(&f, "edFechaIni");
            auto* fin = fd::find<DateEdit>(&f, "edFechaFin");
            if (c.dates) {
                ini->setDate(naive::dateTime(2024, 3, 14));
                fin->setDate(naive::dateTime(2024, 3, 15));
            } else {
                ini->clear();
                fin->clear();
            }
            fd::find<CalcEdit>(&f, "edNacionalId")->setValue(c.desde);
            fd::find<CalcEdit>(&f, "edNalFinal")->setValue(c.hasta);
            EXPECT_EQ(fd::find<CalcEdit>(&f, "edNacionalId")->text(), QString::number(qRound64(c.desde)));
            fd::find<ImageComboBox>(&f, "edEstado")->setItemIndex(c.estado);
            EXPECT_EQ(typeInto(f, "edTerceroId", QString::fromUtf8(c.tercero)), QString());
            fd::clickButton(&f, "btAceptar");
            EXPECT_EQ(f.Results().toStringList(), c.lines);
        };
        if (call == 1)
            onModal("TfrmNationalizationsFind", [&](TfrmBase& f) {
                // The defaults: yesterday and today, every state.
                EXPECT_EQ(fd::find<DateEdit>(&f, "edFechaIni")->Date(), naive::dateTime(2024, 3, 14));
                EXPECT_EQ(fd::find<DateEdit>(&f, "edFechaFin")->Date(), naive::dateTime(2024, 3, 15));
                EXPECT_EQ(fd::find<ImageComboBox>(&f, "edEstado")->currentText(), QStringLiteral("Todas las Nacionalizaciones"));
                fill(f);
            });
        else
            fd::whenModal([&](QWidget* modal) {
                ASSERT_TRUE(modal);
                fill(*modal->findChild<TfrmBase*>());
            });
        ASSERT_TRUE(fd::trigger(list, "acBuscar"));
        EXPECT_EQ(calls("TInventar.getNacionalizaciones").size(), call + 1);
        ++call;
    }
    // The supplier travels as its id, the state as its code.
    const QList<QVariantMap> sent = criteria(3);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("TerceroId").toInt(), 88);
    EXPECT_EQ(sent.first().value("NalFinal").toInt(), 9);
    EXPECT_EQ(sent.first().value("Estado").toString(), QStringLiteral("CE"));
    // Every box empty: no criteria at all.
    EXPECT_TRUE(criteria(2).isEmpty());
}

TEST_F(NationalizationsTest, EachActionNeedsItsRightAndTheRowsState)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    auto* toggle = find<QToolButton>(list, QStringLiteral("btCerrarAbrir"));
    ASSERT_TRUE(toggle);
    struct Row {
        int row;
        bool anular, cerrar, abrir;
        const char* shown;
    };
    for (const Row& r : {Row{0, true, true, false, "Cerrar Importación"}, Row{1, false, false, true, "Abrir Importación"},
                         Row{2, false, false, false, "Cerrar Importación"}}) {
        SCOPED_TRACE(r.row);
        focus(list, r.row);
        EXPECT_EQ(catalog->enabled(*list, "acEliminar"), r.anular);
        EXPECT_EQ(catalog->enabled(*list, "acCerrarImp"), r.cerrar);
        EXPECT_EQ(catalog->enabled(*list, "acAbrirImp"), r.abrir);
        EXPECT_EQ(toggle->text(), QString::fromUtf8(r.shown));
        EXPECT_TRUE(catalog->enabled(*list, "acNuevo"));
        EXPECT_TRUE(catalog->enabled(*list, "acEditar"));
        EXPECT_TRUE(catalog->enabled(*list, "acDetalle"));
    }
    EXPECT_EQ(list->acEliminar->text(), QStringLiteral("Anular"));
    EXPECT_EQ(action(list, "acCerrarImp")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(action(list, "acAbrirImp")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(list->acEditar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    EXPECT_EQ(action(list, "acDetalle")->shortcut(), QKeySequence(Qt::Key_Return));
}

TEST_F(NationalizationsTest, WithoutTheRightsTheirActionsStayOff)
{
    // Rights are asked again once a minute has passed.
    clock->advanceSecs(61);
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focus(list, 0);
    for (const char* name : {"acNuevo", "acEliminar", "acCerrarImp"})
        EXPECT_FALSE(catalog->enabled(*list, name)) << name;
    focus(list, 1);
    EXPECT_FALSE(catalog->enabled(*list, "acAbrirImp"));
    EXPECT_TRUE(catalog->enabled(*list, "acEditar"));
    // The editor only shows without "MOD".
    bool ran = false;
    catalog->onEditor("TfrmNationalizationsEdit", [&](CatalogEditorForm& ed) {
        ran = true;
        EXPECT_FALSE(ed.btAceptar()->isEnabled());
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_TRUE(ran);
}

TEST_F(NationalizationsTest, ClosingAndReopeningReplaceTheRowAndTurnTheButton)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    auto* toggle = find<QToolButton>(list, QStringLiteral("btCerrarAbrir"));
    focus(list, 0);
    reply("TInventar.CerrarNacionalizacion", Reply().table("result", kCols, {fila(1, "CE")}));
    ASSERT_TRUE(run(list, "acCerrarImp"));
    EXPECT_EQ(lastParams("TInventar.CerrarNacionalizacion"), QStringList{"NacionalId=1"});
    EXPECT_EQ(catalog->column(list->tbDatos(), "Estado"), (QStringList{"CE", "CE", "AN"}));
    EXPECT_EQ(toggle->text(), QStringLiteral("Abrir Importación"));
    reply("TInventar.AbrirNacionalizacion", Reply().table("result", kCols, {fila(1, "AC")}));
    focus(list, 0);
    ASSERT_TRUE(run(list, "acAbrirImp"));
    EXPECT_EQ(lastParams("TInventar.AbrirNacionalizacion"), QStringList{"NacionalId=1"});
    EXPECT_EQ(catalog->column(list->tbDatos(), "Estado"), (QStringList{"AC", "CE", "AN"}));
    EXPECT_EQ(toggle->text(), QStringLiteral("Cerrar Importación"));

    // Refused: the row stays.
    server.on("TInventar.CerrarNacionalizacion", StandInReply::exception(QStringLiteral("Tiene facturas abiertas")));
    focus(list, 0);
    const QStringList shown = shownBy(list, "acCerrarImp");
    EXPECT_EQ(shown, QStringList{"Server Error: Tiene facturas abiertas"});
    EXPECT_EQ(catalog->column(list->tbDatos(), "Estado"), (QStringList{"AC", "CE", "AN"}));
}

TEST_F(NationalizationsTest, AStateChangeAnsweredWithoutItsImportLeavesTheRowsAsTheyWere)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focus(list, 0);
    reply("TInventar.CerrarNacionalizacion", Reply().table("result", kCols, {fila(1, "CE")}));
    ASSERT_TRUE(run(list, "acCerrarImp"));
    // Shown again without import 1: its closing must not come back over another import.
    reply("TInventar.getNacionalizaciones", Reply().table("result", kCols, {fila(2, "CE"), fila(3, "AN")}));
    StringList none;
    list->doUpdateForm(none);
    focus(list, 0);
    reply("TInventar.AbrirNacionalizacion", Reply().value("Mensaje", "Reabierta"));
    ASSERT_TRUE(run(list, "acAbrirImp"));
    EXPECT_EQ(lastParams("TInventar.AbrirNacionalizacion"), QStringList{"NacionalId=2"});
    EXPECT_EQ(catalog->column(list->tbDatos(), "NacionalId"), (QStringList{"2", "3"}));
    EXPECT_EQ(catalog->column(list->tbDatos(), "Estado"), (QStringList{"CE", "AN"}));
}

TEST_F(NationalizationsTest, ANewImportIsOpenOfTodayNeedsItsSupplierAndJoinsTheList)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TInventar.ActualizarNacionalizacion", Reply().table("result", kCols, {fila(7, "AC")}));
    catalog->onEditor("TfrmNationalizationsEdit", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Importación"));
        EXPECT_FALSE(find<QGroupBox>(&ed, "pnAnular")->isVisible());
        TClientDataSet* rec = ed.tbRegistro();
        ASSERT_EQ(rec->RecordCount(), 1);
        EXPECT_EQ(rec->FieldByName("FechaNal")->AsDateTime(), naive::dateTime(2024, 3, 15));
        EXPECT_EQ(rec->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
        EXPECT_EQ(rec->FieldByName("TotalNal")->AsCurrency(), Currency());
        EXPECT_TRUE(rec->FieldByName("NumeroNit")->AsString().isEmpty());
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado la Identificación del Cliente"));
        reply("TInventar.getTerceroXNitBod", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
        EXPECT_EQ(typeInto(ed, "dbTerceroId", "123"), QStringLiteral("El Número de Identificación especificado no es válido"));
        reply("TInventar.getTerceroXNitBod", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{88, "DROGUERIA CENTRAL"}}));
        EXPECT_EQ(typeInto(ed, "dbTerceroId", "900100"), QString());
        EXPECT_EQ(rec->FieldByName("NombreTerc")->AsString(), QStringLiteral("DROGUERIA CENTRAL"));
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    focus(list, 1);
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmNationalizationsEdit"), (QStringList{"Operacion=0", "NacionalId=2"}));
    EXPECT_EQ(lastParams("TInventar.getNacionalizacionId"), QStringList{"NacionalId=2"});
    EXPECT_EQ(lastParamNames("TInventar.ActualizarNacionalizacion"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("TInventar.ActualizarNacionalizacion").last().param("Operacion"), QStringLiteral("0"));
    const QVariantMap sent = savedRecord("TInventar.ActualizarNacionalizacion");
    EXPECT_EQ(sent.value("TerceroId").toInt(), 88);
    EXPECT_EQ(sent.value("NumeroNit").toString(), QStringLiteral("900100"));
    EXPECT_EQ(sent.value("Estado").toString(), QStringLiteral("AC"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "NacionalId"), (QStringList{"1", "2", "3", "7"}));
}

TEST_F(NationalizationsTest, AClosedImportOnlyShowsEvenWithMod)
{
    reply("TInventar.getNacionalizacionId", Reply().table("result", kCols, {fila(2, "CE")}));
    CatalogEditorForm* ed = catalog->openEditor("TfrmNationalizationsEdit", {"Operacion=1", "NacionalId=2"});
    ASSERT_TRUE(ed);
    EXPECT_FALSE(ed->btAceptar()->isEnabled());
    EXPECT_FALSE(ed->tsCaptura()->isEnabled());
    // The supplier's id stands in its box.
    EXPECT_EQ(ed->editor("dbTerceroId")->Tag(), 70);
}

TEST_F(NationalizationsTest, VoidingAsksItsCauseAndTakesTheRowOutOfTheList)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TInventar.AnularNacionalizacion", Reply().table("result", kCols, {fila(1, "AN")}));
    catalog->onEditor("TfrmNationalizationsEdit", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Anular Importación?"));
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
        auto* panel = find<QGroupBox>(&ed, "pnAnular");
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(panel->isEnabled());
        fd::clickButton(&ed, "btAceptar");
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado la Causa de la Anulación"));
        EXPECT_TRUE(calls("TInventar.AnularNacionalizacion").isEmpty());
        find<Memo>(&ed, "edCausaAnul")->setText(QStringLiteral("DOCUMENTO DUPLICADO"));
        fd::clickButton(&ed, "btAceptar");
    });
    focus(list, 0);
    ASSERT_TRUE(catalog->run(*list, "acEliminar"));
    EXPECT_EQ(params("TfrmNationalizationsEdit"), (QStringList{"Operacion=2", "NacionalId=1"}));
    EXPECT_EQ(lastParams("TInventar.AnularNacionalizacion"), (QStringList{"NacionalId=1", "CausaAnul=DOCUMENTO DUPLICADO"}));
    EXPECT_TRUE(calls("TInventar.ActualizarNacionalizacion").isEmpty());
    EXPECT_EQ(catalog->column(list->tbDatos(), "NacionalId"), (QStringList{"2", "3"}));
}

// The void is stored when the list cannot take its answer (the row comes without its
// key): the editor still closes with the error shown, instead of staying open for a
// second Aceptar to void the import again.
TEST_F(NationalizationsTest, AVoidTheListCannotTakeClosesItsEditorOnce)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TInventar.AnularNacionalizacion", Reply().table("result", {"Estado:S2"}, {{"AN"}}));
    bool open = true;
    catalog->onEditor("TfrmNationalizationsEdit", [&](CatalogEditorForm& ed) {
        find<Memo>(&ed, "edCausaAnul")->setText(QStringLiteral("DOCUMENTO DUPLICADO"));
        fd::clickButton(&ed, "btAceptar");
        open = ed.isVisible();
    });
    focus(list, 0);
    const int before = int(messages.texts().size());
    catalog->run(*list, "acEliminar");
    fd::processEvents();
    EXPECT_FALSE(open);
    EXPECT_EQ(calls("TInventar.AnularNacionalizacion").size(), 1);
    EXPECT_GT(int(messages.texts().size()), before);
}

TEST_F(NationalizationsTest, TheDetailShowsTheHeaderTheInvoicesAndTheExpensesInOrder)
{
    reply("TInventar.getDetalleNacional",
          Reply()
              .table("Documento", kCols, {fila(1, "CE")})
              .table("Compras", {"TipoDocId:S4", "Documento:I", "FechaDoc:D", "TotalFac:C", "NumeroNit", "NombreTerc", "Estado:S2"},
                     {{"FC", 20, naive::dateTime(2024, 3, 2), 600, "900700", "IMPORTADORA", "CE"},
                      {"FC", 11, naive::dateTime(2024, 3, 1), 400, "900700", "IMPORTADORA", "AC"}})
              .table("Gastos", {"TipoDocId:S4", "Documento:I", "FechaDoc:D", "NombreCuenta", "Debito:C", "NumeroNit", "NombreTerc",
                                "Descripcion", "Estado:S2"},
                     {{"CE", 5, naive::dateTime(2024, 3, 5), "FLETES", 60, "800", "TRANSPORTES", "", "AC"},
                      {"CE", 3, naive::dateTime(2024, 3, 4), "ARANCEL", 40, "899", "DIAN", "", "CE"}}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focus(list, 0);
    ASSERT_TRUE(run(list, "acDetalle"));
    const auto* req = request("TfrmNationalizationsNaci");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->params, QStringList{"NacionalId=1"});
    EXPECT_FALSE(req->hasFinish);
    TfrmBase* f = req->form;
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TInventar.getDetalleNacional"), QStringList{"NacionalId=1"});
    EXPECT_EQ(f->Caption(), QStringLiteral("Nacionalización 1"));
    EXPECT_EQ(find<QLabel>(f, "lbProveedor")->text(), QStringLiteral("900700 - IMPORTADORA ANDINA"));
    EXPECT_EQ(find<QLabel>(f, "lbEstado")->text(), QStringLiteral("CERRADA"));
    EXPECT_EQ(find<QLabel>(f, "lbTotalNal")->text(), QStringLiteral("1,100.00"));
    auto* facturas = find<GridView>(f, "tvFactura");
    auto* gastos = find<GridView>(f, "tvGastos");
    EXPECT_EQ(moduletest::rowsOf(*facturas->DataSet(), {"Documento"}), (QStringList{"11", "20"}));
    EXPECT_EQ(moduletest::rowsOf(*gastos->DataSet(), {"Documento"}), (QStringList{"3", "5"}));
    EXPECT_EQ(facturas->cellText(0, facturas->columnByField("Estado")), QStringLiteral("Abierta"));
    EXPECT_EQ(gastos->cellText(0, gastos->columnByField("Estado")), QStringLiteral("Cerrado"));
    EXPECT_EQ(gastos->columnByField("NombreCuenta")->Caption(), QStringLiteral("Concepto de Gasto"));
    EXPECT_EQ(find<PageControl>(f, "pcDetalle")->tabText(1), QStringLiteral("Gastos de Importación"));
}

// A reply without the nationalization's header refuses the detail instead of opening it
// with no supplier, state or totals.
TEST_F(NationalizationsTest, TheDetailRefusesToOpenWhenTheReplyLeavesTheHeaderOut)
{
    reply("TInventar.getDetalleNacional",
          Reply().table("Compras", {"TipoDocId:S4", "Documento:I", "Estado:S2"}, {{"FC", 20, "CE"}}));
    QString refused;
    try {
        open("TfrmNationalizationsNaci", {"NacionalId=1"});
    } catch (const std::exception& e) {
        refused = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(refused, QStringLiteral("El servidor no devolvió la nacionalización 1."));
}

} // namespace
