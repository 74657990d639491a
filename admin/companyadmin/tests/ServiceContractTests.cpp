// The service contract: its print checks the contract data in order before any output,
// binds the record alone as "Contrato", closes after printing (even when the report could
// not be made) and keeps the designer behind its right; the yearly value update sends the
// chosen date and reports the companies raised in a text file, or says none was due.
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <memory>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kContractRecordCols{"EmpresaId:I", "NumeroNit",    "NombreEmpr", "NombreRepr", "CedulaRepr",
                                "CiuCamaraCom", "Funcionalidad", "Usuarios:I", "ValorMes:C", "ContratoNro"};

QVariantList contractRow()
{
    return {4, "900123", "CLINICA NORTE", "ANA PEREZ", "52111222", "BOGOTA", "FACTURACION", 3, "350000.50", "C-1"};
}

class ServiceContractTest : public moduletest::ModuleFixture {
protected:
    ServiceContractTest() : ModuleFixture(QStringLiteral("COMPANYADMIN.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        DesktopService::setInstance(&desktop);
        sessionRow(QStringLiteral("EmpresaId"), 1);
        permisos(QStringLiteral("RUN=S,MOD=S,DSG=S"));
        contract(contractRow());
        QDir(folder.path()).mkpath(QStringLiteral("Reportes"));
    }
    void TearDown() override
    {
        DesktopService::setInstance(nullptr);
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }
    void contract(const QVariantList& row) { reply("TConsole.getEmpresaImpr", Reply().table("result", kContractRecordCols, {row})); }
    // The design the module ships, beside the test's program.
    void shippedDesign() { ASSERT_FALSE(shipDesign(QStringLiteral("CompanyAdmin"), QStringLiteral("COMPANYADMINIMP")).isEmpty()); }
    // The print form, kept after it closes so that its closing can be seen.
    TfrmBase* openPrint()
    {
        TfrmBase* f = open(QStringLiteral("TfrmCompanyAdminImpr"), {"EmpresaId=4"});
        closed = false;
        if (f) {
            f->setFreeOnClose(false);
            f->OnClose = [this](TfrmBase&, TCloseAction&) { closed = true; };
        }
        return f;
    }
    bool closed = false;

    report::RecordingReportUi ui;
    RecordingDesktopService desktop;
};

TEST_F(ServiceContractTest, TheContractIsPreviewedAloneAsContratoAndTheFormStaysOpen)
{
    shippedDesign();
    TfrmBase* impr = openPrint();
    ASSERT_TRUE(impr);
    EXPECT_EQ(impr->Caption(), QStringLiteral("Imprimir Contrato SAAS"));
    EXPECT_EQ(lastParams("TConsole.getEmpresaImpr"), QStringList{"EmpresaId=4"});
    EXPECT_EQ(find<QLabel>(impr, "lbNumeroNit")->text(), QStringLiteral("900123"));
    EXPECT_EQ(find<QLabel>(impr, "lbNombreEmpr")->text(), QStringLiteral("CLINICA NORTE"));
    ASSERT_TRUE(run(impr, "acPreliminar"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("COMPANYADMINIMP"));
    EXPECT_EQ(ui.entries[0].dataSets, QStringList{"Contrato"});
    EXPECT_GE(ui.entries[0].pages, 1);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(ServiceContractTest, PrintingClosesTheFormEvenWhenTheReportCannotBeMade)
{
    struct Case {
        const char* name;
        bool usable;
    };
    for (const Case& c : {Case{"with the design", true}, Case{"with a design the contract cannot fill", false}}) {
        SCOPED_TRACE(c.name);
        ui.entries.clear();
        const QString design = folder.filePath(QStringLiteral("Reportes/CompanyAdmin/COMPANYADMINIMP.qrep"));
        QFile::remove(design);
        QDir().mkpath(QFileInfo(design).absolutePath());
        if (c.usable) {
            shippedDesign();
        } else {
            QFile broken(design);
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
            broken.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="COMPANYADMINIMP" width="216" height="279" margins="10,10,10,10" fontSize="8">
  <band type="MasterData" height="5" dataset="Otro"><memo x="0" y="0" w="100" h="5">[Otro."Nada"]</memo></band>
</report>
)");
        }
        TfrmBase* impr = openPrint();
        ASSERT_TRUE(impr);
        const QStringList shown = shownBy(impr, QStringLiteral("acImprimir"));
        EXPECT_EQ(ui.entries.size(), c.usable ? 1u : 0u);
        if (c.usable)
            EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Print);
        EXPECT_EQ(shown.isEmpty(), c.usable) << shown.join('\n').toStdString();
        EXPECT_TRUE(closed);
    }
}

TEST_F(ServiceContractTest, IncompleteContractDataStopsEveryOutputAtTheFirstMissingItem)
{
    shippedDesign();
    struct Case {
        int column;
        QVariant value;
        const char* message;
    };
    const Case cases[] = {
        {3, "", "No se ha especificado el nombre del Representante Legal"},
        {4, "  ", "No se ha especificado el número de documento del Representante Legal"},
        {5, QVariant(), "No se ha especificado la ciudad de expedición de la cédula del representante legal"},
        {1, "", "No se ha especificado el número de nit de la empresa"},
        {6, "", "No se ha especificado la funcionalidad contratada"},
        {7, 0, "No se ha especificado el número de usuarios simultaneos"},
        {8, "0", "No se ha especificado el valor mensual del servicio"},
        {8, "-10.25", "No se ha especificado el valor mensual del servicio"},
        {8, "0.01", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "complete");
        QVariantList row = contractRow();
        row[c.column] = c.value;
        contract(row);
        ui.entries.clear();
        TfrmBase* impr = openPrint();
        ASSERT_TRUE(impr);
        for (const char* output : {"acImprimir", "acPreliminar", "acDiseno"}) {
            SCOPED_TRACE(output);
            const QStringList shown = shownBy(impr, QLatin1String(output));
            if (!c.message)
                continue;
            EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(ui.entries.empty());
            EXPECT_FALSE(closed);
        }
        if (!c.message)
            EXPECT_FALSE(ui.entries.empty());
    }
    // The first missing item is told when several are.
    QVariantList row = contractRow();
    row[4] = "";
    row[8] = "0";
    contract(row);
    TfrmBase* impr = openPrint();
    ASSERT_TRUE(impr);
    EXPECT_EQ(shownBy(impr, QStringLiteral("acPreliminar")),
              QStringList{"No se ha especificado el número de documento del Representante Legal"});
}

TEST_F(ServiceContractTest, TheDesignerNeedsItsRightAndABadCompanyIdOpensNothing)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    TfrmBase* impr = openPrint();
    ASSERT_TRUE(impr);
    EXPECT_FALSE(action(impr, QStringLiteral("acDiseno"))->isEnabled());
    EXPECT_TRUE(action(impr, QStringLiteral("acPreliminar"))->isEnabled());
    const int before = int(calls("TConsole.getEmpresaImpr").size());
    for (const QStringList& lines : {QStringList{}, QStringList{"EmpresaId=CUATRO"}}) {
        SCOPED_TRACE(lines.join(',').toStdString());
        TfrmBase* opened = nullptr;
        EXPECT_THROW(opened = open(QStringLiteral("TfrmCompanyAdminImpr"), lines), AppError);
        EXPECT_EQ(opened, nullptr);
    }
    EXPECT_EQ(int(calls("TConsole.getEmpresaImpr").size()), before);
}

