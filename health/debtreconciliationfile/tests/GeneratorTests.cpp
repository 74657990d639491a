// The Circular 030 and billing interface generators against the stand-in: the account
// tree and its checks, the parameter records sent, the files named as the regulation and
// the accounting package expect, saved byte for byte and privately, what an empty body
// leaves, and the insurer check of both forms.
#include "health/debtreconciliationfile/DebtFiles.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/CheckStateTree.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidgetItemIterator>

#include <sys/stat.h>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

StandInReply withFiles(const QMap<QString, QByteArray>& AFiles)
{
    StandInReply out = StandInReply::object(Reply().value("files", int(AFiles.size())).json());
    for (auto it = AFiles.begin(); it != AFiles.end(); ++it)
        out.files[it.key()] = it.value();
    return out;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

unsigned modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class GeneratorTest : public moduletest::ModuleFixture {
protected:
    GeneratorTest() : ModuleFixture(QStringLiteral("DEBTRECONCILIATIONFILE.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S"));
        const QStringList fondo{"FondoId:I", "TerceroId:I", "CodigoFdo", "NombreFdo", "Estado:S2"};
        reply("THospital.getEntidadXCodigo", Reply().table("result", fondo, {}).json());
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS01")}},
                  StandInReply::object(Reply().table("result", fondo, {{32, 4100, "EPS01", "SALUD TOTAL", "IN"}}).json()));
        // Out of order on purpose: the tree is built on parent, then code.
        reply("THospital.getCuentasRegimen",
              Reply()
                  .table("result", {"CuentaId", "CuentaPadre", "NombreCuenta"},
                         {{"13.02.01", "13.02", "EPS SUBSIDIADAS"},
                          {"13", "1", "DEUDORES"},
                          {"13.02", "13", "SUBSIDIADO"},
                          {"13.01", "13", "CONTRIBUTIVO"},
                          {"14", "1", "INVENTARIOS"}})
                  .json());
        reply("THospital.getRegimenes",
              Reply().table("result", {"Regimen:S2", "NombreReg"}, {{"C", "CONTRIBUTIVO"}, {"S", "SUBSIDIADO"}}).json());
        reply("THospital.getDatosEmpresa", Reply().table("result", {"NumeroNit:S20", "Chequeo:S2"}, {{"900123456", "7"}}).json());
        server.on(QStringLiteral("THospitalInf.GenerarCircular030"), withFiles({{QStringLiteral("Archivo"), "A|1\r\nB|2\r\n"}}));
        server.on(QStringLiteral("THospitalInf.GenerarCarteraTNS"),
                  withFiles({{QStringLiteral("Archivo"), "FV;1\r\n"}, {QStringLiteral("ArchivoLog"), "log\r\n"}}));
    }

    TfrmBase* circular()
    {
        TfrmBase* f = open(QStringLiteral("TfrmDebtReconciliationFileView"));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    TfrmBase* billing()
    {
        TfrmBase* f = open(QStringLiteral("TfrmDebtReconciliationFileVCar"));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    QStringList generate(TfrmBase* f)
    {
        messages.clear();
        fd::click(find<QPushButton>(f, "btAceptar"));
        return messages.texts();
    }
    QString sentRegimen(const char* method)
    {
        return moduletest::sentField(calls(QString::fromLatin1(method)).last(), "Regimen").toString();
    }

    static QTreeWidgetItem* node(CheckStateTree* tree, const QString& code)
    {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (CheckStateTree::keyOf(*it).toString() == code)
                return *it;
        return nullptr;
    }
    static QStringList states(CheckStateTree* tree)
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            out << CheckStateTree::keyOf(*it).toString() + QLatin1Char('=') + QString::number(CheckStateTree::stateOf(*it));
        return out;
    }

    static QString folder(const QString& sub) { return ProgramFolder::path() + QStringLiteral("Descargas/") + sub; }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(GeneratorTest, TheAccountTreeNestsByParentAndChecksWholeBranches)
{
    TfrmBase* f = circular();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Circular 030 de 2013"));
    const QDate today = naive::today().date();
    EXPECT_EQ(find<DateEdit>(f, "edFechaIni")->Date().date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(find<DateEdit>(f, "edFechaFin")->Date().date(), today);
    CheckStateTree* tree = find<CheckStateTree>(f, "cbRegimen");
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("13 - DEUDORES"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("14 - INVENTARIOS"));
    ASSERT_TRUE(node(tree, "13.02.01"));
    EXPECT_EQ(node(tree, "13.02.01")->parent(), node(tree, "13.02"));
    EXPECT_EQ(node(tree, "13.01")->parent(), node(tree, "13"));
    EXPECT_TRUE(node(tree, "13.02")->isExpanded());

    // A parent takes its branch with it, and gives it back; a child alone moves no parent.
    tree->clickNode(node(tree, "13"));
    EXPECT_EQ(states(tree), (QStringList{"13=2", "13.01=2", "13.02=2", "13.02.01=2", "14=1"}));
    // The parent's own code has no "." and is not sent; its descendants are, in tree order.
    ASSERT_EQ(generate(f), QStringList());
    EXPECT_EQ(sentRegimen("THospitalInf.GenerarCircular030"), QStringLiteral("'13.01','13.02','13.02.01'"));
    tree->clickNode(node(tree, "13"));
    EXPECT_EQ(states(tree), (QStringList{"13=1", "13.01=1", "13.02=1", "13.02.01=1", "14=1"}));
    tree->clickNode(node(tree, "13.02.01"));
    EXPECT_EQ(states(tree), (QStringList{"13=1", "13.01=1", "13.02=1", "13.02.01=2", "14=1"}));
    ASSERT_EQ(generate(f), QStringList());
    EXPECT_EQ(sentRegimen("THospitalInf.GenerarCircular030"), QStringLiteral("'13.02.01'"));
}

TEST_F(GeneratorTest, TheCircular030FileIsNamedAfterTheEndDateAndTheCompanyAndOpened)
{
    TfrmBase* f = circular();
    ASSERT_TRUE(f);
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("edEntidadId"), QStringLiteral("EPS01")), QString());
    EXPECT_EQ(find<QLabel>(f, "lbEntidadId")->text(), QStringLiteral("SALUD TOTAL"));
    find<CheckStateTree>(f, "cbRegimen")->clickNode(node(find<CheckStateTree>(f, "cbRegimen"), "13.02"));
    find<DateEdit>(f, "edFechaIni")->setDate(QDateTime(QDate(2024, 3, 1), QTime()));
    find<DateEdit>(f, "edFechaFin")->setDate(QDateTime(QDate(2024, 3, 31), QTime()));
    const QString path = folder(QStringLiteral("Circular30/SAC165FIPS20240331NI000900123456.txt"));
    writeFile(path, "older");

    ASSERT_EQ(generate(f), QStringList());
    const QList<StandInRequest> sent = calls(QStringLiteral("THospitalInf.GenerarCircular030"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(moduletest::sentField(sent[0], "TerceroId").toLongLong(), 4100);
    EXPECT_EQ(moduletest::sentField(sent[0], "Regimen").toString(), QStringLiteral("'13.02','13.02.01'"));
    EXPECT_EQ(moduletest::sentField(sent[0], "FechaFin").toLongLong(),
              naive::toUnixSeconds(naive::dateTime(QDate(2024, 3, 31))));
    EXPECT_EQ(contents(path), QByteArray("A|1\r\nB|2\r\n"));
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(modeOf(folder(QStringLiteral("Circular30"))), 0700u);
    EXPECT_EQ(desktop.opened, QStringList{path});

    // An emptied insurer sends 0; an empty body removes the older file and opens nothing.
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("edEntidadId"), QString()), QString());
    server.on(QStringLiteral("THospitalInf.GenerarCircular030"), withFiles({{QStringLiteral("Archivo"), QByteArray()}}));
    desktop.opened.clear();
    ASSERT_EQ(generate(f), QStringList());
    EXPECT_EQ(moduletest::sentField(calls(QStringLiteral("THospitalInf.GenerarCircular030")).last(), "TerceroId").toLongLong(), 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(desktop.opened.isEmpty());

    // A server error is shown; nothing is opened.
    server.on(QStringLiteral("THospitalInf.GenerarCircular030"), StandInReply::exception(QStringLiteral("sin cartera")));
    const QStringList shown = generate(f);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("sin cartera"))) << shown[0].toStdString();
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// The company is asked at each generation (it may have been changed meanwhile): a reply
// without it names no file with the number an earlier reply brought.
TEST_F(GeneratorTest, ACompanyReplyWithoutTheCompanyNamesNoCircular030FileWithTheEarlierNumber)
{
    TfrmBase* f = circular();
    ASSERT_TRUE(f);
    find<DateEdit>(f, "edFechaIni")->setDate(QDateTime(QDate(2024, 3, 1), QTime()));
    find<DateEdit>(f, "edFechaFin")->setDate(QDateTime(QDate(2024, 3, 31), QTime()));
    const QString march = folder(QStringLiteral("Circular30/SAC165FIPS20240331NI000900123456.txt"));
    ASSERT_EQ(generate(f), QStringList());
    ASSERT_EQ(contents(march), QByteArray("A|1\r\nB|2\r\n"));
    desktop.opened.clear();

    reply("THospital.getDatosEmpresa", Reply().table("Otra", {"Dato"}, {{"x"}}).json());
    find<DateEdit>(f, "edFechaIni")->setDate(QDateTime(QDate(2024, 4, 1), QTime()));
    find<DateEdit>(f, "edFechaFin")->setDate(QDateTime(QDate(2024, 4, 30), QTime()));
    const int files = int(calls("THospitalInf.GenerarCircular030").size());
    const QStringList shown = generate(f);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("número de identificación de la empresa")))
        << shown.first().toStdString();
    EXPECT_EQ(int(calls("THospitalInf.GenerarCircular030").size()), files);
    EXPECT_EQ(QDir(folder(QStringLiteral("Circular30"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(march).fileName()});
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(GeneratorTest, AnUnknownInsurerIsRefusedInBothForms)
{
    TfrmBase* c = circular();
    ASSERT_TRUE(c);
    EXPECT_EQ(typeAndLeave(c, QStringLiteral("edEntidadId"), QStringLiteral("XX9")), DebtFiles::kAseguradora);
    EXPECT_EQ(find<LookupComboBox>(c, "edEntidadId")->Tag(), 0);
    TfrmBase* b = billing();
    ASSERT_TRUE(b);
    EXPECT_EQ(typeAndLeave(b, QStringLiteral("edEntidadId"), QStringLiteral("XX9")), DebtFiles::kAseguradora);
    // The billing interface takes the insurer's own id, whatever its state.
    ASSERT_EQ(typeAndLeave(b, QStringLiteral("edEntidadId"), QStringLiteral("EPS01")), QString());
    EXPECT_EQ(find<LookupComboBox>(b, "edEntidadId")->Tag(), 32);
}

// An insurer refused when its box was left stays in the box when the user goes on; the
// run checks it again and stops, instead of asking for every insurer's file.
TEST_F(GeneratorTest, AnInsurerRefusedWhenItsBoxWasLeftIsRefusedAgainOnGenerating)
{
    const struct {
        const char* form;
        const char* method;
    } cases[] = {{"TfrmDebtReconciliationFileView", "THospitalInf.GenerarCircular030"},
                 {"TfrmDebtReconciliationFileVCar", "THospitalInf.GenerarCarteraTNS"}};
    for (const auto& c : cases) {
        TfrmBase* f = open(QString::fromLatin1(c.form));
        ASSERT_TRUE(f) << c.form;
        find<DateEdit>(f, "edFechaIni")->setDate(QDateTime(QDate(2024, 1, 15), QTime()));
        find<DateEdit>(f, "edFechaFin")->setDate(QDateTime(QDate(2024, 2, 10), QTime()));
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("edEntidadId"), QStringLiteral("XX9")), DebtFiles::kAseguradora) << c.form;
        fd::focus(find<QWidget>(f, "edFechaIni"));   // the user goes on to another box
        EXPECT_TRUE(generate(f).contains(DebtFiles::kAseguradora)) << c.form;
        EXPECT_TRUE(calls(QString::fromLatin1(c.method)).isEmpty()) << c.form;
    }
    // The billing interface's own checks, the dates, come before the insurer is checked
    // again: the run stops on the missing date (the box's own refusal may show first).
    TfrmBase* f = billing();
    ASSERT_TRUE(f);
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edEntidadId"), QStringLiteral("XX9")), DebtFiles::kAseguradora);
    find<DateEdit>(f, "edFechaIni")->clear();
    fd::focus(find<QWidget>(f, "edFechaFin"));
    const QStringList shown = generate(f);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), QStringLiteral("No se ha especificado la Fecha Inicial")) << shown.join(" | ").toStdString();
    EXPECT_TRUE(calls(QStringLiteral("THospitalInf.GenerarCarteraTNS")).isEmpty());
}

