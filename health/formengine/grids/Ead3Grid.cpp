#include "health/formengine/grids/Ead3Grid.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"

#include <QStringList>

namespace {

// The item row's fields, as the walk knows them.
struct ItemField {
    const char* name;
    int Ead3Walk::Item::*member;
};
const ItemField kIntFields[] = {
    {"AreaId", &Ead3Walk::Item::areaId},   {"Rango", &Ead3Walk::Item::rango},       {"ItemId", &Ead3Walk::Item::itemId},
    {"Evalua0", &Ead3Walk::Item::evalua0}, {"Evalua1", &Ead3Walk::Item::evalua1},   {"Habilita", &Ead3Walk::Item::habilita},
    {"PtInicio", &Ead3Walk::Item::ptInicio}, {"PtCierre", &Ead3Walk::Item::ptCierre}, {"ToTAcum", &Ead3Walk::Item::totAcum},
    {"ToTItems", &Ead3Walk::Item::totItems}, {"ToTArea", &Ead3Walk::Item::totArea},
};
// What an answer may change in a row.
const ItemField kWritten[] = {
    {"Evalua0", &Ead3Walk::Item::evalua0},   {"Evalua1", &Ead3Walk::Item::evalua1},   {"Habilita", &Ead3Walk::Item::habilita},
    {"PtInicio", &Ead3Walk::Item::ptInicio}, {"PtCierre", &Ead3Walk::Item::ptCierre}, {"ToTAcum", &Ead3Walk::Item::totAcum},
    {"ToTItems", &Ead3Walk::Item::totItems}, {"ToTArea", &Ead3Walk::Item::totArea},
};

int intOf(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

QString textOf(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
}

Ead3Walk::Item itemOf(TClientDataSet& ds)
{
    Ead3Walk::Item it;
    for (const ItemField& f : kIntFields)
        it.*f.member = intOf(ds, f.name);
    it.nombre = textOf(ds, "Nombre");
    it.codigo = textOf(ds, "Codigo");
    return it;
}

} // namespace

Ead3Grid::Ead3Grid(GridView* grid, const Ead3Walk::Variant& variant) : QObject(grid), m_grid(grid), m_walk(variant) {}

void Ead3Grid::createColumns(CellStyle* ageStyle)
{
    m_ageStyle = ageStyle;
    GridView* g = m_grid;
    g->CellHeightExtra += 10;
    GridColumn* area = g->addColumn(QStringLiteral("tvEscalaAreaId"), QStringLiteral("AreaId"), QStringLiteral("areaId"), 60);
    area->setGroupIndex(0);
    area->setVisible(false);
    g->OnGetGroupText = [](GridColumn*, const GridRecord& r, QString& text) { text = r.DisplayText(QStringLiteral("Nombre")); };
    const struct {
        const char* name;
        const char* field;
        const char* caption;
        int width;
        bool merged;
    } plain[] = {{"tvEscalaRango", "Rango", "Rango", 50, true},
                 {"tvEscalaEdad", "Edad", "Edad", 110, true},
                 {"tvEscalaItemId", "ItemId", "Item", 45, false},
                 {"tvEscalaEvalua", "Evalua", "Evalua", 420, false}};
    for (const auto& p : plain) {
        GridColumn* c = g->addColumn(QString::fromLatin1(p.name), QString::fromLatin1(p.field), QString::fromUtf8(p.caption), p.width);
        c->MergeCells = p.merged;
        c->Options.Sorting = false;
        c->Options.Moving = false;
    }
    g->Columns(g->ColumnCount() - 1)->Kind = GridCellKind::MultiLineText;
    const struct {
        const char* name;
        const char* field;
        char column;
    } checks[] = {{"tvEscalaValoracion1", "Evalua1", '1'}, {"tvEscalaValoracion0", "Evalua0", '0'}};
    for (const auto& c : checks) {
        GridColumn* col = g->addColumn(QString::fromLatin1(c.name), QString::fromLatin1(c.field), QString(QLatin1Char(c.column)), 35);
        col->Kind = GridCellKind::Check;
        col->Options.Editing = true;
        col->Options.Sorting = false;
        col->Options.Moving = false;
        col->ValueChecked = QStringLiteral("1");
        col->ValueUnchecked = QStringLiteral("0");
        const char which = c.column;
        col->OnEditValueChanged = [this, which](GridColumn* column) {
            TClientDataSet* ds = m_items;
            if (!ds || m_busy)
                return;
            answer(ds->RecNo(), which, intOf(*ds, column->FieldName().toLatin1().constData()) == 1);
        };
    }
    // The area's totals, with their minimum in the area's footer.
    const struct {
        const char* name;
        const char* field;
        const char* caption;
    } totals[] = {{"tvEscalaToTAcum", "ToTAcum", "Acum."}, {"tvEscalaToTItems", "ToTItems", "Correctos"},
                  {"tvEscalaToTArea", "ToTArea", "PD"}};
    for (const auto& t : totals) {
        GridColumn* col = g->addColumn(QString::fromLatin1(t.name), QString::fromLatin1(t.field), QString::fromUtf8(t.caption), 55);
        col->GroupSummary.Kind = SummaryKind::Min;
        col->GroupSummary.Format = QStringLiteral("0");
        col->Options.Sorting = false;
    }
    g->OnGetGroupFooterText = [](GridColumn* column, const GridRecord&, QString& text) {
        if (column->FieldName() == QLatin1String("Evalua"))
            text = QStringLiteral("Total Acumulado al inicio / Número de ítems correctos / Total (Puntaje Directo)");
    };
    g->OnGetContentStyle = [this](const GridRecord& r, GridColumn*) -> CellStyle* {
        const int rango = r.Values(QStringLiteral("Rango")).toInt();
        return rango > 0 && rango == m_walk.itemBand() ? m_ageStyle : nullptr;
    };
}

void Ead3Grid::setData(TClientDataSet* items, TClientDataSet* typical)
{
    m_items = items;
    m_typical = typical;
    if (m_items && m_items->Active())
        m_items->SetIndexFieldNames(QStringLiteral("AreaId;Rango;ItemId"));
    if (m_typical && m_typical->Active() && m_typical->FindField(QStringLiteral("CodArea")))
        m_typical->SetIndexFieldNames(QStringLiteral("CodArea;PuntosPd"));
}

std::vector<Ead3Walk::Item> Ead3Grid::readItems() const
{
    std::vector<Ead3Walk::Item> out;
    if (!m_items || !m_items->Active())
        return out;
    out.reserve(size_t(m_items->RecordCount()));
    for (m_items->First(); !m_items->Eof(); m_items->Next())
        out.push_back(itemOf(*m_items));
    return out;
}

void Ead3Grid::writeItems(const std::vector<Ead3Walk::Item>& before, const std::vector<Ead3Walk::Item>& after)
{
    for (size_t i = 0; i < after.size() && i < before.size(); ++i) {
        bool changed = false;
        for (const ItemField& f : kWritten)
            changed = changed || before[i].*f.member != after[i].*f.member;
        if (!changed)
            continue;
        m_items->SetRecNo(int(i) + 1);
        m_items->Edit();
        for (const ItemField& f : kWritten)
            if (TField* field = m_items->FindField(QString::fromLatin1(f.name)))
                field->SetAsInteger(after[i].*f.member);
        m_items->Post();
    }
}

std::vector<Ead3Walk::TypicalRow> Ead3Grid::readTypical() const
{
    std::vector<Ead3Walk::TypicalRow> out;
    if (!m_typical || !m_typical->Active() || !m_typical->FindField(QStringLiteral("CodArea")))
        return out;
    for (m_typical->First(); !m_typical->Eof(); m_typical->Next()) {
        Ead3Walk::TypicalRow r;
        r.codArea = textOf(*m_typical, "CodArea");
        r.puntosPd = intOf(*m_typical, "PuntosPd");
        for (int i = 0; i < 12; ++i)
            r.rango[size_t(i)] = intOf(*m_typical, QStringLiteral("Rango%1").arg(i + 1).toLatin1().constData());
        out.push_back(r);
    }
    return out;
}

void Ead3Grid::begin(int months, bool isNew)
{
    if (!m_items || !m_items->Active())
        return;
    m_busy = true;
    m_items->DisableControls();
    const std::vector<Ead3Walk::Item> before = readItems();
    std::vector<Ead3Walk::Item> items = before;
    m_walk.begin(items, months);
    writeItems(before, items);
    m_items->EnableControls();
    m_busy = false;
    m_items->SetRecNo(m_walk.startRow() >= 0 ? m_walk.startRow() + 1 : 1);
    if (isNew && OnPanel)
        OnPanel(m_walk.startPanel());
    m_grid->viewport()->update();
}

void Ead3Grid::answer(int recNo, char column, bool checked)
{
    if (!m_items || !m_items->Active() || m_busy || recNo < 1)
        return;
    m_busy = true;
    m_items->DisableControls();
    const std::vector<Ead3Walk::Item> before = readItems();
    std::vector<Ead3Walk::Item> items = before;
    const Ead3Walk::Outcome o = m_walk.answer(items, recNo - 1, column, checked);
    writeItems(before, items);
    m_items->EnableControls();
    m_busy = false;
    m_items->SetRecNo(o.current >= 0 ? o.current + 1 : recNo);
    if (OnPanel)
        OnPanel(o.panel);
    if (o.summary && OnSummary) {
        AreaResult r;
        r.summary = *o.summary;
        r.area = Ead3Walk::area(o.summary->area);
        const std::vector<Ead3Walk::TypicalRow> table = readTypical();
        r.typical = r.area ? Ead3Walk::typicalScore(table, QString::fromLatin1(r.area->code), r.summary.total,
                                                    m_walk.scoreColumn())
                           : 0;
        r.state = Ead3Walk::developmentState(o.summary->area, r.typical, m_walk.scoreColumn());
        OnSummary(r);
    }
}

void Ead3Grid::applyStored(TClientDataSet& stored, TClientDataSet& items)
{
    if (!stored.Active() || stored.IsEmpty() || !items.Active())
        return;
    std::vector<Ead3Walk::Item> rows;
    std::vector<Ead3Walk::Item> saved;
    for (items.First(); !items.Eof(); items.Next())
        rows.push_back(itemOf(items));
    for (stored.First(); !stored.Eof(); stored.Next())
        saved.push_back(itemOf(stored));
    const std::vector<Ead3Walk::Item> before = rows;
    Ead3Walk::applyStored(rows, saved);
    items.DisableControls();
    for (size_t i = 0; i < rows.size(); ++i) {
        bool changed = false;
        for (const ItemField& f : kWritten)
            changed = changed || before[i].*f.member != rows[i].*f.member;
        if (!changed)
            continue;
        items.SetRecNo(int(i) + 1);
        items.Edit();
        for (const ItemField& f : kWritten)
            if (TField* field = items.FindField(QString::fromLatin1(f.name)))
                field->SetAsInteger(rows[i].*f.member);
        items.Post();
    }
    items.EnableControls();
    items.First();
}
