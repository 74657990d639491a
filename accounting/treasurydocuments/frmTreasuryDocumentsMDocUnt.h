#pragma once
// The editor of a receipt's or payment's line that settles one open document (modal,
// "Documento"): the amount applied to it changed, the document replaced by another open
// document of the same third party (checked with the server, its whole balance becoming
// the amount), or the line deleted. The line goes to the server, whose saved line and
// refreshed header go back to the document window.
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class CalcEdit;
class Label;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TDataSource;
class TdmTreasuryDocuments;
class TextEdit;

class TfrmTreasuryDocumentsMDoc : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmTreasuryDocumentsMDoc(QObject* AOwner = nullptr);
    ~TfrmTreasuryDocumentsMDoc() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    // The open-balance picker of the line's third party.
    void sbNumeroDocClick();

    TdmTreasuryDocuments* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    QGroupBox* pnPagina = nullptr;
    TextEdit* dbNumeroDoc = nullptr;
    QToolButton* sbNumeroDoc = nullptr;
    Label* lbNombreTerc = nullptr;
    QLabel* lbDebitoMon = nullptr;
    CalcEdit* dbDebitoMon = nullptr;
    QLabel* lbDebito = nullptr;
    CalcEdit* dbDebito = nullptr;
    Label* lbSaldoDocAf = nullptr;
    Label* lbFechaDocAf = nullptr;
    Label* lbVencimientoAf = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void CrearRegistroNuevo();
    void CargarDatosForma();
    void dbNumeroDocValidate(QVariant& AValue, QString& AErrorText, bool& AError);
    // Whether a document of that nature is what this receipt or payment settles (the
    // amount is then applied, otherwise deducted).
    bool aplicaNaturaleza(const QString& ANaturaleza) const;
    QString line(const QString& AField) const;
    QString header(const QString& AField) const;

    QString FAlcance;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    int FRegistroId = 0;
    TRecOperation FOperacion = rcMod;
};
