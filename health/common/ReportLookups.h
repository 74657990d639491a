#pragma once
// The look-ups of the health reports' parameter panels that several reports word alike:
// the site on the session's site and an insurer taken by its code in any state.
#include "framework/formfoundation/reports/ReportSpec.h"
#include "health/common/HealthChecks.h"

class ReportLauncherForm;

namespace ReportLookups {

// dbSedeId, proposed on the session's site; a code not found is refused with ANotFound.
// The parameters take SedeId, CodigoSede and NombreSede.
ReportField site(const QString& ALabel = QStringLiteral("&Sede :"),
                 const QString& ANotFound = QStringLiteral("El código de sede especificado no fue encontrado"));
// An insurer box (THospital.getEntidadXCodigo, active or not); a code not found is
// refused with "El Número de Entidad especificado no es válido". The parameters take
// EntidadId, CodigoFdo and NombreFdo; the label "lb" + the box's name without its prefix
// shows the name.
ReportField insurer(const QString& AObjectName = QStringLiteral("edEntidadId"),
                    const QString& ALabel = QStringLiteral("&Entidad :"),
                    const InsurerCheckTexts& ATexts = {.notFound = QStringLiteral("El Número de Entidad especificado no es válido"),
                                                       .inactive = QString()});

// "Contrato :" by number (THospital.getContratoXNumero) into ContratoId, of the insurer
// chosen in AInsurerObject unless it is "CON000" or "PAR000"; the label "lb" + the box's
// name without its prefix shows the contract's object. The list offers the contracts of
// ALookup with its parameter lines.
ReportField contract(const QString& AObjectName, const QString& AInsurerObject,
                     const QString& ALookup = QStringLiteral("BuscarContrato"), const CallParams& AParams = {});

// The same two for a report whose parameters hold the ids alone (no code or name
// fields); the insurer with the report's texts (an empty text for the inactive one takes
// any insurer known).
ReportField siteId(const QString& ALabel = QStringLiteral("Sede :"),
                   const QString& ANotFound = QStringLiteral("El código de sede especificado no fue encontrado"));
ReportField insurerId(const QString& AObjectName = QStringLiteral("edEntidadId"),
                      const QString& ALabel = QStringLiteral("Entidad :"), const InsurerCheckTexts& ATexts = {});

// A specialty box (TConsole.getEspecialidadXCod with "CodigoEsp" = the text; no row
// refused with ANotFound): the Tag takes EspecialId and the label "lb" + the box's name
// without its prefix shows NombreEsp. The parameters take the id alone.
ReportField specialty(const QString& AObjectName = QStringLiteral("dbEspecialId"),
                      const QString& ALabel = QStringLiteral("Especialidad :"),
                      const QString& ANotFound = QStringLiteral("La especialidad especificada no es un especialidad válida"));
// A professional box (THospital.getPersonalXCodigo with "CodigoUsr" = the text; no row
// refused with ANotFound): the Tag takes UsuarioId and the label ALabelObject shows
// NombreUsr. The parameters take the id alone, in AField.
ReportField professional(const QString& AObjectName, const QString& ALabel, const QString& AField,
                         const QString& ALabelObject, const QString& ANotFound);

// The patient box ABox of a report panel: THospital.getBeneficiXNit with the document
// type of the drop-down's row whose number is the one typed ("" when none) and the
// number; no row refused with ANotFound. The box's Tag takes HistoriaId and its name label
// reads "TipoDoc - NombreBen", cleared before each check.
void bindPatient(ReportLauncherForm& AForm, const QString& ABox, const QString& ANotFound);

} // namespace ReportLookups
