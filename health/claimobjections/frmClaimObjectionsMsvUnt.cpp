#include "health/claimobjections/frmClaimObjectionsMsvUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/claimobjections/dmClaimObjectionsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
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

TfrmClaimObjectionsMsv::TfrmClaimObjectionsMsv(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClaimObjectionsMsv"));
    setCaption(QStringLiteral("Novedad Masiva Glosa "));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcNovedad"));
    v->addWidget(pages, 1);
    tsNovedad = pages->addSheet(QStringLiteral("tsNovedad"), QStringLiteral(" Novedad Glosa "));
    auto* grid = new QGridLayout(tsNovedad);
    const auto fila = [&](int row, const char* text, QWidget* box) {
        auto* label = new QLabel(QString::fromUtf8(text), tsNovedad);
        label->setBuddy(box);
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(box, row, 1);
    };
    dbFechaNov = new DateEdit(tsNovedad, QStringLiteral("dbFechaNov"));
    fila(0, "&Fecha Novedad :", dbFechaNov);
    dbDescripcion = new Memo(tsNovedad, QStringLiteral("dbDescripcion"));
    fila(1, "&Descripción :", dbDescripcion);
    dbCausaEst = new ImageComboBox(tsNovedad, QStringLiteral("dbCausaEst"));
    fila(2, "&Causa Estado :", dbCausaEst);
    dbValorNov = new CalcEdit(tsNovedad, QStringLiteral("dbValorNov"));
    dbValorNov->setDisplayFormat(QStringLiteral("#,##0.00"));
    fila(3, "&Valor Aceptado :", dbValorNov);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    dsNovedad = new TDataSource(QStringLiteral("dsNovedad"), this);
    setFocusCtl(dbFechaNov);
    resize(520, 320);
}

void TfrmClaimObjectionsMsv::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmClaimObjections(this);
    FGlosas = getClientDataSet(AParams, QStringLiteral("Glosas"));
    if (!FGlosas || !FGlosas->Active())
        throw AppError(QStringLiteral("No se recibieron las glosas de la novedad."));
    if (FGlosas->RecordCount() > 1)
        tsNovedad->setCaption(tsNovedad->Caption() + QStringLiteral(" (") + QString::number(FGlosas->RecordCount())
                              + QStringLiteral(" glosas) "));
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm);
    FOperacion = getRecOperation(AParams);
    dmLocal->getNovedadGlosaCab(AParams.values(QStringLiteral("GlosaId")).trimmed().toLongLong(),
                                AParams.values(QStringLiteral("ItemId")).trimmed().toLongLong());
    dmLocal->getCausaEstado(QStringLiteral("AC"), *dbCausaEst);
    if (FOperacion == rcAdd)
        dmLocal->nuevaNovedad(0, false);
    dsNovedad->SetDataSet(dmLocal->tbNovedad);
    dbFechaNov->setDataBinding(dsNovedad, QStringLiteral("FechaNov"));
    dbDescripcion->setDataBinding(dsNovedad, QStringLiteral("Descripcion"));
    dbCausaEst->setDataBinding(dsNovedad, QStringLiteral("CausaEst"));
    dbValorNov->setDataBinding(dsNovedad, QStringLiteral("ValorNov"));
}

void TfrmClaimObjectionsMsv::btAceptarClick()
{
    VerificarOnExits();
    VerificarRequerido(dbFechaNov, QStringLiteral("No se ha especificado una Fecha de la Novedad"));
    VerificarRequerido(dbDescripcion, QStringLiteral("No se ha especificado una Descripcion para la Novedad"));
    // The value accepted of each objection: none (0) or some, never less than none.
    if (dbValorNov->currencyValue() < Currency())
        RaiseException(dbValorNov, QStringLiteral("El Valor Aceptado no puede ser negativo"));
    TClientDataSet* novedad = dmLocal->tbNovedad;
    if (novedad->State() != dsBrowse)
        novedad->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarMasivoNovedadGls"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registro"), novedad);
        call->AddParam(QStringLiteral("Glosas"), FGlosas);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    Results().clear();
    AddResultParam(QStringLiteral("Glosas"), dmLocal->tbTrabajo);
    // The novelty is stored for every objection: an opener that fails to take them says
    // so, and the dialog never stays open to store it a second time.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmClaimObjectionsMsv);
