#include "health/formengine/procedure/ProcedureSessionForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/RecordLayout.h"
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

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ProcedureSessionForm::ProcedureSessionForm(QObject* AOwner, const QString& AClassName, const QString& ACaption,
                                           std::span<const LayoutRow> APage, const QString& ADateCaption)
    : TfrmBase(AOwner)
{
    setObjectName(AClassName.mid(1));
    setFormClassName(AClassName);
    setCaption(ACaption);
    tbDetalle = new TClientDataSet(QStringLiteral("tbDetalle"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);

    auto* root = new QVBoxLayout(this);
    pcAtencion = new PageControl(this, QStringLiteral("pcAtencion"));
    RecordLayout(APage).build(pcAtencion);
    root->addWidget(pcAtencion, 1);

    auto* fecha = new QHBoxLayout;
    fecha->addWidget(new Label(ADateCaption, this, QStringLiteral("lbFechaAtn")));
    dbFechaAtn = new DateEdit(this, QStringLiteral("dbFechaAtn"));
    dbHoraAtn = new TimeEdit(this, QStringLiteral("dbHoraAtn"));
    fecha->addWidget(dbFechaAtn);
    fecha->addWidget(dbHoraAtn);
    fecha->addStretch(1);
    btAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    btAceptar->setObjectName(QStringLiteral("btAceptar"));
    btCerrar = new QPushButton(QStringLiteral("Cancelar"), this);
    btCerrar->setObjectName(QStringLiteral("btCerrar"));
    fecha->addWidget(btAceptar);
    fecha->addWidget(btCerrar);
    root->addLayout(fecha);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(btCerrar, &QPushButton::clicked, this, [this] { guarded([this] { btCerrarClick(); }); });
    resize(720, 560);
}

ProcedureSessionForm::~ProcedureSessionForm() = default;

void ProcedureSessionForm::VerificarPermisos()
{
    FHistorico = fixedRule(QStringLiteral("PATIENTADMISSION.BPL"), QStringLiteral("ACT")).granted(*dmData());
}

void ProcedureSessionForm::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión abierta."));
    dmLocal = createDataModule();
    dmLocal->setConexion(*dm);
    auto close = FormHelpers::ScopeExit([this] {
        if (dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
    });
    bool isNumber = false;
    FUsuarioId = dm->svrParams().values(QStringLiteral("UsuarioId")).trimmed().toInt(&isNumber);
    if (!isNumber)
        FUsuarioId = 0;
    VerificarPermisos();
    FOperation = getRecOperation(AParams);
    FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
    FNovedadId = AParams.values(QStringLiteral("NovedadId")).trimmed().toInt();

    // The opener's session row, on a table of the same fields.
    TClientDataSet* detalle = getClientDataSet(AParams, QStringLiteral("Detalle"));
    if (!detalle || !detalle->Active())
        throw AppError(QStringLiteral("No se recibió la lista de atenciones del procedimiento."));
    if (detalle->IsEmpty())
        CreateFromDataSet(detalle, tbDetalle);
    else
        CopyRecordCDS(detalle, tbDetalle, true);

    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsProcItemNovedad"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->getDataSet(&dmLocal->requireDataSet(QStringLiteral("tbIngreso")),
                         &dmLocal->requireDataSet(QStringLiteral("tbIngresoFld")), QStringLiteral("Ingreso"), true, true);
        call->getDataSet(dmLocal->tbNovedad, nullptr, QStringLiteral("Novedad"), false, true);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false, true);
        TClientDataSet* trabajo = &dmLocal->requireDataSet(QStringLiteral("tbTrabajo"));
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("FechaSys"), false, true);
        TField* sys = trabajo->Active() && !trabajo->IsEmpty() ? trabajo->FindField(QStringLiteral("FechaSys")) : nullptr;
        dmLocal->FFechaSys = sys && !sys->IsNull() ? sys->AsDateTime() : QDateTime();
    }
    if (FOperation == rcAdd)
        CrearRegistroNuevo();
    else if (FOperation == rcMod)
        ModificarRegistro();
    dsDetalle->SetDataSet(tbDetalle);
    dbFechaAtn->setDataBinding(dsDetalle, QStringLiteral("FechaAtn"));
    dbHoraAtn->setDataBinding(dsDetalle, QStringLiteral("HoraAtn"));
    if (FOperation != rcAdd)
        CargarDatosForm();
}

void ProcedureSessionForm::CrearRegistroNuevo()
{
    const QDateTime sys = dmLocal->FFechaSys.isValid() ? dmLocal->FFechaSys : naive::now();
    const QDateTime day(sys.date(), QTime(0, 0));
    tbDetalle->EmptyDataSet();
    tbDetalle->Append();
    auto set = [this](const char* field, const QVariant& value) {
        if (TField* f = tbDetalle->FindField(QString::fromLatin1(field)))
            f->SetValue(value);
    };
    set("FechaAtn", day);
    set("FechaAnt", day);
    set("HoraAtn", naive::dateTime(naive::epochOfSerials()).addMSecs(sys.time().msecsSinceStartOfDay()));
    set("NombreUsr", dmData()->svrParams().values(QStringLiteral("NombreUsr")));
    set("Resultado", QString());
    tbDetalle->Post();
}

void ProcedureSessionForm::ModificarRegistro()
{
    if (!FHistorico && FormHelpers::fieldInt(dmLocal->tbNovedad, QStringLiteral("ResponsId")) != FUsuarioId)
        throw AppError(QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"));
    dmLocal->BloquearModificacion(QStringLiteral("Atención Procedimiento"));
}

QString ProcedureSessionForm::sessionField(const QString& AField) const
{
    return tbDetalle->FieldByName(AField)->AsString();
}

void ProcedureSessionForm::btAceptarClick()
{
    VerificarOnExits();
    const QString text = sessionText();
    const QDateTime day = dbFechaAtn->Date().isValid() ? dbFechaAtn->Date() : dmLocal->FFechaSys;
    const QDateTime date(day.date(), QTime(0, 0));
    const QTime time = dbHoraAtn->Time().isValid() ? dbHoraAtn->Time() : QTime(0, 0);
    if (tbDetalle->IsEmpty())
        tbDetalle->Append();
    else
        tbDetalle->Edit();
    tbDetalle->FieldByName(QStringLiteral("FechaAtn"))->SetValue(date);
    tbDetalle->FieldByName(QStringLiteral("HoraAtn"))->SetValue(date.addMSecs(time.msecsSinceStartOfDay()));
    tbDetalle->FieldByName(QStringLiteral("Resultado"))->SetAsString(text);
    tbDetalle->Post();
    AddResultParam(QStringLiteral("Atencion"), static_cast<QObject*>(tbDetalle), true);
    AddResultParam(QStringLiteral("Operacion"), int(FOperation));
    Close(mrOk);
}

void ProcedureSessionForm::btCerrarClick()
{
    Close(mrCancel);
}
