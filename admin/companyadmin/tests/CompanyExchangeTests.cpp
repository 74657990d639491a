// Copying a company's data: the transfer into another company after its user check,
// the export to a folder of data packets and the import of such a folder, with the log
// of what was loaded and what failed.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacketXml.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kHeader{"TipoDocId:S4", "Documento:I", "NumeroNit", "Valor:C"};
const QStringList kLines{"TipoDocId:S4", "Documento:I", "ItemId:I", "Descripcion"};
const QStringList kPayments{"TipoDocId:S4", "Documento:I", "FormaPago", "Valor:C"};

QByteArray invoice(
    const QList<QVariantList>& AHeader, const QList<QVariantList>& ALines, const QList<QVariantList>& APayments)
{
    return Reply()
        .table("result", kHeader, AHeader)
        .table("Detalle", kLines, ALines)
        .table("Pagos", kPayments, APayments);
}

bool isPrivate(const QString& AFile)
{
    const QFileDevice::Permissions others
        = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    return (QFileInfo(AFile).permissions() & others) == 0;
}

class CompanyExchangeTest : public moduletest::ModuleFixture {
protected:
    CompanyExchangeTest() : ModuleFixture(QStringLiteral("COMPANYADMIN.BPL")) { }

    void SetUp() override
    {
        ModuleFixture::SetUp();
        DesktopService::setInstance(&desktop);
        permisos(QStringLiteral("RUN=S"));
        reply(QStringLiteral("TContable.getTiposDocumento"),
            Reply().table("result", {"TipoDocId:S4", "NombreTDoc"},
                {{"FV", "FACTURA"}, {"NC", "NOTA CREDITO"}, {"RC", "RECIBO"}}));
        reply(QStringLiteral("TConsole.getPlanEmpresas4"),
            Reply().value("Version", "4.1").table("result", {"EmpresaId:I", "NombreEmpr"}, {{3, "ZETA"}, {1, "ALFA"}}));
        reply(QStringLiteral("TConsole.VerificarUsuario"), Reply().table("result", {"UsuarioId:I"}, {{8}}));
        // Invoices 101 (two lines, one payment) and 102 (nothing else); the empty key
        // gives the field lists alone.
        reply(QStringLiteral("TInventar.getFacturasImportar"),
            Reply().table("result", {"TipoDocId:S4", "Documento:I"}, {{"FV", 101}, {"FV", 102}}));
        server.on(QStringLiteral("TInventar.getFacturaImportar"), {{"Documento", "101"}},
            invoice({{"FV", 101, "800", 150}}, {{"FV", 101, 1, "CONSULTA"}, {"FV", 101, 2, "LABORATORIO"}},
                {{"FV", 101, "EF", 150}}));
        server.on(QStringLiteral("TInventar.getFacturaImportar"), {{"Documento", "102"}},
            invoice({{"FV", 102, "900", 80}}, {}, {}));
        server.on(QStringLiteral("TInventar.getFacturaImportar"), {{"Documento", "-1"}}, invoice({}, {}, {}));
        reply(QStringLiteral("TContable.getTercerosImportar"),
            Reply().table("result", {"TerceroId:I", "TipoDoc:S1", "NumeroNit"}, {{31, "N", "800111"}}));
        reply(QStringLiteral("TContable.getTerceroImportar"),
            Reply().table(
                "result", {"TerceroId:I", "TipoDoc:S1", "NumeroNit", "NombreTerc"}, {{31, "N", "800111", "DROGAS"}}));
        reply(QStringLiteral("TContable.getCuentasImportar"), Reply().table("result", {"CuentaId"}, {{"110505"}}));
        reply(QStringLiteral("TContable.getCuentaImportar"),
            Reply().table("result", {"CuentaId", "NombreCuenta"}, {{"110505", "CAJA"}}));
        reply(QStringLiteral("TInventar.getProductosImportar"),
            Reply().table("result", {"ProductoId:I", "CodigoProd"}, {}));
        reply(QStringLiteral("TInventar.getProductoImportar"),
            Reply().table("result", {"ProductoId:I", "CodigoProd", "NombreProd"}, {}));
        for (const char* m : {"TInventar.ImportarFacturaVenta", "TContable.ImportarTercero", "TContable.ImportarCuenta",
                 "TInventar.ImportarProducto"})
            reply(QLatin1String(m), Reply().table("result", {"Resultado"}, {{"OK"}}));
    }
    void TearDown() override
    {
        DesktopService::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    TfrmBase* openForm()
    {
        TfrmBase* f = open(QStringLiteral("TfrmCompanyAdminExpr"));
        EXPECT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        return f;
    }
    static void check(TfrmBase* f, const char* ABox) { find<QCheckBox>(f, QLatin1String(ABox))->setChecked(true); }
    QString accept(TfrmBase* f)
    {
        messages.clear();
        find<QPushButton>(f, QStringLiteral("btAceptar"))->click();
        fd::processEvents();
        return messages.texts().join('\n');
    }
    // The company 3 and its user, as the user fills them.
    static void target(TfrmBase* f)
    {
        auto* empresa = find<ImageComboBox>(f, QStringLiteral("cbEmpresaId"));
        empresa->setItemIndex(1);
        find<TextEdit>(f, QStringLiteral("edUserId"))->setText(QStringLiteral("ADMIN"));
    }
    static void toFolder(TfrmBase* f, const QString& AFolder)
    {
        find<QRadioButton>(f, QStringLiteral("cbCarpeta"))->click();
        find<TextEdit>(f, QStringLiteral("edArchivo"))->setText(AFolder);
    }
    static void importFrom(TfrmBase* f, const QString& AFolder)
    {
        auto* pages = find<PageControl>(f, QStringLiteral("pcInforme"));
        pages->setCurrentIndex(1);
        find<TextEdit>(f, QStringLiteral("edArchivoImp"))->setText(AFolder);
    }
    QString logFile() const { return GetTempDirectory() + QStringLiteral("Exportar_datos_1.txt"); }
    QStringList logLines() const
    {
        QFile f(logFile());
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<sin log>")};
        const QString text = QString::fromLatin1(f.readAll());
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    RecordingDesktopService desktop;
};

TEST_F(CompanyExchangeTest, TheFormOffersTheTypesAndTheCompaniesAndSwitchesItsTarget)
{
    TfrmBase* f = openForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(dm->svrParams().values(QStringLiteral("VERSION")), QStringLiteral("4.1"));
    auto* empresas = find<ImageComboBox>(f, QStringLiteral("cbEmpresaId"));
    ASSERT_EQ(empresas->Items().Count(), 2);
    EXPECT_EQ(empresas->itemText(0), QStringLiteral("ALFA"));
    EXPECT_EQ(empresas->currentIndex(), -1);
    auto* tipos = find<CheckComboBox>(f, QStringLiteral("cbTipoDoc"));
    ASSERT_EQ(tipos->ItemCount(), 3);
    EXPECT_EQ(tipos->itemText(1), QStringLiteral("NC - NOTA CREDITO"));
    EXPECT_EQ(tipos->ItemShortText(1), QStringLiteral("NC"));
    EXPECT_EQ(tipos->displayValue().toString(), QStringLiteral("Todos los Tipos de Factura"));

    // Company, user and password, or the folder; what was typed stays.
    auto* user = find<TextEdit>(f, QStringLiteral("edUserId"));
    user->setText(QStringLiteral("ADMIN"));
    find<QRadioButton>(f, QStringLiteral("cbCarpeta"))->click();
    for (const char* off : {"cbEmpresaId", "edUserId", "edPassWd", "lbEmpresa", "lbUsuario", "lbPassword"})
        EXPECT_FALSE(find<QWidget>(f, QLatin1String(off))->isEnabled()) << off;
    for (const char* on : {"edArchivo", "lbCarpeta"})
        EXPECT_TRUE(find<QWidget>(f, QLatin1String(on))->isEnabled()) << on;
    find<QRadioButton>(f, QStringLiteral("cbEmpresa"))->click();
    EXPECT_TRUE(user->isEnabled());
    EXPECT_FALSE(find<QWidget>(f, QStringLiteral("edArchivo"))->isEnabled());
    EXPECT_EQ(user->text(), QStringLiteral("ADMIN"));
}

TEST_F(CompanyExchangeTest, AMissingValueStopsTheRunBeforeAnyRequest)
{
    const struct {
        const char* what;
        std::function<void(TfrmBase*)> prepare;
        const char* message;
    } cases[] = {
        {"start", [](TfrmBase* f) { find<DateEdit>(f, QStringLiteral("edFechaIni"))->clear(); },
            "No se ha especificado Fecha Inicial"},
        {"end", [](TfrmBase* f) { find<DateEdit>(f, QStringLiteral("edFechaFin"))->clear(); },
            "No se ha especificado Fecha Final"},
        {"company", [](TfrmBase*) {}, "No se ha especificado la empresa a donde exportar los documentos"},
        {"user", [](TfrmBase* f) { find<ImageComboBox>(f, QStringLiteral("cbEmpresaId"))->setItemIndex(0); },
            "No se ha especificado el código de usuario válido en la empresa"},
        {"folder", [](TfrmBase* f) { toFolder(f, QString()); },
            "No se ha especificado la carpeta a donde Exportar los Documentos"},
        {"import", [](TfrmBase* f) { importFrom(f, QString()); },
            "No se ha especificado la carpeta de donde Importar los Documentos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmBase* f = openForm();
        ASSERT_NE(f, nullptr);
        check(f, "ckFacturas");
        check(f, "ckFacturasImp");
        c.prepare(f);
        const int before = server.requestCount();
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        EXPECT_EQ(server.requestCount(), before);
        f->Close();
        fd::processEvents();
    }
}

TEST_F(CompanyExchangeTest, TheTransferChecksTheUserThenSendsEachRecordAndLogsTheFailures)
{
    server.on(QStringLiteral("TInventar.ImportarFacturaVenta"), {{"EmpresaId", "3"}},
        StandInReply::exception(QStringLiteral("Documento ya existe")));
    server.on(QStringLiteral("TInventar.getFacturaImportar"), {{"Documento", "102"}},
        StandInReply::exception(QStringLiteral("no existe")));
    TfrmBase* f = openForm();
    ASSERT_NE(f, nullptr);
    target(f);
    auto* tipos = find<CheckComboBox>(f, QStringLiteral("cbTipoDoc"));
    tipos->setChecked(0, true);
    tipos->setChecked(1, true);
    for (const char* box : {"ckFacturas", "ckTerceros", "ckProductos"})
        check(f, box);
    const int from = server.requestCount();
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(sentMethods(from),
        (QStringList{"TConsole.VerificarUsuario", "TInventar.getFacturasImportar", "TInventar.getFacturaImportar",
            "TInventar.ImportarFacturaVenta", "TInventar.getFacturaImportar", "TContable.getTercerosImportar",
            "TContable.getTerceroImportar", "TContable.ImportarTercero", "TInventar.getProductosImportar"}));
    // The password is sent as typed, even empty, in the user check alone.
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.VerificarUsuario")),
        (QStringList{"EmpresaId=3", "userId=ADMIN", "passWd="}));
    const StandInRequest list = calls(QStringLiteral("TInventar.getFacturasImportar")).last();
    EXPECT_EQ(list.paramNames(), (QStringList{"TipoDocId", "FechaIni", "FechaFin"}));
    EXPECT_EQ(list.param(QStringLiteral("TipoDocId")), QStringLiteral("'FV','NC'"));
    EXPECT_EQ(lastParamNames(QStringLiteral("TInventar.ImportarFacturaVenta")),
        (QStringList{"EmpresaId", "userId", "Factura", "Detalle", "Pagos"}));
    EXPECT_EQ(
        lastParamNames(QStringLiteral("TContable.ImportarTercero")), (QStringList{"EmpresaId", "userId", "Terceros"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroImportar")), QStringList{"TerceroId=31"});

    EXPECT_EQ(logLines(),
        (QStringList{"Facturas de Venta: Cargada(s): 0  Errados: 2", "FV-101: Server Error: Documento ya existe",
            "FV-102: Server Error: no existe", "", "Terceros: Cargado(s): 1  Errados: 0", "",
            "Productos: Cargado(s): 0  Errados: 0", ""}));
    EXPECT_TRUE(isPrivate(logFile()));
    EXPECT_EQ(desktop.opened, QStringList{logFile()});
    // A second run replaces the log.
    EXPECT_EQ(accept(f), QString());
    EXPECT_FALSE(QFile::exists(GetTempDirectory() + QStringLiteral("Exportar_datos_2.txt")));
}

// A record whose reply leaves out its lines or payments is never sent with those of the
// record read before it: the transfer logs it as failed, the export stops at it.
TEST_F(CompanyExchangeTest, ARecordReadWithoutItsLinesNeverTakesThoseOfTheRecordBefore)
{
    server.on(QStringLiteral("TInventar.getFacturaImportar"), {{"Documento", "102"}},
        Reply().table("result", kHeader, {{"FV", 102, "900", 80}}).json());
    TfrmBase* f = openForm();
    ASSERT_NE(f, nullptr);
    target(f);
    check(f, "ckFacturas");
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> sent = calls(QStringLiteral("TInventar.ImportarFacturaVenta"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(moduletest::sentField(sent[0], QStringLiteral("Documento"), QStringLiteral("Factura")).toInt(), 101);
    EXPECT_EQ(logLines(),
        (QStringList{"Facturas de Venta: Cargada(s): 1  Errados: 1",
            "FV-102: La respuesta del servidor no trae la tabla \"Detalle\" del registro", ""}));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    toFolder(f, dir.path());
    EXPECT_EQ(accept(f), QStringLiteral("La respuesta del servidor no trae la tabla \"Detalle\" del registro"));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("FacturaDet.xml"))));
}

// A run that stops at a later kind (its list refused or the link lost, its file missing)
// still writes the log of the kinds done before it, and says where it stopped: the
// records already loaded are not left untold, to be sent again.
TEST_F(CompanyExchangeTest, ARunStoppedAtALaterKindStillLogsTheKindsDoneBefore)
{
    StandInReply cut = StandInReply::value(QString());
    cut.fault = StandInReply::Fault::CloseBeforeReply;
    for (const StandInReply& failure : {StandInReply::exception(QStringLiteral("caída de la base de datos")), cut}) {
        SCOPED_TRACE(failure.fault == StandInReply::Fault::None ? "refused" : "cut off");
        QFile::remove(logFile());
        desktop.opened.clear();
        server.on(QStringLiteral("TContable.getTercerosImportar"), failure);
        TfrmBase* f = openForm();
        ASSERT_NE(f, nullptr);
        target(f);
        for (const char* box : {"ckFacturas", "ckTerceros"})
            check(f, box);
        const QString shown = accept(f);
        EXPECT_FALSE(shown.isEmpty());
        const QStringList lines = logLines();
        ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.mid(0, 2), (QStringList{"Facturas de Venta: Cargada(s): 2  Errados: 0", ""}));
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Proceso interrumpido: "))) << lines[2].toStdString();
        EXPECT_EQ(desktop.opened, QStringList{logFile()});
        f->close();
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TClientDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("CuentaId"), ftString, 20);
    rows.CreateDataSet();
    rows.AppendRecord({QStringLiteral("1105")});
    DataPacketXml::saveToFile(rows, QDir(dir.path()).filePath(QStringLiteral("Cuenta.xml")));
    QFile::remove(logFile());
    TfrmBase* f = openForm();
    ASSERT_NE(f, nullptr);
    importFrom(f, dir.path());
    for (const char* box : {"ckCuentasImp", "ckProductosImp"})
        check(f, box);
    const QString shown = accept(f);
    EXPECT_TRUE(shown.contains(QStringLiteral("Producto.xml"))) << shown.toStdString();
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"Cuentas: Cargado(s): 1  Errados: 0", ""}));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Proceso interrumpido: "))) << lines[2].toStdString();
}

