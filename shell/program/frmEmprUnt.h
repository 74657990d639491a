#pragma once
// Change of the company the session works on.
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class Label;
class LookupComboBox;
class TFindCont3;
class QPushButton;
class TClientDataSet;
class TextEdit;
class TTCPClient;

class TfrmEmpr : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmEmpr(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    void edEmpresaIdPropertiesValidate(QVariant& DisplayValue, QString& ErrorText, bool& Error);

    int FEmprLogIn = 0;
    TTCPClient* svrFind = nullptr;
    QString FVersionId;
    TFindCont3* FFindCont = nullptr;

    ImageComboBox* cbEmpresaId;
    LookupComboBox* edEmpresaId;
    Label* lbEmpresa;
    TextEdit* edUserId;
    TextEdit* edPassWd;
    QPushButton* btAceptar;
    QPushButton* btCancelar;
    TClientDataSet* tbTrabajo;
};

// Gives a new session id to the session module and to every connection it made.
void setSessionIdEverywhere(TdmBase& dm, const QString& sessionId);
