#include "platform/devices/CameraService.h"

#include "platform/devices/DeviceSettings.h"
#include "platform/devices/ScannerService.h"

#include <QCamera>
#include <QCameraDevice>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMutex>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {
CameraService* g_set = nullptr;
std::unique_ptr<CameraService> g_fromSettings;
QMutex g_mutex;
} // namespace

CameraService& CameraService::instance()
{
    QMutexLocker lock(&g_mutex);
    if (g_set)
        return *g_set;
    if (!g_fromSettings)
        g_fromSettings = fromSettings();
    return *g_fromSettings;
}

void CameraService::setInstance(CameraService* service)
{
    QMutexLocker lock(&g_mutex);
    g_set = service;
    g_fromSettings.reset();
}

std::unique_ptr<CameraService> CameraService::fromSettings()
{
    const DeviceSettings s = DeviceSettings::fromProgramIni();
    if (s.Camera == DeviceSettings::Source::File)
        return std::make_unique<FileCameraService>(s.CameraFile);
    return std::make_unique<SystemCameraService>();
}

// ---------------------------------------------------------------- file stand-in
QStringList FileCameraService::cameras()
{
    return {QStringLiteral("Archivo - %1").arg(QFileInfo(m_file).fileName())};
}

QImage FileCameraService::takePicture(QWidget*)
{
    return loadStandInImage(m_file);
}

// ---------------------------------------------------------------- Qt Multimedia
QStringList SystemCameraService::cameras()
{
    QStringList out;
    for (const QCameraDevice& d : QMediaDevices::videoInputs())
        out << d.description();
    return out;
}

QImage SystemCameraService::takePicture(QWidget* parent)
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        throw DeviceError(QStringLiteral("No se encontró ninguna cámara conectada"));

    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Tomar Fotografía"));
    auto* view = new QVideoWidget(&dialog);
    view->setMinimumSize(480, 360);
    auto* status = new QLabel(&dialog);
    auto* capture = new QPushButton(QStringLiteral("&Capturar"), &dialog);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), &dialog);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status, 1);
    buttons->addWidget(capture);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(view, 1);
    layout->addLayout(buttons);

    QCamera camera(device);
    QImageCapture imageCapture;
    QMediaCaptureSession session;
    session.setCamera(&camera);
    session.setImageCapture(&imageCapture);
    session.setVideoOutput(view);

    QImage taken;
    QString error;
    QObject::connect(capture, &QPushButton::clicked, &dialog, [&] {
        if (!imageCapture.isReadyForCapture()) {
            status->setText(QStringLiteral("La cámara aún no está lista"));
            return;
        }
        capture->setEnabled(false);
        imageCapture.capture();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(&imageCapture, &QImageCapture::imageCaptured, &dialog, [&](int, const QImage& img) {
        taken = img;
        dialog.accept();
    });
    QObject::connect(&imageCapture, &QImageCapture::errorOccurred, &dialog,
                     [&](int, QImageCapture::Error, const QString& text) {
                         error = text;
                         dialog.reject();
                     });
    QObject::connect(&camera, &QCamera::errorOccurred, &dialog, [&](QCamera::Error, const QString& text) {
        error = text;
        dialog.reject();
    });
    camera.start();
    dialog.exec();
    camera.stop();
    if (!error.isEmpty())
        throw DeviceError(QStringLiteral("La cámara falló: %1").arg(error));
    return taken;
}
