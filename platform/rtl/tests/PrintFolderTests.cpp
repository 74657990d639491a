#include "platform/rtl/PrintFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace printfoldertests {

// The part of a print's file name after its order: the printer and what was printed,
// made plain names that stay inside the folder.
TEST(PrintFolder, NamesEachPrintByOrderPrinterAndWhatStayingInsideTheFolder)
{
    QTemporaryDir dir;
    struct Case {
        const char* printer;
        const char* what;
        const char* tail;
    } cases[] = {
        {"CAJA", "SALESINVOICESFV", "-CAJA-SALESINVOICESFV.pdf"},
        {"", "Abrir Caja Registradora", "-predeterminada-Abrir Caja Registradora.pdf"},
        {"\\\\CAJA-PC\\COCINA", "", "-__CAJA-PC_COCINA-impresion.pdf"},
        {"../../etc", "CON", "-.._.._etc-_CON.pdf"},
    };
    int last = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        const QString path = PrintFolder::nextFile(dir.path(), QString::fromUtf8(c.printer), QString::fromUtf8(c.what),
                                                   QStringLiteral("pdf"));
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(dir.path()).absolutePath());
        const QString name = QFileInfo(path).fileName();
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d{4,})(-.*)$")).match(name);
        ASSERT_TRUE(m.hasMatch()) << name.toStdString();
        EXPECT_EQ(m.captured(2), QString::fromUtf8(c.tail));
        EXPECT_GT(m.captured(1).toInt(), last);
        last = m.captured(1).toInt();
    }
}

// A folder kept from an earlier session is added to, never written over.
TEST(PrintFolder, AFileOfAnEarlierSessionIsKept)
{
    QTemporaryDir dir;
    const QString first = PrintFolder::write(dir.path(), QStringLiteral("CAJA"), QStringLiteral("Ticket"),
                                             QStringLiteral("prn"), "primero");
    // The next order's name taken by a file left there before.
    const QString next = PrintFolder::nextFile(dir.path(), QStringLiteral("CAJA"), QStringLiteral("Ticket"),
                                               QStringLiteral("prn"));
    const int order = QFileInfo(next).fileName().section(QLatin1Char('-'), 0, 0).toInt();
    QFile taken(QDir(dir.path()).filePath(QStringLiteral("%1-CAJA-Ticket.prn").arg(order + 1, 4, 10, QLatin1Char('0'))));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("anterior");
    taken.close();
    const QString second = PrintFolder::write(dir.path(), QStringLiteral("CAJA"), QStringLiteral("Ticket"),
                                              QStringLiteral("prn"), "segundo");
    EXPECT_NE(second, taken.fileName());
    for (const auto& [path, bytes] : {std::pair{first, QByteArray("primero")}, std::pair{taken.fileName(), QByteArray("anterior")},
                                      std::pair{second, QByteArray("segundo")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(f.readAll(), bytes);
    }
}

} // namespace printfoldertests
