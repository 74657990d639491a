#include "sales/salesinvoices/CardTerminal.h"

#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/IniFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

namespace CardTerminal {

namespace {

QStringList fileLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No se puede abrir el archivo \"%1\": %2").arg(path, f.errorString()));
    QStringList out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        QString l = QString::fromLatin1(line);
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        out << l;
    }
    return out;
}

QString afterEquals(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1);
}

QString resource(const QString& folder, const char* name)
{
    return QDir(folder).filePath(QStringLiteral("resource/") + QLatin1String(name));
}

QString whole(Currency c) { return c.roundTo(0, Currency::Rounding::HalfAwayFromZero).toString(); }

// The reply's field names by code.
QString nameOf(const QString& code)
{
    static const QList<std::pair<int, const char*>> names{
        {1, "Autorizacion"}, {40, "TotalCmp"},  {41, "TotalIva"},   {43, "Recibo"},     {44, "RRN"},
        {45, "Terminal"},    {46, "Fecha"},     {47, "Hora"},       {48, "Respuesta"},  {49, "Franquicia"},
        {50, "TipoCuenta"},  {51, "NroCuotas"}, {54, "NroTarjeta"}, {75, "BINTarjeta"}, {77, "NroAlmacen"},
        {78, "Direccion"},   {79, "Etiqueta"},  {80, "NroCaja"}};
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    if (ok)
        for (const auto& [c, name] : names)
            if (c == n)
                return QString::fromLatin1(name);
    return {};
}

QString quotedIfNeeded(const QString& item)
{
    for (QChar c : item)
        if (c.unicode() <= ' ' || c == QLatin1Char(',') || c == QLatin1Char('"')) {
            QString s = item;
            s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            return QLatin1Char('"') + s + QLatin1Char('"');
        }
    return item;
}

QString mask(const QString& digits) { return QString(digits.size() - 4, QLatin1Char('*')) + digits.right(4); }

} // namespace

ClientSettings ClientSettings::fromProgramIni()
{
    const IniFile ini(getProgramIniFile());
    const QString section = QStringLiteral("CREDIBANCO");
    ClientSettings s;
    s.Path = ini.readString(section, QStringLiteral("Path"), QString());
    const QString programa = ini.readString(section, QStringLiteral("Programa"), QString());
    if (!programa.isEmpty())
        s.Programa = programa;
    if (ini.valueExists(section, QStringLiteral("Argumentos")))
        s.Argumentos = QProcess::splitCommand(ini.readString(section, QStringLiteral("Argumentos"), QString()));
    const int wait = ini.readInteger(section, QStringLiteral("TiempoEspera"), s.TiempoEspera);
    if (wait > 0)
        s.TiempoEspera = wait;
    return s;
}

QStringList terminals(const QString& clientFolder)
{
    QStringList out;
    for (const QString& line : fileLines(resource(clientFolder, "TCPIP.INI")))
        if (line.left(8) == QLatin1String("IP_DATAF"))
            out << afterEquals(line);
    return out;
}

std::pair<QStringList, QStringList> fieldLists(const QString& clientFolder, const QString& transaction)
{
    QStringList in, out;
    const QString inKey = QStringLiteral("INPUT_FIELDS_") + transaction;
    const QString outKey = QStringLiteral("OUTPUT_FIELDS_") + transaction;
    for (const QString& line : fileLines(resource(clientFolder, "functionsFields.ini"))) {
        if (line.left(inKey.size()) == inKey)
            in = afterEquals(line).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (line.left(outKey.size()) == outKey)
            out = afterEquals(line).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    for (QString& c : in)
        c = c.trimmed();
    for (QString& c : out)
        c = c.trimmed();
    return {in, out};
}

QString buildMessage(const QString& transaction, const QStringList& inputCodes, const Payment& p)
{
    QString message = transaction + QLatin1Char(',');
    for (const QString& code : inputCodes) {
        QString value;
        switch (code.toInt()) {
        case 40: value = whole(p.valor); break;
        case 41: value = whole(p.iva); break;
        case 42: value = QString::number(p.documento); break;
        case 53: value = p.computer.left(8); break;
        case 80: value = p.tipoDocId; break;
        case 81:
        case 82:
        case 84: value = QStringLiteral("0"); break;
        case 83: value = p.user.left(12); break;
        default:
            throw AppError(QStringLiteral("No se encontró definición para el campo ") + code +
                           QStringLiteral(" requerido para la operación con el datáfono"));
        }
        // A comma would shift the terminal's fields; a control character would end the line.
        for (QChar c : value)
            if (c == QLatin1Char(',') || c.unicode() < ' ')
                throw AppError(QStringLiteral("El valor del campo ") + code + QStringLiteral(" no es válido para el datáfono"));
        message += value + QLatin1Char(',');
    }
    return message;
}

QString checkValue(const QString& message)
{
    ushort x = 0;
    for (QChar c : message)
        x ^= c.unicode();
    return QString::number(x, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString requestArgument(const QString& terminal, const QString& message)
{
    return terminal.trimmed() + QLatin1Char('_') + message + checkValue(message);
}

std::optional<QString> lastResponse(const QStringList& lines)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].startsWith(QLatin1String("Response:")))
            return lines[i].mid(9).trimmed();
    return std::nullopt;
}

