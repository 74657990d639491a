#pragma once
// The price a contract pays for one row of its tariff manual, from the row's list price,
// the price list's discount, the contract's percentages and, for prices set in minimum
// wages, the legal minimum wage. Worked on the money type's fixed-point integers (value
// x 10000) with one rounding, half to even, to whole units per step; only the step
// through the minimum wage factor is floating point.
#include "platform/rtl/Currency.h"

#include <QString>
#include <cstdint>

class TClientDataSet;

struct ContractTerms {
    Currency porcentaje;   // share of the tariff paid: 100 pays the tariff
    Currency porcenMed;    // surcharge over the tariff of medicines (row kind "M"): 10 pays 110 %
    Currency porcenMat;    // surcharge over the tariff of materials (row kind "T")
};

struct PriceRow {
    Currency precio;       // list price
    Currency precioIVA;    // list price with tax
    double factorSM = 0;   // the price as a multiple of the daily minimum wage (0: not set so)
    QString tipoRegId;     // row kind
};

struct ContractPrice {
    Currency precio;       // list price less the list's discount, whole units
    Currency precioIVA;    // the same with tax
    Currency precio1;      // what the contract pays, whole units
};

// descuento: the price list's discount in percent; salarioMin: the minimum wage as the
// money type holds it (x 10000).
ContractPrice contractPrice(const PriceRow& ARow, Currency ADescuento, const ContractTerms& ATerms, int64_t ASalarioMin);

// The rule over the current row of a tariff manual (Precio, PrecioIVA, FactorSM,
// TipoRegId in; Precio, PrecioIVA, Precio1 out), for its BeforePost while it loads.
void applyContractPrice(TClientDataSet& ARow, Currency ADescuento, const ContractTerms& ATerms, int64_t ASalarioMin);
