#pragma once
// What the tests of closing and printing sales documents add to the module's fixture:
// raw jobs and reports kept by recorders, the program's current printer "CAJA", the
// designs the server is asked for (only those in `designed` exist, each one band over
// the lines), and each print's lines as the printer got them.
#include "sales/salesinvoices/tests/SalesFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/devices/RawPrinter.h"
#include "platform/report/CurrentPrinter.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <QMutex>

namespace sales {

// Keeps, per print, the printer and the product names of the lines the report reads.
class TicketUi : public report::RecordingReportUi {
public:
    struct Job {
        QString printer;
        QStringList lines;
        bool textMode = false;
        QString qr; // the header's CUFEStr when it has one
        int cartera = -1; // the rows of "Cartera" the report reads (-1: none bound)
        QString documento; // the number of the header bound as "Documento" ("" when it has no row)
    };
    bool print(report::Report& r, const QString& printerName, bool showDialog) override
    {
        Job job{printerName, {}, r.textMode(), {}, -1};
        for (const auto& slot : r.dataSets())
            if (slot && slot->userName() == QLatin1String("Documento") && slot->dataSet()
                && slot->dataSet()->FindField(QStringLiteral("CUFEStr")))
                job.qr = slot->dataSet()->FieldByName(QStringLiteral("CUFEStr"))->AsString();
        for (const auto& slot : r.dataSets())
            if (slot && slot->userName() == QLatin1String("Documento") && slot->dataSet() && slot->dataSet()->Active()
                && !slot->dataSet()->IsEmpty() && slot->dataSet()->FindField(QStringLiteral("Documento")))
                job.documento = slot->dataSet()->FieldByName(QStringLiteral("Documento"))->AsString();
        for (const auto& slot : r.dataSets())
            if (slot && slot->userName() == QLatin1String("Cartera") && slot->dataSet())
                job.cartera = slot->dataSet()->Active() ? slot->dataSet()->RecordCount() : 0;
        for (const auto& slot : r.dataSets())
            if (slot && slot->userName() == QLatin1String("Detalle") && slot->dataSet()) {
                TClientDataSet* d = slot->dataSet();
                for (d->First(); !d->Eof(); d->Next())
                    job.lines << d->FieldByName(QStringLiteral("NombreProd"))->AsString();
            }
        {
            QMutexLocker lock(&mutex);
            jobs.push_back(job);
            dialogs.push_back(showDialog);
        }
        if (failOn.contains(printerName))
            throw AppError(QStringLiteral("No se encontró la impresora \"%1\"").arg(printerName));
        return true;
    }
    QMutex mutex;
    std::vector<Job> jobs;
    std::vector<bool> dialogs;
    QStringList failOn;
};

class PrintFixture : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        moduletest::putSessionColumn(*dm->tbSession, QStringLiteral("EmpresaId"), 1);
        RawPrinter::setInstance(&raw);
        report::setCurrentPrinter(QStringLiteral("CAJA"));
        report::ReportUi::setInstance(&ui);
        TdmPrint::setDesignFetcher([this](TTCPClient*, int, const QString& code) {
            QMutexLocker lock(&designsLock);
            designs << code;
            if (!designed.contains(code))
                return QByteArray();
            report::ReportTemplate t;
            t.name = code;
            report::ReportBand band;
            band.dataset = QStringLiteral("Detalle");
            report::ReportObject memo;
            memo.rect = QRectF(0, 0, 80, 5);
            memo.text = QStringLiteral("[Detalle.NombreProd]");
            band.objects.push_back(memo);
            t.bands.push_back(band);
            return t.toXml();
        });
    }
    void TearDown() override
    {
        TdmPrint::setDesignFetcher({});
        report::ReportUi::setInstance(nullptr);
        report::setCurrentPrinter(QString());
        RawPrinter::setInstance(nullptr);
        SalesFixture::TearDown();
    }

    void drawerFile(const QByteArray& text)
    {
        QFile f(ProgramFolder::path() + QStringLiteral("AbrirCaja.prn"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Pays the open payment dialog: cash received, or the whole on credit.
    static void pay(TfrmBase& pago, const char* recibido)
    {
        auto type = [&](const char* editor, const QString& text) {
            auto* edit = fd::find<QLineEdit>(&pago, QString::fromLatin1(editor));
            fd::focus(edit);
            edit->selectAll();
            fd::typeText(edit, text);
            DataEditor::of(edit)->postEditValue();
        };
        if (recibido) {
            type("dbRecibido", QString::fromLatin1(recibido));
        } else {
            auto* combo = fd::find<ImageComboBox>(&pago, QStringLiteral("dbFormaPago"));
            combo->setItemIndex(combo->findText(QStringLiteral("CREDITO")));
            type("dbValorPago", QStringLiteral("55000"));
        }
        fd::click(fd::find<QPushButton>(&pago, QStringLiteral("btPago")));
    }

    QStringList designsAsked()
    {
        QMutexLocker lock(&designsLock);
        return designs;
    }

    RecordingRawPrinter raw;
    TicketUi ui;
    QMutex designsLock;
    QStringList designs;
    QStringList designed;
};

} // namespace sales
