// The service-record editors as an invoice line opens them: the record loaded with its
// key, the defaults and coded lists, the checks before a save, the save with the
// services it applies to and what is handed back; the newborn's operations and the
// stays' dates and exit condition.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QLabel>
#include <QRegularExpression>

#include <memory>
#include <tuple>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QString kCns = QStringLiteral("TfrmServiceRecordUpdateECns");
const QString kUrg = QStringLiteral("TfrmServiceRecordUpdateEUrg");
const QString kHos = QStringLiteral("TfrmServiceRecordUpdateEHos");
const QString kNac = QStringLiteral("TfrmServiceRecordUpdateENac");
const QString kPrc = QStringLiteral("TfrmServiceRecordUpdateEPrc");

QDateTime at(int y, int m, int d, int hh = 0, int mm = 0)
{
    return naive::dateTime(y, m, d, hh, mm);
}

const QStringList kConsultaCols{"TipoDocId:S4", "Documento:L", "ItemId:I", "Estado:S2", "FechaDoc:D", "FechaAten:D",
                                "Finalidad:S2", "CausaExt:S2", "DiagnostSal:S4", "NombreDiag", "TipoDiagSal:S1",
                                "DiagnostSal1:S4", "NombreDiag1", "DiagnostSal2:S4", "NombreDiag2", "DiagnostSal3:S4",
                                "NombreDiag3", "ProgPyPId:I", "DiagnisticoPyP:S4", "NombreDiagPyP", "FinalidadPyP:S2",
                                "CausaExtPyP:S2", "ValorServ:F"};
const QStringList kNacidoCols{"TipoDocId:S4", "Documento:L", "ItemId:I", "HijoId:I", "Estado:S2", "FechaDoc:D",
                              "FechaNac:D", "Sexo:S1", "EdadGestacional:I", "ControlPrenatal:I", "Peso:F",
                              "Diagnostico:S4", "NombreDiag", "CausaMuerte:S4", "NomCausaMuerte", "FechaMuerte:D"};
const QStringList kEstanciaCols{"TipoDocId:S4", "Documento:L", "ItemId:I", "Estado:S2", "FechaDoc:D", "FechaIngreso:D",
                                "FechaSalida:D", "CausaExt:S2", "DiagnostIng:S4", "NombreDiagIng", "TipoDiagIng:S1",
                                "DiagnostComp:S4", "NombreDiagComp", "DiagnostSal:S4", "NombreDiagSal",
                                "DiagnostSal1:S4", "NombreDiagSal1", "DiagnostSal2:S4", "NombreDiagSal2",
                                "DiagnostSal3:S4", "NombreDiagSal3", "DestinoSalida:I", "CondicionSalida:I",
                                "CausaMuerte:S4", "NomCausaMuerte"};

Reply causas(Reply r)
{
    return r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"01", "ACCIDENTE DE TRABAJO"}});
}

