#pragma once
// What the tests of the sales reports' parameter forms share: the module loaded on the
// stand-in for a signed-in user with the rights to run and design, the printing recorded,
// and the steps a test takes on a report form (open it, run an action, read the filter
// record sent, read a column of the rows, find the data view opened).
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "testing/moduletest/ModuleFixture.h"

namespace salesreporttest {

namespace fd = formdriver;

class SalesReportFixture : public moduletest::ModuleFixture {
protected:
    SalesReportFixture() : ModuleFixture(QStringLiteral("SALESREPORT.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        report::ReportUi::setInstance(&ui);
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }
    // A report's rows and the company row of its reply.
    static QByteArray rows(const QStringList& AFields, const QList<QVariantList>& ARows)
    {
        return moduletest::Reply()
            .table("result", AFields, ARows)
            .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DEMO"}})
            .json();
    }
    // The server calls since ABefore requests, the rights asked left out.
    QStringList loadsSince(int ABefore)
    {
        QStringList loads = sentMethods(ABefore);
        loads.removeAll(QStringLiteral("TConsole.getPermisosPrg"));
        return loads;
    }
    ReportLauncherForm* launcher(const char* AClass, const QStringList& ALines = {})
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(QLatin1String(AClass), ALines));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    // The messages an action of the form showed.
    QStringList run(ReportLauncherForm* form, const char* actionName)
    {
        messages.clear();
        fd::trigger(form, QString::fromLatin1(actionName));
        return messages.texts();
    }
    // The filter record of the last call of the method.
    QVariantMap sent(const char* AMethod)
    {
        const QList<StandInRequest> runs = calls(QLatin1String(AMethod));
        return runs.isEmpty() ? QVariantMap() : fd::tableRows(runs.last().param(QStringLiteral("Params"))).value(0);
    }
    static void expectSent(const QVariantMap& ASent, const QVariantMap& AExpected, const char* ACase = "")
    {
        for (auto it = AExpected.cbegin(); it != AExpected.cend(); ++it)
            EXPECT_EQ(ASent.value(it.key()).toString(), it.value().toString()) << ACase << " " << it.key().toStdString();
    }
    // A field's values over the rows in their current order.
    static QStringList column(TClientDataSet* AData, const char* AField)
    {
        QStringList out;
        for (AData->First(); !AData->Eof(); AData->Next())
            out << AData->FieldByName(QLatin1String(AField))->AsString();
        AData->First();
        return out;
    }
    ReportResultGridForm* view(const char* AClass)
    {
        const fd::TestShell::Request* r = request(QLatin1String(AClass));
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }

    report::RecordingReportUi ui;
};

} // namespace salesreporttest
