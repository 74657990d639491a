// The point-of-sale floor map (tables marked by their open invoices, the touch point of
// sale opened for the table touched, sub-maps walked in and back) and the split of an
// invoice's quantities into a new invoice for another client.
#include "sales/salesinvoices/tests/LineFixture.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/diagram/DiagramView.h"
#include "platform/widgets/diagram/FlowChart.h"

#include <QLineEdit>
#include <QTest>

namespace sales {
namespace {

diagram::Shape block(int id, int kind, const QString& text, const QColor& pen)
{
    diagram::Shape s;
    s.Id = id;
    s.Rect = QRectF(id * 120, 0, 100, 60);
    s.Text = text;
    s.Line = pen;
    s.Look.Tag = kind;
    return s;
}

class FloorMap : public LineFixture {
protected:
    void SetUp() override
    {
        LineFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,CON=S"));
        reply(QStringLiteral("TInventar.getCarpetasArbol"), Reply().table(QStringLiteral("result"), {"CarpetaId:I"}, {}));
        reply(QStringLiteral("TInventar.getMapaPuntoVta"), Reply().table(QStringLiteral("result"), {"CarpetaId:I"}, {{3}}));
        diagram::Diagram salon;
        salon.Shapes = {block(1, 18, "MESA 1", Qt::blue), block(2, 1, "MESA 2", Qt::red), block(3, 8, "12.Terraza", Qt::black),
                        block(4, 8, "Terraza", Qt::black), block(5, 19, "", Qt::gray)};
        diagram::Diagram terraza;
        terraza.Shapes = {block(1, 18, "T1", Qt::blue), block(2, 8, "14.Barra", Qt::black)};
        mapa(3, salon);
        mapa(12, terraza);
        mapa(14, {});
        reply(QStringLiteral("TInventar.getFacturasVentaPOS"),
              Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:I", "Soporte"},
                            {{"FV", 700, "MESA 1"}, {"FV", 705, "MESA 1"}}));
    }

    void mapa(int id, const diagram::Diagram& d)
    {
        StandInReply r = StandInReply::object(
            Reply().table(QStringLiteral("Proceso"), {"CarpetaId:I", "NombreCar"}, {{id, "MAPA"}}).value(QStringLiteral("files"), 1));
        r.files[QStringLiteral("Diagrama")] = d.Shapes.empty() ? QByteArray() : diagram::saveDiagram(d);
        server.on(QStringLiteral("TInventar.getDiagramaRestaurante"), {{QStringLiteral("CarpetaId"), QString::number(id)}}, r);
    }

