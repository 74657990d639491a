#include "health/dentalforms/odontogram/Odontogram.h"

#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"

namespace Odontogram {

namespace {

QPolygon poly(std::initializer_list<QPoint> points)
{
    return QPolygon(QList<QPoint>(points));
}

const char* const kFields[] = {"Sano",         "Caries",      "CariesNC",      "CariesRec",    "Amalgama",
                               "AmalgamaDes",  "Resina",      "Ionometro",     "Cemento",      "RestauraDes",
                               "Fisura",       "Abrasion",    "Erosion",       "Atricion",     "Retraccion",
                               "Sellado",      "PorSellar",   "NoErupcion",    "Erupcion",     "ExodonciaInd",
                               "Exodoncia",    "ExodonciaOtr", "Incluido",     "EndodonciaInd", "Endodoncia",
                               "CoronaBuena",  "CoronaMala",  "ProtFija",      "ProtRemv",     "Nucleo",
                               "Incrustacion", "Pulpectomia", "Placa"};

bool any(TClientDataSet& rows, std::initializer_list<const char*> fields)
{
    for (const char* f : fields)
        if (value(rows, f) > 0)
            return true;
    return false;
}

} // namespace

bool isTooth(int n)
{
    const int q = n / 10;
    const int p = n % 10;
    return q >= 1 && q <= 8 && p >= 1 && p <= (q <= 4 ? 8 : 5);
}

const QList<int>& teeth()
{
    static const QList<int> all = [] {
        QList<int> out;
        for (int n = 11; n <= 85; ++n)
            if (isTooth(n))
                out << n;
        return out;
    }();
    return all;
}

const std::vector<Region>& regions()
{
    static const std::vector<Region> table = {
        {1, poly({{12, 25}, {15, 23}, {18, 23}, {21, 26}, {21, 31}, {18, 33}, {15, 33}, {12, 30}}), QRect(QPoint(11, 23), QPoint(21, 34))},
        {2, poly({{6, 17}, {14, 13}, {20, 13}, {27, 17}, {22, 24}, {19, 21}, {14, 21}, {11, 24}}), QRect(QPoint(7, 11), QPoint(25, 21))},
        {4, poly({{5, 19}, {9, 25}, {9, 31}, {5, 37}, {3, 35}, {2, 32}, {2, 24}, {3, 21}}), QRect(QPoint(1, 22), QPoint(9, 34))},
        {8, poly({{6, 39}, {14, 43}, {20, 43}, {27, 39}, {22, 32}, {19, 35}, {14, 35}, {11, 32}}), QRect(QPoint(7, 36), QPoint(25, 44))},
        {16, poly({{28, 19}, {24, 25}, {24, 31}, {28, 37}, {30, 35}, {31, 32}, {31, 24}, {30, 21}}), QRect(QPoint(23, 22), QPoint(32, 34))},
        {32, poly({{5, 15}, {2, 7}, {11, 1}, {21, 1}, {31, 6}, {27, 15}, {21, 11}, {12, 11}}), QRect(QPoint(2, 0), QPoint(31, 11))},
        {64, poly({{5, 41}, {2, 49}, {12, 54}, {19, 54}, {31, 50}, {28, 41}, {21, 45}, {11, 45}}), QRect(QPoint(2, 44), QPoint(31, 54))},
    };
    return table;
}

const Region* region(int bit)
{
    for (const Region& r : regions())
        if (r.bit == bit)
            return &r;
    return nullptr;
}

int hitTest(const QPoint& p, bool oleary)
{
    int bit = 0;
    for (const Region& r : regions()) {
        if (oleary && r.bit > 16)
            break;
        if (r.hit.contains(p))
            bit = r.bit;
    }
    return oleary && bit == 1 ? 30 : bit;
}

int procedureHitTest(const QPoint& p)
{
    static const QRect kGums[] = {QRect(QPoint(7, 0), QPoint(25, 10)), QRect(QPoint(7, 45), QPoint(25, 54))};
    int bit = 0;
    for (const Region& r : regions())
        if (r.bit <= 16 && r.hit.contains(p))
            bit = r.bit;
    if (kGums[0].contains(p))
        bit = 32;
    if (kGums[1].contains(p))
        bit = 64;
    return bit;
}

QStringList surfaceNames(int tooth)
{
    QStringList names;
    switch (tooth / 10) {
    case 1:
    case 5: names = {"OCLUSAL", "VESTIBULAR", "DISTAL", "PALATINO", "MESIAL"}; break;
    case 2:
    case 6: names = {"OCLUSAL", "VESTIBULAR", "MESIAL", "PALATINO", "DISTAL"}; break;
    case 3:
    case 7: names = {"OCLUSAL", "LINGUAL", "MESIAL", "VESTIBULAR", "DISTAL"}; break;
    case 4:
    case 8: names = {"OCLUSAL", "LINGUAL", "DISTAL", "VESTIBULAR", "MESIAL"}; break;
    default: return {};
    }
    if (tooth == 11 || tooth == 12 || tooth == 13 || tooth == 21 || tooth == 22 || tooth == 23)
        names[0] = QStringLiteral("INCISAL");
    return names;
}

QString surfacesText(int tooth, int bits)
{
    const QStringList names = surfaceNames(tooth);
    QStringList set;
    for (int i = 0; i < names.size(); ++i)
        if (bits & (1 << i))
            set << names[i];
    return set.join(QLatin1Char(','));
}

std::span<const char* const> conditionFields()
{
    return kFields;
}

int value(TClientDataSet& rows, const char* field)
{
    TField* f = rows.FindField(QString::fromLatin1(field));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

void setValue(TClientDataSet& rows, const char* field, int v)
{
    if (TField* f = rows.FindField(QString::fromLatin1(field)))
        f->SetAsInteger(v);
}

bool hasCondition(TClientDataSet& rows)
{
    for (const char* f : kFields)
        if (value(rows, f) != 0)
            return true;
    return false;
}

void ensureFields(TClientDataSet& rows)
{
    QStringList missing;
    for (const char* f : {"DienteId"})
        if (!rows.Active() || !rows.FindField(QString::fromLatin1(f)))
            missing << QString::fromLatin1(f);
    for (const char* f : kFields)
        if (!rows.Active() || !rows.FindField(QString::fromLatin1(f)))
            missing << QString::fromLatin1(f);
    if (missing.isEmpty())
        return;
    struct Def {
        QString name;
        TFieldType type;
        int size;
    };
    QList<Def> defs;
    QList<QVariantList> kept;
    if (rows.Active()) {
        for (int i = 0; i < rows.FieldCount(); ++i)
            defs.append({rows.Fields(i)->FieldName(), rows.Fields(i)->DataType(), rows.Fields(i)->Size()});
        for (rows.First(); !rows.Eof(); rows.Next()) {
            QVariantList values;
            for (int i = 0; i < rows.FieldCount(); ++i)
                values << rows.Fields(i)->Value();
            kept << values;
        }
    }
    rows.Close();
    rows.FieldDefs().Clear();
    for (const Def& d : defs)
        rows.FieldDefs().Add(d.name, d.type, d.size);
    for (const QString& f : missing)
        rows.FieldDefs().Add(f, ftInteger);
    rows.CreateDataSet();
    for (const QVariantList& values : kept) {
        rows.Append();
        for (int i = 0; i < values.size(); ++i)
            rows.Fields(i)->SetValue(values[i]);
        rows.Post();
    }
    rows.First();
}

QString Cops::consolidado() const
{
    const int total = cariados + cariadosNC + obturados + sanos + fracturados;
    if (total <= 0)
        return QStringLiteral("000000000000");
    QString out;
    for (int n : {sanos, cariadosNC, cariados, obturados, perdidos, total})
        out += QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return out;
}

Cops cops(TClientDataSet& rows)
{
    Cops c;
    if (!rows.Active())
        return c;
    const int keep = rows.RecNo();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (value(rows, "Sano") > 0)
            ++c.sanos;
        bool cariado = false;
        if (any(rows, {"Caries", "EndodonciaInd", "CoronaMala", "RestauraDes", "CariesRec", "AmalgamaDes", "Abrasion",
                       "Erosion", "Atricion"})) {
            ++c.cariados;
            cariado = true;
        }
        if (value(rows, "CariesNC") > 0) {
            ++c.cariadosNC;
            cariado = true;
        }
        if (!cariado && any(rows, {"Amalgama", "Resina", "Ionometro", "CoronaBuena", "Cemento"}))
            ++c.obturados;
        if (any(rows, {"Exodoncia", "ExodonciaInd", "ProtFija", "ProtRemv"}))
            ++c.perdidos;
        if (any(rows, {"Fisura", "Incrustacion"}))
            ++c.fracturados;
    }
    if (keep > 0)
        rows.SetRecNo(keep);
    return c;
}

Cops controlCops(TClientDataSet& rows)
{
    Cops c;
    if (!rows.Active())
        return c;
    const int keep = rows.RecNo();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        c.sanos += value(rows, "Sano") > 0;
        c.cariados += any(rows, {"Caries", "EndodonciaInd", "CoronaMala"});
        c.cariadosNC += value(rows, "CariesNC") > 0;
        c.obturados += any(rows, {"Amalgama", "Resina", "Ionometro", "CoronaBuena"});
        c.perdidos += any(rows, {"Exodoncia", "ExodonciaInd", "ProtFija", "ProtRemv"});
    }
    if (keep > 0)
        rows.SetRecNo(keep);
    return c;
}

