// The header editor of receivable and payable documents.
#include "accounting/treasurydocuments/frmTreasuryDocumentsEditUnt.h"

#include "accounting/common/CostCentreCheck.h"
#include "accounting/common/ModuleCheckEnv.h"
#include "accounting/common/RecordChecks.h"
#include "accounting/treasurydocuments/TreasuryEditors.h"
#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "accounting/vouchercommon/EditorPage.h"
#include "accounting/vouchercommon/HeaderEditorSteps.h"
#include "accounting/vouchercommon/PaymentFormRules.h"
#include "accounting/vouchercommon/VoucherRules.h"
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

const QString kConceptoNoPermitido = QStringLiteral(
    "El concepto especificado no es permito para crear el documento. Verifique que el concepto sea un concepto de "
    "Cartera / Cuentas por Pagar");

} // namespace

TfrmTreasuryDocumentsEdit::TfrmTreasuryDocumentsEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTreasuryDocumentsEdit"));
    setCaption(QStringLiteral("Documento"));
    buildComponents();
}

TfrmTreasuryDocumentsEdit::~TfrmTreasuryDocumentsEdit() = default;

void TfrmTreasuryDocumentsEdit::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    pnPagina = new QGroupBox(this);
    pnPagina->setObjectName(QStringLiteral("tsDocumento"));
    auto* g = new QGridLayout(pnPagina);
    int row = 0;
    const auto label = [&](const char* name, const char* text, QWidget* buddy) {
        return EditorPage::label(pnPagina, name, text, buddy);
    };
    const auto lookup = [&](const char* name) {
        auto* box = new LookupComboBox(pnPagina, QLatin1String(name));
        box->Properties().CharCase = TEditCharCase::ecUpperCase;
        return box;
    };
    const auto codeRow = [&](const char* labelName, const char* caption, LookupComboBox* box, QWidget* beside) {
        QLabel* l = label(labelName, caption, box);
        g->addWidget(l, row, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(box);
        h->addWidget(beside, 1);
        g->addLayout(h, row++, 1, 1, 3);
        return l;
    };

    dbFechaDoc = new DateEdit(pnPagina, QStringLiteral("dbFechaDoc"));
    g->addWidget(label("lbFechaDoc", "&Fecha :", dbFechaDoc), row, 0);
    g->addWidget(dbFechaDoc, row, 1);
    dbSucursal = new ImageComboBox(pnPagina, QStringLiteral("dbSucursal"));
    g->addWidget(label("lbSucursal", "&Sucursal :", dbSucursal), row, 2);
    g->addWidget(dbSucursal, row++, 3);

    dbTipoDocId = lookup("dbTipoDocId");
    dbDocumento = new LargeIntSpinEdit(pnPagina, QStringLiteral("dbDocumento"));
    lbNombreTDoc = new QLabel(pnPagina);
    lbNombreTDoc->setObjectName(QStringLiteral("lbNombreTDoc"));
    g->addWidget(label("lbTipoDocId", "&Documento :", dbTipoDocId), row, 0);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(dbTipoDocId);
    tipo->addWidget(dbDocumento);
    tipo->addWidget(lbNombreTDoc, 1);
    g->addLayout(tipo, row++, 1, 1, 3);
    dbSoporte = new TextEdit(pnPagina, QStringLiteral("dbSoporte"));
    dbSoporte->setCharCase(TEditCharCase::ecUpperCase);
    lbSoporte = label("lbSoporte", "S&oporte :", dbSoporte);
    g->addWidget(lbSoporte, row, 0);
    g->addWidget(dbSoporte, row++, 1);

    dbTerceroId = lookup("dbTerceroId");
    dbNombreTerc = new Label(QString(), pnPagina, QStringLiteral("dbNombreTerc"));
    codeRow("lbTercero", "&Tercero :", dbTerceroId, dbNombreTerc);
    dbConcepto = lookup("dbConcepto");
    dbNombreConc = new Label(QString(), pnPagina, QStringLiteral("dbNombreConc"));
    codeRow("lbConcepto", "&Concepto :", dbConcepto, dbNombreConc);
    dbDescripcion = new Memo(pnPagina, QStringLiteral("dbDescripcion"));
    dbDescripcion->setMaximumHeight(60);
    g->addWidget(label("lbDescripcion", "Descripción :", dbDescripcion), row, 0, Qt::AlignTop);
    g->addWidget(dbDescripcion, row++, 1, 1, 3);

    const TreasuryEditor::CurrencyRow moneda = TreasuryEditor::addCurrencyRow(pnPagina, g, row);
    lbMoneda = moneda.lbMoneda;
    dbMoneda = moneda.dbMoneda;
    lbTasa = moneda.lbTasa;
    dbTasa = moneda.dbTasa;

    dbPlazo = new SpinEdit(pnPagina, QStringLiteral("dbPlazo"));
    dbPlazo->setRange(-99999, 99999);
    g->addWidget(label("lbPlazo", "Plazo :", dbPlazo), row, 0);
    auto* plazo = new QHBoxLayout;
    plazo->addWidget(dbPlazo);
    plazo->addWidget(new QLabel(QStringLiteral("Días"), pnPagina));
    g->addLayout(plazo, row, 1);
    dbVencimiento = new DateEdit(pnPagina, QStringLiteral("dbVencimiento"));
    dbVencimiento->setEnabled(false);
    g->addWidget(label("lbVencimiento", "&Vencimiento :", dbVencimiento), row, 2);
    g->addWidget(dbVencimiento, row++, 3);

    dbProyectoId = lookup("dbProyectoId");
    dbNombreProy = new Label(QString(), pnPagina, QStringLiteral("dbNombreProy"));
    lbProyecto = codeRow("lbProyecto", "C. Co&sto :", dbProyectoId, dbNombreProy);
    g->setColumnStretch(3, 1);
    v->addWidget(pnPagina);

    pnAnular = HeaderEditorSteps::addVoidPanel(this, v, QStringLiteral("pnAnular"), dbCausaAnul);

    EditorPage::addAcceptCancel(this, v, btAceptar, btCancelar, [this] { btAceptarClick(); });
    dbMoneda->OnChange = [this] { VerificarMoneda(); };
    dbPlazo->OnChange = [this] { CalcularVencimiento(); };
    dbFechaDoc->OnChange = [this] { CalcularVencimiento(); };
}

