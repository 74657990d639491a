#include "health/formengine/grids/ValeGrids.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"

#include <vector>

namespace {

struct Band {
    const char* caption;
    int parent;   // index into the list's bands; -1 top
};

struct Column {
    const char* name;
    const char* field;
    const char* caption;
    int band;
    int width;
    bool editable;
    GridCellKind kind;
    const char* checked;   // "SI"/"NO" for the pair columns
};

struct ListLayout {
    std::vector<Band> bands;
    std::vector<Column> columns;
};

const ListLayout& layoutOf(int list)
{
    static const ListLayout kLists[4] = {
        {{{"RIESGOS GENERALES (Condiciones perinatales y posnatales)", -1}, {"Respuestas", 0}},
         {{"Edad", "Edad", "Rango de Edad", 0, 110, false, GridCellKind::Text, nullptr},
          {"Resultado", "Resultado", "Descripción", 0, 380, false, GridCellKind::MultiLineText, nullptr},
          {"RespuestaSI", "Indicador", "SI", 1, 35, true, GridCellKind::Check, "SI"},
          {"RespuestaNO", "Indicador", "NO", 1, 35, true, GridCellKind::Check, "NO"},
          {"descripcion", "descripcion", "Reporte Padres", 1, 220, true, GridCellKind::Memo, nullptr}}},
        {{{"CONDICIONES ESTRUCTURALES", -1}, {"Presencia", 0}, {"Integridad", 0}},
         {{"Edad", "Edad", "Rango de Edad", 0, 110, false, GridCellKind::Text, nullptr},
          {"Resultado", "Resultado", "Descripción", 0, 380, false, GridCellKind::MultiLineText, nullptr},
          {"PresenciaSI", "Indicador", "SI", 1, 35, true, GridCellKind::Check, "SI"},
          {"PresenciaNO", "Indicador", "NO", 1, 35, true, GridCellKind::Check, "NO"},
          {"IntegridadSI", "Cantidad", "SI", 2, 35, true, GridCellKind::Check, "SI"},
          {"IntegridadNO", "Cantidad", "NO", 2, 35, true, GridCellKind::Check, "NO"}}},
        {{{"ITEMS DE VALORACIÓN", -1}, {"Respuestas", 0}},
         {{"Edad", "Edad", "Rango de Edad", 0, 110, false, GridCellKind::Text, nullptr},
          {"Resultado", "Resultado", "Reportes Padres", 0, 300, false, GridCellKind::MultiLineText, nullptr},
          {"Observacion", "Observacion", "Observación Directa (de apoyo a la evaluación)", 0, 300, false,
           GridCellKind::MultiLineText, nullptr},
          {"RespuestaSI", "Indicador", "SI", 1, 35, true, GridCellKind::Check, "SI"},
          {"RespuestaNO", "Indicador", "NO", 1, 35, true, GridCellKind::Check, "NO"}}},
        {{{"ITEMS DE VALORACIÓN VESTIBULAR", -1}, {"Respuestas", 0}},
         {{"Edad", "Edad", "Rango de Edad", 0, 110, false, GridCellKind::Text, nullptr},
          {"Resultado", "Resultado", "Reporte de Padres", 0, 300, false, GridCellKind::MultiLineText, nullptr},
          {"Observacion", "Observacion", "Observación Directa (de apoyo a la evaluación)", 0, 300, false,
           GridCellKind::MultiLineText, nullptr},
          {"RespuestaSI", "Indicador", "SI", 1, 35, true, GridCellKind::Check, "SI"},
          {"RespuestaNO", "Indicador", "NO", 1, 35, true, GridCellKind::Check, "NO"}}},
    };
    return kLists[list];
}

QString fieldText(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
}

} // namespace

ValeGrids::ValeGrids(const std::array<GridView*, 4>& grids) : QObject(grids[0]), m_grids(grids) {}

void ValeGrids::createColumns(CellStyle* ageStyle)
{
    m_ageStyle = ageStyle;
    for (int list = 0; list < 4; ++list) {
        GridView* g = m_grids[size_t(list)];
        g->CellHeightExtra += 10;
        const ListLayout& l = layoutOf(list);
        std::vector<int> bands;
        for (const Band& b : l.bands)
            bands.push_back(g->addBand(QString::fromUtf8(b.caption), b.parent < 0 ? -1 : bands[size_t(b.parent)]));
        for (const Column& c : l.columns) {
            GridColumn* col = g->addColumn(g->objectName() + QString::fromLatin1(c.name), QString::fromLatin1(c.field),
                                           QString::fromUtf8(c.caption), c.width);
            col->Band = bands[size_t(c.band)];
            col->Kind = c.kind;
            col->Options.Editing = c.editable;
            col->Options.Sorting = false;
            col->Options.Moving = false;
            if (c.checked) {
                // The pair on one field: each writes the other's value when cleared.
                col->ValueChecked = QString::fromLatin1(c.checked);
                col->ValueUnchecked = ValeCount::pairWrite(col->ValueChecked, false);
                if (list == Valoracion || list == Vestibular)
                    col->OnEditValueChanged = [this, list](GridColumn*) { recount(List(list)); };
            }
        }
    }
    m_grids[Valoracion]->OnGetContentStyle = [this](const GridRecord& r, GridColumn*) -> CellStyle* {
        return !m_band.isEmpty() && r.DisplayText(QStringLiteral("Edad")) == m_band ? m_ageStyle : nullptr;
    };
}

void ValeGrids::setData(const std::array<TClientDataSet*, 4>& lists)
{
    m_lists = lists;
}

void ValeGrids::recount(List list)
{
    TClientDataSet* ds = m_lists[size_t(list)];
    if (!ds || !ds->Active() || (list != Valoracion && list != Vestibular))
        return;
    std::vector<ValeCount::Row> rows;
    const int keep = ds->RecNo();
    ds->DisableControls();
    for (ds->First(); !ds->Eof(); ds->Next())
        rows.push_back({fieldText(*ds, "TipoValora"), fieldText(*ds, "Indicador")});
    if (keep > 0)
        ds->SetRecNo(keep);
    ds->EnableControls();
    if (list == Valoracion) {
        const QString marker = ValeCount::countAssessment(rows, m_counters);
        if (OnCounted)
            OnCounted(m_counters, &marker, nullptr);
    } else {
        const QString marker = ValeCount::countVestibular(rows, m_counters);
        if (OnCounted)
            OnCounted(m_counters, nullptr, &marker);
    }
}

void ValeGrids::newRow(TClientDataSet& ds)
{
    if (TField* f = ds.FindField(QStringLiteral("Indicador")))
        f->SetAsString(QString());
    if (TField* f = ds.FindField(QStringLiteral("Cantidad")))
        f->SetAsString(QStringLiteral("SI"));
}
