#pragma once
// What every test of the FixedAssetReport module starts from: the module over
// "FIXEDASSETREPORT.BPL" on 15 March 2025 (a manual clock), every right granted, the
// report outputs recorded, the code look-ups answering one known code each, and a reply
// of each report method with a few rows and the company.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "testing/moduletest/ModuleFixture.h"

#include <memory>

namespace fartest {

namespace fd = formdriver;
using formdriver::Reply;

inline std::string s(const QString& q) { return q.toStdString(); }

// The asset list's and the by-account report's columns.
inline const QStringList kActivoCols{
    "CodigoAct:S20", "NombreAct",       "CodigoGrp:S8",  "NombreGrp",     "NitRespon:S20",  "NombreRes",
    "CodigoCar:S10", "NombreCar",       "FechaCompra:D", "FechaVenceGrt:D", "ValorCompra:C", "VidaUtil:I",
    "Mejoras:C",     "DepAcum:C",       "ValorAct:C",    "VidaUtilNif:I", "DepAcumNif:C",   "ValorActNif:C",
    "Estado:S2",     "Marca",           "Modelo",        "Serial",        "Ubicacion",      "CuentaInvId:S20",
    "CuentaDepId:S20", "CuentaSldId:S20"};

// An asset row: amounts in whole pesos (compra, mejoras, depreciación, and the NIIF
// book's depreciation a tenth less).
QVariantList activo(const QString& codigo, const QString& nombre, const QString& estado, qint64 compra, qint64 mejoras,
                    qint64 depreciacion, const QString& cuenta = QStringLiteral("1528.05"));

class FixedAssetReportTest : public moduletest::ModuleFixture {
protected:
    FixedAssetReportTest() : ModuleFixture(QStringLiteral("FIXEDASSETREPORT.BPL")) {}

    void SetUp() override;
    void TearDown() override;

    ReportLauncherForm* launcher(const QString& cls, const QStringList& lines = {});
    // The data view a parameter form opened last.
    ReportResultGridForm* view(const QString& cls) const;
    // Runs an action of the form; the messages it showed.
    QStringList runAction(ReportLauncherForm* form, const char* actionName);
    // A field of the one record sent as "Params" by the latest call ("<absent>" when none).
    QVariant sentParam(const QString& classMethod, const QString& field) const;
    // The rows of a dataset as the named fields joined by "|", in their order.
    static QStringList rowsOf(TClientDataSet* rows, const QStringList& fields);
    // Makes the reply of a report method: the rows and the company.
    void rows(const QString& method, const QStringList& columns, const QList<QVariantList>& data);
    // Empties a look-up as the user does (keys, not code) and leaves it: its refusal, "" when none.
    static QString emptyAndLeave(QObject* form, const char* box);
    // Grants "DSG" on one program only ("RUN" on every one).
    void designOnlyOn(const QString& program);

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
    report::RecordingReportUi ui;
    QStringList granted;   // the programs designOnlyOn granted, in order
};

} // namespace fartest
