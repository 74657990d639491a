#pragma once
// The health invoicing data module: the datasets of one health invoice (header, lines,
// surgical sub-lines, included invoices, payments, lists) and the rules applied when
// their rows are stored on the client (the patient's age, sex and disability texts,
// the programme of a line, the list's state texts and amounts). Every form and dialog
// of the module makes its own instance, owned by the form.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QDateTime>
#include <QString>

class TClientDataSet;

// The library name the module's forms open each other under.
inline QString healthInvoicesLibrary()
{
    return QStringLiteral("HEALTHINVOICES.BPL");
}

class TdmHealthInvoices : public ModuleData {
    Q_OBJECT
public:
    explicit TdmHealthInvoices(QObject* AOwner = nullptr);

    // The tax authority's document type code of the current row of ADocument.
    QString getDocumentTypeCodeInt(TClientDataSet* ADocument) const;
    // "%d Años %d Meses %d Dias" of a birth at a date; empty when the birth is later.
    static QString getNombreEdad(const QDateTime& AFechaNac, const QDateTime& AFecha);

    // The document date of the last header row posted with a FechaDoc field (day 0 until then).
    QDateTime FechaDoc;

    TClientDataSet* tbFactura;       // the invoice header row
    TClientDataSet* tbDetalle;       // the invoice's lines
    TClientDataSet* tbRegistro;      // one line being edited, or handed to the service-record forms
    TClientDataSet* tbTrabajo;       // scratch: single replies
    TClientDataSet* tbPago;
    TClientDataSet* tbFormaPago;
    TClientDataSet* tbParams;        // the list's filter row (created empty)
    TClientDataSet* tbFacturas;      // the invoice list
    TClientDataSet* tbContrato;
    TClientDataSet* tbBenefici;      // the patient row of the header editors
    TClientDataSet* tbCita;
    TClientDataSet* tbProducto;      // the product found by code
    TClientDataSet* tbTarifas;       // its tariffs
    TClientDataSet* tbTarifasIva;    // the VAT rates
    TClientDataSet* tbEmpresa;       // the company's currency row ("Moneda")
    TClientDataSet* tbDetalleQx;     // sub-lines of surgical acts
    TClientDataSet* tbRegistros;     // companion copy of the line handed to the service-record forms
    TClientDataSet* tbFacturasM;     // invoices included in a multi-user invoice
    TClientDataSet* tbDocumentos;    // receivable documents
    TClientDataSet* tbArchivo;       // attachments of the list
    TClientDataSet* tbCargue;        // lines of the lines-to-return dialog
    TClientDataSet* tbRegistroPl;    // line of the management-plan import
    TClientDataSet* tbFacturaPl;     // header of the plan import and of the line dialog's save
    TClientDataSet* tbBeneficiaFld;  // fields added to every header reply
    TClientDataSet* tbFacturaFld;    // fields added to the invoice list
    TClientDataSet* tbDetalleFld;    // fields added to the lines
    TClientDataSet* tbArchivoFld;    // fields added to the attachments

private:
    void tbFacturaBeforePost(TClientDataSet& ADataSet);
};
