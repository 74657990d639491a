#pragma once
// What the two "Solicitud a Farmacia" dialogs share: the source warehouse, the page of
// request lines, and the acceptance that turns the lines into a store request on the
// server and hands its row back as "Solicitud".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

#include <functional>

class GridView;
class ImageComboBox;
class QPushButton;
class QVBoxLayout;
class TClientDataSet;
class TDataSource;
class TdmPatientStatement;

class PharmacyRequestForm : public TfrmBase {
    Q_OBJECT
public:
    ~PharmacyRequestForm() override;

    // The warehouses of the reply, with the admission's pharmacy.
    void CargarBodegas();
    // Checks the lines; raises the first refusal.
    virtual void ValidarDatosEntrada() = 0;
    void btAceptarClick();

    TdmPatientStatement* dmLocal = nullptr;
    TClientDataSet* tbSolicitudFld = nullptr;   // client fields added to the lines
    int FIngresoId = 0;
    int FNovedadId = 0;

    TDataSource* dsDetalle = nullptr;
    ImageComboBox* cbBodega = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    // ATab captions the page of lines.
    PharmacyRequestForm(const QString& AObjectName, const QString& ATab, QObject* AOwner);

    // The data module on the session's connections, and IngresoId and NovedadId read.
    void openSession(StringList& AParams, bool AFind);
    // The grid the lines are typed in (its pending cell is posted before acceptance).
    void setLinesGrid(GridView* AGrid);
    // Every line's CantidadReq: a negative one refuses, a positive one with ACheck
    // refused by it (a message) refuses; none positive refuses with ANone.
    void checkQuantities(const QString& ANone, const std::function<QString(TClientDataSet&)>& ACheck = {});

    QVBoxLayout* FPage = nullptr;   // the page's layout, filled by each dialog

private:
    GridView* FLines = nullptr;
};
