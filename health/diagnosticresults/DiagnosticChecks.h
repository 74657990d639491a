#pragma once
// The code checks the module's forms share: a site and a procedure typed by code, the
// id kept in the box's Tag and the name shown in the label beside it.
#include "framework/formfoundation/catalog/CodeCheck.h"

namespace DiagnosticChecks {

CodeCheck sede(const QString& AObjectName, const QString& ALabelObject);
CodeCheck procedimiento(const QString& AObjectName, const QString& ALabelObject);

} // namespace DiagnosticChecks
