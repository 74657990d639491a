#include "health/diagnosticresults/link/AstmRecords.h"

#include "health/common/AgeMath.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

namespace astm {

namespace {

QString text(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QLatin1String(name));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Padded with blanks or cut to the length.
QString fixed(const QString& s, int length)
{
    return s.left(length).leftJustified(length, QLatin1Char(' '));
}

} // namespace

QString field(const QString& record, int n)
{
    const QStringList parts = record.split(QLatin1Char('|'));
    if (n < 1 || n > parts.size())
        throw AppError(QStringLiteral("El registro %1 no tiene el campo %2").arg(record.left(2)).arg(n));
    return parts[n - 1];
}

SampleText parseSample(const QString& text)
{
    SampleText s;
    s.text = text;
    const QString digits = text.right(8);
    bool ok = !digits.isEmpty();
    for (const QChar c : digits)
        ok = ok && c.isDigit() && c.unicode() < 128;
    s.number = ok ? digits.toLongLong() : 0;
    s.valid = ok && s.number > 0;
    QString prefix = text.left(qMax(0, text.size() - 8)).trimmed();
    if (prefix.size() == 3) {
        s.suffix = prefix.mid(2, 1);
        prefix = prefix.left(2);
    }
    if (prefix == QLatin1String("0"))
        prefix.clear();
    s.prefix = prefix;
    return s;
}

Query readQuery(const QString& record)
{
    const QStringList range = field(record, 3).split(QLatin1Char('^'));
    if (range.size() < 3)
        throw AppError(QStringLiteral("La consulta no indica la muestra: %1").arg(record));
    Query q;
    q.sample = parseSample(range[2]);
    q.instrument = range.mid(3).join(QLatin1Char('^'));
    q.noOrder = range.size() >= 9 && range[8] == QLatin1String("SC");
    return q;
}

Result readResult(const QString& record)
{
    const QStringList id = field(record, 3).split(QLatin1Char('^'));
    if (id.size() < 4)
        throw AppError(QStringLiteral("El resultado no indica la prueba: %1").arg(record));
    Result r;
    r.code = id[3].section(QLatin1Char('/'), 0, 0);
    r.value = field(record, 4);
    return r;
}

QString readSender(const QString& record)
{
    const QString f = field(record, 5);
    return f.left(qMax(0, f.size() - 2));
}

TestList testList(const SampleText& sample, TClientDataSet& orders)
{
    TestList list;
    QString tests;
    if (!orders.Active())
        return list;
    for (orders.First(); !orders.Eof(); orders.Next()) {
        const QString codigos = text(orders, "CodigoLab");
        if (codigos.isEmpty())
            continue;
        const QString prefijo = text(orders, "PrefijoBar");
        const bool mismo = prefijo == sample.prefix;
        // A tube without prefix takes every exam not kept to its own tube.
        const bool toma = mismo || (sample.prefix.isEmpty() && text(orders, "MuestraInd") != QLatin1String("S"));
        if (!toma)
            continue;
        for (const QString& codigo : codigos.split(QLatin1Char(','))) {
            if (tests.contains(QLatin1Char('^') + codigo + QLatin1Char('^')))
                continue;
            tests += QStringLiteral("\\^^^") + codigo + QLatin1Char('^');
            const int tipo = text(orders, "TipoMuestra").toInt();
            if (tipo >= 2)
                list.sampleType = QString::number(tipo);
        }
    }
    list.tests = tests.mid(1);
    return list;
}

QStringList queryReply(const QString& analyzerName, const Query& query, TClientDataSet& orders,
                       TClientDataSet& patient, const QDate& today)
{
    const TestList tests = testList(query.sample, orders);
    if (tests.tests.isEmpty())
        return {};
    QStringList reply;
    reply << QStringLiteral("H|\\^&|||Quorla^1|||||") + analyzerName + QStringLiteral("|TSDWN^REPLY|P|1");
    const int edad = patientAge(patient, today);
    reply << QStringLiteral("P|1|||||||") + text(patient, "SexoMF") + QStringLiteral("||||||") + QString::number(edad) +
                 QStringLiteral("^Y");
    if (!query.noOrder)
        reply << QStringLiteral("O|1|") + query.sample.text + QLatin1Char('|') + query.instrument + QLatin1Char('|') +
                     tests.tests + QStringLiteral("|R|") + QStringLiteral("|||||A||||") + tests.sampleType +
                     QStringLiteral("||||||||||O");
    const QString apellidos = (text(patient, "Apellido1") + QLatin1Char(' ') + text(patient, "Apellido2")).trimmed();
    const QString nombres = (text(patient, "Nombre1") + QLatin1Char(' ') + text(patient, "Nombre2")).trimmed();
    reply << QStringLiteral("C|1|L|") + fixed(apellidos, 30) + QLatin1Char('^') + fixed(nombres, 25) + QStringLiteral("^^^|G");
    reply << QStringLiteral("L|1|N");
    return reply;
}

int patientAge(TClientDataSet& patient, const QDate& today)
{
    TField* nac = patient.Active() ? patient.FindField(QStringLiteral("FechaNac")) : nullptr;
    if (!nac || nac->IsNull() || patient.IsEmpty())
        return 0;
    const int edad = AgeMath::yearsBetween(naive::dateTime(nac->AsDateTime().date()), naive::dateTime(today));
    return nac->AsDateTime().date() > today || edad > 100 ? 0 : edad;
}

char recordType(const QString& line, const char* letters, bool atSecond)
{
    for (const char* l = letters; *l; ++l) {
        const QString tipo = QLatin1Char(*l) + QStringLiteral("|");
        if (line.startsWith(tipo) || (atSecond && line.mid(1, 2) == tipo))
            return *l;
    }
    return 0;
}

QString u411Value(const QString& value, const QString& code)
{
    if (value == QLatin1String("neg"))
        return QStringLiteral("NEGATIVO");
    if (value == QLatin1String("pos"))
        return QStringLiteral("POSITIVO");
    if (value == QLatin1String("amber"))
        return QStringLiteral("AMARILLO");
    if (value == QLatin1String("norm"))
        return code == QLatin1String("6") ? QStringLiteral("NEGATIVO") : QStringLiteral("NORMAL");
    return value;
}

QString u411Code(const QString& record)
{
    const QString f = field(record, 3);
    const int at = f.indexOf(QLatin1Char('^'));
    return at < 0 ? QString() : f.left(at);
}

QString architectKey(const QString& record)
{
    const QStringList c = field(record, 3).split(QLatin1Char('^'));
    if (c.size() < 11)
        throw AppError(QStringLiteral("El resultado no indica la prueba: %1").arg(record));
    return c[3] + c[10];
}

QString architectSender(const QString& record)
{
    QStringList c = field(record, 5).split(QLatin1Char('^'));
    c.removeLast();
    return c.join(QLatin1Char('^'));
}

QStringList architectReply(const QString& analyzerName, const QString& sampleText, TClientDataSet& orders,
                           TClientDataSet& patient)
{
    QString tests;
    if (orders.Active())
        for (orders.First(); !orders.Eof(); orders.Next())
            tests += (tests.isEmpty() ? QStringLiteral("^^^") : QStringLiteral("\\^^^")) + text(orders, "CodigoLab");
    QString nacimiento;
    if (TField* nac = patient.Active() ? patient.FindField(QStringLiteral("FechaNac")) : nullptr; nac && !nac->IsNull())
        nacimiento = nac->AsDateTime().date().toString(QStringLiteral("yyyyMMdd"));
    QStringList reply;
    reply << QStringLiteral("H|\\^&|||QUORLA|||||") + analyzerName + QStringLiteral("||P|1");
    reply << QStringLiteral("P|1|") + text(patient, "NumeroNit") + QStringLiteral("|||") + text(patient, "Apellido1") +
                 QLatin1Char('^') + text(patient, "Nombre1") + QLatin1Char('^') + text(patient, "Apellido2") +
                 QStringLiteral("||") + nacimiento + QLatin1Char('|') + text(patient, "SexoMF") +
                 QStringLiteral("|||||") + QLatin1Char('|') + QStringLiteral("|||||||||||");
    reply << QStringLiteral("O|1|") + sampleText + QStringLiteral("||") + tests + QLatin1Char('|') + QStringLiteral("||") +
                 QStringLiteral("||||A||||||||||||||Q");
    reply << QStringLiteral("L|1");
    return reply;
}

QStringList a15Reply(const QString& sampleText, const QString& headerTime, TClientDataSet& orders,
                     TClientDataSet& patient, const QDate& today)
{
    QStringList reply;
    reply << QStringLiteral("1H|\\^&");
    reply << QStringLiteral("2P|1||") + text(patient, "NumeroNit") + QStringLiteral("||") + text(patient, "Apellido1") +
                 QLatin1Char(' ') + text(patient, "Nombre1") + QStringLiteral("|||") + text(patient, "SexoMF") +
                 QStringLiteral("||||||") + QString::number(patientAge(patient, today)) + QStringLiteral("^Y");
    int n = 3;
    int k = 1;
    if (orders.Active())
        for (orders.First(); !orders.Eof(); orders.Next()) {
            const QString codigo = text(orders, "CodigoLab");
            if (codigo.isEmpty())
                continue;
            reply << QString::number(n++) + QStringLiteral("O|") + QString::number(k++) + QLatin1Char('|') + sampleText +
                         QStringLiteral("^^1^10^N||^^^") + codigo + QStringLiteral("|R|") + headerTime +
                         QStringLiteral("|||||||||1||||||||||O");
        }
    reply << QString::number(n) + QStringLiteral("L|1|N");
    return reply;
}

} // namespace astm
