#pragma once
// Checks and data fixes shared by the health modules: the look-up code checks of
// products, insurers, contracts, diagnoses, professionals, programmes and cost centres
// with the texts most forms show (each form passes its own where they differ), and the
// contracts fixed by number.
#include "framework/formfoundation/catalog/CodeCheck.h"

#include <QString>

class DataEditor;
class LookupComboBox;
class QLabel;
class ModuleData;
class QWidget;
class TClientDataSet;
class TFindHosp;

// Makes sure the affiliation levels dataset holds one row per level 0 to 6: for each
// level missing (no row whose "NivelVinc" is its digit) a row with "NivelVinc" and
// "NombreNiv" both set to the digit is appended and posted. Existing rows are left as
// they are. An inactive dataset is left alone.
void VerificarNivelesVinculacion(TClientDataSet& ANiveles);

// The texts of a product check; each form passes its own.
struct ProductCheckTexts {
    QString notFound;     // no product with that code
    QString blocked;      // the product's Estado is not "AC" (an empty Estado too)
    QString notService{}; // when given: the product's TipoRegId is not "C" (a service)
};

// The look-up check of a product / service code combo: `method` with "CodigoProd" =
// the combo's text; no row refuses with texts.notFound, an Estado other than "AC" with
// texts.blocked, then (when texts.notService is given) a TipoRegId other than "C";
// otherwise the record's ProductoId (and NombreProd, shown beside the combo when bound)
// take the product's values.
CodeCheck productCheck(const QString& AObjectName, const ProductCheckTexts& ATexts,
                       const QString& AMethod = QStringLiteral("getProductoXCodigo"));

// Two contracts are fixed by their numbers: care by event (without contract) and
// private patients. "PAR000" is also the insurer of private patients, which may not
// be typed where an insurer is asked for.
inline const QString kContratoEvento = QStringLiteral("CON000");
inline const QString kContratoParticular = QStringLiteral("PAR000");
inline const QString kEntidadParticular = QStringLiteral("PAR000");
// True for "CON000" and "PAR000", which go with any insurer.
bool isFixedContract(const QString& AContratoNro);

// The refusal of a patient reported deceased (the row's Fallecido is "S"): "El usuario
// especificado se encuentra reportado cómo Fallecido." followed, when FechaDef holds a
// date, by " Fecha de Defunción " and that date as "dd/mm/yyyy". Empty for any other row.
// Some dialogs write the word "como" without its accent (AComo).
QString deceasedPatientText(TClientDataSet& APatient, const QString& AComo = QStringLiteral("cómo"));

namespace HealthTexts {
inline const QString AseguradoraNoEncontrada = QStringLiteral("El código de Aseguradora especificado no fue encontrado");
inline const QString AseguradoraInactiva = QStringLiteral("La entidad Aseguradora especificada no se encuentra Activa");
inline const QString EntidadParticularNoPermitida =
    QStringLiteral("No está permitido el uso de la Entidad PAR000 - PARTICULARES");
inline const QString ContratoNoEncontrado = QStringLiteral("El contrato especificado no fue encontrado");
inline const QString ContratoDeOtraEntidad = QStringLiteral("El Contrato no pertenece a la Entidad Seleccionada");
inline const QString SinContratoEvento =
    QStringLiteral("No se encontró definición del contrato para atención por Evento (CON000)");
inline const QString SinContratoParticular =
    QStringLiteral("No se encontró definición del contrato para atención a Particulares (PAR000)");
inline const QString DiagnosticoNoEncontrado = QStringLiteral("El código de Diagnóstico especificado no fue encontrado");
inline const QString IpsNoEncontrada = QStringLiteral("El código de I.P.S. especificado no fue encontrado");
inline const QString EntidadInactiva = QStringLiteral("La entidad especificada no se encuentra Activa");
inline const QString EntidadNoEsIps = QStringLiteral("La entidad especificada no corresponde a una IPS");
inline const QString IdentificacionNoEncontrada =
    QStringLiteral("El número de Identificación especificado no fue encontrado.");
inline const QString CiudadNoValida = QStringLiteral("La Ciudad especificada no es válida");
inline const QString OcupacionNoValida = QStringLiteral("La Ocupación especificada no es válida");
inline const QString ProfesionalNoEncontrado =
    QStringLiteral("El código del Profesional especificado no fue encontrado");
inline const QString UsuarioNoValido =
    QStringLiteral("El código de usuario especificado no es un código de usuario válido");
inline const QString ProgramaNoValido =
    QStringLiteral("El Programa de Promoción y Prevención especificado no es válido");
inline const QString ProgramaInactivo =
    QStringLiteral("El Programa de Promoción y Prevención especificado no se encuentra activo");
inline const QString ProyectoNoAuxiliar = QStringLiteral(
    "Solo se permite movimientos contables con proyectos Auxiliares. El proyecto especificado no permite movimientos "
    "contables");
} // namespace HealthTexts