Oleary oleary(TClientDataSet& rows, const Cops& counts)
{
    return oleary(rows, counts.cariados + counts.obturados + counts.fracturados + counts.sanos);
}

Oleary oleary(TClientDataSet& rows, int presentes)
{
    Oleary o;
    if (rows.Active()) {
        const int keep = rows.RecNo();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const int placa = value(rows, "Placa");
            for (int bit : {2, 4, 8, 16})
                if (placa & bit)
                    ++o.tenidos;
        }
        if (keep > 0)
            rows.SetRecNo(keep);
    }
    o.presentes = presentes * 4;
    o.indice = presentes > 0 ? double(o.tenidos) / presentes * 100.0 / 4.0 : 0.0;
    return o;
}

void applyProcedures(TClientDataSet& teethRows, TClientDataSet& lines)
{
    if (!lines.Active() || !teethRows.Active())
        return;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const int tooth = value(lines, "DatoTecn1");
        const int code = value(lines, "DatoTecn2");
        const int set = value(lines, "DatoTecn3");
        if (teethRows.Locate(QStringLiteral("DienteId"), tooth)) {
            teethRows.Edit();
        } else {
            teethRows.Append();
            setValue(teethRows, "DienteId", tooth);
        }
        switch (code) {
        case 3: setValue(teethRows, "Amalgama", set); break;
        case 4:
        case 41: setValue(teethRows, "Resina", value(teethRows, "Resina") | set); break;
        case 42: setValue(teethRows, "Cemento", set); break;
        case 9:
            setValue(teethRows, "ExodonciaInd", 0);
            setValue(teethRows, "Exodoncia", 1);
            break;
        case 12:
            setValue(teethRows, "EndodonciaInd", 0);
            setValue(teethRows, "Endodoncia", 1);
            break;
        default: break;
        }
        teethRows.Post();
    }
}

QList<std::pair<int, int>> proceduresOf(TClientDataSet& lines, int tooth)
{
    QList<std::pair<int, int>> out;
    if (!lines.Active() || lines.IsEmpty())
        return out;
    // The grid showing the lines stays where it is.
    FormHelpers::forEachRow(lines, [&] {
        if (value(lines, "DatoTecn1") == tooth)
            out.append({value(lines, "DatoTecn2"), value(lines, "DatoTecn3")});
    });
    return out;
}

} // namespace Odontogram
