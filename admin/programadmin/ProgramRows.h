#pragma once
// Rules the module's forms share: the attachment mark of program rows (and of the
// versions kept with the options), the file a program's upload must be named after,
// and the library a new version brings.
#include <QString>

class TClientDataSet;

// Before a row is posted: IndAnexo is 1 when AnexosId is above 0, else 0. Only where
// the dataset has both fields (option rows carry neither and load as they come).
void markAttached(TClientDataSet& ADataSet);

// The program a chosen file or folder must be named after, ignoring case: the last
// component of the path (a trailing separator ignored) against the code.
bool sourceNameMatches(const QString& APath, const QString& ACode);

// The checks of a program's library before it is sent, in order: the file is named as
// the program ("El archivo especificado no corresponde con el programa solicitado"), and
// its version (its version resource, or the marker of our own builds; "0.0.0.0" without
// either) is newer than the program's, an empty one counting as "0.0.0.0" ("La versión
// del archivo especificado no es una versión más reciente del programa"). Raises AppError
// with the text; returns the file's version.
QString checkProgramLibrary(const QString& APath, const QString& ACodigoProg, const QString& AVersionId);
