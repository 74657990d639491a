#pragma once
// The search dialog of a budget document list ("Buscar Disponibilidades"): period,
// first and last number, applicant, concept, registrations and state. The list creates
// it once and keeps it, so it shows the last criteria; Accept returns one line per
// criterion given ("FECHAINI=", "FECHAFIN=", "DOCUMENTO=", "DOCFINAL=", "SOLICITAID=",
// "CONCEPTO=" always, "REGISTROS=", "ESTADO=").
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class ModuleData;
class QPushButton;
class SpinEdit;
class TextEdit;
class TFindCont;
struct BudgetDocSpec;

class BudgetDocFindDialog : public TfrmBase {
    Q_OBJECT
public:
    using DataFactory = ModuleData* (*)(QObject*);
    BudgetDocFindDialog(const BudgetDocSpec& ASpec, DataFactory AMakeData, QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    SpinEdit* edDocumento = nullptr;
    SpinEdit* edDocFinal = nullptr;
    LookupComboBox* edSolicitaId = nullptr;
    Label* lbSolicitaId = nullptr;
    TextEdit* edConcepto = nullptr;
    SpinEdit* edRegistros = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

    ModuleData* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;

private:
    DataFactory FMakeData;
    CodeCheck FCheck;
};
