// The workstation's printers through Qt's printing library, in a library of their own
// (QuorlaPrinters): what only names the printer rules does not load Qt's printing, and
// the program's start reaches its sign-in page without it.
#include "platform/system/PrinterService.h"

#include <QPrinterInfo>

#include <atomic>

namespace {
std::atomic<PrinterService*> g_printerService{nullptr};
} // namespace

PrinterService& PrinterService::instance()
{
    static SystemPrinterService system;
    PrinterService* s = g_printerService.load(std::memory_order_acquire);
    return s ? *s : system;
}

void PrinterService::setInstance(PrinterService* service) { g_printerService.store(service, std::memory_order_release); }

QStringList SystemPrinterService::installedPrinters() const { return QPrinterInfo::availablePrinterNames(); }

QString SystemPrinterService::defaultPrinter() const { return QPrinterInfo::defaultPrinterName(); }
