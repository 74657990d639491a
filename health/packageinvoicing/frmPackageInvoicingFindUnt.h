#pragma once
// The search dialog of the desk ("Buscar Facturas"): dates, invoice type and numbers,
// patient, insurer, contract, biller, auditor, audit state, how many rows and the
// period. The list keeps it between searches; its result lines are the list's filter.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class ImageComboBox;
class LookupComboBox;
class QLabel;
class QPushButton;
class SpinEdit;
class TdmPackageInvoicing;

class TfrmPackageInvoicingFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPackageInvoicingFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    LookupComboBox* dbHistoriaId = nullptr;
    SpinEdit* edDocumento = nullptr;
    SpinEdit* edDocFinal = nullptr;
    LookupComboBox* dbEntidadId = nullptr;
    LookupComboBox* dbContratoId = nullptr;
    LookupComboBox* dbCreadoPor = nullptr;
    LookupComboBox* dbAuditorId = nullptr;
    ImageComboBox* cbCausaEst = nullptr;
    SpinEdit* edRegistros = nullptr;
    SpinEdit* edPeriodoId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmPackageInvoicing* dmLocal = nullptr;
};
