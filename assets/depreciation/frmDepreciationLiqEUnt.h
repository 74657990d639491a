#pragma once
// The new-period editor ("Liquidación de Activos"): the period proposed by the server
// (YYYYMM), the accounting document type of the period with its number (typed only
// for a type of manual numbering, proposed as the type's next number), and the period
// created on Accept and handed back to the list as "Periodo".
#include "framework/formfoundation/frmBaseUnt.h"

class LargeIntSpinEdit;
class LookupComboBox;
class PickListOpener;
class QPushButton;
class TdmDepreciation;
class TextEdit;
class TFindCont;

class TfrmDepreciationLiqE : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDepreciationLiqE(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TextEdit* edPeriodo = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    LargeIntSpinEdit* dbDocumento = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    void bindTipoDoc();

    TdmDepreciation* dmLocal = nullptr;
    QString FAlcance;
    TFindCont* FFindCont = nullptr;
    PickListOpener* FPickLists = nullptr;
};
