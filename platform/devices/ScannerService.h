#pragma once
// Scanning a page: the scanners of the machine through SANE, or a stand-in that hands
// back a given image file. The service in use is chosen by the machine's settings
// (DeviceSettings) and can be replaced by tests.
#include "platform/devices/DeviceError.h"

#include <QImage>
#include <QStringList>
#include <memory>

struct ScanRequest {
    QString Device;       // empty: the first scanner found
    int Resolution = 150; // dots per inch
    bool Color = true;
};

class ScannerService {
public:
    virtual ~ScannerService() = default;
    // The scanners that can be used now ("name - vendor model").
    virtual QStringList devices() = 0;
    // One page; throws DeviceError with the reason (no scanner, busy, jammed, cancelled).
    virtual QImage scan(const ScanRequest& request) = 0;

    // The service of this process: the one set, or the one the settings name.
    static ScannerService& instance();
    // Replaces it (nullptr: back to the settings' choice). The caller keeps ownership.
    static void setInstance(ScannerService* service);
    static std::unique_ptr<ScannerService> fromSettings();
};

// The scanners SANE finds on this machine.
class SaneScannerService : public ScannerService {
public:
    QStringList devices() override;
    QImage scan(const ScanRequest& request) override;
};

// Hands back the image of a file: for tests and machines without a scanner.
class FileScannerService : public ScannerService {
public:
    explicit FileScannerService(QString fileName) : m_file(std::move(fileName)) {}
    QStringList devices() override;
    QImage scan(const ScanRequest& request) override;

private:
    QString m_file;
};

// Reads an image file for a stand-in; throws DeviceError naming the file when it
// cannot be read as an image.
QImage loadStandInImage(const QString& fileName);
