// The contract editor: how a new contract starts, the checks before a save and the save
// itself, the look-ups of its codes, its pick lists, the employee's photo, and the
// cost-centre line dialog.
#include "payroll/employmentcontracts/tests/EmploymentFixture.h"

#include "framework/formfoundation/catalog/PickListOpener.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QBuffer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace emptest {
namespace {

const QStringList kRegistroCols{
    "ContratoId:I", "TerceroId:I",    "NumeroNit:S20", "NombreTerc",    "Direccion",      "Telefono:S30",
    "Celular:S30",  "SucursalId:I",   "CiudadId:I",    "NombreCiudad",  "CodigoArea:S20", "NombreArea",
    "CarpetaId:I",  "ArbolId:I",      "CodigoCar:S10", "NombreCar",     "CargoId:I",      "CodigoProy:S20",
    "NombreProy",   "ProyectoId:I",   "TipoNomId:I",   "TipoContrato:I", "TipoSalario:I", "Salario:C",
    "FechaIngreso:D", "FechaPrueba:D", "FechaFinal:D", "CodigoEPS:S10", "NombreEPS",      "EntidadEPS:I",
    "CodigoEFP:S10", "NombreEFP",     "EntidadEFP:I",  "CodigoCES:S10", "NombreCES",      "EntidadCES:I",
    "CodigoCCF:S10", "NombreCCF",     "EntidadCCF:I",  "CodigoCen:S10", "NombreCen",      "CentroTId:I",
    "ContratoNro:S20", "IndSueldoVar:S1", "IndPension:S1", "IndSubTrans:S1", "IndAltRiesgo:S1", "BancoId:S10",
    "CodigoEmp:S10", "NombreEmp",     "NivelEmp:S1",   "Estado:S2",     "AnexosId:I"};
const QStringList kCenCosCols{"ContratoId:I", "ProyectoId:I", "CodigoProy:S20", "NombreProy", "Participacion:F"};

QVariantMap contrato15()
{
    return {{"ContratoId", 15},        {"TerceroId", 0},          {"NumeroNit", "43512876"},
            {"NombreTerc", "ANA PEREZ"}, {"SucursalId", 2},         {"CodigoCar", "219"},
            {"CargoId", 12},           {"NombreCar", "PROFESIONAL"}, {"CodigoProy", "01.02"},
            {"ProyectoId", 5},         {"TipoNomId", 2},          {"TipoContrato", 1},
            {"TipoSalario", 1},        {"Salario", 3200000.0},    {"FechaIngreso", QDateTime(QDate(2025, 1, 2), QTime())},
            {"IndSueldoVar", "S"},     {"IndPension", "N"},       {"IndSubTrans", "N"},
            {"IndAltRiesgo", "S"},     {"Estado", "AC"}};
}

QByteArray registro(const QVariantMap& c, const QList<QVariantList>& cencos)
{
    return Reply()
        .table("result", kRegistroCols, {fd::rowOf(kRegistroCols, c)})
        .table("CenCos", kCenCosCols, cencos);
}

const QList<QVariantList> kReparto{{15, 5, "01.02", "ADMINISTRACION", 60.0}, {15, 6, "02.01", "CONSULTA", 40.0}};

class EditorTest : public EmploymentFixture {
protected:
    void SetUp() override
    {
        EmploymentFixture::SetUp();
        reply(QStringLiteral("TNomina.getTiposNominaParams"),
              Reply()
                  .table("result", {"TipoNomId:I", "NombreTNom"}, {{1, "QUINCENAL"}, {2, "MENSUAL"}})
                  .table("Bancos", {"BancoId:S10", "NombreBco"}, {{"07", "BANCOLOMBIA"}})
                  .table("Sucursal", {"SucursalId:I", "NombreSuc"}, {{1, "PRINCIPAL"}, {2, "NORTE"}})
                  .table("TipoCont", {"TipoCont:I", "NombreTipo"}, {})
                  .table("Empresa", {"EmpresaId:I", "ValorCont1", "ValorCont2", "DatoCont1"},
                         {{1, "Bonificación", "", ""}}));
        reply(QStringLiteral("TNomina.getContratoCCos"), registro(contrato15(), kReparto));
        reply(QStringLiteral("TNomina.ActualizarContrato"), Reply().table("result", kListaCols, {filaContrato(15, "AC")}));
    }
    QStringList aceptar(TfrmBase* f)
    {
        const int before = int(messages.entries().size());
        fd::clickButton(f, QStringLiteral("btAceptar"));
        QStringList shown;
        for (int i = before; i < int(messages.entries().size()); ++i)
            shown << messages.entries()[size_t(i)].text;
        return shown;
    }
    static void poner(CatalogEditorForm* f, const QString& field, const QVariant& value)
    {
        TClientDataSet* rec = f->tbRegistro();
        if (rec->State() == dsBrowse)
            rec->Edit();
        if (value.isValid())
            rec->FieldByName(field)->SetValue(value);
        else
            rec->FieldByName(field)->Clear();
        rec->Post();
    }
    static QStringList items(CatalogEditorForm* f, const QString& combo)
    {
        auto* box = dynamic_cast<ImageComboBox*>(f->editor(combo));
        QStringList out;
        for (int i = 0; box && i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
};

TEST_F(EditorTest, ANewContractStartsFromTheFocusedOneWithItsDefaults)
{
    CatalogEditorForm* f = openEditor(0, 15);
    ASSERT_TRUE(f);
    ASSERT_EQ(calls(QStringLiteral("TNomina.getTiposNominaParams")).size(), 1);
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getContratoCCos")), QStringList{"ContratoId=15"});
    TClientDataSet* rec = f->tbRegistro();
    const struct {
        const char* field;
        QVariant value;
    } valores[] = {{"SucursalId", 2},          {"TipoNomId", 2},          {"TipoContrato", 2},
                   {"TipoSalario", 1},         {"IndSueldoVar", "N"},     {"IndPension", "N"},
                   {"IndSubTrans", "N"},       {"IndAltRiesgo", QVariant()}, {"ContratoId", QVariant()}};
    for (const auto& v : valores) {
        TField* field = rec->FieldByName(QLatin1String(v.field));
        if (v.value.isValid())
            EXPECT_EQ(field->AsString(), v.value.toString()) << v.field;
        else
            EXPECT_TRUE(field->IsNull()) << v.field;
    }
    EXPECT_EQ(items(f, QStringLiteral("dbBancoId")).value(0), QStringLiteral("-- Seleccione un Banco -- "));
    EXPECT_EQ(items(f, QStringLiteral("dbTipoContrato")).size(), 6);
    // Only the fields the company names are shown.
    EXPECT_FALSE(f->control(QStringLiteral("dbValorCont1"))->isHidden());
    EXPECT_EQ(fd::find<QLabel>(f, QStringLiteral("lbValorCont1"))->text(), QStringLiteral("Bonificación :"));
    EXPECT_TRUE(f->control(QStringLiteral("dbValorCont2"))->isHidden());
    EXPECT_TRUE(f->control(QStringLiteral("dbDatoCont1"))->isHidden());
    EXPECT_FALSE(find<TabSheet>(f, QStringLiteral("tsNombramiento"))->TabVisible());
    // A new contract has no state yet: its distribution is not edited here.
    EXPECT_FALSE(enabled(f, QStringLiteral("acNuevoCC")));
    // It brings the distribution of the focused contract, as lines of its own.
    TClientDataSet* cencos = f->dataset(QStringLiteral("tbCenCos"));
    ASSERT_EQ(cencos->RecordCount(), 2);
    for (cencos->First(); !cencos->Eof(); cencos->Next())
        EXPECT_TRUE(cencos->FieldByName(QStringLiteral("ContratoId"))->IsNull());
    f->Close(mrCancel);
}

TEST_F(EditorTest, APublicSectorCompanyGetsItsContractTypesAndAppointment)
{
    session(QStringLiteral("S"));
    CatalogEditorForm* f = openEditor(1, 15);
    EXPECT_EQ(items(f, QStringLiteral("dbTipoContrato")).size(), 10);
    EXPECT_TRUE(items(f, QStringLiteral("dbTipoContrato")).contains(QStringLiteral("Carrera Administrativa")));
    EXPECT_TRUE(find<TabSheet>(f, QStringLiteral("tsNombramiento"))->TabVisible());
    EXPECT_TRUE(enabled(f, QStringLiteral("acNuevoCC")));
    EXPECT_FALSE(f->control(QStringLiteral("dbNumeroNit"))->isEnabled());
    f->Close(mrCancel);
}

TEST_F(EditorTest, WithoutModifyRightTheContractIsOnlyViewed)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogEditorForm* f = openEditor(1, 15);
    EXPECT_FALSE(f->btAceptar()->isEnabled());
    EXPECT_FALSE(f->control(QStringLiteral("dbCodigoCar"))->isEnabled());
    EXPECT_FALSE(f->control(QStringLiteral("dbCodigoEPS"))->isEnabled());
    EXPECT_FALSE(enabled(f, QStringLiteral("acNuevoCC")));
    f->Close(mrCancel);
}

TEST_F(EditorTest, TheRequiredValuesAreAskedInOrder)
{
    const struct {
        const char* field;
        QVariant empty;
        const char* message;
    } casos[] = {
        {"NumeroNit", QVariant(), "No se ha especificado la Identificación del Contratado"},
        {"CodigoCar", QVariant(), "No se ha especificado el Cargo asignado al Contratado"},
        {"CodigoProy", QVariant(), "No se ha especificado el Centro de Costo (Proyecto)"},
        {"TipoNomId", QVariant(), "No se ha especificado el Tipo de Nómina"},
        {"FechaIngreso", QVariant(), "No se ha especificado la fecha de Ingreso (inicio del contrato)"},
        {"TipoContrato", QVariant(), "No se ha especificado tipo de Contrato"},
        {"Salario", 0.0, "No se ha especificado el valor pactado como Sueldo"},
    };
    CatalogEditorForm* f = openEditor(1, 15);
    // A wage below nothing is no wage agreed.
    poner(f, QStringLiteral("Salario"), -3200000.0);
    EXPECT_EQ(aceptar(f), QStringList{QStringLiteral("No se ha especificado el valor pactado como Sueldo")});
    // Nor one below the smallest amount of money, which would be stored as 0.
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbSalario"), QStringLiteral("0.00004")), QString());
    EXPECT_EQ(aceptar(f), QStringList{QStringLiteral("No se ha especificado el valor pactado como Sueldo")});
    // Emptied from the last to the first: each save stops at the first one missing.
    for (int i = int(std::size(casos)) - 1; i >= 0; --i) {
        poner(f, QLatin1String(casos[i].field), casos[i].empty);
        EXPECT_EQ(aceptar(f), QStringList{QString::fromUtf8(casos[i].message)}) << casos[i].field;
    }
    EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarContrato")).isEmpty());
    f->Close(mrCancel);
}

TEST_F(EditorTest, DatesAndTheDistributionAreCheckedBeforeTheSave)
{
    const QDateTime ingreso(QDate(2025, 1, 2), QTime());
    const struct {
        const char* caso;
        QVariant prueba, final_;
        QList<QVariantList> reparto;
        const char* message;   // "" saves
    } casos[] = {
        {"prueba el mismo día", ingreso, QVariant(), kReparto, ""},
        {"prueba un día antes", ingreso.addDays(-1), QVariant(), kReparto,
         "La fecha final del periodo de pruebas no puede ser inferior a la fecha de Ingreso"},
        {"final antes del ingreso", QVariant(), ingreso.addDays(-1), kReparto,
         "La fecha final del contrato no puede ser inferior a la fecha de Ingreso"},
        {"final el mismo día", QVariant(), ingreso, kReparto, ""},
        {"60 y 39.99", QVariant(), QVariant(),
         {{15, 5, "01.02", "ADMINISTRACION", 60.0}, {15, 6, "02.01", "CONSULTA", 39.99}},
         "La distribución del Gasto / Costo por centro de costo debe ser igual a 100%"},
        {"sin reparto", QVariant(), QVariant(), {}, ""},
    };
    for (const auto& c : casos) {
        reply(QStringLiteral("TNomina.getContratoCCos"), registro(contrato15(), c.reparto));
        CatalogEditorForm* f = openEditor(1, 15);
        poner(f, QStringLiteral("FechaPrueba"), c.prueba);
        poner(f, QStringLiteral("FechaFinal"), c.final_);
        const auto antes = calls(QStringLiteral("TNomina.ActualizarContrato")).size();
        const QStringList shown = aceptar(f);
        if (*c.message) {
            EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.message)}) << c.caso;
            EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarContrato")).size(), antes) << c.caso;
            if (QByteArray(c.caso) == "60 y 39.99")
                EXPECT_EQ(f->sheet(QStringLiteral("tsCentros"))->pageControl()->currentWidget(),
                          f->sheet(QStringLiteral("tsCentros")));
            f->Close(mrCancel);
        } else {
            EXPECT_TRUE(shown.isEmpty()) << c.caso << ": " << shown.join('|').toStdString();
            EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarContrato")).size(), antes + 1) << c.caso;
        }
    }
}

