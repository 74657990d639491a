// The interface forms against the stand-in: the panel as it opens (the previous month,
// the invoice types, the session's site), the parameter record of a run, the direct
// loads with their message or load log, the flat files saved privately byte for byte
// under the names of the run's month with the folder opened, the capitation summaries
// and the spreadsheet of their spread values, the print button of the runs with
// accounting lines, the typed look-ups, a server error, and the older form's names.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ReportFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <sys/stat.h>

namespace {

using moduletest::Reply;
using moduletest::sentField;
namespace fd = formdriver;

const QStringList kResultFields{"TipoDocId", "Documento:I", "ValorEPS:C", "msgError", "NombreFdo"};
const QStringList kContableFields{"NombreReg", "NombreFdo",  "NombreSede", "TipoDocId", "Documento:I", "Debito:C",
                                  "FechaDoc:D", "Regimen", "CodigoFdo", "CodigoSede", "Credito:C"};
const QStringList kTotalesFields{"NombreFdo", "TipoDocId", "Documento:I", "Proyecto", "NombreSede",
                                 "Servicio:C", "Facturado:C", "Porcentaje:C", "Utilidad:C"};

StandInReply withFiles(const QByteArray& AJson, const QMap<QString, QByteArray>& AFiles)
{
    StandInReply out = StandInReply::object(AJson);
    out.files = AFiles;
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
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 0u;
}

class InterfaceTest : public moduletest::ReportFixture {
protected:
    InterfaceTest() : ReportFixture(QStringLiteral("ACCOUNTINGEXPORT.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        workParam(QStringLiteral("SedeId"), 3);
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("01"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("SEDE CENTRO"));
        reply("TContable.getTiposDocumento",
              Reply()
                  .table("result", {"TipoDocId", "NombreTDoc", "Alcance"},
                         {{"FE", "FACTURA ELECTRONICA", "FV"}, {"NI", "NOTA INVENTARIO", "NI"}, {"FV", "FACTURA VENTA", "FV"}})
                  .json());
        QDir(folder()).removeRecursively();
    }

    static QString folder() { return GetTempDirectory() + QStringLiteral("InterfaceContable"); }
    static QString file(const QString& name) { return folder() + QLatin1Char('/') + name; }

    ReportLauncherForm* form(const char* AClass = "TfrmAccountingExportITns")
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(QString::fromLatin1(AClass)));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        if (f)
            f->edFechaIni->setDate(QDateTime(QDate(2021, 2, 1), QTime(0, 0)));
        return f;
    }

    static void flat(ReportLauncherForm* f) { f->editor(QStringLiteral("cbTipoCargue"))->setEditValue(QStringLiteral("2")); }

    QStringList runs(ReportLauncherForm* f, const char* AAction) { return shownBy(f, QString::fromLatin1(AAction)); }

