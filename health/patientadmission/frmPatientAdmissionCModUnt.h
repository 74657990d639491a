#pragma once
// "Cuota Moderadora": the co-payment of one admission, as an amount or as a percentage,
// never both (each editor is open only while the other is 0). The amount goes to the
// admission row as money, exactly as typed. On accept the row is sent to the server and
// the changed admission row returned as "Ingreso" with "Operacion=1".
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class CheckBox;
class QPushButton;
class TDataSource;
class TdmPatientAdmission;

class TfrmPatientAdmissionCMod : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionCMod(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionCMod() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    void dbCuotaModExit();
    void dbPorcenModExit();

    int FIngresoId = 0;
    TdmPatientAdmission* dmLocal = nullptr;
    TDataSource* dsIngreso = nullptr;
    CalcEdit* dbCuotaMod = nullptr;
    CalcEdit* dbPorcenMod = nullptr;
    CheckBox* dbIndCuotaMod = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    // Whether the admission row holds 0 in that money field.
    bool esCero(const QString& AField) const;
    void habilitarEditores();
    // Leaving an editor whose value the user changed: the other one opens while this
    // one's field is 0, and takes the focus when open (else "&Aceptar" does).
    void salirEditor(CalcEdit* AEditor, const QString& AField, CalcEdit* AOtro);
};
