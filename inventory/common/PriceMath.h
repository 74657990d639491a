#pragma once
// The price arithmetic of the inventory price lists, on exact money values: the factor
// of a list's discount, the price of a list that derives from another (rounded to the
// list's step), the discounted item of a dependent list as the detail screen shows it,
// and the pass that recomputes the dependent rows of a product's prices by list.
// Halves round to the even neighbour throughout; percentages are money values in per
// cent (10 means 10 %).
#include "platform/rtl/Currency.h"

class TClientDataSet;

namespace PriceMath {

// (100 - ADescuento) / 100, rounded to four decimals (12.3456 gives 0.8765).
Currency listFactor(Currency ADescuento);

// n x AStep with n = AParent x AFactor / AStep rounded to a whole number, exact on the
// four-decimal values. A step of 0 or less has no steps: AParent x AFactor rounded to
// four decimals.
Currency dependentPrice(Currency AParent, Currency AFactor, Currency AStep);

// An item of a list with a discount over its parent: APrice x listFactor(ADescuento)
// rounded to whole units (1,235 at 10 % gives 1,112). A discount of 0 leaves the price
// as it is; a negative one raises it by the same rule.
Currency discountedItemPrice(Currency APrice, Currency ADescuento);

// The six prices of a list row: before VAT and with VAT, per inventory, second and
// third unit.
inline constexpr const char* kPriceFields[] = {"Precio", "PrecioIVA", "Precio1", "PrecioIVA1", "Precio2", "PrecioIVA2"};

// A product's prices by list (PrecioId, PadreId, DescLista, Redondeo and the six
// prices): every row whose PadreId is above 0 takes its parent row's six prices by its
// own DescLista and Redondeo, in one pass in dataset order (a list that derives from a
// later dependent list follows at the next pass). Rows whose parent is not in the
// dataset keep their prices; Descuento is never touched. While it runs, the dataset's
// AfterPost is detached and its controls disabled; the cursor comes back to where it
// was, and an error leaves no row in editing.
void updateDependentPrices(TClientDataSet& APrecios);

// The discounted item prices of a dependent list (the six prices), for the rows of its
// detail as they load: nothing when ADescuento is 0.
void applyListDiscount(TClientDataSet& AItem, Currency ADescuento);

// A minimum-price percentage brought into 0..100 (120 gives 100, -5 gives 0).
Currency minimumPercent(Currency APercent);

// APrice x APercent / 100 rounded to whole units, halves to the even unit (1,999 at 85 %
// gives 1,699; 1,001 at 50 % gives 500).
Currency minimumPrice(Currency APrice, Currency APercent);

// An item record being entered or edited: PrecioMin brought into 0..100, then
// PrecioMinCalc, PrecioMin1Calc and PrecioMin2Calc from Precio, Precio1 and Precio2 (from
// PrecioIVA, PrecioIVA1 and PrecioIVA2 when AConIva) at that percentage; all three read 0
// when it is 0. A record in browse state is left alone.
void updateMinimumPrices(TClientDataSet& AItem, bool AConIva);

} // namespace PriceMath
