#include "health/morbidityforms/frmMorbidityFormsAdmTfsUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/MorbidityTransfusion.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kSiNo = "SI=SI|NO=NO";

const LayoutRow kAdmTfsLayout[] = {
    {LayoutKind::Page, "tsSignos", "Signos Vitales"},
    {LayoutKind::Memo, "dbObservacion", "Observación :"},
    {LayoutKind::Date, "dbFechaAdm", "Fecha/Hora :"},
    {LayoutKind::Time, "dbHoraAdm", "Hora :"},
    {LayoutKind::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 0, 100},
    {LayoutKind::Number, "Temperatura", "Temperatura * :", nullptr, 0, 100},
    {LayoutKind::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 0, 100},
    {LayoutKind::Number, "PresionArtD", "Presión Arterial  Diástole * :", nullptr, 0, 100},
    {LayoutKind::List, "dbMomentoMuestra", "Momento de la Toma * :"},
    {LayoutKind::Number, "dbVelocidadInf", "Velocidad Infusión * :", nullptr, 0, 100},
    {LayoutKind::Choice, "Reacciones", "Reacciones :", kSiNo, 0, 0, "NO", 2},
    {LayoutKind::Page, "tsReaccion", "Información de la reacción transfunsional"},
    {LayoutKind::Memo, "dbManejoFarm", "Manejo Farmacologico :"},
    {LayoutKind::Memo, "dbAclaracion", "Aclaraciones sobre la reacción :"},
    {LayoutKind::Number, "dbVolumenTrs", "Volumen transfundido  hasta la reacción* :", nullptr, 0, 100},
    {LayoutKind::Group, "gbReacciones", "Reacciones transfusionales"},
    {LayoutKind::Choice, "Urticaria", "Urticaria :", kSiNo, 0, 0, "NO", 2},
    {LayoutKind::Choice, "Fiebre", "Fiebre :", kSiNo, 0, 0, "NO", 2},
    {LayoutKind::Choice, "Escalofrios", "Escalofrios :", kSiNo, 0, 0, "NO", 2},
    {LayoutKind::Choice, "Disnea", "Disnea :", kSiNo, 0, 0, "NO", 2},
    {LayoutKind::Choice, "Nauseas", "Nauseas :", kSiNo, 0, 0, "NO", 2},
    {LayoutKind::Choice, "Cefalea", "Cefalea :", kSiNo, 0, 0, "NO", 2},
    {LayoutKind::Choice, "Tos", "Tos :", kSiNo, 0, 0, "NO", 2},
    {LayoutKind::Choice, "DolAbdominal", "Dolor Abdominal :", kSiNo, 0, 0, "NO", 2},
    {LayoutKind::Choice, "Enrojecimiento", "Enrojecimiento :", kSiNo, 0, 0, "NO", 2},
    {LayoutKind::Choice, "Diarrea", "Diarrea :", kSiNo, 0, 0, "NO", 2},
    {LayoutKind::Choice, "DolSitioTrf", "Dolor en el sitio transfusión :", kSiNo, 0, 0, "NO", 2},
    {LayoutKind::Choice, "Otra", "Otra :", kSiNo, 0, 0, "NO", 2},
    {LayoutKind::Memo, "OtraCual", "Cual ? :", nullptr, 0, 0, nullptr, 0, true},
};

// The controls bound to the record, and their fields.
const std::pair<const char*, const char*> kBound[] = {
    {"dbObservacion", "Observacion"},   {"dbFechaAdm", "FechaToma"},       {"FrecuenciaCard", "FrecCard"},
    {"Temperatura", "Temperatura"},     {"PresionArtS", "TensionArtS"},    {"PresionArtD", "TensionArtD"},
    {"dbMomentoMuestra", "TomaEvento"}, {"dbVelocidadInf", "VelocInfusion"}, {"dbManejoFarm", "ManejoFarm"},
    {"dbAclaracion", "Aclaracion"},     {"dbVolumenTrs", "VolumenTrs"},
};

