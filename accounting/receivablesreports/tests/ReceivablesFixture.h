#pragma once
// What the receivables reports' tests start from: the module over "RECEIVABLESREPORTS.BPL"
// with every right, a fixed clock, the user's prefixes and document types, the accounts
// with the company row, two snapshots, and the ways a user drives the parameter forms
// and finds their data views.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QAction>

namespace receivablesreports_tests {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kItemCols{"TipoDocId:S4", "Documento:I", "FechaDoc:D", "Vencimiento:D", "NumeroNit:S20", "NombreTerc",
                            "TipoCtaId:I",  "MovtoDeb:C",  "MovtoCre:C", "Corriente:C",  "SaldoDoc1:C",   "SaldoDoc2:C",
                            "SaldoDoc3:C",  "SaldoDoc4:C", "SaldoDoc5:C", "SaldoDoc6:C", "CuentaId:S16"};
const QStringList kEmpresaCols{"NombreEmp", "EdadCar1:C", "EdadCar2:C", "EdadCar3:C", "EdadCar4:C", "EdadCar5:C",
                               "CodClasif1:S30", "CodClasif2:S30", "DiasCPre:I"};

inline QVariantList item(const char* ATipo, int ADocumento, const QDateTime& AVence, const char* ANit, int ACuenta, double ADeb,
                  double ACre, double ACorriente)
{
    return {ATipo, ADocumento, naive::dateTime(2026, 10, 1), AVence, ANit, QStringLiteral("CLIENTE %1").arg(ANit), ACuenta,
            ADeb, ACre, ACorriente, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, "130505"};
}

// The column names of a table parameter, in the order sent.
inline QStringList columnsOf(const QString& ALine)
{
    const QJsonObject o = QJsonDocument::fromJson(ALine.section('=', 1).toUtf8()).object();
    QStringList out;
    for (const QJsonValue& c : o.value(QStringLiteral("table")).toArray())
        out << c.toArray().at(0).toString();
    return out;
}

class ReceivablesTest : public moduletest::ModuleFixture {
protected:
    ReceivablesTest() : ModuleFixture(QStringLiteral("RECEIVABLESREPORTS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        report::ReportUi::setInstance(&ui);
        reply(QStringLiteral("TContable.getPrefijosTiposDocXUsu"),
              Reply()
                  .table("result", {"PrefijoId:I", "CodigoPre:S10", "NombrePre"}, {{3, "FV", "VENTAS"}, {5, "FX", "EXPORTACION"}, {7, "FE", "ELECTRONICA"}})
                  .table("TiposDoc", {"TipoDocId:S4", "NombreTDoc"}, {{"FV", "FACTURA"}, {"R'X", "RARA"}}));
        reply(QStringLiteral("TContable.getEmpCuentasTipoCuenta"),
              Reply()
                  .table("result", {"CuentaId:S16", "NombreCuenta"}, {{"130505", "CLIENTES NACIONALES"}})
                  .table("Empresa", {"NombreEmp", "CodClasif1:S30", "CodClasif2:S30"}, {{"CLINICA", "ZONA", ""}}));
        reply(QStringLiteral("TContable.getPeriodosCartera"),
              Reply().table("result", {"PeriodoId:I", "NombrePer", "FechaMod:D", "FechaPer:D"},
                            {{202611, "NOVIEMBRE 2026", naive::dateTime(2026, 12, 1), naive::dateTime(2026, 11, 30)}}));
        detalle({item("FV", 10, naive::dateTime(2026, 12, 17), "800", 3, 100, 40, 0),
                 item("FV", 11, naive::dateTime(2026, 12, 18), "800", 3, 100, 0, 100),
                 item("NC", 12, naive::dateTime(2026, 12, 20), "900", 4, 40, 100, 60)});
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }
    void detalle(const QList<QVariantList>& ARows, const QVariantList& AEmpresa = {"CLINICA", 1.0, 2.0, 3.0, 0.0, 0.0, "ZONA", "", 10})
    {
        reply(QStringLiteral("TContableInf.getDetalleCarteraImpr"),
              Reply().table("result", kItemCols, ARows).table("Empresa", kEmpresaCols, {AEmpresa}));
    }
    ReportLauncherForm* variant(const char* AInforme) { return report("TfrmReceivablesReportsView", AInforme); }
    ReportLauncherForm* report(const char* AClass, const char* AInforme)
    {
        auto* f = qobject_cast<ReportLauncherForm*>(
            open(QLatin1String(AClass), {QStringLiteral("Informe=") + QLatin1String(AInforme)}));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    QStringList runs(ReportLauncherForm* f, const char* AAction)
    {
        messages.clear();
        fd::trigger(f, QLatin1String(AAction));
        return messages.texts();
    }
    static QString param(ReportLauncherForm* f, const char* AField) { return f->tbParams()->FieldByName(QLatin1String(AField))->AsString(); }
    static QString caption(ReportLauncherForm* f, const char* AName)
    {
        QWidget* w = f->control(QLatin1String(AName));
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->buddy() == w)
                return l->text();
        return {};
    }
    static bool shown(ReportLauncherForm* f, const char* AName) { return !f->control(QLatin1String(AName))->isHidden(); }
    ReportResultGridForm* dataView(const char* AClass = "TfrmReceivablesReportsData")
    {
        const auto* opened = request(QLatin1String(AClass));
        return opened ? qobject_cast<ReportResultGridForm*>(opened->form.data()) : nullptr;
    }

    ManualClock clock{naive::dateTime(2026, 12, 18, 10, 0)};
    ScopedClock scopedClock{clock};
    report::RecordingReportUi ui;
};

} // namespace receivablesreports_tests
