#include "health/medicalagenda/frmMedicalAgendaAtQxUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/ImageList.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;

namespace {

TCheckGroup* siNo(QWidget* parent, const char* name)
{
    auto* g = new TCheckGroup(QString(), parent, QString::fromLatin1(name));
    g->setItems({QStringLiteral("Si=SI"), QStringLiteral("No=NO")});
    g->setColumns(2);
    return g;
}

QString siNoDe(int AValor)
{
    return AValor == 1 ? QStringLiteral("SI") : AValor == 2 ? QStringLiteral("NO") : QString();
}

} // namespace

TfrmMedicalAgendaAtQx::TfrmMedicalAgendaAtQx(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalAgendaAtQx"));
    setCaption(QStringLiteral("Atención de Cirugía"));
    auto* v = new QVBoxLayout(this);
    auto* datos = new QWidget(this);
    datos->setObjectName(QStringLiteral("pnDatos"));
    auto* g = new QGridLayout(datos);
    lbRealizada = new Label(QStringLiteral("¿Se Realizo la Cirugía? :"), datos, QStringLiteral("lbRealizada"));
    rgRealizada = siNo(datos, "rgRealizada");
    g->addWidget(lbRealizada, 0, 0);
    g->addWidget(rgRealizada, 0, 1);
    lbCausa = new Label(QStringLiteral("¿Por qué Causa? :"), datos, QStringLiteral("lbCausa"));
    cbCausa = new ImageComboBox(datos, QStringLiteral("cbCausa"));
    cbCausa->Items().Add(QStringLiteral("1- Atribuible a la institución"), QStringLiteral("1"));
    cbCausa->Items().Add(QStringLiteral("2- Atribuible a usuario"), QStringLiteral("2"));
    cbCausa->Items().Add(QStringLiteral("3- Por orden Médica"), QStringLiteral("3"));
    g->addWidget(lbCausa, 1, 0);
    g->addWidget(cbCausa, 1, 1);
    lbReprogramada = new Label(QStringLiteral("¿Se Reprogramo? :"), datos, QStringLiteral("lbReprogramada"));
    rgReprogramada = siNo(datos, "rgReprogramada");
    g->addWidget(lbReprogramada, 2, 0);
    g->addWidget(rgReprogramada, 2, 1);
    g->setColumnStretch(1, 1);
    v->addWidget(datos, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    rgRealizada->OnClick = [this] { rgRealizadaClick(); };
    resize(420, 220);
}

void TfrmMedicalAgendaAtQx::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para la atención de cirugía."));
    if (dm->ilImages)
        cbCausa->setImages(dm->ilImages);
    dmLocal = new TdmMedicalAgenda(this);
    dmLocal->setConexion(*dm);
    FAgendaQxId = TdmMedicalAgenda::paramInt(AParams, QStringLiteral("AgendaQxId"));
    TClientDataSet* reg = dmLocal->tbRegistro;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAtenAgendaQx"), kAgendaServer);
        call->AddParam(QStringLiteral("AgendaQxId"), FAgendaQxId);
        call->getDataSet(reg);
    }
    const bool conFila = reg->Active() && !reg->IsEmpty();
    rgRealizada->setValue(conFila ? siNoDe(fieldInt(reg, QStringLiteral("Realizada"))) : QString());
    const int causa = conFila ? cbCausa->Items().indexOfValue(QString::number(fieldInt(reg, QStringLiteral("Causa")))) : -1;
    cbCausa->setItemIndex(causa);
    const QString reprogramada = conFila ? siNoDe(fieldInt(reg, QStringLiteral("Reprogramada"))) : QString();
    rgReprogramada->setValue(reprogramada.isEmpty() ? QStringLiteral("NO") : reprogramada);
    rgRealizadaClick();
    setFocusCtl(rgRealizada);
}

void TfrmMedicalAgendaAtQx::rgRealizadaClick()
{
    const bool noRealizada = rgRealizada->value() == QLatin1String("NO");
    for (QWidget* w : std::initializer_list<QWidget*>{lbCausa, cbCausa, lbReprogramada, rgReprogramada})
        w->setEnabled(noRealizada);
    if (!noRealizada) {
        cbCausa->setItemIndex(-1);
        rgReprogramada->setValue(QStringLiteral("NO"));
    }
}

void TfrmMedicalAgendaAtQx::btAceptarClick()
{
    if (rgRealizada->value().isEmpty()) {
        rgRealizada->setFocus();
        throw AppError(QStringLiteral("No se ha especificado si el Paciente se realizo la cirugía"));
    }
    const int realizada = rgRealizada->value() == QLatin1String("SI") ? 1 : 2;
    const int causa = cbCausa->ItemIndex() >= 0 ? cbCausa->editValue().toInt() : 0;
    const int reprogramada = rgReprogramada->value() == QLatin1String("SI") ? 1 : 2;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActulizarAtencionQx"), kAgendaServer);
        call->AddParam(QStringLiteral("AgendaQxId"), FAgendaQxId);
        call->AddParam(QStringLiteral("Realizada"), realizada);
        call->AddParam(QStringLiteral("Causa"), causa);
        call->AddParam(QStringLiteral("Reprogramada"), reprogramada);
        // Only this reply goes back: an earlier one left in the scratch set never does.
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Agenda"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    // Stored: the dialog closes even when the agenda fails to take the row, or a second
    // "Aceptar" would store the outcome again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaAtQx);
