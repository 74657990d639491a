// The user editor: one load with every list, the code and the company's domain, the
// user types by the session's own, the required values, the look-ups, the restriction
// lists with their defaults, the health page by server version, the pictures in the
// background and after the save, and the right to save.
#include "admin/useradmin/tests/UserAdminFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/EditorDriving.h"

#include <QBuffer>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QThread>

namespace useradmin {
namespace {

QByteArray bmp(Qt::GlobalColor AColor = Qt::red)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(AColor);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "BMP");
    return bytes;
}

void waitFor(const std::function<bool()>& ADone)
{
    for (int i = 0; i < 200 && !ADone(); ++i) {
        fd::processEvents();
        QThread::msleep(5);
    }
}

class UserEditorTest : public UserAdminFixture {
protected:
    void SetUp() override
    {
        UserAdminFixture::SetUp();
        QVariantMap saved = anaLopez();
        saved[QStringLiteral("CodigoUsr")] = QStringLiteral("ANA@clinica.co");
        reply(QStringLiteral("TConsole.ActualizarUsuario"), Reply().table("result", kRegistroCols, {fd::rowOf(kRegistroCols, saved)}));
    }
    CatalogEditorForm* openEditor(int AOperacion, int AUsuarioId = 7)
    {
        return dynamic_cast<CatalogEditorForm*>(open(QStringLiteral("TfrmUserAdminEdit"),
                                                     {QStringLiteral("Operacion=%1").arg(AOperacion),
                                                      QStringLiteral("UsuarioId=%1").arg(AUsuarioId)}));
    }
    static CheckListBox* lista(QObject* f, const char* name) { return find<CheckListBox>(f, QLatin1String(name)); }
    static QList<qint64> marcadas(CheckListBox* l)
    {
        QList<qint64> out;
        for (int i = 0; i < l->count(); ++i)
            if (l->Checked(i))
                out << l->ItemTag(i);
        return out;
    }
    static int entrada(CheckListBox* l, qint64 tag)
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->ItemTag(i) == tag)
                return i;
        return -1;
    }
    // Chooses the entry as the user does (the record takes it at once).
    static void elegir(QObject* f, const char* combo, const QString& value)
    {
        auto* box = find<ImageComboBox>(f, QLatin1String(combo));
        box->setCurrentIndex(box->Items().indexOfValue(value));
    }
    // Presses "&Aceptar": the messages it showed.
    QStringList aceptar(QObject* f)
    {
        const int before = int(messages.texts().size());
        fd::clickButton(f, QStringLiteral("btAceptar"));
        return messages.texts().mid(before);
    }
    static QString campo(CatalogEditorForm* f, const char* field)
    {
        return f->tbRegistro()->FieldByName(QLatin1String(field))->AsString();
    }
};

