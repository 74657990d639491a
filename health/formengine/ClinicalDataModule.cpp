#include "health/formengine/ClinicalDataModule.h"

#include "framework/formfoundation/attachments/AttachmentCards.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "health/common/AgeMath.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"

#include <cmath>
#include <iterator>

namespace {

// A date-time field's value; the serial epoch (the platform's date 0) when the field
// is missing or empty, so "greater than zero" reads as the rules say it.
QDateTime dateOf(TClientDataSet& ds, const QString& name)
{
    TField* f = ds.FindField(name);
    if (!f || f->IsNull())
        return naive::dateTime(naive::epochOfSerials());
    return f->AsDateTime();
}

bool positiveDate(TClientDataSet& ds, const QString& name)
{
    TField* f = ds.FindField(name);
    return f && !f->IsNull() && naive::toSerial(f->AsDateTime()) > 0;
}

QString textOf(TClientDataSet& ds, const QString& name)
{
    TField* f = ds.FindField(name);
    return f ? f->AsString() : QString();
}

double numberOf(TClientDataSet& ds, const QString& name)
{
    TField* f = ds.FindField(name);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

void setText(TClientDataSet& ds, const QString& name, const QString& value)
{
    if (TField* f = ds.FindField(name))
        f->SetAsString(value);
}

void setInt(TClientDataSet& ds, const QString& name, int value)
{
    if (TField* f = ds.FindField(name))
        f->SetAsInteger(value);
}

bool has(TClientDataSet& ds, const QString& name) { return ds.FindField(name) != nullptr; }

// "%dd  %dh  %dm": the whole days, hours and minutes of a stay, from the exact
// difference (a stay of exactly eight hours reads 8h 0m, not 7h 59m).
QString stayText(const QDateTime& from, const QDateTime& to, bool tenThousandths)
{
    qint64 ms = from.msecsTo(to);
    // A ten-thousandth of a day is 8,640 ms.
    if (tenThousandths)
        ms = std::llround(double(ms) / 8640.0) * 8640;
    const qint64 rest = std::llabs(ms) % 86400000;
    return QStringLiteral("%1d  %2h  %3m").arg(ms / 86400000).arg(rest / 3600000).arg((rest % 3600000) / 60000);
}

} // namespace

ClinicalDataModule::ClinicalDataModule(QObject* AOwner, const ClinicalModuleTexts& ATexts)
    : ModuleData(AOwner), FTexts(ATexts)
{
    tbEmpresa = addDataSet({.name = QStringLiteral("tbEmpresa")});
    tbNovedad = addDataSet({.name = QStringLiteral("tbNovedad")});
}

ClinicalDataModule::~ClinicalDataModule() = default;

QString ClinicalDataModule::getNombreEdad(const QDateTime& FechaEnt, const QDateTime& FechaNac)
{
    if (!FechaEnt.isValid() || !FechaNac.isValid())
        return QString();
    return AgeMath::ageText(FechaNac, FechaEnt, AgeMath::AgeFormat::ShortYMDUpper);
}

QString ClinicalDataModule::getNombreEdadMin(const QDateTime& FechaEnt, const QDateTime& FechaNac)
{
    if (!FechaEnt.isValid() || !FechaNac.isValid())
        return QString();
    return AgeMath::shortAgeText(FechaNac, FechaEnt, AgeMath::AgeFormat::ShortYMUpper, true);
}

QString ClinicalDataModule::ageText(const QDateTime& FechaEnt, const QDateTime& FechaNac) const
{
    if (!FechaEnt.isValid() || !FechaNac.isValid())
        return QString();
    return AgeMath::ageText(FechaNac, FechaEnt, FTexts.longAge);
}

QString ClinicalDataModule::shortAgeText(const QDateTime& FechaEnt, const QDateTime& FechaNac) const
{
    if (!FechaEnt.isValid() || !FechaNac.isValid())
        return QString();
    return AgeMath::shortAgeText(FechaNac, FechaEnt, FTexts.shortAge, FTexts.shortAgeCompletedMonths);
}

void ClinicalDataModule::admissionRowBeforePost(TClientDataSet& ds)
{
    admissionRow(ds, ClinicalModuleTexts{}, nullptr);
}

void ClinicalDataModule::computeAdmissionRow(TClientDataSet& ds) const
{
    admissionRow(ds, FTexts, tbNovedad);
}

void ClinicalDataModule::admissionRow(TClientDataSet& ds, const ClinicalModuleTexts& texts, TClientDataSet* novedad)
{
    const QDateTime now = naive::now();

    // 1. Ages and sex.
    if (has(ds, QStringLiteral("Edad"))) {
        if (positiveDate(ds, QStringLiteral("FechaNac"))) {
            const QDateTime nac = dateOf(ds, QStringLiteral("FechaNac"));
            const QDateTime ent = dateOf(ds, QStringLiteral("FechaEnt"));
            setInt(ds, QStringLiteral("EdadAA"),
                   texts.yearsByDaySpan ? AgeMath::yearsBetween(nac, ent) : AgeMath::wholeYears(nac, ent));
            QDateTime ref = ent;
            if (texts.ageAt == ClinicalModuleTexts::AgeAt::AdmissionState) {
                // An open admission ages with the clock; a closed one stops at its discharge.
                if (positiveDate(ds, QStringLiteral("FechaSal")))
                    ref = dateOf(ds, QStringLiteral("FechaSal"));
                if (textOf(ds, QStringLiteral("Estado")) == QLatin1String("AC"))
                    ref = now;
            } else if (texts.ageAt == ClinicalModuleTexts::AgeAt::CareDate && novedad && novedad->Active() && !novedad->IsEmpty()
                       && positiveDate(*novedad, QStringLiteral("FechaAtn"))) {
                // The record read before the admission: its date of care.
                ref = dateOf(*novedad, QStringLiteral("FechaAtn"));
            }
            if (ref.isValid()) {
                setText(ds, QStringLiteral("Edad"), AgeMath::ageText(nac, ref, texts.longAge));
                setText(ds, QStringLiteral("EdadMin"),
                        AgeMath::shortAgeText(nac, ref, texts.shortAge, texts.shortAgeCompletedMonths));
                setText(ds, QStringLiteral("EdadDMin"), AgeMath::ageText(nac, ref, AgeMath::AgeFormat::ShortYMDLower));
            }
        }
        const QString sexo = textOf(ds, QStringLiteral("SexoMF"));
        setText(ds, QStringLiteral("SexoCalc"),
                sexo == QLatin1String("M")   ? QStringLiteral("Masculino")
                : sexo == QLatin1String("F") ? QStringLiteral("Femenino")
                                             : QString());
    }

    // 2. Stay.
    if (has(ds, QStringLiteral("Tiempo")) && has(ds, QStringLiteral("HoraSal"))) {
        const QDateTime ent = dateOf(ds, QStringLiteral("HoraEnt"));
        const bool closed = positiveDate(ds, QStringLiteral("HoraSal"));
        if (has(ds, QStringLiteral("Horas")))
            setInt(ds, QStringLiteral("Horas"), closed ? 0 : int(ent.msecsTo(now) / 3600000));
        setText(ds, QStringLiteral("Tiempo"),
                stayText(ent, closed ? dateOf(ds, QStringLiteral("HoraSal")) : now, texts.stayInTenThousandthsOfDay));
    }

    // 3. Reason, with the triage's reason first.
    if (has(ds, QStringLiteral("MotivoCalc")) && has(ds, QStringLiteral("MotivoTrge"))) {
        const QString trge = textOf(ds, QStringLiteral("MotivoTrge"));
        const QString motivo = textOf(ds, QStringLiteral("Motivo"));
        setText(ds, QStringLiteral("MotivoCalc"),
                trge.isEmpty() ? motivo
                               : QStringLiteral("TRIAGE: ") + trge + QChar(13) + QStringLiteral("REGISTRO: ") + motivo);
    }

    // 4. Seen by a professional.
    if (has(ds, QStringLiteral("Atendido")) && has(ds, QStringLiteral("ConsultaId")))
        setText(ds, QStringLiteral("Atendido"),
                numberOf(ds, QStringLiteral("ConsultaId")) <= 0 ? QStringLiteral("N") : QStringLiteral("S"));

    // 5. Invoice.
    if (!textOf(ds, QStringLiteral("TipoDocId")).isEmpty())
        setText(ds, QStringLiteral("Factura"),
                DocKey{textOf(ds, QStringLiteral("TipoDocId")), textOf(ds, QStringLiteral("Documento")).toLongLong()}.text());

    // 6. Appointment.
    if (has(ds, QStringLiteral("CitaIng")) && positiveDate(ds, QStringLiteral("FechaCta"))) {
        QString cita = FormatDateTime(QStringLiteral("dd/mm/yy hh:nn"), dateOf(ds, QStringLiteral("FechaCta")));
        if (has(ds, QStringLiteral("Modalidad")) && textOf(ds, QStringLiteral("Modalidad")) != QLatin1String("P"))
            cita += QStringLiteral(" - ") + textOf(ds, QStringLiteral("Modalidad"));
        setText(ds, QStringLiteral("CitaIng"), cita);
    }

    // 7. The phone the appointment gave, else the patient's.
    if (has(ds, QStringLiteral("TelePaciente")) && has(ds, QStringLiteral("TelefonoCita"))) {
        const QString cita = textOf(ds, QStringLiteral("TelefonoCita"));
        setText(ds, QStringLiteral("TelePaciente"), cita.isEmpty() ? textOf(ds, QStringLiteral("Telefono")) : cita);
    }

    // 8. Attachments.
    if (has(ds, QStringLiteral("AnexosId")))
        setInt(ds, QStringLiteral("IndAnexo"), numberOf(ds, QStringLiteral("AnexosId")) <= 0 ? 0 : 1);

    // 9. Disabilities.
    if (has(ds, QStringLiteral("DiscapacidadCalc")) && has(ds, QStringLiteral("DiscFisica"))) {
        static const std::pair<const char*, const char*> kinds[] = {
            {"DiscFisica", "Física,"},
            {"DiscSensor", " Sensorial,"},
            {"DiscIntelect", " Intelectual,"},
            {"DiscPsiquica", " Psíquica,"},
        };
        QString text;
        for (const auto& [field, label] : kinds)
            if (textOf(ds, QString::fromLatin1(field)) == QLatin1String("S"))
                text += QString::fromUtf8(label);
        text.chop(1);
        setText(ds, QStringLiteral("DiscapacidadCalc"), text);
    }

    // 10. Differential approach.
    if (has(ds, QStringLiteral("EnfoqueDif")) && has(ds, QStringLiteral("Cid9"))) {
        if (textOf(ds, QStringLiteral("Cid9")) == QLatin1String("S"))
            setText(ds, QStringLiteral("EnfoqueDif"), QStringLiteral("9S"));
        else if (textOf(ds, QStringLiteral("VictimaConf")) == QLatin1String("S"))
            setText(ds, QStringLiteral("EnfoqueDif"), QStringLiteral("VCA"));
    }

    // 11. Pending notices.
    if (has(ds, QStringLiteral("Novedades")))
        setInt(ds, QStringLiteral("IndNovedad"), textOf(ds, QStringLiteral("Novedades")).isEmpty() ? 0 : 1);
}

void ClinicalDataModule::admissionListAfterOpen(TClientDataSet& ds)
{
    for (const char* name : {"HoraEnt", "HoraSal"})
        if (TField* f = ds.FindField(QString::fromLatin1(name)))
            f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

void ClinicalDataModule::attachmentRowBeforePost(TClientDataSet& ds)
{
    attachmentRow(ds, ClinicalModuleTexts{});
}

void ClinicalDataModule::computeAttachmentRow(TClientDataSet& ds) const
{
    attachmentRow(ds, FTexts);
}

void ClinicalDataModule::attachmentRow(TClientDataSet& ds, const ClinicalModuleTexts& texts)
{
    if (has(ds, QStringLiteral("Extension")))
        setText(ds, QStringLiteral("Extension"), attachmentExtension(textOf(ds, QStringLiteral("NombreArc"))));
    const bool withName = texts.attachmentText == ClinicalModuleTexts::AttachmentText::NameWithSize;
    const QString target = withName ? QStringLiteral("NombreCalc") : QStringLiteral("TamanoCalc");
    if (has(ds, target)) {
        const double bytes = numberOf(ds, QStringLiteral("Tamano"));
        const QString size = attachmentSizeText(bytes);
        setText(ds, target, withName ? textOf(ds, QStringLiteral("NombreArc")) + size : size);
    }
}

QList<TFieldDef> ClinicalDataModule::ingresoFldFields()
{
    return {
        {QStringLiteral("Edad"), ftString, 30},          {QStringLiteral("EdadAA"), ftInteger},
        {QStringLiteral("EdadMin"), ftString, 20},       {QStringLiteral("SexoCalc"), ftString, 20},
        {QStringLiteral("Tiempo"), ftString, 20},        {QStringLiteral("MotivoCalc"), ftMemo},
        {QStringLiteral("Factura"), ftString, 20},       {QStringLiteral("Talla"), ftCurrency},
        {QStringLiteral("Peso"), ftCurrency},            {QStringLiteral("Horas"), ftInteger},
        {QStringLiteral("Atendido"), ftString, 1},       {QStringLiteral("CodigoBar"), ftString, 20},
        {QStringLiteral("CitaIng"), ftString, 50},       {QStringLiteral("TelePaciente"), ftString, 80},
        {QStringLiteral("IndAnexo"), ftInteger},         {QStringLiteral("DiscapacidadCalc"), ftString, 50},
        {QStringLiteral("EnfoqueDif"), ftString, 20},    {QStringLiteral("IndNovedad"), ftInteger},
    };
}

QList<TFieldDef> ClinicalDataModule::planFldFields()
{
    return {{QStringLiteral("NombreCalc"), ftMemo}, {QStringLiteral("TextoColum"), ftString, 20}};
}

QList<TFieldDef> ClinicalDataModule::archivosFldFields()
{
    return {{QStringLiteral("Extension"), ftString, 20}, {QStringLiteral("TamanoCalc"), ftString, 50}};
}

QList<TFieldDef> ClinicalDataModule::planFldAntFields() { return {{QStringLiteral("NombreCalc"), ftMemo}}; }

QList<TFieldDef> ClinicalDataModule::vacunaFldFields()
{
    return {{QStringLiteral("FechaApl"), ftDateTime}, {QStringLiteral("Vacunador"), ftString, 50},
            {QStringLiteral("IngresoId"), ftInteger}};
}

QList<TFieldDef> ClinicalDataModule::tanerFields()
{
    return {{QStringLiteral("Codigo"), ftString, 8}, {QStringLiteral("Nombre"), ftString, 120},
            {QStringLiteral("ValorCar"), ftMemo},     {QStringLiteral("Mamas"), ftMemo},
            {QStringLiteral("Vello"), ftMemo}};
}

void ClinicalDataModule::tanerBeforePost(TClientDataSet& ATaner)
{
    TField* valor = ATaner.FindField(QStringLiteral("ValorCar"));
    if (!valor)
        return;
    const QStringList lines = valor->AsString().split(QLatin1Char('\n'));
    auto lineValue = [&lines](const QString& name) {
        for (const QString& line : lines) {
            const QString l = line.trimmed();
            const qsizetype eq = l.indexOf(QLatin1Char('='));
            if (eq > 0 && l.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return l.mid(eq + 1).trimmed();
        }
        return QString();
    };
    for (const auto& [field, line] : {std::pair{"Mamas", "MAMAS"}, std::pair{"Vello", "VELLO"}})
        if (TField* f = ATaner.FindField(QString::fromLatin1(field)))
            f->SetAsString(lineValue(QString::fromLatin1(line)));
}

QList<TFieldDef> ClinicalDataModule::datoGrfFields()
{
    return {{QStringLiteral("FechaReg"), ftDateTime}, {QStringLiteral("Peso"), ftFloat},
            {QStringLiteral("Talla"), ftFloat},       {QStringLiteral("IMC"), ftFloat},
            {QStringLiteral("Perimetrocefalico"), ftFloat}, {QStringLiteral("ParamId"), ftFloat}};
}

QList<TFieldDef> ClinicalDataModule::detalleFldFields() { return {{QStringLiteral("PresMed"), ftCurrency}}; }

QList<TFieldDef> ClinicalDataModule::zungFields()
{
    return {{QStringLiteral("Codigo"), ftString, 8},  {QStringLiteral("Nombre"), ftString, 120},
            {QStringLiteral("ValorCar"), ftMemo},     {QStringLiteral("ValorInt"), ftInteger},
            {QStringLiteral("Resultado"), ftInteger}, {QStringLiteral("Indicador"), ftInteger}};
}

QList<TFieldDef> ClinicalDataModule::productoFields()
{
    return {{QStringLiteral("ProductoId"), ftInteger},   {QStringLiteral("IngresoId"), ftInteger},
            {QStringLiteral("NovedadId"), ftInteger},    {QStringLiteral("FCF"), ftFloat},
            {QStringLiteral("Situacion"), ftString, 6},  {QStringLiteral("Presentacion"), ftString, 6},
            {QStringLiteral("Posicion"), ftString, 6},   {QStringLiteral("Movimiento"), ftString, 6},
            {QStringLiteral("Sexo"), ftString, 2},       {QStringLiteral("Monitoreo"), ftMemo},
            {QStringLiteral("Observacion"), ftMemo}};
}

void ClinicalDataModule::ActualizarDataTbl(TClientDataSet* tbOrigen, TClientDataSet* tbDestino, const QString& ACampo)
{
    if (!tbOrigen || !tbDestino || !tbOrigen->Active() || !tbDestino->Active())
        return;
    mergeRowsByKey(tbOrigen, tbDestino, ACampo);
    tbDestino->First();
}

TClientDataSet* ClinicalDataModule::addEducationLevels(const QString& AName, EducationLevels AList)
{
    static const char* const kNiveles[] = {
        "Ninguno",
        "Preescolar",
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
    };
    TClientDataSet* niveles = addDataSet(
        {.name = AName, .fields = {{QStringLiteral("NivelId"), ftInteger}, {QStringLiteral("NombreNiv"), ftString, 50}}});
    const int count = int(std::size(kNiveles));
    if (AList == EducationLevels::NoneToHighestDown) {
        for (int id = count - 1; id >= 0; --id)
            niveles->AppendRecord({id, QString::fromUtf8(kNiveles[id])});
    } else {
        for (int id = 1; id < count; ++id)
            niveles->AppendRecord({id, QString::fromUtf8(kNiveles[id])});
    }
    niveles->First();
    return niveles;
}

bool ClinicalDataModule::lockTerms(double& minutes, QDateTime& base) const
{
    if (!tbEmpresa->Active() || !tbEmpresa->FindField(QStringLiteral("TiempoEvl")) || !tbNovedad->Active()
        || !tbNovedad->FindField(QStringLiteral("FechaAtn")))
        return false;
    minutes = tbEmpresa->IsEmpty() ? 0.0 : tbEmpresa->FieldByName(QStringLiteral("TiempoEvl"))->AsCurrency().toDouble();
    if (minutes <= 0 || tbNovedad->IsEmpty())
        return false;
    // A record never modified since it was registered may carry no FechaMod.
    TField* mod = tbNovedad->FindField(QStringLiteral("FechaMod"));
    TField* atn = tbNovedad->FieldByName(QStringLiteral("FechaAtn"));
    if (mod && !mod->IsNull() && naive::toSerial(mod->AsDateTime()) > 0)
        base = mod->AsDateTime();
    else if (!atn->IsNull())
        base = atn->AsDateTime();
    else
        return false;
    return true;
}

void ClinicalDataModule::BloquearModificacion(const QString& Aformulario) const
{
    if (!FFechaSys.isValid() || naive::toSerial(FFechaSys) == 0)
        return;
    double minutes = 0;
    QDateTime base;
    if (!lockTerms(minutes, base))
        return;
    if (FFechaSys > base.addMSecs(qint64(std::llround(minutes * 60000.0))))
        throw AppError(QStringLiteral("No se permite modificar ") + Aformulario + QStringLiteral(" después de ")
                       + FormatFloat(QStringLiteral("0"), minutes) + QStringLiteral(" min(s) de registrada"));
}

QString ClinicalDataModule::InactivarEditar() const
{
    double minutes = 0;
    QDateTime base;
    if (!lockTerms(minutes, base))
        return QStringLiteral("N");
    const QDateTime sys = FFechaSys.isValid() ? FFechaSys : naive::dateTime(naive::epochOfSerials());
    return sys > base.addMSecs(qint64(std::llround(minutes * 60000.0))) ? QStringLiteral("S") : QStringLiteral("N");
}