// A reply without the company's contract record opens no print: it would only refuse
// each output with a missing field of a record that never came.
TEST_F(ServiceContractTest, AReplyWithoutTheCompanyOpensNoPrint)
{
    for (const Reply& r : {Reply().table("result", kContractRecordCols, {}), Reply().value("result", "OK")}) {
        reply("TConsole.getEmpresaImpr", r);
        TfrmBase* opened = nullptr;
        QString message;
        try {
            opened = open(QStringLiteral("TfrmCompanyAdminImpr"), {"EmpresaId=4"});
        } catch (const AppError& e) {
            message = e.message();
        }
        EXPECT_EQ(opened, nullptr);
        EXPECT_EQ(message, QString::fromUtf8("El servidor no devolvió los datos del contrato de la empresa 4"));
    }
}

// ---------------------------------------------------------------- yearly value update

const QStringList kAumentoCols{"EmpresaId:I", "NombreEmpr", "Descripcion:S250"};

class ValueUpdateTest : public ServiceContractTest {
protected:
    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(naive::dateTime(2025, 3, 5, 9, 0));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ServiceContractTest::SetUp();
    }
    void TearDown() override
    {
        ServiceContractTest::TearDown();
        scopedClock.reset();
        clock.reset();
    }
    ProcessPanel* form()
    {
        auto* p = dynamic_cast<ProcessPanel*>(open(QStringLiteral("TfrmCompanyAdminVPre")));
        EXPECT_TRUE(p);
        return p;
    }
    static QString fileText(const QString& name)
    {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

TEST_F(ValueUpdateTest, NothingDueIsToldAndWritesNoFile)
{
    reply("TInventar.VerificarServicioSAAS", Reply().table("result", kAumentoCols, {}));
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Caption(), QStringLiteral("Actualizar Valor SAAS"));
    auto* fecha = find<DateEdit>(p, "edFechaLiq");
    EXPECT_EQ(fecha->Date(), naive::dateTime(2025, 3, 5));
    EXPECT_EQ(p->FocusCtl(), fecha);
    fecha->setDate(naive::dateTime(2025, 4, 30));
    messages.clear();
    ASSERT_TRUE(p->run(0));
    EXPECT_EQ(lastParamNames("TInventar.VerificarServicioSAAS"), QStringList{"FechaLiq"});
    EXPECT_EQ(calls("TInventar.VerificarServicioSAAS").size(), 1);
    EXPECT_EQ(messages.texts(),
              QStringList{"No se encontró suscripciones pendientes de aplicar aumento para el periodo especificado"});
    EXPECT_TRUE(p->lastRowsFile().isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(ValueUpdateTest, TheCompaniesRaisedGoOnePerLineToTheNextFreeFile)
{
    reply("TInventar.VerificarServicioSAAS",
          Reply().table("result", kAumentoCols,
                        {{7, "CLINICA NORTE", "Aumento I.P.C. 5,20%: $ 350.000 a $ 368.200"},
                         {3, "LABORATORIO SUR", "Aumento Salario Mínimo 9,54%"}}));
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    messages.clear();
    ASSERT_TRUE(p->run(0));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const QString first = p->lastRowsFile();
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Empresas_1.txt"));
    EXPECT_EQ(fileText(first), QStringLiteral("7 - CLINICA NORTE:  Aumento I.P.C. 5,20%: $ 350.000 a $ 368.200\r\n"
                                              "3 - LABORATORIO SUR:  Aumento Salario M\u00EDnimo 9,54%\r\n"));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened[0], first);
    // The first file still open in another program (its lock file beside it): the next
    // run takes the following number; once closed, the first number is free again.
    const QFileInfo info(first);
    QFile lock(info.path() + QStringLiteral("/.~lock.") + info.fileName() + QLatin1Char('#'));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    ASSERT_TRUE(p->run(0));
    EXPECT_EQ(QFileInfo(p->lastRowsFile()).fileName(), QStringLiteral("Empresas_2.txt"));
    ASSERT_TRUE(lock.remove());
    ASSERT_TRUE(p->run(0));
    EXPECT_EQ(QFileInfo(p->lastRowsFile()).fileName(), QStringLiteral("Empresas_1.txt"));
}

TEST_F(ValueUpdateTest, AnEmptyDateSendsNothing)
{
    reply("TInventar.VerificarServicioSAAS", Reply().table("result", kAumentoCols, {}));
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    find<DateEdit>(p, "edFechaLiq")->clear();
    EXPECT_EQ(shownBy(p, QStringLiteral("acAbrirPer")), QStringList{"No se ha especificado la fecha de aumento"});
    EXPECT_TRUE(calls("TInventar.VerificarServicioSAAS").isEmpty());
}

} // namespace
