#pragma once
// One novelty recorded at once for several objections ("Novedad Masiva Glosa "): the
// objections the register hands over on "Glosas" all get it (ActualizarMasivoNovedadGls),
// and their rows as changed go back as "Glosas".
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class DateEdit;
class ImageComboBox;
class Memo;
class QPushButton;
class TabSheet;
class TDataSource;
class TdmClaimObjections;

class TfrmClaimObjectionsMsv : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClaimObjectionsMsv(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TabSheet* tsNovedad = nullptr;
    DateEdit* dbFechaNov = nullptr;
    Memo* dbDescripcion = nullptr;
    ImageComboBox* dbCausaEst = nullptr;
    CalcEdit* dbValorNov = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmClaimObjections* dmLocal = nullptr;
    TDataSource* dsNovedad = nullptr;
    TClientDataSet* FGlosas = nullptr;
    TRecOperation FOperacion = rcAdd;
};
