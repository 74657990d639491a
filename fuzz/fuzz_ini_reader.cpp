// The ini file reader and writer over a hostile file. The input is the file's bytes,
// then optionally, after a zero byte, "section", "key" and "value" separated by zero
// bytes. Every section and key is read; then the value is written and must read back
// as written (blanks around it aside, line breaks as blanks), leaving every other key as
// it was, unless the writer refuses it with an AppError.
#include "fuzz/FuzzSupport.h"
#include "platform/system/IniFile.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QString g_fileName;

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "ini: %s\n", what);
        std::abort();
    }
}

QHash<QString, QString> everyValue(const IniFile& ini)
{
    QHash<QString, QString> out;
    for (const QString& section : ini.readSections())
        for (const QString& key : ini.readSection(section))
            out.insert(section.toLower() + QLatin1Char('\n') + key.toLower(), ini.readString(section, key, QString()));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ensureApplication();
    static QTemporaryDir dir;
    g_fileName = dir.filePath(QStringLiteral("fuzz.ini"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = inputBytes(data, size);
    const qsizetype zero = input.indexOf('\0');
    const QByteArray content = zero < 0 ? input : input.left(zero);
    {
        QFile f(g_fileName);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(content);
    }
    IniFile ini(g_fileName);
    const QHash<QString, QString> before = everyValue(ini);
    if (zero < 0)
        return 0;

    const QList<QByteArray> parts = input.mid(zero + 1).split('\0');
    if (parts.size() < 3)
        return 0;
    const QString section = QString::fromUtf8(parts[0]);
    const QString key = QString::fromUtf8(parts[1]);
    const QString value = QString::fromUtf8(parts[2]);
    try {
        ini.writeString(section, key, value);
    } catch (const AppError&) {
        // Refused: the file must be as it was.
        check(everyValue(ini) == before, "a refused write changed the file");
        return 0;
    }
    // Line breaks in a value are written as blanks.
    QString expected = value;
    expected.replace(QLatin1String("\r\n"), QLatin1String(" "));
    expected.replace(QLatin1Char('\r'), QLatin1Char(' '));
    expected.replace(QLatin1Char('\n'), QLatin1Char(' '));
    check(ini.readString(section, key, QStringLiteral("<missing>")) == expected.trimmed(), "a written value reads back otherwise");
    QHash<QString, QString> after = everyValue(ini);
    after.remove(section.trimmed().toLower() + QLatin1Char('\n') + key.trimmed().toLower());
    QHash<QString, QString> others = before;
    others.remove(section.trimmed().toLower() + QLatin1Char('\n') + key.trimmed().toLower());
    check(after == others, "a write changed another key");
    return 0;
}
