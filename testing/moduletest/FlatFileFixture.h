#pragma once
// The report fixture of forms that save a file the server builds under the program's
// "Descargas": the company row that names it, the body "Archivo" of a generation
// method, a recording desktop (the folders and files opened), "Descargas" removed
// before each test, and the bytes and mode of what was saved.
//
//   class MyFileTest : public moduletest::FlatFileFixture {
//   protected:
//       MyFileTest() : FlatFileFixture(QStringLiteral("MYFILES.BPL")) {}
//   };
//   server.on("THospitalInf.GenerarX", body("1|2\r\n"));
//   EXPECT_EQ(runReport(launcher("TfrmMyFilesView"), "acDatos"), QStringList());
//   EXPECT_EQ(contents(downloads("X/file.txt")), "1|2\r\n");
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "testing/moduletest/ReportFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace moduletest {

class FlatFileFixture : public ReportFixture {
protected:
    explicit FlatFileFixture(QString libraryName) : ReportFixture(std::move(libraryName)) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        company(QStringLiteral("900123456"));
        QDir(downloads(QString())).removeRecursively();
    }

    // THospital.getDatosEmpresa answers the company with that tax id (NumeroNit).
    void company(const QString& ANit)
    {
        reply(QStringLiteral("THospital.getDatosEmpresa"),
              Reply().table("result", {"EmpresaId:I", "NombreEmp", "NumeroNit:S20"}, {{1, "CLINICA NORTE", ANit}}).json());
    }

    // The look-ups of a site, insurer and invoice panel: site "01" (SedeId 3, "SEDE
    // NORTE"), insurer "EPS01" (FondoId 32, named AInsurer), document type "FV".
    void siteInsurerAndDocumentType(const char* AInsurer)
    {
        reply(QStringLiteral("THospital.getSedeXCodigo"),
              Reply().table("result", {"SedeId:I", "CodigoSede", "NombreSede"}, {{3, "01", "SEDE NORTE"}}).json());
        reply(QStringLiteral("THospital.getEntidadXCodigo"),
              Reply()
                  .table("result", {"FondoId:I", "CodigoFdo", "NombreFdo", "Estado"}, {{32, "EPS01", AInsurer, "AC"}})
                  .json());
        reply(QStringLiteral("TContable.getTiposDocumento"),
              Reply().table("result", {"TipoDocId", "NombreDoc"}, {{"FV", "FACTURA"}}).json());
    }

    // A reply whose file "Archivo" holds the bytes.
    static StandInReply body(const QByteArray& ABytes)
    {
        StandInReply out = StandInReply::object(Reply().value("files", 1).json());
        out.files[QStringLiteral("Archivo")] = ABytes;
        return out;
    }

    // <program folder>/Descargas/<ARelative> ("" = Descargas itself, no trailing "/").
    static QString downloads(const QString& ARelative)
    {
        const QString root = ProgramFolder::path() + QStringLiteral("Descargas");
        return ARelative.isEmpty() ? root : root + QLatin1Char('/') + ARelative;
    }

    static QByteArray contents(const QString& APath)
    {
        QFile f(APath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    static unsigned modeOf(const QString& APath)
    {
        struct stat st {};
        return ::stat(QFile::encodeName(APath).constData(), &st) == 0 ? (st.st_mode & 0777) : 0u;
    }

    // An older file of that name (its folders made).
    static void touch(const QString& APath)
    {
        QDir().mkpath(QFileInfo(APath).path());
        QFile f(APath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("viejo");
    }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

} // namespace moduletest