TEST_F(CompanyExchangeTest, ARefusedUserTransfersNothingAndWritesNoLog)
{
    server.on(
        QStringLiteral("TConsole.VerificarUsuario"), StandInReply::exception(QStringLiteral("Usuario no válido")));
    TfrmBase* f = openForm();
    ASSERT_NE(f, nullptr);
    target(f);
    check(f, "ckFacturas");
    const int from = server.requestCount();
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: Usuario no válido"));
    EXPECT_EQ(sentMethods(from), QStringList{"TConsole.VerificarUsuario"});
    EXPECT_FALSE(QFile::exists(logFile()));
    // With no box checked the user is still checked and an empty log is written.
    find<QCheckBox>(f, QStringLiteral("ckFacturas"))->setChecked(false);
    reply(QStringLiteral("TConsole.VerificarUsuario"), Reply().table("result", {"UsuarioId:I"}, {{8}}));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(QFileInfo(logFile()).size(), 0);
}

TEST_F(CompanyExchangeTest, AnExportedFolderImportsBackEveryRecordWithItsLinesAndPayments)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TfrmBase* f = openForm();
    ASSERT_NE(f, nullptr);
    toFolder(f, dir.path());
    for (const char* box : {"ckFacturas", "ckCuentas", "ckProductos"})
        check(f, box);
    EXPECT_EQ(accept(f), QStringLiteral("Se finalizo el proceso de exportar datos a la carpeta: ") + dir.path());
    // The field lists come from the empty key.
    const QList<StandInRequest> reads = calls(QStringLiteral("TInventar.getFacturaImportar"));
    ASSERT_EQ(reads.size(), 3);
    EXPECT_EQ(reads.first().param(QStringLiteral("TipoDocId")), QStringLiteral("-"));
    EXPECT_EQ(reads.first().param(QStringLiteral("Documento")), QStringLiteral("-1"));
    EXPECT_EQ(calls(QStringLiteral("TContable.getCuentaImportar")).first().param(QStringLiteral("CuentaId")),
        QStringLiteral("0"));
    EXPECT_EQ(lastParamNames(QStringLiteral("TContable.getCuentasImportar")), QStringList{"FechaIni"});
    const QDir folder(dir.path());
    for (const char* file : {"Factura.xml", "FacturaDet.xml", "FacturaPag.xml", "Cuenta.xml", "Producto.xml"}) {
        EXPECT_TRUE(QFile::exists(folder.filePath(QLatin1String(file)))) << file;
        EXPECT_TRUE(isPrivate(folder.filePath(QLatin1String(file)))) << file;
    }
    // Kinds not exported leave no files; one without records still writes its fields.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Tercero.xml"))));
    TClientDataSet packet;
    DataPacketXml::loadFromFile(packet, folder.filePath(QStringLiteral("FacturaDet.xml")));
    EXPECT_EQ(moduletest::rowsOf(packet, {"Documento", "ItemId"}), (QStringList{"101|1", "101|2"}));
    DataPacketXml::loadFromFile(packet, folder.filePath(QStringLiteral("Producto.xml")));
    EXPECT_EQ(packet.RecordCount(), 0);
    EXPECT_TRUE(packet.FindField(QStringLiteral("NombreProd")));

    // The same folder into the signed-in company.
    importFrom(f, dir.path());
    for (const char* box : {"ckFacturasImp", "ckCuentasImp", "ckProductosImp"})
        check(f, box);
    const int from = server.requestCount();
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(sentMethods(from),
        (QStringList{"TInventar.ImportarFacturaVenta", "TInventar.ImportarFacturaVenta", "TContable.ImportarCuenta"}));
    const QList<StandInRequest> sent = calls(QStringLiteral("TInventar.ImportarFacturaVenta"));
    EXPECT_EQ(sent.first().paramNames(), (QStringList{"Factura", "Detalle", "Pagos"}));
    EXPECT_TRUE(sent.first().param(QStringLiteral("Detalle")).contains(QStringLiteral("LABORATORIO")));
    EXPECT_TRUE(sent.first().param(QStringLiteral("Pagos")).contains(QStringLiteral("EF")));
    EXPECT_EQ(moduletest::sentField(sent.last(), QStringLiteral("NumeroNit"), QStringLiteral("Factura")).toString(),
        QStringLiteral("900"));
    EXPECT_FALSE(sent.last().param(QStringLiteral("Detalle")).contains(QStringLiteral("CONSULTA")));
    EXPECT_EQ(logLines(),
        (QStringList{"Facturas de Venta: Cargada(s): 2  Errados: 0", "", "Cuentas: Cargado(s): 1  Errados: 0", "",
            "Articulos: Cargado(s): 0  Errados: 0", ""}));
}

