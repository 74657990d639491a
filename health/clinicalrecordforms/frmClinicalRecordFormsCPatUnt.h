#pragma once
// "Ciclo Patología": the results of a pathology cycle ordered in an admission, on the
// laboratory result's branch: the variables the server defines for the ordered product
// (with who captured each and when), a free-text result and a professional's opinion,
// the confirmation that closes the capture ("CE"; "SU" while in progress) and the
// attached files. Any professional may go on with a capture until the edit time runs out.
#include "health/clinicalrecordforms/frmClinicalRecordFormsLabUnt.h"

class TfrmClinicalRecordFormsCPat : public TfrmClinicalRecordFormsLab {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsCPat(QObject* AOwner = nullptr);

protected:
    QVariant memberValue(const QString& AName) const override;
    // A saved result left empty names no one and no date.
    void afterMergeSaved() override;
};
