#include "payroll/payrollrun/dmPayrollRunUnt.h"

#include "framework/formfoundation/documents/DocKey.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    using D = TdmPayrollRun;
    return {
        {.name = "tbPlanillas", .beforePost = D::tbPlanillasBeforePost, .afterOpen = D::tbPlanillasAfterOpen},
        {.name = "tbPeriodo"},
        {.name = "tbTrabajo"},
        {.name = "tbTipoPlan"},
        {.name = "tbPlanillasFld",
         .fields = {{"TiposNomina", ftInteger},
                    {"NombreTNom", ftMemo},
                    {"DocumentoCalc", ftString, 20},
                    {"ParaFiscalCalc", ftString, 20},
                    {"ProvisionCalc", ftString, 20},
                    {"OrdenFld", ftString, 50}}},
        {.name = "tbLiquida", .afterOpen = D::tbLiquidaAfterOpen},
        {.name = "tbConcepto"},
        {.name = "tbDetalle"},
        {.name = "tbPlanilla"},
        {.name = "tbEmpresa"},
        {.name = "tbRegistro"},
    };
}

void voucherText(TClientDataSet& ds, const char* number, const char* text)
{
    TField* target = ds.FindField(QLatin1String(text));
    if (!target)
        return;
    target->SetAsString(QString());
    const TField* n = ds.FindField(QLatin1String(number));
    if (n && !n->IsNull()) {
        const TField* tipo = ds.FindField(QStringLiteral("TipoDocId"));
        target->SetAsString(DocKey{tipo ? tipo->AsString() : QString(), n->AsLargeInt()}.text());
    }
}

} // namespace

TdmPayrollRun::TdmPayrollRun(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmPayrollRun"));
    tbPlanillas = dataset(QStringLiteral("tbPlanillas"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbTipoPlan = dataset(QStringLiteral("tbTipoPlan"));
    tbPlanillasFld = dataset(QStringLiteral("tbPlanillasFld"));
    tbLiquida = dataset(QStringLiteral("tbLiquida"));
    tbConcepto = dataset(QStringLiteral("tbConcepto"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbPlanilla = dataset(QStringLiteral("tbPlanilla"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbPlanillas->OnNewRecord = [](TClientDataSet& ds) {
        if (TField* f = ds.FindField(QStringLiteral("TiposNomina")))
            f->SetAsInteger(0);
    };
}

void TdmPayrollRun::tbPlanillasBeforePost(TClientDataSet& ds)
{
    voucherText(ds, "Documento", "DocumentoCalc");
    voucherText(ds, "ParaFiscal", "ParaFiscalCalc");
    voucherText(ds, "Provision", "ProvisionCalc");
}

void TdmPayrollRun::tbPlanillasAfterOpen(TClientDataSet& ds)
{
    if (TField* f = ds.FindField(QStringLiteral("FechaMod")))
        f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

void TdmPayrollRun::tbLiquidaAfterOpen(TClientDataSet& ds)
{
    for (const char* name : {"Devengados", "Descuentos", "NetoPagar"})
        if (TField* f = ds.FindField(QLatin1String(name)))
            f->SetDisplayFormat(QStringLiteral("#,##0.00"));
}
