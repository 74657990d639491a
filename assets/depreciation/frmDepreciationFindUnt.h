#pragma once
// The search of depreciation periods ("Buscar Depreciaciones de Activos Fijos"): the
// document type (of the fixed-asset scopes) and number range, the first and last
// period among those liquidated (newest first) and the state. It hands the criteria
// back as "NAME=value" lines, which the list loads into its search parameters.
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class LargeIntSpinEdit;
class LookupComboBox;
class QLabel;
class QPushButton;
class TdmDepreciation;
class TFindCont;

class TfrmDepreciationFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDepreciationFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btBuscarClick();

    LookupComboBox* edTipoDocId = nullptr;
    QLabel* lbTipoDocId = nullptr;
    LargeIntSpinEdit* edDocumento = nullptr;
    LargeIntSpinEdit* edDocFinal = nullptr;
    ImageComboBox* cbPeriodoIni = nullptr;
    ImageComboBox* cbPeriodoFin = nullptr;
    ImageComboBox* cbEstado = nullptr;
    QPushButton* btBuscar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    TdmDepreciation* dmLocal = nullptr;
    QString FAlcance;
    TFindCont* FFindCont = nullptr;
};