// The symptoms stored with a reaction: the record's field and the question that answers it.
// Nausea and diarrhoea count for the check only.
const std::pair<const char*, const char*> kSintomas[] = {
    {"Urticaria", "Urticaria"},     {"Escalofrio", "Escalofrios"}, {"Cefalea", "Cefalea"},
    {"Fiebre", "Fiebre"},           {"Disnea", "Disnea"},          {"Tos", "Tos"},
    {"DlAbdominal", "DolAbdominal"}, {"DlSitio", "DolSitioTrf"},   {"Enrojecimiento", "Enrojecimiento"},
    {"OtraReac", "Otra"},
};

const char* const kPreguntas[] = {"Urticaria", "Fiebre",        "Escalofrios", "Disnea",  "Nauseas",     "Cefalea",
                                  "Tos",       "DolAbdominal", "Enrojecimiento", "Diarrea", "DolSitioTrf", "Otra"};

QString valueOf(QWidget* AControl)
{
    DataEditor* e = AControl ? DataEditor::of(AControl) : nullptr;
    return e ? e->editValue().toString() : QString();
}

double numberOf(QWidget* AControl)
{
    DataEditor* e = AControl ? DataEditor::of(AControl) : nullptr;
    return e ? e->editValue().toDouble() : 0.0;
}

void setField(TClientDataSet& ARow, const char* AField, const QString& AValue)
{
    if (TField* f = ARow.FindField(QLatin1String(AField)))
        f->SetAsString(AValue);
}

} // namespace

TfrmBase* newTfrmMorbidityFormsAdmTfs(QObject* AOwner)
{
    return new TfrmMorbidityFormsAdmTfs(AOwner);
}

TfrmMorbidityFormsAdmTfs::TfrmMorbidityFormsAdmTfs(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMorbidityFormsAdmTfs"));
    setCaption(QStringLiteral("Toma de signos vitales"));
    resize(620, 560);
    dsAtencion = new TDataSource(QStringLiteral("dsAtencion"), this);
    auto* layout = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    RecordLayout(kAdmTfsLayout).build(pcDatos);
    tsSignos = findChild<TabSheet*>(QStringLiteral("tsSignos"));
    tsReaccion = findChild<TabSheet*>(QStringLiteral("tsReaccion"));
    dbHoraAdm = findChild<TimeEdit*>(QStringLiteral("dbHoraAdm"));
    dbMomentoMuestra = findChild<ImageComboBox*>(QStringLiteral("dbMomentoMuestra"));
    Reacciones = findChild<TCheckGroup*>(QStringLiteral("Reacciones"));
    layout->addWidget(pcDatos, 1);
    pnBotones = new QWidget(this);
    pnBotones->setObjectName(QStringLiteral("pnBotones"));
    auto* botones = new QVBoxLayout(pnBotones);
    botones->setContentsMargins(0, 0, 0, 0);
    FormHelpers::addDialogButtons(this, botones, btAceptar, btCancelar);
    layout->addWidget(pnBotones);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    DataEditor::of(Reacciones)->OnChange = [this] { ReaccionesClick(); };
    DataEditor::of(control("Otra"))->OnChange = [this] {
        const bool otra = valueOf(control("Otra")) == QLatin1String("SI");
        control("OtraCual")->setEnabled(otra);
    };
}

TfrmMorbidityFormsAdmTfs::~TfrmMorbidityFormsAdmTfs() = default;

QWidget* TfrmMorbidityFormsAdmTfs::control(const char* AName) const
{
    return FormControls::control(const_cast<TfrmMorbidityFormsAdmTfs*>(this), QLatin1String(AName));
}

