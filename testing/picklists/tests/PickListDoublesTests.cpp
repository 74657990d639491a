// The pick-list doubles: registered under their class names, they keep the lines they
// were opened with and answer with OK and the scripted lines, or cancel.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/TestShell.h"
#include "testing/picklists/PickListDoubles.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

TEST(PickListDoubles, AnswerWithTheScriptedLinesOrCancel)
{
    picklists::install();
    picklists::reset();
    for (const QString& cls : picklists::classNames())
        EXPECT_TRUE(FormRegistry::isRegistered(cls)) << cls.toStdString();

    struct Case {
        QStringList script;
        int modalResult;
        QStringList finished;   // lines the finish callback got; empty = not called
    };
    const Case cases[] = {
        {{"result=1105"}, mrOk, {"result=1105"}},
        {{"CODIGOTAR=T1", "CODIGOPROD=P1", "NOMBREPROD=GASA"}, mrOk, {"CODIGOTAR=T1", "CODIGOPROD=P1", "NOMBREPROD=GASA"}},
        {{}, mrCancel, {}},
    };
    for (const Case& c : cases) {
        picklists::script(QStringLiteral("TfrmChartOfAccountsView"), c.script);
        std::unique_ptr<TfrmBase> pick(FormRegistry::create(QStringLiteral("TfrmChartOfAccountsView"), nullptr));
        ASSERT_TRUE(pick);
        pick->setFreeOnClose(false);
        QStringList finished;
        pick->doCloseForm = [&finished](QObject*, StringList& results) {
            for (int i = 0; i < results.count(); ++i)
                finished << results[i];
        };
        StringList params{QStringLiteral("RETURN=SI"), QStringLiteral("TIPO=A")};
        pick->doCreateForm(params);
        EXPECT_EQ(pick->showModal(), c.modalResult);
        EXPECT_EQ(finished, c.finished);
    }
    const QList<QStringList> opened = picklists::openings(QStringLiteral("tfrmchartofaccountsview"));
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened.first(), (QStringList{"RETURN=SI", "TIPO=A"}));
}

// The lines of the invoice form that opens its line editor ride as objects: the double
// keeps a copy, since the opener goes on changing (or frees) its own.
TEST(PickListDoubles, KeepACopyOfEachDatasetTheyWereGiven)
{
    ASSERT_TRUE(picklists::installDouble(QStringLiteral("TfrmPruebaLinea")));
    picklists::reset();
    TClientDataSet detalle(QStringLiteral("tbDetalle"));
    detalle.FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
    detalle.FieldDefs().Add(QStringLiteral("NombreProd"), ftString, 40);
    detalle.CreateDataSet();
    detalle.AppendRecord({1, QStringLiteral("GASA")});
    detalle.AppendRecord({2, QStringLiteral("ALGODON")});

    std::unique_ptr<TfrmBase> form(FormRegistry::create(QStringLiteral("TfrmPruebaLinea"), nullptr));
    StringList params{QStringLiteral("Operacion=0")};
    params.addObject(QStringLiteral("Detalle"), &detalle);
    form->doCreateForm(params);
    detalle.EmptyDataSet();

    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmPruebaLinea")),
              QList<QStringList>{(QStringList{"Operacion=0", "Detalle"})});
    const auto objects = picklists::openingObjects(QStringLiteral("TfrmPruebaLinea"));
    ASSERT_EQ(objects.size(), 1);
    ASSERT_EQ(objects.first().keys(), QStringList{"Detalle"});
    TClientDataSet& copy = *objects.first().value(QStringLiteral("Detalle"));
    ASSERT_EQ(copy.RecordCount(), 2);
    copy.Last();
    EXPECT_EQ(copy.FieldByName(QStringLiteral("NombreProd"))->AsString(), QStringLiteral("ALGODON"));
}

// A form of a module under test that looks a product up in another module's list.
class TfrmPruebaPedido : public TfrmBase {
public:
    using TfrmBase::TfrmBase;
    void buscarProducto()
    {
        StringList params{QStringLiteral("RETURN=SI"), QStringLiteral("BodegaId=3")};
        TfrmBase* pick = CreateNewForm(QStringLiteral("PRODUCTOS.BPL"), QStringLiteral("TfrmPruebaProductos"), &params,
                                       [this](QObject*, StringList& results) { BusquedaFinish(results); }, this);
        pick->showModal();
        delete pick;
    }
    void BusquedaFinish(StringList& results)
    {
        const int i = results.indexOf(QStringLiteral("Producto"));
        auto* row = i >= 0 ? dynamic_cast<TClientDataSet*>(results.objects(i)) : nullptr;
        if (!row)
            return;
        for (row->First(); !row->Eof(); row->Next())
            chosen << row->FieldByName(QStringLiteral("ProductoId"))->AsString() + QLatin1Char(' ')
                          + row->FieldByName(QStringLiteral("NombreProd"))->AsString();
    }
    QStringList chosen;
};

