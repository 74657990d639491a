#include "payroll/contributionsheet/PilaSheet.h"

#include "platform/data/ClientDataSet.h"

#include <array>

namespace PilaSheet {

void createTable(TClientDataSet& APlanilla)
{
    if (APlanilla.Active())
        APlanilla.Close();
    TFieldDefs& defs = APlanilla.FieldDefs();
    defs.Clear();
    for (int f = 0; f < Pila::FieldCount; ++f) {
        const Pila::FieldDef& d = Pila::fieldDef(f);
        switch (d.kind) {
        case Pila::Kind::Integer: defs.Add(QLatin1String(d.name), ftInteger); break;
        case Pila::Kind::Text: defs.Add(QLatin1String(d.name), ftString, d.size); break;
        case Pila::Kind::Money: defs.Add(QLatin1String(d.name), ftCurrency); break;
        }
    }
    APlanilla.CreateDataSet();
}

Pila::LiquidationIndex liquidationIndex(TClientDataSet& APersonal)
{
    Pila::LiquidationIndex index;
    if (!APersonal.Active())
        return index;
    TField* nit = APersonal.FindField(QStringLiteral("NumeroNit"));
    TField* codigo = APersonal.FindField(QStringLiteral("CodigoNE"));
    TField* valor = APersonal.FindField(QStringLiteral("ValorLiq"));
    if (!nit || !codigo || !valor)
        return index;
    index.reserve(APersonal.RecordCount());
    APersonal.DisableControls();
    struct Restore {
        TClientDataSet& ds;
        ~Restore()
        {
            ds.First();
            ds.EnableControls();
        }
    } restore{APersonal};
    for (APersonal.First(); !APersonal.Eof(); APersonal.Next())
        index.add(nit->AsString(), codigo->AsString(), valor->AsCurrency());
    return index;
}

QHash<int, quint8> fill(TClientDataSet& APlanilla, const std::vector<Pila::Line>& ALines,
                        const std::vector<Pila::Group>& AGroups)
{
    QHash<int, quint8> differing;
    std::array<TField*, Pila::FieldCount> fields{};
    for (int f = 0; f < Pila::FieldCount; ++f)
        fields[size_t(f)] = APlanilla.FieldByName(QLatin1String(Pila::fieldDef(f).name));
    APlanilla.DisableControls();
    struct Release {
        TClientDataSet& ds;
        ~Release() { ds.EnableControls(); }
    } release{APlanilla};
    APlanilla.EmptyDataSet();
    const auto& concepts = Pila::conceptRules();
    const auto& totals = Pila::totalRules();
    size_t next = 0;   // the next group to start
    for (size_t i = 0; i < ALines.size(); ++i) {
        const Pila::Line& line = ALines[i];
        APlanilla.Append();
        for (int f = 0; f < Pila::SheetFieldCount; ++f) {
            const Pila::Cell& c = line.cells[size_t(f)];
            if (c.null)
                continue;
            switch (Pila::fieldDef(f).kind) {
            case Pila::Kind::Integer: fields[size_t(f)]->SetAsInteger(int(c.number)); break;
            case Pila::Kind::Text: fields[size_t(f)]->SetAsString(c.text); break;
            case Pila::Kind::Money: fields[size_t(f)]->SetAsCurrency(c.money()); break;
            }
        }
        const Pila::Group* g = next < AGroups.size() && AGroups[next].first == int(i) ? &AGroups[next++] : nullptr;
        if (g) {
            for (size_t k = 0; k < concepts.size(); ++k)
                fields[size_t(concepts[k].field)]->SetAsCurrency(g->concepts[k]);
            for (size_t k = 0; k < totals.size(); ++k)
                fields[size_t(totals[k].total)]->SetAsCurrency(g->totals[k]);
        }
        APlanilla.Post();
        if (g && g->differing)
            differing.insert(APlanilla.RecNo(), g->differing);
    }
    APlanilla.First();
    return differing;
}

} // namespace PilaSheet