TEST_F(EditorTest, SavingSendsRecordDistributionAndOperationAndTheListFollows)
{
    CatalogListForm* list = openList();
    focus(list, 15);
    onModal(QStringLiteral("TfrmEmploymentContractsCont"), [](TfrmBase& f) {
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    reply(QStringLiteral("TNomina.ActualizarContrato"),
          Reply().table("result", kListaCols, {filaContrato(15, "CE", 9)}));
    EXPECT_TRUE(run(list, QStringLiteral("acEditar")));
    const QList<StandInRequest> sent = calls(QStringLiteral("TNomina.ActualizarContrato"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramNames(), (QStringList{"Registro", "Cencos", "Operacion"}));
    EXPECT_EQ(sent.first().param(QStringLiteral("Operacion")), QStringLiteral("1"));
    EXPECT_EQ(fd::tableRows(sent.first().param(QStringLiteral("Cencos"))).size(), 2);
    focus(list, 15);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("CE"));
}

TEST_F(EditorTest, DeletingAsksInTheCaptionAndSendsOperationTwo)
{
    // Deleted as it stands, even with a wage that could not be saved.
    QVariantMap contrato = contrato15();
    contrato.insert(QStringLiteral("Salario"), -3200000.0);
    reply(QStringLiteral("TNomina.getContratoCCos"), registro(contrato, kReparto));
    CatalogEditorForm* f = openEditor(2, 15);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Contrato de Trabajo?"));
    EXPECT_FALSE(f->control(QStringLiteral("dbCodigoCar"))->isEnabled());
    EXPECT_FALSE(enabled(f, QStringLiteral("acNuevoCC")));
    EXPECT_TRUE(aceptar(f).isEmpty());
    EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarContrato")).last().param(QStringLiteral("Operacion")),
              QStringLiteral("2"));
}

TEST_F(EditorTest, CodesAreLookedUpAndRefusedWithTheirTexts)
{
    reply(QStringLiteral("TNomina.getTipoEmpleoXCod"),
          Reply().table("result", {"CodigoEmp:S10", "NombreEmp"}, {{"219", "PROFESIONAL UNIVERSITARIO"}}));
    reply(QStringLiteral("TNomina.getFondoXCodigo"),
          Reply().table("result", {"FondoId:I", "CodigoFdo:S10", "NombreFdo"}, {{7, "EPS01", "SALUD TOTAL"}}));
    reply(QStringLiteral("TConsole.getCarpetaXCod"),
          Reply().table("result", {"CarpetaId:I", "CodigoCar:S10", "NombreCar"}, {{31, "A1", "GERENCIA"}}));
    reply(QStringLiteral("TConsole.getCargoXCod"), Reply().table("result", {"CargoId:I", "NombreCar"}, {}));
    reply(QStringLiteral("TNomina.getCenTrabajoXCodigo"), Reply().table("result", {"CentroTId:I", "NombreCen"}, {}));
    CatalogEditorForm* f = openEditor(1, 15);
    const struct {
        const char* control;
        const char* text;
        const char* message;   // "" accepted
        const char* method;    // the look-up
        QStringList params;    // what it sent; none: it was not called
        const char* field;     // a field the reply fills, and its value
        const char* value;
    } casos[] = {
        {"dbCodigoProy", "1105",
         "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite movimientos.",
         "TContable.getProyectoXCodigo", {}, "", ""},
        {"dbCiudadId", "MEDELLIN", "La Ciudad especificada no es una ciudad válida", "TContable.getCiudad", {}, "", ""},
        {"dbCodigoEmp", "219", "", "TNomina.getTipoEmpleoXCod", {"CodigoEmp=219"}, "NivelEmp", "2"},
        {"dbCodigoEPS", "EPS01", "", "TNomina.getFondoXCodigo", {"CodigoFdo=EPS01", "TipoFondo=EPS"}, "EntidadEPS",
         "7"},
        {"dbCodigoArea", "A1", "", "TConsole.getCarpetaXCod", {"CodigoCar=A1", "ArbolId=3"}, "CarpetaId", "31"},
        {"dbCodigoCar", "999", "El Código de cargo especificado no es válido", "TConsole.getCargoXCod",
         {"CodigoCar=999"}, "", ""},
        {"dbCodigoCen", "X9", "El Código del Centro de Trabajo especificado no es válido", "TNomina.getCenTrabajoXCodigo",
         {"CodigoCen=X9"}, "", ""},
    };
    for (const auto& c : casos) {
        const auto before = calls(QLatin1String(c.method)).size();
        EXPECT_EQ(typeAndLeave(f, QLatin1String(c.control), QLatin1String(c.text)), QString::fromUtf8(c.message))
            << c.control;
        if (c.params.isEmpty())
            EXPECT_EQ(calls(QLatin1String(c.method)).size(), before) << c.control;
        else
            EXPECT_EQ(lastParams(QLatin1String(c.method)), c.params) << c.control;
        if (*c.field)
            EXPECT_EQ(f->tbRegistro()->FieldByName(QLatin1String(c.field))->AsString(), QLatin1String(c.value))
                << c.control;
        // A refused code keeps the focus until it is emptied.
        if (*c.message)
            EXPECT_EQ(typeAndLeave(f, QLatin1String(c.control), QString()), QString()) << c.control;
    }
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("ArbolId"))->AsInteger(), 3);
    f->Close(mrCancel);
}

