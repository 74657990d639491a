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
    int edad = 0;
    if (TField* nac = patient.FindField(QStringLiteral("FechaNac")); nac && !nac->IsNull()) {
        edad = AgeMath::yearsBetween(naive::dateTime(nac->AsDateTime().date()), naive::dateTime(today));
        if (nac->AsDateTime().date() > today || edad > 100)
            edad = 0;
    }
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

} // namespace astm
