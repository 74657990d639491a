// The clipboard holds one content at a time and says when it changes; the desktop
// opens only folders that exist.
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void expectOneContentAtATime(ClipboardService& cb)
{
    QSignalSpy changes(&cb, &ClipboardService::changed);
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);

    cb.setText(QStringLiteral("a\tb\r\nc"));
    EXPECT_TRUE(cb.hasText());
    EXPECT_FALSE(cb.hasImage());
    EXPECT_EQ(cb.text(), QStringLiteral("a\tb\r\nc"));

    cb.setImage(img);
    EXPECT_TRUE(cb.hasImage());
    EXPECT_FALSE(cb.hasText());
    EXPECT_EQ(cb.image().size(), img.size());
    EXPECT_EQ(cb.image().pixelColor(0, 0), QColor(Qt::red));

    cb.setText(QString());
    EXPECT_FALSE(cb.hasText()) << "an empty text is nothing to paste";

    cb.setText(QStringLiteral("x"));
    cb.clear();
    EXPECT_FALSE(cb.hasText());
    EXPECT_FALSE(cb.hasImage());
    EXPECT_TRUE(cb.text().isEmpty());
    EXPECT_TRUE(cb.image().isNull());

    changes.wait(50); // the desktop's clipboard reports through the event loop
    EXPECT_GE(changes.count(), 5);
}

TEST(ClipboardService, MemoryAndDesktopClipboardsHoldTextOrImageAndSignalChanges)
{
    {
        SCOPED_TRACE("memory");
        MemoryClipboardService memory;
        expectOneContentAtATime(memory);
    }
    {
        SCOPED_TRACE("desktop");
        SystemClipboardService desktop;
        expectOneContentAtATime(desktop);
    }
}

TEST(DesktopService, OpensOnlyExistingFolders)
{
    QTemporaryDir tmp;
    SystemDesktopService desktop;
    EXPECT_FALSE(desktop.openFolder(tmp.filePath(QStringLiteral("no-existe"))));
    QFile f(tmp.filePath(QStringLiteral("archivo.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(desktop.openFolder(f.fileName()));
}

} // namespace
