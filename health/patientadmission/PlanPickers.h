#pragma once
// What the two pickers of a management plan's lines share ("Ultimos Planes de Manejo"
// and "Exámenes Clínicos"): the professional who will perform the chosen lines, kept as
// the one-row table "Medico" (UsuarioId, CodigoUsr, NombreUsr) the openers read, with its
// code box checked against the staff as it is left.
class LookupComboBox;
class Label;
class TClientDataSet;
class TDataSource;
class TFindHosp;
class TdmPatientAdmission;
class QVBoxLayout;
class QWidget;

namespace planpickers {

// Creates the table with its one posted empty row (UsuarioId 0).
void createMedico(TClientDataSet& ATable);

// The bottom panel "Profesional :" with the box "dbMedicoId" and the name label
// "lbMedicoId", added to ALayout.
QWidget* addMedicoPanel(QWidget& AForm, QVBoxLayout& ALayout, LookupComboBox*& ABox, Label*& AName);

// Creates the table (createMedico) under AMedico and binds the professional's box: the staff look-up on the module's "Find" connection
// (returned, owned by the form, which frees it before its controls) and the check of a typed code (getPersonalXCodigo):
// UsuarioId is reset to 0 first; an empty code ends there; an unknown one is refused with
// "El Código de Usuario especificado no es un código de usuario válido"; a known one
// fills the row and the name label, and the row is posted.
TFindHosp* bindMedico(QWidget& AForm, LookupComboBox& ABox, Label& AName, TDataSource& AMedico, TdmPatientAdmission& ADm);

// The chosen professional's id (0 when none).
int medicoId(TClientDataSet& ATable);

} // namespace planpickers