    static DiagramView* view(TfrmBase* form) { return fd::find<DiagramView>(form, QStringLiteral("dgMain")); }
    static const diagram::Shape& shape(TfrmBase* form, const QString& text)
    {
        for (const diagram::Shape& s : view(form)->Diagram().Shapes)
            if (s.Text == text)
                return s;
        static const diagram::Shape none;
        ADD_FAILURE() << "no block " << text.toStdString();
        return none;
    }
    static void touch(TfrmBase* form, const QString& text)
    {
        const diagram::Shape s = shape(form, text);
        view(form)->OnShapeClick(s);
    }
};

// A start map the reply leaves out opens the floor with no map and nothing to go back
// to, instead of failing.
TEST_F(FloorMap, AStartMapLeftOutOfItsReplyOpensAnEmptyFloor)
{
    reply(QStringLiteral("TInventar.getMapaPuntoVta"), Reply());
    TfrmBase* form = nullptr;
    QString failed;
    try {
        form = open(QStringLiteral("TfrmSalesInvoicesTctl"));
    } catch (const AppError& e) {
        failed = e.message();
    }
    EXPECT_EQ(failed.toStdString(), "");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getDiagramaRestaurante")).isEmpty());
    EXPECT_TRUE(view(form)->Diagram().Shapes.empty());
    EXPECT_FALSE(action(form, QStringLiteral("acAtras"))->isEnabled());
}

TEST_F(FloorMap, OccupiedTablesAreMarkedAndATouchOpensTheirFirstInvoiceOrANewOne)
{
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesTctl"));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getDiagramaRestaurante")), QStringList{"CarpetaId=3"});
    EXPECT_EQ(shape(form, "MESA 1").LineWidth, 4);
    EXPECT_EQ(shape(form, "MESA 1").Line, QColor(Qt::green));
    EXPECT_EQ(shape(form, "MESA 2").LineWidth, 1);
    EXPECT_EQ(shape(form, "MESA 2").Line, QColor(Qt::red));
    EXPECT_FALSE(action(form, QStringLiteral("acAtras"))->isEnabled());

    struct Case {
        const char* table;
        QStringList lines;
    };
    const Case cases[] = {
        {"MESA 1", {"OrigenId=POS", "PuestoPOS=CAJA1", "TipoDocId=FV", "Documento=700", "Soporte=MESA 1"}},
        {"MESA 2", {"OrigenId=POS", "PuestoPOS=CAJA1", "TipoDocId=", "Documento=0", "Soporte=MESA 2"}},
    };
    for (const Case& c : cases) {
        touch(form, QString::fromLatin1(c.table));
        EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesFcTl")), c.lines) << c.table;
    }
    // The point of sale closed: the marks are read again.
    const int reads = calls(QStringLiteral("TInventar.getFacturasVentaPOS")).size();
    auto* pos = const_cast<TfrmBase*>(request(QStringLiteral("TfrmSalesInvoicesFcTl"))->form.data());
    ASSERT_TRUE(pos) << s(messages.texts().join(QLatin1Char('\n')));
    pos->Close();
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturasVentaPOS")).size(), reads + 1);

    // Read again without the open invoices: no table stays marked, and a touch opens a new
    // invoice instead of the one the table had before.
    reply(QStringLiteral("TInventar.getFacturasVentaPOS"), Reply().value(QStringLiteral("result"), "OK"));
    touch(form, QStringLiteral("MESA 2"));
    auto* again = const_cast<TfrmBase*>(request(QStringLiteral("TfrmSalesInvoicesFcTl"))->form.data());
    ASSERT_TRUE(again);
    again->Close();
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturasVentaPOS")).size(), reads + 2);
    EXPECT_EQ(shape(form, "MESA 1").LineWidth, 1);
    touch(form, QStringLiteral("MESA 1"));
    EXPECT_EQ(params(QStringLiteral("TfrmSalesInvoicesFcTl")),
              (QStringList{"OrigenId=POS", "PuestoPOS=CAJA1", "TipoDocId=", "Documento=0", "Soporte=MESA 1"}));
}

TEST_F(FloorMap, SubMapsAreEnteredByTheirNumberAndAtrasWalksBack)
{
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesTctl"));
    const int loads = calls(QStringLiteral("TInventar.getDiagramaRestaurante")).size();
    touch(form, QStringLiteral("Terraza"));   // no number: nothing
    touch(form, QString());                   // a block without text: nothing
    EXPECT_EQ(calls(QStringLiteral("TInventar.getDiagramaRestaurante")).size(), loads);
    touch(form, QStringLiteral("12.Terraza"));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getDiagramaRestaurante")), QStringList{"CarpetaId=12"});
    touch(form, QStringLiteral("14.Barra"));
    EXPECT_TRUE(view(form)->Diagram().Shapes.empty());   // an empty drawing leaves the map empty
    EXPECT_TRUE(request(QStringLiteral("TfrmSalesInvoicesFcTl")) == nullptr);
    for (const char* expected : {"CarpetaId=12", "CarpetaId=3"}) {
        ASSERT_TRUE(run(form, QStringLiteral("acAtras")));
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getDiagramaRestaurante")), QStringList{expected});
    }
    EXPECT_FALSE(action(form, QStringLiteral("acAtras"))->isEnabled());
}

TEST_F(FloorMap, AMapAnsweredWithoutItsFolderIsKeptInTheHistoryByItsOwnNumber)
{
    // Map 12 comes back with its drawing but without the folder row.
    diagram::Diagram terraza;
    terraza.Shapes = {block(1, 18, "T1", Qt::blue), block(2, 8, "14.Barra", Qt::black)};
    StandInReply r = StandInReply::object(Reply().value(QStringLiteral("files"), 1));
    r.files[QStringLiteral("Diagrama")] = diagram::saveDiagram(terraza);
    server.on(QStringLiteral("TInventar.getDiagramaRestaurante"), {{QStringLiteral("CarpetaId"), QStringLiteral("12")}}, r);
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesTctl"));
    touch(form, QStringLiteral("12.Terraza"));
    touch(form, QStringLiteral("14.Barra"));
    for (const char* expected : {"CarpetaId=12", "CarpetaId=3"}) {
        ASSERT_TRUE(run(form, QStringLiteral("acAtras")));
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getDiagramaRestaurante")), QStringList{expected});
    }
}

