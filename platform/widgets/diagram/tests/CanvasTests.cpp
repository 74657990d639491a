// The canvas around the drawing: the rulers' marks in centimetres (and the form
// designer's in pixels) at each zoom and scrolling, the cross indicators following the
// mouse, the page and its margins, snapping to the grid.
#include "platform/widgets/diagram/FlowChart.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace diagram;

namespace {

constexpr double kCm = 96.0 / 2.54;

Ruler::Style processRulers()
{
    Ruler::Style s = Ruler::centimetres(5);
    s.Background = QColor(239, 239, 255);
    return s;
}

TEST(Ruler, MarksForEachUnitZoomAndScrolling)
{
    struct Case {
        const char* name;
        Ruler::Style style;
        double origin;   // where the document's 0 lies along the ruler
        double scale;
        // Some marks by their index among those shown.
        std::vector<std::pair<size_t, Ruler::Tick>> marks;
        size_t count;
    };
    Ruler::Style pixels;   // the form designer's
    const double d = kCm / 5;
    const Case cases[] = {
        {"cm at 100 %", processRulers(), 0, 1,
         {{0, {0, 4, ""}}, {1, {d, 2, ""}}, {4, {4 * d, 2, ""}}, {5, {kCm, 4, "1"}}, {10, {2 * kCm, 4, "2"}}},
         27},
        // Scrolled 50 pixels on: nothing before the 0, the first mark the seventh division.
        {"cm scrolled", processRulers(), -50, 1, {{0, {7 * d - 50, 2, ""}}, {3, {2 * kCm - 50, 4, "2"}}}, 27},
        {"cm at 200 %", processRulers(), 0, 2, {{1, {2 * d, 2, ""}}, {5, {2 * kCm, 4, "1"}}}, 14},
        // Divisions closer than 3 pixels are left out and the numbers spaced apart.
        {"cm at 10 %", processRulers(), 0, 0.1, {{1, {kCm / 10, 4, ""}}, {7, {0.7 * kCm, 4, "7"}}}, 53},
        // The 0 further on than the ruler's start.
        {"cm from 30", processRulers(), 30, 1, {{0, {30, 4, ""}}, {5, {30 + kCm, 4, "1"}}}, 23},
        {"pixels", pixels, 0, 1, {{1, {10, 4, ""}}, {5, {50, 9, ""}}, {10, {100, 18, "100"}}}, 20},
        {"pixels scrolled", pixels, -95, 1, {{0, {5, 18, "100"}}, {1, {15, 4, ""}}}, 20},
    };
    for (const Case& c : cases) {
        Ruler r(nullptr, Qt::Horizontal);
        r.setStyle(c.style);
        r.setGeometry(0, 0, 200, c.style.Size);
        r.OnGetOrigin = [&c] { return c.origin; };
        r.setScale(c.scale);
        const std::vector<Ruler::Tick> ticks = r.ticks();
        EXPECT_EQ(ticks.size(), c.count) << c.name;
        for (const auto& [index, want] : c.marks) {
            ASSERT_LT(index, ticks.size()) << c.name;
            EXPECT_NEAR(ticks[index].Pos, want.Pos, 1e-6) << c.name << " " << index;
            EXPECT_EQ(ticks[index].Length, want.Length) << c.name << " " << index;
            EXPECT_EQ(ticks[index].Label, want.Label) << c.name << " " << index;
        }
    }
}

// A canvas as the process designer sets it: a Letter page, rulers, cross indicators.
struct Canvas {
    FlowChartView view{nullptr, QStringLiteral("dgDiagrama")};
    Canvas()
    {
        view.resize(420, 320);
        view.setRulers(processRulers());
        view.setCrossIndicators(true);
        view.setPage(DiagramView::Page{});
        view.setGrid(8, QColor(0xef, 0xef, 0xff));
        view.setZoom(1);
        view.show();
        QApplication::processEvents();
    }
    // Where the ruler's mark numbered `ALabel` lies (-1: not shown).
    static double mark(const Ruler& ARuler, const QString& ALabel)
    {
        for (const Ruler::Tick& t : ARuler.ticks())
            if (t.Label == ALabel)
                return t.Pos;
        return -1;
    }
    void moveMouse(const QPoint& AAt, Qt::MouseButtons AButtons = Qt::NoButton)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(AAt), view.viewport()->mapToGlobal(QPointF(AAt)), Qt::NoButton,
                         AButtons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
    }
};

TEST(DiagramCanvas, RulersLieAlongTheViewAndFollowScrollingAndZoom)
{
    Canvas c;
    Ruler* top = c.view.horizontalRuler();
    Ruler* left = c.view.verticalRuler();
    ASSERT_TRUE(top->isVisible() && left->isVisible());
    const QRect v = c.view.viewport()->geometry();
    EXPECT_EQ(top->geometry(), QRect(v.left(), v.top() - 14, v.width(), 14));
    EXPECT_EQ(left->geometry(), QRect(v.left() - 14, v.top(), 14, v.height()));
    // Each centimetre's mark lies over the drawing's point at that distance.
    EXPECT_NEAR(Canvas::mark(*top, "2"), c.view.mapFromScene(QPointF(2 * kCm, 0)).x(), 1.0);
    EXPECT_NEAR(Canvas::mark(*left, "3"), c.view.mapFromScene(QPointF(0, 3 * kCm)).y(), 1.0);
    const double two = Canvas::mark(*top, "2");
    const double down = Canvas::mark(*left, "3");
    c.view.horizontalScrollBar()->setValue(c.view.horizontalScrollBar()->value() + 40);
    c.view.verticalScrollBar()->setValue(c.view.verticalScrollBar()->value() + 30);
    EXPECT_NEAR(Canvas::mark(*top, "2"), two - 40, 1e-6);
    EXPECT_NEAR(Canvas::mark(*left, "3"), down - 30, 1e-6);
    c.view.setZoom(2);
    EXPECT_DOUBLE_EQ(top->scale(), 2);
    EXPECT_NEAR(Canvas::mark(*top, "2") - Canvas::mark(*top, "1"), 2 * kCm, 1e-6);
    EXPECT_NEAR(Canvas::mark(*top, "2"), c.view.mapFromScene(QPointF(2 * kCm, 0)).x(), 1.0);
    // Hidden, they leave the view their room.
    c.view.setRulers(processRulers(), false);
    EXPECT_FALSE(top->isVisible());
    EXPECT_EQ(c.view.viewport()->geometry().topLeft(), c.view.contentsRect().topLeft());
}

