// The diagram file: saved and read back equal; damaged, foreign and newer files refused
// with a Spanish message; the fuzz target over its corpus and mutations of it; the view
// fits a large diagram and prints it.
#include "platform/widgets/diagram/DiagramView.h"

#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

using namespace diagram;

namespace {
Diagram sample()
{
    Diagram d;
    d.Title = "Ecomapa de la familia Pérez";
    Shape padre{.Id = 1, .Kind = ShapeKind::Rectangle, .Rect = QRectF(0, 0, 40, 40), .Text = "Padre", .Data = "101"};
    Shape madre{.Id = 2, .Kind = ShapeKind::Ellipse, .Rect = QRectF(120.5, 0, 40, 40), .Text = "Madre\nsegunda línea",
                .Fill = QColor(255, 240, 200), .Line = Qt::darkRed, .LineWidth = 2, .Data = "IMAGEN=mujer\nPERSONA=102"};
    madre.Font = {.Family = "DejaVu Sans", .Size = 11, .Bold = true, .Italic = true, .Underline = true, .Color = Qt::darkBlue};
    madre.HAlign = TextAlign::Near;
    madre.VAlign = TextAlign::Far;
    madre.ImageName = "mujer";
    madre.LineDash = LineStyle::Dotted;
    madre.ZOrder = 3;
    madre.Look = {.Tag = 8, .Angle = -90, .Transparency = 30, .FillStyle = 6, .Gradient = true,
                  .GradientStart = Qt::white, .GradientEnd = QColor(0x99, 0xff, 0xff), .GradientDirection = 4,
                  .Shadow = true, .ShadowColor = QColor(0x85, 0x9e, 0xbf), .ShadowDx = 5, .ShadowDy = 5,
                  .ShadowTransparency = 70, .TextAngle = 45, .TextMargin = 3, .LinkPoints = false,
                  .Restrictions = 0x24, .MinWidth = 20, .MinHeight = 20, .ShaftLength = 62.5, .ShaftWidth = 40};
    Shape nino{.Id = 3, .Kind = ShapeKind::Diamond, .Rect = QRectF(60, 100, 40.25, 40), .Text = "Niño",
               .Fill = QColor(10, 20, 30, 128), .LineWidth = 0};
    nino.Transparent = true;
    nino.ZOrder = -2;
    d.Shapes = {padre, madre, nino};
    Connector c1{.Id = 1, .From = 1, .To = 2, .EndArrow = ArrowKind::None};
    Connector c2{.Id = 2, .From = 1, .To = 3, .Style = LineStyle::Dashed, .Color = QColor(200, 0, 0), .Width = 3,
                 .StartArrow = ArrowKind::Diamond, .EndArrow = ArrowKind::Filled, .StartArrowSize = 12.5,
                 .EndArrowSize = 6, .Text = "vínculo fuerte"};
    c2.Points = {QPointF(20, 70), QPointF(80, 70.5)};
    Connector free{.Id = 3, .From = 0, .To = 2, .EndArrow = ArrowKind::Circle, .StartPoint = QPointF(-30, -40)};
    Connector loose{.Id = 4, .From = 3, .To = 0, .EndPoint = QPointF(200, 180)};
    Connector linked{.Id = 5, .From = 2, .To = 3, .Style = LineStyle::DashDotDot, .StartLink = 6, .EndLink = 14,
                     .TextSize = 1, .Data = "CHECK=Si\nParentesco=Hijos", .Tag = 2};
    linked.Cells = {{"", false}, {"Mellizos", true}};
    d.Connectors = {c1, c2, free, loose, linked};
    d.Labels = {{1, QPointF(0, 160), "Convenciones", Qt::blue, 12, true}};
    return d;
}

QString refusal(const QByteArray& bytes)
{
    try {
        loadDiagram(bytes);
    } catch (const AppError& e) {
        return e.message();
    }
    return {};
}
} // namespace

TEST(DiagramFile, SavedAndReadBackEqualAlsoThroughAFile)
{
    const Diagram d = sample();
    EXPECT_EQ(loadDiagram(saveDiagram(d)), d);
    QTemporaryDir dir;
    const QString file = dir.filePath("ecomapa.qdg");
    saveDiagramFile(d, file);
    EXPECT_EQ(loadDiagramFile(file), d);
    EXPECT_THROW(loadDiagramFile(dir.filePath("no-esta.qdg")), FileError);
    EXPECT_EQ(loadDiagram(saveDiagram(Diagram{})), Diagram{});
}