// ---------------------------------------------------------------- creation

void TfrmTreasuryDocumentsEdit::doCreateForm(StringList& AParams)
{
    FLoading = true;
    dmLocal = TreasuryEditor::openData(*this, QStringLiteral("No hay una sesión activa para abrir el documento."));
    TdmBase* dm = dmData();
    const TreasuryEditor::Key key = TreasuryEditor::read(AParams);
    FAlcance = key.alcance.isEmpty() ? QStringLiteral("CC") : key.alcance;
    for (ImageComboBox* combo : {dbSucursal, dbMoneda})
        combo->setImages(dm->ilImages);
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->BuscarTipoDoc(dbTipoDocId, QString());
    // Treasury concepts of the scope, of both kinds; the check accepts only the scope's "T".
    FFindCont->BuscarConceptoTes(dbConcepto, VoucherRules::searchEscaped(FAlcance) + QStringLiteral("-'T','V'"));
    FFindCont->BuscarTercero(dbTerceroId, QString());
    FFindCont->BuscarProyecto(dbProyectoId);
    FPickLists = new PickListOpener(
        *this, {{.objectName = "dbTipoDocId", .library = "DocumentTypes.BPL", .cls = "TfrmDocumentTypesView"},
                {.objectName = "dbConcepto",
                 .library = "GeneralSettings.BPL",
                 .cls = "TfrmGeneralSettingsConc",
                 .extra = {QStringLiteral("Alcance=") + FAlcance}},
                {.objectName = "dbTerceroId", .library = "ThirdPartyRegistry.BPL", .cls = "TfrmThirdPartyRegistryView"},
                {.objectName = "dbProyectoId", .library = "CostCentres.BPL", .cls = "TfrmCostCentresView"}});

    struct Loaded {
        bool& loading;
        ~Loaded() { loading = false; }
    } loaded{FLoading};
    const TreasuryEditor::OpeningDone done(dmLocal->svrCont, FFindCont);
    TreasuryEditor::applyModRight(*dm, FAlcance, btAceptar, pnPagina);
    FOperacion = key.operacion;
    FTipoDocId = key.tipoDocId;
    FDocumento = key.documento;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentoTesParams"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        TreasuryEditor::takeHeaderReply(call.client(), *dmLocal, false);
    }
    if (FOperacion != rcAdd)
        TreasuryEditor::requireHeader(*dmLocal);
    HeaderEditorSteps::openInMode(
        FOperacion, [this] { CrearDocumentoNuevo(); }, [this] { ModificarDocumento(); }, [this] { AnularDocumento(); },
        [this] { pnAnular->setVisible(false); });
    CargarDatosForma();
    bindChecks();
}