TEST(DiagramCanvas, CrossIndicatorsFollowTheMouseAndLeaveWithIt)
{
    Canvas c;
    c.moveMouse(QPoint(123, 77));
    EXPECT_EQ(c.view.horizontalRuler()->indicator(), std::optional<double>(123));
    EXPECT_EQ(c.view.verticalRuler()->indicator(), std::optional<double>(77));
    // Also while dragging.
    c.moveMouse(QPoint(30, 200), Qt::LeftButton);
    EXPECT_EQ(c.view.horizontalRuler()->indicator(), std::optional<double>(30));
    EXPECT_EQ(c.view.verticalRuler()->indicator(), std::optional<double>(200));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(c.view.viewport(), &leave);
    EXPECT_FALSE(c.view.horizontalRuler()->indicator());
    EXPECT_FALSE(c.view.verticalRuler()->indicator());
    // Switched off, nothing is marked.
    c.view.setCrossIndicators(false);
    c.moveMouse(QPoint(50, 50));
    EXPECT_FALSE(c.view.horizontalRuler()->indicator());
}

TEST(DiagramCanvas, ThePageAndItsMarginsInPixels)
{
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        QMarginsF margins;
        QRectF page;
        QRectF inside;
    };
    const Case cases[] = {
        {QPageSize::Letter, QPageLayout::Portrait, {25.4, 25.4, 25.4, 25.4}, {0, 0, 816, 1056}, {96, 96, 624, 864}},
        {QPageSize::Letter, QPageLayout::Landscape, {25.4, 25.4, 25.4, 25.4}, {0, 0, 1056, 816}, {96, 96, 864, 624}},
        {QPageSize::Letter, QPageLayout::Portrait, {12.7, 25.4, 0, 50.8}, {0, 0, 816, 1056}, {48, 96, 768, 768}},
        {QPageSize::A4, QPageLayout::Portrait, {0, 0, 0, 0}, {0, 0, 210 / 25.4 * 96, 297 / 25.4 * 96},
         {0, 0, 210 / 25.4 * 96, 297 / 25.4 * 96}},
    };
    DiagramView view;
    EXPECT_TRUE(view.pageRect().isEmpty());
    for (const Case& c : cases) {
        view.setPage(DiagramView::Page{c.paper, c.orientation, c.margins});
        const QRectF page = view.pageRect();
        const QRectF inside = view.marginRect();
        for (auto [got, want] : {std::pair{page, c.page}, std::pair{inside, c.inside}}) {
            EXPECT_NEAR(got.left(), want.left(), 0.01);
            EXPECT_NEAR(got.top(), want.top(), 0.01);
            EXPECT_NEAR(got.width(), want.width(), 0.01);
            EXPECT_NEAR(got.height(), want.height(), 0.01);
        }
        // The view scrolls over the whole page even with nothing drawn.
        EXPECT_TRUE(view.sceneRect().contains(page));
    }
    // A drawing beyond the page is kept and shown.
    view.setDiagram(Diagram{.Shapes = {Shape{.Id = 1, .Rect = QRectF(1500, 1500, 40, 40)}}});
    EXPECT_TRUE(view.sceneRect().contains(QRectF(1500, 1500, 40, 40)));
    EXPECT_TRUE(view.sceneRect().contains(view.pageRect()));
    view.setPage(std::nullopt);
    EXPECT_TRUE(view.pageRect().isEmpty());
}

TEST(DiagramCanvas, DraggingSnapsToTheGridOnlyWhenAsked)
{
    for (const bool snap : {false, true}) {
        Canvas c;
        c.view.setSnapToGrid(snap);
        FlowChart chart;
        chart.addShape(QRectF(100, 100, 50, 50));
        c.view.setChart(chart.diagram());
        c.view.setFocus();
        QApplication::processEvents();
        const QPoint from = c.view.mapFromScene(QPointF(120, 120));
        QTest::mousePress(c.view.viewport(), Qt::LeftButton, {}, from);
        c.moveMouse(from + QPoint(13, 6), Qt::LeftButton);
        QTest::mouseRelease(c.view.viewport(), Qt::LeftButton, {}, from + QPoint(13, 6));
        // 13 and 6 pixels: as they are, or the nearest steps of 8.
        EXPECT_EQ(c.view.chart().shape(1)->Rect.topLeft(), snap ? QPointF(116, 108) : QPointF(113, 106)) << snap;
        EXPECT_EQ(c.view.snapped(QPointF(21.7, -3.2)), snap ? QPointF(24, 0) : QPointF(21, -3)) << snap;
    }
}

} // namespace
