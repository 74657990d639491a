#pragma once
// "Asignar Traslado": links an inventory transfer (document type and number) to the
// expense sheet of a surgical event of an admission. Opened modally by the surgical
// report; the modal result OK says the link was made.
#include "framework/formfoundation/frmBaseUnt.h"

class LargeIntSpinEdit;
class LookupComboBox;
class QLabel;
class QPushButton;
class TFindCont;
class TdmClinicalRecordForms;

class TfrmClinicalRecordFormsTras : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsTras(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsTras() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmClinicalRecordForms* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
    int FIngresoId = 0;
    int FNovedadId = 0;

    LookupComboBox* dbTipoDocId = nullptr;
    LargeIntSpinEdit* dbDocumento = nullptr;
    QLabel* lbTipoDocId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;
};
