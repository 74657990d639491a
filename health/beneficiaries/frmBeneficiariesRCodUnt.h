#pragma once
// The identity-card reader ("Datos Lector de Códigos de Barra"): a bar-code scanner
// working as a keyboard types the card's fields into this dialog, which shows them and,
// when it goes, writes number, names, gender and birth date into the beneficiary record
// the editor handed it (the record is already being edited).
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/beneficiaries/IdCardCapture.h"

#include <QPointer>

class TClientDataSet;
class TextEdit;

class TfrmBeneficiariesRCod : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmBeneficiariesRCod(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void doDestroyFrm(StringList& AParams) override;

    // One key-down code of the scanner (16 ends a field).
    void FormKeyDown(int AKey);
    const IdCardCapture& captura() const { return FCaptura; }

    TextEdit* dbNumeroNit = nullptr;
    TextEdit* dbApellido1 = nullptr;
    TextEdit* dbApellido2 = nullptr;
    TextEdit* dbNombre1 = nullptr;
    TextEdit* dbNombre2 = nullptr;
    TextEdit* dbGeneroFM = nullptr;
    TextEdit* Nacimiento = nullptr;

protected:
    bool event(QEvent* e) override;
    void DoClose(TCloseAction& Action) override;

private:
    void mostrar();
    void entregar();

    QPointer<TClientDataSet> FTipoDoc;
    QPointer<TClientDataSet> FTercero;
    IdCardCapture FCaptura;
    bool FEntregado = false;
};