struct InsurerCheckTexts {
    QString notFound = HealthTexts::AseguradoraNoEncontrada;
    QString inactive = HealthTexts::AseguradoraInactiva;   // empty: the state is not checked
    bool refuseParticular = false;                         // "PAR000" refused before the call
    QString particular = HealthTexts::EntidadParticularNoPermitida;
};

// The insurer combo: "PAR000" refused first when asked; THospital.getEntidadXCodigo with
// "CodigoFdo" = the text; no row, then an Estado other than "AC", refused. The combo's
// Tag takes FondoId; the caller adds what the record takes (EntidadId <- FondoId,
// NombreFdo, TerceroId, Regimen ...) and the label.
CodeCheck insurerCheck(const QString& AObjectName, const InsurerCheckTexts& ATexts = {});

// The insurer box of a search dialog, bound: the health look-up on the data module's
// "Find" connection (owned by the form, freed before its controls, active at once) and
// a check that takes any insurer by its code, active or not: the box's Tag is cleared,
// then takes the insurer's FondoId, and the form's label ALabelObject shows its name
// (the reply goes into the module's "tbTrabajo"). Returns the look-up binder.
TFindHosp* bindSearchInsurer(QWidget& AForm, LookupComboBox& ACombo, ModuleData& ADm,
                             const QString& ALabelObject = QStringLiteral("lbNombreFdo"),
                             const QString& ANotFound = HealthTexts::AseguradoraNoEncontrada);

// A code box of a search dialog checked as it is left: the check runs on the data
// module's "client" connection with its reply in the module's "tbTrabajo", and the box's
// Tag is cleared first (also when it is emptied), so a refused or emptied box searches
// by nothing. The check names the Tag's field and the label it fills.
void bindSearchCheck(QWidget& AForm, DataEditor& ABox, ModuleData& ADm, CodeCheck ACheck);

// The name shown beside a code box of a search dialog goes with its code: it is cleared
// before each check of the box (the box's own check, bound before, runs after), so a
// refused or emptied code shows no name of an earlier one. The box is marked as a code
// box, so a refused code is checked again on Aceptar (recheckCodeBoxes) and never
// searches by nothing while it still shows in its box.
void clearNameBeforeCheck(DataEditor& ABox, QLabel* AName);

// The contract combo: THospital.getContratoXNumero with "ContratoNro" = the text; no row
// refused; the combo's Tag takes ContratoId. With AInsurerObject, the contract must then
// belong to the insurer chosen in that combo (its Tag), unless it is "CON000" or
// "PAR000"; the contract's id stays taken when it is refused for that.
CodeCheck contractCheck(const QString& AObjectName, const QString& AInsurerObject = QString(),
                        const QString& ANotFound = HealthTexts::ContratoNoEncontrado,
                        const QString& AOtherInsurer = HealthTexts::ContratoDeOtraEntidad);

// The institution a patient is referred from: THospital.getEntidadXCodigo with
// "CodigoFdo" = the text; no row, an Estado other than "AC", then a TipoFondo other
// than "IPS" refused. The referral record takes EntidadId <- FondoId and NombreFdo.
CodeCheck referringIpsCheck(const QString& AObjectName);

// A diagnosis combo: THospital.getDiagnostico with "Diagnostico" = the text; no row
// refused. The caller says where NombreDiag goes (a label or a record field).
CodeCheck diagnosisCheck(const QString& AObjectName, const QString& ANotFound = HealthTexts::DiagnosticoNoEncontrado);
// The diagnosis combo of an editor whose record keeps the name: as diagnosisCheck, and
// the record's NombreDiag takes the diagnosis's name. A server error refuses the code
// with its text, as a missing one does.
CodeCheck diagnosisRecordCheck(const QString& AObjectName);
// The diagnosis combo of a clinical record with the label beside it: as diagnosisCheck,
// the label showing NombreDiag once the code is found. A refused code leaves the label
// as it was (a form that wants it emptied does so before the check).
CodeCheck diagnosisNameCheck(const QString& AObjectName, const QString& ALabelObject,
                             const QString& ANotFound = HealthTexts::DiagnosticoNoEncontrado);

