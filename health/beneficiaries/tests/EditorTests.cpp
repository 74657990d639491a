// The beneficiary editor: what it loads, the required values in their order, the
// document and occupation against the age, the look-up checks, the confirmation of a
// changed identity, deleting, the rights, the pictures and the contracts.
#include "health/beneficiaries/tests/BeneficiariesFixture.h"

#include "platform/devices/CameraService.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QGroupBox>
#include <QImage>
#include <QPointer>
#include <QToolButton>
#include <QValidator>

namespace benef {
namespace {

// A camera that hands back a given picture, or fails as a machine without one does.
class FakeCamera : public CameraService {
public:
    QImage picture;
    bool missing = false;
    QStringList cameras() override { return {QStringLiteral("Prueba")}; }
    QImage takePicture(QWidget*) override
    {
        if (missing)
            throw DeviceError(QStringLiteral("No se encontró ninguna cámara conectada"));
        return picture;
    }
};

bool enfocado(QWidget* w)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == w || w->isAncestorOf(focus));
}

QImage cuadro(const QColor& color, QSize size = QSize(40, 30))
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

class EditorTest : public BeneficiariesFixture {
protected:
    void SetUp() override
    {
        BeneficiariesFixture::SetUp();
        CameraService::setInstance(&camera);
    }
    void TearDown() override
    {
        CameraService::setInstance(nullptr);
        BeneficiariesFixture::TearDown();
    }
    // The record sent by the latest save.
    QVariantMap guardado() const
    {
        const QList<StandInRequest> all = calls("THospital.ActualizarBeneficiario");
        return all.isEmpty() ? QVariantMap() : fd::tableRows(all.last().param("Registro")).value(0);
    }
    FakeCamera camera;
};

TEST_F(EditorTest, AModifyLoadsTheRecordItsChoicesAndNeighbourhoods)
{
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Beneficiario"));
    EXPECT_EQ(lastParams("THospital.GetBeneficiarioTipoDoc"), QStringList{"HistoriaId=12"});
    EXPECT_EQ(lastParams("THospital.getBarriosXCiudad"), QStringList{"CiudadId=11001"});
    EXPECT_EQ(fd::find<TextEdit>(f, "dbNombre1")->text(), QStringLiteral("ANA"));
    EXPECT_EQ(fd::find<ImageComboBox>(f, "dbTipoDoc")->currentText(), QStringLiteral("CEDULA DE CIUDADANIA"));
    EXPECT_EQ(fd::find<ImageComboBox>(f, "cbRegimen")->currentText(), QStringLiteral("CONTRIBUTIVO"));
    // The neighbourhoods by name; the record's shows.
    auto* barrio = fd::find<ImageComboBox>(f, "dbBarrioId");
    ASSERT_EQ(barrio->count(), 2);
    EXPECT_EQ(barrio->itemText(0), QStringLiteral("ALAMOS"));
    EXPECT_EQ(barrio->currentText(), QStringLiteral("CHAPINERO"));
    // The seven affiliation levels in order, the server's names kept.
    auto* niveles = fd::find<ImageComboBox>(f, "dbNivelVinc");
    QStringList shown;
    for (int i = 0; i < niveles->count(); ++i)
        shown << niveles->itemText(i);
    EXPECT_EQ(shown, (QStringList{"0", "NIVEL 1", "NIVEL 2", "3", "4", "5", "6"}));
    EXPECT_EQ(fd::find<ImageComboBox>(f, "dbNivEducacion")->count(), 13);
    EXPECT_EQ(fd::find<ImageComboBox>(f, "dbNivEducacion")->currentText(), QStringLiteral("Profesional"));
    EXPECT_FALSE(fd::find<QToolButton>(f, "btNuevoBen")->isVisible());
    // Only an indigenous group names its people.
    EXPECT_FALSE(fd::find<QWidget>(f, "dbNombreEtnia")->isEnabled());
    EXPECT_FALSE(fd::find<QWidget>(f, "dbFechaDef")->isEnabled());
}

// Opening a patient changes nothing in the record: a people's name stored with another
// ethnic group is kept until the user chooses the group, and goes back as it came.
TEST_F(EditorTest, OpeningAPatientKeepsTheEthnicNameItCameWith)
{
    QVariantMap ana = terceroAna();
    ana.insert(QStringLiteral("NombreEtnia"), QStringLiteral("wayuu"));
    reply("THospital.GetBeneficiarioTipoDoc", registro({ana}));
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    EXPECT_FALSE(fd::find<QWidget>(f, "dbNombreEtnia")->isEnabled());
    EXPECT_EQ(tercero(f)->State(), dsBrowse);
    EXPECT_EQ(aceptar(f), QStringList());
    EXPECT_EQ(guardado().value(QStringLiteral("NombreEtnia")).toString(), QStringLiteral("wayuu"));
}

TEST_F(EditorTest, TheAddressAndTheEmergencyContactTakeLettersDigitsBlanksAndTheApostrophe)
{
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    const struct {
        const char* text;
        QValidator::State state;
    } cases[] = {
        {"CALLE 12 N 3 45", QValidator::Acceptable},
        {"PASAJE O'HIGGINS 4", QValidator::Acceptable},
        {"CARRERA 7 # 45", QValidator::Invalid},
        {"AV. BOYACA", QValidator::Invalid},
    };
    for (const char* name : {"dbDireccion", "dbContacto"}) {
        const QValidator* mask = fd::find<TextEdit>(f, name)->validator();
        ASSERT_TRUE(mask) << name;
        for (const auto& c : cases) {
            QString text = QString::fromUtf8(c.text);
            int pos = 0;
            EXPECT_EQ(mask->validate(text, pos), c.state) << name << " " << c.text;
        }
    }
}

