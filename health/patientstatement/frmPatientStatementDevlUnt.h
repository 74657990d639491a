#pragma once
// The pharmacy movements of an admission's dispensed medicines and materials: a return
// to a pharmacy warehouse ("D"), a consumption in procedures ("C") or a charge to the
// account ("F"). The balances by product and batch are listed and the quantity to move
// is typed in each row; one call moves them all.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class GridView;
class ImageComboBox;
class Memo;
class QPushButton;
class QWidget;
class TClientDataSet;
class TDataSource;
class TdmPatientStatement;

class TfrmPatientStatementDevl : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientStatementDevl(QObject* AOwner = nullptr);
    ~TfrmPatientStatementDevl() override;

    void doCreateForm(StringList& AParams) override;
    void CargarBodegas();
    void MostrarDatosForma();
    void ValidarDatosEntrada();
    void btAceptarClick();

    TdmPatientStatement* dmLocal = nullptr;
    TClientDataSet* tbTrasladoFld = nullptr;   // the quantity typed, added to the balances
    int FIngresoId = 0;
    int FNovedadId = 0;
    QString FTipoMovId;

    TDataSource* dsDetalle = nullptr;
    QWidget* pnBodega = nullptr;
    ImageComboBox* edBodegaId = nullptr;
    GridView* tvDetalle = nullptr;
    QWidget* pnMotivo = nullptr;
    Memo* edMotivo = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    QString verbo() const;
};
