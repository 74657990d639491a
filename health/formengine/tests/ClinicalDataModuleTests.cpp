// The clinical data module's shared rules: computed fields of admission and
// attachment rows as rows arrive, age texts and the edit-time lock.
#include "health/formengine/ClinicalDataModule.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using naive::dateTime;

std::string s(const QString& q) { return q.toStdString(); }

// An admission result as the server sends it, with the client fields appended and
// the data module's handler on BeforePost.
std::unique_ptr<TClientDataSet> admissionRows(const QList<TFieldDef>& serverFields)
{
    auto ds = std::make_unique<TClientDataSet>(QStringLiteral("tbIngresos"));
    for (const TFieldDef& f : serverFields)
        ds->FieldDefs().Add(f.Name(), f.DataType(), f.Size());
    for (const TFieldDef& f : ClinicalDataModule::ingresoFldFields())
        ds->FieldDefs().Add(f.Name(), f.DataType(), f.Size());
    ds->BeforePost = ClinicalDataModule::admissionRowBeforePost;
    ds->AfterOpen = ClinicalDataModule::admissionListAfterOpen;
    ds->CreateDataSet();
    return ds;
}

QVariant dt(const QDateTime& d) { return d; }

TEST(ClinicalDataModule, AgeTextsClampTheAnniversaryAndRefuseFutureBirths)
{
    struct Case {
        QDateTime birth, ref;
        const char* full;
        const char* shortText;
    } cases[] = {
        {dateTime(2000, 2, 29), dateTime(2021, 2, 28), "21A 0M 0D", "21A 0M"},
        {dateTime(2000, 2, 29), dateTime(2021, 3, 1), "21A 0M 1D", "21A 0M"},
        {dateTime(2023, 1, 20), dateTime(2024, 1, 10), "0A 11M 21D", "0A 11M"},
        {dateTime(1990, 1, 31), dateTime(2024, 3, 1), "34A 1M 1D", "34A 1M"},
        {dateTime(2024, 3, 2), dateTime(2024, 3, 1), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(s(c.birth.toString() + " / " + c.ref.toString()));
        EXPECT_EQ(ClinicalDataModule::getNombreEdad(c.ref, c.birth), QString::fromLatin1(c.full));
        EXPECT_EQ(ClinicalDataModule::getNombreEdadMin(c.ref, c.birth), QString::fromLatin1(c.shortText));
    }
}

// One admission row per case: what the row holds and what the computed fields show.
TEST(ClinicalDataModule, AdmissionRowsAreComputedAsTheyArrive)
{
    ManualClock clock(dateTime(2024, 3, 1, 12, 0));
    ScopedClock scoped(clock);
    auto ds = admissionRows({{QStringLiteral("IngresoId"), ftInteger},
                             {QStringLiteral("Estado"), ftString, 2},
                             {QStringLiteral("FechaNac"), ftDateTime},
                             {QStringLiteral("FechaEnt"), ftDateTime},
                             {QStringLiteral("FechaSal"), ftDateTime},
                             {QStringLiteral("SexoMF"), ftString, 1},
                             {QStringLiteral("HoraEnt"), ftDateTime},
                             {QStringLiteral("HoraSal"), ftDateTime},
                             {QStringLiteral("Motivo"), ftMemo},
                             {QStringLiteral("MotivoTrge"), ftMemo},
                             {QStringLiteral("ConsultaId"), ftInteger},
                             {QStringLiteral("TipoDocId"), ftString, 5},
                             {QStringLiteral("Documento"), ftInteger},
                             {QStringLiteral("Novedades"), ftMemo}});
    struct Case {
        const char* name;
        QVariantList row;   // IngresoId .. Novedades
        QList<std::pair<const char*, QVariant>> expected;
    };
    const QVariant null;
    const QList<Case> cases = {
        {"cerrado el 28 de febrero",
         {1, "CE", dt(dateTime(2000, 2, 29)), dt(dateTime(2020, 1, 1)), dt(dateTime(2021, 2, 28)), "M", null, null,
          null, null, null, null, null, null},
         {{"Edad", "21A 0M 0D"}, {"EdadMin", "21A 0M"}, {"EdadAA", 19}, {"SexoCalc", "Masculino"}}},
        {"cerrado el 1 de marzo",
         {2, "CE", dt(dateTime(2000, 2, 29)), dt(dateTime(2020, 1, 1)), dt(dateTime(2021, 3, 1)), "F", null, null,
          null, null, null, null, null, null},
         {{"Edad", "21A 0M 1D"}, {"SexoCalc", "Femenino"}}},
        {"cerrado, menor de un año",
         {3, "CE", dt(dateTime(2023, 1, 20)), dt(dateTime(2024, 1, 5)), dt(dateTime(2024, 1, 10)), "", null, null,
          null, null, null, null, null, null},
         {{"Edad", "0A 11M 21D"}, {"EdadMin", "0A 11M"}, {"SexoCalc", ""}}},
        {"abierto: la edad a hoy",
         {4, "AC", dt(dateTime(2000, 2, 29)), dt(dateTime(2020, 1, 1)), dt(dateTime(2021, 3, 1)), "M", null, null,
          null, null, null, null, null, null},
         {{"Edad", "24A 0M 1D"}, {"EdadAA", 19}}},
        {"sin salida: la edad al ingreso",
         {5, "AN", dt(dateTime(2000, 2, 29)), dt(dateTime(2020, 3, 1)), null, "M", null, null, null, null, null,
          null, null, null},
         {{"Edad", "20A 0M 1D"}}},
        {"nacido después de la referencia",
         {6, "CE", dt(dateTime(2022, 5, 1)), dt(dateTime(2021, 1, 1)), dt(dateTime(2021, 2, 1)), "F", null, null,
          null, null, null, null, null, null},
         {{"Edad", ""}, {"EdadMin", ""}, {"SexoCalc", "Femenino"}}},
        {"estancia cerrada y motivo con triage",
         {7, "CE", null, null, null, "M", dt(dateTime(2024, 2, 10, 8, 0)), dt(dateTime(2024, 2, 11, 10, 30)),
          "CAIDA DE ALTURA", "DOLOR", 0, "FV", 77, null},
         {{"Tiempo", "1d  2h  30m"},
          {"Horas", 0},
          {"MotivoCalc", QStringLiteral("TRIAGE: DOLOR\rREGISTRO: CAIDA DE ALTURA")},
          {"Atendido", "N"},
          {"Factura", "FV-77"},
          {"IndNovedad", 0}}},
        {"estancia abierta de ocho horas justas",
         {8, "AC", null, null, null, "M", dt(dateTime(2024, 3, 1, 4, 0)), null, "FIEBRE", "", 12, "", null,
          "PENDIENTE FIRMA"},
         {{"Tiempo", "0d  8h  0m"},
          {"Horas", 8},
          {"MotivoCalc", "FIEBRE"},
          {"Atendido", "S"},
          {"Factura", null},
          {"IndNovedad", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ds->AppendRecord(c.row);
        for (const auto& [field, value] : c.expected) {
            TField* f = ds->FieldByName(QString::fromLatin1(field));
            if (!value.isValid()) {
                EXPECT_TRUE(f->IsNull()) << field;
            } else if (value.typeId() == QMetaType::Int) {
                EXPECT_EQ(f->AsInteger(), value.toInt()) << field;
            } else {
                EXPECT_EQ(s(f->AsString()), s(value.toString())) << field;
            }
        }
    }
    EXPECT_EQ(ds->FieldByName(QStringLiteral("HoraEnt"))->DisplayFormat(), QStringLiteral("dd/mm/yyyy hh:nn"));
}

TEST(ClinicalDataModule, OptionalAdmissionFieldsActOnlyWhereTheRowHasThem)
{
    auto ds = admissionRows({{QStringLiteral("FechaCta"), ftDateTime},
                             {QStringLiteral("Modalidad"), ftString, 2},
                             {QStringLiteral("Telefono"), ftString, 20},
                             {QStringLiteral("TelefonoCita"), ftString, 20},
                             {QStringLiteral("AnexosId"), ftInteger},
                             {QStringLiteral("DiscFisica"), ftString, 1},
                             {QStringLiteral("DiscSensor"), ftString, 1},
                             {QStringLiteral("DiscIntelect"), ftString, 1},
                             {QStringLiteral("DiscPsiquica"), ftString, 1},
                             {QStringLiteral("Cid9"), ftString, 1},
                             {QStringLiteral("VictimaConf"), ftString, 1}});
    ds->AppendRecord({dt(dateTime(2024, 3, 5, 14, 30)), "T", "3001", "", 4, "S", "N", "S", "N", "N", "S"});
    EXPECT_EQ(ds->FieldByName(QStringLiteral("CitaIng"))->AsString(), QStringLiteral("05/03/24 14:30 - T"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TelePaciente"))->AsString(), QStringLiteral("3001"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("DiscapacidadCalc"))->AsString(), QStringLiteral("Física, Intelectual"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("EnfoqueDif"))->AsString(), QStringLiteral("VCA"));

    ds->AppendRecord({dt(dateTime(2024, 3, 5, 14, 30)), "P", "3001", "3150", 0, "N", "N", "N", "N", "S", "S"});
    EXPECT_EQ(ds->FieldByName(QStringLiteral("CitaIng"))->AsString(), QStringLiteral("05/03/24 14:30"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("TelePaciente"))->AsString(), QStringLiteral("3150"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 0);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("DiscapacidadCalc"))->AsString(), QString());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("EnfoqueDif"))->AsString(), QStringLiteral("9S"));

    // A row without any of the rule's fields posts untouched.
    TClientDataSet bare;
    bare.FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
    bare.BeforePost = ClinicalDataModule::admissionRowBeforePost;
    bare.CreateDataSet();
    EXPECT_NO_THROW(bare.AppendRecord({5}));
}

TEST(ClinicalDataModule, AttachmentRowsShowTheirExtensionAndSize)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("NombreArc"), ftString, 120);
    ds.FieldDefs().Add(QStringLiteral("Tamano"), ftInteger);
    for (const TFieldDef& f : ClinicalDataModule::archivosFldFields())
        ds.FieldDefs().Add(f.Name(), f.DataType(), f.Size());
    ds.BeforePost = ClinicalDataModule::attachmentRowBeforePost;
    ds.CreateDataSet();
    struct Case {
        const char* name;
        int size;
        const char* ext;
        const char* text;
    } cases[] = {
        {"epicrisis.pdf", 1199999, "pdf", " (1172 KB)"},
        {"rx.torax.jpeg", 1200000, "jpeg", " (1 MB)"},
        {"LEEME", 512, "def", " (0 KB)"},
        {"c:\\docs.v2\\nota", 1536, "def", " (2 KB)"},   // 1.5 KB: halves to even
        {"video.mp4", 3670016, "mp4", " (4 MB)"},        // 3.5 MB: halves to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ds.AppendRecord({QString::fromLatin1(c.name), c.size});
        EXPECT_EQ(ds.FieldByName(QStringLiteral("Extension"))->AsString(), QString::fromLatin1(c.ext));
        EXPECT_EQ(ds.FieldByName(QStringLiteral("TamanoCalc"))->AsString(), QString::fromLatin1(c.text));
    }
}

// A module with texts of its own: the ages counted to the admission's entry, or to the
// date of care once the record row is open with one; attachments named with their size.
TEST(ClinicalDataModule, AModulesTextsCountTheAgesToTheCareDateAndNameTheFile)
{
    ClinicalDataModule dm(nullptr, {.longAge = AgeMath::AgeFormat::YearsMonthsDays,
                                    .shortAge = AgeMath::AgeFormat::ShortYMLower,
                                    .shortAgeCompletedMonths = false,
                                    .ageAt = ClinicalModuleTexts::AgeAt::CareDate,
                                    .attachmentText = ClinicalModuleTexts::AttachmentText::NameWithSize});
    TClientDataSet ingreso;
    for (const char* f : {"FechaNac", "FechaEnt"})
        ingreso.FieldDefs().Add(QString::fromLatin1(f), ftDateTime);
    ingreso.FieldDefs().Add(QStringLiteral("SexoMF"), ftString, 1);
    ingreso.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
    for (const char* f : {"Edad", "EdadMin", "SexoCalc"})
        ingreso.FieldDefs().Add(QString::fromLatin1(f), ftString, 30);
    ingreso.BeforePost = [&dm](TClientDataSet& ds) { dm.computeAdmissionRow(ds); };
    ingreso.CreateDataSet();
    // An open admission, read before its record: the entry date, not the clock.
    ingreso.AppendRecord({dt(dateTime(2020, 1, 31)), dt(dateTime(2021, 3, 1)), "M", "AC"});
    EXPECT_EQ(ingreso.FieldByName(QStringLiteral("Edad"))->AsString(), QStringLiteral("1 Años 1 Meses 1 Dias"));
    EXPECT_EQ(ingreso.FieldByName(QStringLiteral("EdadMin"))->AsString(), QStringLiteral("1a 2m"));
    // Read after its record: the date of care.
    dm.tbNovedad->FieldDefs().Add(QStringLiteral("FechaAtn"), ftDateTime);
    dm.tbNovedad->CreateDataSet();
    dm.tbNovedad->AppendRecord({dt(dateTime(2021, 4, 1))});
    ingreso.AppendRecord({dt(dateTime(2020, 1, 31)), dt(dateTime(2021, 3, 1)), "F", "AC"});
    EXPECT_EQ(ingreso.FieldByName(QStringLiteral("Edad"))->AsString(), QStringLiteral("1 Años 2 Meses 1 Dias"));
    EXPECT_EQ(ingreso.FieldByName(QStringLiteral("EdadMin"))->AsString(), QStringLiteral("1a 3m"));
    EXPECT_EQ(ingreso.FieldByName(QStringLiteral("SexoCalc"))->AsString(), QStringLiteral("Femenino"));

    TClientDataSet archivos;
    archivos.FieldDefs().Add(QStringLiteral("NombreArc"), ftString, 120);
    archivos.FieldDefs().Add(QStringLiteral("Tamano"), ftInteger);
    archivos.FieldDefs().Add(QStringLiteral("Extension"), ftString, 20);
    archivos.FieldDefs().Add(QStringLiteral("NombreCalc"), ftString, 250);
    archivos.BeforePost = [&dm](TClientDataSet& ds) { dm.computeAttachmentRow(ds); };
    archivos.CreateDataSet();
    archivos.AppendRecord({"epicrisis.pdf", 1199999});
    EXPECT_EQ(archivos.FieldByName(QStringLiteral("NombreCalc"))->AsString(), QStringLiteral("epicrisis.pdf (1172 KB)"));
}

// Ages counted to the entry alone: neither the clock of an open admission nor the date
// of care of a record read before it moves them.
TEST(ClinicalDataModule, EntryDateAgesIgnoreTheClockAndTheCareDate)
{
    ManualClock clock(dateTime(2030, 1, 1, 12, 0));
    ScopedClock scoped(clock);
    ClinicalDataModule dm(nullptr, {.longAge = AgeMath::AgeFormat::YearsMonthsDays,
                                    .shortAge = AgeMath::AgeFormat::ShortYMLower,
                                    .shortAgeCompletedMonths = false,
                                    .ageAt = ClinicalModuleTexts::AgeAt::EntryDate});
    dm.tbNovedad->FieldDefs().Add(QStringLiteral("FechaAtn"), ftDateTime);
    dm.tbNovedad->CreateDataSet();
    dm.tbNovedad->AppendRecord({dt(dateTime(2025, 6, 1))});
    TClientDataSet ingreso;
    for (const char* f : {"FechaNac", "FechaEnt"})
        ingreso.FieldDefs().Add(QString::fromLatin1(f), ftDateTime);
    ingreso.FieldDefs().Add(QStringLiteral("SexoMF"), ftString, 1);
    ingreso.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
    for (const char* f : {"Edad", "EdadMin", "SexoCalc"})
        ingreso.FieldDefs().Add(QString::fromLatin1(f), ftString, 30);
    ingreso.FieldDefs().Add(QStringLiteral("EdadAA"), ftInteger);
    ingreso.BeforePost = [&dm](TClientDataSet& ds) { dm.computeAdmissionRow(ds); };
    ingreso.CreateDataSet();
    struct Case {
        QDateTime nac, ent;
        const char* sexo;
        const char* edad;
        const char* edadMin;
        int edadAA;
        const char* sexoCalc;
    } cases[] = {
        // The fourth anniversary falls the next day: 11 months counted by the day, 12 begun.
        {dateTime(2020, 3, 15), dateTime(2024, 3, 14), "M", "3 Años 11 Meses 28 Dias", "3a 12m", 3, "Masculino"},
        // One month to the day of a shorter month.
        {dateTime(2023, 1, 31), dateTime(2023, 2, 28), "F", "0 Años 1 Meses 0 Dias", "0a 1m", 0, "Femenino"},
        {dateTime(2000, 5, 20), dateTime(2024, 2, 10), "X", "23 Años 8 Meses 21 Dias", "23a 9m", 23, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(s(c.nac.toString() + " / " + c.ent.toString()));
        ingreso.AppendRecord({dt(c.nac), dt(c.ent), QString::fromLatin1(c.sexo), "AC"});
        EXPECT_EQ(ingreso.FieldByName(QStringLiteral("Edad"))->AsString(), QString::fromUtf8(c.edad));
        EXPECT_EQ(ingreso.FieldByName(QStringLiteral("EdadMin"))->AsString(), QString::fromLatin1(c.edadMin));
        EXPECT_EQ(ingreso.FieldByName(QStringLiteral("EdadAA"))->AsInteger(), c.edadAA);
        EXPECT_EQ(ingreso.FieldByName(QStringLiteral("SexoCalc"))->AsString(), QString::fromLatin1(c.sexoCalc));
    }
}

// Saved grid rows over the rows the opening call gave: matched by key, the rest dropped.
TEST(ClinicalDataModule, SavedRowsUpdateOnlyTheGridRowsOfTheirKey)
{
    auto grid = [](const QList<std::pair<const char*, const char*>>& rows) {
        auto ds = std::make_unique<TClientDataSet>();
        ds->FieldDefs().Add(QStringLiteral("Codigo"), ftString, 8);
        ds->FieldDefs().Add(QStringLiteral("Indicador"), ftString, 2);
        ds->CreateDataSet();
        for (const auto& [codigo, indicador] : rows)
            ds->AppendRecord({QString::fromLatin1(codigo), QString::fromLatin1(indicador)});
        return ds;
    };
    auto destino = grid({{"01", "SI"}, {"02", "SI"}, {"03", "SI"}});
    auto origen = grid({{"02", "NO"}, {"09", "NO"}});
    destino->Last();
    ClinicalDataModule::ActualizarDataTbl(origen.get(), destino.get(), QStringLiteral("Codigo"));
    EXPECT_EQ(destino->RecordCount(), 3);
    EXPECT_EQ(destino->FieldByName(QStringLiteral("Codigo"))->AsString(), QStringLiteral("01"));   // on its first row
    QStringList indicadores;
    for (destino->First(); !destino->Eof(); destino->Next())
        indicadores << destino->FieldByName(QStringLiteral("Indicador"))->AsString();
    EXPECT_EQ(indicadores, (QStringList{"SI", "NO", "SI"}));
}

TEST(ClinicalDataModule, EducationLevelsAreTheTwelveInOrder)
{
    ClinicalDataModule dm;
    TClientDataSet* niveles = dm.addEducationLevels();
    EXPECT_EQ(dm.dataset(QStringLiteral("tbNivelEduc")), niveles);
    ASSERT_EQ(niveles->RecordCount(), 12);
    EXPECT_EQ(niveles->FieldByName(QStringLiteral("NivelId"))->AsInteger(), 1);   // on its first row
    EXPECT_EQ(niveles->FieldByName(QStringLiteral("NombreNiv"))->AsString(), QStringLiteral("Preescolar"));
    ASSERT_TRUE(niveles->Locate(QStringLiteral("NivelId"), 5, {}));
    EXPECT_EQ(niveles->FieldByName(QStringLiteral("NombreNiv"))->AsString(),
              QStringLiteral("Media Técnica (Bachillerato Técnico)"));
    niveles->Last();
    EXPECT_EQ(niveles->FieldByName(QStringLiteral("NivelId"))->AsInteger(), 12);
    EXPECT_EQ(niveles->FieldByName(QStringLiteral("NombreNiv"))->AsString(), QStringLiteral("Doctorado"));

    // With "Ninguno": thirteen, read from the highest down.
    TClientDataSet* desde = dm.addEducationLevels(QStringLiteral("tbNiveles"), ClinicalDataModule::EducationLevels::NoneToHighestDown);
    QStringList leidos;
    for (desde->First(); !desde->Eof(); desde->Next())
        leidos << desde->FieldByName(QStringLiteral("NivelId"))->AsString();
    EXPECT_EQ(leidos, (QStringList{"12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    desde->Last();
    EXPECT_EQ(desde->FieldByName(QStringLiteral("NombreNiv"))->AsString(), QStringLiteral("Ninguno"));
}

class EditLock : public ::testing::Test {
protected:
    EditLock()
    {
        dm.tbEmpresa->FieldDefs().Add(QStringLiteral("TiempoEvl"), ftCurrency);
        dm.tbEmpresa->CreateDataSet();
        dm.tbNovedad->FieldDefs().Add(QStringLiteral("FechaAtn"), ftDateTime);
        dm.tbNovedad->FieldDefs().Add(QStringLiteral("FechaMod"), ftDateTime);
        dm.tbNovedad->CreateDataSet();
    }
    void record(const QVariant& minutes, const QVariant& atn, const QVariant& mod)
    {
        dm.tbEmpresa->EmptyDataSet();
        dm.tbEmpresa->AppendRecord({minutes});
        dm.tbNovedad->EmptyDataSet();
        dm.tbNovedad->AppendRecord({atn, mod});
    }
    // The lock's message, or nothing when it lets the record be modified.
    std::optional<QString> lockAt(const QDateTime& sys)
    {
        dm.FFechaSys = sys;
        try {
            dm.BloquearModificacion(QStringLiteral("la Consulta"));
            return std::nullopt;
        } catch (const AppError& e) {
            return e.message();
        }
    }
    ClinicalDataModule dm;
};

TEST_F(EditLock, RefusesOnceTheCompanysMinutesHavePassed)
{
    const QString refused = QStringLiteral("No se permite modificar la Consulta después de 60 min(s) de registrada");
    struct Case {
        const char* name;
        QVariant minutes, atn, mod;
        QDateTime sys;
        bool locked;
    } cases[] = {
        {"a la hora justa", 60, dt(dateTime(2024, 3, 1, 9, 0)), dt(dateTime(2024, 3, 1, 10, 0)),
         dateTime(2024, 3, 1, 11, 0), false},
        {"un minuto después", 60, dt(dateTime(2024, 3, 1, 9, 0)), dt(dateTime(2024, 3, 1, 10, 0)),
         dateTime(2024, 3, 1, 11, 1), true},
        {"sin modificación: desde el registro", 60, dt(dateTime(2024, 3, 1, 10, 0)), QVariant(),
         dateTime(2024, 3, 1, 11, 1), true},
        {"sin límite", 0, dt(dateTime(2024, 3, 1, 10, 0)), dt(dateTime(2024, 3, 1, 10, 0)),
         dateTime(2025, 1, 1), false},
        {"hora del servidor desconocida", 60, dt(dateTime(2024, 3, 1, 10, 0)), QVariant(), QDateTime(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record(c.minutes, c.atn, c.mod);
        const std::optional<QString> msg = lockAt(c.sys);
        EXPECT_EQ(msg.has_value(), c.locked);
        if (msg) {
            EXPECT_EQ(s(*msg), s(refused));
        }
        // The read-only forms' answer agrees wherever the server time is known.
        if (c.sys.isValid()) {
            EXPECT_EQ(dm.InactivarEditar(), c.locked ? QStringLiteral("S") : QStringLiteral("N"));
        }
    }
}

TEST_F(EditLock, NeedsTheCompanySettingAndTheRecordDate)
{
    ClinicalDataModule bare;
    bare.FFechaSys = dateTime(2030, 1, 1);
    EXPECT_NO_THROW(bare.BloquearModificacion(QStringLiteral("la Evolución")));
    EXPECT_EQ(bare.InactivarEditar(), QStringLiteral("N"));

    record(60, QVariant(), QVariant());
    EXPECT_FALSE(lockAt(dateTime(2030, 1, 1)).has_value());
}

} // namespace
