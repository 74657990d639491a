// The cash outflow: a receipt or payment captured, closed and printed in one dialog.
#include "accounting/treasurydocuments/frmTreasuryDocumentsSdCaUnt.h"

#include "accounting/common/ModuleCheckEnv.h"
#include "accounting/common/RecordChecks.h"
#include "accounting/treasurydocuments/TreasuryEditors.h"
#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "accounting/vouchercommon/EditorPage.h"
#include "accounting/vouchercommon/VoucherRules.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The captions of a scope: the dialog's and the third party's.
struct SdCaScopeTexts {
    const char* alcance;
    const char* caption;
    const char* tercero;
};
const SdCaScopeTexts kSdCaScopes[] = {
    {"RC", "Recibo de Caja", "Recibido de :"},
    {"CE", "Comprobante de Pago", "Pagado a :"},
};

qint64 sdcaNumber(const StringList& AParams, const char* AName)
{
    bool ok = false;
    const qint64 v = AParams.values(QLatin1String(AName)).trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

TfrmTreasuryDocumentsSdCa::TfrmTreasuryDocumentsSdCa(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTreasuryDocumentsSdCa"));
    setCaption(QStringLiteral("Salida de Caja"));
    buildComponents();
}

TfrmTreasuryDocumentsSdCa::~TfrmTreasuryDocumentsSdCa() = default;

void TfrmTreasuryDocumentsSdCa::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    dsTiposDoc = new TDataSource(QStringLiteral("dsTiposDoc"), this);
    pnPagina = new QGroupBox(this);
    pnPagina->setObjectName(QStringLiteral("tsDocumento"));
    auto* g = new QGridLayout(pnPagina);
    int row = 0;
    const auto label = [&](const char* name, const char* text, QWidget* buddy) {
        return EditorPage::label(pnPagina, name, text, buddy);
    };
    const auto code = [&](const char* name, const char* labelName, const char* text, LookupComboBox*& box,
                          Label*& shown, const char* shownName, QWidget* extra = nullptr) {
        box = new LookupComboBox(pnPagina, QLatin1String(name));
        box->Properties().CharCase = TEditCharCase::ecUpperCase;
        shown = new Label(QString(), pnPagina, QLatin1String(shownName));
        QLabel* l = label(labelName, text, box);
        g->addWidget(l, row, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(box);
        if (extra)
            h->addWidget(extra);
        h->addWidget(shown, 1);
        g->addLayout(h, row++, 1, 1, 3);
        return l;
    };

    dbFechaDoc = new DateEdit(pnPagina, QStringLiteral("dbFechaDoc"));
    g->addWidget(label("lbFechaDoc", "&Fecha :", dbFechaDoc), row, 0);
    g->addWidget(dbFechaDoc, row++, 1);
    dbSucursal = new ImageComboBox(pnPagina, QStringLiteral("dbSucursal"));
    g->addWidget(label("lbSucursal", "&Sucursal :", dbSucursal), row, 0);
    g->addWidget(dbSucursal, row++, 1, 1, 3);
    dbDocumento = new LargeIntSpinEdit(pnPagina, QStringLiteral("dbDocumento"));
    dbDocumento->setEnabled(false);
    lbDocumento = code("dbTipoDocId", "lbDocumento", "&Número :", dbTipoDocId, lbNombreTDoc, "lbNombreTDoc", dbDocumento);
    code("dbConcepto", "lbConcepto", "&Concepto :", dbConcepto, lbNombreConc, "lbNombreConc");
    lbTercero = code("dbTerceroId", "lbTercero", "&Tercero :", dbTerceroId, lbNombreTerc, "lbNombreTerc");
    dbDescripcion = new Memo(pnPagina, QStringLiteral("dbDescripcion"));
    dbDescripcion->setMaximumHeight(60);
    g->addWidget(label("lbDescripcion", "Descripción :", dbDescripcion), row, 0, Qt::AlignTop);
    g->addWidget(dbDescripcion, row++, 1, 1, 3);
    dbMontoDoc = new CalcEdit(pnPagina, QStringLiteral("dbMontoDoc"));
    dbMontoDoc->setDisplayFormat(QStringLiteral(",0.00;-,0.00;#"));
    dbMontoDoc->setAlignment(Qt::AlignRight);
    g->addWidget(label("lbMontoDoc", "La suma de :", dbMontoDoc), row, 0);
    g->addWidget(dbMontoDoc, row++, 1);
    pago.buildFormaPago(pnPagina, g, row, QStringLiteral("&Forma Pago :"));
    pago.buildCheque(pnPagina, g, row);
    const TreasuryEditor::CurrencyRow moneda = TreasuryEditor::addCurrencyRow(pnPagina, g, row);
    lbMoneda = moneda.lbMoneda;
    dbMoneda = moneda.dbMoneda;
    lbTasa = moneda.lbTasa;
    dbTasa = moneda.dbTasa;
    g->setColumnStretch(3, 1);
    v->addWidget(pnPagina);

    EditorPage::addAcceptCancel(this, v, btAceptar, btCancelar, [this] { btAceptarClick(); });
    dbMoneda->OnChange = [this] { VerificarMoneda(); };
}

// ---------------------------------------------------------------- creation

void TfrmTreasuryDocumentsSdCa::doCreateForm(StringList& AParams)
{
    dmLocal = TreasuryEditor::openData(*this, QStringLiteral("No hay una sesión activa para abrir el documento."));
    TdmBase* dm = dmData();
    FAlcance = AParams.values(QStringLiteral("Alcance")).trimmed();
    FTerceroId = sdcaNumber(AParams, "TerceroId");
    FNumeroNit = AParams.values(QStringLiteral("NumeroNit")).trimmed();
    FNombreTerc = AParams.values(QStringLiteral("NombreTerc")).trimmed();
    FHistoriaId = sdcaNumber(AParams, "HistoriaId");
    FDescripcion = AParams.values(QStringLiteral("Descripcion"));
    if (!TryStrToCurr(AParams.values(QStringLiteral("SaldoPago")).trimmed(), FSaldoPago) || FSaldoPago < Currency())
        FSaldoPago = Currency();
    // The object line "Empresa": without an object it counts as absent.
    for (int i = 0; i < AParams.count(); ++i) {
        if (AParams[i].compare(QStringLiteral("Empresa"), Qt::CaseInsensitive) != 0 || !AParams.objects(i))
            continue;
        FEmpresa = qobject_cast<TClientDataSet*>(AParams.objects(i));
        if (!FEmpresa)
            throw AppError(QStringLiteral("Los datos de la empresa recibidos no son un conjunto de datos."));
        break;
    }
    FTipoCart = TreasuryEditor::openItemScope(FAlcance);
    for (ImageComboBox* combo : {dbSucursal, dbMoneda, pago.dbChequera, pago.dbTipoMov})
        combo->setImages(dm->ilImages);
    pago.setUp(dmLocal, dmLocal->tbDocumento, FAlcance, QStringLiteral("TipoCtaPg"));

    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->BuscarTercero(dbTerceroId, QString());
    FFindCont->BuscarFormaPagoTDoc(pago.dbFormaPagId, FAlcance, dbTipoDocId);
    FFindCont->BuscarConceptoTes(dbConcepto, VoucherRules::searchEscaped(FTipoCart));
    new PickListOpener(*this, {{.objectName = "dbTipoDocId", .library = "DocumentTypes.BPL", .cls = "TfrmDocumentTypesView"},
                               {.objectName = "dbTerceroId", .library = "ThirdPartyRegistry.BPL", .cls = "TfrmThirdPartyRegistryView"},
                               {.objectName = "dbConcepto", .library = "GeneralSettings.BPL", .cls = "TfrmGeneralSettingsConc"},
                               // No pick list: a leading space is not typed.
                               {.objectName = "dbFormaPagId"}});

    const TreasuryEditor::OpeningDone done(dmLocal->svrCont, FFindCont);
    // The date changes only with "FEC" on the scope's own program ("TreasuryDocumentsRC" for
    // the cash desk's receipts), whatever the server's version.
    dbFechaDoc->setEnabled(dm->getPermiso(QStringLiteral("TreasuryDocuments") + FAlcance, QStringLiteral("FEC")));
    FOperacion = getRecOperation(AParams);
    FTipoDocId.clear();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentoTesParams"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Alcance"), FAlcance);
        TreasuryEditor::takeHeaderReply(call.client(), *dmLocal, true);
    }
    TreasuryEditor::listOwnTypes(*dbTipoDocId, dsTiposDoc, dmLocal->tbTiposDoc);
    CrearRegistroNuevo();
    CargarDatosForma();
    bindChecks();
    pago.attachChoice();
}

