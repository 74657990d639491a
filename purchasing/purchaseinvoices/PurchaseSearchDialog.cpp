#include "purchasing/purchaseinvoices/PurchaseSearchDialog.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/QuotedCodes.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

const char* const kDocumentos = "Buscar Facturas de Compra";
const char* const kElectronicas = "Buscar Facturas Electrónicas de Compra";

// The documents' search titles itself by the list's scope; the invoices' is the default.
struct ScopeTitle {
    const char* alcance;
    const char* title;
};
const ScopeTitle kTitles[] = {
    {"DC", "Buscar Devoluciones Compra"},
    {"RE", "Buscar Remisiones de Entrada"},
    {"DE", "Buscar Devoluciones de Remisiones de Entrada"},
};

} // namespace

PurchaseSearchDialog::PurchaseSearchDialog(Kind AKind, QObject* AOwner) : TfrmBase(AOwner), FKind(AKind)
{
    const bool docs = FKind == Kind::Documents;
    setFormClassName(docs ? QStringLiteral("TfrmPurchaseInvoicesFind") : QStringLiteral("TfrmPurchaseInvoicesFecF"));
    setObjectName(formClassName().mid(1));
    const QString title = QString::fromUtf8(docs ? kDocumentos : kElectronicas);
    setCaption(title);
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    tsBuscar = pages->addSheet(QStringLiteral("tsBuscar"), QLatin1Char(' ') + title + QLatin1Char(' '));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(tsBuscar);
    int row = 0;
    const auto add = [&](const char* caption, QWidget* box, QWidget* beside = nullptr) {
        auto* l = new QLabel(QString::fromUtf8(caption), tsBuscar);
        l->setBuddy(box);
        grid->addWidget(l, row, 0);
        grid->addWidget(box, row, 1);
        if (beside)
            grid->addWidget(beside, row, 2);
        ++row;
    };
    const auto name = [this](const char* objectName) {
        auto* l = new QLabel(tsBuscar);
        l->setObjectName(QLatin1String(objectName));
        return l;
    };
    const auto lookup = [this](const char* objectName) {
        auto* c = new LookupComboBox(tsBuscar, QLatin1String(objectName));
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        return c;
    };
    const auto number = [this](const char* objectName) {
        auto* e = new LargeIntSpinEdit(tsBuscar, QLatin1String(objectName));
        e->setRange(0, std::numeric_limits<qint64>::max());
        e->setValue(0);
        return e;
    };
    edFechaIni = new DateEdit(tsBuscar, QStringLiteral("edFechaIni"));
    add("Fecha &Inicial :", edFechaIni);
    edFechaFin = new DateEdit(tsBuscar, QStringLiteral("edFechaFin"));
    add("Fecha &Final :", edFechaFin);
    edTipoDocId = lookup("edTipoDocId");
    lbTipoDocId = name("lbTipoDocId");
    add("Tipo Documento :", edTipoDocId, lbTipoDocId);
    edTerceroId = lookup("edTerceroId");
    lbTerceroId = name("lbTerceroId");
    add("&Tercero :", edTerceroId, lbTerceroId);
    cbEstado = new ImageComboBox(tsBuscar, QStringLiteral("cbEstado"));
    for (const auto& [code, caption] : {std::pair{"TD", "Todas las Facturas"}, std::pair{"AC", "Facturas Abiertas"},
                                        std::pair{"CE", "Facturas Cerradas"}, std::pair{"AN", "Facturas Anuladas"}})
        cbEstado->Items().Add(QString::fromUtf8(caption), QLatin1String(code));
    add("&Estado :", cbEstado);
    edDocumento = number("edDocumento");
    add("&Documento :", edDocumento);
    edDocFinal = number("edDocFinal");
    add("Hasta el :", edDocFinal);
    // A calculator box of whole numbers, as the other lists' row limits.
    edRegistros = new CalcEdit(tsBuscar, QStringLiteral("edRegistros"));
    edRegistros->setDecimals(0);
    edRegistros->setDisplayFormat(QStringLiteral("0"));
    edRegistros->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edRegistros->setValue(0);
    add("&Registros :", edRegistros);
    edDescripcion = new TextEdit(tsBuscar, QStringLiteral("edDescripcion"));
    add("&Descripción  :", edDescripcion);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    setFocusCtl(edFechaIni);
    resize(540, 380);
}

