// The sales line editor: new lines entered one after another, the product look-up and
// what it brings, the rules that lock or show the editors, the size-colour detail sent
// with the line, the minimum-stock warning and the scale's reading.
#include "sales/salesinvoices/tests/LineFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/ActionList.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>

namespace sales {
namespace {

const QStringList kProductoCols{"ProductoId:I", "NombreProd", "Estado:S2", "DetalleInv:S1", "SaldoBod:F", "ClaseProd:S1",
                                "UnidadBar:S10", "UnidadInv:S10", "UnidadAlt1:S10", "UnidadAlt2:S10", "TarifaIVA:F",
                                "CodigoTar:S5", "TarifaIvaId:I", "TarifaCon:F", "CodigoTarCon:S5", "TarifaConId:I",
                                "ValorIco:C", "TarifaBua:F", "TarifaCui:F", "IndCant2:S1", "NombreCant2", "SaldoProd:F",
                                "Minimo:F", "FactorAlt1:F", "FactorAlt2:F"};

struct Producto {
    const char* detalleInv = "";
    double saldoProd = 50;
    double minimo = 0;
    double tarifaCon = 0;
    double tarifaBua = 0;
    double tarifaCui = 0;
    const char* estado = "AC";
};

QByteArray productReply(const Producto& p, const QVariant& lote = QVariant())
{
    Reply r;
    r.table(QStringLiteral("result"), kProductoCols,
            {{11, "GASEOSA", p.estado, p.detalleInv, 40, "B", "UND", "UND", "CAJA", "", 19, "19", 2, p.tarifaCon, "", 0, 0,
              p.tarifaBua, p.tarifaCui, "N", "", p.saldoProd, p.minimo, 12, 0}})
        .table(QStringLiteral("Precios"), kPrecio.names(), {kPrecio.row()});
    if (lote.isValid())
        r.value(QStringLiteral("LoteNro"), lote);
    return r;
}

class LineEditor : public LineFixture {
protected:
    void SetUp() override
    {
        LineFixture::SetUp();
        reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), productReply({}));
        saved();
    }

    // The editor as the invoice opens it; each line handed back is kept.
    TfrmBase* openEditor(int operacion, const QVariantMap& linea = {}, const QVariantMap& cabecera = {})
    {
        item({.linea = linea, .cabecera = cabecera});
        StringList lines{QStringLiteral("Operacion=%1").arg(operacion), QStringLiteral("TipoDocId=FV"),
                         QStringLiteral("Documento=501"), QStringLiteral("ItemId=4")};
        TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmSalesInvoicesProd"), &lines,
                                           [this](QObject*, StringList& r) {
                                               handed << r.toStringList();
                                               handedRows << QPair<int, int>(rowsOf(r, "Producto"), rowsOf(r, "Factura"));
                                           },
                                           nullptr);
        form->show();
        return form;
    }

    static TClientDataSet* line(TfrmBase* form) { return table(form, "tbRegistro"); }
    static double value(TfrmBase* form, const char* field) { return line(form)->FieldByName(QLatin1String(field))->AsFloat(); }

    // The rows of a dataset handed back (0 when closed or missing).
    static int rowsOf(const StringList& r, const char* name)
    {
        TClientDataSet* d = TfrmBase::getClientDataSet(r, QString::fromLatin1(name));
        return d && d->Active() ? d->RecordCount() : 0;
    }

    QList<QStringList> handed;
    QList<QPair<int, int>> handedRows;   // the line's rows and the header's
};

