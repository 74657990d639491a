#pragma once
// The product check of a management plan's order line (the health checks' home,
// HealthChecks.cpp, holds its code).
#include "health/common/HealthChecks.h"

#include <functional>

// The product of an order line, with its stock balance for the admission:
// THospital.getProductoXCodigoBal with "CodigoProd" = the text and "IngresoId" = what
// AIngresoId returns; no row, then an Estado other than "AC", refused with the texts. The
// caller copies the product row where it goes (its `after`).
CodeCheck orderProductCheck(const QString& AObjectName, const ProductCheckTexts& ATexts,
                            std::function<QString()> AIngresoId);
