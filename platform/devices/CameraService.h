#pragma once
// Taking a picture: the machine's camera through Qt Multimedia (a window with the live
// image and a capture button), or a stand-in that hands back a given image file. The
// service in use is chosen by the machine's settings (DeviceSettings) and can be
// replaced by tests.
#include "platform/devices/DeviceError.h"

#include <QImage>
#include <QStringList>
#include <memory>

class QWidget;

class CameraService {
public:
    virtual ~CameraService() = default;
    virtual QStringList cameras() = 0;
    // A picture, or a null image when the user cancelled; throws DeviceError when there
    // is no camera or it fails.
    virtual QImage takePicture(QWidget* parent) = 0;

    static CameraService& instance();
    // Replaces it (nullptr: back to the settings' choice). The caller keeps ownership.
    static void setInstance(CameraService* service);
    static std::unique_ptr<CameraService> fromSettings();
};

class SystemCameraService : public CameraService {
public:
    QStringList cameras() override;
    QImage takePicture(QWidget* parent) override;
};

class FileCameraService : public CameraService {
public:
    explicit FileCameraService(QString fileName) : m_file(std::move(fileName)) {}
    QStringList cameras() override;
    QImage takePicture(QWidget* parent) override;

private:
    QString m_file;
};