TEST_F(EditorTest, ANewBeneficiaryStartsWithOnlyTheAffiliationType)
{
    reply("THospital.GetBeneficiarioTipoDoc", registro({terceroAna()}, {{5, "C-100", "EPS001", "SALUD TOTAL", "", ""}}));
    TfrmBase* f = openEditor(0, 12);
    ASSERT_TRUE(f);
    TClientDataSet* t = tercero(f);
    ASSERT_EQ(t->RecordCount(), 1);
    for (int i = 0; i < t->FieldCount(); ++i) {
        TField* field = t->Fields(i);
        if (field->FieldName() == QLatin1String("TipoAfiliacion"))
            EXPECT_EQ(field->AsString(), QStringLiteral("C"));
        else
            EXPECT_TRUE(field->IsNull()) << s(field->FieldName());
    }
    EXPECT_EQ(fd::find<TClientDataSet>(f, "tbContrato")->RecordCount(), 0);
    EXPECT_TRUE(fd::find<QToolButton>(f, "btNuevoBen")->isVisible());
}

// A beneficiary the reply holds no row of is not opened to modify or delete: not as an
// empty record a save would send over the stored one.
TEST_F(EditorTest, ABeneficiaryTheReplyLeavesOutIsNotOpenedToChange)
{
    for (const int operacion : {1, 2}) {
        SCOPED_TRACE(operacion);
        reply("THospital.GetBeneficiarioTipoDoc", registro({}));
        QString error;
        TfrmBase* f = nullptr;
        try {
            f = openEditor(operacion, 12);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(s(error), "El servidor no devolvió los datos del beneficiario.");
        if (f)
            f->Free();
    }
}

TEST_F(EditorTest, RequiredValuesAreAskedForInOrderAndNothingIsSent)
{
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    const struct {
        const char* field;
        const char* control;
        const char* message;
    } order[] = {
        {"NumeroNit", "dbNumeroNit", "No se ha especificado Número de Identificación"},
        {"TipoDoc", "dbTipoDoc", "No se ha especificado el Tipo de Identificación"},
        {"FechaNac", "dbFechaNac", "No se ha especificado la Fecha de Nacimiento"},
        {"SexoMF", "dbGenero", "No se ha especificado un Género (mascúlino/Femenino)"},
        {"Nombre1", "dbNombre1", "No se ha especificado el Nombre del Beneficiario"},
        {"Apellido1", "dbApellido1", "No se ha especificado el Apellido del Beneficiario"},
        {"Direccion", "dbDireccion", "No se ha especificado la Dirección del Beneficiario"},
        {"CiudadId", "dbCiudadId", "No se ha especificado la Ciudad donde recide el beneficiario"},
        {"Ubicacion", "dbZona", "No se ha especificado la Zona donde recide el beneficiario"},
        {"CodigoOcup", "dbOcupacion", "No se ha especificado la Ocupación del beneficiario"},
        {"NivEducacion", "dbNivEducacion", "No se ha especificado el Nivel Educativo del beneficiario"},
        {"GrupoEtnia", "dbGrupoEtnia", "No se ha especificado la Pertenencia Etnica del beneficiario"},
        {"CodigoFdo", "dbEntidadId", "No se ha especificado la Entidad (EPS)"},
    };
    // Emptied from the last to the first, each refusal is the earliest empty value.
    for (int i = int(std::size(order)) - 1; i >= 0; --i) {
        set(f, order[i].field, QVariant());
        fd::find<PageControl>(f, "pcTercero")->setCurrentIndex(3);
        EXPECT_EQ(aceptar(f), QStringList{QString::fromUtf8(order[i].message)}) << order[i].field;
        EXPECT_TRUE(enfocado(fd::find<QWidget>(f, order[i].control))) << order[i].control;
    }
    EXPECT_TRUE(calls("THospital.ActualizarBeneficiario").isEmpty());
    EXPECT_TRUE(f->isVisible());
}

TEST_F(EditorTest, TheDocumentTypeIsHeldAgainstTheAge)
{
    ManualClock clock(naive::dateTime(2024, 6, 15, 10, 0));
    ScopedClock scoped(clock);
    const QDate today(2024, 6, 15);
    struct Case {
        const char* tipo;
        QDate nacimiento;
        const char* ocupacion;
        bool asks;
    };
    const Case cases[] = {
        {"TI", today.addDays(-qint64(7 * 365.25) - 1), "9998", false},
        {"TI", today.addDays(-qint64(17 * 365.25) - 1), "9998", false},
        {"TI", today.addDays(-qint64(18 * 365.25) - 1), "2411", true},
        {"CN", today.addDays(-qint64(2 * 30.4375) - 1), "9998", false},
        {"CN", today.addDays(-qint64(3 * 30.4375) - 1), "9998", true},
        {"MS", today.addDays(-qint64(1 * 30.4375) - 1), "9998", false},
        {"MS", today.addDays(-qint64(2 * 30.4375) - 1), "9998", true},
        {"CC", today.addYears(-30), "2411", false},
    };
    for (const Case& c : cases) {
        const QString label = QString::fromLatin1(c.tipo) + " " + c.nacimiento.toString(Qt::ISODate);
        QVariantMap t = terceroAna();
        t["TipoDoc"] = c.tipo;
        t["FechaNac"] = naive::dateTime(c.nacimiento);
        t["CodigoOcup"] = c.ocupacion;
        reply("THospital.GetBeneficiarioTipoDoc", registro({t}));
        const int saves = int(calls("THospital.ActualizarBeneficiario").size());
        TfrmBase* f = openEditor(1, 12);
        ASSERT_TRUE(f) << s(label);
        if (c.asks)
            messages.answerDialog(mrNo);
        const QStringList shown = aceptar(f);
        if (c.asks) {
            EXPECT_EQ(shown, QStringList{QStringLiteral("El Tipo de Documento \"%1\" No Corresponde Para la Edad del "
                                                        "paciente. Continuar con la Actualización de los datos del "
                                                        "usuario?")
                                             .arg(c.tipo)})
                << s(label);
            EXPECT_EQ(calls("THospital.ActualizarBeneficiario").size(), saves) << s(label);
            // Yes goes on with the save.
            messages.answerDialog(mrYes);
            EXPECT_EQ(aceptar(f).size(), 1) << s(label);
        } else {
            EXPECT_TRUE(shown.isEmpty()) << s(label) << " " << s(shown.join('|'));
        }
        ASSERT_EQ(calls("THospital.ActualizarBeneficiario").size(), saves + 1) << s(label);
        messages.clear();
    }
    EXPECT_EQ(calls("THospital.ActualizarBeneficiario").last().paramNames(),
              (QStringList{"Registro", "Contratos", "Operacion"}));
}

TEST_F(EditorTest, TheOccupationIsHeldAgainstTheAgeAndASaveWithoutBirthDateAsksNothing)
{
    ManualClock clock(naive::dateTime(2024, 6, 15, 10, 0));
    ScopedClock scoped(clock);
    QVariantMap t = terceroAna();
    t["CodigoOcup"] = "9998";
    reply("THospital.GetBeneficiarioTipoDoc", registro({t}));
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    messages.answerDialog(mrNo);
    EXPECT_EQ(aceptar(f), QStringList{"El Tipo de Ocupación \"9998\" No Corresponde Para la Edad del paciente. "
                                      "Continuar con la Actualización de los datos del usuario?"});
    EXPECT_TRUE(calls("THospital.ActualizarBeneficiario").isEmpty());

    // F2 on a patient without birth date: no age to hold anything against.
    reply("TIntegracion.verificarUsuarioSanitas",
          Reply().table("result", kTerceroCols, {filaTercero(terceroAna())}).table("Contrato", kContratoCols, {}));
    set(f, "FechaNac", QVariant());
    set(f, "TipoDoc", "TI");
    fd::pressKey(fd::find<QWidget>(f, "dbNombre1"), Qt::Key_F2);
    EXPECT_EQ(calls("TIntegracion.verificarUsuarioSanitas").size(), 1) << s(messages.texts().join('|'));
}

TEST_F(EditorTest, LookUpChecksRefuseWithTheirTexts)
{
    const QStringList fondoCols{"FondoId:I", "NombreFdo", "Estado:S2", "Regimen:S2"};
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);

    reply("THospital.getEntidadXCodigo", Reply().table("result", fondoCols, {}));
    EXPECT_EQ(teclear(f, "dbEntidadId", "EPS999"), QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
    reply("THospital.getEntidadXCodigo", Reply().table("result", fondoCols, {{9, "NUEVA EPS", "SU", "S"}}));
    EXPECT_EQ(teclear(f, "dbEntidadId", "EPS009"), QStringLiteral("La entidad Aseguradora especificada no se encuentra Activa"));
    reply("THospital.getEntidadXCodigo", Reply().table("result", fondoCols, {{9, "NUEVA EPS", "AC", "S"}}));
    EXPECT_EQ(teclear(f, "dbEntidadId", "EPS009"), QString());
    EXPECT_EQ(tercero(f)->FieldByName("EntidadId")->AsInteger(), 9);
    EXPECT_EQ(tercero(f)->FieldByName("NombreFdo")->AsString(), QStringLiteral("NUEVA EPS"));
    EXPECT_EQ(tercero(f)->FieldByName("Regimen")->AsString(), QStringLiteral("S"));

    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"OcupacId:I", "NombreOcup"}, {}));
    EXPECT_EQ(teclear(f, "dbOcupacion", "0000"), QStringLiteral("La Ocupación especificada no es una ocupación válida"));
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"OcupacId:I", "NombreOcup"}, {{77, "MEDICA"}}));
    EXPECT_EQ(teclear(f, "dbOcupacion", "2211"), QString());
    EXPECT_EQ(tercero(f)->FieldByName("OcupacId")->AsInteger(), 77);

    // Choosing the indigenous group opens its name; leaving it clears the name.
    auto* etnia = fd::find<ImageComboBox>(f, "dbGrupoEtnia");
    etnia->setCurrentIndex(0);
    EXPECT_TRUE(fd::find<QWidget>(f, "dbNombreEtnia")->isEnabled());
    set(f, "NombreEtnia", "wayuu");
    etnia->setCurrentIndex(5);
    EXPECT_FALSE(fd::find<QWidget>(f, "dbNombreEtnia")->isEnabled());
    EXPECT_TRUE(tercero(f)->FieldByName("NombreEtnia")->IsNull());

    // An unknown city is refused, and the neighbourhoods follow the typed one all the same.
    reply("TContable.getCiudad", Reply().table("result", {"CiudadId:S10", "NombreCiudad"}, {}));
    reply("THospital.getBarriosXCiudad", Reply().table("result", {"BarrioId:S10", "NombreBarrio"}, {}));
    EXPECT_EQ(teclear(f, "dbCiudadId", "99999"), QStringLiteral("La ciudad especificada no es una ciudad válida"));
    EXPECT_EQ(lastParams("TContable.getCiudad"), QStringList{"CiudadId=99999"});
    EXPECT_EQ(lastParams("THospital.getBarriosXCiudad"), QStringList{"CiudadId=99999"});
    EXPECT_EQ(fd::find<ImageComboBox>(f, "dbBarrioId")->count(), 0);
    // Left refused, the city is checked again on acceptance and nothing is saved.
    fd::focus(fd::find<QWidget>(f, "dbNombre1"));
    EXPECT_EQ(aceptar(f).value(0), QStringLiteral("La ciudad especificada no es una ciudad válida"));
    EXPECT_TRUE(calls("THospital.ActualizarBeneficiario").isEmpty());
}