void TfrmTreasuryDocumentsEdit::bindChecks()
{
    dbFechaDoc->setDataBinding(dsDocumento, QStringLiteral("FechaDoc"));
    dbSucursal->setDataBinding(dsDocumento, QStringLiteral("SucursalId"));
    dbTipoDocId->setDataBinding(dsDocumento, QStringLiteral("TipoDocId"));
    dbDocumento->setDataBinding(dsDocumento, QStringLiteral("Documento"));
    dbSoporte->setDataBinding(dsDocumento, QStringLiteral("Soporte"));
    dbTerceroId->setDataBinding(dsDocumento, QStringLiteral("NumeroNit"));
    dbNombreTerc->setDataBinding(dsDocumento, QStringLiteral("NombreTerc"));
    dbConcepto->setDataBinding(dsDocumento, QStringLiteral("CodigoConc"));
    dbNombreConc->setDataBinding(dsDocumento, QStringLiteral("NombreConc"));
    dbDescripcion->setDataBinding(dsDocumento, QStringLiteral("Descripcion"));
    dbMoneda->setDataBinding(dsDocumento, QStringLiteral("MonedaId"));
    dbTasa->setDataBinding(dsDocumento, QStringLiteral("TasaCambio"));
    dbVencimiento->setDataBinding(dsDocumento, QStringLiteral("Vencimiento"));
    dbProyectoId->setDataBinding(dsDocumento, QStringLiteral("CodigoProy"));
    dbNombreProy->setDataBinding(dsDocumento, QStringLiteral("NombreProy"));
    dbCausaAnul->setDataBinding(dsDocumento, QStringLiteral("CausaAnul"));
    dsDocumento->SetDataSet(dmLocal->tbDocumento);

    const CodeCheckEnv env = moduleCheckEnv(*dmLocal, dmLocal->tbDocumento, this);
    CodeCheck tipo = documentTypeCheck(QStringLiteral("dbTipoDocId"));
    tipo.after = afterCheck(this, &TfrmTreasuryDocumentsEdit::tipoDocumentoValido);
    bindCodeCheck(*dbTipoDocId, std::move(tipo), env);
    bindCodeCheck(*dbTerceroId, recordThirdPartyCheck(QStringLiteral("dbTerceroId")), env);
    CodeCheck concepto = conceptCheck(QStringLiteral("dbConcepto"), {.scopes = {FAlcance}, .wrongScope = kConceptoNoPermitido});
    concepto.refusals.append(
        {.kind = CodeRefusal::FieldNotIn, .field = QStringLiteral("TipoConc"), .values = {QStringLiteral("T")}, .message = kConceptoNoPermitido});
    bindCodeCheck(*dbConcepto, std::move(concepto), env);
    CodeCheck proyecto =
        costCentreCheck(QStringLiteral("dbProyectoId"), QString(), {.notAuxiliary = TreasuryEditor::kProyectoNoAuxiliar});
    proyecto.assign = {{"ProyectoId", "ProyectoId"}, {"NombreProy", "NombreProy"}};
    bindCodeCheck(*dbProyectoId, std::move(proyecto), env);
}

