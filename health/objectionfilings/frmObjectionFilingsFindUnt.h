#pragma once
// The filter dialog of the filings register ("Buscar Radicado"): the filing number, the
// insurer (active ones only), the filing period, the number of rows wanted and the
// filing's state. The list keeps it between searches; its result lines are the list's
// filter.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class LargeIntSpinEdit;
class LookupComboBox;
class QLabel;
class QPushButton;
class TdmObjectionFilings;

class TfrmObjectionFilingsFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmObjectionFilingsFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btBuscarClick();

    LargeIntSpinEdit* edRadicado;
    LookupComboBox* edEntidadId;
    QLabel* lbNombreFdo;
    DateEdit* edFechaIni;
    DateEdit* edFechaFin;
    LargeIntSpinEdit* edRegistros;
    ImageComboBox* edEstado;
    QPushButton* btBuscar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TdmObjectionFilings* dmLocal = nullptr;
};
