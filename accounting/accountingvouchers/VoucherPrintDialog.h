#pragma once
// What the two voucher print dialogs share: the choice of the set of books the lines
// show ("Contabilidad :", remembered per user), the loading of one voucher for print
// (header, lines, company), its report (the document type's own design, else the
// default design of the type's scope) with its datasets bound, and the lines switched
// to the second set of books — always from the values as loaded, so choosing the main
// books after the second shows the main accounts again.
#include "framework/formfoundation/reports/PrintOutputDialog.h"

#include "platform/rtl/Currency.h"

#include <QList>
#include <QString>

class QComboBox;
class TdmAccountingVouchers;
class TdmPrint;

class VoucherPrintDialog : public PrintOutputDialog {
    Q_OBJECT
public:
    VoucherPrintDialog(const QString& APageCaption, const QString& APrintItem, QObject* AOwner = nullptr);
    ~VoucherPrintDialog() override;

    QComboBox* cbSistema = nullptr;
    TdmAccountingVouchers* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;

protected:
    // The data modules, the connection and the books' names with the remembered choice.
    void prepareSession();
    // TContable.getDocumentoImpr of one voucher into tbDocumento, tbDetalle and tbEmpresa.
    void cargarDocumento(const QString& ATipoDocId, qint64 ADocumento);
    // Whether the last load brought the voucher's header.
    bool documentoCargado() const;
    // Loads the voucher's design and binds the datasets to it.
    void cargarInforme();
    // The voucher's own printer, when it names one.
    void aplicarImpresora();
    // tbDocumento.Sistema := the choice; the lines from their loaded values, then, for
    // the second set, each line's account and amounts from its second-book ones.
    void ActualizarMovitoNIF();
    void recordarLibros();

private:
    struct LoadedLine {
        QString cuenta;
        Currency debito;
        Currency credito;
    };
    QList<LoadedLine> FLoaded;
};
