#pragma once
// The page of the currency editor: code, name and the three rounding units with their
// explanation. The contacts' editor is laid out the same.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

SpecList<FieldSpec> currencyPage();
