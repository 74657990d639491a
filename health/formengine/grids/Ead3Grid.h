#pragma once
// The EAD-3 page's grid: the item rows of the scale grouped by area, the "1" and "0"
// columns rated by the examiner and the walk of Ead3Walk run on every answer. The rows
// stay in the dataset ("Escala" of the record); the walk reads them in grid order,
// answers, and only the rows it changed are written back.
//
//   FEscala = new Ead3Grid(tvEscala, Ead3Walk::kEarlyChildhood);
//   FEscala->createColumns(dmData()->getStyle("EstiloEdad"));
//   Ead3Grid::applyStored(*tbDetEscala, *tbEscala);           // a saved record's answers
//   FEscala->setData(tbEscala, tbPuntajePD);
//   FEscala->begin(months, isNew);
//   FEscala->OnPanel = [this](const Ead3Walk::Panel& p) { ... };
//   FEscala->OnSummary = [this](const Ead3Grid::AreaResult& r) { ... };
#include "health/formengine/scales/Ead3Walk.h"

#include <QObject>

#include <functional>
#include <vector>

class GridView;
class TClientDataSet;
struct CellStyle;

class Ead3Grid : public QObject {
public:
    Ead3Grid(GridView* grid, const Ead3Walk::Variant& variant);

    // The hidden group column of the area (captioned by its name), "Rango" and "Edad"
    // shown once per range, "ItemId", "Evalua", "1" and "0" (checks posted at once) and
    // the area's totals with their minimum in the area's footer beside the three texts.
    // Rows of the child's range take `ageStyle`.
    void createColumns(CellStyle* ageStyle);

    // The item rows (indexed "AreaId;Rango;ItemId") and the typical-score table.
    void setData(TClientDataSet* items, TClientDataSet* typical);
    // The child's bands and the start; a new record's panel gets the starting texts.
    void begin(int months, bool isNew);
    const Ead3Walk& walk() const { return m_walk; }

    // A rating of the row at `recNo` (1-based) in column '0' or '1', as the grid's check
    // does it; public for the form's own keys.
    void answer(int recNo, char column, bool checked);

    // The result of an area once summed: the totals and the typical score and state.
    struct AreaResult {
        Ead3Walk::Summary summary;
        const Ead3Walk::Area* area = nullptr;   // nullptr for an area of no known name
        int typical = 0;
        int state = 0;                          // 0 expected, 1 risk, 2 suspected
    };
    std::function<void(const Ead3Walk::Panel&)> OnPanel;
    std::function<void(const AreaResult&)> OnSummary;

    // A saved record's answers laid onto the item rows by "Codigo;Rango;ItemId".
    static void applyStored(TClientDataSet& stored, TClientDataSet& items);

private:
    std::vector<Ead3Walk::Item> readItems() const;
    void writeItems(const std::vector<Ead3Walk::Item>& before, const std::vector<Ead3Walk::Item>& after);
    std::vector<Ead3Walk::TypicalRow> readTypical() const;

    GridView* m_grid;
    Ead3Walk m_walk;
    TClientDataSet* m_items = nullptr;
    TClientDataSet* m_typical = nullptr;
    CellStyle* m_ageStyle = nullptr;
    bool m_busy = false;
};
