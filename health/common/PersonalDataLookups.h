#pragma once
// The occupation, city and neighbourhood boxes of a patient's personal data, as the
// clinical records check and fill them: the occupation and the city are checked as they
// are left, their names shown in the labels beside them, and the neighbourhood list
// follows the city typed.
#include <QString>

#include <functional>

class QWidget;
class TClientDataSet;
class TTCPClient;

namespace PersonalDataLookups {

inline const QString CiudadNoValida = QStringLiteral("La ciudad especificada no es una ciudad válida");
inline const QString OcupacionNoValida = QStringLiteral("La Ocupación especificada no es válida");

// The neighbourhoods of a city: AClass.getBarriosXCiudad with "CiudadId" = the code
// (trimmed) into ABarrios, indexed by NombreBarrio; a reply without that field leaves
// ABarrios closed. False, without a call, for an empty code.
bool loadNeighbourhoods(TTCPClient& AConn, TClientDataSet& ABarrios, const QString& ACiudadId,
                        const QString& AClass = QStringLiteral("THospital"));

// What a record's boxes work with: the form (its labels "NombreOcupacion" and
// "lbNombreCiudad" and the neighbourhood combo "Barrio" are found by name), its "client"
// connection and its datasets by name ("tbTrabajo" for the replies, "tbBarrios"), both
// asked when used, as a form's data module comes with its opening.
struct Env {
    QWidget* form = nullptr;
    std::function<TTCPClient*()> connection{};
    std::function<TClientDataSet*(const QString&)> dataset{};
    QString barriosClass = QStringLiteral("THospital");   // the server class of getBarriosXCiudad
};

// The neighbourhoods of the city into the combo "Barrio" (NombreBarrio shown, BarrioId
// kept), through "tbBarrios". Nothing for an empty code, a form without the combo or
// before the connection is there.
void CargarBarrios(const Env& AEnv, const QString& ACiudadId);

// The city typed: an empty code is accepted; else TContable.getCiudad with "CiudadId";
// no row is refused with CiudadNoValida (a server error with its text), a city found
// shows its NombreCiudad in "lbNombreCiudad". Then, found or not, the neighbourhoods of
// the code typed are loaded. ABox names the city's box. Returns the error text ("" when
// accepted).
QString CiudadPropertiesValidate(const Env& AEnv, const QString& ACiudadId, const QString& ABox = QStringLiteral("Ciudad"));

// The occupation typed: "NombreOcupacion" is emptied; an empty code is accepted; else
// TConsole.getOcupacionXCodigo with "CodigoOcup"; no row is refused with
// OcupacionNoValida, an occupation found shows its NombreOcup. ABox names the
// occupation's box. Returns the error text.
QString OcupacionPropertiesValidate(const Env& AEnv, const QString& ACodigo,
                                    const QString& ABox = QStringLiteral("Ocupacion"));

// Both checks as the validation of the boxes (either may be null), each made a code box
// of its form; a box left while its form closes is not checked.
void bind(const Env& AEnv, QWidget* AOcupacion, QWidget* ACiudad);

} // namespace PersonalDataLookups
