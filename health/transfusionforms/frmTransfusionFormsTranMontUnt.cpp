#include "health/transfusionforms/frmTransfusionFormsTranMontUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/transfusionforms/TransfusionFormsCommon.h"
#include "health/transfusionforms/TransfusionFormsForms.h"
#include "health/transfusionforms/dmTransfusionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSignosFormat = QStringLiteral("#,0.00;-#,0.00");

double vitalValue(TClientDataSet* ds, const char* field)
{
    TField* f = ds->FindField(QString::fromLatin1(field));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

} // namespace

TfrmBase* newTfrmTransfusionFormsTranMont(QObject* AOwner)
{
    return new TfrmTransfusionFormsTranMont(AOwner);
}

TfrmTransfusionFormsTranMont::TfrmTransfusionFormsTranMont(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTransfusionFormsTranMont"));
    setCaption(QStringLiteral("Toma de signos vitales"));
    dsAtencion = new TDataSource(QStringLiteral("dsAtencion"), this);
    auto* layout = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    tsCaptura = pcDatos->addSheet(QStringLiteral("tsCaptura"), QStringLiteral("Signos Vitales"));
    auto* grid = new QGridLayout(tsCaptura);
    int row = 0;
    auto place = [&](const QString& caption, QWidget* editor, QWidget* second = nullptr) {
        auto* l = new QLabel(caption, tsCaptura);
        l->setBuddy(editor);
        grid->addWidget(l, row, 0);
        grid->addWidget(editor, row, 1, 1, second ? 1 : 2);
        if (second)
            grid->addWidget(second, row, 2);
        ++row;
    };
    auto number = [&](const char* name, const char* field) {
        auto* e = new CalcEdit(tsCaptura, QString::fromLatin1(name));
        e->setDisplayFormat(kSignosFormat);
        e->setDataBinding(dsAtencion, QString::fromLatin1(field));
        return e;
    };
    dbFechaAdm = new DateEdit(tsCaptura, QStringLiteral("dbFechaAdm"));
    dbFechaAdm->setDataBinding(dsAtencion, QStringLiteral("FechaToma"));
    // The time is typed apart and joined to the date when the record is saved.
    dbHoraAdm = new TimeEdit(tsCaptura, QStringLiteral("dbHoraAdm"));
    place(QStringLiteral("Fecha/Hora :"), dbFechaAdm, dbHoraAdm);
    FrecuenciaCard = number("FrecuenciaCard", "FrecCard");
    place(QStringLiteral("Frecuencia Cardiaca * :"), FrecuenciaCard);
    Temperatura = number("Temperatura", "Temperatura");
    place(QStringLiteral("Temperatura * :"), Temperatura);
    PresionArtS = number("PresionArtS", "TensionArtS");
    place(QStringLiteral("Presión Arterial Sístole * :"), PresionArtS);
    PresionArtD = number("PresionArtD", "TensionArtD");
    place(QStringLiteral("Presión Arterial  Diástole * :"), PresionArtD);
    dbVelocidadInf = new Memo(tsCaptura, QStringLiteral("dbVelocidadInf"));
    dbVelocidadInf->setDataBinding(dsAtencion, QStringLiteral("VelocInfusion"));
    dbVelocidadInf->setMaximumHeight(48);
    place(QStringLiteral("Velocidad Infusión * :"), dbVelocidadInf);
    dbObservacion = new Memo(tsCaptura, QStringLiteral("dbObservacion"));
    dbObservacion->setDataBinding(dsAtencion, QStringLiteral("Observacion"));
    place(QStringLiteral("Observación :"), dbObservacion);
    grid->setRowStretch(row - 1, 1);
    layout->addWidget(pcDatos, 1);

    pnBotones = new QWidget(this);
    pnBotones->setObjectName(QStringLiteral("pnBotones"));
    auto* botones = new QVBoxLayout(pnBotones);
    botones->setContentsMargins(0, 0, 0, 0);
    FormHelpers::addDialogButtons(this, botones, btAceptar, btCancelar);
    layout->addWidget(pnBotones);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

TfrmTransfusionFormsTranMont::~TfrmTransfusionFormsTranMont() = default;

void TfrmTransfusionFormsTranMont::doCreateForm(StringList& AParams)
{
    pcDatos->setActivePage(tsCaptura);
    setFocusCtl(FrecuenciaCard);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal = new TdmTransfusionForms(this);
    dmLocal->setConexion(*dm);
    tbDatosI = new TClientDataSet(QStringLiteral("tbDatosI"), this);
    FReservId = transfusion::paramInt(AParams, "SolicitaId");
    FComponenTrsId = transfusion::paramInt(AParams, "ComponentId");
    FItemId = transfusion::paramInt(AParams, "ItemId");
    FRegistroId = transfusion::paramInt(AParams, "RegistroId");
    FOperacion = getRecOperation(AParams);

    TClientDataSet* atencion = dmLocal->tbAtencion;
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAdmonTransf"), transfusion::kServer);
        call->AddParam(QStringLiteral("SolicitaId"), FReservId);
        call->AddParam(QStringLiteral("ComponentId"), FComponenTrsId);
        call->AddParam(QStringLiteral("ItemId"), FItemId);
        call->AddParam(QStringLiteral("RegistroId"), FRegistroId);
        call->getDataSet(atencion);
        call->getDataSet(trabajo, nullptr, QStringLiteral("FechaSys"), false, true);
        call->getDataSet(tbDatosI, nullptr, QStringLiteral("Etapa"), false, true);
    }
    FFechaIni = transfusion::rowDate(trabajo, QStringLiteral("FechaSys"));
    dmLocal->FFechaSys = FFechaIni;
    if (!atencion->Active())
        throw AppError(QStringLiteral("No fue posible leer el registro de los signos vitales."));

    switch (FOperacion) {
    case rcAdd: CrearRegistroNuevo(); break;
    case rcDel:
        setCaption(QStringLiteral("Eliminar ") + Caption());
        tsCaptura->setEnabled(false);
        break;
    case rcCon:
        pnBotones->hide();
        setControlReadOnly(pcDatos, true);
        break;
    default: break;
    }
    atencion->First();
    dsAtencion->SetDataSet(atencion);
    if (FOperacion != rcAdd) {
        const QDateTime toma = transfusion::rowDate(atencion, QStringLiteral("FechaToma"));
        if (toma.isValid())
            dbHoraAdm->setEditValue(naive::timeOnly(toma.time()));
    }
}

