#pragma once
// "Saldo Documento": where the money of a treasury document that was not applied to
// open items goes: one of the template's balance accounts, its cost centre and, when
// the balance becomes an open item itself, its due date and (receivables) its seller.
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class ComboBox;
class DateEdit;
class ImageComboBox;
class LookupComboBox;
class QLabel;
class QPushButton;
class TdmPayablesReceivables;
class TFindCont;

class TfrmPayablesReceivablesSald : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPayablesReceivablesSald(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // The chosen account: what it shows (due date, seller, cost centre).
    void dbCuentaIdPropertiesChange();
    void btAceptarClick();

    TdmPayablesReceivables* dmLocal = nullptr;
    ImageComboBox* dbCuentaId = nullptr;
    CalcEdit* dbSaldo = nullptr;
    ComboBox* cbNaturaleza = nullptr;
    QLabel* lbProyecto = nullptr;
    LookupComboBox* dbProyectoId = nullptr;
    QLabel* lbNombreProy = nullptr;
    QLabel* lbVencimiento = nullptr;
    DateEdit* dbVencimiento = nullptr;
    QLabel* lbPlazo = nullptr;
    QLabel* lbAgente = nullptr;
    LookupComboBox* dbAgenteId = nullptr;
    QLabel* lbNombreAgen = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TFindCont* FFindCont = nullptr;
};