TEST_F(GeneratorTest, TheBillingInterfaceSavesItsFileAndLogAfterTheStartMonth)
{
    TfrmBase* f = billing();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QString::fromUtf8("Interface Facturación"));
    EXPECT_EQ(find<ImageComboBox>(f, "edTipoContrato")->editValue().toString(), QStringLiteral("E"));
    ASSERT_EQ(find<CheckComboBox>(f, "cbRegimen")->ItemCount(), 2);
    EXPECT_EQ(find<CheckComboBox>(f, "cbRegimen")->displayValue().toString(), QStringLiteral("Todos los Regimenes"));

    ASSERT_EQ(typeAndLeave(f, QStringLiteral("edEntidadId"), QStringLiteral("EPS01")), QString());
    find<DateEdit>(f, "edFechaIni")->setDate(QDateTime(QDate(2024, 1, 15), QTime()));
    find<DateEdit>(f, "edFechaFin")->setDate(QDateTime(QDate(2024, 2, 10), QTime()));
    find<CheckComboBox>(f, "cbRegimen")->setChecked(1, true);
    find<ImageComboBox>(f, "edTipoContrato")->setEditValue(QStringLiteral("C"));
    find<TextEdit>(f, "edContratoTNS")->setText(QStringLiteral("CT-77"));
    find<TextEdit>(f, "edObservacion")->setText(QStringLiteral("CORTE ENERO"));
    ASSERT_EQ(generate(f), QStringList());

    const QList<StandInRequest> sent = calls(QStringLiteral("THospitalInf.GenerarCarteraTNS"));
    ASSERT_EQ(sent.size(), 2);   // the data file, then the log of the same request
    const struct {
        const char* field;
        QVariant value;
    } fields[] = {{"EntidadId", 32},       {"TipoCont", "C"},    {"Regimen", "'S'"},
                  {"ContratoTNS", "CT-77"}, {"Observacion", "CORTE ENERO"}};
    for (const auto& c : fields)
        EXPECT_EQ(moduletest::sentField(sent[1], c.field).toString(), c.value.toString()) << c.field;
    const QString base = folder(QStringLiteral("Cartera_TNS/Facturacion_202401"));
    EXPECT_EQ(contents(base + ".txt"), QByteArray("FV;1\r\n"));
    EXPECT_EQ(contents(base + "_Log.txt"), QByteArray("log\r\n"));
    EXPECT_EQ(modeOf(base + ".txt"), 0600u);
    EXPECT_EQ(desktop.folders, QStringList{folder(QStringLiteral("Cartera_TNS"))});

    // No data: no data file and no folder shown; the log still arrives.
    server.on(QStringLiteral("THospitalInf.GenerarCarteraTNS"),
              withFiles({{QStringLiteral("Archivo"), QByteArray()}, {QStringLiteral("ArchivoLog"), "sin facturas\r\n"}}));
    desktop.folders.clear();
    ASSERT_EQ(generate(f), QStringList());
    EXPECT_FALSE(QFile::exists(base + ".txt"));
    EXPECT_EQ(contents(base + "_Log.txt"), QByteArray("sin facturas\r\n"));
    EXPECT_TRUE(desktop.folders.isEmpty());

    // A missing date stops the run before any request.
    const auto before = calls(QStringLiteral("THospitalInf.GenerarCarteraTNS")).size();
    find<DateEdit>(f, "edFechaIni")->clear();
    EXPECT_EQ(generate(f), QStringList{"No se ha especificado la Fecha Inicial"});
    EXPECT_EQ(calls(QStringLiteral("THospitalInf.GenerarCarteraTNS")).size(), before);
}