TEST(PickListDoubles, TheGenericDoubleHandsAnObjectLineToTheFinishCallback)
{
    FormRegistry::registerClass(QStringLiteral("TfrmPruebaPedido"),
                                [](QObject* o) -> TfrmBase* { return new TfrmPruebaPedido(o); });
    ASSERT_TRUE(picklists::installDouble(QStringLiteral("TfrmPruebaProductos")));
    EXPECT_FALSE(picklists::installDouble(QStringLiteral("TfrmPruebaPedido")));   // a real form keeps its name
    picklists::reset();
    picklists::scriptResults(QStringLiteral("TfrmPruebaProductos"),
                      {picklists::ResultLine::table(QStringLiteral("Producto"),
                                                    {"ProductoId:I", "CodigoProd:S20", "NombreProd"}, {{42, "P42", "GASA"}}),
                       picklists::ResultLine::value(QStringLiteral("Cantidad=2"))});

    formdriver::MessageRecorder messages;
    formdriver::TestShell shell(nullptr);
    auto* pedido = dynamic_cast<TfrmPruebaPedido*>(shell.open(QStringLiteral("TfrmPruebaPedido"), {}));
    ASSERT_TRUE(pedido);
    pedido->buscarProducto();
    EXPECT_EQ(pedido->chosen, QStringList{"42 GASA"});
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmPruebaProductos")),
              QList<QStringList>{(QStringList{"RETURN=SI", "BodegaId=3"})});
    const auto* asked = shell.last(QStringLiteral("TfrmPruebaProductos"));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->library, QStringLiteral("PRODUCTOS.BPL"));
    EXPECT_EQ(asked->results, (QStringList{"Producto", "Cantidad=2"}));
    EXPECT_EQ(asked->resultObjects, QStringList{"Producto"});

    // Opened in a tab (docked in a window nobody shows), it answers just the same.
    QStringList handed;
    StringList lines{QStringLiteral("IngresoId=7")};
    shell.openForm(QStringLiteral("PRODUCTOS.BPL"), QStringLiteral("TfrmPruebaProductos"), true, &lines,
                   [&](QObject*, StringList& r) {
                       for (int i = 0; i < r.count(); ++i)
                           handed << r[i];
                   });
    formdriver::processEvents();
    EXPECT_EQ(handed, (QStringList{"Producto", "Cantidad=2"}));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmPruebaProductos")).last(), QStringList{"IngresoId=7"});
}

TEST(PickListDoubles, ADoubleMayCarryTheEventMarkAndStayOpenUntilAnswered)
{
    ASSERT_TRUE(picklists::installDouble(QStringLiteral("TfrmPruebaEvento"), FormRegistry::EventForm));
    EXPECT_TRUE(FormRegistry::isEventForm(QStringLiteral("TfrmPruebaEvento")));
    picklists::reset();
    picklists::stayOpen(QStringLiteral("TfrmPruebaEvento"));
    picklists::script(QStringLiteral("TfrmPruebaEvento"), {QStringLiteral("Operacion=1")});

    formdriver::MessageRecorder messages;
    formdriver::TestShell shell(nullptr);
    QStringList handed;
    StringList lines{QStringLiteral("NovedadId=5")};
    QPointer<TfrmBase> form = shell.createForm(QStringLiteral("EVENTOS.BPL"), QStringLiteral("TfrmPruebaEvento"),
                                               &lines, [&](QObject*, StringList& r) { handed = r.toStringList(); },
                                               nullptr);
    ASSERT_TRUE(form);
    form->show();
    formdriver::processEvents();
    EXPECT_TRUE(handed.isEmpty());   // still open
    EXPECT_TRUE(picklists::answerNow(form));
    EXPECT_EQ(handed, QStringList{"Operacion=1"});
    EXPECT_FALSE(picklists::answerNow(form));   // answered once
    formdriver::processEvents();
    EXPECT_TRUE(form.isNull());
}

} // namespace
