#pragma once
// "Nomograma": the nomogram of weight for height as a percentage (height in cm, weight
// in kg, percentage of the reference weight), a picture of the module shown at 434 x 602.
#include "framework/formfoundation/frmBaseUnt.h"

class QLabel;

class TfrmClinicalHistoryFormsP3No : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsP3No(QObject* AOwner = nullptr);

    QLabel* Image1 = nullptr;

protected:
    // The same picture under the class of another generation of the control.
    TfrmClinicalHistoryFormsP3No(QObject* AOwner, const QString& AClassName);
};