class EditorTest : public moduletest::ModuleFixture {
protected:
    EditorTest() : ModuleFixture(QStringLiteral("SERVICERECORDUPDATE.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
        reply("THospital.getDiagnosticoFind", Reply().table("result", {"Diagnostico"}, {}));
        server.on(QStringLiteral("THospital.getDiagnostico"), {{QStringLiteral("Diagnostico"), QStringLiteral("J069")}},
                  Reply().table("result", {"Diagnostico:S4", "NombreDiag"}, {{"J069", "INFECCION RESPIRATORIA"}}));
        server.on(QStringLiteral("THospital.getDiagnostico"), {{QStringLiteral("Diagnostico"), QStringLiteral("R99X")}},
                  Reply().table("result", {"Diagnostico:S4", "NombreDiag"}, {{"R99X", "MUERTE SIN CAUSA"}}));
        reply("THospital.getDiagnostico", Reply().table("result", {"Diagnostico:S4", "NombreDiag"}, {}));
        for (const char* save : {"ActualizarRIPSConsulta", "ActualizarRIPSProcedimiento", "ActualizarRIPSAU",
                                 "ActualizarRIPSHosp"})
            reply(QStringLiteral("THospitalInf.") + QString::fromLatin1(save), Reply().value("result", "OK"));
    }

    // The invoice line an editor is opened for: FV 1001, line 3 (and child 1 when asked).
    TClientDataSet* linea(bool AHijo = false)
    {
        auto* d = new TClientDataSet(&owner);
        d->FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
        d->FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
        d->FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
        d->FieldDefs().Add(QStringLiteral("Concepto"), ftString, 2);
        if (AHijo)
            d->FieldDefs().Add(QStringLiteral("HijoId"), ftInteger);
        d->CreateDataSet();
        d->Append();
        d->FieldByName(QStringLiteral("TipoDocId"))->SetAsString(QStringLiteral("FV"));
        d->FieldByName(QStringLiteral("Documento"))->SetAsLargeInt(1001);
        d->FieldByName(QStringLiteral("ItemId"))->SetAsInteger(3);
        d->FieldByName(QStringLiteral("Concepto"))->SetAsString(QStringLiteral("01"));
        if (AHijo)
            d->FieldByName(QStringLiteral("HijoId"))->SetAsInteger(1);
        d->Post();
        return d;
    }
    // Opens the editor as the invoice form does: one-row copies of the line, no "Operacion".
    TfrmBase* abrir(const QString& AClass, const QStringList& ALines = {}, bool AHijo = false)
    {
        StringList p;
        for (const QString& l : ALines)
            p.add(l);
        p.addObject(QStringLiteral("Registro"), linea(AHijo));
        p.addObject(QStringLiteral("Registros"), linea(AHijo));
        const int before = int(messages.entries().size());
        // Whatever aceptar() asks runs once the dialog is up.
        onModal(AClass, [this](TfrmBase& form) {
            if (script)
                script(form);
        });
        TfrmBase* f = nullptr;
        try {
            f = shell->createForm(library, AClass, &p, nullptr, nullptr);
        } catch (const AppError& e) {
            opening = e.message();
        }
        if (!f && int(messages.entries().size()) > before)
            opening = messages.entries().back().text;
        return f;
    }
    // Shows the editor, runs prepare once it is up and presses "&Aceptar": the messages
    // shown and whether it closed with OK (a refused one is cancelled afterwards).
    QStringList aceptar(TfrmBase* f, const QString&, std::function<void(TfrmBase&)> prepare = {})
    {
        const int before = int(messages.entries().size());
        script = [prepare](TfrmBase& form) {
            if (prepare)
                prepare(form);
            fd::clickButton(&form, QStringLiteral("btAceptar"));
        };
        closedOk = f->showModal() == mrOk;
        script = nullptr;
        QStringList shown;
        for (int i = before; i < int(messages.entries().size()); ++i)
            shown << messages.entries()[size_t(i)].text;
        return shown;
    }
    static TClientDataSet* registro(QObject* f) { return f->findChild<TClientDataSet*>(QStringLiteral("tbRegistro")); }
    static void poner(QObject* f, const QVariantMap& AValues)
    {
        TClientDataSet* r = registro(f);
        r->Edit();
        for (auto it = AValues.begin(); it != AValues.end(); ++it) {
            if (!it.value().isValid())
                r->FieldByName(it.key())->Clear();
            else
                r->FieldByName(it.key())->SetValue(it.value());
        }
        r->Post();
    }
    static void hora(QObject* f, const char* AEditor, int hh, int mm)
    {
        fd::find<TimeEdit>(f, QString::fromLatin1(AEditor))->setEditValue(naive::timeOnly(QTime(hh, mm)));
    }

    void consulta(const QVariantList& row)
    {
        reply("THospitalInf.getRIPSConsultaParams",
              causas(Reply().table("result", kConsultaCols, {row}))
                  .table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"01", "ATENCION DEL PARTO"}}));
    }
    void nacido(const QVariantList& row)
    {
        reply("THospitalInf.getRIPSRNacParams", Reply().table("result", kNacidoCols, {row}));
        QVariantList saved = row;
        reply("THospitalInf.ActualizarRIPSRNac", Reply().table("Registro", kNacidoCols, {saved}));
    }
    void estancia(const char* AMethod, const QVariantList& row)
    {
        reply(QStringLiteral("THospitalInf.") + QString::fromLatin1(AMethod), causas(Reply().table("result", kEstanciaCols, {row})));
    }

    QObject owner;
    std::function<void(TfrmBase&)> script;
    QString opening;
    bool closedOk = false;
};

// A consultation outside any programme, everything but the care date given.
QVariantList consultaBase()
{
    return {"FV", 1001, 3, "", at(2024, 3, 10), QVariant(), "", "", "", "", "1", "", "", "", "", "", "", 0, "", "", "",
            "", 45000.0};
}

