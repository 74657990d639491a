#pragma once
// The application of a receipt or a payment to the open items of a third party (modal,
// "Documentos con Saldo"): the receivable or payable documents with a balance, the amount
// still to apply spread over them by due date, ticks and amounts the user changes, and
// another concept's account listed for every third party. The ticked items go to the
// server, which adds the settling lines; the lines and the refreshed header go back to
// the document window.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Currency.h"

#include <QString>

class GridView;
class ImageComboBox;
class Label;
class QPushButton;
class TDataSource;
class TdmTreasuryDocuments;

class TfrmTreasuryDocumentsCart : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTreasuryDocumentsCart(QObject* AOwner = nullptr);
    ~TfrmTreasuryDocumentsCart() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    void cbCuentaPropertiesChange();

    TdmTreasuryDocuments* dmLocal = nullptr;
    TDataSource* dsDocumentos = nullptr;
    ImageComboBox* cbCuenta = nullptr;
    GridView* tvDocumentos = nullptr;
    Label* lbNombreTerc = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildGrid();
    void cargarConceptos();
    void cargarDocumentos(const QString& ACuentasId, qint64 ATerceroId);
    void prepararDocumentos();

    QString FCuentaId;
    int FTipoCtaId = 0;
    QString FAlcance;
    qint64 FTerceroId = 0;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    Currency FSaldoDoc;
    int FSucursalId = 0;
    bool FAttached = false;
};
