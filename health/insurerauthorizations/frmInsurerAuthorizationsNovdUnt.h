#pragma once
// One annotation of a request's log ("Anotación"): its type and text, stored by the
// server and handed back as "Novedad".
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class Memo;
class QPushButton;
class TdmInsurerAuthorizations;

class TfrmInsurerAuthorizationsNovd : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmInsurerAuthorizationsNovd(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmInsurerAuthorizations* dmLocal = nullptr;
    qint64 FAutorizaId = 0;
    ImageComboBox* cbCausaEst = nullptr;
    Memo* edDescripcion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
