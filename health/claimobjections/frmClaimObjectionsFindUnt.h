#pragma once
// The filter dialog of the objections register ("Buscar Glosas"): objection and filing
// numbers, the period, third party, insurer, invoice, the objection's state, the state
// and cause of its novelties and the number of rows wanted. The list keeps it between
// searches; its result lines are the list's filter.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class LargeIntSpinEdit;
class LookupComboBox;
class QLabel;
class QPushButton;
class TdmClaimObjections;
class TFindCont;
class TFindHosp;

class TfrmClaimObjectionsFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClaimObjectionsFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // The causes of the chosen novelty state (getCausaEstado) into "Causa Nov.".
    void edEstadoNovPropertiesValidate();
    void btBuscarClick();

    LargeIntSpinEdit* edGlosaId;
    LargeIntSpinEdit* edRadicaId;
    DateEdit* edFechaIni;
    DateEdit* edFechaFin;
    LookupComboBox* dbTercero;
    QLabel* lbNombreTerc;
    LookupComboBox* edEntidadId;
    QLabel* lbNombreFdo;
    LookupComboBox* edTipoDocId;
    LargeIntSpinEdit* edDocumento;
    ImageComboBox* edEstadoNov;
    ImageComboBox* edCausaEstNov;
    LargeIntSpinEdit* edRegistros;
    ImageComboBox* edEstado;
    QPushButton* btBuscar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void dbTerceroPropertiesValidate(QVariant& AValue, QString& AErrorText, bool& AError);

    TdmClaimObjections* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
    TFindCont* FFindCont = nullptr;
};