TEST_F(LineEditor, NewLinesAreHandedBackOneByOneUntilCancelled)
{
    TfrmBase* form = openEditor(0);
    EXPECT_EQ(value(form, "Cantidad"), 1.0);
    EXPECT_EQ(enter(form, "dbCodigoProd", QStringLiteral("P1")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProductoXCodigoBalPrecio")), (QStringList{"CodigoProd=P1", "BodegaId=1"}));
    EXPECT_EQ(line(form)->FieldByName("ProductoId")->AsInteger(), 11);
    EXPECT_EQ(line(form)->FieldByName("TarifaIvaId")->AsInteger(), 2);
    EXPECT_EQ(value(form, "PrecioVta"), 2500.0);
    EXPECT_EQ(enter(form, "dbCantidad", QStringLiteral("4")), QString());
    click(form, "btAceptar");

    ASSERT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 1) << s(messages.texts().join('\n'));
    const StandInRequest save = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).first();
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), QStringLiteral("0"));
    const QVariantMap sent = formdriver::tableRows(save.param(QStringLiteral("Registro"))).value(0);
    EXPECT_EQ(sent.value(QStringLiteral("Cantidad")).toDouble(), 4.0);
    EXPECT_EQ(sent.value(QStringLiteral("DatoTec3")).toString(), QStringLiteral("CMD"));
    EXPECT_EQ(handed, (QList<QStringList>{{"Producto", "Factura", "Operacion=0"}}));
    // The next line starts afresh.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(value(form, "Cantidad"), 1.0);
    EXPECT_EQ(line(form)->FieldByName("CodigoProd")->AsString(), QString());
    click(form, "btCancelar");
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 1);
    EXPECT_EQ(handed.size(), 1);
}

TEST_F(LineEditor, ASaveWhoseReplyLacksTheLineOrHeaderHandsBackNoRowOfTheLineBefore)
{
    TfrmBase* form = openEditor(0);
    for (const char* codigo : {"P1", "P2"}) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(enter(form, "dbCodigoProd", QString::fromLatin1(codigo)), QString());
        EXPECT_EQ(enter(form, "dbCantidad", QStringLiteral("4")), QString());
        click(form, "btAceptar");
        // The second line's save is confirmed without the stored line or the header.
        reply(QStringLiteral("TInventar.ActualizarFacturaItem"), Reply().value(QStringLiteral("result"), "OK"));
    }
    ASSERT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), 2);
    EXPECT_EQ(handedRows, (QList<QPair<int, int>>{{1, 1}, {0, 0}}));
}

TEST_F(LineEditor, AProductWithoutPriceRowsIsNotPricedByTheProductTypedBefore)
{
    TfrmBase* form = openEditor(0);
    EXPECT_EQ(enter(form, "dbCodigoProd", QStringLiteral("P1")), QString());
    EXPECT_EQ(value(form, "PrecioVta"), 2500.0);
    Reply sinPrecios;
    sinPrecios.table(QStringLiteral("result"), kProductoCols,
        {{12, "AGUA", "AC", "", 40, "B", "UND", "UND", "", "", 19, "19", 2, 0, "", 0, 0, 0, 0, "N", "", 50, 0, 1, 0}});
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), sinPrecios);
    EXPECT_EQ(enter(form, "dbCodigoProd", QStringLiteral("P2")), QString());
    EXPECT_EQ(line(form)->FieldByName("ProductoId")->AsInteger(), 12);
    EXPECT_EQ(value(form, "PrecioVta"), 0.0);
    EXPECT_EQ(fd::find<ImageComboBox>(form, QStringLiteral("cbPrecioId"))->count(), 0);
    // A code the reply finds nothing for at all is refused, not taken for AGUA.
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), Reply());
    EXPECT_EQ(enter(form, "dbCodigoProd", QStringLiteral("ZZ")),
        QStringLiteral("El producto especificado no es un producto válido"));
}

TEST_F(LineEditor, TheProductLookUpRefusesUnknownAndBlockedProductsAndSetsTheLot)
{
    TfrmBase* form = openEditor(1, {{"LoteNro", "L-OLD"}});
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
          Reply().table(QStringLiteral("result"), kProductoCols, {}).table(QStringLiteral("Precios"), kPrecio.names(), {}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbCodigoProd"), QStringLiteral("ZZ")),
              QStringLiteral("El producto especificado no es un producto válido"));
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), productReply({.estado = "IN"}));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("dbCodigoProd"), QStringLiteral("P1")),
              QStringLiteral("El servicio / producto especificado se encuentra bloqueado"));

    const struct { QVariant reply; const char* lot; } lots[] = {{".", "L-OLD"}, {"L-9", "L-9"}, {"", ""}};
    for (const auto& c : lots) {
        reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), productReply({.detalleInv = "L"}, c.reply));
        EXPECT_EQ(enter(form, "dbCodigoProd", QStringLiteral("P1")), QString());
        EXPECT_EQ(line(form)->FieldByName("LoteNro")->AsString(), QString::fromLatin1(c.lot)) << s(c.reply.toString());
    }
    EXPECT_EQ(fd::find<QStackedWidget>(form, QStringLiteral("pcDetalle"))->currentIndex(), 1);
}

