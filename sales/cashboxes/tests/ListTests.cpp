// The list of cash boxes and its search: the first list's empty criteria, states and
// site columns, a search by period, state and cashier, the kept dialog, and what a
// user without "CAC" may open.
#include "sales/cashboxes/tests/CashBoxesFixture.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "shell/program/ModuleLoaderUnt.h"

#include <QFileInfo>

namespace cashboxes {
namespace {

class CashBoxesListTest : public CashBoxesFixture {
protected:
    void SetUp() override
    {
        CashBoxesFixture::SetUp();
        reply("TContable.getCajas", Reply().table("result", kCajaCols, {caja(11, "CE", 480000), caja(12, "AC"), caja(13, "AN")}));
        reply("TConsole.getUsuarioXCod", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {}));
        server.on("TConsole.getUsuarioXCod", {{"CodigoUsr", "CAJ1"}},
                  Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{7, "CAJERO PRINCIPAL"}}));
    }

    CatalogListForm* openList(const QStringList& lines = {})
    {
        return dynamic_cast<CatalogListForm*>(open("TfrmCashBoxesView", lines));
    }

    // Focuses the row of the box.
    static void focusBox(CatalogListForm* list, int cajaId)
    {
        for (int row = 0; row < list->tvDatos->recordCount(); ++row) {
            focusCell(list->tvDatos, row);
            if (list->tbDatos()->FieldByName("CajaId")->AsInteger() == cajaId)
                return;
        }
        ADD_FAILURE() << "no row for box " << cajaId;
    }
};

TEST_F(CashBoxesListTest, TheFirstListSendsEmptyCriteriaAndShowsStatesAndSitesByVariant)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Cuadres de Caja"));
    ASSERT_EQ(calls("TContable.getCajas").size(), 1);
    EXPECT_EQ(calls("TContable.getCajas").first().paramNames(), QStringList{"Params"});
    EXPECT_EQ(calls("TContable.getCajas").first().param("Params"),
              QStringLiteral(R"({"table":[["CajeroId",3,0],["FechaIni",11,0],["FechaFin",11,0],["Estado",1,2],)"
                             R"(["PrefijoId",3,0]],"data":[]})"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
    const auto style = [list](int row) { return list->spec().style(*list, GridRecord(list->tvDatos, row), nullptr); };
    EXPECT_EQ(style(0), nullptr);
    EXPECT_EQ(style(1), dm->getStyle("StateSU"));
    EXPECT_EQ(style(2), dm->getStyle("StateAN"));
    EXPECT_EQ(list->tvDatos->columnByField("MontoArq")->DisplayFormat, QStringLiteral("#,#0.00;(#,#0.00);#"));

    struct Case {
        QStringList lines;
        bool sites;
        const char* program;
    };
    for (const Case& c : {Case{{}, false, "CASHBOXES.BPL"}, Case{{"MODULO=SALUD"}, true, "CASHBOXESHSP"}}) {
        SCOPED_TRACE(c.program);
        CatalogListForm* other = openList(c.lines);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->tvDatos->columnByField("CodigoSede")->Visible(), c.sites);
        EXPECT_EQ(other->tvDatos->columnByField("NombreSede")->Visible(), c.sites);
        EXPECT_TRUE(programsAsked().contains(QString::fromLatin1(c.program)))
            << programsAsked().join(",").toStdString();
    }
}

