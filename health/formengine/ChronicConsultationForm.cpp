#include "health/formengine/ChronicConsultationForm.h"

#include "framework/lookupcore/FindContUnt.h"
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
}

ChronicConsultationForm::~ChronicConsultationForm() = default;

void ChronicConsultationForm::doCreateForm(StringList& AParams)
{
    FLoading = true;
    struct Done {
        ChronicConsultationForm* f;
        ~Done()
        {
            f->FLoading = false;
            if (f->FFindCont)
                f->FFindCont->setActive(true);
        }
    } done{this};
    CareEventForm::doCreateForm(AParams);
}
