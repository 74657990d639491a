#pragma once
// The workstation's printers, through Qt's printer information, replaceable in tests.
// A printer name stored in a record or a setting that is not installed here is kept and
// reported: the lists offered for it still hold it (so saving the record keeps it), and
// printing to it fails with a message naming it. It is never swapped for another printer
// without the user choosing one.
//
//   const PrinterService::Choice c = PrinterService::instance().choiceFor(tbRegistro->FieldByName("Impresora")->AsString());
//   for (const QString& name : c.names) cbImpresora->Items().Add(name, name);
//   cbImpresora->setEditValue(c.selected);
//   if (c.missing) lbAviso->setText(c.warning);
#include <QString>
#include <QStringList>

class PrinterService {
public:
    virtual ~PrinterService() = default;

    // The installed printers' names, in the system's order, and the default one ("" for none).
    virtual QStringList installedPrinters() const = 0;
    virtual QString defaultPrinter() const = 0;

    // The service in use (the system's unless one is installed) and its setting are in the
    // library QuorlaPrinters, with the system's service, which loads Qt's printing.
    static PrinterService& instance();
    // Installs a service (nullptr restores the system's). Not owned.
    static void setInstance(PrinterService* service);

    // Printer names compare without regard to case, as the print spooler compares them.
    bool isInstalled(const QString& name) const;
    // The installed spelling of a name; "" when it is not installed.
    QString installedName(const QString& name) const;

    struct Choice {
        QStringList names;   // what to offer: the installed printers, then the stored name when missing
        QString selected;    // the stored name (its installed spelling), or the default when none is stored
        bool missing = false;
        QString warning;     // "La impresora "X" no está instalada en este equipo", when missing
    };
    Choice choiceFor(const QString& stored) const;

    // The name to print to: the stored name's installed spelling, the default printer for
    // an empty name; AppError "La impresora "X" no está instalada en este equipo" otherwise.
    QString printerFor(const QString& stored) const;

    // A printer shared by this very computer ("\\PC1\Etiquetas" on PC1) addressed by its
    // local name ("Etiquetas"); any other name comes back unchanged.
    static QString localName(const QString& printer, const QString& computerName);

    static QString notInstalledMessage(const QString& name);
};

// Qt's printer information (the print spooler's list); in the library QuorlaPrinters.
class SystemPrinterService : public PrinterService {
public:
    QStringList installedPrinters() const override;
    QString defaultPrinter() const override;
};

// For tests: the printers it is given.
class FixedPrinterService : public PrinterService {
public:
    FixedPrinterService(QStringList printers, QString defaultName)
        : m_printers(std::move(printers)), m_default(std::move(defaultName)) {}
    QStringList installedPrinters() const override { return m_printers; }
    QString defaultPrinter() const override { return m_default; }

private:
    QStringList m_printers;
    QString m_default;
};
