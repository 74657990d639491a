#pragma once
// Small row helpers the module's forms share (a text among a few, a value written into
// a row's field when the row has it, a value read from a row, the price list a product
// is priced on): those of the health service lines, under the module's names.
#include "framework/formfoundation/FormHelpers.h"
#include "health/common/ServiceLine.h"
#include "platform/data/ClientDataSet.h"

namespace healthinvoicing {

using serviceline::in;
using serviceline::precioIdProducto;
using serviceline::put;
using serviceline::valueOf;

} // namespace healthinvoicing
