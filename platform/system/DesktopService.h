#pragma once
// Opening files with their programs and showing them in the file manager. Always
// through the desktop's own services or a program started with an argument list,
// never through a command shell. Tests install a recorder.
#include <QString>
#include <QStringList>

class DesktopService {
public:
    virtual ~DesktopService() = default;
    // Opens the file with the program the desktop associates with it; false when refused.
    virtual bool openDocument(const QString& fileName) = 0;
    // Shows the file in the file manager (selected where the platform can); false on failure.
    virtual bool revealInFileManager(const QString& fileName) = 0;
    // Opens a web address in the browser.
    virtual bool openUrl(const QString& url) = 0;
    // Opens a folder in the file manager; false when it is not an existing folder.
    virtual bool openFolder(const QString& folder) = 0;

    static DesktopService& instance();
    // Installs a service (nullptr restores the system one). Not owned.
    static void setInstance(DesktopService* service);
};

class SystemDesktopService : public DesktopService {
public:
    bool openDocument(const QString& fileName) override;
    bool revealInFileManager(const QString& fileName) override;
    bool openUrl(const QString& url) override;
    bool openFolder(const QString& folder) override;
};

// For tests: keeps every request and answers as told.
class RecordingDesktopService : public DesktopService {
public:
    bool openDocument(const QString& fileName) override
    {
        opened << fileName;
        return openSucceeds;
    }
    bool revealInFileManager(const QString& fileName) override
    {
        revealed << fileName;
        return true;
    }
    bool openUrl(const QString& url) override
    {
        urls << url;
        return true;
    }
    bool openFolder(const QString& folder) override
    {
        folders << folder;
        return true;
    }
    bool openSucceeds = true;
    QStringList opened;
    QStringList revealed;
    QStringList urls;
    QStringList folders;
};

class ScopedDesktopService {
public:
    explicit ScopedDesktopService(DesktopService& s) { DesktopService::setInstance(&s); }
    ~ScopedDesktopService() { DesktopService::setInstance(nullptr); }
    ScopedDesktopService(const ScopedDesktopService&) = delete;
    ScopedDesktopService& operator=(const ScopedDesktopService&) = delete;
};
