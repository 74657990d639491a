// The voucher header editor.
#include "accounting/accountingvouchers/frmAccountingVouchersEditUnt.h"

#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"
#include "accounting/common/ModuleCheckEnv.h"
#include "accounting/common/RecordChecks.h"
#include "accounting/vouchercommon/EditorPage.h"
#include "accounting/vouchercommon/HeaderEditorSteps.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {


void setFieldIf(TClientDataSet* ds, const char* name, const QVariant& value)
{
    if (TField* f = ds->FindField(QLatin1String(name)))
        f->SetValue(value);
}

void editHeader(TClientDataSet* ds)
{
    if (ds->Active() && ds->State() == dsBrowse && !ds->IsEmpty())
        ds->Edit();
}

} // namespace

TfrmAccountingVouchersEdit::TfrmAccountingVouchersEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccountingVouchersEdit"));
    setCaption(QStringLiteral("Documento Contable"));
    buildComponents();
}

TfrmAccountingVouchersEdit::~TfrmAccountingVouchersEdit() = default;

void TfrmAccountingVouchersEdit::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    pnPagina = new QGroupBox(QStringLiteral(" Documento Contable "), this);
    pnPagina->setObjectName(QStringLiteral("tsDocumento"));
    auto* g = new QGridLayout(pnPagina);
    int row = 0;
    const auto label = [&](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), pnPagina);
        l->setBuddy(buddy);
        g->addWidget(l, row, 0);
        return l;
    };

    dbFechaDoc = new DateEdit(pnPagina, QStringLiteral("dbFechaDoc"));
    label("&Fecha :", dbFechaDoc);
    g->addWidget(dbFechaDoc, row++, 1);
    dbSucursal = new ImageComboBox(pnPagina, QStringLiteral("dbSucursal"));
    label("&Sucursal :", dbSucursal);
    g->addWidget(dbSucursal, row++, 1, 1, 2);

    dbTipoDocId = new LookupComboBox(pnPagina, QStringLiteral("dbTipoDocId"));
    dbTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbDocumento = new LargeIntSpinEdit(pnPagina, QStringLiteral("dbDocumento"));
    dbNombreTDoc = new Label(QString(), pnPagina, QStringLiteral("dbNombreTDoc"));
    label("&Documento :", dbTipoDocId);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(dbTipoDocId);
    tipo->addWidget(dbDocumento);
    tipo->addWidget(dbNombreTDoc, 1);
    g->addLayout(tipo, row++, 1, 1, 2);

    dbTerceroId = new LookupComboBox(pnPagina, QStringLiteral("dbTerceroId"));
    dbTerceroId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbNombreTerc = new Label(QString(), pnPagina, QStringLiteral("dbNombreTerc"));
    label("&Tercero :", dbTerceroId);
    auto* tercero = new QHBoxLayout;
    tercero->addWidget(dbTerceroId);
    tercero->addWidget(dbNombreTerc, 1);
    g->addLayout(tercero, row++, 1, 1, 2);

    dbMoneda = new ImageComboBox(pnPagina, QStringLiteral("dbMoneda"));
    label("Moneda :", dbMoneda);
    g->addWidget(dbMoneda, row, 1);
    auto* tasa = new QHBoxLayout;
    dbTasa = new CalcEdit(pnPagina, QStringLiteral("dbTasa"));
    dbTasa->setDisplayFormat(QStringLiteral("#,##0.0000"));
    lbTasa = new QLabel(QStringLiteral("Tasa de &Cambio :"), pnPagina);
    lbTasa->setObjectName(QStringLiteral("lbTasa"));
    lbTasa->setBuddy(dbTasa);
    tasa->addWidget(lbTasa);
    tasa->addWidget(dbTasa);
    g->addLayout(tasa, row++, 2);

    dbSoporte = new TextEdit(pnPagina, QStringLiteral("dbSoporte"));
    dbSoporte->setCharCase(TEditCharCase::ecUpperCase);
    lbSoporte = label("S&oporte :", dbSoporte);
    lbSoporte->setObjectName(QStringLiteral("lbSoporte"));
    g->addWidget(dbSoporte, row, 1);
    auto* concepto = new QHBoxLayout;
    dbConceptoDIAN = new ImageComboBox(pnPagina, QStringLiteral("dbConceptoDIAN"));
    dbConceptoDIAN->Items().Add(QStringLiteral("Devolución Parcial"), QStringLiteral("1"));
    dbConceptoDIAN->Items().Add(QStringLiteral("Anulación Factura"), QStringLiteral("2"));
    dbConceptoDIAN->Items().Add(QStringLiteral("Rebaja Aplicada"), QStringLiteral("3"));
    dbConceptoDIAN->Items().Add(QStringLiteral("Descuento Aplicado"), QStringLiteral("4"));
    lbConceptoDIAN = new QLabel(QStringLiteral("Concepto :"), pnPagina);
    lbConceptoDIAN->setObjectName(QStringLiteral("lbConceptoDIAN"));
    concepto->addWidget(lbConceptoDIAN);
    concepto->addWidget(dbConceptoDIAN, 1);
    g->addLayout(concepto, row++, 2);

    dbDescripcion = new Memo(pnPagina, QStringLiteral("dbDescripcion"));
    label("Conce&pto :", dbDescripcion);
    g->addWidget(dbDescripcion, row++, 1, 1, 2);

    pcCufe = new QStackedWidget(pnPagina);
    pcCufe->setObjectName(QStringLiteral("pcCufe"));
    pcCufe->addWidget(new QWidget(pcCufe));
    auto* found = new QWidget(pcCufe);
    auto* foundRow = new QHBoxLayout(found);
    foundRow->setContentsMargins(0, 0, 0, 0);
    foundRow->addWidget(new QLabel(QStringLiteral("&Cufe Ant. :"), found));
    edCufe = new QLabel(found);
    edCufe->setObjectName(QStringLiteral("edCufe"));
    edCufe->setTextInteractionFlags(Qt::TextSelectableByMouse);
    foundRow->addWidget(edCufe, 1);
    pcCufe->addWidget(found);
    auto* typed = new QWidget(pcCufe);
    auto* typedRow = new QHBoxLayout(typed);
    typedRow->setContentsMargins(0, 0, 0, 0);
    dbCufeOt = new TextEdit(typed, QStringLiteral("dbCufeOt"));
    auto* cufeLabel = new QLabel(QStringLiteral("&Cufe Ant. :"), typed);
    cufeLabel->setBuddy(dbCufeOt);
    typedRow->addWidget(cufeLabel);
    typedRow->addWidget(dbCufeOt, 1);
    pcCufe->addWidget(typed);
    pcCufe->addWidget(new QWidget(pcCufe));
    g->addWidget(pcCufe, row++, 0, 1, 3);
    g->setColumnStretch(2, 1);
    v->addWidget(pnPagina);

    pnAnular = HeaderEditorSteps::addVoidPanel(this, v, QStringLiteral("pnAnular"), dbCausaAnul);

    EditorPage::addAcceptCancel(this, v, btAceptar, btCancelar, [this] { btAceptarClick(); });
    connect(dbMoneda, &QComboBox::currentIndexChanged, this, [this](int) { VerificarMoneda(); });
}

