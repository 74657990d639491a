#pragma once
// Golden tables of the accounting statements' tests: a CSV file of the statement's
// fields (a header line, then one line per row, no quoting) read as lines, and the lines
// a statement renders compared with it one by one, so a failure names the first line
// that moved.
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace golden {

// The file's lines, the trailing empty ones dropped; none when it cannot be read.
inline QStringList readLines(const QString& APath)
{
    QFile f(APath);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The fields of each data line (the header skipped).
inline QList<QStringList> readRows(const QString& APath)
{
    QList<QStringList> rows;
    const QStringList lines = readLines(APath);
    for (qsizetype i = 1; i < lines.size(); ++i)
        rows << lines.at(i).split(QLatin1Char(','));
    return rows;
}

inline void expectLines(const QStringList& AActual, const QString& APath)
{
    const QStringList expected = readLines(APath);
    ASSERT_FALSE(expected.isEmpty()) << APath.toStdString();
    for (qsizetype i = 0; i < std::max(expected.size(), AActual.size()); ++i)
        EXPECT_EQ(AActual.value(i).toStdString(), expected.value(i).toStdString()) << APath.toStdString() << " line " << i + 1;
}

} // namespace golden
