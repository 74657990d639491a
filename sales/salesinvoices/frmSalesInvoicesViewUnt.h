#pragma once
// The working list of sales documents of one scope ("Facturas de Venta", returns, debit
// notes, quotations, orders, remissions, the point of sale's invoices), opened with the
// line OrigenId. From it the user searches, creates, edits, voids, deletes, duplicates,
// closes and reopens documents (one or several), attaches files, prints and mails them
// and runs the tax authority's electronic-invoice steps. Every change comes back from
// the server as rows, which the list puts over its own by key.
#include "framework/formfoundation/documents/DocumentListForm.h"

class ScaleReader;
class TdmSalesInvoices;

class TfrmSalesInvoicesView : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmSalesInvoicesView(QObject* AOwner = nullptr);
    ~TfrmSalesInvoicesView() override;

    const QString& alcance() const { return FAlcance; }
    const QString& modulo() const { return FModulo; }
    const QString& puestoPOS() const { return FPuestoPOS; }
    // The workstation's scale, read while the list is open.
    ScaleReader* balanza() const { return FBalanza; }

protected:
    void beforeCreate(StringList& AParams) override;
    void afterCreate(StringList& AParams) override;
    QString gateProgram() const override { return FModulo; }
    void loadRows() override;
    void cellDblClick(GridColumn* AColumn) override;

private:
    DocumentListSpec table();
    TdmSalesInvoices* dm() const;
    bool pos() const { return FOrigenId == QLatin1String("POS"); }
    bool quotations() const { return FAlcance == QLatin1String("PF"); }
    void applyVariant();
    void checkPointOfSale();
    void applyRights();

    // ---- finishes
    void editFinish(StringList& AResults, const DocumentList::RowAnchor& AFrom, const QString& AName = QStringLiteral("Factura"));
    void openEditing(const QString& AClass, StringList ALines, const QString& ALibrary, const QString& AName = QStringLiteral("Factura"));

    // ---- actions
    void header(int AOperacion);
    void nuevo();
    void detalle();
    void cerrar();
    void cerrarRapido();
    void abrir();
    void singleRow(const QString& AMethod);
    void eliminar();
    void duplicar();
    void descuento();
    void vendedor();
    void comisiones();
    void adjuntar();
    void imprimir(int AFormato);
    void imprimirUno(const QString& AAlcance);
    void importarFE();
    bool ask(const QString& AQuestion) const;
    // The scale: its settings read and its port opened (each failure said, the list
    // opens anyway), and "Configurar Balanza" with the port settings dialog.
    void iniciarBalanza();
    void configurarBalanza();
    std::unique_ptr<SelectionDataset> selectedKeys() const;

    QString FOrigenId;
    QString FAlcance = QStringLiteral("FV");
    QString FModulo;
    QString FPuestoPOS;
    ScaleReader* FBalanza = nullptr;
    bool FAnularAC = false;
    bool FAnularCE = false;
    bool FPermisoDesc = false;
    bool FPermisoPRT = false;
};
