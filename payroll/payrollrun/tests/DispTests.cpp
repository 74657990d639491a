// The bank dispersion against the stand-in: the employees to pay and the accounts that can
// pay, the account required before the server is asked, the server's bank file saved
// unchanged and private under Temp/PlanosBanco with a name that cannot leave that folder,
// nothing written on a refusal, and the data view over a copy of the rows.
#include "payroll/payrollrun/tests/SheetFixture.h"

#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

namespace payrollrun_tests {
namespace {

const QStringList kDispCols{"ContratoId:I", "TipoDoc:S4",  "NumeroNit:S20", "NombreTerc:S120", "CuentaNro:S30",
                            "NetoPagar:C",  "CodigoBco:S10", "NombreBco:S60", "TipoCta:S4"};

class DispTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        reply(QStringLiteral("TNomina.getDispersionFondosImpr"),
              Reply()
                  .table("result", kDispCols,
                         {{8, "CC", "1008", "LUIS PEREZ", "7788-1", 970000.0, "007", "BANCOLOMBIA", "AH"},
                          {9, "CC", "1009", "EVA GOMEZ", "001-2", 953000.5, "001", "BANCO DE BOGOTA", "CC"},
                          {7, "CC", "1007", "ANA RUIZ", "001-1", 1296000.0, "001", "BANCO DE BOGOTA", "AH"}})
                  .table("Periodo", {"PeriodoId:I", "NombrePer:S60", "NombreTLiq:S60"},
                         {{202403, "Marzo 2024", "Nomina Quincenal"}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SANTA LUCIA"}})
                  .table("Cuentas", {"CuentaId:S20", "NombreCuenta:S120"},
                         {{"111005.01", "BANCO X CTA CTE"}, {"111005.02", "BANCO Y AHORROS"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        SheetFixture::TearDown();
    }
    void bankFile(const QString& banco)
    {
        StandInReply r = StandInReply::object(Reply().value(QStringLiteral("NombreBanco"), banco).value(QStringLiteral("files"), 1));
        r.files[QStringLiteral("Archivo")] = bytes;
        server.on(QStringLiteral("TContable.GenerarArchivoPlanoBanco"), r);
    }
    TfrmBase* openDisp() { return open(QStringLiteral("TfrmPayrollRunDisp"), {"PeriodoId=202403", "PlanillaId=7"}); }
    static QString planos() { return GetTempDirectory() + QStringLiteral("PlanosBanco/"); }

    const QByteArray bytes{"1900123456\tNM\r\n61007\t001-1\t\xD1" "1296000\r\n"};
    report::RecordingReportUi ui;
};

TEST_F(DispTest, OpeningListsTheEmployeesByBankAndTheAccountsAfterThePrompt)
{
    TfrmBase* f = openDisp();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    EXPECT_EQ(f->Caption(), QStringLiteral("Dispersión de Fondos"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getDispersionFondosImpr")), (QStringList{"PeriodoId=202403", "PlanillaId=7"}));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbPeriodo"))->text(), QStringLiteral("202403-Marzo 2024"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbEmpleados"))->text(), QStringLiteral("3 Empleados"));
    auto* cuenta = find<ImageComboBox>(f, QStringLiteral("dbCuenta"));
    ASSERT_EQ(cuenta->count(), 3);
    EXPECT_EQ(cuenta->itemText(0), QStringLiteral("-- Seleccione una Cuenta de Banco -- "));
    EXPECT_EQ(cuenta->itemText(1), QStringLiteral("BANCO X CTA CTE"));
    EXPECT_EQ(cuenta->currentIndex(), -1);
    auto* detalle = f->findChild<TClientDataSet*>(QStringLiteral("tbDetalle"));
    EXPECT_EQ(detalle->IndexFieldNames(), QStringLiteral("NombreBco;NombreTerc"));
    QStringList menu;
    for (QAction* a : find<QMenu>(f, QStringLiteral("mnImprimir"))->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu, (QStringList{"Imprimir Documento", "Presentación Preliminar", "Vista de Datos", "Generar Planos x Bancos",
                                 "-", "Modificar Diseño"}));
}

TEST_F(DispTest, WithoutAnAccountNothingIsAsked)
{
    bankFile(QStringLiteral("BANCO X"));
    TfrmBase* f = openDisp();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    auto* cuenta = find<ImageComboBox>(f, QStringLiteral("dbCuenta"));
    // Nothing chosen, then the prompt itself.
    for (int item : {-1, 0}) {
        cuenta->setItemIndex(item);
        ASSERT_TRUE(run(f, QStringLiteral("acPlanos")));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha seleccionado la cuenta de donde se realizaría el pago"));
    }
    EXPECT_TRUE(calls(QStringLiteral("TContable.GenerarArchivoPlanoBanco")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(planos()));
}

TEST_F(DispTest, TheServersBankFileIsSavedUnchangedAndPrivateAndItsFolderOpened)
{
    bankFile(QStringLiteral("BANCO X"));
    TfrmBase* f = openDisp();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    find<ImageComboBox>(f, QStringLiteral("dbCuenta"))->setItemIndex(1);
    ASSERT_TRUE(run(f, QStringLiteral("acPlanos")));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts());
    const StandInRequest sent = calls(QStringLiteral("TContable.GenerarArchivoPlanoBanco")).value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"CuentaId", "TipoPago", "DescPago", "Registros"}));
    EXPECT_EQ(sent.param(QStringLiteral("CuentaId")), QStringLiteral("111005.01"));
    EXPECT_EQ(sent.param(QStringLiteral("TipoPago")), QStringLiteral("NM"));
    EXPECT_EQ(sent.param(QStringLiteral("DescPago")), QStringLiteral("MARZO 2024 NOMINA QUINCENAL"));
    const QList<QVariantMap> registros = formdriver::tableRows(sent.param(QStringLiteral("Registros")));
    ASSERT_EQ(registros.size(), 3);
    EXPECT_EQ(registros[0].value(QStringLiteral("NombreTerc")).toString(), QStringLiteral("ANA RUIZ"));

    const QString file = planos() + QStringLiteral("BANCO X202403_1.txt");
    EXPECT_EQ(contents(file), bytes);
    EXPECT_EQ(QFile(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                           QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(QFile(planos()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther),
              QFileDevice::Permissions());
    ASSERT_EQ(desktop.folders.size(), 1);
    EXPECT_EQ(QDir(desktop.folders.first()), QDir(planos()));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(DispTest, TheBanksNameNeverTakesTheFileOutOfItsFolder)
{
    TfrmBase* f = openDisp();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    find<ImageComboBox>(f, QStringLiteral("dbCuenta"))->setItemIndex(2);
    const struct {
        const char* banco;
        const char* file;
    } cases[] = {{"..\\x/BANCO Y", "BANCO Y202403_1.txt"}, {"BANCO: S.A.$", "BANCO SA202403_1.txt"}, {"", "202403_1.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banco);
        bankFile(QString::fromUtf8(c.banco));
        ASSERT_TRUE(run(f, QStringLiteral("acPlanos")));
        EXPECT_EQ(contents(planos() + QLatin1String(c.file)), bytes);
    }
    EXPECT_EQ(calls(QStringLiteral("TContable.GenerarArchivoPlanoBanco")).last().param(QStringLiteral("CuentaId")),
              QStringLiteral("111005.02"));
    EXPECT_EQ(QDir(planos()).entryList(QDir::Files).size(), 3);
}

TEST_F(DispTest, ARefusalWritesNoFile)
{
    server.on(QStringLiteral("TContable.GenerarArchivoPlanoBanco"), StandInReply::exception(QStringLiteral("Cuenta sin formato de banco")));
    TfrmBase* f = openDisp();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    find<ImageComboBox>(f, QStringLiteral("dbCuenta"))->setItemIndex(1);
    ASSERT_TRUE(run(f, QStringLiteral("acPlanos")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Cuenta sin formato de banco"));
    EXPECT_TRUE(QDir(planos()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(desktop.folders.isEmpty());
}

TEST_F(DispTest, TheDataViewShowsACopyOfTheRowsWithTheNetPaySummed)
{
    TfrmBase* f = openDisp();
    ASSERT_NE(f, nullptr) << s(messages.texts());
    bool shown = false;
    onModal(QStringLiteral("TfrmPayrollRunDDis"), [&](TfrmBase& form) {
        shown = true;
        auto* view = qobject_cast<ReportResultGridForm*>(&form);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Caption(), QStringLiteral("Dispersión de Fondos"));
        EXPECT_TRUE(view->windowState() & Qt::WindowMaximized);
        EXPECT_NE(view->tbInforme(), f->findChild<TClientDataSet*>(QStringLiteral("tbDetalle")));
        GridView* grid = view->tvDatos;
        EXPECT_EQ(grid->recordCount(), 3);
        GridColumn* neto = grid->columnByField(QStringLiteral("NetoPagar"));
        EXPECT_EQ(neto->Caption(), QStringLiteral("Neto a Pagar"));
        EXPECT_FALSE(neto->Options.Sorting);
        EXPECT_EQ(grid->footerText(neto), QStringLiteral("3,219,000.50"));
        EXPECT_TRUE(view->acExcelExecute().endsWith(QStringLiteral("Despersion_Fondos_1.xlsx")));
        ASSERT_TRUE(run(view, QStringLiteral("acCerrar")));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acVistaDatos")));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts());
}

} // namespace
} // namespace payrollrun_tests
