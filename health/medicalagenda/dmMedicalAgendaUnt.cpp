#include "health/medicalagenda/dmMedicalAgendaUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "health/common/AgeMath.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/SmallEditors.h"

namespace {

TField* field(TClientDataSet& ds, const char* name)
{
    return ds.FindField(QString::fromLatin1(name));
}

QString text(TClientDataSet& ds, const char* name)
{
    TField* f = field(ds, name);
    return f && !f->IsNull() ? f->AsString() : QString();
}

void setValue(TClientDataSet& ds, const char* name, const QVariant& value)
{
    if (TField* f = field(ds, name))
        f->SetValue(value);
}

// The date of a field when it holds one after the serial epoch (a birth date "> 0").
QDateTime positiveDate(TClientDataSet& ds, const char* name)
{
    TField* f = field(ds, name);
    if (!f || f->IsNull())
        return {};
    const QDateTime d = f->AsDateTime();
    return d.isValid() && naive::toSerial(d) > 0 ? d : QDateTime();
}

// EdadAA, Edad and EdadMin at FechaCta, when the row has a birth date.
void ages(TClientDataSet& ds)
{
    const QDateTime nac = positiveDate(ds, "FechaNac");
    if (!nac.isValid())
        return;
    TField* cta = field(ds, "FechaCta");
    const QDateTime ref = cta && !cta->IsNull() ? cta->AsDateTime() : naive::fromSerial(0);
    setValue(ds, "EdadAA", AgeMath::wholeYears(nac, ref));
    setValue(ds, "Edad", TdmMedicalAgenda::getNombreEdad(nac, ref));
    setValue(ds, "EdadMin", TdmMedicalAgenda::getNombreEdadMin(nac, ref));
}

const char* const kEstados[][2] = {
    {"ADE", "ADELANTADO"}, {"PAC", "CANCELADO PAC"}, {"CMD", "CANCELADO MD"}, {"ATE", "ATENDIDO"},
    {"RES", "RESERVADO"},  {"BLO", "BLOQUEADA"},     {"NAS", "NO ASISTIÓ"},   {"ACT", "ACTIVA"},
    {"CON", "CONFIRMADA"}, {"ESA", "EN SALA"},       {"EPR", "EN PROCESO"},   {"REP", "REPROGRAMADO"},
};

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbAgenda"},
        {.name = "tbTrabajo"},
        {.name = "tbParams",
         .fields = {TFieldDef("SedeId", ftInteger), TFieldDef("FechaIni", ftDateTime), TFieldDef("FechaFin", ftDateTime),
                    TFieldDef("PersonalId", ftInteger), TFieldDef("NombreMed", ftString, 80),
                    TFieldDef("ProductoId", ftInteger), TFieldDef("NombreProd", ftString, 100),
                    TFieldDef("EnlaceCita", ftString, 250), TFieldDef("Estado", ftString, 2)}},
        {.name = "tbCita", .beforePost = &TdmMedicalAgenda::tbCitaBeforePost, .afterOpen = &TdmMedicalAgenda::tbCitaAfterOpen},
        {.name = "tbRegistro", .beforePost = &TdmMedicalAgenda::tbRegistroBeforePost},
        {.name = "tbPersonal"},
        {.name = "tbInforme"},
        {.name = "tbEmpresa"},
        {.name = "tbCitaFld",
         .fields = {TFieldDef("FechaIniCalc", ftDateTime), TFieldDef("IndAnexo", ftInteger), TFieldDef("Edad", ftString, 30),
                    TFieldDef("EdadAA", ftInteger), TFieldDef("EdadMin", ftString, 20)}},
        {.name = "tbContrato"},
        {.name = "tbPyp"},
        {.name = "tbSede"},
        {.name = "tbEstadoCita", .fields = {TFieldDef("CausaEst", ftString, 3), TFieldDef("Nombre", ftString, 40)}},
        {.name = "tbArchivo"},
        {.name = "tbArchivoFld", .fields = {TFieldDef("Extension", ftString, 20), TFieldDef("NombreFinal", ftString, 60)}},
        {.name = "tbRegistroFld",
         .fields = {TFieldDef("Edad", ftString, 30), TFieldDef("EdadAA", ftInteger), TFieldDef("EdadMin", ftString, 20),
                    TFieldDef("SexoCalc", ftString, 20), TFieldDef("DiscapacidadCalc", ftString, 50),
                    TFieldDef("EnfoqueDif", ftString, 90)}},
        {.name = "tbCitaProc"},
        {.name = "tbProducto"},
        {.name = "tbDetalle"},
        {.name = "tbServicio"},
    };
}

