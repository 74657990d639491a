#include "platform/devices/RawPrinter.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrintFolder.h"

#include <cups/cups.h>

namespace {
RawPrinter* g_printer = nullptr;
}

RawPrinter& RawPrinter::instance()
{
    if (g_printer)
        return *g_printer;
    // A folder named by the environment stands for the printers (the demo).
    static const QString folder = PrintFolder::fromEnvironment();
    if (!folder.isEmpty()) {
        static FolderRawPrinter toFolder(folder);
        return toFolder;
    }
    static CupsRawPrinter cups;
    return cups;
}

void RawPrinter::setInstance(RawPrinter* printer)
{
    g_printer = printer;
}

bool CupsRawPrinter::send(const QString& APrinter, const QString& AJobName, const QByteArray& ABytes)
{
    QByteArray name = APrinter.toUtf8();
    if (name.isEmpty()) {
        const char* fallback = cupsGetDefault();
        if (!fallback)
            return false;
        name = fallback;
    }
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    cups_dest_t* dest = cupsGetDest(name.constData(), nullptr, count, dests);
    const bool known = dest != nullptr;
    cupsFreeDests(count, dests);
    if (!known)
        return false;

    const QByteArray title = AJobName.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), title.constData(), 0, nullptr);
    if (job <= 0)
        return false;
    // Once the job exists it is always finished, so the queue is never left holding it.
    const http_status_t started = cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, title.constData(),
                                                    CUPS_FORMAT_RAW, 1);
    bool written = false;
    if (started == HTTP_STATUS_CONTINUE)
        written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, ABytes.constData(), size_t(ABytes.size()))
                  == HTTP_STATUS_CONTINUE;
    const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
    if (!written || finished > IPP_STATUS_OK_CONFLICTING) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return false;
    }
    return true;
}

bool FolderRawPrinter::send(const QString& APrinter, const QString& AJobName, const QByteArray& ABytes)
{
    try {
        PrintFolder::write(m_folder, APrinter, AJobName, QStringLiteral("prn"), ABytes);
        return true;
    } catch (const FileError&) {
        return false;
    }
}