// ---------------------------------------------------------------- creation

void TfrmAccountingVouchersEdit::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el documento contable."));
    dmLocal = new TdmAccountingVouchers(this);
    dmLocal->setConexion(*dm, true);
    for (ImageComboBox* combo : {dbSucursal, dbMoneda, dbConceptoDIAN})
        combo->setImages(dm->ilImages);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarTipoDoc(dbTipoDocId, QString());
    FFindCont->BuscarTercero(dbTerceroId, QString());
    FPickLists = new PickListOpener(*this, {{.objectName = "dbTipoDocId", .library = "DocumentTypes.BPL", .cls = "TfrmDocumentTypesView"},
                                            {.objectName = "dbTerceroId",
                                             .library = "ThirdPartyRegistry.BPL",
                                             .cls = "TfrmThirdPartyRegistryView"}});

    struct Finally {
        TfrmAccountingVouchersEdit* form;
        ~Finally()
        {
            form->dmLocal->svrCont->CloseConexion();
            form->FFindCont->setActive(true);
        }
    } finally{this};

    // Without "MOD" the header is only shown.
    const bool permitido = dm->getPermiso(kAccountingVouchersBpl, QStringLiteral("MOD"));
    btAceptar->setEnabled(permitido);
    if (!permitido)
        setControlEnabled(pnPagina, false);

    FOperacion = getRecOperation(AParams);
    VoucherSteps::readDocumentKey(AParams, FTipoDocId, FDocumento);
    {
        TTCPClient& cn = *dmLocal->svrCont;
        cn.PrepareMethod(QStringLiteral("getDocumentoParams"), QStringLiteral("TContable"));
        cn.AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        cn.AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        cn.getDataSet(dmLocal->tbDocumento, nullptr, QStringLiteral("result"), true);
        cn.getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        cn.getDataSet(dmLocal->tbSucursal, nullptr, QStringLiteral("Sucursal"), false);
        cn.getDataSet(dmLocal->tbMoneda, nullptr, QStringLiteral("Monedas"), false);
    }
    // A voucher to change, void or show is the one read: never an empty editor for it.
    if (FOperacion != rcAdd && (!dmLocal->tbDocumento->Active() || dmLocal->tbDocumento->IsEmpty()))
        throw AppError(QStringLiteral("El servidor no devolvió el documento contable."));
    HeaderEditorSteps::openInMode(
        FOperacion, [this] { CrearDocumentoNuevo(); }, [this] { ModificarDocumento(); }, [this] { AnularDocumento(); },
        [this] { pnAnular->setVisible(false); });
    CargarDatosForma();
    bindChecks();
}

