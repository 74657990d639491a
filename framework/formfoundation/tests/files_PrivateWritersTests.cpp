// Every writer of patient, payroll or financial data creates its file for the user
// alone (0600) in a folder of the user's alone (0700), under the usual umask (022)
// that would otherwise leave both readable by everyone. The modules' own writers
// (drafts, import logs, lab workbooks, histories) are checked in their suites.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "platform/data/ClientDataSet.h"
#include "platform/devices/RawPrinter.h"
#include "platform/devices/TrafficLog.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/XlsxWriter.h"
#include "testing/testmain/FileModes.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Writes one file the way the program does and returns its path.
struct Writer {
    const char* what;
    std::function<QString()> write;
};

QString writeReport()
{
    report::Report r;
    r.setDesignTemplate(report::ReportTemplate::fromXml(
        R"(<report><band type="ReportTitle" height="5"><memo x="0" y="0" w="50" h="5">RESULTADO: GLUCOSA 95</memo></band></report>)"));
    const QString path = ServerFileSave::downloadsFolder({QStringLiteral("Resultados")}) + QStringLiteral("/1020_77.pdf");
    r.exportPdf(path);
    return path;
}

QString writeRefusedRows()
{
    TClientDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 40);
    rows.CreateDataSet();
    rows.Append();
    rows.FieldByName(QStringLiteral("Nombre"))->SetAsString(QStringLiteral("PEREZ ANA - documento repetido"));
    rows.Post();
    return ServerImport::writeRefusedRows(rows, QStringLiteral("Cargue_Terceros"),
                                          [](const TClientDataSet& r) { return r.FieldByName(QStringLiteral("Nombre"))->AsString(); });
}

QString writeWorkbook()
{
    XlsxWriter x;
    x.writeString(0, 0, QStringLiteral("Salario"));
    x.writeNumber(1, 0, 2600000);
    const QString path = GetTempDirectory() + QStringLiteral("Nomina_1.xlsx");
    x.save(path);
    return path;
}

QString writeDataSet()
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("Valor"))->SetAsCurrency(Currency::fromInt(125000));
    ds.Post();
    const QString path = GetTempDirectory() + QStringLiteral("cartera.qcds");
    ds.SaveToFile(path);
    return path;
}

// A print made while a folder stands for the printers (the demo): a printer that is not
// installed and a print dialog asked for do not stop it.
QString printToFolder()
{
    report::Report r;
    r.setDesignTemplate(report::ReportTemplate::fromXml(
        R"(<report name="HISTORIA"><band type="ReportTitle" height="5"><memo x="0" y="0" w="50" h="5">PEREZ ANA</memo></band></report>)"));
    report::FolderReportUi ui(ProgramFolder::path() + QStringLiteral("Impresiones"));
    if (!ui.print(r, QStringLiteral("IMPRESORA-NO-INSTALADA"), true))
        return {};
    const QFileInfoList files = QDir(ui.folder()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
    return files.size() == 1 ? files.first().filePath() : QString();
}

QString rawJobToFolder()
{
    FolderRawPrinter raw(ProgramFolder::path() + QStringLiteral("Impresiones/Caja"));
    if (!raw.send(QStringLiteral("CAJA"), QStringLiteral("Abrir Caja Registradora"), QByteArray("\x1bp\x00\x19\xfa", 5)))
        return {};
    const QFileInfoList files = QDir(raw.folder()).entryInfoList({QStringLiteral("*.prn")}, QDir::Files);
    return files.size() == 1 ? files.first().filePath() : QString();
}

} // namespace

TEST(PrivateWriters, EachWritesItsFileForTheUserAloneInAFolderOfTheUserAlone)
{
    Umask022 umask;
    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());
    const Writer writers[] = {
        {"registro del analizador",
         [] {
             const QString path = ProgramFolder::subFolder(QStringLiteral("Logs")) + QStringLiteral("Log_ANALIZADOR.txt");
             TrafficLog(path).write('E', "1H|PEREZ^ANA|CC 1020|19800101");
             return path;
         }},
        {"archivo RIPS",
         [] {
             const QString path = ServerFileSave::downloadsFolder({QStringLiteral("RIPS"), QStringLiteral("EPS001")})
                                  + QStringLiteral("/US000123.txt");
             ServerFileSave::saveBytes(path, "CC,1020,PEREZ,ANA\r\n");
             return path;
         }},
        {"informe en PDF", writeReport},
        {"filas rechazadas de un cargue", writeRefusedRows},
        {"libro exportado de una grilla", writeWorkbook},
        {"archivo guardado del servidor",
         [] { return ServerFiles::saveAsNew("desprendible", QStringLiteral("Nomina"), QStringLiteral("Desprendible"), QStringLiteral("pdf")); }},
        {"datos de un conjunto guardados", writeDataSet},
        {"lista de textos guardada",
         [] {
             StringList l;
             l.add(QStringLiteral("1020;PEREZ ANA;125000"));
             const QString path = GetTempDirectory() + QStringLiteral("lista.txt");
             l.saveToFile(path);
             return path;
         }},
        {"impresión en una carpeta", printToFolder},
        {"trabajo en bruto en una carpeta", rawJobToFolder},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        QString path;
        ASSERT_NO_THROW(path = w.write());
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        EXPECT_EQ(modeOf(path), 0600) << path.toStdString();
        EXPECT_EQ(modeOf(QFileInfo(path).absolutePath()), 0700) << path.toStdString();
    }
    // The folders above them too, up to the program's own.
    for (const char* folder : {"Descargas", "Descargas/RIPS", "Temp", "Logs", "Impresiones"})
        EXPECT_EQ(modeOf(dir.filePath(QLatin1String(folder))), 0700) << folder;
    ProgramFolder::setPath(QString());
}