void TfrmTreasuryDocumentsSdCa::CrearRegistroNuevo()
{
    FTipoDocId = TreasuryEditor::proposedType(*dmLocal, FTipoDocId);
    TreasuryEditor::appendNewHeader(*dmLocal, FAlcance, FTipoDocId);
    TClientDataSet* doc = dmLocal->tbDocumento;
    doc->Edit();
    TreasuryRecord::setIf(doc, "TerceroId", FTerceroId);
    TreasuryRecord::setIf(doc, "NumeroNit", FNumeroNit);
    TreasuryRecord::setIf(doc, "NombreTerc", FNombreTerc);
    TreasuryRecord::setIf(doc, "Descripcion", FDescripcion);
    if (FEmpresa && FEmpresa->Active() && !FEmpresa->IsEmpty()) {
        const auto from = [this](const char* name) { return FEmpresa->FieldByName(QLatin1String(name))->Value(); };
        TreasuryRecord::setIf(doc, "TipoDocId", from("TipoDocRC"));
        TreasuryRecord::setIf(doc, "NombreTDoc", from("NombreTDocRc"));
        TreasuryRecord::setIf(doc, "ConceptoId", from("ConceptoRC"));
        TreasuryRecord::setIf(doc, "CodigoConc", from("CodigoConc"));
        TreasuryRecord::setIf(doc, "NombreConc", from("NombreConc"));
        dbTipoDocId->setEnabled(FormHelpers::fieldText(doc, QStringLiteral("TipoDocId")).isEmpty());
        dbConcepto->setEnabled(FormHelpers::fieldInt(doc, QStringLiteral("ConceptoId")) == 0);
        dbTerceroId->setEnabled(FormHelpers::fieldLargeInt(doc, QStringLiteral("TerceroId")) == 0);
        dbDescripcion->setEnabled(FormHelpers::fieldText(doc, QStringLiteral("Descripcion")).isEmpty());
    }
    if (FHistoriaId > 0)
        TreasuryRecord::setIf(doc, "HistoriaId", FHistoriaId);
    TreasuryRecord::setIf(doc, "MontoPagMon", FSaldoPago);
    TreasuryRecord::setIf(doc, "Estado", QStringLiteral("AC"));
    doc->Post();
    setFocusCtl(dbTipoDocId->isEnabled() ? static_cast<QWidget*>(dbTipoDocId) : dbMontoDoc);
}

