// The settling line editor of receipts and payments.
#include "accounting/treasurydocuments/frmTreasuryDocumentsMDocUnt.h"

#include "accounting/treasurydocuments/TreasuryEditors.h"
#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "accounting/vouchercommon/CarteraPick.h"
#include "accounting/vouchercommon/EditorPage.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfrmTreasuryDocumentsMDoc::TfrmTreasuryDocumentsMDoc(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTreasuryDocumentsMDoc"));
    setCaption(QStringLiteral("Documento"));
    auto* v = new QVBoxLayout(this);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    pnPagina = new QGroupBox(QStringLiteral(" Documento "), this);
    pnPagina->setObjectName(QStringLiteral("tsDocumento"));
    auto* g = new QGridLayout(pnPagina);
    const auto caption = [&](const char* name, const char* text, QWidget* buddy) {
        return EditorPage::label(pnPagina, name, text, buddy);
    };
    const auto amount = [&](const char* name) {
        auto* ed = new CalcEdit(pnPagina, QLatin1String(name));
        ed->setDisplayFormat(QStringLiteral(",0.00;-,0.00;#"));
        return ed;
    };
    int row = 0;
    auto* documento = TreasuryEditor::addCrossDocumentBox(pnPagina, dbNumeroDoc, sbNumeroDoc);
    g->addWidget(caption("lbNumeroDoc", "&Documento :", dbNumeroDoc), row, 0);
    g->addLayout(documento, row++, 1);
    lbNombreTerc = new Label(QString(), pnPagina, QStringLiteral("lbNombreTerc"));
    g->addWidget(lbNombreTerc, row++, 1, 1, 3);
    dbDebitoMon = amount("dbDebitoMon");
    lbDebitoMon = caption("lbDebitoMon", "&Monto :", dbDebitoMon);
    g->addWidget(lbDebitoMon, row, 0);
    g->addWidget(dbDebitoMon, row, 1);
    lbSaldoDocAf = new Label(QString(), pnPagina, QStringLiteral("lbSaldoDocAf"));
    g->addWidget(caption("lbSaldo", "Saldo :", lbSaldoDocAf), row, 2);
    g->addWidget(lbSaldoDocAf, row++, 3);
    dbDebito = amount("dbDebito");
    lbDebito = caption("lbDebito", "&Monto :", dbDebito);
    g->addWidget(lbDebito, row, 0);
    g->addWidget(dbDebito, row, 1);
    lbFechaDocAf = new Label(QString(), pnPagina, QStringLiteral("lbFechaDocAf"));
    g->addWidget(caption("lbFecha", "Fecha :", lbFechaDocAf), row, 2);
    g->addWidget(lbFechaDocAf, row++, 3);
    lbVencimientoAf = new Label(QString(), pnPagina, QStringLiteral("lbVencimientoAf"));
    g->addWidget(caption("lbVencimiento", "Vencimiento :", lbVencimientoAf), row, 2);
    g->addWidget(lbVencimientoAf, row++, 3);
    g->setColumnStretch(3, 1);
    v->addWidget(pnPagina);
    EditorPage::addAcceptCancel(this, v, btAceptar, btCancelar, [this] { btAceptarClick(); });
    connect(sbNumeroDoc, &QToolButton::clicked, this, guardedSlot([this](bool) { sbNumeroDocClick(); }));
}

TfrmTreasuryDocumentsMDoc::~TfrmTreasuryDocumentsMDoc() = default;

void TfrmTreasuryDocumentsMDoc::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el documento."));
    dmLocal = new TdmTreasuryDocuments(this);
    const TreasuryEditor::Key key = TreasuryEditor::read(AParams);
    FAlcance = key.alcance;
    dmLocal->setConexion(*dm);
    const TreasuryEditor::OpeningDone done(dmLocal->svrCont, nullptr);
    TreasuryEditor::applyModRight(*dm, FAlcance, btAceptar, pnPagina);
    FOperacion = key.operacion;
    FTipoDocId = key.tipoDocId;
    FDocumento = key.documento;
    FRegistroId = key.registroId;
    TreasuryEditor::loadLine(*dmLocal, QStringLiteral("getRegistroDocmTes"), key);
    TreasuryEditor::requireLine(*dmLocal, FOperacion);
    if (const QString alcance = header(QStringLiteral("Alcance")); !alcance.isEmpty())
        FAlcance = alcance;
    TClientDataSet* reg = dmLocal->tbRegistro;
    // The balance shows without its sign, whichever side the document is on.
    if (TField* saldo = reg->FindField(QStringLiteral("SaldoDocAf")); saldo && !reg->IsEmpty()) {
        saldo->SetDisplayFormat(QStringLiteral("#,##0.00"));
        if (saldo->AsCurrency() < Currency()) {
            reg->Edit();
            saldo->SetAsCurrency(-saldo->AsCurrency());
            reg->Post();
        }
    }
    if (FOperacion == rcAdd)
        CrearRegistroNuevo();
    else if (FOperacion == rcDel) {
        setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
        setControlEnabled(pnPagina, false);
    }
    CargarDatosForma();
    lbNombreTerc->setDataBinding(dsRegistro, QStringLiteral("NombreTerc"));
    dbDebito->setDataBinding(dsRegistro, QStringLiteral("ValorCon"));
    lbSaldoDocAf->setDataBinding(dsRegistro, QStringLiteral("SaldoDocAf"));
    lbFechaDocAf->setDataBinding(dsRegistro, QStringLiteral("FechaDocAf"));
    lbVencimientoAf->setDataBinding(dsRegistro, QStringLiteral("VencimientoAf"));
    dsRegistro->SetDataSet(reg);
    dbNumeroDoc->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbNumeroDocValidate(v, t, e); };
    // Checked again on accept when refused or not yet checked (the box is not the field).
    markCodeBox(*dbNumeroDoc);
    setFocusCtl(FOperacion == rcDel ? static_cast<QWidget*>(btAceptar) : dbDebitoMon);
}