TEST_F(UserEditorTest, OneLoadFillsTheRecordTheListsTheDefaultsAndTheTypesUpToTheSessionsOwn)
{
    CatalogEditorForm* f = openEditor(1);
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Usuario"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getUsuarioParams")), QStringList{"UsuarioId=7"});
    EXPECT_EQ(lastParamNames(QStringLiteral("TConsole.getUsuarioParams")), QStringList{"UsuarioId"});

    const QStringList bodegas = moduletest::comboTexts(*find<ImageComboBox>(f, "dbBodegaId"));
    EXPECT_EQ(bodegas, (QStringList{"Todas las Bodegas", "B01 - BODEGA CENTRAL", "B07 - FARMACIA", "B09 - URGENCIAS"}));
    EXPECT_EQ(find<ImageComboBox>(f, "dbBodegaId")->Items()[0].Value, QString());
    EXPECT_EQ(moduletest::comboTexts(*find<ImageComboBox>(f, "dbPrefijoId")).first(), QStringLiteral("Todos los Prefijos"));
    EXPECT_EQ(moduletest::comboTexts(*find<ImageComboBox>(f, "dbPrecioId")).first(), QStringLiteral("Todas las Listas"));
    EXPECT_EQ(find<ImageComboBox>(f, "dbBodegaId")->currentText(), QStringLiteral("B07 - FARMACIA"));

    // ";3;7;" checks 3 and 7; the default 7 cannot be unchecked; the branch has no code.
    CheckListBox* clBodegas = lista(f, "clBodegas");
    EXPECT_EQ(marcadas(clBodegas), (QList<qint64>{3, 7}));
    EXPECT_FALSE(clBodegas->ItemEnabled(entrada(clBodegas, 7)));
    EXPECT_TRUE(clBodegas->ItemEnabled(entrada(clBodegas, 3)));
    EXPECT_EQ(clBodegas->item(0)->text(), QStringLiteral("B01 - BODEGA CENTRAL"));
    EXPECT_EQ(find<Label>(f, "lbBodegasTexto")->text(), QStringLiteral("BODEGA CENTRAL, FARMACIA"));
    EXPECT_EQ(lista(f, "clSucursales")->item(1)->text(), QStringLiteral("NORTE"));
    EXPECT_EQ(find<Label>(f, "lbSucursalesTexto")->text(), QStringLiteral(" Todas las Sucursales Disponibles"));
    EXPECT_EQ(clBodegas->ItemHeight(), 21);

    // The signed-in administrator (type 9) may give every type.
    EXPECT_EQ(find<ImageComboBox>(f, "dbTipoUsr")->count(), 9);
    EXPECT_EQ(find<ImageComboBox>(f, "dbTipoUsr")->currentText(), QStringLiteral("TIPO 3"));
    catalog->close(f);

    sessionRow(QStringLiteral("TipoUsr"), 5);
    f = openEditor(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(moduletest::comboTexts(*find<ImageComboBox>(f, "dbTipoUsr")),
              (QStringList{"TIPO 1", "TIPO 2", "TIPO 3", "TIPO 4", "TIPO 5"}));
}

TEST_F(UserEditorTest, TheCodeIsShownWithoutItsDomainAndSavedWithTheCompanysDomain)
{
    const struct {
        const char* dominio;   // nullptr: the company row has no such field
        const char* guardado;
        const char* mostrado;
        const char* etiqueta;
        const char* escrito;   // typed over the code; nullptr keeps it
        const char* enviado;
    } cases[] = {
        {"clinica.co", "ANA@otra.co", "ANA", "@clinica.co", nullptr, "ANA@clinica.co"},
        {"clinica.co", "ANA", "ANA", "@clinica.co", "beto2", "BETO2@clinica.co"},
        {"", "ANA", "ANA", "", nullptr, "ANA"},
        {nullptr, "ANA", "ANA", "", "CARLOS", "CARLOS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escrito ? c.escrito : c.guardado);
        QVariantMap rec = anaLopez();
        rec[QStringLiteral("CodigoUsr")] = QString::fromLatin1(c.guardado);
        reply(QStringLiteral("TConsole.getUsuarioParams"),
              usuarioParams(rec, c.dominio ? QString::fromLatin1(c.dominio) : QString()));
        CatalogEditorForm* f = openEditor(1);
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(find<TextEdit>(f, "edCodigoUsr")->text(), QString::fromLatin1(c.mostrado));
        EXPECT_EQ(find<Label>(f, "lbDominio")->text(), QString::fromLatin1(c.etiqueta));
        if (c.escrito) {
            EXPECT_EQ(typeAndLeave(f, QStringLiteral("edCodigoUsr"), QString::fromLatin1(c.escrito)), QString());
        }
        EXPECT_EQ(aceptar(f), QStringList());
        EXPECT_EQ(savedRecord(QStringLiteral("TConsole.ActualizarUsuario")).value("CodigoUsr").toString(),
                  QString::fromLatin1(c.enviado));
        EXPECT_EQ(lastParamNames(QStringLiteral("TConsole.ActualizarUsuario")), (QStringList{"Registro", "Operacion"}));
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarUsuario")).last(), QStringLiteral("Operacion=1"));
        const auto* r = request(QStringLiteral("TfrmUserAdminEdit"));
        EXPECT_TRUE(r->finished);
        EXPECT_EQ(r->results, (QStringList{"Usuario", "Operacion=1"}));
    }
}

TEST_F(UserEditorTest, EachMissingRequiredValueStopsTheSaveWithItsMessage)
{
    const struct {
        const char* control;   // emptied
        int tipo;              // the type chosen first
        const char* message;   // nullptr: saved
    } cases[] = {
        {"edCodigoUsr", 3, "No se ha especificado el Código del Usuario"},
        {"dbTipoUsr", 3, "No se ha especificado el Tipo de Usuario"},
        {"dbNumeroNit", 2, "No se ha especificado la Identificación del Usuario"},
        {"dbNumeroNit", 3, nullptr},
        {"dbNombre1", 3, "No se ha especificado el Nombre del Usuario"},
        {"dbApellido1", 3, "No se ha especificado el Apellido del usuario"},
    };
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.tipo));
        CatalogEditorForm* f = openEditor(1);
        ASSERT_NE(f, nullptr);
        elegir(f, "dbTipoUsr", QString::number(c.tipo));
        if (QLatin1String(c.control) == QLatin1String("dbTipoUsr"))
            find<ImageComboBox>(f, "dbTipoUsr")->setCurrentIndex(-1);
        else
            typeAndLeave(f, QLatin1String(c.control), QString());
        const int sent = int(calls(QStringLiteral("TConsole.ActualizarUsuario")).size());
        const QStringList shown = aceptar(f);
        if (c.message) {
            EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(int(calls(QStringLiteral("TConsole.ActualizarUsuario")).size()), sent);
            EXPECT_FALSE(request(QStringLiteral("TfrmUserAdminEdit"))->finished);
        } else {
            EXPECT_EQ(shown, QStringList());
            EXPECT_EQ(int(calls(QStringLiteral("TConsole.ActualizarUsuario")).size()), sent + 1);
        }
        if (request(QStringLiteral("TfrmUserAdminEdit"))->form)
            catalog->close(f);
    }
}

