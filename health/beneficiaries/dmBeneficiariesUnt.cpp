#include "health/beneficiaries/dmBeneficiariesUnt.h"

#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"

namespace {

const char* const kNiveles[] = {"Preescolar",
                                "Básica Primaria",
                                "Básica Secundaria",
                                "Media Académica o Clásica",
                                "Media Técnica (Bachillerato Técnico)",
                                "Normalista",
                                "Técnica Profesional",
                                "Tecnológica",
                                "Profesional",
                                "Especialización",
                                "Maestría",
                                "Doctorado",
                                "Ninguno"};

QList<DataSetSpec> tables()
{
    const TClientDataSet::Event derive = &TdmBeneficiaries::tbDatosBeforePost;
    return {
        {.name = "tbDatos", .beforePost = derive},
        {.name = "tbParams",
         .fields = {TFieldDef("NumeroNit", ftString, 15), TFieldDef("Nombre", ftString, 60),
                    TFieldDef("FiltroStr", ftString, 250), TFieldDef("Registros", ftInteger),
                    TFieldDef("HistoriaId", ftInteger), TFieldDef("FechaIni", ftDateTime),
                    TFieldDef("FechaFin", ftDateTime), TFieldDef("EntidadId", ftInteger)}},
        {.name = "tbTrabajo"},
        {.name = "tbContrato"},
        {.name = "tbTercero"},
        {.name = "tbNivelEduc", .fields = {TFieldDef("NivelId", ftInteger), TFieldDef("NombreNiv", ftString, 50)}},
        {.name = "tbArchivo"},
        {.name = "tbDatosFld", .fields = {TFieldDef("IndAnexo", ftInteger), TFieldDef("EnfoqueDif", ftString, 20)}},
        {.name = "tbAfiliacion"},
        {.name = "tbTipoDoc"},
        {.name = "tbEmpresa", .beforePost = derive},
        {.name = "tbBarrios", .beforePost = derive},
        {.name = "tbInforme"},
    };
}

} // namespace

TdmBeneficiaries::TdmBeneficiaries(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmBeneficiaries"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbContrato = dataset(QStringLiteral("tbContrato"));
    tbTercero = dataset(QStringLiteral("tbTercero"));
    tbNivelEduc = dataset(QStringLiteral("tbNivelEduc"));
    tbArchivo = dataset(QStringLiteral("tbArchivo"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
    tbAfiliacion = dataset(QStringLiteral("tbAfiliacion"));
    tbTipoDoc = dataset(QStringLiteral("tbTipoDoc"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbBarrios = dataset(QStringLiteral("tbBarrios"));
    tbInforme = dataset(QStringLiteral("tbInforme"));

    int nivel = 0;
    for (const char* nombre : kNiveles)
        tbNivelEduc->AppendRecord({++nivel, QString::fromUtf8(nombre)});
    tbNivelEduc->First();
}

void TdmBeneficiaries::tbDatosBeforePost(TClientDataSet& DataSet)
{
    TField* indAnexo = DataSet.FindField(QStringLiteral("IndAnexo"));
    TField* nroAnexos = DataSet.FindField(QStringLiteral("NroAnexos"));
    if (indAnexo && nroAnexos)
        indAnexo->SetAsInteger(nroAnexos->AsInteger() > 0 ? 1 : 0);

    TField* enfoque = DataSet.FindField(QStringLiteral("EnfoqueDif"));
    TField* cid9 = DataSet.FindField(QStringLiteral("Cid9"));
    if (enfoque && cid9) {
        TField* victima = DataSet.FindField(QStringLiteral("VictimaConf"));
        if (cid9->AsString() == QLatin1String("S"))
            enfoque->SetAsString(QStringLiteral("9S"));
        else if (victima && victima->AsString() == QLatin1String("S"))
            enfoque->SetAsString(QStringLiteral("VCA"));
        // A row replaced after its flags were cleared does not keep the approach they gave
        // it; any other approach stays as it came.
        else if (enfoque->AsString() == QLatin1String("9S") || enfoque->AsString() == QLatin1String("VCA"))
            enfoque->Clear();
    }
}

void TdmBeneficiaries::VerificarNivelesVinculacion(TClientDataSet* ANiveles)
{
    if (ANiveles)
        ::VerificarNivelesVinculacion(*ANiveles);
}

ModuleData* makeBeneficiariesData(QObject* owner)
{
    return new TdmBeneficiaries(owner);
}
