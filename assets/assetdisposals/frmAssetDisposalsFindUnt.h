#pragma once
// The search of disposal documents ("Buscar Salidas de Activos Fijos"): the document
// type (of the fixed-asset scopes) and number range, the dates (the last thirty days
// at first) and the state. The list keeps this form, so a later search shows the
// criteria last entered; they go back as "NAME=value" lines.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class LargeIntSpinEdit;
class LookupComboBox;
class QLabel;
class QPushButton;
class TdmAssetDisposals;
class TFindCont;

class TfrmAssetDisposalsFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmAssetDisposalsFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btBuscarClick();

    LookupComboBox* edTipoDocId = nullptr;
    QLabel* lbTipoDocId = nullptr;
    LargeIntSpinEdit* edDocumento = nullptr;
    LargeIntSpinEdit* edDocFinal = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QPushButton* btBuscar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    TdmAssetDisposals* dmLocal = nullptr;
    QString FAlcance;
    TFindCont* FFindCont = nullptr;
};