TEST(DiagramFile, DamagedForeignAndNewerFilesAreRefusedInSpanish)
{
    QByteArray good = saveDiagram(sample());
    auto with = [&](const char* from, const char* to) {
        QByteArray b = good;
        EXPECT_TRUE(b.contains(from)) << from;
        return b.replace(from, to);
    };
    const struct { QByteArray bytes; const char* message; } cases[] = {
        {"", "El archivo no es un diagrama de este programa"},
        {"GIF89a\x01\x00", "El archivo no es un diagrama de este programa"},
        {R"({"formato":"otro","version":1})", "El archivo no es un diagrama de este programa"},
        {good.left(good.size() / 2), "El archivo no es un diagrama de este programa"},
        {with("\"version\": 5", "\"version\": 7"), "El diagrama fue guardado con una versión más reciente del programa (formato 7); actualice el programa para abrirlo"},
        {with("\"version\": 5", "\"version\": \"5\""), "El diagrama está dañado: la versión del formato no es válida"},
        {with("\"hasta\": 3", "\"hasta\": 9"), "El diagrama está dañado: el conector 2 une una figura que no existe"},
        {with("\"id\": 2,\n            \"imagen\"", "\"id\": 1,\n            \"imagen\""), "El diagrama está dañado: la figura 2 repite el número 1"},
        {with("\"tipo\": \"rombo\"", "\"tipo\": \"estrella\""), "El diagrama está dañado: la figura 3: \"estrella\" no es un valor conocido de \"tipo\""},
        {with("\"ancho\": 40,", "\"ancho\": -40,"), "El diagrama está dañado: la figura 1: el valor de \"ancho\" no es válido"},
        {with("\"figuras\": [", "\"figuras\": 5, \"x\": ["), "El diagrama está dañado: \"figuras\" no es una lista"},
        {with("\"relleno\": \"#ffffff\"", "\"relleno\": \"rojo\""), "El diagrama está dañado: la figura 1: el color \"rojo\" no es válido"},
        {with("\"flechaFin\": \"llena\"", "\"flechaFin\": \"estrella\""), "El diagrama está dañado: el conector 2: \"estrella\" no es un valor conocido de \"flechaFin\""},
        {with("\"inicio\": [\n                -30,", "\"inicio\": [\n                -3e9,"), "El diagrama está dañado: el conector 3: un punto está fuera del dibujo"},
        {with("\"inicio\": [", "\"otro\": ["), "El diagrama está dañado: el conector 3: un punto no es válido"},
        {with("\"alineacion\": \"inicio\"", "\"alineacion\": \"arriba\""), "El diagrama está dañado: la figura 2: \"arriba\" no es un valor conocido de \"alineacion\""},
        {with("\"enlaceInicio\": 6", "\"enlaceInicio\": 16"), "El diagrama está dañado: el conector 5: el valor de \"enlaceInicio\" no es válido"},
        {with("\"celdas\": [\n                {", "\"celdas\": [\n                7, {"), "El diagrama está dañado: el conector 5 no es un objeto"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal(c.bytes).toStdString(), c.message);
}

TEST(DiagramFile, FineColoursAndLongNumbersAreReadExactly)
{
    const auto file = [](const QByteArray& fill, const QByteArray& x) {
        return R"({"formato":"quorla-diagrama","version":3,"figuras":[{"id":1,"x":)" + x
               + R"(,"y":0,"ancho":10,"alto":10,"relleno":")" + fill + R"(","linea":"#abc"}]})";
    };
    // Twelve bits a channel, sixteen, and sixteen with an alpha: every bit survives a save.
    for (const QByteArray& fill : {QByteArray("#123456789"), QByteArray("#0123456789ab"), QByteArray("#80112233"),
                                   QByteArray("#8001123456789abc")}) {
        const Diagram d = loadDiagram(file(fill, "5"));
        ASSERT_EQ(d.Shapes.size(), 1u) << fill.constData();
        EXPECT_EQ(loadDiagram(saveDiagram(d)), d) << fill.constData() << " " << saveDiagram(d).constData();
        EXPECT_EQ(d.Shapes[0].Line, QColor(0xaa, 0xbb, 0xcc));
    }
    EXPECT_EQ(loadDiagram(file("#123456789", "5")).Shapes[0].Fill.rgba64(), QColor::fromString("#123456789").rgba64());
    Diagram deep;
    deep.Shapes.push_back(Shape{.Id = 1, .Fill = QColor(QRgba64::fromRgba64(0x1234, 0x5678, 0x9abc, 0x8001))});
    EXPECT_EQ(loadDiagram(saveDiagram(deep)), deep);

    // A coordinate written with 400 decimals is read; one beyond any double is refused.
    EXPECT_EQ(loadDiagram(file("#ffffff", "0." + QByteArray(400, '0') + "1")).Shapes[0].Rect.x(), 0.0);
    EXPECT_EQ(refusal(file("#ffffff", "1e400")).toStdString(),
              "El archivo no es un diagrama de este programa");
    EXPECT_EQ(refusal(file("#ffffff", "1e-400")), QString());
}

TEST(DiagramFile, VersionOneFilesAreReadWithTheirArrowsAndNoFreeEnds)
{
    const QByteArray v1 = R"({"formato":"quorla-diagrama","version":1,"figuras":[
        {"id":1,"x":0,"y":0,"ancho":10,"alto":10,"texto":"A","dato":"7"},
        {"id":2,"x":50,"y":0,"ancho":10,"alto":10}],
      "conectores":[{"id":1,"desde":1,"hasta":2,"flechaInicio":true,"flechaFin":false},
                    {"id":2,"desde":2,"hasta":1}]})";
    const Diagram d = loadDiagram(v1);
    ASSERT_EQ(d.Connectors.size(), 2u);
    EXPECT_EQ(d.Connectors[0].StartArrow, ArrowKind::Open);
    EXPECT_EQ(d.Connectors[0].EndArrow, ArrowKind::None);
    EXPECT_EQ(d.Connectors[1].EndArrow, ArrowKind::Open);
    EXPECT_EQ(d.Shapes[0].Data, "7");
    EXPECT_EQ(d.Shapes[0].HAlign, TextAlign::Center);
    // A free end is a version 2 thing.
    QByteArray loose = v1;
    loose.replace(R"("desde":2,"hasta":1)", R"("desde":0,"hasta":1,"inicio":[1,1])");
    EXPECT_EQ(refusal(loose).toStdString(), "El diagrama está dañado: el conector 2: el valor de \"desde\" no es válido");
}

