#include "inventory/inventorysettings/TaxTypesUnt.h"

namespace TaxTypes {

namespace {

struct Row {
    const char* code;
    int tipo;
    const char* caption;   // nullptr: the list keeps its own caption
    const char* word;
};

const Row kRows[] = {
    {"IVA", 1, "Tarifas de I.V.A.", "I.V.A."},
    {"FTE", 2, "Tarifas Retención Renta", "Ret.Fte"},
    {"ICA", 3, "Tarifas Retención I.C.A.", "Ret.ICA"},
    {"CRE", 4, nullptr, "Ret.CREE"},
    {"RIV", 5, "Tarifas Retención I.V.A.", "Ret.IVA"},
    {"CON", 6, "Tarifas Impuesto al Consumo", "Consumo"},
    {"BUA", 7, "Tarifas Impuesto a Bebidas", "Bebidas"},
    {"CUI", 8, "Tarifas Impuesto a Comestibles", "Comestibles"},
};

const Row* rowOf(int tipo)
{
    for (const Row& r : kRows)
        if (r.tipo == tipo)
            return &r;
    return nullptr;
}

} // namespace

int tipoImpto(const QString& AOpcionId)
{
    for (const Row& r : kRows)
        if (AOpcionId == QLatin1String(r.code))
            return r.tipo;
    return 0;
}

QString listCaption(int ATipoImpto)
{
    const Row* r = rowOf(ATipoImpto);
    return r && r->caption ? QString::fromUtf8(r->caption) : QStringLiteral("Tarifas Impuesto");
}

QString word(int ATipoImpto)
{
    const Row* r = rowOf(ATipoImpto);
    return r ? QString::fromUtf8(r->word) : QString();
}

} // namespace TaxTypes
