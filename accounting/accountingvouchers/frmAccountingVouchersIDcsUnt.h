#pragma once
// Prints several accounting vouchers one after the other ("Imprimir Documentos"): on
// the printer, previewed (the first that can be prepared), or one PDF file each in
// Descargas/Exportar, in the set of books chosen. The list hands the vouchers over as
// the object line "Documentos" (TipoDocId, Documento).
#include "accounting/accountingvouchers/VoucherPrintDialog.h"

#include <QStringList>

class Label;
class TClientDataSet;

class TfrmAccountingVouchersIDcs : public VoucherPrintDialog {
    Q_OBJECT
public:
    explicit TfrmAccountingVouchersIDcs(QObject* AOwner = nullptr);
    ~TfrmAccountingVouchersIDcs() override;

    void doCreateForm(StringList& AParams) override;
    void MostrarDatosFactura();

    Label* lbDocumento = nullptr;

protected:
    void imprimir(int ATag) override;

private:
    // Loads the current row's voucher and, when its type differs from the last one's,
    // that type's design. Returns the voucher's key ("A-10").
    QString cargarFila();
    // The current row loaded and its design prepared; a row whose voucher or design could
    // not be prepared is kept among the skipped ones, and false is returned.
    bool prepararFila();
    void imprimirTodos();
    void previsualizarPrimero();
    void exportarPdf();
    // "No fue posible preparar el informe de: A-10, B-11" when some could not be prepared.
    void avisarOmitidos() const;

    TClientDataSet* FDocumentos = nullptr;
    QString FUltimoTipo;
    QStringList FOmitidos;
    // The printer picked in the batch's one print dialog, when the user picked another than
    // the one it proposed: it goes for the vouchers after the first that name none of their own.
    QString FImpresoraLote;
};
