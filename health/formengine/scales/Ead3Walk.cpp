#include "health/formengine/scales/Ead3Walk.h"

#include <algorithm>
#include <tuple>

const std::array<Ead3Walk::Area, 4> Ead3Walk::kAreas = {{
    {"MOTRICIDAD GRUESA", "MGR", "MG", "NivelDMg"},
    {"MOTRICIDAD FINO ADAPTATIVA", "MFA", "MF", "NivelDMF"},
    {"AUDICIÓN Y LENGUAJE", "AAL", "AL", "NivelDAL"},
    {"PERSONAL SOCIAL", "APS", "PS", "NivelDPS"},
}};

namespace {

// The last typical score of "Sospecha" and of "Riesgo" per column and area (in the
// order of kAreas); a band with no "Riesgo" scores repeats the first bound.
struct Cuts {
    int suspectTo;
    int riskTo;
};
const Cuts kCuts[12][4] = {
    {{35, 47}, {31, 51}, {19, 29}, {16, 33}},
    {{30, 40}, {25, 32}, {30, 39}, {33, 40}},
    {{32, 41}, {33, 39}, {24, 40}, {33, 39}},
    {{36, 43}, {38, 45}, {26, 41}, {33, 39}},
    {{34, 40}, {38, 44}, {35, 42}, {45, 45}},
    {{33, 39}, {45, 45}, {35, 42}, {45, 45}},
    {{32, 42}, {34, 40}, {33, 43}, {30, 39}},
    {{32, 42}, {34, 40}, {33, 43}, {30, 39}},
    {{32, 40}, {32, 38}, {30, 40}, {30, 42}},
    {{33, 42}, {29, 42}, {33, 42}, {32, 40}},
    {{29, 42}, {34, 40}, {34, 40}, {32, 38}},
    {{36, 50}, {36, 45}, {30, 46}, {38, 60}},
};

// The item bands' lower bounds in months (band n starts at kBandFrom[n-1]).
constexpr int kBandFrom[12] = {0, 1, 3, 6, 9, 12, 18, 24, 36, 48, 60, 72};

// "Rango1".."Rango12" as 0..11, -1 otherwise.
int columnIndex(const QString& column)
{
    if (!column.startsWith(QLatin1String("Rango")))
        return -1;
    bool ok = false;
    const int n = column.mid(5).toInt(&ok);
    return ok && n >= 1 && n <= 12 && column == QStringLiteral("Rango%1").arg(n) ? n - 1 : -1;
}

// The neighbours in grid order; a row of another area counts as absent, so the walk
// never crosses an area.
int previousRow(const std::vector<Ead3Walk::Item>& items, int row)
{
    return row > 0 && row < int(items.size()) && items[row - 1].areaId == items[row].areaId ? row - 1 : -1;
}
int nextRow(const std::vector<Ead3Walk::Item>& items, int row)
{
    return row >= 0 && row + 1 < int(items.size()) && items[row + 1].areaId == items[row].areaId ? row + 1 : -1;
}

} // namespace

const Ead3Walk::Area* Ead3Walk::area(const QString& nombre)
{
    for (const Area& a : kAreas)
        if (nombre == QString::fromUtf8(a.nombre))
            return &a;
    return nullptr;
}

int Ead3Walk::itemBand(int months, const Variant& v)
{
    if (months < 0 || months >= v.itemBandEnd)
        return 0;
    int band = 0;
    for (int i = 0; i < 12; ++i)
        if (months >= kBandFrom[i])
            band = i + 1;
    return band;
}

QString Ead3Walk::scoreColumn(int months, const Variant& v)
{
    // The same bands with the upper bound included: 0..1 "Rango1", 2..3 "Rango2", ...
    if (months < 0 || months > v.columnEnd)
        return {};
    int band = 1;
    for (int i = 1; i < 12; ++i)
        if (months > kBandFrom[i])
            band = i + 1;
    return QStringLiteral("Rango%1").arg(band);
}

bool Ead3Walk::pageEnabled(int months, const Variant& v)
{
    return v.disabledFrom < 0 || months < v.disabledFrom;
}

int Ead3Walk::typicalScore(std::span<const TypicalRow> table, const QString& code, int direct, const QString& column)
{
    const int col = columnIndex(column);
    if (col < 0)
        return 0;
    for (const TypicalRow& r : table)
        if (r.codArea == code && r.puntosPd == direct)
            return r.rango[col];
    return 0;
}

