#include "sales/salesinvoices/ScaleReader.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/devices/DeviceSettings.h"
#include "platform/devices/SerialPortComponent.h"
#include "platform/devices/SimulatedScaleLink.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/system/IniFile.h"

#include <QFile>

namespace {

const QString kSetup = QStringLiteral("SETUP");
const QString kLectura = QStringLiteral("LECTURA");

bool isUnit(char c) { return c == 'k' || c == 'K' || c == 'g' || c == 'G'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal texts of the byte codes from `from` to `to` (0-based, both included).
QByteArray codes(const QByteArray& b, qsizetype from, qsizetype to)
{
    QByteArray out;
    for (qsizetype i = from; i <= to && i < b.size(); ++i)
        out += QByteArray::number(uchar(b.at(i)));
    return out;
}

// The last position at or before `from` (0-based) where pred holds; -1 when none.
template <class Pred>
qsizetype lastAtOrBefore(const QByteArray& b, qsizetype from, Pred pred)
{
    for (qsizetype i = std::min(from, b.size() - 1); i >= 0; --i)
        if (pred(b.at(i)))
            return i;
    return -1;
}

} // namespace

namespace ScaleFrame {

std::optional<Currency> feed(QByteArray& B, const QByteArray& P, const TBalanzaPrm& brand)
{
    B += P;
    if (B.size() > kMaxBuffer)
        B = B.right(kMaxBuffer);
    bool ready = std::any_of(P.begin(), P.end(), isUnit);
    const QString& marca = brand.MarcaBalanza;
    if (marca == QLatin1String("LEXUS")) {
        ready = P.contains('\r') || P.contains('\n');
    } else if (marca == QLatin1String("ONIX_PRO")) {
        B = (B.size() >= 5 ? codes(B, 1, B.size() - 4) : QByteArray()) + "G";
        ready = true;
    } else if (marca == QLatin1String("ONIX_III")) {
        qsizetype skip = 0;
        while (skip < B.size() && (B.at(skip) == '\r' || B.at(skip) == '\n'))
            ++skip;
        B.remove(0, skip);
        ready = B.size() >= 12 && B.at(0) == '\x02';
        if (!ready && B.size() >= 12)
            B.clear();
        if (ready)
            B = codes(B, 7, 11) + "G";
    }
    if (!ready || B.trimmed().isEmpty())
        return std::nullopt;
    const qsizetype u = lastAtOrBefore(B, B.size() - 1, isUnit);
    if (u < 0)
        return std::nullopt;
    qsizetype d = lastAtOrBefore(B, u, isDigit);
    if (d < 0)
        d = u;
    if (B.contains("&&")) {
        qsizetype a = lastAtOrBefore(B, d, [](char c) { return c == '&'; });
        if (a < 0)
            a = d;
        d = lastAtOrBefore(B, a, isDigit);
        if (d < 0)
            d = a;
    }
    qsizetype start = d + 1;
    while (start > 0 && (isDigit(B.at(start - 1)) || B.at(start - 1) == '.'))
        --start;
    const QByteArray number = B.mid(start, d + 1 - start);
    B.clear();
    Currency w;
    try {
        w = number.isEmpty() ? Currency() : Currency::fromText(number.toStdString());
        if (brand.FactorPeso > Currency())
            w = w.times(brand.FactorPeso, Currency::Rounding::HalfEven);
    } catch (...) {
        w = Currency();
    }
    return w;
}

QString lecturaText(Currency weight) { return weight.toString(); }

} // namespace ScaleFrame

ScaleReader::ScaleReader(TdmBase& session, QObject* owner) : QObject(owner), FSession(&session)
{
    setObjectName(QStringLiteral("ScaleReader"));
}

ScaleReader::~ScaleReader() { Detener(); }

QString ScaleReader::settingsFile() { return ProgramFolder::path() + QStringLiteral("Balanza.ini"); }

void ScaleReader::VerificarParamsPort()
{
    if (!FComPort) {
        const DeviceSettings devices = DeviceSettings::fromProgramIni();
        std::unique_ptr<SerialLink> link;
        if (devices.Scale == DeviceSettings::Source::Simulated)
            link = makeSimulatedScaleLink(devices.ScaleReading, this);
        FComPort = new SerialPortComponent(this, std::move(link));
        FComPort->setObjectName(QStringLiteral("FComPort"));
    }
    Detener();
    FComPort->setReceiver([this](const QByteArray& piece) { RecibirDatosBalanza(piece); });
    FConfigurado = false;
    FBalanza = {};
    const QString file = settingsFile();
    if (!QFile::exists(file))
        return;
    const IniFile ini(file);
    SerialLinkSettings s = FComPort->settings();
    const auto apply = [&ini](const char* key, QString& into) {
        if (ini.valueExists(kSetup, QString::fromLatin1(key)))
            into = ini.readString(kSetup, QString::fromLatin1(key), into);
    };
    apply("Port", s.Port);
    apply("BaudRate", s.BaudRate);
    if (s.BaudRate == QLatin1String("Custom"))
        s.CustomBaudRate = ini.readInteger(kSetup, QStringLiteral("CustomBaudRate"), 9600);
    apply("StopBits", s.StopBits);
    apply("DataBits", s.DataBits);
    apply("Parity", s.Parity);
    apply("FlowControl", s.FlowControl);
    FComPort->setSettings(s);
    FConfigurado = !s.Port.trimmed().isEmpty();
    FBalanza.MarcaBalanza = ini.readString(kSetup, QStringLiteral("Marca"), QString()).toUpper();
    const QString factor = ini.readString(kSetup, QStringLiteral("FactorPeso"), QString()).trimmed();
    FBalanza.FactorPeso = factor.isEmpty() ? Currency() : Currency::fromText(factor.toStdString());
    FBalanza.ComandoLect = ini.readString(kSetup, QStringLiteral("ComandoLectura"), QString());
}

void ScaleReader::IniciarCommPort()
{
    if (!FComPort || !FConfigurado)
        return;
    FComPort->open();
    if (FBalanza.ComandoLect.isEmpty())
        return;
    if (!FComTimer) {
        FComTimer = Clock::createTimer(this, 1000);
        connect(FComTimer, &ClockTimer::timeout, this, [this] {
            // A port that went away ends the polling; nothing is shown meanwhile.
            try {
                if (FComPort && FComPort->isOpen())
                    FComPort->link().write(FBalanza.ComandoLect.toLatin1());
            } catch (...) {
            }
        });
    }
    FComTimer->start(1000);
}

void ScaleReader::GuardarParamsPort()
{
    if (!FComPort)
        return;
    const SerialLinkSettings& s = FComPort->settings();
    IniFile ini(settingsFile());
    ini.writeString(kSetup, QStringLiteral("Port"), s.Port);
    ini.writeString(kSetup, QStringLiteral("BaudRate"), s.BaudRate);
    if (s.BaudRate == QLatin1String("Custom"))
        ini.writeInteger(kSetup, QStringLiteral("CustomBaudRate"), s.CustomBaudRate);
    ini.writeString(kSetup, QStringLiteral("StopBits"), s.StopBits);
    ini.writeString(kSetup, QStringLiteral("DataBits"), s.DataBits);
    ini.writeString(kSetup, QStringLiteral("Parity"), s.Parity);
    ini.writeString(kSetup, QStringLiteral("FlowControl"), s.FlowControl);
}

void ScaleReader::Detener()
{
    if (FComTimer)
        FComTimer->stop();
    if (FComPort && FComPort->isOpen())
        FComPort->close();
    FLecturaBal.clear();
    setLectura(QString());
}

void ScaleReader::RecibirDatosBalanza(const QByteArray& APiece)
{
    if (const std::optional<Currency> w = ScaleFrame::feed(FLecturaBal, APiece, FBalanza))
        setLectura(ScaleFrame::lecturaText(*w));
}

void ScaleReader::setLectura(const QString& AValue)
{
    if (!FSession)
        return;
    StringList& values = FSession->svrParams();
    // A reader that never published leaves another reader's weight alone (the floor
    // map prepares a port it never opens while the list keeps reading the scale).
    if (AValue.isEmpty() && (!FPublicado || values.indexOfName(kLectura) < 0))
        return;
    values.setValue(kLectura, AValue);
    FPublicado = !AValue.isEmpty();
}
