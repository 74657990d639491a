#include "health/medicaltreatments/dmMedicalTreatmentsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "health/common/AgeMath.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

namespace {

const CatalogDefaults kDefaults{.library = kMedicalTreatmentsLibrary, .serverClass = "THospital", .module = "MEDICALTREATMENTS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

void setText(TClientDataSet& ARow, const char* AField, const QString& AText)
{
    if (TField* f = ARow.FindField(QLatin1String(AField)))
        f->SetAsString(AText);
}

QString textOf(TClientDataSet& ARow, const char* AField)
{
    const TField* f = ARow.FindField(QLatin1String(AField));
    return f ? f->AsString() : QString();
}

} // namespace

QString TreatmentRows::getNombreEdad(const QDateTime& ABirth, const QDateTime& AReference)
{
    return AgeMath::ageText(ABirth, AReference, AgeMath::AgeFormat::YearsMonthsDays);
}

void TreatmentRows::listRow(TClientDataSet& ARow)
{
    if (textOf(ARow, "Estado") == QLatin1String("CE")) {
        TField* fin = ARow.FindField(QStringLiteral("FechaFin"));
        const TField* mod = ARow.FindField(QStringLiteral("FechaMod"));
        if (!fin)
            return;
        if (!mod || mod->IsNull())
            fin->Clear();
        else if (fin->DataType() == ftString || fin->DataType() == ftWideString)
            fin->SetAsString(mod->AsString());
        else
            fin->SetAsDateTime(mod->AsDateTime());
        return;
    }
    for (const char* field : {"FechaFin", "NombreFin"})
        if (TField* f = ARow.FindField(QLatin1String(field)))
            f->Clear();
}

void TreatmentRows::reportRow(TClientDataSet& ARow)
{
    TField* edad = ARow.FindField(QStringLiteral("Edad"));
    if (!edad)
        return;
    const TField* nacimiento = ARow.FindField(QStringLiteral("FechaNac"));
    // A missing birth date (empty or day zero) gives no age at all.
    if (nacimiento && !nacimiento->IsNull() && nacimiento->AsFloat() > 0) {
        const QDateTime birth = nacimiento->AsDateTime();
        const QDateTime now = naive::now();
        if (TField* anos = ARow.FindField(QStringLiteral("EdadAA")))
            anos->SetAsInteger(AgeMath::wholeYears(birth, now));
        edad->SetAsString(getNombreEdad(birth, naive::today()));
    }
    const QString sexo = textOf(ARow, "SexoMF");
    setText(ARow, "SexoCalc",
            sexo == QLatin1String("M")   ? QStringLiteral("Masculino")
            : sexo == QLatin1String("F") ? QStringLiteral("Femenino")
                                         : QString());
}

TdmMedicalTreatments::TdmMedicalTreatments(QObject* AOwner)
    : ModuleData(AOwner, QList<DataSetSpec>{
                             {.name = QStringLiteral("tbDatos"), .beforePost = TreatmentRows::listRow},
                             {QStringLiteral("tbRegistro")},
                             {QStringLiteral("tbTrabajo")},
                             {QStringLiteral("tbParams"),
                              {TFieldDef(QStringLiteral("FechaIni"), ftDate),
                               TFieldDef(QStringLiteral("FechaFin"), ftDate),
                               TFieldDef(QStringLiteral("TipoTrtUd"), ftInteger),
                               TFieldDef(QStringLiteral("EntidadId"), ftInteger),
                               TFieldDef(QStringLiteral("HistoriaId"), ftInteger),
                               TFieldDef(QStringLiteral("Estado"), ftString, 2),
                               TFieldDef(QStringLiteral("SedeId"), ftInteger),
                               // The search's professional, row limit, treatment type and
                               // regimes, carried to the server under their own names.
                               TFieldDef(QStringLiteral("MedicoId"), ftInteger),
                               TFieldDef(QStringLiteral("Registros"), ftInteger),
                               TFieldDef(QStringLiteral("TipoTratId"), ftInteger),
                               TFieldDef(QStringLiteral("Regimen"), ftString, 250)}},
                             {QStringLiteral("tbDetalle")},
                             {QStringLiteral("tbNovedad")},
                             {QStringLiteral("tbEvolucion")},
                             {QStringLiteral("tbEmpresa")},
                             {QStringLiteral("tbInforme")},
                             {QStringLiteral("tbInformeFld"),
                              {TFieldDef(QStringLiteral("Edad"), ftString, 30),
                               TFieldDef(QStringLiteral("EdadAA"), ftInteger),
                               TFieldDef(QStringLiteral("EdadMin"), ftString, 20),
                               TFieldDef(QStringLiteral("SexoCalc"), ftString, 20)}},
                         })
{
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbNovedad = dataset(QStringLiteral("tbNovedad"));
    tbEvolucion = dataset(QStringLiteral("tbEvolucion"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
}

TdmMedicalTreatments::~TdmMedicalTreatments() = default;
