#pragma once
// The mother's document on a child's record: typed in, the mother is looked up among
// the patients ("getBeneficiXNit") and, when she is one, her names, occupation and
// schooling are filled in from her patient row (or, for a record that asks it, from a
// second call of its own, Controls::dataMethod) and the name boxes locked; an unknown
// document leaves the boxes open to type.
//
//   CedulaMadre's validation:  error = MotherLookup::validate(this, *dmLocal->svrCont, text);
//   the newborn's:             MotherLookup::validate(this, cn, text, {.dataMethod = "getDatosBeneficiXNit"});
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
    // The call ("THospital", "NumeroNit") whose row gives a known mother's data; null:
    // the patient row of "getBeneficiXNit" gives them. That call then only tells
    // whether the document is a patient's.
    const char* dataMethod = nullptr;
};

// Enables the name boxes, then looks the document up (an empty one is accepted as it
// is). Returns "" when accepted, else the text of the error (the server's) for the
// document's editor; never raises.
QString validate(QWidget* form, TTCPClient& connection, const QString& document, const Controls& controls = {});

} // namespace MotherLookup
