// The shipped pictures: every mapped name loads in both sizes, a site's own bitmap wins,
// and tool bars show them.
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ToolBar.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// The program folder's pictures and the map they were copied by, found through the
// folders every test is given.
QString imagesDir() { return qEnvironmentVariable("QUORLA_TEST_BINARY_DIR") + QStringLiteral("/bin/Images"); }

QStringList mappedNames()
{
    QFile f(qEnvironmentVariable("QUORLA_SOURCE_DIR") + QStringLiteral("/platform/widgets/icons/icon-map.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList names;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            names << line.section(QLatin1Char(' '), 0, 0);
    }
    return names;
}
} // namespace

TEST(IconSet, EveryMappedNameLoadsInBothSizes)
{
    const QStringList names = mappedNames();
    ASSERT_FALSE(names.isEmpty());
    for (int size : {16, 32}) {
        ImageList list(size);
        list.setFolder(imagesDir());
        for (const QString& n : names)
            EXPECT_GE(list.getImageIndex(n), 0) << n.toStdString() << " " << size;
        // Names as the forms write them, in any case; names without a picture keep their text.
        EXPECT_GE(list.getImageIndex(QStringLiteral("FolderOpen")), 0);
        EXPECT_EQ(list.getImageIndex(QStringLiteral("movfetal")), -1);
        EXPECT_EQ(list.getImageIndex(QStringLiteral("../16x16/new")), -1);
    }
}

TEST(IconSet, ASiteBitmapWinsAndToolBarsShowThePictures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("16x16"))));
    ASSERT_TRUE(QFile::copy(imagesDir() + QStringLiteral("/16x16/print.png"), dir.filePath(QStringLiteral("16x16/print.png"))));
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("print.bmp"))));
    ImageList list(16);
    list.setFolder(dir.path());
    const int i = list.getImageIndex(QStringLiteral("print"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(list.pixmap(i).toImage().pixelColor(8, 8), QColor(Qt::red));

    ImageList shipped(16);
    shipped.setFolder(imagesDir());
    ToolBar bar(nullptr, QStringLiteral("tbMenu"));
    bar.setImages(&shipped);
    QAction nuevo(QStringLiteral("Nuevo"));
    QToolButton* button = bar.addActionButton(&nuevo, shipped.getImageIndex(QStringLiteral("new")));
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->icon().isNull());
}