void TfrmMorbidityFormsAdmTfs::doCreateForm(StringList& AParams)
{
    pcDatos->setActivePage(tsSignos);
    tsReaccion->setTabVisible(false);
    setFocusCtl(dbMomentoMuestra);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    if (dm->ilImages)
        dbMomentoMuestra->setImages(dm->ilImages);
    dmLocal = new TdmMorbidityForms(this);
    dmLocal->setConexion(*dm);
    FReservId = morbiditytrf::paramInt(AParams, "ReservId");
    FComponenTrsId = morbiditytrf::paramInt(AParams, "ComponenTrsId");
    FItemId = morbiditytrf::paramInt(AParams, "ItemId");
    FRegistroId = morbiditytrf::paramInt(AParams, "RegistroId");
    FOperacion = morbiditytrf::paramInt(AParams, "Operacion");
    tbEtapa = new TClientDataSet(QStringLiteral("tbEtapa"), this);
    TClientDataSet* atencion = dmLocal->tbAtencion;
    {
        TClientDataSet* trabajo = dmLocal->tbTrabajo;
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getAdmonTransf"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ReservId"), FReservId);
        call->AddParam(QStringLiteral("ComponenTrsId"), FComponenTrsId);
        call->AddParam(QStringLiteral("ItemId"), FItemId);
        call->AddParam(QStringLiteral("RegistroId"), FRegistroId);
        atencion->Close();
        call->getDataSet(atencion);
        FFechaIni = TransfusionLines::serverTime(call.client(), *trabajo);
        call->getDataSet(tbEtapa, nullptr, QStringLiteral("Etapa"), false, true);
    }
    // Without the reading's row there is nothing to take the values typed.
    if (!atencion->Active())
        throw AppError(QStringLiteral("No fue posible leer el registro de los signos vitales."));
    if (tbEtapa->Active() && tbEtapa->FindField(QStringLiteral("ValorInt")))
        tbEtapa->SetIndexFieldNames(QStringLiteral("ValorInt"));
    FormHelpers::fillImageCombo(dbMomentoMuestra, tbEtapa, QStringLiteral("Nombre"), QStringLiteral("Codigo"));
    switch (FOperacion) {
    case rcAdd: CrearRegistroNuevo(false); break;
    case rcMod:
        if (atencion->Active() && !atencion->IsEmpty()) {
            const QDateTime toma = morbiditytrf::rowDate(atencion, QStringLiteral("FechaToma"));
            dbHoraAdm->setEditValue(naive::timeOnly(toma.time()));
            atencion->Edit();
            atencion->FieldByName(QStringLiteral("FechaToma"))->SetAsDateTime(naive::dateTime(toma.date()));
            atencion->Post();
        }
        break;
    case rcDel:
        setCaption(QStringLiteral("Eliminar ") + Caption());
        setControlEnabled(tsSignos, false);
        break;
    case 4:
        setCaption(QStringLiteral("Suspender Medicamento"));
        tsSignos->setCaption(QStringLiteral("Suspender Medicamento"));
        CrearRegistroNuevo(true);
        break;
    default: break;
    }
    dsAtencion->SetDataSet(atencion);
    for (const auto& [name, field] : kBound)
        if (atencion->Active() && atencion->FindField(QLatin1String(field)))
            DataEditor::of(control(name))->setDataBinding(dsAtencion, QLatin1String(field));
    if (FOperacion != rcAdd && FOperacion != 4)
        MostrarReaccion();
}

void TfrmMorbidityFormsAdmTfs::CrearRegistroNuevo(bool ASoloFecha)
{
    TClientDataSet* atencion = dmLocal->tbAtencion;
    if (!atencion->Active())
        return;
    atencion->EmptyDataSet();
    atencion->Append();
    atencion->FieldByName(QStringLiteral("ReservId"))->SetAsInteger(FReservId);
    atencion->FieldByName(QStringLiteral("ComponenTrsId"))->SetAsInteger(FComponenTrsId);
    atencion->FieldByName(QStringLiteral("ItemId"))->SetAsInteger(FItemId);
    if (TField* f = atencion->FindField(QStringLiteral("Observacion")))
        f->SetAsString(QString());
    atencion->FieldByName(QStringLiteral("FechaToma"))
        ->SetAsDateTime(ASoloFecha ? naive::dateTime(FFechaIni.date()) : FFechaIni);
    atencion->Post();
    dbHoraAdm->setEditValue(naive::timeOnly(FFechaIni.time()));
}

void TfrmMorbidityFormsAdmTfs::MostrarReaccion()
{
    // The reaction and its symptoms are stored in the record's own fields: a record opened
    // again shows them as saved, so saving it once more keeps them.
    TClientDataSet* atencion = dmLocal->tbAtencion;
    const QString reaccion = FormHelpers::fieldText(atencion, QStringLiteral("Reaccion"));
    if (reaccion.isEmpty())
        return;
    DataEditor::of(Reacciones)->setEditValue(reaccion);
    for (const auto& [field, question] : kSintomas) {
        const QString v = FormHelpers::fieldText(atencion, QLatin1String(field));
        if (!v.isEmpty())
            DataEditor::of(control(question))->setEditValue(v);
    }
    DataEditor::of(control("OtraCual"))->setEditValue(FormHelpers::fieldText(atencion, QStringLiteral("CualOtra")));
    ReaccionesClick();
}

