#pragma once
// "Actualizar Contrato": moves the selected charges of an admission to another
// contract, chosen among the patient's contracts, the event contract "CON000" or the
// private one "PAR000" by the admission's kind of attention. Hands back the changed
// account rows ("Registros") and the admission row ("Ingreso").
#include "framework/formfoundation/frmBaseUnt.h"

#include <QPointer>
#include <QString>

class ImageComboBox;
class PageControl;
class QLabel;
class QPushButton;
class TClientDataSet;
class TdmPatientStatement;

class TfrmPatientStatementCont : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientStatementCont(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void edContratoIdPropertiesChange();
    void btAceptarClick();

    TdmPatientStatement* dmLocal = nullptr;
    int FIngresoId = 0;
    QString FTipoAtenId;
    QPointer<TClientDataSet> FRegistros;

    PageControl* pcDatos = nullptr;
    ImageComboBox* edContratoId = nullptr;
    QLabel* lbObjeto = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void contratoXNumero(const QString& ANumero);
};