    QByteArray twoResults() const
    {
        return Reply()
            .table("result", kResultFields, {{"FE", 1201, "1500", "", "EPS SUR"}, {"FE", 1202, "80.5", "Sin tercero", "EPS SUR"}})
            .json();
    }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(InterfaceTest, OpensOnThePreviousMonthWithTheInvoiceTypesAndTheSessionsSite)
{
    auto* f = qobject_cast<ReportLauncherForm*>(open(QStringLiteral("TfrmAccountingExportITns")));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Interface Contable A TNS"));
    const QDate first = QDate::currentDate().addMonths(-1);
    EXPECT_EQ(f->edFechaIni->Date().date(), QDate(first.year(), first.month(), 1));
    EXPECT_EQ(f->edFechaFin->Date().date(), QDate(first.year(), first.month(), 1).addMonths(1).addDays(-1));
    auto* types = find<CheckComboBox>(f, QStringLiteral("cbTipoDocId"));
    ASSERT_EQ(types->ItemCount(), 2);
    EXPECT_EQ(types->itemText(0), QStringLiteral("FE - FACTURA ELECTRONICA"));
    EXPECT_EQ(types->displayValue().toString(), QStringLiteral("-- Todos los Tipos de Documento --"));
    EXPECT_EQ(f->editor(QStringLiteral("dbSede"))->Tag(), 3);
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbSede"))->text(), QStringLiteral("SEDE CENTRO"));
    EXPECT_FALSE(find<QAbstractButton>(f, QStringLiteral("btImprimir"))->isVisibleTo(f));
    EXPECT_EQ(find<QAbstractButton>(f, QStringLiteral("btEvento"))->text(), QStringLiteral("Cargar Facturas Evento"));
    auto* capita = find<QToolButton>(f, QStringLiteral("btCapita"));
    EXPECT_EQ(capita->menu(), nullptr);
    flat(f);
    EXPECT_EQ(find<QAbstractButton>(f, QStringLiteral("btEvento"))->text(), QStringLiteral("Generar Plano Evento"));
    EXPECT_EQ(capita->text(), QStringLiteral("Generar Plano Capitadas"));
    ASSERT_NE(capita->menu(), nullptr);
    EXPECT_EQ(capita->menu()->actions().size(), 2);
}

TEST_F(InterfaceTest, ADirectLoadSendsThePanelAndLogsTheAnswerOrSaysNothingCame)
{
    reply("TTNS.generarComprobanteEvento", Reply().table("result", kResultFields, {}).json());
    auto* f = form();
    ASSERT_TRUE(f);
    auto* types = find<CheckComboBox>(f, QStringLiteral("cbTipoDocId"));
    types->setChecked(0, true);
    types->setChecked(1, true);
    f->editor(QStringLiteral("edNumDoc"))->setEditValue(55);
    f->editor(QStringLiteral("cbRadicado"))->setEditValue(QStringLiteral("N"));
    EXPECT_EQ(runs(f, "acEvento"),
              QStringList{QString::fromUtf8("Se finalizo el proceso de cargar Facturas por Evento a TNS. No se encontró "
                                            "ninguna factura para Cargar a TNS")});
    const StandInRequest sent = calls(QStringLiteral("TTNS.generarComprobanteEvento")).last();
    EXPECT_EQ(sentField(sent, "TipoDoc").toString(), QStringLiteral("'FE','FV'"));
    EXPECT_EQ(sentField(sent, "NumDoc").toInt(), 55);
    EXPECT_EQ(sentField(sent, "SedeId").toInt(), 3);
    EXPECT_EQ(sentField(sent, "EntidadId").toInt(), 0);
    EXPECT_EQ(sentField(sent, "Totalizado").toString(), QStringLiteral("C"));
    EXPECT_EQ(sentField(sent, "Radicado").toString(), QStringLiteral("N"));
    EXPECT_FALSE(QFileInfo::exists(folder()));

    reply("TTNS.generarComprobanteCapita", twoResults());
    EXPECT_TRUE(runs(f, "acCapita").isEmpty());
    const QString log = file(QStringLiteral("Log_Cargue_202102_1.txt"));
    EXPECT_EQ(contents(log), QByteArray("FE-1201\t1500.00\tEPS SUR\t\r\nFE-1202\t80.50\tEPS SUR\t  => Sin tercero\r\n"));
    EXPECT_EQ(modeOf(log), 0600u);
    EXPECT_EQ(modeOf(folder()), 0700u);
    EXPECT_TRUE(desktop.folders.isEmpty());
}

TEST_F(InterfaceTest, TheEventFlatFileIsSavedAsSentWithItsLogAndItsLinesCanBePrinted)
{
    server.on(QStringLiteral("TTNS.generarPlanoEventoTNS"),
              withFiles(Reply()
                            .table("result", kResultFields, {{"FE", 1201, "1500", "", "EPS SUR"}})
                            .table("Contable", kContableFields,
                                   {{"CONTRIBUTIVO", "EPS SUR", "CENTRO", "FE", 1201, "1500", QDateTime(QDate(2021, 2, 3), QTime()), "C", "EPS01",
                                     "01", "0"}})
                            .table("Empresa", {"NombreEmp"}, {{"CLINICA NORTE"}})
                            .value("files", 1)
                            .json(),
                        {{QStringLiteral("Plano"), QByteArray("H|1\r\nD|1201|1500\xd1")}}));
    auto* f = form();
    ASSERT_TRUE(f);
    flat(f);
    EXPECT_TRUE(runs(f, "acEvento").isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(contents(file(QStringLiteral("Plano_Evento_202102_1.txt"))), QByteArray("H|1\r\nD|1201|1500\xd1"));
    EXPECT_EQ(modeOf(file(QStringLiteral("Plano_Evento_202102_1.txt"))), 0600u);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Log_Cargue_202102_1.txt"))));
    EXPECT_EQ(desktop.folders, QStringList{folder()});
    EXPECT_TRUE(find<QAbstractButton>(f, QStringLiteral("btImprimir"))->isVisibleTo(f));

    // A second run replaces the file of the first.
    EXPECT_TRUE(runs(f, "acEvento").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Plano_Evento_202102_2.txt"))));

    EXPECT_TRUE(runs(f, "acPreliminar").isEmpty()) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("ContableTNS"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Empresa", "Registros", "Params"}));

    EXPECT_TRUE(runs(f, "acDatos").isEmpty()) << messages.texts().join('\n').toStdString();
    const auto* view = request(QStringLiteral("TfrmAccountingExportData"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->sameForm);
}

TEST_F(InterfaceTest, TheCapitatedFlatFilesSpreadTheBilledValuesAndSendThemForTheSpreadsheet)
{
    server.on(QStringLiteral("TTNS.generarPlanoCapitaTNS"),
              withFiles(Reply()
                            .table("result", kResultFields, {})
                            .table("Totales", kTotalesFields,
                                   {{"EPS S.A.", "FC", 7, "P1", "CENTRO", "1", "100", "0", "0"},
                                    {"EPS S.A.", "FC", 7, "P2", "NORTE", "1", "100", "0", "0"},
                                    {"EPS S.A.", "FC", 7, "P3", "SUR", "1", "100", "0", "0"}})
                            .value("files", 2)
                            .json(),
                        {{QStringLiteral("Plano"), QByteArray("PLANO")}, {QStringLiteral("Margen"), QByteArray("MARGEN")}}));
    server.on(QStringLiteral("TTNS.generarExcelCapitaTNS"),
              withFiles(Reply().value("files", 1).json(), {{QStringLiteral("Archivo"), QByteArray("XLS")}}));
    auto* f = form();
    ASSERT_TRUE(f);
    flat(f);
    EXPECT_TRUE(runs(f, "acPlano").isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(contents(file(QStringLiteral("Plano_Capita_202102_1.txt"))), QByteArray("PLANO"));
    EXPECT_EQ(contents(file(QStringLiteral("Margen_Capita_202102_1.txt"))), QByteArray("MARGEN"));
    EXPECT_EQ(contents(file(QStringLiteral("Resumen_Capita_202102_1.xls"))), QByteArray("XLS"));
    EXPECT_TRUE(contents(file(QStringLiteral("Resumen_EPS SA_1.txt"))).contains("\tSUR\t33.3334\t34\t1\t33\r\n"));
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Log_Cargue_202102_1.txt"))));
    const StandInRequest excel = calls(QStringLiteral("TTNS.generarExcelCapitaTNS")).last();
    EXPECT_EQ(lastParamNames(QStringLiteral("TTNS.generarExcelCapitaTNS")), (QStringList{"Params", "Totales"}));
    EXPECT_TRUE(excel.json.contains("33.3334")) << excel.json.toStdString();
    EXPECT_FALSE(find<QAbstractButton>(f, QStringLiteral("btImprimir"))->isVisibleTo(f));

    server.on(QStringLiteral("TTNS.generarPlanoCapitaSinCosteoTNS"),
              withFiles(Reply().table("result", kResultFields, {}).value("files", 1).json(),
                        {{QStringLiteral("Plano"), QByteArray("SIN COSTEO")}}));
    EXPECT_TRUE(runs(f, "acSinCosteo").isEmpty());
    EXPECT_EQ(contents(file(QStringLiteral("Plano_Capita_202102_1.txt"))), QByteArray("SIN COSTEO"));
    EXPECT_TRUE(find<QAbstractButton>(f, QStringLiteral("btImprimir"))->isVisibleTo(f));
}

// The flat files are saved before the spreadsheet is asked for: a spreadsheet the server
// refuses says which files were saved, and where, instead of a bare error after which the
// run looks undone (run again, it saves every file a second time).
TEST_F(InterfaceTest, ASpreadsheetTheServerRefusesSaysTheCapitatedFlatFilesWereSaved)
{
    server.on(QStringLiteral("TTNS.generarPlanoCapitaTNS"),
              withFiles(Reply()
                            .table("result", kResultFields, {{"FC", 7, "100", "", "EPS S.A."}})
                            .table("Totales", kTotalesFields, {{"EPS S.A.", "FC", 7, "P1", "CENTRO", "1", "100", "0", "0"}})
                            .value("files", 2)
                            .json(),
                        {{QStringLiteral("Plano"), QByteArray("PLANO")}, {QStringLiteral("Margen"), QByteArray("MARGEN")}}));
    server.on(QStringLiteral("TTNS.generarExcelCapitaTNS"), StandInReply::exception(QStringLiteral("Sin plantilla")));
    auto* f = form();
    ASSERT_TRUE(f);
    flat(f);
    const QStringList shown = runs(f, "acPlano");
    ASSERT_EQ(shown.size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Los archivos planos de las Facturas Capitadas quedaron guardados en ")))
        << shown.first().toStdString();
    EXPECT_TRUE(shown.first().contains(QDir::toNativeSeparators(folder()))) << shown.first().toStdString();
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Sin plantilla"))) << shown.first().toStdString();
    EXPECT_EQ(contents(file(QStringLiteral("Plano_Capita_202102_1.txt"))), QByteArray("PLANO"));
    EXPECT_EQ(contents(file(QStringLiteral("Margen_Capita_202102_1.txt"))), QByteArray("MARGEN"));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Log_Cargue_202102_1.txt"))));
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Resumen_Capita_202102_1.xls"))));
    EXPECT_EQ(desktop.folders, QStringList{folder()});
}

// Replies that leave out a table mean it has no rows: never those an earlier call of the
// form left in the dataset (the document types of the opening, the totals or the
// accounting lines of the run before).
TEST_F(InterfaceTest, ARunWhoseReplyLeavesOutATableUsesNoRowsOfAnEarlierCall)
{
    server.on(QStringLiteral("TTNS.generarComprobanteEvento"), StandInReply::object(Reply().value("files", 0).json()));
    auto* f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(runs(f, "acEvento"),
        QStringList{QString::fromUtf8("Se finalizo el proceso de cargar Facturas por Evento a TNS. No se encontró "
                                      "ninguna factura para Cargar a TNS")});
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Log_Cargue_202102_1.txt"))));

    flat(f);
    server.on(QStringLiteral("TTNS.generarPlanoCapitaTNS"),
        withFiles(Reply()
                      .table("result", kResultFields, {})
                      .table("Totales", kTotalesFields, {{"EPS UNO", "FC", 7, "P1", "CENTRO", "1", "100", "0", "0"}})
                      .value("files", 2)
                      .json(),
            {{QStringLiteral("Plano"), QByteArray("PLANO")}, {QStringLiteral("Margen"), QByteArray("MARGEN")}}));
    server.on(QStringLiteral("TTNS.generarExcelCapitaTNS"),
        withFiles(Reply().value("files", 1).json(), {{QStringLiteral("Archivo"), QByteArray("XLS")}}));
    EXPECT_TRUE(runs(f, "acPlano").isEmpty()) << messages.texts().join('\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(file(QStringLiteral("Resumen_EPS UNO_1.txt"))));
    QFile::remove(file(QStringLiteral("Resumen_EPS UNO_1.txt")));
    server.on(QStringLiteral("TTNS.generarPlanoCapitaTNS"),
        withFiles(Reply().table("result", kResultFields, {}).value("files", 2).json(),
            {{QStringLiteral("Plano"), QByteArray("PLANO 2")}, {QStringLiteral("Margen"), QByteArray("MARGEN 2")}}));
    EXPECT_TRUE(runs(f, "acPlano").isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Resumen_EPS UNO_1.txt"))));
    const StandInRequest excel = calls(QStringLiteral("TTNS.generarExcelCapitaTNS")).last();
    EXPECT_FALSE(excel.json.contains("EPS UNO")) << excel.json.toStdString();

    server.on(QStringLiteral("TTNS.generarPlanoEventoTNS"),
        withFiles(Reply()
                      .table("result", kResultFields, {})
                      .table("Contable", kContableFields,
                          {{"CONTRIBUTIVO", "EPS SUR", "CENTRO", "FE", 1201, "1500",
                              QDateTime(QDate(2021, 2, 3), QTime()), "C", "EPS01", "01", "0"}})
                      .value("files", 1)
                      .json(),
            {{QStringLiteral("Plano"), QByteArray("EVENTO")}}));
    EXPECT_TRUE(runs(f, "acEvento").isEmpty()) << messages.texts().join('\n').toStdString();
    auto* contable = f->dataset(QStringLiteral("tbContable"));
    ASSERT_TRUE(contable && contable->Active());
    EXPECT_EQ(contable->RecordCount(), 1);
    server.on(QStringLiteral("TTNS.generarPlanoEventoTNS"),
        withFiles(Reply().table("result", kResultFields, {}).value("files", 1).json(),
            {{QStringLiteral("Plano"), QByteArray("EVENTO 2")}}));
    EXPECT_TRUE(runs(f, "acEvento").isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(!contable->Active() || contable->IsEmpty());
    EXPECT_TRUE(runs(f, "acPreliminar").isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(InterfaceTest, UnknownCodesAreRefusedAndAServerErrorStopsTheRun)
{
    reply("THospital.getSedeXCodigo", Reply().table("result", {"SedeId:I", "NombreSede"}, {}).json());
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado"}, {}).json());
    reply("THospital.getContratoXNumero",
          Reply().table("result", {"ContratoId:I", "NombreFdo", "Objeto"}, {{41, "EPS SUR", "CAPITA 2021"}}).json());
    auto* f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbSede"), QStringLiteral("99")), QString::fromUtf8("La Sede especificada no es válida"));
    EXPECT_EQ(f->editor(QStringLiteral("dbSede"))->Tag(), 0);
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbSede"), QString()), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbEntidadId"), QStringLiteral("X")),
              QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbEntidadId"), QString()), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbContratoId"), QStringLiteral("C-1")), QString());
    EXPECT_EQ(f->editor(QStringLiteral("dbContratoId"))->Tag(), 41);
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbContrato"))->text(), QStringLiteral("EPS SUR.  CAPITA 2021"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbContratoOt"), QStringLiteral("C-1")), QString());
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbContratoOt"))->text(), QStringLiteral("EPS SUR. CAPITA 2021"));

    server.on(QStringLiteral("TTNS.generarPlanoEventoTNS"), StandInReply::exception(QStringLiteral("Sin periodo")));
    flat(f);
    const QStringList shown = runs(f, "acEvento");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Sin periodo"))) << shown.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Plano_Evento_202102_1.txt"))));
    EXPECT_FALSE(find<QAbstractButton>(f, QStringLiteral("btImprimir"))->isVisibleTo(f));
}