// The data file is saved and its folder opened before the load log is asked for: a log the
// server then refuses says the file was saved, and where, instead of a bare error after
// which the run looks undone.
TEST_F(GeneratorTest, ALoadLogTheServerRefusesSaysTheBillingFileWasSaved)
{
    server.on(QStringLiteral("THospitalInf.GenerarCarteraTNS"), withFiles({{QStringLiteral("Archivo"), "FV;1\r\n"}}));
    server.queue(QStringLiteral("THospitalInf.GenerarCarteraTNS"), StandInReply::exception(QStringLiteral("Sin log")));
    TfrmBase* f = billing();
    ASSERT_TRUE(f);
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("edEntidadId"), QStringLiteral("EPS01")), QString());
    find<DateEdit>(f, "edFechaIni")->setDate(QDateTime(QDate(2024, 1, 15), QTime()));
    find<DateEdit>(f, "edFechaFin")->setDate(QDateTime(QDate(2024, 2, 10), QTime()));
    const QString base = folder(QStringLiteral("Cartera_TNS/Facturacion_202401"));
    const QStringList shown = generate(f);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(QString::fromUtf8("El archivo de la interface de facturación quedó guardado en ") +
                                         QDir::toNativeSeparators(base + ".txt")))
        << shown.first().toStdString();
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Sin log"))) << shown.first().toStdString();
    EXPECT_EQ(calls(QStringLiteral("THospitalInf.GenerarCarteraTNS")).size(), 2);
    EXPECT_EQ(contents(base + ".txt"), QByteArray("FV;1\r\n"));
    EXPECT_FALSE(QFile::exists(base + "_Log.txt"));
    EXPECT_EQ(desktop.folders, QStringList{folder(QStringLiteral("Cartera_TNS"))});

    // Nothing saved (the data file refused): the error as it came.
    server.on(QStringLiteral("THospitalInf.GenerarCarteraTNS"), StandInReply::exception(QStringLiteral("Sin datos")));
    const QStringList refused = generate(f);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_FALSE(refused.first().contains(QStringLiteral("guardado"))) << refused.first().toStdString();
    EXPECT_TRUE(refused.first().contains(QStringLiteral("Sin datos"))) << refused.first().toStdString();
}

TEST(DebtFileNames, TheCircular030NameKeepsTwelveDigitsAndRefusesUnsafeIds)
{
    const QDate end(2024, 3, 31);
    EXPECT_EQ(DebtFiles::circular030Name(end, "900123456"), QStringLiteral("SAC165FIPS20240331NI000900123456.txt"));
    EXPECT_EQ(DebtFiles::circular030Name(end, "12345678901234"), QStringLiteral("SAC165FIPS20240331NI345678901234.txt"));
    for (const char* bad : {"", "  ", "../../etc", "90/12", "a\\b", ".."})
        EXPECT_THROW(DebtFiles::circular030Name(end, QString::fromLatin1(bad)), AppError) << bad;
    EXPECT_EQ(DebtFiles::billingBase("/x", QDate(2024, 3, 20)), QStringLiteral("/x/Facturacion_202403"));
}

} // namespace
