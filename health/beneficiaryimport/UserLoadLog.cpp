#include "health/beneficiaryimport/UserLoadLog.h"

#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/SafePath.h"

#include <QStringEncoder>

namespace {

const QString kLogName = QStringLiteral("Cargue_Usuarios.txt");

UserLoadLog::Encoding markOf(const QByteArray& bytes, bool& marked)
{
    marked = true;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return UserLoadLog::Encoding::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return UserLoadLog::Encoding::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return UserLoadLog::Encoding::Utf16BE;
    marked = false;
    return UserLoadLog::Encoding::Windows1252;
}

// Lines end at CR LF, LF or CR; a final line end adds no empty line.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

} // namespace

void UserLoadLog::addErrors(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    bool marked = false;
    const Encoding encoding = markOf(bytes, marked);
    if (marked && !m_marked) {
        m_marked = true;
        m_encoding = encoding;
    }
    m_errors += AnsiText::decodeStoredText(bytes);
}

QStringList UserLoadLog::lines() const
{
    QStringList out{QStringLiteral("       Archivo cargado : ") + fileName,
                    QStringLiteral(" Registros Encontrados : ") + QString::number(found),
                    QStringLiteral("Cargados Correctamente : ") + QString::number(loaded),
                    QStringLiteral("   Registros con Error : ") + QString::number(refused)};
    if (!interrupted.isEmpty())
        out << interrupted;
    out << QString();
    if (hasErrors()) {
        out << QStringLiteral("DETALLE DE ERRORES :");
        out << splitLines(m_errors);
    }
    return out;
}

QByteArray UserLoadLog::bytes() const
{
    const QStringList all = lines();
    if (m_encoding == Encoding::Windows1252)
        return AnsiText::linesToAnsiText(all);
    QString text;
    for (const QString& line : all)
        text += line + QStringLiteral("\r\n");
    switch (m_encoding) {
    case Encoding::Utf8:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Encoding::Utf16LE: {
        QStringEncoder e(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return e.encode(text);
    }
    case Encoding::Utf16BE: {
        QStringEncoder e(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
        return e.encode(text);
    }
    case Encoding::Windows1252:
        break;
    }
    return AnsiText::linesToAnsiText(all);
}

QString UserLoadLog::folder(const QString& AInsurer, const QString& AContract)
{
    QString path = ProgramFolder::subFolder(QStringLiteral("Descargas")) + QStringLiteral("Beneficiarios/");
    // Typed codes: each one plain folder name, so the log stays under Beneficiarios.
    if (!AInsurer.isEmpty())
        path += SafePath::plainName(AInsurer) + QLatin1Char('/');
    if (!AContract.isEmpty())
        path += SafePath::plainName(AContract) + QLatin1Char('/');
    // Names and documents of patients: every level is the user's alone.
    PrivateFile::makeFolder(path);
    return path;
}

QString UserLoadLog::write(const QString& AFolder) const
{
    const QString target = AFolder + kLogName;
    // Names and documents of patients: readable by the user alone. Written beside the
    // old log and put in its place whole (a link left under the name is replaced, not followed).
    PrivateFile::write(target, bytes());
    return target;
}
