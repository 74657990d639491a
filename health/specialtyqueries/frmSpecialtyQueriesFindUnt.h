#pragma once
// "Buscar Especialidad": the medical specialties to choose the list's from. Its result
// is the line "ESPECIALID=" and the chosen specialty's id (0 when none is chosen).
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class QPushButton;
class TdmSpecialtyQueries;

class TfrmSpecialtyQueriesFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmSpecialtyQueriesFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmSpecialtyQueries* dmLocal = nullptr;
    ImageComboBox* dbEspecialId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