TEST_F(CompanyExchangeTest, AnImportStopsAtAMissingFileAndARecordRefusedIsLogged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TClientDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("CuentaId"), ftString, 20);
    rows.CreateDataSet();
    rows.AppendRecord({QStringLiteral("1105")});
    rows.AppendRecord({QStringLiteral("2205")});
    DataPacketXml::saveToFile(rows, QDir(dir.path()).filePath(QStringLiteral("Cuenta.xml")));
    server.on(QStringLiteral("TContable.ImportarCuenta"), StandInReply::exception(QStringLiteral("Cuenta sin padre")));
    TfrmBase* f = openForm();
    ASSERT_NE(f, nullptr);
    importFrom(f, dir.path());
    check(f, "ckCuentasImp");
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(logLines(),
        (QStringList{"Cuentas: Cargado(s): 0  Errados: 2", "1105: Server Error: Cuenta sin padre",
            "2205: Server Error: Cuenta sin padre", ""}));
    QFile::remove(logFile());

    // Third parties come before the accounts: their missing file ends the run, no log.
    check(f, "ckTercerosImp");
    const int from = server.requestCount();
    const QString shown = accept(f);
    EXPECT_TRUE(shown.contains(QStringLiteral("Tercero.xml"))) << shown.toStdString();
    EXPECT_EQ(server.requestCount(), from);
    EXPECT_FALSE(QFile::exists(logFile()));
}

