#include "health/formengine/ChronicConsultationForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "health/formengine/OpeningGuard.h"
#include "health/formengine/ClinicalDataModule.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ToolBar.h"

#include <QToolButton>

ChronicConsultationForm::ChronicConsultationForm(const CareEventSpec& ASpec, QObject* AOwner) : CareEventForm(ASpec, AOwner)
{
    resize(1000, 720);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    mnHistoria->setObjectName(QStringLiteral("mnMenu"));
    mnHistoria->setWindowTitle(QStringLiteral("Consulta"));
    // This record copies nothing from the last one.
    btnCopiarUltCns->hide();
    dsHabito = new TDataSource(QStringLiteral("dsHabito"), this);
    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    dsEduSalud = new TDataSource(QStringLiteral("dsEduSalud"), this);
    dsLaboratorio = new TDataSource(QStringLiteral("dsLaboratorio"), this);
    // A record read again shows only the answers its reply brings.
    for (const char* grid : {"tbHabito", "tbFisico", "tbEduSalud"})
        reloadsGrid(QString::fromLatin1(grid), QStringLiteral("Codigo"));
}

ChronicConsultationForm::~ChronicConsultationForm() = default;

void ChronicConsultationForm::doCreateForm(StringList& AParams)
{
    const OpeningGuard guard(FLoading, FFindCont);
    CareEventForm::doCreateForm(AParams);
}

void ChronicConsultationForm::readSavedRecord(const std::function<void(TTCPClient& call, TClientDataSet& trabajo)>& laboratory)
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* tb = dataset(QStringLiteral("tbTrabajo"));
    TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
    call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
    call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
    call->AddParam(QStringLiteral("FormId"), FFormId);
    datos->SetIndexFieldNames(QString());
    datos->Close();
    call->getDataSet(datos);
    const struct {
        const char* result;
        const char* dataset;
    } grids[] = {{"Habitos", "tbHabito"}, {"Fisico", "tbFisico"}, {"EduSalud", "tbEduSalud"}};
    for (const auto& g : grids) {
        tb->Close();
        call->getDataSet(tb, nullptr, QString::fromLatin1(g.result), false, true);
        if (tb->Active())
            ClinicalDataModule::ActualizarDataTbl(tb, dataset(QString::fromLatin1(g.dataset)), QStringLiteral("Codigo"));
    }
    laboratory(*call.operator->(), *tb);
}
