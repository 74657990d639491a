#include "health/clinicalrecordviewer/dmClinicalRecordViewerUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"

namespace {

QList<TFieldDef> informeFldFields()
{
    QList<TFieldDef> f;
    for (const char* n : {"SinDHT", "Disenteria", "Neum", "NoNeum", "PPI", "DNTA", "DNTC", "DNTG", "Obesidad", "DengueH",
                          "DengueC", "OtitisAgud", "OtitisCron", "OtrosOido", "MaltratoInf"})
        f.append(TFieldDef(QString::fromLatin1(n), ftString, 4));
    f.append(TFieldDef(QStringLiteral("Morbilidad"), ftString, 1));
    f.append(TFieldDef(QStringLiteral("Edad"), ftInteger));
    for (const char* n : {"Indigena", "ROM", "Raizal", "Negro", "OtrasEtn", "Contrubitivo", "Subsidiado", "Especiales",
                          "NoAsegurado", "ConsultaExt", "Hospitalizacion", "Urgencias", "Menor1", "Igual1", "Mayor1",
                          "Primera", "Control", "Femenino", "Masculino", "Palenquero"})
        f.append(TFieldDef(QString::fromLatin1(n), ftString, 1));
    // The report's columns no attention fills: shown and exported empty.
    for (const char* n : {"VictimaConf", "ConDiscapac", "Excepcion", "ConDHT", "OtrasIRAS", "LactanciaExc", "LactanciaCom", "BajoPesoNac", "OtrasEnfer", "Remitido", "Mortalidad", "EsquemaCompl", "EsquemaIncom"})
        f.append(TFieldDef(QString::fromLatin1(n), ftString, 1));
    return f;
}

} // namespace

ClinicalModuleTexts TdmClinicalRecordViewer::moduleTexts()
{
    return {.longAge = AgeMath::AgeFormat::YearsMonthsDays,
            .shortAge = AgeMath::AgeFormat::ShortYMUpper,
            .shortAgeCompletedMonths = false};
}

TdmClinicalRecordViewer::TdmClinicalRecordViewer(QObject* AOwner) : ClinicalDataModule(AOwner, moduleTexts())
{
    auto plain = [this](const char* name) { return addDataSet({.name = QString::fromLatin1(name)}); };
    auto fixed = [this](const char* name, const QList<TFieldDef>& fields) {
        return addDataSet({.name = QString::fromLatin1(name), .fields = fields});
    };
    tbTrabajo = plain("tbTrabajo");
    tbHistoria = plain("tbHistoria");
    tbIngresoFld = fixed("tbIngresoFld", {{QStringLiteral("Edad"), ftString, 30},
                                          {QStringLiteral("EdadMin"), ftString, 20},
                                          {QStringLiteral("SexoCalc"), ftString, 20},
                                          {QStringLiteral("Nombres"), ftString, 30},
                                          {QStringLiteral("Apellidos"), ftString, 30}});
    tbIngreso = addDataSet({.name = QStringLiteral("tbIngreso"),
                            .beforePost = [this](TClientDataSet& ds) { tbIngresoBeforePost(ds); }});
    tbControl = plain("tbControl");
    tbParams = fixed("tbParams", {{QStringLiteral("HistoriaId"), ftInteger},
                                  {QStringLiteral("FechaIni"), ftDate},
                                  {QStringLiteral("FechaFin"), ftDate},
                                  {QStringLiteral("TipoDoc"), ftString, 2},
                                  {QStringLiteral("NumeroNit"), ftString, 20},
                                  {QStringLiteral("SedeId"), ftInteger},
                                  {QStringLiteral("EntidadId"), ftInteger}});
    // One row from the start, so parameter editors bind to it at once.
    tbParams->Append();
    tbParams->Post();
    tbInforme = plain("tbInforme");
    tbBeneficiario = plain("tbBeneficiario");
    tbDatos = plain("tbDatos");
    tbInformeFld = fixed("tbInformeFld", informeFldFields());
    tbDetalleTmp = plain("tbDetalleTmp");
    tbDetalle = plain("tbDetalle");
    tbDatosForm = plain("tbDatosForm");
    tbAtencion = plain("tbAtencion");
    tbDetalleFld = fixed("tbDetalleFld", {{QStringLiteral("PresMed"), ftCurrency},
                                          {QStringLiteral("Resultado"), ftString, 250},
                                          {QStringLiteral("FechaLab"), ftDateTime}});
    tbContrato = plain("tbContrato");
    tbPlanFld = fixed("tbPlanFld", {{QStringLiteral("NombreCalc"), ftMemo}, {QStringLiteral("TextoColum"), ftString, 20}});
}

TdmClinicalRecordViewer::~TdmClinicalRecordViewer() = default;

void TdmClinicalRecordViewer::tbIngresoBeforePost(TClientDataSet& DataSet) const
{
    if (!DataSet.FindField(QStringLiteral("Edad")))
        return;
    TField* nac = DataSet.FindField(QStringLiteral("FechaNac"));
    const QDateTime fechaNac = nac && !nac->IsNull() ? nac->AsDateTime() : QDateTime();
    if (fechaNac.isValid() && fechaNac > naive::dateTime(naive::epochOfSerials(), QTime(0, 0))) {
        const QDateTime ahora = Clock::instance().now();
        DataSet.FieldByName(QStringLiteral("Edad"))->SetAsString(ageText(ahora, fechaNac));
        if (TField* min = DataSet.FindField(QStringLiteral("EdadMin")))
            min->SetAsString(shortAgeText(ahora, fechaNac));
    }
    if (TField* sexo = DataSet.FindField(QStringLiteral("SexoCalc"))) {
        const QString mf = DataSet.FindField(QStringLiteral("SexoMF")) ? DataSet.FieldByName(QStringLiteral("SexoMF"))->AsString()
                                                                      : QString();
        sexo->SetAsString(mf == QLatin1String("M")   ? QStringLiteral("Masculino")
                          : mf == QLatin1String("F") ? QStringLiteral("Femenino")
                                                     : QString());
    }
}
