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
#include <gtest/gtest.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

using namespace diagram;

namespace {
Diagram sample()
{
    Diagram d;
    d.Title = "Ecomapa de la familia Pérez";
    d.Shapes = {{1, ShapeKind::Rectangle, QRectF(0, 0, 40, 40), "Padre", Qt::white, Qt::black, 1, "101"},
                {2, ShapeKind::Ellipse, QRectF(120.5, 0, 40, 40), "Madre\nsegunda línea", QColor(255, 240, 200), Qt::darkRed, 2, "102"},
                {3, ShapeKind::Diamond, QRectF(60, 100, 40.25, 40), "Niño", QColor(10, 20, 30, 128), Qt::black, 0, {}}};
    d.Connectors = {{1, 1, 2, LineStyle::Solid, Qt::black, 1, false, false, {}},
                    {2, 1, 3, LineStyle::Dashed, QColor(200, 0, 0), 3, true, true, "vínculo fuerte"}};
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
        {with("\"version\": 1", "\"version\": 7"), "El diagrama fue guardado con una versión más reciente del programa (formato 7); actualice el programa para abrirlo"},
        {with("\"version\": 1", "\"version\": \"1\""), "El diagrama está dañado: la versión del formato no es válida"},
        {with("\"hasta\": 3", "\"hasta\": 9"), "El diagrama está dañado: el conector 2 une una figura que no existe"},
        {with("\"id\": 2,\n            \"linea\"", "\"id\": 1,\n            \"linea\""), "El diagrama está dañado: la figura 2 repite el número 1"},
        {with("\"tipo\": \"rombo\"", "\"tipo\": \"estrella\""), "El diagrama está dañado: la figura 3: \"estrella\" no es un valor conocido de \"tipo\""},
        {with("\"ancho\": 40,", "\"ancho\": -40,"), "El diagrama está dañado: la figura 1: el valor de \"ancho\" no es válido"},
        {with("\"figuras\": [", "\"figuras\": 5, \"x\": ["), "El diagrama está dañado: \"figuras\" no es una lista"},
        {with("\"relleno\": \"#ffffff\"", "\"relleno\": \"rojo\""), "El diagrama está dañado: la figura 1: el color \"rojo\" no es válido"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal(c.bytes).toStdString(), c.message);
}

TEST(DiagramFile, FuzzTargetSurvivesItsCorpusAndMutationsOfIt)
{
    QDir corpus(QStringLiteral(QUORLA_DIAGRAM_CORPUS));
    const QStringList files = corpus.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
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
        d.Shapes.push_back({i + 1, ShapeKind(i % 6), QRectF((i % 25) * 120.0, (i / 25) * 90.0, 80, 50), QString::number(i + 1)});
    for (int i = 1; i < 500; ++i)
        d.Connectors.push_back({i, i, i + 1});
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
