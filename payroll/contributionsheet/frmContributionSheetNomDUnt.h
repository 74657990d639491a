#pragma once
// "Nómina Electrónica" of one period: the period's electronic payroll documents (one per
// employee and the adjustments of accepted ones) with their status at the tax authority.
// The selected documents are signed, presented and verified in one call each, the rows
// the reply brings replacing theirs; a document not accepted is deleted; an accepted one
// gets an adjustment that replaces or cancels it; the supporting files of a document are
// shown below the grid. Closing after a deletion hands the period, as stored, back to the
// period list.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class ListAttachments;
class QMenu;
class SelectionDataset;

class TfrmContributionSheetNomD : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmContributionSheetNomD(QObject* AOwner = nullptr);

    // --- What the user does (public so scripts and tests run it) ---
    void acFirmarExecute();             // "Firmar la Nómina"
    void acFirmaryPresentarExecute();   // "Firmar y Presentar Nómina"
    void acPresentarExecute();          // "Presentar la Nómina"
    void acVerificarExecute();          // "Verificar Estado Nómina"
    void acEliminarExecute();           // "Eliminar Registro": the focused document only
    void acAjusteEliminarExecute();     // "Generar Ajuste Eliminar"
    void acAjusteReemplazarExecute();   // "Generar Ajuste Reemplazar"
    void MostrarAdjuntos();             // the focused document's supporting files

    // The selected documents as "Documentos": the focused row's period, each selected
    // row's TerceroId and AjusteId, in the order selected. A row without either stops it.
    void RecuperarRegistros(SelectionDataset& ADocumentos) const;
    // The reply's rows over the document rows of the same TerceroId and AjusteId.
    void ActualizarRegistros(TClientDataSet& AReply);
    // The selection back to the focused row alone.
    void RefrescarRegistroActivo();

    QMenu* mnNominaE = nullptr;
    ListAttachments* FArchivos = nullptr;
    bool FPermisoAjus = false;

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;
    void afterLoad() override;

private:
    // A batch step: the selection sent to AMethod (with the period when AConPeriodo).
    void enviarDocumentos(const QString& AMethod, bool AConPeriodo);
    // The focused row's Response; "" without a focused row.
    QString response() const;
    // "El documento <año>-<mes>-<ajuste> <nit>-<nombre> " of the focused row.
    QString documentoActual() const;
    // Asks AQuestion; then the focused row goes alone as "Registro" to AMethod, its
    // reply into tbTrabajo. Whether it was sent.
    bool enviarRegistro(const QString& AQuestion, const QString& AMethod, const QString& APeriodoReply);
    void generarAjuste(const QString& AMarca, const QString& AConfirma, const QString& AMethod);
};