void TfrmTreasuryDocumentsMDoc::CrearRegistroNuevo()
{
    // As the concept line editor starts one: the current line as template, else the header.
    TreasuryEditor::appendLineFromTemplate(*dmLocal);
    dmLocal->tbRegistro->Post();
}

bool TfrmTreasuryDocumentsMDoc::aplicaNaturaleza(const QString& ANaturaleza) const
{
    return (FAlcance == QLatin1String("RC") && ANaturaleza == QLatin1String("D")) ||
           (FAlcance == QLatin1String("CE") && ANaturaleza == QLatin1String("C"));
}

void TfrmTreasuryDocumentsMDoc::CargarDatosForma()
{
    lbDebitoMon->setText(QStringLiteral("&Monto (") + line(QStringLiteral("MonedaId")) + QStringLiteral(") :"));
    lbDebito->setText(QStringLiteral("&Monto (") + header(QStringLiteral("MonedaEmp")) + QStringLiteral(") :"));
    const QString tipo = line(QStringLiteral("TipoDocAf"));
    if (!tipo.isEmpty())
        dbNumeroDoc->setEditValue(tipo + QLatin1Char('-') + line(QStringLiteral("DocumentoAf")));
    const bool foreign = line(QStringLiteral("MonedaId")) != header(QStringLiteral("MonedaEmp"));
    lbDebito->setVisible(foreign);
    dbDebito->setVisible(foreign);
    dbDebitoMon->setDataBinding(dsRegistro, aplicaNaturaleza(line(QStringLiteral("naturaleza"))) ? QStringLiteral("ValorConMon")
                                                                                                  : QStringLiteral("ValorDesMon"));
    if (header(QStringLiteral("Estado")) != QLatin1String("AC")) {
        setControlEnabled(pnPagina, false);
        btAceptar->setEnabled(false);
    }
}

void TfrmTreasuryDocumentsMDoc::dbNumeroDocValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    const QString text = AValue.toString().trimmed();
    if (text.isEmpty())
        return;
    TClientDataSet* reg = dmLocal->tbRegistro;
    EditorPage::refuseOnError(AError, AErrorText, [&] {
        TreasuryEditor::checkCrossDocument(*dmLocal, reg, text, FormHelpers::fieldLargeInt(dmLocal->tbDocumento, QStringLiteral("TerceroId")));
        TClientDataSet* found = dmLocal->tbTrabajo;
        const Currency saldo = TreasuryEditor::crossDocumentBalance(*dmLocal);
        const bool aplica = aplicaNaturaleza(FormHelpers::fieldText(found, QStringLiteral("naturaleza")));
        TreasuryRecord::edit(reg);
        TreasuryRecord::setIf(reg, "ValorConMon", aplica ? saldo : Currency());
        TreasuryRecord::setIf(reg, "ValorDesMon", aplica ? Currency() : saldo);
        TreasuryRecord::copyIf(found, reg, {"CuentaId", "ConceptoId", "TerceroId", "NumeroNit", "NombreTerc"});
        // The amount box shows the field that took the balance: a document of the other
        // nature is deducted, and its balance would otherwise hide behind a 0.
        dbDebitoMon->setDataBinding(dsRegistro, aplica ? QStringLiteral("ValorConMon") : QStringLiteral("ValorDesMon"));
    });
    dmLocal->svrCont->CloseConexion();
}

void TfrmTreasuryDocumentsMDoc::sbNumeroDocClick()
{
    if (!dmLocal || !dbNumeroDoc->isEnabled())
        return;
    CarteraPick::Request request;
    request.terceroId = FormHelpers::fieldLargeInt(dmLocal->tbRegistro, QStringLiteral("TerceroId"));
    // The document picked is checked at once: the line takes its account and balance now, and
    // an amount typed afterwards is the user's.
    TreasuryEditor::pickCrossDocument(*this, dmLocal->tbRegistro, dbNumeroDoc, request);
}

QString TfrmTreasuryDocumentsMDoc::line(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbRegistro, AField);
}

QString TfrmTreasuryDocumentsMDoc::header(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbDocumento, AField);
}

void TfrmTreasuryDocumentsMDoc::btAceptarClick()
{
    VerificarOnExits();
    // A document refused when typed, or typed and not yet checked, is checked again, so the
    // line never goes out with the document it had while the box shows another.
    recheckCodeBoxes(this);
    VerificarRequerido(dbNumeroDoc, QStringLiteral("No se ha especificado el documento a cancelar"));
    // In the company's own currency the company-currency box is hidden: the line's company
    // amount is the amount applied (typed, or the balance of the document taken).
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (dbDebito->isHidden() && FOperacion != rcDel)
        if (TField* valor = reg->FindField(QStringLiteral("ValorCon"))) {
            TreasuryRecord::edit(reg);
            valor->SetAsCurrency(dbDebitoMon->currencyValue());
        }
    const TreasuryEditor::OpeningDone done(dmLocal->svrCont, nullptr);
    TreasuryEditor::acceptLine(*this, *dmLocal, FOperacion);
}

QUORLA_REGISTER_FORM(TfrmTreasuryDocumentsMDoc);
