#pragma once
// Raw print jobs: bytes handed to a printer's queue unchanged (a receipt printer's
// control sequence that opens the cash drawer hung on it, a label printer's commands).
// One replaceable service, as messages and reports have: the program sends through the
// print spooler (CUPS, data type raw), or into the folder QUORLA_PRINT_FOLDER names (the
// demo, PrintFolder); tests through a recorder.
//
//   if (!RawPrinter::instance().send(report::currentPrinter(), "Abrir Caja Registradora", bytes))
//       ...the printer could not be opened: nothing was sent
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class RawPrinter {
public:
    virtual ~RawPrinter() = default;

    // Sends the bytes as one job named AJobName to the printer named APrinter ("" is the
    // system's default). False when the printer cannot be opened or the job cannot be
    // started; the job's steps still end once it was started.
    virtual bool send(const QString& APrinter, const QString& AJobName, const QByteArray& ABytes) = 0;

    static RawPrinter& instance();
    static void setInstance(RawPrinter* printer);  // nullptr: the spooler again; not owned
};

// The print spooler's raw jobs.
class CupsRawPrinter : public RawPrinter {
public:
    bool send(const QString& APrinter, const QString& AJobName, const QByteArray& ABytes) override;
};

// Each job becomes a file in a folder that stands for the printers (PrintFolder).
class FolderRawPrinter : public RawPrinter {
public:
    explicit FolderRawPrinter(QString folder) : m_folder(std::move(folder)) {}
    // False when the file cannot be written, as a printer that cannot be opened.
    bool send(const QString& APrinter, const QString& AJobName, const QByteArray& ABytes) override;
    const QString& folder() const { return m_folder; }

private:
    QString m_folder;
};

// Keeps every job; printers listed in refused cannot be opened.
class RecordingRawPrinter : public RawPrinter {
public:
    struct Job {
        QString printer;
        QString name;
        QByteArray bytes;
    };
    bool send(const QString& APrinter, const QString& AJobName, const QByteArray& ABytes) override
    {
        if (refused.contains(APrinter))
            return false;
        jobs.push_back({APrinter, AJobName, ABytes});
        return true;
    }
    std::vector<Job> jobs;
    QStringList refused;
};
