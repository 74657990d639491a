#pragma once
// The code checks the accounting editors bind to the boxes of the record they edit.
#include "framework/formfoundation/catalog/CodeCheck.h"

#include <QString>

// The record's third party by identification: thirdPartyCheck, the reply's TerceroId and
// NombreTerc taken by the record's fields of those names.
CodeCheck recordThirdPartyCheck(const QString& AObjectName);