void TfrmAccountingVouchersEdit::bindChecks()
{
    dbFechaDoc->setDataBinding(dsDocumento, QStringLiteral("FechaDoc"));
    dbSucursal->setDataBinding(dsDocumento, QStringLiteral("SucursalId"));
    dbTipoDocId->setDataBinding(dsDocumento, QStringLiteral("TipoDocId"));
    dbNombreTDoc->setDataBinding(dsDocumento, QStringLiteral("NombreTDoc"));
    dbDocumento->setDataBinding(dsDocumento, QStringLiteral("Documento"));
    dbTerceroId->setDataBinding(dsDocumento, QStringLiteral("NumeroNit"));
    dbNombreTerc->setDataBinding(dsDocumento, QStringLiteral("NombreTerc"));
    dbMoneda->setDataBinding(dsDocumento, QStringLiteral("MonedaId"));
    dbTasa->setDataBinding(dsDocumento, QStringLiteral("TasaCambio"));
    dbSoporte->setDataBinding(dsDocumento, QStringLiteral("Soporte"));
    dbConceptoDIAN->setDataBinding(dsDocumento, QStringLiteral("ConceptoDIAN"));
    dbDescripcion->setDataBinding(dsDocumento, QStringLiteral("Descripcion"));
    dbCufeOt->setDataBinding(dsDocumento, QStringLiteral("CufeOt"));
    dbCausaAnul->setDataBinding(dsDocumento, QStringLiteral("CausaAnul"));
    dsDocumento->SetDataSet(dmLocal->tbDocumento);

    const CodeCheckEnv env = moduleCheckEnv(*dmLocal, dmLocal->tbDocumento, this);
    CodeCheck tipo = documentTypeCheck(QStringLiteral("dbTipoDocId"));
    tipo.after = afterCheck(this, &TfrmAccountingVouchersEdit::dbTipoDocIdAfterCheck);
    bindCodeCheck(*dbTipoDocId, std::move(tipo), env);
    bindCodeCheck(*dbTerceroId, recordThirdPartyCheck(QStringLiteral("dbTerceroId")), env);
    dbSoporte->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbSoportePropertiesValidate(v, t, e); };
}

