#pragma once
// One window's use of the scanner: the source is taken once (the only scanner there is,
// or the one the user picks from a list) and kept for the window's later pages; each
// acquisition brings one page. The list to pick from is a replaceable service, as the
// font dialog is; a fake scanner service stands in for SANE in tests.
//
//   ScannerSelection FScanner;
//   if (FScanner.sources().isEmpty() || !FScanner.chooseSource(this)) ...nothing to scan with...
//   if (std::optional<QImage> page = FScanner.acquireOne()) ...
#include "platform/devices/ScannerService.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

class QWidget;

class ScannerSourceChooser {
public:
    virtual ~ScannerSourceChooser() = default;
    // The source the user picks among several; nullopt when the list is closed without one.
    virtual std::optional<QString> choose(QWidget* parent, const QStringList& sources) = 0;

    static ScannerSourceChooser& instance();
    static void setInstance(ScannerSourceChooser* chooser);  // nullptr: the platform's list again
};

// The platform's list: a modal list of the sources.
class ListScannerSourceChooser : public ScannerSourceChooser {
public:
    std::optional<QString> choose(QWidget* parent, const QStringList& sources) override;
};

// Answers from a script (a source's position, or a close) and keeps what it was offered.
class RecordingScannerSourceChooser : public ScannerSourceChooser {
public:
    void answer(int index) { m_answers.push_back(index); }
    void close() { m_answers.push_back(std::nullopt); }
    std::optional<QString> choose(QWidget* parent, const QStringList& sources) override;
    const QList<QStringList>& offered() const { return m_offered; }

private:
    std::deque<std::optional<int>> m_answers;
    QList<QStringList> m_offered;
};

class ScopedScannerSourceChooser {
public:
    explicit ScopedScannerSourceChooser(ScannerSourceChooser& c) { ScannerSourceChooser::setInstance(&c); }
    ~ScopedScannerSourceChooser() { ScannerSourceChooser::setInstance(nullptr); }
    ScopedScannerSourceChooser(const ScopedScannerSourceChooser&) = delete;
    ScopedScannerSourceChooser& operator=(const ScopedScannerSourceChooser&) = delete;
};

class ScannerSelection {
public:
    // The scanners present now (the scanner service's); DeviceError when it cannot tell.
    QStringList sources() const;
    // Takes a source unless one is taken: the only one present, or the one picked among
    // several. False when none is present or none was picked (nothing is kept then).
    bool chooseSource(QWidget* parent);
    // One page from the taken source, without the scanner's own window; nullopt while no
    // source is taken. DeviceError with the reason when the scan fails.
    std::optional<QImage> acquireOne();
    QString selected() const { return m_selected; }

private:
    QString m_selected;
};

// For tests: the sources named; each scan hands back the next page (the last one again
// when they run out) or, when `failure` is set, fails with it.
class FakeScannerService : public ScannerService {
public:
    QStringList sources;
    QList<QImage> pages;
    QString failure;          // DeviceError raised by every scan
    QString listFailure;      // DeviceError raised by devices()
    QList<ScanRequest> requests;
    QStringList devices() override;
    QImage scan(const ScanRequest& request) override;
};

class ScopedScannerService {
public:
    explicit ScopedScannerService(ScannerService& s) { ScannerService::setInstance(&s); }
    ~ScopedScannerService() { ScannerService::setInstance(nullptr); }
    ScopedScannerService(const ScopedScannerService&) = delete;
    ScopedScannerService& operator=(const ScopedScannerService&) = delete;
};
