#pragma once
// The table rows several of the module's records share: the opening of the name/value
// records (getParamsFormNovedad, getParamsFormSalida), the four datasets their
// attention prints bind and the datasets of the consultations printed without notes.
#include "health/formengine/CareEventSpec.h"

namespace morbidity {

// The admission with its client fields, the record row, the company and the server's
// time, as getParamsFormNovedad answers them.
inline SpecList<CareResult> novedadOpenResults()
{
    return {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
            careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
            careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")), careServerTime(QStringLiteral("FechaSys"))};
}

// getParamsFormSalida's: the engine's record opening (the admission, the record row, the
// company, the external causes and finalities into their combos and the server's time),
// without the company when the record does not read it.
inline SpecList<CareResult> salidaOpenResults(bool AEmpresa)
{
    SpecList<CareResult> r;
    for (const CareResult& c : careRecordOpenResults())
        if (AEmpresa || c.result != QLatin1String("Empresa"))
            r.append(c);
    return r;
}

// "Ingreso", "Empresa", "Novedad" and the one-row "Atencion" of the record's values.
inline SpecList<CareReportData> recordReportDataSets()
{
    return {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
            {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
            {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
            {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")}};
}

// A consultation's print without the admission's notes: the record's four datasets,
// then "Sistema", "Fisico" and "Detalle" (the systems reviewed, the zones examined and
// the orders).
inline SpecList<CareReportData> consultationPrintDataSets()
{
    SpecList<CareReportData> r = recordReportDataSets();
    r.append({QStringLiteral("Sistema"), QStringLiteral("tbSistema")});
    r.append({QStringLiteral("Fisico"), QStringLiteral("tbFisico")});
    r.append({QStringLiteral("Detalle"), QStringLiteral("tbDetalle")});
    return r;
}

} // namespace morbidity
