#include "health/preventionactivityfiles/dmPreventionActivityFilesUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbActividad")},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbParams"),
         {{QStringLiteral("HistoriaId"), ftInteger}, {QStringLiteral("PeriodoId"), ftInteger},
          {QStringLiteral("Tabla"), ftString, 20}, {QStringLiteral("Modulo"), ftString, 20},
          {QStringLiteral("Codigo"), ftString, 10}, {QStringLiteral("FechaIni"), ftDateTime},
          {QStringLiteral("FechaFin"), ftDateTime}, {QStringLiteral("Entidad"), ftString, 20},
          {QStringLiteral("EntidadId"), ftInteger}, {QStringLiteral("ContratoId"), ftInteger},
          {QStringLiteral("Registros"), ftInteger}, {QStringLiteral("MesAct"), ftString, 1}}},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbNivelEduc"), {{QStringLiteral("NivelId"), ftInteger}, {QStringLiteral("NombreNiv"), ftString, 50}}},
        {QStringLiteral("tbTabaco"), {{QStringLiteral("Id"), ftInteger}, {QStringLiteral("Nombre"), ftString, 120}}},
        {QStringLiteral("tbDatos")},
        {QStringLiteral("tbValper")},
    };
}

const char* const kNiveles[] = {"Preescolar", "Básica Primaria", "Básica Secundaria", "Media Académica o Clásica",
                                "Media Técnica (Bachillerato Técnico)", "Normalista", "Técnica Profesional",
                                "Tecnológica", "Profesional", "Especialización", "Maestría", "Doctorado", "Ninguno"};

void addRow(TClientDataSet& ADs, int AId, const QString& AName)
{
    ADs.Append();
    ADs.Fields(0)->SetAsInteger(AId);
    ADs.Fields(1)->SetAsString(AName);
    ADs.Post();
}

// Packs per day: 1 "Un paquete", 2 to 95 "<n> Paquetes", then the four closing codes.
QString tabaco(int AId)
{
    switch (AId) {
    case 1:
        return QStringLiteral("Un paquete");
    case 96:
        return QStringLiteral("Si el resultado del IPA es 96 o mayor");
    case 97:
        return QStringLiteral("Exfumador");
    case 98:
        return QStringLiteral("No Aplica");
    case 99:
        return QStringLiteral("Riesgo no Evaluado");
    default:
        return QString::number(AId) + QStringLiteral(" Paquetes");
    }
}

} // namespace

TdmPreventionActivityFiles::TdmPreventionActivityFiles(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmPreventionActivityFiles"));
    tbActividad = dataset(QStringLiteral("tbActividad"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbNivelEduc = dataset(QStringLiteral("tbNivelEduc"));
    tbTabaco = dataset(QStringLiteral("tbTabaco"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbValper = dataset(QStringLiteral("tbValper"));
    int id = 0;
    for (const char* nombre : kNiveles)
        addRow(*tbNivelEduc, ++id, QString::fromUtf8(nombre));
    for (int i = 1; i <= 99; ++i)
        addRow(*tbTabaco, i, tabaco(i));
    tbNivelEduc->First();
    tbTabaco->First();
}