void TfrmTreasuryDocumentsSdCa::CargarDatosForma()
{
    for (const SdCaScopeTexts& s : kSdCaScopes) {
        if (FAlcance != QLatin1String(s.alcance))
            continue;
        setCaption(QString::fromUtf8(s.caption));
        lbTercero->setText(QString::fromUtf8(s.tercero));
    }
    pnPagina->setTitle(Caption());
    FormHelpers::fillImageCombo(dbSucursal, dmLocal->tbSucursal, QStringLiteral("NombreSuc"), QStringLiteral("SucursalId"));
    FormHelpers::fillImageCombo(dbMoneda, dmLocal->tbMoneda, QStringLiteral("NombreMon"), QStringLiteral("MonedaId"));
    lbNombreTDoc->setText(FormHelpers::fieldText(dmLocal->tbDocumento, QStringLiteral("NombreTDoc")));
    VerificarMoneda();
    pago.applyMode(FormHelpers::fieldInt(dmLocal->tbDocumento, QStringLiteral("TipoCtaPg")));
    pago.applyCheque(FormHelpers::fieldText(dmLocal->tbDocumento, QStringLiteral("TipoPago")));
    pago.loadChequebooks(false);
}

void TfrmTreasuryDocumentsSdCa::bindChecks()
{
    dbFechaDoc->setDataBinding(dsDocumento, QStringLiteral("FechaDoc"));
    dbSucursal->setDataBinding(dsDocumento, QStringLiteral("SucursalId"));
    dbTipoDocId->setDataBinding(dsDocumento, QStringLiteral("TipoDocId"));
    dbDocumento->setDataBinding(dsDocumento, QStringLiteral("Documento"));
    lbNombreTDoc->setDataBinding(dsDocumento, QStringLiteral("NombreTDoc"));
    dbConcepto->setDataBinding(dsDocumento, QStringLiteral("CodigoConc"));
    lbNombreConc->setDataBinding(dsDocumento, QStringLiteral("NombreConc"));
    dbTerceroId->setDataBinding(dsDocumento, QStringLiteral("NumeroNit"));
    lbNombreTerc->setDataBinding(dsDocumento, QStringLiteral("NombreTerc"));
    dbDescripcion->setDataBinding(dsDocumento, QStringLiteral("Descripcion"));
    dbMontoDoc->setDataBinding(dsDocumento, QStringLiteral("MontoPagMon"));
    pago.bind(dsDocumento);
    dbMoneda->setDataBinding(dsDocumento, QStringLiteral("MonedaId"));
    dbTasa->setDataBinding(dsDocumento, QStringLiteral("TasaCambio"));
    dsDocumento->SetDataSet(dmLocal->tbDocumento);

    const CodeCheckEnv env = moduleCheckEnv(*dmLocal, dmLocal->tbDocumento, this);
    CodeCheck tipo = documentTypeCheck(
        QStringLiteral("dbTipoDocId"),
        {.scopes = {FAlcance}, .wrongScope = QStringLiteral("El tipo de documento especificado no corresponde con ") + Caption()});
    tipo.after = afterCheck(this, &TfrmTreasuryDocumentsSdCa::tipoDocumentoValido);
    bindCodeCheck(*dbTipoDocId, std::move(tipo), env);
    CodeCheck concepto = conceptCheck(QStringLiteral("dbConcepto"));
    bindCodeCheck(*dbConcepto, std::move(concepto), env);
    bindCodeCheck(*dbTerceroId, recordThirdPartyCheck(QStringLiteral("dbTerceroId")), env);
    bindCodeCheck(*pago.dbFormaPagId, pago.formaPagoCheck(), env);
}

