#pragma once
// The tax types of the tax-rate catalogue: the code a list is opened with ("OpcionId"),
// the number the server and the editor use ("TipoImpto"), the list's caption and the
// word the editor's captions and labels are made of.
#include <QString>

namespace TaxTypes {

// The number of a tax-type code; 0 for a missing or unknown code.
int tipoImpto(const QString& AOpcionId);
// The list's caption for a type ("Tarifas Impuesto" for 0 and for CREE, type 4).
QString listCaption(int ATipoImpto);
// The editor's word for a type ("I.V.A.", "Ret.ICA"...; empty for 0).
QString word(int ATipoImpto);

// The types with a behaviour of their own.
constexpr int kIva = 1;
constexpr int kReteIca = 3;
constexpr int kReteIva = 5;
constexpr int kBebidas = 7;

} // namespace TaxTypes