void TfrmAccountingVouchersEdit::CrearDocumentoNuevo()
{
    pnAnular->setVisible(false);
    TClientDataSet* doc = dmLocal->tbDocumento;
    if (!doc->Active())
        throw AppError(QStringLiteral("El servidor no devolvió la estructura del documento contable."));
    doc->EmptyDataSet();
    doc->Append();
    setFieldIf(doc, "FechaDoc", QDateTime(Clock::instance().now().date(), QTime(0, 0)));
    setFieldIf(doc, "OrigenId", 0);
    setFieldIf(doc, "MonedaId", empresaMoneda());
    TClientDataSet* suc = dmLocal->tbSucursal;
    if (suc->Active() && !suc->IsEmpty()) {
        suc->First();
        setFieldIf(doc, "SucursalId", suc->FieldByName(QStringLiteral("SucursalId"))->Value());
    }
    setFieldIf(doc, "Estado", QStringLiteral("AC"));
    doc->Post();
    setFocusCtl(dbTipoDocId);
}

void TfrmAccountingVouchersEdit::ModificarDocumento()
{
    for (QWidget* w : std::initializer_list<QWidget*>{dbTipoDocId, dbDocumento, dbMoneda, dbTasa})
        w->setEnabled(false);
    pnAnular->setVisible(false);
    setFocusCtl(dbTerceroId);
}

void TfrmAccountingVouchersEdit::AnularDocumento()
{
    setCaption(QStringLiteral("Anular ") + Caption() + QLatin1Char('?'));
    setControlEnabled(pnPagina, false);
    pnAnular->setVisible(true);
    dbCausaAnul->setEnabled(true);
    setFocusCtl(dbCausaAnul);
}

void TfrmAccountingVouchersEdit::CargarDatosForma()
{
    const bool soporte = header(QStringLiteral("IndSoporte")) == QLatin1String("S");
    lbSoporte->setVisible(soporte);
    dbSoporte->setVisible(soporte);
    pcCufe->setCurrentIndex(0);
    const bool dian = soporte && header(QStringLiteral("Alcance")) == QLatin1String("DC") &&
                      header(QStringLiteral("TipoFactId")).toInt() == 4;
    lbConceptoDIAN->setVisible(dian);
    dbConceptoDIAN->setVisible(dian);
    if (dian)
        BuscarCufeSoporte(header(QStringLiteral("Soporte")));
    FormHelpers::fillImageCombo(dbSucursal, dmLocal->tbSucursal, QStringLiteral("NombreSuc"), QStringLiteral("SucursalId"));
    FormHelpers::fillImageCombo(dbMoneda, dmLocal->tbMoneda, QStringLiteral("NombreMon"), QStringLiteral("MonedaId"));
    VerificarMoneda();
    // A voucher that is not open is only shown.
    if (header(QStringLiteral("Estado")) != QLatin1String("AC")) {
        setControlEnabled(pnPagina, false);
        dbCausaAnul->setEnabled(false);
        btAceptar->setEnabled(false);
    }
}

void TfrmAccountingVouchersEdit::VerificarMoneda()
{
    const QString moneda = dbMoneda->editValue().toString();
    const bool foreign = !moneda.isEmpty() && moneda != empresaMoneda();
    lbTasa->setVisible(foreign);
    dbTasa->setVisible(foreign);
}

QString TfrmAccountingVouchersEdit::header(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbDocumento, AField);
}

QString TfrmAccountingVouchersEdit::empresaMoneda() const
{
    return FormHelpers::fieldText(dmLocal->tbEmpresa, QStringLiteral("MonedaId"));
}

bool TfrmAccountingVouchersEdit::conceptoDianShown() const
{
    return !dbConceptoDIAN->isHidden();
}

// ---------------------------------------------------------------- validations

