#pragma once
// The desk's dialogs on the chosen invoices: the auditor they are assigned to
// ("Asignar Auditor"), their review ("Revisar factura": approved into a package or
// returned with a reason) and the date of the electronic invoices made of them
// ("Convertir en Factura Electrónica"). The first two send the chosen invoices
// themselves and hand back the changed rows as "Facturas".
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class LookupComboBox;
class Memo;
class QLabel;
class QPushButton;
class TCheckGroup;
class TdmPackageInvoicing;

class TfrmPackageInvoicingAudt : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPackageInvoicingAudt(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    LookupComboBox* dbAuditor = nullptr;
    QLabel* lbNombreUsr = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmPackageInvoicing* dmLocal = nullptr;
};

class TfrmPackageInvoicingRevs : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPackageInvoicingRevs(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TCheckGroup* rgValoracion = nullptr;
    Memo* edObservacion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    TdmPackageInvoicing* dmLocal = nullptr;
};

class TfrmPackageInvoicingCFec : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPackageInvoicingCFec(QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    DateEdit* edFechaDoc = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
