#include "health/clinicalrecordviewer/frmClinicalRecordViewerUniHUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/clinicalrecordviewer/ClinicalRecordViewerForms.h"
#include "health/clinicalrecordviewer/PatientBox.h"
#include "health/clinicalrecordviewer/dmClinicalRecordViewerUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

TfrmBase* newTfrmClinicalRecordViewerUniH(QObject* AOwner)
{
    return new TfrmClinicalRecordViewerUniH(AOwner);
}

TfrmClinicalRecordViewerUniH::TfrmClinicalRecordViewerUniH(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClinicalRecordViewerUniH"));
    setCaption(QStringLiteral(" Unificar Historia Clínica"));
    resize(640, 420);
    pnForma = new QGroupBox(this);
    pnForma->setObjectName(QStringLiteral("pnForma"));
    pnForma->resize(540, 210);
    auto* v = new QVBoxLayout(pnForma);
    pgForma = new PageControl(pnForma);
    pgForma->setObjectName(QStringLiteral("pgForma"));
    auto* page = new QWidget(pgForma);
    pgForma->addPage(page, QStringLiteral(" Unificar Historia Clínica"));
    v->addWidget(pgForma, 1);

    auto* g = new QGridLayout(page);
    const auto historia = [&](const char* name, const char* label, const char* labelName, int row, QLabel*& nombre) {
        auto* box = new LookupComboBox(page, QString::fromLatin1(name));
        box->Properties().CharCase = TEditCharCase::ecUpperCase;
        box->Properties().DropDownRows = 12;
        auto* l = new QLabel(QString::fromUtf8(label), page);
        l->setBuddy(box);
        g->addWidget(l, row, 0);
        g->addWidget(box, row, 1);
        nombre = new QLabel(QStringLiteral("Nombre"), page);
        nombre->setObjectName(QString::fromLatin1(labelName));
        g->addWidget(nombre, row + 1, 1, 1, 2);
        return box;
    };
    edHistoriaIdOld = historia("edHistoriaIdOld", "Historia a Cambiar:", "lbNombreBenOld", 0, lbNombreBenOld);
    edHistoriaIdNew = historia("edHistoriaIdNew", "Nueva Historia:", "lbNombreBenNew", 2, lbNombreBenNew);
    g->setColumnStretch(2, 1);
    g->setRowStretch(4, 1);

    auto* actions = new ActionList(this);
    acUnificar = actions->addAction(QStringLiteral("acUnificar"), QStringLiteral("Unificar "), this);
    acUnificar->setExecuteHandler([this](Action&) { acUnificarExecute(); });

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    btAceptar = new QPushButton(acUnificar->text(), pnForma);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnForma);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    botones->addWidget(btAceptar);
    botones->addWidget(btCerrar);
    v->addLayout(botones);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { acUnificar->execute(); }));
    connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { btCerrarClick(); }));
}

TfrmClinicalRecordViewerUniH::~TfrmClinicalRecordViewerUniH() = default;

void TfrmClinicalRecordViewerUniH::doCreateForm(StringList&)
{
    lbNombreBenOld->clear();
    lbNombreBenNew->clear();
    dmLocal = new TdmClinicalRecordViewer(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->setProperty("deleteBeforeControls", true);
    FFindHosp->BuscarBeneficiario(edHistoriaIdOld);
    FFindHosp->BuscarBeneficiario(edHistoriaIdNew);
    FFindHosp->setActive(true);
    for (const auto& [box, label] : {std::pair{edHistoriaIdOld, lbNombreBenOld}, std::pair{edHistoriaIdNew, lbNombreBenNew}})
        bindPatientBox({.form = this,
                        .box = box,
                        .label = label,
                        .conn = dmLocal->svrCont,
                        .work = dmLocal->tbTrabajo,
                        .notFound = QStringLiteral("El Número de Identificación especificado no es válido"),
                        .text = [](const QString&, const QString& nombre) { return nombre; }});
    ShowLikeForm(pnForma);
    setFocusCtl(edHistoriaIdOld);
}

void TfrmClinicalRecordViewerUniH::ValidarDatosCaptura()
{
    VerificarRequerido(edHistoriaIdOld, QStringLiteral("No se ha especificado la Historia a Actualizar"));
    VerificarRequerido(edHistoriaIdNew, QStringLiteral("No se ha especificado la nueva Historia"));
    // A number typed and not found leaves its box without a history: nothing is merged
    // on a guess.
    for (LookupComboBox* box : {edHistoriaIdOld, edHistoriaIdNew})
        if (box->Tag() <= 0)
            RaiseException(box, QStringLiteral("No se ha especificado un Número de Identificación válido"));
    // A history merged into itself would be lost.
    if (edHistoriaIdOld->Tag() == edHistoriaIdNew->Tag())
        RaiseException(edHistoriaIdNew, QStringLiteral("La Historia a Cambiar y la nueva Historia deben ser diferentes"));
}

void TfrmClinicalRecordViewerUniH::acUnificarExecute()
{
    VerificarOnExits();
    ValidarDatosCaptura();
    const QString pregunta = QStringLiteral("Confirma unificar la historia %1 %2 en la historia %3 %4?")
                                 .arg(edHistoriaIdOld->Text(), lbNombreBenOld->text(), edHistoriaIdNew->Text(),
                                      lbNombreBenNew->text());
    if (MessageService::instance().messageDlg(pregunta, mtConfirmation, mbYes | mbNo, mbNo) != mrYes)
        return;
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    const auto cerrar = qScopeGuard([this] { dmLocal->svrCont->CloseConexion(); });
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("UnificarHistoriasId"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("HistoriaIdOld"), int64_t(edHistoriaIdOld->Tag()));
        call->AddParam(QStringLiteral("HistoriaIdNew"), int64_t(edHistoriaIdNew->Tag()));
        call->getDataSet(dmLocal->tbDatos, nullptr, QStringLiteral("result"), true, true);
    }
    MessageService::instance().showMessage(QStringLiteral("Cambio Realizado con Exito"));
}

void TfrmClinicalRecordViewerUniH::btCerrarClick()
{
    Close();
}
