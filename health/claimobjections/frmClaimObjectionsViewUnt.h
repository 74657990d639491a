#pragma once
// The register of the insurers' objections ("Glosas"): the rows the server returns for
// the filter of the search dialog, with the sums of the objected, accepted and pending
// values; new, edit and void through the editor; the novelties of one objection and
// one novelty for several; closing and reopening one or several objections, the button
// following the focused row's state; the import of objections; the accounting voucher
// of an acknowledgement or a closing; the files attached to an objection shown as
// cards, downloaded and uploaded; the grid copied to a spreadsheet.
#include "framework/formfoundation/documents/DocumentListForm.h"

#include <memory>

class TdmClaimObjections;

class TfrmClaimObjectionsView : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmClaimObjectionsView(QObject* AOwner = nullptr);
    ~TfrmClaimObjectionsView() override;

protected:
    void loadRows() override;
    void afterLoad() override;
    void loadFiles() override;
    // A voucher cell opens the objection's novelties and then the voucher.
    void cellDblClick(GridColumn* AColumn) override;
    void changed() override;

private:
    DocumentListSpec table();
    TdmClaimObjections* dm() const;

    void acNuevoExecute(int AOperacion);
    // The selected rows' GlosaId, in the order selected; a row whose Estado is not
    // AEstado refuses the whole selection with AMessage.
    void seleccion(const QString& AEstado, const QString& AMessage);
    // The closing and mass-novelty dialogs: the selection, their rows back by GlosaId.
    void openWithSelection(const QString& AClass, const QString& AEstado, const QString& AMessage, StringList ALines);
    void acAbrirGlsExecute();
    void acCargueExecute();
    void GlosasCargueFinish(StringList& AResults);
    void acAdjuntarExecute();

    // The GlosaId of the selected rows of the last action on several rows.
    std::unique_ptr<SelectionDataset> FSeleccion;
};
