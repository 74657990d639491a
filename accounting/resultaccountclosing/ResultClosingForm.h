#pragma once
// What the two voucher screens of the module share: the branch (the session's branch by
// default, its id in the box's Tag), the document type of the voucher with its name and
// number (a type numbered by hand proposes the next number; one numbered by the server
// sends 0), the required type, the parameter record started anew for each run, and the
// report of the voucher the server generated.
#include "framework/formfoundation/catalog/ProcessPanel.h"

class LookupComboBox;
class QFormLayout;
class QLabel;
class SpinEdit;
class TFindCont2;
class TClientDataSet;
class TdmResultAccountClosing;

class ResultClosingForm : public ProcessPanel {
public:
    using ProcessPanel::ProcessPanel;

    void doCreateForm(StringList& AParams) override;

    LookupComboBox* edSucursal = nullptr;
    QLabel* lbNombreSuc = nullptr;
    LookupComboBox* edTipoDocId = nullptr;
    QLabel* lbNombreTDoc = nullptr;
    SpinEdit* edDocumento = nullptr;

    TdmResultAccountClosing& dm() const;
    // The message after a generation: "Se ha generado el documento de cancelación de
    // cuentas de resultado número " + type + "-" + number.
    static QString generatedText(const QString& ATipoDocId, qint64 ADocumento);

    // The type is required ("No se ha especificado el tipo de Documento para el
    // comprobante de cierre"); the boxes typed or refused since they were checked are
    // checked again first.
    void checkDocument();
    // tbParams emptied and one row started with the branch, the type, the number and the
    // check of the split by cost centre ("S" / "N"); the caller sets its own fields and posts.
    TClientDataSet& startParams(bool AByCostCentre);
    // The generated voucher's number into the number box, and the message.
    QString reportVoucher(TClientDataSet& AReply);

protected:
    // "&Sucursal :": the code box and the branch's name.
    void addBranchRow(QFormLayout& AForm);
    // "&Documento :": the type's code box, its name and the voucher's number.
    void addDocumentRow(QFormLayout& AForm);
    // The screen's own look-ups and checks, once the shared ones are bound.
    virtual void bindMore(TFindCont2& AFind) { (void)AFind; }

private:
    TFindCont2* FFind = nullptr;
    // The chosen type is numbered by hand: only then does the number box's value travel.
    bool FNumeroManual = false;
};
