#pragma once
// Closing objections ("Cerrar Glosa"): the objections the register hands over on
// "Glosas" are closed at once by a reconciliation record, by lifting after the
// provider's answer, or by untimeliness (cerrarGlosas); the closed rows go back as
// "Glosas". What a closing requires is the server's: the dialog checks no box.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class QLabel;
class QPushButton;
class TabSheet;
class TdmClaimObjections;
class TextEdit;

class TfrmClaimObjectionsCGls : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClaimObjectionsCGls(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // "Acta de Conciliación" shows the record's number; the others hide it and date the novelty.
    void edTipoCierrePropertiesChange();
    void btBuscarClick();

    TabSheet* tsCierre = nullptr;
    ImageComboBox* edTipoCierre = nullptr;
    QLabel* lbActaConc = nullptr;
    TextEdit* edActaConc = nullptr;
    QLabel* lbFechaActa = nullptr;
    DateEdit* edFechaActa = nullptr;
    DateEdit* edFechaCierre = nullptr;
    QPushButton* btBuscar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmClaimObjections* dmLocal = nullptr;
    TClientDataSet* FGlosas = nullptr;
};