void TfrmTransfusionFormsTranMont::CrearRegistroNuevo()
{
    const QDateTime inicio = transfusion::rowDate(tbDatosI, QStringLiteral("FechaIni"));
    const QDateTime fin = transfusion::rowDate(tbDatosI, QStringLiteral("FechaFin"));
    const QString etapa = !transfusion::isSet(inicio) ? QStringLiteral("PRE")
                          : !transfusion::isSet(fin)  ? QStringLiteral("DUT")
                                                      : QStringLiteral("POS");
    TClientDataSet* atencion = dmLocal->tbAtencion;
    atencion->EmptyDataSet();
    atencion->Append();
    auto set = [atencion](const char* name, const QVariant& value) {
        if (TField* f = atencion->FindField(QString::fromLatin1(name)))
            f->SetValue(value);
    };
    set("SolicitaId", FReservId);
    set("ComponentId", FComponenTrsId);
    set("ItemId", FItemId);
    set("TomaEvento", etapa);
    set("Observacion", QString());
    set("FechaToma", FFechaIni.isValid() ? QVariant(FFechaIni) : QVariant());
    if (FFechaIni.isValid())
        dbHoraAdm->setEditValue(naive::timeOnly(FFechaIni.time()));
}

void TfrmTransfusionFormsTranMont::btAceptarClick()
{
    TClientDataSet* atencion = dmLocal->tbAtencion;
    VerificarOnExits(this);
    if (atencion->State() == dsBrowse)
        atencion->Edit();
    if (!transfusion::rowDate(atencion, QStringLiteral("FechaToma")).isValid())
        RaiseException(dbFechaAdm, QStringLiteral("No se ha especificado la fecha de la toma de los signos vitales"));
    if (vitalValue(atencion, "FrecCard") <= 0)
        RaiseException(FrecuenciaCard, QStringLiteral("No se ha especificado la frecuencia cardiaca"));
    if (vitalValue(atencion, "Temperatura") <= 0)
        RaiseException(Temperatura, QStringLiteral("No se ha especificado la temperatura"));
    if (vitalValue(atencion, "TensionArtS") <= 0)
        RaiseException(PresionArtS, QStringLiteral("No se ha especificado la presión arterial sistólica"));
    if (vitalValue(atencion, "TensionArtD") <= 0)
        RaiseException(PresionArtD, QStringLiteral("No se ha especificado la presión arterial distólica"));
    if (FormHelpers::fieldText(atencion, QStringLiteral("VelocInfusion")).trimmed().isEmpty())
        RaiseException(dbVelocidadInf, QStringLiteral("No se ha especificado la velocidad de infusión"));
    const QDateTime dia = transfusion::rowDate(atencion, QStringLiteral("FechaToma"));
    const QTime hora = dbHoraAdm->isNull() ? QTime(0, 0) : dbHoraAdm->Time();
    atencion->FieldByName(QStringLiteral("FechaToma"))->SetAsDateTime(naive::dateTime(dia.date(), hora));
    atencion->Post();
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("guardarTomaSigvTrf"), transfusion::kServer);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        call->AddParam(QStringLiteral("Registro"), atencion);
        trabajo->Close();
        call->getDataSet(trabajo);
    }
    AddResultParam(QStringLiteral("Registro"), static_cast<QObject*>(trabajo), true);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    // Stored: a monitor that fails to take them never holds them open to be saved again.
    CloseSaved(mrOk);
}
