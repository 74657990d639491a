#include "platform/devices/ScannerService.h"

#include "platform/devices/DeviceSettings.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <sane/sane.h>
#include <sane/saneopts.h>

namespace {
ScannerService* g_scanner = nullptr;
std::unique_ptr<ScannerService> g_scannerFromSettings;
QMutex g_scannerMutex;

QString saneText(SANE_Status s)
{
    switch (s) {
    case SANE_STATUS_DEVICE_BUSY: return QStringLiteral("el escáner está ocupado");
    case SANE_STATUS_JAMMED: return QStringLiteral("el papel se atascó");
    case SANE_STATUS_NO_DOCS: return QStringLiteral("no hay hojas en el alimentador");
    case SANE_STATUS_COVER_OPEN: return QStringLiteral("la tapa del escáner está abierta");
    case SANE_STATUS_CANCELLED: return QStringLiteral("el escaneo fue cancelado");
    case SANE_STATUS_IO_ERROR: return QStringLiteral("error de comunicación con el escáner");
    case SANE_STATUS_NO_MEM: return QStringLiteral("no hay memoria suficiente");
    case SANE_STATUS_ACCESS_DENIED: return QStringLiteral("no hay permiso para usar el escáner");
    default: return QString::fromUtf8(sane_strstatus(s));
    }
}

// sane_init/sane_exit around one use; SANE keeps global state.
struct SaneSession {
    SaneSession()
    {
        SANE_Int version = 0;
        const SANE_Status s = sane_init(&version, nullptr);
        if (s != SANE_STATUS_GOOD)
            throw DeviceError(QStringLiteral("No se pudo iniciar el servicio de escáner: %1").arg(saneText(s)));
    }
    ~SaneSession() { sane_exit(); }
    SaneSession(const SaneSession&) = delete;
    SaneSession& operator=(const SaneSession&) = delete;
};

struct SaneHandle {
    SANE_Handle h = nullptr;
    ~SaneHandle()
    {
        if (h) {
            sane_cancel(h);
            sane_close(h);
        }
    }
};

void setIntOption(SANE_Handle h, const char* name, int value)
{
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(h, i);
        if (!d)
            return;
        if (d->name && qstrcmp(d->name, name) == 0 && SANE_OPTION_IS_SETTABLE(d->cap)) {
            if (d->type == SANE_TYPE_INT) {
                SANE_Int v = value;
                sane_control_option(h, i, SANE_ACTION_SET_VALUE, &v, nullptr);
            } else if (d->type == SANE_TYPE_FIXED) {
                SANE_Fixed v = SANE_FIX(value);
                sane_control_option(h, i, SANE_ACTION_SET_VALUE, &v, nullptr);
            }
            return;
        }
    }
}

void setModeOption(SANE_Handle h, bool color)
{
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(h, i);
        if (!d)
            return;
        if (d->name && qstrcmp(d->name, SANE_NAME_SCAN_MODE) == 0 && d->type == SANE_TYPE_STRING && SANE_OPTION_IS_SETTABLE(d->cap)) {
            QByteArray mode = color ? QByteArray(SANE_VALUE_SCAN_MODE_COLOR) : QByteArray(SANE_VALUE_SCAN_MODE_GRAY);
            mode.resize(std::max<int>(mode.size() + 1, d->size));
            sane_control_option(h, i, SANE_ACTION_SET_VALUE, mode.data(), nullptr);
            return;
        }
    }
}
} // namespace

ScannerService& ScannerService::instance()
{
    QMutexLocker lock(&g_scannerMutex);
    if (g_scanner)
        return *g_scanner;
    if (!g_scannerFromSettings)
        g_scannerFromSettings = fromSettings();
    return *g_scannerFromSettings;
}

void ScannerService::setInstance(ScannerService* service)
{
    QMutexLocker lock(&g_scannerMutex);
    g_scanner = service;
    g_scannerFromSettings.reset();  // the settings are read again when next needed
}

std::unique_ptr<ScannerService> ScannerService::fromSettings()
{
    const DeviceSettings s = DeviceSettings::fromProgramIni();
    if (s.Scanner == DeviceSettings::Source::File)
        return std::make_unique<FileScannerService>(s.ScannerFile);
    return std::make_unique<SaneScannerService>();
}

QImage loadStandInImage(const QString& fileName)
{
    if (fileName.isEmpty())
        throw DeviceError(QStringLiteral("No se ha especificado el archivo de imagen del dispositivo simulado"));
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    const QImage img = reader.read();
    if (img.isNull())
        throw DeviceError(QStringLiteral("No se pudo leer la imagen \"%1\" del dispositivo simulado (%2)")
                              .arg(QFileInfo(fileName).fileName(), reader.errorString()));
    return img;
}

