#pragma once
// "Novedades Atención": the pending notices of one admission (stored by the server as
// one text of "type=text" lines), listed one per row. A clinician with the medical or
// specialist right removes the ones dealt with (Ctrl+Del on the row) and accepts: the
// remaining notices go back to the server and the updated admission row is returned
// as "Ingreso" with "Operacion=1", so the admission list refreshes its notice icon.
#include "framework/formfoundation/frmBaseUnt.h"

class GridView;
class QPushButton;
class StringList;
class TDataSource;
class TdmPatientAdmission;

class TfrmPatientAdmissionNovd : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionNovd(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionNovd() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    // The notices left in the list as the lines sent back, one per row in their order
    // (two of one type stay two); a notice stored without a type goes back as it was.
    StringList novedades() const;
    // Removes the focused notice (only while the user may save).
    void eliminarNovedad();

    int FIngresoId = 0;
    TdmPatientAdmission* dmLocal = nullptr;
    TDataSource* dsNovedad = nullptr;
    GridView* tvNovedad = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void verificarPermisos();
    void cargarNovedades();
};
