#include "health/patientadmission/PlanHeaders.h"

#include "framework/formfoundation/FormHelpers.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"

PlanHeaders::PlanHeaders() = default;
PlanHeaders::~PlanHeaders() = default;

void PlanHeaders::collect(TClientDataSet& ALines, const QString& AEspecialidad)
{
    if (!ALines.Active())
        return;
    ALines.DisableControls();
    FormHelpers::ScopeExit enable([&ALines] { ALines.EnableControls(); });
    for (ALines.First(); !ALines.Eof(); ALines.Next()) {
        const int id = FormHelpers::fieldInt(&ALines, QStringLiteral("NovedadId"));
        if (m_plans.contains(id))
            continue;
        auto p = std::make_shared<TPlanManejo>();
        p->NovedadId = id;
        p->NombreUsr = FormHelpers::fieldText(&ALines, QStringLiteral("NombreUsr"));
        if (TField* f = ALines.FindField(QStringLiteral("FechaAtn")); f && !f->IsNull())
            p->FechaAtn = f->AsDateTime();
        p->NombreTSer = FormHelpers::fieldText(&ALines, QStringLiteral("NombreTSer"));
        if (!AEspecialidad.isEmpty())
            p->NombreEsp = FormHelpers::fieldText(&ALines, AEspecialidad);
        m_plans.insert(id, std::move(p));
    }
    ALines.First();
}

const TPlanManejo* PlanHeaders::plan(int ANovedadId) const
{
    return m_plans.value(ANovedadId).get();
}

QString PlanHeaders::text(int ANovedadId) const
{
    const TPlanManejo* p = plan(ANovedadId);
    if (!p)
        return {};
    return QStringLiteral("Ordenado por: ") + p->NombreUsr + QStringLiteral(" EL ")
           + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), p->FechaAtn) + QStringLiteral("  EN ") + p->NombreTSer;
}
