#include "budget/budgetavailability/frmBudgetAvailabilityEditUnt.h"

#include "budget/budgetavailability/dmBudgetAvailabilityUnt.h"
#include "budget/common/BudgetRules.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBudgetAvailabilityEdit::TfrmBudgetAvailabilityEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmBudgetAvailabilityEdit"));
    setCaption(QStringLiteral("Disponibilidad"));
    buildComponents();
}

TfrmBudgetAvailabilityEdit::~TfrmBudgetAvailabilityEdit() = default;

void TfrmBudgetAvailabilityEdit::buildComponents()
{
    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    auto* v = new QVBoxLayout(this);
    pnPagina = new QWidget(this);
    pnPagina->setObjectName(QStringLiteral("pnPagina"));
    auto* g = new QGridLayout(pnPagina);
    int row = 0;
    const auto label = [&](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, pnPagina);
        l->setBuddy(buddy);
        g->addWidget(l, row, 0);
        return l;
    };
    dbFechaDoc = new DateEdit(pnPagina, QStringLiteral("dbFechaDoc"));
    label(QStringLiteral("Fecha :"), dbFechaDoc);
    g->addWidget(dbFechaDoc, row++, 1);
    dbDisponOt = new TextEdit(pnPagina, QStringLiteral("dbDisponOt"));
    lbDisponOt = label(QStringLiteral("Disponibilidad :"), dbDisponOt);
    g->addWidget(dbDisponOt, row++, 1);
    dbDescripcion = new Memo(pnPagina, QStringLiteral("dbDescripcion"));
    label(QStringLiteral("Objeto :"), dbDescripcion);
    g->addWidget(dbDescripcion, row++, 1, 1, 2);
    dbConcepto = new TextEdit(pnPagina, QStringLiteral("dbConcepto"));
    label(QStringLiteral("Concepto :"), dbConcepto);
    g->addWidget(dbConcepto, row++, 1, 1, 2);
    dbNitSolicita = new LookupComboBox(pnPagina, QStringLiteral("dbNitSolicita"));
    dbNitSolicita->Properties().CharCase = TEditCharCase::ecUpperCase;
    label(QStringLiteral("Solicitado por :"), dbNitSolicita);
    g->addWidget(dbNitSolicita, row, 1);
    dbNombreSolc = new Label(QString(), pnPagina, QStringLiteral("dbNombreSolc"));
    g->addWidget(dbNombreSolc, row++, 2);
    dbCodigoCar = new LookupComboBox(pnPagina, QStringLiteral("dbCodigoCar"));
    dbCodigoCar->Properties().CharCase = TEditCharCase::ecUpperCase;
    label(QStringLiteral("Dependencia :"), dbCodigoCar);
    g->addWidget(dbCodigoCar, row, 1);
    dbNombreCar = new Label(QString(), pnPagina, QStringLiteral("dbNombreCar"));
    g->addWidget(dbNombreCar, row++, 2);
    dbRadicado = new TextEdit(pnPagina, QStringLiteral("dbRadicado"));
    dbRadicado->setCharCase(TEditCharCase::ecUpperCase);
    label(QStringLiteral("Radicado :"), dbRadicado);
    g->addWidget(dbRadicado, row++, 1);
    g->setColumnStretch(2, 1);
    v->addWidget(pnPagina);

    pnAnular = new QWidget(this);
    pnAnular->setObjectName(QStringLiteral("pnAnular"));
    auto* anular = new QHBoxLayout(pnAnular);
    edCausaAnul = new Memo(pnAnular, QStringLiteral("edCausaAnul"));
    auto* causa = new QLabel(QStringLiteral("Causa :"), pnAnular);
    causa->setBuddy(edCausaAnul);
    anular->addWidget(causa);
    anular->addWidget(edCausaAnul, 1);
    v->addWidget(pnAnular);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    resize(620, 380);
}