// A professional's code (THospital.getPersonalXCodigo with "CodigoUsr" = the text); no row
// refused with ANotFound. The record's AIdField and ANameField, when named, take the
// professional's UsuarioId and NombreUsr.
CodeCheck professionalCheck(const QString& AObjectName, const QString& ANotFound = HealthTexts::ProfesionalNoEncontrado,
                            const QString& AIdField = QString(), const QString& ANameField = QString());

// The professional box of a search dialog: professionalCheck refusing an unknown code
// with HealthTexts::IdentificacionNoEncontrada; the box's Tag takes UsuarioId and the
// form's label ALabelObject shows NombreUsr.
CodeCheck searchProfessionalCheck(const QString& AObjectName, const QString& ALabelObject);

// A referring professional's code (THospital.getPersonalXCodigo with "CodigoUsr" = the
// text); no row refused with ANotFound. The labels beside the box (found by name among the
// box's nearest ancestors' children) show the name (NombreUsr), the specialty (NombreEsp)
// and the registration card (TarjetaNro); an empty label name is skipped.
struct ReferringLabels {
    QString name, specialty, registration;
};
CodeCheck referringProfessionalCheck(const QString& AObjectName, const ReferringLabels& ALabels,
                                     const QString& ANotFound = HealthTexts::IdentificacionNoEncontrada);

// A companion's city (TContable.getCiudad with "CiudadId" = the text); no row refused with
// ANotFound; the labels show the city (NombreCiudad) and its region (Region).
CodeCheck companionCityCheck(const QString& AObjectName, const QString& ACityLabel, const QString& ARegionLabel,
                             const QString& ANotFound = HealthTexts::CiudadNoValida);

// A patient's occupation (TConsole.getOcupacionXCodigo with "CodigoOcup" = the text); no
// row refused with ANotFound; the label shows the occupation's name (NombreOcup). A
// refused code leaves the label as it was (a form that wants it emptied does so first).
CodeCheck occupationCheck(const QString& AObjectName, const QString& ALabelObject,
                          const QString& ANotFound = HealthTexts::OcupacionNoValida);

// The performer and orderer boxes of a service line, checked on leaving them: the
// performer (refused with HealthTexts::ProfesionalNoEncontrado) gives MedicoId and
// NombreUsr, the orderer (refused with HealthTexts::UsuarioNoValido) OrdenaId and
// NombreOrd. While the orderer box can be typed (shown in the form and enabled), a
// performer found orders the service too: CodigoOrd takes the performer's code, OrdenaId
// and NombreOrd the performer's id and name.
void bindServiceProfessionals(DataEditor& APerformer, DataEditor& AOrderer, const CodeCheckEnv& AEnv);

// The health programme of a service (THospital.getProgPyPXCodigoServ with "CodigoPyP" =
// the text and "ProductoId" = the record's); no row, then an Estado other than "AC",
// refused. The record takes ProgPyPId and NombrePyP; the route services of the programme
// come in the same reply as "Servicios" (the caller reads them in its `after`).
CodeCheck serviceProgrammeCheck(const QString& AObjectName);
// Binds the programme box of a service line: a typed code first takes the programme off
// the record (ProgPyPId 0, then what AForget takes off besides), so a code refused leaves
// none; then ACheck runs. An emptied box checks nothing and keeps the programme.
void bindServiceProgramme(DataEditor& ABox, CodeCheck ACheck, const CodeCheckEnv& AEnv,
                          std::function<void()> AForget = {});

// The cost centre of a record: the accounting cost-centre check (an auxiliary code, with
// "." only) with the health forms' texts; the record takes ProyectoId and NombreProy.
CodeCheck recordCostCentreCheck(const QString& AObjectName);

// The patient combo of an inquiry: THospital.getBeneficiXNit with "TipoDoc" (what
// ATipoDoc returns when the call is made: the document type of the drop-down's focused
// row, "" when none) and "NumeroNit" = the text; no row refused with "El Número de
// Identificación especificado no es válido". The combo's Tag takes HistoriaId and the
// label NombreBen.
CodeCheck patientCheck(const QString& AObjectName, const QString& ALabelObject, std::function<QString()> ATipoDoc);

// The contract combo of a report's filters: as contractCheck, and the label shows the
// insurer's name and the contract's object as "NombreFdo.  Objeto".
CodeCheck contractObjectCheck(const QString& AObjectName, const QString& ALabelObject);

// The promotion-and-prevention programme combo: THospital.getProgPyPXCodigo with
// "CodigoPyP" = the text; no row refused with "El programa especificado no fue
// encontrado"; the Tag takes ProgPyPId and the label "CodigoPyP.  NombrePyP".
CodeCheck programmeCheck(const QString& AObjectName, const QString& ALabelObject);