TEST(DiagramFile, ShapeDataIsReadAsNameValueLines)
{
    Shape sh;
    sh.Data = "IMAGEN=caja\r\nprograma=HEALTHSETTINGS.BPL\nPARAMS=A=1,B=2\n";
    EXPECT_EQ(sh.dataLines().size(), 3);
    EXPECT_EQ(sh.dataValue("Programa"), "HEALTHSETTINGS.BPL");
    EXPECT_EQ(sh.dataValue("PARAMS"), "A=1,B=2");
    EXPECT_TRUE(sh.hasDataValue("imagen"));
    EXPECT_FALSE(sh.hasDataValue("MODAL"));
    EXPECT_EQ(sh.dataValue("MODAL"), "");
}

TEST(DiagramFile, FuzzTargetSurvivesItsCorpusAndMutationsOfIt)
{
    QDir corpus(QStringLiteral(QUORLA_DIAGRAM_CORPUS));
    const QStringList files = corpus.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    // The seeds of each version are whole diagrams, so mutations start from sound files.
    for (const char* seed : {"familia.json", "menu-v2.json"}) {
        QFile f(corpus.filePath(seed));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << seed;
        EXPECT_EQ(refusal(f.readAll()), QString()) << seed;
    }
    QRandomGenerator rng(20251217);
    for (const QString& name : files) {
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray seed = f.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.constData()), size_t(seed.size()));
        // Flipped, cut and repeated bytes: a refusal or a diagram, never a crash.
        for (int i = 0; i < 300; ++i) {
            QByteArray b = seed;
            const int edits = 1 + int(rng.bounded(4));
            for (int e = 0; e < edits && !b.isEmpty(); ++e) {
                const int at = int(rng.bounded(b.size()));
                switch (rng.bounded(3)) {
                case 0: b[at] = char(rng.bounded(256)); break;
                case 1: b.truncate(at); break;
                default: b.insert(at, b.mid(at, int(rng.bounded(16)))); break;
                }
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
        }
    }
}