TEST_F(FloorMap, AWrongScaleSettingOnlyShowsTheScalesMessageAndLeavesTheListsWeightAlone)
{
    struct Case {
        const char* ini;        // nullptr: no file
        bool message;
    };
    const Case cases[] = {
        {nullptr, false},
        {"[SETUP]\nPort=COM9\nMarca=lexus\nFactorPeso=1\n", false},
        {"[SETUP]\nPort=COM9\nFactorPeso=uno\n", true},
    };
    const QString file = ProgramFolder::path() + QStringLiteral("Balanza.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini ? c.ini : "none");
        QFile::remove(file);
        if (c.ini) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.ini);
        }
        // The documents list reads the scale meanwhile.
        dm->svrParams().setValue(QStringLiteral("LECTURA"), QStringLiteral("1.25"));
        messages.clear();
        TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesTctl"));
        const QStringList shown = messages.texts();
        ASSERT_EQ(shown.size(), c.message ? 1 : 0) << s(shown.join('\n'));
        if (c.message) {
            EXPECT_TRUE(shown[0].startsWith(QStringLiteral("No ha presentado un error al configurar los parámetros de la balanza. "
                                                           "Verifique los parámetros de comunicación. ")))
                << s(shown[0]);
        }
        // The map works without the scale.
        EXPECT_EQ(shape(form, "MESA 1").LineWidth, 4);
        form->Close();
        fd::processEvents();
        EXPECT_EQ(dm->svrParams().values(QStringLiteral("LECTURA")), QStringLiteral("1.25"));
    }
}

const QStringList kDivCols{"ItemId:I", "CodigoProd:S20", "NombreProd", "Cantidad:F", "UnidadVta:S10", "PrecioVta:C",
                           "SubTotalMon:C", "Descuento:F"};

class Split : public LineFixture {
protected:
    void SetUp() override
    {
        LineFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        reply(QStringLiteral("TInventar.getFacturaVentaDetalle"),
              Reply()
                  .table(QStringLiteral("result"), kDivCols,
                         {{1, "P1", "SOPA", 2, 2500, 5000, 0}, {2, "P2", "PAN", 3, 1000, 3000, 0}})
                  .table(QStringLiteral("Factura"), kFacturaCols, {header(501, "FV", "AC", 8000)}));
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("71000")}},
                  Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {{55, "CARLOS RUIZ"}}));
        reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {}));
        reply(QStringLiteral("TInventar.DividirFacturaVenta"),
              Reply().table(QStringLiteral("result"), kFacturaCols, {header(502, "FV", "AC", 2500)}));
    }
    static void divide(TfrmBase* form, int row, int quantity)
    {
        TClientDataSet* lines = table(form, "tbDetalle");
        lines->SetRecNo(row);
        lines->Edit();
        lines->FieldByName(QStringLiteral("CantidadDiv"))->SetAsCurrency(Currency::fromInt(quantity));
        lines->Post();
    }
};

TEST_F(Split, TheQuantitiesComeFirstThenAKnownClient)
{
    struct Case {
        int quantity;      // moved from the first line (0: none)
        const char* nit;
        const char* message;
    };
    const Case cases[] = {
        {0, "71000", "No se ha asignado ninguna cantidad para dividir Factura"},
        {1, "", "No se ha especificado un cliente"},
        {1, "99", "El Número de Identificación especificado no es válido"},
    };
    for (const Case& c : cases) {
        TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesDivF"), {"TipoDocId=FV", "Documento=501"});
        if (c.quantity)
            divide(form, 1, c.quantity);
        if (c.nit[0])
            typeAndLeave(form, QStringLiteral("edNumeroNit"), QString::fromLatin1(c.nit));
        click(form, "btAceptar");
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message)) << c.quantity << c.nit;
        EXPECT_TRUE(calls(QStringLiteral("TInventar.DividirFacturaVenta")).isEmpty());
        form->Close();
    }
}

