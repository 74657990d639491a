#include "health/dentalforms/odontogram/OdontogramModel.h"

#include "health/dentalforms/odontogram/Odontogram.h"
#include "platform/data/ClientDataSet.h"

#include <iterator>

namespace OdontogramModel {

namespace {

using Odontogram::setValue;
using Odontogram::value;

const Tool kTools[] = {
    {1, "Diente Sano", "Sano"},
    {2, "Caries / Obt. Temporal", "Caries"},
    {3, "Superfies en Amalgama", "Amalgama"},
    {4, "Resina", "Resina"},
    {5, "Superficie Sellada", "Sellado"},
    {6, "Superficie por Sellar", "PorSellar"},
    {7, "Diente sin Erupcionar", "NoErupcion"},
    {8, "Exodoncia Indicada", "ExodonciaInd"},
    {9, "Ausente por Exodoncia", "Exodoncia"},
    {10, "Incluido o Semi Incluido", "Incluido"},
    {11, "Endodoncia por Realizar", "EndodonciaInd"},
    {12, "Endodoncia Realizada", "Endodoncia"},
    {13, "Corona Adaptada", "CoronaBuena"},
    {14, "Corona Desadaptada", "CoronaMala"},
    {15, "Prótesis Fija", "ProtFija"},
    {16, "Prótesis Removible", "ProtRemv"},
    {17, "Núcleo", "Nucleo"},
    {18, "Rest. Desadaptada", "RestauraDes"},
    {19, "Diente en Erupción", "Erupcion"},
    {20, "Caries Recurrente", "CariesRec"},
    {21, "Retracción Gingival", "Retraccion"},
    {22, "Fractura", "Fisura"},
    {24, "Ausencia por otra causa", "ExodonciaOtr"},
    {41, "Ionómero", "Ionometro"},
    {42, "Temporal de Cemento", "Cemento"},
    {43, "Caries No Cavitacional", "CariesNC"},
    {44, "Abrasión", "Abrasion"},
    {45, "Erosión", "Erosion"},
    {46, "Atrición", "Atricion"},
    {47, "Incrustación", "Incrustacion"},
    {48, "Amalgama Desadaptada", "AmalgamaDes"},
};

const Tool kControlTools[] = {
    {3, "Superfie en Amalgama", "Amalgama", "btAmalgama"},
    {4, "Superficie en Resina", "Resina", "btResina"},
    {41, "Ionómero de Vidrio", "Ionometro", "btVidrio"},
    {42, "Temporal de Cemento", "Cemento", "btCemento"},
    {12, "Endodoncia Realizada", "Endodoncia", "btEndodoncia"},
    {9, "Exodoncia Realizada", "Exodoncia", "btExodoncia"},
    {5, "Superficie Sellada", "Sellado", "btSellada"},
    {26, "Reconstrucción", nullptr, "btSReconstruccion"},
    {27, "Pulpectomía", "Pulpectomia", "btPulpectomia"},
    {50, "Fluor en Gel", nullptr, "btFluorGel"},
    {51, "Fluor en Barniz", nullptr, "btFluorBarniz"},
    {52, "Detartraje", nullptr, "btDetartraje"},
    {53, "Control de Placas", nullptr, "btPlaca"},
};

enum class Op { Toggle, Flip, Renew, RenewKeepSano };

// The consultation's update of each code: the fields cleared first, then the operation on
// the code's field.
struct Update {
    int code;
    Op op;
    const char* cleared[2];
    bool onlyWhenSano = false;
};

const Update kUpdates[] = {
    {1, Op::Renew, {}},
    {2, Op::Toggle, {"Sano"}},
    {3, Op::Toggle, {"Sano"}},
    {4, Op::Toggle, {"Sano"}},
    {5, Op::Flip, {"PorSellar"}},
    {6, Op::Flip, {"Sellado"}, true},
    {7, Op::Renew, {}},
    {8, Op::Flip, {"Sano"}},
    {9, Op::Renew, {}},
    {10, Op::Flip, {}},
    {11, Op::Flip, {"Sano", "Endodoncia"}},
    {12, Op::Flip, {"Sano", "EndodonciaInd"}},
    {13, Op::Flip, {}},
    {14, Op::Flip, {}},
    {15, Op::Flip, {"Sano", "ProtRemv"}},
    {16, Op::Flip, {"Sano", "ProtFija"}},
    {17, Op::Flip, {"Sano"}},
    {18, Op::Toggle, {"Sano"}},
    {19, Op::RenewKeepSano, {}},
    {20, Op::Renew, {}},
    {21, Op::Toggle, {}},
    {22, Op::Toggle, {}},
    {24, Op::Renew, {}},
    {41, Op::Toggle, {"Sano"}},
    {42, Op::Toggle, {"Fisura", "Sano"}},   // a fracture gives way to the cement
    {43, Op::Toggle, {"Sano"}},
    {44, Op::Toggle, {"Sano"}},
    {45, Op::Toggle, {"Sano"}},
    {46, Op::Toggle, {"Sano"}},
    {47, Op::Flip, {"Sano"}},
    {48, Op::Toggle, {"Sano"}},
};

const Update* updateOf(int code)
{
    for (const Update& u : kUpdates)
        if (u.code == code)
            return &u;
    return nullptr;
}

void edit(TClientDataSet& rows)
{
    if (rows.State() == dsBrowse)
        rows.Edit();
}

} // namespace

void toggle(TClientDataSet& ARows, const char* AField, int ABits)
{
    if (ABits == 0)
        return;
    const int v = value(ARows, AField);
    edit(ARows);
    setValue(ARows, AField, (v & ABits) == ABits ? v & ~ABits : v | ABits);
}

void flip(TClientDataSet& ARows, const char* AField)
{
    const int v = value(ARows, AField);
    edit(ARows);
    setValue(ARows, AField, v == 0 ? 1 : 0);
}

void renew(TClientDataSet& ARows, const char* AField, int ATooth, bool AKeepSano)
{
    const int v = value(ARows, AField);
    const int sano = value(ARows, "Sano");
    if (ARows.State() != dsBrowse)
        ARows.Cancel();
    if (!ARows.IsEmpty() && value(ARows, "DienteId") == ATooth)
        ARows.Delete();
    ARows.Append();
    setValue(ARows, "DienteId", ATooth);
    if (AKeepSano)
        setValue(ARows, "Sano", sano);
    setValue(ARows, AField, v == 0 ? 1 : 0);
}

std::span<const Tool> consultationTools()
{
    return kTools;
}

std::span<const Tool> controlTools()
{
    return kControlTools;
}

const char* fieldOfCode(int ACode)
{
    for (const Tool& t : kTools)
        if (t.code == ACode)
            return t.field;
    return nullptr;
}

bool isRegionSet(int ACode)
{
    const Update* u = updateOf(ACode);
    return u && u->op == Op::Toggle;
}

bool apply(TClientDataSet& ARows, int ATooth, int ACode, int ABits)
{
    const Update* u = updateOf(ACode);
    const char* field = fieldOfCode(ACode);
    if (!u || !field)
        return false;
    if (u->onlyWhenSano && value(ARows, "Sano") == 0)
        return true;
    switch (u->op) {
    case Op::Renew:
    case Op::RenewKeepSano:
        renew(ARows, field, ATooth, u->op == Op::RenewKeepSano);
        break;
    case Op::Toggle:
    case Op::Flip:
        for (const char* c : u->cleared)
            if (c && value(ARows, c) != 0) {
                edit(ARows);
                setValue(ARows, c, 0);
            }
        if (u->op == Op::Toggle)
            toggle(ARows, field, ABits);
        else
            flip(ARows, field);
        break;
    }
    if (ARows.State() != dsBrowse)
        ARows.Post();
    return true;
}

bool applyControl(TClientDataSet& ARows, int ATooth, int ACode, int ABits)
{
    auto clearFracture = [&ARows] {
        if (value(ARows, "Fisura") > 0) {
            edit(ARows);
            setValue(ARows, "Fisura", 0);
        }
    };
    switch (ACode) {
    case 3:
    case 4:
    case 41:
    case 42:
        clearFracture();
        toggle(ARows, ACode == 3 ? "Amalgama" : ACode == 4 ? "Resina" : ACode == 41 ? "Ionometro" : "Cemento", ABits);
        break;
    case 5: flip(ARows, "Sellado"); break;
    case 9:
        clearFracture();
        edit(ARows);
        setValue(ARows, "DienteId", ATooth);
        flip(ARows, "Exodoncia");
        break;
    case 12:
        clearFracture();
        edit(ARows);
        setValue(ARows, "Sano", 0);
        flip(ARows, "Endodoncia");
        break;
    case 27:
        edit(ARows);
        setValue(ARows, "DienteId", ATooth);
        flip(ARows, "Pulpectomia");
        break;
    default: return false;
    }
    if (ARows.State() != dsBrowse)
        ARows.Post();
    return true;
}

void applyPlaque(TClientDataSet& ARows, int ABits)
{
    toggle(ARows, "Placa", ABits);
    if (ARows.State() != dsBrowse)
        ARows.Post();
}

} // namespace OdontogramModel
