#include "health/medicaltreatments/frmMedicalTreatmentsTratUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/medicaltreatments/dmMedicalTreatmentsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const SpecList<ColumnSpec> kItems{
    {.field = "ItemId", .caption = "Id", .sortable = false, .filtering = false},
    {.field = "DatoTecn1", .caption = "Diente"},
    {.field = "CodigoProd", .caption = "Servicio"},
    {.field = "NombreProd", .caption = "Nombre del Servicio"},
    {.field = "Descripcion", .caption = "Descripción", .filtering = false},
    {.field = "FechaProg", .caption = "Programado", .format = "dd/mm/yyyy"},
    {.field = "FechaEjec", .caption = "Ejecutado", .format = "dd/mm/yyyy"},
};

const SpecList<ColumnSpec> kNotas{
    {.field = "FechaAtn", .caption = "Fecha", .format = "dd/mm/yyyy", .width = 100, .sortable = false, .sizable = false},
    {.field = "IngresoId", .caption = "Ingreso"},
    {.field = "DatoTecn1", .caption = "Diente"},
    {.field = "CodigoProd", .caption = "Procedimiento", .width = 100, .sizable = false},
    {.field = "NombreProd", .caption = "Nombre del Procedimiento"},
    {.field = "Descripcion", .caption = "Descripción", .filtering = false},
    {.field = "Diagnostico", .caption = "Dx", .width = 60, .sizable = false},
    {.field = "NombreDiag", .caption = "Descripción Diagnóstico"},
};

Label* headed(QWidget* AParent, QHBoxLayout* ARow, const QString& ACaption, const QString& AName)
{
    auto* caption = new QLabel(ACaption, AParent);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    ARow->addWidget(caption);
    auto* value = new Label(QString(), AParent, AName);
    ARow->addWidget(value);
    ARow->addSpacing(24);
    return value;
}

} // namespace

TfrmMedicalTreatmentsTrat::TfrmMedicalTreatmentsTrat(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalTreatmentsTrat"));
    setCaption(QStringLiteral("Tratamiento"));
    auto* v = new QVBoxLayout(this);
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnHeader"));
    auto* h = new QHBoxLayout(header);
    lbTratamId = headed(header, h, QStringLiteral("Tratamiento :"), QStringLiteral("lbTratamId"));
    lbPaciente = headed(header, h, QStringLiteral("Paciente :"), QStringLiteral("lbPaciente"));
    h->addStretch(1);
    v->addWidget(header);

    pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
    v->addWidget(pcDetalle, 1);
    tsDetalle = pcDetalle->addSheet(QStringLiteral("tsDetalle"), QStringLiteral(" Detalle del Tratamiento "));
    tsEvolucion = pcDetalle->addSheet(QStringLiteral("tsEvolucion"), QStringLiteral(" Evolución y Anotaciones "));
    tvDatos = new GridView(tsDetalle, QStringLiteral("tvDatos"));
    (new QVBoxLayout(tsDetalle))->addWidget(tvDatos);
    tvEvolucion = new GridView(tsEvolucion, QStringLiteral("tvEvolucion"));
    (new QVBoxLayout(tsEvolucion))->addWidget(tvEvolucion);
    addSpecColumns(*tvDatos, kItems);
    addSpecColumns(*tvEvolucion, kNotas, QStringLiteral("tvEvolucion"));
    // The notes are long texts: their cells grow to show them whole.
    for (const char* field : {"Descripcion", "NombreDiag", "NombreProd"})
        if (GridColumn* c = tvEvolucion->columnByField(QLatin1String(field)))
            c->Kind = GridCellKind::MultiLineText;
    tvEvolucion->setHeaderHeight(22);
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    dsEvolucion = new TDataSource(QStringLiteral("dsEvolucion"), this);
    setFocusCtl(tvDatos);
    resize(960, 520);
}

TfrmMedicalTreatmentsTrat::~TfrmMedicalTreatmentsTrat()
{
    tvDatos->setDataSource(nullptr);
    tvEvolucion->setDataSource(nullptr);
}

void TfrmMedicalTreatmentsTrat::doCreateForm(StringList& AParams)
{
    setGridParams(tvDatos);
    setGridParams(tvEvolucion);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para consultar el tratamiento."));
    dmLocal = new TdmMedicalTreatments(this);
    dmLocal->setConexion(*dm);
    bool ok = false;
    FTratamId = AParams.values(QStringLiteral("TratamId")).trimmed().toLongLong(&ok);
    if (!ok)
        FTratamId = 0;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetalleTratamiento"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TratamId"), int64_t(FTratamId));
        call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("result"), true, true);
        call->getDataSet(dmLocal->tbRegistro, nullptr, QStringLiteral("Tratamiento"), false, true);
        call->getDataSet(dmLocal->tbNovedad, nullptr, QStringLiteral("Novedad"), false, true);
        call->getDataSet(dmLocal->tbEvolucion, nullptr, QStringLiteral("Evolucion"), false, true);
    }
    TClientDataSet* registro = dmLocal->tbRegistro;
    const auto header = [registro](const char* AField) {
        const TField* f = registro->Active() ? registro->FindField(QLatin1String(AField)) : nullptr;
        return f ? f->AsString() : QString();
    };
    lbTratamId->setText(header("TratamId"));
    lbPaciente->setText(header("NumeroNit") + QStringLiteral(" - ") + header("NombreBen"));
    dsDatos->SetDataSet(dmLocal->tbDetalle);
    tvDatos->setDataSource(dsDatos);
    dsEvolucion->SetDataSet(dmLocal->tbEvolucion);
    tvEvolucion->setDataSource(dsEvolucion);
    // The tooth a line stands on means something only in a dental treatment.
    const bool dental = header("TipoTrtId").trimmed() == QLatin1String("1");
    for (GridView* g : {tvDatos, tvEvolucion})
        if (GridColumn* diente = g->columnByField(QStringLiteral("DatoTecn1")))
            diente->setVisible(dental);
}

QUORLA_REGISTER_FORM(TfrmMedicalTreatmentsTrat);
