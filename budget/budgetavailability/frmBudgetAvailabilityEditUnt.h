#pragma once
// The header editor of a certificate or adjustment ("Disponibilidad"), modal: creates
// one (Operacion 0), changes it (1) or voids it (3, with its cause). Applicant and
// dependency are looked up as they are typed and checked when left; an adjustment names
// the closed certificate it adjusts and takes over its applicant, dependency and concept.
// The saved header goes back to the list as "Documento".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class DateEdit;
class Label;
class LookupComboBox;
class Memo;
class QLabel;
class QPushButton;
class QWidget;
class TDataSource;
class TdmBudgetAvailability;
class TextEdit;
class TFindCont;

class TfrmBudgetAvailabilityEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityEdit(QObject* AOwner = nullptr);
    ~TfrmBudgetAvailabilityEdit() override;

    void doCreateForm(StringList& AParams) override;
    // Saves (new, modify) or voids.
    void btAceptarClick();

    TdmBudgetAvailability* dmLocal = nullptr;
    TDataSource* dsDocumento = nullptr;
    QWidget* pnPagina = nullptr;
    DateEdit* dbFechaDoc = nullptr;
    QLabel* lbDisponOt = nullptr;
    TextEdit* dbDisponOt = nullptr;
    Memo* dbDescripcion = nullptr;
    TextEdit* dbConcepto = nullptr;
    LookupComboBox* dbNitSolicita = nullptr;
    Label* dbNombreSolc = nullptr;
    LookupComboBox* dbCodigoCar = nullptr;
    Label* dbNombreCar = nullptr;
    TextEdit* dbRadicado = nullptr;
    QWidget* pnAnular = nullptr;
    Memo* edCausaAnul = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildComponents();
    void bindChecks();
    void GuardarDocumento();
    void GuardarAnulacion();
    QString header(const QString& AField) const;

    TRecOperation FOperacion = rcAdd;
    QString FTipoDspId;
    int FVigencia = 0;
    int FDisponId = 0;
    TFindCont* FFindCont = nullptr;
};
