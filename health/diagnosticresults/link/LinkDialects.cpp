#include "health/diagnosticresults/link/LinkDialects.h"

#include "framework/formfoundation/FormHelpers.h"
#include "health/diagnosticresults/dmDiagnosticResultsUnt.h"
#include "health/diagnosticresults/link/AstmRecords.h"
#include "health/diagnosticresults/link/FixedColumns.h"
#include "health/diagnosticresults/link/Hl7.h"
#include "health/diagnosticresults/link/ResultPoster.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <QLocale>

namespace {

int orderCount(TdmDiagnosticResults& dm)
{
    return dm.tbMuestra->Active() ? dm.tbMuestra->RecordCount() : 0;
}

// A whole-field sample number; 0 when it is not a whole number above 0.
qint64 wholeSample(const QString& text)
{
    bool ok = false;
    const QString t = text.trimmed();
    const qint64 n = t.toLongLong(&ok);
    return ok && n > 0 && !t.startsWith(QLatin1Char('+')) ? n : 0;
}

// For every order row: the order's record loaded, the key given the value, the record
// saved (the links that post each result as it comes).
void postToEveryOrder(RecordContext& ctx, const QString& key, const QString& value, bool writeBack)
{
    TClientDataSet* ordenes = ctx.dm->tbMuestra;
    const int total = orderCount(*ctx.dm);
    for (int i = 1; i <= total; ++i) {
        ordenes->SetRecNo(i);
        ctx.poster->loadOrder();
        if (ctx.poster->setValue(key, value))
            ctx.poster->save(writeBack);
    }
}

void readC311(RecordContext& ctx, const QStringList& lines)
{
    QString analizador = ctx.analyzerName;
    astm::SampleText muestra;
    bool buscada = false;
    const auto buscar = [&](const astm::SampleText& s) {
        muestra = s;
        buscada = false;
        // A text that is not a sample number above 0 would find orders without one.
        if (!s.valid) {
            ctx.report(QStringLiteral("Muestra no válida: ") + s.text);
            return false;
        }
        ctx.poster->lookupSample(s.number);
        buscada = true;
        return true;
    };
    const bool a15 = ctx.dialect == LinkDialect::A15;
    QString horaCabecera;
    for (const QString& record : lines) {
        const char tipo = astm::recordType(record, "HQOR", a15);
        if (tipo == 'H') {
            if (a15) {
                if (record.count(QLatin1Char('|')) + 1 < 14)
                    throw AppError(QStringLiteral("La cabecera no tiene los campos esperados: %1").arg(record));
                horaCabecera = astm::field(record, 14);
            } else {
                analizador = astm::readSender(record);
            }
        } else if (tipo == 'Q') {
            if (a15) {
                const QString texto = astm::field(record, 3).section(QLatin1Char('^'), 0, 0);
                if (!buscar(astm::parseSample(texto)))
                    continue;
                ctx.queue(astm::a15Reply(texto, horaCabecera, *ctx.dm->tbMuestra, *ctx.dm->tbIngreso,
                                         naive::today().date()));
                continue;
            }
            const astm::Query q = astm::readQuery(record);
            if (!buscar(q.sample))
                continue;
            ctx.queue(astm::queryReply(analizador, q, *ctx.dm->tbMuestra, *ctx.dm->tbIngreso, naive::today().date()));
        } else if (tipo == 'O') {
            const QString f = astm::field(record, 3);
            buscar(astm::parseSample(a15 ? f.section(QLatin1Char('^'), 0, 0) : f));
        } else if (tipo == 'R') {
            QString codigo;
            if (a15) {
                const QStringList id = astm::field(record, 3).split(QLatin1Char('^'));
                if (id.size() < 4)
                    throw AppError(QStringLiteral("El resultado no indica la prueba: %1").arg(record));
                codigo = id[3];
            } else {
                codigo = astm::readResult(record).code;
            }
            const QString valor = astm::field(record, 4);
            if (!buscada)
                continue;
            postToEveryOrder(ctx, astm::variableKey(muestra, codigo), valor, true);
        }
    }
}

void readArchitect(RecordContext& ctx, const QStringList& lines)
{
    QString analizador = ctx.analyzerName;
    bool buscada = false;
    const auto buscar = [&](const QString& texto) {
        buscada = false;
        const qint64 n = wholeSample(texto);
        if (n <= 0) {
            ctx.report(QStringLiteral("Muestra no válida: ") + texto);
            return false;
        }
        ctx.poster->lookupSample(n);
        buscada = true;
        return true;
    };
    for (const QString& record : lines) {
        const char tipo = astm::recordType(record, "HQOR", true);
        if (tipo == 'H') {
            analizador = astm::architectSender(record);
        } else if (tipo == 'Q') {
            const QString texto = astm::field(record, 3).mid(1, 10);
            if (!buscar(texto))
                continue;
            ctx.queue(astm::architectReply(analizador, texto, *ctx.dm->tbMuestra, *ctx.dm->tbIngreso));
        } else if (tipo == 'O') {
            buscar(astm::field(record, 3));
        } else if (tipo == 'R') {
            const QString clave = astm::architectKey(record);
            const QString valor = astm::field(record, 4);
            if (buscada)
                // The event the first result created is written back to its order row, so a
                // second result of the same order updates it.
                postToEveryOrder(ctx, clave, valor, true);
        }
    }
}

// The links that gather a sample's results and save them once: the order context of
// the sample's first order row, saved when the next sample starts and after the last
// record.
class PerSample {
public:
    explicit PerSample(RecordContext& ctx) : m_ctx(ctx) {}