// The module's catalogue forms (the agenda definitions) open under its library and ask
// the hospital server.
const CatalogDefaults kDefaults{.library = "MEDICALAGENDA.BPL", .serverClass = "THospital", .module = "MEDICALAGENDA"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

} // namespace

TdmMedicalAgenda::TdmMedicalAgenda(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmMedicalAgenda"));
    tbAgenda = dataset(QStringLiteral("tbAgenda"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbCita = dataset(QStringLiteral("tbCita"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbPersonal = dataset(QStringLiteral("tbPersonal"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbCitaFld = dataset(QStringLiteral("tbCitaFld"));
    tbContrato = dataset(QStringLiteral("tbContrato"));
    tbPyp = dataset(QStringLiteral("tbPyp"));
    tbSede = dataset(QStringLiteral("tbSede"));
    tbEstadoCita = dataset(QStringLiteral("tbEstadoCita"));
    tbArchivo = dataset(QStringLiteral("tbArchivo"));
    tbArchivoFld = dataset(QStringLiteral("tbArchivoFld"));
    tbRegistroFld = dataset(QStringLiteral("tbRegistroFld"));
    tbCitaProc = dataset(QStringLiteral("tbCitaProc"));
    tbProducto = dataset(QStringLiteral("tbProducto"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbServicio = dataset(QStringLiteral("tbServicio"));
    for (const auto& estado : kEstados)
        tbEstadoCita->AppendRecord({QString::fromLatin1(estado[0]), QString::fromUtf8(estado[1])});
    tbEstadoCita->First();
}

QString TdmMedicalAgenda::getNombreEdad(const QDateTime& AFechaNac, const QDateTime& AFechaRef)
{
    if (!AFechaNac.isValid() || !AFechaRef.isValid())
        return QString();
    return AgeMath::ageText(AFechaNac, AFechaRef, AgeMath::AgeFormat::YearsMonthsDays);
}

QString TdmMedicalAgenda::getNombreEdadMin(const QDateTime& AFechaNac, const QDateTime& AFechaRef)
{
    if (!AFechaNac.isValid() || !AFechaRef.isValid())
        return QString();
    return AgeMath::shortAgeText(AFechaNac, AFechaRef, AgeMath::AgeFormat::ShortYMUpper, true);
}

void TdmMedicalAgenda::tbCitaAfterOpen(TClientDataSet& ds)
{
    if (TField* cta = field(ds, "FechaCta")) {
        cta->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        if (TField* ini = field(ds, "FechaIni"))
            ini->SetDisplayFormat(QStringLiteral("hh:nn"));
    }
    if (TField* calc = field(ds, "FechaIniCalc"))
        calc->SetDisplayFormat(QStringLiteral("hh:nn"));
}

void TdmMedicalAgenda::tbCitaBeforePost(TClientDataSet& ds)
{
    if (field(ds, "FechaIniCalc")) {
        TField* ini = field(ds, "FechaIni");
        if (ini && !ini->IsNull() && ini->AsDateTime().isValid())
            setValue(ds, "FechaIniCalc", naive::timeOnly(ini->AsDateTime().time()));
        else
            setValue(ds, "FechaIniCalc", QVariant());
    }
    if (field(ds, "IndAnexo")) {
        TField* anexos = field(ds, "AnexosId");
        setValue(ds, "IndAnexo", anexos && !anexos->IsNull() && anexos->AsLargeInt() > 0 ? 1 : 0);
    }
    if (field(ds, "Edad"))
        ages(ds);
}

void TdmMedicalAgenda::tbRegistroBeforePost(TClientDataSet& ds)
{
    if (field(ds, "Edad")) {
        ages(ds);
        const QString sexo = text(ds, "SexoMF");
        setValue(ds, "SexoCalc",
                 sexo == QLatin1String("M")   ? QStringLiteral("Masculino")
                 : sexo == QLatin1String("F") ? QStringLiteral("Femenino")
                                              : QString());
    }
    if (field(ds, "DiscapacidadCalc") && field(ds, "DiscFisica")) {
        // Each flag adds its part with a comma; the last comma goes. A text that does
        // not start with the physical disability starts with a blank.
        static const std::pair<const char*, const char*> kinds[] = {
            {"DiscFisica", "Física,"},
            {"DiscSensor", " Sensorial,"},
            {"DiscIntelect", " Intelectual,"},
            {"DiscPsiquica", " Psíquica,"},
        };
        QString disc;
        for (const auto& [flag, part] : kinds)
            if (text(ds, flag) == QLatin1String("S"))
                disc += QString::fromUtf8(part);
        disc.chop(1);
        setValue(ds, "DiscapacidadCalc", disc);
    }
    if (field(ds, "EnfoqueDif") && field(ds, "Cid9")) {
        if (text(ds, "Cid9") == QLatin1String("S"))
            setValue(ds, "EnfoqueDif", QStringLiteral("9 Sentencias de la CID"));
        else if (text(ds, "VictimaConf") == QLatin1String("S"))
            setValue(ds, "EnfoqueDif", QStringLiteral("Victima del Conflicto Armado"));
    }
}

void TdmMedicalAgenda::filtroInicial(int ASedeId)
{
    TClientDataSet* empresa = tbTrabajo;
    {
        TTCPClientCall call(*svrCont, QStringLiteral("getDatosEmpresa"), kAgendaServer);
        call->getDataSet(empresa);
    }
    TField* sys = empresa->Active() && !empresa->IsEmpty() ? empresa->FindField(QStringLiteral("FechaSys")) : nullptr;
    if (tbParams->Active())
        tbParams->EmptyDataSet();
    else
        tbParams->CreateDataSet();
    tbParams->Append();
    if (sys && !sys->IsNull())
        tbParams->FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(sys->AsDateTime());
    tbParams->FieldByName(QStringLiteral("SedeId"))->SetAsInteger(ASedeId);
    tbParams->Post();
}

int TdmMedicalAgenda::paramInt(const StringList& AParams, const QString& AName)
{
    const QString text = AParams.values(AName).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw AppError(QStringLiteral("'%1' no es un valor entero válido para %2").arg(text, AName));
    return value;
}

QDateTime agendaDay(const QDate& ADay)
{
    return ADay.isValid() ? naive::dateTime(ADay) : QDateTime();
}

void TdmMedicalAgenda::marcarDiasAgenda(DateNavigator& ACalendar, TClientDataSet& AAgenda, const QString& AEspecialId)
{
    ACalendar.clearEvents();
    if (!AAgenda.Active())
        return;
    FormHelpers::forEachRow(AAgenda, [&] {
        if (!AEspecialId.isEmpty() && FormHelpers::fieldText(&AAgenda, QStringLiteral("EspecialId")) != AEspecialId)
            return;
        TField* ini = AAgenda.FindField(QStringLiteral("FechaIni"));
        TField* fin = AAgenda.FindField(QStringLiteral("FechaFin"));
        if (!ini || ini->IsNull())
            return;
        const QDateTime hasta = fin && !fin->IsNull() ? fin->AsDateTime().addSecs(12 * 3600) : QDateTime();
        ACalendar.addEvent(ini->AsDateTime(), hasta);
    });
}
