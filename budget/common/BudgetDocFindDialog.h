#pragma once
// The search dialog of a budget document list ("Buscar Disponibilidades"): period,
// first and last number, and by the member's table the applicant, the beneficiary, the
// concept or the accounting document type; registrations and state. The list creates it
// once and keeps it, so it shows the last criteria; Accept returns one line per criterion
// given, in this order: "FECHAINI=", "FECHAFIN=", "TIPODOCID=" (always, with it
// "DOCUMENTO=" and "DOCFINAL=" always too), "DOCUMENTO=", "DOCFINAL=", "TERCEROID=",
// "SOLICITAID=", "CONCEPTO=" (always), "REGISTROS=", "ESTADO=". A typed third party is
// checked first: its id goes, or its error shows.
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
    LookupComboBox* edTipoDocId = nullptr;    // members that search by accounting document
    LookupComboBox* edSolicitaId = nullptr;   // members that search by applicant...
    Label* lbSolicitaId = nullptr;
    LookupComboBox* edTerceroId = nullptr;    // ...by beneficiary
    Label* lbTerceroId = nullptr;
    TextEdit* edConcepto = nullptr;           // ...by concept
    SpinEdit* edRegistros = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

    ModuleData* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;

private:
    const BudgetDocSpec& FSpec;
    DataFactory FMakeData;
};
