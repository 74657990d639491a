#pragma once
// The program a menu item opens, checked against the catalogue when its code is left
// (both menus' item editors): TConsole.getProgramaXCodigo with the code; a code that
// names no program is refused with "El programa especificado no es un programa válido",
// any other failure of the look-up with its own text; a program found gives the item
// its ProgramaId and NombreProg.
#include "framework/formfoundation/catalog/CodeCheck.h"

CodeCheck menuProgramCheck(const QString& AObjectName = QStringLiteral("dbCodigoProg"));