TEST_F(CashBoxesListTest, ASearchByPeriodStateAndCashierBecomesTheNextListsCriteria)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    struct Case {
        int estado;            // the combo's item
        const char* cajero;
        QStringList lines;     // the dialog's result lines
        QVariantList row;      // the criteria row sent next: CajeroId, FechaIni, FechaFin, Estado, PrefijoId
    };
    const QList<Case> cases{
        {2, "caj1", {"FECHAINI=01/03/2024", "FECHAFIN=05/03/2024", "CAJEROID=7", "ESTADO=CE"},
         {7, 1709251200, 1709596800, "CE", QVariant()}},
        {0, "", {"FECHAINI=01/03/2024", "FECHAFIN=05/03/2024"}, {QVariant(), 1709251200, 1709596800, QVariant(), QVariant()}},
        {1, "", {"FECHAINI=01/03/2024", "FECHAFIN=05/03/2024", "ESTADO=AC"},
         {QVariant(), 1709251200, 1709596800, "AC", QVariant()}},
    };
    TfrmBase* dialog = nullptr;
    int call = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(",").toStdString());
        const auto fill = [&](TfrmBase& f) {
            if (!dialog) {
                dialog = &f;
                EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Cuadres de Caja"));
                EXPECT_EQ(find<DateEdit>(&f, "edFechaIni")->Date(), naive::dateTime(QDate(2024, 3, 5)));
                EXPECT_EQ(find<ImageComboBox>(&f, "cbEstado")->ItemIndex(), 0);
            }
            EXPECT_EQ(&f, dialog) << "the dialog is kept";
            find<DateEdit>(&f, "edFechaIni")->setDate(naive::dateTime(QDate(2024, 3, 1)));
            find<ImageComboBox>(&f, "cbEstado")->setItemIndex(c.estado);
            EXPECT_EQ(typeAndLeave(&f, "edCajeroId", QString::fromLatin1(c.cajero)), QString());
            if (*c.cajero)
                EXPECT_EQ(find<QLabel>(&f, "lbCajeroId")->text(), QStringLiteral("CAJERO PRINCIPAL"));
            fd::clickButton(&f, "btAceptar");
            EXPECT_EQ(f.Results().toStringList(), c.lines);
        };
        if (!dialog)
            onModal("TfrmCashBoxesFind", fill);
        else
            fd::whenModal([&](QWidget* modal) {
                ASSERT_TRUE(modal);
                auto* f = modal->findChild<TfrmBase*>();
                ASSERT_TRUE(f);
                fill(*f);
            });
        ASSERT_TRUE(run(list, "acBuscar"));
        ASSERT_EQ(calls("TContable.getCajas").size(), call + 1);
        const QList<QVariantMap> rows = fd::tableRows(calls("TContable.getCajas").last().param("Params"));
        ASSERT_EQ(rows.size(), 1);
        const QStringList fields{"CajeroId", "FechaIni", "FechaFin", "Estado", "PrefijoId"};
        for (int i = 0; i < fields.size(); ++i)
        {
            EXPECT_EQ(rows.first().value(fields[i]).isNull(), c.row[i].isNull()) << fields[i].toStdString();
            EXPECT_EQ(rows.first().value(fields[i]).toString(), c.row[i].toString()) << fields[i].toStdString();
        }
        ++call;
    }
    EXPECT_EQ(lastParams("TConsole.getUsuarioXCod"), QStringList{"CodigoUsr=CAJ1"});
}

TEST_F(CashBoxesListTest, AnUnknownCashierIsRefusedWhereItWasTyped)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    onModal("TfrmCashBoxesFind", [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, "edCajeroId", "NADIE"), QStringLiteral("El código de usuario especificado no fue encontrado."));
        EXPECT_EQ(find<LookupComboBox>(&f, "edCajeroId")->Tag(), 0);
        fails("TConsole.getUsuarioXCod", "sin conexión");
        EXPECT_EQ(typeAndLeave(&f, "edCajeroId", "CAJ2"), QStringLiteral("Server Error: sin conexión"));
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    EXPECT_EQ(calls("TContable.getCajas").size(), 1);   // cancelled: no new list
}

TEST_F(CashBoxesListTest, WithoutTheLookIntoRightOnlyClosedBoxesOpenAndClosingFollowsTheState)
{
    permisos("RUN=S");
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    struct Case {
        int cajaId;
        bool detalle, imprimir, cerrar;
    };
    for (const Case& c : {Case{12, false, false, true}, Case{11, true, true, false}, Case{13, true, true, false}}) {
        SCOPED_TRACE(c.cajaId);
        focusBox(list, c.cajaId);
        EXPECT_EQ(action(list, "acDetalle")->isEnabled(), c.detalle);
        EXPECT_EQ(action(list, "acImprimir")->isEnabled(), c.imprimir);
        EXPECT_EQ(action(list, "acCerrarCaja")->isEnabled(), c.cerrar);
    }
}

