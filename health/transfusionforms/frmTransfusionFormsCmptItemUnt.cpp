#include "health/transfusionforms/frmTransfusionFormsCmptItemUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/transfusionforms/TransfusionFormsCommon.h"
#include "health/transfusionforms/TransfusionFormsForms.h"
#include "health/transfusionforms/dmTransfusionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kPlaquetas = QStringLiteral("PQ");

} // namespace

TfrmBase* newTfrmTransfusionFormsCmptItem(QObject* AOwner)
{
    return new TfrmTransfusionFormsCmptItem(AOwner);
}

TfrmTransfusionFormsCmptItem::TfrmTransfusionFormsCmptItem(QObject* AOwner)
    : TfrmBase(AOwner), FLine(*this, {.rowName = QStringLiteral("Detalle"), .resultName = QStringLiteral("Novedad")})
{
    setObjectName(QStringLiteral("frmTransfusionFormsCmptItem"));
    setCaption(QStringLiteral("Nuevo Componente"));
    resize(520, 250);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    auto* layout = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    tsCaptura = pcDatos->addSheet(QStringLiteral("tsCaptura"), QStringLiteral("Adicionar componente"));
    auto* grid = new QGridLayout(tsCaptura);
    auto label = [this](const QString& text, QWidget* buddy, QWidget* parent) {
        auto* l = new QLabel(text, parent);
        l->setBuddy(buddy);
        return l;
    };
    edComponente = new ImageComboBox(tsCaptura, QStringLiteral("edComponente"));
    edComponente->setDataBinding(dsRegistro, QStringLiteral("CodigoCmpt"));
    grid->addWidget(label(QStringLiteral("Componente solicitado *:"), edComponente, tsCaptura), 0, 0);
    grid->addWidget(edComponente, 0, 1);
    dbCantidad = new TextEdit(tsCaptura, QStringLiteral("dbCantidad"));
    dbCantidad->setDataBinding(dsRegistro, QStringLiteral("Cantidad"));
    grid->addWidget(label(QStringLiteral("Cantidad *:"), dbCantidad, tsCaptura), 1, 0);
    grid->addWidget(dbCantidad, 1, 1);
    dbVelocInfusion = new TextEdit(tsCaptura, QStringLiteral("dbVelocInfusion"));
    dbVelocInfusion->setDataBinding(dsRegistro, QStringLiteral("VelcInfusion"));
    grid->addWidget(label(QStringLiteral("Velocidad de Infusión *:"), dbVelocInfusion, tsCaptura), 2, 0);
    grid->addWidget(dbVelocInfusion, 2, 1);
    edPanelIsogrupo = new QWidget(tsCaptura);
    edPanelIsogrupo->setObjectName(QStringLiteral("edPanelIsogrupo"));
    auto* iso = new QHBoxLayout(edPanelIsogrupo);
    iso->setContentsMargins(0, 0, 0, 0);
    edIsogrupo = new TCheckGroup(QString(), edPanelIsogrupo, QStringLiteral("edIsogrupo"));
    edIsogrupo->setItems({QStringLiteral("SI=SI"), QStringLiteral("NO=NO")});
    edIsogrupo->setColumns(2);
    iso->addWidget(label(QStringLiteral("Autoriza transfundir plaquetas no Isogrupo ? * :"), edIsogrupo, edPanelIsogrupo));
    iso->addWidget(edIsogrupo, 1);
    edPanelIsogrupo->hide();
    grid->addWidget(edPanelIsogrupo, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    layout->addWidget(pcDatos, 1);
    pnBotones = new QWidget(this);
    pnBotones->setObjectName(QStringLiteral("pnBotones"));
    auto* botones = new QVBoxLayout(pnBotones);
    botones->setContentsMargins(0, 0, 0, 0);
    FormHelpers::addDialogButtons(this, botones, btAceptar, btCancelar);
    layout->addWidget(pnBotones);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    edComponente->OnChange = [this] { edComponentePropertiesValidate(); };
}

TfrmTransfusionFormsCmptItem::~TfrmTransfusionFormsCmptItem() = default;

void TfrmTransfusionFormsCmptItem::doCreateForm(StringList& AParams)
{
    pcDatos->setActivePage(tsCaptura);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    if (dm->ilImages)
        edComponente->setImages(dm->ilImages);
    dmLocal = new TdmTransfusionForms(this);
    dmLocal->setConexion(*dm);
    FLastItemId = transfusion::paramInt(AParams, "LastItemId");
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GetUnidadesSgn"), transfusion::kServer);
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo);
    }
    FormHelpers::fillImageCombo(edComponente, dmLocal->tbTrabajo, QStringLiteral("Nombre"), QStringLiteral("Codigo"));

    TClientDataSet* registro = dmLocal->tbRegistro;
    // The opener's lines may not be open yet (a request without lines): the line's fields.
    if (TClientDataSet* lineas = getClientDataSet(AParams, QStringLiteral("Detalle")); !lineas || !lineas->Active())
        transfusion::componentLineFields(*registro);
    FLine.open(AParams, *registro, [this](TClientDataSet& row) {
        row.FieldByName(QStringLiteral("ComponentId"))->SetAsInteger(FLastItemId + 1);
    });
    switch (FLine.operation()) {
    case rcAdd: setFocusCtl(edComponente); break;
    case rcMod:
        // The component of a line already requested stays.
        edComponente->setEnabled(false);
        setFocusCtl(dbCantidad);
        break;
    case rcCon: pnBotones->hide(); break;
    default: break;
    }
    FLine.applyMode(tsCaptura, btAceptar);
    dsRegistro->SetDataSet(registro);
    if (FLine.operation() != rcAdd) {
        edIsogrupo->setEditValue(FormHelpers::fieldText(registro, QStringLiteral("IsoGrupo")));
        edComponentePropertiesValidate();
    }
}

void TfrmTransfusionFormsCmptItem::edComponentePropertiesValidate()
{
    const bool plaquetas = edComponente->editValue().toString() == kPlaquetas;
    edPanelIsogrupo->setVisible(plaquetas);
    if (!plaquetas)
        edIsogrupo->setEditValue(QString());
}

void TfrmTransfusionFormsCmptItem::ValidarDatosCaptura()
{
    if (dbCantidad->Text().isEmpty())
        RaiseException(dbCantidad, QStringLiteral("No se ha especificado la cantidad"));
    if (dbVelocInfusion->Text().isEmpty())
        RaiseException(dbVelocInfusion, QStringLiteral("No se ha especificado la velocidad de infusión"));
    VerificarRequerido(edComponente, QStringLiteral("No se ha especificado el componente a Solicitar"));
    if (!edPanelIsogrupo->isHidden() && edIsogrupo->ItemIndex() < 0)
        RaiseException(edIsogrupo, QStringLiteral("No ha evaluado la opción Autoriza transfundir plaquetas no Isogrupo"));
}

void TfrmTransfusionFormsCmptItem::btAceptarClick()
{
    VerificarOnExits(this);
    // A delete checks the copied values too.
    ValidarDatosCaptura();
    TClientDataSet* registro = dmLocal->tbRegistro;
    if (registro->State() == dsBrowse)
        registro->Edit();
    registro->FieldByName(QStringLiteral("NombreParm"))->SetAsString(edComponente->currentText());
    const QString iso = edIsogrupo->value();
    registro->FieldByName(QStringLiteral("IsoGrupo"))->SetAsString(iso.isEmpty() ? QStringLiteral("NO") : iso);
    registro->Post();
    FLine.accept(*registro);
}