// The button clicked takes the focus from a box whose code is refused, and the click goes
// on before the box has the focus back: the code typed is checked again, never stored with
// the product or warehouse the line had.
TEST_F(LineEditor, ACodeRefusedWhenTypedIsNotStoredWithTheLine)
{
    reply(QStringLiteral("TInventar.getBodegaXCod"), Reply().table(QStringLiteral("result"), {"BodegaId:I", "NombreBod"}, {}));
    const struct {
        const char* box;
        const char* typed;
        const char* message;
    } cases[] = {
        {"dbCodigoProd", "ZZ", "El producto especificado no es un producto válido"},
        {"dbCodigoBod", "B99", "La bodega especificada no es una bodega válida"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        TfrmBase* form = openEditor(1);
        reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
              Reply().table(QStringLiteral("result"), kProductoCols, {}).table(QStringLiteral("Precios"), kPrecio.names(), {}));
        EXPECT_EQ(typeAndLeave(form, QLatin1String(c.box), QLatin1String(c.typed)), QString::fromUtf8(c.message));
        auto* aceptar = fd::find<QPushButton>(form, QStringLiteral("btAceptar"));
        aceptar->setFocus(Qt::MouseFocusReason);
        messages.clear();
        aceptar->click();
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).isEmpty());
        EXPECT_TRUE(handed.isEmpty());
        form->Close(mrCancel);
        reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), productReply({}));
    }
}

TEST_F(LineEditor, ThePriceOfAnInvoiceLineNeedsItsRightAndAReturnLineDoesNot)
{
    permisos(QStringLiteral("RUN=S,MOD=S,IVA=S,DTO=S"));
    struct Case { const char* alcance; bool priceFree; };
    for (const Case c : {Case{"FV", false}, Case{"DV", true}}) {
        TfrmBase* form = openEditor(1, {}, {{"Alcance", c.alcance}});
        EXPECT_EQ(enabledW(form, "dbPrecioVta"), c.priceFree) << c.alcance;
        EXPECT_TRUE(enabledW(form, "dbDescuento")) << c.alcance;
        form->Close();
    }
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("SALESINVOICESDEV")));
}

TEST_F(LineEditor, ALineRemovedIsSentWithItsOperationAndTheEditorCloses)
{
    TfrmBase* form = openEditor(2);
    EXPECT_EQ(form->Caption(), QStringLiteral("Retirar Producto?"));
    EXPECT_FALSE(enabledW(form, "dbCantidad"));
    click(form, "btAceptar");
    const StandInRequest save = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).value(0);
    EXPECT_EQ(save.param(QStringLiteral("Operacion")), QStringLiteral("2")) << s(messages.texts().join('\n'));
    EXPECT_EQ(formdriver::tableRows(save.param(QStringLiteral("Registro"))).value(0).value(QStringLiteral("ItemId")).toInt(), 4);
    EXPECT_EQ(handed, (QList<QStringList>{{"Producto", "Factura", "Operacion=2"}}));
    EXPECT_FALSE(form->isVisible());
}

// A line the editor stored is never offered for a second Aceptar: a sale that fails to
// take it has its error shown; a new line's editor starts the next line, a removed or
// changed line's editor closes.
TEST_F(LineEditor, ALineStoredIsNotLeftToBeStoredAgainWhenTheSaleFailsToTakeIt)
{
    for (const int operacion : {0, 2}) {
        SCOPED_TRACE(operacion);
        TfrmBase* form = openEditor(operacion);
        form->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
        if (operacion == 0)
            EXPECT_EQ(enter(form, "dbCodigoProd", QStringLiteral("P1")), QString());
        const int stores = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size();
        messages.clear();
        click(form, "btAceptar");
        EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).size(), stores + 1);
        EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
        if (operacion == 0) {
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(line(form)->FieldByName("CodigoProd")->AsString(), QString()) << "the line stored is still typed";
            click(form, "btCancelar");
        } else {
            EXPECT_FALSE(form->isVisible()) << "the editor of a line stored stayed open";
            if (form->isVisible())
                form->Close(mrCancel);
        }
    }
}

