#include "health/clinicalrecordviewer/frmClinicalRecordViewerViewUnt.h"

#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/clinicalrecordviewer/ClinicalRecordViewerForms.h"
#include "health/clinicalrecordviewer/dmClinicalRecordViewerUnt.h"
#include "health/common/HealthChecks.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBase* newTfrmClinicalRecordViewerView(QObject* AOwner)
{
    return new TfrmClinicalRecordViewerView(AOwner);
}

TfrmClinicalRecordViewerView::TfrmClinicalRecordViewerView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClinicalRecordViewerView"));
    setCaption(QStringLiteral("Consulta Historia Clínica"));
    resize(640, 420);
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    pnForma->resize(520, 190);
    auto* v = new QVBoxLayout(pnForma);
    pgForma = new PageControl(pnForma);
    pgForma->setObjectName(QStringLiteral("pgForma"));
    auto* page = new QWidget(pgForma);
    pgForma->addPage(page, QStringLiteral(" Consulta Historia Clínica "));
    v->addWidget(pgForma, 1);

    auto* g = new QGridLayout(page);
    edHistoriaId = new LookupComboBox(page, QStringLiteral("edHistoriaId"));
    edHistoriaId->Properties().CharCase = TEditCharCase::ecUpperCase;
    edHistoriaId->Properties().DropDownRows = 12;
    auto* l = new QLabel(QStringLiteral("Historia :"), page);
    l->setBuddy(edHistoriaId);
    g->addWidget(l, 0, 0);
    g->addWidget(edHistoriaId, 0, 1);
    lbNombreBen = new QLabel(page);
    lbNombreBen->setObjectName(QStringLiteral("lbNombreBen"));
    g->addWidget(lbNombreBen, 1, 1, 1, 2);
    g->setColumnStretch(2, 1);
    g->setRowStretch(2, 1);

    auto* actions = new ActionList(this);
    acDatos = actions->addAction(QStringLiteral("acDatos"), QStringLiteral("Promoción y Prevención"), this);
    acDatos->setExecuteHandler([this](Action&) { btAceptarClick(); });
    acLaboratorio =
        actions->addAction(QStringLiteral("acLaboratorio"), QStringLiteral("Resultados de Laboratorio"), this);
    acLaboratorio->setExecuteHandler([this](Action&) { acLaboratorioExecute(); });

    // Bottom row, from right to left: Cerrar, Promoción y Prevención, Resultados de Laboratorio.
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    const auto boton = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, pnForma);
        b->setObjectName(QString::fromLatin1(name));
        botones->addWidget(b);
        return b;
    };
    btLaboratorio = boton("btLaboratorio", acLaboratorio->text());
    btAceptar = boton("btAceptar", acDatos->text());
    btCerrar = boton("btCerrar", QStringLiteral("Cerrar"));
    v->addLayout(botones);
    connect(btLaboratorio, &QPushButton::clicked, this, guardedSlot([this](bool) { acLaboratorio->execute(); }));
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { acDatos->execute(); }));
    connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { btCerrarClick(); }));
}

TfrmClinicalRecordViewerView::~TfrmClinicalRecordViewerView() = default;

void TfrmClinicalRecordViewerView::doCreateForm(StringList&)
{
    lbNombreBen->clear();
    dmLocal = new TdmClinicalRecordViewer(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarBeneficiario(edHistoriaId);
    FFindHosp->setActive(true);

    // The Tag goes with the validated patient; a refused number keeps the name shown.
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString&) { return dmLocal->tbTrabajo; };
    env.form = this;
    bindCodeCheck(*edHistoriaId,
                  patientCheck(QStringLiteral("edHistoriaId"), QStringLiteral("lbNombreBen"),
                               [this] {
                                   const QVariant tipo = FFindHosp ? FFindHosp->highlightedValue(edHistoriaId, 1) : QVariant();
                                   return tipo.isNull() ? QString() : tipo.toString();
                               }),
                  env);
    const auto validate = edHistoriaId->OnValidate;
    edHistoriaId->OnValidate = [this, validate](QVariant& AValue, QString& AErrorText, bool& AError) {
        edHistoriaId->setTag(0);
        validate(AValue, AErrorText, AError);
    };
    ShowLikeForm(pnForma);
    setFocusCtl(edHistoriaId);
}

void TfrmClinicalRecordViewerView::abrirHistoria(const QString& ALibrary, const QString& AClass)
{
    StringList params;
    params.add(QStringLiteral("HistoriaId=") + QString::number(edHistoriaId->Tag()));
    OpenNewForm(ALibrary, AClass, &params, nullptr, true);
}

void TfrmClinicalRecordViewerView::btAceptarClick()
{
    abrirHistoria(QStringLiteral("CLINICALRECORDVIEWER.BPL"), QStringLiteral("TfrmClinicalRecordViewerHPyP"));
}

void TfrmClinicalRecordViewerView::acLaboratorioExecute()
{
    abrirHistoria(QStringLiteral("CLINICALHISTORYFORMS.BPL"), QStringLiteral("TfrmClinicalHistoryFormsHlab"));
}

void TfrmClinicalRecordViewerView::btCerrarClick()
{
    Close();
}
