#include "health/formengine/procedure/SessionCodec.h"

#include "platform/rtl/Json.h"

namespace SessionCodec {

namespace {

int memberIndex(const QString& name)
{
    for (int i = 0; i < kCaregiverCount; ++i)
        if (name == QLatin1String(kCaregiverMembers[size_t(i)]))
            return i;
    return -1;
}

bool isShift(const QString& code)
{
    return code.isEmpty() || code == QLatin1String("M") || code == QLatin1String("T") || code == QLatin1String("N")
           || code == QLatin1String("C");
}

} // namespace

QString encodeNursing(const QString& AAnnotation, const QString& AShift)
{
    return AAnnotation + QLatin1Char('-') + AShift.trimmed();
}

NursingSession decodeNursing(const QString& AText)
{
    const qsizetype dash = AText.lastIndexOf(QLatin1Char('-'));
    if (dash >= 0) {
        const QString tail = AText.mid(dash + 1).trimmed();
        if (isShift(tail))
            return {AText.left(dash), tail};
    }
    return {AText, QString()};
}

QString CaregiverSession::value(const QString& AMember) const
{
    const int i = memberIndex(AMember);
    return i < 0 ? QString() : values[size_t(i)];
}

void CaregiverSession::setValue(const QString& AMember, const QString& AValue)
{
    if (const int i = memberIndex(AMember); i >= 0)
        values[size_t(i)] = AValue;
}

QString encodeCaregiver(const CaregiverSession& ASession)
{
    JsonDocument doc;
    JsonNode root = doc.makeObject();
    for (int i = 0; i < kCaregiverCount; ++i)
        root.addMember(QString::fromLatin1(kCaregiverMembers[size_t(i)]), ASession.values[size_t(i)]);
    return QString::fromUtf8(doc.toJson());
}

CaregiverSession decodeCaregiver(const QString& AText)
{
    CaregiverSession out;
    const QByteArray utf8 = AText.toUtf8();
    if (utf8.size() <= kCaregiverJsonLimit && AText.trimmed().startsWith(QLatin1Char('{'))) {
        JsonDocument doc;
        if (doc.parse(utf8) && doc.root().isObject()) {
            const JsonValue root = doc.root();
            for (int i = 0; i < kCaregiverCount; ++i) {
                const JsonValue v = root.member(QString::fromLatin1(kCaregiverMembers[size_t(i)]));
                // A missing member or a null is the empty text; anything else its text.
                out.values[size_t(i)] = v.isValid() && !v.isNull() ? v.toString() : QString();
            }
            out.json = true;
            return out;
        }
    }
    // The dash form: hbucal to njornada, a missing part empty.
    const QStringList parts = AText.split(QLatin1Char('-'));
    for (int i = 1; i <= 11; ++i)
        out.values[size_t(i)] = parts.value(i - 1);
    return out;
}

QString caregiverSummary(const CaregiverSession& s)
{
    const QChar cr(13);
    QString text = QStringLiteral("Higiene Bucal: ") + s.value(QStringLiteral("hbucal")) + cr
                   + QStringLiteral("Alimentación Oral: ") + s.value(QStringLiteral("aoral")) + cr
                   + QStringLiteral("Medicación Oral: ") + s.value(QStringLiteral("meoral")) + cr
                   + QStringLiteral("Baño del Paciente: ") + s.value(QStringLiteral("bpaciente")) + cr
                   + QStringLiteral("Tendido de Cama: ") + s.value(QStringLiteral("tcama")) + cr
                   + QStringLiteral("Aseo Genital y/o Cambio de Pañal: ") + s.value(QStringLiteral("agenital"));
    if (s.json)
        text = QStringLiteral("Recibido: ") + s.value(QStringLiteral("recibido")) + cr + text + cr
               + QStringLiteral("Entregado: ") + s.value(QStringLiteral("entregado"));
    return text;
}

} // namespace SessionCodec
