#pragma once
// The mother's document on a child's record: typed in, the mother is looked up among
// the patients ("getBeneficiXNit") and, when she is one, her names, occupation and
// schooling are filled in from her patient row and the name boxes locked; an unknown
// document leaves the boxes open to type.
//
//   CedulaMadre's validation:  error = MotherLookup::validate(this, *dmLocal->svrCont, text);
#include <QString>

class QWidget;
class TTCPClient;

namespace MotherLookup {

// The record's controls, by object name.
struct Controls {
    const char* names = "NombresMadre";
    const char* surnames = "ApellidosMadre";
    const char* occupation = "OcupacionMadre";
    const char* schooling = "EstudioMadre";
};

// Enables the name boxes, then looks the document up (an empty one is accepted as it
// is). Returns "" when accepted, else the text of the error (the server's) for the
// document's editor; never raises.
QString validate(QWidget* form, TTCPClient& connection, const QString& document, const Controls& controls = {});

} // namespace MotherLookup
