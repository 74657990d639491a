#pragma once
// The support request a version or a reservation is made for, checked when its box is
// left: a number of 0 or a text that is no number is let pass without a call; any other
// is looked up with TConsole.getSolicitudVers and refused when it names no request, when
// the request is not open ("AC") or when nobody is in charge of it (the help desk's
// request check, with this module's texts). The labels showing the request's subject and
// person in charge are cleared first in every case.
#include "framework/formfoundation/catalog/CatalogSpec.h"

#include <QString>

class CatalogEditorForm;

struct ProgramRequestBox {
    QString box;                 // the editor of the request number ("dbTicketId")
    QString subjectLabel;        // shows Asunto
    QString executorLabel{};     // shows NombreEje ("" = none)
    QStringList clearedFields{}; // record fields emptied first ("NombreEje")
    StringPairs assign{};        // record field <- request field on success
};

// Binds the check as the box's validation; the box counts among those checked again
// before the save.
void bindProgramRequestCheck(CatalogEditorForm& AForm, const ProgramRequestBox& ABox);
