#pragma once
// "Facturación": the period of services to invoice, from the admission date to today
// unless changed; it hands back "FechaIni" and "FechaFin" as short dates.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class PageControl;
class QPushButton;

class TfrmPatientStatementFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientStatementFind(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    PageControl* pcDatos = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
