#pragma once
// What the parameter forms of the prevention reports share: their data module and the
// professional and contract look-ups (site and insurer: ReportLookups).
#include "framework/formfoundation/reports/ReportSpec.h"
#include "health/common/ReportLookups.h"

class ModuleData;
class QObject;

namespace PreventionFields {

ModuleData* newData(QObject* AOwner);

// The site and the insurer: their ids alone go into the parameters.
ReportField site(const QString& ANotFound = QStringLiteral("El código de sede especificado no fue encontrado"));
ReportField insurer();
// A site box that must be filled ("No se ha especificado la Sede").
ReportField requiredSite();
// "Profesional :" by code (THospital.getPersonalXCodigo); the Tag is the professional's id.
ReportField professional(const QString& AField = QStringLiteral("UsuarioId"));
// "Contrato :" by number (THospital.getContratoXNumero), of the insurer chosen unless it is
// "CON000" or "PAR000".
ReportField contract();

} // namespace PreventionFields
