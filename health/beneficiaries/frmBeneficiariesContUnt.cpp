#include "health/beneficiaries/frmBeneficiariesContUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/beneficiaries/dmBeneficiariesUnt.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBeneficiariesCont::TfrmBeneficiariesCont(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmBeneficiariesCont"));
    setCaption(QStringLiteral("Asignar Contrato"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    dbContrato = new LookupComboBox(this, QStringLiteral("dbContrato"));
    dbContrato->Properties().CharCase = TEditCharCase::ecUpperCase;
    auto* l = new QLabel(QStringLiteral("Contrato :"), this);
    l->setBuddy(dbContrato);
    g->addWidget(l, 0, 0);
    g->addWidget(dbContrato, 0, 1);
    lbContrato = new QLabel(this);
    lbContrato->setObjectName(QStringLiteral("lbContrato"));
    lbContrato->setWordWrap(true);
    g->addWidget(lbContrato, 1, 1);
    g->setColumnStretch(1, 1);
    v->addStretch(1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(dbContrato);
    resize(460, 140);
}

void TfrmBeneficiariesCont::doCreateForm(StringList&)
{
    dmLocal = new TdmBeneficiaries(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarContrato(dbContrato);
    dbContrato->OnValidate = [this](QVariant& AValue, QString& AErrorText, bool& AError) {
        dbContrato->setTag(0);
        const QString error = buscarContrato(AValue.toString());
        if (!error.isEmpty()) {
            AError = true;
            AErrorText = error;
        }
    };
    FFindHosp->setActive(true);
}

QString TfrmBeneficiariesCont::buscarContrato(const QString& ANumero)
{
    CodeCheck check = contractCheck(QStringLiteral("dbContrato"), QString(),
                                    QStringLiteral("El Número de Contrato especificado no fue encontrado"));
    check.labelObject = QStringLiteral("lbContrato");
    check.labelField = QStringLiteral("Objeto");
    CodeCheckEnv env;
    env.conn = dmLocal ? dmLocal->svrCont : nullptr;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    return runCodeCheck(check, env, *dbContrato, ANumero);
}

void TfrmBeneficiariesCont::btAceptarClick()
{
    VerificarOnExits();
    VerificarRequerido(dbContrato, QStringLiteral("No se ha especificado el número de Contrato"));
    // The row handed back is the one of the number shown, whatever was looked up before.
    TClientDataSet* contrato = dmLocal->tbTrabajo;
    TField* numero = contrato->Active() && !contrato->IsEmpty() ? contrato->FindField(QStringLiteral("ContratoNro")) : nullptr;
    if (!numero || numero->AsString().compare(dbContrato->text().trimmed(), Qt::CaseInsensitive) != 0) {
        dbContrato->setTag(0);
        if (const QString error = buscarContrato(dbContrato->text()); !error.isEmpty())
            RaiseException(dbContrato, error);
        numero = contrato->FindField(QStringLiteral("ContratoNro"));
    }
    if (isFixedContract(numero ? numero->AsString() : dbContrato->text()))
        RaiseException(dbContrato, QStringLiteral("El Contrato no está permitido asociarse a ningún Beneficiario"));
    AddResultParam(QStringLiteral("Contrato"), contrato, true);
    AddResultParam(QStringLiteral("Operacion"), QString::number(int(FOperacion)));
    if (dmLocal->svrCont)
        dmLocal->svrCont->CloseConexion();
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmBeneficiariesCont);
