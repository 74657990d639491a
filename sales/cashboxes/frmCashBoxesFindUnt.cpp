#include "sales/cashboxes/frmCashBoxesFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "sales/cashboxes/dmCashBoxesUnt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCashBoxesFind::TfrmCashBoxesFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmCashBoxesFind"));
    setCaption(QStringLiteral("Buscar Cuadres de Caja"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Cuadres de Caja "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(sheet);
    const auto label = [&](const QString& text, QWidget* buddy, int row, int col) {
        auto* l = new QLabel(text, sheet);
        l->setBuddy(buddy);
        grid->addWidget(l, row, col);
        grid->addWidget(buddy, row, col + 1);
    };
    edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
    label(QStringLiteral("Cuadres Entre :"), edFechaIni, 0, 0);
    edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
    label(QStringLiteral("y el :"), edFechaFin, 0, 2);
    cbEstado = new ImageComboBox(sheet, QStringLiteral("cbEstado"));
    cbEstado->Items().Add(QStringLiteral("Todas las Cajas"), QStringLiteral("TD"));
    cbEstado->Items().Add(QStringLiteral("Cajas Abiertas"), QStringLiteral("AC"));
    cbEstado->Items().Add(QStringLiteral("Cajas Cerradas"), QStringLiteral("CE"));
    cbEstado->setItemIndex(0);
    label(QStringLiteral("Estado :"), cbEstado, 1, 0);
    edCajeroId = new LookupComboBox(sheet, QStringLiteral("edCajeroId"));
    edCajeroId->Properties().CharCase = TEditCharCase::ecUpperCase;
    label(QStringLiteral("Cajero / Usuario :"), edCajeroId, 2, 0);
    lbCajeroId = new Label(QString(), sheet, QStringLiteral("lbCajeroId"));
    grid->addWidget(lbCajeroId, 2, 2, 1, 2);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    setFocusCtl(edFechaIni);
    resize(520, 200);

    const QDateTime hoy = naive::dateTime(Clock::instance().now().date());
    edFechaIni->setDate(hoy);
    edFechaFin->setDate(hoy);

    // The typed code must be a user: its id rides on the combo's Tag, its name on the label.
    FCheck = CodeCheck{
        .objectName = QStringLiteral("edCajeroId"),
        .cls = QStringLiteral("TConsole"),
        .method = QStringLiteral("getUsuarioXCod"),
        .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}},
        .preClear = {QStringLiteral("CajeroId")},
        .clearWhenEmpty = true,
        .refusals = {{.kind = CodeRefusal::NoRow,
                      .message = QStringLiteral("El código de usuario especificado no fue encontrado.")}},
        .tagField = QStringLiteral("UsuarioId"),
        .labelObject = QStringLiteral("lbCajeroId"),
        .labelField = QStringLiteral("NombreUsr"),
    };
}

void TfrmCashBoxesFind::doCreateForm(StringList& AParams)
{
    (void)AParams;
    dmLocal = new TdmCashBoxes(this);
    if (dmData())
        dmLocal->setConexion(*dmData(), true);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarUsuario(edCajeroId);
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    edCajeroId->setTag(0);
    bindCodeCheck(*edCajeroId, FCheck, env);
    FFindCont->setActive(true);
}

void TfrmCashBoxesFind::btBuscarClick()
{
    Results().clear();
    VerificarOnExits();
    recheckCodeBoxes(this);
    if (edFechaIni->Date().isValid())
        AddResultParam(QStringLiteral("FECHAINI"), DateToStr(edFechaIni->Date()));
    if (edFechaFin->Date().isValid())
        AddResultParam(QStringLiteral("FECHAFIN"), DateToStr(edFechaFin->Date()));
    if (!edCajeroId->text().trimmed().isEmpty())
        AddResultParam(QStringLiteral("CAJEROID"), QString::number(edCajeroId->Tag()));
    if (cbEstado->ItemIndex() > 0)
        AddResultParam(QStringLiteral("ESTADO"), cbEstado->editValue().toString());
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmCashBoxesFind);