void TfrmBudgetAvailabilityEdit::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la disponibilidad."));
    dmLocal = new TdmBudgetAvailability(this);
    dmLocal->setConexion(*dm, true);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarTercero(dbNitSolicita, QStringLiteral("E"));
    FFindCont->BuscarCarpetaFull(dbCodigoCar, 3);
    const FormHelpers::ScopeExit finally([this] { FFindCont->setActive(true); });

    // Without "MOD" the header is only shown.
    const bool permitido = dm->getPermiso(kBudgetAvailabilityBpl, QStringLiteral("MOD"));

    FOperacion = getRecOperation(AParams);
    FTipoDspId = AParams.values(QStringLiteral("TipoDspId"));
    FVigencia = AParams.values(QStringLiteral("Vigencia")).trimmed().toInt();
    FDisponId = AParams.values(QStringLiteral("DisponId")).trimmed().toInt();
    TClientDataSet* doc = dmLocal->tbDocumento;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDisponibilidad"), QStringLiteral("TPresupto"));
        call->AddParam(QStringLiteral("Vigencia"), FVigencia);
        call->AddParam(QStringLiteral("DisponId"), FDisponId);
        call->getDataSet(doc, nullptr, QStringLiteral("result"), true);
    }
    switch (FOperacion) {
    case rcAdd: {
        pnAnular->setVisible(false);
        if (!doc->Active())
            throw AppError(QStringLiteral("El servidor no devolvió la estructura de la disponibilidad."));
        doc->EmptyDataSet();
        doc->Append();
        BudgetRules::setIfPresent(*doc, QStringLiteral("Vigencia"), FVigencia);
        BudgetRules::setIfPresent(*doc, QStringLiteral("FechaDoc"), QDateTime(Clock::instance().now().date(), QTime(0, 0)));
        BudgetRules::setIfPresent(*doc, QStringLiteral("TipoDspId"), FTipoDspId);
        BudgetRules::setIfPresent(*doc, QStringLiteral("Estado"), QStringLiteral("AC"));
        doc->Post();
        setFocusCtl(FTipoDspId == QLatin1String("A") ? static_cast<QWidget*>(dbDisponOt) : dbFechaDoc);
        break;
    }
    case rcAnl:
        setCaption(QStringLiteral("Anular ") + Caption() + QLatin1Char('?'));
        setControlEnabled(pnPagina, false);
        pnAnular->setVisible(true);
        edCausaAnul->setEnabled(true);
        setFocusCtl(edCausaAnul);
        break;
    default:
        pnAnular->setVisible(false);
        setFocusCtl(dbNitSolicita);
        break;
    }
    const bool ajuste = header(QStringLiteral("TipoDspId")) == QLatin1String("A") || FTipoDspId == QLatin1String("A");
    lbDisponOt->setVisible(ajuste);
    dbDisponOt->setVisible(ajuste);
    // A document that is not open is only shown.
    if (header(QStringLiteral("Estado")) != QLatin1String("AC")) {
        setControlEnabled(pnPagina, false);
        edCausaAnul->setEnabled(false);
        btAceptar->setEnabled(false);
    }
    if (!permitido) {
        setControlEnabled(pnPagina, false);
        btAceptar->setEnabled(false);
    }
    bindChecks();
}