// ---------------------------------------------------------------- file stand-in
QStringList FileScannerService::devices()
{
    return {QStringLiteral("Archivo - %1").arg(QFileInfo(m_file).fileName())};
}

QImage FileScannerService::scan(const ScanRequest&)
{
    return loadStandInImage(m_file);
}

// ---------------------------------------------------------------- SANE
QStringList SaneScannerService::devices()
{
    SaneSession session;
    const SANE_Device** list = nullptr;
    const SANE_Status s = sane_get_devices(&list, SANE_TRUE);
    if (s != SANE_STATUS_GOOD)
        throw DeviceError(QStringLiteral("No se pudo consultar los escáneres: %1").arg(saneText(s)));
    QStringList out;
    for (int i = 0; list && list[i]; ++i)
        out << QStringLiteral("%1 - %2 %3").arg(QString::fromUtf8(list[i]->name), QString::fromUtf8(list[i]->vendor),
                                               QString::fromUtf8(list[i]->model));
    return out;
}

QImage SaneScannerService::scan(const ScanRequest& request)
{
    SaneSession session;
    QByteArray name = request.Device.section(QStringLiteral(" - "), 0, 0).toUtf8();
    if (name.isEmpty()) {
        const SANE_Device** list = nullptr;
        if (sane_get_devices(&list, SANE_TRUE) != SANE_STATUS_GOOD || !list || !list[0])
            throw DeviceError(QStringLiteral("No se encontró ningún escáner conectado"));
        name = list[0]->name;
    }
    SaneHandle handle;
    SANE_Status s = sane_open(name.constData(), &handle.h);
    if (s != SANE_STATUS_GOOD)
        throw DeviceError(QStringLiteral("No se pudo abrir el escáner %1: %2").arg(QString::fromUtf8(name), saneText(s)));
    setModeOption(handle.h, request.Color);
    setIntOption(handle.h, SANE_NAME_SCAN_RESOLUTION, request.Resolution);
    s = sane_start(handle.h);
    if (s != SANE_STATUS_GOOD)
        throw DeviceError(QStringLiteral("No se pudo escanear: %1").arg(saneText(s)));
    SANE_Parameters p{};
    s = sane_get_parameters(handle.h, &p);
    if (s != SANE_STATUS_GOOD)
        throw DeviceError(QStringLiteral("No se pudo escanear: %1").arg(saneText(s)));
    // One frame of gray or RGB, 1 or 8 bits a sample; what else a backend sends is refused.
    const bool rgb = p.format == SANE_FRAME_RGB;
    if ((p.format != SANE_FRAME_GRAY && !rgb) || (p.depth != 8 && p.depth != 1) || p.pixels_per_line <= 0
        || p.bytes_per_line <= 0 || p.bytes_per_line > (1 << 20))
        throw DeviceError(QStringLiteral("El escáner entregó la imagen en un formato que no se puede leer"));
    const qint64 samples = qint64(p.pixels_per_line) * (rgb ? 3 : 1);
    if (p.bytes_per_line < (p.depth == 8 ? samples : (samples + 7) / 8))
        throw DeviceError(QStringLiteral("El escáner entregó la imagen en un formato que no se puede leer"));
    QByteArray data;
    SANE_Byte buf[65536];
    // A page of at most 2 GB of samples (the backend may not know the height in advance).
    const qint64 limit = qint64(1) << 31;
    for (;;) {
        SANE_Int len = 0;
        s = sane_read(handle.h, buf, sizeof buf, &len);
        if (s == SANE_STATUS_EOF)
            break;
        if (s != SANE_STATUS_GOOD)
            throw DeviceError(QStringLiteral("El escaneo se interrumpió: %1").arg(saneText(s)));
        if (data.size() + len > limit)
            throw DeviceError(QStringLiteral("La página escaneada es demasiado grande"));
        data.append(reinterpret_cast<const char*>(buf), len);
    }
    const int width = p.pixels_per_line;
    const int height = int(data.size() / p.bytes_per_line);
    if (height <= 0)
        throw DeviceError(QStringLiteral("El escáner no entregó ninguna imagen"));
    QImage img(width, height, rgb ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const uchar*>(data.constData()) + qint64(y) * p.bytes_per_line;
        uchar* out = img.scanLine(y);
        if (p.depth == 8) {
            std::copy(line, line + (rgb ? width * 3 : width), out);
        } else {
            // Line art: a set bit is black.
            for (int x = 0; x < width * (rgb ? 3 : 1); ++x)
                out[x] = (line[x / 8] & (0x80 >> (x % 8))) ? 0 : 255;
        }
    }
    return img;
}