PurchaseSearchDialog::~PurchaseSearchDialog() = default;

void PurchaseSearchDialog::setIniParams()
{
    cbEstado->setItemIndex(0);
    lbTerceroId->clear();
    lbTipoDocId->clear();
    const QDateTime today = naive::today();
    edFechaIni->setDate(today.addDays(-30));
    edFechaFin->setDate(today);
}

void PurchaseSearchDialog::doCreateForm(StringList& AParams)
{
    setIniParams();
    FAlcance = AParams.values(QStringLiteral("Alcance")).trimmed();
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para buscar documentos de compra."));
    cbEstado->setImages(dm->ilImages);
    if (FKind == Kind::Documents)
        for (const ScopeTitle& t : kTitles)
            if (FAlcance == QLatin1String(t.alcance)) {
                const QString title = QString::fromUtf8(t.title);
                setCaption(title);
                tsBuscar->setCaption(QLatin1Char(' ') + title + QLatin1Char(' '));
            }
    dmLocal = new TdmPurchaseInvoices(this);
    dmLocal->setConexion(*dm, true);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarTercero(edTerceroId, QString());
    // The scope goes to the look-up as data: quoted, a quote inside it doubled.
    if (FKind == Kind::Documents)
        FFindCont->BuscarTipoDoc(edTipoDocId, quotedCodes({FAlcance}, CodeListShape::Quoted));
    bindChecks();
    FFindCont->setActive(true);
}

void PurchaseSearchDialog::bindChecks()
{
    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                           .form = this};
    CodeCheck tercero = thirdPartyCheck(QStringLiteral("edTerceroId"));
    tercero.tagField = QStringLiteral("TerceroId");
    tercero.labelObject = QStringLiteral("lbTerceroId");
    tercero.labelField = QStringLiteral("NombreTerc");
    edTerceroId->OnValidate = [this, tercero, env](QVariant& AValue, QString& AErrorText, bool& AError) {
        edTerceroId->setTag(0);
        AErrorText = runCodeCheck(tercero, env, *edTerceroId, AValue.toString());
        AError = !AErrorText.isEmpty();
    };
    markCodeBox(*edTerceroId);
    if (FKind != Kind::Documents)
        return;
    // Any existing type is taken when typed: the look-up already offers only the scope's.
    CodeCheck tipo = documentTypeCheck(QStringLiteral("edTipoDocId"));
    tipo.labelObject = QStringLiteral("lbTipoDocId");
    tipo.labelField = QStringLiteral("NombreTDoc");
    bindCodeCheck(*edTipoDocId, std::move(tipo), env);
}

void PurchaseSearchDialog::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edFechaIni->setFocus();
}

void PurchaseSearchDialog::btBuscarClick()
{
    Results().clear();
    VerificarOnExits();
    // A supplier or type refused when typed still shows in its box: checked again, so
    // the search never goes with supplier 0 or a type that does not exist.
    recheckCodeBoxes(this);
    putSearchCriteria(*this, {{"FECHAINI", edFechaIni, SearchCriterion::Date},
                              {"FECHAFIN", edFechaFin, SearchCriterion::Date},
                              {"TIPODOCID", edTipoDocId, SearchCriterion::Text},
                              {"DOCUMENTO", edDocumento, SearchCriterion::Number},
                              {"DOCFINAL", edDocFinal, SearchCriterion::Number},
                              {"TERCEROID", edTerceroId, SearchCriterion::Code},
                              {"DESCRIPCION", edDescripcion, SearchCriterion::Text, SearchCriterion::Always},
                              {"REGISTROS", edRegistros, SearchCriterion::Number}});
    if (cbEstado->ItemIndex() > 0)
        AddResultParam(QStringLiteral("ESTADO"), cbEstado->editValue().toString());
    Close(mrOk);
}