void TfrmBudgetAvailabilityEdit::bindChecks()
{
    dbFechaDoc->setDataBinding(dsDocumento, QStringLiteral("FechaDoc"));
    dbDisponOt->setDataBinding(dsDocumento, QStringLiteral("DisponOt"));
    dbDescripcion->setDataBinding(dsDocumento, QStringLiteral("Descripcion"));
    dbConcepto->setDataBinding(dsDocumento, QStringLiteral("Concepto"));
    dbNitSolicita->setDataBinding(dsDocumento, QStringLiteral("NitSolicita"));
    dbNombreSolc->setDataBinding(dsDocumento, QStringLiteral("NombreSolc"));
    dbCodigoCar->setDataBinding(dsDocumento, QStringLiteral("CodigoCar"));
    dbNombreCar->setDataBinding(dsDocumento, QStringLiteral("NombreCar"));
    dbRadicado->setDataBinding(dsDocumento, QStringLiteral("Radicado"));
    dsDocumento->SetDataSet(dmLocal->tbDocumento);

    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                           .record = dmLocal->tbDocumento,
                           .form = this};
    CodeCheck solicita = thirdPartyCheck(QStringLiteral("dbNitSolicita"),
                                         QStringLiteral("El número de Identificación especificado no es válido"));
    solicita.assign = {{"SolicitaId", "TerceroId"}, {"NombreSolc", "NombreTerc"}};
    bindCodeCheck(*dbNitSolicita, std::move(solicita), env);
    // An emptied dependency is asked too: the server answers whether an empty code is one.
    bindCodeCheck(*dbCodigoCar,
                  CodeCheck{.objectName = "dbCodigoCar",
                            .cls = "TConsole",
                            .method = "getCarpetaXCod",
                            .params = {{.src = CodeCheckParam::Const, .name = "ArbolId", .value = "3"},
                                       {.src = CodeCheckParam::Text, .name = "CodigoCar"}},
                            .runWhenEmpty = true,
                            .refusals = {{.kind = CodeRefusal::NoRow,
                                          .message = "El código de Dependencia especificado no es válido"}},
                            .assign = {{"DependenId", "CarpetaId"}, {"NombreCar", "NombreCar"}}},
                  env);
    bindCodeCheck(*dbDisponOt,
                  CodeCheck{.objectName = "dbDisponOt",
                            .cls = "TPresupto",
                            .method = "getDisponibilidad",
                            .params = {{.src = CodeCheckParam::RecordField, .name = "Vigencia", .field = "Vigencia"},
                                       {.src = CodeCheckParam::IntText, .name = "DisponId"}},
                            .trimText = true,
                            .refusals = {{.kind = CodeRefusal::TextIn, .values = {"0"}, .message = {}},
                                         {.kind = CodeRefusal::NoRow,
                                          .message = "El número de Disponibilidad Presupuestal especificado no es válido"},
                                         {.kind = CodeRefusal::FieldNotIn,
                                          .field = "Estado",
                                          .values = {"CE"},
                                          .message = "El número de Disponibilidad Presupuestal especificado no esta "
                                                     "disponible en este momento"}},
                            .assign = {{"SolicitaId", "SolicitaId"},
                                       {"NitSolicita", "NitSolicita"},
                                       {"NombreSolc", "NombreSolc"},
                                       {"Concepto", "Concepto"},
                                       {"DependenId", "DependenId"},
                                       {"CodigoCar", "CodigoCar"},
                                       {"NombreCar", "NombreCar"}}},
                  env);
}

QString TfrmBudgetAvailabilityEdit::header(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbDocumento, AField);
}

void TfrmBudgetAvailabilityEdit::btAceptarClick()
{
    if (FOperacion == rcAnl)
        GuardarAnulacion();
    else
        GuardarDocumento();
}

void TfrmBudgetAvailabilityEdit::GuardarDocumento()
{
    VerificarOnExits();
    TClientDataSet* doc = dmLocal->tbDocumento;
    if (doc->State() != dsBrowse)
        doc->Post();
    if (header(QStringLiteral("TipoDspId")) == QLatin1String("A") && header(QStringLiteral("DisponOt")).toInt() == 0) {
        SetFocusControl(dbDisponOt);
        throw AppError(QStringLiteral("No se ha especificado la Disponibilidad presupuestal que se desea Ajustar"));
    }
    VerificarRequerido(dbNitSolicita,
                       QStringLiteral("No se ha especificado la Identificación de la persona que solicita la Disponibilidad"));
    VerificarRequerido(dbCodigoCar,
                       QStringLiteral("No se ha especificado el código de la Dependencia que solicita la Disponibilidad"));
    VerificarRequerido(dbConcepto, QStringLiteral("No se ha especificado un concepto para la Disponibilidad"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarDisponibilidad"), QStringLiteral("TPresupto"));
        call->AddParam(QStringLiteral("Registro"), doc);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), QString::number(int(FOperacion)));
    setModalResult(mrOk);
}

void TfrmBudgetAvailabilityEdit::GuardarAnulacion()
{
    VerificarOnExits();
    VerificarRequerido(edCausaAnul, QStringLiteral("No se ha especificado la Causa de la Anulación"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AnularDisponibilidad"), QStringLiteral("TPresupto"));
        // The key received, never an edited one.
        call->AddParam(QStringLiteral("Vigencia"), FVigencia);
        call->AddParam(QStringLiteral("DisponId"), FDisponId);
        call->AddParam(QStringLiteral("CausaAnul"), edCausaAnul->Text().left(250));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
    setModalResult(mrOk);
}

QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityEdit);
