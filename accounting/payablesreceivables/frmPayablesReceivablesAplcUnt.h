#pragma once
// "Aplicación Abono": how much of a treasury document goes to one open item: the money
// applied and, per additional account of the template, an amount (a withholding, a
// discount, a tax) whose editors are built for the template; tax accounts add a rate
// valid on the document's date and a taxable base that follow the amount.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QSet>
#include <QString>

class CalcEdit;
class ImageComboBox;
class QLabel;
class QPushButton;
class QWidget;
class StringList;
class TDataSource;
class TdmPayablesReceivables;

class TfrmPayablesReceivablesAplc : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPayablesReceivablesAplc(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void CargarCamposCuenta();
    void CargarImpuestos(const QString& AResultado, ImageComboBox* ATasa);
    // The change handlers of the item's fields.
    void CambiarValorAbono();
    void CambiarValorAdicional(const QString& ACuenta);
    void CambiarTarifaImpuesto(const QString& ACuenta);
    void CambiarBaseImpuesto(const QString& ACuenta);
    void btAceptarClick();

    TdmPayablesReceivables* dmLocal = nullptr;
    TDataSource* dsDocumentos = nullptr;
    QWidget* pnAbono = nullptr;
    QLabel* lbDocumento = nullptr;
    QLabel* dbMovtoDeb = nullptr;
    QLabel* dbSaldoDoc = nullptr;
    QLabel* dbFechaDoc = nullptr;
    QLabel* dbVencimiento = nullptr;
    QLabel* lbSaldo = nullptr;        // the value of "Saldo por Aplicar :"
    QLabel* lbValor = nullptr;        // "Valor a Aplicar :"
    CalcEdit* dbValor = nullptr;
    QLabel* lbTasa = nullptr;         // templates of the tax rows
    ImageComboBox* cbTasa = nullptr;
    QLabel* lbBase = nullptr;
    CalcEdit* dbBase = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void fieldChanged(const QString& AField);
    StringList* FCuentas = nullptr;
    QSet<QString> FDetached;   // fields whose change handler is detached
    bool FLoading = false;
};