TEST_F(EditorTest, AnotherCityDoesNotKeepTheNeighbourhoodOfTheCityBefore)
{
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    ASSERT_EQ(tercero(f)->FieldByName("BarrioId")->AsString(), QStringLiteral("7"));
    reply("TContable.getCiudad", Reply().table("result", {"CiudadId:S10", "NombreCiudad"}, {{"05001", "MEDELLIN"}}));
    reply("THospital.getBarriosXCiudad",
          Reply().table("result", {"BarrioId:S10", "NombreBarrio"}, {{"3", "LAURELES"}, {"9", "POBLADO"}}));
    EXPECT_EQ(teclear(f, "dbCiudadId", "05001"), QString());
    EXPECT_TRUE(tercero(f)->FieldByName("BarrioId")->IsNull());
    EXPECT_EQ(aceptar(f), QStringList());
    EXPECT_EQ(guardado().value("CiudadId").toString(), QStringLiteral("05001"));
    EXPECT_TRUE(guardado().value("BarrioId").isNull());

    // A neighbourhood the new city also has stays chosen.
    TfrmBase* g = openEditor(1, 12);
    ASSERT_TRUE(g);
    reply("THospital.getBarriosXCiudad",
          Reply().table("result", {"BarrioId:S10", "NombreBarrio"}, {{"7", "CENTRO"}, {"9", "POBLADO"}}));
    EXPECT_EQ(teclear(g, "dbCiudadId", "05001"), QString());
    EXPECT_EQ(tercero(g)->FieldByName("BarrioId")->AsString(), QStringLiteral("7"));
}

