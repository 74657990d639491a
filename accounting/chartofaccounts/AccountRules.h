#pragma once
// The rules of the account editor that depend only on values: the code proposed for a
// new detail account, the cost-centre default of a typed code, which fields an account
// shows by its level, class and type, and the stored form of its tax rates.
#include <QList>
#include <QString>
#include <QStringList>

namespace AccountRules {

// The code proposed for a new account from the account focused in the list: a group
// code of six characters gives its first detail (110505 -> 110505.01); a detail code
// gives the next number, zero-padded to the width of the number it follows
// (110505.09 -> 110505.10). Anything else, and a number that outgrows its width
// (110505.99), proposes nothing: the user types the code.
QString proposeCode(const QString& ASource);

// The "Proyecto" flag a new account takes when its code is typed: accounts of classes
// 1 to 3 need no cost centre, the rest do.
QString proyectoFor(const QString& ACode);

// The fields of the account page that come and go.
struct Layout {
    bool detalle = false;      // type, third party and cost-centre flags, behaviour, DIAN, NIIF, third party
    bool ivaCosto = false;     // "Maneja I.V.A. como mayor valor del Gasto" and "Habilitada para Costos de Producción"
    bool corriente = false;    // "Clasificación :"
    bool deducible = false;    // "Tipo Gasto :"
    bool banco = false;        // bank code, account number and kind
    bool impuesto = false;     // tax type and its rates
    bool cartera = false;      // "Permitir solo documentos de naturaleza ..."
    bool caja = false;         // "Exige apertura de Caja"
    bool cobrar = false;       // debt type, filing, FT003 caption, budget indicator
    bool pagar = false;        // creditor concept, FT004 caption
    bool circular = false;     // "Circular externa 016 de 2016 :"
};
// The layout of an account of that level (detail), code and type.
Layout layoutFor(bool ADetalle, const QString& ACode, int ATipo);

// "Habilitada en Gastos de Importación": when the form opens, a detail account of
// class 14 or above; once a code is typed, a detail code of class 14.
bool importOnOpen(bool ADetalle, const QString& ACode);
bool importOnTyped(const QString& ACode);

// The rates of a tax account as stored: ";3;7;" for rates 3 and 7, "" for none
// (every rate of the tax type).
QString conceptosValue(const QStringList& AIds);
// Whether the stored value holds that rate.
bool conceptoIn(const QString& AStored, const QString& AId);

} // namespace AccountRules
