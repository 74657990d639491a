#pragma once
// The headers of the management plans that lists of order lines group under: one
// TPlanManejo per plan record (NovedadId), taken from the first line of each plan met,
// and the group row's text "Ordenado por: <who> EL <dd/mm/yyyy hh:nn>  EN <service>".
// The medication sheet and the diagnostic aids worklist keep one each.
#include <QHash>
#include <QString>

#include <memory>

class TClientDataSet;
class TPlanManejo;

class PlanHeaders {
public:
    PlanHeaders();
    ~PlanHeaders();
    PlanHeaders(const PlanHeaders&) = delete;
    PlanHeaders& operator=(const PlanHeaders&) = delete;

    // Visits the lines in order; the first line of each plan not yet kept adds its
    // header (NombreUsr, FechaAtn, NombreTSer and the specialty of AEspecialidad). The
    // cursor goes back to the first line.
    void collect(TClientDataSet& ALines, const QString& AEspecialidad = QString());
    const TPlanManejo* plan(int ANovedadId) const;
    // The group row of that plan; empty for a plan not kept.
    QString text(int ANovedadId) const;
    int count() const { return int(m_plans.size()); }
    void clear() { m_plans.clear(); }

private:
    QHash<int, std::shared_ptr<TPlanManejo>> m_plans;
};
