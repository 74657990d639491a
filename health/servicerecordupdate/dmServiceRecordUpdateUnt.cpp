#include "health/servicerecordupdate/dmServiceRecordUpdateUnt.h"

#include "health/common/AgeMath.h"
#include "platform/rtl/DateTimeUtil.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbDatos"), {}, [](TClientDataSet& d) { TdmServiceRecordUpdate::tbDatosBeforePost(d); }},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbParams"),
         {{QStringLiteral("SedeId"), ftInteger},       {QStringLiteral("EntidadId"), ftInteger},
          {QStringLiteral("ContratoId"), ftInteger},   {QStringLiteral("TipoRIPS"), ftString, 10},
          {QStringLiteral("FechaIni"), ftDateTime},    {QStringLiteral("FechaFin"), ftDateTime},
          {QStringLiteral("TipoCont"), ftString, 1},   {QStringLiteral("TipoDocId"), ftString, 4},
          {QStringLiteral("Documento"), ftInteger},    {QStringLiteral("DocFinal"), ftInteger},
          {QStringLiteral("FvCapitada"), ftString, 20}, {QStringLiteral("ValorCap"), ftFloat},
          {QStringLiteral("Regimen"), ftString, 120},  {QStringLiteral("TipoContrato"), ftString, 1},
          {QStringLiteral("Actualiza"), ftString, 1},  {QStringLiteral("Facturas"), ftString, 10},
          {QStringLiteral("MedicoId"), ftInteger}}},
        {QStringLiteral("tbRegistro")},
        {QStringLiteral("tbRegistros")},
        {QStringLiteral("tbDatosFld"),
         {{QStringLiteral("EdadAA"), ftInteger}, {QStringLiteral("EdadMM"), ftInteger},
          {QStringLiteral("EdadDD"), ftInteger}, {QStringLiteral("GrupoEdad"), ftString, 8}}},
    };
}

// A birth date that is there: not null and after the day zero of date serials.
bool hasDate(TField* f)
{
    return f && !f->IsNull() && naive::toSerial(f->AsDateTime()) > 0;
}

} // namespace

TdmServiceRecordUpdate::TdmServiceRecordUpdate(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmServiceRecordUpdate"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbRegistros = dataset(QStringLiteral("tbRegistros"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
}

void TdmServiceRecordUpdate::tbDatosBeforePost(TClientDataSet& ADataSet)
{
    TField* aa = ADataSet.FindField(QStringLiteral("EdadAA"));
    if (!aa)
        return;
    TField* nacimiento = ADataSet.FindField(QStringLiteral("FechaNac"));
    TField* factura = ADataSet.FindField(QStringLiteral("FechaDoc"));
    if (!hasDate(nacimiento) || !factura)
        return;
    const AgeMath::ServiceAge age = AgeMath::serviceAge(nacimiento->AsDateTime(), factura->AsDateTime());
    if (age.computed) {
        aa->SetAsInteger(age.age.years);
        if (TField* mm = ADataSet.FindField(QStringLiteral("EdadMM")))
            mm->SetAsInteger(age.age.months);
        if (TField* dd = ADataSet.FindField(QStringLiteral("EdadDD")))
            dd->SetAsInteger(age.age.days);
    }
    if (TField* grupo = ADataSet.FindField(QStringLiteral("GrupoEdad")))
        grupo->SetAsString(age.group);
}
