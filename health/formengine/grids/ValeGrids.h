#pragma once
// The four lists of the VALE page (general risks, structural conditions, assessment
// items, vestibular items) as banded grids whose "SI"/"NO" column pairs share one field,
// and the counts of "NO" answers that follow every answer of the assessment and
// vestibular lists. The rows stay in the record's datasets.
//
//   FVale = new ValeGrids({tvRiesgosGral, tvEstructural, tvValoracion, tvVestibular});
//   FVale->createColumns(dmData()->getStyle("EstiloEdad"));
//   FVale->setData({tbPerinatal, tbEstructural, tbValoracion, tbVestibular});
//   FVale->setAgeBand(ValeCount::ageBand(months));
//   FVale->OnCounted = [this](const ValeCount::Counters& c, const QString* valoracion, const QString* vestibular) {...};
#include "health/formengine/scales/ValeCount.h"

#include <QObject>

#include <array>
#include <functional>

class GridView;
class TClientDataSet;
struct CellStyle;

class ValeGrids : public QObject {
public:
    enum List { Generales, Estructurales, Valoracion, Vestibular };
    explicit ValeGrids(const std::array<GridView*, 4>& grids);

    void createColumns(CellStyle* ageStyle);
    void setData(const std::array<TClientDataSet*, 4>& lists);
    // Assessment rows of this age band take the age style.
    void setAgeBand(const QString& band) { m_band = band; }
    const QString& ageBand() const { return m_band; }

    // The counters as a reopened record stored them.
    void setCounters(const ValeCount::Counters& c) { m_counters = c; }
    const ValeCount::Counters& counters() const { return m_counters; }
    // Recounts a list (Valoracion or Vestibular) as an answer does.
    void recount(List list);

    // After a recount: the counters and the marker of the list counted (the other is
    // nullptr).
    std::function<void(const ValeCount::Counters&, const QString* valoracion, const QString* vestibular)> OnCounted;

    // A new row of any list: unanswered, its structure present ("SI").
    static void newRow(TClientDataSet& ds);

private:
    std::array<GridView*, 4> m_grids;
    std::array<TClientDataSet*, 4> m_lists{};
    ValeCount::Counters m_counters;
    QString m_band;
    CellStyle* m_ageStyle = nullptr;
};
