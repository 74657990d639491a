// The flow chart's editing steps and canvas: selection order, alignment in whole pixels,
// removal that never leaves a connection to a missing shape, the drawing order sent back,
// picture positions and square arrow ends kept by the file.
#include "platform/widgets/diagram/FlowChart.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace diagram;

FlowChart threeShapes()
{
    FlowChart chart;
    chart.addShape(QRectF(10, 40, 50, 50));    // 1
    chart.addShape(QRectF(200, 10, 31, 80));   // 2
    chart.addShape(QRectF(100, 300, 75, 20));  // 3
    return chart;
}

TEST(FlowChart, AlignsOnTheFirstShapeChosenInWholePixels)
{
    FlowChart chart = threeShapes();
    chart.selectShape(2);
    chart.selectShape(1, true);
    chart.selectShape(3, true);
    chart.alignTop();
    EXPECT_EQ(chart.shape(1)->Rect.top(), 10);
    EXPECT_EQ(chart.shape(3)->Rect.top(), 10);
    chart.centreVertically();
    // The first's centre is 200 + 31 / 2 = 215: 215 - 25 and 215 - 37.
    EXPECT_EQ(chart.shape(2)->Rect.left(), 200);
    EXPECT_EQ(chart.shape(1)->Rect.left(), 190);
    EXPECT_EQ(chart.shape(3)->Rect.left(), 178);
    // Sizes never change.
    EXPECT_EQ(chart.shape(3)->Rect.size(), QSizeF(75, 20));
}

TEST(FlowChart, SelectingAddsTakesOutAndReplaces)
{
    FlowChart chart = threeShapes();
    Connector& c = chart.addConnection(QPointF(50, 50), QPointF(100, 100), ArrowKind::Filled);
    EXPECT_EQ(chart.selectedConnectors(), std::vector<int>{c.Id});
    EXPECT_TRUE(chart.selectedShapes().empty());
    chart.selectShape(1, true);
    chart.selectShape(3, true);
    EXPECT_EQ(chart.selectedShapes(), (std::vector<int>{1, 3}));
    EXPECT_EQ(chart.currentShape()->Id, 3);
    chart.selectShape(1, true, true);
    EXPECT_EQ(chart.selectedShapes(), std::vector<int>{3});
    chart.selectShape(2);
    EXPECT_EQ(chart.selectedShapes(), std::vector<int>{2});
    EXPECT_TRUE(chart.selectedConnectors().empty());
}

TEST(FlowChart, RemovingAShapeTakesItsConnectionsAndTheFileStaysSound)
{
    FlowChart chart = threeShapes();
    Connector joined;
    joined.Id = 1;
    joined.From = 1;
    joined.To = 2;
    chart.diagram().Connectors.push_back(joined);
    const int free = chart.addConnection(QPointF(0, 0), QPointF(5, 5), ArrowKind::None).Id;
    chart.selectShape(1);
    chart.removeSelected();
    ASSERT_EQ(chart.diagram().Shapes.size(), 2u);
    ASSERT_EQ(chart.diagram().Connectors.size(), 1u);
    EXPECT_EQ(chart.diagram().Connectors.front().Id, free);
    EXPECT_FALSE(chart.hasSelection());
    EXPECT_NO_THROW(loadDiagram(saveDiagram(chart.diagram())));
}

TEST(FlowChart, SendingToTheBackDrawsTheChosenFirst)
{
    FlowChart chart = threeShapes();
    chart.selectShape(3);
    chart.selectShape(2, true);
    chart.sendToBack();
    std::vector<const Shape*> order;
    for (const Shape& s : chart.diagram().Shapes)
        order.push_back(&s);
    std::stable_sort(order.begin(), order.end(), [](const Shape* a, const Shape* b) { return a->ZOrder < b->ZOrder; });
    std::vector<int> ids;
    for (const Shape* s : order)
        ids.push_back(s->Id);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 1}));
}

TEST(FlowChart, PicturePositionsAndSquareEndsSurviveTheFile)
{
    FlowChart chart;
    Shape& s = chart.addShape(QRectF(100, 100, 50, 50));
    s.ImageName = QStringLiteral("printl");
    s.ImageHAlign = TextAlign::Far;
    s.ImageVAlign = TextAlign::Near;
    chart.addConnection(QPointF(50, 50), QPointF(100, 100), ArrowKind::Rectangle);
    const Diagram back = loadDiagram(saveDiagram(chart.diagram()));
    EXPECT_EQ(back, chart.diagram());
    EXPECT_EQ(back.Connectors.front().EndArrow, ArrowKind::Rectangle);
}