TEST_F(EditorTest, PickListsOpenWithTheirLinesAndTheirCodeIsChecked)
{
    reply(QStringLiteral("TNomina.getFondoXCodigo"),
          Reply().table("result", {"FondoId:I", "CodigoFdo:S10", "NombreFdo"}, {{8, "EPS02", "NUEVA EPS"}}));
    picklists::script(QStringLiteral("TfrmHealthFundAdminsView"), {QStringLiteral("result=EPS02")});
    CatalogEditorForm* f = openEditor(1, 15);
    ASSERT_TRUE(f->pickLists());
    auto* eps = fd::find<QWidget>(f, QStringLiteral("dbCodigoEPS"));
    EXPECT_TRUE(f->pickLists()->open(eps));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmHealthFundAdminsView")).value(0),
              (QStringList{"RETURN=SI", "ENTIDAD=EPS"}));
    DataEditor* editor = DataEditor::of(eps);
    EXPECT_EQ(editor->displayValue().toString(), QStringLiteral("EPS02"));
    if (editor->Modified())
        editor->postEditValue();
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getFondoXCodigo")), (QStringList{"CodigoFdo=EPS02", "TipoFondo=EPS"}));
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("EntidadEPS"))->AsInteger(), 8);

    // A space at the start of the position or the section opens the organisation tree.
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoCar"), QString()), QString());
    fd::pressKey(fd::find<QWidget>(f, QStringLiteral("dbCodigoCar")), Qt::Key_Space);
    fd::pressKey(fd::find<QWidget>(f, QStringLiteral("dbCodigoArea")), Qt::Key_Space);
    const QList<QStringList> org = picklists::openings(QStringLiteral("TfrmOrgStructureView"));
    ASSERT_EQ(org.size(), 2) << (org.isEmpty() ? std::string() : org[0].join(',').toStdString());
    EXPECT_EQ(org[0], QStringList{"RETURN=SI"});
    EXPECT_EQ(org[1], (QStringList{"RETURN=SI", "AREA=SI"}));
    // The employment code has no pick list: the space is typed.
    EXPECT_FALSE(f->pickLists()->open(fd::find<QWidget>(f, QStringLiteral("dbCodigoEmp"))));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmOrgStructureView")).size(), 2);
    f->Close(mrCancel);
}