void TfrmMorbidityFormsAdmTfs::ReaccionesClick()
{
    if (valueOf(Reacciones).isEmpty())
        DataEditor::of(Reacciones)->setEditValue(QStringLiteral("NO"));
    tsReaccion->setTabVisible(valueOf(Reacciones) == QLatin1String("SI"));
}

void TfrmMorbidityFormsAdmTfs::ValidarDatos()
{
    if (valueOf(dbMomentoMuestra).isEmpty())
        RaiseException(dbMomentoMuestra, QStringLiteral("No se ha especificado el momento en que se registra los signos vitales"));
    if (DataEditor::of(control("dbFechaAdm"))->isEmptyValue())
        RaiseException(control("dbFechaAdm"), QStringLiteral("No se ha especificado la fecha de la toma de los signos vitales"));
    const std::pair<const char*, const char*> positivos[] = {
        {"FrecuenciaCard", "No se ha especificado la frecuencia cardiaca"},
        {"Temperatura", "No se ha especificado la temperatura"},
        {"PresionArtS", "No se ha especificado la presión arterial sistólica"},
        {"PresionArtD", "No se ha especificado la presión arterial distólica"},
        {"dbVelocidadInf", "No se ha especificado la velocidad de infusión"},
    };
    for (const auto& [name, mensaje] : positivos)
        if (numberOf(control(name)) <= 0)
            RaiseException(control(name), QString::fromUtf8(mensaje));
    if (valueOf(Reacciones) != QLatin1String("SI"))
        return;
    bool alguno = false;
    for (const char* pregunta : kPreguntas)
        alguno = alguno || valueOf(control(pregunta)) != QLatin1String("NO");
    if (!alguno) {
        pcDatos->setActivePage(tsReaccion);
        RaiseException(tsReaccion, QStringLiteral("No especificó  ningún sintoma de la reacción"));
    }
    if (numberOf(control("dbVolumenTrs")) <= 0)
        RaiseException(control("dbVolumenTrs"), QStringLiteral("No se ha especificado el volumen transfundidos hasta la reacción"));
    if (valueOf(control("Otra")) == QLatin1String("SI") && valueOf(control("OtraCual")).trimmed().isEmpty())
        RaiseException(control("OtraCual"), QStringLiteral("no se ha especificado cual otra reacción"));
}

void TfrmMorbidityFormsAdmTfs::btAceptarClick()
{
    VerificarOnExits(this);
    ValidarDatos();
    TClientDataSet* atencion = dmLocal->tbAtencion;
    if (atencion->State() == dsBrowse)
        atencion->Edit();
    const QDateTime fecha = morbiditytrf::rowDate(atencion, QStringLiteral("FechaToma"));
    const QTime hora = dbHoraAdm->isNull() ? QTime(0, 0) : dbHoraAdm->Time();
    atencion->FieldByName(QStringLiteral("FechaToma"))->SetAsDateTime(naive::dateTime(fecha.date(), hora));
    const bool reaccion = valueOf(Reacciones) == QLatin1String("SI");
    setField(*atencion, "Reaccion", valueOf(Reacciones));
    for (const auto& [field, question] : kSintomas)
        setField(*atencion, field, reaccion ? valueOf(control(question)) : QStringLiteral("NO"));
    setField(*atencion, "CualOtra", reaccion ? valueOf(control("OtraCual")) : QString());
    atencion->Post();
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("guardarTomaSigvTrf"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Operacion"), FOperacion);
        call->AddParam(QStringLiteral("Registro"), atencion);
        trabajo->Close();
        call->getDataSet(trabajo);
        detalle->Close();
        call->getDataSet(detalle, nullptr, QStringLiteral("Detalle"), false, true);
    }
    AddResultParam(QStringLiteral("Medicamento"), static_cast<QObject*>(trabajo), true);
    AddResultParam(QStringLiteral("Registro"), static_cast<QObject*>(detalle));
    AddResultParam(QStringLiteral("Operacion"), FOperacion);
    // Stored: a monitor that fails to take it never holds it open to be saved again.
    CloseSaved(mrOk);
}