TEST_F(CompanyExchangeTest, TheFolderPickersProposeAPrivateFolderBesideTheProgram)
{
    TfrmBase* f = openForm();
    ASSERT_NE(f, nullptr);
    messages.answerFile(QString()); // cancelled
    find<QToolButton>(f, QStringLiteral("btArchivoImp"))->click();
    const QString proposed = ProgramFolder::path() + QStringLiteral("Importar");
    EXPECT_EQ(find<TextEdit>(f, QStringLiteral("edArchivoImp"))->text(), proposed);
    EXPECT_TRUE(isPrivate(proposed));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Importar datos a la Carpeta"));
    toFolder(f, QString());
    messages.answerFile(QStringLiteral("/srv/intercambio"));
    find<QToolButton>(f, QStringLiteral("btArchivo"))->click();
    EXPECT_EQ(find<TextEdit>(f, QStringLiteral("edArchivo"))->text(), QStringLiteral("/srv/intercambio"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Exportar datos a la Carpeta"));
}

TEST_F(CompanyExchangeTest, LinesOutOfTheirDocumentsOrderAreRefusedBeforeAnythingIsSent)
{
    const struct {
        const char* what;
        QList<int> lines; // the document of each row of FacturaDet.xml
        const char* stray;
    } cases[] = {{"a document the headers lack", {101, 999}, "FV-999"}, {"out of order", {102, 101}, "FV-101"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const auto save = [&dir](const QStringList& AFields, const QList<int>& ADocs, const char* AFile) {
            TClientDataSet rows;
            rows.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
            rows.FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
            for (const QString& f : AFields)
                rows.FieldDefs().Add(f, ftString, 20);
            rows.CreateDataSet();
            for (int doc : ADocs) {
                QVariantList values{QStringLiteral("FV"), doc};
                for (int i = 0; i < AFields.size(); ++i)
                    values << QStringLiteral("X");
                rows.AppendRecord(values);
            }
            DataPacketXml::saveToFile(rows, QDir(dir.path()).filePath(QLatin1String(AFile)));
        };
        save({"NumeroNit"}, {101, 102}, "Factura.xml");
        save({"Descripcion"}, c.lines, "FacturaDet.xml");
        save({"FormaPago"}, {}, "FacturaPag.xml");
        TfrmBase* f = openForm();
        ASSERT_NE(f, nullptr);
        importFrom(f, dir.path());
        check(f, "ckFacturasImp");
        const int from = server.requestCount();
        const QString shown = accept(f);
        EXPECT_TRUE(shown.contains(QStringLiteral("FacturaDet.xml")) && shown.contains(QLatin1String(c.stray)))
            << shown.toStdString();
        EXPECT_EQ(server.requestCount(), from);
        EXPECT_FALSE(QFile::exists(logFile()));
        f->Close();
        fd::processEvents();
    }
}

} // namespace
