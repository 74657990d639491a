#include "health/formengine/StoredLayout.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QSet>

namespace StoredLayout {

namespace {

// The field type ordinals a layout may name.
bool knownType(int t)
{
    static const QSet<int> known{ftString,  ftSmallint,  ftInteger, ftWord,     ftBoolean,  ftFloat,  ftCurrency,
                                 ftBCD,     ftDate,      ftTime,    ftDateTime, ftBytes,    ftVarBytes, ftAutoInc,
                                 ftBlob,    ftMemo,      ftGraphic, ftFixedChar, ftWideString, ftLargeint,
                                 ftVariant, ftTimeStamp, ftFMTBcd,  ftWideMemo, ftLongWord, ftShortint, ftByte};
    return known.contains(t);
}

// Items split at "," only; an item may be double-quoted (a doubled quote inside).
QStringList splitStrict(const QString& line)
{
    QStringList items;
    QString cur;
    bool quoted = false, started = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                    cur += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
        } else if (c == QLatin1Char(',')) {
            items << cur;
            cur.clear();
            started = false;
        } else if (c == QLatin1Char('"') && !started) {
            quoted = true;
            started = true;
        } else {
            cur += c;
            started = true;
        }
    }
    items << cur;
    return items;
}

QString lineError(int n, const QString& why)
{
    return QStringLiteral("Formato de tabla no válido, línea %1: %2").arg(n).arg(why);
}

} // namespace

QList<Column> parse(const QByteArray& AUtf8)
{
    QString text = QString::fromUtf8(AUtf8);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,127}$"));
    const QStringList lines = text.split(lineBreak);
    QList<Column> columns;
    int n = 0;
    for (const QString& line : lines) {
        ++n;
        if (line.trimmed().isEmpty())
            continue;
        if (columns.size() >= kMaxLines)
            throw AppError(QStringLiteral("Formato de tabla no válido: más de %1 campos").arg(kMaxLines));
        const QStringList items = splitStrict(line);
        if (items.size() < 3)
            throw AppError(lineError(n, line));
        if (!identifier.match(items[0]).hasMatch())
            throw AppError(lineError(n, QStringLiteral("nombre de campo no válido")));
        bool okType = false, okSize = false;
        const int type = items[1].toInt(&okType);
        const int size = items[2].toInt(&okSize);
        if (!okType || !knownType(type))
            throw AppError(lineError(n, QStringLiteral("tipo de dato no válido")));
        if (!okSize || size < 0 || size > 65535)
            throw AppError(lineError(n, QStringLiteral("tamaño no válido")));
        for (const Column& c : columns)
            if (c.name.compare(items[0], Qt::CaseInsensitive) == 0)
                throw AppError(lineError(n, QStringLiteral("campo repetido")));
        columns.append({items[0], type, size});
    }
    return columns;
}

QByteArray fetch(TTCPClient& AConn, const QString& AClassName)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    TTCPClientCall call(AConn, QStringLiteral("getFormatoFile"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("FileName"), AClassName + QStringLiteral(".txt"));
    call->AddParam(QStringLiteral("FolderName"), QStringLiteral("TablasXML"));
    call->getStream(stream, QStringLiteral("file"), true);
    return stream.data();
}

void fill(TClientDataSet& ASource, TClientDataSet& ATarget, const QList<Column>& AColumns)
{
    ATarget.Close();
    ATarget.FieldDefs().Clear();
    for (const Column& c : AColumns) {
        const bool sized = c.type == ftString || c.type == ftFixedChar || c.type == ftWideString;
        ATarget.FieldDefs().Add(c.name, TFieldType(c.type), sized ? c.size : 0);
    }
    ATarget.CreateDataSet();
    ATarget.Append();
    const auto text = [&](const char* name) {
        TField* f = ASource.FindField(QString::fromLatin1(name));
        return f ? f->AsString() : QString();
    };
    if (ASource.Active() && ASource.FindField(QStringLiteral("NombreVar"))) {
        for (ASource.First(); !ASource.Eof(); ASource.Next()) {
            const QString nombre = text("NombreVar");
            int type = -1;
            for (const Column& c : AColumns)
                if (c.name.compare(nombre, Qt::CaseInsensitive) == 0)
                    type = c.type;
            if (type < 0)
                continue;
            TField* field = ATarget.FindField(nombre);
            switch (type) {
            case ftString:
            case ftMemo:
                field->SetAsString(text("ValorStr"));
                break;
            case ftFloat:
            case ftCurrency:
            case ftBCD: {
                TField* num = ASource.FindField(QStringLiteral("ValorNum"));
                const double v = num && !num->IsNull() ? num->AsFloat() : 0.0;
                if (type == ftFloat)
                    field->SetAsFloat(Currency::fromDouble(v).toDouble());
                else
                    field->SetAsCurrency(Currency::fromDouble(v));
                break;
            }
            case ftDate:
            case ftTime:
            case ftDateTime: {
                const QString valor = text("ValorStr");
                if (valor.isEmpty())
                    break;
                QDateTime fecha;
                if (!TryStrToDateFmt(valor.trimmed(), QStringLiteral("dd/mm/yyyy"), fecha))
                    fecha = naive::dateTime(naive::epochOfSerials(), QTime(0, 0));
                field->SetAsDateTime(fecha);
                break;
            }
            default:
                ATarget.Cancel();
                throw AppError(QStringLiteral("Tipo de dato no soportado ") + QString::number(type));
            }
        }
    }
    ATarget.Post();
}

} // namespace StoredLayout