TEST(DiagramViewTest, FitsFiveHundredShapesZoomsWithinLimitsAndPrints)
{
    Diagram d;
    for (int i = 0; i < 500; ++i)
        d.Shapes.push_back({.Id = i + 1, .Kind = ShapeKind(i % 6), .Rect = QRectF((i % 25) * 120.0, (i / 25) * 90.0, 80, 50),
                            .Text = QString::number(i + 1)});
    for (int i = 1; i < 500; ++i)
        d.Connectors.push_back({.Id = i, .From = i, .To = i + 1});
    DiagramView view(nullptr, "dvProceso");
    view.resize(640, 480);
    view.setDiagram(d);
    view.show();
    view.fitAll();
    const QRectF all = view.scene()->itemsBoundingRect();
    const QRect shown = view.mapFromScene(all).boundingRect();
    EXPECT_TRUE(view.viewport()->rect().adjusted(-1, -1, 1, 1).contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " in " << view.viewport()->width() << "x" << view.viewport()->height();
    EXPECT_LT(view.zoom(), 0.5);
    view.setZoom(1000);
    EXPECT_EQ(view.zoom(), 20.0);
    view.setZoom(0);
    EXPECT_EQ(view.zoom(), 0.05);

    // The picture for a report has ink where the shapes are.
    const QImage img = view.renderImage(QSize(300, 200));
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink += qGray(img.pixel(x, y)) < 200;
    EXPECT_GT(ink, 500);

    // A refused file leaves what was shown.
    QTemporaryDir dir;
    QFile bad(dir.filePath("x.qdg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("PK\x03\x04");
    bad.close();
    EXPECT_THROW(view.loadFromFile(bad.fileName()), AppError);
    EXPECT_EQ(view.Diagram().Shapes.size(), 500u);
}

TEST(DiagramViewTest, ReportsTheShapeUnderTheMouseClicksAndCursorsAndDrawsPictures)
{
    Diagram d;
    // The second shape lies over the first's right half, drawn on top by its order
    // although it is listed first.
    Shape arriba{.Id = 2, .Rect = QRectF(100, 0, 100, 100), .Fill = Qt::white, .Data = "PROGRAMA=X"};
    arriba.ZOrder = 5;
    arriba.ImageName = "verde";
    Shape abajo{.Id = 1, .Rect = QRectF(0, 0, 150, 100), .Fill = Qt::white};
    d.Shapes = {arriba, abajo};
    DiagramView view(nullptr, "fcMain");
    QStringList asked;
    view.OnGetImage = [&](const QString& name) {
        asked << name;
        QPixmap pix(32, 32);
        pix.fill(name == "verde" ? Qt::green : Qt::red);
        return pix;
    };
    QList<int> hovered, clicked;
    view.OnShapeHover = [&](const Shape* sh) { hovered << (sh ? sh->Id : 0); };
    view.OnShapeClick = [&](const Shape& sh) { clicked << sh.Id; };
    view.OnGetShapeCursor = [](const Shape& sh) {
        return sh.hasDataValue("PROGRAMA") ? Qt::PointingHandCursor : Qt::ArrowCursor;
    };
    view.resize(400, 300);
    view.setDiagram(d);
    view.show();
    view.setZoom(1.0);
    EXPECT_EQ(asked, QStringList{"verde"});

    const QPoint overlap = view.shapeRect(1).center() + QPoint(40, 0);   // x = 115 in the scene
    ASSERT_NE(view.shapeAt(overlap), nullptr);
    EXPECT_EQ(view.shapeAt(overlap)->Id, 2);
    const QPoint left = view.shapeRect(1).topLeft() + QPoint(10, 10);
    EXPECT_EQ(view.shapeAt(left)->Id, 1);
    EXPECT_EQ(view.shapeAt(view.shapeRect(2).bottomRight() + QPoint(30, 30)), nullptr);

    QTest::mouseMove(view.viewport(), left);
    QTest::mouseMove(view.viewport(), overlap);
    EXPECT_EQ(hovered, QList<int>({1, 2}));
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(view.viewport(), left);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::OpenHandCursor);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, overlap);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, left);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, left);
    EXPECT_EQ(clicked, QList<int>({2, 1}));

    // The picture shows in its shape.
    const QImage img = view.grab().toImage();
    const QPoint centre = view.shapeRect(2).center();
    EXPECT_EQ(QColor(img.pixel(centre)), QColor(Qt::green));
}

