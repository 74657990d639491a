#include "health/clinicalrecordviewer/AiepiClassifier.h"

#include "platform/data/ClientDataSet.h"

#include <QHash>

#include <cmath>
#include <initializer_list>

namespace Aiepi {

namespace {

struct Group {
    const char* column;
    std::initializer_list<const char*> codes;
};

// The illness groups and their diagnosis codes, as the report counts them.
const Group kGroups[] = {
    {"SinDHT", {"K591", "P783", "A09X", "K580", "K589"}},
    {"Disenteria", {"A060"}},
    {"Neum",
     {"J851", "J852", "J180", "J200", "J100", "J110", "J159", "J120", "J160", "J155", "J152", "J153",
      "J14X", "J150", "B012", "J157", "J156", "J154", "J168", "J128", "J151", "J13X", "J122", "J121",
      "J170", "J173", "J171", "J172", "J178", "J182", "J129", "J189", "J158", "J188"}},
    {"NoNeum", {"J00X", "J06X", "J068", "J202", "J209", "J40X", "J418", "J398", "J18X", "J181", "J069", "J22X"}},
    {"PPI", {"B829"}},
    {"DNTA", {"E46X", "E441"}},
    {"DNTC", {"E440"}},
    {"DNTG", {"E43X", "E640"}},
    {"Obesidad", {"E660", "E662", "E661", "E669", "E668"}},
    {"DengueH", {"A91X"}},
    {"DengueC", {"A90X"}},
    {"OtitisAgud", {"H650", "H651", "H669"}},
    {"OtitisCron", {"H653", "H652", "H654", "H663"}},
    {"OtrosOido",
     {"H605", "H620", "H621", "H622", "H624", "H623", "H602", "H609", "H670", "H671", "H678", "H659",
      "H660", "H662", "H664", "H661", "H608", "H603"}},
    {"MaltratoInf", {"T740", "T741", "T742", "T743", "T748", "T749", "Y071"}},
};

// Diagnosis code -> its group's column.
const QHash<QString, const char*>& groupOf()
{
    static const QHash<QString, const char*> index = [] {
        QHash<QString, const char*> h;
        for (const Group& g : kGroups)
            for (const char* code : g.codes)
                h.insert(QString::fromLatin1(code), g.column);
        return h;
    }();
    return index;
}

const char* const kColumns[] = {
    "Edad",      "Femenino",  "Masculino", "Indigena",   "ROM",        "Raizal",          "Palenquero",
    "Negro",     "OtrasEtn",  "Contrubitivo", "Subsidiado", "Especiales", "NoAsegurado",   "ConsultaExt",
    "Hospitalizacion", "Urgencias", "Menor1", "Igual1",  "Mayor1",     "Primera",         "Control",
    "Morbilidad", "SinDHT",   "Disenteria", "Neum",      "NoNeum",     "PPI",             "DNTA",
    "DNTC",      "DNTG",      "Obesidad",  "DengueH",    "DengueC",    "OtitisAgud",      "OtitisCron",
    "OtrosOido", "MaltratoInf",
};

const char* ethnicColumn(int AGrupo)
{
    switch (AGrupo) {
    case 1:
        return "Indigena";
    case 2:
        return "ROM";
    case 3:
        return "Raizal";
    case 4:
        return "Palenquero";
    case 5:
        return "Negro";
    case 6:
        return "OtrasEtn";
    default:
        return AGrupo <= 0 ? "OtrasEtn" : nullptr;   // a group the report has no column for
    }
}

const char* regimeColumn(const QString& ARegimen)
{
    if (ARegimen.isEmpty())
        return "NoAsegurado";
    if (ARegimen == QLatin1String("1"))
        return "Contrubitivo";
    if (ARegimen == QLatin1String("3"))
        return "Subsidiado";
    if (ARegimen == QLatin1String("6"))
        return "Especiales";
    return nullptr;
}

const char* serviceColumn(const QString& ATipoSer)
{
    if (ATipoSer == QLatin1String("E"))
        return "ConsultaExt";
    if (ATipoSer == QLatin1String("H"))
        return "Hospitalizacion";
    if (ATipoSer == QLatin1String("U"))
        return "Urgencias";
    return nullptr;
}

} // namespace

QString Classification::value(const char* AColumn) const
{
    for (int i = 0; i < count; ++i)
        if (qstrcmp(marks[i].column, AColumn) == 0)
            return marks[i].value;
    return QString();
}

int edad(const QDate& ANacimiento, const QDate& AAtencion)
{
    const qint64 days = std::llabs(ANacimiento.addDays(-1).daysTo(AAtencion));
    return int(std::trunc(double(days) / 365.25));
}

Classification classify(const Attention& a)
{
    const QString x = QStringLiteral("X");
    Classification c;
    c.add(a.sexo == QLatin1String("F") ? "Femenino" : "Masculino", x);
    if (a.nacimiento.isValid() && a.atencion.isValid())
        c.edad = edad(a.nacimiento, a.atencion);
    if (const char* col = ethnicColumn(a.grupoEtnia))
        c.add(col, x);
    if (const char* col = regimeColumn(a.regimen))
        c.add(col, x);
    if (const char* col = groupOf().value(a.diagnostico, nullptr))
        c.add(col, a.diagnostico);
    if (const char* col = serviceColumn(a.tipoSer))
        c.add(col, x);
    c.add(a.tipoCons == 2 ? "Control" : "Primera", x);
    if (c.edad) {
        if (*c.edad < 1)
            c.add("Menor1", x);
        else if (*c.edad == 1)
            c.add("Igual1", x);
        else if (*c.edad <= 5)
            c.add("Mayor1", x);
    }
    c.add("Morbilidad", x);
    return c;
}

std::span<const char* const> columns() { return kColumns; }

void classifyRow(TClientDataSet& ARow)
{
    const auto text = [&ARow](const char* AName) {
        TField* f = ARow.FindField(QString::fromLatin1(AName));
        return f ? f->AsString() : QString();
    };
    const auto number = [&ARow](const char* AName) {
        TField* f = ARow.FindField(QString::fromLatin1(AName));
        return f && !f->IsNull() ? f->AsInteger() : 0;
    };
    const auto date = [&ARow](const char* AName) {
        TField* f = ARow.FindField(QString::fromLatin1(AName));
        return f && !f->IsNull() ? f->AsDateTime().date() : QDate();
    };
    Attention a;
    a.sexo = text("SexoMF");
    a.nacimiento = date("FechaNac");
    a.atencion = date("FechaAten");
    a.grupoEtnia = number("GrupoEtnia");
    a.regimen = text("Regimen");
    a.diagnostico = text("Diagnostico");
    a.tipoSer = text("TipoSerId");
    a.tipoCons = number("TipoConsId");
    const Classification c = classify(a);
    if (TField* f = ARow.FindField(QStringLiteral("Edad")); f && c.edad)
        f->SetAsInteger(*c.edad);
    for (int i = 0; i < c.count; ++i)
        if (TField* f = ARow.FindField(QString::fromLatin1(c.marks[i].column)))
            f->SetAsString(c.marks[i].value);
}

} // namespace Aiepi
