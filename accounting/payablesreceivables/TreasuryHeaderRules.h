#pragma once
// Which fields of a new treasury document's header are shown, enabled and named, as a
// function of the scope ("RC", "CE", "AP") and of what the user chose so far: the
// document type, cash or bank, the payment kind and whether the chosen account needs a
// cost centre. The header editor applies the answer to its controls.
#include <QList>
#include <QString>

namespace TreasuryHeader {

// The cash/bank kind's values.
inline constexpr int kCaja = 1;
inline constexpr int kBanco = 2;

struct Choice {
    QString alcance;
    bool tipoDoc = false;       // a valid document type is entered
    int cajaBanco = 0;          // kCaja, kBanco, 0 none chosen
    QString tipoPago;           // the payment kind's value: "C" cheque, "T", "B"; "" none
    bool proyecto = false;      // the chosen account takes a cost centre
};

struct PaymentKind {
    QString caption;
    QString value;
    bool operator==(const PaymentKind&) const = default;
};

struct Fields {
    QString terceroLabel;       // "Recibido de :", "Pagado a :", "Documentos de :"
    QString cajaBancoLabel;     // "Recibido en :", "Pagado en :", "Caja / Banco :"
    QString cuentaLabel;        // "Caja :" or "Banco :"
    bool tercero = false;       // third party, amount, kind and account shown
    bool montoEnabled = false;  // amount, kind, consignment date and account enabled
    bool consignacion = false;  // "F. Consignación :" shown
    bool pagos = false;         // the several-payments button shown
    bool tipoPago = false;      // "Tipo Pago :" shown
    QList<PaymentKind> pagosItems;   // the payment kinds offered, in order
    bool cheque = false;        // "Cheque Nro :" (receipts)
    bool chequera = false;      // "Chequera Nro :" and "Girado a :" (payments)
    bool proyecto = false;      // "C. Costo :"
};

Fields fields(const Choice& AChoice);

// The payment kind kept when the offer changes: the same value when still offered,
// else the second item ("EFECTIVO"/"TRANSFERENCIA" of value "T").
QString keptPaymentKind(const QList<PaymentKind>& AItems, const QString& AValue);

} // namespace TreasuryHeader