    // Saves the sample before and looks the new one up; false when it names none.
    bool start(const QString& texto)
    {
        flush();
        m_seen = true;
        const qint64 n = wholeSample(texto);
        if (n <= 0) {
            m_ctx.report(QStringLiteral("Muestra no válida: ") + texto);
            return false;
        }
        // The message names the number looked up, without the zeros it was padded with.
        if (m_ctx.poster->lookupSample(n) == 0)
            throw AppError(QStringLiteral("Muestra no encontrada: ") + QString::number(n));
        m_ctx.dm->tbMuestra->First();
        m_ctx.poster->loadOrder();
        m_loaded = true;
        return true;
    }
    void set(const QString& key, const QString& value)
    {
        if (m_loaded)
            m_ctx.poster->setValue(key, value);
    }
    void finish()
    {
        flush();
        if (!m_seen)
            m_ctx.report(QStringLiteral("Mensaje sin registro de muestra"));
    }

private:
    void flush()
    {
        if (!m_loaded)
            return;
        m_loaded = false;
        m_ctx.poster->save(false);
    }
    RecordContext& m_ctx;
    bool m_loaded = false;
    bool m_seen = false;
};

void readU411(RecordContext& ctx, const QStringList& lines)
{
    PerSample muestra(ctx);
    for (const QString& record : lines) {
        const char tipo = astm::recordType(record, "OR", false);
        if (tipo == 'O') {
            muestra.start(astm::field(record, 3));
        } else if (tipo == 'R') {
            const QString codigo = astm::u411Code(record);
            // Measurement and units joined; a record may end before the units.
            const QString valor = astm::field(record, 4) + record.section(QLatin1Char('|'), 4, 4);
            muestra.set(codigo, astm::u411Value(valor, codigo));
        }
    }
    muestra.finish();
}

void readUrit(RecordContext& ctx, const QStringList& lines)
{
    PerSample muestra(ctx);
    for (const QString& segment : lines) {
        const QString tipo = hl7::segmentType(segment, {QStringLiteral("OBR"), QStringLiteral("OBX")});
        if (tipo == QLatin1String("OBR"))
            muestra.start(hl7::field(segment, 3));
        else if (tipo == QLatin1String("OBX"))
            muestra.set(hl7::field(segment, 3), hl7::field(segment, 5));
    }
    muestra.finish();
}

// A field of a record, empty when the record has fewer.
QString fieldOrEmpty(const QString& record, int n)
{
    return record.section(QLatin1Char('|'), n - 1, n - 1);
}

// Spaces and control characters (a leading STX) off both ends.
QString trimControls(const QString& line)
{
    int from = 0;
    int to = line.size();
    while (from < to && line.at(from).unicode() <= 32)
        ++from;
    while (to > from && line.at(to - 1).unicode() <= 32)
        --to;
    return line.mid(from, to - from);
}

QString asciiUpper(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return out;
}

// The record-level analyzers over TCP: the header's sender, version and time answer the
// queries; results keyed in upper case and posted as they come.
void readMaglumi(RecordContext& ctx, const QStringList& lines)
{
    QString emisor, version, hora;
    astm::SampleText muestra;
    bool buscada = false;
    const auto buscar = [&](const QString& texto) {
        muestra = astm::parseSample(texto);
        buscada = false;
        if (!muestra.valid) {
            ctx.report(QStringLiteral("Muestra no válida: ") + texto);
            return false;
        }
        ctx.poster->lookupSample(muestra.number);
        buscada = true;
        return true;
    };
    for (const QString& linea : lines) {
        const QString record = trimControls(linea);
        const char tipo = astm::recordType(record, "HQOR", false);
        if (tipo == 'H') {
            emisor = fieldOrEmpty(record, 5);
            version = fieldOrEmpty(record, 13);
            hora = fieldOrEmpty(record, 14);
        } else if (tipo == 'Q') {
            const QString texto = astm::field(record, 3).section(QLatin1Char('^'), 1, 1);
            if (!buscar(texto))
                continue;
            QStringList reply;
            reply << QStringLiteral("H|\\^&||") + ctx.password + QLatin1Char('|') + emisor +
                         QStringLiteral("|||||Lis||P|") + version + QLatin1Char('|') + hora;
            reply << (ctx.dialect == LinkDialect::Maglumi ? QStringLiteral("P|1") : QStringLiteral("P|1|"));
            TClientDataSet* ordenes = ctx.dm->tbMuestra;
            int k = 1;
            if (ordenes->Active())
                for (ordenes->First(); !ordenes->Eof(); ordenes->Next()) {
                    const QString codigo = FormHelpers::fieldText(ordenes, QStringLiteral("CodigoLab"));
                    if (!codigo.isEmpty())
                        reply << QStringLiteral("O|") + QString::number(k++) + QLatin1Char('|') + texto +
                                     QStringLiteral("||^^^") + codigo + QStringLiteral("|R");
                }
            reply << QStringLiteral("L|1|N");
            ctx.queue(reply);
        } else if (tipo == 'O') {
            buscar(astm::field(record, 3));
        } else if (tipo == 'R') {
            const QStringList id = astm::field(record, 3).split(QLatin1Char('^'));
            if (id.size() < 4)
                throw AppError(QStringLiteral("El resultado no indica la prueba: %1").arg(record));
            const QString valor = astm::field(record, 4);
            if (buscada)
                postToEveryOrder(ctx, asciiUpper(astm::variableKey(muestra, id[3])), valor, true);
        }
    }
}

// The links that gather a message's values and then save each order of the sample once,
// with every value it has a variable for.
void postGathered(RecordContext& ctx, const QList<LinkValue>& values)
{
    TClientDataSet* ordenes = ctx.dm->tbMuestra;
    const int total = orderCount(*ctx.dm);
    for (int i = 1; i <= total; ++i) {
        ordenes->SetRecNo(i);
        ctx.poster->loadOrder();
        bool alguno = false;
        for (const LinkValue& v : values)
            alguno = ctx.poster->setValue(v.code, v.value) || alguno;
        if (alguno)
            ctx.poster->save(false);
    }
}

// Looks the sample up; a number that names none looks nothing up (0 would find the
// orders without a sample). These links ask with the sample before the area.
bool lookupNumber(RecordContext& ctx, qint64 number, const QString& text)
{
    if (number <= 0) {
        ctx.report(QStringLiteral("Muestra no válida: ") + text.trimmed());
        ctx.dm->tbMuestra->Close();
        return false;
    }
    ctx.poster->lookupSample(number, true);
    return true;
}

void readDsx2(RecordContext& ctx, const QStringList& lines)
{
    QList<LinkValue> valores;
    bool buscada = false;
    for (const QString& record : lines) {
        const char tipo = astm::recordType(record, "OR", true);
        if (tipo == 'O') {
            const QString texto = astm::field(record, 4).section(QLatin1Char('^'), 2, 2);
            buscada = lookupNumber(ctx, wholeSample(texto), texto);
        } else if (tipo == 'R') {
            // The sizes of the result table's fields.
            valores << LinkValue{astm::field(record, 3).section(QLatin1Char('^'), 4, 4).left(20),
                                 astm::field(record, 4).left(40)};
        }
    }
    if (buscada)
        postGathered(ctx, valores);
}

void readXn20(RecordContext& ctx, const QStringList& lines)
{
    for (const QString& record : lines) {
        if (!record.startsWith(QLatin1String("D2U")))
            continue;
        if (lookupNumber(ctx, xnSample(record), record.mid(32, 22)))
            postGathered(ctx, xnValues(record, QLocale().decimalPoint().at(0)));
    }
}

} // namespace

void readRecords(RecordContext& ctx, const QStringList& lines)
{
    switch (ctx.dialect) {
    case LinkDialect::C311:
    case LinkDialect::A15:
        readC311(ctx, lines);
        return;
    case LinkDialect::U411:
        readU411(ctx, lines);
        return;
    case LinkDialect::Architect:
        readArchitect(ctx, lines);
        return;
    case LinkDialect::Urit:
        readUrit(ctx, lines);
        return;
    case LinkDialect::Maglumi:
    case LinkDialect::Rt7600:
        readMaglumi(ctx, lines);
        return;
    case LinkDialect::Dsx2:
        readDsx2(ctx, lines);
        return;
    case LinkDialect::Xn20:
        readXn20(ctx, lines);
        return;
    }
}