void TfrmTreasuryDocumentsEdit::CrearDocumentoNuevo()
{
    pnAnular->setVisible(false);
    TreasuryEditor::appendNewHeader(*dmLocal, FAlcance);
    // The number is typed only for a type numbered by hand, once it is chosen.
    dbDocumento->setEnabled(false);
    setFocusCtl(dbTipoDocId);
}

void TfrmTreasuryDocumentsEdit::ModificarDocumento()
{
    for (QWidget* w : std::initializer_list<QWidget*>{dbTipoDocId, dbDocumento, dbMoneda, dbTasa})
        w->setEnabled(false);
    pnAnular->setVisible(false);
    setFocusCtl(dbTerceroId);
}

void TfrmTreasuryDocumentsEdit::AnularDocumento()
{
    setControlEnabled(pnPagina, false);
    pnAnular->setVisible(true);
    dbCausaAnul->setEnabled(true);
    setFocusCtl(dbCausaAnul);
}

void TfrmTreasuryDocumentsEdit::CargarDatosForma()
{
    setCaption(FAlcance == QLatin1String("CC")   ? QStringLiteral("Documento por Cobrar")
               : FAlcance == QLatin1String("CP") ? QStringLiteral("Documento por Pagar")
                                                 : QStringLiteral("Documento"));
    if (FOperacion == rcAnl)
        setCaption(QStringLiteral("Anular ") + Caption() + QLatin1Char('?'));
    pnPagina->setTitle(Caption());
    const bool soporte = header(QStringLiteral("IndSoporte")) == QLatin1String("S");
    lbSoporte->setVisible(soporte);
    dbSoporte->setVisible(soporte);
    FormHelpers::fillImageCombo(dbSucursal, dmLocal->tbSucursal, QStringLiteral("NombreSuc"), QStringLiteral("SucursalId"));
    FormHelpers::fillImageCombo(dbMoneda, dmLocal->tbMoneda, QStringLiteral("NombreMon"), QStringLiteral("MonedaId"));
    lbNombreTDoc->setText(header(QStringLiteral("NombreTDoc")));
    VerificarMoneda();
    // The term the stored due date stands for; none when it is not after the date.
    TClientDataSet* doc = dmLocal->tbDocumento;
    const QDate fecha = doc->FieldByName(QStringLiteral("FechaDoc"))->AsDateTime().date();
    const QDate vence = doc->FindField(QStringLiteral("Vencimiento"))
                            ? doc->FieldByName(QStringLiteral("Vencimiento"))->AsDateTime().date()
                            : QDate();
    dbPlazo->setValueByCode(fecha.isValid() && vence.isValid() && fecha < vence ? int(fecha.daysTo(vence)) : 0);
    if (header(QStringLiteral("Estado")) != QLatin1String("AC")) {
        setControlEnabled(pnPagina, false);
        dbCausaAnul->setEnabled(false);
        btAceptar->setEnabled(false);
    }
    VerificarProyecto();
}

void TfrmTreasuryDocumentsEdit::VerificarMoneda()
{
    if (!dmLocal)
        return;
    TreasuryEditor::showRate(lbTasa, dbTasa, dbMoneda->editValue().toString(), empresaMoneda());
}

void TfrmTreasuryDocumentsEdit::VerificarProyecto()
{
    TClientDataSet* doc = dmLocal->tbDocumento;
    if (!doc->FindField(QStringLiteral("NivelProy")))
        return;
    const bool shown = FormHelpers::fieldInt(doc, QStringLiteral("NivelProy")) == 2;
    for (QWidget* w : std::initializer_list<QWidget*>{lbProyecto, dbProyectoId, dbNombreProy})
        w->setVisible(shown);
}

void TfrmTreasuryDocumentsEdit::CalcularVencimiento()
{
    if (FLoading || !dmLocal)
        return;
    TClientDataSet* doc = dmLocal->tbDocumento;
    if (!doc->Active() || doc->IsEmpty() || !doc->FindField(QStringLiteral("Vencimiento")))
        return;
    const QDateTime fecha = dbFechaDoc->Date();
    TreasuryRecord::edit(doc);
    doc->FieldByName(QStringLiteral("Vencimiento"))->SetValue(fecha.isValid() ? fecha.addDays(dbPlazo->Value()) : fecha);
}