TEST_F(EditorTest, TheConsultationOpensWithItsDefaultsAndListsAndFocus)
{
    const struct {
        const char* name;
        QVariantMap set;   // over consultaBase
        const char* finalidad;
        const char* causa;
        const char* diagnostico;
        const char* nombre;
        const char* focus;
    } cases[] = {
        {"outside a programme", {}, "10", "13", "", "", "dbDiagnostSal"},
        {"inside a programme",
         {{"ProgPyPId", 5}, {"DiagnisticoPyP", "Z001"}, {"NombreDiagPyP", "CONTROL SANO"}, {"FinalidadPyP", "01"},
          {"CausaExtPyP", "01"}},
         "01", "01", "Z001", "CONTROL SANO", ""},
        {"inside a programme without its values", {{"ProgPyPId", 5}}, "", "", "", "", "dbFinalidad"},
        {"its own values kept",
         {{"ProgPyPId", 5}, {"Finalidad", "10"}, {"CausaExt", "13"}, {"DiagnostSal", "J069"}, {"DiagnisticoPyP", "Z001"}},
         "10", "13", "J069", "", ""},
    };
    for (const auto& c : cases) {
        QVariantList row = consultaBase();
        for (auto it = c.set.begin(); it != c.set.end(); ++it)
            row[kConsultaCols.indexOf(QRegularExpression(QStringLiteral("^") + it.key() + QStringLiteral("(:.*)?$")))] =
                it.value();
        consulta(row);
        TfrmBase* f = abrir(kCns);
        ASSERT_TRUE(f) << c.name << " " << opening.toStdString();
        EXPECT_EQ(lastParams("THospitalInf.getRIPSConsultaParams"),
                  (QStringList{"TipoDocId=FV", "Documento=1001", "ItemId=3"}));
        TClientDataSet* r = registro(f);
        EXPECT_EQ(r->FieldByName("Finalidad")->AsString(), QString::fromUtf8(c.finalidad)) << c.name;
        EXPECT_EQ(r->FieldByName("CausaExt")->AsString(), QString::fromUtf8(c.causa)) << c.name;
        EXPECT_EQ(r->FieldByName("DiagnostSal")->AsString(), QString::fromUtf8(c.diagnostico)) << c.name;
        EXPECT_EQ(r->FieldByName("NombreDiag")->AsString(), QString::fromUtf8(c.nombre)) << c.name;
        EXPECT_EQ(r->FieldByName("Estado")->AsString(), QStringLiteral("AC")) << c.name;
        // No care date: the invoice's.
        EXPECT_EQ(r->FieldByName("FechaAten")->AsDateTime(), at(2024, 3, 10)) << c.name;
        EXPECT_EQ(f->FocusCtl() ? f->FocusCtl()->objectName() : QString(), QString::fromUtf8(c.focus)) << c.name;
        auto* causa = find<ImageComboBox>(f, "dbCausaExt");
        ASSERT_EQ(causa->Items().Count(), 2);
        EXPECT_EQ(causa->Items()[1].Description, QStringLiteral("ACCIDENTE DE TRABAJO"));
        auto* finalidad = find<ImageComboBox>(f, "dbFinalidad");
        ASSERT_EQ(finalidad->Items().Count(), 2);
        EXPECT_EQ(finalidad->Items()[0].Value, QStringLiteral("10"));
        EXPECT_EQ(finalidad->Items()[1].Description, QStringLiteral("ATENCION DEL PARTO"));
        f->Close(mrCancel);
    }
}

TEST_F(EditorTest, TheConsultationIsCheckedAndSavedForEveryService)
{
    consulta(consultaBase());
    TfrmBase* f = abrir(kCns);
    ASSERT_TRUE(f) << opening.toStdString();
    EXPECT_EQ(aceptar(f, kCns), QStringList{"No se ha especificado el código del Diagnóstico"});
    EXPECT_FALSE(closedOk);
    EXPECT_TRUE(calls("THospitalInf.ActualizarRIPSConsulta").isEmpty());

    f = abrir(kCns);
    ASSERT_TRUE(f);
    QString refused;
    EXPECT_EQ(aceptar(f, kCns,
                      [&](TfrmBase& form) {
                          refused = typeAndLeave(&form, "dbDiagnostSal1", "X000");
                          find<LookupComboBox>(&form, "dbDiagnostSal1")->setEditValue(QString());
                          EXPECT_EQ(typeAndLeave(&form, "dbDiagnostSal", "J069"), QString());
                          hora(&form, "dbFechaAtenHora", 8, 30);
                      }),
              QStringList());
    EXPECT_EQ(refused, QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
    EXPECT_TRUE(closedOk);
    const QList<StandInRequest> saves = calls("THospitalInf.ActualizarRIPSConsulta");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves.first().paramNames(), (QStringList{"Registros", "Registro"}));
    const QVariantMap saved = savedRecord("THospitalInf.ActualizarRIPSConsulta");
    EXPECT_EQ(saved.value("DiagnostSal").toString(), QStringLiteral("J069"));
    EXPECT_EQ(saved.value("FechaAten").toLongLong(), naive::toUnixSeconds(at(2024, 3, 10, 8, 30)));
    EXPECT_EQ(saved.value("ValorServ").toDouble(), 45000.0);   // carried back unchanged
    const QList<QVariantMap> servicios = fd::tableRows(saves.first().param("Registros"));
    ASSERT_EQ(servicios.size(), 1);
    EXPECT_EQ(servicios.first().value("Concepto").toString(), QStringLiteral("01"));
    const auto* req = request(kCns);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->resultObjects, (QStringList{"Registros", "Registro"}));
}