// The quantity to move is typed in its cell, the one cell of the lines that takes typing.
TEST_F(Split, TheQuantityToMoveIsTypedInItsCell)
{
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesDivF"), {"TipoDocId=FV", "Documento=501"});
    auto* grid = fd::find<GridView>(form, QStringLiteral("tvDetalle"));
    for (int i = 0; i < grid->ColumnCount(); ++i) {
        GridColumn* column = grid->Columns(i);
        EXPECT_EQ(grid->canEdit(grid->indexOf(1, column)), column->FieldName() == QLatin1String("CantidadDiv"))
            << s(column->FieldName());
    }
    grid->setFocus();
    grid->setCurrentIndex(grid->indexOf(1, grid->columnByField(QStringLiteral("CantidadDiv"))));
    ASSERT_TRUE(grid->editFocusedCell());
    auto* editor = qobject_cast<QLineEdit*>(grid->activeEditor());
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("2"));
    QTest::keyClick(editor, Qt::Key_Return);
    fd::processEvents();
    TClientDataSet* lines = table(form, "tbDetalle");
    lines->SetRecNo(2);
    EXPECT_EQ(lines->FieldByName(QStringLiteral("CantidadDiv"))->AsCurrency(), Currency::fromInt(2));
    form->Close(mrCancel);
}

