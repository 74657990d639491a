#pragma once
// The payroll's shared vocabulary: the natures of the liquidation concepts (in the order
// of the concept view's tabs), the names of the liquidation frequencies and of their
// period units, the display texts built from them, and the check digit of a tax
// identification number (NIT) by the tax authority's modulo-11 rule.
#include <QList>
#include <QString>
#include <QStringList>

namespace Payroll {

// ---- natures of a concept: codes 1, 2, 6, 7, 8 and 9 (3 to 5 have no entry)
int natureCount();
// The code (as text, "1") and name of the nature at a position; "" outside 0..count-1.
QString natureCode(int position);
QString natureName(int position);
// The position of a code, -1 when it has no entry.
int naturePosition(int code);

// ---- frequencies: 3 "Quincenal", 4 "Mensual", 5..9 longer ones; any other "No Definido"
QString getNombreFrecuencia(int frecuencia);
// The period unit of a frequency ("Quincena"/"Quincenas", "Mes"/"Meses"; "No Definido"
// for every other code).
QString getNombreFrecuenciaII(int frecuencia, bool plural);

// The display name of a payroll type: "NOMINA ADMIN - (Mensual)".
QString nombreTipoNomina(const QString& nombre, int frecuencia);
// The field whose account a concept of that nature shows in the list: "CuentaIdA" for
// earnings (1, 2), "CuentaCXP" for deductions (6, 7), "CuentaIdEA" for parafiscal
// contributions (8); "" for provisions and every other code.
QString cuentaVisibleField(int naturaleza);
// When a concept applies, counted in the periods of its payroll type's frequency:
// 0 "Este(a) Quincena", n "Dentro de n Quincena(s)".
QString perGraciaNombre(int perGracia, int frecuenciaTipo);

// ---- the concept editor
// The frequencies a concept of a payroll type may take: its type's and every longer one,
// up to 9 ("Cada Año"), in ascending order.
QList<int> conceptFrequencies(int frecuenciaTipo);
// The grace periods a concept may wait, 0 to 12, named in the unit of its type's
// frequency ("Este(a) Mes", "Dentro de 1 Mes", "Dentro de 2 Meses" ...).
QStringList gracePeriodNames(int frecuenciaTipo);

// What the concept editor shows of a concept, by its nature.
struct ConceptShape {
    bool cartera = false;        // "Control de saldo por Cartera" and "Centro de Costo": 2, 7
    bool amounts = false;        // "Pedir la Cantidad", "Pedir el Valor", "Control de saldo": 1, 2, 7, 9
    bool periods = false;        // "Frecuencia :" and "Aplica :": 1, 6, 8, 9
    bool thirdParty = false;     // "Tercero :": 7
    bool entity = false;         // "Entidad :", on the row of "Tercero :": 8, 9
    bool bases = false;          // the eight base flags of "Promedios / Totales": 1, 2
    bool accounts = false;       // the page "Contabilización": every nature of the table
    bool payable = true;         // the group of the payable accounts (hidden for earnings)
    bool employee = true;        // the group of the employee's accounts (earnings only)
    bool employer = true;        // the group of the employer's accounts (hidden for earnings)
    QString employeeCaption = QStringLiteral(" Empleado : ");
    QString employerCaption = QStringLiteral(" Aporte Empresa : ");
};
ConceptShape conceptShape(int naturaleza);

// ---- events of a liquidation
// How often an event repeats: 3 "Cada Quincena", 4 "Cada Mes", 5..9 as the longer
// frequencies ("Cada 2 Meses" .. "Cada Año"); any other "No Definido".
QString nombreFrecuenciaNovedad(int frecuencia);
// When an event starts to be liquidated, in periods of the contract's pay frequency:
// 0 "Este(a) Mes", 1 "Próximo(a) Mes", n >= 2 "Dentro de n Meses" (below 0 as 0).
QString perGraciaNovedad(int perGracia, int frecuenciaTN);

// ---- employment contracts
struct CodeName {
    int code = 0;
    QString name;
};
// The contract types of the labour code (1 to 5 and 11; there are no types 10 and 12
// or higher), the public-sector ones (6 to 9) and the salary types (1 and 2).
QList<CodeName> contractTypes();
QList<CodeName> officialContractTypes();
QList<CodeName> salaryTypes();

// The check digit of a NIT, as one decimal digit. Defined for digits only: the text is
// brought to its last 15 characters (zeros on the left when shorter) and each character
// weighs its code's distance from "0", so any other character gives a meaningless digit.
QString CalcularDigitoChequeo(const QString& nit);

} // namespace Payroll