TEST_F(EditorTest, ALoadTheServerRefusesOpensNothing)
{
    server.on(QStringLiteral("THospitalInf.getRIPSProcedimientoParams"), StandInReply::exception(QStringLiteral("Sin registro")));
    EXPECT_EQ(abrir(kPrc), nullptr);
    EXPECT_EQ(opening, QStringLiteral("Server Error: Sin registro"));

    // A reply without the service's record opens nothing either: the line handed in is
    // not the record to save.
    reply("THospitalInf.getRIPSConsultaParams", causas(Reply()));
    opening.clear();
    EXPECT_EQ(abrir(kCns), nullptr);
    EXPECT_EQ(opening, QStringLiteral("No se encontró el registro RIPS del servicio FV 1001"));
    EXPECT_TRUE(calls("THospitalInf.ActualizarRIPSConsulta").isEmpty());
}

// A newborn of FV 1001 line 3, child 1, born alive at 10:00.
QVariantList nacidoBase()
{
    return {"FV", 1001, 3, 1, "AC", at(2024, 3, 10), at(2024, 3, 10, 10, 0), "M", 38, 1, 3200.0, "P070", "RN PREMATURO",
            "", "", QVariant()};
}

TEST_F(EditorTest, TheNewbornsWeightAndAgeAreChecked)
{
    const QString peso = QStringLiteral("El valor especificado para el peso al nacer no es un valor válido (gr)");
    const QString edad = QStringLiteral("El valor especificado para Edad Gestacional no es un valor válido");
    const struct {
        double peso;
        int edad;
        bool muerto;
        QString message;
    } cases[] = {
        {1199, 38, false, peso}, {1200, 38, false, {}}, {6000, 38, false, {}}, {6001, 38, false, peso},
        {3000, 23, false, edad}, {3000, 24, false, {}}, {3000, 42, false, {}}, {3000, 43, false, edad},
        {500, 22, true, {}},     {499, 30, true, peso}, {3000, 21, true, edad},
    };
    nacido(nacidoBase());
    for (const auto& c : cases) {
        const int sent = int(calls("THospitalInf.ActualizarRIPSRNac").size());
        TfrmBase* f = abrir(kNac, {}, true);
        ASSERT_TRUE(f) << opening.toStdString();
        const QStringList shown = aceptar(f, kNac, [&](TfrmBase& form) {
            QVariantMap v{{"Peso", c.peso}, {"EdadGestacional", c.edad}};
            if (c.muerto) {
                v.insert("CausaMuerte", "R99X");
                v.insert("FechaMuerte", at(2024, 3, 10));
                hora(&form, "dbFechaMuerteHora", 11, 0);
            }
            poner(&form, v);
        });
        EXPECT_EQ(shown, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.peso << " " << c.edad;
        EXPECT_EQ(int(calls("THospitalInf.ActualizarRIPSRNac").size()), sent + (c.message.isEmpty() ? 1 : 0));
    }
}

TEST_F(EditorTest, TheNewbornsChildNumberStartsAtOne)
{
    const struct {
        int hijo;
        const char* message;  // "" saves
    } cases[] = {{0, "No se ha especificado el número de Hijo"},
                 {-1, "El número de Hijo debe ser mayor que cero"},
                 {1, ""},
                 {2, ""}};
    nacido(nacidoBase());
    for (const auto& c : cases) {
        const int sent = int(calls("THospitalInf.ActualizarRIPSRNac").size());
        TfrmBase* f = abrir(kNac, {}, true);
        ASSERT_TRUE(f) << opening.toStdString();
        const QStringList shown = aceptar(f, kNac, [&](TfrmBase& form) { poner(&form, {{"HijoId", c.hijo}}); });
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(shown, message.isEmpty() ? QStringList() : QStringList{message}) << c.hijo;
        EXPECT_EQ(int(calls("THospitalInf.ActualizarRIPSRNac").size()), sent + (message.isEmpty() ? 1 : 0)) << c.hijo;
    }
}

TEST_F(EditorTest, ADeathBeforeTheBirthIsRefused)
{
    nacido(nacidoBase());
    TfrmBase* f = abrir(kNac, {}, true);
    ASSERT_TRUE(f);
    EXPECT_EQ(aceptar(f, kNac,
                      [](TfrmBase& form) {
                          poner(&form, {{"CausaMuerte", "R99X"}, {"FechaMuerte", at(2024, 3, 10)}});
                          hora(&form, "dbFechaMuerteHora", 9, 0);
                      }),
              QStringList{"Favor verificar que la Fecha de Defunción no sea inferior a la fecha de nacimiento"});
    EXPECT_TRUE(calls("THospitalInf.ActualizarRIPSRNac").isEmpty());
}

TEST_F(EditorTest, TheNewbornsOperationsAddAChildOrDeleteIt)
{
    nacido(nacidoBase());
    // A further child of the same birth: child 2, saved as new.
    TfrmBase* f = abrir(kNac, {"Operacion=7"}, true);
    ASSERT_TRUE(f) << opening.toStdString();
    EXPECT_EQ(lastParams("THospitalInf.getRIPSRNacParams"),
              (QStringList{"TipoDocId=FV", "Documento=1001", "ItemId=3", "HijoId=1"}));
    EXPECT_EQ(registro(f)->FieldByName("HijoId")->AsInteger(), 2);
    EXPECT_FALSE(find<QLabel>(f, "lbHijoId")->isVisibleTo(f));
    EXPECT_EQ(aceptar(f, kNac), QStringList());
    EXPECT_TRUE(closedOk);
    EXPECT_EQ(calls("THospitalInf.ActualizarRIPSRNac").last().param("Operacion"), QStringLiteral("0"));
    EXPECT_EQ(savedRecord("THospitalInf.ActualizarRIPSRNac").value("HijoId").toInt(), 2);
    ASSERT_TRUE(request(kNac));
    EXPECT_TRUE(request(kNac)->results.contains(QStringLiteral("Operacion=0")));

    // Delete: everything disabled, the checks still run on the loaded values.
    QVariantList flojo = nacidoBase();
    flojo[kNacidoCols.indexOf("Peso:F")] = 900.0;
    nacido(flojo);
    f = abrir(kNac, {"Operacion=2"}, true);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar RIPS Recién Nacidos?"));
    EXPECT_FALSE(find<QWidget>(f, "dbPeso")->isEnabled());
    EXPECT_FALSE(find<QWidget>(f, "dbDiagnostico")->isEnabled());
    EXPECT_EQ(aceptar(f, kNac), QStringList{"El valor especificado para el peso al nacer no es un valor válido (gr)"});
    EXPECT_EQ(calls("THospitalInf.ActualizarRIPSRNac").size(), 1);
    nacido(nacidoBase());
    f = abrir(kNac, {"Operacion=2"}, true);
    EXPECT_EQ(aceptar(f, kNac), QStringList());
    EXPECT_EQ(calls("THospitalInf.ActualizarRIPSRNac").last().param("Operacion"), QStringLiteral("2"));
}

// A stay from 10/03 to 12/03 with its diagnoses, discharged alive.
QVariantList estanciaBase()
{
    return {"FV", 1001, 3, "AC", at(2024, 3, 12), at(2024, 3, 10, 0, 0), at(2024, 3, 12, 9, 0), "13", "J069",
            "INFECCION RESPIRATORIA", "1", "", "", "J069", "INFECCION RESPIRATORIA", "", "", "", "", "", "", 1, 1, "",
            ""};
}

TEST_F(EditorTest, AStaysAdmissionTimeIsRequiredButItsOrderIsNot)
{
    const struct {
        QString cls;
        const char* load;
        const char* save;
        const char* ingresoHora;
    } members[] = {
        {kUrg, "getRIPSAUParams", "THospitalInf.ActualizarRIPSAU", "FechaIngresoHora"},
        {kHos, "getRIPSHospParams", "THospitalInf.ActualizarRIPSHosp", "dbFechaIngHora"},
    };
    for (const auto& m : members) {
        estancia(m.load, estanciaBase());
        TfrmBase* f = abrir(m.cls);
        ASSERT_TRUE(f) << opening.toStdString();
        // The admission's time is 00:00: missing.
        EXPECT_EQ(aceptar(f, m.cls), QStringList{"No se ha especificado una Hora de Ingreso válida"});
        EXPECT_TRUE(calls(m.save).isEmpty());
        // An exit before the admission goes through.
        f = abrir(m.cls);
        EXPECT_EQ(aceptar(f, m.cls, [&](TfrmBase& form) { hora(&form, m.ingresoHora, 23, 0); }), QStringList());
        ASSERT_EQ(calls(m.save).size(), 1);
        const QVariantMap saved = savedRecord(m.save);
        EXPECT_EQ(saved.value("FechaIngreso").toLongLong(), naive::toUnixSeconds(at(2024, 3, 10, 23, 0)));
        EXPECT_EQ(saved.value("FechaSalida").toLongLong(), naive::toUnixSeconds(at(2024, 3, 12, 9, 0)));
    }
    EXPECT_EQ(lastParams("THospitalInf.getRIPSHospParams"), (QStringList{"TipoDocId=FV", "Documento=1001"}));
}

TEST_F(EditorTest, TheStaysExitConditionRulesTheCauseOfDeath)
{
    QVariantList muerto = estanciaBase();
    muerto[kEstanciaCols.indexOf("CondicionSalida:I")] = 2;
    muerto[kEstanciaCols.indexOf("CausaMuerte:S4")] = "R99X";
    muerto[kEstanciaCols.indexOf("NomCausaMuerte")] = "MUERTE SIN CAUSA";
    estancia("getRIPSHospParams", muerto);
    TfrmBase* f = abrir(kHos);
    ASSERT_TRUE(f) << opening.toStdString();
    EXPECT_TRUE(find<QWidget>(f, "dbCausaMuerte")->isEnabled());
    // Back to "Con Vida": the cause and its name go.
    find<ImageComboBox>(f, "CondicionSalida")->setCurrentIndex(0);   // "Con Vida", as the user picks it
    EXPECT_FALSE(find<QWidget>(f, "dbCausaMuerte")->isEnabled());
    EXPECT_TRUE(registro(f)->FieldByName("CausaMuerte")->AsString().isEmpty());
    EXPECT_TRUE(registro(f)->FieldByName("NomCausaMuerte")->AsString().isEmpty());
    // "Sin Vida" without a cause is refused.
    EXPECT_EQ(aceptar(f, kHos,
                      [](TfrmBase& form) {
                          hora(&form, "dbFechaIngHora", 7, 0);
                          find<ImageComboBox>(&form, "CondicionSalida")->setCurrentIndex(1);   // "Sin Vida"
                      }),
              QStringList{"No se ha especificado la causa de la Muerte"});
    EXPECT_TRUE(calls("THospitalInf.ActualizarRIPSHosp").isEmpty());

    // The stay writes the diagnosis names into its record.
    f = abrir(kHos);
    EXPECT_EQ(aceptar(f, kHos,
                      [](TfrmBase& form) {
                          hora(&form, "dbFechaIngHora", 7, 0);
                          EXPECT_EQ(typeAndLeave(&form, "dbCausaMuerte", "R99X"), QString());
                          EXPECT_EQ(typeAndLeave(&form, "dbDiagnostSal1", "J069"), QString());
                      }),
              QStringList());
    const QVariantMap saved = savedRecord("THospitalInf.ActualizarRIPSHosp");
    EXPECT_EQ(saved.value("NomCausaMuerte").toString(), QStringLiteral("MUERTE SIN CAUSA"));
    EXPECT_EQ(saved.value("NombreDiagSal1").toString(), QStringLiteral("INFECCION RESPIRATORIA"));
}

} // namespace

