#pragma once
// The start page shown as the first tab after sign-in.
#include "framework/formfoundation/frmBaseUnt.h"

class QLabel;

class TfrmInicio : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmInicio(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;

    QLabel* imInicio;
};
