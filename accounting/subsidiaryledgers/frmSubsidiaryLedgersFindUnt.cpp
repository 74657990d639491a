#include "accounting/subsidiaryledgers/frmSubsidiaryLedgersFindUnt.h"

#include "accounting/subsidiaryledgers/ReconciliationLists.h"
#include "accounting/subsidiaryledgers/dmSubsidiaryLedgersUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSubsidiaryLedgersFind::TfrmSubsidiaryLedgersFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmSubsidiaryLedgersFind"));
    setCaption(QStringLiteral("Buscar Conciliaciones"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    TabSheet* page = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Conciliaciones "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(page);
    int row = 0;
    const auto add = [&](const char* ACaption, QWidget* AEditor, int AColumn = 0) {
        auto* l = new QLabel(QString::fromUtf8(ACaption), page);
        l->setBuddy(AEditor);
        grid->addWidget(l, row, AColumn);
        grid->addWidget(AEditor, row, AColumn + 1);
    };
    edFecIni = new DateEdit(page, QStringLiteral("edFecIni"));
    add("&Fecha Inicial :", edFecIni);
    edFecFin = new DateEdit(page, QStringLiteral("edFecFin"));
    add("Fecha Final :", edFecFin, 2);
    ++row;
    dbCuentaId = new ImageComboBox(page, QStringLiteral("dbCuentaId"));
    dbCuentaId->setEditorReadOnly(true);
    add("&Cuenta contable :", dbCuentaId);
    grid->addWidget(dbCuentaId, row++, 1, 1, 3);
    cbEstado = new ImageComboBox(page, QStringLiteral("cbEstado"));
    const std::pair<const char*, const char*> estados[] = {{"Todos las Conciliaciones", "TD"},
                                                           {"Conciliaciones Abiertas", "AC"},
                                                           {"Conciliaciones Cerradas", "CE"},
                                                           {"Conciliaciones Anuladas", "AN"}};
    for (const auto& [texto, codigo] : estados)
        cbEstado->Items().Add(QString::fromUtf8(texto), QLatin1String(codigo));
    cbEstado->setEditorReadOnly(true);
    add("&Estado :", cbEstado);
    edRegistros = new SpinEdit(page, QStringLiteral("edRegistros"));
    edRegistros->setRange(0, 999999);
    edRegistros->setSingleStep(10);
    edRegistros->setValue(0);
    add("&Registros :", edRegistros, 2);
    ++row;
    cbPeriodoIniId = new ImageComboBox(page, QStringLiteral("cbPeriodoIniId"));
    cbPeriodoIniId->setEditorReadOnly(true);
    add("Periodo Inicial :", cbPeriodoIniId);
    cbPeriodoFinId = new ImageComboBox(page, QStringLiteral("cbPeriodoFinId"));
    cbPeriodoFinId->setEditorReadOnly(true);
    add("Periodo Final :", cbPeriodoFinId, 2);
    ++row;
    edDocumento = new LargeIntSpinEdit(page, QStringLiteral("edDocumento"));
    add("&Documento :", edDocumento);
    edDocFinal = new LargeIntSpinEdit(page, QStringLiteral("edDocFinal"));
    add("Hasta el :", edDocFinal, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(row + 1, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edFecIni);
    resize(620, 260);
}

TfrmSubsidiaryLedgersFind::~TfrmSubsidiaryLedgersFind() = default;

void TfrmSubsidiaryLedgersFind::doCreateForm(StringList&)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para buscar conciliaciones."));
    dmLocal = new TdmSubsidiaryLedgers(this);
    dmLocal->setConexion(*session);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    cbEstado->setItemIndex(0);
    // The last day of the work period (today without one), from the first of its month.
    const QVariant fin = session->sessionValue(QStringLiteral("FechaFin"));
    QDateTime end = fin.isValid() && !fin.isNull() ? fin.toDateTime() : QDateTime();
    if (!end.isValid() || end.date() <= naive::epochOfSerials())
        end = naive::today();
    edFecFin->setDate(QDateTime(end.date(), QTime(0, 0)));
    edFecIni->setDate(QDateTime(QDate(end.date().year(), end.date().month(), 1), QTime(0, 0)));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getConciliacionesParams"), QStringLiteral("TContable"));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbPeriodos, nullptr, QStringLiteral("Periodos"), false);
    }
    ReconciliationLists::fillAccounts(*dbCuentaId, *dmLocal->tbTrabajo);
    dbCuentaId->setItemIndex(0);
    for (ImageComboBox* box : {cbPeriodoIniId, cbPeriodoFinId}) {
        ReconciliationLists::fillPeriods(*box, *dmLocal->tbPeriodos, false);
        box->setItemIndex(-1);
    }
}

void TfrmSubsidiaryLedgersFind::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edFecIni->setFocus();
}

void TfrmSubsidiaryLedgersFind::btAceptarClick()
{
    VerificarOnExits();
    putSearchCriteria(*this, {{"FECHAINI", edFecIni, SearchCriterion::Date},
                              {"FECHAFIN", edFecFin, SearchCriterion::Date},
                              {"PERIODOINI", cbPeriodoIniId, SearchCriterion::ChoiceOrAll},
                              {"PERIODOFIN", cbPeriodoFinId, SearchCriterion::ChoiceOrAll},
                              {"CUENTAID", dbCuentaId, SearchCriterion::ChoiceOrAll},
                              {"REGISTROS", edRegistros, SearchCriterion::Number},
                              {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
    // The range of numbers always goes, empty when not given.
    const auto number = [](const LargeIntSpinEdit* AEdit) {
        return AEdit->Value() > 0 ? QString::number(AEdit->Value()) : QString();
    };
    Results().add(QStringLiteral("DOCUMENTO=") + number(edDocumento));
    Results().add(QStringLiteral("DOCFINAL=") + number(edDocFinal));
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmSubsidiaryLedgersFind);
