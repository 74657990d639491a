#pragma once
// The code checks of the help desk's editors, shared with the program administration's
// version and reservation forms: a user by code, a customer by identification number
// and a request by number. Each is a CodeCheck row the editor adds to its table or binds
// to its combo; the texts are the callers' where the forms word them differently.
#include "framework/formfoundation/catalog/CodeCheck.h"

class CatalogEditorForm;

namespace SupportTexts {
inline const QString UsuarioNoValido = QStringLiteral("El código de usuario especificado no es un usuario válido");
inline const QString NitNoValido = QStringLiteral("El Número de Identificación especificado no es válido");
inline const QString TiempoNegativo = QStringLiteral("El Tiempo no puede ser negativo");
} // namespace SupportTexts

// A user by code: TConsole.getUsuarioGenXCod with "CodigoUsr" = the text; no row is
// refused. With AClearFirst, AIdField (the record's user id) goes to 0 first, also for an
// emptied box; without it a refused or emptied code leaves the person chosen before. A
// row gives the record AIdField <- UsuarioId and ANameField <- NombreUsr.
CodeCheck supportUserCheck(const QString& AObjectName, const QString& AIdField, bool AClearFirst = true,
                           const QString& ANameField = QStringLiteral("NombreUsr"),
                           const QString& ANotFound = SupportTexts::UsuarioNoValido);

// A user chosen in a search box: the box's Tag (the chosen id) goes to 0 first and an
// empty code ends there; a row gives the Tag its UsuarioId and ALabel its NombreUsr.
CodeCheck supportUserPick(const QString& AObjectName, const QString& ALabel,
                          const QString& ANotFound = SupportTexts::UsuarioNoValido);

// A customer by identification: TContable.getTerceroXNit with "NumeroNit"; TerceroId
// goes to 0 first and an empty number ends there; a row gives TerceroId and NombreTerc.
CodeCheck supportThirdPartyCheck(const QString& AObjectName, const QString& ANotFound = SupportTexts::NitNoValido);

// What a request check refuses with, in the order tried.
struct RequestCheckTexts {
    QString noRow;        // the number names no request
    QString notOpen;      // its Estado is not "AC"
    QString noExecutor;   // its EjecutaId is 0
};

// A request looked up by TConsole.AMethod with the one parameter ARequest (the typed
// number, or the form's own request); no row, a state other than "AC" and no person in
// charge are refused in that order; an accepted request shows its person in charge
// (NombreEje) in ALabel when one is named.
CodeCheck requestCheck(const QString& AObjectName, const QString& AMethod, CodeCheckParam ARequest,
                       const RequestCheckTexts& ATexts, const QString& ALabel = QString());

// The check of the rating dialog (getSolicitudVers on its request, with its texts).
RequestCheckTexts ratingRequestTexts();

// The days or hours a task or an annotation plans cannot be below zero: refused with its
// box focused while the box is shown and the record is not being deleted.
void refuseNegativeTime(CatalogEditorForm& AForm, const QString& AObjectName = QStringLiteral("dbTiempo"));