TEST_F(EditorTest, PickListsOfOtherModulesFillTheirCombo)
{
    picklists::installDouble("TfrmGeneralSettingsCiud");
    picklists::script("TfrmGeneralSettingsCiud", {"result=05001"});
    reply("TContable.getCiudad", Reply().table("result", {"CiudadId:S10", "NombreCiudad"}, {{"05001", "MEDELLIN"}}));
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    auto* ciudad = fd::find<LookupComboBox>(f, "dbCiudadId");
    fd::focus(ciudad);
    fd::pressKey(ciudad, Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(picklists::openings("TfrmGeneralSettingsCiud").size(), 1);
    EXPECT_EQ(picklists::openings("TfrmGeneralSettingsCiud").first(), QStringList{"RETURN=SI"});
    EXPECT_EQ(request("TfrmGeneralSettingsCiud")->library, QStringLiteral("GENERALSETTINGS.BPL"));
    EXPECT_EQ(ciudad->text(), QStringLiteral("05001"));
    // Its check runs when the combo is left.
    fd::focus(fd::find<QWidget>(f, "dbNombre1"));
    EXPECT_EQ(tercero(f)->FieldByName("NombreCiudad")->AsString(), QStringLiteral("MEDELLIN"));
    // Ctrl+B elsewhere opens nothing.
    fd::pressKey(fd::find<QWidget>(f, "dbNombre1"), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(picklists::openings("TfrmGeneralSettingsCiud").size(), 1);
}

TEST_F(EditorTest, AChangedIdentityIsTypedAgainWhenTheCompanyAsks)
{
    reply("THospital.GetBeneficiarioTipoDoc", registro({terceroAna()}, {}, "S"));
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    // Unchanged: no confirmation.
    EXPECT_TRUE(aceptar(f).isEmpty());
    EXPECT_FALSE(request("TfrmBeneficiariesREdt"));
    ASSERT_EQ(calls("THospital.ActualizarBeneficiario").size(), 1);

    f = openEditor(1, 12);
    set(f, "Nombre1", "ANITA");
    onModal("TfrmBeneficiariesREdt", [&](TfrmBase& c) {
        EXPECT_EQ(c.Caption(), QStringLiteral("Confirmar datos Beneficiario"));
        for (const char* name : {"dbNumeroNit", "dbTipoDoc", "dbGenero", "dbApellido1", "dbApellido2", "dbNombre2"})
            EXPECT_FALSE(fd::find<QWidget>(&c, name)->isEnabled()) << name;
        EXPECT_EQ(fd::find<TextEdit>(&c, "dbApellido1")->text(), QStringLiteral("PEREZ"));
        auto* nombre = fd::find<TextEdit>(&c, "dbNombre1");
        EXPECT_TRUE(nombre->isEnabled());
        EXPECT_TRUE(nombre->text().isEmpty());
        fd::typeText(nombre, "ANA");
        fd::clickButton(&c, "btAceptar");
        EXPECT_EQ(messages.lastText(), QStringLiteral("Por favor confirmar el Primer Nombre del Beneficiario"));
        EXPECT_TRUE(c.isVisible());
        fd::clickButton(&c, "btCancelar");
    });
    EXPECT_TRUE(aceptar(f).contains("Por favor confirmar el Primer Nombre del Beneficiario"));
    EXPECT_EQ(calls("THospital.ActualizarBeneficiario").size(), 1);
    EXPECT_TRUE(f->isVisible());
    // The retyped value matches: saved.
    onModal("TfrmBeneficiariesREdt", [&](TfrmBase& c) {
        fd::typeText(fd::find<TextEdit>(&c, "dbNombre1"), "anita");
        fd::clickButton(&c, "btAceptar");
    });
    EXPECT_TRUE(aceptar(f).isEmpty());
    ASSERT_EQ(calls("THospital.ActualizarBeneficiario").size(), 2);
    EXPECT_EQ(guardado().value("Nombre1").toString(), QStringLiteral("ANITA"));
}

TEST_F(EditorTest, DeletingSkipsTheChecksButNotTheContracts)
{
    QVariantMap incompleto = terceroAna();
    incompleto.remove("Direccion");
    reply("THospital.GetBeneficiarioTipoDoc", registro({incompleto}, {{5, "C-100", "EPS001", "SALUD TOTAL", "", ""}}));
    TfrmBase* f = openEditor(2, 12);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Beneficiario?"));
    EXPECT_FALSE(fd::find<QWidget>(f, "tsDatosBas")->isEnabled());
    EXPECT_EQ(aceptar(f), QStringList{"No se permite eliminar un registro de usuario si tiene al menos un contrato asociado"});
    EXPECT_EQ(fd::find<PageControl>(f, "pcTercero")->currentWidget(), fd::find<QWidget>(f, "tsContrato"));
    EXPECT_TRUE(calls("THospital.ActualizarBeneficiario").isEmpty());

    reply("THospital.GetBeneficiarioTipoDoc", registro({incompleto}));
    f = openEditor(2, 12);
    EXPECT_TRUE(aceptar(f).isEmpty());
    ASSERT_EQ(calls("THospital.ActualizarBeneficiario").size(), 1);
    EXPECT_EQ(calls("THospital.ActualizarBeneficiario").first().param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(results("TfrmBeneficiariesEdit").value(1), QStringLiteral("Operacion=2"));
}

// F2 with the data page off (a deletion, or no right to modify): the insurer is not asked
// and neither the record nor the contracts change, so a deletion cannot lose the contract
// that stops it.
TEST_F(EditorTest, F2DoesNothingWhileTheDataPageIsOff)
{
    struct Case {
        int operacion;
        const char* rights;
    };
    const Case cases[] = {{2, "RUN=S,MOD=S,FLL=S,ADC=S,DEC=S,NIT=S"}, {1, "RUN=S,FLL=S,ADC=S,DEC=S,NIT=S"}};
    QVariantMap encontrado = terceroAna();
    encontrado["NombreFdo"] = "NUEVA EPS";
    reply("TIntegracion.verificarUsuarioSanitas",
          Reply().table("result", kTerceroCols, {filaTercero(encontrado)}).table("Contrato", kContratoCols, {}));
    reply("THospital.GetBeneficiarioTipoDoc", registro({terceroAna()}, {{5, "C-100", "EPS001", "SALUD TOTAL", "", ""}}));
    ManualClock clock(naive::dateTime(2024, 6, 15, 10, 0));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        TfrmBase* f = openEditor(c.operacion, 12);
        ASSERT_TRUE(f) << c.operacion;
        ASSERT_FALSE(fd::find<QWidget>(f, "tsDatosBas")->isEnabled()) << c.operacion;
        fd::pressKey(fd::find<QWidget>(f, "btCancelar"), Qt::Key_F2);
        EXPECT_TRUE(calls("TIntegracion.verificarUsuarioSanitas").isEmpty()) << c.operacion;
        EXPECT_EQ(tercero(f)->FieldByName("NombreFdo")->AsString(), terceroAna().value("NombreFdo").toString())
            << c.operacion;
        EXPECT_EQ(fd::find<TClientDataSet>(f, "tbContrato")->RecordCount(), 1) << c.operacion;
        if (c.operacion == 2) {
            EXPECT_EQ(aceptar(f),
                      QStringList{"No se permite eliminar un registro de usuario si tiene al menos un contrato asociado"});
            EXPECT_TRUE(calls("THospital.ActualizarBeneficiario").isEmpty());
        }
        f->Free();
    }
}

TEST_F(EditorTest, ADeathDateLiesBetweenBirthAndNow)
{
    ManualClock clock(naive::dateTime(2024, 6, 15, 10, 0));
    ScopedClock scoped(clock);
    struct Case {
        QDateTime defuncion;
        const char* message;
    };
    const Case cases[] = {
        {naive::dateTime(2024, 6, 16), "La fecha de defunción no puede ser superior a la fecha actual"},
        {naive::dateTime(1989, 12, 31), "La fecha de defunción no puede ser Inferior a la fecha de nacimiento"},
        {naive::dateTime(1990, 2, 1), nullptr},
    };
    for (const Case& c : cases) {
        QVariantMap t = terceroAna();
        t["Fallecido"] = "S";
        t["FechaDef"] = c.defuncion;
        reply("THospital.GetBeneficiarioTipoDoc", registro({t}));
        TfrmBase* f = openEditor(1, 12);
        ASSERT_TRUE(f);
        EXPECT_TRUE(fd::find<QWidget>(f, "dbFechaDef")->isEnabled());
        const QStringList shown = aceptar(f);
        if (c.message) {
            EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(enfocado(fd::find<QWidget>(f, "dbFechaDef")));
        } else {
            EXPECT_TRUE(shown.isEmpty()) << s(shown.join('|'));
        }
    }
    EXPECT_EQ(calls("THospital.ActualizarBeneficiario").size(), 1);
}

// A death taken back before saving: the record goes without the date of death.
TEST_F(EditorTest, ADeathTakenBackSavesNoDateOfDeath)
{
    QVariantMap t = terceroAna();
    t["Fallecido"] = "S";
    t["FechaDef"] = naive::dateTime(2024, 1, 10);
    reply("THospital.GetBeneficiarioTipoDoc", registro({t}));
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    fd::find<QCheckBox>(f, "cbFallecido")->setChecked(false);
    EXPECT_FALSE(fd::find<QWidget>(f, "dbFechaDef")->isEnabled());
    const QStringList shown = aceptar(f);
    EXPECT_TRUE(shown.isEmpty()) << s(shown.join('|'));
    ASSERT_EQ(calls("THospital.ActualizarBeneficiario").size(), 1);
    EXPECT_EQ(guardado().value("Fallecido").toString(), QStringLiteral("N"));
    EXPECT_TRUE(guardado().value("FechaDef").isNull()) << s(guardado().value("FechaDef").toString());
}

TEST_F(EditorTest, RightsDisableWhatTheyGuard)
{
    struct Case {
        const char* rights;
        bool aceptar, pagina, contratos, fallecido, numero;
    };
    const Case cases[] = {
        {"RUN=S,MOD=S,FLL=S,ADC=S,DEC=S,NIT=S", true, true, true, true, true},
        {"RUN=S,FLL=S,ADC=S,DEC=S,NIT=S", false, false, false, true, true},
        {"RUN=S,MOD=S,ADC=S,DEC=S,NIT=S", true, true, true, false, true},
        {"RUN=S,MOD=S,FLL=S,ADC=S,DEC=S", true, true, true, true, false},
        {"RUN=S,MOD=S,FLL=S,NIT=S", true, true, false, true, true},
    };
    ManualClock clock(naive::dateTime(2024, 6, 15, 10, 0));
    ScopedClock scoped(clock);
    reply("THospital.GetBeneficiarioTipoDoc", registro({terceroAna()}, {{5, "C-100", "EPS001", "SALUD TOTAL", "", ""}}));
    for (const Case& c : cases) {
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        TfrmBase* f = openEditor(1, 12);
        ASSERT_TRUE(f) << c.rights;
        auto* acciones = fd::find<ActionList>(f, "acManager");
        acciones->updateNow();
        EXPECT_EQ(fd::find<QPushButton>(f, "btAceptar")->isEnabled(), c.aceptar) << c.rights;
        EXPECT_EQ(fd::find<QWidget>(f, "tsDatosBas")->isEnabled(), c.pagina) << c.rights;
        EXPECT_EQ(acciones->find("acNuevo")->isEnabled(), c.contratos) << c.rights;
        EXPECT_EQ(acciones->find("acEliminar")->isEnabled(), c.contratos) << c.rights;
        EXPECT_EQ(fd::find<QWidget>(f, "cbFallecido")->isEnabled(), c.fallecido && c.pagina) << c.rights;
        EXPECT_EQ(fd::find<QWidget>(f, "dbNumeroNit")->isEnabled(), c.numero && c.pagina) << c.rights;
        EXPECT_EQ(fd::find<QWidget>(f, "dbTipoDoc")->isEnabled(), c.numero && c.pagina) << c.rights;
        f->Free();
    }
}

TEST_F(EditorTest, ANewPhotographIsSentAsJpegAndAFailedUploadStillCloses)
{
    StandInReply upload = StandInReply::value("ok");
    upload.askUploads = QStringList{"Foto"};
    server.on("THospital.ActualizarFotoBen", upload);
    camera.picture = cuadro(Qt::red);
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    fd::trigger(f, "acFoto");
    EXPECT_TRUE(aceptar(f).isEmpty());
    ASSERT_EQ(calls("THospital.ActualizarFotoBen").size(), 1);
    const StandInRequest sent = calls("THospital.ActualizarFotoBen").first();
    EXPECT_EQ(sent.param("HistoriaId"), QStringLiteral("12"));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Foto"));
    EXPECT_TRUE(sent.uploads.first().second.startsWith("\xFF\xD8"));
    EXPECT_TRUE(calls("THospital.ActualizarFirmaBen").isEmpty());

    server.on("THospital.ActualizarFotoBen", StandInReply::exception("X"));
    f = openEditor(1, 12);
    fd::trigger(f, "acFoto");
    EXPECT_EQ(aceptar(f), QStringList{"Los datos del Beneficiario fueron actualizados correctamente pero no fue posible "
                                      "actualizar la Fotografia.\rServer Error: X"});
    EXPECT_TRUE(request("TfrmBeneficiariesEdit")->finished);
    EXPECT_EQ(results("TfrmBeneficiariesEdit"), (QStringList{"Beneficiario", "Operacion=1", "result=52123456"}));
}

// A patient the server stored is never saved twice: an opener that fails to take it
// (its patient read again) has its error shown, and the editor closes all the same.
TEST_F(EditorTest, ABeneficiarySavedWhoseOpenerFailsToTakeItClosesTheEditorOnce)
{
    QPointer<TfrmBase> f = openEditor(1, 12);
    ASSERT_TRUE(f);
    int finished = 0;
    TProcFrmBase opener = f->doCloseForm;
    f->doCloseForm = [&finished, opener](QObject* s, StringList& r) {
        if (opener)
            opener(s, r);
        ++finished;
        throw ServerError(QStringLiteral("Sin conexión"));
    };
    EXPECT_EQ(aceptar(f), QStringList{"Server Error: Sin conexión"});
    fd::processEvents();
    EXPECT_EQ(calls("THospital.ActualizarBeneficiario").size(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(!f || !f->isVisible()) << "the editor stayed open on the patient saved";
}

// A save whose reply leaves the beneficiary out still stores a changed photograph or
// signature under the patient edited, never under no patient.
TEST_F(EditorTest, PicturesSavedWithoutTheRecordInTheReplyGoToThePatientEdited)
{
    StandInReply upload = StandInReply::value("ok");
    upload.askUploads = QStringList{"Foto"};
    server.on("THospital.ActualizarFotoBen", upload);
    reply("THospital.ActualizarBeneficiario", Reply().value("Mensaje", "OK"));
    camera.picture = cuadro(Qt::red);
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    fd::trigger(f, "acFoto");
    EXPECT_EQ(aceptar(f), QStringList{});
    ASSERT_EQ(calls("THospital.ActualizarBeneficiario").size(), 1);
    ASSERT_EQ(calls("THospital.ActualizarFotoBen").size(), 1);
    EXPECT_EQ(calls("THospital.ActualizarFotoBen").first().param("HistoriaId"), QStringLiteral("12"));
    EXPECT_TRUE(request("TfrmBeneficiariesEdit")->finished);

    // A new one whose number did not come back keeps its photograph off every patient.
    f = openEditor(0, 0);
    ASSERT_TRUE(f);
    const QVariantMap ana = terceroAna();
    for (auto it = ana.begin(); it != ana.end(); ++it)
        if (it.key() != QLatin1String("HistoriaId") && tercero(f)->FindField(it.key()))
            set(f, it.key(), it.value());
    fd::trigger(f, "acFoto");
    EXPECT_EQ(aceptar(f), QStringList{"Los datos del Beneficiario fueron actualizados correctamente pero no fue posible "
                                      "actualizar la Fotografia.\rEl servidor no devolvió el beneficiario guardado."});
    EXPECT_EQ(calls("THospital.ActualizarBeneficiario").size(), 2);
    EXPECT_EQ(calls("THospital.ActualizarFotoBen").size(), 1);
}

TEST_F(EditorTest, PicturesLoadWithTheirPageAndAnUnsavedOneIsKept)
{
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        cuadro(Qt::blue).save(&b, "PNG");
    }
    StandInReply foto = StandInReply::object(R"({"files":1})");
    foto.files["Foto"] = png;
    server.on("THospital.getFotoBeneficiario", foto);
    StandInReply firma = StandInReply::object(R"({"files":1})");
    firma.files["Firma"] = "esto no es una imagen";
    server.on("THospital.getFirmaBeneficiario", firma);
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    EXPECT_TRUE(calls("THospital.getFotoBeneficiario").isEmpty());
    auto* pages = fd::find<PageControl>(f, "pcTercero");
    pages->setCurrentIndex(3);
    EXPECT_EQ(lastParams("THospital.getFotoBeneficiario"), QStringList{"HistoriaId=12"});
    EXPECT_EQ(fd::find<ImageBox>(f, "imFotoBen")->imageData(), png);
    EXPECT_EQ(fd::find<QGroupBox>(f, "gbFoto")->title(), QStringLiteral("Fotografia"));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith("No ha sido posible mostrar la Firma.\r")) << s(messages.texts().first());

    // A photograph just taken survives a return to the page; the signature is asked again.
    camera.picture = cuadro(Qt::green);
    fd::trigger(f, "acFoto");
    const QByteArray tomada = fd::find<ImageBox>(f, "imFotoBen")->imageData();
    pages->setCurrentIndex(0);
    pages->setCurrentIndex(3);
    EXPECT_EQ(calls("THospital.getFotoBeneficiario").size(), 1);
    EXPECT_EQ(calls("THospital.getFirmaBeneficiario").size(), 2);
    EXPECT_EQ(fd::find<ImageBox>(f, "imFotoBen")->imageData(), tomada);
    // A loaded picture is not sent back unchanged.
    StandInReply upload = StandInReply::value("ok");
    upload.askUploads = QStringList{"Foto"};
    server.on("THospital.ActualizarFotoBen", upload);
    EXPECT_EQ(aceptar(f).size(), 0);
    EXPECT_EQ(calls("THospital.ActualizarFotoBen").size(), 1);
}

TEST_F(EditorTest, WithoutACameraThePhotographMayComeFromAFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("foto.jpg");
    ASSERT_TRUE(cuadro(Qt::yellow).save(file, "JPEG"));
    camera.missing = true;
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    messages.answerDialog(mrYes);
    messages.answerFile(file);
    fd::trigger(f, "acFoto");
    EXPECT_TRUE(messages.texts().first().startsWith("No se encontró ninguna cámara conectada"));
    QFile jpeg(file);
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    const QByteArray bytes = jpeg.readAll();
    EXPECT_EQ(fd::find<ImageBox>(f, "imFotoBen")->imageData(), bytes);
    // A stored JPEG goes as it is.
    StandInReply upload = StandInReply::value("ok");
    upload.askUploads = QStringList{"Foto"};
    server.on("THospital.ActualizarFotoBen", upload);
    EXPECT_TRUE(aceptar(f).isEmpty());
    EXPECT_EQ(calls("THospital.ActualizarFotoBen").value(0).uploads.value(0).second, bytes);
}

TEST_F(EditorTest, ASignatureIsCutToItsInkAndAnEmptyPadChangesNothing)
{
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    onModal("TfrmBeneficiariesFirm", [&](TfrmBase& pad) {
        auto* canvas = fd::find<QWidget>(&pad, "imFirma");
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(canvas, QPoint(60, 40));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(60, 40));
        fd::clickButton(&pad, "btAceptar");
    });
    fd::trigger(f, "acFirma");
    EXPECT_EQ(request("TfrmBeneficiariesFirm")->library, QStringLiteral("Beneficiaries.BPL"));
    EXPECT_EQ(request("TfrmBeneficiariesFirm")->resultObjects, QStringList{"Firma"});
    const QByteArray bytes = fd::find<ImageBox>(f, "imFirma")->imageData();
    QImage firma;
    ASSERT_TRUE(firma.loadFromData(bytes));
    // The ink of a 3-pixel pen from (20,20) to (60,40), both ends inside the box.
    EXPECT_GE(firma.width(), 41);
    EXPECT_LE(firma.width(), 44);
    EXPECT_GE(firma.height(), 21);
    EXPECT_LE(firma.height(), 24);

    // Untouched pad: the signature stays and is not sent.
    onModal("TfrmBeneficiariesFirm", [&](TfrmBase& pad) { fd::clickButton(&pad, "btAceptar"); });
    fd::trigger(f, "acFirma");
    EXPECT_EQ(fd::find<ImageBox>(f, "imFirma")->imageData(), bytes);
    StandInReply upload = StandInReply::value("ok");
    upload.askUploads = QStringList{"Firma"};
    server.on("THospital.ActualizarFirmaBen", upload);
    EXPECT_TRUE(aceptar(f).isEmpty());
    ASSERT_EQ(calls("THospital.ActualizarFirmaBen").size(), 1);
    EXPECT_TRUE(calls("THospital.ActualizarFirmaBen").first().uploads.value(0).second.startsWith("\xFF\xD8"));
}

TEST_F(EditorTest, ContractsAreAddedThroughTheirDialogAndRemovedOnTheClient)
{
    const QStringList contratoCols{"ContratoId:I", "ContratoNro:S20", "EntidadId:I", "CodigoFdo:S10", "NombreFdo", "Objeto",
                                   "NombreUsr"};
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    auto* rows = fd::find<TClientDataSet>(f, "tbContrato");
    EXPECT_EQ(rows->RecordCount(), 0);
    reply("THospital.getContratoXNumero",
          Reply().table("result", contratoCols, {{1, "PAR000", 1, "PAR000", "PARTICULARES", "ATENCION PARTICULAR", "ADMIN"}}));
    onModal("TfrmBeneficiariesCont", [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Asignar Contrato"));
        fd::clickButton(&d, "btAceptar");
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el número de Contrato"));
        fd::typeText(fd::find<QWidget>(&d, "dbContrato"), "par000");
        fd::clickButton(&d, "btAceptar");
        // Found by the look-up, refused on acceptance.
        EXPECT_EQ(fd::find<QLabel>(&d, "lbContrato")->text(), QStringLiteral("ATENCION PARTICULAR"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("El Contrato no está permitido asociarse a ningún Beneficiario"));
        reply("THospital.getContratoXNumero",
              Reply().table("result", contratoCols, {{8, "C-2024-8", 3, "EPS001", "SALUD TOTAL", "CAPITA 2024", "ADMIN"}}));
        auto* contrato = fd::find<LookupComboBox>(&d, "dbContrato");
        contrato->clear();
        fd::typeText(contrato, "c-2024-8");
        fd::clickButton(&d, "btAceptar");
    });
    fd::trigger(f, "acNuevo");
    EXPECT_EQ(lastParams("THospital.getContratoXNumero"), QStringList{"ContratoNro=C-2024-8"});
    EXPECT_EQ(results("TfrmBeneficiariesCont"), (QStringList{"Contrato", "Operacion=0"}));
    EXPECT_EQ(request("TfrmBeneficiariesCont")->library, QStringLiteral("Beneficiaries.BPL"));
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("ContratoNro")->AsString(), QStringLiteral("C-2024-8"));
    EXPECT_EQ(fd::find<GridView>(f, "tvContrato")->recordCount(), 1);

    EXPECT_TRUE(aceptar(f).isEmpty());
    const QList<QVariantMap> sent = fd::tableRows(calls("THospital.ActualizarBeneficiario").last().param("Contratos"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("ContratoId").toInt(), 8);

    reply("THospital.GetBeneficiarioTipoDoc", registro({terceroAna()}, {{5, "C-100", "EPS001", "SALUD TOTAL", "", ""}}));
    f = openEditor(1, 12);
    fd::find<PageControl>(f, "pcTercero")->setCurrentIndex(1);
    ASSERT_TRUE(fd::trigger(f, "acEliminar"));
    EXPECT_EQ(fd::find<TClientDataSet>(f, "tbContrato")->RecordCount(), 0);
    EXPECT_TRUE(aceptar(f).isEmpty());
    EXPECT_TRUE(fd::tableRows(calls("THospital.ActualizarBeneficiario").last().param("Contratos")).isEmpty());
}

TEST_F(EditorTest, AContractThePatientAlreadyHasIsNotAddedTwice)
{
    const QStringList contratoCols{"ContratoId:I", "ContratoNro:S20", "EntidadId:I", "CodigoFdo:S10", "NombreFdo", "Objeto",
                                   "NombreUsr"};
    reply("THospital.GetBeneficiarioTipoDoc", registro({terceroAna()}, {{5, "C-100", "EPS001", "SALUD TOTAL", "", ""}}));
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    auto* rows = fd::find<TClientDataSet>(f, "tbContrato");
    ASSERT_EQ(rows->RecordCount(), 1);
    reply("THospital.getContratoXNumero",
          Reply().table("result", contratoCols, {{5, "C-100", 3, "EPS001", "SALUD TOTAL", "EVENTO", "ADMIN"}}));
    onModal("TfrmBeneficiariesCont", [&](TfrmBase& d) {
        fd::typeText(fd::find<QWidget>(&d, "dbContrato"), "c-100");
        fd::clickButton(&d, "btAceptar");
    });
    fd::trigger(f, "acNuevo");
    EXPECT_EQ(results("TfrmBeneficiariesCont"), (QStringList{"Contrato", "Operacion=0"}));
    EXPECT_EQ(rows->RecordCount(), 1);
    EXPECT_TRUE(aceptar(f).isEmpty());
    const QList<QVariantMap> sent = fd::tableRows(calls("THospital.ActualizarBeneficiario").last().param("Contratos"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("ContratoId").toInt(), 5);
}

TEST_F(EditorTest, F2CopiesTheInsurersDataButKeepsTheHistoryAndAnIdentityTheUserMayNotChange)
{
    QVariantMap encontrado = terceroAna();
    encontrado["HistoriaId"] = 999;
    encontrado["NumeroNit"] = "11111";
    encontrado["TipoDoc"] = "TI";
    encontrado["NombreFdo"] = "NUEVA EPS";
    reply("TIntegracion.verificarUsuarioSanitas",
          Reply()
              .table("result", kTerceroCols, {filaTercero(encontrado)})
              .table("Contrato", kContratoCols, {{5, "C-100", "EPS002", "NUEVA EPS", "", ""}}));
    permisos("RUN=S,MOD=S");
    TfrmBase* f = openEditor(1, 12);
    ASSERT_TRUE(f);
    fd::pressKey(fd::find<QWidget>(f, "dbNombre1"), Qt::Key_F2);
    EXPECT_EQ(lastParams("TIntegracion.verificarUsuarioSanitas"),
              (QStringList{"HistoriaId=0", "NumeroNit=52123456", "TipoDoc=CC", "Operacion=0"}));
    TClientDataSet* t = tercero(f);
    EXPECT_EQ(t->FieldByName("NombreFdo")->AsString(), QStringLiteral("NUEVA EPS"));
    EXPECT_EQ(t->FieldByName("HistoriaId")->AsInteger(), 12);
    EXPECT_EQ(t->FieldByName("NumeroNit")->AsString(), QStringLiteral("52123456"));
    EXPECT_EQ(t->FieldByName("TipoDoc")->AsString(), QStringLiteral("CC"));
    EXPECT_EQ(fd::find<TClientDataSet>(f, "tbContrato")->RecordCount(), 1);

    // Nothing found: the record stays as the user has it.
    reply("TIntegracion.verificarUsuarioSanitas", Reply().table("result", kTerceroCols, {}));
    set(f, "Nombre1", "ANITA");
    fd::pressKey(fd::find<QWidget>(f, "dbNombre1"), Qt::Key_F2);
    EXPECT_EQ(messages.lastText(), QStringLiteral("La entidad no devolvió datos del usuario 52123456"));
    EXPECT_EQ(t->FieldByName("Nombre1")->AsString(), QStringLiteral("ANITA"));
    EXPECT_EQ(fd::find<TClientDataSet>(f, "tbContrato")->RecordCount(), 1);
}

} // namespace
} // namespace benef
