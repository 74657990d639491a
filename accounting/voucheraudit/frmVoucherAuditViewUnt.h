#pragma once
// "Auditoria a Documentos": the parameter form of the voucher audit on the report
// family. What the table does not say is its own: the tree of document types grouped by
// scope, ticked by their state pictures (a node and everything below it at once), and
// the ticked types sent as one quoted list.
#include "framework/formfoundation/reports/ReportLauncherForm.h"

class CheckStateTree;
class QTreeWidgetItem;

class TfrmVoucherAuditView : public ReportLauncherForm {
    Q_OBJECT
public:
    explicit TfrmVoucherAuditView(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    // The ticked document types, each in single quotes (inner quotes doubled), joined
    // by ","; scope nodes are never sent.
    QString TiposDocumento() const;
    // What a release on a node's state picture does: the node and all below it flip.
    void cbTipoDocsMouseUp(QTreeWidgetItem* ANode);

    CheckStateTree* cbTipoDocs = nullptr;

    static constexpr int FStateFalse = 1;
    static constexpr int FStateTrue = 2;

protected:
    void afterCreate() override;
    void validate() override;
    void fillParams(TClientDataSet& AParams) override;

private:
    void CheckAllNodes(QTreeWidgetItem* ANode, int AState);
};