TEST_F(LineEditor, AClosedDocumentsLineOpensReadOnly)
{
    TfrmBase* form = openEditor(1, {}, {{"Estado", "CE"}});
    EXPECT_FALSE(enabledW(form, "btAceptar"));
    EXPECT_FALSE(enabledW(form, "dbCantidad"));
}

TEST_F(LineEditor, TaxesOfInvoiceType3StayHiddenUntilAProductShowsThemAndVatStaysLocked)
{
    TfrmBase* form = openEditor(1, {{"TarifaCon", 8}, {"TarifaBua", 35}, {"TarifaCui", 20}}, {{"TipoFactId", 3}});
    EXPECT_FALSE(enabledW(form, "cbtipoivaId"));
    for (const char* w : {"cbtipoconId", "lbConsumo", "cbtipobuaId", "cbtipocuiId"})
        EXPECT_FALSE(shown(form, w)) << w;
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
          productReply({.tarifaCon = 8, .tarifaBua = 35, .tarifaCui = 20}));
    EXPECT_EQ(enter(form, "dbCodigoProd", QStringLiteral("P1")), QString());
    for (const char* w : {"cbtipoconId", "lbConsumo", "cbtipobuaId", "cbtipocuiId"})
        EXPECT_TRUE(shown(form, w)) << w;
    EXPECT_FALSE(enabledW(form, "cbtipoivaId"));

    // Any other type shows the line's taxes at once.
    TfrmBase* other = openEditor(1, {{"TarifaCon", 8}}, {{"TipoFactId", 1}});
    EXPECT_TRUE(shown(other, "cbtipoconId"));
    EXPECT_TRUE(enabledW(other, "cbtipoivaId"));
}

// A page that is off (no modify right, a line being removed) takes no input: neither its
// tax lists, which the invoice's type would otherwise allow, nor the size-colour detail
// of Ctrl+T, which would change the quantity and open the quantity editor again.
TEST_F(LineEditor, APageThatIsOffKeepsItsTaxListsAndSizeColourDetailOff)
{
    // The program's options are kept a minute: each case asks them afresh.
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    ScopedClock scoped(clock);
    struct Case { const char* rights; int operacion; };
    for (const Case c : {Case{"RUN=S,PRC=S,DTO=S,IVA=S", 1}, Case{"RUN=S,MOD=S,PRC=S,DTO=S,IVA=S", 2}}) {
        SCOPED_TRACE(c.operacion);
        clock.advanceSecs(180);
        permisos(QString::fromLatin1(c.rights));
        TfrmBase* form = openEditor(c.operacion, {{"DetalleInv", "T"}, {"TarifaBua", 35}, {"TarifaCui", 20}});
        for (const char* w : {"cbtipoivaId", "lbIva", "cbtipobuaId", "cbtipocuiId", "dbCantidad", "dbTallaColor"})
            EXPECT_FALSE(enabledW(form, w)) << w;
        action(form, QStringLiteral("acDetalleTyC"))->execute();
        EXPECT_TRUE(calls(QStringLiteral("TInventar.getLoteInvFind")).isEmpty());
        EXPECT_EQ(value(form, "Cantidad"), 2.0);
        EXPECT_FALSE(enabledW(form, "dbCantidad"));
        form->Close(mrCancel);
    }
    // With the page on, the invoice's type decides.
    clock.advanceSecs(180);
    permisos(QStringLiteral("RUN=S,MOD=S,PRC=S,DTO=S,IVA=S"));
    TfrmBase* form = openEditor(1);
    EXPECT_TRUE(enabledW(form, "cbtipoivaId"));
    form->Close(mrCancel);
}

