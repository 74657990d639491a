// The novelty import and the rebuild from the clinical history: the file's bytes and the
// clipboard's lines sent, the refused rows listed in Cargue_4505 and opened (nothing when
// all are taken), the template, the 202 texts and methods; the rebuild's one month, its
// question and its count; a No that leaves the dialog open with its dates.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

const QString kImpr = QStringLiteral("TfrmPreventionActivityFilesImpr");
const QString kActh = QStringLiteral("TfrmPreventionActivityFilesActh");

class ImportTest : public moduletest::ModuleFixture {
protected:
    ImportTest() : ModuleFixture(QStringLiteral("PREVENTIONACTIVITYFILES.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
        QDir(GetTempDirectory()).removeRecursively();
    }

    void refused(const char* AMethod, const QList<QVariantList>& ARows)
    {
        StandInReply r = StandInReply::object(Reply().table("result", {"TipoDoc:S5", "Documento:S20", "msgError"}, ARows).json());
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QLatin1String(AMethod), r);
    }

    QString file(const QByteArray& ABytes)
    {
        const QString path = folder.filePath(QStringLiteral("novedades.txt"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ABytes);
        return path;
    }

    static QByteArray contents(const QString& APath)
    {
        QFile f(APath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(ImportTest, TheRefusedRowsAreListedAndOpened)
{
    auto* f = qobject_cast<CatalogImportForm*>(open(kImpr));
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral(" Importar Novedades 4505  "));
    EXPECT_EQ(f->gbArchivo->title(), QStringLiteral("Archivo plano con Novedades 4505 :"));
    EXPECT_EQ(f->lbPortapapeles->text(),
              QStringLiteral("Puede cargar Novedades del informe 4505 del Portapapeles utilizando la técnica de copiar y "
                             "pegar. Para hacer disponible la opción de \"Pegar Novedades\" utilice primero Ctrl+C en su "
                             "herramienta (por ejemplo Excel) ."));
    refused("THospital.CargarArchivoResolucion4505", {{"CC", "123", "M"}, {"TI", "9", "Sin periodo"}, {"RC", "7", "X"}});
    f->edOrigen->setText(file("1|CC|123\r\n"));
    f->acManager->updateNow();
    ASSERT_TRUE(f->acCargar->isEnabled());
    messages.clear();
    f->acCargar->execute();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const StandInRequest sent = calls(QStringLiteral("THospital.CargarArchivoResolucion4505")).constLast();
    EXPECT_EQ(sent.uploads.value(0).second, QByteArray("1|CC|123\r\n"));
    const QString list = GetTempDirectory() + QStringLiteral("Cargue_4505_1.txt");
    EXPECT_EQ(contents(list), QByteArray("CC - 123  => M\r\nTI - 9  => Sin periodo\r\nRC - 7  => X\r\n"));
    EXPECT_EQ(desktop.opened, QStringList{list});
    EXPECT_TRUE(f->isVisible());

    // Every row taken: nothing to show.
    refused("THospital.CargarArchivoResolucion4505", {});
    desktop.opened.clear();
    f->acCargar->execute();
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_FALSE(QFile::exists(GetTempDirectory() + QStringLiteral("Cargue_4505_2.txt")));
}

TEST_F(ImportTest, The202ImportPastesTheClipboardToItsOwnMethod)
{
    auto* f = qobject_cast<CatalogImportForm*>(open(kImpr, {"Informe=202"}));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral(" Importar Novedades Res. 202"));
    EXPECT_EQ(f->findChild<TabSheet*>(QStringLiteral("tsImportar"))->Caption(), QStringLiteral(" Importar Novedades Resolución 202"));
    EXPECT_EQ(f->gbArchivo->title(), QStringLiteral("Archivo plano con Novedades Res. 202 :"));
    EXPECT_TRUE(f->lbPortapapeles->text().contains(QStringLiteral("copiar y pegar.  Para")));
    refused("THospital.CargarArchivoResolucion4505r", {{"CC", "123", "M"}});
    ClipboardService::instance().setText(QStringLiteral("1\tCC\t123\n2\tTI\tAño"));
    f->acManager->updateNow();
    ASSERT_TRUE(f->acPegar->isEnabled());
    f->acPegar->execute();
    const StandInRequest sent = calls(QStringLiteral("THospital.CargarArchivoResolucion4505r")).constLast();
    EXPECT_EQ(sent.uploads.value(0).second, QByteArray("1\tCC\t123\r\n2\tTI\tA\xF1o\r\n"));
    EXPECT_TRUE(ClipboardService::instance().text().isEmpty());
    EXPECT_EQ(contents(GetTempDirectory() + QStringLiteral("Cargue_4505_1.txt")), QByteArray("CC - 123  => M\r\n"));
}

TEST_F(ImportTest, TheTemplateIsTheSameForBothResolutions)
{
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    auto* f = qobject_cast<CatalogImportForm*>(open(kImpr, {"Informe=202"}));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->lbPlanoClick(), GetTempDirectory() + QStringLiteral("Novedades4505_1.xlsx"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFormatoFile")), QStringList{"FileName=PreventionActivityFilesCarg.xlsx"});
}

TEST_F(ImportTest, TheRebuildTakesOneMonthOnceConfirmed)
{
    TfrmBase* f = open(kActh);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Actualizar 4505 desde Historia"));
    reply(QStringLiteral("THospital.ActualizarResolucion4505"), Reply().value("result", 25).json());
    auto* ini = fd::find<DateEdit>(f, "edFechaIni");
    auto* fin = fd::find<DateEdit>(f, "edFechaFin");

    ini->setDate(QDateTime(QDate(2024, 1, 31), QTime()));
    fin->setDate(QDateTime(QDate(2024, 2, 1), QTime()));
    messages.clear();
    fd::clickButton(f, "btActualizar");
    EXPECT_EQ(messages.texts(), QStringList{"No se permite ejecutar este proceso para diferentes meses"});

    ini->setDate(QDateTime(QDate(2024, 1, 1), QTime()));
    fin->setDate(QDateTime(QDate(2024, 1, 31), QTime()));
    messages.clear();
    messages.answerDialog(mrNo);
    fd::clickButton(f, "btActualizar");
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().first(),
              QStringLiteral("Este proceso elimina los registros actuales del 4505 y los genera nuevamente desde la "
                             "historia clínica. \rConfirma actualizar registros del 4505 para el mes enero?"))
        << messages.texts().first().toStdString();
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarResolucion4505")).isEmpty());

    messages.clear();
    messages.answerDialog(mrYes);
    fd::clickButton(f, "btActualizar");
    EXPECT_EQ(messages.texts().value(1), QStringLiteral("25 Registros de historia clínica Actualizados"));
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarResolucion4505")).size(), 1);

    // Shown modally: a No keeps the dialog open with its dates; the rebuild done closes it.
    const auto runs = calls(QStringLiteral("THospital.ActualizarResolucion4505")).size();
    bool answeredNo = false;
    onModal(kActh, [&](TfrmBase& d) {
        QPointer<TfrmBase> dialog(&d);
        fd::find<DateEdit>(&d, "edFechaIni")->setDate(QDateTime(QDate(2024, 3, 1), QTime()));
        fd::find<DateEdit>(&d, "edFechaFin")->setDate(QDateTime(QDate(2024, 3, 15), QTime()));
        messages.answerDialog(mrNo);
        fd::clickButton(&d, "btActualizar");
        ASSERT_TRUE(dialog && dialog->isVisible()) << "the dialog closed on No";
        answeredNo = true;
        EXPECT_EQ(fd::find<DateEdit>(&d, "edFechaIni")->Date(), QDateTime(QDate(2024, 3, 1), QTime()));
        EXPECT_EQ(fd::find<DateEdit>(&d, "edFechaFin")->Date(), QDateTime(QDate(2024, 3, 15), QTime()));
        messages.answerDialog(mrYes);
        fd::clickButton(&d, "btActualizar");
    });
    StringList lines;
    EXPECT_EQ(FormHelpers::showModalForm(*f, QStringLiteral("PREVENTIONACTIVITYFILES.BPL"), kActh, lines), mrCancel);
    EXPECT_TRUE(answeredNo);
    ASSERT_EQ(calls(QStringLiteral("THospital.ActualizarResolucion4505")).size(), runs + 1);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.ActualizarResolucion4505")).value(0),
              "FechaIni=" + QString::number(naive::toUnixSeconds(naive::dateTime(2024, 3, 1))));

    TfrmBase* r = open(kActh, {"Informe=202"});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Caption(), QStringLiteral("Actualizar Res. 202 desde Historia"));
    EXPECT_EQ(fd::find<QPushButton>(r, "btActualizar")->text(), QStringLiteral("Actualizar Res. 202"));
}

} // namespace