TEST_F(InterfaceTest, TheOlderFormSavesUnderItsFixedNamesAndSendsTheTotalsOnlyForCapitatedInvoices)
{
    reply("TTNS.generarComprobanteEvento", twoResults());
    auto* f = form("TfrmAccountingExportView");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("cbRadicado")), nullptr);
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbTitulo"))->text(), QStringLiteral("INTERFACE CONTABLE TNS"));
    f->editor(QStringLiteral("cbTotalizado"))->setEditValue(QStringLiteral("P"));
    EXPECT_TRUE(runs(f, "acEvento").isEmpty());
    EXPECT_EQ(sentField(calls(QStringLiteral("TTNS.generarComprobanteEvento")).last(), "Totalizado").toString(), QString());
    EXPECT_EQ(contents(file(QStringLiteral("Cargue_TNS_1.txt"))),
              QByteArray("FE - 1201  Valor: 1,500.00\r\nFE - 1202  Valor: 80.50  => Sin tercero\r\n"));

    server.on(QStringLiteral("TTNS.generarPlanoCapita"),
              withFiles(Reply()
                            .table("result", kResultFields, {})
                            .table("Totales", kTotalesFields, {})
                            .value("files", 2)
                            .json(),
                        {{QStringLiteral("Plano"), QByteArray("P")}, {QStringLiteral("Margen"), QByteArray("M")}}));
    flat(f);
    EXPECT_EQ(find<QAbstractButton>(f, QStringLiteral("btAceptar"))->text(), QStringLiteral("Generar Plano Evento"));
    EXPECT_TRUE(runs(f, "acCapita").isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(sentField(calls(QStringLiteral("TTNS.generarPlanoCapita")).last(), "Totalizado").toString(), QStringLiteral("P"));
    EXPECT_EQ(contents(file(QStringLiteral("Plano_TNS_1.txt"))), QByteArray("P"));
    EXPECT_EQ(contents(file(QStringLiteral("Margen_TNS_1.txt"))), QByteArray("M"));
    EXPECT_EQ(desktop.folders, QStringList{folder()});

    // The event flat file ends in the designer on its accounting lines.
    server.on(QStringLiteral("TTNS.generarPlanoEvento"),
              withFiles(Reply().table("result", kResultFields, {}).table("Contable", kContableFields, {}).value("files", 1).json(),
                        {{QStringLiteral("Plano"), QByteArray("EVENTO")}}));
    EXPECT_TRUE(runs(f, "acEvento").isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(contents(file(QStringLiteral("Plano_TNS_1.txt"))), QByteArray("EVENTO"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Design);
}

} // namespace
