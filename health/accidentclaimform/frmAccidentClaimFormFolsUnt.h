#pragma once
// The small dialogs of a claim's invoice item: its number of folios ("Folios Factura"),
// the victim's transport expenses charged on it ("Gastos del Transporte de la Victima")
// and the filing number the national SIRAS system gave it ("Radicado SIRAS"). Each
// saves on the server and hands the item back as "Furips" with "Operacion=1".
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class QPushButton;
class SpinEdit;
class TextEdit;
class TDataSource;
class TdmAccidentClaimForm;

class TfrmAccidentClaimFormFols : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormFols(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    SpinEdit* edFolios = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmAccidentClaimForm* dmLocal = nullptr;
    qint64 FFuripsId = 0;
    qint64 FRegistroId = 0;
};

class TfrmAccidentClaimFormAuxTrns : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormAuxTrns(QObject* AOwner = nullptr);
    ~TfrmAccidentClaimFormAuxTrns() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    CalcEdit* edValorTrn = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmAccidentClaimForm* dmLocal = nullptr;
    TDataSource* dsDatos = nullptr;
    qint64 FFuripsId = 0;
    qint64 FRegistroId = 0;
};

class TfrmAccidentClaimFormRadS : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormRadS(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TextEdit* edRadicado = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmAccidentClaimForm* dmLocal = nullptr;
    qint64 FFuripsId = 0;
    qint64 FRegistroId = 0;
    QString FRadicado;
};