int Ead3Walk::developmentState(const QString& nombre, int typical, const QString& column)
{
    const int col = columnIndex(column);
    const Area* a = area(nombre);
    if (typical <= 0 || col < 0 || !a)
        return 0;
    const Cuts c = kCuts[col][a - kAreas.data()];
    if (typical <= c.suspectTo)
        return 2;
    if (typical <= c.riskTo)
        return 1;
    return 0;
}

void Ead3Walk::applyStored(std::vector<Item>& items, std::span<const Item> stored)
{
    for (const Item& s : stored) {
        const auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) {
            return i.codigo == s.codigo && i.rango == s.rango && i.itemId == s.itemId;
        });
        if (it == items.end())
            continue;
        it->evalua0 = s.evalua0;
        it->evalua1 = s.evalua1;
        it->habilita = s.habilita;
        it->ptInicio = s.ptInicio;
        it->ptCierre = s.ptCierre;
        it->totAcum = s.totAcum;
        it->totItems = s.totItems;
        it->totArea = s.totArea;
    }
}

void Ead3Walk::sortInGridOrder(std::vector<Item>& items)
{
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.areaId, a.rango, a.itemId) < std::tie(b.areaId, b.rango, b.itemId);
    });
}

void Ead3Walk::begin(std::vector<Item>& items, int months)
{
    rango_ = itemBand(months, variant_);
    rangoPt_ = scoreColumn(months, variant_);
    area_.clear();
    arriba_ = false;
    pi_ = pc_ = 0;
    itemGrp_ = -1;
    recNo_ = -1;
    if (!pageEnabled(months, variant_) || rango_ == 0)
        return;
    const QString first = QString::fromUtf8(kAreas[0].nombre);
    for (const Item& i : items)
        if (i.nombre == first && i.rango == rango_ && (itemGrp_ < 0 || i.itemId < itemGrp_))
            itemGrp_ = i.itemId;
    if (itemGrp_ < 0)
        return;
    recNo_ = locate(items, first, rango_, itemGrp_);
    // The areas share item numbers: this enables the start item of every area.
    for (Item& i : items)
        if (i.itemId == itemGrp_)
            i.habilita = 1;
}

Ead3Walk::Panel Ead3Walk::startPanel() const
{
    return {QString::fromUtf8(kAreas[0].nombre), QString::fromUtf8(kNewEstado), QString::fromUtf8(kNewDescripcion)};
}

int Ead3Walk::locate(const std::vector<Item>& items, const QString& nombre, int rango, int itemId) const
{
    for (int r = 0; r < int(items.size()); ++r)
        if (items[r].nombre == nombre && items[r].rango == rango && items[r].itemId == itemId)
            return r;
    return -1;
}

void Ead3Walk::enable(std::vector<Item>& items, int row) const
{
    if (row >= 0 && row < int(items.size()))
        items[row].habilita = 1;
}

Ead3Walk::Outcome Ead3Walk::answer(std::vector<Item>& items, int row, char column, bool checked)
{
    Outcome out;
    if (row < 0 || row >= int(items.size()))
        return out;
    Item& it = items[row];
    out.current = row;
    const bool fail = column == '0';
    (fail ? it.evalua0 : it.evalua1) = checked ? 1 : 0;
    if (it.habilita == 0) {
        (fail ? it.evalua0 : it.evalua1) = 0;
        out.panel = describe(items, row);
        return out;
    }
    // The two answers exclude each other.
    if (fail)
        it.evalua1 = it.evalua0 == 1 ? 0 : 1;
    else
        it.evalua0 = it.evalua1 == 1 ? 0 : 1;

    int current = row;
    if (fail)
        evaluar0(items, row, current);
    else
        evaluar1(items, row, current);
    out.current = current;
    if (pi_ > 0 && pc_ > 0 && (fail || variant_.summaryAfterPass))
        out.summary = summarise(items);
    out.panel = describe(items, current);
    return out;
}