TEST_F(CashBoxesListTest, TheMovementsOpenDockedUnderTheVariantsProgramAndNeedItsRunRight)
{
    permisos("RUN=S,CAC=S");
    reply("TContable.getMovimientoCaja",
          Reply().table("result", kMovCols, {}).table("Caja", kCajaCols, {caja(12, "AC")}));
    struct Case {
        QStringList lines;
        const char* library;
        const char* modulo;
    };
    for (const Case& c : {Case{{}, "CASHBOXES.BPL", "MODULO="}, Case{{"MODULO=SALUD"}, "CASHBOXESHSP", "MODULO=SALUD"}}) {
        SCOPED_TRACE(c.library);
        CatalogListForm* list = openList(c.lines);
        ASSERT_TRUE(list);
        focusBox(list, 12);
        ASSERT_TRUE(run(list, "acDetalle"));
        const fd::TestShell::Request* r = request("TfrmCashBoxesMovt");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->kind, fd::TestShell::Request::Opened);
        EXPECT_EQ(r->library, QString::fromLatin1(c.library));
        EXPECT_EQ(r->params, (QStringList{"CajaId=12", QString::fromLatin1(c.modulo)}));
        EXPECT_TRUE(r->sameForm);
    }
}

TEST_F(CashBoxesListTest, WithoutTheRunRightTheMovementsAreRefused)
{
    permisos("MOD=S,CAC=S");
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusBox(list, 11);
    messages.clear();
    run(list, "acDetalle");
    EXPECT_EQ(messages.texts(), QStringList{TfrmBase::refusedRunMessage()});
}

TEST_F(CashBoxesListTest, ClosingABoxFromTheListReplacesItsRow)
{
    reply("TContable.getArqueoCajaDef", Reply().table("result", kArqueoCols, {{"TARJETA", 0, QVariant(), 35000, 2, 1}}));
    reply("TContable.ActualizarArqueoCaja", Reply().table("result", kCajaCols, {caja(12, "CE", 35000)}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusBox(list, 12);
    onModal("TfrmCashBoxesACja", [](TfrmBase& f) { fd::clickButton(&f, "btAceptar"); });
    ASSERT_TRUE(run(list, "acCerrarCaja"));
    EXPECT_EQ(params("TfrmCashBoxesACja"), QStringList{"CajaId=12"});
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
    ASSERT_TRUE(list->tbDatos()->Locate("CajaId", 12));
    EXPECT_EQ(list->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    EXPECT_EQ(list->tbDatos()->FieldByName("MontoArq")->AsCurrency(), Currency::fromInt(35000));
}

// A count whose reply leaves its denominations out opens no count: the box would be
// closed on nothing counted.
TEST_F(CashBoxesListTest, ACountReadWithoutItsDenominationsClosesNoBox)
{
    reply("TContable.getArqueoCajaDef", Reply());
    reply("TContable.ActualizarArqueoCaja", Reply().table("result", kCajaCols, {caja(12, "CE", 0)}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusBox(list, 12);
    bool shown = false;
    onModal("TfrmCashBoxesACja", [&shown](TfrmBase& f) {
        shown = true;
        fd::clickButton(&f, "btAceptar");
    });
    messages.clear();
    run(list, "acCerrarCaja");
    EXPECT_FALSE(shown);
    EXPECT_EQ(messages.texts().value(0).toStdString(), "El servidor no devolvió las formas de pago del arqueo de la caja.");
    EXPECT_TRUE(calls("TContable.ActualizarArqueoCaja").isEmpty());
    ASSERT_TRUE(list->tbDatos()->Locate("CajaId", 12));
    EXPECT_NE(list->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
}

TEST_F(CashBoxesListTest, TheHealthVariantsProgramCodeLoadsThisModule)
{
    const std::optional<QString> file = ModuleLoader::findModule(folder.filePath("Modules"), "CASHBOXESHSP");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(QFileInfo(*file).fileName(), QStringLiteral("CashBoxes.bpl"));
}

} // namespace
} // namespace cashboxes