TEST_F(LineEditor, TheMinimumStockWarningComparesTheBalanceLeftWithTheMinimum)
{
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), productReply({.saldoProd = 12, .minimo = 10}));
    TfrmBase* form = openEditor(0);
    EXPECT_EQ(enter(form, "dbCodigoProd", QStringLiteral("P1")), QString());
    const struct { const char* cantidad; bool warned; } cases[] = {{"3", true}, {"2", false}, {"3", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(enter(form, "dbCantidad", QString::fromLatin1(c.cantidad)), QString());
        EXPECT_EQ(shown(form, "lbMensaje"), c.warned) << c.cantidad;
    }
    EXPECT_EQ(label(form, "lbMensaje"), QStringLiteral("El saldo del producto alcanza el inventario mínimo"));
}

TEST_F(LineEditor, TheSecondQuantityStandsBesideTheUnitOnTheQuantitysRow)
{
    TfrmBase* form = openEditor(1, {{"IndCant2", "S"}, {"NombreCant2", "Cajas :"}});
    EXPECT_TRUE(shown(form, "dbCantidad2"));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbCantidad2"))->text(), "Cajas :");
    QWidget* page = fd::find<QWidget>(form, QStringLiteral("tsProducto"));
    auto* grid = qobject_cast<QGridLayout*>(page->layout());
    ASSERT_NE(grid, nullptr);
    // The row of a widget, whether it sits in the grid or in a box of one of its cells.
    const auto rowOf = [grid](QWidget* w) {
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem* item = grid->itemAt(i);
            const bool here = item->widget() == w || (item->layout() && item->layout()->indexOf(w) >= 0);
            if (here) {
                int row = -1, column = 0, rs = 0, cs = 0;
                grid->getItemPosition(i, &row, &column, &rs, &cs);
                return row;
            }
        }
        return -1;
    };
    const int cantidad = rowOf(fd::find<QWidget>(form, QStringLiteral("dbCantidad")));
    EXPECT_GE(cantidad, 0);
    EXPECT_EQ(rowOf(fd::find<QWidget>(form, QStringLiteral("dbUnidadVta"))), cantidad);
    EXPECT_EQ(rowOf(fd::find<QWidget>(form, QStringLiteral("dbCantidad2"))), cantidad);
    EXPECT_EQ(rowOf(fd::find<QWidget>(form, QStringLiteral("lbCantidad2"))), cantidad);
    form->Close();
}

TEST_F(LineEditor, TheReferencePriceShowsForAFreeLine)
{
    const struct { double precio; double descuento; bool shownRef; } cases[] = {
        {0, 0, true}, {2500, 100, true}, {2500, 0, false}, {2500, 99.99, false}};
    for (const auto& c : cases) {
        TfrmBase* form = openEditor(1, {{"PrecioVta", c.precio}, {"Descuento", c.descuento}});
        EXPECT_EQ(shown(form, "lbPrecioRef"), c.shownRef) << c.precio << " " << c.descuento;
        form->Close();
    }
}

TEST_F(LineEditor, TheScalesReadingFillsTheQuantityOfWeightUnitsOnly)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    ScopedClock scoped(clock);
    dm->svrParams().setValue(QStringLiteral("LECTURA"), QStringLiteral("0.250"));
    const struct { const char* unidad; double cantidad; } cases[] = {{"GRAMOS", 250}, {"KG", 0.25}, {"UND", 2}, {"GR", 250}};
    for (const auto& c : cases) {
        TfrmBase* form = openEditor(1, {{"UnidadVta", c.unidad}, {"UnidadInv", c.unidad}, {"Cantidad", 2}});
        clock.advanceMs(60);
        EXPECT_EQ(value(form, "Cantidad"), c.cantidad) << c.unidad;
        form->Close();
    }
}