TEST(FlowChartView, AClickSelectsCtrlAddsDragMovesAndDeleteRemoves)
{
    FlowChartView view(nullptr, QStringLiteral("fcDiagrama"));
    view.resize(400, 300);
    FlowChart chart = threeShapes();
    view.setChart(chart.diagram());
    view.setZoom(1);
    view.show();
    QApplication::processEvents();
    int changes = 0;
    view.OnChange = [&] { ++changes; };
    const QPoint first = view.shapeRect(1).center();
    const QPoint second = view.shapeRect(2).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(view.chart().selectedShapes(), std::vector<int>{1});
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, second);
    EXPECT_EQ(view.chart().selectedShapes(), (std::vector<int>{1, 2}));
    // Dragging one of them moves both.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, first);
    QMouseEvent move(QEvent::MouseMove, QPointF(first + QPoint(10, 5)), view.viewport()->mapToGlobal(QPointF(first + QPoint(10, 5))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, first + QPoint(10, 5));
    EXPECT_EQ(view.chart().shape(1)->Rect.topLeft(), QPointF(20, 45));
    EXPECT_EQ(view.chart().shape(2)->Rect.topLeft(), QPointF(210, 15));
    EXPECT_EQ(changes, 1);
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(view.chart().diagram().Shapes.size(), 1u);
    EXPECT_EQ(changes, 2);
}

TEST(FlowChartView, HandlesResizeAShapeAndJoinAConnectionsEndToAShape)
{
    FlowChartView view(nullptr, QStringLiteral("fcDiagrama"));
    view.resize(400, 300);
    FlowChart chart;
    chart.addShape(QRectF(100, 100, 50, 50));
    chart.addConnection(QPointF(10, 10), QPointF(40, 40), ArrowKind::Filled);
    view.setChart(chart.diagram());
    view.setZoom(1);
    view.show();
    view.setFocus();
    QApplication::processEvents();
    const auto drag = [&](const QPointF& from, const QPointF& to) {
        const QPoint a = view.mapFromScene(from);
        const QPoint b = view.mapFromScene(to);
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, a);
        QMouseEvent move(QEvent::MouseMove, QPointF(b), view.viewport()->mapToGlobal(QPointF(b)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, b);
    };
    // The connection's end, dropped on the shape, joins it; its start stays free.
    view.chart().selectConnector(1);
    view.refresh();
    drag(QPointF(40, 40), QPointF(120, 120));
    const Connector& c = view.chart().diagram().Connectors.front();
    EXPECT_EQ(c.To, 1);
    EXPECT_EQ(c.From, 0);
    EXPECT_EQ(c.StartPoint, QPointF(10, 10));
    // The shape's corner handle resizes it, never below 5 x 5.
    view.chart().selectShape(1);
    view.refresh();
    drag(QPointF(150, 150), QPointF(190, 170));
    EXPECT_EQ(view.chart().shape(1)->Rect, QRectF(100, 100, 90, 70));
    drag(QPointF(190, 170), QPointF(20, 20));
    EXPECT_EQ(view.chart().shape(1)->Rect.size(), QSizeF(5, 5));
    EXPECT_NO_THROW(loadDiagram(saveDiagram(view.chart().diagram())));
}

} // namespace

