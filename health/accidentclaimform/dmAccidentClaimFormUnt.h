#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the criteria and the rows of the claims register, the claim being
// edited with its name/value rows, the server's time, the document types and the
// replies of checks and saves, and the tables of a claim's invoices, printing and
// filings.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The library the module's forms are opened under, also the program of its rights.
inline const QString kAccidentClaimFormLibrary = QStringLiteral("ACCIDENTCLAIMFORM.BPL");

class TdmAccidentClaimForm : public ModuleData {
    Q_OBJECT
public:
    explicit TdmAccidentClaimForm(QObject* AOwner = nullptr);

    // The register's rows for the criteria in tbParams (sent whole, even without a row).
    void getHistoricoFurips();
    // The server recomputes the totals of one claim.
    void ActualizarFuripsDet(qint64 AFuripsId);
    // A claim and what its editor needs: the record into tbRegistro, its name/value rows
    // into tbDatosForm, the document types into tbTiposDoc and the server's time into
    // tbTrabajoI. Returns the server's time.
    QDateTime getFuripsParams(qint64 AFuripsId);
    // Saves the claim (tbRegistro and tbDatosForm) for the operation; the claim as a
    // register row into tbTrabajo.
    void ActualizarFurips(int AOperacion);
    // The victim's stored personal data into tbTrabajo and the document types into
    // tbTiposDoc.
    void getBeneficiarioFurips(qint64 AHistoriaId);

    // The transport claims (FURTRAN) for the criteria in tbParams into tbDatos.
    void getFurtrans();
    // One transport claim into tbRegistro and the server's time into tbTrabajoI.
    // Returns the server's time.
    QDateTime getFurtran(qint64 AFurtranId);
    // Saves the transport claim in tbRegistro for the operation; the claim as a register
    // row into tbTrabajo.
    void ActualizarFurtran(int AOperacion);
    // The print row of a transport claim into tbDatos and the company's into tbTrabajo.
    void getFurtranImpr(qint64 AFurtranId);

    // A claim's invoices: the items into tbDetalle, the header ("Furips") into
    // tbRegistro and the objection filings ("Radicado") into tbRadicado.
    void getRegistrosFurips(qint64 AFuripsId);
    // Takes an invoice item off the claim.
    void RetirarFacturaFurips(qint64 AFuripsId, qint64 ARegistroId);
    // The invoices that can be attached to the claim into tbDetalle, with the local
    // fields of tbFacturaFld (Select, ValorTrn).
    void getFacturasFurips(qint64 AFuripsId);
    // Attaches the invoices of ARegistros; the new items into tbTrabajo.
    void ActualizarFacturaFurips(TClientDataSet* ARegistros);
    // The item's folios (sent as typed); the item into tbTrabajo.
    void ActualizarFoliosFurips(qint64 AFuripsId, qint64 ARegistroId, const QString& AFolios);
    // One invoice item with its transport expenses into tbDatos.
    void getRegistrosFuripsInt(qint64 AFuripsId, qint64 ARegistroId);
    // The item of tbDatos with its typed transport expenses; the item into tbTrabajo.
    void ActualizarGastosTrnFurips();

    // The referral and diagnosis of an invoice item: the item into tbRegistro, its
    // name/value rows into tbDatosForm.
    void getFuripsDetParams(qint64 AFuripsId, qint64 ARegistroId);
    // What the admission knows of the item's care: name/value rows into tbTrabajo, the
    // admission's dates ("Ingreso") into tbDatosIng.
    void getIngresoDataFurips(qint64 AIngresoId);
    // Saves the item's referral and diagnosis (tbRegistro and tbDatosForm); the reply into
    // tbTrabajo.
    void ActualizarDataFurips(qint64 AFuripsId, qint64 ARegistroId);
    // What the claim form of an invoice item prints: the claim into tbRegistro, the
    // company, the invoice, the referral's name/value rows and the admission into
    // tbEmpresa, tbDetalle, tbDatosForm and tbDatosIng.
    void getFacturaFuripsImpr(qint64 AFuripsId, qint64 ARegistroId, qint64 AIngresoId);
    // An objection filing of an invoice item (none for ARadicaId 0): the header into
    // tbGlosa, its accepted lines into tbRadicado, its accepted procedure details into
    // tbProcedimDet and the server's time into tbTrabajo. Returns the server's time.
    QDateTime getRadicadoFuripsInt(qint64 AFuripsId, qint64 ARegistroId, qint64 ARadicaId);
    // Saves the filing in tbGlosa with its lines and details for the operation: the
    // filing row into tbTrabajo, the invoice item into tbTrabajoI.
    void ActualizarRadicadoFurips(int AOperacion);
    // The invoice item's lines and procedure details that a filing may accept, with the
    // amounts already taken: tbSaldo, tbSaldoQx, tbDetalle and tbDetalleqx (the last two
    // with the local fields of tbDetalleFld).
    void getFacturasDetFurips(qint64 AFuripsId, qint64 ARegistroId);
    // The item's SIRAS filing number; the item into tbTrabajo.
    void ActualizarRadicadoSiras(qint64 AFuripsId, qint64 ARegistroId, const QString& ARadicado);

    TClientDataSet* tbParams = nullptr;
    TClientDataSet* tbDatos = nullptr;
    TClientDataSet* tbRegistro = nullptr;
    TClientDataSet* tbDatosForm = nullptr;
    TClientDataSet* tbTrabajo = nullptr;
    TClientDataSet* tbTrabajoI = nullptr;
    TClientDataSet* tbTiposDoc = nullptr;
    TClientDataSet* tbEmpresa = nullptr;
    TClientDataSet* tbDetalle = nullptr;
    TClientDataSet* tbFacturaFld = nullptr;
    TClientDataSet* tbDatosIng = nullptr;
    TClientDataSet* tbGlosa = nullptr;
    TClientDataSet* tbRadicado = nullptr;
    TClientDataSet* tbDatosDet = nullptr;
    // A filing's accepted procedure details, and the picker's tables.
    TClientDataSet* tbProcedimDet = nullptr;
    TClientDataSet* tbDetalleFld = nullptr;
    TClientDataSet* tbDetalleqx = nullptr;
    TClientDataSet* tbSaldo = nullptr;
    TClientDataSet* tbSaldoQx = nullptr;
    TClientDataSet* tbValores = nullptr;
    TClientDataSet* tbValoresqx = nullptr;
    // The victim dialog's record: the claim editor's tbRegistro, not owned here.
    TClientDataSet* tbTercero = nullptr;
};