TEST_F(UserEditorTest, LookUpsRefuseUnknownCodesAndCopyWhatTheyFind)
{
    CatalogEditorForm* f = openEditor(1);
    ASSERT_NE(f, nullptr);
    const Reply vacio = Reply().table("result", {"Id:I"}, {});
    for (const char* m : {"TConsole.getCargoXCod", "TConsole.getEspecialidadXCod", "TConsole.getCiudad",
                          "TContable.getProyectoXCodigo"})
        reply(QLatin1String(m), vacio);
    const struct {
        const char* control;
        const char* text;
        const char* method;
        const char* param;
        const char* message;
    } refused[] = {
        {"dbCodigoCar", "X1", "TConsole.getCargoXCod", "CodigoCar=X1", "El Cargo especificado no es un cargo válido"},
        {"dbCodigoEsp", "E9", "TConsole.getEspecialidadXCod", "CodigoEsp=E9",
         "La especialidad especificada no es un especialidad válida"},
        {"dbCiudadId", "99999", "TConsole.getCiudad", "CiudadId=99999", "La ciudad especificada no es una ciudad válida"},
        {"dbCodigoProy", "11.01", "TContable.getProyectoXCodigo", "CodigoProy=11.01",
         "El Código de Proyecto especificado no es válido"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(typeAndLeave(f, QLatin1String(c.control), QLatin1String(c.text)), QString::fromUtf8(c.message));
        EXPECT_EQ(lastParams(QLatin1String(c.method)), QStringList{QLatin1String(c.param)});
        // A refused code keeps the focus: emptied, the user may go on.
        EXPECT_EQ(typeAndLeave(f, QLatin1String(c.control), QString()), QString());
    }
    // A cost centre that is not auxiliary is refused without asking.
    const int asked = int(calls(QStringLiteral("TContable.getProyectoXCodigo")).size());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoProy"), QStringLiteral("1100")),
              QStringLiteral("Solo se permite movimientos contables con proyectos Auxiliares. El proyecto especificado no "
                             "permite movimientos contables"));
    EXPECT_EQ(int(calls(QStringLiteral("TContable.getProyectoXCodigo")).size()), asked);
    EXPECT_EQ(campo(f, "ProyectoId"), QStringLiteral("0"));
    typeAndLeave(f, QStringLiteral("dbCodigoProy"), QString());

    reply(QStringLiteral("TConsole.getCargoXCod"), Reply().table("result", {"CargoId:I", "NombreCar"}, {{12, "MEDICO"}}));
    reply(QStringLiteral("TConsole.getEspecialidadXCod"),
          Reply().table("result", {"EspecialId:I", "NombreEsp"}, {{33, "PEDIATRIA"}}));
    reply(QStringLiteral("TContable.getProyectoXCodigo"),
          Reply().table("result", {"ProyectoId:I", "NombreProy"}, {{5, "URGENCIAS"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoCar"), QStringLiteral("MED")), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoEsp"), QStringLiteral("PED")), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoProy"), QStringLiteral("11.05")), QString());
    for (const auto& [field, value] : {std::pair{"CargoId", "12"}, std::pair{"NombreCar", "MEDICO"},
                                       std::pair{"EspecialId", "33"}, std::pair{"NombreEsp", "PEDIATRIA"},
                                       std::pair{"ProyectoId", "5"}, std::pair{"NombreProy", "URGENCIAS"}})
        EXPECT_EQ(campo(f, field), QLatin1String(value)) << field;

    // The identification brings the third party's names and address into the user.
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table("result", {"TerceroId:I", "NumeroNit", "NombreTerc", "Apellido1", "Nombre1", "Direccion"},
                        {{88, "79000222", "PEDRO RUIZ", "RUIZ", "PEDRO", "CARRERA 9 8"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbNumeroNit"), QStringLiteral("79000222")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=79000222"});
    for (const auto& [field, value] : {std::pair{"TerceroId", "88"}, std::pair{"NombreTerc", "PEDRO RUIZ"},
                                       std::pair{"Apellido1", "RUIZ"}, std::pair{"Nombre1", "PEDRO"},
                                       std::pair{"Direccion", "CARRERA 9 8"}})
        EXPECT_EQ(campo(f, field), QLatin1String(value)) << field;
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbNumeroNit"), QStringLiteral("1")),
              QStringLiteral("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(campo(f, "TerceroId"), QString());
}

TEST_F(UserEditorTest, ARubbedOutLookUpTakesTheNameItShowedAway)
{
    QVariantMap ana = anaLopez();
    ana["CargoId"] = 12;
    ana["CodigoCar"] = "MED";
    ana["NombreCar"] = "MEDICO";
    ana["EspecialId"] = 33;
    ana["CodigoEsp"] = "PED";
    ana["NombreEsp"] = "PEDIATRIA";
    ana["ProyectoId"] = 5;
    ana["CodigoProy"] = "11.05";
    ana["NombreProy"] = "URGENCIAS";
    reply(QStringLiteral("TConsole.getUsuarioParams"), usuarioParams(ana));
    CatalogEditorForm* f = openEditor(1);
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    const struct {
        const char* control;
        const char* code;
        const char* id; // nullptr: the code is the id
        const char* name;
    } cases[] = {{"dbCiudadId", "CiudadId", nullptr, "NombreCiudad"},
        {"dbCodigoCar", "CodigoCar", "CargoId", "NombreCar"}, {"dbCodigoEsp", "CodigoEsp", "EspecialId", "NombreEsp"},
        {"dbCodigoProy", "CodigoProy", "ProyectoId", "NombreProy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        ASSERT_NE(campo(f, c.name), QString());
        auto* line = qobject_cast<QLineEdit*>(f->control(QLatin1String(c.control)));
        ASSERT_NE(line, nullptr);
        fd::focus(line);
        line->selectAll();
        fd::pressKey(line, Qt::Key_Backspace);
        EXPECT_NO_THROW(DataEditor::of(line)->postEditValue());
        EXPECT_EQ(campo(f, c.code), QString());
        if (c.id)
            EXPECT_EQ(campo(f, c.id), QStringLiteral("0"));
        EXPECT_EQ(campo(f, c.name), QString());
    }
}

TEST_F(UserEditorTest, ADefaultIsCheckedAndLockedInItsListAndNothingCheckedMeansNoRestriction)
{
    CatalogEditorForm* f = openEditor(1);
    ASSERT_NE(f, nullptr);
    CheckListBox* clBodegas = lista(f, "clBodegas");
    // Nothing checked but the default: choosing no default frees it, then it is unchecked.
    elegir(f, "dbBodegaId", QString());
    EXPECT_TRUE(clBodegas->ItemEnabled(entrada(clBodegas, 7)));
    for (int i = 0; i < clBodegas->count(); ++i)
        clBodegas->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(find<Label>(f, "lbBodegasTexto")->text(), QStringLiteral(" Todas las Bodegas Disponibles"));
    EXPECT_EQ(aceptar(f), QStringList());
    EXPECT_EQ(savedRecord(QStringLiteral("TConsole.ActualizarUsuario")).value("Bodegas").toString(), QString());
    EXPECT_TRUE(savedRecord(QStringLiteral("TConsole.ActualizarUsuario")).value("BodegaId").isNull());

    f = openEditor(1);
    clBodegas = lista(f, "clBodegas");
    clBodegas->item(entrada(clBodegas, 3))->setCheckState(Qt::Unchecked);
    elegir(f, "dbBodegaId", QStringLiteral("9"));
    EXPECT_EQ(marcadas(clBodegas), (QList<qint64>{7, 9}));
    EXPECT_FALSE(clBodegas->ItemEnabled(entrada(clBodegas, 9)));
    EXPECT_TRUE(clBodegas->ItemEnabled(entrada(clBodegas, 7))) << "the old default is free again, still checked";
    elegir(f, "dbBodegaId", QStringLiteral("7"));
    EXPECT_FALSE(clBodegas->ItemEnabled(entrada(clBodegas, 7)));
    EXPECT_TRUE(clBodegas->ItemEnabled(entrada(clBodegas, 9)));
    elegir(f, "dbPrefijoId", QStringLiteral("4"));
    EXPECT_EQ(aceptar(f), QStringList());
    const QVariantMap sent = savedRecord(QStringLiteral("TConsole.ActualizarUsuario"));
    EXPECT_EQ(sent.value("Bodegas").toString(), QStringLiteral(";7;9;"));
    EXPECT_EQ(sent.value("BodegaId").toInt(), 7);
    EXPECT_EQ(sent.value("Prefijos").toString(), QStringLiteral(";4;"));
    EXPECT_EQ(sent.value("PrefijoId").toInt(), 4);
}

TEST_F(UserEditorTest, AListWithNothingToOfferIsNotShownAndKeepsTheRecordsText)
{
    QVariantMap rec = anaLopez();
    rec[QStringLiteral("Sucursales")] = QStringLiteral(";2;");
    reply(QStringLiteral("TConsole.getUsuarioParams"), usuarioParams(rec, QStringLiteral("clinica.co"), {"Sucursales"}));
    CatalogEditorForm* f = openEditor(1);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(lista(f, "clSucursales")->isHidden());
    EXPECT_TRUE(find<QLabel>(f, "lbSucursales")->isHidden());
    EXPECT_FALSE(lista(f, "clBodegas")->isHidden());
    EXPECT_EQ(aceptar(f), QStringList());
    EXPECT_EQ(savedRecord(QStringLiteral("TConsole.ActualizarUsuario")).value("Sucursales").toString(), QStringLiteral(";2;"));
}

TEST_F(UserEditorTest, TheHealthPageFollowsTheServersVersionComparedAsNumbers)
{
    const struct {
        const char* version;
        bool modulo4;
        bool shown;
    } cases[] = {{"3.0", false, true}, {"4.0", false, false}, {"4.0", true, true}, {"10.0", false, false}, {"10.0", true, true}};
    StringListHolder modulos;
    modulos.list.add(QStringLiteral("4=HC"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + (c.modulo4 ? " con salud" : ""));
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
        if (c.modulo4)
            dm->svrParams().addObject(QStringLiteral("Modulos"), &modulos);
        CatalogEditorForm* f = openEditor(1);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(find<TabSheet>(f, "tsOtros")->TabVisible(), c.shown);
        catalog->close(f);
        const int line = dm->svrParams().indexOf(QStringLiteral("Modulos"));
        if (line >= 0)
            dm->svrParams().removeAt(line);
    }
}

TEST_F(UserEditorTest, ThePicturesComeOnConnectionsOfTheirOwnCaptionedWhileTheyLoad)
{
    StandInReply foto = StandInReply::object(R"({"files":1})");
    foto.files["Foto"] = bmp(Qt::red);
    foto.delayMs = 100;
    StandInReply firma = StandInReply::object(R"({"files":1})");
    firma.files["Firma"] = bmp(Qt::blue);
    firma.delayMs = 100;
    server.on(QStringLiteral("TConsole.getFotoUsuario"), foto);
    server.on(QStringLiteral("TConsole.getFirmaUsuario"), firma);
    CatalogEditorForm* f = openEditor(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(find<QGroupBox>(f, "gbFoto")->title(), QStringLiteral("Cargando..."));
    EXPECT_EQ(find<QGroupBox>(f, "gbFirma")->title(), QStringLiteral("Cargando..."));
    waitFor([&] { return !find<ImageBox>(f, "imFoto")->imageData().isEmpty() && !find<ImageBox>(f, "imFirma")->imageData().isEmpty(); });
    EXPECT_EQ(find<ImageBox>(f, "imFoto")->imageData(), bmp(Qt::red));
    EXPECT_EQ(find<ImageBox>(f, "imFirma")->imageData(), bmp(Qt::blue));
    EXPECT_EQ(find<QGroupBox>(f, "gbFoto")->title(), QStringLiteral("Fotografia"));
    EXPECT_EQ(find<QGroupBox>(f, "gbFirma")->title(), QStringLiteral("Firma"));
    const StandInRequest a = calls(QStringLiteral("TConsole.getFotoUsuario")).last();
    const StandInRequest b = calls(QStringLiteral("TConsole.getFirmaUsuario")).last();
    const StandInRequest load = calls(QStringLiteral("TConsole.getUsuarioParams")).last();
    EXPECT_EQ(a.paramLines(), QStringList{"UsuarioId=7"});
    EXPECT_EQ(b.paramLines(), QStringList{"UsuarioId=7"});
    EXPECT_NE(a.connectionId, b.connectionId);
    EXPECT_NE(a.connectionId, load.connectionId);
    // Loaded pictures are not changes: nothing goes up with the record.
    EXPECT_EQ(aceptar(f), QStringList());
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarFotoUsr")).isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarFirmaUsr")).isEmpty());

    // A new user asks for no picture.
    const int asked = int(calls(QStringLiteral("TConsole.getFotoUsuario")).size());
    f = openEditor(0);
    fd::processEvents();
    EXPECT_EQ(int(calls(QStringLiteral("TConsole.getFotoUsuario")).size()), asked);
    EXPECT_EQ(find<QGroupBox>(f, "gbFoto")->title(), QStringLiteral("Fotografia"));
}

TEST_F(UserEditorTest, AnEditorClosedWhileItsPicturesAreOnTheirWayRunsNothingOfThem)
{
    for (const char* m : {"TConsole.getFotoUsuario", "TConsole.getFirmaUsuario"}) {
        StandInReply r = StandInReply::object(R"({"files":1})");
        r.files[QLatin1String(m).endsWith(QLatin1String("Foto")) ? "Foto" : "Firma"] = bmp();
        r.delayMs = 300;
        server.on(QLatin1String(m), r);
    }
    CatalogEditorForm* f = openEditor(1);
    ASSERT_NE(f, nullptr);
    QPointer<TfrmBase> guard(f);
    f->Close(mrCancel);
    waitFor([&] { return guard.isNull() && dm->transferCount() == 0; });
    for (int i = 0; i < 50; ++i) {
        fd::processEvents();
        QThread::msleep(10);
    }
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(dm->transferCount(), 0);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(UserEditorTest, ANewUsersPhotoGoesUpUnderTheKeyTheSaveGaveAndItsFailureIsToldAfterTheSave)
{
    QVariantMap nuevo = anaLopez();
    nuevo[QStringLiteral("UsuarioId")] = 31;
    nuevo[QStringLiteral("CodigoUsr")] = QStringLiteral("LUIS@clinica.co");
    reply(QStringLiteral("TConsole.ActualizarUsuario"), Reply().table("result", kRegistroCols, {fd::rowOf(kRegistroCols, nuevo)}));
    StandInReply subida = StandInReply::value("ok");
    subida.askUploads = QStringList{"Foto"};
    server.on(QStringLiteral("TConsole.ActualizarFotoUsr"), subida);

    const auto llenar = [this](CatalogEditorForm* f) {
        typeAndLeave(f, QStringLiteral("edCodigoUsr"), QStringLiteral("LUIS"));
        elegir(f, "dbTipoUsr", QStringLiteral("3"));
        typeAndLeave(f, QStringLiteral("dbApellido1"), QStringLiteral("DIAZ"));
        typeAndLeave(f, QStringLiteral("dbNombre1"), QStringLiteral("LUIS"));
        const QString path = folder.filePath(QStringLiteral("luis.bmp"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bmp(Qt::green));
        out.close();
        messages.answerFile(path);
        fd::clickButton(f, QStringLiteral("btCargarFoto"));
    };
    CatalogEditorForm* f = openEditor(0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(campo(f, "UsuarioId"), QString());
    llenar(f);
    EXPECT_EQ(aceptar(f), QStringList());
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarUsuario")).last(), QStringLiteral("Operacion=0"));
    ASSERT_EQ(calls(QStringLiteral("TConsole.ActualizarFotoUsr")).size(), 1);
    const StandInRequest sent = calls(QStringLiteral("TConsole.ActualizarFotoUsr")).first();
    EXPECT_EQ(sent.paramLines(), QStringList{"UsuarioId=31"});
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Foto"));
    EXPECT_TRUE(sent.uploads.first().second.startsWith("\xFF\xD8")) << "a bitmap goes up as a JPEG";
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarFirmaUsr")).isEmpty());

    // The record is saved whatever happens to the photo: told, then closed with OK.
    server.on(QStringLiteral("TConsole.ActualizarFotoUsr"), StandInReply::exception(QStringLiteral("X")));
    f = openEditor(0);
    llenar(f);
    EXPECT_EQ(aceptar(f), QStringList{"Los datos del usuario fueron actualizados correctamente pero\rno fue posible "
                                      "actualizar la Fotografia del Usuario.\rServer Error: X"});
    const auto* r = request(QStringLiteral("TfrmUserAdminEdit"));
    EXPECT_TRUE(r->finished);
    EXPECT_EQ(r->results, (QStringList{"Usuario", "Operacion=0"}));
}

TEST_F(UserEditorTest, WithoutTheRightToChangeUsersTheUserIsOnlyRead)
{
    permisos(QStringLiteral("RUN=S,PER=S"));
    CatalogEditorForm* f = openEditor(1);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(find<QPushButton>(f, "btAceptar")->isEnabled());
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
    EXPECT_FALSE(find<QPushButton>(f, "btCargarFoto")->isEnabled());
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarUsuario")).isEmpty());
}

TEST_F(UserEditorTest, ADeletionShowsTheUserReadOnlyAndSendsItWithOperationTwo)
{
    CatalogEditorForm* f = openEditor(2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Usuario?"));
    EXPECT_FALSE(find<TextEdit>(f, "edCodigoUsr")->isEnabled());
    EXPECT_TRUE(find<QPushButton>(f, "btAceptar")->isEnabled());
    EXPECT_EQ(aceptar(f), QStringList());
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarUsuario")).last(), QStringLiteral("Operacion=2"));
    EXPECT_EQ(savedRecord(QStringLiteral("TConsole.ActualizarUsuario")).value("Bodegas").toString(), QStringLiteral(";3;7;"));
}

TEST_F(UserEditorTest, TheSearchKeyOpensTheCityAndCostCentrePickListsAndWritesTheirCode)
{
    CatalogEditorForm* f = openEditor(1);
    ASSERT_NE(f, nullptr);
    picklists::script(QStringLiteral("TfrmGeneralSettingsCiud"), {"result=05001"});
    picklists::script(QStringLiteral("TfrmCostCentresView"), {"result=11.05"});
    ASSERT_TRUE(f->pickLists()->open(find<QWidget>(f, "dbCiudadId")));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmGeneralSettingsCiud")).last(), QStringList{"RETURN=SI"});
    EXPECT_EQ(request(QStringLiteral("TfrmGeneralSettingsCiud"))->library, QStringLiteral("GENERALSETTINGS.BPL"));
    EXPECT_EQ(campo(f, "CiudadId"), QStringLiteral("05001"));
    EXPECT_TRUE(find<LookupComboBox>(f, "dbCiudadId")->Modified());
    ASSERT_TRUE(f->pickLists()->open(find<QWidget>(f, "dbCodigoProy")));
    EXPECT_EQ(request(QStringLiteral("TfrmCostCentresView"))->library, QStringLiteral("COSTCENTRES.BPL"));
    EXPECT_EQ(campo(f, "CodigoProy"), QStringLiteral("11.05"));
    EXPECT_FALSE(f->pickLists()->open(find<QWidget>(f, "dbCodigoCar")));
}

} // namespace
} // namespace useradmin