namespace {

TEST_F(EditorTest, ReviewRowsTakeThePatientsAgeAtTheInvoice)
{
    consulta(consultaBase());
    TfrmBase* f = abrir(kCns);
    ASSERT_TRUE(f) << opening.toStdString();
    TClientDataSet* datos = f->findChild<TClientDataSet*>(QStringLiteral("tbDatos"));
    ASSERT_TRUE(datos);
    for (const auto& [name, type, size] : {std::tuple{"FechaNac", ftDateTime, 0}, {"FechaDoc", ftDateTime, 0},
                                           {"EdadAA", ftInteger, 0}, {"EdadMM", ftInteger, 0}, {"EdadDD", ftInteger, 0},
                                           {"GrupoEdad", ftString, 8}})
        datos->FieldDefs().Add(QString::fromLatin1(name), type, size);
    datos->CreateDataSet();
    const struct {
        QVariant birth;
        QDateTime invoice;
        int aa, mm, dd;   // -9: left as they were (empty)
        const char* group;
    } cases[] = {
        {at(2020, 1, 15), at(2024, 3, 10), 4, 1, 24, "001-004"},
        {at(2024, 3, 11), at(2024, 3, 10), -9, -9, -9, "000-000"},
        {QVariant(), at(2024, 3, 10), -9, -9, -9, ""},
    };
    for (const auto& c : cases) {
        datos->Append();
        if (c.birth.isValid())
            datos->FieldByName("FechaNac")->SetAsDateTime(c.birth.toDateTime());
        datos->FieldByName("FechaDoc")->SetAsDateTime(c.invoice);
        datos->Post();
        const auto age = [&](const char* field) {
            TField* f = datos->FieldByName(QString::fromLatin1(field));
            return f->IsNull() ? -9 : f->AsInteger();
        };
        EXPECT_EQ(age("EdadAA"), c.aa);
        EXPECT_EQ(age("EdadMM"), c.mm);
        EXPECT_EQ(age("EdadDD"), c.dd);
        EXPECT_EQ(datos->FieldByName("GrupoEdad")->AsString(), QString::fromLatin1(c.group));
    }
    f->Close(mrCancel);
}

} // namespace

