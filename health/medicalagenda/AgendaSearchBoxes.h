#pragma once
// The look-up boxes of the agenda's search dialogs (site, professional, service and
// patient): the box's Tag holds the id its code found and the label beside it the name.
// Both are emptied before every check, so a box emptied, or holding a code refused,
// filters nothing; a code not found is the box's validation error.
#include "framework/formfoundation/catalog/CodeCheck.h"

#include <QString>
#include <functional>

class DateEdit;
class Label;
class LookupComboBox;
class QGridLayout;
class QPushButton;
class QWidget;
class TabSheet;
class TdmMedicalAgenda;
class TfrmBase;

namespace AgendaSearch {

// The one page of a search dialog, its lines of a caption, a box and a label, and the
// "Aceptar" (default) and "Cancelar" buttons under it.
class Sheet {
public:
    Sheet(TfrmBase& ADialog, const QString& APageCaption);
    void line(const char* ACaption, QWidget* ABox, Label* AName = nullptr);
    DateEdit* date(const char* ACaption, const char* AName);
    // An upper-case look-up box and the label of its name.
    LookupComboBox* lookup(const char* ACaption, const char* AName, Label*& ALabel, const char* ALabelName);
    // Ends the lines and adds the buttons.
    void finish(QPushButton*& AOk, QPushButton*& ACancel);
    TabSheet* sheet() const { return FSheet; }

private:
    TfrmBase& FDialog;
    TabSheet* FSheet = nullptr;
    QGridLayout* FGrid = nullptr;
    int FRow = 0;
};

// getSedeXCodigo: "El código de sede especificado no fue encontrado"; SedeId and NombreSede.
CodeCheck site(const QString& ABox, const QString& ALabel);
// getPersonalXCodigo: "El número de Identificación especificado no fue encontrado.";
// UsuarioId and NombreUsr.
CodeCheck professional(const QString& ABox, const QString& ALabel);
// getProductoXCodigo: "El código de Medicamento/Procedimiento especificado no fue
// encontrado"; ProductoId and NombreProd.
CodeCheck product(const QString& ABox, const QString& ALabel);
// getBeneficiXNit with the document type ATipoDoc gives (the drop-down row of this very
// number, else none): "El número de Identificación especificado no fue encontrado.";
// HistoriaId, and the label shows TipoDoc + " - " + NombreBen.
CodeCheck patient(const QString& ABox, const QString& ALabel, std::function<QString()> ATipoDoc);

// Binds the check to the box of the dialog (its label found by name in the dialog).
void bind(TfrmBase& ADialog, TdmMedicalAgenda*& ADm, LookupComboBox* ABox, Label* ALabel, CodeCheck ACheck);

// The session's site shown in the box (code, Tag and name) when the session has one.
void showSessionSite(TfrmBase& ADialog, LookupComboBox* ABox, Label* ALabel);

} // namespace AgendaSearch