QString TfrmTreasuryDocumentsEdit::header(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbDocumento, AField);
}

QString TfrmTreasuryDocumentsEdit::empresaMoneda() const
{
    return FormHelpers::fieldText(dmLocal->tbEmpresa, QStringLiteral("MonedaId"));
}

// ---------------------------------------------------------------- validations

void TfrmTreasuryDocumentsEdit::tipoDocumentoValido(TClientDataSet& ATipo)
{
    const DocumentTypeRules::Effect e = DocumentTypeRules::apply(
        {FormHelpers::fieldText(&ATipo, QStringLiteral("Numeracion")),
         FormHelpers::fieldLargeInt(&ATipo, QStringLiteral("Consecutivo")),
         FormHelpers::fieldText(&ATipo, QStringLiteral("MonedaId"))},
        empresaMoneda());
    TClientDataSet* doc = dmLocal->tbDocumento;
    TreasuryRecord::edit(doc);
    dbDocumento->setEnabled(e.numberEnabled);
    const bool soporte = FormHelpers::fieldText(&ATipo, QStringLiteral("IndSoporte")) == QLatin1String("S");
    lbSoporte->setVisible(soporte);
    dbSoporte->setVisible(soporte);
    TreasuryRecord::setIf(doc, "Documento", e.documento);
    if (TField* nivel = ATipo.FindField(QStringLiteral("NivelProy"))) {
        TreasuryRecord::setIf(doc, "NivelProy", nivel->Value());
        // A type without cost centres hides the box: the one typed for the type before goes too.
        if (nivel->AsInteger() != 2) {
            TreasuryRecord::setIf(doc, "ProyectoId", QVariant());
            TreasuryRecord::setIf(doc, "CodigoProy", QString());
            TreasuryRecord::setIf(doc, "NombreProy", QString());
        }
    }
    dbMoneda->setEnabled(!e.currencyLocked);
    if (e.rateOne)
        TreasuryRecord::setIf(doc, "TasaCambio", 1.0);
    TreasuryRecord::setIf(doc, "MonedaId", e.monedaId);
    lbNombreTDoc->setText(FormHelpers::fieldText(&ATipo, QStringLiteral("NombreTDoc")));
    VerificarMoneda();
    VerificarProyecto();
}

// ---------------------------------------------------------------- accept

void TfrmTreasuryDocumentsEdit::btAceptarClick()
{
    HeaderEditorSteps::acceptInMode(FOperacion, [this] { GuardarDocumento(); }, [this] { GuardarAnulacion(); });
}

void TfrmTreasuryDocumentsEdit::GuardarDocumento()
{
    VerificarOnExits(this);
    recheckCodeBoxes(this);
    VerificarRequerido(dbTipoDocId, QStringLiteral("No se ha especificado el Tipo de Documento"));
    VerificarRequerido(dbTerceroId, QStringLiteral("No se ha especificado un tercero para el Documento"));
    VerificarRequerido(dbConcepto, QStringLiteral("No se ha especificado un concepto para el Documento"));
    VerificarRequerido(dbDescripcion, QStringLiteral("No se ha especificado un Descripción para el Documento"));
    if (dbPlazo->Value() < 0)
        RaiseException(dbPlazo, QStringLiteral("No se ha especificado el plazo para el documento"));
    CalcularVencimiento();
    if (!dbProyectoId->isHidden())
        VerificarRequerido(dbProyectoId, QStringLiteral("No se ha especificado el Centro de Costo"));
    TreasuryEditor::acceptSave(*this, *dmLocal, FOperacion, false);
}

void TfrmTreasuryDocumentsEdit::GuardarAnulacion()
{
    TreasuryEditor::acceptVoid(*this, *dmLocal, FTipoDocId, FDocumento, dbCausaAnul);
}

QUORLA_REGISTER_FORM(TfrmTreasuryDocumentsEdit);
