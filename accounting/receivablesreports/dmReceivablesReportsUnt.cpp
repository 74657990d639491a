#include "accounting/receivablesreports/dmReceivablesReportsUnt.h"

#include "accounting/receivablescommon/AgingTitles.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

namespace {

QList<DataSetSpec> tables()
{
    const auto text = [](const char* AName, int ASize) { return TFieldDef(QLatin1String(AName), ftString, ASize); };
    const auto integer = [](const char* AName) { return TFieldDef(QLatin1String(AName), ftInteger); };
    const auto dateTime = [](const char* AName) { return TFieldDef(QLatin1String(AName), ftDateTime); };
    const auto money = [](const char* AName) { return TFieldDef(QLatin1String(AName), ftCurrency); };
    const auto real = [](const char* AName) { return TFieldDef(QLatin1String(AName), ftFloat); };
    // The parameter record, in the order the server reads it: every field travels.
    QList<TFieldDef> params{
        text("Informe", 2),        text("Alcance", 2),        text("TipoDocId", 4),       text("NombreTDoc", 60),
        integer("TerceroId"),      text("NumeroNit", 15),     text("NombreTerc", 80),     integer("AgenteId"),
        text("NitAgente", 15),     text("NombreAgen", 80),    dateTime("FechaIni"),       dateTime("FechaFin"),
        text("TotalTerc", 1),      text("NitFiscal", 15),     integer("CiudadId"),        text("NombreCiudad", 100),
        text("CodigoClasI1", 14),  text("CodigoClasF1", 14),  text("NombreClas1", 120),   text("CodigoClasI2", 14),
        text("CodigoClasF2", 14),  text("NombreClas2", 120),  text("CuentaId", 16),       text("NombreCuenta", 120),
        text("FormaPago", 1),      integer("CreadoPor"),      text("Prefijos", 120),      integer("PeriodoId"),
        integer("dias1"),          integer("dias2"),          integer("dias3"),           integer("dias4"),
        money("Porct1"),           money("Porct2"),           money("Porct3"),            money("Porct4"),
        money("Porct5"),           text("CodigoClasI3", 14),  text("CodigoClasF3", 14),   text("NombreClas3", 120),
        text("CodigoClasI4", 14),  text("CodigoClasF4", 14),  text("NombreClas4", 120),   text("TotalCli", 1),
        text("Condicion", 50),     text("PrefijosRec", 120),  text("TiposDoc", 100),      text("TiposDocRec", 100),
        text("NomPrefijos", 500),  text("NomPrefijosRec", 500), text("NomTiposDoc", 500), text("NomTiposDocRec", 500),
        text("NomInforme", 200),   text("tbParamsField54", 500), text("NombrePeriodo", 120), text("NomCreadoPor", 120),
        integer("DiasdePago"),     real("Porcentaje"),        text("Detalle", 1),         text("ResumenCta", 1)};
    QList<TFieldDef> titulos;
    for (int n = 1; n <= 6; ++n)
        titulos << TFieldDef(QStringLiteral("TituloEdad%1").arg(n), ftString, 50);
    return {{.name = "tbParams", .fields = params},
            {.name = "tbInforme"},
            {.name = "tbDatosFld",
             .fields = {text("DocumentoNro", 20), integer("DiasVenc"), money("SaldoDocCalc"), money("AbonosCalc"),
                        money("ValorDocCalc")}},
            // Every company row loaded by any form of the module takes its age titles.
            {.name = "tbEmpresa", .beforePost = [](TClientDataSet& ds) { AgingTitles::apply(ds); }},
            {.name = "tbEmpresaFld", .fields = titulos},
            {.name = "tbResumen"},
            {.name = "tbCuentas"},
            {.name = "tbPrefijos"},
            {.name = "tbPeriodo"},
            {.name = "tbTrabajo"},
            {.name = "tbComiFld",
             .fields = {text("NroRecibo", 20), text("DocumentoNro", 20), money("DiasPago"), money("ValcomPorcentaje"),
                        money("PorcentajeRep"), money("ValorComSinDev")}}};
}

} // namespace

TdmReceivablesReports::TdmReceivablesReports(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmReceivablesReports"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbEmpresaFld = dataset(QStringLiteral("tbEmpresaFld"));
    tbResumen = dataset(QStringLiteral("tbResumen"));
    tbCuentas = dataset(QStringLiteral("tbCuentas"));
    tbPrefijos = dataset(QStringLiteral("tbPrefijos"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbComiFld = dataset(QStringLiteral("tbComiFld"));
}

TdmReceivablesReports& TdmReceivablesReports::of(ReportLauncherForm& AForm)
{
    auto* dm = qobject_cast<TdmReceivablesReports*>(AForm.dmLocal);
    if (!dm)
        throw AppError(QStringLiteral("El informe %1 no tiene su módulo de datos.").arg(AForm.spec().formClass));
    return *dm;
}

void TdmReceivablesReports::getPrefijosTiposDocXUsu()
{
    TTCPClientCall call(*svrCont, QStringLiteral("getPrefijosTiposDocXUsu"), QStringLiteral("TContable"));
    call->getDataSet(tbPrefijos);
    call->getDataSet(tbTrabajo, nullptr, QStringLiteral("TiposDoc"), false);
}