// A line shown without the modify right, on a document no longer open or being removed
// keeps the quantity it was stored with whatever the scale reads, and a removal sends it
// as stored.
TEST_F(LineEditor, APageThatIsOffKeepsTheStoredQuantityWhateverTheScaleReads)
{
    // The program's options are kept a minute: each case asks them afresh.
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    ScopedClock scoped(clock);
    struct Case { const char* rights; int operacion; const char* estado; double cantidad; };
    for (const Case c : {Case{"RUN=S,PRC=S,DTO=S,IVA=S", 1, "AC", 2}, Case{"RUN=S,MOD=S,PRC=S,DTO=S,IVA=S", 2, "AC", 2},
                         Case{"RUN=S,MOD=S,PRC=S,DTO=S,IVA=S", 1, "CE", 2},
                         Case{"RUN=S,MOD=S,PRC=S,DTO=S,IVA=S", 1, "AC", 0.25}}) {
        SCOPED_TRACE(std::string(c.rights) + " " + std::to_string(c.operacion) + " " + c.estado);
        clock.advanceSecs(180);
        permisos(QString::fromLatin1(c.rights));
        dm->svrParams().setValue(QStringLiteral("LECTURA"), QString());
        TfrmBase* form = openEditor(c.operacion, {{"UnidadVta", "KG"}, {"UnidadInv", "KG"}, {"Cantidad", 2}},
                                    {{"Estado", c.estado}});
        dm->svrParams().setValue(QStringLiteral("LECTURA"), QStringLiteral("0.250"));
        clock.advanceMs(60);
        EXPECT_EQ(value(form, "Cantidad"), c.cantidad);
        if (c.operacion == 2) {
            EXPECT_EQ(line(form)->State(), dsBrowse);
            click(form, "btAceptar");
            const StandInRequest save = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).value(0);
            const QVariantMap sent = formdriver::tableRows(save.param(QStringLiteral("Registro"))).value(0);
            EXPECT_EQ(sent.value(QStringLiteral("Cantidad")).toDouble(), 2.0) << s(messages.texts().join('\n'));
        }
        dm->svrParams().setValue(QStringLiteral("LECTURA"), QString());
        if (form->isVisible())
            form->Close(mrCancel);
    }
}

TEST_F(LineEditor, ASerialIsOneUnitAndMustBeGiven)
{
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), productReply({.detalleInv = "E"}));
    TfrmBase* form = openEditor(0);
    EXPECT_EQ(enter(form, "dbCodigoProd", QStringLiteral("P1")), QString());
    EXPECT_TRUE(fd::find<CalcEdit>(form, QStringLiteral("dbCantidad"))->isReadOnly());
    click(form, "btAceptar");
    EXPECT_EQ(lastMessage(), QStringLiteral("No se ha especificado un número de SERIAL para el producto"));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFacturaItem")).isEmpty());
}

TEST_F(LineEditor, SizeColourQuantitiesSetTheQuantityAndTravelWithTheLine)
{
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), productReply({.detalleInv = "T"}));
    reply(QStringLiteral("TInventar.getLoteInvFind"),
          Reply().table(QStringLiteral("result"), {"LoteNro:S30", "Talla:S5", "NomTalla", "Color:S5", "NomColor", "Cantidad:F"},
                        {{"M-AZ", "M", "MEDIANA", "AZ", "AZUL", 7}, {"S-RO", "S", "PEQUEÑA", "RO", "ROJO", 4}}));
    TfrmBase* form = openEditor(0);
    EXPECT_EQ(enter(form, "dbCodigoProd", QStringLiteral("P1")), QString());
    onModal(QStringLiteral("TfrmSalesInvoicesDTyC"), [](TfrmBase& dialog) {
        TClientDataSet* rows = table(&dialog, "tbDetalle");
        for (rows->First(); !rows->Eof(); rows->Next()) {
            rows->Edit();
            rows->FieldByName("Cantidad")->SetAsCurrency(Currency::fromInt(2));
            rows->Post();
        }
        click(&dialog, "btAceptar");
    });
    click(form, "btDetalleTyC");
    EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesDTyC")).mid(0, 2), (QStringList{"ProductoId=11", "BodegaId=1"}));
    EXPECT_EQ(value(form, "Cantidad"), 4.0);
    EXPECT_FALSE(enabledW(form, "dbCantidad"));
    EXPECT_FALSE(enabledW(form, "dbTallaColor"));
    click(form, "btAceptar");
    const StandInRequest save = calls(QStringLiteral("TInventar.ActualizarFacturaItem")).value(0);
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Operacion", "Detalle"})) << s(messages.texts().join('\n'));
    EXPECT_EQ(formdriver::tableRows(save.param(QStringLiteral("Detalle"))).size(), 2);
}

} // namespace
} // namespace sales