void TfrmAccountingVouchersEdit::dbTipoDocIdAfterCheck(TClientDataSet& ATipo)
{
    TClientDataSet* doc = dmLocal->tbDocumento;
    editHeader(doc);
    const auto tipo = [&](const char* name) {
        TField* f = ATipo.FindField(QLatin1String(name));
        return f ? f->AsString() : QString();
    };
    const bool manual = tipo("Numeracion") == QLatin1String("M");
    dbDocumento->setEnabled(manual);
    const bool soporte = tipo("IndSoporte") == QLatin1String("S");
    lbSoporte->setVisible(soporte);
    dbSoporte->setVisible(soporte);
    const bool dian = soporte && tipo("Alcance") == QLatin1String("DC") && tipo("TipoFactId").toInt() == 4;
    lbConceptoDIAN->setVisible(dian);
    dbConceptoDIAN->setVisible(dian);
    // A type that is no adjustment of a support document has no electronic code to show or ask.
    if (!dian) {
        edCufe->clear();
        pcCufe->setCurrentIndex(0);
        // Nor a DIAN concept or a typed code, which the type before may have left.
        setFieldIf(doc, "ConceptoDIAN", QVariant());
        setFieldIf(doc, "CufeOt", QVariant());
    }
    // A suggestion the user may change; otherwise the server numbers the voucher.
    setFieldIf(doc, "Documento", manual ? tipo("Consecutivo").toLongLong() + 1 : 0);
    const QString moneda = tipo("MonedaId");
    if (!moneda.isEmpty()) {
        dbMoneda->setEnabled(false);
        setFieldIf(doc, "TasaCambio", 1.0);
        setFieldIf(doc, "MonedaId", moneda);
    } else {
        dbMoneda->setEnabled(true);
        setFieldIf(doc, "MonedaId", empresaMoneda());
    }
    setFieldIf(doc, "NombreTDoc", tipo("NombreTDoc"));
    VerificarMoneda();
    if (!QApplication::focusWidget())
        SetFocusControl(dbTerceroId);
}

void TfrmAccountingVouchersEdit::dbSoportePropertiesValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    EditorPage::refuseOnError(AError, AErrorText, [&] {
        edCufe->clear();
        BuscarCufeSoporte(AValue.toString());
    });
}

void TfrmAccountingVouchersEdit::BuscarCufeSoporte(const QString& ASoporte)
{
    if (ASoporte.isEmpty() || !conceptoDianShown())
        return;
    const DocKey ref = DocKey::parseTypeAndNumber(ASoporte);
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentoContable"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), ref.tipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(ref.documento));
        // Without the support document's row its code is unknown, never the one looked up before.
        takeReplyTable(call.client(), trabajo, nullptr, QStringLiteral("result"), true);
    }
    pcCufe->setCurrentIndex(0);
    const QString cufe = FormHelpers::fieldText(trabajo, QStringLiteral("Cufe"));
    edCufe->setText(cufe);
    pcCufe->setCurrentIndex(cufe.isEmpty() ? 2 : 1);
}

// ---------------------------------------------------------------- accept

void TfrmAccountingVouchersEdit::btAceptarClick()
{
    HeaderEditorSteps::acceptInMode(FOperacion, [this] { GuardarDocumento(); }, [this] { GuardarAnulacion(); });
}

void TfrmAccountingVouchersEdit::GuardarDocumento()
{
    VerificarOnExits();
    // A type or third party refused when its box was left is still typed in the header.
    recheckCodeBoxes(this);
    VerificarRequerido(dbTipoDocId, QStringLiteral("No se ha especificado el Tipo de Documento"));
    VerificarRequerido(dbTerceroId, QStringLiteral("No se ha especificado un tercero para el Documento"));
    VerificarRequerido(dbDescripcion, QStringLiteral("No se ha especificado un concepto para el Documento"));
    if (conceptoDianShown())
        VerificarRequerido(dbConceptoDIAN, QStringLiteral("No se ha especificado el Concepto"));
    if (pcCufe->currentIndex() == 2)
        VerificarRequerido(dbCufeOt, QStringLiteral("No se ha especificado el Cufe"));
    TClientDataSet* doc = dmLocal->tbDocumento;
    if (doc->State() != dsBrowse)
        doc->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarDocumento"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Registro"), doc);
        call->AddParam(QStringLiteral("Operacion"), int64_t(FOperacion));
        // The saved header is this reply's alone: without it the list keeps its row, never
        // takes the support document looked up into the same table.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), QString::number(int(FOperacion)));
    CloseSaved(mrOk);
}

void TfrmAccountingVouchersEdit::GuardarAnulacion()
{
    VerificarOnExits();
    VerificarRequerido(dbCausaAnul, QStringLiteral("No se ha especificado la Causa de la Anulación"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AnularDocumento"), QStringLiteral("TContable"));
        // The key received, never an edited one.
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->AddParam(QStringLiteral("CausaAnul"), dbCausaAnul->Text());
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmAccountingVouchersEdit);