QByteArray png()
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

TEST_F(EditorTest, ThePhotoComesInTheBackgroundAndBadBytesLeaveNoImage)
{
    QVariantMap c = contrato15();
    c["TerceroId"] = 77;
    reply(QStringLiteral("TNomina.getContratoCCos"), registro(c, kReparto));
    const struct {
        QByteArray bytes;
        bool image;
    } casos[] = {{png(), true}, {QByteArray("no es una imagen"), false}};
    // The photo is held by the server until the test lets it go, however slow the machine.
    const auto waitUntil = [](const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            fd::processEvents();
            QThread::msleep(10);
        }
        return done();
    };
    for (const auto& caso : casos) {
        auto gate = std::make_shared<StandInGate>();
        StandInReply foto = StandInReply::object(R"({"files":1})");
        foto.files["Foto"] = caso.bytes;
        foto.gate = gate;
        server.on(QStringLiteral("TContable.getFotoTercero"), foto);
        CatalogEditorForm* f = openEditor(1, 15);
        auto* caja = find<QGroupBox>(f, QStringLiteral("gbFoto"));
        EXPECT_EQ(caja->title(), QStringLiteral("Cargando..."));
        gate->open();
        EXPECT_TRUE(waitUntil([caja] { return caja->title() == QLatin1String("Fotografia"); }));
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getFotoTercero")), QStringList{"TerceroId=77"});
        EXPECT_EQ(!find<ImageBox>(f, QStringLiteral("imFoto"))->imageData().isEmpty(), caso.image);
        f->Close(mrCancel);
    }

    // Closed before the photo arrives: nothing of it runs.
    auto gate = std::make_shared<StandInGate>();
    StandInReply lenta = StandInReply::object(R"({"files":1})");
    lenta.files["Foto"] = png();
    lenta.gate = gate;
    server.on(QStringLiteral("TContable.getFotoTercero"), lenta);
    QPointer<TfrmBase> f = openEditor(1, 15);
    ASSERT_TRUE(server.waitFor([&gate] { return gate->waiting() > 0; }, 30000));
    f->Close(mrCancel);
    gate->open();
    ASSERT_TRUE(server.waitFor([&gate] { return gate->waiting() == 0; }, 30000));
    EXPECT_TRUE(waitUntil([&f, this] { return f.isNull() && dm->transferCount() == 0; }));
    for (int i = 0; i < 20; ++i) {
        fd::processEvents();
        QThread::msleep(10);
    }
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(dm->transferCount(), 0);
}