void Ead3Walk::evaluar0(std::vector<Item>& items, int row, int& current)
{
    const Item& it = items[row];
    const int a = it.itemId;
    const QString name = it.nombre;
    const bool v = it.evalua0 == 1;
    if (a == itemGrp_) {
        const int prev = previousRow(items, row);
        if (prev >= 0) {
            enable(items, prev);
            current = prev;
        }
        arriba_ = true;
        rangoArr_ = it.rango;
        itemArr_ = a;
        area_ = name;
        pi_ = pc_ = 0;
        return;
    }
    if (arriba_) {
        const int prev = previousRow(items, row);
        if (prev >= 0) {
            current = prev;
            enable(items, prev);
        }
        return;
    }
    if (pi_ <= 0) {
        const int start = locate(items, name, rango_, itemGrp_);
        if (start >= 0) {
            arriba_ = true;
            const int prev = previousRow(items, start);
            if (prev >= 0)
                current = prev;
            rangoArr_ = items[row].rango;
            itemArr_ = a;
        }
        enable(items, current);
        return;
    }
    if (v && name != area_) {
        items[row].evalua0 = 0;
        return;
    }
    if (v) {
        const int prev = previousRow(items, row);
        if ((prev >= 0 && items[prev].evalua0 == 1) || (variant_.closeOnLastItem && a == kLastItem)) {
            pc_ = a;
            current = row;
        } else {
            const int next = nextRow(items, row);
            if (next >= 0) {
                current = next;
                enable(items, next);
            }
            arriba_ = false;
        }
        return;
    }
    enable(items, row);
}

void Ead3Walk::evaluar1(std::vector<Item>& items, int row, int& current)
{
    const Item& it = items[row];
    const int a = it.itemId;
    const QString name = it.nombre;
    const bool v = it.evalua1 == 1;
    if (a == itemGrp_) {
        arriba_ = false;
        area_ = name;
        pi_ = pc_ = 0;
        const int next = nextRow(items, row);
        if (next >= 0) {
            enable(items, next);
            current = next;
        }
        return;
    }
    if (arriba_ && v) {
        const int next = nextRow(items, row);
        if (next >= 0 && items[next].evalua1 == 1) {
            pi_ = a;
            const int from = locate(items, name, rangoArr_, itemArr_);
            if (from >= 0) {
                arriba_ = false;
                const int after = nextRow(items, from);
                if (after >= 0) {
                    current = after;
                    enable(items, after);
                }
            }
        } else {
            const int prev = previousRow(items, row);
            if (prev >= 0) {
                current = prev;
                enable(items, prev);
            }
        }
        return;
    }
    if (!arriba_ && v) {
        const int prev = previousRow(items, row);
        if (prev >= 0 && items[prev].evalua1 == 1 && pi_ == 0)
            pi_ = items[prev].itemId;
        if (name == area_) {
            const int next = nextRow(items, row);
            if (next >= 0) {
                current = next;
                enable(items, next);
            }
            if (variant_.closeOnLastItem && pi_ > 0 && a == kLastItem) {
                pc_ = kLastItem;
                current = row;
            }
        } else {
            items[row].habilita = 0;
            items[row].evalua1 = 0;
        }
    }
}

Ead3Walk::Panel Ead3Walk::describe(const std::vector<Item>& items, int row) const
{
    const Item& it = items[row];
    Panel p;
    if (pc_ > 0) {
        p.estado = QString::fromUtf8(kFinished);
        return p;
    }
    p.area = it.nombre;
    p.descripcion = QStringLiteral("Valorar el Item %1, del rango de edad %2 del área %3").arg(it.itemId).arg(it.rango).arg(it.nombre);
    p.estado = pi_ > 0 ? QStringLiteral("En Búsqueda del Punto de Cierre(PC)") : QStringLiteral("En Búsqueda del Punto de Inicio(PI)");
    return p;
}

Ead3Walk::Summary Ead3Walk::summarise(std::vector<Item>& items) const
{
    Summary s;
    s.area = area_;
    s.pi = pi_;
    s.pc = pc_;
    // The items below the start point count as passed.
    s.acum = pi_ - 1;
    for (const Item& i : items)
        if (i.nombre == area_ && i.itemId >= pi_ && i.itemId <= pc_ && i.evalua1 == 1)
            ++s.items;
    s.total = s.acum + s.items;
    for (Item& i : items)
        if (i.nombre == area_) {
            i.totAcum = s.acum;
            i.ptCierre = s.pc;
            i.ptInicio = s.pi;
            i.totArea = s.total;
            i.totItems = s.items;
        }
    return s;
}