TEST(DiagramGeometry, LinkPointsRunClockwiseFromTheTopLeftCorner)
{
    const QRectF box(100, 200, 80, 40);
    const struct {
        int index;
        QPointF at;
    } cases[] = {{0, {100, 200}},  {1, {120, 200}}, {2, {140, 200}}, {4, {180, 200}}, {6, {180, 220}},
                 {8, {180, 240}},  {10, {140, 240}}, {12, {100, 240}}, {14, {100, 220}}, {15, {100, 210}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(linkPoint(box, c.index), c.at);
    }
    // A connector joined at link points runs from one to the other.
    Diagram d;
    d.Shapes = {{.Id = 1, .Rect = box}, {.Id = 2, .Rect = QRectF(300, 200, 100, 100)}};
    Connector c{.Id = 1, .From = 1, .To = 2, .StartLink = 6, .EndLink = 14};
    EXPECT_EQ(d.polyline(c), (std::vector<QPointF>{{180, 220}, {300, 250}}));
    c.To = 9;   // a shape that is not there: nothing to join
    EXPECT_TRUE(d.polyline(c).empty());
}

TEST(DiagramGeometry, ALabelMovesToTheLongestSegmentAcrossTheAxisOnlyWhenAFifthLonger)
{
    const struct {
        std::vector<QPointF> points;
        int segment;
    } cases[] = {
        {{{0, 0}, {100, 0}, {100, 110}}, 0},              // 110 across is not more than 120
        {{{0, 0}, {100, 0}, {100, 121}}, 1},              // 121 is
        {{{0, 0}, {0, 50}, {0, 80}}, 0},                  // along y: 50 then 30
        {{{0, 0}, {40, 0}, {40, 10}, {140, 10}}, 2},      // a longer segment later along the axis
        {{{0, 0}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segment);
        EXPECT_EQ(labelSegment(c.points), c.segment);
    }
    // The last label written stands alone in the chosen cell; a line with properties
    // shows its frame.
    Connector line{.Id = 1, .Data = "CHECK=Si"};
    line.Cells = {{"Hijos", true}, {"Mellizos", false}};
    moveLabelToLongestSegment(line, {{0, 0}, {100, 0}, {100, 121}});
    EXPECT_EQ(line.Cells, (std::vector<Connector::Cell>{{"", false}, {"Mellizos", true}}));
    Connector bare{.Id = 2};
    bare.Cells = {{"Aborto Inducido", false}};
    moveLabelToLongestSegment(bare, {{0, 0}, {10, 0}, {10, 200}});
    EXPECT_EQ(bare.Cells, (std::vector<Connector::Cell>{{"", false}, {"Aborto Inducido", false}}));
}

#include "platform/widgets/diagram/BlockKinds.h"

namespace {

TEST(BlockKinds, ANewBlockTakesItsKindsTextFlagsAndLook)
{
    using namespace diagram;
    struct Case {
        int kind;
        const char* text;
        bool linkPoints;
        quint32 restrictions;
        LineStyle dash;
        QColor fill;
    };
    const QColor white(Qt::white), yellow(0xff, 0xff, 0x99), greyBlue(0x85, 0x9e, 0xbf);
    const Case cases[] = {
        {1, "Actividad", true, 0, LineStyle::Solid, white},
        {3, "Inicio", true, kRestrictionInsert | kRestrictionStart, LineStyle::Solid, white},
        {5, "Fin", true, 0, LineStyle::Solid, white},
        {7, "", true, kRestrictionInsert, LineStyle::Solid, white},
        {9, "Comentario", false, 0, LineStyle::DashDotDot, yellow},
        {12, "PERFIL", false, 0, LineStyle::Solid, greyBlue},   // a role band's fill is the contrast colour
        {18, ".", false, 0, LineStyle::Solid, white},
    };
    const ShapeFont font{QStringLiteral("Sans"), 10, false, false, false, Qt::black};
    for (const Case& c : cases) {
        const Shape s = newBlock(c.kind, QPointF(5, 5), font, TextAlign::Far);
        EXPECT_EQ(s.Look.Tag, c.kind);
        EXPECT_EQ(s.Text, QString::fromLatin1(c.text)) << c.kind;
        EXPECT_EQ(s.Look.LinkPoints, c.linkPoints) << c.kind;
        EXPECT_EQ(s.Look.Restrictions, c.restrictions) << c.kind;
        EXPECT_EQ(s.LineDash, c.dash) << c.kind;
        EXPECT_EQ(s.Fill, c.fill) << c.kind;
        EXPECT_EQ(s.VAlign, TextAlign::Far);
        EXPECT_EQ(s.Font.Family, QStringLiteral("Sans"));
    }
    EXPECT_EQ(contrastColour(QColor(128, 128, 128)), QColor(Qt::white));   // 384: dark
    EXPECT_EQ(contrastColour(QColor(129, 128, 128)), greyBlue);
    EXPECT_EQ(newBlock(99, QPointF(), font).Look.Tag, 0);   // no such kind
}

} // namespace