TEST_F(Split, TheChosenQuantitiesGoToTheNewClientsInvoice)
{
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesDivF"), {"TipoDocId=FV", "Documento=501"});
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaVentaDetalle")), (QStringList{"TipoDocId=FV", "Documento=501"}));
    EXPECT_TRUE(fd::find<LookupComboBox>(form, QStringLiteral("edNumeroNit"))->Text().isEmpty());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edNumeroNit"), QStringLiteral("71000")), QString());
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbNombreTerc"))->text(), QStringLiteral("CARLOS RUIZ"));
    divide(form, 2, 2);
    click(form, "btAceptar");
    ASSERT_EQ(calls(QStringLiteral("TInventar.DividirFacturaVenta")).size(), 1) << s(lastMessage());
    const StandInRequest r = calls(QStringLiteral("TInventar.DividirFacturaVenta")).last();
    EXPECT_EQ(lastParamNames(QStringLiteral("TInventar.DividirFacturaVenta")),
              (QStringList{"TipoDocId", "Documento", "TerceroId", "Detalle"}));
    EXPECT_EQ(r.param(QStringLiteral("TerceroId")), QStringLiteral("55"));
    const QList<QVariantMap> rows = formdriver::tableRows(r.param(QStringLiteral("Detalle")));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_DOUBLE_EQ(rows[0].value(QStringLiteral("CantidadDiv")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(rows[1].value(QStringLiteral("CantidadDiv")).toDouble(), 2);
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesDivF")), QStringList{"Factura"});
}

// An invoice split is never offered for a second Aceptar: an opener that fails to take it
// has its error shown, and the dialog closes all the same.
TEST_F(Split, ASplitInvoiceClosesItsDialogWhenItsOpenerFailsToTakeIt)
{
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesDivF"), {"TipoDocId=FV", "Documento=501"});
    form->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edNumeroNit"), QStringLiteral("71000")), QString());
    divide(form, 2, 2);
    messages.clear();
    click(form, "btAceptar");
    EXPECT_EQ(calls(QStringLiteral("TInventar.DividirFacturaVenta")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_FALSE(form->isVisible()) << "the dialog of an invoice split stayed open";
    if (form->isVisible())
        form->Close(mrCancel);
}

TEST_F(Split, AnUnknownClientTypedAfterAKnownOneIsNotSplitToTheKnownOne)
{
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesDivF"), {"TipoDocId=FV", "Documento=501"});
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edNumeroNit"), QStringLiteral("71000")), QString());
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbNombreTerc"))->text(), QStringLiteral("CARLOS RUIZ"));
    // The next number is nobody: its reply brings no row at all.
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edNumeroNit"), QStringLiteral("99999")),
        QStringLiteral("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbNombreTerc"))->text(), QString());
    divide(form, 2, 2);
    click(form, "btAceptar");
    EXPECT_TRUE(calls(QStringLiteral("TInventar.DividirFacturaVenta")).isEmpty());
}

class MapDesigner : public LineFixture {
protected:
    void SetUp() override
    {
        LineFixture::SetUp();
        StandInReply saved = StandInReply::object("{}");
        saved.askUploads = QStringList{QStringLiteral("Diagrama")};
        server.on(QStringLiteral("TInventar.guardarDiagramaRestaurante"), saved);
    }
    TfrmBase* openMap(const diagram::Diagram& d)
    {
        StandInReply r = StandInReply::object(
            Reply().table(QStringLiteral("Detalle"), {"ItemId:I", "NombreItm"}, {{1, "VIEJA"}}).value(QStringLiteral("files"), 1));
        r.files[QStringLiteral("Diagrama")] = d.Shapes.empty() ? QByteArray() : diagram::saveDiagram(d);
        server.on(QStringLiteral("TInventar.getDiagramaRestaurante"), r);
        return open(QStringLiteral("TfrmSalesInvoicesDiag"), {"CarpetaId=3"});
    }
    static FlowChartView* canvas(TfrmBase* form) { return fd::find<FlowChartView>(form, QStringLiteral("dgMain")); }
};

TEST_F(MapDesigner, SavingSendsTheNamedRectanglesAndActivitiesAsTablesWithTheDrawing)
{
    struct Case {
        std::vector<diagram::Shape> blocks;
        QStringList tables;   // "ItemId|NombreItm"
    };
    const Case cases[] = {
        {{block(1, 18, "MESA 1", Qt::blue), block(2, 18, "M", Qt::blue), block(3, 1, "   ", Qt::blue),
          block(4, 1, " AB ", Qt::blue), block(5, 8, "SUB MAPA", Qt::black), block(6, 19, "ELIPSE", Qt::black)},
         {"1|MESA 1", "2|AB"}},
        {{block(1, 9, "NOTA", Qt::black)}, {}},
    };
    for (const Case& c : cases) {
        diagram::Diagram d;
        d.Shapes = c.blocks;
        TfrmBase* form = openMap(d);
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getDiagramaRestaurante")), QStringList{"CarpetaId=3"});
        EXPECT_EQ(canvas(form)->chart().diagram().Shapes.size(), c.blocks.size());
        ASSERT_TRUE(run(form, QStringLiteral("acGuardar")));
        const StandInRequest sent = calls(QStringLiteral("TInventar.guardarDiagramaRestaurante")).last();
        EXPECT_EQ(sent.paramNames(), (QStringList{"CarpetaId", "Detalle"}));   // the drawing goes as a stream
        EXPECT_EQ(sent.param(QStringLiteral("CarpetaId")), QStringLiteral("3"));
        QStringList tables;
        for (const QVariantMap& row : formdriver::tableRows(sent.param(QStringLiteral("Detalle"))))
            tables << row.value(QStringLiteral("ItemId")).toString() + "|" + row.value(QStringLiteral("NombreItm")).toString();
        EXPECT_EQ(tables, c.tables);
        ASSERT_EQ(sent.uploads.size(), 1);
        EXPECT_EQ(sent.uploads[0].first, QStringLiteral("Diagrama"));
        EXPECT_EQ(diagram::loadDiagram(sent.uploads[0].second).Shapes, d.Shapes);
        form->Close();
    }
}

TEST_F(MapDesigner, ThePaletteInsertsBlocksOfItsKindWithTheirTextAtTheBottom)
{
    TfrmBase* form = openMap({});
    FlowChartView* view = canvas(form);
    EXPECT_FALSE(action(form, QStringLiteral("acGirarDerecha"))->isEnabled());
    struct Case {
        const char* entry;
        int kind;
        const char* text;
    };
    for (const Case& c : {Case{"acRectangulo", 18, "."}, Case{"acActividad", 1, "Actividad"}, Case{"acPerfil", 12, "PERFIL"}}) {
        ASSERT_TRUE(run(form, QString::fromLatin1(c.entry)));
        view->OnInsertAt(QPointF(40, 40));
        const diagram::Shape& s = view->chart().diagram().Shapes.back();
        EXPECT_EQ(s.Look.Tag, c.kind);
        EXPECT_EQ(s.Text, QString::fromUtf8(c.text));
        EXPECT_EQ(s.VAlign, diagram::TextAlign::Far);
    }
    // The entry stays chosen: the next click places another of its kind.
    view->OnInsertAt(QPointF(200, 40));
    EXPECT_EQ(view->chart().diagram().Shapes.back().Look.Tag, 12);
    ASSERT_TRUE(run(form, QStringLiteral("acConector")));
    view->OnInsertAt(QPointF(10, 10));
    EXPECT_EQ(view->chart().diagram().Connectors.back().Tag, 2);

    view->chart().selectShape(view->chart().diagram().Shapes.front().Id);
    ASSERT_TRUE(run(form, QStringLiteral("acGirarDerecha")));
    EXPECT_EQ(view->chart().diagram().Shapes.front().Look.Angle, -90);
}

} // namespace
} // namespace sales