QStringList splitValues(const QString& response)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < response.size(); ++i) {
        const QChar c = response.at(i);
        if (c == QLatin1Char('"')) {
            if (quoted && i + 1 < response.size() && response.at(i + 1) == QLatin1Char('"')) {
                cur += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == QLatin1Char(',') && !quoted) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

QString refusalText(const QString& code)
{
    if (code == QLatin1String("02"))
        return QStringLiteral("Transacción Rechazada");
    if (code == QLatin1String("03"))
        return QStringLiteral("Transacción sin respuesta del Datafono");
    if (code == QLatin1String("05"))
        return QStringLiteral("Error en la conexión con el Datafono");
    return QStringLiteral("No fue posible realizar la transacción");
}

QList<std::pair<QString, QString>> approvedResults(const QStringList& values, const QStringList& outputCodes)
{
    const auto at = [&values](int i) { return i < values.size() ? values[i].trimmed() : QString(); };
    QStringList named;
    for (int i = 0; i < outputCodes.size(); ++i) {
        const QString name = nameOf(outputCodes[i]);
        if (!name.isEmpty())
            named << quotedIfNeeded(name + QLatin1Char('=') + at(i));
    }
    return {{QStringLiteral("Soporte"), at(1)},
            {QStringLiteral("ValorPago"), at(2)},
            {QStringLiteral("Descripcion"), at(11) + QStringLiteral(" RECIBO: ") + at(5)},
            {QStringLiteral("Resultado"), named.join(QLatin1Char(','))}};
}

QString maskedForLog(const QString& response, const QStringList& outputCodes)
{
    static const QRegularExpression panLike(QStringLiteral("(?<!\\d)\\d{13,19}(?!\\d)"));
    QStringList values = splitValues(response);
    const qsizetype card = outputCodes.indexOf(QStringLiteral("54"));
    if (card >= 0 && card < values.size()) {
        QString digits = values[card].trimmed();
        digits.remove(QRegularExpression(QStringLiteral("\\D")));
        values[card] = digits.size() > 4 ? mask(digits) : QString(digits.size(), QLatin1Char('*'));
    }
    const QString joined = values.join(QLatin1Char(','));
    QString out;
    qsizetype at = 0;
    for (auto it = panLike.globalMatch(joined); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += joined.mid(at, m.capturedStart() - at) + mask(m.captured());
        at = m.capturedEnd();
    }
    return out + joined.mid(at);
}

namespace {

void writeLog(const QString& line)
{
    const QString folder = PrivateFile::makeFolder(ProgramFolder::subFolder(QStringLiteral("Logs")));
    const QDateTime now = Clock::instance().now();
    QFile f(QDir(folder).filePath(QStringLiteral("Datafono_") + now.toString(QStringLiteral("yyyyMMdd")) +
                                  QStringLiteral(".log")));
    if (!PrivateFile::open(f, QIODevice::WriteOnly | QIODevice::Append))
        return;
    f.write((now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char(' ') + maskedForLog(line) +
             QStringLiteral("\r\n")).toUtf8());
}

} // namespace

void log(const QString& line)
{
    // The log only records: a log that cannot be written never stops a charge, nor
    // loses the answer of one already made on the terminal.
    try {
        writeLog(line);
    } catch (const AppError& e) {
        qWarning().noquote() << "No fue posible escribir el registro del datáfono:" << e.message();
    } catch (const std::exception& e) {
        qWarning().noquote() << "No fue posible escribir el registro del datáfono:" << e.what();
    } catch (...) {
        qWarning().noquote() << "No fue posible escribir el registro del datáfono";
    }
}

Currency vatOf(Currency amount, Currency rate)
{
    return Currency::mulDiv(amount, rate, Currency::fromInt(1) + rate, 0, Currency::Rounding::HalfEven);
}

} // namespace CardTerminal