namespace {

const QStringList kProcCols{"TipoDocId:S4", "Documento:L", "ItemId:I", "Estado:S2", "FechaDoc:D", "FechaAten:D",
                            "Ambito:S1", "Finalidad:S1", "DiagnostSal:S4", "NombreDiag", "DiagnostSal1:S4", "NombreDiag1",
                            "DiagnostSal2:S4", "NombreDiag2", "Personal:S1", "FormaQx:S1", "DiagnisticoPyP:S4",
                            "NombreDiagPyP"};

TEST_F(EditorTest, TheProcedureTakesTheProgrammesDiagnosisAndRequiresItsCodes)
{
    reply("THospitalInf.getRIPSProcedimientoParams",
          Reply().table("result", kProcCols,
                        {{"FV", 1001, 3, "", at(2024, 3, 10), QVariant(), "", "", "", "", "", "", "", "", "", "", "Z001",
                          "CONTROL SANO"}}));
    const struct {
        QVariantMap set;
        const char* message;
    } cases[] = {
        {{}, "No se ha especificado el Ambito de realización del Procedimiento"},
        {{{"Ambito", "1"}}, "No se ha especificado la Finalidad del procedimiento"},
        {{{"Ambito", "1"}, {"Finalidad", "2"}}, "No se ha especificado el tipo de Personal que Atiende"},
        {{{"Ambito", "1"}, {"Finalidad", "2"}, {"Personal", "1"}}, nullptr},
    };
    for (const auto& c : cases) {
        TfrmBase* f = abrir(kPrc);
        ASSERT_TRUE(f) << opening.toStdString();
        EXPECT_EQ(registro(f)->FieldByName("DiagnostSal")->AsString(), QStringLiteral("Z001"));
        EXPECT_EQ(registro(f)->FieldByName("NombreDiag")->AsString(), QStringLiteral("CONTROL SANO"));
        const QStringList shown = aceptar(f, kPrc, [&](TfrmBase& form) {
            if (!c.set.isEmpty())
                poner(&form, c.set);
        });
        EXPECT_EQ(shown, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
    }
    ASSERT_EQ(calls("THospitalInf.ActualizarRIPSProcedimiento").size(), 1);
    const QVariantMap saved = savedRecord("THospitalInf.ActualizarRIPSProcedimiento");
    EXPECT_EQ(saved.value("Personal").toString(), QStringLiteral("1"));
    EXPECT_EQ(saved.value("FechaAten").toLongLong(), naive::toUnixSeconds(at(2024, 3, 10)));
}

TEST_F(EditorTest, TheEmergencysCauseOfDeathFollowsTheUsersExitCondition)
{
    QVariantList muerto = estanciaBase();
    muerto[kEstanciaCols.indexOf("CondicionSalida:I")] = 1;
    muerto[kEstanciaCols.indexOf("CausaMuerte:S4")] = "R99X";
    muerto[kEstanciaCols.indexOf("NomCausaMuerte")] = "MUERTE SIN CAUSA";
    estancia("getRIPSAUParams", muerto);
    TfrmBase* f = abrir(kUrg);
    ASSERT_TRUE(f) << opening.toStdString();
    // At opening the panel is open whatever the condition says.
    EXPECT_TRUE(find<QWidget>(f, "dbCausaMuerte")->isEnabled());
    EXPECT_EQ(registro(f)->FieldByName("CausaMuerte")->AsString(), QStringLiteral("R99X"));
    auto* condicion = find<ImageComboBox>(f, "CondicionSalida");
    condicion->setCurrentIndex(1);   // "Sin Vida"
    EXPECT_TRUE(find<QWidget>(f, "dbCausaMuerte")->isEnabled());
    condicion->setCurrentIndex(0);   // "Con Vida"
    EXPECT_FALSE(find<QWidget>(f, "dbCausaMuerte")->isEnabled());
    EXPECT_TRUE(registro(f)->FieldByName("CausaMuerte")->AsString().isEmpty());
    EXPECT_TRUE(find<QLabel>(f, "lbNomCausaMuerte")->text().isEmpty());
    // The cause's name goes with it, also from the record the label shows.
    EXPECT_TRUE(registro(f)->FieldByName("NomCausaMuerte")->AsString().isEmpty());
    poner(f, {{"Estado", "AC"}});
    EXPECT_TRUE(find<QLabel>(f, "lbNomCausaMuerte")->text().isEmpty());
    f->Close(mrCancel);
}

TEST_F(EditorTest, ADiagnosisTypedOverAnotherKeepsItsOwnNameShownAndSaved)
{
    reply("THospitalInf.getRIPSProcedimientoParams",
          Reply().table("result", kProcCols,
                        {{"FV", 1001, 3, "", at(2024, 3, 10), QVariant(), "", "", "A09", "DIARREA", "", "", "", "", "", "",
                          "", ""}}));
    TfrmBase* f = abrir(kPrc);
    ASSERT_TRUE(f) << opening.toStdString();
    QString shownAfterRefusal;
    const QStringList shown = aceptar(f, kPrc, [&](TfrmBase& form) {
        EXPECT_EQ(typeAndLeave(&form, "dbDiagnostSal", "J069"), QString());
        EXPECT_EQ(fd::find<QLabel>(&form, "lbNombreDiag")->text(), QStringLiteral("INFECCION RESPIRATORIA"));
        // A save refused for another box leaves the new diagnosis beside its own name.
        fd::clickButton(&form, QStringLiteral("btAceptar"));
        shownAfterRefusal = fd::find<QLabel>(&form, "lbNombreDiag")->text();
        poner(&form, {{"Ambito", "1"}, {"Finalidad", "2"}, {"Personal", "1"}});
    });
    EXPECT_EQ(shown, QStringList{QString::fromUtf8("No se ha especificado el Ambito de realización del Procedimiento")});
    EXPECT_EQ(shownAfterRefusal, QStringLiteral("INFECCION RESPIRATORIA"));
    ASSERT_TRUE(closedOk);
    const QVariantMap saved = savedRecord("THospitalInf.ActualizarRIPSProcedimiento");
    EXPECT_EQ(saved.value("DiagnostSal").toString(), QStringLiteral("J069"));
    EXPECT_EQ(saved.value("NombreDiag").toString(), QStringLiteral("INFECCION RESPIRATORIA"));
}

// A diagnosis refused when its box was left is still in the record: the save checks it
// again and sends nothing, whichever record and box it is.
TEST_F(EditorTest, ADiagnosisRefusedWhenItsBoxWasLeftIsRefusedAgainAtTheSave)
{
    const struct {
        QString cls;
        const char* save;
        const char* box;
        const char* next;
        std::function<void()> load;
        std::function<void(TfrmBase&)> complete;
    } cases[] = {
        {kCns, "THospitalInf.ActualizarRIPSConsulta", "dbDiagnostSal1", "dbFechaAten", [this] { consulta(consultaBase()); },
         [](TfrmBase& form) {
             EXPECT_EQ(typeAndLeave(&form, "dbDiagnostSal", "J069"), QString());
             hora(&form, "dbFechaAtenHora", 8, 30);
         }},
        {kUrg, "THospitalInf.ActualizarRIPSAU", "dbDiagnostSal2", "dbFechaIngreso", [this] { estancia("getRIPSAUParams", estanciaBase()); },
         [](TfrmBase& form) { hora(&form, "FechaIngresoHora", 23, 0); }},
        {kHos, "THospitalInf.ActualizarRIPSHosp", "dbDiagnostIng", "dbFechaIng", [this] { estancia("getRIPSHospParams", estanciaBase()); },
         [](TfrmBase& form) { hora(&form, "dbFechaIngHora", 23, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        c.load();
        TfrmBase* f = abrir(c.cls);
        ASSERT_TRUE(f) << opening.toStdString();
        QString refused;
        const QStringList shown = aceptar(f, c.cls, [&](TfrmBase& form) {
            refused = typeAndLeave(&form, c.box, "X000");
            fd::focus(fd::find<QWidget>(&form, QString::fromLatin1(c.next)));   // the user goes on to another box
            c.complete(form);
        });
        EXPECT_EQ(refused, QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
        // The save's own refusal is the last word.
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.back(), refused);
        EXPECT_FALSE(closedOk);
        EXPECT_TRUE(calls(c.save).isEmpty());
    }
}

// Each editor is a dialog of a fixed size, tall and wide enough for all its rows.
TEST_F(EditorTest, EveryEditorIsADialogOfAFixedSize)
{
    for (const QString& name : {kCns, kPrc, kUrg, kHos, kNac}) {
        std::unique_ptr<TfrmBase> f(FormRegistry::create(name, nullptr));
        ASSERT_TRUE(f) << name.toStdString();
        EXPECT_EQ(f->minimumSize(), f->maximumSize()) << name.toStdString();
        EXPECT_TRUE(f->size().expandedTo(f->minimumSizeHint()) == f->size()) << name.toStdString();
    }
}

} // namespace