namespace {

using namespace diagram;

TEST(FlowChartSteps, AlignSetLinesUpOnTheFirstShapeChosen)
{
    const struct {
        FlowChart::Align how;
        QRectF first, other;
    } cases[] = {
        // The first chosen is shape 2 at (200, 10, 31 x 80); shape 3 starts at (100, 300, 75 x 20).
        {FlowChart::Align::Left, {200, 10, 31, 80}, {200, 300, 75, 20}},
        {FlowChart::Align::Right, {200, 10, 31, 80}, {156, 300, 75, 20}},
        {FlowChart::Align::Top, {200, 10, 31, 80}, {100, 10, 75, 20}},
        {FlowChart::Align::Bottom, {200, 10, 31, 80}, {100, 70, 75, 20}},
        {FlowChart::Align::CentreAcross, {200, 10, 31, 80}, {178, 300, 75, 20}},
        {FlowChart::Align::CentreDown, {200, 10, 31, 80}, {100, 40, 75, 20}},
        {FlowChart::Align::SameWidth, {200, 10, 31, 80}, {100, 300, 31, 20}},
        {FlowChart::Align::SameHeight, {200, 10, 31, 80}, {100, 300, 75, 80}},
    };
    for (const auto& c : cases) {
        FlowChart chart = threeShapes();
        chart.selectShape(2);
        chart.selectShape(3, true);
        chart.align(c.how);
        EXPECT_EQ(chart.shape(2)->Rect, c.first) << int(c.how);
        EXPECT_EQ(chart.shape(3)->Rect, c.other) << int(c.how);
        EXPECT_EQ(chart.shape(1)->Rect, QRectF(10, 40, 50, 50)) << int(c.how);
    }
}

TEST(FlowChartSteps, FrontTurnRemovalAndCopyOfTheSelection)
{
    FlowChart chart = threeShapes();
    Connector& c12 = chart.addConnection({}, {}, ArrowKind::Filled);
    c12.From = 1;
    c12.To = 2;
    Connector& c23 = chart.addConnection({}, {}, ArrowKind::Filled);
    c23.From = 2;
    c23.To = 3;
    chart.selectShape(1);
    chart.bringToFront();
    EXPECT_EQ(chart.diagram().Shapes.back().Id, 1);
    EXPECT_GT(chart.shape(1)->ZOrder, chart.shape(3)->ZOrder);

    chart.selectShape(1);
    chart.selectShape(2, true);
    chart.selectConnector(1, true);
    chart.rotateSelected(-90);
    chart.rotateSelected(-90);
    EXPECT_EQ(chart.shape(1)->Look.Angle, -180);
    EXPECT_EQ(chart.shape(3)->Look.Angle, 0);

    // A copied connector keeps only the ends on copied shapes.
    chart.selectShape(2);
    chart.selectConnector(1, true);
    chart.selectConnector(2, true);
    const Diagram copy = chart.selectionDiagram();
    ASSERT_EQ(copy.Shapes.size(), 1u);
    ASSERT_EQ(copy.Connectors.size(), 2u);
    EXPECT_EQ(copy.Connectors[0].From, 0);
    EXPECT_EQ(copy.Connectors[0].To, 2);
    EXPECT_EQ(copy.Connectors[1].From, 2);
    EXPECT_EQ(copy.Connectors[1].To, 0);
    EXPECT_EQ(copy.Connectors[1].EndPoint, chart.diagram().polyline(*chart.connector(2)).back());

    // Removing a shape tells what went with it.
    chart.selectShape(2);
    const FlowChart::Removed removed = chart.removeSelected();
    EXPECT_EQ(removed.shapes, std::vector<int>{2});
    EXPECT_EQ(removed.connectors, (std::vector<int>{1, 2}));
}

TEST(FlowChartSteps, PastedItemsAreNewJoinedToTheirCopiesAndSelected)
{
    FlowChart fc;
    Shape& a = fc.addShape(QRectF(0, 0, 50, 50));
    // A connector of the drawing with a free start: a pasted shape never takes it.
    Connector& loose = fc.addConnection(QPointF(300, 0), QPointF(400, 0), ArrowKind::Filled);
    loose.To = a.Id;
    Diagram copied;
    Shape one;
    one.Id = 1;
    one.Rect = QRectF(10, 10, 40, 40);
    Shape two = one;
    two.Id = 2;
    Connector link;
    link.Id = 1;
    link.From = 1;
    link.To = 2;
    copied.Shapes = {one, two};
    copied.Connectors = {link};
    std::vector<int> handed;
    fc.paste(copied, QPointF(20, 20), [&](Shape& s) { handed.push_back(s.Id); });
    ASSERT_EQ(fc.diagram().Shapes.size(), 3u);
    EXPECT_EQ(handed, (std::vector<int>{2, 3}));
    EXPECT_EQ(fc.diagram().Shapes[1].Rect, QRectF(30, 30, 40, 40));
    const Connector& pasted = fc.diagram().Connectors.back();
    EXPECT_EQ(pasted.Id, 2);
    EXPECT_EQ(std::pair(pasted.From, pasted.To), std::pair(2, 3));
    EXPECT_EQ(fc.diagram().Connectors.front().From, 0);
    EXPECT_EQ(fc.selectedShapes(), (std::vector<int>{2, 3}));
    EXPECT_EQ(fc.selectedConnectors(), std::vector<int>{2});
}

} // namespace