TEST_F(EditorTest, TheLineDialogAddsChangesAndRemovesLinesOfTheDistribution)
{
    reply(QStringLiteral("TContable.getProyectoXCodigo"),
          Reply().table("result", {"ProyectoId:I", "NombreProy"}, {{9, "URGENCIAS"}}));
    CatalogEditorForm* f = openEditor(1, 15);
    TClientDataSet* cencos = f->dataset(QStringLiteral("tbCenCos"));

    // Removing: the fields are off and the line comes back with the operation.
    cencos->First();
    onModal(QStringLiteral("TfrmEmploymentContractsCCos"), [](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Retirar Centro de Costo?"));
        EXPECT_FALSE(fd::find<QWidget>(&d, QStringLiteral("dbCodigoProy"))->isEnabled());
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    EXPECT_TRUE(run(f, QStringLiteral("acEliminarCC")));
    EXPECT_EQ(params(QStringLiteral("TfrmEmploymentContractsCCos")).value(1), QStringLiteral("Operacion=2"));
    ASSERT_EQ(cencos->RecordCount(), 1);
    EXPECT_EQ(cencos->FieldByName(QStringLiteral("CodigoProy"))->AsString(), QStringLiteral("02.01"));

    // Adding: a share of 0, or below it, is refused; nothing is saved, only the cost centre
    // is looked up (the type-ahead list of the code box aside).
    const auto antes = server.requests().size();
    onModal(QStringLiteral("TfrmEmploymentContractsCCos"), [this](TfrmBase& d) {
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbCodigoProy"), QStringLiteral("03.01")), QString());
        for (const char* share : {"", "-40"}) {
            if (*share)
                EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbParticipacion"), QLatin1String(share)), QString());
            const int before = int(messages.entries().size());
            fd::clickButton(&d, QStringLiteral("btAceptar"));
            ASSERT_EQ(int(messages.entries().size()), before + 1) << share;
            EXPECT_EQ(messages.entries().back().text,
                      QStringLiteral("No se ha especificado la participación del centro de costo"))
                << share;
            EXPECT_TRUE(d.isVisible()) << share;
        }
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbParticipacion"), QStringLiteral("60")), QString());
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    EXPECT_TRUE(run(f, QStringLiteral("acNuevoCC")));
    QStringList hechas;
    const auto todas = server.requests();
    for (auto i = antes; i < todas.size(); ++i)
        hechas << todas[i].cls + QLatin1Char('.') + todas[i].mth;
    hechas.removeDuplicates();
    hechas.removeAll(QStringLiteral("TContable.getProyectoFind"));
    EXPECT_EQ(hechas, QStringList{"TContable.getProyectoXCodigo"}) << hechas.join(',').toStdString();
    ASSERT_EQ(cencos->RecordCount(), 2);
    ASSERT_TRUE(cencos->Locate(QStringLiteral("CodigoProy"), QStringLiteral("03.01")));
    EXPECT_EQ(cencos->FieldByName(QStringLiteral("ProyectoId"))->AsInteger(), 9);
    EXPECT_DOUBLE_EQ(cencos->FieldByName(QStringLiteral("Participacion"))->AsFloat(), 60.0);

    // Cancel changes nothing.
    onModal(QStringLiteral("TfrmEmploymentContractsCCos"), [](TfrmBase& d) {
        typeAndLeave(&d, QStringLiteral("dbParticipacion"), QStringLiteral("10"));
        fd::clickButton(&d, QStringLiteral("btCerrar"));
    });
    cencos->First();
    EXPECT_TRUE(run(f, QStringLiteral("acEditarCC")));
    EXPECT_EQ(cencos->RecordCount(), 2);
    cencos->First();
    EXPECT_DOUBLE_EQ(cencos->FieldByName(QStringLiteral("Participacion"))->AsFloat(), 40.0);
    f->Close(mrCancel);
}

} // namespace
} // namespace emptest