void TfrmTreasuryDocumentsSdCa::tipoDocumentoValido(TClientDataSet& ATipo)
{
    const DocumentTypeRules::Effect e =
        TreasuryEditor::applyDocumentType(*dmLocal, ATipo, dbDocumento, dbMoneda, empresaMoneda());
    lbNombreTDoc->setText(FormHelpers::fieldText(&ATipo, QStringLiteral("NombreTDoc")));
    VerificarMoneda();
    if (e.numberEnabled)
        SetFocusControl(dbDocumento);
}

void TfrmTreasuryDocumentsSdCa::VerificarMoneda()
{
    if (!dmLocal)
        return;
    TreasuryEditor::showRate(lbTasa, dbTasa, dbMoneda->editValue().toString(), empresaMoneda());
}

QString TfrmTreasuryDocumentsSdCa::empresaMoneda() const
{
    return FormHelpers::fieldText(dmLocal->tbEmpresa, QStringLiteral("MonedaId"));
}

// ---------------------------------------------------------------- accept

void TfrmTreasuryDocumentsSdCa::btAceptarClick()
{
    VerificarOnExits(this);
    recheckCodeBoxes(this);
    VerificarRequerido(dbTipoDocId, QStringLiteral("No se ha especificado el Tipo de Documento"));
    VerificarRequerido(dbConcepto, QStringLiteral("No se ha especificado el Concepto para el Documento"));
    VerificarRequerido(dbTerceroId, QStringLiteral("No se ha especificado un tercero para el Documento"));
    VerificarRequerido(dbDescripcion, QStringLiteral("No se ha especificado un Descripción para el Documento"));
    {
        const TreasuryEditor::OpeningDone done(dmLocal->svrCont, nullptr);
        TreasuryEditor::saveHeader(*dmLocal, FOperacion, true);
    }
    TClientDataSet* saved = dmLocal->tbTrabajo;
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(saved), true);
    AddResultParam(QStringLiteral("Operacion"), CurrToStr(Currency::fromInt(int(FOperacion))));
    // The document is saved and closed: a print that fails is told, and the desk still
    // gets the document (closing without it would invite a second receipt). A reply that
    // names no document prints none.
    if (saved->Active() && !saved->IsEmpty())
        guarded([&] {
            StringList params;
            params.add(QStringLiteral("TipoDocId=") + FormHelpers::fieldText(saved, QStringLiteral("TipoDocId")));
            params.add(QStringLiteral("Documento=") + QString::number(FormHelpers::fieldLargeInt(saved, QStringLiteral("Documento"))));
            params.add(QStringLiteral("Alcance=") + FAlcance);
            FormHelpers::showModalForm(*this, kTreasuryDocumentsBpl, QStringLiteral("TfrmTreasuryDocumentsIDoc"), params);
        });
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmTreasuryDocumentsSdCa);
