#pragma once
// What every test of the ContractSettlement module starts from: the module fixture over
// "CONTRACTSETTLEMENT.BPL", a manual clock on 15/03/2024, a desktop that records what it
// opens, a recorder of prints, every right granted, three settlements (40 open with
// supporting files, 41 closed with its voucher, 42 voided), and the doubles of the forms
// of other modules.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <memory>

namespace cstest {

namespace fd = formdriver;
using formdriver::Reply;

inline const QStringList kLiquidaCols{
    "LiquidaId:I", "ContratoId:I",  "NumeroNit:S20", "NombreTerc",  "FechaIngreso:D", "FechaFinal:D", "FechaLiq:D",
    "CodigoCar:S10", "NombreCar",   "CodigoProy:S20", "NombreProy", "CodigoRet:S10",  "NombreRet",    "Descripcion",
    "Estado:S2",   "TipoDocId:S5",  "Documento:L",   "AnexosId:I",  "PeriodoId:I",    "PlanillaId:I", "Devengados:C",
    "Descuentos:C", "NetoPagar:C"};

inline QVariantList liquidacion(int id, const QString& estado, int anexosId = 0, const QString& tipoDoc = QString(),
                                qint64 documento = 0, int devengados = 2500000)
{
    return {id, id - 30, QString::number(1000 + id), QStringLiteral("EMPLEADO %1").arg(id),
            QDateTime(QDate(2022, 2, 1), QTime()), QDateTime(QDate(2024, 2, 29), QTime()),
            QDateTime(QDate(2024, 3, 5), QTime()), "219", "AUXILIAR", "01.01", "ADMINISTRACION", "R01",
            "RENUNCIA VOLUNTARIA", "RETIRO", estado, tipoDoc, documento, anexosId, 12, 7, devengados, 300000,
            devengados - 300000};
}

inline QByteArray liquidaciones()
{
    return Reply().table("result", kLiquidaCols,
                         {liquidacion(40, "AC", 9), liquidacion(41, "CE", 0, "NL", 120), liquidacion(42, "AN")});
}

inline QByteArray unaLiquidacion(const QVariantList& row, const QString& name = QStringLiteral("result"))
{
    return Reply().table(name, kLiquidaCols, {row});
}

// The settlement editor's record and the employee's contract.
inline const QStringList kRegistroCols{"LiquidaId:I", "ContratoId:I", "TerceroId:I", "NumeroNit:S20", "FechaLiq:D",
                                       "FechaFinal:D", "CodigoRet:S10", "CausalId:I", "NombreRet", "Descripcion",
                                       "Estado:S2"};
inline const QStringList kContratoCols{"ContratoId:I", "TerceroId:I",   "NombreTerc",     "Salario:C",     "TipoContrato:I",
                                       "TipoSalario:I", "CodigoCar:S10", "NombreCar",      "CodigoProy:S20", "NombreProy",
                                       "TipoNomId:I",  "NombreTNom",    "FechaVacacion:D", "FechaIngreso:D"};

inline QVariantList contrato(int id, int tipoContrato = 1)
{
    return {id, 77, "ANA PEREZ", 1800000, tipoContrato, 1, "219", "AUXILIAR", "01.01", "ADMINISTRACION", 2, "MENSUAL",
            QDateTime(QDate(2023, 6, 1), QTime()), QDateTime(QDate(2022, 2, 1), QTime())};
}

// The editor's load: the settlement's record (none for a new one) and its contract.
inline QByteArray registroYContrato(const QList<QVariantList>& registro, const QList<QVariantList>& contratos)
{
    return Reply().table("result", kRegistroCols, registro).table("Contrato", kContratoCols, contratos);
}

class SettlementFixture : public moduletest::ModuleFixture {
protected:
    SettlementFixture() : ModuleFixture(QStringLiteral("CONTRACTSETTLEMENT.BPL")) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,CON=S,DES=S,DSG=S"));
        sessionRow(QStringLiteral("EmpresaId"), 1);
        static const bool installed = [] {
            picklists::install();
            for (const char* cls : {"TfrmSupportRequestsArch", "TfrmAccountingVouchersDocm", "TfrmPayrollRunIDsp",
                                    "TfrmPayrollRunRpre"})
                picklists::installDouble(QLatin1String(cls));
            return true;
        }();
        (void)installed;
        picklists::reset();
        DesktopService::setInstance(&desktop);
        report::ReportUi::setInstance(&ui);
        reply(QStringLiteral("TNomina.getLiquidacionesContrato"), liquidaciones());
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        picklists::reset();
        DesktopService::setInstance(nullptr);
        report::ReportUi::setInstance(nullptr);
        scopedClock.reset();
        clock.reset();
    }

    CatalogListForm* openList() { return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmContractSettlementView"))); }
    static bool enabled(QObject* form, const QString& name)
    {
        Action* a = ModuleFixture::action(form, name);
        return a && a->isEnabled();
    }
    static void focus(CatalogListForm* list, const QString& key, int value)
    {
        TClientDataSet* ds = list->tbDatos();
        ASSERT_TRUE(ds->Locate(key, value)) << value;
        ASSERT_TRUE(list->tvDatos->focusRecNo(ds->RecNo()));
        list->updateActions();
    }
    static QString field(TClientDataSet* ds, const char* name) { return ds->FieldByName(QLatin1String(name))->AsString(); }
    // The texts shown while fn ran (those recorded before are forgotten).
    QStringList shownWhile(const std::function<void()>& fn)
    {
        messages.clear();
        fn();
        return messages.texts();
    }

    RecordingDesktopService desktop;
    report::RecordingReportUi ui;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

} // namespace cstest
