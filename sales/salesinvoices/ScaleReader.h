#pragma once
// The workstation's scale on a serial port, as the sales documents list keeps it: the
// settings of "Balanza.ini" beside the program (section SETUP), the port opened with
// them, the read command sent once a second when the scale waits to be asked, and every
// complete reading published as the session value "LECTURA" that the sale forms read.
// What the scale sends is taken apart by its brand's rule (ScaleFrame), with a receive
// buffer of bounded size. When the reader stops (its list closes, the port is set up
// again) "LECTURA" is cleared, so a weight that no longer stands on the scale is never
// billed.
#include "platform/rtl/Currency.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class ClockTimer;
class SerialPortComponent;
class TdmBase;

// The brand's settings: what the file says beside the port's own settings.
struct TBalanzaPrm {
    QString MarcaBalanza;   // upper case: "LEXUS", "ONIX_PRO", "ONIX_III"; anything else the generic rule
    Currency FactorPeso;    // every weight times this, when above 0
    QString ComandoLect;    // sent every second; empty: the scale sends by itself
};

namespace ScaleFrame {

// The receive buffer keeps at most this many bytes: a scale sending noise without end
// cannot make it grow.
inline constexpr int kMaxBuffer = 4096;

// Adds a received piece to the buffer and, when the brand's frame is complete, returns
// the weight (the factor applied, four decimals half to even) and empties the buffer.
// Nothing while the frame is incomplete. Never throws: what cannot be read gives 0.
std::optional<Currency> feed(QByteArray& buffer, const QByteArray& piece, const TBalanzaPrm& brand);
// The weight as the session value holds it: the shortest decimal text ("1.25", "0").
QString lecturaText(Currency weight);

} // namespace ScaleFrame

class ScaleReader : public QObject {
    Q_OBJECT
public:
    // The session data module holds "LECTURA"; the reader belongs to its list form.
    ScaleReader(TdmBase& session, QObject* owner);
    ~ScaleReader() override;

    // The settings file beside the program.
    static QString settingsFile();

    // Creates the port when missing, closes it, reads the settings file into the port's
    // settings and the brand's (no file or no Port: no scale). Throws what the file's
    // reading raised.
    void VerificarParamsPort();
    // Opens the port when it is configured and starts the read command's timer when the
    // brand has one. Throws the port's error.
    void IniciarCommPort();
    // Writes the port's settings (never the brand, factor or command) to the file.
    void GuardarParamsPort();
    // Closes the port, stops the timer, forgets the buffer and clears "LECTURA".
    void Detener();

    SerialPortComponent* port() const { return FComPort; }
    bool configured() const { return FConfigurado; }
    const TBalanzaPrm& balanza() const { return FBalanza; }
    // A received piece, as the port hands it over.
    void RecibirDatosBalanza(const QByteArray& APiece);

private:
    void setLectura(const QString& AValue);

    QPointer<TdmBase> FSession;
    SerialPortComponent* FComPort = nullptr;
    ClockTimer* FComTimer = nullptr;
    TBalanzaPrm FBalanza;
    QByteArray FLecturaBal;
    bool FConfigurado = false;   // the file names a port
    bool FPublicado = false;     // "LECTURA" holds this reader's last weight
};
